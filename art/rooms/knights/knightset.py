"""The knight hall: one set for the hall, its four statues and the rune door, in every state.

Dressed stone in even courses, a chequered floor, crimson and blue banners, and four full suits of
plate on plinths, each under a blank wall plate and between two iron braziers, the same in the hall
and in the statue's close-up. The hall is laid out from its own camera (VIEW). Each statue's sword
and shield are fitted to the hall's small pictures of them and the statue is posed to hold them
there, so the hall is drawn empty-handed and the small pictures put the arms into the statues'
hands.

The door carries the hall's plan: a frame with a door sign at its head (the rear wall), and at its
four corners the sign of what each statue must hold, by the one glyph function `rune`.
"""

from dataclasses import dataclass, field
from functools import lru_cache

from kit.blender import *
from kit import files
from kit.blender.materials import Graph
from kit.emitters import emitters

import plate

VIEW = Camera((0, -1.2, 1.75), pitch=-0.3, focal=820)
DAIS = 0.34  # the rear statues and the door stand two steps up
STATUES = ("fl", "bl", "br", "fr")
FRONT = {"fl": -1, "fr": 1}

# Honey-grey dressed stone, a little warm; no moss, no damp.
ASHLAR = np.array([(0.46, 0.4, 0.32), (0.42, 0.37, 0.3), (0.5, 0.44, 0.35), (0.4, 0.36, 0.31)])
CRIMSON, NAVY, GOLD = (0.32, 0.025, 0.03), (0.03, 0.05, 0.2), (0.62, 0.42, 0.12)
SURCOAT = (0.035, 0.06, 0.24)
RUNE_LIT = (1.0, 0.12, 0.03)


# The runes ---------------------------------------------------------------------------------------
# One glyph set for the door's plan, its glow, the hall's small door and the close-ups' signs.
# A glyph is a list of shapes in a square of half-width 1, y up:
#   ("stroke", [(x, y), ...])  a line of the given points
#   ("ring", r)                an open ring of radius r about the middle
#   ("dot", r)                 a solid disc of radius r

SIGN = {"circle": "nothing", "dot": "shield", "line": "sword", "cross": "sword and shield"}
PLAN = {"bl": "line", "br": "cross", "fl": "circle", "fr": "dot"}  # the winning hall


def rune(kind):
    """The sign of what a statue holds: nothing an open ring, a shield a small solid dot, a sword
    an upright line, both a cross."""
    if kind == "circle":
        return [("ring", 0.6)]
    if kind == "dot":
        return [("dot", 0.3)]
    if kind == "line":
        return [("stroke", [(0, -0.82), (0, 0.82)])]
    if kind == "cross":
        return [("stroke", [(0, -0.82), (0, 0.82)]), ("stroke", [(-0.82, 0), (0.82, 0)])]
    raise ValueError(kind)


def door_sign():
    """The door at the head of the plan: a little arched doorway."""
    arc = [(0.5 * np.sin(t), 0.2 + 0.5 * np.cos(t)) for t in np.linspace(-np.pi / 2, np.pi / 2, 9)]
    return [("stroke", [(-0.5, -0.7)] + arc + [(0.5, -0.7), (-0.5, -0.7)])]


def glyph_forms(shapes, centre, size, width, depth, tint=1):
    """Meshes of a glyph standing in the x-z plane, face toward -y: `size` the half-width of its
    square, `width` the stroke width, `depth` how far it stands proud."""
    cx, cy, cz = centre
    out = []
    for i, shape in enumerate(shapes):
        depth = depth * (1 - 0.08 * (i > 0))
        if shape[0] == "stroke":
            pts = [np.array((cx + x * size, cy, cz + y * size)) for x, y in shape[1]]
            for a, b in zip(pts, pts[1:]):
                d = b - a
                length = np.linalg.norm(d) + width * 0.9
                tilt = -np.degrees(np.arctan2(d[2], d[0]))
                out.append(moved(box((length, depth, width), min(width, depth) * 0.3, tint),
                                 (a + b) / 2, (0, tilt, 0)))
        elif shape[0] == "ring":
            v, f, _ = ring(shape[1] * size, width / 2, flat=depth / width, n=40)
            out.append(moved((v, f, tint), (cx, cy, cz), (90, 0, 0)))
        elif shape[0] == "dot":
            r = shape[1] * size
            v, f, _ = tube([(cx, cy + depth / 2, cz), (cx, cy - depth / 2, cz)], r, 28)
            out.append((v, f, tint))
    return out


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
    f = quads(*u.shape)
    for o in openings:  # the mortar behind the blocks stops at an opening
        keep = ~((p[f].mean(1)[:, 0] > o[0]) & (p[f].mean(1)[:, 0] < o[1])
                 & (p[f].mean(1)[:, 2] > o[2]) & (p[f].mean(1)[:, 2] < o[3]))
        f = f[keep]
    pieces.append((p, f, (0.16, 0.14, 0.11)))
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


