"""The graveyard beyond the drain door: an old walled churchyard under the night sky. One set for
the hub and every close-up, built from a State of the puzzles.

Seen from the drain door (VIEW): the grave on the left inside its own low-walled plot, the stone
compartment (a chest on a plinth) left of the middle, the lion statue in the middle on its tall
pedestal, the star discs on a low memorial wall to its right, and the mausoleum on the right with
the ladder leaning on its front. Two torches burn at the sides; the moon stands over the far wall.
Old headstones and grass fill the rest. The things stand where the game's touch areas are, and
the close-ups look at the same stones from nearer.
"""

from dataclasses import dataclass, replace

from kit.blender import *

import numerals
# The spike room's set, for the things both areas show: the ladder, the shovel, the coin and the
# banner's wool.
from rooms.spike import spikeset as SPIKE

VIEW = Camera((0, 0, 1.7), pitch=-9, focal=760)
BACK = 9.5  # the far wall
GEM_RED = (0.55, 0.006, 0.012)
GILT = (0.75, 0.52, 0.2)
GLOW = (5.0, 3.4, 1.3)
STAR_TIP, STAR_INNER, STAR_HOLE_R, STAR_HOLE = 1.0, 0.66, 0.42, 0.1  # of the disc's radius
GEM_AT = 0.875  # the gem's distance from the disc's centre, of its radius


@dataclass
class State:
    """The puzzle state the set is built in. The defaults are a new game."""

    ladder: bool = True  # leaning on the mausoleum
    star: bool = True  # the left disc in its seat
    right_gem: bool = False  # the lion's gem set in the right disc
    coin: bool = False
    left_turn: float = 0  # the discs' turns, degrees clockwise
    right_turn: float = 0
    discs: bool = True  # False: the seats bare (the discs are sprites over them)
    lion_gem: bool = True
    chisel: int = 0  # 0 none, 1..3 the chisel's strike frames
    base: float = 0  # the pedestal's panel, 0 shut .. 1 slid aside
    key: bool = True
    pour: bool = False  # the chalice tipped over the vase
    handle: bool = False  # the rod fitted to the compartment's lid
    lid: float = 0  # 0 shut .. 1 open
    chalice: bool = True
    dig: int = 0  # 0 closed, 1 the first cut, 2 open with the chisel, 3 open and empty
    knife: bool = True
    washed: bool = False
    glow: bool = False
    grimy: bool = True
    close: str = ""  # which close-up the set is built for


# Materials ----------------------------------------------------------------------------------------


@lru_cache(None)
def earth():
    g = mat.Graph()
    n = g.noise(30, 5, 0.7)
    colour = g.ramp(n, (0.3, 0.55), (0.5, 0.9), (0.75, 1.25))
    return g.finish(colour, (0.5,) * 3, g.ramp(n, (0.3, 0), (0.8, 1)), 0.01, 0.9, order=0.2)


@lru_cache(None)
def jewel():
    """The red gem: deep, glossy, a little light of its own so it glints at night."""
    g = mat.Graph()
    tint = g("Attribute", attribute_name="tint", out="Vector")
    body = g("BsdfPrincipled", {"Base Color": tint, "Roughness": 0.08, "Specular": 0.9,
                                "Emission": tint, "Emission Strength": 0.3})
    return g("OutputMaterial", {0: body})


@lru_cache(None)
def gilt():
    g = mat.Graph()
    n = g.noise(60, 3)
    return g.finish(g.ramp(n, (0.3, 0.7), (0.7, 1.1)), (0.6, 0.45, 0.2), n, 0.0008, 0.35, 1)


@lru_cache(None)
def cloth():
    g = mat.Graph()
    n = g.noise(140, 3, 0.6, (1, 1, 0.3))
    return g.finish(g.ramp(n, (0.3, 0.8), (0.7, 1.1)), (0.3, 0.28, 0.24), n, 0.001, 0.5, order=0.6)


@lru_cache(None)
def night_sky():
    """A clear night: deep blue, thin clouds lit by the moon, paler toward the horizon."""
    g = mat.Graph()
    g.material.cycles.sample_as_light = False
    clouds = g.ramp(
        g.noise(0.05, 6, 0.55, (0.6, 1, 2.2), 0.3),
        (0.38, (0.004, 0.008, 0.028)),
        (0.56, (0.018, 0.035, 0.09)),
        (0.8, (0.09, 0.12, 0.22)),
    )
    return g("OutputMaterial", {0: g("Emission", {0: clouds})})


spike_ladder, spike_coin = SPIKE.ladder, SPIKE.coin


def shovel():
    return SPIKE.shovel()


def fresh():
    reset()
    SPIKE.own_caches()
    for f in (earth, jewel, gilt, cloth, night_sky):
        f.cache_clear()


# Shapes -------------------------------------------------------------------------------------------


def lathe(profile, n=40, tint=1):
    """A turned form about z from (radius, height) pairs, bottom to top."""
    p = np.asarray(profile, float)
    a = np.linspace(0, 2 * np.pi, n + 1)
    v = np.stack([np.c_[r * np.cos(a), r * np.sin(a), np.full_like(a, z)] for r, z in p])
    return v.reshape(-1, 3), quads(len(p), n + 1), tint


def slab(p, w, h, t, top="round"):
    """A headstone's outline: `w` wide, `h` tall, `t` thick, standing on z = 0, facing -y."""
    x, y, z = p[..., 0], p[..., 1], p[..., 2]
    thick = abs(y) - t / 2
    if top == "round":
        shoulder = h - w / 2
        body = np.maximum.reduce([abs(x) - w / 2, -z, z - shoulder])
        cap = np.maximum(np.hypot(x, z - shoulder) - w / 2, z - h)
        flat = np.minimum(body, cap)
    elif top == "cross":
        arm = h * 0.7
        stem = np.maximum.reduce([abs(x) - w * 0.16, -z, z - h])
        bar = np.maximum(abs(x) - w / 2, abs(z - arm) - w * 0.16)
        flat = np.minimum(stem, bar)
    else:  # gabled
        shoulder = h - w * 0.3
        body = np.maximum.reduce([abs(x) - w / 2, -z, z - shoulder])
        gable = np.maximum.reduce([abs(x) - w / 2, -z, (z - h) + abs(x) * 0.6])
        flat = np.minimum(body, gable)
    return np.maximum(flat, thick)


