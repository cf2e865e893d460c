"""The knight hall: one set for the hall, its four statues and the rune door, in every state.

Dressed stone in even courses, a chequered floor, crimson and blue banners, and four suits of plate
armour on plinths. The hall is laid out from its own camera (VIEW); each statue is placed so that
the sword and shield it can hold land where the hall's small pictures of them are.
"""

from dataclasses import dataclass, field
from functools import lru_cache

from kit.blender import *
from kit.blender.materials import Graph

VIEW = Camera((0, -1.2, 1.75), pitch=-0.3, focal=820)
DAIS = 0.34  # the rear statues and the door stand two steps up
STATUES = ("fl", "bl", "br", "fr")
FRONT = {"fl": -1, "fr": 1}

# Honey-grey dressed stone, a little warm; no moss, no damp.
ASHLAR = np.array([(0.46, 0.4, 0.32), (0.42, 0.37, 0.3), (0.5, 0.44, 0.35), (0.4, 0.36, 0.31)])
CRIMSON, NAVY, GOLD = (0.32, 0.025, 0.03), (0.03, 0.05, 0.2), (0.62, 0.42, 0.12)


@dataclass
class State:
    """What each statue holds (the defaults are a new game) and whether the door is lit or open."""

    arms: dict = field(
        default_factory=lambda: {"fl": "shield", "bl": "shield", "br": "sword", "fr": "sword"}
    )
    lit: bool = False
    door: float = 0.0  # 0 closed .. 1 open

    def holds(self, statue, kind):
        return kind in self.arms.get(statue, "")


EMPTY = State(arms={})


# Materials of this hall --------------------------------------------------------------------------


@lru_cache(None)
def steel():
    """Burnished plate: dark, blued in the hollows, bright on the edges the light finds."""
    g = Graph()
    n = g.noise(30, 4, 0.7)
    colour = g.ramp(n, (0.3, (0.2, 0.21, 0.23)), (0.7, (0.42, 0.42, 0.43)))
    return g.finish(
        colour, (0.25, 0.25, 0.27), n, 0.0015, g.ramp(n, (0.3, 0.28), (0.7, 0.42)), 1, 0.5
    )


@lru_cache(None)
def gilt():
    g = Graph()
    n = g.noise(40, 3)
    return g.finish(
        g.ramp(n, (0.3, (0.75, 0.55, 0.2)), (0.7, (0.95, 0.75, 0.35))),
        (0.6, 0.4, 0.12),
        n,
        0.001,
        0.35,
        1,
    )


@lru_cache(None)
def cloth():
    """Woven wool; its colour is all in the tint."""
    g = Graph()
    n = g.noise(260, 2, 0.5, (1, 1, 0.25))
    return g.finish(g.ramp(n, (0.3, 0.8), (0.7, 1.05)), (1, 1, 1), n, 0.0008, 0.9, 0, 0.15)



# Architecture -------------------------------------------------------------------------------------


def ashlar(a, b, height, seed, course=0.36, out=0.0, openings=()):
    """A wall of dressed blocks in even courses, joints broken like brickwork. `openings`: (u0, u1,
    z0, z1) spans left out."""
    wall = Wall(a, b, height, seed)
    r = Rng(seed)
    pieces = []
    rows = int(np.ceil(height / course))
    for i in range(rows):
        z0, z1 = i * course, min((i + 1) * course, height)
        u = -r.uniform(0.1, 0.5) if i % 2 else -r.uniform(0.5, 0.8)
        while u < wall.length:
            w = r.uniform(0.62, 0.95)
            mid = (u + w / 2, (z0 + z1) / 2)
            if not any(o[0] < mid[0] < o[1] and o[2] < mid[1] < o[3] for o in openings):
                cell = Camera.active.grain(wall.world(*mid), w)
                v, f, c = stone(
                    (w - 0.012, 0.2, z1 - z0 - 0.012), r.randint(1 << 30), cell, 0.35, 2, 0.012
                )
                c = c / STONES_MEAN * ASHLAR[r.randint(len(ASHLAR))] * r.uniform(0.9, 1.08)
                pieces.append(
                    moved((v, f, c), (mid[0], 0.1 - out, mid[1]), r.normal(0, (0.3, 0.15, 0.3)))
                )
            u += w
    u, z = np.meshgrid(
        np.arange(-0.1, wall.length + 0.1, 0.05), np.arange(-0.1, height + 0.1, 0.05), indexing="ij"
    )
    p = np.c_[u.ravel(), 0.05 + 0 * u.ravel(), z.ravel()]
    pieces.append((p, quads(*u.shape), (0.16, 0.14, 0.11)))
    v, f, c = moved(join(pieces), wall.a, wall.rot)
    # Soot above the fires and a darker foot, by world height.
    c = (
        c
        * (0.82 + 0.22 * step(0, 0.6, v[:, 2]))[:, None]
        * (1 - 0.25 * step(2.6, 4.5, v[:, 2]))[:, None]
    )
    build("ashlar", mat.stone(), [(v, f, c)], 0)
    return wall


