"""The shield room: one set for the guard chamber, its door with the turning shield, and the two
marker boards on its slanting walls, in every state.

A small eight-sided guard chamber of blue-grey granite in heavy courses, a slate floor, oak beams.
The back face holds the oak double door under a round arch; the two slanting faces beside it hold
the marker boards, each a bronze plate in a granite frame with its mode lever, and over each board
a rack of spears and a hung buckler: this is where the castle's guard kept its arms.

The shield on the door is the clue to both boards. Its emblem and the markers' shapes are drawn by
one function, `strokes`, so the shield, the boards and the markers agree to the stroke.
"""

from dataclasses import dataclass, replace
from functools import lru_cache

from kit.blender import *
from kit.emitters import emitters
from kit.blender.materials import Graph
from kit.blender.masonry import STONES

STONES_MEAN = STONES.mean()

# Blue-grey granite, a little cold; the torchlight warms it.
GRANITE = 0.82 * np.array([(0.3, 0.33, 0.38), (0.26, 0.29, 0.34), (0.35, 0.37, 0.4), (0.24, 0.26, 0.3)])
FIELD = (0.015, 0.11, 0.32)  # the shield's enamel
RIM = (0.16, 0.16, 0.17)
GOAL = (0.45, 0.04, 0.03)  # the inner ring of the boards: the goal, in the shield's red

VIEW = Camera((0, 0, 1.15), 0, 0, 800)
BACK = 5.8  # the door's wall
CORNER = 1.45  # the back face runs from -CORNER to CORNER; the slanting faces go on at 45 degrees
DOOR_W, DOOR_H = 2.0, 3.1
PASSAGE = 1.28  # the passage's side walls beyond the door, either side of its middle
SHIELD_FACE = BACK - 0.14  # where the back of the shield stands in front of the door
SHIELD_H = 1.3  # from the top edge to the tip
PIVOT_AFAR = (570, 260)  # where the hall sees the shield's turning point
PIVOT_CLOSE = (568, 250)  # and the close-up (the game's anchor)
SHIELD_RECT_H = 516  # the close-up's shield picture, 312 x 516
SHIELD_PX = 480  # the shield's height on the close-up
BOARD_SCALE = 580  # close-up screen units per metre of board
BOARD_CENTRE = (570, 285)  # the board's middle in the close-ups
HUB_BOARDS = {"left": (278, 275), "right": (859, 275)}  # the plates' middles; the levers lie outward
TORCHES = {"left": "fireE1", "right": "fireE2"}  # the room's flames over its two torches
LEVER_X = {"left": 238, "right": 898}
LEVER_Y = 294

# The board's holes, numbered row by row as the game numbers them, at the close-up's marker points.
HOLES = {
    1: (398, 110), 2: (569, 108), 3: (743, 108), 4: (477, 191), 5: (569, 191), 6: (662, 191),
    7: (395, 288), 8: (477, 288), 9: (662, 288), 10: (744, 288), 11: (477, 378), 12: (570, 378),
    13: (662, 378), 14: (395, 457), 15: (570, 463), 16: (742, 463),
}
SUCCESSOR = {1: 2, 2: 3, 3: 10, 10: 16, 16: 15, 15: 14, 14: 7, 7: 1}
PARTNER = {4: 1, 5: 2, 6: 3, 8: 7, 9: 10, 11: 14, 12: 15, 13: 16}
START = {4: "horizontal", 5: "horizontal", 6: "horizontal", 8: "diagonal2", 9: "diagonal1",
         11: "diagonal2", 12: "vertical", 13: "diagonal1"}

# The shield's emblem, upright, row by row; None is its boss.
EMBLEM = (("vertical", "vertical", "vertical"), ("diagonal1", None, "diagonal2"),
          ("diagonal1", "horizontal", "diagonal2"))
EMBLEM_PITCH = 84  # close-up units between the emblem's cells


# The one stroke glyph ----------------------------------------------------------------------------


def strokes(shape):
    """The bar of a marker shape in a square of half-width 1, y up: horizontal `-`, vertical `|`,
    the first diagonal `\\` (top left to bottom right), the second `/`."""
    d = 0.72
    return {
        "horizontal": ((-1, 0), (1, 0)),
        "vertical": ((0, -1), (0, 1)),
        "diagonal1": ((-d, d), (d, -d)),
        "diagonal2": ((-d, -d), (d, d)),
    }[shape]


def bar(a, b, width, depth, tint=1):
    """A raised bar with rounded ends from `a` to `b` in the x-z plane (y = 0), face toward -y."""
    a, b = vec(a[0], 0, a[1]), vec(b[0], 0, b[1])
    r = width / 2

    def field(p):
        t = np.clip(((p - a) @ (b - a)) / ((b - a) @ (b - a)), 0, 1)[..., None]
        flat = np.linalg.norm((p - a - t * (b - a))[..., ::2], axis=-1) - r
        return np.maximum(flat, np.maximum(-p[..., 1] - depth, p[..., 1] - 0.002))

    lo = np.minimum(a, b) - (r * 1.5, depth + 0.004, r * 1.5)
    hi = np.maximum(a, b) + (r * 1.5, 0.004, r * 1.5)
    return sculpt(field, lo, hi, min(r / 3, 0.004), lambda v: tint)


