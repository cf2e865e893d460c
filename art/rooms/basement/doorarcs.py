"""The lightning that plays over the bricked-up door once both symbols glow: eight forked bolts,
one picked for each arc. Each sprite is 333 x 166 with its pivot at (166.5, 75); the game adds it
over the wall, untinted and unturned, in two groups tilted either way, so the bolts cross between
the symbols. A bolt runs from end to end of its sprite a little above the pivot, where the flares
burst at the corners, and sags toward the middle. Blue-white cores in a soft glow, light on
transparent black. Drawn at twice the size the game gives them."""

import cairo
import numpy as np

from kit import flat
from kit.flat import blur, grid, ramp, rgba, smoothstep
from kit.picture import picture

SCENE = "basementdoor"
OVER = 2
W, H = 333, 166
PIVOT = (166.5, 75)


def jagged(a, b, rng, rough, depth):
    """A crooked path from a to b by midpoint displacement: each halving kinks the middle aside by
    up to `rough` of the stretch's length."""
    points = [np.array(a, float), np.array(b, float)]
    for _ in range(depth):
        out = [points[0]]
        for p, q in zip(points, points[1:]):
            d = q - p
            normal = np.array([-d[1], d[0]])
            out += [(p + q) / 2 + normal * rng.uniform(-rough, rough), q]
        points = out
    return points


def stroke(ctx, points, width, strength):
    ctx.set_source_rgba(1, 1, 1, strength)
    ctx.set_line_width(width)
    ctx.move_to(*points[0])
    for p in points[1:]:
        ctx.line_to(*p)
    ctx.stroke()


def bolt(seed):
    w, h = W * OVER, H * OVER
    rng = np.random.RandomState(seed)
    # The ends sit near the sprite's sides above the pivot; the middle sags toward it.
    left = (rng.uniform(8, 16) * OVER, rng.uniform(18, 34) * OVER)
    right = ((W - rng.uniform(8, 16)) * OVER, rng.uniform(18, 34) * OVER)
    sag = (rng.uniform(140, 190) * OVER, rng.uniform(48, 72) * OVER)
    main = jagged(left, sag, rng, 0.27, 6)[:-1] + jagged(sag, right, rng, 0.27, 6)
    canvas = flat.Canvas(w, h)
    ctx = canvas.ctx
    ctx.set_operator(cairo.OPERATOR_LIGHTEN)
    stroke(ctx, main, 3.6 * OVER, 1.0)
    # Forks leave the main bolt and die away, thinner and dimmer; a few fork again.
    for _ in range(rng.randint(4, 8)):
        i = rng.randint(len(main) // 8, len(main) * 7 // 8)
        start = main[i]
        ahead = main[min(i + 8, len(main) - 1)] - main[max(i - 8, 0)]
        heading = np.arctan2(ahead[1], ahead[0]) + rng.choice([-1, 1]) * rng.uniform(0.35, 1.1)
        length = rng.uniform(25, 70) * OVER
        end = start + length * np.array([np.cos(heading), np.sin(heading)])
        end = np.clip(end, 12 * OVER, [w - 12 * OVER, h - 12 * OVER])
        fork = jagged(start, end, rng, 0.28, 4)
        stroke(ctx, fork, 2.2 * OVER, 0.75)
        if rng.uniform() < 0.6:
            j = rng.randint(len(fork) // 3, len(fork))
            heading2 = heading + rng.choice([-1, 1]) * rng.uniform(0.4, 0.9)
            end2 = fork[j] + rng.uniform(12, 30) * OVER * np.array([np.cos(heading2), np.sin(heading2)])
            end2 = np.clip(end2, 10 * OVER, [w - 10 * OVER, h - 10 * OVER])
            stroke(ctx, jagged(fork[j], end2, rng, 0.3, 3), 1.4 * OVER, 0.5)
    core = canvas.picture()[..., 3] / 255
    # The air about the bolt glows: a tight halo and a wide faint one.
    glow = 0.7 * blur(core, 4 * OVER) * 2.4 + 0.55 * blur(core, 13 * OVER) * 5.5
    # Nodes of light where the bolt meets the flares.
    x, y = grid(w, h, (0, 0))
    for px, py in (left, right):
        glow += 0.5 * np.exp(-(((x - px) ** 2 + (y - py) ** 2) / (7 * OVER) ** 2))
    # Nothing may reach the sprite's edge, or its square would show.
    edge = np.minimum(np.minimum(x, w - 1 - x), np.minimum(y, h - 1 - y))
    fade = smoothstep(0, 9 * OVER, edge)
    core, glow = core * fade, glow * fade
    # The glow stays blue; only the cores burn white.
    colour = ramp(
        np.clip(core + 0.4 * glow, 0, 1),
        (0, (40, 70, 230)),
        (0.35, (90, 140, 255)),
        (0.7, (185, 215, 255)),
        (1, (250, 252, 255)),
    )
    return rgba(colour, np.clip(core + glow, 0, 1))


@picture("electric_arc.png", "electric_arc{0-6}.png", scene=SCENE, kind="flat", engine="python")
def arcs(job):
    names = ["electric_arc.png"] + [f"electric_arc{i}.png" for i in range(7)]
    for i, name in enumerate(names):
        flat.save(bolt(70 + i), job.path(name))