from kit.blender.masonry import STONES  # noqa: E402

STONES_MEAN = STONES.mean()


def chequer(x0, y0, x1, y1, z=0.0, size=0.6, seed=11):
    """Polished floor slabs, cream and slate in turn."""
    r, pieces = Rng(seed), []
    for i, x in enumerate(np.arange(x0, x1, size)):
        for j, y in enumerate(np.arange(y0, y1, size)):
            cell = Camera.active.grain(vec(x, y, z), size)
            v, f, c = stone(
                (size - 0.01, size - 0.01, 0.1), r.randint(1 << 30), cell, 0.15, 1, 0.008
            )
            tone = np.array((0.62, 0.56, 0.46)) if (i + j) % 2 else np.array((0.13, 0.13, 0.14))
            pieces.append(
                moved((v, f, c / STONES_MEAN * tone), (x + size / 2, y + size / 2, z - 0.05))
            )
    return build("floor", mat.stone(), pieces, 0)


def banner(width, drop, colour, seed, device=True):
    """A banner hung from a gilt rod: its origin the middle of the rod, the cloth falling in -z with
    soft vertical folds, a gold border and a gold chevron, cut to a swallowtail."""
    r = Rng(seed)
    n, m = 28, 60
    u, t = np.meshgrid(np.linspace(-0.5, 0.5, n), np.linspace(0, 1, m), indexing="ij")
    tail = 0.12 * (1 - abs(2 * u)) * 2  # swallowtail: the middle rises
    z = -t * (drop - drop * tail * 0.7)
    x = u * width
    y = 0.025 * np.sin(u * np.pi * r.uniform(5, 7) + r.uniform(0, 6)) * (0.4 + t) - 0.02 * t
    p = np.c_[x.ravel(), y.ravel(), z.ravel()]
    c = np.tile(np.array(colour, float), (len(p), 1))
    uu, tt = u.ravel(), (z.ravel() / -drop)
    border = (abs(uu) > 0.42) | (tt < 0.06)
    chevron = abs(tt - (0.5 - 0.5 * abs(uu))) < 0.07 if device else tt < 0
    roundel = np.hypot(uu * width, (tt - 0.3) * drop) < 0.1 * width if device else tt < 0
    c[border | chevron | roundel] = GOLD
    c = c * (0.85 + 0.3 * (y.ravel() / 0.05 + 0.5))[:, None]
    face = quads(n, m)
    cloth_ob = build("banner", cloth(), [(p, face, c), (p + (0, 0.004, 0), face[:, ::-1], c * 0.6)])
    rod = build(
        "rod",
        gilt(),
        [
            tube([(-width * 0.6, 0.01, 0.02), (width * 0.6, 0.01, 0.02)], 0.018),
            moved(egg_ball(0.035), (-width * 0.6, 0.01, 0.02)),
            moved(egg_ball(0.035), (width * 0.6, 0.01, 0.02)),
        ],
    )
    return group("banner", cloth_ob, rod)


def egg_ball(radius):
    return sculpt(
        lambda p: egg(p, vec(0, 0, 0), (radius,) * 3),
        (-radius * 1.3,) * 3,
        (radius * 1.3,) * 3,
        radius / 5,
    )


