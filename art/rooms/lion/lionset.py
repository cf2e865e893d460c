"""The lion room: a den of carved buff stone beyond the dragon room. One set for the hub and the
close-up of the lion's rings.

The back wall holds a plank door on the left (to the telescope room), a broom leaning beside it, a
torch burning high in the middle, an arched passage on the right (to the sphere room) and, under
the torch, the lion's rings: a carved lion's head crowning a dressed slab, its jaws gripping the
upright locking bar. On the slab a gilded figure joins four bronze dials at its corners to the
ring at its heart; the ring is pinned by the upright bar and a cross bar driven from the fang
socket on the left.

The rings' parts are laid out in the close-up's own screen units (`unit`), so the close-up camera
sees them where the game draws its dials, gems and patches; the hub sees the same slab small.
"""

from dataclasses import dataclass

from kit.blender import *
from kit.emitters import emitters

D = 5.0  # the back wall
HALF = 3.6  # half the room's width
HIGH = 4.4
VIEW = Camera((0, 0, 1.38), focal=580)
S = 0.00285  # metres a close-up unit
UNIT_AT = (570, 335)  # the slab point the hub's rings area centres on
RINGS_AT = (630, 391)

# The close-up's dials (the game's centres), gem seats and the rest, in its screen units.
DIALS = [(416, 236), (727, 236), (416, 453), (727, 453)]
SOLVED = [90, 180, 270, 0]  # each dial's turn when the figure is whole
SAVE_TURN = [-90, 180, 90, 0]  # each corner picture is saved turned by this (clockwise)
START = [0, 180, 90, 270]
SEATS = [(481, 236), (727, 301), (351, 453), (727, 388)]
CENTRE = (570, 345)
RING_AT = (572, 344)
FANG_AT = (318, 358)
LAMPS = [(280, 245), (860, 245)]
WELL = 47  # a dial's well, in units; the disc is a little smaller
DISC = 44
TRACK = 78  # the star gem's path round the ring
BAR_V = (572, 188, 586)  # x, top, bottom
BAR_H = (354, 376, 900)  # y, left, right
GOLD = (1.0, 0.8, 0.45)
FIRE = (1, 0.5, 0.18)


@dataclass
class State:
    broom: bool = True
    torch: bool = True
    torch_power: float = 1.0
    door: float = 0.0  # how far the door has swung in, degrees
    fang: bool = False
    freed: bool = False
    ring: bool = True
    dials: bool = True  # the bronze dials on the slab (the close-up draws its own)
    gems: bool = True  # the gems on the dials and the star (likewise)


# Where things are ---------------------------------------------------------------------------------


def slab_origin():
    """World point of the close-up's unit (568, 320) on the face of the slab."""
    at = VIEW.hit(RINGS_AT[0], RINGS_AT[1], (0, D - 0.12, 0), (0, 1, 0))
    return at - vec(UNIT_AT[0] - 568, 0, -(UNIT_AT[1] - 320)) * S


ORIGIN = slab_origin()
FACE_Y = ORIGIN[1]
# The close-up looks square at the slab, from where one unit is S metres on its face.
RINGS = Camera(ORIGIN - vec(0, 800 * S, 0), focal=800)


def unit(x, y, out=0.0):
    """World point of close-up unit (x, y), `out` metres proud of the slab face."""
    return ORIGIN + vec((x - 568) * S, -out, -(y - 320) * S)


# Small parts -------------------------------------------------------------------------------------


def disc(radius, thick, n=48, tint=1):
    """A coin facing the viewer (-y), its face at y = 0."""
    return tube([(0, thick, 0), (0, 0, 0)], radius, n, tint=tint)


def inlay(a, b, width=0.011, raise_=0.01):
    """A gilded strip between two close-up units, as local metres of the slab."""
    pa = np.array([(a[0] - 568) * S, -raise_, -(a[1] - 320) * S])
    pb = np.array([(b[0] - 568) * S, -raise_, -(b[1] - 320) * S])
    return tube(np.linspace(pa, pb, 6), width, 6, flat=0.35, tint=GOLD)


