"""The eye on the newel, close up: the same carving the landings show (a bronze almond about a
ring, on a dressed slab), seen square on and near. A gem on a pivot points from its middle; the
centre boss carries the emblem of the window the eye opens; a rune stone stands in a niche to
each side. Dark, a torch lights it from below right; lit, the moonbeam from the open window falls
on it from the upper left."""

from dataclasses import dataclass

from kit.blender import *

from kit.glyphs import spiral as glyphs
from spiralset import glyph_tubes, on_face

SCENE_OF = {1: "spiraleyeone", 2: "spiraleyetwo", 3: "spiraleyethree"}
FOCAL, DISTANCE = 800, 1.0
PIVOT = (567, 285)
CENTRE_AT = (567, 303)
STONES_AT = ((258, 302), (882, 302))
TIP = 157  # screen units from pivot to the gem's tip


@dataclass
class EyeState:
    emblem: int = 2  # the emblem in the centre (0: none)
    lit: bool = False
    runes: tuple = (0, 0)  # the runes carved on the left and right stones (0: none)
    locked: tuple = (False, False)


def eye_camera():
    return Camera((0, -DISTANCE, 0), 0, 0, FOCAL)


def face(cam, x, y, out=0.0):
    """The point of the eye's face (y = -out) seen at screen x, y."""
    return cam.hit(x, y, origin=(0, -out, 0), normal=(0, 1, 0))


RIGHT, UP, OUT = vec(1, 0, 0), vec(0, 0, 1), vec(0, -1, 0)


class Eye:
    def __init__(self, job, state=EyeState()):
        self.job, self.state, self.objects = job, state, {}
        cam = Camera.active
        self.cam = cam
        self.centre = face(cam, *PIVOT)
        self.build()

    def build(self):
        s, cam = self.state, self.cam
        c = self.centre
        back = Wall((-2.5, 0.12), (2.5, 0.12), 3.0, 91)
        wall = back.build()
        wall.location = (0, 0, -1.5)
        # The slab the eye is carved in.
        slab = stone((1.32, 0.1, 0.78), 31, cam.grain(c, 0.7), 0.4, 3, 0.02)
        put(build("panel", mat.stone(), [(slab[0], slab[1], vec(0.4, 0.38, 0.34))]), c + (0, 0.05, 0))
        forms = []
        for sgn in (1, -1):
            a = np.linspace(-1, 1, 60)
            lid = c + np.outer(a * 0.36, RIGHT) + np.outer(sgn * 0.25 * (1 - a * a), UP) + OUT * 0.03
            forms.append(tube(lid, 0.026, 10, 0.7, 0.9))
        forms.append(on_face(ring(0.19, 0.016, n=48), c + OUT * 0.035, RIGHT, UP, OUT))
        forms.append(on_face(ring(0.052, 0.01, n=28), face(cam, *CENTRE_AT, 0.05), RIGHT, UP, OUT))
        self.objects["eye"] = build("eye", mat.brass(), forms, 40)
        ball = sculpt(lambda g: egg(g, vec(0, 0, -0.1), vec(0.19, 0.19, 0.14)), (-0.22,) * 3, (0.22,) * 3, 0.01)
        iris = (ball[0] @ np.c_[RIGHT, UP, OUT].T + c + OUT * 0.0, ball[1], vec(0.3, 0.29, 0.27))
        build("iris", mat.stone(), [iris])
        # The centre boss with its emblem.
        boss_at = face(cam, *CENTRE_AT, 0.045)
        boss = [on_face(tube([(0, 0, -0.02), (0, 0, 0.0)], 0.058, 32, 1, 0.6), boss_at, RIGHT, UP, OUT)]
        if s.emblem:
            boss += glyph_tubes(glyphs.emblem(s.emblem), (1, 1), boss_at + OUT * 0.004, RIGHT, UP, 0.092, 0.005, 1.4)
        self.objects["centre"] = build("centre", mat.brass(), boss, 40)
        # The niches and their stones.
        self.stones = []
        for side, at_screen in enumerate(STONES_AT):
            at = face(cam, *at_screen, 0.02)
            niche = stone((0.26, 0.12, 0.32), 40 + side, cam.grain(at, 0.3), 0.3, 3)
            put(build("niche", mat.stone(), [(niche[0], niche[1], vec(0.16, 0.15, 0.14))]), at + (0, 0.06, 0))
            block = stone((0.19, 0.08, 0.24), 50 + side, cam.grain(at, 0.3), 0.4, 3, 0.012)
            parts = [put(build("runestone", mat.stone(), [(block[0], block[1], vec(0.5, 0.47, 0.42))]), at)]
            k = s.runes[side]
            if k:
                lock = s.locked[side]
                tint = vec(1.0, 0.5, 0.16) * 2.2 if lock else vec(0.9, 0.86, 0.74)
                strokes = glyph_tubes(glyphs.rune(k), glyphs.rune_box(k), at + OUT * 0.045, RIGHT, UP, 0.2, 0.008, tint)
                ob = build("rune", mat.glow() if lock else mat.plain(0.5), strokes, 40)
                parts.append(ob)
                if lock:
                    # Shot bolts of iron across the stone, top and bottom: locked.
                    bolts = [on_face(box((0.26, 0.03, 0.022), 0.006, 0.5), at + UP * z + OUT * 0.05, RIGHT, UP, OUT)
                             for z in (-0.1, 0.1)]  # fmt: skip
                    bolts += [on_face(box((0.03, 0.05, 0.05), 0.008, 0.5), at + UP * z + RIGHT * x + OUT * 0.05, RIGHT, UP, OUT)
                              for z in (-0.1, 0.1) for x in (-0.13, 0.13)]  # fmt: skip
                    parts.append(build("bolts", mat.iron(0.25), bolts, 40))
                    parts.append(light(at + OUT * 0.12, (1, 0.55, 0.2), 0.25, 0.03))
            self.stones.append(parts)
        self.lights()

    def lights(self):
        c = self.centre
        # The torch always; the moonbeam, falling off well inside the lit picture, when lit.
        light(c + vec(1.1, -0.9, -0.7), TORCH, 50, 0.08, haze=1)
        light(c + vec(-1.0, -1.2, 0.6), (0.4, 0.5, 0.9), 12, 0.5)
        if self.state.lit:
            light(c + vec(-3, -4, 5), (0.5, 0.66, 1), 1300, 0.1, c, 8, haze=5)


