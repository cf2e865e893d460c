"""The flash the lion's figure gives when it comes whole, drawn flat."""

import math

import cairo
import numpy as np
from PIL import Image

from kit import files
from kit.picture import picture


@picture("lionstarsymbol.png", scene="lionroomrings", kind="flat", engine="python")
def star(job):
    """The flash of the freed figure: an eight-rayed star, white so the particles tint it."""
    w = h = 480
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    ctx = cairo.Context(surface)
    c = w / 2
    for width, alpha in ((60, 0.08), (30, 0.18), (12, 0.5), (0, 1.0)):
        ctx.new_path()
        for k in range(16):
            a = k * math.pi / 8
            r = (c * 0.92 if k % 4 == 0 else c * 0.55 if k % 2 == 0 else c * 0.2)
            ctx.line_to(c + r * math.sin(a), c - r * math.cos(a))
        ctx.close_path()
        ctx.set_source_rgba(1, 1, 1, alpha)
        if width:
            ctx.set_line_width(width)
            ctx.set_line_join(cairo.LINE_JOIN_ROUND)
            ctx.stroke_preserve()
        ctx.fill()
    a = np.ndarray((h, w, 4), np.uint8, surface.get_data())
    rgba = np.dstack([a[..., 2], a[..., 1], a[..., 0], a[..., 3]]).astype(float)
    alpha = rgba[..., 3:4] / 255
    rgba[..., :3] = np.where(alpha > 0, rgba[..., :3] / np.maximum(alpha, 1e-3), 0)
    out = Image.fromarray(rgba.clip(0, 255).astype(np.uint8), "RGBA").resize(job.pixels((120, 120)), Image.LANCZOS)
    files.save(np.array(out).astype(float), job.path("lionstarsymbol.png"))
