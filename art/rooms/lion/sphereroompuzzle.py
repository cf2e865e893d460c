"""The disc mechanism close up, on the sphere room's back wall: a round brass face, the stone disc
in its middle with a cross groove and four gem seats, the right lever on its curved guide, the arc
of four lamps on the left, and the fang's little shrine on the right whose two doors open when the
mechanism is solved.

The close-up looks square at the hub's mechanism, one unit S metres on the wall, so its stones are
the hub's own. The face, the lamps and the fang's frames are cut from one set; the disc, its gem
and the lever turn in play, so they are rendered on their own in an even light."""

import numpy as np

from kit import files
from kit.blender import *
from kit.blender.output import ALL_PASSES, denoise, trace
from kit.blender.overlay import patch_over
from lionset import buff, fang_form, puzzle_gem
from sphereset import D, HALF, VIEW, PUZZLE, fills, torchlight

SCENE = "sphereroompuzzle"
BASE = "sphereroompuzzle.jpg"
S = 0.00216  # metres a close-up unit on the wall
CENTRE = VIEW.hit(*PUZZLE, origin=(0, D - 0.05, 0), normal=(0, 1, 0)) + vec(0, -0.03, 0)
CAM = Camera(CENTRE - vec(0, 800 * S, 0), focal=800)
FACE_R, DISC_R, SEAT = 192, 136, 90  # units
LAMPS = [(410, 326), (408, 286), (424, 248), (454, 220)]
FANG = (717, 374)  # the shrine, right of the clip's middle: the disc covers the clip's left
DOOR_OPEN = [0, 22, 50, 76, 90, 90]  # the fang doors, degrees, for the face and frames 1 to 5
BRASS = (0.66, 0.5, 0.25)


def u(x, y, out=0.0):
    """World point of close-up unit (x, y), `out` metres proud of the face's back."""
    return CENTRE + vec((x - 568) * S, -out, -(y - 320) * S)


def local(x, y, out=0.0):
    return vec((x - 568) * S, -out, -(y - 320) * S)


def coin(radius, front, back, n=96, tint=1):
    """A disc facing the viewer from `back` to `front` metres out."""
    return tube([(0, -back, 0), (0, -front, 0)], radius, n, tint=tint)


def bead(radius, wire, out, n=96):
    return moved(ring(radius, wire, n=n), (0, -out, 0), (90, 0, 0))


# The parts ------------------------------------------------------------------------------------


def face():
    """The brass face, its back on the wall: a beaded rim, a sunk ring for the lamps and the
    shrine, a lip round the disc's well. Origin at the centre of its back."""
    R, r = FACE_R * S, DISC_R * S
    plate = [coin(R - 0.006, 0.028, 0.0, 128, BRASS), coin(R - 0.03, 0.034, 0.02, 128, BRASS)]
    rims = [bead(R - 0.012, 0.011, 0.032, 128), bead(r + 0.012, 0.008, 0.036, 96),
            bead(R - 0.046, 0.003, 0.035, 128)]
    studs = [moved(sculpt(lambda p: egg(p, (0, 0, 0), (0.007, 0.005, 0.007)), (-0.009,) * 3, (0.009,) * 3, 0.002),
                   ((R - 0.03) * np.sin(t), -0.038, (R - 0.03) * np.cos(t))) for t in np.radians(np.arange(0, 360, 30) + 15)]
    well = [coin(r + 0.004, 0.03, 0.026, 96, 0.05)]
    return group("face",
                 build("face brass", mat.brass(), plate + rims + studs),
                 build("face well", mat.plain(0.8), well))


