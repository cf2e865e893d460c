"""The eleven signs of the forge's tile platform, as Cairo paths (the caller strokes them).

The scroll that hangs in the forge window has three of them cut out, so the light through it
marks where their tiles must lie: the sun, the archer and the scorpion. The other eight are
decoys, each plainly unlike those three and unlike one another.

    sign(ctx, k, x, y, r)    the sign of tile k (1..11) centred on x, y, r its half-width
    SUN, ARCHER, SCORPION    the tiles that carry the three signs of the scroll
    WIDTH                    the stroke width the signs are drawn with, of r

Strokes only (lines and arcs), so that a cut-out, a carving and a painted mark all follow the
same path.
"""

import math

SUN, ARCHER, SCORPION = 8, 1, 9
WIDTH = 0.13


def _circle(ctx, x, y, r):
    ctx.new_sub_path()
    ctx.arc(x, y, r, 0, 2 * math.pi)


def _line(ctx, pts):
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)


def sun(ctx, x, y, r):
    """A disc with a dot, and eight straight rays."""
    _circle(ctx, x, y, r * 0.42)
    _circle(ctx, x, y, r * 0.07)
    for i in range(8):
        a = i * math.pi / 4
        ctx.move_to(x + r * 0.6 * math.cos(a), y + r * 0.6 * math.sin(a))
        ctx.line_to(x + r * 0.95 * math.cos(a), y + r * 0.95 * math.sin(a))


def archer(ctx, x, y, r):
    """A drawn bow facing up and right, an arrow on its string."""
    c, s = math.cos(-math.pi / 4), math.sin(-math.pi / 4)

    def p(u, v):  # u along the arrow, v across it
        return x + (u * c - v * s) * r, y + (u * s + v * c) * r

    ctx.new_sub_path()
    for i in range(21):
        t = -1 + i / 10
        ctx.line_to(*p(0.25 - 0.45 * t * t, 0.8 * t))
    _line(ctx, [p(0.25 - 0.45, -0.8), p(-0.45, 0), p(0.25 - 0.45, 0.8)])
    _line(ctx, [p(-0.45, 0), p(0.95, 0)])
    _line(ctx, [p(0.7, -0.17), p(0.95, 0), p(0.7, 0.17)])
    _line(ctx, [p(-0.78, -0.17), p(-0.62, 0), p(-0.78, 0.17)])


def scorpion(ctx, x, y, r):
    """Seen from the side, walking left: a jointed body, the tail arching up and over it to the
    sting, a pincer held out in front, three legs below."""
    def p(u, v):
        return x + u * r, y + v * r

    _line(ctx, [p(-0.45, 0.2), p(0.15, 0.2)])
    ctx.move_to(*p(0.15, 0.2))
    ctx.curve_to(*p(0.6, 0.22), *p(0.85, -0.15), *p(0.62, -0.5))
    ctx.curve_to(*p(0.48, -0.7), *p(0.18, -0.72), *p(0.1, -0.5))
    _line(ctx, [p(0.1, -0.5), p(0.22, -0.36)])
    _line(ctx, [p(-0.45, 0.2), p(-0.68, -0.08)])
    _line(ctx, [p(-0.68, -0.08), p(-0.92, -0.28)])
    _line(ctx, [p(-0.68, -0.08), p(-0.98, 0.0)])
    for u in (-0.3, -0.08, 0.12):
        _line(ctx, [p(u, 0.2), p(u - 0.12, 0.5)])


def fish(ctx, x, y, r):
    """A fish swimming left: two arcs for the body, a forked tail."""
    ctx.new_sub_path()
    ctx.arc(x + r * 0.1, y + r * 0.55, r * 0.8, math.pi * 1.2, math.pi * 1.8)
    ctx.new_sub_path()
    ctx.arc_negative(x + r * 0.1, y - r * 0.55, r * 0.8, math.pi * 0.8, math.pi * 0.2)
    _line(ctx, [(x + r * 0.55, y), (x + r * 0.95, y - r * 0.35), (x + r * 0.95, y + r * 0.35), (x + r * 0.55, y)])
    _circle(ctx, x - r * 0.4, y - r * 0.06, r * 0.06)


def ram(ctx, x, y, r):
    """Two horns curling outward from a stem."""
    _line(ctx, [(x, y + r * 0.85), (x, y - r * 0.2)])
    for side in (-1, 1):
        ctx.new_sub_path()
        ctx.move_to(x, y - r * 0.2)
        ctx.curve_to(x, y - r * 0.9, x + side * r * 0.9, y - r * 0.9, x + side * r * 0.8, y - r * 0.2)
        ctx.curve_to(x + side * r * 0.72, y + r * 0.1, x + side * r * 0.4, y + r * 0.05, x + side * r * 0.42, y - r * 0.2)


