"""The portal room: the roofless summit of the castle, open to the storm. One set for the room and
the staff's case.

Grey-gold stone walls ringed with battlements; above them a violet thunder sky. On a stepped round
dais at the back stands the portal, a ring of dark dressed stone set with nine rune studs, its
opening a black glassy pane while it sleeps; fire bowls burn either side. At the left, on its
pedestal, the staff's stone case, five iron bars across its front. Awake, the pane is a red and
violet whirl of cloud. Raised, the staff is held up from below, its orb ablaze in its claws.
"""

from dataclasses import dataclass

from kit.blender import *

from core.tints import scale_tints
from rooms.dragon.torchfire import burn, flame

HUB = Camera((0, 0, 1.8), focal=640)
HALF, DEPTH, HIGH = 6.8, 12.5, 4.0  # the chamber's half width, length and wall height
PORTAL_SEEN = (761, 304)  # the middle of the portal's opening (its clouds start there)
PORTAL_OUTER = 128  # its ring's outer radius, in screen units
PORTAL_DEPTH = 10.0
CASE_BOX = (294, 276, 390, 420)  # the case's front, as the room sees it
CASE_FOOT = 462  # where its pedestal meets the floor
HEAD_SEEN = (622, 203)  # the raised staff's orb
# The case close up: its recess spans these screen units, at this many units a metre on the bars'
# plane; the bars (sprites there) lie at these heights.
CLOSE_RECESS_W, CLOSE_RECESS_H, CLOSE_RECESS_TOP = 231, 364, 130
CLOSE_SCALE = 306.8
CLOSE_RECESS_X = 572.5
BAR_Y = (208, 252, 298, 343, 389)
HELD_HEAD = (590, 316)  # the lifted staff's claws, close up
HELD_DISTANCE = 1.75
FIRE = (1, 0.48, 0.16)
ORB = (1.0, 0.3, 0.2)
RUNE = (0.55, 0.3, 1.0)


@dataclass
class State:
    """The puzzle state the set is built in. The defaults are a new game."""

    case_open: bool = False  # all five bars slid out
    staff_in_case: bool = True
    active: bool = False  # the portal awake, filled with cloud
    raised: bool = False  # the staff held up at the portal
    bars: bool = True  # the bars are drawn (the close-up has them as sprites)
    held: int = 0  # the close-up: 0 staff in its case, else it is lifted out (1) and its claws
    # open for the orb (2)
    orb: float = -1  # the orb's place on its way into the claws, 0..1 (-1: not there, 1: in)
    claws: float = None  # the claws' spread when lifted, if not as `held` says
    glow: float = 0  # the empty cup's red glow as the orb comes


tinted = scale_tints


def storm():
    """The thunder sky: heavy violet cloud lit from within."""
    g = mat.Graph()
    g.material.cycles.sample_as_light = False
    clouds = g.ramp(
        g.noise(0.045, 7, 0.6, (1, 1, 2.0), 0.8),
        (0.34, (0.008, 0.006, 0.02)),
        (0.5, (0.05, 0.03, 0.1)),
        (0.64, (0.2, 0.12, 0.36)),
        (0.78, (0.55, 0.42, 0.8)),
    )
    return g("OutputMaterial", {0: g("Emission", {0: clouds})})


def whirl():
    """The awake portal's pane: a slow red whirl of cloud, brightest at the eye."""
    g = mat.Graph()
    g.material.cycles.sample_as_light = False
    tint = g("Attribute", attribute_name="tint", out="Vector")
    n = g.noise(3.2, 5, 0.6, (1, 1, 1), 1.4)
    lift = g("MapRange", {0: n, 1: 0.3, 2: 0.75, 3: 0.35, 4: 1.6})
    return g("OutputMaterial", {0: g("Emission", {0: g.times(tint, lift)})})


def case_frame():
    """Where the staff's case stands: its middle x, its depth, width, and the bottom and top of
    its front above the pedestal, all found from where the room sees it."""
    foot = HUB.hit((CASE_BOX[0] + CASE_BOX[2]) / 2, CASE_FOOT)
    d = foot[1]
    lo = HUB.hit(CASE_BOX[0], CASE_BOX[3], (0, d, 0), (0, 1, 0))
    hi = HUB.hit(CASE_BOX[2], CASE_BOX[1], (0, d, 0), (0, 1, 0))
    return (hi[0] + lo[0]) / 2, d, hi[0] - lo[0], lo[2], hi[2]


