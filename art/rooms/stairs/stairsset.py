"""The stairs hall: a tall hall of tawny dressed stone where the castle's great stair comes down.

The great stair descends through a high arch in the back wall, moonlight falling down it from a
window at its head; at its foot two short flights climb left and right onto broad landings
along the back wall. On the left landing a low doorway leads to the forge, ember-lit; on the
right one a doorway leads to the statue room, in cold light. Two torches burn either side of the
great arch. Under the left landing stands the oak table with the casket; under the right one, set
low in the landing's face, the golden mask looks out over a square pit in the floor, with the
lever beside it.

One set serves the hall and its close-ups, built from a State of the puzzles. The hall is laid out
from its own camera (HALL); the close-ups look at the same things from nearer.
"""

from dataclasses import dataclass, replace

from mathutils import Matrix, Vector

from kit.blender import *
from kit.blender.materials import Graph
from kit.emitters import emitters

HALL = Camera((0, 0, 1.6), pitch=-5, focal=760)
BACK = 8.8  # the back wall
SIDE = 6.6  # the side walls stand this far either side
LANDING_H = 0.7  # the landings' height
FACE = 5.6  # the landings' front faces
FLIGHT = (0.8, 1.8)  # the side flights run from |x| 0.8 (foot) to 1.8 (head)
STEPS = 4
ARCH = (1.1, 3.8)  # the great arch: half-width, crown
STAIR_RUN = 5.0  # the great stair beyond it climbs this far back
STAIR_RISE = 3.2
HALL_SCENE = "stairsroom"  # whose torch flames every view of the hall keeps
MASK_AT = (892, 416)  # the mask, as the hall sees it
LEVER_OFF = -0.45  # the lever stands this far left of the mask, as the hall sees it
PIT = (2.08, 2.7, 5.08)  # the pit in the floor before the right landing: x from, x to, near edge
# The net is strung across the shaft this far below the rim, on staples in its walls: deep enough
# that from the pit's corner and from the hall the rim hides it, and only looking straight down
# into the pit finds it there.
NET_DEPTH = 0.6
NET_SAG = 0.08
TAWNY = (1.08, 0.92, 0.72)  # the hall's sandstone, against the kit's grey
EMBER = (1, 0.45, 0.16)
COLD = (0.5, 0.66, 1.0)


@dataclass
class State:
    """The puzzle state the set is built in. The defaults are a new game."""

    mask_open: float = 0.0  # 0 shut .. 1 the jaw dropped open
    crystal: bool = False  # the crystal set in the mask's empty eye
    lever: float = 0.0  # 0 at rest .. 1 pulled down
    net: bool = False  # the net strung across the shaft, below the rim
    nugget: bool = False  # the gold nugget lying in the net
    ring: bool = True  # the ring lying by the pit
    chest: float = 0.0  # the casket's lid: 0 shut .. 1 open
    bellows: bool = True  # the bellows in the casket
    wax: bool = False  # the wax imprint pressed into the casket's seal
    candle: bool = True
    letter: bool = True
    torch_boost: float = 1.0  # the torches' power, for the swinging glows
    torches: tuple = (True, True)  # which torches flare with `torch_boost`


# Materials of the hall ---------------------------------------------------------------------------


def gold():
    """Beaten gold: warm, bright on the edges, darker in the hollows."""
    g = Graph()
    n = g.noise(36, 4, 0.7)
    colour = g.ramp(n, (0.3, (0.62, 0.4, 0.12)), (0.7, (0.95, 0.72, 0.3)))
    return g.finish(colour, (0.7, 0.48, 0.15), n, 0.0012, g.ramp(n, (0.3, 0.22), (0.7, 0.36)), 1)


# Masonry of the hall -----------------------------------------------------------------------------


def warm(form, k=1.0):
    """The kit's grey stones turned to the hall's tawny sandstone."""
    v, f, c = form
    return v, f, np.asarray(c) * np.array(TAWNY) * k


def block_course(x0, x1, y, z0, z1, seed, depth=0.3, face=-1, lo=0.45, hi=0.85):
    """One course of dressed blocks along x, their faces at `y` looking toward `face` (-1: the
    camera)."""
    r, forms = Rng(seed), []
    for a, b in spans(r, x1 - x0, lo, hi):
        mid = vec(x0 + (a + b) / 2, y - face * depth / 2, (z0 + z1) / 2)
        cell = Camera.active.grain(mid, 0.5)
        s = stone((b - a - 0.012, depth, z1 - z0 - 0.012), r.randint(1 << 30), cell, 0.45, 4, 0.012)
        forms.append(moved(s, mid, r.normal(0, (0.3, 0.2, 0.3))))
    return forms


def landing(side, seed):
    """A landing along the back wall, its face at FACE, `LANDING_H` high, from the flight's head
    to the side wall; the flight of STEPS steps climbs onto it from the great stair's foot."""
    r, forms = Rng(seed), []
    inner, outer = FLIGHT[1], SIDE + 0.1
    x0, x1 = sorted((side * inner, side * outer))
    courses = np.linspace(0, LANDING_H, 3)
    for k, (z0, z1) in enumerate(zip(courses[:-1], courses[1:])):
        forms += block_course(x0, x1, FACE, z0, z1, seed + k)
    # The coping along the front edge, a little proud.
    forms += block_course(x0 - 0.02, x1 + 0.02, FACE - 0.04, LANDING_H - 0.08, LANDING_H + 0.04,
                          seed + 7, 0.45, lo=0.6, hi=1.0)
    filler = moved(box((x1 - x0, BACK - FACE, LANDING_H), 0.01, 0.2), ((x0 + x1) / 2, (FACE + BACK) / 2, LANDING_H / 2 - 0.01))
    # The flight: each step a row of blocks across the landing's depth.
    tread = (FLIGHT[1] - FLIGHT[0]) / STEPS
    rise = LANDING_H / STEPS
    for k in range(STEPS):
        xa = side * (FLIGHT[0] + k * tread)
        xb = side * (FLIGHT[0] + (k + 1) * tread + 0.02)
        top = (k + 1) * rise
        for a, b in spans(r, BACK - FACE, 0.7, 1.2):
            mid = vec((xa + xb) / 2, FACE + (a + b) / 2, top / 2)
            size = (abs(xb - xa) - 0.01, b - a - 0.01, top)
            cell = Camera.active.grain(mid, 0.6)
            forms.append(moved(stone(size, r.randint(1 << 30), cell, 0.5, 5, 0.014), mid))
    ob = build("landing", mat.stone(), [weather(warm(join(forms)), 0.25), filler], 0)
    top = flagstones(x0, FACE + 0.05, x1, BACK, seed + 3)
    top.location.z = LANDING_H + 0.005
    warm_object(top)
    return ob, top


