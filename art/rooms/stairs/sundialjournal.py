"""The journal's copy of the figure the lamp brings out on the sundial's face: three rings one
inside another, each with its emblem, their sockets drawn empty and the five that shine filled
in. Drawn by the same functions as the dial and the forge's lock."""

import math

import numpy as np

from kit import flat
from kit.picture import picture

from kit.glyphs import furnacerings as rings
from core.journalpage import FADED, INK, ink, laid, sheet, write


def figure(ctx, cx, cy, scale, width):
    def paint(kind, n, lit):
        if kind == "border":
            ctx.set_line_width(width * 0.75)
            ctx.stroke()
        elif kind == "emblem":
            ctx.set_line_width(width)
            ctx.stroke()
        elif lit:
            # A shining socket: filled, with short strokes of light about it.
            ctx.fill()
        else:
            ctx.set_line_width(width * 0.6)
            ctx.stroke()

    rings.draw(ctx, cx, cy, scale, paint)


def rays(ctx, cx, cy, scale, width):
    """Little strokes of light round each shining socket, so the five stand out at a glance."""
    for n, k in rings.LIT:
        sx, sy = rings.SOCKETS[n][k]
        x, y = cx + sx * scale, cy + sy * scale
        for i in range(8):
            a = i * math.pi / 4 + math.pi / 8
            r0, r1 = rings.SOCKET * scale * 1.55, rings.SOCKET * scale * 2.2
            ctx.move_to(x + r0 * math.sin(a), y - r0 * math.cos(a))
            ctx.line_to(x + r1 * math.sin(a), y - r1 * math.cos(a))
    ctx.set_line_width(width * 0.5)
    ctx.stroke()


def rims(ctx, cx, cy, scale, width):
    """The dial's rim and its hour marks, faint, so the page reads as the sundial's face."""
    r = 156 * scale
    ctx.new_sub_path()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    for i in range(12):
        a = i * math.pi / 6
        ctx.move_to(cx + r * math.sin(a), cy - r * math.cos(a))
        ctx.line_to(cx + (r + (9 if i % 3 == 0 else 5)) * math.sin(a), cy - (r + (9 if i % 3 == 0 else 5)) * math.cos(a))
    ctx.set_line_width(width)
    ctx.stroke()


@picture("journalsundial.jpg", scene="journal", kind="flat", engine="python")
def journalsundial(job):
    r = job.rect("journal", "journalsundial.jpg", (230, 180, 460, 360))
    w, h = int(r.w), int(r.h)
    image = sheet(w, h, 41)
    write(image, "The sundial's face in the lamplight", (w / 2, 28))
    a = np.array(image, float)
    cx, cy, scale = w / 2, 52 + (h - 62) / 2, 0.93
    a = laid(a, ink(w, h, lambda ctx: rims(ctx, cx, cy, scale, 1.6)), FADED, 0.5)
    a = laid(a, ink(w, h, lambda ctx: rays(ctx, cx, cy, scale, 2.4)), FADED, 0.8)
    a = laid(a, ink(w, h, lambda ctx: figure(ctx, cx, cy, scale, 2.6)), INK, 0.93)
    flat.save(a, job.path("journalsundial.jpg"))
