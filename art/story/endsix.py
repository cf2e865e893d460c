"""The sixth scene of the ending, and the ground of the credits: peace. The castle stands on its
hill in the first sun, banners on its towers, and its people come home along the road below,
turning to hail their saviour with arms thrown up.
Morning mist still lies in the valley; copses of trees stand on the slopes, and the country
fades in the haze to blue ridges far behind. The sun is low on the right, so every wall, tree
and walker has its long shadow toward the left.
"""

import army
from castle import banner, castle
from realm import on_ground, sun
from storyset import backdrop, sky
from kit.blender import *

SCENE = "endsix"
BASE = "end6.jpg"
VIEW = Camera((0, 0, 5.0), yaw=0, pitch=5, focal=800)
HAZE = vec(0.62, 0.6, 0.66)  # the colour the far country fades to


def country(seed=141, grass=(0.14, 0.16, 0.05)):
    """Rolling country rising gently to ridges, grass and bare earth by noise, the far land
    tinted toward the haze by its distance; returns its height at a point."""
    x, y = np.meshgrid(np.linspace(-260, 260, 241), np.geomspace(3, 520, 230), indexing="ij")
    p = np.c_[x.ravel(), y.ravel(), 0 * x.ravel()]

    def height(p):
        base = 3 * noise(p, 0.012, 4) + 0.6 * noise(p, 0.1, 3)
        ridge = 16 * step(120, 360, p[:, 1]) * (0.5 + noise(p, 0.01, 2))
        far = 38 * step(330, 500, p[:, 1]) * (0.55 + 0.7 * noise(p * (1, 0.3, 1), 0.008, 3))
        return base + ridge + far

    p[:, 2] = height(p)
    n = noise(p, 0.2, 3)
    tint = blend(vec(*grass) * (0.7 + 0.6 * n)[:, None], (0.16, 0.12, 0.08), step(0.2, 0.7, noise(p, 0.05, 3)))
    # Fields and meadows in lighter and darker patches near by.
    tint = tint * (0.85 + 0.3 * step(0.3, 0.5, noise(p, 0.03, 2)))[:, None]
    tint = blend(tint, HAZE * 0.55, step(60, 420, p[:, 1]) ** 0.7)
    # Morning mist still lying in the hollows: the low ground paler and cooler.
    low = step(1.0, -2.0, p[:, 2] - 3 * step(120, 360, p[:, 1])) * step(20, 60, p[:, 1])
    tint = blend(tint, HAZE * 0.7, 0.7 * low)
    build("hills", mat.stone(), [(p, quads(*x.shape), tint)], 0)
    return lambda xx, yy: float(height(vec(xx, yy, 0)[None])[0])


def crown(centre, w, h, seed, fine=16):
    """A tree's crown as one sculpted mass of foliage: lobes melted together and roughened by
    noise, so its edge breaks up like leaves, lighter where the sky lights its top."""
    r = Rng(seed)
    lobes = [centre + r.normal(0, 1, 3) * (w * 0.22, w * 0.22, h * 0.14) for _ in range(7)]
    radii = [w * r.uniform(0.22, 0.34) for _ in lobes]
    off = r.uniform(0, 50, 3)

    def field(p):
        d = melt(w * 0.08, *[np.linalg.norm(p - c, axis=-1) - rr for c, rr in zip(lobes, radii)])
        leaves = np.abs(noise(p + off, 22 / w, 2))
        return d + w * (0.07 * noise(p + off, 4 / w, 3) + 0.035 * noise(p + off, 11 / w, 2) + 0.03 * leaves)

    ext = vec(w * 0.85, w * 0.85, h * 0.6)
    return sculpt(field, centre - ext, centre + ext, w / fine, lambda v: 1)


def trees(height, spots, seed, size=1.0):
    """Copses and lone trees: leafy crowns on short trunks, bluer with distance."""
    r, crowns, trunks = Rng(seed), [], []
    for cx, cy, n, spread in spots:
        for _ in range(n):
            x, y = cx + r.normal(0, spread), cy + r.normal(0, spread * 0.6)
            h = r.uniform(5, 9) * size
            z = height(x, y) - 0.3
            w = h * r.uniform(0.55, 0.75)
            far = step(40, 260, y)
            c = blend(vec(0.07, 0.1, 0.035) * r.uniform(0.7, 1.3), HAZE * 0.5, np.array(far))
            centre = vec(x, y, z + h * 0.62)
            v, f, _ = crown(centre, w, h, r.randint(1 << 20), 16 if size <= 1 else 40)
            n = noise(v, 1.2 / w * 6, 2) + 0.5 * noise(v, 30 / w, 2)
            tint = c * (0.7 + 0.45 * n).clip(0.3, 1.6)[:, None] * (0.8 + 0.5 * step(-0.3, 0.4, (v[:, 2] - centre[2]) / h))[:, None]
            crowns.append((v, f, tint))
            trunks.append(tube([(x, y, z), (x + r.normal(0, 0.05) * h, y, z + h * 0.5)], h * 0.045, 6, tint=(0.12, 0.09, 0.06)))
    build("crowns", mat.plain(0.9), crowns, 0)
    build("trunks", mat.wood(), trunks, 0)