def glyph(shape, centre, half, width, depth, tint=1):
    (x0, z0), (x1, z1) = strokes(shape)
    cx, cz = centre
    return bar((cx + x0 * half, cz + z0 * half), (cx + x1 * half, cz + z1 * half), width, depth, tint)


# Materials ---------------------------------------------------------------------------------------


@lru_cache(None)
def bronze():
    """Old bronze: dark brown-olive in the hollows, warm where hands have worn it."""
    g = Graph()
    n = g.noise(24, 4, 0.7)
    colour = g.ramp(n, (0.3, (0.2, 0.12, 0.05)), (0.7, (0.42, 0.28, 0.12)))
    return g.finish(colour, (0.3, 0.2, 0.08), n, 0.0015, g.ramp(n, (0.3, 0.3), (0.7, 0.5)), 1)


@lru_cache(None)
def gilt():
    g = Graph()
    n = g.noise(40, 3)
    return g.finish(g.ramp(n, (0.3, (0.78, 0.56, 0.2)), (0.7, (0.98, 0.78, 0.36))),
                    (0.6, 0.4, 0.12), n, 0.001, 0.32, 1)


@lru_cache(None)
def enamel():
    """Painted and varnished wood: colour in the tint, a faint brush grain."""
    g = Graph()
    n = g.noise(90, 3, 0.6, (1, 1, 6))
    return g.finish(g.ramp(n, (0.3, 0.85), (0.7, 1.1)), (0.3, 0.3, 0.3), n, 0.0008, 0.45, 0, 0.4)


@lru_cache(None)
def shield_enamel():
    """The door shield's paint: the enamel with a dull, worn varnish, so that the torches'
    sheen on it does not wash its blue out to grey from the far end of the hall."""
    g = Graph()
    n = g.noise(90, 3, 0.6, (1, 1, 6))
    return g.finish(g.ramp(n, (0.3, 0.85), (0.7, 1.1)), (0.3, 0.3, 0.3), n, 0.0008, 0.6, 0, 0.15)


def own_caches():
    for f in (bronze, gilt, enamel, shield_enamel):
        f.cache_clear()


# Granite -----------------------------------------------------------------------------------------


def granite(wall, seed, course=0.44, openings=(), trimmed=False):
    """Dressed granite in heavy even courses over a `Wall`, joints broken like brickwork.
    `openings`: (u0, u1, z0, z1) spans left out. A `trimmed` wall keeps every stone between its
    two ends, cut square there, for a wall that must not show past its ends (the passage behind
    the door, whose ends stand inside the jambs)."""
    r = Rng(seed)
    pieces = []
    for i in range(int(np.ceil(wall.height / course))):
        z0, z1 = i * course, min((i + 1) * course, wall.height)
        u = -r.uniform(0.1, 0.4) if i % 2 else -r.uniform(0.5, 0.8)
        while u < wall.length:
            w = r.uniform(0.55, 0.9)
            lo, hi = (max(u, 0.0), min(u + w, wall.length)) if trimmed else (u, u + w)
            mid = ((lo + hi) / 2, (z0 + z1) / 2)
            inside = any(o[0] < mid[0] < o[1] and o[2] < mid[1] < o[3] for o in openings)
            if not inside and hi > -0.05 and hi - lo > 0.08:
                cell = Camera.active.grain(wall.world(*mid), w)
                v, f, c = stone((hi - lo - 0.014, 0.22, z1 - z0 - 0.014), r.randint(1 << 30), cell,
                                0.5, 3, 0.014)
                c = c / c.mean(0) * GRANITE[r.randint(len(GRANITE))] * r.uniform(0.88, 1.1)
                pieces.append(moved((v, f, c), (mid[0], 0.11, mid[1]), r.normal(0, (0.3, 0.2, 0.3))))
            u += w
    ends = (0.0, wall.length + 0.01) if trimmed else (-0.2, wall.length + 0.2)
    u, z = np.meshgrid(np.arange(ends[0], ends[1], 0.05),
                       np.arange(-0.1, wall.height + 0.1, 0.05), indexing="ij")
    p = np.c_[u.ravel(), 0.06 + 0 * u.ravel(), z.ravel()]
    f = quads(*u.shape)
    for o in openings:
        m = p[f].mean(1)
        f = f[~((m[:, 0] > o[0]) & (m[:, 0] < o[1]) & (m[:, 2] > o[2]) & (m[:, 2] < o[3]))]
    pieces.append((p, f, (0.12, 0.12, 0.13)))
    v, f, c = moved(join(pieces), wall.a, wall.rot)
    c = c * (0.8 + 0.22 * step(0, 0.7, v[:, 2]))[:, None] * (1 - 0.3 * step(2.8, 4.2, v[:, 2]))[:, None]
    return build("granite", mat.stone(), [(v, f, c)], 0)