def headstone(w, h, t, seed, top="round", cell=0.012, lean=(0, 0, 0), moss=1.0, dark=1.0):
    r = Rng(seed)
    off = r.uniform(0, 40, 3)

    def field(p):
        d = slab(p, w, h, t, top) - 0.004
        return d + 0.006 * noise(p + off, 14, 3) + 0.004 * step(0.15, 0.3, noise(p - off, 5, 2))

    def tint(v):
        base = vec(0.3, 0.29, 0.27) * r.uniform(0.8, 1.2) * dark
        return base * (1 + 0.35 * noise(v + off, 7, 3))[:, None]

    pad = 0.03
    form = sculpt(field, (-w / 2 - pad, -t / 2 - pad, -0.05), (w / 2 + pad, t / 2 + pad, h + pad), cell, tint)
    form = weather(moved(form, rot=lean), moss)
    return build("headstone", mat.stone(), [form], 40)


def star_outline(x, y, R):
    """The star disc's outline in its own plane: eight points (0 at the top, clockwise), eight round
    holes between them. Negative inside. The same shape at every eighth of a turn."""
    rr = np.hypot(x, y)
    a = np.arctan2(x, y)  # clockwise from up
    k = np.round(a / (np.pi / 4)) * (np.pi / 4)
    off = abs(a - k)  # 0 on a point, pi/8 between
    edge = R * (STAR_TIP - (STAR_TIP - STAR_INNER) * (off / (np.pi / 8)) ** 0.85)
    body = rr - edge
    h = k + np.pi / 8
    hx, hy = R * STAR_HOLE_R * np.sin(h), R * STAR_HOLE_R * np.cos(h)
    h2 = k - np.pi / 8
    hx2, hy2 = R * STAR_HOLE_R * np.sin(h2), R * STAR_HOLE_R * np.cos(h2)
    hole = np.minimum(np.hypot(x - hx, y - hy), np.hypot(x - hx2, y - hy2)) - R * STAR_HOLE
    return np.maximum(body, -hole)


def star_disc(R, socket=True, gem=False, cell=None):
    """A star disc of radius R, facing -y, its plane at y = 0; the 3 o'clock point bears a gem
    seat (and the gem). Bronze, with a raised boss, bevelled points and an engraved ring."""
    cell = cell or R / 90
    t = R * 0.09
    seat = vec(R * GEM_AT, 0, 0)

    def field(p):
        x, y, z = p[..., 0], p[..., 1], p[..., 2]
        flat = star_outline(x, z, R)
        rr = np.hypot(x, z)
        bevel = 0.5 * t + 0.35 * np.minimum(-flat, t) * 0  # the face
        face = np.maximum(flat + 0.3 * np.maximum(0, y + t / 2 - 0.0) * 0, abs(y) - t / 2)
        # Bevelled edges: the face slopes down toward the outline.
        d = np.maximum(flat, -y - t / 2 + 0.6 * np.maximum(0, t * 0.6 + flat))
        d = np.maximum(d, y - t / 2)
        boss = np.maximum(rr - R * 0.22, -y - t / 2 - R * 0.07)
        boss = np.maximum(boss, y)
        d = melt(R * 0.02, d, boss)
        # An engraved ring between boss and holes, and a fine one round the points' roots.
        groove = abs(rr - R * 0.29) - R * 0.008
        groove2 = abs(rr - R * 0.56) - R * 0.006
        front = -y - t / 2
        d = np.maximum(d, -np.maximum(np.minimum(groove, groove2), -(front + R * 0.01)))
        if socket:
            s = np.hypot(x - seat[0], z - seat[2]) - R * 0.078
            d = np.maximum(d, -np.maximum(s, -(front + R * 0.06)))
        return d

    lo, hi = vec(-R * 1.05, -t - R * 0.1, -R * 1.05), vec(R * 1.05, t, R * 1.05)
    form = sculpt(field, lo, hi, cell, lambda v: vec(0.62, 0.44, 0.22) * (1 + 0.15 * noise(v, 30 / R, 2))[:, None])
    parts = [build("star", mat.brass(), [form], 35)]
    if gem:
        parts.append(gem_form(R * 0.075, seat + (0, -t / 2 - R * 0.01, 0)))
    return group("stardisc", *parts)


def gem_form(r, at, facing=(0, -1, 0)):
    """A cut red gem: a low crown of facets over a pointed pavilion, its table toward `facing`."""
    n = 8
    a = np.linspace(0, 2 * np.pi, n + 1)
    profile = [(0.001, -0.9 * r), (r, -0.1 * r), (r * 0.98, 0.05 * r), (r * 0.62, 0.42 * r), (0.001, 0.45 * r)]
    v, f, _ = lathe(profile, n)
    rot = along(facing) @ turn(0, 90, 0)
    ob = build("gem", jewel(), [(v @ rot.T + at, f, GEM_RED)], 1)
    return ob


def knife():
    """A plain knife along +x: a worn iron blade, a brass bolster, a leather-bound grip."""
    def blade(p):
        x, y, z = p[..., 0], p[..., 1], p[..., 2]
        width = 0.022 * np.clip((0.2 - x) / 0.06, 0, 1) ** 0.5 * (x > 0) + 0.0 * x
        width = np.where(x < 0.14, 0.022, 0.022 * np.sqrt(np.clip((0.2 - x) / 0.06, 0, 1)))
        edge = z + 0.004 - width * 0.3
        return np.maximum.reduce([-x, x - 0.2, abs(z - 0.004) - width * 0.55, abs(y) - 0.003 * (1 - (z + 0.01) / 0.03)])

    b = sculpt(blade, (-0.01, -0.01, -0.02), (0.21, 0.01, 0.03), 0.002, lambda v: vec(0.6, 0.6, 0.62) * np.ones((len(v), 1)))
    steel = build("blade", mat.plain(0.25, 0.9), [b])
    bolster = build("bolster", mat.brass(), [moved(box((0.012, 0.018, 0.036), 0.003), (-0.006, 0, 0.004))])
    grip = build("grip", mat.wood(), [tube([(-0.012, 0, 0.004), (-0.12, 0, 0.002)], (0.011, 0.012, 0.01), 10, 1.3, (0.5, 0.3, 0.17))])
    pommel = build("pommel", mat.brass(), [moved(sculpt(lambda p: egg(p, (0, 0, 0), (0.01, 0.012, 0.013)), (-0.02,) * 3, (0.02,) * 3, 0.002), (-0.125, 0, 0.002))])
    return group("knife", steel, bolster, grip, pommel)


