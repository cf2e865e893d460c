"""The forge's rune triangle: its three glyphs, the places of its seven plates and the dots that
tell each rune's setting. Every picture that shows a rune draws it with the functions here: the
carvings on the stairs-hall table and their journal page, the statue room's glowing wall and its
page, the forge's lock and its far views.

The lock's plates stand in a ring round the sun: runes 1 to 6 at their places as the forge's
close-up sees them (RUNES), the sun in the middle (CENTRE). Three runes share the planet and
three the moon, so only a rune's place tells which it is. Each rune stands upright inside an
upright triangle of three dots, top, lower left and lower right; the dots of its setting are lit.

    glyph(ctx, kind, x, y, r)          a Cairo path of "planet", "moon" or "sun", r its radius
    corners(x, y, r)                   {"top": (x, y), "left": ..., "right": ...}, the dot places
                                       of a glyph of radius r centred on x, y
    place(k, x, y, scale)              where rune k (1..6, 0 the sun) lies in a copy of the lock
                                       drawn round x, y at `scale` of the forge's size
    draw_rune(ctx, k, x, y, r, paint)  rune k and its three dots (radius DOT * r): paint(kind, lit) is called after
                                       each part's path is made ("glyph", None) or ("dot", bool)
    MOONS, PLANETS                     the runes of each glyph, in order

The planet is the kit's planet sign, the one the forge's particles scatter.
"""

import math

from kit.glyphs.planets import circle, planet_symbol

CENTRE = (569, 285)
# rune: (glyph, place in the forge's close-up, setting, the corners lit by that setting)
RUNES = {
    1: ("planet", (428, 217), 2, ("right",)),
    2: ("moon", (569, 155), 3, ("left", "right")),
    3: ("planet", (705, 222), 3, ("left",)),
    4: ("moon", (431, 381), 2, ("top", "right")),
    5: ("planet", (569, 429), 1, ("top",)),
    6: ("moon", (705, 378), 1, ("top", "left")),
}
MOONS = (2, 4, 6)
PLANETS = (1, 3, 5)
CORNERS = ("top", "left", "right")
DOT = 0.2  # a dot's radius, of the glyph's
SIZE = 44  # a rune's radius in the forge's units: the lock spans about 420 of them with its dots


def planet(ctx, x, y, r):
    planet_symbol(ctx, x, y, r)


def moon(ctx, x, y, r):
    """A crescent opening to the right, its horns up and down: the outer edge round the left."""
    ctx.new_sub_path()
    ctx.arc(x, y, r * 0.82, math.pi * 0.38, math.pi * 1.62)
    ctx.arc_negative(x + r * 0.42, y, r * 0.66, math.pi * 1.42, math.pi * 0.58)
    ctx.close_path()


def sun(ctx, x, y, r):
    """A disc with a face, and twelve rays about it, long and short by turns."""
    circle(ctx, x, y, r * 0.5)
    for i in range(12):
        a = i * math.pi / 6
        inner, outer = r * 0.62, r * (1.0 if i % 2 == 0 else 0.82)
        ctx.move_to(x + inner * math.sin(a), y - inner * math.cos(a))
        ctx.line_to(x + outer * math.sin(a), y - outer * math.cos(a))
    # The face: two eyes and a smile.
    for side in (-1, 1):
        circle(ctx, x + side * r * 0.18, y - r * 0.1, r * 0.045)
    ctx.new_sub_path()
    ctx.arc(x, y + r * 0.02, r * 0.24, math.pi * 0.22, math.pi * 0.78)


GLYPHS = {"planet": planet, "moon": moon, "sun": sun}


def glyph(ctx, kind, x, y, r):
    GLYPHS[kind](ctx, x, y, r)


def corners(x, y, r):
    """The three dot places round a glyph of radius r: an upright triangle about its middle."""
    reach = r * 1.45
    return {
        "top": (x, y - reach),
        "left": (x - reach * math.sin(math.pi / 3), y + reach * 0.5),
        "right": (x + reach * math.sin(math.pi / 3), y + reach * 0.5),
    }


def place(k, x, y, scale):
    """Rune k's middle in a copy of the lock centred on x, y, drawn at `scale` of the forge's."""
    if k == 0:
        return x, y
    px, py = RUNES[k][1]
    return x + (px - CENTRE[0]) * scale, y + (py - CENTRE[1]) * scale


def lit(k):
    """The corners rune k's setting lights."""
    return RUNES[k][3]


def draw_rune(ctx, k, x, y, r, paint, dot=None):
    """Rune k at x, y with its triangle of dots (radius `dot` of r, DOT by default): calls paint("glyph",
    None) once the glyph's path is made and paint("dot", is_lit) for each dot's."""
    kind = RUNES[k][0]
    glyph(ctx, kind, x, y, r)
    paint("glyph", None)
    for name, (cx, cy) in corners(x, y, r).items():
        circle(ctx, cx, cy, r * (dot or DOT))
        paint("dot", name in lit(k))


def seal_strokes():
    """The casket's strange sign, which the wax imprint from the forge matches: three flames
    rising from a bar, the middle one tallest, over a small lozenge. Straight strokes in a square
    of half-width 1, y up, so that Blender can cut it as well as Cairo draw it."""
    return [
        ((-0.8, -0.55), (0.8, -0.55)),
        ((0.0, -0.55), (0.0, 0.85)),
        ((-0.55, -0.55), (-0.55, 0.35)),
        ((0.55, -0.55), (0.55, 0.35)),
        ((-0.55, 0.35), (-0.3, 0.6)),
        ((0.55, 0.35), (0.3, 0.6)),
        ((0.0, -0.72), (0.2, -0.9)),
        ((0.2, -0.9), (0.0, -1.0)),
        ((0.0, -1.0), (-0.2, -0.9)),
        ((-0.2, -0.9), (0.0, -0.72)),
    ]


def seal(ctx, x, y, r):
    """The casket's sign as a Cairo path, r the half-width of its square (y down on the page)."""
    for (ax, ay), (bx, by) in seal_strokes():
        ctx.move_to(x + ax * r, y - ay * r)
        ctx.line_to(x + bx * r, y - by * r)