def warm_object(ob, k=1.0):
    tint = ob.data.attributes["tint"].data
    c = np.empty(len(tint) * 3, "f")
    tint.foreach_get("vector", c)
    c = (c.reshape(-1, 3) * np.array(TAWNY) * k).astype("f")
    tint.foreach_set("vector", c.ravel())


def great_stair(seed):
    """The great stair beyond the arch: steps climbing away into the dark, walls either side,
    and at its head a tall window full of night."""
    r, forms = Rng(seed), []
    n = 16
    run, rise = STAIR_RUN / n, STAIR_RISE / n
    w = ARCH[0] + 0.05
    for k in range(n):
        y = BACK + 0.15 + k * run
        top = (k + 1) * rise
        for a, b in spans(r, 2 * w, 0.6, 1.1):
            mid = vec(-w + (a + b) / 2, y + run / 2, top - 0.12)
            cell = Camera.active.grain(mid, 0.6)
            forms.append(moved(stone((b - a - 0.01, run + 0.02, 0.24), r.randint(1 << 30), cell, 0.5, 5, 0.014), mid))
        forms.append(moved(box((2 * w, run, top), 0.01, 0.25), (0, y + run / 2, top / 2 - 0.12)))
    ob = build("greatstair", mat.stone(), [weather(warm(join(forms)), 0.2)], 0)
    far = BACK + STAIR_RUN + 0.3
    head = Wall((-2.5, far), (2.5, far), 9.0, seed + 1)
    u = WINDOW_U
    window = Arch(u - WINDOW_HALF, u + WINDOW_HALF, SILL, WINDOW_TOP, 0.38, 0.2)
    walls = [head.build(window, depth=0.5)]
    for x, a, b, s in ((-w - 0.02, (-w - 0.02, far), (-w - 0.02, BACK - 0.1), 2), (w + 0.02, (w + 0.02, BACK - 0.1), (w + 0.02, far), 3)):
        walls.append(Wall(a, b, 9.0, seed + s).build())
    for wl in walls:
        warm_object(wl, 0.9)
    window_beyond(seed)
    return ob, head.world(u, STAIR_RISE + 2.0, -0.3)


WINDOW_U = 2.5  # the window's middle along the head wall
WINDOW_HALF = 0.38
SILL = STAIR_RISE + 1.0
WINDOW_TOP = STAIR_RISE + 3.1
REVEAL = 0.5  # how deep the opening runs into the wall


def window_sky():
    """The night beyond: a deep blue, a little paler and greener low down where the horizon is,
    a thin veil of cloud, and stars large enough to stay stars from the foot of the stair."""
    g = Graph()
    g.material.cycles.sample_as_light = False
    at = g("TexCoord", out="Object")
    height = g("SeparateXYZ", {0: at}, out=2)
    height = g("MapRange", {"Value": height, "From Min": -3.0, "From Max": 3.0, "To Min": 0.0, "To Max": 1.0})
    band = g.ramp(height, (0.1, (0.025, 0.045, 0.1)), (0.5, (0.006, 0.012, 0.04)), (0.9, (0.002, 0.004, 0.015)))
    veil = g.ramp(g.noise(1.4, 4, 0.6, (1, 1, 2.4), 0.3), (0.5, (0, 0, 0)), (0.75, (0.01, 0.018, 0.04)))
    cells = g("TexVoronoi", {"Vector": g.times(at, (7, 7, 7))}, out=0)
    stars = g.ramp(cells, (0.0, (9.0, 9.2, 10.0)), (0.08, (0, 0, 0)))
    fine = g("TexVoronoi", {"Vector": g.times(at, (17, 17, 17))}, out=0)
    stars = g("VectorMath", {0: stars, 1: g.ramp(fine, (0.0, (1.8, 1.9, 2.3)), (0.08, (0, 0, 0)))}, operation="ADD")
    night = g("VectorMath", {0: band, 1: veil}, operation="ADD")
    night = g("VectorMath", {0: night, 1: stars}, operation="ADD")
    return g("OutputMaterial", {0: g("Emission", {0: night})})


def window_beyond(seed):
    """The window at the head of the great stair, as the hall sees it through the arch: a deep
    reveal in the head wall with a worn sill, an iron grille set in it, and beyond the bars the
    night itself, deep blue going paler toward the horizon and pricked with stars. The pit's
    corners look away from it."""
    head = Wall((-2.5, BACK + STAIR_RUN + 0.3), (2.5, BACK + STAIR_RUN + 0.3), 9.0, seed + 1)
    U, HALF, TOP = WINDOW_U, WINDOW_HALF, WINDOW_TOP
    # The sky stands well back, so the reveal frames it as looking out, not at a panel.
    night = head.hang(build("sky", window_sky(), [box((9, 0.02, 8), 0.0)]), U, STAIR_RISE + 3.2, -6.0)
    night.visible_shadow = False
    # The grille, set half way into the reveal: three uprights through two cross bars and a
    # frame bar round its edge, stout enough to read against the stars.
    w, half = 0.05, HALF - 0.02
    bars = []
    for du in (-half / 2, 0.0, half / 2):
        bars.append(moved(box((w, w, TOP - SILL), 0.006), (U + du, REVEAL * 0.55, (SILL + TOP) / 2)))
    for z in (SILL + 0.06, SILL + 0.62, SILL + 1.22):
        bars.append(moved(box((2 * half, w * 0.9, w * 0.8), 0.006), (U, REVEAL * 0.55, z)))
    for du in (-half, half):
        bars.append(moved(box((w * 1.3, w * 1.3, TOP - SILL), 0.006), (U + du, REVEAL * 0.55, (SILL + TOP) / 2)))
    grille = build("windowgrille", mat.iron(0.6), [join(bars)])
    head.hang(grille)
    # A sill stone, worn, standing a little proud of the face below the opening.
    r = Rng(seed + 7)
    cell = Camera.active.grain(head.world(U, SILL), 0.6)
    s = stone((2 * HALF + 0.2, REVEAL + 0.14, 0.12), r.randint(1 << 30), cell, 0.8, 5, 0.014)
    sill = build("windowsill", mat.stone(), [weather(warm(moved(s, (U, REVEAL / 2 - 0.07, SILL - 0.05))), 0.3)])
    head.hang(sill)
    # Faint moonlight on the reveal's inner faces and the sill, so the opening shows its depth.
    light(head.world(U, SILL + 1.6, -1.2), (0.55, 0.65, 1.0), 40, 0.3)


# Props -------------------------------------------------------------------------------------------


EYE = vec(0, -0.098, 0.062)  # the empty third eye in the mask's brow, for the crystal


