"""The tree room: one set for the room and its close-ups.

A great tree has grown up through the floor of an old castle hall and out through its broken roof.
Roots heave the flagstones, moss climbs the walls and leaves by the thousand fill the top of the
room. The hall is laid out from the room's own camera (VIEW): the door with its two discs, the
stone cage, the bird box and the shield slot stand where the game's touch areas are.
"""

from dataclasses import dataclass

from kit.blender import *
from kit.emitters import emitters

import treedrums

VIEW = Camera((0, 0, 2.4), pitch=-11.4, focal=760)
DEPTH = 7.0  # the back wall
TRUNK_AT = (924, 528)  # the foot of the trunk, as the room sees it
# Where the left wall close up may show the left slot's beam: inside the placed shield's picture,
# clear of its fade and of the bird box's pictures.
LEFT_RAY_SEEN = (160, 30, 425, 290)
ROPE_TIE = (322, 252)  # the door's ring, as the tree close-up sees it: the rope is tied off there
CAGE_AT = (575, 505)
LEAF = (0.05, 0.11, 0.02)
SKY = (0.75, 0.95, 0.7)


@dataclass
class State:
    """The puzzle state the set is built in. The defaults are a new game."""

    cauldron: bool = False  # on the ledge (the room's picture leaves it to its patch)
    axe: bool = False  # stuck in the trunk (likewise)
    chandelier: bool = False  # hanging over the door (likewise, as its own sprite)
    fallen: bool = False  # the chandelier lies on the floor
    box_open: bool = False
    left_shield: bool = False  # in the left slot
    right_shield: bool = False
    cage_open: bool = False
    flask: bool = True
    rays: tuple = ()  # "left", "right": the beams drawn into this picture
    left_drum: float = 0.0  # the door's symbol drums, quarter turns on from position 1
    right_drum: float = 0.0
    close: str = ""  # a close-up: "box", "bird"
    door_angle: float = 0.0  # the bird box's door, degrees open (105 when open)
    bucket: bool = True  # in the bird box
    quill: float = -1.0  # the quill at the pin hole: 0 (coming) .. 1 (in); below 0 none
    # The tree close up.
    rope_cut: bool = False
    herbs: bool = False  # the background leaves them to their patch
    disk: float = 0.0  # the golden disk's lid, degrees open
    key: bool = True  # in the hollow behind the disk
    chopped: bool = False
    crashed: bool = False  # the chandelier lies broken at the tree's foot
    torch: bool = True  # on the crashed chandelier
    axe_pose: object = None  # a matrix for the axe on its own (swinging, pulled out)


# Materials of the area ---------------------------------------------------------------------------


@lru_cache(None)
def bark():
    """Deep vertical furrows; broad colour in the tint."""
    g = mat.Graph()
    n = g.noise(9, 6, 0.7, (1, 1, 0.16), 0.6)
    fine = g.noise(60, 3, 0.6)
    colour = g.times(
        g.ramp(n, (0.35, (0.25, 0.22, 0.18)), (0.5, (0.75, 0.68, 0.55)), (0.7, (1.15, 1.05, 0.9))),
        g.ramp(fine, (0.3, 0.75), (0.7, 1.1)),
    )
    return g.finish(colour, (0.2, 0.15, 0.1), g.ramp(n, (0.3, 0), (0.6, 1)), 0.03, 0.8)


@lru_cache(None)
def leafy():
    """Leaves: their colour in the tint, a vein and a little sheen."""
    g = mat.Graph()
    n = g.noise(140, 2, 0.5)
    return g.finish(g.ramp(n, (0.3, 0.8), (0.7, 1.15)), LEAF, n, 0.001, 0.45, order=0.45)


from functools import lru_cache  # noqa: E402  (used above at call time)


# Growth ------------------------------------------------------------------------------------------


def gnarled(path, radius, seed, sides=14):
    """A limb as a tube of bark, furrowed light and dark by noise and mossy low down."""
    v, f, _ = tube(spline(path, max(24, len(path) * 10)), radius, sides)
    off = Rng(seed).uniform(0, 40, 3)
    n = noise(v + off, (5, 5, 1.4), 3)
    tint = (0.3, 0.24, 0.17) * (1 + 0.35 * n)[:, None]
    moss = step(0.1, 0.5, noise(v - off, 1.5, 2) + 0.3 * step(1.0, 0.0, v[:, 2]))
    return v, f, blend(tint, (0.09, 0.13, 0.03), 0.8 * moss)



def twisted_trunk(x, y, height, flare, girth, seed, sway=0.0):
    """A trunk of four strands twisted about each other, rising from (x, y) to `height`, spread
    wider toward its foot by `flare`; each strand `girth` thick at the foot, and the whole bent a
    little from side to side by `sway`. Returns the strands, for the roots to join."""
    strands = []
    for k in range(4):
        pts = []
        for z in np.linspace(-0.1, height, 10):
            a = np.radians(k * 90 + z * 30)
            rr = 0.3 * (1 + flare * step(0.8, -0.1, z))
            px = x + rr * np.cos(a)
            if sway:
                px += sway * np.sin(z)
            pts.append((px, y + rr * np.sin(a), z))
        strands.append(gnarled(pts, np.linspace(girth, 0.2, 10), seed + k))
    return strands

def limb(a, b, r0, r1, seed, bend=0.25):
    """A branch from a to b, sagging and wandering a little."""
    rng = Rng(seed)
    a, b = vec(*a), vec(*b)
    pts = [a + (b - a) * t + rng.normal(0, bend * np.linalg.norm(b - a) * 0.12, 3) * np.sin(t * np.pi)
           for t in np.linspace(0, 1, 5)]
    pts[0], pts[-1] = a, b
    return pts, np.linspace(r0, r1, 5)


def leaves(clumps, count, seed, size=0.09):
    """Diamond leaves by the thousand, gathered round clump centres (centre, radius, share)."""
    r = Rng(seed)
    weights = np.array([c[2] for c in clumps], float)
    pick = r.choice(len(clumps), count, p=weights / weights.sum())
    centres = np.array([c[0] for c in clumps], float)[pick]
    radii = np.array([c[1] for c in clumps], float)[pick]
    d = unit(r.normal(0, 1, (count, 3)) * (1, 1, 0.6))
    p = centres + d * radii[:, None] * r.uniform(0.3, 1, count)[:, None] ** 0.5
    p[:, 2] -= 0.3 * radii * r.uniform(0, 1, count) ** 2  # hanging skirts
    # Each leaf: two halves folded a little along the midrib, pointed at the tip, drooping.
    axis = unit(r.normal(0, 1, (count, 3)) + (0, 0, -0.6))
    side = unit(np.cross(axis, r.normal(0, 1, (count, 3))))
    fold = unit(np.cross(axis, side)) * r.uniform(0.05, 0.2, count)[:, None]
    s = size * r.uniform(0.7, 1.3, count)[:, None]
    tip = p + axis * s
    halves = []
    for sign in (1, -1):
        halves.append(np.stack([p, p + (sign * side * 0.3 + fold) * s + axis * s * 0.25,
                                p + (sign * side * 0.26 + fold) * s + axis * s * 0.62, tip][::sign], 1))
    v = np.concatenate(halves, 1).reshape(-1, 3)
    f = np.arange(count * 8).reshape(-1, 4)
    hue = r.uniform(0, 1, count)
    light = blend(np.broadcast_to((0.05, 0.13, 0.02), (count, 3)), (0.16, 0.25, 0.035), hue)
    light = light * r.uniform(0.6, 1.2, count)[:, None]
    light = blend(light, (0.2, 0.15, 0.04), (r.uniform(0, 1, count) > 0.95).astype(float))
    return v, f, np.repeat(light, 8, 0)


def vine(points, seed, count=160):
    """A hanging or climbing vine: a thin stem with small leaves along it."""
    path = spline(points, 60)
    stem = tube(path, 0.012, 5, tint=(0.08, 0.1, 0.03))
    r = Rng(seed)
    at = path[r.randint(len(path), size=count)] + r.normal(0, 0.05, (count, 3))
    clumps = [(p, 0.06, 1) for p in at]
    return stem, leaves(clumps, count * 2, seed + 1, 0.06)


def moss_over(ob, amount=1.0, seed=0):
    """More moss than the cells have: green by height and noise over a built wall or floor."""
    me = ob.data
    n = len(me.vertices)
    v = np.empty(n * 3, "f")
    me.vertices.foreach_get("co", v)
    v = v.reshape(-1, 3) @ np.array(ob.matrix_world)[:3, :3].T + np.array(ob.matrix_world)[:3, 3]
    c = np.empty(n * 3, "f")
    me.attributes["tint"].data.foreach_get("vector", c)
    c = c.reshape(-1, 3)
    g = noise(v + seed, 1.3, 3) + 0.5 * noise(v, 9, 2) + amount - 0.55
    c = blend(c * (0.85, 0.95, 0.8), (0.07, 0.12, 0.03), 0.9 * step(0.0, 0.45, g))
    me.attributes["tint"].data.foreach_set("vector", c.astype("f").ravel())


