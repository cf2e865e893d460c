"""The statue room: a cold, chapel-like hall of grey stone beyond the stairs hall's right landing.

Moonlight falls through a tall lancet window high in the back wall onto the statue beneath it: a
hooded, robed figure in pale stone holding a crystal ball low before it. On the left the
spell-sealed door stands in the back wall, a ring of cold light on its planks; beside it, the
sundial on its pedestal, its gnomon missing, and nearer, a tall iron lamp whose three spouts face
the dial. On the right a net hangs by a rope from the ceiling with a bird cage caught in it, and
beyond, a table with the scroll under symbols that glow on the wall: the three planets of the
forge's rune lock, each in its triangle of dots.

One set serves the room, built from a State of the puzzles; every state is the same set with one
thing changed.
"""

from dataclasses import dataclass

from kit.blender import *
from kit.blender.materials import Graph

from kit.glyphs import forgerunes as runes
from stairsset import block_course, crystal_material, table_form

ROOM = Camera((0, 0, 1.6), pitch=-5, focal=760)
BACK = 7.5  # the back wall
SIDE = 4.9  # the side walls stand this far either side
GREY = (0.78, 0.84, 0.96)  # the room's cold grey stone, against the kit's
MOON = (0.55, 0.7, 1.0)
SPELL = (0.55, 0.5, 1.0)  # the door's seal and the wall's symbols glow in this
FLAME = (1, 0.55, 0.2)

# Where things stand, as the room sees them (screen points of their feet on the floor, or of
# their middles on the wall).
DOOR_X = 318
DIAL = (482, 320)  # the dial's face
DIAL_FOOT_Y = 436
DAIS = 0.2  # the height of the statue's dais
LAMP_FOOT = (104, 492)
STATUE_FOOT = (622, 490)
BALL = (618, 326)
NET = (756, 290)  # the net's middle
NET_FOOT_Y = 442
TABLE_FOOT = (868, 452)
SYMBOLS = (876, 252)  # the middle of the wall symbols


@dataclass
class State:
    """The puzzle state the set is built in. The defaults are a new game."""

    lamp_lit: bool = False
    arrowhead: bool = False  # the arrowhead set in the dial as its gnomon
    net_cut: bool = False  # the net cut down: the cage lies on the floor
    net_on_cage: bool = True  # the fallen cage still wrapped in the net
    scroll: bool = True
    orb: bool = True  # the crystal ball in the statue's hands


def cold(form, k=1.0):
    v, f, c = form
    return v, f, np.asarray(c) * np.array(GREY) * k


def cold_object(ob, k=1.0):
    tint = ob.data.attributes["tint"].data
    c = np.empty(len(tint) * 3, "f")
    tint.foreach_get("vector", c)
    c = (c.reshape(-1, 3) * np.array(GREY) * k).astype("f")
    tint.foreach_set("vector", c.ravel())


def shade(colour):
    return lambda v: np.tile(np.array(colour, "f"), (len(v), 1))


# Props -------------------------------------------------------------------------------------------


def robed_figure(p):
    """The statue's field without its arms: the robe, the shoulders, the hood and the face in it.
    Faces -y; its feet's middle at the origin."""
    x, y, z = p[..., 0], p[..., 1], p[..., 2]
    theta = np.arctan2(y, x)
    # The robe: flared at the hem, drawn in at the waist by its cord, broad at the shoulders,
    # falling in deep folds that die away toward the breast.
    r = np.interp(z, [0.0, 0.25, 0.95, 1.3, 1.5], [0.37, 0.31, 0.2, 0.23, 0.22])
    folds = np.interp(z, [0.0, 0.95, 1.3], [0.035, 0.012, 0.004])
    r = r + folds * np.sin(8 * theta + 1.5 * z)
    robe = np.maximum(np.hypot(x, y * 1.3) - r, np.maximum(-z, z - 1.56)) * 0.75
    shoulders = egg(p, vec(0, 0.01, 1.47), (0.29, 0.16, 0.13))
    # The hood, deep, its crown a little pointed, the head bowed in it.
    hood = melt(0.04, egg(p, vec(0, 0.0, 1.76), (0.165, 0.175, 0.2)),
                egg(p, vec(0, 0.04, 1.91), (0.06, 0.07, 0.08)))
    hood = carve(0.02, hood, egg(p, vec(0, -0.17, 1.73), (0.1, 0.09, 0.13)))
    face = melt(0.02, egg(p, vec(0, -0.06, 1.72), (0.08, 0.09, 0.105)),
                egg(p, vec(0, -0.14, 1.71), (0.02, 0.03, 0.035)))
    body = melt(0.06, robe, shoulders)
    return melt(0.02, body, hood, face)