def gilt():
    return mat.brass()


def gem_form(radius, depth, tint=(0.9, 0.05, 0.04)):
    """A faceted cabochon, rising toward the viewer."""
    a = np.linspace(0, 2 * np.pi, 9)[:-1]
    ring_ = [(radius * np.cos(t), 0, radius * np.sin(t)) for t in a]
    mid = [(0.7 * radius * np.cos(t + np.pi / 8), -0.55 * depth, 0.7 * radius * np.sin(t + np.pi / 8)) for t in a]
    v = np.array(ring_ + mid + [(0, -depth, 0)] * 8 + [(0, 0.002, 0)] * 8)
    f = []
    for i in range(8):
        j = (i + 1) % 8
        f += [(i, j, 8 + i, 8 + i), (j, 8 + j, 8 + i, 8 + i), (8 + i, 8 + j, 16 + j, 16 + i), (j, i, 24 + i, 24 + j)]
    return v, np.array(f), tint


# The lion ----------------------------------------------------------------------------------------


def lion_relief(radius, seed=5, jaw_open=0.5, n=170):
    """A lion's head carved in high relief: flame-like locks of mane round a broad face, heavy brow,
    deep eyes, a flat nose pad over a muzzle and open jaws. The back is flat on the wall (y = 0) and
    the carving stands toward -y. Returns the stone form."""
    r = Rng(seed)
    phase = r.uniform(0, 6, 4)
    u, v = np.meshgrid(np.linspace(-1.25, 1.25, n), np.linspace(-1.25, 1.25, n), indexing="ij")
    rad, ang = np.hypot(u, v), np.arctan2(u, v)
    # Mane: two rings of pointed, curling locks with sharp grooves between them.
    curl = ang + 0.35 * np.sin(2.5 * rad + phase[0])
    outer = np.abs(((curl * 13 / (2 * np.pi) + phase[1]) % 1) * 2 - 1)  # 0 mid-lock, 1 in a groove
    inner = np.abs(((curl * 13 / (2 * np.pi) + phase[1] + 0.5) % 1) * 2 - 1)
    edge = 1.0 + 0.13 * (1 - outer) ** 1.5
    inside = step(edge, edge - 0.04, rad)
    ring_out = np.clip((edge - rad) / 0.3, 0, 1) ** 0.5 * (1 - outer) ** 0.8 * step(0.62, 0.8, rad)
    ring_in = np.clip((0.95 - rad) / 0.25, 0, 1) ** 0.5 * (1 - inner) ** 0.8 * step(0.45, 0.6, rad)
    locks = np.maximum(ring_out, ring_in)
    mane = 0.08 + 0.22 * locks
    # The face: broad and short, a heavy brow over slanted eyes, a wide bridge running down to a
    # big nose pad over a forward muzzle, the jaws open beneath.
    fx, fz = u / 0.66, (v + 0.04) / 0.66
    face = 0.38 * np.sqrt(np.clip(1 - np.hypot(fx, fz) ** 2, 0, 1))
    brow = 0.12 * np.exp(-(((v - 0.2 + 0.25 * np.abs(u)) / 0.07) ** 2)) * np.exp(-((abs(u) - 0.22) / 0.2) ** 2)
    slant = v - 0.07 + 0.35 * (abs(u) - 0.24)
    eyes = -0.16 * np.exp(-(((abs(u) - 0.24) / 0.1) ** 2 + (slant / 0.045) ** 2))
    ball = 0.06 * np.exp(-(((abs(u) - 0.24) / 0.05) ** 2 + (slant / 0.028) ** 2))
    bridge = 0.1 * np.exp(-((u / (0.09 + 0.25 * np.clip(0.1 - v, 0, 0.4))) ** 2)) * step(0.22, 0.08, v) * step(-0.3, -0.18, v)
    nose = 0.14 * np.exp(-((u / (0.16 - 0.3 * np.clip(-0.24 - v, 0, 0.3))) ** 2 + ((v + 0.24) / 0.07) ** 2))
    cheeks = 0.2 * np.exp(-(((abs(u) - 0.15) / 0.14) ** 2 + ((v + 0.4) / 0.1) ** 2))
    whisker = -0.02 * ((np.sin(70 * u) * np.sin(70 * v)) > 0.5) * np.exp(-(((abs(u) - 0.17) / 0.08) ** 2 + ((v + 0.4) / 0.05) ** 2))
    mouth = -0.34 * jaw_open * np.exp(-((u / 0.2) ** 4 + ((v + 0.6) / (0.06 + 0.05 * jaw_open)) ** 2))
    chin = 0.1 * np.exp(-((u / 0.18) ** 2 + ((v + 0.78) / 0.06) ** 2))
    fangs = 0.08 * np.exp(-(((abs(u) - 0.12) / 0.025) ** 2 + ((v + 0.54) / 0.06) ** 2))
    ears = 0.16 * np.exp(-(((abs(u) - 0.48) / 0.1) ** 2 + ((v - 0.5) / 0.09) ** 2))
    h = np.maximum(mane, face) + brow + eyes + ball + bridge + nose + cheeks + whisker + mouth + chin + fangs + ears
    h = (h + 0.004 * noise(np.c_[u.ravel(), v.ravel(), 0 * u.ravel()] * 14, 2).reshape(u.shape)) * inside
    h = np.maximum(h, 0)
    p = np.stack([u * radius, -h * radius, v * radius], -1).reshape(-1, 3)
    # Colour: buff stone, dark in the hollows (eyes, mouth, between the locks).
    hollow = np.clip(-(eyes + mouth) * 5, 0, 1) + 0.7 * (1 - locks) ** 3 * (mane > face)
    tint = np.array((0.31, 0.25, 0.18)) * (0.7 + 0.5 * h.reshape(-1, 1) / 0.45)
    nose_tip = np.exp(-((u / 0.11) ** 2 + ((v + 0.27) / 0.035) ** 2))
    tint = tint * (1 - 0.85 * np.clip(hollow + 0.8 * nose_tip, 0, 1).reshape(-1, 1))
    keep = (h > 0).reshape(-1)
    f = quads(n, n)
    f = f[keep[f].any(1)]
    return p, f, tint