# Things of the room ------------------------------------------------------------------------------

CRIMSON, GOLD = (0.55, 0.035, 0.03), (0.62, 0.42, 0.12)  # the knights' colours, as in their hall
RAY = (1.0, 0.22, 0.12)


def shield_outline(p, grow=0.0):
    """The knights' heater shield, 0.52 wide and 0.82 tall, in x and z: negative inside."""
    x, z = p[..., 0], p[..., 2]
    top = np.maximum(abs(x) - 0.26, np.maximum(z - 0.4, 0.1 - z))
    arcs = np.maximum(np.hypot(x + 0.5, z - 0.15) - 0.76, np.hypot(x - 0.5, z - 0.15) - 0.76)
    return np.minimum(top, np.maximum(arcs, z - 0.15)) - grow


@lru_cache(None)
def gilt():
    g = mat.Graph()
    n = g.noise(40, 3, 0.6)
    return g.finish(g.ramp(n, (0.3, (0.55, 0.38, 0.1)), (0.7, (0.85, 0.62, 0.22))), GOLD, n, 0.001, 0.3, 1)


def knight_shield():
    """The shield the knights carry, painted as in their hall: crimson, a gold rim, a gold band
    under the boss and a gold chevron below it. Face toward -y, origin the middle of the face."""

    def solid(p):
        y = p[..., 1] + 0.24 * p[..., 0] ** 2
        return np.maximum(shield_outline(p), abs(y) - 0.014)

    def tint(v):
        x, z = v[:, 0], v[:, 2]
        c = np.tile(np.array(CRIMSON, float), (len(v), 1))
        rim = shield_outline(v) > -0.03
        band = abs(z - 0.125) < 0.02
        chevron = abs(z - (0.02 - 0.55 * abs(x))) < 0.065
        c[rim | band | chevron] = np.array(GOLD) * 1.25
        return c

    face = sculpt(solid, (-0.3, -0.05, -0.45), (0.3, 0.05, 0.45), 0.007, tint)
    return group("shield", build("shield", mat.plain(0.42), [face]),
                 build("boss", gilt(), [moved(sculpt(lambda p: egg(p, (0, 0, 0), (0.045, 0.022, 0.045)),
                                                     (-0.06,) * 3, (0.06,) * 3, 0.006), (0, -0.02, 0.2))]))


@lru_cache(None)
def beam():
    """A ray of light: bright down its middle, fading to nothing at its edges; seen, never lighting."""
    g = mat.Graph()
    g.material.cycles.sample_as_light = False
    facing = g("LayerWeight", {"Blend": 0.5}, out="Facing")
    core = g("Math", {0: 1.0, 1: facing}, operation="SUBTRACT")
    core = g("Math", {0: core, 1: 3.0}, operation="POWER")
    glow = g("Emission", {"Color": (*RAY, 1), "Strength": g("Math", {0: core, 1: 9.0}, operation="MULTIPLY")})
    return g("OutputMaterial", {0: g("AddShader", {0: g("BsdfTransparent"), 1: glow})})


def ray(a, b, width, end=0.55):
    """A beam from a to b, widest where it leaves the slot; `end` is its width at b, as a share of
    `width`."""
    ob = build("ray", beam(), [tube(np.linspace(a, b, 6), np.linspace(width, width * end, 6), 20)], 0)
    for k in ("diffuse", "glossy", "shadow", "transmission", "volume_scatter"):
        setattr(ob, "visible_" + k, False)
    return ob


def ray_seen(a, b, seen):
    """The beam from a toward b, only as far as it stays inside the screen rectangle `seen`, thin
    and fading as it goes: a close-up shows it only where the picture that hides it (the placed
    shield's) reaches. Returns the point where it stops."""
    cam, (x0, y0, x1, y1) = Camera.active, seen
    t = 0.0
    while t < 1:
        x, y = cam.project(a + (b - a) * (t + 0.01))
        if not (x0 < x < x1 and y0 < y < y1):
            break
        t += 0.01
    ray(a, a + (b - a) * t, 0.03, 0.15)
    return a + (b - a) * t


def pot_forms():
    """The iron pot's body, open-mouthed with a rolled lip, and its three legs (no handle); origin
    the foot, 0.36 across."""
    def pot(p):
        body = egg(p, (0, 0, 0.2), (0.18, 0.18, 0.15))
        body = np.maximum(body, p[..., 2] - 0.3)
        inner = egg(p, (0, 0, 0.22), (0.155, 0.155, 0.13))
        shell = carve(0.01, body, np.maximum(inner, -(p[..., 2] - 0.12)))
        lip = np.hypot(np.hypot(p[..., 0], p[..., 1]) - 0.158, p[..., 2] - 0.3) - 0.014
        return np.minimum(shell, lip) + 0.003 * noise(p, 40)

    forms = [sculpt(pot, (-0.22, -0.22, 0.02), (0.22, 0.22, 0.35), 0.006)]
    for k in range(3):
        a = np.radians(k * 120 + 90)
        forms.append(tube([(0.13 * np.cos(a), 0.13 * np.sin(a), 0.1), (0.16 * np.cos(a), 0.16 * np.sin(a), 0)],
                          (0.022, 0.014), 8))
    return forms


def cauldron():
    """An iron pot on three legs with a bail handle, its mouth open with a rolled lip round it;
    origin the foot, 0.36 across."""
    forms = pot_forms()
    arc = [(0.17 * np.cos(t), 0, 0.31 + 0.16 * np.sin(t)) for t in np.linspace(0, np.pi, 9)]
    forms.append(tube(arc, 0.008, 6))
    forms += [moved(ring(0.018, 0.006), (s * 0.17, 0, 0.3), (90, 0, 0)) for s in (-1, 1)]
    return build("cauldron", mat.iron(0.3), forms)


def candle(height=0.14):
    return [tube([(0, 0, 0), (0, 0, height)], 0.018, 10, tint=(0.9, 0.85, 0.7)),
            moved(sculpt(lambda p: egg(p, (0, 0, 0), (0.03, 0.03, 0.012)), (-0.04,) * 3, (0.04,) * 3, 0.008),
                  (0, 0, 0.005))]


def rim_centre(points):
    """The centre of the circle through three points of the plane (their middle for any other
    number, or for three in a line)."""
    if len(points) != 3:
        return points.mean(0)
    (ax, ay), (bx, by), (cx, cy) = points
    d = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by))
    if abs(d) < 1e-9:
        return points.mean(0)
    a2, b2, c2 = ax * ax + ay * ay, bx * bx + by * by, cx * cx + cy * cy
    return np.array([(a2 * (by - cy) + b2 * (cy - ay) + c2 * (ay - by)) / d,
                     (a2 * (cx - bx) + b2 * (ax - cx) + c2 * (bx - ax)) / d])


def flame(job, name):
    """The screen point of one of the room's flames, as the game burns it."""
    return emitters(job, "treeroom", name)[0].centre


def chandelier(tips):
    """An iron wheel on three chains, its candles' wicks at the world points `tips`; origin at the
    ring the rope is tied to."""
    tips = np.array(tips, float)
    # The ring at the top hangs over the candles' middle; the wheel is the circle through all
    # three, so that every candle stands on the rim, right under its wick.
    top = tips.mean(0) + (0, 0, 0.6)
    centre = np.r_[rim_centre(tips[:, :2]), tips[:, 2].mean() - 0.15]
    radius = np.linalg.norm((tips - centre)[:, :2], axis=1).mean()
    iron = [moved(ring(radius, 0.034, flat=0.6, n=40), centre), moved(ring(radius * 0.55, 0.02, n=28), centre)]
    iron += [moved(ring(0.028, 0.008), centre + (radius * np.cos(a), radius * np.sin(a), -0.035), (90, 0, np.degrees(a) + 90))
             for a in np.radians(np.arange(0, 360, 30))]
    wax = []
    for k, t in enumerate(tips):
        d = unit((t - centre) * (1, 1, 0))
        base = centre + d * radius
        iron.append(tube([centre, base], 0.012, 6))
        iron.append(moved(tube([(0, 0, -0.01), (0, 0, 0.02)], 0.04, 12), base))
        wax += [moved(f, base + (0, 0, 0.02)) for f in candle(t[2] - base[2] - 0.025)]
        iron += chain_links(base, top)
    iron.append(moved(ring(0.05, 0.012), top, (90, 0, 0)))
    iron.append(tube([centre, centre - (0, 0, 0.18)], (0.03, 0.01), 8))
    ob = group("chandelier", build("wheel", mat.iron(0.7), [(v, f, 1.6) for v, f, _ in iron]), build("wax", mat.plain(0.5), wax))
    return ob, top


def chain_links(a, b, size=0.035):
    a, b = vec(*a), vec(*b)
    n = int(np.linalg.norm(b - a) / size / 1.6)
    d = b - a
    out = []
    for k in range(n):
        p = a + d * (k + 0.5) / n
        out.append(moved(ring(size * 0.5, 0.005, size * 0.3, n=12), p, along(d, 90 * (k % 2))))
    return out