def corded(p, body):
    """The statue's field with the cord about its waist, and the grain of its stone."""
    x, y, z = p[..., 0], p[..., 1], p[..., 2]
    cord = np.maximum(abs(np.hypot(x, y * 1.3) - 0.205) - 0.02, abs(z - 0.95) - 0.02)
    body = melt(0.01, body, cord)
    return body + 0.002 * noise(p, 14, 2)


def statue_form():
    """A hooded figure in a long robe, in pale stone, its hands held low before it cupping the
    crystal ball. Faces -y; its feet's middle at the origin, 2.2 high. Returns (object, the
    ball's place)."""
    ball = vec(0.0, -0.27, 1.02)

    def field(p):
        body = robed_figure(p)
        # The arms in wide sleeves: elbows out, the forearms coming forward to the ball.
        for s in (-1, 1):
            elbow = vec(s * 0.27, -0.06, 1.15)
            cuff = vec(s * 0.12, -0.22, 1.0)
            upper = rod(p, vec(s * 0.24, 0.0, 1.45), elbow, 0.08)
            fore = rod(p, elbow, cuff, 0.075)
            sleeve = egg(p, (elbow + cuff) / 2 + (s * 0.03, 0.03, -0.1), (0.1, 0.1, 0.15))
            hand = egg(p, ball + (s * 0.06, 0.0, -0.045), (0.05, 0.05, 0.03))
            body = melt(0.03, body, upper, fore, sleeve)
            body = melt(0.015, body, hand)
        return corded(p, body)

    def tint(v):
        n = noise(v, 3, 2)
        return np.outer(0.55 + 0.08 * n, GREY).astype("f")

    form = sculpt(field, vec(-0.45, -0.45, -0.02), vec(0.45, 0.42, 2.04), 0.01, tint)
    ob = build("statue", mat.plain(0.8, 0.25), [form], 0)
    plinth = moved(stone((0.9, 0.8, 0.16), 7, 0.012, 0.5, 5, 0.014), (0, 0.0, -0.08))
    ob2 = build("plinth", mat.stone(), [cold(plinth)], 0)
    ob2.parent = ob
    return ob, ball


def crystal_ball(radius=0.052):
    g = Graph()
    colour = (0.62, 0.5, 1.0)
    glass = g("BsdfPrincipled", {"Base Color": (*colour, 1), "Roughness": 0.05,
                                 "Transmission": 0.8, "IOR": 1.45,
                                 "Emission": (0.35, 0.25, 0.9, 1), "Emission Strength": 0.3})
    g("OutputMaterial", {0: glass})
    ball = sculpt(lambda p: np.linalg.norm(p, axis=-1) - radius, vec(-radius * 1.3, -radius * 1.3, -radius * 1.3),
                  vec(radius * 1.3, radius * 1.3, radius * 1.3), radius / 10)
    return build("ball", g.material, [ball])


