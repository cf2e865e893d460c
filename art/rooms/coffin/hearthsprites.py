"""The fireplace's own particle sprites: its four tongues of flame and its smoke, and the froth
and sparkle on the cauldron's brew. Drawn at twice the size the game gives them."""

import numpy as np

from core.particles import flame_tongue, puff
from kit import flat
from kit.flat import fbm, grid, ramp, rgba, smoothstep
from kit.picture import picture

OVER = 2


def rooted_flame(seed, lean, tall):
    """A tongue of flame on a 128 x 128 sprite whose foot is the sprite's pivot (64, 75): the
    tongue licks up from there, and a little glow of embers lies round its root."""
    size = 128 * OVER
    out = np.zeros((size, size, 4))
    h = int(size * tall)
    foot = 80 * OVER
    tongue = flame_tongue(int(size * 0.7), h, seed, lean)
    top, left = foot - h + int(h * 0.07), int(size * 0.15)
    out[top : top + h, left : left + tongue.shape[1]] = tongue
    x, y = grid(size, size, (64 * OVER, 75 * OVER))
    root = np.exp(-((x / (20 * OVER)) ** 2 + (y / (9 * OVER)) ** 2)) * 0.55
    alpha = out[..., 3] / 255
    glow = rgba((255, 150, 50), root)
    a = alpha + root * (1 - alpha)
    colour = (out[..., :3] * alpha[..., None] + glow[..., :3] * (root * (1 - alpha))[..., None]) / np.maximum(a, 1e-6)[..., None]
    return rgba(colour, a)


@picture("flame{1-4}.png", scene="coffinfireplace", kind="flat", engine="python")
def flames(job):
    for i, (lean, tall) in enumerate(((0.0, 0.58), (0.3, 0.5), (-0.28, 0.54), (0.12, 0.44)), 1):
        flat.save(rooted_flame(60 + i, lean, tall), job.path(f"flame{i}.png"))


@picture("smoke4.png", scene="coffinfireplace", kind="flat", engine="python")
def smoke(job):
    """Wood smoke, pale and thin: the game screens it over the hearth."""
    flat.save(puff(256, 256, 14, (205, 198, 190), (96, 90, 86), 0.55, 0.8), job.path("smoke4.png"))


@picture("foam1.png", scene="coffinfireplaceclose", kind="flat", engine="python")
def foam(job):
    """A raft of froth: many small bubbles, bright rims and dark middles, thinning to the edge."""
    size = 128 * OVER
    x, y = grid(size, size)
    r = np.hypot(x, y) / (size / 2)
    rng = np.random.RandomState(8)
    light, cover = np.zeros((size, size)), np.zeros((size, size))
    for _ in range(70):
        rad = np.sqrt(rng.uniform(0, 0.7)) * size / 2
        a = rng.uniform(0, 2 * np.pi)
        cx, cy, s = rad * np.cos(a), rad * np.sin(a), rng.uniform(4, 13) * OVER * (1 - rad / size)
        d = np.hypot(x - cx, y - cy) / s
        rim = np.exp(-(((d - 0.85) / 0.12) ** 2))
        glint = np.exp(-((np.hypot(x - cx + s * 0.35, y - cy + s * 0.35) / (s * 0.18)) ** 2))
        light = np.maximum(light, rim * 0.8 + glint)
        cover = np.maximum(cover, smoothstep(1.05, 0.8, d))
    n = fbm(size, size, size / 8, 9, 4)
    alpha = (0.22 * cover + 0.55 * light) * smoothstep(1.0, 0.55, r + 0.3 * (n - 0.5))
    flat.save(rgba(ramp(np.clip(light, 0, 1), (0, (170, 185, 190)), (1, (255, 255, 255))), alpha), job.path("foam1.png"))


@picture("stars1.png", scene="coffinfireplaceclose", kind="flat", engine="python")
def stars(job):
    """A few four-pointed twinkles: the brew's magic catching the light."""
    size = 128 * OVER
    x, y = grid(size, size)
    light = np.zeros((size, size))
    rng = np.random.RandomState(12)
    for i in range(6):
        cx, cy = rng.uniform(-0.32, 0.32, 2) * size
        s = rng.uniform(5, 12) * OVER
        dx, dy = np.abs(x - cx), np.abs(y - cy)
        light += np.exp(-(dx * dy) / (s * 0.7)) * np.exp(-np.hypot(dx, dy) / (s * 0.7)) + np.exp(-((np.hypot(dx, dy) / (s * 0.3)) ** 2))
    colour = ramp(np.clip(light, 0, 1), (0, (200, 225, 255)), (1, (255, 255, 255)))
    flat.save(rgba(colour, np.clip(light, 0, 1)), job.path("stars1.png"))