def chisel():
    """A mason's chisel along +x: octagonal steel shank, a flared edge at +x, a mushroomed head."""
    shank = tube([(-0.1, 0, 0), (0.07, 0, 0)], 0.009, 8, tint=(0.45, 0.45, 0.47))
    edge = tube([(0.07, 0, 0), (0.09, 0, 0), (0.1, 0, 0)], (0.009, 0.011, 0.012), 4, 0.25, (0.6, 0.6, 0.62))
    head = tube([(-0.115, 0, 0), (-0.1, 0, 0)], (0.012, 0.01), 10, tint=(0.3, 0.3, 0.31))
    return build("chisel", mat.iron(0.15), [shank, edge, head])


def chalice(full=False, tip=0.0):
    """A silver-gilt chalice standing on z = 0: a round foot, a knopped stem and a deep cup."""
    prof = [(0.001, 0), (0.05, 0.0), (0.052, 0.006), (0.035, 0.014), (0.012, 0.03), (0.011, 0.06),
            (0.02, 0.07), (0.011, 0.08), (0.012, 0.095), (0.035, 0.11), (0.052, 0.14), (0.058, 0.18),
            (0.053, 0.18), (0.047, 0.14), (0.03, 0.118), (0.001, 0.115)]
    cup = build("chalice", gilt(), [lathe(prof, 40, GILT)], 30)
    parts = [cup]
    stud = sculpt(lambda p: egg(p, vec(0, 0, 0), vec(0.005, 0.005, 0.005)), (-0.007,) * 3, (0.007,) * 3, 0.0015)
    studs = [moved(stud, (0.02 * np.cos(np.radians(a)), 0.02 * np.sin(np.radians(a)), 0.07))[:2] + (GEM_RED,)
             for a in range(0, 360, 60)]
    parts.append(build("studs", jewel(), studs))
    if full:
        parts.append(build("water", SPIKE.water(), [moved(lathe([(0.001, 0), (0.05, 0)], 40), (0, 0, 0.172))[:2] + ((0.3, 0.45, 0.55),)]))
        parts.append(build("shine", mat.glow(), [moved(lathe([(0.001, 0), (0.012, 0)], 12), (-0.015, 0.012, 0.1735))[:2] + ((1.2, 1.4, 1.6),)]))
    return group("chalicegroup", *parts)


def radiant_key():
    """A golden key with a sun-ray bow."""
    forms = [ring(0.03, 0.006, n=28)]
    for k in range(12):
        a = np.radians(k * 30)
        forms.append(tube([(0.036 * np.cos(a), 0.036 * np.sin(a), 0), (0.05 * np.cos(a), 0.05 * np.sin(a), 0)], (0.004, 0.0015), 5))
    forms.append(tube([(0.035, 0, 0), (0.2, 0, 0)], 0.0055, 10))
    forms.append(tube([(0.07, 0, 0), (0.085, 0, 0)], 0.009, 10))
    forms.append(moved(box((0.016, 0.03, 0.007), 0.002), (0.18, -0.018, 0)))
    forms.append(moved(box((0.01, 0.022, 0.007), 0.002), (0.158, -0.014, 0)))
    return build("key", gilt(), [(v, f, vec(1.0, 0.72, 0.25)) for v, f, _ in forms], 30)


def wet_cloth():
    """A hanging strip of wet linen, dripping: hung from its top corners, slack in the middle."""
    u, w = np.meshgrid(np.linspace(-0.5, 0.5, 30), np.linspace(0, 1, 80), indexing="ij")
    x = u * 0.22 * (1 - 0.25 * w)
    y = 0.02 * np.sin(u * 9 + w * 5) + 0.025 * np.sin(w * 13 + 1) * (0.4 + w)
    z = -w * 0.78 - 0.03 * np.cos(u * 3)
    v = np.c_[x.ravel(), y.ravel(), z.ravel()]
    n = noise(v, 12, 2)
    # The piece cut from the banner: red wool with a strip of its gold border, dark with water.
    tint = np.tile(vec(0.42, 0.07, 0.05), (len(v), 1))
    band = (w.ravel() > 0.08) & (w.ravel() < 0.15)
    tint[band] = (0.62, 0.5, 0.24)
    tint = tint * 0.6 * (0.8 + 0.3 * n)[:, None]
    f = quads(*u.shape)
    sheet = (v, np.vstack([f, f[:, ::-1] + 0]), tint)
    return build("cloth", SPIKE.water_cloth(), [sheet], 60)


# The set ------------------------------------------------------------------------------------------


