"""The journal's copy of the tombstone: its round-topped outline and the three numerals down its
face, each in its ring under the index mark, as the stone shows them once washed. Drawn flat, in
iron-gall ink on old paper, with the same strokes as the carving."""

import numpy as np

from kit import flat
from kit.picture import picture

from core.journalpage import FADED, INK, ink, laid, sheet, write

import numerals


@picture("journaltombstone.jpg", scene="journal", kind="flat", engine="python")
def journaltombstone(job):
    r = job.rect("journal", "journaltombstone.jpg")
    w, h = int(r.w), int(r.h)
    image = sheet(w, h, 23)
    write(image, "The tombstone", (110, 40))
    write(image, "in the graveyard,", (110, 70), 17, FADED)
    write(image, "washed clean", (110, 92), 17, FADED)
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