def recess(x, w, z0):
    """The case's recess: as wide as the close-up's bars are long, as tall as the staff."""
    half = CLOSE_RECESS_W / 2 / CLOSE_SCALE
    zb = z0 + 0.22
    return x - w * 0.0275, half, zb, zb + CLOSE_RECESS_H / CLOSE_SCALE


def close_camera():
    """The case close up, square on: the recess lands on its screen place at CLOSE_SCALE."""
    x, d, w, z0, _ = case_frame()
    xc, half, zb, zt = recess(x, w, z0)
    focal = 800
    mid_y = CLOSE_RECESS_TOP + CLOSE_RECESS_H / 2
    pos = (xc - (CLOSE_RECESS_X - 568) / CLOSE_SCALE, d - 0.08 - focal / CLOSE_SCALE,
           (zb + zt) / 2 - (320 - mid_y) / CLOSE_SCALE)
    return Camera(pos, focal=focal)


class Summit:
    def __init__(self, job, state=State()):
        self.job, self.s = job, state
        self.objects = {}
        self.build()

    # Where things stand ------------------------------------------------------------------------

    def on_plane(self, x, y, depth):
        return HUB.hit(x, y, (0, depth, 0), (0, 1, 0))

    def portal_frame(self):
        centre = self.on_plane(*PORTAL_SEEN, PORTAL_DEPTH)
        k = np.linalg.norm(centre - HUB.pos) / HUB.focal
        return centre, PORTAL_OUTER * k

    # The room ----------------------------------------------------------------------------------

    def build(self):
        self.walls()
        self.portal()
        self.case()
        self.lights()
        if self.s.raised:
            self.raised_staff()
        if self.s.held:
            self.held_staff()

    def walls(self):
        back = Wall((-HALF, DEPTH), (HALF, DEPTH), HIGH, 61)
        left = Wall((-HALF, -0.5), (-HALF, DEPTH), HIGH, 62)
        right = Wall((HALF, DEPTH), (HALF, -0.5), HIGH, 63)
        self.back, self.left, self.right = back, left, right
        for w in (back.build(depth=0.4), left.build(depth=0.4), right.build(depth=0.4)):
            tinted(w, lambda p: np.outer(0.8 + 0.25 * noise(p, 0.7, 2), (1.08, 0.98, 0.86))
                   * (0.55 + 0.45 * step(0.2, 2.6, p[:, 2]))[:, None])
        # battlements: a coping course and merlons round the top, against the sky
        r, forms = Rng(64), []
        for w in (back, left, right):
            for a, b in spans(r, w.length, 0.5, 0.8):
                s = stone((b - a - 0.01, 0.5, 0.2), r.randint(1 << 30), Camera.active.grain(w.world((a + b) / 2, HIGH), 1), 0.5, 4)
                forms.append(moved(moved(s, ((a + b) / 2, 0.1, HIGH + 0.1)), w.a, w.rot))
            u = 0.3
            while u < w.length - 0.3:
                for lo, hi in ((0, 0.34), (0.34, 0.7)):
                    s = stone((0.62, 0.44, hi - lo - 0.012), r.randint(1 << 30), Camera.active.grain(w.world(u, HIGH), 1), 0.6, 5)
                    forms.append(moved(moved(s, (u + 0.31, 0.12, HIGH + 0.2 + (lo + hi) / 2)), w.a, w.rot))
                u += 1.15
        top = build("battlements", mat.stone(), [weather(join(forms))])
        tinted(top, lambda p: np.outer(0.7 + 0.2 * noise(p, 0.7, 2), (1.0, 0.94, 0.88)))
        floor = flagstones(-HALF - 0.2, -0.6, HALF + 0.2, DEPTH + 0.2, 65)
        tinted(floor, lambda p: np.outer(0.8 + 0.2 * noise(p, 0.5, 2), (1.05, 0.95, 0.84)))
        # the sky: a great curtain of cloud beyond the walls, and a lid over them
        sky = storm()
        v = np.array([(-60, 40, -2), (60, 40, -2), (60, 40, 60), (-60, 40, 60)], float)
        lid = np.array([(-60, -10, 30), (60, -10, 30), (60, 40, 30), (-60, 40, 30)], float)
        for name, pts in (("sky", v), ("lid", lid)):
            ob = build(name, sky, [(pts, np.array([[0, 1, 2, 3]]), np.ones((4, 3)))])
            ob.visible_shadow = False

    def portal(self):
        s = self.s
        centre, outer = self.portal_frame()
        inner, thick = outer * 0.74, 0.42
        self.portal_centre, self.portal_outer = centre, outer
        r, forms = Rng(70), []
        n = 15
        for i in range(n):
            a = 2 * np.pi * (i + 0.5) / n
            mid = (outer + inner) / 2
            st = stone((2 * np.pi * mid / n - 0.025, thick, outer - inner), r.randint(1 << 30), 0.02, 0.5, 4)
            st[0][:, 0] *= 1 + st[0][:, 2] / mid
            forms.append(moved(st, (mid * np.sin(a), 0, mid * np.cos(a)), (0, np.degrees(a), 0)))
        # a moulded lip round the opening, front and back
        lips = [moved(ring(inner + 0.01, 0.05, n=80), (0, y, 0), (90, 0, 0))[:2] + (vec(0.3, 0.27, 0.27),) for y in (-thick / 2, thick / 2)]
        ringob = build("portalring", mat.stone(), [(v, f, c * vec(0.42, 0.38, 0.4)) for v, f, c in forms] + lips)
        put(ringob, centre)
        # nine rune studs round its face, glowing faintly while it sleeps
        studs = []
        for i in range(9):
            a = 2 * np.pi * i / 9
            mid = (outer + inner) / 2
            p = vec(mid * np.sin(a), -thick / 2 - 0.015, mid * np.cos(a))
            glow_ = vec(*RUNE) * (2.2 if s.active else 0.7)
            studs.append(moved(sculpt(lambda q: egg(q, (0, 0, 0), (0.07, 0.035, 0.07)), (-0.08,) * 3, (0.08,) * 3, 0.012,
                                      lambda v: glow_), p))
        put(build("runes", mat.glow(), studs), centre)
        # the pane: black glass asleep, the whirl awake
        rs, ts = np.linspace(0, inner + 0.02, 40), np.linspace(0, 2 * np.pi, 121)
        R, T = np.meshgrid(rs, ts, indexing="ij")
        pts = np.stack([R * np.sin(T), 0 * R, R * np.cos(T)], -1).reshape(-1, 3)
        if s.active:
            rr = (R.ravel() / inner).clip(0, 1)
            spin = np.sin(3 * (T.ravel() + 5.5 * rr)) * 0.5 + 0.5
            heat = (1 - rr) ** 1.4
            spin = spin ** 2
            tint = (np.outer(0.08 + 0.5 * spin * (0.4 + 0.6 * rr), (1.0, 0.14, 0.1)) + np.outer(heat ** 2 * 1.2, (1.0, 0.45, 0.5))
                    + np.outer(0.25 * (1 - spin) * rr, (0.45, 0.1, 0.8)))
            pane = build("pane", whirl(), [(pts, quads(len(rs), len(ts)), tint * 0.8)])
        else:
            pts[:, 1] += 0.04 * (1 - (R.ravel() / inner) ** 2)
            # asleep: black glass with a faint slow whirl deep inside it
            rr = (R.ravel() / inner).clip(0, 1)
            spin = np.sin(3 * (T.ravel() + 5.5 * rr)) * 0.5 + 0.5
            tint = np.outer(0.012 + 0.022 * spin * (1 - rr) ** 0.7, (0.7, 0.3, 1.0))
            pane = build("pane", whirl(), [(pts, quads(len(rs), len(ts)), tint)])
        pane.visible_shadow = False
        put(pane, centre)
        # the low stepped dais the ring stands sunk in, and its buttresses
        base = max(centre[2] - outer * 0.93, 0.2)
        steps, tiers = [], 2
        for k in range(tiers):
            top = base * (k + 1) / tiers
            wide = outer * 1.25 + 0.55 * (tiers - 1 - k)
            deep = 1.4 + 0.6 * (tiers - 1 - k)
            st = stone((2 * wide, deep, base / tiers), 700 + k, 0.03, 0.4, 6, 0.02)
            steps.append(moved(st[:2] + (st[2] * vec(0.7, 0.64, 0.58),), (centre[0], centre[1] + 0.1, top - base / tiers / 2)))
        feet = [moved(box((0.55, thick + 0.2, 0.5), 0.03, 0.42), (centre[0] + sx * outer * 0.62, centre[1], base + 0.1)) for sx in (-1, 1)]
        dais = build("dais", mat.stone(), steps + feet)
        self.objects["portal"] = group("portal", ringob, dais)
        # two fire bowls on the lowest step
        for side in (-1, 1):
            at = vec(centre[0] + side * (outer + 0.5), centre[1] - 0.4, base)
            self.brazier(at, side)

    def brazier(self, at, side):
        bowl = tube([(0, 0, 0.95), (0, 0, 1.05), (0, 0, 1.18)], (0.14, 0.26, 0.31), 24)
        legs = [tube([(0.26 * np.cos(a), 0.26 * np.sin(a), 0), (0.1 * np.cos(a), 0.1 * np.sin(a), 0.98)], 0.022, 6)
                for a in np.radians([90, 210, 330])]
        iron = build("bowl", mat.iron(0.4), [bowl, *legs, moved(ring(0.3, 0.018, n=40), (0, 0, 1.18))])
        rr = Rng(80 + side)
        coals = [moved(box((0.07, 0.06, 0.05) * rr.uniform(0.6, 1.3, 3), 0.012, vec(7, 2.3, 0.4) * rr.uniform(0.2, 1) ** 2 + 0.02),
                       (*rr.uniform(-0.22, 0.22, 2), 1.18 + rr.uniform(0, 0.05)), rr.uniform(0, 90, 3)) for _ in range(50)]
        glow_ = build("coals", mat.glow(), coals)
        if Camera.active is HUB:
            # from the room the bowls burn with the castle's flames
            glow_.visible_shadow = False
            put(flame("flames", 0.5, 0.8, licks=2, seed=80 + side), at + (0, 0, 1.16))
        else:
            # the case's close-up sees only the edge of one, where a plain glow serves
            flames = build("flames", mat.glow(), [sculpt(lambda q: egg(q, (0, 0, 0.18), (0.14, 0.14, 0.27)) + 0.03 * np.sin(q[..., 2] * 40 + q[..., 0] * 30),
                                                         (-0.18, -0.18, 0), (0.18, 0.18, 0.5), 0.02,
                                                         lambda v: vec(5, 1.9, 0.45) * (1.2 - v[:, 2:3] / 0.55))])
            glow_.visible_shadow = flames.visible_shadow = False
            put(flames, at + (0, 0, 1.2))
        put(group("brazier", iron, glow_), at)
        light(tuple(at + (0, -0.25, 1.6)), FIRE, 150, 0.3, haze=1.2, soften=0.5)

    def lights(self):
        # the storm's cold light from above, a torch on the left wall over the case, a low fill
        light((-1.0, DEPTH * 0.5, HIGH + 4.0), (0.62, 0.55, 1.0), 1400, 3.0)
        # the torch burns in the room's view of it; the case's close-up sees only its light
        t = burn(torch(90), size=0.2) if Camera.active is HUB else torch(90)
        self.back.hang(t, self.case_at[0] + HALF, 2.6, 0.02)
        t.scale = (1.5,) * 3
        light(tuple(self.case_at + (1.2, -2.2, 2.0)), (1.0, 0.78, 0.6), 45, 0.8)

    # The staff's case ------------------------------------------------------------------------

    def case(self):
        s = self.s
        x, d, w, z0, z1 = case_frame()
        self.case_at = vec(x, d, 0)
        r = Rng(90)

        def block(size, at, tint=0.8):
            st = stone(size, r.randint(1 << 30), 0.02, 0.45, 5, 0.012)
            return moved(st[:2] + (st[2] * vec(1.0, 0.94, 0.86) * tint,), at)

        xc, half, zb, zt = recess(x, w, z0)
        y = d + 0.1
        left_w, right_w = (xc - half) - (x - w / 2), (x + w / 2) - (xc + half)
        stonework = [
            block((w * 0.96, 0.5, z0 - 0.14), (x, y, (z0 - 0.14) / 2 + 0.06)),  # pedestal
            block((w * 1.16, 0.62, 0.12), (x, y, 0.06)),
            block((w * 1.14, 0.62, 0.1), (x, y, z0 - 0.04)),
            block((left_w, 0.44, z1 - z0), (x - w / 2 + left_w / 2, y, (z0 + z1) / 2)),  # jambs
            block((right_w, 0.44, z1 - z0), (x + w / 2 - right_w / 2, y, (z0 + z1) / 2)),
            block((2 * half + 0.02, 0.44, zb - z0), (xc, y, (z0 + zb) / 2)),  # sill
            block((2 * half + 0.02, 0.44, z1 - zt), (xc, y, (zt + z1) / 2)),  # lintel
            block((w * 1.12, 0.5, 0.14), (x, y, z1)),  # cornice
            block((w * 0.92, 0.4, 0.09), (x, y, z1 + 0.11)),
            block((2 * half + 0.04, 0.08, zt - zb + 0.04), (xc, d + 0.32, (zb + zt) / 2), 0.18),  # back
        ]
        stonework.append(moved(sculpt(lambda q: egg(q, (0, 0, 0), (0.09,) * 3), (-0.1,) * 3, (0.1,) * 3, 0.01, lambda v: 0.5), (x, d - 0.0, z1 + 0.24)))
        # the recess's back glows faintly, as the portal's runes do: the staff and the bars stand
        # dark against it
        us, zs = np.linspace(-0.5, 0.5, 24), np.linspace(-0.5, 0.5, 40)
        U, Z = np.meshgrid(us, zs, indexing="ij")
        pts = np.stack([xc + U * 2 * half, 0 * U + d + 0.27, (zb + zt) / 2 + Z * (zt - zb)], -1).reshape(-1, 3)
        fall = np.exp(-(U.ravel() / 0.28) ** 2 - (Z.ravel() / 0.5) ** 2)
        dim = np.outer(0.003 + 0.03 * fall, RUNE)
        glow_ = build("caseglow", mat.glow(), [(pts, quads(len(us), len(zs)), dim)])
        glow_.visible_shadow = False
        case = build("case", mat.stone(), stonework)
        tinted(case, lambda p: np.outer(0.85 + 0.2 * noise(p, 2, 2), (1.05, 0.96, 0.86)))
        self.objects["case"] = case
        if not s.case_open and s.bars:
            self.objects["bars"] = bars(xc - half, xc + half + 0.06, d - 0.08, [zt - (yb - CLOSE_RECESS_TOP) / CLOSE_SCALE for yb in BAR_Y])
        if s.staff_in_case:
            self.objects["staff"] = staff(zt - zb - 0.02, scale=1.6)
            put(self.objects["staff"], (xc - 2.5 / CLOSE_SCALE, d + 0.12, zb))


    # The staff lifted out of its case, close up -------------------------------------------------

    def held_staff(self):
        """Lifted out and held toward the eye, its head where the orb comes to it; the hand is
        under the item bar."""
        cam, s = Camera.active, self.s
        head = cam.pos + cam.ray(*HELD_HEAD) * HELD_DISTANCE
        foot = cam.pos + cam.ray(380, 760) * (HELD_DISTANCE - 0.35)
        axis = unit(head - foot)
        k = 1.6
        length = np.linalg.norm(head - foot) + 0.095 * k
        open_ = {1: 0.0, 2: 1.0}.get(s.held, 0.0) if s.claws is None else s.claws
        st = staff(length, lit=s.orb >= 1, scale=k, open_=open_, glow=s.glow)
        st.rotation_euler = Vector(axis).to_track_quat("Z", "Y").to_euler()
        st.location = foot
        self.objects["held"] = st
        self.head_at = head
        if 0 <= s.orb < 1:
            # the orb on its way in, from up at the right
            start = cam.pos + cam.ray(748, 156) * (HELD_DISTANCE + 0.2)
            at = start + (head - start) * s.orb
            orb = build("flyingorb", mat.glow(), [sculpt(lambda q: egg(q, at, (0.058 * k,) * 3), at - 0.1, at + 0.1, 0.005 * k, lambda v: vec(1.0, 0.4, 0.34) * 1.8)])
            orb.visible_shadow = False
        if s.orb >= 1 or s.glow > 0:
            light(tuple(head - cam.ray(*HELD_HEAD) * 0.3), ORB, 3 + 3 * min(1, max(s.glow, s.orb)), 0.1)

    # The raised staff --------------------------------------------------------------------------

    def raised_staff(self):
        """Held up from below: the fist and the sleeve are under the item bar, the staff rises
        from behind it to the orb."""
        head = HUB.pos + HUB.ray(*HEAD_SEEN) * 1.9
        foot = HUB.pos + HUB.ray(462, 760) * 1.2
        length = np.linalg.norm(head - foot) + 0.1
        st = staff(length, lit=True, scale=1.25)
        axis = unit(head - foot)
        st.rotation_euler = Vector(axis).to_track_quat("Z", "Y").to_euler()
        st.location = foot
        grip = foot + axis * length * 0.2
        side = unit(np.cross(axis, HUB.ray(568, 320)))
        hand = sculpt(lambda q: melt(0.02, egg(q, grip, (0.05, 0.05, 0.07)),
                                     *[egg(q, grip + axis * (0.045 - 0.03 * i) - side * 0.028, (0.04, 0.04, 0.017)) for i in range(4)]),
                      grip - 0.12, grip + 0.12, 0.006, lambda v: vec(0.5, 0.34, 0.26))
        sleeve = tube(spline([grip - axis * 0.05, grip - axis * 0.2 + side * 0.06, grip - axis * 0.5 + side * 0.2]), (0.05, 0.06, 0.07), 16, tint=vec(0.12, 0.09, 0.14))
        build("hand", mat.plain(0.6), [hand, sleeve])
        light(tuple(head - HUB.ray(*HEAD_SEEN) * 0.25), ORB, 6, 0.1, haze=2)
        self.objects["raised"] = st
        self.head_at = head


