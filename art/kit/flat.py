"""Flat pictures: particle sprites, bars, frames, lettering and masks, made with NumPy, Pillow and
Cairo on Debian's Python.

Coordinates are in the picture's own pixels; a sprite is drawn at `oversample` times the size the
game draws it, so it stays crisp when the particle system scales it up.
"""

import math

import cairo
import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

from kit import files

FONTS = {
    "book": "/usr/share/fonts/truetype/vollkorn/Vollkorn-Bold.ttf",
    "book-black": "/usr/share/fonts/truetype/vollkorn/Vollkorn-Black.ttf",
    "book-italic": "/usr/share/fonts/truetype/vollkorn/Vollkorn-SemiBoldItalic.ttf",
    "caps": "/usr/share/fonts/truetype/cardo/Cardob101.ttf",
    "plain": "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
}
PARCHMENT = (236, 214, 166)
INK = (52, 30, 14)
GOLD = (232, 184, 92)
EMBER = (255, 150, 50)


# Fields ------------------------------------------------------------------------------------------


def grid(w, h, centre=None):
    """Pixel-centre coordinates (x, y) as arrays, measured from `centre` (default: the middle)."""
    cx, cy = centre if centre is not None else ((w - 1) / 2, (h - 1) / 2)
    y, x = np.mgrid[0:h, 0:w].astype(float)
    return x - cx, y - cy


def value_noise(w, h, cell, seed):
    """Smooth random values in 0..1 varying over about `cell` pixels."""
    r = np.random.RandomState(seed)
    gw, gh = int(w / cell) + 3, int(h / cell) + 3
    g = r.rand(gh, gw)
    y, x = np.mgrid[0:h, 0:w] / cell
    i, j = y.astype(int), x.astype(int)
    fy, fx = y - i, x - j
    fy, fx = fy * fy * (3 - 2 * fy), fx * fx * (3 - 2 * fx)
    top = g[i, j] * (1 - fx) + g[i, j + 1] * fx
    bottom = g[i + 1, j] * (1 - fx) + g[i + 1, j + 1] * fx
    return top * (1 - fy) + bottom * fy


def fbm(w, h, cell, seed, octaves=5, gain=0.5):
    """Fractal noise in about 0..1: billowing, like smoke and cloud."""
    total, weight, amp = 0, 0, 1.0
    for o in range(octaves):
        total = total + amp * value_noise(w, h, max(cell / 2**o, 1.5), seed + 17 * o)
        weight += amp
        amp *= gain
    return total / weight


def smoothstep(a, b, x):
    t = np.clip((x - a) / (b - a), 0, 1)
    return t * t * (3 - 2 * t)


def rgba(colour, alpha):
    """An (h, w, 4) picture from a colour (3 values or (h, w, 3)) and an alpha field in 0..1."""
    alpha = np.clip(alpha, 0, 1)
    c = np.broadcast_to(np.asarray(colour, float), alpha.shape + (3,))
    return np.dstack([np.clip(c, 0, 255), alpha * 255])


def ramp(t, *stops):
    """Colour along a ramp of (position, (r, g, b)) stops, for t in 0..1."""
    t = np.clip(t, 0, 1)
    pos = np.array([s[0] for s in stops])
    cols = np.array([s[1] for s in stops], float)
    return np.stack([np.interp(t, pos, cols[:, k]) for k in range(3)], -1)


def save(pixels, path):
    files.save(pixels, path)


# Cairo -------------------------------------------------------------------------------------------