def slate_floor(x0, y0, x1, y1, seed):
    """Square-cut slate slabs, dark and a little green."""
    r, pieces = Rng(seed), []
    size = 0.7
    for i, x in enumerate(np.arange(x0, x1, size)):
        for j, y in enumerate(np.arange(y0, y1, size * 0.9)):
            cell = Camera.active.grain(vec(x, y, 0), size)
            v, f, c = stone((size - 0.012, size * 0.9 - 0.012, 0.1), r.randint(1 << 30), cell,
                            0.3, 2, 0.01)
            tone = np.array((0.13, 0.145, 0.16)) * r.uniform(0.8, 1.25)
            pieces.append(moved((v, f, c / STONES_MEAN * tone), (x + size / 2, y + size * 0.45, -0.05),
                                r.normal(0, 0.4, 3)))
    return build("floor", mat.stone(), pieces, 0)


# The shield --------------------------------------------------------------------------------------
# In its own frame: x across, z up, the face toward -y, the origin its turning point; metres.


UNIT = SHIELD_H / 496  # metres per unit of the shield's drawing (496 from top edge to tip)


def shield_half_width(z):
    """Half the shield's width at height z above its turning point: straight sides for 220 units
    below the top edge, then two arcs that meet in the tip, 496 units down."""
    down = 202 - np.asarray(z) / UNIT  # drawing units below the top edge
    half, bend, tip = 146, 220, 496
    radius = ((tip - bend) ** 2 + half**2) / (2 * half)
    below = np.clip(down - bend, 0, tip - bend)
    curve = radius - np.sqrt(np.clip(radius**2 - below**2, 0, None))
    return np.where(down > tip, -0.01, (half - curve) * UNIT)


def shield_outline(p):
    """Roughly the distance to the heater outline in the x-z plane; negative inside."""
    return np.maximum(np.abs(p[..., 0]) - shield_half_width(p[..., 2]), p[..., 2] - 202 * UNIT)


def door_shield():
    """The turning shield: a heater of blue enamel, rimmed in iron, with the emblem standing
    proud in gilt and an iron boss on its turning point. Its clear tip points down."""
    u = UNIT
    lo, hi = (-160 * u, -0.1, -300 * u), (160 * u, 0.06, 212 * u)

    def solid(p):
        y = p[..., 1] - 0.2 * p[..., 0] ** 2  # bellied a little
        return np.maximum(shield_outline(p), np.abs(y + 0.02) - 0.022)

    def tint(v):
        c = np.tile(np.array(FIELD), (len(v), 1))
        return c * (0.9 + 0.2 * noise(v, 7, 2))[:, None]

    face = build("shield", shield_enamel(), [sculpt(solid, lo, hi, 0.006, tint)])

    def rim_field(p):
        y = p[..., 1] - 0.2 * p[..., 0] ** 2
        band = np.maximum(shield_outline(p), -shield_outline(p) - 16 * u)
        return np.maximum(band, np.abs(y + 0.03) - 0.018)

    rim = sculpt(rim_field, lo, hi, 0.005)
    studs = []
    for z in np.linspace(-250 * u, 190 * u, 9):
        for s in (-1, 1):
            x = s * (shield_half_width(np.array(z)) - 8 * u)
            if x * s > 20 * u:
                studs.append(moved(sphere_form(0.012), (x, -0.05 + 0.2 * x * x, z)))
    iron = build("rim", mat.iron(0.2), [rim] + studs)
    bars = []
    for row, shapes in enumerate(EMBLEM):
        for col, shape in enumerate(shapes):
            if shape is None:
                continue
            cx, cz = (col - 1) * EMBLEM_PITCH * u, -(row - 1) * EMBLEM_PITCH * u
            form = glyph(shape, (cx, cz), 30 * u, 15 * u, 0.012)
            v, f, c = form
            v = v + (0, -0.04 + 0.2 * cx * cx, 0)
            bars.append((v, f, c))
    emblem = build("emblem", gilt(), bars)
    boss = build("boss", mat.iron(0.15), [
        moved(sculpt(lambda p: egg(p, vec(0, 0, 0), (0.07, 0.05, 0.07)), (-0.08, -0.06, -0.08),
                     (0.08, 0.0, 0.08), 0.004), (0, -0.045, 0)),
        moved(ring(0.08, 0.012, flat=1.4, n=32), (0, -0.05, 0), (90, 0, 0)),
    ])
    return group("door shield", face, iron, emblem, boss)


def sphere_form(r):
    return sculpt(lambda p: egg(p, vec(0, 0, 0), (r, r, r)), (-r * 1.3,) * 3, (r * 1.3,) * 3, r / 4)


# The door ----------------------------------------------------------------------------------------


