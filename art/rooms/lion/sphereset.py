"""The sphere of the sphere room: a globe of dark veined stone on a lion-footed stand, a brass band
round its middle carrying four medallions, the clue to the disc mechanism. Each medallion is a
little dial with a cross groove and four seats, a red gem in the seat the mechanism wants at that
step, and the step's number cut beneath it in strokes, one to four, left to right.
"""

from kit.blender import *
from kit.emitters import emitters
from lionset import buff, gem_form

RADIUS = 0.5
# Where the gem stands in each step's medallion, on the screen: bottom, top, left, right.
PLACES = ["bottom", "top", "left", "right"]
OFFSET = {"top": (0, 1), "right": (1, 0), "bottom": (0, -1), "left": (-1, 0)}
ANGLES = (-45, -15, 15, 45)  # the medallions round the band, degrees from the front


def medallion(step, place):
    """One medallion facing -y, centre at the origin: rim, cross groove, four seats, the gem."""
    r = 0.092
    brass = [tube([(0, 0.012, 0), (0, 0, 0)], r, 40, tint=(0.7, 0.52, 0.26)),
             moved(ring(r, 0.008, n=40), (0, -0.004, 0), (90, 0, 0))]
    for dx, dz in OFFSET.values():
        brass.append(moved(ring(0.014, 0.004, n=16), (dx * 0.056, -0.004, dz * 0.056), (90, 0, 0)))
    groove = [moved(box((0.13, 0.004, 0.014), 0.001, 0.05), (0, -0.001, 0)),
              moved(box((0.014, 0.004, 0.13), 0.001, 0.05), (0, -0.001, 0))]
    dx, dz = OFFSET[place]
    gem = moved(gem_form(0.022, 0.018, (0.95, 0.06, 0.04)), (dx * 0.056, -0.006, dz * 0.056))
    # The step's number in strokes, cut in a small brass tablet below.
    strokes = [moved(box((0.01, 0.006, 0.04), 0.002, 0.03), (0.022 * (k - (step - 1) / 2), -0.008, -0.145)) for k in range(step)]
    tablet = moved(box((0.11, 0.012, 0.06), 0.005, (0.75, 0.56, 0.28)), (0, 0.0, -0.145))
    return group(f"medallion {step}",
                 build("medallion", mat.brass(), brass + [tablet]),
                 build("medallion groove", mat.plain(0.9), groove + strokes),
                 build("medallion gem", mat.plain(0.08, 0.9), [gem]))


def globe():
    """The stone globe, its band and medallions; centre at the origin."""
    r = RADIUS

    def field(p):
        return np.linalg.norm(p, axis=-1) - r + 0.004 * noise(p, 12, 2)

    def tint(v):
        n = noise(v, 3, 3)
        veins = np.exp(-((noise(v * (1, 1, 2.2), 2.2, 3)) / 0.05) ** 2)
        c = np.array((0.26, 0.24, 0.27)) * (0.85 + 0.3 * n)[:, None]
        return c + 0.25 * veins[:, None] * (0.9, 0.8, 0.6)

    body = build("globe", mat.stone(), [sculpt(field, (-r - 0.02,) * 3, (r + 0.02,) * 3, 0.008, tint)], 0)
    a = np.linspace(0, 2 * np.pi, 121)
    band = build("band", mat.brass(), [tube(np.c_[(r + 0.004) * np.sin(a), -(r + 0.004) * np.cos(a), 0 * a - 0.075], (0.012, 0.012), 8, flat=5.5, tint=(0.7, 0.52, 0.26), closed=True),
                                       tube(np.c_[(r + 0.006) * np.sin(a), -(r + 0.006) * np.cos(a), 0 * a + 0.0], 0.006, 6, tint=(0.7, 0.52, 0.26), closed=True),
                                       tube(np.c_[(r + 0.006) * np.sin(a), -(r + 0.006) * np.cos(a), 0 * a - 0.15], 0.006, 6, tint=(0.7, 0.52, 0.26), closed=True)])
    parts = [body, band]
    for step, (angle, place) in enumerate(zip(ANGLES, PLACES), 1):
        m = medallion(step, place)
        t = np.radians(angle)
        m.location = ((r + 0.012) * np.sin(t), -(r + 0.012) * np.cos(t), 0.07)
        m.rotation_euler = (0, 0, t)
        parts.append(m)
    return group("sphere", *parts)