def door_form(width, height, rise):
    """The door's leaf: oak planks with iron bands and studs, and the seal laid on it, a ring of
    cold light round a small boss like the orb. The leaf's foot middle at the origin, facing -y."""
    r = Rng(17)
    n = 6
    w = width / n
    parts = []
    for k in range(n):
        x = -width / 2 + (k + 0.5) * w
        head = height - rise + rise * np.sqrt(max(0.0, 1 - (2 * x / width) ** 2))
        parts.append(plank((x, 0, 0.02), (x, 0, head - 0.03), w - 0.01, 0.06, r, 90, 0.6))
    bands = [moved(box((width - 0.06, 0.02, 0.07), 0.006, 0.3), (0, -0.04, z)) for z in (0.35, 1.1, 1.85)]
    studs = [moved(box((0.03, 0.02, 0.03), 0.008, 0.35), (x, -0.05, z))
             for z in (0.35, 1.1, 1.85) for x in np.linspace(-width / 2 + 0.1, width / 2 - 0.1, 7)]
    parts.append(build("doorirons", mat.iron(0.6), bands + studs))
    seal = [moved(ring(0.26, 0.012, n=64), (0, -0.07, 1.3), (90, 0, 0)),
            moved(ring(0.2, 0.006, n=64), (0, -0.07, 1.3), (90, 0, 0))]
    for i in range(8):
        a = i * np.pi / 4
        seal.append(moved(box((0.05, 0.01, 0.012), 0.002), (0.23 * np.cos(a), -0.07, 1.3 + 0.23 * np.sin(a)), (0, -np.degrees(a), 0)))
    sealob = build("doorseal", mat.glow(), [(v, f, np.tile(np.array(SPELL) * 3.5, (len(v), 1))) for v, f, _ in seal])
    boss = build("doorboss", mat.iron(0.3), [moved(sculpt(lambda p: egg(p, vec(0, 0, 0), (0.07, 0.04, 0.07)),
                                                          vec(-0.09, -0.06, -0.09), vec(0.09, 0.06, 0.09), 0.008), (0, -0.06, 1.3))])
    return group("door", *parts, sealob, boss)


ROOM_SPOUTS = ((-38, 0.23), (0, 0.23), (38, 0.23))  # as the room shows them: each turn, reach


def lamp_form(lit=False, spouts=ROOM_SPOUTS):
    """A tall iron lamp: three feet, a twisted shaft and an oil bowl with three spouts turned to
    +x, toward the dial, each with its wick. Each of `spouts` is (its turn from +x in degrees, its
    reach from the bowl's middle); a close-up may spread them. The foot's middle at the origin.
    Returns (group, the wicks' places)."""
    irons = []
    for k in range(3):
        a = np.radians(90 + k * 120)
        irons.append(tube(spline([(0, 0, 0.22), (0.12 * np.cos(a), 0.12 * np.sin(a), 0.08),
                                  (0.24 * np.cos(a), 0.24 * np.sin(a), 0.0)], 16), 0.014, 6))
    z = np.linspace(0.2, 1.55, 40)
    irons.append(tube(np.c_[0.008 * np.sin(z * 40), 0.008 * np.cos(z * 40), z], 0.022, 8))
    irons += [moved(ring(0.03, 0.012, flat=1.4), (0, 0, zz)) for zz in (0.22, 0.9, 1.55)]
    # The bowl: a shallow dish on a collar.
    prof_z = np.array([1.55, 1.58, 1.62, 1.67, 1.7])
    prof_r = np.array([0.03, 0.1, 0.15, 0.17, 0.175])
    bowl = sculpt(lambda p: np.maximum(np.hypot(p[..., 0], p[..., 1]) - np.interp(p[..., 2], prof_z, prof_r),
                                       np.maximum(1.55 - p[..., 2], p[..., 2] - 1.7)),
                  vec(-0.17, -0.17, 1.53), vec(0.17, 0.17, 1.72), 0.008)
    wicks = []
    for turn_, reach in spouts:
        a = np.radians(turn_)
        d = vec(np.cos(a), np.sin(a), 0)
        tip = vec(0, 0, 1.69) + d * reach
        bend = vec(0, 0, 1.675) + d * (0.12 + (reach - 0.12) * 7 / 11)
        irons.append(tube(spline([vec(0, 0, 1.66) + d * 0.12, bend, tip], 8), (0.03, 0.022, 0.014), 8))
        wicks.append(tip + (0, 0, 0.012))
    ob = build("lamp", mat.iron(0.5), irons + [bowl])
    parts = [ob]
    wick = [moved(tube([(0, 0, -0.01), (0, 0, 0.025)], 0.006, 6, tint=0.05), w) for w in wicks]
    parts.append(build("wicks", mat.plain(0.9), wick))
    if lit:
        flames = [moved(sculpt(lambda p: egg(p, vec(0, 0, 0.04), (0.018, 0.018, 0.05)), vec(-0.03, -0.03, -0.02),
                               vec(0.03, 0.03, 0.1), 0.004), w) for w in wicks]
        parts.append(build("flames", mat.glow(), [(v, f, np.tile(np.array(FLAME) * 14, (len(v), 1))) for v, f, _ in flames]))
    return group("lampall", *parts), wicks