@lru_cache(None)
def hemp():
    g = mat.Graph()
    n = g.noise(120, 3, 0.6, (1, 1, 6))
    return g.finish(g.ramp(n, (0.3, 0.7), (0.7, 1.1)), (0.45, 0.36, 0.22), n, 0.002, 0.8)


def rope(points, radius=0.018):
    return build("rope", hemp(), [tube(spline(points, 80), radius, 8, tint=(0.42, 0.33, 0.2))])


def axe():
    """A woodsman's axe; origin where the blade bites, handle along -x."""
    def head(p):
        x, z = p[..., 0], p[..., 2]
        blade = np.maximum(np.maximum(abs(p[..., 1]) - 0.012 - 0.02 * (x + 0.02).clip(0, 1) * 0,
                                      abs(z) - 0.03 - 0.09 * ((0.1 - x) / 0.13).clip(0, 1) ** 2),
                           np.maximum(-x - 0.04, x - 0.1))
        eye = rod(p, (-0.06, 0, -0.035), (-0.06, 0, 0.035), 0.028)
        return melt(0.01, blade, eye)

    def bright(v):
        return np.broadcast_to(1.0, v.shape) * (1 + 1.6 * step(0.05, 0.1, v[:, 0]))[:, None]

    steel = build("head", mat.iron(0.2), [sculpt(head, (-0.1, -0.04, -0.16), (0.13, 0.04, 0.16), 0.006, bright)])
    haft = build("haft", mat.wood(), [tube(spline([(-0.06, 0, 0), (-0.3, 0, -0.02), (-0.55, 0, 0.01), (-0.68, 0, 0.03)]),
                                           (0.02, 0.017, 0.019, 0.024), 10, tint=(2.0, 1.6, 1.1))])
    steel.scale = (1.9,) * 3
    return group("axe", steel, haft)


def flask():
    """The empty flask: a round glass belly, a long neck and a cork; origin the foot, 0.3 tall."""
    def body(p):
        return melt(0.02, egg(p, (0, 0, 0.1), (0.1, 0.1, 0.1)), rod(p, (0, 0, 0.12), (0, 0, 0.26), 0.028))

    def shell(p):
        return np.maximum(body(p), -(p[..., 2] - 0.012))

    glass_ = build("flask", glassy(), [sculpt(shell, (-0.12, -0.12, 0), (0.12, 0.12, 0.28), 0.006)])
    cork = build("cork", mat.wood(), [tube([(0, 0, 0.25), (0, 0, 0.3)], (0.026, 0.03), 12, tint=(1.3, 1.0, 0.7))])
    cord = build("cord", hemp(), [moved(ring(0.03, 0.005, n=16), (0, 0, 0.235))])
    return group("flask", glass_, cork, cord)


@lru_cache(None)
def glassy():
    """Greenish glass that reads through the cleaning passes: a dark tinted body with a bright shine."""
    g = mat.Graph()
    rim = g("LayerWeight", {"Blend": 0.35}, out="Facing")
    shine = g("BsdfPrincipled", {"Base Color": (0.45, 0.7, 0.55, 1), "Roughness": 0.08, "Specular": 1.0,
                                 "Clearcoat": 1.0, "Clearcoat Roughness": 0.02})
    see = g("BsdfTransparent", {"Color": (0.8, 0.95, 0.85, 1)})
    return g("OutputMaterial", {0: g("MixShader", {0: g("Math", {0: rim, 1: 0.45}, operation="ADD"), 1: see, 2: shine})})


def bucket():
    """A small wooden bucket with iron hoops and a rope handle; origin the foot, 0.22 tall."""
    b = barrel(0.1, 0.22, 57, bulge=0, lid=False)
    grip = build("handle", hemp(), [tube(spline([(-0.1, 0, 0.2), (-0.08, 0, 0.28), (0, 0, 0.31), (0.08, 0, 0.28), (0.1, 0, 0.2)], 20), 0.007, 6, tint=(0.45, 0.36, 0.22))])
    return group("bucket", b, grip)


def quill():
    """A goose quill, point along +x at the origin: a white vane on a pale shaft."""
    def vane(p):
        x, y, z = p[..., 0], p[..., 1], p[..., 2]
        t = ((x - 0.06) / 0.24).clip(0, 1)
        width = 0.028 * np.sin(t * np.pi) ** 0.6 * (x > 0.06) * (x < 0.3)
        return np.maximum(abs(z - 0.6 * width + 0.004 - 0.01 * t) - width * 0.8 - 0.001, abs(y) - 0.0015)
    shaft = build("shaft", mat.bone(), [tube([(0.0, 0, 0), (0.05, 0, 0.001), (0.3, 0, 0.006)], (0.0015, 0.003, 0.002), 6)])
    feather = build("vane", mat.plain(0.6), [sculpt(lambda p: vane(-p * (1, 1, 1) * (-1, 1, 1)), (0.05, -0.01, -0.06), (0.32, 0.01, 0.06), 0.003,
                                                    lambda v: np.broadcast_to((0.85, 0.82, 0.75), v.shape))])
    return group("quill", shaft, feather)


def spear():
    """A long spear, point along +z; origin the point."""
    shaft = build("shaft", mat.wood(), [tube([(0, 0, -0.2), (0, 0, -2.4)], 0.018, 8)])
    head = build("spearhead", mat.iron(0.3), [sculpt(lambda p: np.maximum(
        abs(p[..., 1]) - 0.008 - 0.01 * (1 - abs(p[..., 0]) / 0.05).clip(0),
        abs(p[..., 0]) - 0.045 * np.sin(np.clip(-p[..., 2] / 0.22, 0, 1) * np.pi) ** 0.7), (-0.06, -0.03, -0.24), (0.06, 0.03, 0.0), 0.005)])
    return group("spear", shaft, head)


# The set -----------------------------------------------------------------------------------------


