"""Reading and writing the game's picture files.

JPEG for opaque pictures, PNG where alpha is needed: the file name decides. A JPEG is saved at the
best quality that keeps it within its share of the budget, about 250 KB for a full 1136 x 640 frame
and less in proportion for smaller ones, so the whole game stays within its download size.
"""

import io
import os

import numpy as np
from PIL import Image

FULL_FRAME = 1136 * 640
BYTES_PER_FULL_FRAME = 250_000


def save(pixels, path, budget=None):
    """Writes an (h, w, 3) or (h, w, 4) array of 0..255 values, or a PIL image."""
    image = (
        pixels
        if isinstance(pixels, Image.Image)
        else Image.fromarray(np.asarray(pixels).round().clip(0, 255).astype("u1"))
    )
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    if path.endswith(".png"):
        image.save(path, optimize=True)
        return
    image = image.convert("RGB")
    if budget is None:
        budget = max(12_000, BYTES_PER_FULL_FRAME * image.width * image.height / FULL_FRAME)
    best = None
    for quality in (93, 91, 89, 87, 85, 83, 80, 76, 72):
        data = io.BytesIO()
        image.save(data, "JPEG", quality=quality, subsampling=0, optimize=True)
        best = data.getvalue()
        if len(best) <= budget:
            break
    with open(path, "wb") as f:
        f.write(best)


def load(path):
    """The picture as a float array (h, w, channels) of 0..255 values."""
    return np.array(Image.open(path), float)