def lion(radius, seed=5, jaw_open=0.5):
    return build("lion", mat.plain(0.75, 0.2), [lion_relief(radius, seed, jaw_open)], 0)


# The lion's rings --------------------------------------------------------------------------------


def dial_figure(i):
    """The gilded strokes on dial i, as the figure has them when whole: the corner of the frame
    and the ray toward the ring. Local metres round the dial's centre, face at y = 0."""
    cx, cy = DIALS[i]
    toward = [np.sign(CENTRE[0] - cx), np.sign(CENTRE[1] - cy)]
    ends = [(toward[0], 0), (0, toward[1])]  # along the frame's edges
    diag = np.array([CENTRE[0] - cx, CENTRE[1] - cy], float)
    diag /= np.linalg.norm(diag)
    forms = []
    reach = DISC - 4
    for ex, ey in ends + [tuple(diag)]:
        a = np.array([0.0, -0.004, 0.0])
        b = np.array([ex * reach * S, -0.004, -ey * reach * S])
        forms.append(tube(np.linspace(a, b, 5), 0.011, 6, flat=0.35, tint=GOLD))
    # A claw mark near the centre, pointing the way the ray goes, so the piece reads at a glance.
    tip = np.array([diag[0] * 16 * S, -0.006, -diag[1] * 16 * S])
    forms.append(moved(disc(0.018, 0.006, 20, GOLD), (0, -0.004, 0)))
    forms.append(tube(np.linspace(tip * 0, tip, 3), 0.014, 6, flat=0.5, tint=GOLD))
    return forms


