"""The eight symbols of the star wheel.

The wheel shows one of these in its middle when the right bars are pushed in; the star room's
right wall carries them on its gold discs, and the journal copies both. Every picture that shows
one draws it with the functions here. Symbols 4, 5 and 6 belong to the telescope's wheels of
four, five and three spokes, so they are built on the square, the five-pointed star and the
triangle; the other five are not.

A symbol is a list of strokes (polylines) in a unit box, x to the right and y down, drawn with
round ends about WIDTH of the box wide. Each fills its box boldly, so that it still reads round
the wheel's hub and between the bars laid across it.

    WIDTH                        the stroke width the symbols are designed for, in box units
    strokes(k)                   symbol k's strokes (1..8)
    dots(k)                      symbol k's filled dots: (x, y, r) in box units
    draw(ctx, k, x, y, size, width=None)
                                 a Cairo path of symbol k, its box size x size centred on x, y;
                                 stroked (round ends) and its dots filled
"""

import math

import numpy as np

WIDTH = 0.085


def _arc(cx, cy, r, a0, a1, n=32):
    """An arc from angle a0 to a1 (degrees clockwise from up)."""
    a = np.radians(np.linspace(a0, a1, n))
    return np.c_[cx + r * np.sin(a), cy - r * np.cos(a)]


def _poly(cx, cy, r, n, start=0, closed=True):
    a = np.radians(start + np.arange(n + (1 if closed else 0)) * 360 / n)
    return np.c_[cx + r * np.sin(a), cy - r * np.cos(a)]


def _line(*points):
    return np.array(points, float)


def strokes(k):
    if k == 1:
        # the sun: a ring with eight short rays
        out = [_arc(0.5, 0.5, 0.22, 0, 360, 48)]
        for i in range(8):
            a = math.radians(i * 45)
            s, c = math.sin(a), math.cos(a)
            out.append(_line((0.5 + 0.33 * s, 0.5 - 0.33 * c), (0.5 + 0.45 * s, 0.5 - 0.45 * c)))
        return out
    if k == 2:
        # the moon: a crescent opening to the right, a dot in its lap
        return [np.r_[_arc(0.5, 0.5, 0.42, 150, 390, 48), _arc(0.72, 0.5, 0.364, 358, 182, 36)]]
    if k == 3:
        # the lightning: a zigzag falling from upper right to lower left, barred at the top
        return [_line((0.7, 0.06), (0.36, 0.46), (0.62, 0.5), (0.3, 0.94)),
                _line((0.52, 0.06), (0.86, 0.06))]
    if k == 4:
        # the tower: a square, a cross within it, a spire from its top
        return [_poly(0.5, 0.58, 0.4, 4, 45), _line((0.5, 0.3), (0.5, 0.86)),
                _line((0.22, 0.58), (0.78, 0.58)), _line((0.5, 0.3), (0.5, 0.04))]
    if k == 5:
        # the star: five points drawn in one line
        p = _poly(0.5, 0.54, 0.46, 5)
        return [p[[0, 2, 4, 1, 3, 0]]]
    if k == 6:
        # the peak: a triangle on its base, a bar across its waist, a dot beneath its top
        return [_poly(0.5, 0.6, 0.48, 3), _line((0.27, 0.64), (0.73, 0.64))]
    if k == 7:
        # the coil: a spiral turning in twice from the top
        t = np.linspace(0, 2 * 360, 90)
        r = 0.44 - 0.36 * t / t[-1]
        a = np.radians(t)
        return [np.c_[0.5 + r * np.sin(a), 0.5 - r * np.cos(a)]]
    if k == 8:
        # the eye: two arcs meeting at the corners, a stroke of lashes above
        upper = _arc(0.5, 0.98, 0.62, -46, 46, 30)
        lower = _arc(0.5, 0.02, 0.62, 134, 226, 30)
        return [upper, lower,
                _line((0.5, 0.24), (0.5, 0.1)), _line((0.3, 0.3), (0.22, 0.18)),
                _line((0.7, 0.3), (0.78, 0.18))]
    raise ValueError(k)


def dots(k):
    return {1: [(0.5, 0.5, 0.07)], 2: [(0.78, 0.5, 0.06)], 3: [], 4: [], 5: [],
            6: [(0.5, 0.46, 0.075)], 7: [(0.5, 0.5, 0.06)], 8: [(0.5, 0.56, 0.11)]}[k]


def draw(ctx, k, x, y, size, width=None):
    """Strokes symbol k with round ends and fills its dots, its box centred on x, y."""
    ctx.save()
    ctx.new_path()
    ctx.set_line_cap(1)  # round
    ctx.set_line_join(1)
    ctx.set_line_width((width or WIDTH) * size)
    x0, y0 = x - size / 2, y - size / 2
    for s in strokes(k):
        for i, (px, py) in enumerate(s):
            (ctx.move_to if i == 0 else ctx.line_to)(x0 + px * size, y0 + py * size)
    ctx.stroke()
    for dx, dy, r in dots(k):
        ctx.new_sub_path()
        ctx.arc(x0 + dx * size, y0 + dy * size, r * size, 0, 2 * math.pi)
    ctx.fill()
    ctx.restore()
