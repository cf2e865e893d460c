"""The dragon room: a long hall of red sandstone behind the statue room. One set for the hub and
its close-ups.

At the far end the dragon wall: a dark serpentine dragon carved in relief on a dressed panel,
holding four glowing orbs, fire bowls burning at its feet. On the left wall four bronze discs in a
square, a torch between them; on the right wall a sealed arch whose slab carries the 3 x 3 grid of
symbol seats, torches either side. Solved, the slab is gone and the arch opens on a lit passage.
"""

from dataclasses import dataclass

from kit.blender import *

from core.tints import scale_tints

import dragonshape
from torchfire import burn, flame

HALF, DEPTH, HIGH = 3.18, 11.6, 5.4  # the hall's half width, length and height
HUB = Camera((0, 0, 1.64), focal=580)
# The close-ups, each square on its wall.
DWALL = Camera((0, DEPTH - 4.0, 2.2), focal=800)
LEFT = Camera((-HALF + 3.1, 7.8, 1.75), yaw=-90, focal=800)
RIGHT = Camera((HALF - 3.5, 7.3, 1.4), yaw=90, focal=800)
# The close-up of an orb looks at the second orb, the one the wing's claw grips.
ORB_DISTANCE = 0.62
PANEL = (130, 12, 1010, 590)  # the dragon's panel, in the dragon wall close-up's screen units
FIRE = (1, 0.46, 0.14)
ORB_GLOW = (1.0, 0.36, 0.08)

DISC_AT = [(406, 216), (732, 216), (734, 420), (404, 420)]  # in the left close-up
DISC_RADIUS = 78
# the discs' fields, as their own pictures colour them (the left wall's discs, by number)
DISC_FIELDS = {1: (120, 58, 30), 2: (58, 70, 84), 3: (52, 78, 54), 4: (96, 40, 52)}
CELL_X, CELL_Y = (399, 573, 746), (211, 327, 448)  # in the right close-up
CELL9_X = 749  # the bottom right symbol stands a little right of its column
# The symbol stones show as a 70 unit disc in the game (their mask is two thirds of the picture):
# each seat is a dark socket just round it, ringed in brass.
SYMBOL_RADIUS = 36


@dataclass
class State:
    door_open: bool = False  # the right wall solved: its slab gone, the arch open


tinted = scale_tints  # the area's word for it


