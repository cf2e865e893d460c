"""The journal's copies of the telescope: its three wheels as they stand at first, each with its
gem on the upright spoke, laid out as on the cabinet; and the nine stars of the true view, each
on the faint ring of its disc, upright and unmirrored as the eyepiece shows them."""

import numpy as np

from kit import flat
from kit.glyphs import telescope as scope
from kit.picture import picture
from core.journalpage import FADED, INK, ink, laid, sheet, write

GEM_INK = (150, 30, 22)


def titled(w, h, seed, title):
    image = sheet(w, h, seed)
    write(image, title, (w / 2, 30))
    return np.array(image, float)


# Where the page draws the wheels: as on the cabinet, wheel 3 high in the middle, 1 to its lower
# left, 2 to its lower right.
PLACES = {1: (120, 220), 2: (340, 248), 3: (236, 140)}
RADIUS = {1: 58, 2: 58, 3: 58}


@picture("journaltelescopel.jpg", scene="journal", kind="flat", engine="python")
def journaltelescopewheels(job):
    r = job.rect("journal", "journaltelescopel.jpg")
    w, h = int(r.w), int(r.h)
    a = titled(w, h, 41, "The telescope's three wheels")

    def wheels(ctx):
        for k, (x, y) in PLACES.items():
            scope.draw_wheel(ctx, k, x, y, RADIUS[k], 4.2)

    def gems(ctx):
        for k, (x, y) in PLACES.items():
            ctx.arc(x, y - RADIUS[k] * 0.6, RADIUS[k] * 0.13, 0, 2 * np.pi)
            ctx.fill()

    def wells(ctx):
        for k, (x, y) in PLACES.items():
            ctx.arc(x, y, RADIUS[k] * 1.22, 0, 2 * np.pi)
            ctx.set_line_width(1.6)
            ctx.stroke()

    a = laid(a, ink(w, h, wells), FADED, 0.5)
    a = laid(a, ink(w, h, wheels), INK, 0.93)
    a = laid(a, ink(w, h, gems), GEM_INK, 0.9)
    flat.save(a, job.path("journaltelescopel.jpg"))


@picture("journaltelescopestars.jpg", scene="journal", kind="flat", engine="python")
def journaltelescopestars(job):
    r = job.rect("journal", "journaltelescopestars.jpg")
    w, h = int(r.w), int(r.h)
    a = titled(w, h, 43, "Seen through the telescope")
    scale = 0.98
    x0, y0 = w / 2 - 150 * scale, 50

    def rings(ctx):
        def ring(ctx, x, y, rr):
            ctx.new_sub_path()
            ctx.arc(x, y, rr, 0, 2 * np.pi)
            ctx.set_line_width(1.4)
            ctx.stroke()
            ctx.arc(x, y, 2.0, 0, 2 * np.pi)
            ctx.fill()

        scope.draw_stars(ctx, x0, y0, scale, lambda *a: None, ring)

    def stars(ctx):
        def star(ctx, x, y, size):
            scope.star_path(ctx, x, y, 8 + 5 * size)
            ctx.fill()

        scope.draw_stars(ctx, x0, y0, scale, star, lambda *a: None)

    def field(ctx):
        ctx.arc(w / 2, y0 + 150 * scale, 146 * scale, 0, 2 * np.pi)
        ctx.set_line_width(2.2)
        ctx.stroke()

    a = laid(a, ink(w, h, field), FADED, 0.6)
    a = laid(a, ink(w, h, rings), FADED, 0.45)
    a = laid(a, ink(w, h, stars), INK, 0.95)
    flat.save(a, job.path("journaltelescopestars.jpg"))
