"""The red flash at the shield door as it gives: a soft burst with a four-pointed star at its
heart, drawn at twice the size the game gives it."""

import numpy as np

from kit import flat
from kit.flat import grid, rgba
from kit.picture import picture

OVER = 2


@picture("colored_starsred.png", scene="shieldroom", kind="flat", engine="python")
def flash(job):
    w = h = 128 * OVER
    x, y = grid(w, h)
    r = np.hypot(x, y) / (w / 2)
    angle = np.arctan2(y, x)
    glow = np.exp(-((r / 0.42) ** 2)) * 0.7
    star = np.exp(-np.abs(np.sin(2 * angle)) * 9 * r) * np.clip(1 - r, 0, 1) ** 1.5
    twinkle = np.exp(-np.abs(np.sin(2 * angle + np.pi / 4)) * 16 * r) * np.clip(1 - r * 1.6, 0, 1) ** 2 * 0.6
    core = np.exp(-((r / 0.1) ** 2))
    light = np.clip(glow + star + twinkle + core, 0, 1.6)
    colour = np.stack([np.full_like(r, 255), 70 + 120 * np.clip(light - 0.5, 0, 1), 50 + 110 * np.clip(light - 0.8, 0, 1)], -1)
    colour = colour + (255 - colour) * np.clip(light - 1.0, 0, 1)[..., None]
    alpha = np.clip(light, 0, 1) * np.clip((1 - r) / 0.15, 0, 1)
    flat.save(rgba(colour, alpha), job.path("colored_starsred.png"))