def door_leaf(side, opened):
    """One oak leaf of the double door, hinged at its outer edge (x = side * DOOR_W / 2), its
    head cut to the arch. `opened` 0 to 1 swings it away into the dark."""
    w, h = DOOR_W / 2, DOOR_H
    r = Rng(60 + side)
    planks = []
    for i in range(5):
        x0 = side * (i + 0.5) * w / 5  # from the middle out
        top = h - 1.0 + np.sqrt(max(1.0**2 - x0**2, 0.01)) - 0.03
        planks.append(moved(box((w / 5 - 0.008, 0.08, top), 0.008, r.uniform(0.5, 0.75)),
                            (x0, 0, top / 2)))
    wood = build("leaf", mat.wood(), planks)
    irons = [moved(box((w - 0.04, 0.03, 0.09), 0.008), (side * w / 2, -0.05, z)) for z in (0.45, 1.55, 2.55)]
    irons += [moved(sphere_form(0.018), (side * x, -0.07, z))
              for z in (0.45, 1.55, 2.55) for x in np.linspace(0.08, w - 0.08, 5)]
    # Hinge straps running in from the outer edge, ending in a split curl.
    for z in (0.45, 2.55):
        irons.append(tube(spline([(side * (w - 0.02), -0.07, z), (side * 0.3, -0.07, z),
                                  (side * 0.22, -0.07, z + 0.07)], 12), 0.014, 6, 0.4))
    iron = build("bands", mat.iron(0.4), irons)
    leaf = group("door leaf", wood, iron)
    if side < 0:
        ring_ = build("pull", mat.iron(0.3), [moved(ring(0.07, 0.012, n=24), (-0.14, -0.09, 1.2), (90, 0, 0))])
        ring_.parent = leaf
    hinge = group("hinge", leaf)
    leaf.location = (-side * w, 0, 0)
    hinge.location = (side * w, 0, 0)
    hinge.rotation_euler = (0, 0, np.radians(-side * 100 * opened))
    return group("door leaf mount", hinge)


# The marker board --------------------------------------------------------------------------------
# In the board's own frame: x along the wall (to the right, seen from the room), z up, face toward
# -y, the origin at the board's middle; laid out in close-up screen units.


def board_point(x, y):
    return ((x - BOARD_CENTRE[0]) / BOARD_SCALE, -(y - BOARD_CENTRE[1]) / BOARD_SCALE)


def marker_form(shape, tint=1):
    """A marker: a domed bronze disc with its bar raised in gilt; the origin its back's middle."""
    u = 1 / BOARD_SCALE
    disc = sculpt(lambda p: melt(0.01, np.maximum(np.hypot(p[..., 0], p[..., 2]) - 38 * u,
                                                 np.abs(p[..., 1] + 0.012) - 0.012),
                                 egg(p, vec(0, -0.018, 0), (34 * u, 0.012, 34 * u))),
                  (-42 * u, -0.04, -42 * u), (42 * u, 0.002, 42 * u), 0.0025)
    rim = moved(ring(36 * u, 0.004, flat=1.2, n=36), (0, -0.024, 0), (90, 0, 0))
    v, f, c = glyph(shape, (0, 0), 26 * u, 11 * u, 0.01, tint)
    return disc, rim, (v + (0, -0.028, 0), f, c)


def markers_at(placement, out=0.0):
    """Markers standing in holes: {hole: shape}."""
    discs, bars = [], []
    for hole, shape in placement.items():
        x, z = board_point(*HOLES[hole])
        d, rim, b = marker_form(shape)
        discs += [moved(d, (x, -0.03 - out, z)), moved(rim, (x, -0.03 - out, z))]
        bars.append(moved(b, (x, -0.03 - out, z)))
    return build("marker discs", bronze(), discs), build("marker bars", gilt(), bars)


