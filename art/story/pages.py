"""The story pages' furniture: the box the words are typed in and the arrow that turns the page.

Both are dark oak panels in an iron frame with a brass fillet, lit from the upper left like the
HUD, so that the parchment letters of the game's font read over them on any picture. The arrow
stands just right of the box, so it is the same panel in small, with a brass arrow on it.
"""

import math

import numpy as np

from kit import flat
from kit.flat import blur, fbm, relief, rounded_rect, shape_mask, smoothstep
from kit.picture import picture

SCALE = 2  # drawn at twice the size the game shows them


def panel(w, h, seed, frame=9):
    """An oak board in an iron frame with a brass fillet: (rgb, height)."""
    x, y = np.meshgrid(np.arange(w), np.arange(h))
    edge = np.minimum(np.minimum(x, w - 1 - x), np.minimum(y, h - 1 - y)).astype(float)
    grain, t = flat.wood_grain(w, h, seed, dark=(20, 12, 8), light=(62, 38, 22))
    # The board sinks a little from the frame and darkens toward its middle, where the letters go.
    cx, cy = flat.grid(w, h)
    centre = np.exp(-((cx / (w * 0.42)) ** 2 + (cy / (h * 0.5)) ** 2))
    board = grain * (0.78 - 0.22 * centre)[..., None]
    iron = np.array((58, 56, 54)) * (0.8 + 0.4 * fbm(w, h, 6, seed + 3, 3))[..., None]
    brass = flat.metal(w, h, seed + 5)
    f = frame * SCALE
    inner = f * 0.55
    rgb = np.where((edge < f)[..., None], iron, board)
    fillet = (edge >= inner) & (edge < inner + 2.2 * SCALE)
    rgb = np.where(fillet[..., None], brass, rgb)
    height = np.where(edge < f, 6 * smoothstep(0, inner * 0.7, edge), 2.0)
    height = height + np.where(fillet, 2.5, 0) + 0.6 * t
    # Rivets at the corners and along the long sides.
    for px in np.linspace(f * 0.3, w - f * 0.3, max(2, int(w / (90 * SCALE)) + 1)):
        for py in (f * 0.3, h - f * 0.3):
            d = np.hypot(x - px, y - py) / (2.2 * SCALE)
            height = height + 3 * np.sqrt(np.clip(1 - d * d, 0, 1))
    return rgb, blur(height, 0.8)


def lit(rgb, height):
    out = relief(height, rgb, gloss=0.12, shine=30, depth=1.3, ambient=0.55)
    return out


@picture("introtextbg.jpg", kind="flat", engine="python")
def textbox(job):
    w, h = 682 * SCALE, 161 * SCALE
    rgb, height = panel(w, h, 11)
    flat.save(lit(rgb, height), job.path("introtextbg.jpg"))


def arrow_shape(ctx, cx, cy, r):
    """A broad arrowhead pointing right, with a short shaft and a notched tail."""
    ctx.move_to(cx + r * 0.95, cy)
    ctx.line_to(cx + r * 0.05, cy - r * 0.78)
    ctx.line_to(cx + r * 0.05, cy - r * 0.3)
    ctx.line_to(cx - r * 0.8, cy - r * 0.3)
    ctx.line_to(cx - r * 0.55, cy)
    ctx.line_to(cx - r * 0.8, cy + r * 0.3)
    ctx.line_to(cx + r * 0.05, cy + r * 0.3)
    ctx.line_to(cx + r * 0.05, cy + r * 0.78)
    ctx.close_path()
    ctx.fill()


@picture("introarrow.jpg", kind="flat", engine="python")
def arrow(job):
    w, h = 88 * SCALE, 98 * SCALE
    rgb, height = panel(w, h, 12, frame=7)
    shape = shape_mask(w, h, lambda c: arrow_shape(c, w / 2 + 2 * SCALE, h / 2, w * 0.33), 0.6)
    raised = blur(shape, 2.4 * SCALE)
    gold = flat.metal(w, h, 13, base=(176, 128, 52), worn=(250, 214, 130))
    rgb = rgb * (1 - shape[..., None]) + gold * shape[..., None]
    # A warm glow round the arrow so it catches the eye when it slides in.
    halo = blur(shape, 7 * SCALE)
    out = lit(rgb, height + 7 * raised)
    out = out + np.array((255, 150, 60)) * (0.35 * halo * (1 - shape))[..., None]
    flat.save(np.clip(out, 0, 255), job.path("introarrow.jpg"))