CLOTH = ((0.3, 0.2, 0.12), (0.42, 0.12, 0.08), (0.14, 0.18, 0.3), (0.25, 0.25, 0.12), (0.38, 0.32, 0.24),
         (0.2, 0.12, 0.17), (0.16, 0.22, 0.14))  # fmt: skip


def people(job, groups, seed):
    """The castle's people come home along the road: men and women in hoods, caps and long
    gowns, in twos and threes and a few children among them, most turned to us with an arm
    thrown up in greeting, some walking on toward the gate."""
    cell = 0.018 if not job.draft else 0.03
    r = Rng(seed)
    pool = []
    for k in range(10):
        kit = army.Kit(r, helm=("hood", "bare")[k % 2], weapon=None, shield=None, colours=CLOTH, folk=True)
        pose = ("hail", "hail", "stand", "hail", "turned")[k % 5]
        pool.append(army.Kind(army.man(kit, pose, seed + k, cell, f"folk{k}")))
    for p in groups:
        for k in range(r.choice([1, 2, 2, 3, 3, 4])):
            at = vec(*p) + (r.normal(0, 0.9), r.normal(0, 0.9), 0)
            yaw = r.normal(0, 25) if r.rand() < 0.75 else 180 + r.normal(0, 20)
            pool[r.randint(len(pool))].place(at, yaw, r.normal(1.0, 0.05))
            if r.rand() < 0.2:  # a child beside them
                pool[r.randint(len(pool))].place(at + (0.6, 0.1, 0), yaw + r.normal(0, 15), r.uniform(0.55, 0.65))


# Where the near crowds stand, seen on the ground at either side: clear of the text box and of
# the continue arrow, which rests at x 970.
NEAR = ((80, 585), (140, 600), (195, 570), (110, 545), (170, 532),
        (1035, 575), (1080, 590), (1115, 560), (1050, 535), (1100, 525))  # fmt: skip


def near(height, x, y):
    """The point of the country seen at screen x, y."""
    return on_ground(VIEW, height, x, y, first=1.0, stride=1.02, far=300)


@picture(BASE, scene=SCENE)
def end6(job):
    VIEW.use()
    height = country()
    front = vec(6, 75, 7)
    # The hill the castle stands on.
    build("mound", mat.stone(), [weather(moved(sculpt(lambda p: egg(p, vec(0, 0, 0), (70, 45, 12.3)) + 0.6 * noise(p, 0.2, 2),
                                                       (-73, -48, 2), (73, 48, 13.3), 0.8,
                                                       lambda v: vec(0.13, 0.14, 0.05) * (0.7 + 0.6 * noise(v, 0.3, 3))[:, None]), front + (0, 14, -12)), 0.3)], 0)  # fmt: skip
    castle(front)
    for k, x in enumerate((-6.5, 6.5, -26, 26)):
        top = front + (x, 1.5 + (9.5 if abs(x) > 20 else 0), 18 if abs(x) > 20 else 17)
        banner(top + (0, -2.8, 0.3), 3.5, 1.1, (0.5, 0.06, 0.04) if k % 2 else (0.08, 0.12, 0.35), 150 + k)
    # The road down from the gate over the hill, and the people on it, with a crowd come near.
    def ground(x, y):
        d = 1 - ((x - front[0]) / 70) ** 2 - ((y - front[1] - 14) / 45) ** 2
        return max(front[2] - 12 + 12.3 * np.sqrt(max(d, 0)), height(x, y))

    road = [front + (np.sin(t * 2.5) * 14 * t, -2 - t * 60, 0) for t in np.linspace(0.0, 1, 48)]
    road = [vec(p[0], p[1], ground(p[0], p[1]) + 0.04) for p in road]
    people(job, [p + (Rng(i).normal(0, 0.8), 0, 0.0) for i, p in enumerate(road[2:46])], 151)
    people(job, [near(height, x, y) for x, y in NEAR], 153)
    build("road", mat.stone(), [tube(road, 1.6, 6, flat=0.05, tint=(0.35, 0.3, 0.22))], 0)
    # Copses on the slopes either side, lone trees by the road, and woods on the far ridges.
    trees(height, [(-60, 40, 12, 6), (-38, 95, 8, 5), (55, 35, 9, 5), (80, 110, 12, 8), (-95, 150, 16, 10),
                   (120, 170, 14, 10), (-30, 60, 3, 3), (35, 55, 4, 3), (-75, 75, 6, 4), (95, 70, 6, 4)], 152)  # fmt: skip
    # Two old trees near by on either side, framing the view.
    trees(height, [(-12.5, 18, 1, 0.1), (14.5, 22, 1, 0.1), (-22, 30, 2, 3)], 155, size=1.5)
    backdrop(sky((0.16, 0.3, 0.55), (1.0, 0.72, 0.5), (1.0, 0.62, 0.42)), vec(0, 560, -10), 0, 1600, 300)
    sun((0.8, -0.3, 0.22), (1.0, 0.72, 0.48), 4.2, 2)
    sun((0.2, 0.5, 0.8), (0.5, 0.6, 0.9), 0.6, 30)
    sun((-0.2, -1.0, 0.35), (0.7, 0.72, 0.85), 0.35, 40)  # the sky's light from behind us, into the shadows
    background(job, BASE)
