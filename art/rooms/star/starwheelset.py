"""The star wheel close up, on the star room's left turned wall: the same room as the hub, the
wheel seen near and drawn in full.

A gilt plate stands proud of the stone; on it a deep blue face sown with small gold stars, held
by a broad brass ring. At each of the wheel's ten places a sleeve crosses the ring, a dark slot
between two brass cheeks, where a bar lies when it is out; a pushed bar slides through the slot,
under the ring, across the face and out beneath the ring on the far side. The pointer and the
hub are pictures of their own that the game lays over the wheel, and so are the bars. At the top
left a second hub, a brass button on its own round mount, pulls every bar back out.

When the bars make a figure, its symbol shows in the face as lines of pale starlight, drawn by
the kit's star wheel glyphs.
"""

from kit.blender import *

from core.tints import scale_tints as tinted
from kit.glyphs import starwheel as glyphs
from starset import GOLD, LAPIS, PANEL_U, PANEL_Z, Room, State, gilt, turned_wall

# The wheel's middle on the screen, and its places, degrees clockwise from up.
CENTRE = (568, 237)
PLACES = (0, 36, 60, 90, 108, 180, 252, 270, 300, 324)
# Screen radii: the window the bars show in (the cover's hole is a little inside the ring's lip),
# the ring, the plate, and the sleeves along each place's ray.
WINDOW = 130.5
LIP, RING, RING_WIRE, PLATE = 132.5, 143, 12.5, 168
SLEEVE = (150, 200)
# Where the bars' release button sits, and its mount.
CATCHER, MOUNT = (337, 88), 56

# The camera stands square to the left turned wall; the wheel is set a little nearer the door than
# in the hub's sight of it, so that the release button's mount stays clear of the corner.
FOCAL, DISTANCE = 800, 2.8
WHEEL_U = turned_wall(-1, 0).length - 1.3
WHEEL_Z = 2.0


def wheel_camera():
    w = turned_wall(-1, 0)
    cam = Camera((0, 0, 0), yaw=-45, focal=FOCAL)
    return cam.aim(w.world(WHEEL_U, WHEEL_Z, 0), *CENTRE, DISTANCE)


WHEEL = wheel_camera()
# how far the stone's face is from the camera, along its view
PLANE = float((turned_wall(-1, 0).world(WHEEL_U, WHEEL_Z, 0) - WHEEL.pos) @ (WHEEL.rot @ vec(0, 0, -1)))
SYMBOLS = 8
SYMBOL_LIGHT = vec(0.7, 0.86, 1.3)  # the symbols' starlight, as an emission tint


def symbol_size(k):
    """Symbol k's box size on the screen: as large as fits inside the window with its stroke,
    at most 250 units, so it reads round the hub."""
    reach = 0.0
    for s in glyphs.strokes(k):
        s = np.asarray(s, float)
        reach = max(reach, np.hypot(s[:, 0] - 0.5, s[:, 1] - 0.5).max())
    for x, y, r in glyphs.dots(k):
        reach = max(reach, np.hypot(x - 0.5, y - 0.5) + r - glyphs.WIDTH / 2)
    return min(250.0, 114.0 / (reach + glyphs.WIDTH / 2))


