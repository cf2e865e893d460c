"""The star door's discs and their round masks: night-blue enamel in a bevelled gold rim, a gold
pivot in the middle and one bright star riding near the rim, where the disc's glow stands when
it is upright. The large disc's star is 90 from its centre, the diagonal ones' 60 and the small
ones' 40, as the telescope shows them. The light falls from the front, so a disc looks the same
whichever way it is turned."""

import numpy as np
from PIL import Image

from kit import files, flat
from kit.flat import blur, fbm, relief, smoothstep
from kit.picture import picture

SCENE = "starroomdiscs"
OVERSAMPLE = 3
# stem: (star's distance above the centre, seed)
DISCS = {"stardisc1": (90, 1), "stardisc2": (60, 2), "stardisc6": (40, 6)}


def disc(size, ride, seed):
    n = size * OVERSAMPLE
    s = OVERSAMPLE
    x, y = flat.grid(n, n)
    d = np.hypot(x, y)
    r = d / (n / 2)
    rim = smoothstep(0.84, 0.88, r) * smoothstep(1.0, 0.965, r)
    # a fine raised ring where the star rides, and the pivot in the middle
    ring = np.exp(-(((d - ride * s) / (1.1 * s)) ** 2))
    pivot = smoothstep(0.16, 0.12, r) + 0.6 * smoothstep(0.07, 0.04, r)
    height = (n * 0.02) * rim + (n * 0.004) * np.sin(np.clip((r - 0.84) / 0.16, 0, 1) * np.pi)
    height += 1.2 * s * ring + (n * 0.012) * pivot
    height += 0.4 * s * fbm(n, n, n * 0.03, 10 + seed, 3)
    gold = flat.metal(n, n, 20 + seed, base=(156, 110, 44), worn=(226, 190, 112))
    mottle = 0.75 + 0.5 * fbm(n, n, n * 0.06, 30 + seed, 4)
    enamel = np.array((14, 28, 82), float) * (mottle * (0.7 + 0.4 * (1 - r * r)))[..., None]
    # a faint dust of stars in the enamel
    rng = np.random.RandomState(40 + seed)
    dust = np.zeros((n, n))
    for _ in range(int(size * 0.35)):
        px, py = rng.randint(0, n), rng.randint(0, n)
        dust[py, px] = rng.uniform(0.4, 1.0)
    dust = blur(dust, 0.9 * s) * (s * s * 6)
    enamel = enamel + np.clip(dust, 0, 1)[..., None] * (150, 170, 210)
    metal_at = np.clip(rim + ring * 0.9 + np.clip(pivot, 0, 1), 0, 1)
    albedo = enamel * (1 - metal_at[..., None]) + gold * metal_at[..., None]
    lit = relief(height, albedo, light=(-0.15, -0.3, 1.0), gloss=0.4 * metal_at, shine=14,
                 depth=1.2, ambient=0.55)
    # the star: a four-rayed gleam and a soft halo round it
    sx, sy = x, y + ride * s
    sd = np.hypot(sx, sy)
    rays = np.exp(-np.abs(sx) / (1.0 * s)) * np.exp(-np.abs(sy) / (9.0 * s)) + \
        np.exp(-np.abs(sy) / (1.0 * s)) * np.exp(-np.abs(sx) / (9.0 * s))
    core = np.exp(-((sd / (3.2 * s)) ** 2))
    halo = np.exp(-((sd / (12 * s)) ** 2))
    bright = np.clip(core * 1.2 + rays * 0.9, 0, 1.4)
    lit = lit + halo[..., None] * (70, 90, 150) * 0.7 + bright[..., None] * (255, 250, 225)
    # the seat's shadow round the disc (outside the mask, it shows only as a soft edge)
    edge = smoothstep(1.0, 0.985, r)
    lit = lit * edge[..., None] + np.array((10, 12, 24)) * (1 - edge[..., None])
    return Image.fromarray(lit.clip(0, 255).astype("u1")).resize((size, size), Image.LANCZOS)


@picture("stardisc1.jpg", "stardisc2.jpg", "stardisc6.jpg", scene=SCENE, kind="sprite",
         engine="python")
def stardiscs(job):
    for stem, (ride, seed) in DISCS.items():
        r = job.rect(SCENE, stem + ".jpg")
        files.save(disc(int(round(r.w)), ride, seed), job.path(stem + ".jpg"))


@picture("stardisc1mask.jpg", "stardisc2mask.jpg", "stardisc6mask.jpg", scene=SCENE,
         kind="mask", engine="python")
def stardiscmasks(job):
    for stem in DISCS:
        size = int(round(job.rect(SCENE, stem + ".jpg").w))
        n = size * OVERSAMPLE
        x, y = flat.grid(n, n)
        m = smoothstep(n / 2, n / 2 - OVERSAMPLE * 1.2, np.hypot(x, y)) * 255
        image = Image.fromarray(m.astype("u1")).resize((size, size), Image.LANCZOS).convert("RGB")
        files.save(image, job.path(stem + "mask.jpg"))
