"""The spell over the statue-room door, as it flares when the door is touched: a wheel of cold
violet light round a glowing sphere like the statue's crystal ball, with a ring of signs that
the game turns slowly about its middle. Its middle lies over the seal's boss on the door."""

import math

import numpy as np

from kit import flat
from kit.flat import blur
from kit.picture import picture

SPELL = np.array((150, 128, 255), float)  # the seal's and the orb's violet, as the lights have it
CORE = np.array((236, 226, 255), float)


def strokes(ctx, c, r):
    """The wheel's lines, r its outer radius."""
    # Two rings, the outer one broken by eight signs.
    ctx.new_sub_path()
    ctx.arc(c, c, r * 0.62, 0, 2 * math.pi)
    for i in range(8):
        a0 = math.radians(i * 45 + 9)
        a1 = math.radians(i * 45 + 36)
        ctx.new_sub_path()
        ctx.arc(c, c, r * 0.9, a0 - math.pi / 2, a1 - math.pi / 2)
    # The eight signs between the broken arcs, four kinds, each across from its like.
    for i in range(8):
        a = math.radians(i * 45)
        x, y = c + r * 0.9 * math.sin(a), c - r * 0.9 * math.cos(a)
        s = r * 0.07
        ux, uy = math.sin(a), -math.cos(a)  # outward
        vx, vy = -uy, ux  # along the ring
        kind = i % 4
        if kind == 0:
            ctx.new_sub_path()
            ctx.arc(x, y, s, 0, 2 * math.pi)
        elif kind == 1:
            ctx.move_to(x - ux * s * 1.2, y - uy * s * 1.2)
            ctx.line_to(x + ux * s * 1.2, y + uy * s * 1.2)
            ctx.move_to(x - vx * s, y - vy * s)
            ctx.line_to(x + vx * s, y + vy * s)
        elif kind == 2:
            ctx.move_to(x + ux * s * 1.2, y + uy * s * 1.2)
            ctx.line_to(x - ux * s + vx * s, y - uy * s + vy * s)
            ctx.line_to(x - ux * s - vx * s, y - uy * s - vy * s)
            ctx.close_path()
        else:
            ctx.move_to(x - ux * s * 1.2 - vx * s * 0.6, y - uy * s * 1.2 - vy * s * 0.6)
            ctx.line_to(x + ux * s * 1.2 - vx * s * 0.6, y + uy * s * 1.2 - vy * s * 0.6)
            ctx.move_to(x - ux * s * 1.2 + vx * s * 0.6, y - uy * s * 1.2 + vy * s * 0.6)
            ctx.line_to(x + ux * s * 1.2 + vx * s * 0.6, y + uy * s * 1.2 + vy * s * 0.6)
    # Spokes from the inner ring to the outer, curved a little clockwise like a turning wheel.
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        ctx.move_to(c + r * 0.64 * math.sin(a), c - r * 0.64 * math.cos(a))
        b = a + math.radians(10)
        ctx.curve_to(c + r * 0.74 * math.sin(a + 0.05), c - r * 0.74 * math.cos(a + 0.05),
                     c + r * 0.8 * math.sin(b), c - r * 0.8 * math.cos(b),
                     c + r * 0.86 * math.sin(b + 0.08), c - r * 0.86 * math.cos(b + 0.08))
    # Within, a rune-star of two squares round the orb.
    for turn in (0, 45):
        for k in range(5):
            a = math.radians(turn + k * 90)
            p = (c + r * 0.5 * math.sin(a), c - r * 0.5 * math.cos(a))
            (ctx.move_to if k == 0 else ctx.line_to)(*p)


@picture("doorspell.png", scene="stairsstatuedoor", kind="sprite", engine="python")
def doorspell(job):
    rect = job.rect("stairsstatuedoor", "doorspell.png", (568, 290, 280, 280))
    n = int(round(rect.w * 2))  # drawn at twice its size, so it stays crisp as it turns
    c, r = n / 2, n / 2 * 0.86
    canvas = flat.Canvas(n, n)
    ctx = canvas.ctx
    ctx.set_source_rgba(1, 1, 1, 1)
    strokes(ctx, c, r)
    ctx.set_line_width(n * 0.012)
    ctx.stroke()
    line = canvas.picture()[..., 3] / 255
    x, y = flat.grid(n, n)
    d = np.hypot(x, y) / (n / 2)
    # The orb in the middle: a bright sphere with a soft edge, a highlight up and to the left.
    orb = flat.smoothstep(0.2, 0.15, d)
    shine = flat.smoothstep(0.07, 0.0, np.hypot(x + n * 0.05, y + n * 0.05) / (n / 2))
    glow = blur(line, n * 0.012) * 0.9 + blur(line, n * 0.04) * 0.6 + flat.smoothstep(0.5, 0.1, d) * 0.35
    alpha = np.clip(line + glow + orb, 0, 1)
    white = np.clip(line * 0.7 + orb * 0.5 + shine, 0, 1)
    colour = SPELL[None, None] * (1 - white[..., None]) + CORE[None, None] * white[..., None]
    colour = colour * (0.75 + 0.25 * np.clip(line + orb, 0, 1))[..., None]
    flat.save(flat.rgba(colour, alpha * flat.smoothstep(1.0, 0.95, d)), job.path("doorspell.png"))
