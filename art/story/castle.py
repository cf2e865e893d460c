"""The castle from outside, for the end of the story: its curtain wall and towers on their hill,
the gate, and the country round it. Built of the same modelled stones as the rooms inside.
"""

from functools import lru_cache

from realm import sun
from storyset import backdrop, sky
from kit.blender import *


def merlons(wall, every=0.9, tall=0.7, thick=0.5, seed=0):
    """Battlements along the top of `wall`: short blocks of wall with gaps between."""
    r = Rng(seed)
    u = 0.15
    while u + every * 0.55 < wall.length:
        a, b = wall.world(u, 0), wall.world(u + every * 0.55, 0)
        ob = Wall(a, b, tall, r.randint(1 << 20)).build(depth=thick)
        ob.location.z = wall.height + wall.base
        u += every


def raised(wall, ob):
    """Walls are built on z = 0; this sets one on the ground it stands on."""
    ob.location.z = wall.base
    return ob


def curtain(a, b, height, seed, arches=(), crenel=True):
    w = Wall(a, b, height, seed)
    w.base = a[2] if len(a) > 2 else 0
    raised(w, w.build(*arches, depth=0.8))
    if crenel:
        merlons(w, seed=seed + 1)
    return w


def tower(centre, radius, height, seed, sides=8, crenel=True):
    """A many-sided tower: a ring of walls, battlements round the top, a dark roof inside them."""
    c = vec(*centre)
    angles = np.linspace(0, 2 * np.pi, sides + 1)
    walls = []
    for k in range(sides):
        # Walls face outward: run clockwise seen from above.
        a = c + radius * vec(np.cos(angles[k + 1]), np.sin(angles[k + 1]), 0)
        b = c + radius * vec(np.cos(angles[k]), np.sin(angles[k]), 0)
        w = Wall(a, b, height, seed + k)
        w.base = c[2]
        raised(w, w.build(depth=0.6))
        if crenel:
            merlons(w, 0.9, 0.7, 0.45, seed + 50 + k)
        walls.append(w)
    build("floor", mat.stone(), [moved(box((radius * 1.5, radius * 1.5, 0.2), tint=0.2), c + (0, 0, height - 0.3))], 0)
    return walls


def hills(seed=121, span=(-200, 200), depth=(3, 400), grass=(0.1, 0.12, 0.05)):
    """Rolling country: grass and bare earth by noise, rising gently to far ridges."""
    x, y = np.meshgrid(np.linspace(*span, 201), np.geomspace(depth[0], depth[1], 200), indexing="ij")
    p = np.c_[x.ravel(), y.ravel(), 0 * x.ravel()]
    p[:, 2] = 3 * noise(p, 0.012, 4) + 0.6 * noise(p, 0.1, 3) + 14 * step(120, 380, p[:, 1]) * (0.5 + noise(p, 0.01, 2))
    n = noise(p, 0.2, 3)
    tint = blend(vec(*grass) * (0.7 + 0.6 * n)[:, None], (0.16, 0.12, 0.08), step(0.2, 0.7, noise(p, 0.05, 3)))
    build("hills", mat.stone(), [(p, quads(*x.shape), tint)], 0)
    return lambda xx, yy: 3 * noise(vec(xx, yy, 0), 0.012, 4) + 0.6 * noise(vec(xx, yy, 0), 0.1, 3)


def castle(front, seed=130, gate=True):
    """The castle's face: a gatehouse between two towers, curtain walls running back to corner
    towers, and the keep rising behind. `front` is the foot of the gate's middle."""
    f = vec(*front)
    parts = {}
    gw, gh = 3.2, 4.2
    arch = Arch(5 - gw / 2, 5 + gw / 2, 0, gh, 1.3, 0.5)
    parts["gate"] = curtain(f + (-5, 0, 0), f + (5, 0, 0), 11, seed, [arch] if gate else [])
    parts["arch"] = arch
    tower(f + (-6.5, 1.5, 0), 2.6, 17, seed + 10)
    tower(f + (6.5, 1.5, 0), 2.6, 17, seed + 20)
    curtain(f + (-9, 2, 0), f + (-24, 10, 0), 10, seed + 30)
    curtain(f + (24, 10, 0), f + (9, 2, 0), 10, seed + 40)
    tower(f + (-26, 11, 0), 3.2, 18, seed + 50)
    tower(f + (26, 11, 0), 3.2, 18, seed + 60)
    # The keep behind: a great square tower with its own battlements.
    k = f + (0, 18, 0)
    for a, b in (((-6, -6), (6, -6)), ((6, -6), (6, 6)), ((6, 6), (-6, 6)), ((-6, 6), (-6, -6))):
        w = Wall(k + (*a, 0), k + (*b, 0), 28, seed + 70 + len(parts))
        w.base = k[2]
        raised(w, w.build(depth=0.8))
        merlons(w, seed=seed + 80 + len(parts))
        parts[f"keep{len(parts)}"] = w
    return parts


@lru_cache(None)
def banner_cloth(colour):
    g = mat.Graph()
    n = g.noise(200, 2, 0.5)
    return g.finish(g.ramp(n, (0.3, 0.85), (0.7, 1.05)), colour, n, 0.0008, 0.85, 0, 0.2)


def banner(top, drop, width, colour, seed):
    """A long banner hanging from a pole on the battlements, stirring a little."""
    r = Rng(seed)
    x, z = np.meshgrid(np.linspace(0, width, 8), np.linspace(0, -drop, 16), indexing="ij")
    y = 0.08 * np.sin(z * 2.2 + r.uniform(0, 6)) * (x / width + 0.3)
    v = np.c_[x.ravel(), y.ravel(), z.ravel()] + top
    tail = (z.ravel() < -drop * 0.85) & (np.abs(x.ravel() - width / 2) < width * 0.3)
    v[tail, 2] -= 0.3 * (1 - np.abs(x.ravel()[tail] - width / 2) / (width * 0.3))
    build("banner", banner_cloth(tuple(colour)), [(v, quads(*x.shape), vec(*colour))], 0)
    build("pole", mat.wood(), [tube([top + (-0.1, 0, 0.3), top + (-0.1, 0, -drop - 1.0)], 0.05)], 0)
