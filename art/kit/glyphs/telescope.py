"""The telescope's wheels and the star pattern it shows.

The wheels' spoke figures are drawn from here on the telescope's close-up, in the room and in
the journal; the nine stars of the eyepiece's one true view, with the faint rings of the nine
discs they belong to, on the view itself and on its journal page. Positions of the stars are in
the eyepiece picture's own units (300 x 300, y down), the pattern upright and unmirrored as the
star room's door shows it.

    SPOKES                       spokes of wheels 1, 2 and 3; one of each stands straight up
    spoke_angles(k)              wheel k's spoke angles, degrees clockwise from up, the gem's first
    STARS, DISCS                 the nine stars; the discs' centres and the rings the stars ride on
    draw_stars(ctx, x, y, scale, star, ring)
                                 the pattern with its top-left corner at x, y; `star(ctx, x, y, r)`
                                 draws one star, `ring(ctx, x, y, r)` one disc's ring
    draw_wheel(ctx, k, x, y, r)  wheel k's figure as ink: rim, spokes, hub, and the gem's spoke
                                 marked by a filled dot (returns the gem's centre)
"""

import math

SPOKES = (4, 5, 3)


def spoke_angles(k):
    n = SPOKES[k - 1]
    return [360 * i / n for i in range(n)]


# The nine stars, brightest first: the great disc's, the four middle discs', the four small ones'.
STARS = [(96, 150), (64, 100), (238, 100), (64, 200), (238, 200),
         (126, 44), (23, 149), (230, 149), (126, 254)]
# Each star's disc: its centre and the radius its star rides at (the disc's own size follows).
DISCS = [((150, 150), 54, 74), ((63.6, 63.6), 36, 57), ((237.6, 63.6), 36, 57),
         ((63.6, 236.4), 36, 57), ((237.6, 236.4), 36, 57), ((150, 43.8), 24, 42),
         ((47.4, 149.4), 24, 42), ((253.8, 149.4), 24, 42), ((150, 253.8), 24, 42)]
SIZES = [1.0, 0.8, 0.8, 0.8, 0.8, 0.65, 0.65, 0.65, 0.65]


def draw_stars(ctx, x, y, scale, star, ring):
    for ((cx, cy), ride, _), (sx, sy), size in zip(DISCS, STARS, SIZES):
        ring(ctx, x + cx * scale, y + cy * scale, ride * scale)
    for (sx, sy), size in zip(STARS, SIZES):
        star(ctx, x + sx * scale, y + sy * scale, size * scale)


def star_path(ctx, x, y, r, points=4, inner=0.28):
    """A sharp star of `points` rays, one straight up."""
    for i in range(points * 2):
        a = math.pi * i / points
        rr = r if i % 2 == 0 else r * inner
        px, py = x + rr * math.sin(a), y - rr * math.cos(a)
        (ctx.move_to if i == 0 else ctx.line_to)(px, py)
    ctx.close_path()


def draw_wheel(ctx, k, x, y, r, width):
    """Wheel k in ink: the rim, its spokes from the hub, a knob beyond the rim at each; the gem
    on the upright spoke is a filled dot. Strokes are `width` wide; returns the gem's centre."""
    ctx.new_path()
    ctx.set_line_width(width)
    ctx.arc(x, y, r, 0, 2 * math.pi)
    ctx.stroke()
    ctx.arc(x, y, r * 0.2, 0, 2 * math.pi)
    ctx.fill()
    for a in spoke_angles(k):
        s, c = math.sin(math.radians(a)), math.cos(math.radians(a))
        ctx.move_to(x + s * r * 0.2, y - c * r * 0.2)
        ctx.line_to(x + s * r * 1.12, y - c * r * 1.12)
        ctx.stroke()
        ctx.arc(x + s * r * 1.16, y - c * r * 1.16, width * 1.3, 0, 2 * math.pi)
        ctx.fill()
    gem = (x, y - r * 0.6)
    ctx.arc(*gem, r * 0.16, 0, 2 * math.pi)
    ctx.fill()
    return gem