def sundial_form(arrowhead=False):
    """A stone pedestal carrying a brass dial tilted toward the room: hour marks round its rim and,
    in its middle, the empty slot of its lost gnomon (or the arrowhead set in it). The dial's
    middle is the origin's +z at `DIAL_H`; the foot at the origin."""
    H = 0.95
    zs = np.array([0.0, 0.1, 0.16, 0.3, 0.7, 0.82, 0.88, H])
    rs = np.array([0.2, 0.2, 0.13, 0.1, 0.1, 0.14, 0.19, 0.19])
    ped = sculpt(lambda p: np.maximum(np.hypot(p[..., 0], p[..., 1]) - np.interp(p[..., 2], zs, rs),
                                      np.maximum(-p[..., 2], p[..., 2] - H)) * 0.9,
                 vec(-0.23, -0.23, -0.02), vec(0.23, 0.23, H + 0.02), 0.01, shade((0.6, 0.6, 0.62)))
    pedestal = build("pedestal", mat.stone(), [weather(cold(ped), 0.4)], 0)
    tilt = (25, 0, 0)  # the face turned up and a little toward the room
    centre = vec(0, 0, H + 0.04)
    dial = [moved(tube([(0, 0, -0.03), (0, 0, 0.0)], 0.24, 48), centre, tilt)]
    dial.append(moved(ring(0.235, 0.01, flat=1.2, n=64), centre, tilt))
    for i in range(12):
        a = np.radians(i * 30)
        long_ = i % 3 == 0
        dial.append(moved(moved(box((0.012, 0.07 if long_ else 0.045, 0.008), 0.002, 0.3),
                                (0.17 * np.sin(a), 0.17 * np.cos(a), 0.002), (0, 0, -np.degrees(a))), centre, tilt))
    dial.append(moved(moved(box((0.1, 0.018, 0.006), 0.002, 0.08), (0, 0.0, 0.001)), centre, tilt))  # the slot
    parts = [pedestal, build("dial", mat.brass(), dial)]
    if arrowhead:
        blade = sculpt(lambda p: np.maximum(np.maximum(abs(p[..., 1]) - 0.008,
                                                       p[..., 0] * 0.4 + abs(p[..., 2] - 0.0) * 0 - 0.05),
                                            np.maximum(-p[..., 2], p[..., 2] - (0.16 - abs(p[..., 0]) * 1.6))),
                       vec(-0.11, -0.02, -0.01), vec(0.11, 0.02, 0.17), 0.004)
        parts.append(put(build("arrowhead", mat.iron(0.15), [blade]), centre, tilt, 1.3))
    return group("sundial", *parts)


def cage_form():
    """The bird cage: a round iron base, upright bars and a domed top with a hanging ring; its
    foot's middle at the origin, 0.5 high."""
    bars = []
    R, H = 0.15, 0.27
    for i in range(16):
        a = i * np.pi / 8
        c, s = np.cos(a), np.sin(a)
        pts = [(R * c, R * s, 0.02), (R * c, R * s, H)] + [
            (R * np.cos(t) * c, R * np.cos(t) * s, H + R * 0.7 * np.sin(t)) for t in np.linspace(0.3, np.pi / 2, 5)]
        bars.append(tube(spline(pts, 16), 0.0045, 5))
    bars += [moved(ring(R, 0.008, flat=1.5, n=40), (0, 0, z)) for z in (0.03, 0.12, H)]
    bars.append(moved(ring(0.04, 0.006, n=20), (0, 0, H + R * 0.7 + 0.04), (90, 0, 0)))
    bars.append(moved(tube([(0, 0, 0), (0, 0, 0.03)], R + 0.02, 32), (0, 0, 0)))
    return build("cage", mat.iron(0.7), bars)


