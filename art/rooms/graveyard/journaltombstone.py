"""The journal's copy of the tombstone: its round-topped outline and the three numerals down its
face, each in its ring under the index mark, as the stone shows them once washed. Drawn flat, in
iron-gall ink on old paper, with the same strokes as the carving."""

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from kit import flat
from kit.flat import blur, fbm
from kit.picture import picture

import numerals

INK = (48, 30, 18)
FADED = (100, 68, 40)


def paper(w, h, seed, edge=24):
    """Old paper: mottled and foxed, browner toward the edges."""
    x, y = flat.grid(w, h)
    broad, fine = fbm(w, h, 90, seed, 4), fbm(w, h, 6, seed + 3, 3)
    c = np.array((226, 204, 160), float) * (0.86 + 0.2 * broad[..., None]) * (0.96 + 0.06 * fine[..., None])
    d = np.minimum(np.minimum(x + w / 2, w / 2 - x), np.minimum(y + h / 2, h / 2 - y))
    rim = np.clip(1 - d / edge, 0, 1) ** 1.6 + 0.4 * np.clip(1 - d / (edge * 3), 0, 1) ** 2
    c = c * (1 - 0.45 * rim[..., None]) + (60, 34, 14) * (0.35 * rim[..., None])
    fox = blur((fbm(w, h, 20, seed + 9, 3) > 0.72).astype(float), 3)
    return c * (1 - 0.12 * fox[..., None])


def ink(w, h, paint):
    c = flat.Canvas(w, h)
    c.ctx.set_source_rgba(0, 0, 0, 1)
    paint(c.ctx)
    return blur(c.picture()[..., 3] / 255, 0.6)


def laid(sheet, cover, colour, strength=0.92):
    return sheet + (np.array(colour, float) - sheet) * (cover[..., None] * strength)


@picture("journaltombstone.jpg", scene="journal", kind="flat", engine="python")
def journaltombstone(job):
    r = job.rect("journal", "journaltombstone.jpg")
    w, h = int(r.w), int(r.h)
    sheet = paper(w, h, 23)
    image = Image.fromarray(sheet.clip(0, 255).astype("u1"))
    draw = ImageDraw.Draw(image)
    font = ImageFont.truetype(flat.FONTS["book-italic"], 22)
    draw.text((110, 40), "The tombstone", font=font, fill=INK, anchor="mm")
    small = ImageFont.truetype(flat.FONTS["book-italic"], 17)
    draw.text((110, 70), "in the graveyard,", font=small, fill=FADED, anchor="mm")
    draw.text((110, 92), "washed clean", font=small, fill=FADED, anchor="mm")
    a = np.array(image, float)
    cx, top, half = 300, 26, 98
    rows = (96, 196, 296)

    def stone(ctx):
        # The stone's outline, faint, behind the numerals.
        ctx.set_line_width(2.2)
        ctx.move_to(cx - half, 348)
        ctx.line_to(cx - half, top + half)
        ctx.arc(cx, top + half, half, np.pi, 2 * np.pi)
        ctx.line_to(cx + half, 348)
        ctx.stroke()
        ctx.move_to(cx - half - 30, 348)
        ctx.line_to(cx + half + 30, 348)
        ctx.set_dash([5, 5])
        ctx.stroke()

    a = laid(a, ink(w, h, stone), FADED, 0.55)

    def carvings(ctx):
        ctx.set_line_cap(1)
        ctx.set_line_join(1)
        for text, y in zip(numerals.COLUMN, rows):
            numerals.draw(ctx, text, cx, y, 34, 4)

    a = laid(a, ink(w, h, carvings), INK, 0.93)
    flat.save(a, job.path("journaltombstone.jpg"))