class TreeRoom:
    def __init__(self, job, state=State()):
        self.job, self.state = job, state
        self.objects, self.rects = {}, {}
        a = job.areas("treeroom")
        self.cauldron_area, self.bird_area, self.tree_area, self.cage_area = a[:4]
        self.door_areas = a[4:6]
        self.build()

    def build(self):
        back_left = VIEW.hit(470, 420)
        back_left[1] = DEPTH
        back = Wall((back_left[0], DEPTH), (4.6, DEPTH), 6.5, 11)
        left = Wall((back_left[0] - 4.2, -1.5), (back_left[0], DEPTH), 6.5, 12)
        right = Wall((4.6, DEPTH), (4.6, -1.5), 6.5, 13)
        self.back, self.left, self.right = back, left, right

        (u0, top), (u1, _) = back.at(VIEW, 664, 212), back.at(VIEW, 806, 212)
        door = Arch(u0, u1, 0.0, top, 0.45)
        moss_over(back.build(door, depth=0.5), 0.7, 1)
        moss_over(left.build(depth=0.3), 0.9, 2)
        moss_over(right.build(depth=0.3), 1.1, 3)
        floor = flagstones(-4.5, -1.2, 4.6, DEPTH + 0.1, 21, [(VIEW.hit(760, 560), 2)], [])
        moss_over(floor, 0.6, 4)
        self.door(back, door)
        self.discs(back)
        self.ledge(left)
        self.shield_slot(left)
        self.bird_box(left)
        self.cage()
        self.rays()
        self.braziers()
        self.tree()
        self.dressing(back, left)
        self.props(left)
        self.lights(back)

    # The door, its discs and the right shield slot -----------------------------------------------

    def door(self, back, arch):
        r = Rng(31)
        parts = []
        for i, u in enumerate(np.linspace(arch.u0 + 0.1, arch.u1 - 0.1, 7)):
            top = arch.head(u) - 0.03
            parts.append(plank((u - arch.u0, 0, 0.02), (u - arch.u0, 0, top), 0.2, 0.07, r, 90, 0.75))
        door = group("door", *parts)
        back.hang(door, arch.u0, 0, -0.18)
        for z in (0.5, 1.5):
            back.hang(build("band", mat.iron(0.7), [box((arch.u1 - arch.u0 - 0.06, 0.03, 0.08))]),
                      arch.mid, z, -0.12)
        ring_ = build("ring", mat.iron(0.4), [moved(ring(0.08, 0.012), rot=(90, 0, 0))])
        back.hang(ring_, arch.mid + 0.35, 1.0, -0.1)
        self.objects["door"] = door

    def discs(self, back):
        """The two symbol drums either side of the door, each turned toward the camera, its lever
        beyond it; `left_drum` and `right_drum` are quarter turns on from position 1."""
        for side, (x, y), reach in (("left", (614, 299), -0.43), ("right", (836, 299), 0.42)):
            out = treedrums.OUT + treedrums.R
            u, z = back.at(VIEW, x, y, out)
            face = back.world(u, z, out)
            look = VIEW.pos - face
            yaw = np.degrees(np.arctan2(look[0], -look[1]))
            static, turning = treedrums.drum(side, getattr(self.state, side + "_drum"), 0.01)
            turning.rotation_euler[2] += np.radians(yaw)
            at = face + vec(-np.sin(np.radians(yaw)), np.cos(np.radians(yaw)), 0) * treedrums.R
            group(side + " disc", static, turning).location = Vector(at)
            self.objects[side + " disc"] = turning
            handle_static, handle = treedrums.lever(side)
            pivot = back.world(u + reach, z - 0.04, 0.06)
            group(side + " lever", handle_static, handle).location = Vector(pivot)
        # The right shield slot above the left disc: a carved stone plaque with a shield socket.
        rect = self.job.rect("treeroom", "treeshieldrightplacedafar.jpg", Rect(626, 190, 92, 92))
        u, z = back.at(VIEW, rect.x, rect.y, 0.05)
        slot = back.hang(self.slot("right slot", rect), u, z, 0.04)
        self.fit_slot(slot, rect)
        if self.state.right_shield:
            self.seat_shield(slot)

    def slot(self, name, rect):
        """A stone plaque with a socket the shape of the knights' shields, sized to `rect`."""

        def field(p):
            y = p[..., 1]
            rim = np.maximum(shield_outline(p, 0.075), abs(y + 0.045) - 0.045)
            socket = np.maximum(shield_outline(p, 0.004), y + 0.062)
            return carve(0.008, rim, socket)

        def tint(v):
            inner = step(0.0, -0.02, shield_outline(v))
            edge = step(-0.03, 0.0, shield_outline(v)) * (1 - inner)
            c = blend(np.broadcast_to((0.44, 0.38, 0.28), v.shape), (0.07, 0.06, 0.05), inner)
            return blend(c, (0.55, 0.5, 0.4), 0.6 * edge)

        v, f, c = sculpt(field, (-0.37, -0.12, -0.52), (0.37, 0.03, 0.5), 0.009, tint)
        ob = build(name, mat.stone(), [(v, f, c)])
        self.objects[name] = ob
        self.rects[name] = rect
        return ob

    def fit_slot(self, ob, rect):
        b = VIEW.bounds(ob)
        ob.scale *= 0.9 * min(rect.w / (b[2] - b[0]), rect.h / (b[3] - b[1]))
        bpy.context.view_layer.update()
        if self.state.close != "box":
            VIEW.expect(ob, rect)

    def seat_shield(self, slot):
        """The shield in its slot, a little proud of the socket."""
        sh = knight_shield()
        sh.parent = slot
        sh.location, sh.scale = (0, -0.075, 0), (0.96,) * 3
        return sh

    def gem(self, name, at, lit):
        """A ruby set in the cage where a ray strikes: it glows while its ray burns."""
        tint = (6.0, 0.5, 0.25) if lit else (0.3, 0.02, 0.02)
        g = build(name, mat.glow() if lit else mat.plain(0.15, 0.8), [
            sculpt(lambda p: egg(p, (0, 0, 0), (0.034, 0.02, 0.034)), (-0.05,) * 3, (0.05,) * 3, 0.004,
                   lambda v: np.broadcast_to(tint, v.shape))])
        put(g, at)
        return g

    # The high ledge ------------------------------------------------------------------------------

    def ledge(self, back):
        u, z = back.at(VIEW, 408, 90, 0.25)
        shelf = build("ledge", mat.stone(), [
            moved(stone((0.9, 0.5, 0.12), 41, 0.03), (0, -0.25, 0)),
            moved(stone((0.16, 0.38, 0.3), 42, 0.03), (-0.32, -0.2, -0.22)),
            moved(stone((0.16, 0.38, 0.3), 43, 0.03), (0.32, -0.2, -0.22)),
        ])
        back.hang(shelf, u, z - 0.06, 0)
        moss_over(shelf, 0.5, 6)
        self.objects["ledge"] = shelf

    # The left wall: shield slot and bird box -----------------------------------------------------

    def shield_slot(self, left):
        rect = self.job.rect("treeroom", "treeshieldleftplacedafar.jpg", Rect(234, 230, 108, 128))
        u, z = left.at(VIEW, rect.x, rect.y, 0.05)
        slot = left.hang(self.slot("left slot", rect), u, z, 0.04)
        self.fit_slot(slot, rect)
        if self.state.left_shield:
            self.seat_shield(slot)

    def bird_box(self, left):
        parts = [
            build("box", mat.wood(), [moved(box(size, 0.006, (1.0, 0.85, 0.7)), at) for size, at in (
                ((0.44, 0.02, 0.4), (0, -0.01, 0)), ((0.02, 0.34, 0.4), (-0.21, -0.17, 0)),
                ((0.02, 0.34, 0.4), (0.21, -0.17, 0)), ((0.44, 0.34, 0.02), (0, -0.17, 0.19)),
                ((0.44, 0.34, 0.02), (0, -0.17, -0.19)))]),
            # The back inside, three boards in the roof's shadow.
            build("inside", mat.wood(), [moved(box((0.128, 0.01, 0.36), 0.003, (0.34, 0.27, 0.21)), (x, -0.025, 0))
                                         for x in (-0.134, 0.0, 0.134)]),
            put(build("roof", mat.wood(), [box((0.3, 0.42, 0.025), 0.006, 0.7)]), (-0.12, -0.17, 0.25), (0, -35, 0)),
            put(build("roof", mat.wood(), [box((0.3, 0.42, 0.025), 0.006, 0.7)]), (0.12, -0.17, 0.25), (0, 35, 0)),
            # The post stops under the floor, so none of it shows in the box when it stands open.
            put(build("post", mat.wood(), [box((0.06, 0.06, 0.755), 0.008, 0.6)]), (0, -0.03, -0.5725)),
        ]
        # The front is a door on hinges at its left edge, with the bird's hole, a perch and the
        # brass lock with its pin hole; open, it stands out from the wall and shows the dark inside.
        front = [
            put(build("front", mat.wood(), [box((0.42, 0.025, 0.38), 0.006, (1.1, 0.9, 0.72))]), (0.21, -0.0125, 0)),
            put(build("hole", mat.plain(0.9), [moved(tube([(0, 0, 0), (0, -0.02, 0)], 0.045, 16, tint=0.01))]),
                (0.21, -0.02, 0.1)),
            put(build("perch", mat.wood(), [moved(tube([(0, 0, 0), (0, -0.1, 0)], 0.01, 6))]), (0.21, -0.025, 0.03)),
            # The lock: a brass rosette in the middle of the door with the pin hole at its heart.
            put(build("lock", mat.brass(), [moved(tube([(0, 0, 0), (0, -0.012, 0), (0, -0.016, 0)], [0.055, 0.05, 0.03], 24), rot=(0, 0, 0))]
                      + [moved(box((0.02, 0.012, 0.02), 0.004), (0.045 * np.cos(a), -0.008, 0.045 * np.sin(a)), (0, np.degrees(a) + 45, 0))
                         for a in np.radians(np.arange(0, 360, 45))]), (0.21, -0.02, -0.07)),
            put(build("pin hole", mat.plain(0.9), [moved(tube([(0, 0, 0), (0, -0.01, 0)], 0.007, 8, tint=0.0))]),
                (0.21, -0.032, -0.07)),
            build("studs", mat.brass(), [rivet((x, -0.028, z), 0.01) for x in (0.03, 0.39) for z in (-0.17, 0.17)]),
        ]
        door = group("box door", *front)
        door.location = (-0.21, -0.34, 0)
        angle = 105 if self.state.box_open else self.state.door_angle
        door.rotation_euler = (0, 0, np.radians(-angle))
        parts.append(door)
        if self.state.bucket:
            parts.append(put(bucket(), (0.0, -0.17, -0.185), (0, 0, 25), 0.85))
        if self.state.quill >= 0:
            parts.append(self.quill_at_lock(self.state.quill))
        bird = group("bird box", *parts)
        if self.state.close == "bird":
            # The close-up is square on to the wall: the box stands where its touch area is.
            rect = self.job.areas("treeroombird")[0]
            u, z = left.at(Camera.active, rect.x, rect.y + 4, 0.2)
            left.hang(bird, u, z, 0.02).scale = (1.12,) * 3
        else:
            u, z = left.at(VIEW, 378, 286, 0.2)
            left.hang(bird, u, z, 0.02).scale = (1.3,) * 3
        self.objects["bird box"] = bird

    def quill_at_lock(self, t):
        """The quill, point first into the pin hole from the lower left; t 0 is a hand's width off,
        1 is in."""
        q = quill()
        q.scale = (1.7,) * 3
        lock = vec(0.0, -0.372, -0.07)
        d = unit(vec(0.8, 0.35, 0.45))
        q.rotation_mode = "QUATERNION"
        q.rotation_quaternion = Vector(-d).to_track_quat("X", "Z")
        q.location = Vector(lock - d * (0.02 + 0.2 * (1 - t)) + d * 0.035 * t)
        return q

    # The stone cage ------------------------------------------------------------------------------

    def cage(self):
        """A stone pedestal with a barred shrine on top and a lid over it; the flask stands inside.
        Two rubies take the rays that hold it shut: one on the pedestal, one on the lid. When it
        opens, the bars draw up into the lid."""
        st = self.state
        fine = 0.008 if st.close == "box" else 0.02
        parts = [moved(stone((0.72, 0.56, 0.62), 61, fine), (0, 0, 0.33)),
                 moved(stone((0.84, 0.66, 0.1), 62, fine), (0, 0, 0.05)),
                 moved(stone((0.8, 0.62, 0.08), 64, fine), (0, 0, 0.68)),
                 moved(stone((0.86, 0.66, 0.13), 65, fine), (0, 0, 1.195)),
                 moved(stone((0.34, 0.3, 0.09), 66, fine), (0, 0, 1.305))]
        for i, (x, y) in enumerate(((-0.36, -0.27), (0.36, -0.27), (-0.36, 0.27), (0.36, 0.27))):
            parts.append(moved(stone((0.09, 0.09, 0.44), 70 + i, fine, chips=3), (x, y, 0.94)))
        bars = []
        # Open, the front bars are drawn up into the lid, wholly out of sight: none of their ends
        # shows under the lid or over it.
        for i, x in enumerate(np.linspace(-0.24, 0.24, 4)):
            if not st.cage_open:
                bars.append(moved(stone((0.055, 0.055, 0.44), 80 + i, fine, chips=2), (x, -0.27, 0.94)))
        for i, y in enumerate(np.linspace(-0.12, 0.12, 2)):
            for x in (-0.36, 0.36):
                bars.append(moved(stone((0.055, 0.055, 0.44), 90 + i + int(x > 0) * 3, fine, chips=2), (x, y, 0.94)))
        for i, x in enumerate(np.linspace(-0.24, 0.24, 4)):
            bars.append(moved(stone((0.055, 0.055, 0.44), 95 + i, fine, chips=2), (x, 0.27, 0.94)))
        # The window's floor and back, dark, so the flask shows against them.
        inner = [moved(box((0.66, 0.5, 0.02), 0.005, 0.3), (0, 0, 0.73)),
                 moved(box((0.66, 0.02, 0.44), 0.005, 0.22), (0, 0.24, 0.94))]
        cage = build("cage", mat.stone(), parts + bars)
        moss_over(cage, 0.25, 7)
        build("cage inside", mat.stone(), inner).parent = cage
        put(cage, VIEW.hit(*CAGE_AT), (0, 0, -8))
        VIEW.fit(cage, self.cage_area.grown(-6), fill=0.97)
        self.objects["cage"] = cage
        for side, p in (("left", (-0.2, -0.315, 0.68)), ("right", (0.16, -0.34, 1.195))):
            g = self.gem(side + " ruby", p, side in st.rays)
            g.parent = cage
        if st.flask:
            f = flask()
            f.parent = cage
            put(f, (0.02, 0.02, 0.74), (0, 0, 15), 1.25)
        bpy.context.view_layer.update()
        self.gems = {k: np.array(self.objects_by(k + " ruby").matrix_world.translation) for k in ("left", "right")}
        self.flask_spot = np.array(cage.matrix_world @ Vector((0.02, 0.02, 0.92)))

    @staticmethod
    def cage_pose(job, state):
        """Where the cage stands, found by building it alone (the close-up's camera is laid out
        from it before the room is built for that camera)."""
        probe = TreeRoom.__new__(TreeRoom)
        probe.job, probe.state, probe.objects, probe.rects = job, state, {}, {}
        probe.cage_area = job.areas("treeroom")[3]
        probe.cage()
        m = probe.objects["cage"].matrix_world.copy()
        reset()
        forget_materials()
        return m

    def objects_by(self, name):
        return next(o for o in self.objects["cage"].children if o.name.startswith(name))

    def rays(self):
        """The beams from the shield slots to the rubies: in the room's own picture they are
        sprites, so they are drawn here only for the close-up's patches."""
        for side in self.state.rays:
            slot = self.objects[side + " slot"]
            a = np.array(slot.matrix_world.translation) + np.array(slot.matrix_world.to_3x3() @ Vector((0, -0.1, 0.05)))
            if self.state.close == "bird":
                self.ray_from_left_slot(a, self.gems[side])
            else:
                ray(a, self.gems[side], 0.05)

    def ray_from_left_slot(self, a, b):
        """The left wall close up sees the beam leave its slot toward the cage and fade as it
        goes: only as far as the placed shield's picture reaches (clear of the bird box's), so
        that the shield, once placed, hides the whole of it."""
        ray_seen(a, b, LEFT_RAY_SEEN)

    # Fire ----------------------------------------------------------------------------------------

    def braziers(self):
        self.fires = []
        for name, s in (("fireE1", 1.0), ("FireE2", 0.8)):
            x, y = flame(self.job, name)
            # The flames burn at the screen point; the bowl stands under it.
            top = VIEW.hit(x, y, origin=(0, 0, 1.0 * s))
            foot = top - (0, 0, 1.0 * s)
            parts = [moved(tube([(0, 0, 0.78), (0, 0, 0.86), (0, 0, 0.96)], [0.06, 0.2, 0.26], 18, tint=0.5))]
            for k in range(3):
                a = np.radians(k * 120 + 30)
                parts.append(tube([(0.22 * np.cos(a), 0.22 * np.sin(a), 0), (0.1 * np.cos(a), 0.1 * np.sin(a), 0.82)], 0.018, 6))
            bowl = put(build("brazier", mat.iron(0.6), parts), foot, scale=s)
            # The close-up of the left wall looks over them: their light stays, their bowls go.
            bowl.hide_render = self.state.close == "bird"
            coals = put(build("coals", mat.glow(), [moved(sculpt(lambda p: egg(p, (0, 0, 0), (0.2, 0.2, 0.05))
                                                                 + 0.02 * noise(p, 30), (-0.25,) * 3, (0.25,) * 3, 0.02), (0, 0, 0.96))]),
                        foot, scale=s)
            coals.hide_render = self.state.close == "bird"
            self.fires.append(top)

    # The tree ------------------------------------------------------------------------------------

    def tree(self):
        foot = VIEW.hit(*TRUNK_AT)
        foot[1] = min(foot[1], 5.4)
        self.foot = foot
        x, y = foot[0], foot[1]
        # The trunk: five strands twisted about each other, flaring into roots at the floor.
        forms = []
        for k in range(5):
            a0 = k * 72
            pts = []
            for z in np.linspace(-0.1, 4.6, 12):
                a = np.radians(a0 + z * 28)
                rr = 0.34 * (1 + 1.3 * step(0.9, -0.1, z)) * (1 - 0.2 * z / 7)
                pts.append((x + rr * np.cos(a) + 0.12 * np.sin(z * 0.9), y + rr * np.sin(a), z))
            forms.append(gnarled(pts, np.linspace(0.3, 0.22, 12), 100 + k))
        forms.append(gnarled([(x, y, -0.1), (x + 0.05, y, 2.2), (x - 0.1, y, 4.6)], [0.42, 0.36, 0.32], 99))
        # Roots across the floor, heaving through the flags.
        r = Rng(7)
        for k, ang in enumerate((-150, -115, -80, -40, -10, 30, 150, 200)):
            a = np.radians(ang)
            reach = r.uniform(1.3, 2.4)
            pts = [(x + 0.35 * np.cos(a), y + 0.35 * np.sin(a), 0.25)]
            for t in (0.35, 0.7, 1.0):
                pts.append((x + (0.35 + reach * t) * np.cos(a + 0.2 * r.normal()),
                            y + (0.35 + reach * t) * np.sin(a + 0.2 * r.normal()), 0.1 * (1 - t) + 0.02 * r.normal()))
            forms.append(gnarled(pts, [0.2, 0.12, 0.07, 0.02], 200 + k, 10))
        trunk = build("tree", bark(), forms)
        self.objects["tree"] = trunk
        VIEW.expect(trunk, self.tree_area)

        # Limbs, laid out on screen at the trunk's depth: one over the door toward the ledge, one
        # over the chandelier (its rope runs there), others up out of the frame and to the right.
        def on(sx, sy, dy=0.0):
            return VIEW.hit(sx, sy, origin=(0, y + dy, 0), normal=(0, 1, 0))

        limbs = []
        self.limbs = []
        for k, (path, r0, r1) in enumerate([
            ([on(905, 200), on(800, 120, 0.4), on(650, 80, 0.9), on(520, 40, 1.2), on(420, -30, 1.3)], 0.24, 0.05),
            ([on(930, 150), on(980, 60, -0.3), on(1040, 10, -0.8), on(1080, -60, -1.2)], 0.26, 0.1),
            ([on(900, 160), on(870, 60, 0.2), on(830, -60, 0.3)], 0.24, 0.1),
            ([on(950, 240), on(1040, 200, -0.5), on(1120, 120, -1.0), on(1180, 80, -1.3)], 0.17, 0.05),
            ([on(910, 110), on(760, 40, -0.6), on(640, -20, -1.0), on(560, -60, -1.2)], 0.15, 0.04),
        ]):
            limbs.append(gnarled(path, np.linspace(r0, r1, len(path)), 300 + k, 10))
            self.limbs.append(path)
        build("limbs", bark(), limbs)

        # The canopy: leaves by the thousand in clumps along the limbs and across the top.
        rr = Rng(8)
        clumps = []
        for path in self.limbs:
            line = spline(path, 30)
            for p in line[10:]:
                clumps.append((p + rr.normal(0, 0.15, 3), rr.uniform(0.35, 0.6), 1))
        for _ in range(70):
            sx, sy = rr.uniform(480, 1180), rr.uniform(-80, 70)
            if rr.uniform() < 0.35:
                sx, sy = rr.uniform(1010, 1180), rr.uniform(60, 260)
            d = rr.uniform(3.5, 6.5)
            clumps.append((VIEW.pos + VIEW.ray(sx, sy) * d, rr.uniform(0.4, 0.8), 1.4))
        for _ in range(18):  # a thinner fringe over the left, clear of the ledge
            sx = rr.uniform(-40, 330)
            clumps.append((VIEW.pos + VIEW.ray(sx, rr.uniform(-70, -20)) * rr.uniform(3, 5), 0.5, 0.8))
        for _ in range(5):  # sprigs out of the bark
            p = on(rr.uniform(850, 1000), rr.uniform(220, 300), -0.35)
            clumps.append((p, 0.18, 0.15))
        # Clear of the ledge, the right slot, the chandelier's rope and the trunk below its fork.
        keep_clear = [(350, -40, 470, 112), (580, 140, 675, 240), (640, 70, 800, 210), (840, 230, 1010, 470)]

        def clear(c):
            sx, sy = VIEW.project(vec(*c[0]))
            return not any(x0 < sx < x1 and y0 < sy < y1 for x0, y0, x1, y1 in keep_clear)

        clumps = [c for c in clumps if clear(c)]
        v, f, c = leaves(clumps, 50000, 9, 0.072)
        # No leaf at all over the ledge and the right slot, whichever clump it came from.
        centre = VIEW.project(v.reshape(-1, 8, 3).mean(1))
        keep = np.ones(len(centre), bool)
        chance = Rng(10).uniform(0, 1, len(centre))
        for x0, y0, x1, y1 in keep_clear[:3]:
            inside = np.minimum(np.minimum(centre[:, 0] - x0, x1 - centre[:, 0]),
                                np.minimum(centre[:, 1] - y0, y1 - centre[:, 1]))
            keep &= chance > (inside / 30).clip(0, 1)
        v, c = v.reshape(-1, 8, 3)[keep].reshape(-1, 3), c.reshape(-1, 8, 3)[keep].reshape(-1, 3)
        f = np.arange(len(v)).reshape(-1, 4)
        self.objects["leaves"] = build("leaves", leafy(), [(v, f, c)], 0)

    # What the puzzles use ------------------------------------------------------------------------

    def props(self, left):
        st = self.state
        if st.cauldron:
            self.pot_on_ledge(left)
        if st.chandelier or st.fallen:
            self.hanging_things()
        if st.close == "tree":
            self.tree_things()
            return
        if st.axe:
            self.stuck_axe()

    def surface(self, x, y, camera=None):
        """The first surface seen at screen x, y, and its normal."""
        cam = camera or Camera.active
        scene, graph = bpy.context.scene, bpy.context.evaluated_depsgraph_get()
        hit, at, normal, *_ = scene.ray_cast(graph, Vector(cam.pos), Vector(cam.ray(x, y)))
        return np.array(at), np.array(normal)

    def tree_things(self):
        st, job, cam = self.state, self.job, Camera.active
        rect = lambda name: job.rect("treeroomtree", name)
        # The chandelier's rope, as the room sees it: down from the limb, out of sight above, to the
        # ring on the door where it is tied off; cut, only its end hangs from the ring.
        self.chandelier_rope(None if st.rope_cut else self.chandelier_top())
        # The golden disk high on the trunk, facing the room.
        r = rect("treediskanim1.jpg")
        at, normal = self.surface(r.x, r.y + 4)
        disk, lid = golden_disk()
        facing = Vector(normal * (1, 1, 0.3)).to_track_quat("-Y", "Z")
        disk.rotation_mode = "QUATERNION"
        disk.rotation_quaternion = facing
        disk.location = Vector(at + normal * 0.02 + np.array(facing.to_matrix() @ Vector((0, 0, 0.2))))
        lid.rotation_euler = (np.radians(-st.disk), 0, 0)
        bpy.context.view_layer.update()
        b = cam.bounds(disk)
        disk.scale = (0.92 * min(r.w / (b[2] - b[0]), r.h / (b[3] - b[1])),) * 3
        if st.key:
            k = gilded_key()
            k.parent = disk
            put(k, (-0.085, 0.035, -0.2), (0, -25, 0), 1.0)
        self.objects["disk"] = disk
        if st.axe:
            r = rect("axeintree.jpg")
            bite, normal = self.surface(r.x + 20, r.y - 40)
            self.place_axe(bite, r, unit(normal * 0.8 + (-0.45, 0, -0.75)))
            self.axe_bite = (bite, normal)
        if st.axe_pose is not None:
            ob = axe()
            ob.matrix_world = st.axe_pose
            self.objects["axe"] = ob
        if st.herbs:
            r = rect("herbspickup.jpg")
            foot, normal = self.surface(r.x, r.y + r.h / 2 - 16)
            h = herbs()
            put(h, foot - normal * 0.02)
            bpy.context.view_layer.update()
            b = cam.bounds(h)
            h.scale = (0.9 * min(r.w / (b[2] - b[0]), r.h / (b[3] - b[1])),) * 3
            bpy.context.view_layer.update()
            cam.expect(h, r)
            self.objects["herbs"] = h
        if st.chopped:
            r = rect("treecut.jpg")
            at, normal = self.surface(r.x, r.y - 6)
            notch = build("notch", mat.wood(), [sculpt(lambda p: egg(p, (0, 0, 0), (0.16, 0.05, 0.09)) + 0.004 * noise(p, 50),
                                                       (-0.2,) * 3, (0.2,) * 3, 0.008, lambda v: np.broadcast_to((2.2, 1.8, 1.2), v.shape))])
            q = Vector(normal).to_track_quat("-Y", "Z")
            notch.rotation_mode = "QUATERNION"
            notch.rotation_quaternion, notch.location = q, Vector(at - normal * 0.015)
            rr = Rng(12)
            chips = [moved(box((rr.uniform(0.02, 0.06), rr.uniform(0.01, 0.03), 0.006), 0.002, 2.0),
                           cam.hit(r.x + rr.uniform(-80, 80), r.y + rr.uniform(20, 55)) + (0, 0, 0.004), (0, 0, rr.uniform(0, 180)))
                     for _ in range(26)]
            build("chips", mat.wood(), chips)
        if st.crashed:
            self.crashed_chandelier(st.torch)

    def place_axe(self, bite, rect, handle):
        cam = Camera.active
        ob = axe()
        m = Matrix.Translation(Vector(bite - handle * 0.06)) @ Matrix(along(-handle, 80)).to_4x4()
        ob.matrix_world = m
        b = cam.bounds(ob)
        s = 0.9 * min((rect.w - 8) / (b[2] - b[0]), (rect.h - 8) / (b[3] - b[1]))
        ob.matrix_world = m @ Matrix.Scale(s, 4)
        bpy.context.view_layer.update()
        cam.expect(ob, rect)
        self.objects["axe"] = ob
        return ob

    def crashed_chandelier(self, torch_on):
        """The wheel at the tree's foot, tipped and broken, its torch still upright in its socket."""
        cam = Camera.active
        r = self.job.rect("treeroomtree", "chandeliercrashed.jpg")
        rr = 0.4
        tips = [(rr * np.cos(a), rr * np.sin(a), 0.15) for a in np.radians((30, 150, 270))]
        ob, _ = chandelier(tips)
        put(ob, cam.hit(r.x - 20, r.y + 40), (8, -6, 20))
        bpy.context.view_layer.update()
        b = cam.bounds(ob)
        ob.scale = (0.85 * min(r.w / (b[2] - b[0]), r.h / (b[3] - b[1])),) * 3
        bpy.context.view_layer.update()
        self.objects["crashed"] = ob
        if torch_on:
            t = hand_torch()
            flame = cam.hit(407, 392, origin=(0, cam.hit(412, 480)[1], 0), normal=(0, 1, 0))
            put(t, flame, (6, 0, 0))
            self.objects["torch"] = t

    def pot_on_ledge(self, left):
        rect = self.job.rect("treeroom", "cauldronontop.jpg", Rect(408, 56, 88, 96))
        u, z = left.at(VIEW, 408, 90, 0.25)
        pot = cauldron()
        put(pot, left.world(u, z + 0.005, 0.25), (0, 0, 20))
        b = VIEW.bounds(pot)
        pot.scale *= min((rect.w - 22) / (b[2] - b[0]), (rect.h - 24) / (b[3] - b[1]))
        self.objects["cauldron"] = pot
        bpy.context.view_layer.update()
        VIEW.expect(pot, rect.grown(-8))

    def wicks(self):
        """The world points of the three candle wicks, where the room's candle flames burn."""
        depth = self.foot[1] + 0.45
        # The middle candle hangs nearer the eye than the other two.
        return [VIEW.hit(x, y + 5, origin=(0, depth - dy, 0), normal=(0, 1, 0))
                for (x, y), dy in ((flame(self.job, "FireE3"), 0), (flame(self.job, "FireE4"), 0.35), (flame(self.job, "FireE5"), 0))]

    def hanging_things(self):
        """The chandelier on its rope over the door (or fallen in front of it), the rope thrown
        over the low limb and tied off at the door's ring."""
        tips = self.wicks()
        ob, top = chandelier(tips)
        self.objects["chandelier"] = ob
        if self.state.fallen:
            for o in [ob, *ob.children]:
                o.hide_render = True
            self.fallen_chandelier()
            return
        self.chandelier_rope(top)
        self.objects["rope"] = bpy.data.objects["rope"]

    def chandelier_top(self):
        """The ring at the top of the chandelier's chains (as `chandelier` lays it out)."""
        tips = np.array(self.wicks(), float)
        return tips.mean(0) + (0, 0, 0.6)

    def chandelier_rope(self, top):
        """The rope from the chandelier's ring `top` up over the low limb and down to the ring on
        the door, where it is tied off; the room and the tree close-up both see this one rope. With
        `top` None the rope is cut: only its end hangs from the ring."""
        # The tie is laid out from the tree close-up, where the rope is cut: the door's ring there.
        tie, normal = self.surface(*ROPE_TIE, tree_camera())
        bolt = tie + normal * 0.05
        build("knot", mat.iron(0.8), [tube([tie - normal * 0.05, bolt], 0.015, 8),
                                       moved(ring(0.05, 0.012), bolt, along(normal, 0) @ turn(0, 90, 0))])
        tail = bolt + normal * 0.03 - (0, 0, 0.2)
        if top is None:
            rope([bolt + (0, 0, 0.05), bolt - (0, 0, 0.03), tail, tail + normal * 0.04 - (0, 0, 0.1)], 0.026)
            return
        line = spline(self.limbs[0], 200)
        near = line[np.argmin(abs(VIEW.project(line)[:, 0] - VIEW.project(top)[0]))]
        over = near + (0, 0, 0.17)
        down = over + (0.06, -0.1, -0.08)
        rope([top + (0, 0, 0.03), top + (0, 0, 0.3), over - (0.12, 0, 0.02), over, down,
              down * 0.5 + bolt * 0.5 + normal * 0.1, bolt + (0, 0, 0.06), bolt - (0, 0, 0.04), tail], 0.026)

    def fallen_chandelier(self):
        rect = self.job.rect("treeroom", "chandelierfallenafar.jpg", Rect(770, 428, 132, 76))
        r = 0.36
        tips = [(r * np.cos(a), r * np.sin(a), 0.16) for a in np.radians((20, 140, 260))]
        ob, _ = chandelier(tips)
        put(ob, VIEW.hit(rect.x, rect.y + 14), (18, -10, 35))
        b = VIEW.bounds(ob)
        ob.scale *= 0.8 * min(rect.w / (b[2] - b[0]), rect.h / (b[3] - b[1]))
        bpy.context.view_layer.update()
        VIEW.fit(ob, rect.grown(-10), 0.9)
        self.objects["fallen"] = ob
        # A broken candle and the rope's cut end beside it.
        stub = build("stub", mat.plain(0.5), [moved(f, VIEW.hit(rect.x - 40, rect.y + 28) + (0, 0, 0.02), (90, 0, 60)) for f in candle(0.1)])
        self.objects["stub"] = stub

    def stuck_axe(self):
        rect = self.job.rect("treeroom", "axestuckafar.jpg", Rect(874, 392, 60, 92))
        scene, graph = bpy.context.scene, bpy.context.evaluated_depsgraph_get()
        bite = None
        for dx in range(0, 30, 3):
            hit, at, *_ = scene.ray_cast(graph, Vector(VIEW.pos), Vector(VIEW.ray(rect.x + 12 + dx, rect.y - 26)))
            if hit:
                bite = np.array(at)
                break
        ob = axe()
        handle = unit(vec(-0.45, -0.4, -0.8))
        ob.matrix_world = Matrix.Translation(Vector(bite - handle * 0.06)) @ Matrix(along(-handle, 80)).to_4x4()
        b = VIEW.bounds(ob)
        s = 0.97 * min((rect.w - 8) / (b[2] - b[0]), (rect.h - 8) / (b[3] - b[1]))
        ob.matrix_world = Matrix.Translation(Vector(bite - handle * 0.06)) @ Matrix(along(-handle, 80)).to_4x4() @ Matrix.Scale(s, 4)
        bpy.context.view_layer.update()
        self.objects["axe"] = ob
        VIEW.expect(ob, rect)

    def dressing(self, back, left):
        r = Rng(71)
        forms = []
        for k in range(9):
            u = r.uniform(0.2, back.length - 0.2)
            if abs(u - back.at(VIEW, 735, 300)[0]) < 1.0:
                continue
            top = back.world(u, 6.3, 0.06)
            pts = [top + (0, 0, 0), top + (r.normal(0, 0.2), -0.05, -r.uniform(1, 2)),
                   top + (r.normal(0, 0.3), -0.08, -r.uniform(2.2, 3.6))]
            stem, lv = vine(pts, 400 + k, 90)
            forms += [stem, lv]
        for k in range(5):
            u = r.uniform(0.5, left.length - 0.5)
            top = left.world(u, 6.3, 0.06)
            pts = [top, top + (0.1, 0, -r.uniform(1.5, 3.0)), top + (0.15, 0, -r.uniform(3.2, 4.4))]
            stem, lv = vine(pts, 500 + k, 110)
            forms += [stem, lv]
        # Ivy down the left wall either side of the shield slot and the bird box.
        for k, (sx, sy, drop) in enumerate(((150, 200, 5.0), (305, 190, 4.4), (460, 260, 4.6))):
            u, _ = left.at(VIEW, sx, sy, 0.06)
            top = left.world(u, 6.3, 0.06)
            pts = [top, top + (0.05, 0, -drop * 0.5), top + (0.1, -0.02, -drop)]
            stem, lv = vine(pts, 520 + k, 420)
            forms += [stem, lv]
        build("vines", leafy(), forms, 0)
        # Fallen leaves and grass tufts in the joints of the floor.
        clumps = [(VIEW.hit(r.uniform(0, 1136), r.uniform(430, 640)), 0.25, 1) for _ in range(60)]
        v, f, c = leaves(clumps, 3000, 72, 0.07)
        v[:, 2] = 0.012 + 0.02 * abs(v[:, 2] - v[:, 2].mean()) * 0 + 0.005
        build("litter", leafy(), [(v, f, c * (1.3, 0.9, 0.6))], 0)
        build("ceiling", mat.stone(), [moved(box((16, 12, 0.2), tint=0.08), (0, 3, 6.7))])

    def lights(self, back):
        # Green daylight falls through the broken roof where the tree grows out.
        light((self.foot[0] - 1.5, self.foot[1] - 0.5, 12), SKY, 26000, 0.8,
              VIEW.hit(600, 470), 28, haze=8)
        light((-1, 2.0, 5.5), (0.55, 0.8, 0.6), 500, 1.5)
        near = self.state.close == "bird"  # the box hangs right over the first brazier
        for f, power in zip(self.fires, (220, 160)):
            light(f + (0, 0, 0.15), TORCH, power * (0.4 if near else 1), 0.5 if near else 0.12, haze=1.2)
        light(back.world(back.at(VIEW, 716, 150)[0], 4.3, 2.2), CANDLE, 220, 0.2, haze=0.5)
        light((0.5, -0.5, 2.6), (0.5, 0.65, 0.55), 120, 1.0)
        light(VIEW.hit(300, 330, origin=(0, 0, 2.2)) + (1.2, -0.6, 0), (0.7, 0.85, 0.6), 90, 0.5)
        if self.state.close == "tree":
            # Light from the room on the trunk, close.
            light(Camera.active.pos + (-1.0, 0.6, 1.2), CANDLE, 260, 0.9)
        if self.state.close == "bird":
            # The room's light on the wall, seen close: a soft warm key from the room's middle.
            slot = np.array(self.objects["left slot"].matrix_world.translation)
            light(slot + (2.2, -0.6, 0.6), CANDLE, 160, 0.8)


