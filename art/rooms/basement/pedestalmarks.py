"""The pedestal's marks: brass studs joined by gilt strokes. The pedestal's loose studs and lines and
the two figures inlaid in the bricked-up door are all drawn from here, in one style.

The door's figures are the pedestal's two winning settings, in pedestal coordinates: six dots where
the studs stand, the strokes between them and one free stub that tells the figure's way up.
"""

import math

import numpy as np

# Upper figure: studs of the third formation.
UPPER = dict(
    dots=[(489, 212), (568, 167), (647, 212), (491, 305), (647, 305), (568, 350)],
    strokes=[("A", "B"), ("C", "E"), ("D", "C"), ("E", "A"), ("F", "D"), ("B", (569, 87))],
)
# Lower figure: studs of the fourth formation.
LOWER = dict(
    dots=[(487, 188), (603, 188), (545, 235), (487, 284), (603, 284), (664, 337)],
    strokes=[("A", "D"), ("B", "E"), ("C", "B"), ("E", "D"), ("F", "E"), ("D", (409, 282))],
)

STUD = 13.0  # a stud's radius, pedestal units
STROKE = 7.0  # a stroke's width

GOLD_DARK = (0.22, 0.12, 0.04)
GOLD = (0.86, 0.64, 0.28)
GOLD_LIGHT = (1.0, 0.9, 0.62)


def segments(figure):
    """The figure's strokes as pairs of points."""
    at = dict(zip("ABCDEF", figure["dots"]))
    return [(at[a], at[b] if isinstance(b, str) else b) for a, b in figure["strokes"]]


def bounds(figure):
    p = np.array(figure["dots"] + [q for s in segments(figure) for q in s], float)
    lo, hi = p.min(0) - STUD, p.max(0) + STUD
    return lo, hi


# Flat drawing (Cairo) ------------------------------------------------------------------------------


def draw_stud(ctx, x, y, r):
    """A domed brass stud: a dark rim, the dome lit from above left, a bright catch."""
    import cairo

    ctx.new_sub_path()
    ctx.arc(x, y, r, 0, 2 * math.pi)
    ctx.set_source_rgba(*GOLD_DARK, 1)
    ctx.fill()
    g = cairo.RadialGradient(x - r * 0.3, y - r * 0.35, r * 0.1, x, y, r * 0.86)
    g.add_color_stop_rgb(0, *GOLD_LIGHT)
    g.add_color_stop_rgb(0.45, *GOLD)
    g.add_color_stop_rgb(1, 0.42, 0.26, 0.08)
    ctx.new_sub_path()
    ctx.arc(x, y, r * 0.84, 0, 2 * math.pi)
    ctx.set_source(g)
    ctx.fill()
    ctx.new_sub_path()
    ctx.arc(x - r * 0.3, y - r * 0.32, r * 0.2, 0, 2 * math.pi)
    ctx.set_source_rgba(1, 0.97, 0.85, 0.8)
    ctx.fill()


def draw_stroke(ctx, x0, y0, x1, y1, w):
    """A gilt bar from one point to another, bright along its middle: it reads the same at any angle."""
    import cairo

    ang = math.atan2(y1 - y0, x1 - x0)
    length = math.hypot(x1 - x0, y1 - y0)
    ctx.save()
    ctx.translate(x0, y0)
    ctx.rotate(ang)
    ctx.rectangle(0, -w / 2, length, w)
    ctx.set_source_rgba(*GOLD_DARK, 1)
    ctx.fill()
    g = cairo.LinearGradient(0, -w / 2, 0, w / 2)
    g.add_color_stop_rgb(0, 0.45, 0.28, 0.09)
    g.add_color_stop_rgb(0.4, *GOLD_LIGHT)
    g.add_color_stop_rgb(0.6, *GOLD)
    g.add_color_stop_rgb(1, 0.36, 0.21, 0.07)
    ctx.rectangle(0, -w * 0.36, length, w * 0.72)
    ctx.set_source(g)
    ctx.fill()
    ctx.restore()


# The door's inlay, for Blender ---------------------------------------------------------------------


def figure_layout(figure, centre, scale):
    """Dots and strokes of a figure moved so that its middle lands on `centre` (screen units) and
    scaled by `scale`; y runs down the screen as on the pedestal."""
    lo, hi = bounds(figure)
    mid = (lo + hi) / 2
    place = lambda p: (np.asarray(p, float) - mid) * scale + centre
    return [place(d) for d in figure["dots"]], [(place(a), place(b)) for a, b in segments(figure)]
