"""The coffin room: a crypt chapel of pale dressed limestone, lit by two iron braziers at the ends
of a carved sarcophagus, the fireplace with its old shield on the left, a tall lancet window at the
back with the rain beyond, and the door to the tree room on the right.

One set serves the room and every close-up, built from a State of the puzzles. The room is laid
out from its own camera (VIEW): each thing stands where the game's touch area is, and the close-ups
look at the same stones from nearer.
"""

from dataclasses import dataclass, replace

from mathutils import Matrix, Vector

from kit import files
from kit.blender import *
from kit.emitters import emitters

from kit.glyphs import tree as treeglyphs

import armour
from armour import CHEST, CHEST_R, HELM, breast_surface

VIEW = Camera((0, 0, 2.2), pitch=-8, focal=800)
BACK = 10.0  # the back wall
SIDE = 3.2  # the side walls stand this far either side of the camera
BODY_H, LID_T = 0.8, 0.13  # the sarcophagus' chest and lid
SIZE = (2.3, 0.98)  # its footprint, x along the room
LIMESTONE = (0.98, 0.95, 0.9)
FIRE = (1, 0.56, 0.24)


def ease(t):
    t = np.clip(t, 0, 1)
    return t * t * (3 - 2 * t)


def plane_y(y):
    return dict(origin=(0, y, 0), normal=(0, 1, 0))


@dataclass
class State:
    """The puzzle state the set is built in. The defaults are a new game."""

    lid: float = 0.0  # 0 closed .. 1 slid off and leaning behind the coffin
    crack: int = 0  # 0 whole, 1 cracked, 2 the stone taken and the keyhole bare
    key: float = -1  # the gilded key in the keyhole: -1 absent, 0..1 its turn
    quill: bool = False  # the quill on the lid (an overlay adds it)
    spear: bool = False  # the spear in the open coffin (an overlay adds it)
    letter: bool = True
    visor: float = 0.0  # 0 shut .. 1 raised
    symbols: float = 0.0  # the glyphs on the breastplate, 0 unseen .. 1 glowing
    glow: float = 0.0  # the spirit's light from the open helm
    pour: bool = False  # the potion poured from its flask into the open helm
    swords: int = 0  # hung on the shield over the fireplace
    window_broken: bool = False
    door: float = 0.0  # the door to the tree room, 0 shut .. 1 swung wide


# Materials of the crypt --------------------------------------------------------------------------


@lru_cache(None)
def plate():
    """Old plate armour: dark steel, lighter on the rounded edges, a bloom of rust in the hollows."""
    g = mat.Graph()
    n = g.noise(26, 4, 0.7)
    colour = g.ramp(n, (0.3, (0.3, 0.22, 0.15)), (0.5, (0.5, 0.5, 0.52)), (0.75, (0.66, 0.66, 0.66)))
    return g.finish(colour, (0.35, 0.35, 0.35), n, 0.0012, g.ramp(n, (0.3, 0.42), (0.7, 0.26)), 1, 0.5)


@lru_cache(None)
def gilt():
    g = mat.Graph()
    n = g.noise(40, 3)
    return g.finish(
        g.ramp(n, (0.3, (0.72, 0.5, 0.16)), (0.7, (1.0, 0.78, 0.36))), (0.7, 0.5, 0.16), n, 0.001, 0.3, 1
    )


@lru_cache(None)
def limestone():
    """Dressed limestone: smooth, softly mottled, a little warm; worked faces, not rubble."""
    g = mat.Graph()
    n = g.noise(6, 4, 0.6)
    fine = g.noise(55, 2, 0.5)
    colour = g.times(g.ramp(n, (0.3, 0.8), (0.7, 1.06)), g.ramp(fine, (0.25, 0.9), (0.75, 1.02)))
    return g.finish(colour, (0.9, 0.88, 0.84), g.ramp(fine, (0.2, 0), (0.8, 1)), 0.0008, 0.85)


def recolour(ob, rgb, moss_out=0.0):
    """Shifts a built form's tints toward the crypt's pale limestone."""
    tint = ob.data.attributes["tint"].data
    c = np.empty(len(tint) * 3, "f")
    tint.foreach_get("vector", c)
    c = c.reshape(-1, 3)
    green = np.clip(c[:, 1] - (c[:, 0] + c[:, 2]) / 2, 0, 1)[:, None]
    grey = c.mean(1, keepdims=True)
    c = c + (grey - c) * moss_out * step(0.0, 0.02, green)
    tint.foreach_set("vector", (c * rgb).astype("f").ravel())
    return ob


# Things of the crypt -----------------------------------------------------------------------------


def ashlar_block(size, seed, cell, tone=0.27, rough=0.35):
    """A dressed block: square arrises lightly worn, a few small chips, an even pale tone."""
    v, f, c = stone(size, seed, cell, rough=rough, chips=3, bevel=0.008)
    even = tone * (1 + 0.08 * noise(v + seed % 97, 3, 2))
    return v, f, np.c_[even, even * 0.97, even * 0.92]


def sarcophagus(cell, seed=21):
    """The chest of the sarcophagus, hollow, its floor at z 0.1; origin the middle of its foot.

    Its long front is carved with an arcade of four panels, each with a shield in relief."""
    r, (L, D), H = Rng(seed), SIZE, BODY_H
    t = 0.1  # wall thickness
    forms = [
        moved(ashlar_block((L + 0.12, D + 0.12, 0.14), r.randint(1 << 30), cell), (0, 0, 0.07)),
        moved(ashlar_block((L, D, 0.12), r.randint(1 << 30), cell), (0, 0, 0.2)),
        moved(ashlar_block((L, t, H - 0.26), r.randint(1 << 30), cell), (0, -D / 2 + t / 2, 0.26 + (H - 0.26) / 2)),
        moved(ashlar_block((L, t, H - 0.26), r.randint(1 << 30), cell), (0, D / 2 - t / 2, 0.26 + (H - 0.26) / 2)),
        moved(ashlar_block((t, D - 2 * t, H - 0.26), r.randint(1 << 30), cell), (-L / 2 + t / 2, 0, 0.26 + (H - 0.26) / 2)),
        moved(ashlar_block((t, D - 2 * t, H - 0.26), r.randint(1 << 30), cell), (L / 2 - t / 2, 0, 0.26 + (H - 0.26) / 2)),
        # A cornice round the top, standing proud of the sides.
        moved(ashlar_block((L + 0.06, 0.07, 0.07), r.randint(1 << 30), cell), (0, -D / 2 - 0.005, H - 0.035)),
        moved(ashlar_block((L + 0.06, 0.07, 0.07), r.randint(1 << 30), cell), (0, D / 2 + 0.005, H - 0.035)),
        moved(ashlar_block((0.07, D, 0.07), r.randint(1 << 30), cell), (-L / 2 - 0.005, 0, H - 0.035)),
        moved(ashlar_block((0.07, D, 0.07), r.randint(1 << 30), cell), (L / 2 + 0.005, 0, H - 0.035)),
    ]
    # The arcade: five pilasters and, between them, sunk panels with a shield each.
    n, inner = 4, L - 0.16
    for i in range(n + 1):
        x = -inner / 2 + inner * i / n
        forms.append(moved(ashlar_block((0.07, 0.04, H - 0.36), r.randint(1 << 30), cell), (x, -D / 2 - 0.015, 0.29 + (H - 0.36) / 2)))
    for i in range(n):
        x = -inner / 2 + inner * (i + 0.5) / n
        w = inner / n - 0.07
        forms.append(moved(ashlar_block((w, 0.03, 0.05), r.randint(1 << 30), cell), (x, -D / 2 - 0.01, H - 0.12)))
        forms.append(moved(ashlar_block((w, 0.03, 0.04), r.randint(1 << 30), cell), (x, -D / 2 - 0.01, 0.29)))
    chest = join(forms)
    v, f, c = chest
    c = c * np.array(LIMESTONE) * 1.0
    ob = build("sarcophagus", limestone(), [weather((v, f, c), 0.15)], 0)
    shields = []
    for i in range(n):
        x = -inner / 2 + inner * (i + 0.5) / n
        shields.append(moved(heater_relief(0.17, 0.22, cell), (x, -D / 2 - 0.012, 0.26 + (H - 0.36) / 2 + 0.02)))
    carved = build("carving", limestone(), [join(shields)], 40)
    return group("sarcophagus", ob, carved)