# The tree close up --------------------------------------------------------------------------------


def golden_disk():
    """The disk on the trunk: a gilt rim, and on the lid a raised drop of water; origin the lid's
    hinge at its top, face toward -y. Returns (frame, lid)."""
    def drop(p):
        x, z = p[..., 0], p[..., 2] + 0.02
        bulb = np.hypot(x, z + 0.02) - 0.075
        point = np.maximum(abs(x) * 1.5 + (z - 0.11) * 0.85, -(z + 0.0))
        return np.minimum(bulb, point)

    def lid(p):
        q = p - (0, 0, -0.2)
        face = np.maximum(np.hypot(q[..., 0], q[..., 2]) - 0.18, abs(q[..., 1]) - 0.015)
        sign = np.maximum(drop(q), abs(q[..., 1] + 0.02) - 0.012)
        ring_ = np.maximum(abs(np.hypot(q[..., 0], q[..., 2]) - 0.155) - 0.008, abs(q[..., 1] + 0.018) - 0.006)
        return np.minimum(np.minimum(face, sign), ring_) + 0.0015 * noise(p, 60)

    def tint(v):
        q = v - (0, 0, -0.2)
        inside = drop(q) < 0.004
        c = np.tile(np.array((1.0, 0.95, 0.9)), (len(v), 1))
        c[inside & (q[:, 1] < -0.02)] = (0.55, 0.75, 1.1)  # the drop enamelled blue
        return c

    cover = build("disk lid", gilt(), [sculpt(lid, (-0.2, -0.05, -0.4), (0.2, 0.03, 0.0), 0.005, tint)])
    blue = build("drop", mat.plain(0.2, 0.9), [sculpt(lambda p: np.maximum(drop(p - (0, 0, -0.2)), abs(p[..., 1] + 0.024) - 0.01),
                                                      (-0.1, -0.05, -0.35), (0.1, 0.0, -0.05), 0.004,
                                                      lambda v: np.broadcast_to((0.08, 0.25, 0.7), v.shape))])
    blue.parent = cover
    frame = build("disk rim", gilt(), [moved(ring(0.205, 0.022, n=40), (0, 0.0, -0.2), (90, 0, 0)),
                                        moved(box((0.06, 0.03, 0.04), 0.008), (0, 0.0, 0.01))])
    hollow = build("hollow", mat.plain(0.9), [moved(tube([(0, 0.05, 0), (0, 0.15, 0)], 0.19, 24, tint=0.05), (0, 0, -0.2))])
    return group("golden disk", frame, hollow, cover), cover