def hemp(v):
    return np.tile(np.array((0.52, 0.41, 0.26), "f"), (len(v), 1))


def net_bag(top_z, R=0.3, H=0.62, seed=5):
    """A knotted net gathered at the top and bulging round what it holds; the origin at the
    bottom of the bag. Returns forms."""
    r = Rng(seed)
    n, m = 14, 9
    pts = np.zeros((n, m, 3))
    for i in range(n):
        a = i * 2 * np.pi / n + r.normal(0, 0.04)
        for j in range(m):
            t = j / (m - 1)  # 0 bottom, 1 top
            rad = R * np.sin(np.pi * (0.12 + 0.82 * t)) * (1 - 0.75 * t ** 3)
            pts[i, j] = (rad * np.cos(a) + r.normal(0, 0.008), rad * np.sin(a) + r.normal(0, 0.008), H * t - 0.03 * np.sin(np.pi * t))
    forms = []
    for i in range(n):
        forms.append(tube(spline(list(pts[i]) + [(0, 0, H + 0.08)], 30), 0.005, 5, tint=0.5))
    for j in range(1, m - 1):
        ring_pts = list(pts[:, j]) + [pts[0, j]]
        forms.append(tube(spline(ring_pts, 60), 0.0045, 5, tint=0.45))
    forms.append(tube([(0, 0, H + 0.06), (0, 0, top_z)], 0.011, 6, tint=0.55))  # the rope
    return forms


def scroll_form():
    """The scroll: a roll of parchment tied with a red cord, lying along x."""
    roll = tube([(-0.2, 0, 0.03), (0.2, 0, 0.03)], 0.03, 16)
    ends = [moved(ring(0.026, 0.006, n=16), (x, 0, 0.03), (0, 90, 0)) for x in (-0.2, 0.2)]
    cord = moved(ring(0.032, 0.005, n=20), (0.02, 0, 0.03), (0, 90, 0))
    return group("scroll", build("scrollpaper", mat.paper(), [roll] + ends),
                 build("scrollcord", mat.plain(0.7), [(v, f, np.tile(np.array((0.5, 0.06, 0.04), "f"), (len(v), 1))) for v, f, _ in [cord]]))


# The room ----------------------------------------------------------------------------------------


