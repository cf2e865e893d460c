"""The three sparks of light that turn over the shattered spire: jagged rays of white-gold light
round a hot centre, drawn at twice their size so they stay sharp as they turn."""

import math

import numpy as np

from kit import flat
from kit.flat import blur, smoothstep
from kit.picture import picture

SPARKS = {"staffcrack1.png": (56, 76, 7, 1), "staffcrack2.png": (52, 64, 6, 2), "staffcrack3.png": (52, 36, 5, 3)}


def spark(w, h, rays, seed, s=2):
    W, H = w * s, h * s
    r = np.random.RandomState(seed)
    x, y = flat.grid(W, H)
    x, y = x / (W / 2), y / (H / 2)
    d = np.hypot(x, y)
    a = np.arctan2(y, x)
    light = np.exp(-(d / 0.18) ** 2)
    for k in range(rays):
        at = 2 * np.pi * k / rays + r.normal(0, 0.25)
        length = r.uniform(0.6, 0.98)
        wobble = 0.06 * np.sin(d * r.uniform(12, 20) + r.uniform(0, 6))
        off = np.abs(((a - at - wobble + np.pi) % (2 * np.pi)) - np.pi)
        width = 0.09 * (1 - d / length).clip(0, 1) + 0.01
        light = light + smoothstep(width, width * 0.3, off * d) * (d < length) * np.clip(1 - d / length, 0, 1) ** 0.6
    light = np.clip(light, 0, 1)
    glow = blur(light, 4 * s) * 0.8
    alpha = np.clip(np.maximum(light, glow), 0, 1)
    colour = flat.ramp(light, (0, (255, 150, 60)), (0.6, (255, 220, 150)), (1, (255, 255, 240)))
    from PIL import Image

    image = Image.fromarray(flat.rgba(colour, alpha).round().clip(0, 255).astype("u1"), "RGBA")
    return np.array(image.resize((w * 2, h * 2), Image.LANCZOS), float)


@picture("staffcrack1.png", "staffcrack2.png", "staffcrack3.png", scene="endfive", kind="flat", engine="python")
def sparks(job):
    for name, (w, h, rays, seed) in SPARKS.items():
        flat.save(spark(w, h, rays, seed), job.path(name))
