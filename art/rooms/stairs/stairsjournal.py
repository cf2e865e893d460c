"""The journal's copy of the carvings on the hall table: the sun, the three moons in their places
round it with their dots, the lit ones filled, and blank rings where the planets stand. Drawn flat
in iron-gall ink on old paper, by the same rune functions as the carving."""

import cairo
import numpy as np

from kit import flat
from kit.picture import picture

from core.journalpage import FADED, INK, ink, laid, sheet, write

from kit.glyphs import forgerunes as runes


def ink_paint(ctx, width):
    """How a journal page inks a rune: its glyph stroked, its lit dots filled, its unlit dots as
    thinner rings. Sets round caps and joins on `ctx`."""
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)

    def paint(kind, is_lit):
        if kind == "glyph":
            ctx.set_line_width(width)
            ctx.stroke()
        elif is_lit:
            ctx.fill()
        else:
            ctx.set_line_width(width * 0.7)
            ctx.stroke()

    return paint


def rune_drawing(ctx, cx, cy, scale, width):
    """The carving's figure, as the journal copies it."""
    paint = ink_paint(ctx, width)
    r = runes.SIZE * scale

    for k in runes.MOONS:
        runes.draw_rune(ctx, k, *runes.place(k, cx, cy, scale), r, paint)
    for k in runes.PLANETS:
        x, y = runes.place(k, cx, cy, scale)
        ctx.new_sub_path()
        ctx.arc(x, y, r * 0.45, 0, 2 * np.pi)
        ctx.set_line_width(width * 0.7)
        ctx.stroke()
    runes.glyph(ctx, "sun", cx, cy, r * 1.25)
    ctx.set_line_width(width)
    ctx.stroke()


@picture("journalstairstable.jpg", scene="journal", kind="flat", engine="python")
def journalstairstable(job):
    r = job.rect("journal", "journalstairstable.jpg")
    w, h = int(r.w), int(r.h)
    image = sheet(w, h, 23)
    write(image, "Carved into the hall table", (w / 2, 30))
    a = np.array(image, float)

    def board(ctx):
        ctx.set_line_width(2)
        ctx.rectangle(70, 58, w - 140, h - 78)
        ctx.set_dash([4, 5])
        ctx.stroke()

    a = laid(a, ink(w, h, board), FADED, 0.5)
    a = laid(a, ink(w, h, lambda ctx: rune_drawing(ctx, w / 2, 58 + (h - 78) / 2, 0.64, 4.6)), INK, 0.93)
    flat.save(a, job.path("journalstairstable.jpg"))