def mask_form(open_=0.0, crystal=False):
    """The golden mask: a calm sleeping face in beaten gold under a rayed crown, set into the
    wall. It faces -y, its face 0.34 wide and 0.46 high, its middle at the origin. Its eyes are
    shut; in the middle of its brow a third eye stands open and empty, the socket for the crystal.
    Opened, its jaw swings down and out like a visor, baring a dark throat. Returns (group, eye)."""

    def face(p):
        y = p[..., 1]
        head = egg(p, vec(0, 0.04, 0), (0.17, 0.1, 0.23))
        head = np.maximum(head, y - 0.05)  # flat at the back, in the wall
        brow = melt(0.02, egg(p, vec(-0.065, -0.052, 0.0), (0.06, 0.04, 0.022)),
                    egg(p, vec(0.065, -0.052, 0.0), (0.06, 0.04, 0.022)))
        nose = melt(0.02, rod(p, vec(0, -0.06, 0.01), vec(0, -0.09, -0.06), 0.017),
                    egg(p, vec(0, -0.08, -0.065), (0.03, 0.025, 0.018)))
        cheeks = melt(0.03, egg(p, vec(-0.085, -0.035, -0.07), (0.055, 0.04, 0.05)),
                      egg(p, vec(0.085, -0.035, -0.07), (0.055, 0.04, 0.05)))
        lips = melt(0.01, egg(p, vec(0, -0.074, -0.128), (0.05, 0.02, 0.013)),
                    egg(p, vec(0, -0.072, -0.152), (0.042, 0.02, 0.013)))
        chin = egg(p, vec(0, -0.045, -0.195), (0.06, 0.04, 0.04))
        d = melt(0.025, head, brow, nose, cheeks, lips, chin)
        # Shut eyes: the lids swell a little, with a fine groove where they meet.
        for s in (-1, 1):
            lid = egg(p, vec(s * 0.065, -0.072, -0.025), (0.04, 0.025, 0.016))
            d = melt(0.01, d, lid)
            seam = egg(p, vec(s * 0.065, -0.1, -0.031), (0.036, 0.03, 0.0022))
            d = carve(0.002, d, seam)
        # The third eye: an almond socket, deep and open.
        socket = egg(p, EYE + (0, -0.01, 0), (0.03, 0.035, 0.02))
        rim = egg(p, EYE + (0, 0.006, 0), (0.042, 0.03, 0.03))
        d = melt(0.008, d, rim)
        d = carve(0.004, d, socket)
        mouth = egg(p, vec(0, -0.09, -0.14), (0.04, 0.04, 0.004))
        return carve(0.006, d, mouth)

    def crown(p):
        band = np.maximum(egg(p, vec(0, 0.04, 0.1), (0.2, 0.13, 0.2)), -egg(p, vec(0, 0.04, 0.1), (0.17, 0.1, 0.17)))
        band = np.maximum(band, abs(p[..., 2] - 0.2) - 0.025)
        band = np.maximum(band, p[..., 1] - 0.05)
        rays = []
        for i in range(9):
            a = np.radians(-64 + i * 16)
            base = vec(np.sin(a) * 0.17, -0.0, 0.21 + np.cos(a) * 0.02)
            tip = base + vec(np.sin(a), 0, np.cos(a)) * (0.12 if i % 2 == 0 else 0.08)
            rays.append(rod(p, base, tip, 0.014 if i % 2 == 0 else 0.011))
        return melt(0.01, band, *rays)

    lo, hi = vec(-0.3, -0.14, -0.26), vec(0.3, 0.06, 0.38)
    jaw_cut = lambda p: p[..., 2] + 0.118  # the jaw parts from the face between the lips
    upper = sculpt(lambda p: np.maximum(face(p), -jaw_cut(p)), lo, hi, 0.005)
    lower = sculpt(lambda p: np.maximum(face(p), jaw_cut(p)), lo, hi, 0.005)
    top = sculpt(crown, lo, hi, 0.006)
    tint = lambda form, k: (form[0], form[1], np.full(form[0].shape, k))
    upper_ob = build("maskface", gold(), [tint(upper, 1.0), tint(top, 0.92)], 30)
    jaw = build("maskjaw", gold(), [tint(lower, 0.95)], 30)
    hinge = vec(0, 0.03, -0.118)
    jaw_holder = group("jawhinge", jaw)
    jaw.location = -hinge
    jaw_holder.location = hinge
    jaw_holder.rotation_euler = (np.radians(40 * open_), 0, 0)  # the chin drops and falls back
    # The dark throat the open jaw bares, and the socket's dark back.
    dark = build("throat", mat.plain(0.9), [moved(box((0.12, 0.02, 0.13), 0.01, 0.008), (0, 0.0, -0.17)),
                                            moved(box((0.05, 0.01, 0.05), 0.004, 0.01), EYE + (0, 0.05, 0))])
    parts = [upper_ob, jaw_holder, dark]
    if crystal:
        gem = build("crystal", crystal_material(), [sculpt(lambda p: egg(p, EYE + (0, 0.002, 0), (0.026, 0.02, 0.017)), EYE - 0.04, EYE + 0.04, 0.003)])
        parts.append(gem)
    return group("mask", *parts), EYE


def crystal_material():
    """A clear blue crystal that catches the light."""
    g = Graph()
    return g("OutputMaterial", {0: g("BsdfPrincipled", {"Base Color": (0.5, 0.75, 1, 1), "Roughness": 0.05,
                                                          "Transmission": 0.6, "Emission": (0.15, 0.35, 0.8, 1),
                                                          "Emission Strength": 1.5, "IOR": 1.6})})


def lever_form(pull=0.0):
    """The pit's lever: an iron plate on the wall, a slot, and a long iron handle with a wooden
    grip, up at rest, pulled out and down toward whoever pulls it; faces -y, its boss at the
    origin."""
    plate = [box((0.14, 0.03, 0.4), 0.01, 1.3),
             moved(box((0.03, 0.035, 0.28), 0.005, 0.05), (0, -0.01, 0))]
    plate += [rivet((0, -0.018, z), 0.012) for z in (-0.16, 0.16)]
    a, b = np.radians(-14), np.radians(100 * pull)  # its lean as seen, and how far it is pulled
    d = vec(np.sin(a), -np.sin(b) * np.cos(a), np.cos(b) * np.cos(a))
    handle = [tube([(0, -0.03, 0), (0, -0.08, 0)], 0.055, 14),
              tube([vec(0, -0.07, 0), vec(0, -0.07, 0) + d * 0.36], (0.03, 0.024), 10)]
    grip = tube([vec(0, -0.07, 0) + d * 0.33, vec(0, -0.07, 0) + d * 0.5], (0.036, 0.042, 0.032), 12)
    return group("lever", build("leverplate", mat.iron(0.5), plate),
                 build("leverhandle", mat.iron(0.3), [(v, f, 1.4) for v, f, _ in handle]),
                 build("levergrip", mat.wood(), [grip]))


LID_OPEN = 80  # degrees the casket's lid swings back on its hinges
SEAL_BACK = 0.03  # the seal sits this far behind the middle of the lid