def heater_relief(w, h, cell):
    """A small heater shield in low relief, face toward -y, with a cross."""

    def field(p):
        x, y, z = p[..., 0], p[..., 1], p[..., 2]
        top = np.maximum(abs(x) - w / 2, np.maximum(z - h / 2, -z))
        arc = np.maximum(np.hypot(x + w * 0.9, z) - w * 1.4, np.hypot(x - w * 0.9, z) - w * 1.4)
        arc = np.maximum(np.maximum(arc, z), -z - h / 2)
        outline = np.minimum(top, arc)
        cross = np.minimum(abs(x) - 0.012, abs(z - h * 0.15) - 0.012)
        depth = 0.014 + 0.006 * (cross < 0)
        return np.maximum(outline, np.maximum(y - 0.01, -y - depth))

    v, f, _ = sculpt(field, (-w, -0.04, -h * 0.6), (w, 0.03, h * 0.6), min(cell, 0.006))
    return v, f, np.array(LIMESTONE) * 0.36


# The cross carved at the lid's head, this far in from its end: far enough that the close-up's
# picture of the open coffin covers it whole, so no arm of it is left beside the opened chest.
CROSS_AT = 0.34


def lid_form(cell, seed=22):
    L, D = SIZE
    return ashlar_block((L + 0.1, D + 0.1, LID_T), seed, cell, 0.3, 0.08)


def bare_hole(form, centre, radius):
    """The hole where the stone came out of the lid: the faces wholly inside it are gone, and the
    points of the faces left that lay inside are drawn out onto its ragged edge, so the edge runs
    smooth between the mesh's points instead of stepping along them."""
    v, f, c = form
    d = (v - centre)[:, :2]
    dist = np.linalg.norm(d, axis=1)
    edge = radius - 0.018 * noise(v * (1, 1, 0), 14, 2)  # the same edge through the slab
    inside = dist < edge
    f = f[~inside[f].all(1)]
    pull = inside & (dist > 1e-6)
    v = v.copy()
    v[pull, :2] = centre[:2] + d[pull] / dist[pull, None] * edge[pull, None]
    return v, f, c


def polish(spear_ob):
    """The spear's head and socket in bright steel, so its point reads against the dark plate."""
    bright = mat.Graph()
    n = bright.noise(60, 2, 0.5)
    steel_ = bright.finish(bright.ramp(n, (0.3, (0.7, 0.71, 0.74)), (0.7, (0.86, 0.87, 0.9))),
                           (0.8, 0.8, 0.82), n, 0.0004, 0.2, 1, 0.6)
    for ob in spear_ob.children_recursive:
        if ob.type == "MESH" and ob.name.split(".")[0] in ("head", "socket"):
            ob.data.materials.clear()
            ob.data.materials.append(steel_)
        if ob.type == "MESH" and ob.name.split(".")[0] == "head":
            # Broadened about its foot on the socket, so the leaf blade reads at this distance.
            ob.scale = (1.35, 1.7, 1.4)
            ob.location = (0.8 * (1 - 1.35), 0, 0)


def lid_matrix(t, base):
    """Where the lid lies at stage t: slid back over the coffin's back edge, then
    tipped off it to lean against the back of the chest, its far edge on the floor."""
    s1, s2 = ease(t / 0.55), ease((t - 0.55) / 0.45)
    D = SIZE[1]
    pivot = np.array((0, D / 2, BODY_H))
    # It slides straight back, turning only a little, then tips down square behind the chest:
    # its ends keep well inside the braziers that stand behind the coffin's ends all the way.
    centre = np.array((0.06 * s1 - 0.05 * s2, 0.6 * s1, BODY_H + LID_T / 2))
    tip = Matrix.Rotation(np.radians(-60 * s2), 4, "X")
    slide = Matrix.Translation((0, 0.36 * s2, 0))
    m = (
        Matrix.Translation(base)
        @ Matrix.Rotation(np.radians(-3 * s1 + 2.5 * s2), 4, "Z")
        @ Matrix.Translation(pivot)
        @ tip
        @ slide
        @ Matrix.Translation(centre - pivot)
    )
    return m


# The knight ---------------------------------------------------------------------------------------
# He lies on his back, head to -x, his back at z 0; y runs across him (+y his left side). His suit
# is its own module (armour), which the spirit's other pictures share.


def knight(state, cell=0.008):
    """The knight in his armour, at the origin of his own frame. The helm's face plate swings open
    with `state.visor`; the glyphs on his breast glow with `state.symbols`."""
    parts = armour.suit(cell, state.visor)
    if state.glow > 0:
        # The spirit's light wells up out of the open helm.
        # Only the inside of the helm is lit here: the light in the air over it is painted by the
        # close-up within its own picture, where it can fade out before the picture's edges.
        parts += [light(HELM + (0.0, 0, 0.08), (0.55, 0.85, 1), 1.2 * state.glow, 0.03)]
    if state.pour:
        mouth = HELM + (-0.05, 0, 0.2)
        parts += [put(flask(True, pouring=True), mouth + (0.196, 0, 0.053), (0, -105, 0), 0.7)]
        stream = build("stream", mat.glow(), [tube(spline([mouth, mouth + (0.005, 0, -0.04), HELM + (-0.02, 0, 0.12)], 10), np.linspace(0.007, 0.005, 10), 8, tint=(0.1, 0.55, 0.3))])
        stream.visible_shadow = False
        parts.append(stream)
    if state.symbols > 0:
        parts += breast_glyphs(state.symbols)
    return group("knight", *parts)


# Where each of the four glyphs sits on the breast, in the knight's frame: the left drum's pair
# toward his neck, the right drum's toward his belt, each pair's upper glyph on his far side (the
# top of the picture as the coffin's side sees him). Screen "up" is +y, screen right is +x.
GLYPH_SIZE = 0.044
GLYPH_PLACES = {
    ("left", 5): (-0.548, 0.1),
    ("left", 3): (-0.548, 0.04),
    ("right", 4): (-0.462, 0.1),
    ("right", 6): (-0.462, 0.04),
}


def breast_glyphs(strength):
    """The four glyphs burning on the breastplate: pale gold lines that give their own light."""
    forms = []
    for (side, k), (cx, cy) in GLYPH_PLACES.items():
        w, h = treeglyphs.box(side, k)
        for line in treeglyphs.strokes(side, k):
            dense = _resample(np.asarray(line, float))
            x = cx + (dense[:, 0] - w / 2) * GLYPH_SIZE
            y = cy - (dense[:, 1] - h / 2) * GLYPH_SIZE
            z = breast_surface(x, y) + 0.004
            forms.append(tube(np.c_[x, y, z], 0.0021, 6))
    colour = vec(1.0, 0.8, 0.45) * (1.0 + 10 * strength**2)
    ob = build("glyphs", mat.glow(), [(v, f, colour) for v, f, _ in forms], 30)
    ob.visible_shadow = False
    mid = vec(-0.505, 0.07, breast_surface(-0.505, 0.07) + 0.06)
    return [ob, light(mid, (1, 0.78, 0.45), 0.4 * strength, 0.03, haze=0.5 * strength**2)]


def _resample(q, step_=0.04):
    """A polyline with points about `step_` apart (in glyph units), keeping its corners."""
    out = [q[0]]
    for a, b in zip(q[:-1], q[1:]):
        n = max(1, int(np.linalg.norm(b - a) / step_))
        out += list(a + (b - a) * (np.arange(1, n + 1) / n)[:, None])
    return np.array(out)


