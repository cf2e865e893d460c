"""The four bronze discs of the left wall, which the right wall also shows as its symbol stones,
and their round mask. Each disc carries its symbol in raised bronze, tip up, on a sunk field
inside a studded rim."""

import cairo
import numpy as np
from PIL import Image

from kit import files, flat
from kit.flat import blur, fbm, relief
from kit.picture import picture

from kit.glyphs import dragon as glyphs

SCENE = "dragonroomleftwall"
OVERSAMPLE = 3
NAMES = {1: "dwallTLdisc.jpg", 2: "dwallTRdisc.jpg", 3: "dwallBLdisc.jpg", 4: "dwallBRdisc.jpg"}
# A little colour to tell the discs apart at a glance, all old bronze.
FIELDS = {1: (120, 58, 30), 2: (58, 70, 84), 3: (52, 78, 54), 4: (96, 40, 52)}


def disc(k, size):
    n = size * OVERSAMPLE
    x, y = flat.grid(n, n)
    r = np.hypot(x, y) / (n / 2)
    rim = flat.smoothstep(0.79, 0.84, r) * flat.smoothstep(1.0, 0.95, r)
    # studs round the rim, one bigger at the top, over the symbol's tip
    a = np.arctan2(x, -y)
    stud = np.zeros_like(r)
    for i in range(16):
        t = i * np.pi / 8
        d = np.hypot(x - np.sin(t) * 0.895 * n / 2, y + np.cos(t) * 0.895 * n / 2) / (n / 2)
        stud = np.maximum(stud, flat.smoothstep(0.05 if i else 0.07, 0.0, d))
    mask = flat.shape_mask(n, n, lambda ctx: (glyphs.draw(ctx, k, n / 2, n / 2, n * 0.62),
                                              ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD),
                                              ctx.fill()))
    raised = blur(mask, n * 0.006).clip(0, 1)
    height = (n * 0.018) * (rim + 0.6 * stud) + (n * 0.03) * raised ** 0.7
    height += (n * 0.004) * (1 - r) * (r < 0.8)
    height += n * 0.0015 * fbm(n, n, n * 0.02, 30 + k, 3)
    bronze = flat.metal(n, n, 40 + k, base=(150, 104, 46), worn=(226, 184, 104))
    field = np.asarray(FIELDS[k], float) * (0.8 + 0.35 * fbm(n, n, n * 0.05, 50 + k, 4))[..., None]
    inside = (r < 0.8) * (1 - raised)
    albedo = bronze * (1 - inside[..., None]) + field * inside[..., None]
    lit = relief(height, albedo, gloss=0.35 * (1 - inside * 0.7), shine=18, depth=1.6)
    # the seat's shadow beyond the disc (the mask hides it; it shows only as a soft edge)
    edge = flat.smoothstep(1.0, 0.985, r)
    lit = lit * edge[..., None] + np.array((14, 10, 8)) * (1 - edge[..., None])
    image = Image.fromarray(lit.clip(0, 255).astype("u1")).resize((size, size), Image.LANCZOS)
    return image


@picture("dwallTLdisc.jpg", "dwallTRdisc.jpg", "dwallBLdisc.jpg", "dwallBRdisc.jpg",
         scene=SCENE, kind="sprite", engine="python")
def discs(job):
    for k, name in NAMES.items():
        r = job.rect(SCENE, name)
        files.save(disc(k, int(round(r.w))), job.path(name))


@picture("dwalldiscmask.jpg", scene=SCENE, kind="mask", engine="python")
def discmask(job):
    n = 156 * OVERSAMPLE
    x, y = flat.grid(n, n)
    m = flat.smoothstep(n / 2, n / 2 - OVERSAMPLE * 1.2, np.hypot(x, y)) * 255
    image = Image.fromarray(m.astype("u1")).resize((156, 156), Image.LANCZOS).convert("RGB")
    files.save(image, job.path("dwalldiscmask.jpg"))