def brazier(height, rim=0.17):
    """The hall's fire stand, the one kind in every view of it: a wrought-iron bowl of coals on
    three splayed legs braced by a ring; the origin at its foot, the flame's base `height` up."""
    irons = [
        moved(ring(rim, 0.014, flat=1.5, n=32), (0, 0, height)),
        moved(ring(rim * 0.75, 0.01, flat=1.5, n=28), (0, 0, height - 0.07)),
        sculpt(
            lambda p: carve(
                0.01,
                egg(p, vec(0, 0, height), (rim + 0.01, rim + 0.01, 0.1)),
                egg(p, vec(0, 0, height + 0.02), (rim - 0.005, rim - 0.005, 0.095)),
                p[..., 2] - height,
            ),
            (-rim - 0.03, -rim - 0.03, height - 0.12),
            (rim + 0.03, rim + 0.03, height + 0.02),
            0.008,
        ),
        moved(ring(0.11, 0.009, flat=1.2, n=24), (0, 0, height * 0.38)),
    ]
    for a in (30, 150, 270):
        d = np.array((np.cos(np.radians(a)), np.sin(np.radians(a)), 0))
        irons.append(tube(spline([d * 0.24, d * 0.15 + (0, 0, height * 0.3), d * 0.07 + (0, 0, height * 0.7),
                                  d * rim * 0.8 + (0, 0, height - 0.06)]), 0.016))
        irons.append(moved(egg_ball(0.03), d * 0.24 + (0, 0, 0.015)))  # its foot
    coals = [
        moved(box((0.06,) * 3, 0.012, vec(5, 1.1, 0.12) * u), (*xy, height - 0.005), (0, 0, 40 * u))
        for u, xy in zip(
            np.linspace(0.2, 1, 11), np.random.default_rng(3).uniform(-rim * 0.55, rim * 0.55, (11, 2))
        )
    ]
    return group("brazier", build("iron", mat.iron(0.3), irons), build("coals", mat.glow(), coals))


# The knights ----------------------------------------------------------------------------------------
# Each statue is a full suit of plate (plate.py), the coffin's knight's own suit stood up, on a
# moulded plinth. Its right hand (at -x, seen on the left) holds a sword upright at its side, the
# fist at the belt and the point over the helm; its left forearm carries a shield before its
# flank. Where the hands are is the statue's pose, the same in the hall and in its close-up.

REST_SWORD = vec(-0.4, -0.14, 1.05)  # the sword fist, in the knight's frame: the hall sizes from it
# How each statue holds its sword, in the hall and close up: leaning a little out, its edge turned
# half toward the viewer, so the guard crosses the blade before the fist at a slant.
SWORD_TURN = (0, -5, 55)


def knight(hands, grips, cell=0.012, bright=0.8):
    """A suit of plate posed with its hands at `hands` {-1: right hand, 1: left hand} (its own
    frame), round grips along `grips`."""
    return plate.suit(hands, grips, cell, bright)

def plinth(width, height, seed):
    """A moulded stone block, its top at `height`, a gilt plate on its face."""
    r = Rng(seed)
    cell = Camera.active.grain(vec(0, 0, 0), width)
    parts = []
    for z0, z1, w in (
        (0, 0.1, width + 0.12),
        (0.1, height - 0.09, width),
        (height - 0.09, height, width + 0.1),
    ):
        v, f, c = stone((w, w * 0.8, z1 - z0), r.randint(1 << 30), cell, 0.3, 2, 0.015)
        parts.append(moved((v, f, c / STONES_MEAN * ASHLAR[2] * 1.05), (0, 0, (z0 + z1) / 2)))
    slab = build("plinth", mat.stone(), parts)
    plate = build(
        "plate",
        gilt(),
        [moved(box((width * 0.45, 0.01, 0.07)), (0, -width * 0.4 - 0.005, height * 0.5))],
    )
    return group("plinth", slab, plate)