class WheelRoom(Room):
    """The room for the wheel's close-up: the hub's set with the wheel built near, and symbol
    `symbol` (1..8, 0 for none) alight in its face."""

    def __init__(self, job, symbol=0, state=State(door=False)):
        self.symbol = symbol
        super().__init__(job, state)

    def symbol_panel(self):
        pass  # the right wall is behind the camera

    # Placing by screen position -----------------------------------------------------------------

    def at(self, x, y, out):
        """Left wall coordinates of screen point x, y, `out` metres in front of the stone."""
        u, z = self.left.at(WHEEL, x, y, out)
        return vec(u, -out, z)

    def k(self, out):
        """Metres a screen unit, `out` in front of the stone."""
        return (PLANE - out) / FOCAL

    def polar(self, angle, radius, out):
        a = np.radians(angle)
        return self.at(CENTRE[0] + radius * np.sin(a), CENTRE[1] - radius * np.cos(a), out)

    # The wheel ----------------------------------------------------------------------------------

    def wheel(self):
        w, at, k = self.left, self.at, self.k
        gold, dark, brass = [], [], []
        # the gilt plate, bevelled at its edge
        plate_at = at(*CENTRE, 0.042) + (0, 0.042, 0)
        r = PLATE * k(0.04)
        gold.append(tube([plate_at + (0, 0.01, 0), plate_at + (0, -0.03, 0), plate_at + (0, -0.042, 0)],
                         (r, r, r * 0.97), 96, 1, GOLD))
        gold.append(moved(ring(r * 0.985, 0.006, flat=0.8, n=96), at(*CENTRE, 0.043), (90, 0, 0)))
        # the face, a little proud of the plate, and its stars
        face_out = 0.048
        fa = at(*CENTRE, face_out) + (0, face_out, 0)
        fr = (LIP + 4) * k(face_out)
        face = [tube([fa + (0, -0.03, 0), fa + (0, -face_out, 0)], fr, 96, 1, LAPIS)]
        rng = Rng(114)
        studs = []
        for _ in range(26):
            angle, radius = rng.uniform(0, 360), np.sqrt(rng.uniform(0.12, 0.9)) * WINDOW
            size = rng.uniform(3.0, 6.0) * k(face_out)
            studs += self.star(self.polar(angle, radius, face_out + 0.001), size, 4, size * 0.35)
        # the ring over the face's edge, a fine lip inside it and a bead outside
        ring_out = 0.062
        brass.append(moved(ring(RING * k(ring_out), RING_WIRE * k(ring_out), flat=0.55, n=128),
                           at(*CENTRE, ring_out), (90, 0, 0)))
        brass.append(moved(ring(LIP * k(0.07), 2.6 * k(0.07), n=128), at(*CENTRE, 0.066), (90, 0, 0)))
        brass.append(moved(ring(156 * k(0.06), 3.2 * k(0.06), n=128), at(*CENTRE, 0.058), (90, 0, 0)))
        # the sleeves: a dark slot between two cheeks, a knob at the outer end, two rivets
        for angle in PLACES:
            d = vec(np.sin(np.radians(angle)), 0, np.cos(np.radians(angle)))
            side = vec(d[2], 0, -d[0])
            inner, outer = SLEEVE
            mid = (inner + outer) / 2
            kk = k(0.085)
            for s in (-1, 1):
                cheek = box(((outer - inner) * kk, 0.035, 7 * kk), 0.004)
                brass.append(moved(cheek, self.polar(angle, mid, 0.085) + side * s * 14.5 * kk,
                                   (0, angle - 90, 0)))
                for t in (inner + 10, outer - 10):
                    rivet_at = self.polar(angle, t, 0.103) + side * s * 14.5 * kk
                    brass.append(tube([rivet_at + (0, 0.003, 0), rivet_at, rivet_at + (0, -0.003, 0)],
                                      (3 * kk, 3 * kk, 1.5 * kk), 12, 1, 1.1))
            # the slot runs from the ring's lip out through the sleeve
            slot = box(((outer + 2 - (LIP - 2)) * kk, 0.006, 22 * kk), 0.002, 0.018)
            dark.append(moved(slot, self.polar(angle, (outer + 2 + LIP - 2) / 2, 0.088), (0, angle - 90, 0)))
            knob = self.polar(angle, outer + 4, 0.06)
            brass.append(tube([knob + (0, 0.02, 0), knob + (0, -0.015, 0), knob + (0, -0.035, 0),
                               knob + (0, -0.042, 0)], (16 * kk, 16 * kk, 13 * kk, 6 * kk), 24, 1, 1.05))
        # the release button's mount at the top left: a round gilt plate, four screws, a dark seat
        m = at(*CATCHER, 0.03) + (0, 0.03, 0)
        mr = MOUNT * k(0.03)
        gold.append(tube([m + (0, 0.01, 0), m + (0, -0.024, 0), m + (0, -0.03, 0)], (mr, mr, mr * 0.95), 64, 1, GOLD))
        gold.append(moved(ring(mr * 0.97, 0.004, n=64), at(*CATCHER, 0.03), (90, 0, 0)))
        dark.append(tube([m + (0, -0.025, 0), m + (0, -0.033, 0)], 46 * k(0.03), 48, 1, 0.03))
        for a in (45, 135, 225, 315):
            s = at(CATCHER[0] + 50 * np.sin(np.radians(a)), CATCHER[1] - 50 * np.cos(np.radians(a)), 0.033)
            brass.append(tube([s + (0, 0.002, 0), s, s + (0, -0.003, 0)], (3.4 * k(0.03),) * 2 + (1.6 * k(0.03),), 12, 1, 1.1))
        self.objects["wheel"] = build("wheel", mat.brass(), [gilt(f) for f in gold] + brass + [gilt(s) for s in studs])
        w.hang(self.objects["wheel"])
        w.hang(build("wheel face", mat.plain(0.45, 0.4), face))
        w.hang(build("slots", mat.plain(0.8, 0.1), dark))
        self.symbols = {}
        for n in range(1, SYMBOLS + 1):
            ob = build(f"symbol {n}", mat.glow(), self.glyph(n, face_out + 0.002))
            w.hang(ob)
            ob.hide_render = n != self.symbol
            ob.visible_shadow = False
            self.symbols[n] = ob

    def glyph(self, n, out):
        """Symbol n as lines of light on the face, its box centred on the wheel's middle."""
        kk = self.k(out)
        size = symbol_size(n) * kk
        cu, _, cz = self.at(*CENTRE, out)
        width = glyphs.WIDTH * size * 0.5
        forms = []
        for s in glyphs.strokes(n):
            s = np.asarray(s, float)
            run = np.r_[0, np.cumsum(np.linalg.norm(np.diff(s, axis=0), axis=1))]
            t = np.linspace(0, run[-1], max(2, int(run[-1] / 0.01) + 2))
            d = np.c_[np.interp(t, run, s[:, 0]), np.interp(t, run, s[:, 1])]
            p = np.c_[cu + (d[:, 0] - 0.5) * size, np.full(len(d), -out), cz - (d[:, 1] - 0.5) * size]
            line = tube(p, width, 10, 0.3)
            # brightest along the middle of the stroke, dimmer at its sides, like a line of light
            a = np.tile(np.linspace(0, 2 * np.pi, 11)[:-1], len(p) + 2)
            forms.append((*line[:2], np.outer(0.3 + 0.9 * np.sin(a) ** 2, SYMBOL_LIGHT)))
            # round ends, as the glyphs are drawn
            for end in (p[0], p[-1]):
                forms.append(tube([end + (0, 0.001, 0), end, end + (0, -0.001, 0)], width, 16, 1, SYMBOL_LIGHT))
        for dx, dy, rr in glyphs.dots(n):
            c = vec(cu + (dx - 0.5) * size, -out, cz - (dy - 0.5) * size)
            forms.append(tube([c + (0, 0.001, 0), c, c + (0, -0.002, 0)], rr * size, 24, 1, SYMBOL_LIGHT))
        return forms

    def lights(self):
        super().lights()
        # a low warm fill from the room's torches behind the camera, so the plate reads gold
        light(tuple(WHEEL.pos + (-0.6, 0.6, 1.4)), (1.0, 0.64, 0.36), 55, 0.8)
        # the torch above the wheel throws its warmth down the wall, stronger near the top
        w = self.left
        light(tuple(w.world(w.length - PANEL_U, PANEL_Z + 1.15, 0.55)), TORCH, 38, 0.25)

