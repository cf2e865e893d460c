"""The coffin room's paper: the letter left on the lid, and the journal's page of the knight's
glyphs. Drawn flat, in iron-gall ink on old paper."""

import math

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from kit import flat
from kit.flat import blur
from kit.picture import picture

from kit.glyphs import tree as treeglyphs
from core.journalpage import INK, ink, laid, paper, write

FADED = (92, 62, 38)  # the knight's page: a little darker than the book's

LETTER = """Here rests a knight of this keep,
struck down by the mage Zezuzazar.
His spirit will not sleep, yet it
will speak to one who brings it
the draught of waking:

First fill the cauldron with
   rain water,
then put in the herbs of the tree,
   and let it boil over a fire.
Fill a flask with the brew,
and pour it into his helm."""


def ink_text(image, lines, at, size, face="book-italic", colour=INK, leading=1.28):
    draw = ImageDraw.Draw(image)
    font = ImageFont.truetype(flat.FONTS[face], size)
    x, y = at
    for line in lines:
        draw.text((x, y), line, font=font, fill=colour)
        y += int(size * leading)
    return y


@picture("coffinletter.jpg", scene="coffinclose", kind="flat", engine="python")
def coffinletter(job):
    """The letter, opened: the knight's rest, and the only place the brew is told. Its left edge is
    kept bare beside the top of the text, where the quill lies over it."""
    w, h = 480, 568
    sheet = paper(w, h, 5, edge=26)
    # A faint fold across the middle, and a seal's stain at the foot.
    x, y = flat.grid(w, h)
    sheet *= (1 - 0.07 * np.exp(-((y + 10) / 3) ** 2) + 0.04 * np.exp(-((y + 4) / 6) ** 2))[..., None]
    image = Image.fromarray(sheet.clip(0, 255).astype("u1"))
    end = ink_text(image, LETTER.split("\n"), (62, 44), 25)

    def seal(ctx):
        ctx.arc(240, end + 38, 24, 0, 2 * math.pi)
        ctx.fill()

    a = np.array(image, float)
    red = ink(w, h, seal)
    a = laid(a, red, (120, 20, 16), 0.9)

    def helm_sketch(ctx):
        # A small drawing of the helm beside the last line, the flask tipped over it.
        cx, cy = 398, end + 30
        ctx.set_line_width(2.2)
        ctx.arc(cx, cy, 22, math.pi * 0.95, math.pi * 2.05)
        ctx.line_to(cx + 22, cy + 18)
        ctx.line_to(cx - 22, cy + 18)
        ctx.close_path()
        ctx.move_to(cx - 16, cy + 2)
        ctx.line_to(cx + 16, cy + 2)
        ctx.move_to(cx, cy - 22)
        ctx.line_to(cx, cy + 18)
        ctx.stroke()
        ctx.arc(cx + 30, cy - 42, 9, 0, 2 * math.pi)
        ctx.move_to(cx + 24, cy - 36)
        ctx.line_to(cx + 12, cy - 26)
        ctx.stroke()
        for k in range(3):
            ctx.arc(cx + 6 - k * 3, cy - 18 + k * 7, 1.6, 0, 2 * math.pi)
            ctx.fill()

    a = laid(a, ink(w, h, helm_sketch), FADED, 0.85)
    flat.save(a, job.path("coffinletter.jpg"))