def sword(broad=1.0, blade_material=None, guard_span=1.0):
    """A long sword, its origin in the middle of the grip, the blade along +z: 1.1 m in all.
    `broad` thickens the blade, the guard and the pommel, `guard_span` widens the guard, and
    `blade_material` (steel by default) can brighten the blade, for a sword seen from far off."""
    def blade_field(p):
        x, y, z = p[..., 0], p[..., 1], p[..., 2]
        half = 0.04 * broad * (1 - 0.5 * step(0.15, 0.95, z))
        tip = 0.95 + (half - np.abs(x)) * 2.6 / broad
        edge = np.abs(y) - 0.009 * broad * (1 - np.abs(x) / (0.045 * broad)).clip(0.25)
        return np.maximum(np.maximum(np.abs(x) - half, edge), np.maximum(0.12 - z, z - tip))

    blade = sculpt(blade_field, (-0.05 * broad, -0.013 * broad, 0.1), (0.05 * broad, 0.013 * broad, 1.02),
                   0.003 * broad)
    guard = [
        tube(spline([(-0.17 * guard_span, 0, 0.15), (-0.08 * guard_span, 0, 0.11), (0.08 * guard_span, 0, 0.11),
                     (0.17 * guard_span, 0, 0.15)]), 0.02 * broad),
        moved(egg_ball(0.04 * broad), (0, 0, -0.12), (0, 0, 0), 1),
        moved(egg_ball(0.022 * broad), (0, 0, 0.115)),
    ]
    grip = [tube([(0, 0, -0.09), (0, 0, 0.1)], 0.02 * broad)]
    return group(
        "sword",
        build("blade", blade_material or steel(), [blade]),
        build("guard", gilt(), guard),
        build("grip", mat.wood(), grip),
    )


def shield_outline(p):
    x, z = p[..., 0], p[..., 2]
    top = np.maximum(abs(x) - 0.26, np.maximum(z - 0.4, 0.15 - z))
    arcs = np.maximum(np.hypot(x + 0.5, z - 0.15) - 0.76, np.hypot(x - 0.5, z - 0.15) - 0.76)
    arcs = np.maximum(arcs, z - 0.15)
    return np.minimum(top, arcs)


def shield():
    """A heater shield, face toward -y, its origin the middle of the face; 0.52 wide, 0.8 tall:
    crimson, rimmed in gold, a gold chevron across it."""

    def solid(p):
        y = p[..., 1] + 0.25 * p[..., 0] ** 2  # curved back round the arm
        return np.maximum(shield_outline(p), abs(y) - 0.016)

    def tint(v):
        x, z = v[:, 0], v[:, 2]
        c = np.tile(np.array((0.55, 0.035, 0.03)), (len(v), 1))
        rim = shield_outline(v) > -0.03
        chevron = abs(z - (0.02 - 0.55 * abs(x))) < 0.065
        c[chevron | rim] = np.array(GOLD) * 1.25
        return c

    face = sculpt(solid, (-0.3, -0.06, -0.45), (0.3, 0.05, 0.45), 0.006, tint)
    return group(
        "shield",
        build("shield", mat.plain(0.42), [face]),
        build("boss", gilt(), [moved(egg_ball(0.045), (0, -0.018, 0.2), (0, 0, 0), (1, 0.5, 1))]),
    )


def delete(ob):
    for o in [*ob.children_recursive, ob]:
        bpy.data.objects.remove(o, do_unlink=True)


class Statue:
    """A knight on its plinth posed to hold a sword and a shield where the hall (or a close-up)
    shows them; the arms are kept only when the statue holds them.

    `root`: (x, y, z, scale) of the plinth's foot. `sword_rect`, `shield_rect`: where the arms go on
    screen, fitted in planes before the knight, `ahead` (sword, shield) of it. `tilt`: how far the
    sword leans out from upright; `sword_turn`, `shield_turn`, when given, turn them outright (a
    sword held point down, a shield turned to the side); `broad`, `blade`, `guard_span`: the
    sword's broadness, blade material and guard; `grip`: where along its grip the right hand holds
    the sword; `hand`: where the left hand holds the shield, in the shield's own frame; `bright`
    how pale the steel is."""

    PLINTH = 0.36

    def __init__(self, name, camera, root, sword_rect, shield_rect, holds, cell, tilt=-12,
                 sword_turn=None, shield_turn=(6, 0, 0), ahead=(0.2, 0.36), broad=1.0, blade=None,
                 guard_span=1.0, grip=0.0, hand=(-0.02, 0.07, 0.04), bright=0.8):
        self.name = name
        x, y, z, s = root
        self.scale = s
        base = vec(x, y, z + self.PLINTH * s)
        sy, hy = y - ahead[0] * s, y - ahead[1] * s
        sw = put(sword(broad, blade, guard_span), (x, sy, z + s), sword_turn or (0, tilt, 0))
        camera.fit(sw, sword_rect, 0.97, origin=(0, sy, 0), normal=(0, 1, 0))
        sh = put(shield(), (x, hy, z + s), shield_turn)
        camera.fit(sh, shield_rect, 0.97, origin=(0, hy, 0), normal=(0, 1, 0))
        bpy.context.view_layer.update()
        grip = np.array(sw.matrix_world @ Vector((0, 0, grip)))
        back = np.array(sh.matrix_world @ Vector(hand))
        local = lambda w: (w - base) / s  # noqa: E731
        self.hands = {-1: local(grip), 1: local(back)}
        # The sword fist closes round the grip's length; the shield hand round the strap across it.
        axis = lambda ob, k: unit(np.array(ob.matrix_world.to_3x3().col[k]))  # noqa: E731
        self.grips = {-1: axis(sw, 2), 1: axis(sh, 0)}
        self.knight = put(knight(self.hands, self.grips, cell, bright), base, (0, 0, 0), s)
        self.plinth = put(plinth(0.72, self.PLINTH, sum(map(ord, name))), (x, y, z), (0, 0, 0), s)
        self.arms = {"sword": sw, "shield": sh}
        for kind in ("sword", "shield"):
            if kind not in holds:
                delete(self.arms.pop(kind))