def lamp(k, lit):
    """Lamp k on the face: a brass cup holding a glass drop, dark amber, or glowing when lit."""
    x, y = LAMPS[k]
    at = local(x, y, 0.036)
    cup = [moved(ring(11 * S, 2.6 * S, n=24), at + vec(0, -0.004, 0), (90, 0, 0)),
           moved(coin(13 * S, 0.006, 0.0, 24, BRASS), at)]
    def tint(v):
        if not lit:
            return np.broadcast_to((0.3, 0.13, 0.03), v.shape)
        # hot and pale in the middle, deep amber toward the rim
        front = (-v[:, 1] / (8 * S)).clip(0, 1)[:, None]
        return np.array((0.8, 0.25, 0.03)) * (0.3 + 0.95 * front**2)

    drop = sculpt(lambda p: egg(p, (0, 0, 0), (9.5 * S, 8 * S, 12 * S)), (-14 * S,) * 3, (14 * S,) * 3, 1.6 * S, tint)
    glass = build(f"lamp {k + 1}", mat.glow() if lit else mat.plain(0.12, 0.9), [moved(drop, at + vec(0, -0.01, 0))])
    return group(f"lamp cup {k + 1}", build(f"lamp brass {k + 1}", mat.brass(), cup), glass)


class Shrine:
    """The fang's shrine on the face's right: a little brass box standing out from the face, its
    dark niche holding the fang point down, and two doors hinged at its front sides that swing
    out toward the viewer."""

    W, H, DEEP = 24, 76, 0.035  # the niche in units, the box's depth in metres

    def __init__(self):
        w, h, d = self.W * S, self.H * S, self.DEEP
        at = local(*FANG, 0.034)
        t = 0.005
        walls = [moved(box((t, d, h + 2 * t), 0.0015, BRASS), at + vec(sx * (w + t) / 2, -d / 2, 0)) for sx in (-1, 1)]
        walls += [moved(box((w + 2 * t, d, t), 0.0015, BRASS), at + vec(0, -d / 2, sz * (h + t) / 2)) for sz in (-1, 1)]
        path = np.array([(-w / 2 - t, 0, -h / 2 - t), (w / 2 + t, 0, -h / 2 - t), (w / 2 + t, 0, h / 2 + t), (-w / 2 - t, 0, h / 2 + t)])
        bead_ = [tube(path + at + vec(0, -d, 0), 0.0035, 6, tint=BRASS, closed=True)]
        niche = [moved(box((w, 0.004, h), 0.001, (0.09, 0.045, 0.035)), at + vec(0, -0.001, 0))]
        self.parts = [build("shrine box", mat.brass(), walls + bead_), build("shrine niche", mat.plain(0.9), niche)]
        v, f, c = fang_form(h * 0.88, 0.02)
        v = v * (1, 0.55, 1)
        self.fang = build("fang", mat.bone(), [moved((v, f, c), at + vec(0, -0.014, h * 0.44))])
        self.doors = []
        for side in (-1, 1):
            leaf = moved(box((w / 2 + t - 0.0008, 0.004, h + 2 * t), 0.0012, (0.66, 0.5, 0.25)), (-side * (w / 2 + t) / 2, -0.002, 0))
            knob = moved(sculpt(lambda p: egg(p, (0, 0, 0), (0.0035,) * 3), (-0.005,) * 3, (0.005,) * 3, 0.0012),
                         (-side * (w / 2 + t - 0.005), -0.006, 0))
            # half the outline of a fang on each door, whole when they are shut
            edge = np.array([(8, -28), (7.5, -11), (5.5, 6), (2.5, 21), (0, 29)]) * (-side, 1)
            line = tube(spline([(x + side * (w / 2 + t) / S, 0, -y) for x, y in edge], 12) * (S, 1, S) + (0, -0.0045, 0),
                        1.7 * S, 6, tint=(0.8, 0.62, 0.32))
            hinge = group(f"shrine hinge {side}", build(f"shrine door {side}", mat.brass(), [leaf, knob]),
                          build(f"shrine mark {side}", mat.brass(), [line]))
            hinge.location = at + vec(side * (w / 2 + t), -d - 0.002, 0)
            self.doors.append((side, hinge))
        self.open(0)

    def open(self, angle):
        for side, hinge in self.doors:
            hinge.rotation_euler = (0, 0, np.radians(side * angle))