@picture("journalknightsymbols.jpg", scene="coffinclosearmor", kind="flat", engine="python")
def journalknightsymbols(job):
    """The journal's copy of the knight's breastplate: its outline, and on it the glyphs of the two
    drums, the left drum's pair on the left and the right drum's on the right, upper over lower."""
    w, h = 460, 360
    a = paper(w, h, 8, 18)
    image = Image.fromarray(a.clip(0, 255).astype("u1"))
    write(image, "The knight's breastplate", (w / 2, 30))
    a = np.array(image, float)

    def plate(ctx):
        ctx.set_line_width(2.4)
        cx, top, bottom = w / 2, 78, 330
        # The breastplate: a rounded shield of steel with its neck and arm holes.
        ctx.move_to(cx - 150, top + 26)
        ctx.curve_to(cx - 110, top + 4, cx - 70, top + 14, cx - 42, top + 6)
        ctx.curve_to(cx - 20, top + 34, cx + 20, top + 34, cx + 42, top + 6)
        ctx.curve_to(cx + 70, top + 14, cx + 110, top + 4, cx + 150, top + 26)
        ctx.curve_to(cx + 130, top + 80, cx + 150, top + 150, cx + 170, top + 190)
        ctx.curve_to(cx + 120, bottom - 10, cx + 60, bottom, cx, bottom)
        ctx.curve_to(cx - 60, bottom, cx - 120, bottom - 10, cx - 170, top + 190)
        ctx.curve_to(cx - 150, top + 150, cx - 130, top + 80, cx - 150, top + 26)
        ctx.stroke()
        ctx.set_line_width(1.4)
        ctx.move_to(cx, top + 40)
        ctx.line_to(cx, bottom - 6)
        ctx.stroke()

    def glyphs(ctx):
        ctx.set_line_width(5)
        for (side, k), (x, y) in {
            ("left", 5): (150, 150),
            ("left", 3): (150, 245),
            ("right", 4): (310, 150),
            ("right", 6): (310, 245),
        }.items():
            treeglyphs.draw(ctx, side, k, x, y, 74)
            ctx.stroke()

    a = laid(a, ink(w, h, plate), FADED, 0.8)
    a = laid(a, ink(w, h, glyphs), INK, 0.95)
    flat.save(a, job.path("journalknightsymbols.jpg"))


@picture("coffinpaperwithfeather.jpg", scene="coffinclose", kind="flat", engine="python",
         base="coffinclose.jpg")  # fmt: skip
def paperwithfeather(job):
    """The quill as it lies while the letter is open: across the letter's left edge, the lid to
    its left. Laid together from the close-up, the letter and the quill's own picture on the lid
    (lifted off the stone where the two differ), so all three agree."""
    here = job.rect("coffinclose", "coffinpaperwithfeather.jpg")
    sheet = job.rect("coffinclose", "coffinletter.jpg")
    quill_at = job.rect("coffinclose", "coffinfeather.jpg")
    x0, y0, x1, y1 = job.pixels(here.box)
    lid = Image.open(job.path("coffinclose.jpg")).convert("RGB")
    out = lid.crop((x0, y0, x1, y1))
    letter = Image.open(job.path("coffinletter.jpg")).convert("RGB")
    letter = letter.resize(job.pixels(sheet.size))
    lx, ly = job.pixels(sheet.box)[:2]
    out.paste(letter.crop((max(x0 - lx, 0), y0 - ly, x1 - lx, y1 - ly)), (max(lx - x0, 0), 0))
    # The quill: its patch over the bare lid, kept where it differs from the lid.
    qx0, qy0, qx1, qy1 = job.pixels(quill_at.box)
    with_quill = np.array(Image.open(job.path("coffinfeather.jpg")).convert("RGB"), float)
    bare = np.array(lid.crop((qx0, qy0, qx1, qy1)), float)
    alpha = np.clip((np.abs(with_quill - bare).sum(-1) - 24) / 40, 0, 1)
    alpha = blur(alpha, 0.5)
    quill = Image.fromarray(np.dstack([with_quill, alpha * 255]).clip(0, 255).astype("u1"), "RGBA")
    quill = quill.rotate(-28, Image.BICUBIC, expand=True)
    canvas = out.convert("RGBA")
    w, h = canvas.size
    shadow = Image.new("RGBA", quill.size, (25, 14, 6, 0))
    shadow.putalpha(quill.getchannel("A").point(lambda v: int(v * 0.45)))
    qx, qy = (w - quill.width) // 2, (h - quill.height) // 2
    canvas.alpha_composite(shadow, (qx + 3, qy + 4))
    canvas.alpha_composite(quill, (qx, qy))
    flat.save(canvas.convert("RGB"), job.path("coffinpaperwithfeather.jpg"))