class Canvas:
    """A Cairo surface with alpha; `picture()` gives it back as an (h, w, 4) array."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
        self.ctx = cairo.Context(self.surface)
        self.ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        self.ctx.set_line_join(cairo.LINE_JOIN_ROUND)

    def picture(self):
        a = np.ndarray(
            (self.h, self.w, 4),
            np.uint8,
            self.surface.get_data(),
            strides=(self.surface.get_stride(), 4, 1),
        )
        a = a[..., [2, 1, 0, 3]].astype(float)
        alpha = a[..., 3:] / 255
        a[..., :3] = np.where(alpha > 0, a[..., :3] / np.maximum(alpha, 1e-6), 0)
        return a

    def image(self):
        return Image.fromarray(self.picture().round().clip(0, 255).astype("u1"), "RGBA")


def rounded_rect(ctx, x, y, w, h, r):
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


# Lettering ---------------------------------------------------------------------------------------


def lettering(
    text,
    size,
    face="book",
    fill=PARCHMENT,
    outline=INK,
    stroke=None,
    shadow=2,
    glow=None,
    spacing=0,
):
    """A line of lettering as an RGBA image cropped to its ink: fill, dark outline and a soft drop
    shadow, like the game's font, so that it reads over any picture."""
    font = ImageFont.truetype(FONTS.get(face, face), size)
    stroke = max(2, size // 14) if stroke is None else stroke
    pad = stroke + shadow + size // 3 + (size // 2 if glow else 0)
    chars = list(text)
    widths = [font.getlength(c) for c in chars]
    w = int(sum(widths) + spacing * (len(chars) - 1)) + 2 * pad
    ascent, descent = font.getmetrics()
    h = ascent + descent + 2 * pad
    layer = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    ink = Image.new("L", (w, h), 0)
    body = Image.new("L", (w, h), 0)
    d_ink, d_body = ImageDraw.Draw(ink), ImageDraw.Draw(body)
    x = pad
    for c, cw in zip(chars, widths):
        d_ink.text((x, pad), c, font=font, fill=255, stroke_width=stroke, stroke_fill=255)
        d_body.text((x, pad), c, font=font, fill=255)
        x += cw + spacing
    if glow:
        halo = ink.filter(ImageFilter.GaussianBlur(size / 5))
        layer.paste(
            Image.new("RGBA", (w, h), (*glow, 255)), (0, 0), halo.point(lambda v: int(v * 0.8))
        )
    if shadow:
        dark = ink.filter(ImageFilter.GaussianBlur(shadow))
        shifted = Image.new("L", (w, h), 0)
        shifted.paste(dark, (shadow, shadow))
        layer.alpha_composite(
            Image.merge(
                "RGBA", [Image.new("L", (w, h), 0)] * 3 + [shifted.point(lambda v: int(v * 0.75))]
            )
        )
    layer.alpha_composite(Image.merge("RGBA", [Image.new("L", (w, h), v) for v in outline] + [ink]))
    # The fill darkens a little toward the baseline, like the game's font.
    top, bottom = np.array(fill, float) * 1.06, np.array(fill, float) * 0.82
    t = np.linspace(0, 1, h)[:, None, None]
    colour = np.broadcast_to(top + (bottom - top) * t, (h, w, 3)).clip(0, 255).astype("u1")
    layer.alpha_composite(Image.merge("RGBA", [*Image.fromarray(colour, "RGB").split(), body]))
    return layer.crop(layer.getbbox())


def fit_into(image, w, h, align="centre"):
    """`image` scaled down (never up) to fit w x h, centred on a transparent w x h picture."""
    image = image.copy()
    image.thumbnail((w, h), Image.LANCZOS)
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    x = (w - image.width) // 2 if align == "centre" else 0
    out.alpha_composite(image, (x, (h - image.height) // 2))
    return out


# Relief ------------------------------------------------------------------------------------------


def blur(a, sigma):
    """Gaussian blur of a 2-D field (or of each channel of an (h, w, c) one), edges held."""
    if sigma <= 0:
        return a
    if a.ndim == 3:
        return np.dstack([blur(a[..., k], sigma) for k in range(a.shape[2])])
    pad = int(3 * sigma) + 1
    out = np.pad(np.asarray(a, float), pad, "edge")
    for axis in (0, 1):
        n = out.shape[axis]
        kernel = np.exp(-2 * (np.pi * sigma * np.fft.rfftfreq(n)) ** 2)
        out = np.fft.irfft(
            np.fft.rfft(out, axis=axis) * np.expand_dims(kernel, 1 - axis), n, axis=axis
        )
    return out[pad:-pad, pad:-pad]


def shape_mask(w, h, draw, soft=0.0):
    """A 0..1 field from a Cairo drawing: `draw(ctx)` fills what belongs to the shape."""
    canvas = Canvas(w, h)
    canvas.ctx.set_source_rgba(1, 1, 1, 1)
    draw(canvas.ctx)
    m = canvas.picture()[..., 3] / 255
    return blur(m, soft) if soft else m


def relief(
    height, albedo, light=(-0.45, -0.75, 0.75), gloss=0.25, shine=24, depth=1.0, ambient=0.38
):
    """Shades a height field (pixels of height per pixel) as a lit bas-relief: the HUD's metal, wood
    and leather are made this way, lit from the upper left like the rooms' icons."""
    gy, gx = np.gradient(height)
    n = np.dstack([-gx * depth, -gy * depth, np.ones_like(height)])
    n /= np.linalg.norm(n, axis=-1, keepdims=True)
    l = np.array(light, float)
    l /= np.linalg.norm(l)
    # y runs down the picture, so a light from above has negative y.
    diffuse = np.clip(n @ (l * (1, 1, 1)), 0, 1)
    half = l + (0, 0, 1)
    half /= np.linalg.norm(half)
    order = np.clip(n @ half, 0, 1) ** shine
    crevice = np.clip(1 + 0.08 * (height - blur(height, 6)), 0.55, 1.15)
    albedo = np.asarray(albedo, float)
    g = np.broadcast_to(np.asarray(gloss, float), height.shape)
    lit = albedo * (ambient + (1 - ambient) * diffuse)[..., None] * crevice[..., None]
    return np.clip(lit + 255 * (g * order)[..., None], 0, 255)


def wood_grain(w, h, seed, dark=(38, 22, 12), light=(104, 64, 34)):
    """Planed oak along x: long streaks and rings, as an albedo field."""
    x, y = np.mgrid[0:h, 0:w][::-1]
    warp = fbm(w, h, 60, seed, 3) * 18
    rings = np.sin((y + warp) * 0.55 + fbm(w, h, 200, seed + 1, 2) * 12) * 0.5 + 0.5
    streak = fbm(w, h, 14, seed + 2, 3)
    t = np.clip(0.55 * rings + 0.6 * streak - 0.1, 0, 1)
    return ramp(t, (0, dark), (0.6, np.add(dark, light) / 2), (1, light)), t


def metal(w, h, seed, base=(150, 112, 56), worn=(214, 178, 110)):
    """Old brass: mottled, brighter where hands have rubbed it."""
    n = fbm(w, h, 10, seed, 4)
    return ramp(n, (0, np.multiply(base, 0.7)), (0.5, base), (1, worn))
