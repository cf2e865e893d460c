"""The sixteen glyphs of the tree-room door, eight on each of its two drums.

The knight in the coffin wears four of them on his breastplate, the journal copies them, and the
door's drums carry all sixteen: every one of those pictures draws a glyph with the one function
here. A glyph is a list of strokes (polylines) in its own box, x to the right and y down, the
longer side of the box 1; `box(side, k)` gives the box. The left drum's 1 and 5 stand tall, its 3
and 7 lie wide, its even ones and all of the right drum's are square.

    strokes(side, k)                  the polylines of glyph k (1..8) of side "left" or "right"
    draw(ctx, side, k, x, y, size)    a Cairo path of it, centred on x, y, its longer side `size`
    CLUE                              the four the knight's armour shows, as they sit on the drums
"""

import math

import numpy as np

# (side, glyph): left 5 over 3, right 4 over 6.
CLUE = {"left": (5, 3), "right": (4, 6)}


def _arc(cx, cy, r, a0, a1, n=28, sy=1.0):
    """An arc from angle a0 to a1 (degrees clockwise from up), as a polyline."""
    a = np.radians(np.linspace(a0, a1, n))
    return np.c_[cx + r * np.sin(a), cy - r * sy * np.cos(a)]


def _ring(cx, cy, r, n=40, sy=1.0):
    return _arc(cx, cy, r, 0, 360, n, sy)


def _line(*points):
    return np.array(points, float)


# The left drum -----------------------------------------------------------------------------------
# Tall ones are 0.5 x 1, wide ones 1 x 0.56, the rest 1 x 1.


def left1():
    """A stave forking upward like a sapling."""
    return [_line((0.25, 1), (0.25, 0.05)), _line((0.25, 0.42), (0.03, 0.12)),
            _line((0.25, 0.42), (0.47, 0.12))]  # fmt: skip


def left2():
    """A triangle standing on its base, a dot within."""
    return [_line((0.5, 0.06), (0.94, 0.86), (0.06, 0.86), (0.5, 0.06)), _ring(0.5, 0.6, 0.08, 16)]


def left3():
    """A zigzag lying along the drum: three peaks."""
    return [_line((0.02, 0.5), (0.2, 0.06), (0.4, 0.5), (0.6, 0.06), (0.8, 0.5), (0.98, 0.06))]


def left4():
    """A ring pierced from top to bottom by a stave."""
    return [_ring(0.5, 0.5, 0.3), _line((0.5, 0.02), (0.5, 0.98))]


def left5():
    """A stave with a lozenge threaded on its middle."""
    return [_line((0.25, 0.0), (0.25, 1.0)),
            _line((0.25, 0.28), (0.47, 0.5), (0.25, 0.72), (0.03, 0.5), (0.25, 0.28))]  # fmt: skip


def left6():
    """A fir tree: a trunk and three boughs, widening downward."""
    return [_line((0.5, 0.04), (0.5, 0.96)), _line((0.32, 0.3), (0.5, 0.12), (0.68, 0.3)),
            _line((0.2, 0.56), (0.5, 0.34), (0.8, 0.56)), _line((0.06, 0.82), (0.5, 0.56), (0.94, 0.82))]  # fmt: skip


def left7():
    """A bar lying along the drum with an open ring at its middle."""
    return [_line((0.02, 0.28), (0.33, 0.28)), _ring(0.5, 0.28, 0.17), _line((0.67, 0.28), (0.98, 0.28))]


def left8():
    """A spiral turning in on itself."""
    t = np.linspace(0, 1, 60)
    a = t * 2.6 * math.pi
    r = 0.44 * (1 - 0.82 * t)
    return [np.c_[0.5 + r * np.sin(a), 0.5 - r * np.cos(a)]]


# The right drum: all square ----------------------------------------------------------------------


def right1():
    """A sun: a ring with four rays."""
    return [_ring(0.5, 0.5, 0.22)] + [
        _line((0.5 + 0.32 * s, 0.5 + 0.32 * c), (0.5 + 0.48 * s, 0.5 + 0.48 * c))
        for s, c in ((0, 1), (1, 0), (0, -1), (-1, 0))
    ]


def right2():
    """Two chevrons, one over the other, pointing up."""
    return [_line((0.08, 0.5), (0.5, 0.1), (0.92, 0.5)), _line((0.08, 0.9), (0.5, 0.5), (0.92, 0.9))]


def right3():
    """An eye: two arcs meeting at the corners, the pupil a ring."""
    return [_arc(0.5, 1.2, 0.86, -35, 35), _arc(0.5, -0.2, 0.86, 145, 215), _ring(0.5, 0.5, 0.12, 20)]


def right4():
    """A crescent opening to the right, a spark before its horns."""
    outer = _arc(0.48, 0.5, 0.42, 35, -215, 40)
    inner = _arc(0.651, 0.5, 0.351, 168.7, 371.3, 30)  # through both horns
    return [np.r_[outer, inner], _line((0.82, 0.4), (0.82, 0.6)), _line((0.72, 0.5), (0.92, 0.5))]


def right5():
    """A trident: three tines rising from a crossbar on a shaft."""
    return [_line((0.5, 0.96), (0.5, 0.06)), _line((0.16, 0.1), (0.16, 0.46), (0.84, 0.46), (0.84, 0.1)),
            _line((0.4, 0.18), (0.5, 0.04), (0.6, 0.18))]  # fmt: skip


def right6():
    """An hourglass: two triangles meeting at their points, closed top and bottom."""
    return [_line((0.16, 0.06), (0.84, 0.06), (0.16, 0.94), (0.84, 0.94), (0.16, 0.06))]


def right7():
    """A key standing up: a ring for its bow, a shaft and two teeth."""
    return [_ring(0.5, 0.24, 0.18), _line((0.5, 0.42), (0.5, 0.96)),
            _line((0.5, 0.8), (0.72, 0.8)), _line((0.5, 0.64), (0.66, 0.64))]  # fmt: skip


def right8():
    """Three waves, one over another."""
    x = np.linspace(0.06, 0.94, 40)
    return [np.c_[x, y + 0.1 * np.sin((x - 0.06) / 0.88 * 2 * math.pi)] for y in (0.22, 0.5, 0.78)]


LEFT = [left1, left2, left3, left4, left5, left6, left7, left8]
RIGHT = [right1, right2, right3, right4, right5, right6, right7, right8]


def box(side, k):
    """The (w, h) of glyph k's box, its longer side 1."""
    if side == "left" and k in (1, 5):
        return (0.5, 1.0)
    if side == "left" and k in (3, 7):
        return (1.0, 0.56)
    return (1.0, 1.0)


def strokes(side, k):
    """The polylines of glyph k (1..8) of the left or right drum, in its box."""
    return (LEFT if side == "left" else RIGHT)[k - 1]()


def draw(ctx, side, k, x, y, size):
    """Adds glyph k's strokes to the Cairo path, centred on x, y, the box's longer side `size`.
    The caller strokes it (round caps and joins read best)."""
    w, h = box(side, k)
    for line in strokes(side, k):
        p = (np.asarray(line) - (w / 2, h / 2)) * size + (x, y)
        ctx.move_to(*p[0])
        for q in p[1:]:
            ctx.line_to(*q)