def rail():
    """The right lever's curved guide on the wall, with a stop at rest and one when pulled."""
    t = np.radians(np.linspace(34, 100, 40))
    r = 244 * S
    path = np.c_[r * np.sin(t), 0 * t - 0.012, r * np.cos(t)]
    parts = [tube(path, 0.011, 8, flat=0.5, tint=BRASS)]
    for a in (38, 96):
        a = np.radians(a)
        parts.append(moved(box((0.026, 0.03, 0.024), 0.004, BRASS), (r * np.sin(a), -0.02, r * np.cos(a)), (0, -np.degrees(a), 0)))
    for a in (48, 86):
        a = np.radians(a)
        parts.append(moved(sculpt(lambda p: egg(p, (0, 0, 0), (0.008,) * 3), (-0.01,) * 3, (0.01,) * 3, 0.002),
                           ((r + 0.016) * np.sin(a), -0.012, (r + 0.016) * np.cos(a))))
    return build("lever guide", mat.brass(), parts)


def left_lever():
    """The second lever, at rest up to the left. Only what stands out beyond the face is drawn:
    in play it never leaves its rest."""
    shaft = [tube([(0, -0.03, 186 * S), (0, -0.03, 272 * S)], 8 * S, 10)]
    collar = [tube([(0, -0.03, 198 * S), (0, -0.03, 212 * S)], 10 * S, 12)]
    grip = sculpt(lambda p: melt(0.01, egg(p, (0, -0.03, 292 * S), (15 * S, 12 * S, 20 * S)),
                                 egg(p, (0, -0.03, 270 * S), (9 * S, 8 * S, 8 * S))),
                  (-0.05, -0.08, 250 * S), (0.05, 0.02, 318 * S), 1.5 * S)
    g = group("left lever", build("left lever shaft", mat.iron(0.35), [(v, f, 0.45) for v, f, _ in shaft + collar]),
              build("left lever grip", mat.brass(), [grip]))
    g.rotation_euler = (0, np.radians(-45), 0)
    return g


def lever():
    """The lever pointing straight up from the face's centre: an iron shaft leaving the face
    through a collar, a brass grip at its end. Origin at the pivot."""
    shaft = [tube([(0, -0.03, 120 * S), (0, -0.03, 272 * S)], 8 * S, 10)]
    collar = [moved(tube([(0, -0.03, 198 * S), (0, -0.03, 212 * S)], 10 * S, 12), (0, 0, 0))]
    grip = sculpt(lambda p: melt(0.01, egg(p, (0, -0.03, 292 * S), (15 * S, 12 * S, 20 * S)),
                                 egg(p, (0, -0.03, 270 * S), (9 * S, 8 * S, 8 * S))),
                  (-0.05, -0.08, 250 * S), (0.05, 0.02, 318 * S), 1.5 * S)
    return group("lever", build("lever shaft", mat.iron(0.35), [(v, f, 0.45) for v, f, _ in shaft + collar]),
                 build("lever grip", mat.brass(), [grip]))