class Room:
    """The built set. `objects` holds what the scenes place or check."""

    def __init__(self, job, state=State()):
        """Everything is placed by where the room's camera sees it, whichever camera renders."""
        self.job, self.s, self.objects = job, state, {}
        self.back = Wall((-SIDE, BACK), (SIDE, BACK), 7.0, 141)
        self.build()

    def floorpoint(self, x, y):
        return ROOM.hit(x, y)

    def build(self):
        back, v = self.back, ROOM
        u_door = back.at(v, DOOR_X, 300)[0]
        self.door = Arch(u_door - 0.72, u_door + 0.72, 0.0, 2.45, 0.72, 0.26)
        u_win = back.at(v, STATUE_FOOT[0], 100)[0]
        self.window = Arch(u_win - 0.34, u_win + 0.34, 2.45, 4.05, 0.55, 0.22)
        walls = [back.build(self.door, self.window, depth=0.6),
                 Wall((-SIDE, 0), (-SIDE, BACK), 7.0, 142).build(),
                 Wall((SIDE, BACK), (SIDE, 0), 7.0, 143).build()]
        for w in walls:
            cold_object(w)
        self.walls = walls
        floor = flagstones(-SIDE, 0.4, SIDE, BACK, 131)
        cold_object(floor, 0.9)
        build("ceiling", mat.stone(), [moved(box((2 * SIDE + 1, BACK + 1, 0.2), tint=0.08), (0, BACK / 2, 6.2))])
        # Beyond the door a dark leaf; beyond the window the night.
        dw = self.door
        leaf = door_form(dw.u1 - dw.u0 - 0.04, dw.top - 0.02, dw.top - dw.spring)
        back.hang(leaf, dw.mid, 0.0, -0.2)
        self.objects["door"] = leaf
        sky = back.hang(build("sky", mat.night(), [box((1.6, 0.02, 2.6))]), self.window.mid, 3.3, -1.4)
        sky.visible_shadow = False
        self.moon_from = back.world(self.window.mid, 3.3, -1.2)
        self.props()
        self.symbols()
        self.lights()

    def props(self):
        s, v = self.s, ROOM
        # The statue beneath the window.
        st, ball = statue_form()
        foot = self.floorpoint(*STATUE_FOOT)
        scale = 1.0
        turn_ = Matrix.Rotation(np.radians(-8), 3, "Z")
        for _ in range(6):
            # Slide and scale the figure until the ball in its hands lands where the room's
            # picture of the ball taken lies.
            bw = vec(*(foot + (0, 0, DAIS + 0.16 * scale) + vec(*(turn_ @ Vector(ball))) * scale))
            sx, sy = v.project(bw)
            foot = foot + vec((BALL[0] - sx) * np.linalg.norm(bw - v.pos) / v.focal, 0, 0)
            base_y = v.project(foot)[1]
            scale *= (base_y - BALL[1]) / (base_y - sy)
        put(st, foot + (0, 0, DAIS + 0.16 * scale), (0, 0, -8), scale)
        # The dais the statue stands on: two broad steps of dressed stone.
        r = Rng(77)
        steps = []
        for k, (w, d) in enumerate(((1.7, 1.3), (1.25, 0.95))):
            for a, b in spans(r, w, 0.4, 0.6):
                mid = foot + (-w / 2 + (a + b) / 2, 0.12, DAIS / 2 * (2 * k + 1) / 2)
                steps.append(moved(stone((b - a - 0.01, d, DAIS / 2), r.randint(1 << 30), Camera.active.grain(mid, 0.5), 0.5, 5, 0.012), mid))
        build("dais", mat.stone(), [weather(cold(join(steps)), 0.2)], 0)
        self.objects["statue"] = st
        self.ball_at = bw
        if s.orb:
            self.objects["ball"] = put(crystal_ball(), self.ball_at)
        # The sundial, right of the door.
        dial_foot = v.hit(DIAL[0], DIAL_FOOT_Y)
        sd = put(sundial_form(s.arrowhead), dial_foot, (0, 0, 12))
        self.objects["sundial"] = sd
        # The lamp, nearer, at the left; its spouts face the dial.
        lf = v.hit(*LAMP_FOOT)
        to = dial_foot - lf
        lamp, wicks = lamp_form(s.lamp_lit)
        yaw = np.degrees(np.arctan2(to[1], to[0]))
        put(lamp, lf, (0, 0, yaw), 1.3)
        self.objects["lamp"] = lamp
        rot = Matrix.Rotation(np.radians(yaw), 3, "Z")
        self.wicks = [lf + vec(*(rot @ Vector(w))) * 1.3 for w in wicks]
        # The table with the scroll, under the symbols.
        tf = v.hit(*TABLE_FOOT)
        t, height = table_form(71)
        put(t, tf, (0, 0, 4))
        t.scale = (1.0, 0.75, 1.45)
        self.table_top = tf + (0, 0, height * 1.45)
        if s.scroll:
            self.objects["scroll"] = put(scroll_form(), self.table_top + (-0.18, -0.1, 0.0), (0, 0, 12), 1.2)
        # The net hanging by its rope, or the cage fallen.
        n = v.hit(NET[0], NET_FOOT_Y)
        cage = cage_form()
        if not s.net_cut:
            bottom = n + (0, 0, 0.95)
            net = build("net", mat.plain(0.9), [(vv, f, hemp(vv)) for vv, f, _ in net_bag(6.2 - bottom[2], 0.2, 0.52)])
            put(net, bottom)
            put(cage, bottom + (0, 0, 0.03), (0, 0, 20))
            self.objects["net"], self.objects["hung"] = net, cage
        else:
            # The rope's cut end high up, and the cage on the floor.
            self.objects["ropeend"] = build("ropeend", mat.plain(0.9), [(vv, f, hemp(vv)) for vv, f, _ in
                                              [tube([(n[0], n[1], 6.2), (n[0] + 0.01, n[1], 1.72)], 0.011, 6)]])
            put(cage, n + (0.0, 0.0, 0.0), (0, 0, 20))
            if s.net_on_cage:
                net = build("net", mat.plain(0.9), [(vv, f, hemp(vv)) for vv, f, _ in net_bag(0.6, 0.21, 0.4, 6)])
                put(net, n + (0.05, 0, -0.01), (0, 25, 0))
                net.scale = (1.0, 1.0, 0.85)
        self.objects["cage"] = cage
        rubble(self.floorpoint(980, 470), (0.5, 0.3), 10, 0.05, 12)
        rubble(self.floorpoint(220, 440), (0.4, 0.25), 8, 0.04, 13)
        cobweb(self.back.world(0.15, 5.4, 0.05), self.back.world(1.1, 5.4, 0.05), vec(-SIDE + 0.05, BACK - 1.0, 4.6), 4)

    def symbols(self):
        """The three planets of the rune lock, glowing on the wall in their ring places, each in
        its upright triangle of dots: the lit one a bright disc, the others dim rings."""
        back, v = self.back, ROOM
        cu, cz = back.at(v, *SYMBOLS, 0.0)
        k = 1.0 / 300  # metres per unit of the lock
        rr = runes.SIZE * k
        bright, dim = [], []
        plate = []
        for n in runes.PLANETS:
            x, y = runes.place(n, 0, 0, 1)
            u, z = cu + x * k, cz - y * k
            centre = back.world(u, z, 0.12)
            # The planet sign: a disc crossed by a tilted ring.
            bright.append(moved(ring(rr * 0.55, rr * 0.07, n=40), centre, (90, 0, 0)))
            rv, rf, rc = ring(rr, rr * 0.06, n=48)
            rv = rv * (1, 0.32, 1)
            a = 0.42
            rv = rv @ np.array([[np.cos(a), np.sin(a), 0], [-np.sin(a), np.cos(a), 0], [0, 0, 1]])
            bright.append(moved((rv, rf, rc), centre, (90, 0, 0)))
            for name, (dx, dy) in runes.corners(0, 0, rr).items():
                at = back.world(u + dx, z - dy, 0.12)
                if name in runes.lit(n):
                    bright.append(moved(tube([(0, 0.0, 0), (0, -0.01, 0)], rr * runes.DOT * 1.3, 16), at))
                else:
                    dim.append(moved(ring(rr * runes.DOT * 1.2, rr * 0.05, n=20), at, (90, 0, 0)))
        # Flatten the tilted ring of each planet: squash the big ring toward an ellipse.
        fixed = []
        for i, (vv, f, c) in enumerate(bright):
            fixed.append((vv, f, np.tile(np.array(SPELL) * 3.2, (len(vv), 1))))
        build("symbols", mat.glow(), fixed)
        build("symbolsdim", mat.glow(), [(vv, f, np.tile(np.array(SPELL) * 1.4, (len(vv), 1))) for vv, f, _ in dim])
        self.symbols_at = back.world(cu, cz, 0.4)

    def lights(self):
        s = self.s
        # Moonlight through the lancet onto the statue and the floor before it.
        light(vec(-3.0, 3.2, 2.0), (0.6, 0.7, 1.0), 30, 0.5)  # a cold rim on the lamp
        light(self.moon_from + (0, 1.5, 1.2), MOON, 5200, 0.12, at=self.ball_at + (0, -0.9, -1.0), cone=26, haze=5)
        # The cold light from the stairs hall's doorway behind us, and the glow of the spells.
        light(vec(0.5, -0.5, 3.0), (0.6, 0.72, 1.0), 280, 1.8)
        light(vec(2.2, 4.2, 2.4), (0.6, 0.72, 1.0), 45, 0.8)
        light(self.symbols_at, SPELL, 14, 0.3)
        light(vec(-2.2, 3.6, 2.4), (0.55, 0.65, 1.0), 90, 1.0)
        if s.lamp_lit:
            c = sum(self.wicks) / 3 + vec(0, 0, 0.06)
            light(c, FLAME, 150, 0.08)