class Graveyard:
    """The built set. `objects` names the things the sources check against their rectangles."""

    def __init__(self, job, state=State(), lights=True, flames=None):
        """`flames`: the screen points, from the hub's camera, of the flames the hub burns over its
        two torches (left, right); each torch then hangs with its head right under its flame. A
        close-up, which sees the torches at most at its edges, hangs them by the wall point under
        the same screen points."""
        self.job, self.s, self.flames = job, state, flames
        self.objects = {}
        self.areas = {
            name: a
            for name, a in zip(("ladder", "compartment", "grave", "lion", "discs"), job.areas("riproom"))
        }
        self.place()
        self.build(lights)

    @staticmethod
    def seats():
        """The two disc seats' centres, as the hub places them."""
        mem = VIEW.hit(748, 408)
        wall = Wall((mem[0] - 0.85, mem[1]), (mem[0] + 0.85, mem[1]), 1.55, 31)
        return wall.world(*wall.at(VIEW, 712, 316)), wall.world(*wall.at(VIEW, 784, 316))

    # Where everything stands, from the hub's camera.
    def place(self):
        self.lion_at = VIEW.hit(568, 462)
        self.chest_at = VIEW.hit(410, 418)
        self.plot = VIEW.hit(186, 498)  # the plot's front right corner
        mem = VIEW.hit(748, 408)
        self.memorial = Wall((mem[0] - 0.85, mem[1]), (mem[0] + 0.85, mem[1]), 1.55, 31)
        self.left_seat = self.memorial.world(*self.memorial.at(VIEW, 712, 316))
        self.right_seat = self.memorial.world(*self.memorial.at(VIEW, 784, 316))
        if self.s.close == "lion":
            # The close-up cheats, as close-ups do: the memorial stands where the statue's picture
            # shows the star beside it.
            want = lion_camera().hit(694, 350, self.left_seat, (0, 1, 0))
            shift = (want - self.left_seat) * (1, 0, 1)
            mem = mem + shift * (1, 0, 0)
            self.memorial = Wall((mem[0] - 0.85, mem[1]), (mem[0] + 0.85, mem[1]), 1.55, 31)
            self.left_seat, self.right_seat = self.left_seat + shift, self.right_seat + shift
        self.disc_r = np.linalg.norm(self.right_seat - self.left_seat) / 2 / 1.035
        self.maus_front = 4.9
        c = VIEW.hit(186, 498)
        self.stone_at = vec(-3.75 + 0.5, c[1] + 1.2, 0)
        self.grave_mid = vec(-3.75 + 1.45, c[1] + 1.2, 0)
        self.grave_box = (self.grave_mid[0] - 0.8, self.grave_mid[1] - 0.4, self.grave_mid[0] + 0.8, self.grave_mid[1] + 0.4)

    def build(self, lights):
        s = self.s
        self.ground()
        self.walls()
        self.grave_plot()
        if s.close not in ("grave", "tombstone"):  # all behind the plot's close-ups
            self.compartment()
            self.lion()
            self.discs()
            self.mausoleum()
            self.dressing()
        if lights:
            self.lights()

    def ground(self):
        x, y = np.meshgrid(np.arange(-7, 7, 0.045), np.arange(0.3, BACK + 0.2, 0.045), indexing="ij")
        p = np.c_[x.ravel(), y.ravel(), 0 * x.ravel()]
        bump = noise(p, 1.2, 3)
        p[:, 2] = 0.025 * bump + 0.012 * noise(p, 9, 2)
        grass = step(-0.05, 0.25, noise(p + 5, 0.9, 3))
        # A trodden path from the door to the statue: bare earth.
        path = step(0.75, 0.35, abs(p[:, 0] - 0.1 * p[:, 1]) + 0.1 * noise(p, 3, 2))
        grass = grass * (1 - path)
        tint = blend(vec(0.16, 0.12, 0.085) * (0.8 + 0.4 * noise(p, 6, 2))[:, None],
                     vec(0.07, 0.085, 0.04) * (0.7 + 0.5 * noise(p, 11, 2))[:, None], grass)
        f = quads(*x.shape)
        gx0, gy0, gx1, gy1 = self.grave_box
        under = (p[:, 0] > gx0 + 0.08) & (p[:, 0] < gx1 - 0.08) & (p[:, 1] > gy0 + 0.08) & (p[:, 1] < gy1 - 0.08)
        f = f[~under[f].all(1)]  # the grave's own earth lies there
        build("ground", earth(), [(p, f, tint)], 0)
        self.grass_field = lambda q: step(-0.05, 0.25, noise(q + 5, 0.9, 3)) * (1 - step(0.75, 0.35, abs(q[:, 0] - 0.1 * q[:, 1]) + 0.1 * noise(q, 3, 2)))
        r = Rng(9)
        blades = []
        for _ in range(1400):
            c = vec(r.uniform(-6.5, 6.5), r.uniform(0.6, BACK - 0.1), 0)
            if self.grass_field(c[None])[0] < r.rand():
                continue
            gx0, gy0, gx1, gy1 = self.grave_box
            if gx0 - 0.1 < c[0] < gx1 + 0.1 and gy0 - 0.1 < c[1] < gy1 + 0.1:
                continue
            d = Camera.active.grain(c, 0.3)
            if d > 0.05:
                continue
            for _ in range(9):
                o = c + (*r.normal(0, 0.05, 2), 0)
                tip = o + (*r.normal(0, 0.04, 2), r.uniform(0.06, 0.16))
                blades.append(tube([o, (o + tip) / 2 + (*r.normal(0, 0.01, 2), 0), tip], (0.004, 0.003, 0.0005), 3,
                                   tint=vec(0.09, 0.11, 0.045) * r.uniform(0.6, 1.5)))
        if blades:
            build("grass", mat.plain(0.7), blades, 0)

    def torch_at(self, wall, k, point):
        """Wall coordinates for torch `k`: its flame's foot, 0.26 out from the wall (where `torch`
        puts it), right on the hub's flame."""
        if self.flames is None:
            return wall.at(VIEW, *point)
        return wall.at(VIEW, *self.flames[k], 0.26)

    def walls(self):
        back = Wall((-7, BACK), (7, BACK), 2.05, 21)
        back.build()
        left = Wall((-4.6, 0.3), (-4.6, BACK), 2.6, 22)
        left.build()
        self.back, self.left = back, left
        if self.s.close == "grave":
            # The grave's close-up looks past the near end of the left wall, toward the gate the
            # player came in by, which the hub has behind it: the front wall closes the corner.
            Wall((-1.0, 0.3), (-4.6, 0.3), 2.6, 23).build()
        # The left torch on the outer wall, over the grave's plot.
        u, z = self.torch_at(left, 0, (118, 150))
        self.left_torch = left.world(u, z, 0.26)
        left.hang(torch(160), u, z, 0.26)
        # The sky: clouds lit by the moon, the moon itself, a scatter of stars.
        sky = build("sky", night_sky(), [moved(box((90, 0.1, 45)), (0, 40, 14))])
        sky.visible_shadow = False
        # Seen only by the camera: small bright emitters met by chance would speckle the stone.
        unlit = lambda ob: setattr(ob, "visible_diffuse", False) or setattr(ob, "visible_glossy", False) or ob
        moon_at = vec(-10, 39, 15.5)
        moon = build("moon", mat.glow(), [moved(sculpt(lambda p: egg(p, vec(0, 0, 0), vec(1.1, 1.1, 1.1)), (-1.2,) * 3, (1.2,) * 3, 0.1), moon_at)[:2] + ((4.0, 4.2, 4.4),)])
        moon.visible_shadow = False
        unlit(moon)
        r = Rng(5)
        stars = []
        for _ in range(260):
            p = vec(r.uniform(-45, 45), 39.8, r.uniform(4, 36))
            b = r.uniform(0.6, 3.5) ** 1.6
            stars.append(moved(box((0.09, 0.02, 0.09), 0.01), p)[:2] + (vec(0.8, 0.88, 1.0) * b,))
        unlit(build("stars", mat.glow(), stars)).visible_shadow = False
        # A church tower and yews beyond the wall, dark against the clouds.
        tower = [moved(box((3.2, 3.2, 11)), (7.5, 24, 5.5)), moved(box((3.7, 3.7, 0.4)), (7.5, 24, 11.2))]
        for k in range(5):
            tower.append(moved(box((0.5, 3.8, 0.9)), (5.95 + k * 0.78, 24, 11.8)))
        tower.append(moved(box((0.7, 0.2, 1.8), 0.05), (7.5, 22.35, 7.5)))
        build("tower", mat.stone(), [(v, f, 0.09) for v, f, _ in tower[:-1]])
        unlit(build("belfry", mat.glow(), [tower[-1][:2] + ((0.5, 0.25, 0.08),)])).visible_shadow = False
        yews = []
        for k, (x, y, h) in enumerate(((-7.5, 14, 6.5), (-3.2, 15, 5.0), (3.2, 15.5, 4.2), (11, 14, 7))):
            c = vec(x, y, 0)
            yews.append(sculpt(lambda p, c=c, h=h: egg(p, c + (0, 0, h * 0.5), vec(h * 0.13, h * 0.13, h * 0.52)) + 0.05 * h * noise(p, 2.2, 3),
                               c - (h * 0.3, h * 0.3, 0), c + (h * 0.3, h * 0.3, h * 1.15), 0.08, lambda v: np.full((len(v), 3), 1.0)))
        build("yews", mat.plain(0.9), [(v, f, (0.05, 0.075, 0.05)) for v, f, _ in yews], 0)

    def grave_plot(self):
        """The family plot on the left: a low wall, an iron gate, the headstone within."""
        s, c = self.s, self.plot
        x1, y0 = VIEW.hit(322, 498)[0], c[1]
        x0, y1 = -3.75, y0 + 2.4
        self.plot_box = (x0, y0, x1, y1)
        front = Wall((x0, y0), (x1 - 0.9, y0), 0.72, 41)
        front.build(depth=0.3)
        side = Wall((x1, y0), (x1, y1), 0.72, 42)
        inside = s.close in ("grave", "tombstone", "compartment")
        if not inside:  # behind the close-ups' cameras
            side.build(depth=0.3)
        back = Wall((x0, y1), (x1, y1), 0.72, 43)
        back.build()
        # The gate posts and a half-open iron gate in the gap.
        for x in (x1 - 0.9, x1)[: 1 if inside else 2]:
            build("post", mat.stone(), [weather(moved(box((0.22, 0.22, 0.95), 0.02, 0.33), (x, y0, 0.475)))])
            build("cap", mat.stone(), [moved(sculpt(lambda p: egg(p, (0, 0, 0), (0.1,) * 3), (-0.12,) * 3, (0.12,) * 3, 0.01), (x, y0, 1.02))[:2] + (0.32,)])
        bars = [tube([(0, 0, 0.08), (0, 0, 0.8 + 0.05 * np.sin(k))], 0.01, 6) for k in range(7)]
        bars = [moved(b, (0.1 + 0.1 * k, 0, 0)) for k, b in enumerate(bars)]
        bars += [tube([(0.05, 0, z), (0.75, 0, z)], 0.012, 6) for z in (0.2, 0.72)]
        gate = build("gate", mat.iron(0.3), bars)
        put(gate, (x1 - 0.85, y0, 0), (0, 0, 62))
        # The grave: its head at the far wall, the headstone facing into the plot (+x).
        self.tombstone()
        self.grave()
        # Older stones along the plot's back.
        headstone(0.5, 0.75, 0.12, 44, "gabled", lean=(0, 4, 0), cell=0.02).location = (x0 + 0.7, y1 - 0.35, 0)
        put(headstone(0.56, 1.75, 0.14, 45, "cross", cell=0.018), (x0 + 1.75, y1 - 0.3, 0), (0, 0, 8))

    def tombstone(self):
        s = self.s
        cell = Camera.active.grain(self.stone_at + (0, 0, 0.5), 0.6)
        fine = min(cell, 0.005) if s.close in ("tombstone", "grave") else cell
        st = headstone(0.75, 0.97, 0.13, 47, "round", fine, moss=0.8, dark=1.15)
        put(st, self.stone_at, (0, 0, -90))  # faces +x
        self.objects["tombstone"] = st
        # The numerals, inlaid in lead and gilt, three rings down the face.
        if not s.grimy or s.close == "":
            pass
        face_x = self.stone_at[0] + 0.065 + 0.004
        centre_y = self.stone_at[1]
        forms = []
        size = 0.095
        for k, text in enumerate(numerals.COLUMN):
            z = 0.8 - k * 0.245
            on_face = lambda u, v, out=0.005: (face_x + out, centre_y + u * size, z + v * size)
            for poly in numerals.polygons(text):
                top = np.array([on_face(u, v, 0.008) for u, v in poly])
                foot = top - (0.014, 0, 0)
                n = len(poly)
                v = np.vstack([top, foot])
                f = [[0, 1, 2, 3][::-1]] + [[n + 0, n + 1, n + 2, n + 3]] + [[i, (i + 1) % n, n + (i + 1) % n, n + i] for i in range(n)]
                forms.append((v, np.array(f), 1))
            for line in numerals.ring_lines() + numerals.INDEX:
                forms.append(tube([on_face(u, v) for u, v in line], 0.0055, 6, flat=0.35))
        lines = forms
        if s.grimy:
            # Grime over the stone's face: a dark crust of lichen and dirt hides the numerals.
            r = Rng(48)
            crust = []
            for _ in range(3400):
                yy, zz = r.uniform(-0.36, 0.36), r.uniform(0.05, 0.96)
                if abs(yy) > 0.36 or (zz > 0.595 and np.hypot(yy, zz - 0.595) > 0.36):
                    continue
                a = vec(face_x + 0.002, centre_y + yy, zz)
                # Patches of lichen and dirt, paler and darker by turns across the face, dry, with
                # the flakes close enough that no bare stone glints between them.
                patchy = 0.75 + 0.5 * noise(a[None], 6, 2)[0]
                crust.append(moved(sculpt(lambda p: egg(p, (0, 0, 0), (0.004, 0.024, 0.019)), (-0.01, -0.03, -0.03), (0.01, 0.03, 0.03), 0.006),
                                   a, (r.uniform(0, 360), 0, 0))[:2] + (vec(0.08, 0.085, 0.05) * patchy * r.uniform(0.8, 1.15),))
            build("grime", mat.stone(), crust, 0)
        else:
            ob = build("numerals", mat.glow() if s.glow else gilt(), [(v, f, GLOW if s.glow else GILT) for v, f, _ in lines], 40)
            self.objects["numerals"] = ob
            if s.glow:
                light((face_x + 0.15, centre_y, 0.55), (1, 0.7, 0.35), 8, 0.2, haze=0.6)
        if s.knife:
            # Stuck point down in the earth beside the stone.
            k = put(knife(), self.stone_at + (0.14, -0.6, 0.205), (0, 80, 90), 1.3)
            self.objects["knife"] = k

    def grave(self):
        s = self.s
        c = self.grave_mid
        L, W = 1.6, 0.8
        # Kerb stones round the grave.
        kerb = []
        r = Rng(49)
        for (a, b) in (((-L / 2, -W / 2), (L / 2, -W / 2)), ((-L / 2, W / 2), (L / 2, W / 2)), ((L / 2, -W / 2), (L / 2, W / 2))):
            a, b = vec(*a, 0), vec(*b, 0)
            n = int(np.linalg.norm(b - a) / 0.42) + 1
            for k in range(n):
                m = a + (b - a) * (k + 0.5) / n
                d = b - a
                size = (np.linalg.norm(d) / n - 0.02, 0.1, 0.12) if abs(d[0]) > abs(d[1]) else (0.1, np.linalg.norm(d) / n - 0.02, 0.12)
                kerb.append(moved(stone(size, r.randint(1 << 30), 0.02, 0.7, 5), c + m + (0, 0, 0.04), r.normal(0, 1.5, 3)))
        build("kerb", mat.stone(), [weather(join(kerb), 0.8)], 0)
        # The mound: fresh, dark earth, freshly turned (so the player sees it was dug of late).
        x, y = np.meshgrid(np.linspace(-L / 2 + 0.06, L / 2 - 0.06, 90), np.linspace(-W / 2 + 0.06, W / 2 - 0.06, 44), indexing="ij")
        p = np.c_[x.ravel(), y.ravel(), 0 * x.ravel()]
        shape = (1 - (p[:, 0] / (L / 2)) ** 6) * (1 - (p[:, 1] / (W / 2)) ** 4)
        h = 0.17 * np.clip(shape, 0, 1) ** 0.5 + 0.035 * noise(p, 6, 3) + 0.02 * np.maximum(noise(p, 22, 2), 0)
        hole = np.zeros(len(p))
        if s.dig >= 1:
            # The pit: a first cut at the foot, the whole grave open from the second thrust.
            lo, hi = (0.3, 0.72) if s.dig == 1 else (-0.22, 0.72)
            edge = np.minimum.reduce([p[:, 0] - lo, hi - p[:, 0], (0.22 if s.dig == 1 else 0.3) - abs(p[:, 1])]) + 0.02 * noise(p, 12, 2)
            depth = 0.2 if s.dig == 1 else 0.45
            hole = step(0.0, 0.06, edge) * depth * (0.85 + 0.3 * noise(p, 10, 2))
        p[:, 2] = h - hole
        tint = vec(0.13, 0.085, 0.055)[None] * (0.6 + 0.7 * step(-0.3, 0.5, noise(p, 14, 2)))[:, None]
        tint = tint * (1 - 0.5 * (hole > 0))[:, None]
        build("mound", earth(), [moved((p, quads(*x.shape), tint), c)], 0)
        # Near to, a heap of loose earth lies at the grave's head from the first: left there when
        # it was last filled in, and thrown up again when it is dug. The headstone's close-up looks
        # over that end only, so it shows the grave the same whether it has been dug or not.
        near = s.close in ("grave", "tombstone")
        if s.dig >= 1 or near:
            # The spoil heap, thrown up at the grave's head.
            heap_c = c + (-0.48, 0, 0.1)
            big = 1.0 if s.dig >= 2 or near else 0.5
            hx, hy = np.meshgrid(np.linspace(-0.3, 0.3, 40), np.linspace(-0.36, 0.36, 44), indexing="ij")
            q = np.c_[hx.ravel(), hy.ravel(), 0 * hx.ravel()]
            hz = big * 0.16 * np.exp(-((q[:, 0] / 0.2) ** 2 + (q[:, 1] / 0.24) ** 2)) + 0.025 * noise(q, 12, 2) * big - 0.03
            q[:, 2] = hz
            build("heap", earth(), [moved((q, quads(*hx.shape), vec(0.22, 0.155, 0.1) * (0.8 + 0.4 * noise(q, 18, 2))[:, None]), heap_c)], 0)
            if s.dig == 2:
                # At the pit's far end, where the foot of the pit does not hide it from the foot.
                ch = put(chisel(), c + (-0.1, 0.0, -0.21), (0, -10, 75), 1.6)
                self.objects["chisel"] = ch
            if s.dig >= 2:
                light(c + (0.05, 0.05, 0.3), (1, 0.76, 0.5), 14, 0.1)

    def compartment(self):
        """A stone coffer on a plinth: a small door in its front, hinged at its foot, closes a
        niche. The door lacks a handle: two empty iron eyes in its top edge show where one goes."""
        s, c = self.s, self.chest_at
        W, D, H = 0.82, 0.62, 0.78
        base_z = 0.22
        dw, dh, dz = 0.46, 0.36, base_z + 0.3  # the door's width, height and sill
        forms = [moved(stone((W + 0.2, D + 0.2, 0.12), 52, 0.015, 0.6, 6), c + (0, 0, 0.06)),
                 moved(stone((W + 0.08, D + 0.08, 0.1), 53, 0.015, 0.6, 4), c + (0, 0, 0.17))]
        front = -D / 2

        def coffer(p):
            q = p - c
            body = np.maximum.reduce([abs(q[..., 0]) - W / 2, abs(q[..., 1]) - D / 2, abs(q[..., 2] - base_z - H / 2) - H / 2]) - 0.01
            niche = np.maximum.reduce([abs(q[..., 0]) - dw / 2 + 0.03, q[..., 1] - 0.12, -q[..., 2] + dz + 0.02, q[..., 2] - dz - dh + 0.03])
            frame = np.maximum.reduce([abs(q[..., 0]) - dw / 2 - 0.035, q[..., 1] - front + 0.02, abs(q[..., 2] - dz - dh / 2) - dh / 2 - 0.035])
            body = carve(0.004, body, niche, frame)
            # A moulded cornice and a carved rosette either side of the door.
            cap = np.maximum.reduce([abs(q[..., 0]) - W / 2 - 0.04, abs(q[..., 1]) - D / 2 - 0.04, abs(q[..., 2] - base_z - H - 0.04) - 0.04]) - 0.01
            body = np.minimum(body, cap)
            for sx in (-1, 1):
                r = np.hypot(q[..., 0] - sx * 0.31, q[..., 2] - dz - dh / 2)
                ros = np.maximum(r - 0.045 - 0.008 * np.cos(8 * np.arctan2(q[..., 0] - sx * 0.31, q[..., 2] - dz - dh / 2)), abs(q[..., 1] - front) - 0.012)
                body = melt(0.005, body, ros)
            return body + 0.003 * noise(p, 18, 2)

        cell = 0.006 if s.close == "compartment" else 0.014
        body = sculpt(coffer, c - (W / 2 + 0.06, D / 2 + 0.06, -0.18), c + (W / 2 + 0.06, D / 2 + 0.06, base_z + H + 0.1), cell,
                      lambda v: vec(0.3, 0.285, 0.26) * (1 + 0.3 * noise(v, 6, 3))[:, None])
        build("coffer", mat.stone(), [weather(join(forms + [body]), 0.7)], 0)
        build("nicheback", mat.plain(0.9), [moved(box((dw, 0.02, dh), 0.004), c + (0, 0.11, dz + dh / 2))[:2] + (0.03,)])
        # The door, hinged along its foot; it drops open toward the viewer.
        door = build("door", mat.stone(), [weather((lambda f: (f[0], f[1], f[2] * 0.4))(moved(box((dw - 0.012, 0.05, dh - 0.01), 0.01), (0, 0.025, dh / 2))), 0.5)], 35)
        panel = build("doorpanel", mat.stone(), [moved(box((dw - 0.09, 0.012, dh - 0.09), 0.004), (0, -0.004, dh / 2))[:2] + (0.34,)])
        eyes = []
        for x in (-0.12, 0.12):
            eyes.append(moved(ring(0.02, 0.007, n=20), (x, -0.02, dh - 0.05), (0, 90, 0)))
            eyes.append(moved(box((0.04, 0.012, 0.04), 0.005), (x, -0.005, dh - 0.05)))
        parts = [door, panel, build("eyes", mat.iron(0.25), eyes)]
        if s.handle:
            rod = tube(spline([(-0.16, -0.02, dh - 0.05), (-0.12, -0.02, dh - 0.05), (-0.1, -0.08, dh - 0.055), (0, -0.1, dh - 0.055),
                               (0.1, -0.08, dh - 0.055), (0.12, -0.02, dh - 0.05), (0.16, -0.02, dh - 0.05)], 40), 0.011, 10)
            parts.append(build("handle", mat.iron(0.4), [rod]))
        hinge = group("doorhinge", *parts)
        hinge.location = c + (0, front + 0.005, dz)
        hinge.rotation_euler = (np.radians(96 * s.lid), 0, 0)
        self.objects["chest"] = hinge
        self.chest_inside = c + (0, -0.04, dz + 0.02)
        if s.chalice:
            self.objects["chalice"] = put(chalice(), self.chest_inside, (0, 0, 15), 1.25)

    def lion(self):
        s, c = self.s, self.lion_at
        from lionstatue import lion_statue
        self.objects.update(lion_statue(self, c))

    def discs(self):
        s = self.s
        mem = self.memorial
        mem.build(depth=0.35)
        # A coping on top.
        top = mem.world(mem.length / 2, mem.height + 0.05, 0.1)
        build("coping", mat.stone(), [weather(moved(stone((mem.length + 0.16, 0.42, 0.1), 61, 0.015, 0.6, 6), top, (0, 0, mem.yaw)), 0.8)])
        R = self.disc_r
        # The seats, the slot and the marks are placed by the close-up's camera, which sees them
        # behind the discs' plane: so each lies exactly under what the game draws over it.
        if s.close == "lion":
            dc, shift = None, self.left_seat - Graveyard.seats()[0]
        else:
            dc, shift = discs_camera(), vec(0, 0, 0)
        face_y = self.left_seat[1] - 0.04

        def behind(x, y, depth=0.0):
            base = Graveyard.seats()[0]
            p = discs_camera().hit(x, y, (0, face_y - shift[1] - depth, 0), (0, 1, 0))
            return p + shift

        seats = []
        for x in (363, 777):
            centre = behind(x, 307)
            seats.append(moved(lathe([(R * 1.02, 0), (R * 1.02, 0.02), (R * 0.97, 0.03), (R * 0.93, 0.015), (0.001, 0.012)], 64), centre, (90, 0, 0)))
        build("seats", mat.stone(), [(v, f, 0.2) for v, f, _ in seats])
        bosses = [moved(tube([(0, 0, 0), (0, -0.05, 0)], R * 0.12, 16), behind(x, 307, 0.02)) for x in (363, 777)]
        build("bosses", mat.iron(0.3), bosses)
        # The coin slot of the right seat, where the game lays the coin: under a hole of the disc
        # at every eighth of its turn.
        a = np.radians(22.5)
        slot_at = behind(810, 230, 0.03)
        build("slot", mat.plain(0.9), [moved(box((R * 0.05, 0.01, R * 0.2), 0.002), slot_at, (0, np.degrees(a), 0))[:2] + (0.004,)])
        build("slotrim", mat.brass(), [moved(box((R * 0.1, 0.006, R * 0.26), 0.003), slot_at + (0, 0.004, 0), (0, np.degrees(a), 0))])
        if s.coin:
            coin = put(spike_coin(), slot_at + (0, -0.008, 0), (90, 0, 0), R * 0.12 / 0.1)
            self.objects["coin"] = coin
        # Where the discs meet, two small red lozenges touch; above the seats a plaque shows the two
        # stars with their gems meeting, the one upright, the other turned about.
        mark = [moved(lathe([(0.001, -R * 0.045), (R * 0.03, 0), (0.001, R * 0.045)], 4), behind(570 + sx * 9, 307, -0.005), (90, 0, 45)) for sx in (-1, 1)]
        build("mark", jewel(), [(v, f, GEM_RED) for v, f, _ in mark])
        plaque = behind(570, 58, -0.01)
        build("plaque", mat.stone(), [weather(moved(stone((R * 1.25, 0.05, R * 0.6), 34, 0.006, 0.3, 3, 0.01), plaque), 0.3)])
        rs = R * 0.24
        for sx, turn_ in ((-1, 0), (1, 180)):
            small = star_disc(rs, socket=True, gem=True, cell=rs / 45)
            put(small, plaque + (sx * rs * 1.035, -0.032, 0), (0, turn_, 0))
        if s.discs:
            for k, (at, turn_) in enumerate(((self.left_seat, s.left_turn), (self.right_seat, s.right_turn))):
                if k == 0 and not s.star:
                    continue
                gem = k == 0 or s.right_gem
                d = star_disc(R, True, gem)
                put(d, at + (0, -0.085, 0), (0, turn_, 0))
                self.objects["disc%d" % k] = d

    def mausoleum(self):
        """A small stone mausoleum on the right, its front facing the door; the ladder leans on it."""
        s = self.s
        y = self.maus_front
        x0 = 2.05
        front = Wall((x0, y), (x0 + 3.2, y), 2.2, 71)
        door = Arch(1.2, 2.0, 0.0, 1.8, 0.3, 0.2)
        front.build(door, depth=0.4)
        side = Wall((x0, y + 3.0), (x0, y), 2.2, 72)
        side.build()
        # The pediment and its cornice.
        cornice = moved(stone((3.5, 0.5, 0.18), 73, 0.02, 0.6, 6), (x0 + 1.6, y + 0.1, 2.29))
        ped = sculpt(lambda p: np.maximum(np.maximum(abs(p[..., 1]) - 0.2, -p[..., 2]), p[..., 2] - 0.7 + abs(p[..., 0]) * 0.42), (-1.8, -0.3, -0.05), (1.8, 0.3, 0.8), 0.03, lambda v: np.full((len(v), 3), 0.28))
        build("maus", mat.stone(), [weather(join([cornice, moved(ped, (x0 + 1.6, y + 0.15, 2.38))]), 0.9)], 30)
        # An iron door shut in the arch.
        build("mdoor", mat.iron(0.15), [moved(box((0.92, 0.06, 1.7), 0.01), (x0 + 1.6, y + 0.2, 0.8))])
        # The right torch on the front's pilaster.
        u, z = self.torch_at(front, 1, (1018, 150))
        front.hang(torch(150), u, z, 0.26)
        self.right_torch = front.world(u, z, 0.26)
        if s.ladder:
            foot = vec(*VIEW.hit(925, 488)[:2], 0)
            lad = spike_ladder(2.3, 0.56)
            put(lad, foot, (-14, 0, 6))
            self.objects["ladder"] = lad

    def dressing(self):
        r = Rng(81)
        # Headstones scattered in the open ground, leaning with age.
        spots = [(300, 300, 0.5, 0.8, "round"), (470, 300, 0.45, 0.7, "gabled"), (660, 288, 0.4, 0.95, "cross"),
                 (105, 305, 0.5, 0.75, "round"), (860, 290, 0.5, 0.7, "gabled"), (250, 285, 0.36, 0.6, "round")]
        for k, (x, y, w, h, top) in enumerate(spots):
            at = VIEW.hit(x, y)
            if at[1] > BACK - 0.4 or at[1] < 0:
                continue
            put(headstone(w, h, 0.12, 90 + k, top, 0.025, lean=r.normal(0, 4, 3)), at, (0, 0, r.normal(0, 12)))
        rubble(VIEW.hit(640, 470), (0.4, 0.2), 12, 0.08, 82)
        rubble(VIEW.hit(330, 600), (0.6, 0.3), 20, 0.06, 83)

    def lights(self):
        moon = bpy.data.lights.new("moon", "SUN")
        moon.color, moon.energy, moon.angle = (0.55, 0.7, 1.0), 0.55, np.radians(2)
        ob = link("moon", moon)
        ob.rotation_euler = Vector(vec(0.45, -0.9, -0.55)).to_track_quat("-Z", "Y").to_euler()
        light((0.5, -1.5, 4.5), MOON, 700, 2.0, VIEW.hit(568, 400), 80)
        light(self.lion_at + (0.9, -1.8, 2.6), (0.75, 0.8, 1.0), 180, 0.4, self.lion_at + (0, 0, 1.2), 50)


