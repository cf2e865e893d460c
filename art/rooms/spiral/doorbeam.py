"""The rays about the white flare that sweeps down the spiral door as it opens. The game turns each
ray about its left end, the sprite's pivot (0, 16), at the flare, and screens it over the door:
a ray of light brightest at that end, narrowing to it, fading to the right and at its sides.
Drawn at four times the size the game gives it, since a ray can be shown at twice its size."""

import numpy as np

from kit import flat
from kit.flat import grid, ramp, rgba, smoothstep
from kit.picture import picture

SCENE = "spiraldoor"
OVER = 4


@picture("beam.png", scene=SCENE, kind="flat", engine="python")
def beam(job):
    w, h = 128 * OVER, 32 * OVER
    x, y = grid(w, h, (0, (h - 1) / 2))
    t = x / w  # 0 at the flare, 1 at the far end
    v = y / (h / 2)  # -1..1 across
    # The ray spreads a little as it leaves the flare; a hot thread runs down its middle.
    spread = 0.1 + 0.55 * np.sqrt(t)
    body = np.exp(-((v / spread) ** 2) * 2.2)
    thread = np.exp(-((v / (0.2 * spread)) ** 2))
    along = np.exp(-2.1 * t) * smoothstep(1.0, 0.7, t)
    light = along * (0.7 * body + 0.5 * thread)
    # The far end and the sides fade out before the sprite's edge.
    light = light * smoothstep(1.0, 0.8, np.abs(v))
    colour = ramp(
        np.clip(light, 0, 1), (0, (255, 236, 200)), (0.6, (255, 248, 228)), (1, (255, 255, 255))
    )
    flat.save(rgba(colour, np.clip(light * 1.15, 0, 1)), job.path("beam.png"))