def casket(lid=0.0, bellows=True, wax=False):
    """The casket on the hall table: a low oak coffer bound in iron, a round brass seal set in the
    middle of its lid bearing the strange sign the wax imprint matches. 0.5 wide, 0.24 deep, 0.2
    high; its foot's middle at the origin, its front toward -y. `lid`: 0 shut .. 1 open."""
    W, Dp, H = 0.5, 0.24, 0.16
    t = 0.018
    r = Rng(71)
    shell = [moved(box((W, Dp, t), 0.004, 0.95), (0, 0, t / 2)),
             moved(box((W, t, H), 0.004, 1.0), (0, -Dp / 2 + t / 2, H / 2)),
             moved(box((W, t, H), 0.004, 0.9), (0, Dp / 2 - t / 2, H / 2)),
             moved(box((t, Dp - 2 * t, H), 0.004, 1.0), (-W / 2 + t / 2, 0, H / 2)),
             moved(box((t, Dp - 2 * t, H), 0.004, 1.0), (W / 2 - t / 2, 0, H / 2)),
             moved(box((W + 0.02, Dp + 0.02, 0.025), 0.006, 1.05), (0, 0, 0.0125))]
    wood_ob = build("casket", mat.wood(), [(v, f, np.asarray(c) * (0.75, 0.55, 0.45)) for v, f, c in shell])
    inside = build("casketinside", mat.plain(0.9), [moved(box((W - 2 * t, Dp - 2 * t, 0.004), 0.001, (0.2, 0.12, 0.07)), (0, 0, t + 0.002)),
                                                     moved(box((W - 2 * t, 0.003, H - t), 0.001, (0.16, 0.09, 0.05)), (0, Dp / 2 - t - 0.002, H / 2 + t / 2))])
    bands = []
    for sx in (-1, 1):
        for sy in (-1, 1):
            bands.append(moved(box((0.028, 0.028, H + 0.004), 0.004), (sx * (W / 2 + 0.002), sy * (Dp / 2 + 0.002), H / 2)))
    bands += [moved(box((0.026, Dp + 0.012, H + 0.004), 0.003), (x, 0, H / 2)) for x in (-W / 2 + 0.09, W / 2 - 0.09)]
    iron_ob = build("casketbands", mat.iron(0.4), bands)
    # The lid: a board with a bevelled rim, iron bands over it, the seal in its middle; hinged
    # along the back edge.
    lid_forms = [moved(box((W + 0.012, Dp + 0.012, 0.03), 0.008, 1.05), (0, 0, 0.015)),
                 moved(box((W - 0.05, Dp - 0.05, 0.012), 0.004, 0.95), (0, 0, 0.034))]
    lid_wood = build("lid", mat.wood(), [(v, f, np.asarray(c) * (0.75, 0.55, 0.45)) for v, f, c in lid_forms])
    lid_bands = [moved(box((0.028, Dp + 0.02, 0.036), 0.004), (x, 0, 0.018)) for x in (-W / 2 + 0.09, W / 2 - 0.09)]
    lid_bands.append(moved(box((0.045, 0.014, 0.06), 0.004), (0, -Dp / 2 - 0.009, -0.01)))  # the hasp
    lid_iron = build("lidbands", mat.iron(0.4), lid_bands)
    seal_ob, _ = seal_plate(wax)
    seal_ob.location, seal_ob.rotation_euler = (0, SEAL_BACK, 0.04), (np.radians(-90), 0, 0)
    lid_group = group("lidgroup", lid_wood, lid_iron, seal_ob)
    hinge = group("lidhinge", lid_group)
    lid_group.location = (0, -Dp / 2, 0)
    hinge.location = (0, Dp / 2, H)
    hinge.rotation_euler = (np.radians(-LID_OPEN * lid), 0, 0)
    parts = [wood_ob, iron_ob, inside, hinge]
    if bellows:
        b = bellows_form()
        put(b, (-0.01, 0.0, t + 0.005), (0, 0, 0), 0.58)
        parts.append(b)
    return group("casketall", *parts)


def seal_plate(wax=False):
    """The casket's seal: a round brass plate with the strange sign sunk into it (the sign of the
    wax imprint, see runes.seal). `wax`: the red wax imprint pressed into it. Faces -y."""
    from kit.glyphs import forgerunes as runes

    plate = tube([(0, 0, 0), (0, -0.01, 0)], 0.05, 28)
    forms = [plate]
    sign = runes.seal_strokes()
    for a, b in sign:
        a, b = vec(a[0] * 0.04, -0.011, a[1] * 0.04), vec(b[0] * 0.04, -0.011, b[1] * 0.04)
        d = b - a
        length = np.linalg.norm(d) + 0.004
        tilt = -np.degrees(np.arctan2(d[2], d[0]))
        forms.append(moved(box((length, 0.005, 0.007), 0.0015, 0.3), (a + b) / 2, (0, tilt, 0)))
    ob = build("seal", mat.brass(), forms)
    parts = [ob]
    if wax:
        # The red wax pressed into the plate, the sign standing out of it in relief.
        red = (0.42, 0.035, 0.025)
        w = [moved(tube([(0, 0, 0), (0, -0.008, 0)], 0.047, 24, tint=red), (0, -0.01, 0))]
        for a, b in sign:
            a, b = vec(a[0] * 0.04, -0.02, a[1] * 0.04), vec(b[0] * 0.04, -0.02, b[1] * 0.04)
            d = b - a
            tilt = -np.degrees(np.arctan2(d[2], d[0]))
            w.append(moved(box((np.linalg.norm(d) + 0.006, 0.006, 0.008), 0.002, vec(*red) * 1.5), (a + b) / 2, (0, tilt, 0)))
        parts.append(build("wax", mat.plain(0.45), w))
    return group("sealgroup", *parts), vec(0, -0.02, 0)