def stand():
    """A squat carved pedestal with four lion's paws; top at z = 0."""
    top = build("stand top", mat.stone(), [moved(tube([(0, 0, -0.12), (0, 0, 0)], 0.3, 32, tint=(0.5, 0.42, 0.33)), (0, 0, 0))])
    shaft = build("stand", mat.stone(), [tube([(0, 0, -0.95), (0, 0, -0.12)], (0.2, 0.16, 0.22), 24, tint=(0.46, 0.39, 0.3))])
    paws = []
    for k in range(4):
        t = np.radians(45 + 90 * k)
        c = vec(0.26 * np.sin(t), -0.26 * np.cos(t), -0.95)
        paws.append(sculpt(lambda p, c=c: melt(0.03, egg(p, c, (0.1, 0.1, 0.07)),
                                                *[egg(p, c + (0.09 * np.sin(t + d), -0.09 * np.cos(t + d), -0.02), (0.035, 0.035, 0.04)) for d in (-0.45, -0.15, 0.15, 0.45)]),
                           c - 0.16, c + 0.16, 0.01, lambda v: np.broadcast_to((0.5, 0.42, 0.32), v.shape)))
    return group("pedestal", top, shaft, build("paws", mat.stone(), paws))


# The sphere room ----------------------------------------------------------------------------------

D = 4.6  # the back wall
HALF = 3.4
VIEW = Camera((0, 0, 1.45), focal=580)
COMPARTMENT = (758, 271)
PUZZLE = (371, 271)
SPHERE = (564, 291)


def fills():
    """The warm light from behind the eye and the cool one from high on the right, which every
    view of the room has."""
    light(VIEW.pos + (0.6, -0.6, 1.3), (1, 0.72, 0.48), 80, 1.2)
    light((2.6, 2.2, 3.2), (0.42, 0.58, 1), 40, 0.8)


def flames(job):
    """The flames the room burns on its two torches, left then right."""
    fires = sorted((e for e in emitters(job, "sphereroom") if "fire" in e.types), key=lambda e: e.x)
    return [e.centre for e in fires]


def torchlight(job):
    """The two torches' light, for the close-ups that leave the torches out of view."""
    for x, y in flames(job):
        flame = VIEW.hit(x, y, (0, D - 0.26, 0), (0, 1, 0))
        light(flame + vec(0, -0.2, 0.15), TORCH, 70, 0.07, soften=0.55)


