"""The daylight through the scroll's cut signs, falling on the platform: each a shaft slanting
down from the window at the far side onto its cell, where it ends in its sign drawn in light.
Translucent, so the tile beneath shows through; the sign the size of the one carved on the tile
that belongs there."""

import numpy as np
from PIL import Image

from kit import flat
from kit.glyphs import forgetiles as tiles
from kit.picture import picture

SCENE = "stairsforgeplatform"
R = 34  # the sign's half-width in light: under 72 x 72 in all
SUPER = 3  # drawn larger, then brought down, for clean edges


def sign_mask(k, w, h, at, r, width):
    def draw(ctx):
        tiles.sign(ctx, k, at[0], at[1], r)
        ctx.set_line_width(width)
        ctx.stroke()

    return flat.shape_mask(w, h, draw)


def light(job, name, k, size, at, seed):
    """Sign k's light in a picture of `size`, the sign's middle at `at`; the shaft rises from it
    toward the picture's top right, where the window is."""
    s = SUPER
    w, h = size[0] * s, size[1] * s
    gx, gy = at[0] * s, at[1] * s
    top = (min(w - (R + 6) * s, gx + 0.45 * gy), -8 * s)  # where the shaft leaves the picture
    width = tiles.WIDTH * R * 1.8 * s
    sign = sign_mask(k, w, h, (gx, gy), R * s, width)
    # The shaft, seen from above: the sign drawn out toward the window, thinning and spreading
    # with height, faint already before the top edge.
    shaft = np.zeros((h, w))
    steps = 48
    for i in range(1, steps + 1):
        t = i / steps
        x, y = gx + (top[0] - gx) * t, gy + (top[1] - gy) * t
        m = sign_mask(k, w, h, (x, y), R * s * (1 + 0.25 * t), width * (1 + 1.5 * t))
        # It comes down into the sign, faint at its foot, so that the sign reads as where the
        # light lands and the tile's own carving still reads through it.
        shaft = np.maximum(shaft, m * (0.35 + 0.65 * flat.smoothstep(0.02, 0.2, t)) * (1 - t) ** 1.1 * 0.42)
    shaft = flat.blur(shaft, 2.5 * s)
    rng = np.random.default_rng(seed)
    yy, xx = np.mgrid[0:h, 0:w]
    # Dust turning in the light.
    motes = np.zeros((h, w))
    for _ in range(int(w * h / (s * s) / 500)):
        x, y = rng.uniform(0, w), rng.uniform(0, h)
        motes += np.exp(-((xx - x) ** 2 + (yy - y) ** 2) / (2 * (rng.uniform(0.5, 1.2) * s) ** 2)) * rng.uniform(0.3, 1)
    motes *= shaft > 0.04
    # Where it lands: the sign as a soft patch of light with a glow spilling round it, no crisp
    # strokes of its own, so that on a bare cell it reads as daylight on the stone and not as a
    # sign cut into a tile.
    spill = flat.blur(sign, 9 * s) * 0.4
    soft = flat.blur(sign, 2.6 * s)
    alpha = np.clip(np.maximum(np.maximum(shaft + 0.6 * motes, spill), soft * 0.62), 0, 1)
    core = flat.blur(sign_mask(k, w, h, (gx, gy), R * s, width * 0.45), 2.0 * s) * 0.6
    warm = np.array([1.0, 0.93, 0.76]) * 255
    cool = np.array([0.86, 0.92, 1.0]) * 255
    on_tile = np.clip(soft + spill, 0, 1)[..., None]
    rgb = cool * (1 - on_tile) + warm * on_tile
    rgb = rgb + (255 - rgb) * core[..., None] * 0.8
    picture = np.dstack([rgb, alpha * 255]).round().clip(0, 255).astype("u1")
    image = Image.fromarray(picture, "RGBA").resize(size, Image.LANCZOS)
    flat.save(image, job.path(name))


@picture("sunsymbollight.png", "archersymbollight.png", "scorpsymbollight.png", scene=SCENE,
         kind="flat", engine="python")
def symbollights(job):
    light(job, "sunsymbollight.png", tiles.SUN, (176, 472), (45, 431), 1)
    light(job, "archersymbollight.png", tiles.ARCHER, (156, 468), (73, 432), 2)
    light(job, "scorpsymbollight.png", tiles.SCORPION, (124, 164), (38, 128), 3)