def flask(full, pouring=False):
    """A round glass flask with a long neck, along +z, its foot at the origin. Full, it holds the
    potion: a glowing sea green. Pouring, a stream runs from its mouth."""
    t = np.linspace(0, 1, 24)
    prof = np.where(t < 0.62, 0.075 * np.sin(np.pi * (0.08 + 0.92 * t / 0.62)) + 0.012, 0.02 + 0.004 * (t > 0.95))
    # Glass on a clear ground or seen small reads as nothing: a tinted, glossy body instead.
    tint_ = (0.08, 0.5, 0.3) if full else (0.5, 0.62, 0.6)
    glass_ = build("flask", mat.plain(0.08, 0.9), [tube(np.c_[0 * t, 0 * t, t * 0.28], prof, 20, tint=tint_)], 60)
    cork = build("cork", mat.wood(), [tube([(0, 0, 0.27), (0, 0, 0.3)], 0.017, 10)]) if not pouring else None
    parts = [glass_] + ([cork] if cork else [])
    return group("flask", *parts)


def spear():
    """A boar spear: ash shaft, a leaf blade with lugs. Along +x, its point at x 1.05."""
    shaft = build("shaft", mat.plain(0.55), [tube(np.linspace((-1.0, 0, 0), (0.82, 0, 0), 6), 0.021, 10, tint=(0.5, 0.33, 0.17))])

    def blade(p):
        x, y, z = p[..., 0] - 0.82, p[..., 1], p[..., 2]
        t = np.clip(x / 0.24, 0, 1)
        half = 0.035 * np.clip(np.sin(np.pi * np.clip(t * 0.95 + 0.05, 0, 1)), 0, 1) ** 0.8 * (1 - t**3) + 0.001
        body = np.maximum(abs(y) - half, np.maximum(-x, x - 0.24))
        return np.maximum(body, abs(z) - 0.006 * (1 - abs(y) / (half + 1e-3)) - 0.001)

    v, f, _ = sculpt(blade, (0.8, -0.05, -0.02), (1.08, 0.05, 0.02), 0.003)
    head = build("head", plate(), [(v, f, 1.1)])
    irons = build("socket", mat.iron(0.4), [
        tube(np.linspace((0.74, 0, 0), (0.84, 0, 0), 4), 0.02, 10),
        moved(box((0.015, 0.09, 0.012)), (0.76, 0, 0)),
        tube(np.linspace((-1.02, 0, 0), (-0.98, 0, 0), 3), 0.019, 10),
    ])
    return group("spear", shaft, head, irons)


def letter():
    """A folded letter lying on the lid, sealed in red: a sheet 0.22 x 0.28, its crease along y."""
    x, y = np.meshgrid(np.linspace(-0.11, 0.11, 67), np.linspace(-0.14, 0.14, 85), indexing="ij")
    z = 0.004 + 0.01 * (1 - abs(x) / 0.11) ** 2 * 0.6 + 0.002 * np.sin(y * 40)
    p = np.c_[x.ravel(), y.ravel(), z.ravel()]
    # Lines of writing showing through the fold, and an old brown edge.
    rows = (np.sin((y.ravel() + 0.1) * 190) > 0.55) & (abs(x.ravel()) < 0.085) & (abs(y.ravel()) < 0.11)
    rows &= np.sin(x.ravel() * 420 + y.ravel() * 37) > -0.6
    edge = np.minimum(0.11 - abs(x.ravel()), 0.14 - abs(y.ravel()))
    tone = np.c_[np.full(len(p), 0.62), np.full(len(p), 0.5), np.full(len(p), 0.32)]
    tone *= (0.7 + 0.3 * step(0, 0.02, edge))[:, None]
    tone[rows] *= 0.45
    sheet = (p, quads(*x.shape), tone)
    under = (p - (0, 0, 0.002), quads(*x.shape)[:, ::-1], (0.8, 0.7, 0.5))
    paper = build("letter", mat.paper(), [sheet, under], 60)
    wax = tube([(0, 0, 0.0), (0, 0, 0.006)], 0.026, 16)[:2] + ((0.45, 0.04, 0.03),)
    seal = build("seal", mat.plain(0.35), [moved(wax, (0.0, -0.01, 0.012))])
    return group("letter", paper, seal)


def quill():
    """A goose quill lying along +x, its nib at x 0."""
    t = np.linspace(0, 1, 40)
    spine = np.c_[t * 0.3, 0.02 * np.sin(t * 2.2), 0.006 + 0.012 * t**2]
    shaft = build("quill", mat.plain(0.4), [tube(spine, 0.0025 * (1.2 - 0.6 * t), 6, tint=(0.8, 0.74, 0.6))])
    # The vane: two rows of barbs, wider toward the top, with a few ragged gaps.
    r, forms = Rng(31), []
    for i in range(70):
        u = 0.25 + 0.75 * i / 70
        a = spine[int(u * 39)]
        for s in (-1, 1):
            if r.rand() < 0.08:
                continue
            reach = (0.018 + 0.02 * np.sin(np.pi * (u - 0.2) / 0.85)) * (1.0 if s > 0 else 0.7)
            b = a + (0.012 * r.uniform(0.6, 1.2), s * reach, 0.002 * r.normal())
            forms.append(tube([a, (a + b) / 2 + (0.003, 0, 0.002), b], 0.0011, 4, tint=(0.93, 0.9, 0.84)))
    vane = build("vane", mat.plain(0.7), forms, 60)
    ink = build("nib", mat.plain(0.3), [tube(spine[:4], 0.0027, 6, tint=(0.04, 0.03, 0.03))])
    return group("quill", shaft, vane, ink)


def gilded_key():
    """The gilded key, the tree room's shape of it: a ring bow, a long shank and a toothed bit.
    Along +x, the bit at x 0, the bow at x 0.16."""
    forms = [moved(ring(0.03, 0.008, n=20), (0.16, 0, 0), (90, 0, 0)),
             tube([(0.13, 0, 0), (0.0, 0, 0)], 0.007, 8),
             moved(box((0.025, 0.006, 0.035), 0.002), (0.015, 0, -0.022)),
             moved(box((0.012, 0.006, 0.02), 0.002), (0.04, 0, -0.015)),
             moved(ring(0.012, 0.004, n=12), (0.125, 0, 0), (0, 90, 0))]  # fmt: skip
    return build("gilded key", gilt(), forms, 40)


def iron_key():
    """The veiled key: a dark iron key, its bow wound with a black silk veil whose ends hang loose.
    Along +x, the bit at x 0."""
    forms = [tube(np.linspace((0.0, 0, 0), (0.12, 0, 0), 4), 0.007, 10),
             moved(ring(0.03, 0.007, n=22), (0.16, 0, 0)),
             moved(box((0.022, 0.012, 0.042), 0.002), (0.012, 0, -0.024)),
             moved(box((0.01, 0.012, 0.02), 0.002), (0.034, 0, -0.015))]  # fmt: skip
    key = build("veiled key", mat.iron(0.25), forms, 40)
    t = np.linspace(0, 1, 20)
    veil = [tube(np.c_[0.13 + 0.06 * t, -0.02 - 0.11 * t + 0.01 * np.sin(t * 9), 0.005 * np.sin(t * 5)], 0.008 * (1 - 0.5 * t) + 0.002, 6, flat=0.3),
            tube(np.c_[0.13 + 0.09 * t, -0.02 - 0.08 * t, 0.004 * np.cos(t * 6)], 0.007 * (1 - 0.5 * t) + 0.002, 6, flat=0.3),
            moved(ring(0.014, 0.008, n=14), (0.13, -0.012, 0))]  # fmt: skip
    silk = build("veil", mat.plain(0.35, 0.5), [(v, f, (0.05, 0.03, 0.07)) for v, f, _ in veil], 40)
    return group("veiled key", key, silk)