def rotater():
    """The turning disc: dark veined stone in a brass band, a cross groove and four brass seats
    90 units out. Origin at its centre, its back at y = 0."""
    r = DISC_R * S

    def tint(v):
        n = noise(v * 8, 3, 3)
        veins = np.exp(-((noise(v * (8, 8, 16), 2.2, 3)) / 0.05) ** 2)
        c = np.array((0.075, 0.07, 0.08)) * (0.8 + 0.4 * n)[:, None]
        return c + 0.3 * veins[:, None] * (0.9, 0.78, 0.55)

    stone_ = sculpt(lambda p: np.maximum(np.hypot(p[..., 0], p[..., 2]) - (r - 0.012), abs(p[..., 1] + 0.012) - 0.012)
                    + 0.0006 * noise(p, 200, 2), (-r, -0.03, -r), (r, 0.005, r), 1.6 * S, tint)
    band = [bead(r - 0.008, 0.008, 0.022, 96), coin(r - 0.001, 0.016, 0.0, 96, BRASS)]
    g = 0.024  # the groove's width
    groove = [moved(box((2 * (SEAT - 4) * S, 0.006, g), 0.002, 0.05), (0, -0.022, 0)),
              moved(box((g, 0.006, 2 * (SEAT - 4) * S), 0.002, 0.05), (0, -0.022, 0))]
    edges = []
    for sx, sz in ((1, 0), (0, 1)):
        for k in (-1, 1):
            edges.append(moved(box((2 * SEAT * S if sx else 0.005, 0.004, 0.005 if sx else 2 * SEAT * S), 0.001, BRASS),
                               (k * (g / 2 + 0.002) * sz, -0.025, k * (g / 2 + 0.002) * sx)))
    seats = []
    for dx, dz in ((0, 1), (1, 0), (0, -1), (-1, 0)):
        c = vec(dx, 0, dz) * SEAT * S
        seats += [moved(ring(20 * S, 3.2 * S, n=32), c + vec(0, -0.026, 0), (90, 0, 0)),
                  moved(coin(19 * S, 0.022, 0.018, 32, (0.4, 0.3, 0.15)), c)]
    boss = [moved(sculpt(lambda p: egg(p, (0, 0, 0), (0.014, 0.008, 0.014)), (-0.016,) * 3, (0.016,) * 3, 0.002), (0, -0.026, 0))]
    return group("disc",
                 build("disc stone", mat.stone(), [stone_], 0),
                 build("disc brass", mat.brass(), band + seats + boss + edges),
                 build("disc groove", mat.plain(0.85), groove))


# The set --------------------------------------------------------------------------------------


class Mechanism:
    """The close-up's set: the wall, the guide, and the face with its lamps and shrine (the face
    only casts its shadow when `face` is off)."""

    def __init__(self, job, face_=True, lit=()):
        reset()
        CAM.use()
        buff(Wall((-HALF, D), (HALF, D), 4.2, 71).build(depth=0.3))
        put(rail(), CENTRE)
        # the left lever's guide, the right one's mirror
        put(rail(), CENTRE).scale = (-1, 1, 1)
        left_lever().location = CENTRE
        self.face = group("mechanism", face(), *[lamp(k, k in lit) for k in range(4)])
        self.shrine = Shrine()
        self.face_parts = [self.face, *self.shrine.parts, self.shrine.fang] + [h for _, h in self.shrine.doors]
        for ob in [self.face, *self.shrine.parts, self.shrine.fang] + [h for _, h in self.shrine.doors]:
            if ob.parent is None:
                ob.location = Vector(CENTRE) + ob.location
        if not face_:
            for ob in self.face_parts:
                for o in [ob, *ob.children_recursive]:
                    o.visible_camera = False
        # The left torch above, the right one far off, the room's warm and cool fills.
        torchlight(job)
        fills()
        light(CENTRE + vec(0.3, -1.2, 0.4), (1, 0.82, 0.62), 6, 0.5)


def cut(job, name, base, rect):
    """A crop of the frame of `base` with the set as it stands, graded in the whole frame, with
    no fading at its border (the game masks it). Returns the whole frame with it pasted in."""
    stored = np.load(job.passes(base))
    colour, air, exposure = stored["colour"].copy(), stored["air"], float(stored["exposure"])
    x0, y0, x1, y1 = job.pixels(rect.box)
    h, w = colour.shape[1:]
    a, b, right, bottom = max(x0 - 16, 0), max(y0 - 16, 0), min(x1 + 16, w), min(y1 + 16, h)
    colour[:, b:bottom, a:right] = denoise(trace(job, ALL_PASSES, (a, b, right, bottom), size=(w, h)))
    frame = grade(colour + air, job.scale, exposure)
    files.save(frame[y0:y1, x0:x1], job.path(name))
    out = files.load(job.path(base))[..., :3].copy()
    out[y0:y1, x0:x1] = files.load(job.path(name))[..., :3]
    return out