def bellows_form():
    """Smith's bellows: two pear-shaped boards joined by pleated leather, a brass nozzle at the
    narrow end and handles at the wide end. Along +x (nozzle), lying flat; about 0.55 long."""
    forms_wood, leather = [], []
    t = np.linspace(0, 2 * np.pi, 33)[:-1]
    outline = lambda s: np.c_[0.2 * np.cos(t) * (1 + 0.35 * np.cos(t)) * s, 0.12 * np.sin(t) * (1 - 0.25 * np.cos(t)) * s]
    for z in (0.0, 0.09):
        o = outline(1.0)
        v = np.r_[np.c_[o, np.full(len(o), z)], np.c_[o, np.full(len(o), z + 0.016)]]
        board = sculpt(lambda p, z=z: np.maximum(egg(p * (1, 1, 1), vec(0.03, 0, z + 0.008), (0.24, 0.14, 0.5)), abs(p[..., 2] - z - 0.008) - 0.008)
                       + 0 * p[..., 0], vec(-0.25, -0.16, z - 0.01), vec(0.3, 0.16, z + 0.03), 0.006)
        forms_wood.append(board)
    # The leather between the boards bellies out past their edges in three soft pleats.
    pleat = sculpt(lambda p: np.maximum(egg(p, vec(0.03, 0, 0.053), (0.245, 0.15, 0.5))
                                        - 0.014 * np.cos((p[..., 2] - 0.053) * np.pi / 0.03) ** 2
                                        + 0.6 * np.maximum(abs(p[..., 2] - 0.053) - 0.03, 0) ** 1,
                                        abs(p[..., 2] - 0.053) - 0.042), vec(-0.27, -0.18, 0.0), vec(0.3, 0.18, 0.1), 0.004,
                   lambda v: np.tile(vec(0.22, 0.11, 0.05), (len(v), 1)))
    nozzle = tube([(0.25, 0, 0.05), (0.31, 0, 0.05), (0.4, 0, 0.05)], (0.028, 0.02, 0.012), 12)
    handles = [tube([(-0.2, y, z), (-0.36, y * 0.6, z)], 0.018, 8) for y, z in ((0.0, 0.0), (0.0, 0.1))]
    return group("bellows", build("bellowsboards", mat.wood(), forms_wood + handles),
                 build("bellowsleather", mat.plain(0.7), [pleat]),
                 build("bellowsnozzle", mat.brass(), [nozzle]))


def candle_form(lit=False):
    """A tallow candle in a brass dish with a ring handle; its foot at the origin."""
    wax = build("candle", mat.plain(0.5), [tube([(0, 0, 0.02), (0, 0, 0.2)], (0.024, 0.022), 14, tint=(0.85, 0.78, 0.6)),
                                            sculpt(lambda p: egg(p, vec(0.02, 0, 0.14), (0.01, 0.008, 0.03)), vec(-0.01, -0.02, 0.1), vec(0.04, 0.02, 0.18), 0.003,
                                                   lambda v: np.tile(vec(0.85, 0.78, 0.6), (len(v), 1)))])
    wick = build("wick", mat.plain(0.9), [tube([(0, 0, 0.198), (0.003, 0, 0.222)], 0.0025, 5, tint=0.03)])
    dish = build("candledish", mat.brass(), [tube([(0, 0, 0.0), (0, 0, 0.012), (0, 0, 0.02)], (0.07, 0.068, 0.03), 24),
                                             moved(ring(0.025, 0.006, flat=1.2), (0.085, 0, 0.01)),
                                             tube([(0.0, 0, 0.01), (0.065, 0, 0.01)], 0.006, 6)])
    parts = [wax, wick, dish]
    return group("candleall", *parts)


def letter_form(seed=5):
    """A folded letter, slightly curled, lying flat; about 0.22 x 0.3."""
    n, m = 12, 16
    u, v = np.meshgrid(np.linspace(-0.11, 0.11, n), np.linspace(-0.15, 0.15, m), indexing="ij")
    z = 0.006 * np.cos(u / 0.11 * np.pi / 2) ** 0 * (abs(u) / 0.11) ** 2 + 0.004 * (v / 0.15) ** 2
    p = np.c_[u.ravel(), v.ravel(), z.ravel()]
    lines = (np.sin((v.ravel() + 0.1) * 220) > 0.55) & (abs(u.ravel()) < 0.085) & (v.ravel() < 0.12) & (v.ravel() > -0.12)
    c = np.where(lines[:, None], (0.35, 0.27, 0.18), (0.82, 0.74, 0.56))
    return build("letter", mat.paper(), [(p, quads(n, m), c), (p - (0, 0, 0.001), quads(n, m)[:, ::-1], c * 0.8)])


def table_form(seed=61):
    """The hall table: a thick oak top on four short turned legs with stretchers; 1.4 x 1.0, 0.5 high,
    its foot's middle at the origin."""
    r = Rng(seed)
    L, Wd, Hh = 1.4, 1.0, 0.5
    parts = []
    for k, y in enumerate(np.linspace(-Wd / 2 + Wd / 8, Wd / 2 - Wd / 8, 4)):
        parts.append(plank((-L / 2, y, Hh - 0.03), (L / 2, y, Hh - 0.03), Wd / 4 - 0.006, 0.06, r))
    legs = []
    for sx in (-1, 1):
        for sy in (-1, 1):
            z = np.linspace(0, Hh - 0.06, 12)
            rad = 0.04 + 0.014 * np.sin(z * 26) ** 2 * (z > 0.08) * (z < 0.38) + 0.014 * (z < 0.06)
            legs.append(tube(np.c_[np.full(12, sx * (L / 2 - 0.1)), np.full(12, sy * (Wd / 2 - 0.08)), z], rad, 10))
    legs += [moved(box((L - 0.2, 0.05, 0.05), 0.008), (0, sy * (Wd / 2 - 0.08), 0.1)) for sy in (-1, 1)]
    legs += [moved(box((L - 0.16, 0.03, 0.1), 0.008), (0, sy * (Wd / 2 - 0.07), Hh - 0.11)) for sy in (-1, 1)]
    parts.append(build("tableframe", mat.wood(), legs))
    return group("table", *parts), Hh


def net_form(seed=8, span=(0.8, 0.75), sag=0.12):
    """A knotted hemp net, spread and sagging in the middle; centred at the origin. Its cords run
    a little unevenly, as a net's do, with a knot at every crossing."""
    r = Rng(seed)
    sx, sy = span
    n = 14
    jitter = r.normal(0, 0.012, (n, n, 2))
    jitter[[0, -1]] = 0
    jitter[:, [0, -1]] = 0

    def at(i, j):
        u, w = i / (n - 1) - 0.5, j / (n - 1) - 0.5
        z = -sag * (1 - (2 * u) ** 2) * (1 - (2 * w) ** 2)
        return vec(u * sx + jitter[i, j, 0], w * sy + jitter[i, j, 1], z)

    cord, knots = [], []
    for i in range(n):
        cord.append(tube(spline([at(i, j) for j in range(n)], 40), 0.0045, 5, tint=(0.55, 0.43, 0.27)))
        cord.append(tube(spline([at(j, i) for j in range(n)], 40), 0.0045, 5, tint=(0.5, 0.4, 0.25)))
        for j in range(n):
            knots.append(moved(box((0.013, 0.013, 0.01), 0.004, (0.45, 0.34, 0.2)), at(i, j), (0, 0, r.uniform(0, 90))))
    return build("net", mat.plain(0.85), cord + knots)


def nugget_form(seed=3, size=0.05):
    r = Rng(seed)
    off = r.uniform(0, 9, 3)
    field = lambda p: egg(p, vec(0, 0, 0), (size, size * 0.8, size * 0.6)) + size * (0.3 * noise(p + off, 0.8 / size, 2) + 0.08 * noise(p - off, 2.4 / size, 1))
    return build("nugget", gold(), [sculpt(field, -vec(size, size, size) * 1.4, vec(size, size, size) * 1.4, size / 14)])