def brazier(height):
    """An iron bowl of coals on three legs; the origin at its foot, the flame's base `height` up."""
    irons = [
        moved(ring(0.13, 0.012, flat=1.5), (0, 0, height)),
        sculpt(
            lambda p: carve(
                0.01,
                egg(p, vec(0, 0, height), (0.14, 0.14, 0.09)),
                egg(p, vec(0, 0, height + 0.02), (0.125, 0.125, 0.085)),
                p[..., 2] - height,
            ),
            (-0.16, -0.16, height - 0.11),
            (0.16, 0.16, height + 0.02),
            0.008,
        ),
    ]
    for a in (0, 120, 240):
        d = np.array((np.cos(np.radians(a)), np.sin(np.radians(a)), 0))
        irons.append(
            tube(
                spline(
                    [
                        d * 0.2,
                        d * 0.12 + (0, 0, height * 0.4),
                        d * 0.06 + (0, 0, height * 0.85),
                        d * 0.1 + (0, 0, height),
                    ]
                ),
                0.014,
            )
        )
    coals = [
        moved(box((0.05,) * 3, 0.012, vec(5, 1.1, 0.12) * u), (*xy, height - 0.005), (0, 0, 40 * u))
        for u, xy in zip(
            np.linspace(0.2, 1, 9), np.random.default_rng(3).uniform(-0.07, 0.07, (9, 2))
        )
    ]
    return group("brazier", build("iron", mat.iron(0.3), irons), build("coals", mat.glow(), coals))


# The knights ----------------------------------------------------------------------------------------
# A suit of plate armour standing at ease, 2 m from foot to crest, facing -y. Its right hand (at -x,
# seen on the left) hangs a little away from the body to hold a sword point up and out; its left
# hand rests on the top of a tall shield standing before the left leg.

SWORD_HAND = vec(-0.36, -0.06, 0.8)
SHIELD_AT = vec(0.27, -0.2, 0.72)  # the middle of the shield's face


def armour_field(p):
    ri = lambda a, b, r: rod(p, vec(*a), vec(*b), r)  # noqa: E731
    eg = lambda c, r: egg(p, vec(*c), r)  # noqa: E731
    parts = []
    for s in (-1, 1):
        x = 0.12 * s
        parts += [
            eg((x, -0.05, 0.045), (0.065, 0.14, 0.05)),  # sabaton
            ri((x, 0, 0.1), (x, 0, 0.5), 0.058),  # greave
            eg((x, -0.02, 0.53), (0.075, 0.075, 0.07)),  # knee cop
            ri((x, 0, 0.56), (x * 0.95, 0, 0.92), 0.075),  # cuisse
        ]
    hand = SWORD_HAND
    parts += [
        eg((0, 0.0, 1.3), (0.22, 0.15, 0.3)),  # breastplate
        eg((0, -0.03, 1.25), (0.2, 0.15, 0.22)),
        eg((0, 0, 0.98), (0.2, 0.14, 0.16)),  # fauld
        eg((0, 0, 0.86), (0.21, 0.14, 0.1)),  # tassets
        ri((0, 0, 1.5), (0, 0, 1.62), 0.075),  # gorget
        eg((0, 0, 1.58), (0.12, 0.12, 0.06)),
        eg((-0.25, 0, 1.5), (0.12, 0.12, 0.1)),  # pauldrons
        eg((0.25, 0, 1.5), (0.12, 0.12, 0.1)),
        ri((-0.28, 0, 1.45), (-0.33, -0.02, 1.16), 0.055),  # right arm
        eg((-0.33, -0.03, 1.15), (0.06, 0.07, 0.06)),
        ri((-0.33, -0.02, 1.14), hand + (0, 0, 0.06), 0.05),
        eg(hand, (0.05, 0.055, 0.06)),  # gauntlet
        ri((0.28, 0, 1.45), (0.31, -0.04, 1.16), 0.055),  # left arm
        eg((0.31, -0.05, 1.15), (0.06, 0.07, 0.06)),
        ri((0.31, -0.05, 1.14), (0.28, -0.2, 1.08), 0.05),
        eg((0.28, -0.23, 1.07), (0.055, 0.06, 0.05)),
    ]
    body = melt(0.03, *parts)
    helm = melt(
        0.02,
        eg((0, 0, 1.76), (0.125, 0.14, 0.165)),
        eg((0, -0.04, 1.72), (0.11, 0.12, 0.12)),
        ri((0, -0.13, 1.66), (0, -0.12, 1.86), 0.018),  # the ridge down the face
        ri((0, -0.1, 1.92), (0, 0.12, 1.9), 0.02),
    )  # crest
    slit = np.maximum(abs(p[..., 2] - 1.79) - 0.012, abs(p[..., 0]) - 0.085)
    slit = np.maximum(slit, -p[..., 1] - 0.05)
    helm = carve(0.004, helm, slit)
    # Lames: shallow grooves round the limbs and the fauld, so the plates read as plates.
    z = p[..., 2]
    lames = (np.abs(((z - 0.8) / 0.07) % 1 - 0.5) < 0.08) & (z > 0.8) & (z < 1.05)
    lames |= (np.abs(((z - 1.45) / 0.05) % 1 - 0.5) < 0.1) & (np.abs(p[..., 0]) > 0.17) & (z > 1.42)
    return np.minimum(body, helm) + 0.004 * lames


