"""The journal's copies of the dragon's orbs. The journal keeps them in the right wall's order,
the other way round from the orbs: page M is orb 5 - M. Each page shows the wall's grid with the
one symbol its orb holds, in its cell and turned as the orb shows it, drawn in iron-gall ink."""

import cairo
import numpy as np

from kit import flat
from kit.picture import picture

from core.journalpage import FADED, INK, ink, laid, sheet, write

from kit.glyphs import dragon as glyphs

RED = (128, 34, 20)
ORDINALS = {1: "first", 2: "second", 3: "third", 4: "fourth"}


def page(job, m):
    name = f"journaldragonorb{m}.jpg"
    r = job.rect("journal", name, fallback=(568, 320, 460, 360))
    w, h = int(r.w), int(r.h)
    orb = 5 - m
    cell_, facing = glyphs.CLUE[orb]
    image = sheet(w, h, 60 + m)
    write(image, f"The dragon's {ORDINALS[orb]} orb", (w / 2, 28))
    write(image, "the right wall's grid, as the orb shows it", (w / 2, h - 24), 16, FADED)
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
