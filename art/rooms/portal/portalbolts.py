"""The staff's lightning in the portal room: four bolts, each a picture and the mask that cuts it
out of the room. Bolts fall from the storm into the orb and leap from it to the portal and the
floor, a white core in a violet glow."""

import cairo
import numpy as np
from PIL import Image

from kit import files, flat
from kit.picture import picture

SCENE = "portalroom"
OVERSAMPLE = 2
CORE, GLOW = np.array((255, 250, 255.0)), np.array((190, 140, 255.0))
# Each bolt: (from, to) in screen units, then its forks (from a fraction along it, to a point).
BOLTS = {
    1: ((622, 210), (728, 624), [(0.35, (560, 470)), (0.6, (752, 520)), (0.8, (660, 600))]),
    2: ((628, 206), (790, 318), [(0.45, (700, 380)), (0.7, (862, 212)), (0.85, (834, 408))]),
    3: ((250, -6), (620, 198), [(0.3, (300, 150)), (0.55, (470, 20)), (0.7, (420, 190))]),
    4: ((846, -2), (624, 200), [(0.35, (540, 110)), (0.5, (840, 200)), (0.75, (600, 60))]),
}


def jag(a, b, rng, rough, depth=7):
    """A jagged path from a to b by midpoint displacement."""
    pts = [np.asarray(a, float), np.asarray(b, float)]
    for level in range(depth):
        out = [pts[0]]
        for p, q in zip(pts, pts[1:]):
            d = q - p
            normal = np.array((-d[1], d[0]))
            out += [(p + q) / 2 + normal * rng.normal(0, rough) * 0.9 ** level, q]
        pts = out
    return np.array(pts)


def bolt(k):
    (a, b, forks), rect = BOLTS[k], None
    rng = np.random.default_rng(40 + k)
    trunk = jag(a, b, rng, 0.16)
    branches = []
    for at, end in forks:
        i = int(at * (len(trunk) - 1))
        branches.append(jag(trunk[i], end, rng, 0.2, 6))
    return trunk, branches


def draw(k, rect):
    """The bolt's colour and its mask over `rect`, at OVERSAMPLE times its size."""
    w, h = int(rect.w * OVERSAMPLE), int(rect.h * OVERSAMPLE)
    x0, y0 = rect.box[:2]
    trunk, branches = bolt(k)

    def stroke(width, fork_width):
        def paint(ctx):
            ctx.set_line_join(cairo.LINE_JOIN_ROUND)
            ctx.set_line_cap(cairo.LINE_CAP_ROUND)
            for path, lw in [(trunk, width)] + [(p, fork_width) for p in branches]:
                ctx.set_line_width(lw * OVERSAMPLE)
                ctx.move_to(*((path[0] - (x0, y0)) * OVERSAMPLE))
                for p in path[1:]:
                    ctx.line_to(*((p - (x0, y0)) * OVERSAMPLE))
                ctx.stroke()
        return flat.shape_mask(w, h, paint)

    core = flat.blur(stroke(3.2, 1.6), 0.6 * OVERSAMPLE)
    glow = (flat.blur(stroke(9, 5), 4 * OVERSAMPLE) * 0.8 + flat.blur(stroke(20, 10), 12 * OVERSAMPLE) * 0.6).clip(0, 1)
    # fade the ends that leave the picture, so nothing is cut square at the rectangle's edge
    gx, gy = np.meshgrid(np.arange(w), np.arange(h))
    edge = np.minimum(np.minimum(gx, w - 1 - gx), np.minimum(gy, h - 1 - gy)) / OVERSAMPLE
    keep = flat.smoothstep(0, 10, edge)
    alpha = np.maximum(core, glow ** 0.9 * 0.9) * keep
    c = core.clip(0, 1)[..., None]
    rgb = GLOW * (1 - c) + CORE * c
    return rgb, alpha


def shrink(a, rect):
    size = (int(round(rect.w)), int(round(rect.h)))
    return np.asarray(Image.fromarray(a.clip(0, 255).astype("u1")).resize(size, Image.LANCZOS), float)


@picture("electricstaff{1-4}.jpg", scene=SCENE, kind="sprite", engine="python")
def bolts(job):
    for k in BOLTS:
        name = f"electricstaff{k}.jpg"
        rect = job.rect(SCENE, name)
        rgb, _ = draw(k, rect)
        files.save(shrink(rgb, rect), job.path(name))


@picture("electricstaff{1-4}mask.jpg", scene=SCENE, kind="mask", engine="python")
def boltmasks(job):
    for k in BOLTS:
        rect = job.rect(SCENE, f"electricstaff{k}.jpg")
        _, alpha = draw(k, rect)
        files.save(np.dstack([shrink(alpha * 255, rect)] * 3), job.path(f"electricstaff{k}mask.jpg"))