def stone_chunk():
    """The stone prised from the lid: a wedge of the same limestone, one face worked flat."""
    v, f, c = stone((0.11, 0.08, 0.06), 77, 0.004, rough=0.9, chips=9, bevel=0.01)
    tone = 0.3 * (1 + 0.1 * noise(v, 30, 2))
    return build("coffin stone", limestone(), [(v, f, np.c_[tone, tone * 0.97, tone * 0.92])], 0)


def shard():
    """The shard of the window: a long triangle of greenish glass, a strip of lead on one edge."""
    tri = np.array(((0, 0, 0), (0.16, 0.03, 0), (0.05, 0.07, 0)))
    u, w = np.meshgrid(np.linspace(0, 1, 8), np.linspace(0, 1, 8), indexing="ij")
    p = tri[0] + (tri[1] - tri[0]) * u.ravel()[:, None] + (tri[2] - tri[0]) * (w * (1 - u)).ravel()[:, None]
    top, bottom = p + (0, 0, 0.003), p - (0, 0, 0.003)
    q = quads(8, 8)
    glass_ = build("shard", mat.plain(0.05, 0.9), [(top, q, (0.35, 0.55, 0.52)), (bottom, q[:, ::-1], (0.2, 0.35, 0.33))], 30)
    lead = build("came", mat.iron(0.2), [tube([tri[0], tri[1]], 0.006, 6, tint=0.35)])
    return group("shard", glass_, lead)


def water_bucket():
    """The bucket brimming with rain water: oak staves, iron hoops, a rope handle."""
    pail = barrel(0.14, 0.24, 71, bulge=0.05, lid=False)
    water = build("water", mat.plain(0.05, 0.8), [moved(tube([(0, 0, 0), (0, 0, 0.005)], 0.128, 24), (0, 0, 0.2))[:2] + ((0.08, 0.2, 0.3),)])
    handle = build("handle", mat.iron(0.5), [tube(spline([(-0.145, 0, 0.2), (-0.1, 0, 0.33), (0, 0, 0.37), (0.1, 0, 0.33), (0.145, 0, 0.2)], 20), 0.006, 6)])
    return group("water bucket", pail, water, handle)


def keyhole_plate():
    """A round gilt escutcheon, face up, with a black keyhole through it."""

    def field(p):
        x, y, z = p[..., 0], p[..., 1], p[..., 2]
        disc = np.maximum(np.hypot(x, y) - 0.05, abs(z) - 0.006)
        hole = np.minimum(np.hypot(x, y - 0.012) - 0.011, np.maximum(abs(x) - 0.005, np.maximum(y + 0.022, -y)))
        rim = np.maximum(abs(np.hypot(x, y) - 0.043) - 0.003, abs(z - 0.006) - 0.003)
        return np.minimum(carve(0.002, disc, np.maximum(hole, -z - 1)), rim)

    v, f, _ = sculpt(field, (-0.06, -0.06, -0.015), (0.06, 0.06, 0.015), 0.002)
    plate_ = build("escutcheon", gilt(), [(v, f, 1.0)])
    well = build("keyhole", mat.plain(0.9), [moved(box((0.03, 0.05, 0.004), tint=0.0), (0, -0.004, -0.004))])
    return group("keyhole", plate_, well)


def brazier(seed=0):
    """An iron brazier on three legs, its bowl of embers at z 1.0; origin its foot."""
    r = Rng(seed)
    irons = [tube(spline([(0.2 * np.cos(a), 0.2 * np.sin(a), 0), (0.08 * np.cos(a), 0.08 * np.sin(a), 0.45),
                           (0.05 * np.cos(a), 0.05 * np.sin(a), 0.8), (0.16 * np.cos(a), 0.16 * np.sin(a), 0.98)], 20), 0.013, 6)
             for a in np.radians((90, 210, 330))]  # fmt: skip
    irons.append(tube(np.linspace((0, 0, 0.4), (0, 0, 0.9), 4), 0.02, 8))
    bowl = np.linspace(0, 1, 6)
    irons.append(tube(np.c_[0 * bowl, 0 * bowl, 0.88 + 0.12 * bowl], 0.06 + 0.13 * bowl**0.6, 16))
    irons.append(moved(ring(0.19, 0.012, n=24), (0, 0, 1.0)))
    coals = [moved(box((0.04,) * 3, 0.01, vec(6, 1.4, 0.2) * r.uniform(0.2, 1)), (*r.uniform(-0.12, 0.12, 2), 0.985), r.uniform(0, 90, 3))
             for _ in range(26)]  # fmt: skip
    iron_ob = build("brazier", mat.iron(0.5), irons, 40)
    glow = build("embers", mat.glow(), coals)
    glow.visible_shadow = False
    return group("brazier", iron_ob, glow)


def candle(height, seed):
    r = Rng(seed)
    drip = tube(np.linspace((0, 0, 0), (0, 0, height), 5), 0.022 + 0.004 * r.rand(5), 10, tint=(0.85, 0.8, 0.66))
    wax = build("candle", mat.plain(0.5), [drip])
    flame = build("flame", mat.glow(), [moved(egg_form(0.008, 0.02), (0, 0, height + 0.022))[:2] + ((9, 5, 1.6),)])
    flame.visible_shadow = False
    return group("candle", wax, flame)


def egg_form(r, h):
    a = np.linspace(0, np.pi, 8)
    return tube(np.c_[0 * a, 0 * a, -h * np.cos(a)], r * np.sin(a) + 1e-4, 8)


# The room -----------------------------------------------------------------------------------------