def board(markers=None, lever_side=-1, lever=1.0, throw=45, inward=0.0):
    """The marker board: a bronze plate in a granite frame. Sixteen sockets in two square rings,
    the outer track with its clockwise arrows, eight spokes from the inner holes to the outer, the
    inner ring picked out in red and gold as the goal with a little shield at its heart; beside
    it the mode lever between its ring sign (up) and its spoke sign (down). `lever` is +1 up (ring
    mode) to -1 down (radial mode), `throw` degrees either way at the ends, its knob `inward`
    toward the board's middle."""
    u = 1 / BOARD_SCALE
    pt = {h: vec(*board_point(*xy)) for h, xy in HOLES.items()}
    face = -0.045  # the plate's face
    parts = []
    plate = [moved(box((460 * u, 0.04, 470 * u), 0.006, (0.5, 0.46, 0.42)), (0, -0.02, -0.005))]
    cell = 0.02
    frame = []
    r = Rng(77)
    for i, (cx, cz, w, h) in enumerate(((0, 258 * u, 540 * u, 46 * u), (0, -262 * u, 540 * u, 46 * u),
                                        (-252 * u, 0, 36 * u, 480 * u), (252 * u, 0, 36 * u, 480 * u))):
        v, f, c = stone((w, 0.09, h), 700 + i, cell, 0.3, 2, 0.01)
        frame.append(moved((v, f, c / STONES_MEAN * GRANITE[2] * 1.15), (cx, -0.02, cz)))
    parts.append(build("board frame", mat.stone(), frame))
    parts.append(build("board plate", bronze(), plate))
    # Sockets: a dark well in a bronze collar.
    wells, collars, goals = [], [], []
    for h, p in pt.items():
        wells.append(moved(tube([(0, 0.0, 0), (0, -0.004, 0)], 33 * u, 28), (p[0], face + 0.002, p[1])))
        collar = ring(35 * u, 0.009 if h in PARTNER else 0.006, flat=1.0, n=36)
        (goals if h in PARTNER else collars).append(moved(collar, (p[0], face - 0.002, p[1]), (90, 0, 0)))
    parts.append(build("wells", mat.plain(0.9), [(v, f, (0.02, 0.018, 0.016)) for v, f, _ in wells]))
    parts.append(build("collars", mat.iron(0.2), collars))
    # The goal: the inner ring's sockets ringed in gold, joined by a red and gold square band.
    inner = [pt[h] for h in (4, 5, 6, 9, 13, 12, 11, 8)]
    band = []
    for a, b in zip(inner, inner[1:] + inner[:1]):
        for off, width, tint in ((0, 26 * u, GOAL),):
            d = b - a
            n = np.linalg.norm(d)
            if n < 1e-6:
                continue
            shrink = 40 * u / n
            aa, bb = a + d * shrink, b - d * shrink
            band.append(bar(aa, bb, width, 0.004, tint))
    parts.append(build("goal band", enamel(), [(v + (0, face, 0), f, c) for v, f, c in band]))
    goal_trim = []
    for a, b in zip(inner, inner[1:] + inner[:1]):
        d = b - a
        n = np.linalg.norm(d)
        shrink = 40 * u / n
        aa, bb = a + d * shrink, b - d * shrink
        side = vec(-d[1], d[0]) / n * 15 * u
        for s in (-1, 1):
            goal_trim.append(bar(aa + s * side, bb + s * side, 5 * u, 0.006))
    parts.append(build("goal", gilt(), [(v + (0, face, 0), f, c) for v, f, c in goals]
                       + [(v + (0, face, 0), f, c) for v, f, c in goal_trim]))
    # A little shield at the heart: the board's goal is the door's shield, turned as it must be
    # read for this wall, its tip toward the wall (left on the left wall, right on the right).
    heart = vec(*board_point(569, 288))
    outline = [(-26, 30), (26, 30), (26, 6), (0, -32), (-26, 6), (-26, 30)]
    outline = [(y, -x) if lever_side < 0 else (-y, x) for x, y in outline]
    heart_bars = [bar(heart + vec(*a) * u, heart + vec(*b) * u, 6 * u, 0.006) for a, b in zip(outline, outline[1:])]
    parts.append(build("heart", gilt(), [(v + (0, face, 0), f, c) for v, f, c in heart_bars]))
    # The outer track: iron bars between the outer holes, each with a clockwise arrowhead.
    track = []
    for a, b in SUCCESSOR.items():
        pa, pb = pt[a], pt[b]
        d = pb - pa
        n = np.linalg.norm(d)
        t = d / n
        aa, bb = pa + t * 42 * u, pb - t * 42 * u
        track.append(bar(aa, bb, 9 * u, 0.006))
        mid = (aa + bb) / 2 + t * 10 * u
        side = vec(-t[1], t[0])
        for s in (-1, 1):
            track.append(bar(mid, mid - t * 24 * u + side * s * 18 * u, 9 * u, 0.007))
    parts.append(build("track", gilt(), [(v + (0, face, 0), f, c) for v, f, c in track]))
    # The spokes: steel lines from the heart out through each inner hole to its partner.
    spokes = []
    heart = vec(*board_point(569, 288))
    for a, b in PARTNER.items():
        pa, pb = pt[a], pt[b]
        t = (pb - heart) / np.linalg.norm(pb - heart)
        spokes.append(bar(heart + t * 44 * u, pa - t * 34 * u, 9 * u, 0.004))
        spokes.append(bar(pa + t * 34 * u, pb - t * 34 * u, 9 * u, 0.004))
    parts.append(build("spokes", mat.iron(0.05), [(v + (0, face + 0.001, 0), f, c * 1.6) for v, f, c in spokes]))
    if markers:
        parts += list(markers_at(markers))
    parts.append(mode_lever(lever_side, lever, throw, inward))
    return group("board", *parts)


def lever_point():
    return vec(*board_point(LEVER_X["left"], LEVER_Y))


def sign_ring(centre, size):
    """The ring sign: a square ring with a clockwise arrowhead at its top right."""
    c, s = vec(*centre), size
    corners = [(-s, s), (s, s), (s, -s), (-s, -s), (-s, s)]
    out = [bar(c + vec(*a), c + vec(*b), s * 0.28, 0.006) for a, b in zip(corners, corners[1:])]
    tip = c + vec(s * 0.35, s)
    out += [bar(tip, tip + vec(-s * 0.55, s * 0.45), s * 0.28, 0.007),
            bar(tip, tip + vec(-s * 0.55, -s * 0.45), s * 0.28, 0.007)]
    return out