def knight(cell=0.012):
    v, f, _ = sculpt(armour_field, (-0.48, -0.32, -0.02), (0.48, 0.22, 2.02), cell)
    shade = 0.9 + 0.2 * step(0.2, 1.9, v[:, 2])
    suit = build("knight", steel(), [(v, f, np.c_[shade, shade, shade * 1.03])])
    trim = build(
        "trim",
        gilt(),
        [
            moved(ring(0.11, 0.008, flat=1.5), (0, 0, 1.62)),
            moved(ring(0.18, 0.01, flat=1.5), (0, 0, 1.06), (0, 0, 0), (1, 0.72, 1)),
            tube([(0, -0.14, 1.7), (0, -0.1, 1.93), (0, 0.12, 1.91)], 0.012),
        ],
    )
    return group("knight", suit, trim)


def plinth(width, height, seed):
    """A moulded stone block, its top at `height`, the knight's name plate gilt on its face."""
    r = Rng(seed)
    cell = Camera.active.grain(vec(0, 0, 0), width)
    parts = []
    for z0, z1, w in (
        (0, 0.12, width + 0.12),
        (0.12, height - 0.12, width),
        (height - 0.12, height, width + 0.1),
    ):
        v, f, c = stone((w, w * 0.8, z1 - z0), r.randint(1 << 30), cell, 0.3, 2, 0.015)
        parts.append(moved((v, f, c / STONES_MEAN * ASHLAR[2] * 1.05), (0, 0, (z0 + z1) / 2)))
    slab = build("plinth", mat.stone(), parts)
    plate = build(
        "plate",
        gilt(),
        [moved(box((width * 0.5, 0.01, 0.08)), (0, -width * 0.4 - 0.005, height * 0.55))],
    )
    return group("plinth", slab, plate)


def sword():
    """Origin in the grip; the blade along +z."""
    blade = sculpt(
        lambda p: np.maximum(
            np.maximum(
                abs(p[..., 0])
                - 0.028 * (1 - 0.6 * step(0.2, 1.0, p[..., 2]))
                + 0.25 * np.maximum(p[..., 2] - 0.98, 0) * 0
                - 0.0,
                abs(p[..., 1]) - 0.007 * (1 - abs(p[..., 0]) / 0.03),
            ),
            np.maximum(0.12 - p[..., 2], p[..., 2] - 1.0 + 0.8 * abs(p[..., 0])),
        ),
        (-0.04, -0.012, 0.1),
        (0.04, 0.012, 1.02),
        0.004,
    )
    guard = [
        tube(spline([(-0.16, 0, 0.13), (-0.08, 0, 0.11), (0.08, 0, 0.11), (0.16, 0, 0.13)]), 0.013),
        moved(egg_ball(0.03), (0, 0, -0.11)),
    ]
    grip = [tube([(0, 0, -0.09), (0, 0, 0.1)], 0.016)]
    return group(
        "sword",
        build("blade", steel(), [blade]),
        build("guard", gilt(), guard),
        build("grip", mat.wood(), grip),
    )