def gilded_key():
    """The key behind the disk: a ring bow, a long shank and a toothed bit; along +x, bow at 0."""
    forms = [moved(ring(0.03, 0.008, n=20), (0, 0, 0), (90, 0, 0)),
             tube([(0.03, 0, 0), (0.16, 0, 0)], 0.007, 8),
             moved(box((0.025, 0.006, 0.035), 0.002), (0.145, 0, -0.022)),
             moved(box((0.012, 0.006, 0.02), 0.002), (0.12, 0, -0.015)),
             moved(ring(0.012, 0.004, n=12), (0.035, 0, 0), (0, 90, 0))]
    return build("key", gilt(), forms)


def herbs(seed=5):
    """A clump of herbs: soft stems with paired leaves and a few pale flower heads; origin the foot."""
    r = Rng(seed)
    stems, leaf_forms, flowers = [], [], []
    for k in range(26):
        a, lean = r.uniform(0, 2 * np.pi), r.uniform(0.1, 0.6)
        h = r.uniform(0.25, 0.6)
        top = vec(np.cos(a) * lean * h, np.sin(a) * lean * h * 0.5, h)
        path = spline([(0, 0, 0), top * (0.4, 0.4, 0.55) + (0, 0, 0.02), top], 12)
        stems.append(tube(path, (0.006, 0.003), 5, tint=(0.12, 0.2, 0.05)))
        clumps = [(p, 0.04, 1) for p in path[2::2]]
        leaf_forms.append(leaves(clumps, 30, seed * 50 + k, 0.075))
        flowers.append(moved(sculpt(lambda p: egg(p, (0, 0, 0), (0.018, 0.018, 0.03)) + 0.006 * noise(p, 80),
                                    (-0.03,) * 3, (0.03,) * 3, 0.004, lambda v: np.broadcast_to((0.75, 0.6, 0.9), v.shape)), top))
    v, f, c = join(leaf_forms)
    return group("herbs", build("stems", mat.plain(0.6), stems),
                 build("herb leaves", leafy(), [(v, f, c * (1.4, 1.5, 1.1))], 0),
                 build("flowers", mat.plain(0.6), flowers))