class Hall:
    def __init__(self, job, state=State(), fine_orb=False):
        self.job, self.s = job, state
        self.objects = {}
        self.build(fine_orb)

    # The dragon panel ------------------------------------------------------------------------

    def panel_point(self, sx, sy, out=0.0):
        k = (DEPTH - DWALL.pos[1]) / DWALL.focal
        return vec(DWALL.pos[0] + (sx - 568) * k, DEPTH - 0.06 - out, DWALL.pos[2] - (sy - 320) * k)

    def relief(self, box, step_, scale):
        """The carved panel over `box` (close-up screen units), a height field `step_` units apart,
        its heights drawn at `scale` pixels a unit."""
        H, where = self.field(scale)
        k = (DEPTH - DWALL.pos[1]) / DWALL.focal
        x0, y0, x1, y1 = box
        xs, ys = np.arange(x0, x1 + 1e-6, step_), np.arange(y0, y1 + 1e-6, step_)
        gx, gy = np.meshgrid(xs, ys, indexing="ij")
        px, py = (gx * scale).clip(0, H.shape[1] - 1), (gy * scale).clip(0, H.shape[0] - 1)
        i0, j0 = np.floor(py).astype(int), np.floor(px).astype(int)
        i1, j1 = np.minimum(i0 + 1, H.shape[0] - 1), np.minimum(j0 + 1, H.shape[1] - 1)
        fy, fx = py - i0, px - j0

        def sample(a):
            return ((a[i0, j0] * (1 - fx) + a[i0, j1] * fx) * (1 - fy)
                    + (a[i1, j0] * (1 - fx) + a[i1, j1] * fx) * fy)

        h, w_ = sample(H), sample(where)
        # the panel's edge: a raised moulding round the dressed field
        ex = np.minimum(gx - PANEL[0], PANEL[2] - gx)
        ey = np.minimum(gy - PANEL[1], PANEL[3] - gy)
        e = np.minimum(ex, ey)
        h = h + 10 * step(0, 6, e) * step(24, 18, e)
        h = h - 6 * (1 - step(0, 2, e))
        # each point of the carving stands out along the close-up's line of sight through its
        # place, so that the close-up sees the carving as drawn, its claws round the orbs
        near = 1 - h * k / (DEPTH - 0.06 - DWALL.pos[1]) if Camera.active is DWALL else 1
        p = np.stack([DWALL.pos[0] + (gx - 568) * k * near, DEPTH - 0.06 - h * k,
                      DWALL.pos[2] - (gy - 320) * k * near], -1)
        grain = noise(p, 9, 3)
        dragon = vec(0.07, 0.1, 0.08) * (0.85 + 0.3 * grain[..., None])
        field = vec(0.32, 0.22, 0.16) * (0.9 + 0.18 * grain[..., None])
        tint = field + (dragon - field) * w_[..., None]
        v = p.reshape(-1, 3)
        return build("relief", mat.stone(), [(v, quads(len(xs), len(ys))[:, ::-1], tint.reshape(-1, 3))])

    def field(self, scale):
        key = scale
        if not hasattr(self, "_fields"):
            self._fields = {}
        if key not in self._fields:
            w, h = int(1136 * scale), int(640 * scale)
            H, where = dragonshape.heights(w, h, scale)
            self._fields[key] = (1.8 * H / scale, where)
        return self._fields[key]

    def orb_centre(self, k):
        x, y = dragonshape.ORBS[k]
        H, _ = self.field(1.0)
        rise = H[y - 30:y + 30, x - 30:x + 30].max() + 0.45 * dragonshape.ORB_RADIUS
        out = rise * (DEPTH - DWALL.pos[1]) / DWALL.focal
        if Camera.active is not DWALL:
            return self.panel_point(x, y, out)  # from afar the few units between do not show
        # Standing out from the carving, the orb sits on the close-up's line of sight through its
        # place, so that the close-up sees it in the claws that hold it and under the pictures of
        # the two orbs that stand out as pictures of their own.
        return DWALL.hit(x, y, (0, DEPTH - 0.06 - out, 0), (0, 1, 0))

    def orbs(self):
        for n in range(1, 5):
            c = self.orb_centre(n)
            # as large in the close-up as the carving's seat for it, however far it stands out
            k = ((c[1] if Camera.active is DWALL else DEPTH) - DWALL.pos[1]) / DWALL.focal
            r = dragonshape.ORB_RADIUS * k
            if n == 2:
                self.orb_radius = r
            shell = build(f"orb{n}", mat.glass(), [sculpt(lambda q: egg(q, (0, 0, 0), (r,) * 3), (-r * 1.1,) * 3, (r * 1.1,) * 3, r / 36)])
            core = build(f"orbcore{n}", mat.glow(), [sculpt(lambda q: egg(q, (0, 0, 0), (r * 0.8,) * 3), (-r,) * 3, (r,) * 3, r / 12,
                                                            lambda v: vec(*ORB_GLOW) * (0.12 + 0.5 * step(-r * 0.8, r * 0.6, -v[:, 1:2])))])
            core.visible_shadow = shell.visible_shadow = False
            self.objects[f"orb{n}"] = group(f"orbgroup{n}", put(shell, c), put(core, c))

    # The room --------------------------------------------------------------------------------

    def build(self, fine_orb):
        s = self.s
        self.back = Wall((-HALF, DEPTH), (HALF, DEPTH), HIGH, 31)
        self.left = Wall((-HALF, -0.5), (-HALF, DEPTH), HIGH, 32)
        self.right = Wall((HALF, DEPTH), (HALF, -0.5), HIGH, 33)
        # the arch of the right wall, where the close-up shows its door
        (u0, top) = self.right.at(RIGHT, 316 + 40, 120)
        (u1, _) = self.right.at(RIGHT, 840 - 40, 120)
        self.arch = Arch(min(u0, u1), max(u0, u1), 0.0, top, 0.45, 0.26)
        walls = [self.back.build(depth=0.4), self.left.build(depth=0.4), self.right.build(self.arch, depth=0.45)]
        self.walls = walls
        for w in walls:
            tinted(w, lambda p: np.outer(0.75 + 0.25 * noise(p, 0.6, 2), (1.25, 0.9, 0.72))
                   * (0.6 + 0.4 * step(HIGH, 2.5, p[:, 2]))[:, None])
        floor = flagstones(-HALF - 0.2, -0.6, HALF + 0.2, DEPTH + 0.2, 34)
        tinted(floor, lambda p: np.outer(0.85 + 0.2 * noise(p, 0.5, 2), (1.15, 0.95, 0.8)))
        build("ceiling", mat.stone(), [moved(box((2 * HALF + 1, DEPTH + 2, 0.2), tint=0.1), (0, DEPTH / 2, HIGH))])
        r = Rng(7)
        for y in np.arange(1.0, DEPTH, 1.5):
            plank((-HALF, y, HIGH - 0.15), (HALF, y, HIGH - 0.15), 0.26, 0.3, r, shade=0.5)

        self.relief_panel(fine_orb)
        self.orbs()
        self.build_discs()
        self.build_grid()
        self.build_fire()
        self.lights()

    def relief_panel(self, fine_orb):
        ob = self.relief(PANEL, 2.0, 1.0)
        self.objects["relief"] = ob
        if fine_orb:
            # the claws and scales round the second orb, fine enough to be seen close
            x, y = dragonshape.ORBS[2]
            build_box = (x - 150, y - 100, x + 150, y + 100)
            self.relief(build_box, 0.5, 3.0)
            # the coarse panel stays behind it by a hair, for the rest of the view
            ob.location.y += 0.004

    def build_discs(self):
        """The four disc seats of the left wall: a bronze ring round a dark recess, and the
        carved cross of the four ways between them."""
        plane = (-HALF + 0.05, 0, 0)
        normal = (1, 0, 0)
        k = 3.1 / LEFT.focal
        seats = []
        for x, y in DISC_AT:
            c = LEFT.hit(x, y, plane, normal)
            self_r = (DISC_RADIUS + 2) * k
            seats.append(moved(tube([(0, 0, 0), (0.05, 0, 0)], self_r + 0.03, 40, tint=(0.55, 0.4, 0.2)), c - (0.02, 0, 0)))
            seats.append(moved(ring(self_r + 0.012, 0.018, n=48), c + (0.035, 0, 0), (0, 90, 0)))
        self.objects["seats"] = build("seats", mat.brass(), seats)
        if Camera.active is HUB:
            self.far_discs(plane, normal, k)
        self.disc_panel(mid_=LEFT.hit(568, 318, plane, normal))

    def far_discs(self, plane, normal, k):
        """From the door the four discs sit in their seats, each told by the colour of its field
        inside the bronze rim; the close-up lays its own turning discs over bare seats, and from
        here the symbols are too small to show which way each one points."""
        faces, rims = [], []
        for (x, y), n in zip(DISC_AT, (1, 2, 4, 3)):
            c = LEFT.hit(x, y, plane, normal)
            r = DISC_RADIUS * k
            colour = tuple((np.asarray(DISC_FIELDS[n]) / 255.0) ** 2.2 * 1.4)
            faces.append(moved(tube([(0, 0, 0), (0.015, 0, 0)], r * 0.8, 40, tint=colour), c + (0.03, 0, 0)))
            rims.append(moved(ring(r * 0.9, r * 0.1, n=48), c + (0.045, 0, 0), (0, 90, 0)))
        build("fardiscs", mat.plain(0.55), faces)
        build("fardiscrims", mat.brass(), rims)

    def disc_panel(self, mid_):
        """The discs' ground: a dressed sandstone panel set into the masonry, a little proud of it,
        inside a moulded frame of the same stone, a flat band with a roll along it. The frame
        clears the discs all round; the torch stands on its head."""
        x0 = -HALF
        fy, fz = 2.16, 1.6  # the frame's inner opening, along the wall and up
        band, roll = 0.15, 0.034
        y, z = mid_[1], mid_[2]
        r = Rng(41)
        sand = vec(1.2, 0.95, 0.8)

        def dressed(size, at, rough):
            v, f, t = stone(size, r.randint(1 << 30), Camera.active.grain(vec(*at), max(size)), rough, 2, 0.012)
            return v + at, f, np.asarray(t) * sand

        forms = [dressed((0.07, fy + 0.02, fz + 0.02), (x0 + 0.03, y, z), 0.25)]
        bands = [((0.09, fy + 2 * band, band), (y, z + (fz + band) / 2)),
                 ((0.09, fy + 2 * band, band), (y, z - (fz + band) / 2)),
                 ((0.09, band, fz), (y - (fy + band) / 2, z)),
                 ((0.09, band, fz), (y + (fy + band) / 2, z))]
        for size, (by, bz) in bands:
            forms.append(dressed(size, (x0 + 0.05, by, bz), 0.3))
        # the roll along the middle of the band, mitred round the corners
        cy, cz = (fy + band) / 2, (fz + band) / 2
        corners = [(y - cy, z - cz), (y + cy, z - cz), (y + cy, z + cz), (y - cy, z + cz)]
        for (ay, az), (by, bz) in zip(corners, corners[1:] + corners[:1]):
            path = np.linspace((x0 + 0.095, ay, az), (x0 + 0.095, by, bz), 12)
            forms.append((*tube(path, roll, 12)[:2], sand * 0.62))
        # the sunk fillet just inside the frame, where the field meets it
        for size, (by, bz) in [((0.03, fy, 0.03), (y, z + fz / 2 - 0.015)), ((0.03, fy, 0.03), (y, z - fz / 2 + 0.015)),
                               ((0.03, 0.03, fz), (y - fy / 2 + 0.015, z)), ((0.03, 0.03, fz), (y + fy / 2 - 0.015, z))]:
            forms.append(moved(box(size, 0.008, sand * 0.5), (x0 + 0.08, by, bz)))
        panel = build("discpanel", mat.stone(), forms)
        tinted(panel, lambda p: np.outer(0.7 + 0.25 * noise(p, 0.6, 2), (1.05, 0.93, 0.84)))
        self.objects["discpanel"] = panel

    def build_grid(self):
        """The sealed arch's slab with its nine seats, or, once solved, the open passage."""
        s, a, right = self.s, self.arch, self.right
        # The passage: the stair climbs to a landing and turns right there, through an opening in
        # its side wall, toward the lion room, lit from round the turn; beyond the landing the
        # end wall is blind.
        land, deep, head = 2.55, 3.6, 2.6  # the landing's start and the end wall, into the wall; the turn's head
        wide = a.u1 - a.u0 + 2.4
        far = a.mid + 0.9  # the middle of the floor, end wall and vault, which run on past the turn
        passage = [moved(box((wide, deep, 0.1), 0.01, 0.25), (far, deep / 2, -0.05)),
                   moved(box((0.2, deep, a.top + 0.2), 0.01, 0.2), (a.u0 - 0.1, deep / 2, a.top / 2)),
                   moved(box((0.2, land, a.top + 0.2), 0.01, 0.2), (a.u1 + 0.1, land / 2, a.top / 2)),
                   moved(box((0.2, deep - land, a.top + 0.2 - head), 0.01, 0.2), (a.u1 + 0.1, (land + deep) / 2, (head + a.top + 0.2) / 2)),
                   moved(box((wide, 0.2, a.top + 0.4), 0.01, 0.22), (far, deep + 0.1, a.top / 2)),
                   moved(box((wide, deep, 0.1), 0.01, 0.15), (far, deep / 2, a.top + 0.1))]
        steps = [moved(box((a.u1 - a.u0 - 0.3, 0.35, 0.16), 0.01, 0.3), (a.mid, 0.8 + 0.35 * i, 0.08 + 0.16 * i)) for i in range(5)]
        # the landing at the stair's head, running on through the turn
        steps.append(moved(box((wide, deep - land, 0.8), 0.01, 0.3), (far, (land + deep) / 2, 0.4)))
        passage.append(moved(box((0.2, deep, a.top + 0.2), 0.01, 0.2), (far + wide / 2 + 0.1, deep / 2, a.top / 2)))  # the turn's far end
        right.hang(build("passage", mat.stone(), passage + steps), 0, 0, 0)
        if s.door_open:
            # torchlight from round the turn: it falls through the opening onto the landing
            light(tuple(right.world(a.u1 + 0.45, 1.6, -(land + deep) / 2)), TORCH, 110, 0.2)
            light(tuple(right.world(a.mid, 2.2, -1.2)), TORCH, 25, 0.3)
            self.door_leaves()
        # the slab: dressed stone filling the arch, a raised frame of bars between nine seats
        n = 48
        us = np.linspace(a.u0 - 0.02, a.u1 + 0.02, n)
        forms = []
        r = Rng(12)
        for lo, hi in spans(r, a.top, 0.5, 0.7):
            for u_lo, u_hi in spans(r, a.u1 - a.u0, 0.5, 0.8):
                mid_u, mid_z = a.u0 + (u_lo + u_hi) / 2, (lo + hi) / 2
                if not a.covers(mid_u, mid_z, -0.02) or (s.door_open and mid_z > 0.4):
                    continue
                st = stone((u_hi - u_lo - 0.01, 0.14, hi - lo - 0.01), r.randint(1 << 30), 0.03, 0.35, 3, 0.01)
                forms.append((st[0] + (mid_u, 0.06, mid_z), st[1], st[2] * vec(1.2, 0.95, 0.8)))
        if s.door_open:
            # the bottom course stays as the sill; the slab above it is gone
            right.hang(build("sill", mat.stone(), forms), 0, 0, 0)
            return
        normal = right.rot[:, 1]
        def at(x, y):
            p = RIGHT.hit(x, y, right.world(0, 0, 0.02), normal)
            return (p - right.a) @ right.rot
        bars = []
        # the frame's outer bars stay well inside the opened door's picture, so that nothing of
        # them is left round the arch once the slab is gone
        us_ = [at(x, CELL_Y[1])[0] for x in (CELL_X[0] - 62, (CELL_X[0] + CELL_X[1]) / 2, (CELL_X[1] + CELL_X[2]) / 2, CELL_X[2] + 64)]
        zs_ = [at(CELL_X[1], y)[2] for y in (CELL_Y[0] - 56, (CELL_Y[0] + CELL_Y[1]) / 2, (CELL_Y[1] + CELL_Y[2]) / 2, CELL_Y[2] + 58)]
        for u in us_:
            bars.append(moved(box((0.07, 0.08, abs(zs_[0] - zs_[-1]) + 0.07), 0.012, (0.5, 0.36, 0.26)), (u, -0.02, (zs_[0] + zs_[-1]) / 2)))
        for z in zs_:
            bars.append(moved(box((abs(us_[-1] - us_[0]) + 0.07, 0.08, 0.07), 0.012, (0.5, 0.36, 0.26)), ((us_[0] + us_[-1]) / 2, -0.02, z)))
        seats, holes = [], []
        k = 3.5 / RIGHT.focal
        far = Camera.active is HUB
        for y in CELL_Y:
            for x in CELL_X:
                u, _, z = at(CELL9_X if (x, y) == (CELL_X[2], CELL_Y[2]) else x, y)
                if far:
                    # From the door a seat is a hole in shadow under a dull brass lip: whether a
                    # stone sits in it is for the close-up to show.
                    holes.append(moved(tube([(0, 0.03, 0), (0, -0.012, 0)], (SYMBOL_RADIUS + 1) * k, 36, tint=0.03), (u, 0.0, z)))
                    seats.append(moved(ring((SYMBOL_RADIUS + 3) * k, 0.012, n=40)[:2] + ((0.65, 0.55, 0.42),), (u, -0.02, z), (90, 0, 0)))
                    continue
                seats.append(moved(tube([(0, 0.02, 0), (0, -0.02, 0)], (SYMBOL_RADIUS + 1) * k, 36, tint=(0.1, 0.07, 0.05)), (u, 0.0, z)))
                seats.append(moved(ring((SYMBOL_RADIUS + 3) * k, 0.012, n=40), (u, -0.02, z), (90, 0, 0)))
        slab = build("slab", mat.stone(), forms + bars)
        right.hang(slab, 0, 0, 0)
        right.hang(build("cellseats", mat.brass(), seats), 0, 0, 0)
        if holes:
            right.hang(build("cellholes", mat.plain(0.95, 0.05), holes), 0, 0, 0)
        self.objects["slab"] = slab

    def door_leaves(self):
        """The door the solved wall lets go: two oak leaves banded in iron, swung back into the
        passage against its sides, their heads cut to the arch."""
        a, right = self.arch, self.right
        r = Rng(21)
        wood, iron = [], []
        half = (a.u1 - a.u0) / 2
        n = 5
        w = half / n
        for side, hinge in ((1, a.u0 + 0.04), (-1, a.u1 - 0.04)):
            y0 = 0.5  # the hinge, behind the jambs
            for k in range(n):
                # closed, this plank stood at u; swung, it lies along the passage at depth y
                u = a.u0 + (k + 0.5) * w if side > 0 else a.u1 - (k + 0.5) * w
                head = a.head(u) - 0.04
                y = y0 + (k + 0.5) * w
                tint = vec(0.62, 0.42, 0.26) * r.uniform(0.75, 1.15)
                wood.append(moved(box((0.06, w - 0.012, head - 0.03), 0.008, tint), (hinge, y, 0.03 + (head - 0.03) / 2)))
            for z in (0.35, a.spring * 0.5, a.spring - 0.25):
                iron.append(moved(box((0.02, half - 0.06, 0.07), 0.005, 0.5), (hinge + side * 0.04, y0 + half / 2, z)))
                for i in range(6):
                    iron.append(moved(box((0.03, 0.03, 0.03), 0.008, 0.4), (hinge + side * 0.09, y0 + 0.08 + i * (half - 0.16) / 5, z)))
            # the ring pull, near the leaf's free edge
            iron.append(moved(ring(0.06, 0.012, n=24), (hinge + side * 0.11, y0 + half - 0.18, a.spring * 0.45), (0, 90, 0)))
        right.hang(build("doorleaves", mat.wood(), wood), 0, 0, 0)
        right.hang(build("doorirons", mat.iron(0.4), iron), 0, 0, 0)

    def build_fire(self):
        """Two fire bowls on iron tripods at the dragon's feet."""
        for side in (-1, 1):
            at = vec(side * 2.35, DEPTH - 0.9, 0)
            bowl = tube([(0, 0, 0.95), (0, 0, 1.05), (0, 0, 1.18)], (0.18, 0.3, 0.36), 24)
            legs = [tube([(0.3 * np.cos(a), 0.3 * np.sin(a), 0), (0.12 * np.cos(a), 0.12 * np.sin(a), 0.98)], 0.025, 6)
                    for a in np.radians([90, 210, 330])]
            iron = build("bowl", mat.iron(0.4), [bowl, *legs, moved(ring(0.34, 0.02, n=40), (0, 0, 1.18))])
            rr = Rng(50 + side)
            coals = [moved(box((0.08, 0.07, 0.06) * rr.uniform(0.6, 1.3, 3), 0.015, vec(7, 2.3, 0.4) * rr.uniform(0.2, 1) ** 2 + 0.02),
                           (*rr.uniform(-0.25, 0.25, 2), 1.18 + rr.uniform(0, 0.06)), rr.uniform(0, 90, 3)) for _ in range(60)]
            glow = build("coals", mat.glow(), coals)
            glow.visible_shadow = False
            put(flame("flames", 0.55, 0.8, licks=2, seed=60 + side), at + (0, 0, 1.16))
            put(group("firebowl", iron, glow), at)
            self.objects[f"fire{side}"] = light(tuple(at + (0, -0.2, 1.6)), FIRE, 160, 0.3, haze=1.5, soften=0.5)

    def lights(self):
        # a torch between the discs, two by the sealed arch
        # the left torch stands on the head of the discs' frame
        # Each burns against years of its own soot, so its flame stands out from the pale stone.
        heat = 0.8 if Camera.active is HUB else 1.0
        t = burn(torch(70), heat)
        u, z = self.left.at(LEFT, 568, 92)
        self.left.hang(t, u, z, 0.1)
        t.scale = (1.5,) * 3
        scorch(self.walls[1], self.left.world(u, z + 0.55), (0.7, 0.7, 1.1), 0.95)
        a = self.arch
        for u in (a.u0 - 0.55, a.u1 + 0.55):
            t = burn(torch(150), heat)
            self.right.hang(t, u, 1.9, 0.02)
            t.scale = (1.5,) * 3
            scorch(self.walls[2], self.right.world(u, 1.9 + 0.55), (0.7, 0.7, 1.1), 0.95)
        # the orbs' own glow on the dragon, and the cool light from a shaft in the vault
        light(tuple(self.orb_centre(2) + (0, -0.9, 0.3)), ORB_GLOW, 20, 0.4)
        light((-2.6, DEPTH - 1.0, HIGH - 0.4), MOON, 160, 0.5)