class SphereRoom:
    """The sphere room in one state: `glow` brightens one torch ("left" or "right"); `open` shows
    the compartment's door swung open."""

    def __init__(self, job, glow=None, open_=False):
        self.objects = {}
        back = Wall((-HALF, D), (HALF, D), 4.2, 71)
        buff(back.build(depth=0.3))
        buff(Wall((-HALF, 0.2), (-HALF, D), 4.2, 72).build())
        buff(Wall((HALF, D), (HALF, 0.2), 4.2, 73).build())
        flagstones(-HALF - 0.2, 0.2, HALF + 0.2, D + 0.2, 74)
        build("ceiling", mat.plain(0.9), [moved(box((2 * HALF + 1, D + 1, 0.2), tint=0.08), (0, D / 2, 4.3))])
        plane = dict(origin=(0, D - 0.05, 0), normal=(0, 1, 0))
        for (x, y), side in zip(flames(job), ("left", "right")):
            power = 70 * (1.7 if glow == side else 1.0)
            put(torch(power), VIEW.hit(x, y, (0, D - 0.26, 0), (0, 1, 0)))
        self.disc_mechanism(VIEW.hit(*PUZZLE, **plane))
        self.compartment(VIEW.hit(*COMPARTMENT, **plane), open_)
        # The globe on its stand, out from the wall: the globe fills the touch area, the stand
        # carries it down to the floor.
        g = put(globe(), (0, D - 0.75, 1.6))
        VIEW.fit(g, Rect(SPHERE[0], SPHERE[1], 150, 160), 0.96, origin=(0, D - 0.75, 0), normal=(0, 1, 0))
        bottom = g.location[2] - RADIUS * g.scale[0]
        st = put(stand(), (g.location[0], g.location[1], bottom + 0.03))
        st.scale = (g.scale[0] * 1.1, g.scale[0] * 1.1, (bottom + 0.03) / 0.95)
        self.objects["sphere"] = g
        straw(vec(-2.3, D - 0.5, 0), 0.5, 100, 5)
        fills()
        light((0, D - 2.4, 2.8), (1, 0.7, 0.45), 25, 0.6)

    def disc_mechanism(self, at):
        """The disc mechanism's round brass face on the wall, its disc, the arc of lamps and the
        right lever, as the close-up has them."""
        r = 0.42
        face = [moved(tube([(0, 0.03, 0), (0, 0, 0)], r, 48, tint=(0.6, 0.44, 0.22)), (0, 0, 0)),
                moved(ring(r, 0.014, n=48), (0, -0.005, 0), (90, 0, 0))]
        disc_ = [moved(tube([(0, 0.02, 0), (0, 0, 0)], 0.2, 40, tint=(0.36, 0.3, 0.24)), (0, -0.02, 0))]
        groove = [moved(box((0.36, 0.01, 0.04), 0.003, 0.06), (0, -0.041, 0)),
                  moved(box((0.04, 0.01, 0.36), 0.003, 0.06), (0, -0.041, 0))]
        lamps = [moved(gem_form(0.03, 0.03, (0.25, 0.2, 0.12)), (-0.3 * np.cos(t), -0.01, 0.3 * np.sin(t)))
                 for t in np.radians((50, 20, -10, -40))]
        lever = [tube([(0.28, -0.02, 0.28), (0.45, -0.08, 0.5)], 0.018, 8), moved(egg_form_(0.04), (0.45, -0.08, 0.5))]
        ob = group("disc mechanism",
                   build("disc face", mat.brass(), face),
                   build("disc", mat.stone(), disc_),
                   build("disc groove", mat.plain(0.9), groove),
                   build("disc lamps", mat.plain(0.2, 0.8), lamps),
                   build("disc lever", mat.iron(0.5), [(v, f, 0.45) for v, f, _ in lever]))
        ob.location = at
        VIEW.fit(ob, Rect(*PUZZLE, 126, 126), 0.96, origin=(0, D - 0.05, 0), normal=(0, 1, 0))
        self.objects["disc mechanism"] = ob

    def compartment(self, at, open_):
        """A wooden compartment let into the wall, its lever on the left."""
        w, h = 0.62, 0.56
        case = [moved(box((w + 0.1, 0.06, h + 0.1), 0.01, (0.45, 0.3, 0.18)), (0, 0.0, 0))]
        inside = [moved(box((w, 0.02, h), 0.004, 0.04), (0, -0.031, 0))]
        door = build("compartment door", mat.wood(), [moved(box((w / 5 - 0.008, 0.04, h), 0.005, (0.6, 0.42, 0.26)), (-w / 2 + (k + 0.5) * w / 5, 0, 0)) for k in range(5)])
        straps = build("compartment straps", mat.iron(0.6), [moved(box((w, 0.01, 0.05), 0.003, 0.45), (0, -0.025, z)) for z in (-0.18, 0.18)]
                       + [moved(box((0.05, 0.02, 0.1), 0.004, 0.45), (0.26, -0.03, 0))])
        hinge = group("compartment leaf", door, straps)
        for c in (door, straps):
            c.location = (w / 2, 0, 0)
        hinge.location = (-w / 2, -0.06, 0)
        hinge.rotation_euler = (0, 0, np.radians(-100 if open_ else 0))
        body = group("compartment", build("compartment case", mat.wood(), case), build("compartment inside", mat.plain(0.9), inside), hinge)
        lever = build("compartment lever", mat.iron(0.5), [(v, f, 0.45) for v, f, _ in [tube([(-w / 2 - 0.1, -0.04, -0.2), (-w / 2 - 0.1, -0.12, 0.2)], 0.016, 8)]])
        lever.parent = body
        body.location = at + vec(0, -0.03, 0)
        self.objects["compartment"] = body


def egg_form_(r):
    return sculpt(lambda p: egg(p, (0, 0, 0), (r, r, r)), (-r * 1.2,) * 3, (r * 1.2,) * 3, r / 4)