def shield(colour=CRIMSON):
    """A heater shield, face toward -y, its origin the middle of the face; 0.52 wide, 0.8 tall."""

    def outline(p):
        x, z = p[..., 0], p[..., 2]
        top = np.maximum(abs(x) - 0.26, np.maximum(z - 0.4, 0.15 - z))
        arcs = np.maximum(np.hypot(x + 0.5, z - 0.15) - 0.76, np.hypot(x - 0.5, z - 0.15) - 0.76)
        arcs = np.maximum(arcs, z - 0.15)
        return np.minimum(top, arcs)

    def solid(p):
        y = p[..., 1] + 0.12 * p[..., 0] ** 2 * 2  # curved back round the arm
        return np.maximum(outline(p), abs(y) - 0.014)

    def tint(v):
        x, z = v[:, 0], v[:, 2]
        c = np.tile(np.array(colour, float), (len(v), 1))
        rim = outline(v) > -0.028
        pale = (abs(x) < 0.05) | (abs(z - 0.22) < 0.04)  # a gold cross
        c[pale | rim] = GOLD
        return c

    cell = max(0.006, Camera.active.grain(vec(0, 0, 0), 0.4) if Camera.active else 0.006)
    face = sculpt(solid, (-0.3, -0.05, -0.45), (0.3, 0.05, 0.45), min(cell, 0.01), tint)
    return group(
        "shield",
        build("shield", mat.plain(0.45), [face]),
        build("boss", gilt(), [moved(egg_ball(0.05), (0, -0.02, 0.05), (0, 0, 0), (1, 0.5, 1))]),
    )


def arm(ob, kind, statue_scale=1):
    """Puts a sword or shield into a knight's hands, in the knight's own frame."""
    if kind == "sword":
        # Point up and out, 28 degrees from upright, the grip in the right gauntlet.
        return put(sword(), SWORD_HAND, (0, -28, 0))
    return put(shield(), SHIELD_AT, (4, 0, 0))


class Statue:
    """A knight on its plinth, with what it holds, placed at `foot` (the plinth's foot) turned `yaw`."""

    def __init__(self, name, foot, yaw, scale, holds=(), cell=0.012, plinth_h=0.5):
        self.name, self.scale, self.yaw = name, scale, yaw
        self.knight = knight(cell)
        self.parts = {k: arm(self.knight, k) for k in holds}
        for ob in self.parts.values():
            ob.parent = self.knight
        put(self.knight, (0, 0, plinth_h))
        self.plinth = plinth(0.7, plinth_h, hash(name) % 97)
        self.root = put(group("statue " + name, self.knight, self.plinth), foot, (0, 0, yaw), scale)
        self.plinth_h = plinth_h

    def local(self, p):
        """A point of the knight's own frame in the world."""
        return np.array(self.root.matrix_world @ Vector(vec(*p) + (0, 0, self.plinth_h)))


# The hall ----------------------------------------------------------------------------------------

BACK, SIDE, HEIGHT = 15.5, 5.3, 7.0
FIRES = {  # the hall's eight flames, as the hall sees them, and how deep each brazier stands
    (281, 350): 9.6, (324, 345): 9.6, (419, 317): 13.9, (492, 317): 14.2,
    (644, 317): 14.2, (716, 317): 13.9, (809, 345): 9.6, (853, 350): 9.6,
}
PLACES = {"fl": (-4.35, 11.0, 0.0), "bl": (-2.35, 14.4, DAIS), "br": (2.35, 14.4, DAIS), "fr": (4.35, 11.0, 0.0)}