@picture("sphereroompuzzle.jpg", scene=SCENE, emitters="sphereroom")
def wall(job):
    """The wall, the right lever's guide, the left lever at rest on its own, the face only as the
    shadow it throws."""
    Mechanism(job, face_=False)
    background(job, BASE)


@picture("spherepuzzleface.jpg", "splight{1-4}.jpg", "spherepuzzleanim{1-5}.jpg",
         scene=SCENE, kind="patch", base="sphereroompuzzle.jpg", emitters="sphereroom")
def faces(job):
    """The face with its lamps dark and the shrine shut; each lamp lit; the shrine opening, the
    fang waiting, and the niche empty."""
    m = Mechanism(job)
    frame = cut(job, "spherepuzzleface.jpg", BASE, job.rect(SCENE, "spherepuzzleface.jpg"))
    rect = job.rect(SCENE, "spherepuzzleanim1.jpg")
    # A warm light wakes inside the shrine as its doors open; the empty niche is dark again.
    inside = light(u(FANG[0], FANG[1] - 8, 0.034 + 0.03), (1, 0.8, 0.55), 0, 0.012)
    for k in range(1, 6):
        m.shrine.open(DOOR_OPEN[k])
        m.shrine.fang.hide_render = k == 5
        inside.data.energy = (0, 0.012, 0.025, 0.037, 0.05, 0.012)[k]
        patch_over(job, f"spherepuzzleanim{k}.jpg", BASE, rect, frame, 4)
    m = Mechanism(job, lit=range(4))
    for k in range(4):
        name = f"splight{k + 1}.jpg"
        patch_over(job, name, BASE, job.rect(SCENE, name), frame, 6)


def even_light(at):
    """A soft light from straight in front and a little above, for the parts that turn in play,
    so their shading does not swing round with them."""
    light(at + vec(-0.3, -1.4, 0.5), (1, 0.84, 0.64), 30, 0.9)
    light(at + vec(0.4, -1.2, -0.2), (1, 0.8, 0.6), 12, 0.9)
    light(at + vec(0, -0.6, 1.2), (0.55, 0.65, 1), 10, 0.6)


@picture("spherepuzzlerotater.jpg", "spherepuzzlelever.png", "spherepuzzlegem.png",
         scene=SCENE, kind="sprite", engine="blender")
def turning(job):
    """The disc square on (saved on the face's dark so its mask edge blends), the lever upright
    with its pivot 220 units below the picture's middle, and the gem in its bezel."""
    reset()
    Camera((0, -4000 * S, 0), focal=4000, size=(272, 272)).use()
    rotater()
    even_light(vec(0, 0, 0))
    c = trace(job, ["Image"], samples=job.samples * 3, size=job.pixels((272, 272)))["Image"]
    alpha = c[3].clip(0, 1)
    rgb = grade(c[:3] / np.maximum(c[3], 1e-4), job.scale, frame=False)
    files.save(rgb * alpha[..., None] + np.array((30, 22, 14)) * (1 - alpha[..., None]), job.path("spherepuzzlerotater.jpg"))

    reset()
    Camera((0, -4000 * S, 220 * S), focal=4000, size=(44, 188)).use()
    lever()
    even_light(vec(0, 0, 220 * S))
    sprite(job, "spherepuzzlelever.png", size=job.pixels((44, 188)))

    reset()
    view = Camera((0, -0.6, 0), focal=900, size=(88, 88)).use()
    g = puzzle_gem(1.0)
    view.fit(g, Rect(44, 44, 88, 88), 0.92, origin=(0, 0, 0), normal=(0, 1, 0))
    icon_rig()
    sprite(job, "spherepuzzlegem.png", size=job.pixels((44, 44)))
