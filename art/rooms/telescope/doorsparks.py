"""The sparks that fly from the vines burning over the telescope room's door. The game adds them
over the fire, turned any way and growing as they rise: a loose cluster of hot sparks, some round
embers and some short streaks in flight, white-yellow at their hearts and orange to red at their
edges, in a faint glow. Drawn at twice the size the game gives them."""

import numpy as np

from kit import flat
from kit.flat import grid, ramp, rgba, smoothstep
from kit.picture import picture

SCENE = "telescopedoor"
OVER = 2


@picture("flame_sparks.png", scene=SCENE, kind="flat", engine="python")
def sparks(job):
    size = 128 * OVER
    x, y = grid(size, size)
    rng = np.random.RandomState(17)
    heat = np.zeros((size, size))
    # The game mostly shows the cluster small, about a quarter of its size, so each spark is made
    # big enough to stay a bright point there.
    for i in range(14):
        rad = np.sqrt(rng.uniform(0, 1)) * 0.34 * size
        a = rng.uniform(0, 2 * np.pi)
        cx, cy = rad * np.cos(a), rad * np.sin(a)
        s = rng.uniform(2.6, 4.6) * OVER * (1.15 - rad / size)
        strength = rng.uniform(0.55, 1.1)
        if i % 3 == 0:
            # A spark in flight: a short streak, brightest at its head.
            heading = rng.uniform(0, 2 * np.pi)
            length = rng.uniform(14, 28) * OVER
            ux, uy = np.cos(heading), np.sin(heading)
            along = (x - cx) * ux + (y - cy) * uy  # 0 at the head, negative down the trail
            across = -(x - cx) * uy + (y - cy) * ux
            t = np.clip(-along / length, 0, 1)
            spark = np.exp(-((across / (s * 0.7 * (1 - 0.6 * t))) ** 2)) * smoothstep(1, 0, t) ** 1.5
            spark = spark * smoothstep(s * 1.5, 0, along)
        else:
            # An ember: a bright point in a small glow.
            d = np.hypot(x - cx, y - cy)
            spark = np.exp(-((d / s) ** 2)) + 0.3 * np.exp(-((d / (s * 3)) ** 2))
        heat = np.maximum(heat, strength * spark)
    # The warm air the cluster hangs in.
    r = np.hypot(x, y) / (size / 2)
    haze = 0.14 * np.exp(-((r / 0.5) ** 2))
    light = np.clip(heat + haze * (1 - heat), 0, 1) * smoothstep(1.0, 0.85, r)
    colour = ramp(
        light,
        (0, (170, 40, 8)),
        (0.3, (235, 100, 20)),
        (0.6, (255, 175, 60)),
        (0.85, (255, 230, 150)),
        (1, (255, 252, 235)),
    )
    flat.save(rgba(colour, light), job.path("flame_sparks.png"))