# The close-ups' cameras ---------------------------------------------------------------------------


def lion_point(local):
    """A point of the statue's own frame, in the world."""
    return VIEW.hit(568, 462) + vec(*local)


def lion_camera():
    """The statue from in front and a little below its head: the gem eye where the game's eye
    clip is, the base's niche at the bottom above the bar."""
    from lionstatue import EYES, LION_SCALE, TOP

    eye = lion_point(EYES[0] * LION_SCALE + (0, 0, TOP))
    return Camera((0, 0, 0), 4, -6, 800).aim(eye, 559, 131, 3.45)


def discs_camera():
    """The memorial wall face on, the two seats where the game turns its discs."""
    yard_seats = Graveyard.seats()
    mid = (yard_seats[0] + yard_seats[1]) / 2
    spacing = np.linalg.norm(yard_seats[1] - yard_seats[0])
    return Camera((0, 0, 0), 0, 0, 800).aim(mid + (0, -0.085, 0), 570, 307, 800 * spacing / 414)


def stone_front():
    """The middle of the clue headstone's face."""
    c = VIEW.hit(186, 498)
    x0, y0 = -3.75, c[1]
    return vec(x0 + 0.5 + 0.07, y0 + 1.2, 0.47)


def tombstone_camera():
    return Camera((0, 0, 0), -90, -8, 800).aim(stone_front(), 566, 278, 2.05)


def grave_camera():
    """From the foot of the grave, inside the plot: the grave below, its headstone beyond."""
    stone = stone_front()
    grave = stone + (0.95, 0, -0.4)
    return Camera((0, 0, 0), -90, -36, 560).frame(stone, (652, 158), grave, (578, 354), 2.2)


def compartment_camera():
    """The chest from in front and above, so that its open lid shows the inside."""
    niche = VIEW.hit(410, 418) + (0, -0.31, 0.7)
    return Camera((0, 0, 0), 0, -14, 800).aim(niche, 568, 318, 1.85)