def dial(i, turn):
    """Bronze-rimmed stone disc of dial i, turned `turn` degrees clockwise (as seen) about its
    centre. Origin at the disc's centre on its face."""
    rim = build("dial rim", mat.brass(), [disc(DISC * S, 0.02, 56, (0.55, 0.4, 0.22)),
                                           moved(ring(DISC * S - 0.004, 0.006, n=56), (0, -0.02, 0), (90, 0, 0))])
    face = build("dial face", mat.brass(), [moved(disc((DISC - 6) * S, 0.01, 56, (0.16, 0.11, 0.08)), (0, -0.021, 0))])
    figure = build("dial figure", gilt(), [moved(f, (0, -0.031, 0)) for f in dial_figure(i)])
    ob = group(f"dial{i}", rim, face, figure)
    ob.rotation_euler = (0, np.radians(turn), 0)
    return ob


def puzzle_gem(scale=1.0):
    """The red gem in its gold bezel, facing the viewer."""
    bezel = build("bezel", mat.brass(), [moved(ring(0.03 * scale, 0.007 * scale, n=28), (0, -0.004, 0), (90, 0, 0)),
                                          disc(0.033 * scale, 0.008, 28, (0.6, 0.45, 0.2))])
    stone_ = build("gem", mat.plain(0.08, 0.9), [moved(gem_form(0.027 * scale, 0.022 * scale), (0, -0.006, 0))])
    return group("puzzle gem", bezel, stone_)


def fang_form(length=0.11, root=0.016):
    """A lion's fang: a curved, tapering tooth with a stout root, root at the origin, pointing
    down (-z) and curving forward (-y)."""
    t = np.linspace(0, 1, 14)
    path = np.c_[0.004 * np.sin(t * 3), -0.02 * t**2, -length * t]
    radius = root * (1 - t) ** 0.8 + 0.0015
    return tube(path, radius, 10, flat=0.8, tint=(0.86, 0.8, 0.66))


