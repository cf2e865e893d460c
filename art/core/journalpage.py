"""The journal's pages: old paper, and iron-gall ink laid on it. Every clue page is drawn on these,
so the pages of the book look alike whichever room they copy."""

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from kit import flat
from kit.flat import blur, fbm

INK = (48, 30, 18)
FADED = (100, 68, 40)


def paper(w, h, seed, edge=24):
    """Old paper: mottled and foxed, browner toward the edges."""
    x, y = flat.grid(w, h)
    broad, fine = fbm(w, h, 90, seed, 4), fbm(w, h, 6, seed + 3, 3)
    c = np.array((226, 204, 160), float) * (0.86 + 0.2 * broad[..., None]) * (0.96 + 0.06 * fine[..., None])
    d = np.minimum(np.minimum(x + w / 2, w / 2 - x), np.minimum(y + h / 2, h / 2 - y))
    rim = np.clip(1 - d / edge, 0, 1) ** 1.6 + 0.4 * np.clip(1 - d / (edge * 3), 0, 1) ** 2
    c = c * (1 - 0.45 * rim[..., None]) + (60, 34, 14) * (0.35 * rim[..., None])
    fox = blur((fbm(w, h, 20, seed + 9, 3) > 0.72).astype(float), 3)
    return c * (1 - 0.12 * fox[..., None])


def sheet(w, h, seed, edge=24):
    """The paper as a picture to write on."""
    return Image.fromarray(paper(w, h, seed, edge).clip(0, 255).astype("u1"))


def write(image, text, at, size=22, fill=INK, anchor="mm"):
    """Words on the sheet in the book's italic hand, `anchor` as PIL places text at `at`."""
    font = ImageFont.truetype(flat.FONTS["book-italic"], size)
    ImageDraw.Draw(image).text(at, text, font=font, fill=fill, anchor=anchor)


def ink(w, h, paint):
    """How much ink lies where: `paint(ctx)` fills or strokes the drawing on a Cairo context."""
    c = flat.Canvas(w, h)
    c.ctx.set_source_rgba(0, 0, 0, 1)
    paint(c.ctx)
    return blur(c.picture()[..., 3] / 255, 0.6).clip(0, 1)


def laid(sheet, cover, colour, strength=0.92):
    """The sheet with `colour` laid on where `cover` says."""
    return sheet + (np.array(colour, float) - sheet) * (cover[..., None] * strength)