# The hall ----------------------------------------------------------------------------------------

BACK, SIDE, HEIGHT = 15.5, 5.3, 7.0


def door_camera():
    """The rune door from the foot of the dais, its plan's four runes where the close-up's four
    bursts of sparks are."""
    view = Camera((0, 0, 0), 0, 0, 640)
    top_left = vec(-PLAN_W / 2, BACK - 0.04, DAIS + PLAN_Z + PLAN_H / 2)
    bottom_right = vec(PLAN_W / 2, BACK - 0.04, DAIS + PLAN_Z - PLAN_H / 2)
    return view.frame(top_left, (500, 287), bottom_right, (638, 414), 5.0)
# How deep each of the hall's braziers stands, by the flame the hall burns over it (where each
# burns on screen comes from the hall's own emitters).
FIRE_DEPTHS = {
    "fireE1": 9.6, "FireE2": 9.6, "FireE3": 13.9, "FireE4": 14.2,
    "FireE5": 14.2, "FireE6": 13.9, "FireE7": 9.6, "FireE8": 9.6,
}


def flames(job, scene):
    """The screen points of the flames a scene burns over its braziers."""
    return [e for e in emitters(job, scene) if "fire" in e.types]
# Where each statue's knight stands on screen (the middle of its feet) and how deep.
STANDS = {"fl": (268, 11.0), "bl": (440, 14.4), "br": (696, 14.4), "fr": (868, 11.0)}


@dataclass
class State:
    """What each statue holds (the defaults are a new game) and whether the door is lit or open."""

    arms: dict = field(
        default_factory=lambda: {"fl": "shield", "bl": "shield", "br": "sword", "fr": "sword"}
    )
    lit: bool = False
    door: float = 0.0  # 0 closed .. 1 open

    def holds(self, statue):
        return [k for k in ("sword", "shield") if k in self.arms.get(statue, "")]


EMPTY = State(arms={})


def stature(job, name):
    """The hall's small picture of a pair's left statue's sword, as the pair's size is taken from:
    its sword hand at the foot of it."""
    r = job.rect("knightroom", f"knight{name}swordafar.jpg").grown(-1.5)
    if name == "bl":
        r = Rect(r.x - 4, r.y - 2, r.w - 8, r.h - 4)
    return r


