"""Patches that lie over other patches in play, and pasting finished pictures into a frame.

    patch_over(job, name, base, rect, beneath)   as `patch`, but faded at its border into the
                                                 frame the game shows beneath it (by default the
                                                 base itself); `keep_frame_edges` leaves unfaded
                                                 the sides that lie on the frame's own edge
    paste(job, frame, name, rect)                a frame with a finished picture laid in at rect
    room_sprite(job, name, rect, keep)           a piece of the frame holding only `keep`, on a
                                                 clear ground, graded as the frame is
    vignette(job, rect)                          the grade's darkening toward the frame's edges

Imported on its own (`from kit.blender.overlay import patch_over, paste`), not by the package:
each module the package brings in counts for every Blender picture's freshness.
"""

import bpy
import numpy as np
from PIL import Image

from kit import files
from .mesh import step
from .output import ALL_PASSES, denoise, grade, trace


def patch_over(job, name, base, rect, beneath=None, feather=14, keep_frame_edges=False):
    """As the kit's patch, but faded at its border into `beneath` (a whole frame, pixels 0..255):
    what the game draws under this picture when it shows, another patch over the base included.
    Without `beneath` it fades into the base picture. With `keep_frame_edges` a patch that runs
    to the frame's edge keeps its new pixels right up to it and fades only along its inner sides."""
    stored = np.load(job.passes(base))
    colour, air, exposure = stored["colour"].copy(), stored["air"], float(stored["exposure"])
    if beneath is None:
        beneath = files.load(job.path(base))[..., :3]
    x0, y0, x1, y1 = job.pixels(rect.box)
    h, w = colour.shape[1:]
    margin = 16
    a, b = max(x0 - margin, 0), max(y0 - margin, 0)
    right, bottom = min(x1 + margin, w), min(y1 + margin, h)
    crop = np.s_[y0:y1, x0:x1]
    colour[:, b:bottom, a:right] = denoise(trace(job, ALL_PASSES, (a, b, right, bottom), size=(w, h)))
    new = grade(colour + air, job.scale, exposure)[crop]
    under = beneath[crop]
    yy, xx = np.ogrid[: y1 - y0, : x1 - x0]
    sides = [xx, xx[:, ::-1], yy, yy[::-1]]
    if keep_frame_edges:
        far = np.full((y1 - y0, x1 - x0), 1 << 20)
        on_edge = (x0 == 0, x1 == w, y0 == 0, y1 == h)
        sides = [far if edge else side for side, edge in zip(sides, on_edge)]
    edge = np.minimum(np.minimum(sides[0], sides[1]), np.minimum(sides[2], sides[3]))
    fade = step(1, feather * job.scale, edge)[..., None]
    out = under + (new - under) * fade
    files.save(out, job.path(name))
    seam = abs(files.load(job.path(name)) - under)[edge == 0]
    if seam.size:
        print(f"KIT seam of {name} over what lies beneath: mean {seam.mean():.2f} max {seam.max():.0f}")
    return out


def paste(job, frame, name, rect):
    """The frame with a finished picture laid over it at `rect`."""
    out = frame.copy()
    x0, y0, x1, y1 = job.pixels(rect.box)
    out[y0:y1, x0:x1] = files.load(job.path(name))[..., :3]
    return out


def vignette(job, rect):
    """The grade's darkening toward the frame's edges, over `rect` (pixels of this quality)."""
    w, h = job.pixels((1136, 640))
    x0, y0, x1, y1 = job.pixels(rect.box)
    y, x = np.ogrid[-1 : 1 : h * 1j, -1 : 1 : w * 1j]
    v = 1 - 0.62 * step(0.45, 1.45, np.hypot(x, y * 0.9))
    return v[y0:y1, x0:x1]


def room_sprite(job, name, rect, keep, samples=None, turn=0):
    """A piece of the frame holding only the objects `keep`, on a clear ground: the other objects
    still shade and hide them, and the grade matches the frame's. Saved turned `turn` degrees
    clockwise. Every object is seen again afterwards."""
    keep = {o.name for ob in keep for o in [ob, *ob.children_recursive]}
    for ob in bpy.context.scene.objects:
        if ob.type == "MESH" and ob.name not in keep:
            ob.is_holdout = True
    c = trace(job, ["Image"], job.pixels(rect.box), samples or job.samples * 3, job.pixels((1136, 640)))["Image"]
    alpha = c[3].clip(0, 1)
    rgb = grade(c[:3] / np.maximum(c[3], 1e-4) * vignette(job, rect), job.scale, frame=False)
    out = np.dstack([rgb, alpha * 255])
    if turn:
        turned = Image.fromarray(out.clip(0, 255).astype(np.uint8), "RGBA").rotate(-turn, Image.BICUBIC)
        out = np.array(turned).astype(float)
    files.save(out, job.path(name))
    for ob in bpy.context.scene.objects:
        ob.is_holdout = False