def gem(job, name):
    """The pointer alone, upright, on a clear ground: a bronze needle with a red gem at its tip
    and a ring at the pivot, 70 % of the way down."""
    w, h = 36, 224
    view = Camera((0, -1.0, 0), 0, 0, 1000, size=(w, h)).use()
    top = view.hit(w / 2, 6, origin=(0, 0, 0), normal=(0, 1, 0))
    pivot = view.hit(w / 2, h * 0.7, origin=(0, 0, 0), normal=(0, 1, 0))
    foot = view.hit(w / 2, h - 4, origin=(0, 0, 0), normal=(0, 1, 0))
    r = (pivot[2] - top[2]) / 157 * 14
    body = [tube([top + UP * -r * 1.5, pivot, foot], np.array([0.35, 1, 0.5]) * r * 0.45, 10, 1, 1),
            on_face(ring(r * 0.7, r * 0.3, n=20), pivot + OUT * 0.002, RIGHT, UP, OUT)]  # fmt: skip
    build("needle", mat.brass(), body, 40)
    jewel = sculpt(lambda g: egg(g, vec(0, 0, 0), vec(r, r * 0.8, r * 1.3)), (-2 * r,) * 3, (2 * r,) * 3, r / 6)
    g = mat.Graph()
    g("OutputMaterial", {0: g("BsdfPrincipled", {"Base Color": (0.7, 0.04, 0.02, 1), "Roughness": 0.12, "Specular": 0.9})})
    build("jewel", g.material, [(jewel[0] + top + UP * -r * 0.4, jewel[1], 1)])
    icon_rig(1.2)
    light((0.3, -0.5, 0.2), TORCH, 8, 0.1)
    sprite(job, name, size=job.pixels((w, h)))