def sign_spoke(centre, size):
    """The spoke sign: a dot at the middle, a line out to a ring, arrowheads both ways."""
    c, s = vec(*centre), size
    out = [bar(c + vec(-s, -s), c + vec(s, s), s * 0.28, 0.006)]
    for end, d in ((c + vec(s, s), vec(-1, -1)), (c + vec(-s, -s), vec(1, 1))):
        d = d / np.sqrt(2)
        side = vec(-d[1], d[0])
        out += [bar(end, end + (d + side) * s * 0.5, s * 0.28, 0.007),
                bar(end, end + (d - side) * s * 0.5, s * 0.28, 0.007)]
    ring_form = moved(ring(s * 0.32, s * 0.1, n=20), (c[0] - s * 1.05, 0, c[1] + s * 1.05), (90, 0, 0))
    out.append(ring_form)
    return out


def mode_lever(side, up, throw=45, inward=0.0):
    """The lever in its bronze slot plate, at the board's left (side -1) or right (+1). Seen from
    the front its knob rides up (ring mode) or down (radial mode), toward the room, `throw`
    degrees from square out at either end, and its knob `inward` toward the board."""
    u = 1 / BOARD_SCALE
    x = (LEVER_X["left" if side < 0 else "right"] - BOARD_CENTRE[0]) * u
    z = -(LEVER_Y - BOARD_CENTRE[1]) * u
    parts = []
    plate = moved(box((76 * u, 0.02, 290 * u), 0.005, 0.9), (x, -0.012, z))
    slot = moved(box((16 * u, 0.004, 120 * u), 0.002, (0.03, 0.025, 0.02)), (x, -0.023, z))
    parts.append(build("lever plate", bronze(), [plate]))
    parts.append(build("lever slot", mat.plain(0.9), [slot]))
    signs = sign_ring((x, z + 106 * u), 20 * u) + sign_spoke((x, z - 106 * u), 20 * u)
    parts.append(build("signs", gilt(), [(v + (0, -0.026, 0), f, c) for v, f, c in signs]))
    # The arm leaves the slot at the pivot and leans out toward the room, up or down.
    angle = np.radians(throw * up)
    reach = 0.12
    hub = vec(x, -0.03, z)
    tip = hub + vec(-side * inward, -np.cos(angle) * reach, np.sin(angle) * reach)
    arm = tube([hub, tip], 0.011, 10)
    knob = moved(sculpt(lambda p: egg(p, vec(0, 0, 0), (0.03, 0.03, 0.033)), (-0.035,) * 3, (0.035,) * 3, 0.003), tip)
    boss = moved(tube([(x, -0.02, z), (x, -0.04, z)], 0.022, 16), (0, 0, 0))
    parts.append(build("lever", mat.iron(0.25), [arm, boss]))
    parts.append(build("lever knob", gilt(), [knob]))
    return group("mode lever", *parts)


# Arms on the walls -------------------------------------------------------------------------------


def spear(length, seed):
    r = Rng(seed)
    shaft = tube([(0, 0, 0), (0, 0, length)], 0.016, 8, tint=r.uniform(0.7, 1.0))
    head = sculpt(lambda p: np.maximum(np.abs(p[..., 1]) - 0.004 - 0.01 * (1 - np.abs(p[..., 0]) / 0.035).clip(0),
                                       np.abs(p[..., 0]) - 0.035 * np.sin(np.clip((p[..., 2] - length) / 0.28, 0, 1) * np.pi) ** 0.7
                                       - 0.0 ), (-0.04, -0.02, length - 0.01), (0.04, 0.02, length + 0.3), 0.004)
    socket = tube([(0, 0, length - 0.12), (0, 0, length + 0.02)], (0.02, 0.014), 10)
    return group("spear", build("spear shaft", mat.wood(), [shaft]),
                 build("spear head", mat.iron(0.2), [head, socket]))


def rack(wall, u, z, seed):
    """A spear rack on a wall: an oak rail with four spears standing in it and a round buckler
    hung in the middle."""
    rail = [moved(box((1.0, 0.08, 0.08), 0.01), (0, -0.06, 0.8)), moved(box((1.0, 0.06, 0.06), 0.01), (0, -0.06, 0.0))]
    wood = build("rack", mat.wood(), rail)
    kids = [wood]
    for i, x in enumerate(np.linspace(-0.42, 0.42, 4)):
        if abs(x) < 0.2:
            continue
        s = spear(1.45, seed + i)
        put(s, (x, -0.1, -0.2), (Rng(seed + i).normal(0, 2), 0, 0))
        kids.append(s)
    buckler = build("buckler", enamel(), [moved(sculpt(lambda p: np.maximum(np.hypot(p[..., 0], p[..., 2]) - 0.25,
                                                                              np.abs(p[..., 1] + 0.02 * (1 - (p[..., 0] ** 2 + p[..., 2] ** 2) / 0.0625)) - 0.012),
                                                              (-0.27, -0.06, -0.27), (0.27, 0.04, 0.27), 0.008, lambda v: GOAL), (0, -0.12, 0.42))])
    trim = build("buckler trim", mat.iron(0.3), [moved(ring(0.25, 0.014, n=40), (0, -0.125, 0.42), (90, 0, 0)),
                                                 moved(sphere_form(0.05), (0, -0.15, 0.42))])
    kids += [buckler, trim]
    g = group("arms rack", *kids)
    wall.hang(g, u, z)
    return g


