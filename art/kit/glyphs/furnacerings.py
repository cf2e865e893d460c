"""The figure of the forge's furnace-top lock: three rings, one inside another, each with its own
emblem, and the light sockets set in them.

The lock's three ring pictures, the face of the statue room's sundial that the lamp brings out,
and the journal's copy of that face all draw the figure from here. Everything is in the lock's
own units (its ring pictures are 156, 224 and 292 wide), measured from the rings' centre, x to
the right and y down, with every ring unrotated (its first position).

    BANDS[n]                     (inner, outer) radius of ring n (1..3); ring 1 is a solid disc
    SOCKETS[n]                   the socket places of ring n, in the lock's order
    LIT                          the sockets the sundial shows alight, as (ring, index) pairs
    emblem(n)                    the polylines of ring n's emblem (closed ones repeat their start)
    borders(n)                   the radii of the fine circles engraved along ring n
    draw(ctx, x, y, scale, paint)
                                 the whole figure as Cairo paths round x, y: paint(kind, n, lit)
                                 is called after each part's path is made, kind one of "border",
                                 "emblem", "socket"

Each ring's emblem stands at one place of its ring only, so a ring looks different at each of
its six turns: the inner disc carries an arrowhead pointing up, the middle ring a sun a little
past its three o'clock, the outer ring a crescent moon at nine o'clock.
"""

import math

import numpy as np

BANDS = {1: (0.0, 76.0), 2: (80.0, 110.0), 3: (114.0, 144.0)}
SOCKETS = {
    1: ((-61, -15), (46, -40), (58, 17), (-47, 41)),
    2: ((-82, -47), (-21, -91), (46, -80), (-48, 82), (20, 92), (80, 48)),
    3: ((-113, -65), (111, -64), (-113, 65), (111, 65)),
}
# The sundial's five: the inner ring's first, the middle ring's third, the outer ring's first,
# third and fourth.
LIT = ((1, 0), (2, 2), (3, 0), (3, 2), (3, 3))
SOCKET = 7.0  # a socket's radius
SUN_AT, MOON_AT = 75.0, 270.0  # degrees clockwise from up


def _at(angle, r):
    a = math.radians(angle)
    return r * math.sin(a), -r * math.cos(a)


def _circle(cx, cy, r, n=40):
    a = np.linspace(0, 2 * math.pi, n + 1)
    return np.c_[cx + r * np.sin(a), cy - r * np.cos(a)]


def _arrowhead():
    """A broad arrowhead on a short shaft, pointing up; its barbs swept back, the shaft ending in
    a pair of fletches."""
    head = np.array([(0, -52), (17, -20), (6, -25), (0, -22), (-6, -25), (-17, -20), (0, -52)], float)
    shaft = np.array([(0, -22), (0, 34)], float)
    fletch = [np.array([(0, 22), (9, 32), (9, 42), (0, 34)], float),
              np.array([(0, 22), (-9, 32), (-9, 42), (0, 34)], float)]
    return [head, shaft] + fletch


def _sun():
    """A small sun: a ring and eight short rays, in the middle ring's band."""
    cx, cy = _at(SUN_AT, 95)
    parts = [_circle(cx, cy, 5.5, 28)]
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        parts.append(np.array([(cx + 8.5 * math.sin(a), cy - 8.5 * math.cos(a)),
                               (cx + 11 * math.sin(a), cy - 11 * math.cos(a))]))
    return parts


def _moon():
    """A crescent moon in the outer ring's band, opening toward the middle of the lock: what is
    left of a disc outside a smaller one set off toward its opening."""
    cx, cy = _at(MOON_AT, 127)
    R, r, d = 11.0, 9.0, 6.0
    toward = math.radians(MOON_AT + 180)  # the opening's direction, clockwise from up
    # Where the two circles cross, as angles from the opening's direction: on the outer circle
    # and on the inner.
    v = (R * R - r * r + d * d) / (2 * d)
    a_out = math.degrees(math.acos(v / R))
    a_in = math.degrees(math.acos((v - d) / r))
    a = np.radians(MOON_AT + 180 + np.linspace(a_out, 360 - a_out, 36))
    outer = np.c_[cx + R * np.sin(a), cy - R * np.cos(a)]
    ox, oy = cx + d * math.sin(toward), cy - d * math.cos(toward)
    b = np.radians(MOON_AT + 180 + np.linspace(360 - a_in, a_in, 30))
    inner = np.c_[ox + r * np.sin(b), oy - r * np.cos(b)]
    return [np.r_[outer, inner, outer[:1]]]


def emblem(n):
    return {1: _arrowhead, 2: _sun, 3: _moon}[n]()


def borders(n):
    """The fine circle along a ring, just inside its outer edge."""
    return (BANDS[n][1] - 3.0,)


def sockets(n):
    return [np.array(p, float) for p in SOCKETS[n]]


def is_lit(n, k):
    return (n, k) in LIT


def draw(ctx, x, y, scale, paint):
    """The whole figure, unrotated, centred on x, y at `scale` of the lock's size."""
    for n in (1, 2, 3):
        for r in borders(n):
            ctx.new_sub_path()
            ctx.arc(x, y, r * scale, 0, 2 * math.pi)
        paint("border", n, None)
        for line in emblem(n):
            p = np.asarray(line) * scale + (x, y)
            ctx.move_to(*p[0])
            for q in p[1:]:
                ctx.line_to(*q)
            if np.allclose(line[0], line[-1]):
                ctx.close_path()
        paint("emblem", n, None)
        for k, (sx, sy) in enumerate(SOCKETS[n]):
            ctx.new_sub_path()
            ctx.arc(x + sx * scale, y + sy * scale, SOCKET * scale, 0, 2 * math.pi)
            paint("socket", n, is_lit(n, k))
