"""The journal's three pages of the star wheel: each a telescope wheel's spoke figure, as the
pushed bars make it across the wheel, an arrow, and the symbol that figure brings up in the
wheel's middle. The figures are the telescope's own, the symbols the star wheel's own."""

import numpy as np

from kit import flat
from kit.glyphs import starwheel as glyphs
from kit.glyphs import telescope as scope
from kit.picture import picture
from core.journalpage import FADED, INK, ink, laid, sheet, write

GEM_INK = (150, 30, 22)
# Page by page: the telescope wheel whose figure it shows, the symbol it opens, the paper's seed.
PAGES = {1: (2, 5, 52, "Five spokes"), 2: (3, 6, 53, "Three spokes"),
         3: (1, 4, 54, "Four spokes")}
FIGURE, SIGN, MIDDLE = (112, 200), (350, 200), 200
RADIUS, WINDOW = 66, 74


def page(job, n):
    name = f"journalstarleftsymbol{n}.jpg"
    wheel, symbol, seed, title = PAGES[n]
    r = job.rect("journal", name)
    w, h = int(r.w), int(r.h)
    image = sheet(w, h, seed)
    write(image, f"{title} give this sign", (w / 2, 30))
    write(image, "the bars pushed in", (FIGURE[0], 318), 16, FADED)
    write(image, "in the star wheel", (SIGN[0], 318), 16, FADED)
    a = np.array(image, float)
    fx, fy = FIGURE
    sx, sy = SIGN

    def figure(ctx):
        scope.draw_wheel(ctx, wheel, fx, fy, RADIUS, 4.2)

    def gem(ctx):
        ctx.arc(fx, fy - RADIUS * 0.6, RADIUS * 0.13, 0, 2 * np.pi)
        ctx.fill()

    def sign(ctx):
        glyphs.draw(ctx, symbol, sx, sy, WINDOW * 1.36, glyphs.WIDTH * 1.05)

    def arrow(ctx):
        # a quick pen stroke bowed a little upward, its head drawn in two strokes
        ctx.set_line_cap(1)
        ctx.set_line_join(1)
        ctx.set_line_width(3.6)
        x0, x1 = fx + RADIUS * 1.42, sx - WINDOW * 1.16
        ctx.move_to(x0, MIDDLE + 2)
        ctx.curve_to(x0 + 18, MIDDLE - 9, x1 - 20, MIDDLE - 8, x1, MIDDLE)
        ctx.stroke()
        ctx.move_to(x1 - 15, MIDDLE - 12)
        ctx.line_to(x1, MIDDLE)
        ctx.line_to(x1 - 16, MIDDLE + 9)
        ctx.stroke()

    def frames(ctx):
        # the wheel's window round the sign, and a faint well round the figure
        ctx.set_line_width(1.6)
        ctx.arc(sx, sy, WINDOW * 1.12, 0, 2 * np.pi)
        ctx.stroke()
        ctx.arc(fx, fy, RADIUS * 1.22, 0, 2 * np.pi)
        ctx.stroke()

    a = laid(a, ink(w, h, frames), FADED, 0.5)
    a = laid(a, ink(w, h, figure), INK, 0.93)
    a = laid(a, ink(w, h, arrow), INK, 0.9)
    a = laid(a, ink(w, h, sign), INK, 0.93)
    a = laid(a, ink(w, h, gem), GEM_INK, 0.9)
    flat.save(a, job.path(name))


@picture("journalstarleftsymbol1.jpg", scene="journal", kind="flat", engine="python")
def journalstarleftsymbol1(job):
    page(job, 1)


@picture("journalstarleftsymbol2.jpg", scene="journal", kind="flat", engine="python")
def journalstarleftsymbol2(job):
    page(job, 2)


@picture("journalstarleftsymbol3.jpg", scene="journal", kind="flat", engine="python")
def journalstarleftsymbol3(job):
    page(job, 3)