def hand_torch():
    """A torch for the chandelier: a stave with a pitch-soaked head; origin the flame's foot."""
    stick = build("torch stick", mat.wood(), [tube([(0, 0, -0.05), (0, 0, -0.55)], (0.028, 0.02), 10, tint=(0.9, 0.7, 0.5))])
    head = build("torch head", mat.plain(0.9), [moved(ring(0.032, 0.018), (0, 0, z)) for z in (-0.02, -0.05, -0.08)] +
                 [tube([(0, 0, -0.1), (0, 0, 0.0)], 0.034, 10, tint=0.05)])
    ember = build("torch embers", mat.glow(), [moved(sculpt(lambda p: egg(p, (0, 0, 0), (0.03, 0.03, 0.012)), (-0.04,) * 3, (0.04,) * 3, 0.006,
                                                            lambda v: np.broadcast_to((4.0, 1.0, 0.2), v.shape)), (0, 0, 0.0))])
    return group("torch", stick, head, ember)


# Outputs of the room's own camera ----------------------------------------------------------------


def ray_sprite(job, name, rect, a, b, width=9.0):
    """A ray of light from screen point a to b, drawn flat: a white-hot core in a red glow."""
    w, h = job.pixels(rect.size)
    y, x = np.mgrid[0:h, 0:w] / job.scale + 0.5
    x, y = x + rect.box[0], y + rect.box[1]
    a, b = np.array(a, float), np.array(b, float)
    d = b - a
    t = (((x - a[0]) * d[0] + (y - a[1]) * d[1]) / (d @ d)).clip(0, 1)
    dist = np.hypot(x - a[0] - t * d[0], y - a[1] - t * d[1])
    spread = width * (1 - 0.4 * t)
    flicker = 1 + 0.12 * np.sin(t * 40 + 0.5 * np.sin(t * 9))
    core = np.exp(-((dist / (0.2 * spread)) ** 2))
    glow = np.exp(-((dist / spread) ** 2)) * 0.45 + np.exp(-dist / (2.2 * spread)) * 0.3
    ends = step(0, 0.03, t) * step(1.0, 0.985, t) + np.exp(-np.hypot(x - b[0], y - b[1]) / 5) * 1.2
    alpha = ((core + glow) * flicker * ends).clip(0, 1)
    rgb = np.stack([np.full_like(core, 255.0), 70 + 185 * core, 40 + 200 * core], -1)
    files.save(np.dstack([rgb, alpha * 255]), job.path(name))