class Crypt:
    """The built set, with the places the close-ups aim at."""

    def __init__(self, job, state=State(), lights=True):
        self.job, self.state, self.objects = job, state, {}
        self.areas = dict(zip(("fireplace", "window", "coffin", "door"), job.areas("coffinroom")))
        self.build(lights)

    # Places, from the room's own camera.

    @staticmethod
    def coffin_base():
        """The middle of the sarcophagus' foot: behind the front edge seen at the coffin area's
        lower middle."""
        return VIEW.hit(571, 468) + (0, SIZE[1] / 2 + 0.06, 0)

    def build(self, lights):
        s = self.state
        base = self.coffin_base()
        self.base = base
        depth = BACK
        back = Wall((-SIDE, depth), (SIDE, depth), 5.0, 31)
        left = Wall((-SIDE, 0.5), (-SIDE, depth), 5.0, 32)
        right = Wall((SIDE, depth), (SIDE, 0.5), 5.0, 33)
        self.back, self.left, self.right = back, left, right

        # The lancet window, centred where the room sees it.
        (w0, _), (w1, _) = back.at(VIEW, 519, 213), back.at(VIEW, 619, 213)
        sill, top = back.at(VIEW, 569, 292)[1], back.at(VIEW, 569, 138)[1]
        window = self.window = Arch(w0, w1, sill, top, (w1 - w0) * 0.75, 0.22)
        # The fireplace's mouth and the door, in the side walls.
        (f0, _), (f1, _) = left.at(VIEW, 160, 420), left.at(VIEW, 262, 420)
        self.hearth = Arch(f0, f1, 0.0, 1.15, 0.22, 0.2)
        (d0, _), (d1, _) = right.at(VIEW, 884, 300), right.at(VIEW, 975, 300)
        door = self.door = Arch(d0, d1, 0.0, 2.55, (d1 - d0) * 0.55, 0.24)
        for wall, openings, tone in ((back, [window], 1.0), (left, [self.hearth], 0.95), (right, [door], 0.93)):
            ob = wall.build(*openings, depth=0.45)
            recolour(ob, np.array(LIMESTONE) * 1.25 * tone, 0.7)
        self.vault(depth)
        floor = flagstones(-SIDE - 0.2, 0.3, SIDE + 0.2, depth + 0.1, 34)
        recolour(floor, np.array(LIMESTONE) * 1.1, 0.8)

        self.coffin(base)
        self.fires(base)
        self.fireplace(left)
        self.window_glass(back, window)
        self.shelf(back)
        self.tree_door(right, door)
        self.dressing(back, left, right, base)
        if lights:
            self.lights(back, window)

    def vault(self, depth):
        """A barrel vault of the same stone, with three ribs across it."""
        r = Rng(35)
        forms = []
        for y0, y1 in spans(r, depth, 0.3, 0.5):
            for k in range(14):
                a0, a1 = np.pi * k / 14, np.pi * (k + 1) / 14
                mid = (a0 + a1) / 2
                rad = SIDE + 0.1
                size = (rad * (a1 - a0) - 0.012, y1 - y0 - 0.012, 0.18)
                at = (-rad * np.cos(mid), (y0 + y1) / 2, 4.1 + rad * 0.55 * np.sin(mid))
                forms.append(moved(stone(size, r.randint(1 << 30), 0.05, 0.5, 3), at, (0, -np.degrees(np.arctan2(0.55 * np.cos(mid), np.sin(mid))), 0)))
        ob = build("vault", mat.stone(), forms, 0)
        recolour(ob, np.array(LIMESTONE) * 0.9)

    def coffin(self, base):
        s = self.state
        cell = Camera.active.grain(base + (0, 0, 0.5), 1.4)
        chest = put(sarcophagus(cell), base)
        self.objects["coffin"] = chest
        # The stone pillow at the head and the knight on the coffin's floor.
        pillow = build("pillow", limestone(), [moved(ashlar_block((0.2, 0.42, 0.07), 23, min(cell, 0.01)), (-SIZE[0] / 2 + 0.22, 0, 0.295))])
        pillow.parent = chest
        close = close_camera()
        top = lid_top()
        on_lid = lambda x, y: close.hit(x, y, origin=top) - base  # noqa: E731
        if s.lid > 0:
            knight_ob = knight(s, min(0.008, max(cell * 0.8, 0.004)))
            put(knight_ob, knight_origin())
            for c in list(knight_ob.children):
                if c.type == "LIGHT":  # lights stand free, so their haloes are placed right
                    c.parent, c.location = None, Vector(knight_origin()) + c.location
            self.objects["knight"] = knight_ob
            for c in knight_ob.children:
                self.objects[c.name.split(".")[0]] = c
            if s.spear:
                # Laid along his left arm, on the pauldron and the couter, whole within the game's
                # picture of it: the steel head to the right, clear of the coffin's end.
                rest = base + (0, 0, 0.47)
                sp = put(spear(), close.hit(624, 182, origin=rest), (0, 0, -2), 0.55)
                close.fit(sp, self.job.rect("coffinclose", "coffinspear.jpg"), 0.95, origin=rest)
                polish(sp)
                self.objects["spear"] = sp
        # The lid, cracked where the game's crack area is, the loose stone in it until taken.
        # Cracked, the lid is seen close: built fine, so the cracks and the hole are not stepped.
        form = lid_form(min(cell, 0.0035) if s.crack else min(cell, 0.012))
        lid_at = vec(0, 0, BODY_H + LID_T / 2)
        form = moved(form, lid_at)
        crack_at = on_lid(662, 341)
        self.crack_local = crack_at
        if s.crack >= 1:
            v, f, c = crack(form, crack_at, 0.2, 6, 0.42 if s.crack == 1 else 0.5)
            form = (v, f, c)
        if s.crack >= 2:
            form = bare_hole(form, crack_at, 0.085)
        v, f, c = form
        c = c * np.array(LIMESTONE) * 0.95
        lid = build("lid", limestone(), [(v - lid_at, f, c)], 0)
        # A raised border round the lid's top, and a cross carved at its head.
        L, D = SIZE[0] + 0.1, SIZE[1] + 0.1
        rim = [moved(ashlar_block((L - 0.04, 0.05, 0.025), 24, min(cell, 0.01), 0.3, 0.1), (0, y, LID_T / 2 + 0.012)) for y in (-D / 2 + 0.045, D / 2 - 0.045)]
        rim += [moved(ashlar_block((0.05, D - 0.14, 0.025), 25, min(cell, 0.01), 0.3, 0.1), (x, 0, LID_T / 2 + 0.012)) for x in (-L / 2 + 0.045, L / 2 - 0.045)]
        rim += [moved(ashlar_block((0.05, 0.36, 0.012), 26, min(cell, 0.01), 0.31, 0.1), (-L / 2 + CROSS_AT, 0, LID_T / 2 + 0.006)),
                moved(ashlar_block((0.2, 0.05, 0.012), 27, min(cell, 0.01), 0.31, 0.1), (-L / 2 + CROSS_AT, 0, LID_T / 2 + 0.006))]
        extra = [build("lid border", limestone(), [join(rim)], 0)]
        if s.crack >= 2:
            kp = keyhole_plate()
            kp.location = crack_at - lid_at + (0, 0, -0.045)
            well = build("well", mat.stone(), [moved(box((0.19, 0.19, 0.02), tint=0.08), crack_at - lid_at + (0, 0, -0.058))])
            extra += [kp, well]
            if s.key >= 0:
                k = gilded_key()
                k.location = crack_at - lid_at + (0, 0.0, -0.03)
                k.rotation_euler = np.radians((0, -90, 90 * min(s.key, 1)))
                extra.append(group("key", k))
        if s.letter:
            lt = put(letter(), on_lid(487, 269) - lid_at + (0, 0, 0), (0, 0, 8))
            extra.append(lt)
            self.objects["letter"] = lt
        if s.quill:
            nib = on_lid(328, 254) - lid_at - 0.11 * vec(np.cos(np.radians(78)), np.sin(np.radians(78)), 0)
            q = put(quill(), nib, (0, 0, 78), 0.72)
            extra.append(q)
            self.objects["quill"] = q
        lid_group = group("lid", lid, *extra)
        lid_group.matrix_world = lid_matrix(s.lid, base)
        self.objects["lid"] = lid_group
        self.lid_origin = base + lid_at

    def lid_point(self, p):
        """A point given in the closed lid's frame (origin its top middle) in the world."""
        return self.base + vec(0, 0, BODY_H + LID_T) + p

    def fires(self, base):
        """Two braziers behind the coffin's ends, their embers under the room's two flames."""
        y = base[1] + 0.95
        # Each brazier keeps its own seed, so its coals lie the same in every picture.
        for name, flame, seed in (("left brazier", "fireE1", 3), ("right brazier", "FireE2", 5)):
            at = emitters(self.job, "coffinroom", flame)[0]
            # The flame rises from the embers: they lie a little below its centre.
            ember = VIEW.hit(at.x, at.y, **plane_y(y))
            foot = ember - (0, 0, 1.0)
            b = put(brazier(seed), foot)
            self.objects[name] = b

    def fireplace(self, wall):
        """A hooded fireplace: jambs, a moulded mantel shelf and a plain hood up to the vault, the
        old shield hung on the hood, the key niche low in the left jamb."""
        r, h = Rng(41), self.hearth
        cell = Camera.active.grain(wall.world(h.mid, 1.2), 2)
        forms = []
        for u, w in ((h.u0 - 0.14, 0.3), (h.u1 + 0.14, 0.3)):
            for z0 in (0.0, 0.38, 0.76):
                forms.append(moved(ashlar_block((w, 0.4, 0.37), r.randint(1 << 30), cell), (u, -0.12, z0 + 0.185)))
        forms.append(moved(ashlar_block((h.u1 - h.u0 + 0.7, 0.5, 0.2), r.randint(1 << 30), cell), (h.mid, -0.17, 1.24)))
        forms.append(moved(ashlar_block((h.u1 - h.u0 + 0.85, 0.6, 0.08), r.randint(1 << 30), cell), (h.mid, -0.2, 1.38)))
        for z0, zs in ((1.42, 0.3), (1.72, 0.3), (2.02, 0.3), (2.32, 0.3)):
            shrink = (z0 - 1.42) * 0.12
            forms.append(moved(ashlar_block((h.u1 - h.u0 + 0.5 - shrink, 0.36 - shrink * 0.4, zs - 0.01), r.randint(1 << 30), cell), (h.mid, -0.1 + shrink * 0.2, z0 + zs / 2)))
        v, f, c = join([moved(fm, (0, 0, 0)) for fm in forms])
        ob = build("fireplace", limestone(), [moved((v, f, c * np.array(LIMESTONE) * 1.2), wall.a, wall.rot)], 0)
        scorch(ob, wall.world(h.mid, 1.3, 0.1), (0.6, 0.6, 0.5), 0.6)
        # The soot-black back of the hearth, and a bed of old ash.
        inner = build("hearth", mat.stone(), [moved(box((h.u1 - h.u0 + 0.1, 0.05, 1.3), tint=0.05), wall.world(h.mid, 0.6, -0.2), wall.rot),
                                              moved(box((h.u1 - h.u0, 0.5, 0.04), tint=0.08), wall.world(h.mid, 0.02, 0.05), wall.rot)])
        self.objects["fireplace"] = ob
        # Old ash and two iron firedogs in the empty hearth.
        dogs = []
        for u in (h.mid - 0.3, h.mid + 0.3):
            base_ = wall.world(u, 0.0, 0.1)
            dogs.append(tube([base_ + (0, 0, 0.0), base_ + (0, 0, 0.28), base_ + wall.rot @ (0, 0.25, 0.18)], 0.018, 6))
            dogs.append(tube([base_ + wall.rot @ (-0.08, 0, 0.01), base_ + wall.rot @ (0.08, 0, 0.01)], 0.014, 6))
        build("firedogs", mat.iron(0.6), dogs)
        rubble(wall.world(h.mid, 0.0, -0.05), (0.4, 0.15), 40, 0.05, 43)
        # The shield over it, where the room sees it.
        # Hung a little proud of the hood and turned toward the room, its point clear of the
        # mantel, so that from the room's far end it reads as a shield and not a slab on the shelf.
        at = VIEW.hit(196, 284, wall.world(0, 0, 0.5), wall.rot[:, 1])
        sh = put(old_shield(self.state.swords), at, (0, 0, wall.yaw - 32), 0.88)
        self.objects["shield"] = sh

    def window_glass(self, wall, w):
        """Leaded panes of greenish glass in diamonds, night and rain beyond."""
        u0, u1 = w.u0 - 0.02, w.u1 + 0.02
        forms = []
        step_ = 0.17
        hole = self.window_hole() if self.state.window_broken else None
        for k in range(-16, 16):
            for s in (-1, 1):
                a = np.array((w.mid + k * step_, 0, w.sill))
                p = [(a[0] + s * t * 0.6, -0.01, w.sill + t) for t in np.linspace(0, 3.5, 80)]
                p = [q for q in p if u0 < q[0] < u1 and q[2] < w.head(q[0]) + 0.02]
                runs, run = [], []
                for q in p:
                    if hole is not None and hole_distance(hole, np.array([q]))[0] < 0.29:
                        runs, run = runs + [run], []
                    else:
                        run.append(q)
                for r_ in runs + [run]:
                    if len(r_) > 1:
                        forms.append(tube(r_, 0.007, 4, tint=0.3))
        lead = build("lead", mat.iron(0.2), [moved(fm, wall.a, wall.rot) for fm in forms] or [box((0.01, 0.01, 0.01))])
        zs = np.linspace(w.sill, w.top, 144)
        us = np.linspace(u0, u1, 96)
        U, Z = np.meshgrid(us, zs, indexing="ij")
        p = np.c_[U.ravel(), np.full(U.size, 0.0), Z.ravel()]
        faces = quads(*U.shape)[:, ::-1]
        if self.state.window_broken:
            # The stone went through low in the middle: a ragged hole, the lead torn round it. The
            # panes' points that fall in it are drawn out onto its edge, so the edge runs smooth.
            hole = self.window_hole()
            d = hole_distance(hole, p)
            inside = d < 0.3
            faces = faces[~inside[faces].all(1)]
            du, dz = p[:, 0] - hole[0], (p[:, 2] - hole[1]) * 0.9
            r = np.hypot(du, dz)
            want = r + 0.3 - d  # the radius at which this point's ragged distance is 0.3
            pull = inside & (r > 1e-6)
            p = p.copy()
            p[pull, 0] = hole[0] + du[pull] * want[pull] / r[pull]
            p[pull, 2] = hole[1] + dz[pull] * want[pull] / r[pull] / 0.9
        # Old glass, each diamond its own shade of cold blue green, lit by the night outside.
        cell_ = np.floor((p[:, 0] - w.mid) / 0.17 + (p[:, 2] - w.sill) / 0.283) * 7 + np.floor((p[:, 0] - w.mid) / 0.17 - (p[:, 2] - w.sill) / 0.283)
        shade = 0.75 + 0.35 * np.sin(cell_ * 12.9898) ** 2 + 0.15 * noise(p * 9, 4, 2)
        glass = np.c_[0.035 * shade, 0.075 * shade, 0.12 * shade]
        pane = build("pane", mat.glow(), [moved((p, faces, glass), wall.a, wall.rot)])
        pane.visible_shadow = False
        # Close behind the wall, so that a view through the broken pane ends on the night before
        # it runs far through the moonlight's shaft outside and comes out pale.
        sky = build("sky", rain_sky(), [moved(box((3, 0.02, 4)), wall.world(w.mid, 2.2, -0.55), wall.rot)])
        sky.visible_shadow = False
        self.objects["window"] = group("window", lead, pane)

    def shelf(self, wall):
        """A stone shelf on corbels under the window, where a bucket can stand under the rain
        through a broken pane."""
        hu, hz = self.window_hole()
        top = hz - SHELF_DROP
        forms = [moved(ashlar_block((0.52, 0.3, 0.07), 72, 0.01), (hu + SHELF_U, -0.15, top - 0.035))]
        for du in (-0.17, 0.17):
            forms.append(moved(ashlar_block((0.1, 0.22, 0.16), 73 + int(du > 0), 0.01), (hu + SHELF_U + du, -0.11, top - 0.15)))
        v, f, c = join(forms)
        build("shelf", limestone(), [moved((v, f, c * np.array(LIMESTONE) * 1.15), wall.a, wall.rot)], 0)
        self.shelf_top = wall.world(hu + SHELF_U, top, 0.15)

    def window_hole(self):
        """Where the stone broke the pane, in the back wall's (u, z)."""
        w = self.window
        return w.mid - 0.05, w.sill + 0.42 * (w.top - w.sill)

    def tree_door(self, wall, d):
        """Oak planks in the arch, iron strap hinges and a ring, hinged on the left; beyond it the
        green light of the tree room. Two candles burn on a ledge over it."""
        r = Rng(51)
        forms, n = [], 7
        width = d.u1 - d.u0
        for i in range(n):
            a, b = width * i / n, width * (i + 1) / n
            mid = (a + b) / 2
            top = d.head(d.u0 + mid) - 0.02
            p = plank((mid, 0, 0.0), (mid, 0, top), b - a - 0.012, 0.07, r, 90)
            forms.append(p)
        irons = [moved(box((width * 0.8, 0.02, 0.06)), (width * 0.4, -0.045, z)) for z in (0.45, 1.85)]
        irons += [moved(box((0.04, 0.03, 0.04)), (x, -0.05, z)) for x in np.linspace(0.15, width * 0.75, 5) for z in (0.45, 1.85)]
        irons += [moved(ring(0.07, 0.011, n=20), (width - 0.25, -0.07, 1.05), (90, 0, 0)),
                  moved(tube([(0, 0, 0), (0, -0.03, 0)], 0.03, 10), (width - 0.25, -0.04, 1.12)),
                  moved(box((0.06, 0.02, 0.1)), (width - 0.25, -0.045, 0.92))]  # fmt: skip
        forms.append(build("backing", mat.plain(0.9), [moved(box((width, 0.02, d.top), tint=0.03), (width / 2, 0.05, d.top / 2))]))
        hole = build("keyhole", mat.plain(0.9), [moved(box((0.014, 0.01, 0.04), tint=0.0), (width - 0.25, -0.056, 0.92))])
        iron_ob = build("straps", mat.iron(0.5), irons)
        leaf = group("leaf", *forms, iron_ob, hole)
        # The leaf swings in, away from the room, about its left edge.
        hinge = wall.world(d.u0, 0, -0.02)
        leaf.matrix_world = (Matrix.Translation(hinge) @ Matrix.Rotation(np.radians(wall.yaw + 100 * ease(self.state.door)), 4, "Z"))
        self.objects["door"] = leaf
        beyond = wall.world(d.mid, 1.4, -2.5)
        glade = build("glade", glade_light(), [moved(box((4, 0.05, 4)), beyond, wall.rot)])
        glade.visible_shadow = False
        if self.state.door > 0:
            light(wall.world(d.mid, 1.6, 1.5), (0.55, 1, 0.45), 120 * ease(self.state.door), 0.6, wall.world(d.mid, 0.3, -2), 80)
        # The ledge over the arch that carries the two candles (coffindoor places them).
        ledge = build("ledge", limestone(), [moved(ashlar_block((0.7, 0.16, 0.07), 52, 0.01), wall.world(d.mid, d.top + 0.42, -0.08), wall.rot)])

    def dressing(self, back, left, right, base):
        r = Rng(61)
        # Candles on the coffin's plinth and on the floor by the walls.
        for i, (x, dy) in enumerate(((-1.25, -0.58), (1.25, -0.58), (-1.3, 0.2), (1.32, 0.25))):
            put(candle(0.16 + 0.08 * r.rand(), i), base + (x, dy, 0.0))
        for i, u in enumerate((0.4, 0.55, 5.6, 5.8)):
            put(candle(0.1 + 0.15 * r.rand(), 10 + i), back.world(u, 0, 0.25))
        rubble(back.world(0.5, 0, 0.3), (0.5, 0.2), 30, 0.06, 62)
        rubble(right.world(1.0, 0, 0.3), (0.4, 0.2), 20, 0.05, 63)
        cobweb(back.world(0.05, 4.2, 0.05), back.world(0.9, 4.6, 0.05), left.world(left.length - 0.8, 4.0, 0.05), 3)

    def lights(self, back, window):
        b = self.base
        for name in ("left brazier", "right brazier"):
            ember = vec(*self.objects[name].location) + (0, 0, 1.12)
            light(ember, FIRE, 220, 0.12, soften=0.8, haze=1.5)
        # Cool light from the window, falling on the coffin.
        pane = back.world(window.mid, (window.sill + window.top) / 2, -0.1)
        light(pane + (0, 2.5, 1.2), MOON, 3200, 0.3, b + (0, -1.3, 0), 24, haze=2)
        light(pane - (0, 0.4, 0), MOON, 60, 0.5, soften=1.0, haze=0.4)
        # A warm fill from the candles about the coffin and a faint one from the room's front.
        light(b + (-0.4, -1.1, 1.9), CANDLE, 110, 0.4, soften=1.0)
        light((0, 1.5, 3.2), (0.75, 0.7, 0.7), 90, 1.0, soften=1.0)


