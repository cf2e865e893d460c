"""The journal's copy of the rune door at the top of the spiral stairs: three rows, one for each
window, from the first at the top; each row the window's emblem and its two runes, upright, as
the door is carved. Drawn flat, in iron-gall ink on old paper."""

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from kit import flat
from kit.flat import blur, fbm
from kit.picture import picture

import spiralglyphs as glyphs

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


@picture("journalspiralstairs.jpg", scene="journal", kind="flat", engine="python")
def journalspiralstairs(job):
    r = job.rect("journal", "journalspiralstairs.jpg")
    w, h = int(r.w), int(r.h)
    sheet = paper(w, h, 11)
    image = Image.fromarray(sheet.clip(0, 255).astype("u1"))
    draw = ImageDraw.Draw(image)
    font = ImageFont.truetype(flat.FONTS["book-italic"], 22)
    draw.text((w / 2, 30), "The door atop the stair", font=font, fill=INK, anchor="mm")
    a = np.array(image, float)
    rows = (110, 205, 300)

    def door(ctx):
        # The door's outline, faint, behind the carvings.
        ctx.set_line_width(2)
        ctx.move_to(150, 345)
        ctx.line_to(150, 90)
        ctx.curve_to(150, 58, 420, 58, 420, 90)
        ctx.line_to(420, 345)
        ctx.stroke()
        for y in rows[1:]:
            ctx.move_to(160, y - 47)
            ctx.line_to(410, y - 47)
        ctx.set_dash([4, 5])
        ctx.stroke()

    a = laid(a, ink(w, h, door), FADED, 0.55)

    def carvings(ctx):
        ctx.set_line_cap(1)
        ctx.set_line_join(1)
        for window, y in enumerate(rows, 1):
            glyphs.draw_emblem(ctx, window, 80, y, 56)
            ctx.set_line_width(4)
            ctx.stroke()
            for k, x in ((2 * window - 1, 230), (2 * window, 340)):
                glyphs.draw_rune(ctx, k, x, y, 74)
                ctx.set_line_width(6.5)
                ctx.stroke()

    a = laid(a, ink(w, h, carvings), INK, 0.93)
    flat.save(a, job.path("journalspiralstairs.jpg"))