# The set -----------------------------------------------------------------------------------------


@dataclass(frozen=True)
class State:
    angle: int = 0  # the shield at angle 1 to 4 (0, 90, 180, 270 degrees clockwise); 0 none
    opened: float = 0.0  # the door, 0 shut to 1 open
    lever: float = 1.0  # the close-up board's lever, +1 ring to -1 radial
    close: str = ""  # "", "door", "left" or "right": which close-up the set is built for
    markers: bool = True  # markers on the boards (the hall's far view); close-ups draw their own


class Room:
    def __init__(self, job, state=State()):
        self.job, self.state = job, state
        own_caches()
        self.objects = {}
        self.build()

    # the slanting faces, from the corner by the door outward and toward the camera
    @staticmethod
    def walls():
        h, run = 4.6, 4.6 * vec(np.cos(np.radians(70)), np.sin(np.radians(70)))
        back = Wall((-CORNER, BACK), (CORNER, BACK), h, 31)
        left = Wall((-CORNER - run[0], BACK - run[1]), (-CORNER, BACK), h, 32)
        right = Wall((CORNER, BACK), (CORNER + run[0], BACK - run[1]), h, 33)
        return back, left, right

    def build(self):
        s = self.state
        back, left, right = self.walls()
        arch_top = DOOR_H + 0.05
        granite(back, 41, openings=[(CORNER - DOOR_W / 2 - 0.05, CORNER + DOOR_W / 2 + 0.05, -0.2, arch_top + 0.05)])
        granite(left, 42)
        granite(right, 43)
        slate_floor(-3.4, 0.5, 3.4, BACK + 0.2, 12)
        self.door_frame(back)
        self.ceiling()
        for side, wall in (("left", left), ("right", right)):
            self.place_board(side, wall)
            if s.close not in ("left", "right"):
                cx, cy = HUB_BOARDS[side]
                uu, zz = wall.at(VIEW, cx, cy)
                rack(wall, uu, zz + 0.68, 300 + len(side))
        if s.angle:
            self.place_shield()
        self.beyond()
        self.lights(left, right)

    def door_frame(self, back):
        cell = Camera.active.grain(vec(0, BACK, 2), 2.5)
        frame = []
        r = Rng(51)
        spring = DOOR_H - 1.0
        for i, a in enumerate(np.linspace(-84, 84, 11)):
            t = np.radians(a)
            rad = 1.0 + 0.2
            frame.append(moved(stone((0.3, 0.5, 0.4 if i == 5 else 0.34), 70 + i, cell, 0.3, 2, 0.012),
                               (rad * np.sin(t), BACK - 0.08, spring + rad * np.cos(t)), (0, a, 0)))
        for side in (-1, 1):
            for i in range(5):
                w = 0.42 if i % 2 else 0.3
                frame.append(moved(stone((w, 0.5, spring / 5 - 0.01), 80 + i + 10 * side, cell, 0.3, 2, 0.012),
                                   (side * (DOOR_W / 2 + w / 2 - 0.02), BACK - 0.08, spring / 10 + i * spring / 5)))
        build("door frame", mat.stone(), [(v, f, c / STONES_MEAN * GRANITE[2] * 1.2) for v, f, c in frame])
        self.objects["leaves"] = [put(door_leaf(side, self.state.opened), (0, BACK + 0.02, 0)) for side in (-1, 1)]
        # The threshold.
        build("sill", mat.stone(), [moved(stone((DOOR_W + 0.5, 0.6, 0.1), 90, cell, 0.3, 2, 0.01), (0, BACK - 0.1, 0.0))])

    def beyond(self):
        """Through the door: steps going down into the basement, a warm light far below."""
        pieces = []
        for i in range(8):
            pieces.append(moved(box((2 * PASSAGE, 0.34, 0.2), 0.02, GRANITE[3] * 0.8),
                                (0, BACK + 0.4 + 0.34 * i, -0.1 - 0.2 * i)))
        pieces.append(moved(box((2.6, 4.0, 0.3), 0.02, GRANITE[0] * 0.5), (0, BACK + 0.7 + 2.0, DOOR_H - 0.3)))
        build("stair", mat.stone(), pieces)
        # The passage's walls and its far end, dressed like the room's, going down with the steps.
        # Its side walls begin inside the jambs and stand a little wider than the opening, so the
        # leaves fold back against them; every stone is cut square at the walls' ends, so no block
        # stands out past the door's wall into the room.
        for a, b, seed in (((-PASSAGE, BACK + 0.1), (-PASSAGE, BACK + 4.1), 61),
                           ((PASSAGE, BACK + 4.1), (PASSAGE, BACK + 0.1), 62),
                           ((-1.3, BACK + 4.05), (1.3, BACK + 4.05), 63)):
            ob = granite(Wall(a, b, DOOR_H + 2.2, seed), seed, trimmed=True)
            ob.location.z -= 2.0
        if self.state.opened > 0:
            light((0.2, BACK + 3.2, -1.5), TORCH, 30 * self.state.opened, 0.3, haze=0.6)

    def ceiling(self):
        beams = [moved(box((8, 0.3, 0.4), 0.02, 0.8), (0, y, 4.3)) for y in np.arange(0.6, BACK + 0.4, 1.4)]
        beams.append(moved(box((8, BACK + 3, 0.1), 0.01, 0.35), (0, BACK / 2, 4.55)))
        build("ceiling", mat.wood(), beams)

    def place_board(self, side, wall):
        s = self.state
        cx, cy = HUB_BOARDS[side]
        uu, zz = wall.at(VIEW, cx, cy)
        markers = START if (s.markers and s.close != side) else None
        lever = s.lever if s.close == side else 1.0
        # Close up, the lever's whole throw, knob and all, stays inside the picture the game
        # animates it in (92 x 144 about the pivot), so no knob is left on the wall behind it:
        # a shorter throw, and the knob leant in against the wall camera's slant.
        near = s.close == side
        b = board(markers, -1 if side == "left" else 1, lever, 28 if near else 45, 0.035 if near else 0.0)
        wall.hang(b, uu, zz)
        self.objects[side + " board"] = b
        self.objects[side + " wall"] = wall

    def place_shield(self):
        """The shield on its iron spindle, borne by the right leaf: as the door opens it swings
        away with the leaf, turned as the player left it."""
        ob = door_shield()
        x, y = PIVOT_AFAR
        at = VIEW.hit(x, y, (0, SHIELD_FACE, 0), (0, 1, 0))
        angle = 90 * (self.state.angle - 1)
        # The mount stands on the right leaf's hinge and turns as that leaf does (`door_leaf`).
        hinge = vec(DOOR_W / 2, BACK + 0.02, 0)
        mount = put(group("shield mount"), hinge, (0, 0, -100 * self.state.opened))
        spindle = build("spindle", mat.iron(0.25), [tube([at, (at[0], BACK - 0.01, at[2])], 0.028, 12)])
        put(spindle, -hinge)
        spindle.parent = mount
        put(ob, at - hinge, (0, angle, 0))  # about the view axis: clockwise as the viewer sees it
        ob.parent = mount
        self.objects["shield"] = ob

    def lights(self, left, right):
        close = self.state.close
        for side, wall in (("left", left), ("right", right)):
            # The torch's head right under the flame the room burns there.
            x, y = emitters(self.job, "shieldroom", TORCHES[side])[0].centre
            p = VIEW.hit(x, y, wall.world(0, 0, 0.26), wall.rot[:, 1])
            if close:
                light(p + (0, 0, 0.15), TORCH, 70, 0.15)
            else:
                t = torch(80)
                put(t, p, (0, 0, wall.yaw))
        light((0, -0.5, 4.0), MOON, 340, 1.2, (0, BACK, 1.0), 60, haze=0.3)
        if close in ("left", "right"):
            eye = Camera.active.pos
            light(eye + (0, 0, 1.2), (0.8, 0.88, 1.0), 30, 0.8)
        else:
            # The door close up stands inside the hall's own light, so the shield is the same
            # blue near to as from the hall.
            light((0, 2.0, 2.4), (1, 0.78, 0.55), 45, 1.0)


# The cameras of the close-ups --------------------------------------------------------------------


def door_camera():
    """Square on to the door, the shield's turning point at the game's anchor, the shield's
    height over its picture."""
    at = VIEW.hit(*PIVOT_AFAR, (0, SHIELD_FACE, 0), (0, 1, 0))
    distance = 800 * SHIELD_H / SHIELD_PX
    return Camera((0, 0, 0), 0, 0, 800).aim(at, *PIVOT_CLOSE, distance)


def wall_camera(side):
    """Square on to a board, its middle at the close-up's board point, a metre of board over
    BOARD_SCALE units."""
    back, left, right = Room.walls()
    wall = left if side == "left" else right
    uu, zz = wall.at(VIEW, *HUB_BOARDS[side])
    centre = wall.world(uu, zz, 0.0)
    centre = wall.world(uu, zz, 0.045)  # the plate's face
    return Camera((0, 0, 0), -wall.yaw, 0, 800).aim(centre, *BOARD_CENTRE, 800 / BOARD_SCALE)