class Room:
    """The lion room in one state: every object by name in `objects`."""

    def __init__(self, job, state=State()):
        self.job, self.s, self.objects = job, state, {}
        self.shell()
        self.mechanism()
        self.dressing()
        self.lights()

    # The room's shell --------------------------------------------------------------------------

    def shell(self):
        back = Wall((-HALF, D), (HALF, D), HIGH, 41)
        self.back = back
        k = D / VIEW.focal
        # The door to the telescope room, raised on a threshold.
        self.door_u = (back.at(VIEW, 296, 0)[0], back.at(VIEW, 432, 0)[0])
        door = Arch(*self.door_u, 0.12, 1.38 + (320 - 232) * k, 0.3)
        # The passage to the sphere room.
        self.pass_u = (back.at(VIEW, 802, 0)[0], back.at(VIEW, 928, 0)[0])
        passage = Arch(*self.pass_u, 0.0, 1.38 + (320 - 240) * k, 0.45)
        self.door_arch, self.pass_arch = door, passage
        walls = [back.build(door, passage, depth=0.36), Wall((-HALF, 0.2), (-HALF, D), HIGH, 42).build(),
                 Wall((HALF, D), (HALF, 0.2), HIGH, 43).build()]
        for w in walls:
            buff(w)
        self.objects["back"] = walls[0]
        floor = flagstones(-HALF - 0.2, 0.2, HALF + 0.2, D + 0.2, 44)
        self.objects["floor"] = floor
        build("ceiling", mat.plain(0.9), [moved(box((2 * HALF + 1, D + 1, 0.2), tint=0.08), (0, D / 2, HIGH + 0.1))])
        # Beyond the door: a short dark passage with cold light at its far turn.
        x0, x1 = back.world(door.u0, 0)[0], back.world(door.u1, 0)[0]
        build("door passage", mat.stone(), [
            moved(box((x1 - x0 + 0.8, 2.6, 0.1), tint=(0.2, 0.18, 0.16)), ((x0 + x1) / 2, D + 1.5, 0.07)),
            moved(box((0.1, 2.6, 3.0), tint=(0.28, 0.25, 0.22)), (x0 - 0.1, D + 1.5, 1.5)),
            moved(box((0.1, 2.6, 3.0), tint=(0.28, 0.25, 0.22)), (x1 + 0.1, D + 1.5, 1.5)),
            moved(box((x1 - x0 + 0.8, 0.1, 3.0), tint=(0.24, 0.22, 0.2)), ((x0 + x1) / 2, D + 2.8, 1.5)),
            moved(box((x1 - x0 + 0.8, 2.6, 0.1), tint=(0.15, 0.14, 0.13)), ((x0 + x1) / 2, D + 1.5, 2.5)),
        ])
        light(((x0 + x1) / 2 + 0.2, D + 2.3, 1.6), (0.55, 0.7, 1.0), 30, 0.4)
        # The threshold stone.
        build("threshold", mat.stone(), [moved(stone((x1 - x0 + 0.2, 0.5, 0.12), 7, 0.02), ((x0 + x1) / 2, D + 0.05, 0.06))])
        self.door_leaf(x0, x1, door)
        # Beyond the passage arch: a corridor of the same coursed stone, flagged, turning right
        # toward the sphere room's torchlight; its far wall in shade, so the way reads as going on
        # round the corner rather than ending at a lit face.
        p0, p1 = back.world(passage.u0, 0)[0], back.world(passage.u1, 0)[0]
        far, right = D + 2.3, p1 + 1.9
        beyond = [flagstones(p0 - 0.1, D + 0.2, right, far, 45),
                  Wall((p0 - 0.05, D + 0.2), (p0 - 0.05, far), 3.2, 46).build(),
                  Wall((p0 - 0.1, far), (right, far), 3.2, 47).build()]
        for ob in beyond:
            buff(ob, (0.5, 0.42, 0.34))  # out of the den's light: the same stone, in shade
        build("sphere passage roof", mat.plain(0.9), [moved(box((right - p0 + 0.4, far - D - 0.45, 0.1), tint=0.05), ((p0 + right) / 2, (D + 0.45 + far) / 2, 2.6))])
        # The torchlight round the corner, low, falling along the flags toward the arch.
        light((right - 0.2, D + 1.0, 0.9), (1.0, 0.62, 0.32), 70, 0.3)

    def door_leaf(self, x0, x1, arch):
        """Oak planks under iron straps, hinged on the left, swung in by the state's angle."""
        r = Rng(8)
        w = x1 - x0 - 0.03
        planks, irons = [], []
        n = 5
        for i in range(n):
            u = -w / 2 + (i + 0.5) * w / n
            tall = arch.head(arch.mid + u) - arch.sill - 0.02
            planks.append(moved(box((w / n - 0.008, 0.06, tall), 0.006, tint=r.uniform(0.75, 1.05) * vec(0.55, 0.38, 0.24)),
                                (u + w / 2, 0, tall / 2)))
        for z in (0.35, 1.2, 1.75):
            irons.append(moved(box((w * 0.96, 0.012, 0.07), 0.004), (w / 2, -0.035, z)))
            irons += [rivet((w * t, -0.042, z), 0.012) for t in (0.15, 0.4, 0.65, 0.88)]
        irons.append(moved(ring(0.05, 0.008), (w * 0.82, -0.06, 1.0), (90, 0, 0)))
        leaf = group("door", build("planks", mat.wood(), planks), build("straps", mat.iron(0.6), [(v, f, 0.45) for v, f, _ in irons]))
        leaf.location = (x0 + 0.015, D + 0.24, arch.sill)
        leaf.rotation_euler = (0, 0, np.radians(self.s.door))
        self.objects["door"] = leaf

    # The lion's rings --------------------------------------------------------------------------

    def mechanism(self):
        s, o = self.s, self.objects
        # The dressed slab and its frame of moulded blocks.
        w, h = (910 - 228) * S, (562 - 118) * S
        c = unit(569, 340)
        slab = stone((w, 0.16, h), 51, RINGS.grain(c, 1), rough=0.5, chips=3, bevel=0.012)
        o["slab"] = build("slab", mat.stone(), [moved(slab, (c[0], FACE_Y + 0.08, c[2]))])
        frame = []
        r = Rng(52)
        for (a, b) in (((214, 104), (924, 118)), ((214, 562), (924, 600)), ((214, 104), (232, 600)), ((906, 104), (924, 600))):
            p, q = unit(*a), unit(*b)
            size = (abs(q[0] - p[0]) + 0.01, 0.2, abs(q[2] - p[2]) + 0.01)
            frame.append(moved(stone(size, r.randint(1 << 30), RINGS.grain(p, 1), rough=0.6, chips=4), ((p[0] + q[0]) / 2, FACE_Y + 0.06, (p[2] + q[2]) / 2)))
        build("slab frame", mat.stone(), [(v, f, t * 1.25) for v, f, t in frame])
        # The lion crowning the slab, the upright bar in its jaws.
        head = lion(0.24, 5, 0.6)
        put(head, unit(572, 140, 0.045))
        o["lion"] = head

        parts = []  # gilded figure, flat on the slab
        # The frame of the figure, between the dial wells.
        for a, b in ((DIALS[0], DIALS[1]), (DIALS[2], DIALS[3]), (DIALS[0], DIALS[2]), (DIALS[1], DIALS[3])):
            d = np.array(b, float) - a
            n_ = d / np.linalg.norm(d)
            parts.append(inlay(np.array(a) + n_ * (WELL + 2), np.array(b) - n_ * (WELL + 2)))
        # The rays from the dials to the track round the ring.
        for a in DIALS:
            d = np.array(CENTRE, float) - a
            n_ = d / np.linalg.norm(d)
            parts.append(inlay(np.array(a) + n_ * (WELL + 2), np.array(CENTRE) - n_ * (TRACK + 26)))
        # A short stroke out to the bottom-left seat, which lies off the frame.
        parts.append(inlay((DIALS[2][0] - WELL - 2, DIALS[2][1]), (SEATS[2][0] - 20, SEATS[2][1])))
        figure = build("figure", gilt(), [moved(f, ORIGIN) for f in parts])
        o["figure"] = figure
        # Dial wells, gem seats, the star's track.
        wells, seats, dark = [], [], []
        for x, y in DIALS:
            wells.append(moved(ring(WELL * S, 0.008, n=56), unit(x, y, 0.016), (90, 0, 0)))
            dark.append(moved(disc(WELL * S, 0.012, 56, 0.03), unit(x, y, 0.012)))
        for x, y in SEATS:
            seats.append(moved(ring(17 * S, 0.009, n=24), unit(x, y, 0.018), (90, 0, 0)))
            dark.append(moved(disc(15 * S, 0.012, 24, 0.015), unit(x, y, 0.013)))
            for k in range(6):
                a_ = np.radians(60 * k + 30)
                seats.append(moved(box((0.006, 0.01, 0.014), 0.002, GOLD), unit(x + 19 * np.cos(a_), y + 19 * np.sin(a_), 0.02)))
        track = [moved(ring((TRACK + 24) * S, 0.007, n=80), unit(*CENTRE, 0.012), (90, 0, 0)),
                 moved(ring((TRACK - 24) * S, 0.007, n=80), unit(*CENTRE, 0.02), (90, 0, 0))]
        build("wells", mat.brass(), [(v, f, (0.6, 0.42, 0.2)) for v, f, _ in wells + seats + track])
        build("hollows", mat.plain(0.8), dark)
        groove = moved(tube([(0, 0.01, 0), (0, 0, 0)], (TRACK + 22) * S, 72, tint=0.16), unit(*CENTRE, 0.008))
        boss = moved(disc((TRACK - 22) * S, 0.02, 64, (0.5, 0.44, 0.36)), unit(*CENTRE, 0.015))
        build("track", mat.stone(), [groove, boss])
        # The metal ring at the heart, on its peg.
        build("peg", mat.iron(0.5), [moved(disc(0.022, 0.05, 20, 0.4), unit(*RING_AT, 0.05))])
        if s.ring:
            o["ring"] = build("ring", mat.iron(0.35), [moved(ring(0.125, 0.022, flat=1.0, n=48), unit(*RING_AT, 0.045), (90, 0, 0))])
        # Side lamps: red glass bosses in brass roses, where the mechanism's glows wake.
        lamps = []
        for x, y in LAMPS:
            lamps.append(moved(disc(30 * S, 0.02, 32, (0.55, 0.4, 0.2)), unit(x, y, 0.02)))
            for k in range(8):
                a_ = np.radians(45 * k)
                lamps.append(moved(egg_form(0.02), unit(x + 30 * np.cos(a_), y + 30 * np.sin(a_), 0.01)))
        build("lamp roses", mat.brass(), lamps)
        build("lamp glass", mat.plain(0.1, 0.9), [moved(gem_form(17 * S, 0.035, (0.5, 0.03, 0.02)), unit(x, y, 0.02)) for x, y in LAMPS])
        # The fang socket: a brass plate with a fang-shaped hollow, under the cross bar's housing.
        fx, fy = FANG_AT
        plate = [moved(disc(36 * S, 0.02, 40, (0.55, 0.4, 0.2)), unit(fx, fy, 0.02)),
                 moved(ring(36 * S, 0.008, n=40), unit(fx, fy, 0.024), (90, 0, 0))]
        build("fang plate", mat.brass(), plate)
        hollow = moved(fang_form(0.1, 0.024), unit(fx - 2, fy - 30, 0.012), (0, 0, 0))
        hv, hf, _ = hollow
        hv = hv.copy()
        hv[:, 1] = unit(fx, fy, 0.0235)[1] + 0.04 * (hv[:, 1] - hv[:, 1].mean())
        build("fang hollow", mat.plain(0.9), [(hv, hf, 0.02)])
        if s.fang:
            o["fang"] = build("fang", mat.bone(), [moved(fang_form(0.1, 0.022), unit(fx - 2, fy - 30, 0.03), (12, 0, 0))])
        # The locking bars and their guides.
        vx, vtop, vbot = BAR_V
        hy, hl, hr = BAR_H
        guides = []
        for y in (268, 420, 566):
            guides.append(moved(box((62 * S, 0.03, 16 * S), 0.004), unit(vx, y, 0.1)))
        for x in (480, 664, 812, 884):
            guides.append(moved(box((16 * S, 0.03, 62 * S), 0.004), unit(x, hy, 0.125)))
        guides.append(moved(box((46 * S, 0.1, 72 * S), 0.006), unit(376, hy, 0.08)))
        build("bar guides", mat.iron(0.7), [(v, f, 0.4) for v, f, _ in guides])
        slots = [moved(box((30 * S, 0.01, 14 * S), 0.002, 0.03), unit(vx, 586, -0.0)),
                 moved(box((14 * S, 0.01, 30 * S), 0.002, 0.03), unit(900, hy, -0.0))]
        build("bar slots", mat.plain(0.9), slots)
        if not s.freed:
            bars = [moved(box((30 * S, 0.03, (vbot - vtop) * S), 0.006), unit(vx, (vtop + vbot) / 2, 0.09)),
                    moved(box(((hr - hl) * S, 0.03, 30 * S), 0.006), unit((hl + hr) / 2, hy, 0.115))]
            o["bars"] = build("bars", mat.iron(0.55), [(v, f, 0.5) for v, f, _ in bars])
        # The dials and their gems, for the hub's view; the close-up draws them itself.
        if s.dials:
            for i, (x, y) in enumerate(DIALS):
                d = dial(i, START[i])
                d.location = unit(x, y, 0.0)
                if s.gems:
                    g = puzzle_gem(0.9)
                    a_ = np.radians(START[i])
                    g.location = unit(x + 65 * np.sin(a_), y - 65 * np.cos(a_), 0.03)
            if s.gems:
                g = puzzle_gem(0.9)
                a_ = np.radians(75)
                g.location = unit(CENTRE[0] + 78 * np.sin(a_), CENTRE[1] - 78 * np.cos(a_), 0.03)

    # Dressing and light -------------------------------------------------------------------------

    def dressing(self):
        s, o, back = self.s, self.objects, self.back
        # Lions over the door and the passage.
        for arch, seed in ((self.door_arch, 6), (self.pass_arch, 7)):
            put(lion(0.3, seed, 0.35), back.world(arch.mid, arch.top + 0.42, 0.04))
        # A carved frieze of lion's paws along the wall's top course.
        # The torch, high over the rings.
        if s.torch:
            t = torch(70 * s.torch_power)
            flame = emitters(self.job, "lionroom", "fireE1")[0]  # the flame the room burns on it
            at = VIEW.hit(*flame.centre, (0, D - 0.26, 0), (0, 1, 0))
            o["torch"] = put(t, at)
        # The broom, leaning on the wall by the door.
        if s.broom:
            b = broom()
            put(b, (-2.8, D - 0.35, 0.0), (-10, -24, 0))
            VIEW.fit(b, Rect(238, 406, 92, 172), 0.9, origin=(0, D - 0.35, 0), normal=(0, 1, 0))
            o["broom"] = b
        # Straw and dust at the wall's foot.
        straw(vec(-2.2, D - 0.6, 0), 0.6, 140, 3)
        straw(vec(2.4, D - 0.9, 0), 0.5, 90, 4)

    def lights(self):
        light(VIEW.pos + (0.6, -0.6, 1.4), (1, 0.72, 0.48), 90, 1.2)  # the torchlight we came by
        light((-2.9, 2.2, 3.4), (0.42, 0.58, 1), 50, 0.8)  # cold light from a slit above
        light((2.6, 2.4, 0.4), (1, 0.6, 0.3), 30, 0.5)  # ember glow low on the right
        light((-1.9, 3.4, 2.4), (1, 0.66, 0.38), 22, 0.6)  # warm spill on the broom's corner