class Hall:
    """The built hall in a state. `close`: the statue (or "door") a close-up is built for: it is
    built finer, and the others are left out. `poses(job, statue)`: how the statues hold their arms
    as the hall sees them, ((sword rect, turn), (shield rect, turn), Statue's other options)."""

    def __init__(self, job, state=EMPTY, close=None, poses=None):
        self.job, self.state, self.close, self.poses = job, state, close, poses
        for own in (steel, gilt, cloth):  # reset() empties only the kit's own caches
            own.cache_clear()
        self.statues = {}
        self.build()

    def build(self):
        door_w, door_h = 2.3, 3.5
        ashlar((-SIDE, BACK), (SIDE, BACK), HEIGHT, 21, 0.42,
               openings=[(SIDE - door_w / 2, SIDE + door_w / 2, DAIS - 0.1, DAIS + door_h)])
        ashlar((-SIDE, -1.5), (-SIDE, BACK), HEIGHT, 22, 0.42)
        ashlar((SIDE, BACK), (SIDE, -1.5), HEIGHT, 23, 0.42)
        chequer(-SIDE, -1.5, SIDE, BACK, 0, 0.75)
        # The dais: two steps up to the rear statues and the door.
        for i, (y0, z) in enumerate(((BACK - 2.4, DAIS / 2), (BACK - 2.0, DAIS))):
            cell = Camera.active.grain(vec(0, y0, z), 3)
            pieces = []
            for x in np.arange(-3.4, 3.4, 0.85):
                v, f, c = stone((0.84, BACK - y0, z), 31 + i * 10 + int(x * 3), cell, 0.25, 2, 0.01)
                pieces.append(moved((v, f, c / STONES_MEAN * ASHLAR[1]), (x + 0.425, (y0 + BACK) / 2, z / 2)))
            build("step", mat.stone(), pieces)
        for x in (-3.6, 3.6, -1.55, 1.55):
            cell = Camera.active.grain(vec(x, BACK, 3), 3)
            pieces = [moved(stone((0.55, 0.3, 0.5), 50 + i, cell, 0.3, 2, 0.012), (x, BACK - 0.12, 0.25 + 0.5 * i)) for i in range(int(HEIGHT / 0.5))]
            build("pilaster", mat.stone(), [(v, f, c / STONES_MEAN * ASHLAR[2]) for v, f, c in pieces])
        self.door()
        self.banners()
        beams = [moved(box((2 * SIDE + 0.4, 0.35, 0.45), 0.02, 0.8), (0, y, HEIGHT - 0.2)) for y in np.arange(0.5, BACK, 1.6)]
        beams.append(moved(box((2 * SIDE + 0.4, BACK + 2, 0.1), 0.01, 0.35), (0, BACK / 2, HEIGHT + 0.05)))
        build("ceiling", mat.wood(), beams)
        if self.close == "door":
            self.door_fires()
            return
        for name in STATUES:
            self.statue(name)
        for flame in flames(self.job, "knightroom"):
            (x, y), depth = flame.centre, FIRE_DEPTHS[flame.name]
            ground = DAIS if depth > 12 else 0
            top = VIEW.hit(x, y, (0, depth, 0), (0, 1, 0))
            put(brazier(top[2] - ground), (top[0], depth, ground))
        self.lights()

    def door_fires(self):
        """The door close-up's two braziers, where its flames burn, and its light."""
        view = Camera.active
        for x, y in (f.centre for f in flames(self.job, "knightdoor")):
            top = view.hit(x, y, (0, BACK - 2.6, 0), (0, 1, 0))
            put(brazier((top[2] - DAIS) / 1.5), (top[0], BACK - 2.6, DAIS), (0, 0, 0), 1.5)
            light((top[0], BACK - 2.6, top[2] + 0.35), TORCH, 150, 0.15, haze=2.0)
        light((0, BACK - 9, 5), MOON, 220, 1.2, (0, BACK, 1.5), 60, haze=0.3)
        light((0, BACK - 4, 2.2), (1, 0.75, 0.5), 40, 0.8)
        if self.state.lit:
            light((0, BACK - 0.8, DAIS + PLAN_Z), RUNE_LIT, 30, 0.3, haze=1.2)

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
        self.door_leaf = rune_door(s.lit, s.door)
        put(self.door_leaf, (0, BACK + 0.05, DAIS))
        # Beyond the door, the way on: a dim passage with a warm light at its end. Only the door's
        # close-up sees it opened, and there it is the hall's own dressed stone, laid block by
        # block, with a doorway at its end onto the firelit room beyond.
        if self.close == "door" and s.lit:
            self.passage()
        else:
            build("passage", mat.stone(), [
                moved(box((2.6, 0.3, 4.2), 0.02, ASHLAR[3] * 0.9), (0, BACK + 4.5, DAIS + 2.1)),
                moved(box((0.3, 4.4, 4.2), 0.02, ASHLAR[1]), (-1.25, BACK + 2.4, DAIS + 2.1)),
                moved(box((0.3, 4.4, 4.2), 0.02, ASHLAR[1]), (1.25, BACK + 2.4, DAIS + 2.1)),
                moved(box((2.6, 4.4, 0.2), 0.02, ASHLAR[0]), (0, BACK + 2.4, DAIS - 0.1)),
            ])
        light((0.4, BACK + 3.8, DAIS + 2.2), TORCH, 60, 0.2)
        if s.lit and self.close != "door":
            light((0, BACK - 0.6, DAIS + PLAN_Z), RUNE_LIT, 25, 0.3, haze=1.2)

    def passage(self):
        """The passage behind the rune door: ashlar walls and a slab floor running on to a
        doorway, and through it the far wall of the next room in its firelight."""
        near, far, half, high = BACK + 0.25, BACK + 4.6, 1.15, DAIS + 3.4
        ashlar((-half, near), (-half, far), high, 61)
        ashlar((half, far), (half, near), high, 62)
        ashlar((-half, far), (half, far), high, 63, openings=[(0.55, 1.75, DAIS - 0.1, DAIS + 2.5)])
        chequer(-half, near - 0.05, half, far + 0.6, DAIS, 0.575, 64)
        beams = [moved(box((2 * half + 0.2, 0.3, 0.3), 0.02, 0.7), (0, y, high - 0.15)) for y in np.arange(near + 0.6, far, 1.3)]
        beams.append(moved(box((2 * half + 0.4, far - near + 0.4, 0.1), 0.01, 0.3), (0, (near + far) / 2, high + 0.05)))
        build("passage ceiling", mat.wood(), beams)
        ashlar((-3.0, far + 2.6), (3.0, far + 2.6), high + 1, 65)
        chequer(-3.0, far + 0.5, 3.0, far + 2.6, DAIS, 0.6, 66)
        light((0.3, far + 1.4, DAIS + 1.6), TORCH, 240, 0.3)

    def banners(self):
        # The rear pair's banners hang high, clear of the wall plates over the rear statues.
        for i, (x, y) in enumerate(((-2.6, BACK - 0.12), (2.6, BACK - 0.12))):
            put(banner(0.9, 2.4, (CRIMSON, NAVY)[i], 90 + i), (x, y, 6.5))
        for i, y in enumerate((4.5, 8.0, 12.6)):
            for side in (-1, 1):
                put(banner(1.0, 3.4, (NAVY, CRIMSON)[(i + (side > 0)) % 2], 95 + i * 2 + side), (side * (SIDE - 0.12), y, 5.8), (0, 0, 90 * side))

    def plate(self, name, x):
        """The statue's wall plate, as its close-up shows it over its head: on the rear wall over
        a rear statue, on the side wall over a front one, turned to face the hall."""
        if name in FRONT:
            side = FRONT[name]
            at = vec(side * (SIDE - 0.1), STANDS[name][1], PLATE_Z)
            put(wall_plate(PLATE_HALF, Camera.active.grain(at, 0.5)), at, (0, 0, -90 * side))
        else:
            at = vec(x, BACK - 0.1, DAIS + PLATE_Z)
            put(wall_plate(PLATE_HALF, Camera.active.grain(at, 0.5)), at)

    def statue(self, name):
        sx, depth = STANDS[name]
        ground = DAIS if name in ("bl", "br") else 0
        x = VIEW.hit(sx, 300, (0, depth, 0), (0, 1, 0))[0]
        self.plate(name, x)
        # The pair's size, from the left one.
        pair = stature(self.job, "fl" if name in FRONT else "bl")
        grip_y = pair.y + pair.h / 2 - 6
        z_grip = VIEW.hit(pair.x, grip_y, (0, depth - 0.3, 0), (0, 1, 0))[2]
        scale = (z_grip - ground) / (Statue.PLINTH + REST_SWORD[2])
        (sword_rect, sword_turn), (shield_rect, shield_turn), look = self.poses(self.job, name)
        self.statues[name] = Statue(name, VIEW, (x, depth, ground, scale), sword_rect, shield_rect,
                                    self.state.holds(name), 0.013, sword_turn=sword_turn,
                                    shield_turn=shield_turn, **look)

    def lights(self):
        # Warm from the braziers, a pair at a time; cool from a high window behind the camera.
        for x, y, z in ((-3.3, 9.2, 1.6), (3.3, 9.2, 1.6), (-1.6, 13.6, 2.3), (1.6, 13.6, 2.3)):
            light((x, y, z), TORCH, 260, 0.15, haze=2.5)
        light((0, 3.0, 6.5), MOON, 420, 1.2, (0, 12, 0), 60, haze=0.5)
        light((0, 12.5, 3.2), (1, 0.7, 0.45), 160, 0.8, haze=1.5)


