"""The hint screen: the sealed slips that cover the hints until touched, the tick of a hint already
done, the skip button, the heading and the more-help button. (The board the hints are lettered on
and the "Are you sure?" box are the menus' own board, made with the menus.)"""

import numpy as np

from aidset import INK, OUTLINE, RED, heading, over, parchment, text_centred
from kit import files, flat
from kit.flat import Canvas, blur, fbm, relief, rounded_rect, shape_mask, smoothstep
from kit.picture import picture

SCENE = "hints"


def seal(w, h, x, y, r, seed):
    """A blot of red sealing wax pressed with a ring: (colour, alpha) over a w x h picture."""
    gx, gy = flat.grid(w, h, (x, y))
    rr = np.hypot(gx, gy) / r
    edge = 1 + 0.08 * (fbm(w, h, 4, seed, 2) - 0.5) * 2
    blot = smoothstep(1.0, 0.92, rr / edge)
    ring = smoothstep(0.1, 0.03, np.abs(rr - 0.62))
    emblem = shape_mask(
        w, h, lambda c: (c.move_to(x, y - r * 0.34), c.line_to(x + r * 0.28, y), c.line_to(x, y + r * 0.34),
                         c.line_to(x - r * 0.28, y), c.close_path(), c.fill()), 0.6)  # fmt: skip
    height = 4 * blur(blot, 1.5) - 1.6 * ring - 1.4 * blur(emblem, 0.8)
    wax = flat.ramp(fbm(w, h, 5, seed + 1, 3), (0, (130, 20, 16)), (1, (190, 40, 28)))
    return relief(height, wax, gloss=0.45, shine=30, depth=1.6), blot


@picture("hintreveal.jpg", scene=SCENE, kind="flat", engine="python")
def cover(job):
    """The cover of a hint: a folded slip of parchment sealed in red wax, saying what a touch does.
    It fills its picture, so it reads as a card wherever it is laid."""
    s = 2
    w, h = 312 * s, 92 * s
    paper = parchment(w, h, 82, edge=26)
    x, y = flat.grid(w, h)
    # The fold: a crease down the slip's left third, the far side a shade darker.
    fold = w * 0.22
    xs = x + w / 2
    paper = (
        paper
        * (1 - 0.08 * smoothstep(fold, fold + 6, xs) * (1 - smoothstep(fold + 6, fold + 90, xs)))[
            ..., None
        ]
    )
    paper = paper * (1 - 0.25 * np.exp(-(((xs - fold) / 2.2) ** 2)))[..., None]
    # An inked border, and the lettering.
    canvas = Canvas(w, h)
    c = canvas.ctx
    c.set_source_rgba(*(np.array(INK) / 255), 1)
    c.set_line_width(2.4)
    c.rectangle(10, 10, w - 20, h - 20)
    c.stroke()
    c.set_line_width(1.2)
    c.rectangle(17, 17, w - 34, h - 34)
    c.stroke()
    text_centred(c, "Tap to reveal", fold + (w - fold) / 2 - 6, h / 2 - 10, 58)
    c.fill()
    c.set_source_rgba(*(np.array(RED) / 255 * 0.8), 1)
    text_centred(c, "a hint", fold + (w - fold) / 2 - 6, h / 2 + 44, 40)
    c.fill()
    ink = canvas.picture()
    out = over(paper, ink)
    wax, blot = seal(w, h, fold, h / 2, 46, 83)
    shadow = blur(np.roll(blot, 4, 0), 4) * (1 - blot)
    out = out * (1 - 0.35 * shadow)[..., None]
    out = out * (1 - blot[..., None]) + wax * blot[..., None]
    # The slip's own edge, a little darker, so it stands off the board.
    rim = smoothstep(6, 0, np.minimum(np.minimum(xs, w - xs), np.minimum(y + h / 2, h / 2 - y)))
    out = out * (1 - 0.45 * rim)[..., None]
    files.save(out, job.path("hintreveal.jpg"))


@picture("skippuzzle.jpg", scene=SCENE, kind="flat", engine="python")
def skip(job):
    """The skip button: a plate of red leather in a brass edge, lettered in the menus' hand."""
    s = 2
    w, h = 228 * s, 44 * s
    brass = flat.metal(w, h, 84, (150, 110, 52), (230, 194, 118))
    leather = flat.ramp(fbm(w, h, 4, 85, 4), (0, (96, 20, 16)), (1, (150, 38, 26)))
    inner = shape_mask(w, h, lambda c: (rounded_rect(c, 8, 8, w - 16, h - 16, 10), c.fill()), 1)
    colour = brass + (leather - brass) * inner[..., None]
    height = -3 * blur(inner, 2) + 0.8 * fbm(w, h, 3, 86, 2) * inner
    shaded = relief(height, colour, gloss=0.05 + 0.35 * (1 - inner), depth=1.2)
    words = heading("Skip this puzzle", 228, 44, 30, scale=s, stroke=5, shadow=3)
    files.save(over(shaded, words), job.path("skippuzzle.jpg"))


@picture("hintscheckmark.png", scene=SCENE, kind="flat", engine="python")
def tick(job):
    """Done: a bold green tick, as if brushed, with the dark edge of the menus' lettering. It sits
    in the upper right of its place, the panel's corner, clear of the hint's first line below."""
    s = 2
    w, h = 94 * s, 91 * s

    def at(x, y):
        return w * (0.28 + 0.8 * (x - 0.16)), h * (0.05 + 0.68 * (y - 0.16))

    def stroke(c, width):
        c.set_line_width(width)
        c.move_to(*at(0.16, 0.54))
        c.curve_to(*at(0.26, 0.6), *at(0.34, 0.7), *at(0.4, 0.8))
        c.curve_to(*at(0.52, 0.52), *at(0.66, 0.32), *at(0.86, 0.16))
        c.stroke()

    body = shape_mask(w, h, lambda c: stroke(c, 17), 0.8)
    edge = shape_mask(w, h, lambda c: stroke(c, 26), 0.8)
    shadow = blur(np.roll(np.roll(edge, 4, 0), 3, 1), 4) * 0.7
    green = flat.ramp(fbm(w, h, 8, 87, 3), (0, (70, 150, 60)), (1, (150, 220, 110)))
    lit = relief(4 * blur(body, 2.5), green, gloss=0.25, depth=1.2)
    alpha = np.maximum(np.maximum(body, edge), shadow)
    colour = lit * body[..., None] + np.array(OUTLINE) * (1 - body[..., None])
    flat.save(flat.rgba(colour, alpha), job.path("hintscheckmark.png"))


@picture("hintstext.png", "morehelptext.png", scene=SCENE, kind="flat", engine="python")
def words(job):
    files.save(heading("Hints", 288, 88, 80), job.path("hintstext.png"))
    files.save(
        heading("More help \u203a", 252, 40, 40, stroke=5, shadow=3), job.path("morehelptext.png")
    )
