"""The journal's copies of the dragon's orbs. The journal keeps them in the right wall's order,
the other way round from the orbs: page M is orb 5 - M. Each page shows the wall's grid with the
one symbol its orb holds, in its cell and turned as the orb shows it, drawn in iron-gall ink."""

import cairo
import numpy as np
from PIL import Image, ImageDraw, ImageFont

from kit import flat
from kit.flat import blur, fbm
from kit.picture import picture

import dragonglyphs as glyphs

INK = (48, 30, 18)
FADED = (100, 68, 40)
RED = (128, 34, 20)
ORDINALS = {1: "first", 2: "second", 3: "third", 4: "fourth"}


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
    return blur(c.picture()[..., 3] / 255, 0.6).clip(0, 1)


def laid(sheet, cover, colour, strength=0.92):
    return sheet + (np.array(colour, float) - sheet) * (cover[..., None] * strength)


def page(job, m):
    name = f"journaldragonorb{m}.jpg"
    r = job.rect("journal", name, fallback=(568, 320, 460, 360))
    w, h = int(r.w), int(r.h)
    orb = 5 - m
    cell_, facing = glyphs.CLUE[orb]
    sheet = paper(w, h, 60 + m)
    image = Image.fromarray(sheet.clip(0, 255).astype("u1"))
    draw = ImageDraw.Draw(image)
    font = ImageFont.truetype(flat.FONTS["book-italic"], 22)
    draw.text((w / 2, 28), f"The dragon's {ORDINALS[orb]} orb", font=font, fill=INK, anchor="mm")
    small = ImageFont.truetype(flat.FONTS["book-italic"], 16)
    draw.text((w / 2, h - 24), "the right wall's grid, as the orb shows it", font=small,
              fill=FADED, anchor="mm")
    a = np.array(image, float)
    cx, cy, cell = w / 2, h / 2 + 8, 80

    def lines(ctx):
        ctx.set_line_width(3)
        glyphs.grid(ctx, cx, cy, cell)
        ctx.stroke()

    a = laid(a, ink(w, h, lines), INK, 0.9)

    def symbol(ctx):
        x, y = glyphs.cell_centre(cx, cy, cell, cell_)
        ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
        glyphs.draw(ctx, orb, x, y, cell * 0.74, facing)
        ctx.fill()

    a = laid(a, ink(w, h, symbol), RED, 0.9)
    flat.save(a, job.path(name))


@picture("journaldragonorb1.jpg", "journaldragonorb2.jpg", "journaldragonorb3.jpg",
         "journaldragonorb4.jpg", scene="journal", kind="flat", engine="python")
def journaldragonorbs(job):
    for m in range(1, 5):
        page(job, m)