def ring_form():
    """The statue's ring: a heavy gold band set with a round blue stone; lying flat."""
    band = ring(0.03, 0.007, flat=1.6, n=40)
    bezel = tube([(0.03, 0, -0.004), (0.03, 0, 0.012)], 0.014, 16)
    stone_ = sculpt(lambda p: egg(p, vec(0.03, 0, 0.013), (0.011, 0.011, 0.008)), vec(0.015, -0.015, 0.0), vec(0.045, 0.015, 0.025), 0.0015)
    return group("ringall", build("ring", gold(), [band, bezel]), build("ringstone", crystal_material(), [stone_]))


# The hall ----------------------------------------------------------------------------------------


class Hall:
    """The built set. `objects` holds what the scenes place, fit or move."""

    def __init__(self, job, state=State(), view=HALL, close=None, lever_at=None, ring_at=None, nugget_at=None):
        """`close`: built for a close-up of the pit corner ("pit", "pitclose" or "mask"), which
        leaves the table out; `lever_at`, `ring_at`: where that close-up puts the lever and the
        ring (close-ups spread a corner out); `nugget_at`: where in the net the pit seen from
        above lays the nugget. Only the pit seen from above shows the ring: from further off it
        is too small to make out, and no picture there takes it away."""
        self.job, self.s, self.view, self.objects, self.close = job, state, view, {}, close
        self.lever_at, self.ring_at, self.nugget_at = lever_at, ring_at, nugget_at
        # The torches and their scorch marks stand under the flames the game burns in the hall,
        # left then right; a picture that builds the hall says so with emitters="stairsroom".
        fires = sorted((e for e in emitters(job, HALL_SCENE) if "fire" in e.types), key=lambda e: e.x)
        self.flames = {e.name: e.centre for e in fires}
        self.back = Wall((-SIDE, BACK), (SIDE, BACK), 7.0, 41)
        self.build()

    def build(self):
        s, back = self.s, self.back
        u_left = back.at(HALL, 212, 300)[0]
        u_right = back.at(HALL, 928, 300)[0]
        doors = [Arch(u - 0.72, u + 0.72, LANDING_H, LANDING_H + 2.25, 0.42, 0.24) for u in (u_left, u_right)]
        great = Arch(SIDE - ARCH[0], SIDE + ARCH[0], 0.0, ARCH[1], 0.9, 0.3)
        self.doors = doors
        walls = [back.build(doors[0], doors[1], great, depth=0.6),
                 Wall((-SIDE, 0), (-SIDE, BACK), 7.0, 42).build(),
                 Wall((SIDE, BACK), (SIDE, 0), 7.0, 43).build()]
        for w in walls:
            warm_object(w)
        for name, (x, y) in self.flames.items():
            u, z = back.at(HALL, x, y + 12, 0.26)
            scorch(walls[0], back.world(u, z + 0.35), (0.3, 0.5, 0.7), 0.6)
        self.floor()
        for side, seed in ((-1, 50), (1, 60)):
            landing(side, seed)
        self.stair_light_at = great_stair(70)[1]
        self.beyond(doors)
        self.ceiling()
        self.torches()
        self.pit_corner()
        if self.close is None:
            self.table_corner()
        self.dressing()
        self.lights()

    def floor(self):
        x0, x1, near = PIT
        y_face = FACE
        pieces = [flagstones(-SIDE, 0.5, x0, BACK, 31), flagstones(x1, 0.5, SIDE, BACK, 32),
                  flagstones(x0, 0.5, x1, near, 33)]
        for p in pieces:
            warm_object(p, 0.95)
        # The pit: a square shaft with a kerb of blocks round its open sides.
        depth = 3.0
        shaft = [moved(box((x1 - x0 + 0.2, 0.1, depth), 0.01, 0.12), ((x0 + x1) / 2, y_face + 0.05, -depth / 2)),
                 moved(box((x1 - x0 + 0.2, 0.1, depth), 0.01, 0.12), ((x0 + x1) / 2, near - 0.05, -depth / 2)),
                 moved(box((0.1, y_face - near, depth), 0.01, 0.12), (x0 - 0.05, (near + y_face) / 2, -depth / 2)),
                 moved(box((0.1, y_face - near, depth), 0.01, 0.12), (x1 + 0.05, (near + y_face) / 2, -depth / 2))]
        build("shaft", mat.stone(True), [(v, f, np.full(v.shape, 0.035)) for v, f, _ in shaft], 0)
        # The shaft goes on down into the dark; only its black floor far below closes it.
        build("pitdark", mat.plain(0.95), [moved(box((x1 - x0 + 0.2, FACE - near + 0.2, 0.02), 0.002, 0.002), ((x0 + x1) / 2, (near + FACE) / 2, -depth + 0.1))])
        r = Rng(35)
        kerb = []
        for (a, b, y) in ((x0 - 0.16, x1 + 0.16, near - 0.08),):
            for lo, hi in spans(r, b - a, 0.3, 0.5):
                mid = vec(a + (lo + hi) / 2, y, 0.03)
                kerb.append(moved(stone((hi - lo - 0.012, 0.16, 0.1), r.randint(1 << 30), Camera.active.grain(mid, 0.3), 0.6, 5, 0.012), mid))
        for x in (x0 - 0.08, x1 + 0.08):
            for lo, hi in spans(r, FACE - near, 0.3, 0.5):
                mid = vec(x, near + (lo + hi) / 2, 0.03)
                kerb.append(moved(stone((0.16, hi - lo - 0.012, 0.1), r.randint(1 << 30), Camera.active.grain(mid, 0.3), 0.6, 5, 0.012), mid))
        build("kerb", mat.stone(), [weather(warm(join(kerb), 0.9), 0.3)], 0)

    def beyond(self, doors):
        """What the two doorways open on: a passage that turns outward at its far end, the forge's
        embers spilling out of the turn on the left, the statue room's cold light on the right.
        Each turns on the side the hall sees, so its light shows the way going on beyond the
        doorway, where a lit back wall alone read as a shallow niche."""
        for k, (o, colour, seed) in enumerate(((doors[0], EMBER, 80), (doors[1], COLD, 90))):
            x = o.mid - SIDE
            y0, y1 = BACK + 0.25, BACK + 3.2
            half = (o.u1 - o.u0) / 2 + 0.1
            top = flagstones(x - half, y0, x + half, y1, seed)
            top.location.z = LANDING_H
            walls = [Wall((x - half, y0), (x - half, y1), 3.2, seed + 1),
                     Wall((x + half, y1), (x + half, y0), 3.2, seed + 2),
                     Wall((x - half, y1), (x + half, y1), 3.2, seed + 3)]
            out = -1 if k == 0 else 1  # the way the passage turns: away from the hall's middle
            run = y1 - y0
            turn_w, reach = 1.3, 2.2  # the turn's opening along the side wall, and how far it goes
            # The outer side wall, which the hall looks at through the doorway, opens near its end.
            turn = Arch(run - 0.1 - turn_w, run - 0.1, 0.0, 2.3, 0.3, 0.2) if k == 0 else Arch(0.1, 0.1 + turn_w, 0.0, 2.3, 0.3, 0.2)
            built = []
            for i, w in enumerate(walls):
                opening = i == (0 if k == 0 else 1)
                ob = w.build(turn) if opening else w.build()
                ob.location.z = LANDING_H
                warm_object(ob, 0.8)
                built.append(ob)
            # The turn: a short passage running out sideways behind the side wall.
            xe = x + out * half
            xf = xe + out * reach
            ya = y1 - 0.2 - turn_w
            lo, hi = sorted((xe, xf))
            side_floor = flagstones(lo, ya, hi, y1, seed + 4)
            side_floor.location.z = LANDING_H
            if k == 0:
                side_walls = [Wall((xe, ya), (xf, ya), 3.2, seed + 5), Wall((xf, y1), (xe, y1), 3.2, seed + 6),
                              Wall((xf, ya), (xf, y1), 3.2, seed + 7)]
            else:
                side_walls = [Wall((xf, ya), (xe, ya), 3.2, seed + 5), Wall((xe, y1), (xf, y1), 3.2, seed + 6),
                              Wall((xf, y1), (xf, ya), 3.2, seed + 7)]
            for w in side_walls:
                ob = w.build()
                ob.location.z = LANDING_H
                warm_object(ob, 0.8)
                built.append(ob)
            build("passageroof", mat.stone(), [moved(box((2 * half + 0.4, run + 0.4, 0.2), tint=0.15), (x, (y0 + y1) / 2, LANDING_H + 3.0)),
                                               moved(box((reach + 0.4, y1 - ya + 0.4, 0.2), tint=0.15), ((xe + xf) / 2, (ya + y1) / 2, LANDING_H + 3.0))])
            if k == 0:
                for b in built + [top, side_floor]:
                    scorch(b, vec(xe + out * 0.6, y1 - 0.8, LANDING_H + 0.8), (1.2, 1.2, 1.6), 0.5)
            # The light round the corner: it falls out through the turn across the passage floor.
            light(vec(xe + out * 1.1, (ya + y1) / 2, LANDING_H + 0.8), colour, 520 if k == 0 else 300, 0.4)

    def ceiling(self):
        r = Rng(45)
        build("ceiling", mat.stone(), [moved(box((2 * SIDE + 1, BACK + 1, 0.2), tint=0.1), (0, BACK / 2, 6.6))])
        for y in np.arange(1.0, BACK, 1.7):
            plank((-SIDE - 0.1, y, 6.35), (SIDE + 0.1, y, 6.35), 0.28, 0.32, r, shade=0.7)

    def torches(self):
        s, back = self.s, self.back
        self.torch_at = {}
        for k, (name, (x, y)) in enumerate(self.flames.items()):
            u, z = back.at(HALL, x, y + 12, 0.26)
            boost = s.torch_boost if s.torches[k] else 1.0
            back.hang(torch(130 * boost), u, z - 0.04, 0.26)
            self.torch_at[name] = back.world(u, z - 0.04, 0.26)

    def mask_point(self):
        return HALL.hit(*MASK_AT, (0, FACE, 0), (0, 1, 0))

    def pit_corner(self):
        """The golden mask set low in the right landing's face, over the pit; the lever beside."""
        s, v = self.s, HALL
        at = self.mask_point()
        m, eye = mask_form(s.mask_open, s.crystal)
        put(m, at)
        self.objects["mask"] = m
        self.mask_at = at
        # A round stone frame about it.
        frame = moved(ring(0.27, 0.035, flat=1.4, n=48), at + (0, -0.01, 0.02), (90, 0, 0))
        frame = build("maskframe", mat.stone(), [warm(frame, 0.9)])
        lev = put(lever_form(s.lever), self.lever_at if self.lever_at is not None else at + (LEVER_OFF, -0.02, 0.06), (0, 0, 0), 0.7)
        if self.close == "pitclose":
            # Seen from straight above, what hangs on the face is lost under the coping.
            for o in [m, *m.children_recursive, frame, lev, *lev.children_recursive]:
                o.hide_render = True
        self.objects["lever"] = lev
        x0, x1, near = PIT
        if s.net:
            middle = ((x0 + x1) / 2, (near + FACE) / 2, -NET_DEPTH)
            n = put(net_form(span=(x1 - x0 - 0.01, FACE - near - 0.01), sag=NET_SAG), middle)
            self.objects["net"] = n
            # Its corners and the middles of its sides hang on iron staples driven into the shaft.
            staples = []
            for u in (0.0, 0.5, 1.0):
                for w in (0.0, 0.5, 1.0):
                    if u == 0.5 and w == 0.5:
                        continue
                    x, y = x0 + 0.005 + u * (x1 - x0 - 0.01), near + 0.005 + w * (FACE - near - 0.01)
                    staples.append(moved(ring(0.012, 0.0035, n=12), (x, y, -NET_DEPTH + 0.005), (90, 0, 90 if u in (0.0, 1.0) and w == 0.5 else 0)))
            build("netstaples", mat.iron(0.5), staples)
            if s.nugget:
                at = self.nugget_at if self.nugget_at is not None else middle
                self.objects["nugget"] = put(nugget_form(), vec(*at) + (0, 0, -NET_SAG * 0.85 + 0.02), (0, 0, 30), 1.3)
        if s.ring and self.ring_at is not None:
            self.objects["ring"] = put(ring_form(), self.ring_at, (8, 0, 150), 1.9)

    def table_corner(self):
        s, v = self.s, HALL
        areas = self.job.areas("stairsroom")
        area = areas[4]
        t, height = table_form()
        foot = v.hit(area.x - 4, area.y + area.h / 2 - 4)
        foot[1] = max(foot[1], 4.9)
        put(t, foot, (0, 0, 0))
        # The bare table is fitted, so that nothing on it (the casket open or shut) moves it.
        v.fit(t, Rect(area.x, area.y + 37, area.w - 4, area.h - 72), 0.97)
        c = casket(s.chest, s.bellows, s.wax)
        c.parent = t
        c.location = (0.05, -0.12, height)
        c.scale = (1.35,) * 3  # made out from across the hall
        parts = [c]
        if s.candle:
            cd = candle_form()
            cd.parent = t
            cd.location = (-0.5, 0.2, height)
            cd.scale = (1.5,) * 3
            parts.append(cd)
        if s.letter:
            lt = letter_form()
            lt.parent = t
            lt.location = (0.45, 0.1, height + 0.002)
            lt.rotation_euler = (0, 0, np.radians(20))
        self.objects["table"], self.objects["casket"] = t, c
        v.expect(t, area)

    def dressing(self):
        # The hall is kept bare: a few stones fallen from the great arch, a cobweb high up.
        back = self.back
        rubble(vec(-0.4, BACK - 0.6, 0), (0.5, 0.3), 14, 0.05, 8)
        cobweb(back.world(0.1, 6.3, 0.05), back.world(1.0, 6.3, 0.05), vec(-SIDE + 0.05, BACK - 0.9, 5.6), 3)

    def lights(self):
        # Moonlight down the great stair from the window at its head.
        w = self.stair_light_at
        light(w + (0, 4, 3.0), COLD, 9000, 0.1, at=vec(0, BACK + 0.5, 0.2), cone=16, haze=18)
        light(vec(0, 2.0, 3.5), (1, 0.75, 0.5), 140, 1.5)
        # The two corners, lit a little from the torches' side, so the mask and the table read.
        light(vec(1.3, 4.3, 0.9), (1, 0.62, 0.35), 40, 0.3)
        light(vec(-1.2, 4.0, 1.4), (1, 0.62, 0.35), 30, 0.4)


