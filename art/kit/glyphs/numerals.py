"""The disc lock's numerals: carved Roman capitals, the one drawing of them for the lock's discs
and for the tombstone that tells how to set it.

Each disc carries four numerals round its rim, read clockwise from twelve o'clock with the disc
unturned, their feet toward the middle. The lock opens with every disc unturned, so the numeral
at twelve o'clock of each, top to bottom, is the answer: the tombstone shows that column.

    DISCS["top"]                 ("VII", "II", "X", "IV"): twelve, three, six and nine o'clock
    CLUE                         ("VII", "III", "V"): the column on the tombstone
    polygons(numeral)            the numeral's strokes as convex outlines, in units of its height
                                 (x right from its left edge, y up from its foot)
    width(numeral)               its width in units of its height
    path(ctx, numeral, x, y, height, angle=0)
                                 adds it to a Cairo path, centred on x, y and turned `angle`
                                 degrees clockwise (screen y runs down); fill it
    ring(ctx, cx, cy, radius, height, numerals)
                                 the four numerals of a disc round cx, cy, centred `radius` out,
                                 their tops toward the rim
"""

import math

import numpy as np

DISCS = {
    "top": ("VII", "II", "X", "IV"),
    "middle": ("III", "VIII", "I", "X"),
    "bottom": ("V", "II", "VII", "IV"),
}
CLUE = tuple(DISCS[d][0] for d in ("top", "middle", "bottom"))

GAP = 0.07  # between letters
THICK, THIN, SERIF = 0.17, 0.07, 0.06  # stroke widths and serif depth, in units of the height


def serif(x0, x1, y):
    """A bar across a stroke's end: at the top (y = 1) or the foot (y = 0)."""
    y0, y1 = (1 - SERIF, 1) if y else (0, SERIF)
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def stroke(top, foot, w):
    """A straight stroke from its top middle to its foot middle, `w` wide across."""
    (a, b), (c, d) = top, foot
    return [(c - w / 2, d), (c + w / 2, d), (a + w / 2, b), (a - w / 2, b)]


def letter(ch):
    """One capital's strokes and its width."""
    if ch == "I":
        w = THICK + 2 * 0.08
        c = w / 2
        return [stroke((c, 1), (c, 0), THICK), serif(0, w, 1), serif(0, w, 0)], w
    if ch == "V":
        w = 0.78
        foot = (w * 0.52, 0)
        return [
            stroke((0.16, 1), (foot[0] - 0.03, 0), THICK),
            stroke((w - 0.1, 1), (foot[0] + 0.03, 0), THIN),
            serif(0.0, 0.33, 1),
            serif(w - 0.2, w, 1),
        ], w
    if ch == "X":
        w = 0.78
        return [
            stroke((0.18, 1), (w - 0.18, 0), THICK),
            stroke((w - 0.16, 1), (0.16, 0), THIN),
            serif(0.02, 0.34, 1),
            serif(w - 0.26, w, 1),
            serif(0.0, 0.28, 0),
            serif(w - 0.34, w - 0.02, 0),
        ], w
    raise ValueError(f"no numeral letter {ch!r}")


def polygons(numeral):
    out, x = [], 0.0
    for k, ch in enumerate(numeral):
        shapes, w = letter(ch)
        out += [np.array(s) + (x, 0) for s in shapes]
        x += w + GAP
    return out


def width(numeral):
    return sum(letter(ch)[1] for ch in numeral) + GAP * (len(numeral) - 1)


def path(ctx, numeral, x, y, height, angle=0.0):
    w = width(numeral)
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(math.radians(angle))
    ctx.scale(height, -height)
    ctx.translate(-w / 2, -0.5)
    for poly in polygons(numeral):
        ctx.move_to(*poly[0])
        for p in poly[1:]:
            ctx.line_to(*p)
        ctx.close_path()
    ctx.restore()


def ring(ctx, cx, cy, radius, height, numerals):
    for k, n in enumerate(numerals):
        a = math.radians(90 * k)
        path(ctx, n, cx + radius * math.sin(a), cy - radius * math.cos(a), height, 90 * k)