SHELF_DROP, SHELF_U = 1.06, 0.22  # the shelf's top under the broken pane's middle, and along


def hole_distance(hole, p):
    """How far points p (wall coordinates u, 0, z) lie from the ragged edge of the broken pane's
    hole: below 0.3 is inside it."""
    du, dz = p[:, 0] - hole[0], (p[:, 2] - hole[1]) * 0.9
    # Broken glass: the edge runs out in sharp points and back in between them.
    turn_ = np.arctan2(dz, du) * 6 / np.pi + 0.8 * noise(p * 2, 2, 2)
    points = 0.06 * np.abs((turn_ % 2) - 1)
    return np.hypot(du, dz) + 0.04 * noise(p * 3, 4, 2) + points - 0.03


@lru_cache(None)
def rain_sky():
    """The night outside the window: low cloud, dark blue, streaked with rain."""
    g = mat.Graph()
    g.material.cycles.sample_as_light = False
    cloud = g.ramp(g.noise(1.4, 5, 0.6, (1, 1, 1.6), 0.4), (0.35, (0.004, 0.008, 0.02)), (0.7, (0.025, 0.045, 0.08)))
    streak = g.ramp(g.noise(40, 2, 0.5, (1, 1, 0.04)), (0.55, (1, 1, 1)), (0.72, (2.2, 2.4, 2.7)))
    return g("OutputMaterial", {0: g("Emission", {0: g.times(cloud, streak)})})