def bull(ctx, x, y, r):
    """A ring with a pair of horns on top."""
    _circle(ctx, x, y + r * 0.3, r * 0.45)
    ctx.new_sub_path()
    ctx.arc_negative(x, y - r * 0.55, r * 0.7, math.pi * 0.95, math.pi * 0.05)


def waves(ctx, x, y, r):
    """Two zigzag waves, one above the other."""
    for dy in (-0.28, 0.28):
        _line(ctx, [(x + r * (-0.9 + 0.36 * i), y + r * (dy + (-0.22 if i % 2 else 0.22))) for i in range(6)])


def scales(ctx, x, y, r):
    """A balance: a post, a beam and two pans hanging from it."""
    _line(ctx, [(x, y + r * 0.85), (x, y - r * 0.75)])
    _line(ctx, [(x - r * 0.35, y + r * 0.85), (x + r * 0.35, y + r * 0.85)])
    _line(ctx, [(x - r * 0.8, y - r * 0.55), (x + r * 0.8, y - r * 0.55)])
    for side in (-1, 1):
        px = x + side * r * 0.62
        _line(ctx, [(px - r * 0.22, y + r * 0.05), (px, y - r * 0.55), (px + r * 0.22, y + r * 0.05)])
        ctx.new_sub_path()
        ctx.arc(px, y + r * 0.05, r * 0.26, 0, math.pi)
        ctx.close_path()


def crab(ctx, x, y, r):
    """Seen from above: a round shell, two claws raised before it, three legs a side."""
    _circle(ctx, x, y + r * 0.2, r * 0.36)
    for side in (-1, 1):
        _line(ctx, [(x + side * r * 0.25, y - r * 0.08), (x + side * r * 0.45, y - r * 0.5)])
        _line(ctx, [(x + side * r * 0.45, y - r * 0.5), (x + side * r * 0.3, y - r * 0.85)])
        _line(ctx, [(x + side * r * 0.45, y - r * 0.5), (x + side * r * 0.68, y - r * 0.8)])
        for k in range(3):
            yy = y + r * (0.05 + 0.2 * k)
            _line(ctx, [(x + side * r * 0.34, yy), (x + side * r * 0.85, yy + r * 0.12)])


def key(ctx, x, y, r):
    """A key lying across: a ring bow, a shank and two bits."""
    _circle(ctx, x - r * 0.58, y, r * 0.3)
    _line(ctx, [(x - r * 0.28, y), (x + r * 0.9, y)])
    _line(ctx, [(x + r * 0.55, y), (x + r * 0.55, y + r * 0.35)])
    _line(ctx, [(x + r * 0.82, y), (x + r * 0.82, y + r * 0.3)])


def tower(ctx, x, y, r):
    """A castle tower with three merlons and a door."""
    _line(ctx, [(x - r * 0.5, y + r * 0.85), (x - r * 0.5, y - r * 0.55), (x - r * 0.7, y - r * 0.55),
                (x - r * 0.7, y - r * 0.9), (x - r * 0.35, y - r * 0.9), (x - r * 0.35, y - r * 0.7),
                (x - r * 0.12, y - r * 0.7), (x - r * 0.12, y - r * 0.9), (x + r * 0.12, y - r * 0.9),
                (x + r * 0.12, y - r * 0.7), (x + r * 0.35, y - r * 0.7), (x + r * 0.35, y - r * 0.9),
                (x + r * 0.7, y - r * 0.9), (x + r * 0.7, y - r * 0.55), (x + r * 0.5, y - r * 0.55),
                (x + r * 0.5, y + r * 0.85)])
    ctx.close_path()
    ctx.new_sub_path()
    ctx.arc(x, y + r * 0.4, r * 0.2, math.pi, 0)
    _line(ctx, [(x + r * 0.2, y + r * 0.4), (x + r * 0.2, y + r * 0.85)])
    _line(ctx, [(x - r * 0.2, y + r * 0.4), (x - r * 0.2, y + r * 0.85)])


def hammer(ctx, x, y, r):
    """A smith's hammer, its handle slanting down to the left."""
    _line(ctx, [(x - r * 0.7, y + r * 0.75), (x + r * 0.25, y - r * 0.2)])
    c, s = math.cos(math.pi / 4), math.sin(math.pi / 4)
    hx, hy = x + r * 0.3, y - r * 0.25
    corners = [(-0.62, -0.2), (0.62, -0.2), (0.62, 0.2), (-0.62, 0.2)]
    _line(ctx, [(hx + (u * c + v * s) * r, hy + (-u * s + v * c) * r) for u, v in corners])
    ctx.close_path()


SIGNS = {1: archer, 2: fish, 3: ram, 4: bull, 5: waves, 6: scales, 7: crab, 8: sun, 9: scorpion,
         10: key, 11: tower}


def sign(ctx, k, x, y, r):
    SIGNS[k](ctx, x, y, r)
