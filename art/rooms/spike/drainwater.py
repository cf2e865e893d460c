"""The glints and rings on the flooded drain's water: light sprites the game adds over the shaft,
drawn at twice the size it gives them."""

import numpy as np

from kit import flat
from kit.flat import fbm, grid, ramp, rgba, smoothstep
from kit.picture import picture

SIZE = 256  # the game draws them 128 across


@picture("sparks1.png", "water_bump.png", scene="spikedrain", kind="flat", engine="python")
def glints(job):
    x, y = grid(SIZE, SIZE)
    r = np.hypot(x, y) / (SIZE / 2)
    # A star of light caught on a ripple: a hot point, four thin rays and a soft halo.
    a = np.arctan2(y, x)
    rays = np.abs(np.cos(2 * a)) ** 40 * smoothstep(1, 0, r)
    core = np.exp(-((r / 0.07) ** 2))
    halo = 0.35 * np.exp(-((r / 0.3) ** 2))
    light = np.clip(core + halo + 0.7 * rays, 0, 1)
    colour = ramp(light, (0, (120, 170, 160)), (0.6, (210, 235, 225)), (1, (255, 255, 250)))
    flat.save(rgba(colour, light), job.path("sparks1.png"))
    # A swell of the water catching the light: a broken, soft-edged gleam.
    n = fbm(SIZE, SIZE, SIZE / 5, 17, 4)
    band = smoothstep(0.45, 0.7, n) * smoothstep(1, 0.3, r)
    colour = ramp(band, (0, (60, 110, 100)), (1, (200, 230, 220)))
    flat.save(rgba(colour, band * 0.7), job.path("water_bump.png"))


@picture("water_ring.png", scene="spikedrain", kind="flat", engine="python")
def ring(job):
    """A ring spreading where a drop fell: a thin bright line with a fainter one inside."""
    x, y = grid(SIZE, SIZE)
    r = np.hypot(x, y) / (SIZE / 2)
    n = fbm(SIZE, SIZE, SIZE / 6, 23, 3)
    line = np.exp(-(((r - 0.86) / 0.035) ** 2)) + 0.45 * np.exp(-(((r - 0.62) / 0.03) ** 2))
    light = np.clip(line * (0.65 + 0.5 * n), 0, 1)
    colour = ramp(light, (0, (110, 160, 150)), (1, (235, 250, 245)))
    flat.save(rgba(colour, light), job.path("water_ring.png"))