# The rune door -------------------------------------------------------------------------------------
# The door's plan, in the leaf's own frame (x across, z up from the sill, y toward the passage).
PLAN_W, PLAN_H = 1.2, 1.104  # between the runes' middles, across and up
PLAN_Z = 1.55  # the middle of the plan above the sill
RUNE_SIZE = 0.26  # half the width of a rune's square
DOOR_W, DOOR_H = 2.0, 3.45


def plan_points():
    """Each statue's rune, with its place on the door leaf."""
    at = {"bl": (-1, 1), "br": (1, 1), "fl": (-1, -1), "fr": (1, -1)}
    return {n: (PLAN[n], vec(a * PLAN_W / 2, 0, PLAN_Z + b * PLAN_H / 2)) for n, (a, b) in at.items()}


def rune_door(lit=False, opened=0.0):
    """The rune door: an oak leaf under an arched head, banded in iron, a slate panel inlaid with
    the hall's plan in brass: its walls, the door at its head and the four runes. Lit, the runes
    burn red. Hinged on the left; `opened` swings it in. Its origin the middle of its sill."""
    w, h = DOOR_W, DOOR_H
    r = Rng(41)
    planks = []
    for i in range(10):
        x0 = (i - 4.5) * w / 10
        top = h - 1.15 + np.sqrt(max(1.15 ** 2 - x0 ** 2, 0.01)) - 0.05
        planks.append(moved(box((top, 0.08, w / 10 - 0.01), 0.01, r.uniform(0.75, 1.1)), (x0, 0, top / 2), (0, 90, 0)))
    leaf = build("door", mat.wood(), planks)
    bands = build("bands", mat.iron(0.35), [moved(box((w, 0.1, 0.08), 0.01), (0, -0.01, z)) for z in (0.35, 2.85)]
                  + [moved(egg_ball(0.03), (x, -0.06, z)) for z in (0.35, 2.85) for x in np.linspace(-0.85, 0.85, 7)])
    panel = build("rune panel", mat.stone(), [
        moved(box((1.86, 0.05, 1.86), 0.015, (0.075, 0.072, 0.07)), (0, -0.06, PLAN_Z)),
        moved(box((1.94, 0.04, 1.94), 0.01, (0.3, 0.27, 0.22)), (0, -0.05, PLAN_Z)),
    ])
    face = -0.09
    # The plan's frame: the hall's walls, open at the head for its door.
    fx, fz0, fz1 = PLAN_W / 2 + 0.3, PLAN_Z - PLAN_H / 2 - 0.3, PLAN_Z + PLAN_H / 2 + 0.3
    plan = glyph_forms([("stroke", [(-fx, fz1), (-fx, fz0), (fx, fz0), (fx, fz1), (-fx, fz1)])],
                       (0, face, 0), 1, 0.04, 0.014)
    # The door, hung from the middle of the plan's head.
    plan += glyph_forms(door_sign(), (0, face, fz1 - 0.17), 0.2, 0.035, 0.014)
    runes = []
    for name, (kind, p) in plan_points().items():
        runes += glyph_forms(rune(kind), p + (0, face, 0), RUNE_SIZE, 0.075, 0.016)
    ring_ = build("ring", mat.iron(0.3), [moved(ring(0.08, 0.012, n=24), (0.72, -0.1, 0.35 + 0.25), (90, 0, 0))])
    parts = [leaf, bands, panel, ring_, build("plan", mat.brass(), plan)]
    if lit:
        g = Graph()
        m = g("OutputMaterial", {0: g("Emission", {0: (*RUNE_LIT, 1), 1: 2.0})})
        parts.append(build("runes", m, runes))
    else:
        parts.append(build("runes", mat.brass(), runes))
    door = group("rune door", *parts)
    hinge = group("hinge", door)
    door.location = (w / 2, 0, 0)
    hinge.location = (-w / 2, 0, 0)
    hinge.rotation_euler = (0, 0, np.radians(95 * opened))
    return group("rune doorway", hinge)


