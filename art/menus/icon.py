"""The game's icon: the house's banner device, a key whose bow is a ring of thorns, in gold relief
on the deep red cloth of the banners in the hall. The window shows it, and an installed game's
desktop entry uses it."""

import math

import numpy as np
from PIL import Image

from kit import flat
from kit.flat import blur, fbm, relief, shape_mask
from kit.picture import picture

SIZE = 256


def device(c, s):
    """The key, on a canvas of side s: bow ring, ten thorns leaning with it, shaft and bit."""
    cx, bow_y, ring = s / 2, s * 0.36, s * 0.13
    c.set_line_width(s * 0.052)
    c.arc(cx, bow_y, ring, 0, 2 * math.pi)
    c.stroke()
    for k in range(10):
        a = 2 * math.pi * (k + 0.5) / 10
        base = (cx + ring * 1.1 * math.sin(a), bow_y - ring * 1.1 * math.cos(a))
        tip_a = a + 0.38
        tip = (cx + ring * 1.75 * math.sin(tip_a), bow_y - ring * 1.75 * math.cos(tip_a))
        side = (math.cos(a) * s * 0.026, math.sin(a) * s * 0.026)
        c.move_to(base[0] - side[0], base[1] - side[1])
        c.line_to(tip[0], tip[1])
        c.line_to(base[0] + side[0], base[1] + side[1])
        c.close_path()
        c.fill()
    shaft_w, top, bottom = s * 0.056, bow_y + ring + s * 0.02, s * 0.86
    c.rectangle(cx - shaft_w / 2, top, shaft_w, bottom - top)
    c.fill()
    for y, w in ((s * 0.80, s * 0.15), (s * 0.70, s * 0.11)):  # the bit, to the right
        c.rectangle(cx, y - s * 0.028, w, s * 0.056)
        c.fill()


@picture("thornvaulticon.png", scene="titlestart", kind="flat", engine="python")
def icon(job):
    scale = 2
    s = SIZE * scale
    inset, radius = s * 0.04, s * 0.17

    cloth = shape_mask(s, s, lambda c: (flat.rounded_rect(c, inset, inset, s - 2 * inset,
                                                          s - 2 * inset, radius), c.fill()), 1)  # fmt: skip

    def border(c):
        c.set_line_width(s * 0.03)
        flat.rounded_rect(c, inset * 2.6, inset * 2.6, s - 5.2 * inset, s - 5.2 * inset, radius * 0.7)
        c.stroke()

    rim = shape_mask(s, s, border, 1)
    key = shape_mask(s, s, lambda c: device(c, s), 1)
    gold = np.maximum(rim, key)

    weave = fbm(s, s, 6, 71, 3)
    red = flat.ramp(fbm(s, s, 90, 72, 3) * 0.7 + weave * 0.3,
                    (0, (70, 8, 8)), (0.6, (120, 18, 16)), (1, (150, 30, 22)))  # fmt: skip
    brass = flat.metal(s, s, 73, (176, 124, 40), (250, 208, 120))
    colour = red + (brass - red) * gold[..., None]
    # A soft shadow of the gold on the cloth, then the relief of both.
    shadow = blur(np.roll(np.roll(gold, 6, 0), 5, 1), 5) * (1 - gold)
    colour *= (1 - 0.45 * shadow)[..., None]
    height = 5 * blur(cloth, 6) + 7 * blur(gold, 2) + 0.8 * weave
    shaded = relief(height, colour, gloss=0.05 + 0.45 * gold, depth=1.4)
    # Drawn at twice the size and brought down, so the edges are smooth and the file small.
    image = Image.fromarray(flat.rgba(shaded, cloth).round().clip(0, 255).astype("u1"))
    flat.save(image.resize((SIZE, SIZE), Image.LANCZOS), job.path("thornvaulticon.png"))
