"""The planet signs, as Cairo paths (the caller fills or strokes them).

    planet_symbol(ctx, x, y, r)          the forge's planet sign
    PLANETS[k](ctx, x, y, r)             the seven planet signs, for the forge's rune puzzle
"""

import math


def circle(ctx, x, y, r):
    ctx.new_sub_path()
    ctx.arc(x, y, r, 0, 2 * math.pi)


def planet_symbol(ctx, x, y, r, width=None):
    """A ringed planet: a disc crossed by a tilted ring. Sets the line width when given."""
    if width:
        ctx.set_line_width(width)
    circle(ctx, x, y, r * 0.55)
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(-0.42)
    ctx.scale(1, 0.32)
    ctx.new_sub_path()
    ctx.arc(0, 0, r, 0.2, math.pi - 0.2)
    ctx.restore()


def sun(ctx, x, y, r):
    circle(ctx, x, y, r * 0.8)
    circle(ctx, x, y, r * 0.12)


def moon(ctx, x, y, r):
    ctx.new_sub_path()
    ctx.arc(x, y, r * 0.8, math.pi * 0.35, math.pi * 1.65)
    ctx.arc_negative(x + r * 0.45, y, r * 0.62, math.pi * 1.45, math.pi * 0.55)
    ctx.close_path()


def mars(ctx, x, y, r):
    circle(ctx, x - r * 0.15, y + r * 0.15, r * 0.5)
    ctx.move_to(x + r * 0.2, y - r * 0.2)
    ctx.line_to(x + r * 0.75, y - r * 0.75)
    ctx.move_to(x + r * 0.3, y - r * 0.75)
    ctx.line_to(x + r * 0.75, y - r * 0.75)
    ctx.line_to(x + r * 0.75, y - r * 0.3)


def venus(ctx, x, y, r):
    circle(ctx, x, y - r * 0.3, r * 0.45)
    ctx.move_to(x, y + r * 0.15)
    ctx.line_to(x, y + r * 0.9)
    ctx.move_to(x - r * 0.35, y + r * 0.55)
    ctx.line_to(x + r * 0.35, y + r * 0.55)


def mercury(ctx, x, y, r):
    venus(ctx, x, y + r * 0.1, r * 0.85)
    ctx.new_sub_path()
    ctx.arc(x, y - r * 0.85, r * 0.35, 0.15, math.pi - 0.15)


def jupiter(ctx, x, y, r):
    ctx.move_to(x - r * 0.6, y - r * 0.5)
    ctx.curve_to(x - r * 0.2, y - r * 0.9, x + r * 0.25, y - r * 0.35, x - r * 0.5, y + r * 0.25)
    ctx.line_to(x + r * 0.7, y + r * 0.25)
    ctx.move_to(x + r * 0.35, y - r * 0.8)
    ctx.line_to(x + r * 0.35, y + r * 0.85)


PLANETS = [sun, moon, mars, mercury, jupiter, venus, planet_symbol]
