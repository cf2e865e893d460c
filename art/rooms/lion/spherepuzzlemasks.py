"""The disc mechanism's flat pictures: the round masks of the face and the disc, the face's soft
contact shadow on the wall, and the green flare that marks a lamp lit in this round (drawn as the
shared flares are, so it sits beside the red one)."""

import numpy as np
from PIL import Image

from core.particles import flare
from kit import files, flat
from kit.picture import picture

SCENE = "sphereroompuzzle"
FACE_R, DISC_R = 192, 136  # as the close-up has them


def disc_mask(n, name, job, over=3):
    x, y = flat.grid(n * over, n * over)
    m = flat.smoothstep(n * over / 2, n * over / 2 - over * 1.2, np.hypot(x, y)) * 255
    image = Image.fromarray(m.astype("u1")).resize(job.pixels((n, n)), Image.LANCZOS).convert("RGB")
    files.save(np.array(image, float), job.path(name))


@picture("spherepuzzlefacemask.jpg", "spherepuzzlerotatermask.jpg", scene=SCENE, kind="mask", engine="python")
def masks(job):
    disc_mask(2 * FACE_R, "spherepuzzlefacemask.jpg", job)
    disc_mask(2 * DISC_R, "spherepuzzlerotatermask.jpg", job)


@picture("spherepuzzleshadow.png", scene=SCENE, kind="sprite", engine="python")
def shadow(job):
    """The face's dark contact edge on the wall, where the set's own shadow is thin: a soft ring
    just outside the face, heavier below."""
    w, h = job.pixels((576, 468))
    s = job.scale
    x, y = flat.grid(w, h)
    # the picture's centre is 49 units below the face's
    r = np.hypot(x, y + 49 * s) / s
    below = (y + 49 * s) / s / FACE_R
    ring_ = flat.smoothstep(FACE_R + 26 + 10 * below.clip(0), FACE_R - 4, r)
    alpha = (0.42 + 0.18 * below.clip(-1, 1)) * ring_
    files.save(np.dstack([np.zeros((h, w, 3)), alpha * 255]), job.path("spherepuzzleshadow.png"))


@picture("flaregreen.png", scene=SCENE, kind="flat", engine="python")
def greenflare(job):
    flat.save(flare(256, (90, 235, 110), seed=4), job.path("flaregreen.png"))