from kit import files  # noqa: E402


def forget_materials():
    """After a reset the area's own cached materials are gone with the scene."""
    for f in (bark, leafy, gilt, beam, hemp, glassy):
        f.cache_clear()
    treedrums.forget()


def box_camera(job, state):
    """The close-up of the cage: square on to it, its lid at the top of the frame and the bottom
    of its barred window low in the frame, the room behind."""
    m = TreeRoom.cage_pose(job, state)
    w = lambda p: np.array(m @ Vector(p))
    top, bottom, centre = w((0, -0.33, 1.3)), w((0, -0.27, 0.7)), w((0, -0.3, 0.99))
    d = 2.0
    for _ in range(6):
        cam = Camera((0, 0, 0), yaw=8, pitch=-10, focal=1000).aim(centre, 568, 268, d)
        span = cam.project(bottom)[1] - cam.project(top)[1]
        d *= span / 352
    cam = Camera((0, 0, 0), yaw=8, pitch=-10, focal=1000).aim(centre, 568, 268, d)
    print("KIT box camera: lid", cam.project(top).round(), "sill", cam.project(bottom).round(),
          "corners", cam.project(w((-0.43, -0.33, 1.26))).round(), cam.project(w((0.43, -0.33, 1.26))).round())
    return cam


def bird_camera(job):
    """The close-up of the left wall: square on to it, the shield slot at its touch area."""
    back_left = VIEW.hit(470, 420)
    left = Wall((back_left[0] - 4.2, -1.5), (back_left[0], DEPTH), 6.5, 12)
    rect = job.rect("treeroom", "treeshieldleftplacedafar.jpg", Rect(234, 230, 108, 128))
    u, z = left.at(VIEW, rect.x, rect.y, 0.05)
    slot = left.world(u, z, 0.1)
    cam = Camera((0, 0, 0), yaw=-left.yaw + 14, pitch=-6, focal=1000)
    target = job.areas("treeroombird")[1]
    cam.aim(slot, target.x, target.y, 3.25)
    print("KIT bird camera at", cam.pos.round(2), "slot at", cam.project(slot).round())
    return cam


def tree_camera():
    """The close-up of the trunk: from the room's middle, the trunk filling the frame."""
    foot = VIEW.hit(*TRUNK_AT)
    foot[1] = min(foot[1], 5.4)
    axis = foot + (0.12 * np.sin(1.0 * 0.9), 0, 1.0)
    yaw = np.degrees(np.arctan2(foot[0] - 0.2, foot[1] - 1.6))
    cam = Camera((0, 0, 0), yaw=yaw, pitch=-14, focal=800).aim(axis, 660, 300, 3.3)
    print("KIT tree camera at", cam.pos.round(2), "yaw", round(yaw, 1))
    return cam