@lru_cache(None)
def glade_light():
    """The tree room seen through the door: green daylight broken by leaves."""
    g = mat.Graph()
    g.material.cycles.sample_as_light = False
    leaves = g.ramp(g.noise(9, 5, 0.7, (1, 1, 1), 0.6), (0.35, (0.02, 0.05, 0.01)), (0.55, (0.25, 0.6, 0.12)), (0.75, (0.9, 1.0, 0.55)))
    return g("OutputMaterial", {0: g("Emission", {0: leaves})})


def old_shield_outline(p):
    """The old shield's heater outline in its (x, z), negative inside."""
    x, z = p[..., 0], p[..., 2]
    # The square top and the pointed foot overlap a little, so that no seam runs across inside
    # (a point near the seam reads as near the edge, and the iron rim would cross the field).
    top = np.maximum(abs(x) - 0.27, np.maximum(z - 0.36, 0.0 - z))
    arcs = np.maximum(np.hypot(x + 0.5, z - 0.1) - 0.77, np.hypot(x - 0.5, z - 0.1) - 0.77)
    return np.minimum(top, np.maximum(arcs, z - 0.2))


def old_shield(swords, cell=0.008):
    """A battered heater shield, face toward -y, its middle at the origin, with two empty crossed
    sword rests (iron hooks) across it; `swords` of them filled. `cell`: its mesh's grain."""
    outline = old_shield_outline

    def solid(p):
        y = p[..., 1] - 0.15 * p[..., 0] ** 2 * 2
        dent = 0.004 * step(0.3, 0.5, noise(p, 9, 2))
        return np.maximum(outline(p), abs(y + dent) - 0.016)

    def tint(v):
        x, z = v[:, 0], v[:, 2]
        c = np.tile(np.array((0.2, 0.028, 0.022)), (len(v), 1)) * (0.8 + 0.4 * noise(v, 7, 3))[:, None]
        rim = outline(v) > -0.035
        c[rim] = (0.42, 0.42, 0.4)  # a bright iron edge, so its heater outline reads from afar
        return c

    face = sculpt(solid, (-0.31, -0.06, -0.5), (0.31, 0.06, 0.4), cell, tint)
    parts = [build("shield", mat.plain(0.55), [face])]
    hooks = []
    for k in (0, 1):
        guard, d = sword_line(k)
        for t in (0.12, 0.5):
            # Two hooks along each sword's line, ready for its blade: below the crossing and above.
            x, z = guard + d * t
            a = np.array((x, -0.04, z))
            hooks.append(tube([a + (0, 0.02, 0), a + (0, -0.02, 0), a + (0, -0.05, 0.03)], 0.008, 6))
    parts.append(build("rests", mat.iron(0.4), hooks))
    for k in range(swords):
        parts.append(hang_sword(k))
    return group("old shield", *parts)


