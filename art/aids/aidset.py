"""What the aid screens share: the parchment and ink of the map and the journal, the ink's
hand-drawn waver and lettering set in ink.

Everything here is flat drawing with NumPy and Cairo. Fields are made for a whole picture at once,
so a crop of it (a cover tile cut from the map) matches the picture to the pixel.
"""

import math
import os

import cairo
import numpy as np

from kit import flat, paths
from kit.flat import blur, fbm, smoothstep

PAPER = (232, 212, 170)
INK = (58, 36, 20)
RED = (150, 34, 22)


def parchment(w, h, seed, edge=70):
    """Old paper: a warm ground, clouded stains, fine fibres and edges browned by handling."""
    cloud = fbm(w, h, 220, seed, 5)
    stain = fbm(w, h, 60, seed + 1, 4)
    fibre = fbm(w, h, 3, seed + 2, 2)
    x, y = flat.grid(w, h)
    # Browning toward the edges, uneven like the edge of a real sheet.
    rim = np.minimum(np.minimum(x + w / 2, w / 2 - x), np.minimum(y + h / 2, h / 2 - y))
    rim = smoothstep(edge, 0, rim + 30 * (fbm(w, h, 40, seed + 3, 3) - 0.5))
    t = 0.55 * cloud + 0.3 * stain + 0.15 * fibre
    colour = flat.ramp(t, (0, (196, 168, 118)), (0.45, (226, 204, 160)), (1, (244, 230, 196)))
    return (
        colour * (1 - 0.38 * rim)[..., None] + np.array((70, 40, 10)) * 0.38 * rim[..., None] * 0.3
    )


def waver(w, h, seed, amount=1.1, cell=26):
    """A field of small displacements (dx, dy) that makes ruled lines look drawn by hand."""
    return (
        (fbm(w, h, cell, seed, 3) - 0.5) * 2 * amount,
        (fbm(w, h, cell, seed + 9, 3) - 0.5) * 2 * amount,
    )


def warp(field, dx, dy):
    """`field` (h, w) or (h, w, c) sampled at (x + dx, y + dy), bilinearly."""
    h, w = field.shape[:2]
    y, x = np.mgrid[0:h, 0:w].astype(float)
    sx, sy = np.clip(x + dx, 0, w - 1.001), np.clip(y + dy, 0, h - 1.001)
    x0, y0 = sx.astype(int), sy.astype(int)
    fx, fy = sx - x0, sy - y0
    if field.ndim == 3:
        fx, fy = fx[..., None], fy[..., None]
    a, b = field[y0, x0], field[y0, x0 + 1]
    c, d = field[y0 + 1, x0], field[y0 + 1, x0 + 1]
    return (a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + d * fx) * fy


def ink_texture(w, h, seed):
    """How densely the ink took: mostly full, thinner in patches, as from a dipped pen."""
    return 0.82 + 0.18 * fbm(w, h, 9, seed, 3)


def lay(colour, ink_alpha, ink=INK):
    """Ink over paper, multiplied so the paper's stains show through a little."""
    a = np.clip(ink_alpha, 0, 1)[..., None]
    inked = np.array(ink, float) * (0.8 + 0.2 * colour / 230)
    return colour * (1 - a) + inked * a


def wash(colour, alpha, tint):
    """A watercolour wash: the paper multiplied by the tint, darker at the wash's edges."""
    a = np.clip(alpha, 0, 1)
    rim = np.clip(a - blur(a, 2.5), 0, 1) * 1.6
    t = np.array(tint, float) / 255
    return colour * (1 - (a + rim)[..., None] * (1 - t))


# Lettering with Cairo, for words set into a drawing ---------------------------------------------


def font(ctx, size, italic=False, weight="bold", family="Vollkorn"):
    slant = cairo.FONT_SLANT_ITALIC if italic else cairo.FONT_SLANT_NORMAL
    bold = cairo.FONT_WEIGHT_BOLD if weight == "bold" else cairo.FONT_WEIGHT_NORMAL
    ctx.select_font_face(family, slant, bold)
    ctx.set_font_size(size)


def text_centred(ctx, text, x, y, size, italic=False, spacing=0.0, family="Vollkorn"):
    """Adds `text` as a path centred on (x, y) (by its ink); the caller fills it."""
    font(ctx, size, italic, family=family)
    widths = [ctx.text_extents(c).x_advance + spacing for c in text]
    ext = ctx.text_extents(text)
    left = x - (sum(widths) - spacing) / 2
    base = y - (ext.y_bearing + ext.height / 2)
    for c, cw in zip(text, widths):
        ctx.move_to(left, base)
        ctx.text_path(c)
        left += cw


def circle(ctx, x, y, r):
    ctx.new_sub_path()
    ctx.arc(x, y, r, 0, 2 * math.pi)


# The menus' backdrop and lettering, for the aid screens that stand on it -------------------------

LETTER = (240, 222, 180)
OUTLINE = (44, 24, 10)


def finished(job, name):
    """A picture this one is drawn over: this quality's own if there is one, else the finished."""
    own = job.path(name)
    return own if os.path.exists(own) else os.path.join(paths.IMAGES, name)


def backdrop(job, rect, size=(1136, 640)):
    """The crop of the menus' backdrop ("optionsbg.jpg", drawn full screen) under `rect`, so an
    opaque picture laid there can carry it at its edges and show no seam."""
    from PIL import Image

    full = np.array(Image.open(finished(job, "optionsbg.jpg")).convert("RGB").resize(size), float)
    x0, y0 = int(round(rect.x - rect.w / 2)), int(round(rect.y - rect.h / 2))
    return full[y0 : y0 + int(rect.h), x0 : x0 + int(rect.w)]


def heading(text, w, h, size, scale=2, fill=LETTER, face="book", **look):
    """A line of the menus' lettering, centred in a w x h picture drawn at `scale` times."""
    from PIL import Image

    look = dict(dict(stroke=6, shadow=4), **look)
    image = flat.lettering(text, size * scale, face, fill=fill, outline=OUTLINE, **look)
    image = flat.fit_into(image, int(w * scale * 0.94), int(h * scale * 0.9))
    out = Image.new("RGBA", (w * scale, h * scale), (0, 0, 0, 0))
    out.alpha_composite(image, ((out.width - image.width) // 2, (out.height - image.height) // 2))
    return np.array(out, float)


def over(base, top):
    """`top` (h, w, 4) laid over `base` (h, w, 3)."""
    a = top[..., 3:] / 255
    return base * (1 - a) + top[..., :3] * a
