"""The journal's copy of the star room's right wall: the eight gold discs in their places round
the compass star, each with its symbol, the mark at its top and its red gem where it stands on
the wall. Drawn by the same symbol functions as the wall."""

import numpy as np

from kit import flat
from kit.glyphs import starwheel as glyphs
from kit.glyphs import telescope as scope
from kit.picture import picture
from core.journalpage import FADED, INK, ink, laid, sheet, write
from starwall import DISCS

GEM_INK = (150, 30, 22)
PITCH, RADIUS = 96, 40


def centre(w, h, i, j):
    return w / 2 + (i - 1) * PITCH, 205 + (j - 1) * PITCH


@picture("journalstarrightwall.jpg", scene="journal", kind="flat", engine="python")
def journalstarrightwall(job):
    r = job.rect("journal", "journalstarrightwall.jpg")
    w, h = int(r.w), int(r.h)
    image = sheet(w, h, 47)
    write(image, "Gold discs on the star room's wall", (w / 2, 28))
    a = np.array(image, float)

    def rims(ctx):
        for (i, j) in DISCS:
            x, y = centre(w, h, i, j)
            ctx.new_sub_path()
            ctx.arc(x, y, RADIUS, 0, 2 * np.pi)
            ctx.set_line_width(3.2)
            ctx.stroke()
            ctx.arc(x, y, RADIUS * 0.7, 0, 2 * np.pi)
            ctx.set_line_width(1.2)
            ctx.stroke()
            # the mark at the top
            ctx.move_to(x - 4.5, y - RADIUS + 1)
            ctx.line_to(x, y - RADIUS - 11)
            ctx.line_to(x + 4.5, y - RADIUS + 1)
            ctx.close_path()
            ctx.fill()

    def symbols(ctx):
        for (i, j), (symbol, _) in DISCS.items():
            glyphs.draw(ctx, symbol, *centre(w, h, i, j), RADIUS * 1.12, glyphs.WIDTH * 1.1)
        x, y = centre(w, h, 1, 1)
        scope.star_path(ctx, x, y, 24, 4, 0.22)
        ctx.fill()

    def gems(ctx):
        for (i, j), (_, angle) in DISCS.items():
            x, y = centre(w, h, i, j)
            t = np.radians(angle)
            ctx.new_sub_path()
            ctx.arc(x + np.sin(t) * RADIUS, y - np.cos(t) * RADIUS, 6.5, 0, 2 * np.pi)
        ctx.fill()

    def frame(ctx):
        ctx.rectangle(w / 2 - 1.5 * PITCH - 8, 205 - 1.5 * PITCH - 8, 3 * PITCH + 16, 3 * PITCH + 16)
        ctx.set_line_width(1.8)
        ctx.stroke()

    a = laid(a, ink(w, h, frame), FADED, 0.5)
    a = laid(a, ink(w, h, rims), INK, 0.9)
    a = laid(a, ink(w, h, symbols), INK, 0.93)
    a = laid(a, ink(w, h, gems), GEM_INK, 0.92)
    flat.save(a, job.path("journalstarrightwall.jpg"))