# The two swords hang crossed over the shield's face, their blades crossing a third of the way
# up from the cross, points up: their hilts below the crossing, as the niche's slab shows them.
SWORD_CROSSING = (0.0, -0.05)  # in the shield's (x, z)
SWORD_TILT = 42  # each blade's lean from upright, toward its own side
SWORD_SCALE = 0.78
SWORD_REACH = 0.3  # from the cross to the crossing, along the blade


def sword_line(k):
    """The k-th sword's cross (guard) in the shield's (x, z) and its blade's direction there."""
    s = -1 if k == 0 else 1
    d = np.array((np.sin(np.radians(SWORD_TILT * s)), np.cos(np.radians(SWORD_TILT * s))))
    return np.array(SWORD_CROSSING) - d * SWORD_REACH * SWORD_SCALE, d


def hang_sword(k):
    """The k-th sword (0 to the left, 1 to the right) on the shield's face."""
    s = -1 if k == 0 else 1
    guard, _ = sword_line(k)
    return put(sword(), (guard[0], -0.07 - 0.012 * k, guard[1]), (0, -90 + s * SWORD_TILT, 0), SWORD_SCALE)


@lru_cache(None)
def blade_steel():
    """A sword's steel: darker than the armour's, polished, so its edges catch the light in lines."""
    g = mat.Graph()
    n = g.noise(50, 3, 0.6)
    colour = g.ramp(n, (0.3, (0.22, 0.23, 0.25)), (0.7, (0.34, 0.35, 0.38)))
    return g.finish(colour, (0.22, 0.22, 0.24), n, 0.0005, g.ramp(n, (0.3, 0.36), (0.7, 0.48)), 1, 0.5)


def sword():
    """A knight's arming sword along +x, the point at x 0.86, the cross at the origin; the flats
    of its blade face -y and +y, its cross runs along z. A two-edged blade with a fuller, a
    straight cross, a leather grip and a wheel pommel."""

    def blade_field(p):
        x, y, z = p[..., 0], p[..., 1], p[..., 2]
        t = np.clip((x - 0.02) / 0.84, 0, 1)
        point = np.clip((0.86 - x) / 0.11, 0, 1) ** 0.6
        half = (0.024 * (1 - 0.45 * t) * point) + 0.0012
        thick = 0.0042 * np.clip(1 - np.abs(z) / half, 0, 1) + 0.0008
        fuller = 0.0018 * step(0.35, 0.0, np.abs(z) / half) * step(0.62, 0.5, x)
        return np.maximum(np.maximum(np.abs(z) - half, np.abs(y) - (thick - fuller)), np.maximum(0.01 - x, x - 0.86))

    v, f, _ = sculpt(blade_field, (0.0, -0.008, -0.03), (0.88, 0.008, 0.03), 0.0018)
    steel_ = build("blade", blade_steel(), [(v, f, 1.0)], 30)
    guard = build("guard", gilt(), [tube(spline([(0.008, 0, -0.1), (0, 0, -0.05), (0, 0, 0.05), (0.008, 0, 0.1)], 12), 0.009, 8),
                                     moved(tube([(-0.178, -0.009, 0), (-0.178, 0.009, 0)], 0.027, 16), (0, 0, 0)),
                                     moved(box((0.03, 0.014, 0.03), 0.004), (0.012, 0, 0))])
    grip = build("grip", mat.plain(0.7), [tube(np.linspace((-0.008, 0, 0), (-0.16, 0, 0), 6), np.array((0.013, 0.015, 0.015, 0.013)), 10, tint=(0.1, 0.05, 0.025))])
    return group("sword", steel_, guard, grip)


def fresh():
    """An empty scene for the next state: the kit's reset, and this area's materials forgotten."""
    reset()
    for f in (limestone, plate, blade_steel, gilt, glade_light, rain_sky):
        f.cache_clear()
    armour.forget()


# The close-ups' cameras ---------------------------------------------------------------------------


def lid_top():
    return Crypt.coffin_base() + (0, 0, BODY_H + LID_T)


def knight_origin():
    return Crypt.coffin_base() + (0.04, -0.03, 0.27)


def close_camera():
    """The coffin from its long side and above: the head end to the left, the lid filling the
    picture. The helm lands where the game's helm clip is, the upper breast on the symbols."""
    helm = knight_origin() + HELM + (0, 0, 0.1)
    breast = knight_origin() + (-0.5, 0, breast_surface(-0.5, 0))
    return Camera((0, 0, 0), 0, -68, 800).aim(helm, 334, 268, 2.05)


def door_camera():
    """Square on to the tree door, from the middle of the room."""
    right = Wall((SIDE, BACK), (SIDE, 0.5), 5.0, 33)
    (d0, _), (d1, _) = right.at(VIEW, 884, 300), right.at(VIEW, 975, 300)
    centre = right.world((d0 + d1) / 2, 1.3, 0)
    return Camera((0, 0, 0), 90, -2, 430).aim(centre, 572, 339, 2.6)


def armour_camera():
    """The upper breast close up, from the same side, the four glyphs filling the middle."""
    breast = knight_origin() + (-0.505, 0.07, breast_surface(-0.505, 0.07))
    return Camera((0, 0, 0), 0, -80, 900).aim(breast, 530, 330, 0.42)


# Patches over patches -----------------------------------------------------------------------------


def overlay(job, name, base, rect, under=(), feather=14, aura=None):
    """Like the kit's patch, but feathered toward what the game draws beneath it: the base picture
    with the finished pictures `under` [(file, Rect), ...] laid over it in order. The new pixels are
    graded inside the base's whole frame; the air is worked out afresh over the window, so a new
    glow gets its halo."""
    lap("build")
    stored = np.load(job.passes(base))
    colour, air, exposure = stored["colour"].copy(), stored["air"].copy(), float(stored["exposure"])
    beneath = files.load(job.path(base))[..., :3]
    for file, r in under:
        x0, y0, x1, y1 = job.pixels(r.box)
        beneath[y0:y1, x0:x1] = files.load(job.path(file))[..., :3]
    x0, y0, x1, y1 = job.pixels(rect.box)
    h, w = colour.shape[1:]
    margin = 24
    a, b = max(x0 - margin, 0), max(y0 - margin, 0)
    right, bottom = min(x1 + margin, w), min(y1 + margin, h)
    p = trace(job, ALL_PASSES, (a, b, right, bottom), size=(w, h))
    colour[:, b:bottom, a:right] = denoise(p)
    # The air over the window, from this set's lights, where they differ from the base's.
    fresh = haze(p, job.scale)
    air[:, b:bottom, a:right] = np.maximum(air[:, b:bottom, a:right], fresh)
    if aura:
        # A soft glow in the air over a screen point: (x, y, rx, ry, colour, strength).
        ax, ay, rx, ry, tone, strength = aura
        yy, xx = np.mgrid[0:h, 0:w] / job.scale
        glow = np.exp(-(((xx - ax) / rx) ** 2 + ((yy - ay) / ry) ** 2))
        air = air + np.array(tone, "f")[:, None, None] * (strength * glow)[None]
    new = grade(colour + air, job.scale, exposure)[y0:y1, x0:x1]
    yy, xx = np.ogrid[: y1 - y0, : x1 - x0]
    edge = np.minimum(np.minimum(xx, xx[:, ::-1]), np.minimum(yy, yy[::-1]))
    fade = step(1, feather * job.scale, edge)[..., None]
    under_crop = beneath[y0:y1, x0:x1]
    files.save(under_crop + (new - under_crop) * fade, job.path(name))
    seam = abs(files.load(job.path(name)) - under_crop)[edge == 0]
    print(f"KIT seam of {name}: mean {seam.mean():.2f} max {seam.max():.0f}")
    lap("overlay")


# The open coffin as the armour's close-up sees it: the symbols out, the spirit gone.
OPEN_CLOSE = State(lid=1, letter=False, symbols=0.22)