class Hall:
    """The built hall. `view`: the camera the set is built for (the mesh grain follows it);
    `fires`: build the hall's eight braziers (the close-ups stand their own two)."""

    def __init__(self, job, state=EMPTY, fires=True, close=None):
        self.job, self.state, self.close = job, state, close
        for own in (steel, gilt, cloth):  # reset() empties only the kit's own caches
            own.cache_clear()
        self.statues = {}
        self.build(fires)

    def build(self, fires):
        s = self.state
        door_w, door_h = 2.3, 3.5
        back = ashlar((-SIDE, BACK), (SIDE, BACK), HEIGHT, 21, 0.42,
                      openings=[(SIDE - door_w / 2, SIDE + door_w / 2, DAIS - 0.1, DAIS + door_h)])
        ashlar((-SIDE, -1.5), (-SIDE, BACK), HEIGHT, 22, 0.42)
        ashlar((SIDE, BACK), (SIDE, -1.5), HEIGHT, 23, 0.42)
        self.back = back
        chequer(-SIDE, -1.5, SIDE, BACK, 0, 0.75)
        # The dais: two steps up to the rear statues and the door.
        for i, (y0, z) in enumerate(((BACK - 2.4, DAIS / 2), (BACK - 2.0, DAIS))):
            cell = Camera.active.grain(vec(0, y0, z), 3)
            pieces = []
            for x in np.arange(-3.4, 3.4, 0.85):
                v, f, c = stone((0.84, BACK - y0, z), 31 + i * 10 + int(x * 3), cell, 0.25, 2, 0.01)
                pieces.append(moved((v, f, c / STONES_MEAN * ASHLAR[1]), (x + 0.425, (y0 + BACK) / 2, z / 2)))
            build("step", mat.stone(), pieces)
        # Pilasters between the bays and a moulded string course.
        for x in (-3.6, 3.6, -1.55, 1.55):
            cell = Camera.active.grain(vec(x, BACK, 3), 3)
            pieces = [moved(stone((0.55, 0.3, 0.5), 50 + i, cell, 0.3, 2, 0.012), (x, BACK - 0.12, 0.25 + 0.5 * i)) for i in range(int(HEIGHT / 0.5))]
            build("pilaster", mat.stone(), [(v, f, c / STONES_MEAN * ASHLAR[2]) for v, f, c in pieces])
        self.door()
        self.banners()
        beams = [moved(box((2 * SIDE + 0.4, 0.35, 0.45), 0.02, 0.8), (0, y, HEIGHT - 0.2)) for y in np.arange(0.5, BACK, 1.6)]
        beams.append(moved(box((2 * SIDE + 0.4, BACK + 2, 0.1), 0.01, 0.35), (0, BACK / 2, HEIGHT + 0.05)))
        build("ceiling", mat.wood(), beams)
        for name in STATUES:
            self.statue(name, s)
        if fires:
            for (x, y), depth in FIRES.items():
                ground = DAIS if depth > 12 else 0
                top = VIEW.hit(x, y, (0, depth, 0), (0, 1, 0))
                put(brazier(top[2] - ground), (top[0], depth, ground))
        self.lights(fires)

    def door(self):
        s, w, h = self.state, 2.3, 3.5
        frame = []
        cell = Camera.active.grain(vec(0, BACK, 2), 2.5)
        for i, a in enumerate(np.linspace(-80, 80, 9)):
            t = np.radians(a)
            frame.append(moved(stone((0.34, 0.5, 0.3), 70 + i, cell, 0.25, 1, 0.01),
                               (1.3 * np.sin(t), BACK - 0.05, DAIS + h - 1.15 + 1.3 * np.cos(t)), (0, a, 0)))
        for side in (-1, 1):
            for i in range(6):
                frame.append(moved(stone((0.34, 0.5, 0.38), 80 + i + side, cell, 0.25, 1, 0.01),
                                   (side * 1.32, BACK - 0.05, DAIS + 0.19 + 0.39 * i)))
        build("door frame", mat.stone(), [(v, f, c / STONES_MEAN * ASHLAR[2] * 1.1) for v, f, c in frame])
        self.door_leaf = rune_door(w - 0.3, h - 0.05, s.lit, s.door)
        put(self.door_leaf, (0, BACK + 0.05, DAIS))

    def banners(self):
        for i, x in enumerate((-4.6, -0.55 - 2.0, 2.55, 4.6)):
            pass
        for i, (x, y) in enumerate(((-2.6, BACK - 0.12), (2.6, BACK - 0.12))):
            put(banner(0.9, 3.0, (CRIMSON, NAVY)[i], 90 + i), (x, y, 5.6))
        for i, y in enumerate((4.5, 8.0, 12.6)):
            for side in (-1, 1):
                put(banner(1.0, 3.4, (NAVY, CRIMSON)[(i + (side > 0)) % 2], 95 + i * 2 + side), (side * (SIDE - 0.12), y, 5.8), (0, 0, 90 * side))

    def statue(self, name, s):
        x, y, z = PLACES[name]
        holds = [k for k in ("sword", "shield") if s.holds(name, k)] if self.close == name else []
        cell = 0.006 if self.close == name else 0.014
        st = Statue(name, (x, y, z), 0, 1.12 if name in FRONT else 1.3, holds, cell, 0.55)
        self.statues[name] = st
        if self.close != name:
            self.hall_arms(name, st, s)

    def hall_arms(self, name, st, s):
        """From afar each arm is fitted to its own small picture, in a plane just before its knight."""
        plane = dict(origin=(0, PLACES[name][1] - 0.35, 0), normal=(0, 1, 0))
        if name == "fr":
            both = s.holds("fr", "sword") and s.holds("fr", "shield")
            rect = self.job.rect("knightroom", "knightfrswordshieldafar.jpg").grown(-4)
            if s.holds("fr", "sword"):
                sw = put(sword(), (0, 0, 0), (0, 12 if both else 0, 0))
                VIEW.fit(sw, Rect(rect.x + (8 if both else 0), rect.y, rect.w * (0.5 if both else 1), rect.h), 0.95, **plane)
            if s.holds("fr", "shield"):
                sh = put(shield(), (0, 0, 0), (4, 0, 0))
                r2 = Rect(rect.x - (6 if both else 0), rect.y + (14 if both else 0), rect.w * (0.8 if both else 1), rect.h * (0.7 if both else 1))
                VIEW.fit(sh, r2, 0.95, origin=(0, PLACES[name][1] - 0.5, 0), normal=(0, 1, 0))
            return
        for kind in ("sword", "shield"):
            if s.holds(name, kind):
                ob = put(sword() if kind == "sword" else shield(), (0, 0, 0), (0, -10, 0) if kind == "sword" else (4, 0, 0))
                rect = self.job.rect("knightroom", f"knight{name}{kind}afar.jpg").grown(-3)
                VIEW.fit(ob, rect, 0.95, **plane)

    def lights(self, fires):
        # Warm from the braziers, a pair at a time; cool from a high window behind the camera.
        for x, y, z in ((-3.3, 9.2, 1.6), (3.3, 9.2, 1.6), (-1.6, 13.6, 2.3), (1.6, 13.6, 2.3)):
            light((x, y, z), TORCH, 260 if fires else 0.01, 0.15, haze=2.5)
        light((0, 3.0, 6.5), MOON, 420, 1.2, (0, 12, 0), 60, haze=0.5)
        light((0, 12.5, 3.2), (1, 0.7, 0.45), 160, 0.8, haze=1.5)