# The statue close-ups ------------------------------------------------------------------------------
# Each statue close up, in a bay of the hall wall: the statue on its plinth, a brass plaque over its
# head for the sign of what it holds, a banner either side and a brazier at each hand.

PLAQUE_AT = (566, 85)
# The banners either side of each statue, as the hall hangs them round it: a front statue between
# its side wall's crimson and blue, a rear one between the side wall's blue (left) or crimson
# (right) and its own banner high over its plate.
BAY_BANNERS = {"fl": (CRIMSON, NAVY), "bl": (NAVY, CRIMSON), "br": (NAVY, CRIMSON), "fr": (CRIMSON, NAVY)}
BAY_BACK = 1.25  # the wall behind the statue


def close_camera():
    return Camera((0, 0, 0), 0, -3, 800).aim(vec(0, 0, 1.2), 566, 372, 4.3)


class Bay:
    """A statue's close-up set. `arms`: what the statue holds."""

    def __init__(self, job, name, arms=("sword", "shield")):
        self.job, self.name = job, name
        for own in (steel, gilt, cloth):
            own.cache_clear()
        view = Camera.active
        scene = name + "knight"
        ashlar((-4.5, BAY_BACK), (4.5, BAY_BACK), 5.5, 121 + STATUES.index(name), 0.42)
        chequer(-4.5, -4.0, 4.5, BAY_BACK, 0, 0.75, 12 + STATUES.index(name))
        for x in (-1.45, 1.45):
            cell = view.grain(vec(x, BAY_BACK, 2), 3)
            pieces = [moved(stone((0.5, 0.3, 0.5), 150 + i + int(x), cell, 0.3, 2, 0.012),
                            (x, BAY_BACK - 0.12, 0.25 + 0.5 * i)) for i in range(11)]
            build("pilaster", mat.stone(), [(v, f, c / STONES_MEAN * ASHLAR[2]) for v, f, c in pieces])
        for i, x in enumerate((-2.3, 2.3)):
            put(banner(0.8, 2.6, BAY_BANNERS[name][i], 190 + i), (x, BAY_BACK - 0.12, 4.3))
        self.plaque(view)
        # The sword upright at the statue's side, its pommel under the fist at the belt, as the
        # hall shows it: kept to the inner part of its picture, near the body.
        r = job.rect(scene, f"knight{name}sword.jpg")
        sword_rect = Rect(r.box[2] - 32, r.box[3] - 117, 56, 226)
        r = job.rect(scene, f"knight{name}shield.jpg")
        shield_rect = Rect(r.x + 16, r.y + 12, r.w - 44, r.h - 48)  # on the arm, clear of the helm
        self.statue = Statue(name, view, (0, 0, 0, 1), sword_rect, shield_rect, arms, 0.0075,
                             sword_turn=SWORD_TURN, broad=1.4, bright=0.7)
        self.basins = []
        left, right = sorted(flames(job, scene), key=lambda f: f.x)
        for (x, y), side in ((left.centre, "left"), (right.centre, "right")):
            y += 14
            if name in ("bl", "br"):  # its rim just inside the top of the cover that hides the flame's foot
                y = job.rect(scene, f"fire{name}{side}cover.png").box[1] + 5
            top = view.hit(x, y, (0, -0.9, 0), (0, 1, 0))
            self.basins.append(put(brazier(top[2]), (top[0], -0.9, 0)))
            light((top[0], -0.9, top[2] + 0.45), TORCH, 130, 0.2, haze=1.6)
        light((0.4, -5, 4.5), MOON, 260, 1.0, (0, 0, 1.2), 50, haze=0.2)
        light((0, -2.5, 2.6), (1, 0.8, 0.6), 55, 0.9)
        light((0, 0.9, 2.9), (1, 0.7, 0.45), 20, 0.4)

    def plaque(self, view):
        """The statue's wall plate over its head, where the sign of the statue's arms shows."""
        at = view.hit(*PLAQUE_AT, (0, BAY_BACK - 0.1, 0), (0, 1, 0))
        half = 50 * np.linalg.norm(at - view.pos) / view.focal  # the sign's square fills it
        put(wall_plate(half, view.grain(at, 0.5)), at)