# The carved board of the hall table --------------------------------------------------------------

BOARD = (0.56, 0.35)  # the board let into the table top, behind the casket
CARVE_DEPTH = 0.005


def carving(px_per_m=1800):
    """The board's carving as an ink field (rows along -y, the board's far edge first) and its lit
    dots (x, y, radius in metres from the board's middle, y toward the far edge). The moons of
    the rune lock in their places round the sun, each in its triangle of dots, the lit ones to be
    inlaid with brass; small blank rings mark the planets' places; a border frames it all."""
    import cairo
    from kit.glyphs import forgerunes as runes

    W, H = int(BOARD[0] * px_per_m), int(BOARD[1] * px_per_m)
    surface = cairo.ImageSurface(cairo.FORMAT_A8, W, H)
    ctx = cairo.Context(surface)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    cx, cy = W / 2, H / 2
    scale = 0.86 * H / 420  # the lock spans about 420 of the forge's units top to bottom
    r = runes.SIZE * scale
    lw = 0.13 * r
    dots = []

    def paint(kind, is_lit):
        if kind == "glyph":
            ctx.set_line_width(lw)
            ctx.stroke()
        elif is_lit:
            ctx.fill()  # the seat of the brass
        else:
            ctx.set_line_width(lw * 0.8)
            ctx.stroke()

    for k in runes.MOONS:
        x, y = runes.place(k, cx, cy, scale)
        runes.draw_rune(ctx, k, x, y, r, paint)
        for name, (dx, dy) in runes.corners(x, y, r).items():
            if name in runes.lit(k):
                dots.append(((dx - cx) / px_per_m, (cy - dy) / px_per_m, runes.DOT * r / px_per_m))
    for k in runes.PLANETS:
        x, y = runes.place(k, cx, cy, scale)
        ctx.new_sub_path()
        ctx.arc(x, y, r * 0.45, 0, 2 * np.pi)
        ctx.set_line_width(lw * 0.8)
        ctx.stroke()
    runes.glyph(ctx, "sun", cx, cy, r * 1.25)
    ctx.set_line_width(lw)
    ctx.stroke()
    inset = 0.035 * H
    ctx.rectangle(inset, inset, W - 2 * inset, H - 2 * inset)
    ctx.set_line_width(lw * 0.9)
    ctx.stroke()
    stride = surface.get_stride()
    ink = np.frombuffer(surface.get_data(), np.uint8).reshape(H, stride)[:, :W] / 255.0
    return ink, dots


