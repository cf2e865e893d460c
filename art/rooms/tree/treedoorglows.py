"""The glows of the tree door's symbols: each is its glyph burning white-gold in a golden halo,
drawn by the same function as the drums' gilt, at the size the close-up shows it. A glow is the
only sign that a symbol is on, so it is bright and solid at its heart."""

import numpy as np

from kit import flat
from kit.flat import blur, ramp, rgba
from kit.picture import picture

from kit.glyphs import tree as treeglyphs

OVER = 3  # pixels per content unit: the game grows each glow as it fades
# The glyphs' longer sides as the close-up shows them on the drums (in content units).
GLYPH = {"square": 40, "tall": 46, "wide": 50}
STROKE = 4.6  # the burning line's width, a little wider than the gilt
# The glows' sizes as the game draws them, symbol 1..8.
SIZES = {
    "left": [(32, 64), (52, 52), (64, 36), (52, 52), (32, 64), (52, 52), (64, 36), (52, 52)],
    "right": [(52, 48), (52, 52), (52, 52), (48, 52), (48, 52), (52, 52), (52, 52), (48, 52)],
}


def glyph_px(side, k):
    if side == "left" and k in (1, 5):
        return GLYPH["tall"]
    if side == "left" and k in (3, 7):
        return GLYPH["wide"]
    return GLYPH["square"]


def glow(side, k):
    w, h = (v * OVER for v in SIZES[side][k - 1])
    canvas = flat.Canvas(w, h)
    ctx = canvas.ctx
    # Keep the whole glyph inside the picture, with room for its halo.
    size = min(glyph_px(side, k), min(SIZES[side][k - 1]) / min(treeglyphs.box(side, k)) - 6) * OVER
    treeglyphs.draw(ctx, side, k, w / 2, h / 2, size)
    ctx.set_line_width(STROKE * OVER)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.stroke()
    line = canvas.picture()[..., 3] / 255
    near = blur(line, 1.6 * OVER)
    far = blur(line, 4.5 * OVER)
    heat = np.clip(line + 0.9 * near, 0, 1)
    alpha = np.clip(line + 2.2 * near + 1.5 * far, 0, 1)
    # Fade the halo out before the picture's edge, so no square shows as it grows.
    x, y = flat.grid(w, h)
    edge = np.minimum(w / 2 - abs(x), h / 2 - abs(y))
    alpha = alpha * flat.smoothstep(0, 3 * OVER, edge)
    colour = ramp(heat, (0, (255, 178, 60)), (0.5, (255, 222, 130)), (1, (255, 252, 232)))
    return rgba(colour, alpha)


@picture("treeleftparticle{1-8}.png", "treerightparticle{1-8}.png", scene="treeroomdoor", kind="flat",
         engine="python")  # fmt: skip
def glows(job):
    for side in ("left", "right"):
        for k in range(1, 9):
            flat.save(glow(side, k), job.path(f"tree{side}particle{k}.png"))
