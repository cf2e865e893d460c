"""The journal's copy of the symbols glowing on the statue room's wall: the three planets in their
places round the sun, each in its triangle of dots, the lit one filled; blank rings where the
moons stand, which the hall table shows. Drawn like the hall table's page, by the same rune
functions as the wall."""

import numpy as np

from kit import flat
from kit.picture import picture

from kit.glyphs import forgerunes as runes
from stairsjournal import ink_paint
from core.journalpage import FADED, INK, ink, laid, sheet, write


def wall_drawing(ctx, cx, cy, scale, width):
    """The wall's figure, as the journal copies it."""
    paint = ink_paint(ctx, width)
    r = runes.SIZE * scale

    for k in runes.PLANETS:
        runes.draw_rune(ctx, k, *runes.place(k, cx, cy, scale), r, paint)


def blanks(ctx, cx, cy, scale, width):
    """Faint rings where the moons and the sun stand, so each planet's place reads."""
    r = runes.SIZE * scale
    for k in runes.MOONS + (0,):
        x, y = runes.place(k, cx, cy, scale)
        ctx.new_sub_path()
        ctx.arc(x, y, r * 0.45, 0, 2 * np.pi)
    ctx.set_line_width(width)
    ctx.stroke()


@picture("journalstairsstatue.jpg", scene="journal", kind="flat", engine="python")
def journalstairsstatue(job):
    r = job.rect("journal", "journalstairsstatue.jpg")
    w, h = int(r.w), int(r.h)
    image = sheet(w, h, 29)
    write(image, "Glowing on the statue room's wall", (w / 2, 30))
    a = np.array(image, float)
    cx, cy, scale = w / 2, 58 + (h - 78) / 2, 0.64
    a = laid(a, ink(w, h, lambda ctx: blanks(ctx, cx, cy, scale, 2.2)), FADED, 0.45)
    a = laid(a, ink(w, h, lambda ctx: wall_drawing(ctx, cx, cy, scale, 4.6)), INK, 0.93)
    flat.save(a, job.path("journalstairsstatue.jpg"))