def staff(length, lit=False, scale=1.0, open_=0.0, glow=0.0):
    """The staff standing along +z from its foot: a dark shaft banded in brass, four iron claws
    round its head and, once taken, the orb glowing in them. `length` runs to the claws' tips;
    `scale` sizes its girth and head; `open_` spreads the claws (0 shut, 1 wide); `glow` lights
    the empty cup red, as the orb comes."""
    k = scale
    top = length - 0.2 * k
    wood = build("staffshaft", mat.wood(), [tube(spline([(0, 0, 0), (0.004, 0, top * 0.5), (0, 0, top)]), (0.02 * k, 0.017 * k, 0.022 * k), 12, tint=(0.3, 0.18, 0.12))])
    bands = [moved(ring(0.022 * k, 0.006 * k, n=24), (0, 0, z)) for z in (0.05, top * 0.42, top * 0.47, top - 0.03 * k)]
    claws = []
    for i in range(4):
        a = np.radians(45 + 90 * i)
        c, s_ = np.cos(a), np.sin(a)
        spread = [(0.02, -0.02), (0.075 + 0.02 * open_, 0.06), (0.07 + 0.045 * open_, 0.15 - 0.02 * open_), (0.03 + 0.1 * open_, 0.2 - 0.04 * open_)]
        path = [(r * c * k, r * s_ * k, top + z * k) for r, z in spread]
        claws.append(tube(spline(path, 16), (0.02 * k, 0.017 * k, 0.014 * k, 0.003 * k), 10))
    collar = tube([(0, 0, top - 0.06 * k), (0, 0, top - 0.01 * k), (0, 0, top + 0.01 * k)], (0.026 * k, 0.034 * k, 0.028 * k), 16)
    crown = moved(ring(0.05 * k, 0.01 * k, n=32), (0, 0, top + 0.015 * k))
    metal = build("staffhead", mat.brass(), bands + [collar, crown])
    irons = build("staffclaws", mat.iron(0.2), claws)
    parts = [wood, metal, irons]
    centre = (0, 0, top + 0.105 * k)
    if lit:
        orb = build("stafforb", mat.glow(), [sculpt(lambda q: egg(q, centre, (0.058 * k,) * 3), vec(*centre) - 0.07 * k, vec(*centre) + 0.07 * k, 0.005 * k,
                                                    lambda v: vec(1.0, 0.4, 0.34) * 1.8)])
        orb.visible_shadow = False
        parts.append(orb)
    elif glow > 0:
        cup = build("staffglow", mat.glow(), [sculpt(lambda q: egg(q, centre, (0.03 * k,) * 3), vec(*centre) - 0.04 * k, vec(*centre) + 0.04 * k, 0.004 * k,
                                                     lambda v: vec(1.0, 0.3, 0.22) * 2.5 * glow)])
        cup.visible_shadow = False
        parts.append(cup)
    return group("staff", *parts)

def bars(u0, u1, y, zs):
    """The case's iron bars, square-ended, running from the left jamb into the right one."""
    forms = []
    for z in zs:
        forms.append(tube([(u0 - 0.01, y, z), (u1, y, z)], 0.034, 12, tint=0.8))
        forms.append(tube([(u0 + 0.005, y, z), (u0 + 0.03, y, z)], 0.043, 12, tint=0.55))
    return build("bars", mat.iron(0.5), forms)