# The half-width of a statue's wall plate in the hall, as its close-up makes it round the sign.
PLATE_HALF = 0.35
PLATE_Z = 3.15  # its middle above the floor the statue stands on


def wall_plate(half, cell):
    """A blank slate plate in a gilt frame, set in a dressed stone; in the x-z plane, its face
    toward -y, its origin the plate's middle (the wall's face lies 0.1 behind it)."""
    slate = build("plaque", mat.stone(), [moved(box((half * 1.7, 0.03, half * 1.7), 0.006, (0.075, 0.072, 0.07)), (0, -0.02, 0))])
    frame = build("plaque frame", gilt(), [moved(box((half * 2.06, 0.05, half * 2.06), 0.01), (0, 0.005, 0))])
    block = build("plaque stone", mat.stone(), [moved(stone((half * 2.6, 0.12, half * 2.6), 301, cell, 0.2, 1, 0.01), (0, 0.04, 0))])
    return group("wall plate", slate, frame, block)


def cover(job, name, base, bay):
    """The front of a brazier, cut from the close-up's picture: what hides the foot of its
    flame. White where the brazier is seen, taken from the background there."""
    keep = set()
    for b in bay.basins:
        keep |= {b.name} | {c.name for c in b.children_recursive}
    for ob in bpy.context.scene.objects:
        if ob.type == "MESH" and ob.name not in keep:
            ob.is_holdout = True
    rect = job.rect(bay.name + "knight", name)
    x0, y0, x1, y1 = job.pixels(rect.box)
    w, h = job.pixels(Camera.active.size)
    alpha = trace(job, ["Image"], (x0, y0, x1, y1), samples=16, size=(w, h))["Image"][3].clip(0, 1)
    under = files.load(job.path(base))[y0:y1, x0:x1, :3]
    alpha = alpha[: under.shape[0], : under.shape[1]]
    files.save(np.dstack([under, alpha * 255]), job.path(name))
    print(f"KIT cover {name}: {alpha.mean():.2f} covered")


def symbol_sprite(job, kind, name):
    """The sign of what a statue holds, as it shows on the close-up's plaque: the rune in gilt,
    standing proud, on a clear ground."""
    view = Camera((0, -2, 0), 0, 0, 1000, size=(100, 100)).use()
    forms = glyph_forms(rune(kind), (0, 0, 0), 0.072, 0.03, 0.02)
    put(build("sign", gilt(), forms), (0, 0, 0))
    light((-0.6, -1.2, 0.9), (1, 0.82, 0.6), 60, 0.4)
    light((0.8, -1.0, -0.3), (1, 0.9, 0.8), 25, 0.5)
    light((0, -2, 0.2), (1, 0.95, 0.9), 15, 0.8)
    sprite(job, name)
