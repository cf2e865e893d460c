"""The journal's copy of the rune door at the top of the spiral stairs: three rows, one for each
window, from the first at the top; each row the window's emblem and its two runes, upright, as
the door is carved. Drawn flat, in iron-gall ink on old paper."""

import numpy as np

from kit import flat
from kit.picture import picture

from core.journalpage import FADED, INK, ink, laid, sheet, write

from kit.glyphs import spiral as glyphs


@picture("journalspiralstairs.jpg", scene="journal", kind="flat", engine="python")
def journalspiralstairs(job):
    r = job.rect("journal", "journalspiralstairs.jpg")
    w, h = int(r.w), int(r.h)
    image = sheet(w, h, 11)
    write(image, "The door atop the stair", (w / 2, 30))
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
