"""The held candle's light at a wick of the statue room's lamp, drawn flat: a small warm glow
with a bright heart, which the game shows at each wick in turn as the candle goes along them."""

import numpy as np

from kit import files
from kit.picture import picture

SCENE = "stairsstatuelamp"


@picture("candlelightlamp.png", scene=SCENE, kind="sprite", engine="python")
def candlelightlamp(job):
    r = job.rect(SCENE, "candlelightlamp.png")
    w, h = job.pixels(r.size)
    y, x = np.mgrid[:h, :w]
    d = np.hypot((x - w / 2 + 0.5) / (w / 2), (y - h / 2 + 0.5) / (h / 2))
    heart = np.exp(-(d / 0.12) ** 2)
    glow = np.exp(-(d / 0.5) ** 1.4) * np.clip((1 - d) / 0.25, 0, 1)
    alpha = np.clip(0.9 * heart + 0.75 * glow, 0, 1)
    hot = np.clip(heart * 1.2, 0, 1)[..., None]
    colour = np.array((1.0, 0.55, 0.2)) * (1 - hot) + np.array((1.0, 0.93, 0.75)) * hot
    files.save(np.dstack([colour * 255, alpha * 255]), job.path("candlelightlamp.png"))


def candle_flame(w, h, lean, tall, seed):
    """One candle flame standing on the foot of its picture: a teardrop, white at the heart,
    yellow, then orange at its edge, with a faint blue at its root."""
    rng = np.random.default_rng(seed)
    y, x = np.mgrid[:h, :w].astype(float)
    t = 1 - y / (h - 1)  # 0 at the foot, 1 at the top
    top = 0.25 + 0.7 * tall
    u = np.clip(t / top, 0, 1)
    # The half-width along the height: round at the root, drawn out to a point at the tip.
    half = 0.34 * np.sqrt(np.sin(np.pi * np.clip(u * 0.92 + 0.08, 0, 1))) * (1 - u ** 3) * w
    mid = w / 2 + lean * w * u ** 2 + 0.6 * np.sin(u * 6 + rng.uniform(0, 6))
    d = abs(x - mid) / np.maximum(half, 1e-3)
    body = np.clip(1 - d, 0, 1) ** 0.8 * (t < top) * np.clip(t / 0.04, 0, 1)
    heart = np.clip(1 - d * 1.6, 0, 1) * np.clip(1 - abs(u - 0.32) / 0.3, 0, 1)
    colour = (np.array((1.0, 0.42, 0.08)) * body[..., None] + np.array((1.0, 0.85, 0.45)) * (body ** 2)[..., None]
              + np.array((1.0, 1.0, 0.92)) * heart[..., None])
    colour += np.array((0.25, 0.35, 1.0)) * (np.clip(1 - u / 0.12, 0, 1) * body * 0.5)[..., None]
    alpha = np.clip(body * 0.95 + heart, 0, 1)
    return np.dstack([np.clip(colour, 0, 1) * 255, alpha * 255])


@picture("flame9.png", "flame10.png", "flame11.png", scene=SCENE, kind="flat", engine="python")
def flames(job):
    """The lamp's flames, which the game lifts off each wick and fades: three shapes, so the
    flames flicker."""
    w, h = job.pixels((64, 128))
    for k, (lean, tall) in zip((9, 10, 11), ((-0.05, 0.62), (0.06, 0.72), (0.0, 0.55))):
        files.save(candle_flame(w, h, lean, tall, k), job.path(f"flame{k}.png"))