def carved_board(grain=0.0012):
    """The board: oak with the carving cut into its top, the lit dots inlaid with brass. Its top's
    middle at the origin, 0.035 thick below it."""
    ink, dots = carving()
    H, W = ink.shape
    nx, ny = int(BOARD[0] / grain), int(BOARD[1] / grain)
    xs = np.linspace(-BOARD[0] / 2, BOARD[0] / 2, nx)
    ys = np.linspace(-BOARD[1] / 2, BOARD[1] / 2, ny)
    gx, gy = np.meshgrid(xs, ys, indexing="ij")
    # Sample the ink (its rows run from the far edge, +y) with a small blur for the chisel's slope.
    from kit.blender.output import blur

    soft = blur(ink[None].astype("f"), 1.2)[0]
    ix = ((gx / BOARD[0] + 0.5) * (W - 1)).round().astype(int)
    iy = ((0.5 - gy / BOARD[1]) * (H - 1)).round().astype(int)
    cut = soft[iy, ix].clip(0, 1)
    z = -CARVE_DEPTH * cut
    p = np.c_[gx.ravel(), gy.ravel(), z.ravel()]
    tint = np.tile(vec(0.95, 0.85, 0.75), (len(p), 1)) * (1 - 0.82 * cut.ravel())[:, None]
    top = (p, quads(nx, ny)[:, ::-1], tint)
    skirt = moved(box((BOARD[0], BOARD[1], 0.03), 0.004, 0.8), (0, 0, -0.019))
    wood_ob = build("board", mat.wood(), [top, skirt], 0)
    inlay = [moved(tube([(0, 0, -CARVE_DEPTH), (0, 0, 0.0008)], rad, 20), (x, y, 0)) for x, y, rad in dots]
    brass_ob = build("inlay", mat.brass(), [(v, f, np.full(v.shape, 1.6)) for v, f, _ in inlay])
    return group("carvedboard", wood_ob, brass_ob)


TABLE_TOP = 0.5


class Table:
    """The hall table seen close: the same table, casket, candle and letter as the hall's, the
    carved board standing along its back edge. Built at the origin (the table's foot)."""

    def __init__(self, job, state=State(), scene="stairsroomtable"):
        self.job, self.s, self.objects = job, state, {}
        s = state
        t, height = table_form()
        t.location.y = 0.15
        self.objects["table"] = t
        # The carved board is let into the table top behind the casket.
        self.board = put(carved_board(), (0.0, 0.3, TABLE_TOP + 0.009))
        c = casket(s.chest, s.bellows, s.wax)
        put(c, (0.0, -0.12, TABLE_TOP), (0, 0, 0), 1.0)
        self.objects["casket"] = c
        if s.candle:
            self.objects["candle"] = put(candle_form(), (-0.5, 0.28, TABLE_TOP))
        if s.letter:
            self.objects["letter"] = put(letter_form(), (0.5, 0.16, TABLE_TOP + 0.004), (0, 0, 14))
        # The hall's floor and the landing's face behind, out of focus in the dark.
        floor = flagstones(-2, -2, 2, 1.2, 31)
        warm_object(floor, 0.95)
        build("landingface", mat.stone(), [warm(join(block_course(-2, 2, 1.25, z0, z1, 91 + i)), 0.9) for i, (z0, z1) in enumerate(((0, 0.35), (0.35, 0.7)))], 0)