def buff(ob, warm=(1.2, 1.0, 0.78)):
    """Warms a wall's stones to the den's buff sandstone."""
    me = ob.data
    t = np.empty(len(me.vertices) * 3, "f")
    me.attributes["tint"].data.foreach_get("vector", t)
    me.attributes["tint"].data.foreach_set("vector", (t.reshape(-1, 3) * warm).astype("f").ravel())
    me.update()


def egg_form(r):
    return sculpt(lambda p: egg(p, (0, 0, 0), (r, r * 0.7, r)), (-r * 1.2,) * 3, (r * 1.2,) * 3, r / 4)


def broom_form():
    """The besom as mesh lists in its own frame, the bundle's foot at the origin and the handle up
    +z: (the ash handle, the straws)."""
    r = Rng(12)
    handle = [tube([(0, 0, 0.25), (0, 0, 1.5)], 0.022, 10, tint=(0.95, 0.72, 0.45))]
    twigs = []
    for _ in range(160):
        a, rad = r.uniform(0, 2 * np.pi), np.sqrt(r.uniform(0, 1))
        top = vec(0.03 * rad * np.cos(a), 0.03 * rad * np.sin(a), 0.5 + r.uniform(0, 0.05))
        foot = vec(0.19 * rad * np.cos(a) + r.normal(0, 0.01), 0.08 * rad * np.sin(a), r.uniform(0, 0.05))
        mid = top * 0.45 + foot * 0.55 + r.normal(0, 0.008, 3)
        twigs.append(tube(spline([foot, mid, top], 6), 0.004, 4, tint=r.uniform(0.8, 1.15) * vec(0.85, 0.66, 0.34)))
    return handle, twigs


def broom():
    """A besom: an ash handle and a fat bundle of straw bound with cord. Origin at the bundle's
    foot; the handle runs up +z."""
    handle_forms, twigs = broom_form()
    handle = build("broom handle", mat.wood(), handle_forms)
    bundle = build("broom straw", mat.plain(0.8, 0.2), twigs)
    cord = build("broom cord", mat.plain(0.9), [moved(ring(0.036 + 0.002 * k, 0.007), (0, 0, 0.4 + 0.035 * k)) for k in range(3)])
    return group("broom", handle, bundle, cord)