def rune_door(w, h, lit=False, opened=0.0):
    """The rune door: two oak leaves under an arched head, banded in iron, a stone panel of runes
    between them. Its origin the middle of its sill."""
    r = Rng(41)
    planks = []
    for side in (-1, 1):
        for i in range(5):
            x0 = side * (i + 0.5) * w / 10
            top = h - 1.15 + np.sqrt(max(1.15 ** 2 - x0 ** 2, 0.01)) - 0.05
            planks.append(moved(box((w / 10 - 0.01, 0.08, top), 0.01, r.uniform(0.75, 1.1)), (x0, 0, top / 2)))
    leaf = build("door", mat.wood(), planks)
    bands = build("bands", mat.iron(0.35), [moved(box((w, 0.1, 0.09), 0.01), (0, -0.01, z)) for z in (0.5, 1.5, 2.6)])
    panel = build("rune panel", mat.stone(), [moved(box((1.3, 0.12, 2.1), 0.02, (0.5, 0.47, 0.42)), (0, -0.04, 1.65))])
    runes = rune_marks((0, -0.105, 1.65), 1.1, 1.9, lit)
    return group("rune door", leaf, bands, panel, runes)


def rune_marks(centre, w, h, lit):
    """Angular runes cut in the panel in three columns; dark grooves, or glowing red when lit."""
    r = Rng(43)
    strokes = []
    for col in (-1, 0, 1):
        for row in range(5):
            cx, cz = col * w / 3, h / 2 - (row + 0.5) * h / 5
            stem = r.uniform(-0.05, 0.05)
            strokes.append([(cx + stem, cz - 0.15), (cx + stem, cz + 0.15)])
            for _ in range(r.randint(1, 3)):
                a = (cx + stem, cz + r.uniform(-0.12, 0.12))
                strokes.append([a, (a[0] + r.choice((-1, 1)) * 0.12, a[1] + r.uniform(-0.12, 0.12))])
    pieces = [tube([(x, 0, z) for x, z in s], 0.018, 4) for s in strokes]
    pieces = [moved(p, centre) for p in pieces]
    if lit:
        g = Graph()
        m = g("OutputMaterial", {0: g("Emission", {0: (1.0, 0.18, 0.06, 1), 1: 18})})
        return build("runes", m, pieces)
    return build("runes", mat.iron(0.2), [(v, f, 0.25) for v, f, _ in pieces])
