"""Patches that lie over other patches in play, and pasting finished pictures into a frame.

    patch_over(job, name, base, rect, beneath)   as `patch`, but faded at its border into the
                                                 frame the game shows beneath it
    paste(job, frame, name, rect)                a frame with a finished picture laid in at rect

Imported on its own (`from kit.blender.overlay import patch_over, paste`), not by the package:
each module the package brings in counts for every Blender picture's freshness.
"""

import numpy as np

from kit import files
from .mesh import step
from .output import ALL_PASSES, denoise, grade, trace


def patch_over(job, name, base, rect, beneath, feather=14):
    """As the kit's patch, but faded at its border into `beneath` (a whole frame, pixels 0..255):
    what the game draws under this picture when it shows, another patch over the base included."""
    stored = np.load(job.passes(base))
    colour, air, exposure = stored["colour"].copy(), stored["air"], float(stored["exposure"])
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
    edge = np.minimum(np.minimum(xx, xx[:, ::-1]), np.minimum(yy, yy[::-1]))
    fade = step(1, feather * job.scale, edge)[..., None]
    out = under + (new - under) * fade
    files.save(out, job.path(name))
    seam = abs(files.load(job.path(name)) - under)[edge == 0]
    print(f"KIT seam of {name} over what lies beneath: mean {seam.mean():.2f} max {seam.max():.0f}")
    return out


def paste(job, frame, name, rect):
    """The frame with a finished picture laid over it at `rect`."""
    out = frame.copy()
    x0, y0, x1, y1 = job.pixels(rect.box)
    out[y0:y1, x0:x1] = files.load(job.path(name))[..., :3]
    return out
