"""The basement: a forge cellar under the shield room. One set for the hub and its close-ups.

Soot-blackened stone, a bricked-up door in the back wall, a wall lantern beside it, the gear train
left of the door, the chandelier on its rope above the gears, the pedestal in the middle, the forge
hearth glowing at the right and the old cannon at the front left, missing a wheel.
"""

from dataclasses import dataclass

from kit.blender import *

from core.tints import scale_tints

VIEW = Camera((0, 0, 1.7), pitch=-7, focal=760)
FLOOR_Y = 395  # where the back wall meets the floor, as the hub sees it
EMBER = (1, 0.42, 0.12)


@dataclass
class State:
    """The puzzle state the set is built in. The defaults are a new game."""

    trap_by_cannon: bool = True  # the bear trap still lies by the cannon
    trap_in_gears: bool = False
    gear_frame: int = 0  # 0..6: the gears' turn, a seventh of a tooth a frame
    lantern: bool = False
    bow_by_door: bool = True
    fallen: bool = False  # the chandelier lies smashed on the gears
    drop: float = 0  # 0..1 of the chandelier's fall (1: down)
    wheel: bool = False  # the gear fitted to the cannon
    turned: bool = False  # the cannon aimed at the door
    door_broken: bool = False
    held_bow: int = 0  # 0 none, 1 drawn with the arrow, 2 loosed
    arrow: int = 0  # 0 none, else the flight frame 3..11
    # The room as its close-ups show it nearer. Off, the set stands as the close-ups were first
    # built from it; the room's own pictures turn them on.
    cannon_right: bool = False  # the cannon posed as in its close-up: muzzle to the right
    anvil_right: bool = False  # the anvil right of the hearth, the water tub out at the front
    pipe: bool = False  # the oil pipe down the wall right of the door


# Shapes -------------------------------------------------------------------------------------------


def annulus(outer, inner, thick, n):
    """A flat ring in the xy plane, `thick` along z; outer(theta) and inner(theta) give the radii."""
    a = np.linspace(0, 2 * np.pi, n + 1)
    ro, ri = outer(a), (inner(a) if callable(inner) else inner) + 0 * a
    h = thick / 2
    prof = [(ro, h), (ri, h), (ri, -h), (ro, -h), (ro, h)]
    v = np.stack([np.c_[r * np.cos(a), r * np.sin(a), np.full_like(a, z)] for r, z in prof])
    return v.reshape(-1, 3), quads(len(prof), n + 1), 1


def gear_form(radius, teeth, thick=0.05, spokes=6, tooth=None, tint=1):
    """An iron gear in the xy plane: toothed rim, spokes and a hub. Teeth point along +x at 0."""
    tooth = tooth or radius * 0.16
    outer = lambda a: radius - tooth + tooth * (0.5 + 0.5 * np.clip(1.8 * np.cos(teeth * a), -1, 1))
    forms = [annulus(outer, radius - tooth - radius * 0.13, thick, teeth * 12)]
    forms.append(tube([(0, 0, -thick * 0.9), (0, 0, thick * 0.9)], radius * 0.17, 16))
    forms.append(tube([(0, 0, -thick * 1.3), (0, 0, thick * 1.3)], radius * 0.07, 10, tint=0.5))
    for k in range(spokes):
        a = 2 * np.pi * (k + 0.5) / spokes
        mid = (radius - tooth) * 0.55
        forms.append(moved(box((radius - tooth, radius * 0.09, thick * 0.7), 0.006),
                           (mid * np.cos(a), mid * np.sin(a), 0), (0, 0, np.degrees(a))))
    return [(v, f, np.broadcast_to(np.asarray(c, float) * tint, v.shape)) for v, f, c in forms]


def gear(radius, teeth, angle=0, thick=0.05, spokes=6, rust=0.45, bronze=False):
    """A gear standing upright, facing -y (toward the room), turned `angle` degrees."""
    ob = build("gear", mat.brass() if bronze else mat.iron(rust), [moved(f, rot=(0, 0, angle)) for f in gear_form(radius, teeth, thick, spokes)])
    holder = group("gearholder", ob)
    ob.rotation_euler = (np.radians(90), 0, 0)
    return holder


def rope(points, radius=0.014):
    """Hemp rope, twisted."""
    p = spline(points, 80)
    return build("rope", mat.wood(), [tube(p, radius, 8, tint=(0.8, 0.62, 0.38))])


def bricks(u0, u1, z0, z1, seed, hole=None, size=(0.24, 0.1)):
    """Bricks laid in courses across an opening, in wall coordinates (u, out, z), facing -y.
    `hole`: (u, z, radius) knocked out ragged."""
    r, forms = Rng(seed), []
    w, h = size
    z, row = z0, 0
    while z < z1 - 0.01:
        u = u0 - (w / 2 if row % 2 else 0)
        while u < u1:
            a, b = max(u, u0), min(u + w, u1)
            c = vec((a + b) / 2, 0, z + h / 2)
            if hole is not None:
                d = np.hypot(c[0] - hole[0], (c[2] - hole[1]) * 0.8) + 0.08 * r.normal()
                if d < hole[2]:
                    u += w
                    continue
            if b - a > 0.03:
                s = stone((b - a - 0.012, 0.1, h - 0.012), r.randint(1 << 30),
                          Camera.active.grain(c, 0.3), 0.6, 3, 0.01)
                tint = vec(0.46, 0.27, 0.19) * r.uniform(0.55, 1.05)
                forms.append((moved(s, c + (0, r.normal(0, 0.006), 0))[0], s[1],
                              s[2] / max(s[2].mean(), 1e-3) * tint * 0.5))
            u += w
        z += h
        row += 1
    return forms


soot = scale_tints  # the area's word for it


def bear_trap(closed=False, rust=0.6):
    """Two toothed jaws on a base plate with a spring bar each side and a short chain. Open, the
    jaws lie flat in a full ring, teeth up; closed, they stand clamped together."""
    forms, r = [], 0.19
    for side in (-1, 1):
        tilt = 88 if closed else 0
        a = np.linspace(0, np.pi, 30)
        jaw = np.c_[r * np.cos(a), side * r * np.sin(a) * (0.85), 0 * a]
        jf = [tube(jaw, 0.011, 8)]
        for t in np.linspace(0.12, np.pi - 0.12, 9):
            base = vec(r * np.cos(t), side * r * np.sin(t) * 0.85, 0)
            inward = -unit(base * (1, 1 / 0.85, 1)) * 0.055
            jf.append(tube([base, base + inward * 0.5 + (0, 0, 0.03), base + inward + (0, 0, 0.05)],
                           (0.012, 0.008, 0.001), 6))
        rot = turn(x=-side * tilt)
        forms += [moved(f, rot=rot) for f in jf]
    forms.append(moved(box((0.14, 0.1, 0.012), 0.004), (0, 0, 0.004)))
    forms.append(tube([(0, 0, 0.012), (0, 0, 0.03)], 0.035, 12))
    for x in (-1, 1):
        forms.append(tube(spline([(x * r, 0, 0), (x * (r + 0.12), 0.03, 0.02), (x * (r + 0.24), 0, 0.005)]),
                          (0.012, 0.015, 0.01), 8))
    ob = build("beartrap", mat.plain(0.42, 0.6), [(v, f, vec(0.36, 0.33, 0.3) * (1 - rust * 0.5) + vec(0.12, 0.04, 0) * rust) for v, f, _ in forms])
    links = chain([(r + 0.26, 0, 0.01), (r + 0.35, 0.08, 0.01), (r + 0.42, 0.02, 0.01)], 0.05)
    return group("trap", ob, links)


def bow(draw=0.0, thick=1.0):
    """A longbow standing upright in the xz plane, its back toward -x; `draw` pulls the string
    back toward +x (0 slack, 1 drawn). Origin at the grip."""
    t = np.linspace(-1, 1, 41)
    bend = 0.1 + 0.12 * draw
    limb = np.c_[-bend * (1 - t**2) + 0.03 * t**4, 0 * t, 0.75 * t]
    radius = (0.016 - 0.008 * abs(t) ** 1.5) * thick
    stave = build("bow", mat.wood(), [tube(limb, radius, 8, tint=(0.85, 0.55, 0.3)),
                                       tube([(-0.1 - 0.02, 0, -0.07), (-0.1 - 0.02, 0, 0.07)], 0.022, 10,
                                            tint=(0.25, 0.15, 0.08))])
    nock = vec(-bend * 0 + 0.03 + 0.45 * draw, 0, 0)
    string = build("string", mat.plain(0.5), [tube([limb[0], nock, limb[-1]], 0.003 * thick, 5, tint=(0.8, 0.75, 0.6))])
    return group("bowgroup", stave, string), nock


def arrow():
    """An arrow along +x, its head at the origin, its nock 0.75 behind."""
    shaft = tube([(-0.75, 0, 0), (0, 0, 0)], 0.011, 6, tint=(0.85, 0.66, 0.42))
    head = tube([(0, 0, 0), (0.02, 0, 0), (0.08, 0, 0)], (0.016, 0.016, 0.0), 4, tint=0.6)
    fletch = [moved(box((0.15, 0.003, 0.05), 0.001, (1.0, 0.95, 0.9)), (-0.66, 0, 0.026) @ turn(x=a).T, (a, 0, 0))
              for a in (0, 120, 240)]
    return group("arrow", build("shaft", mat.wood(), [shaft]), build("head", mat.iron(0.2), [head]),
                 build("fletch", mat.plain(0.7), fletch))


def flame(size=0.05):
    """A small hot flame, emissive."""
    return build("flame", mat.glow(), [sculpt(lambda p: egg(p, (0, 0, size), (size * 0.45, size * 0.45, size)),
                                              (-size, -size, 0), (size, size, 2.2 * size), size / 8,
                                              lambda v: vec(6, 2.6, 0.7) * (1.3 - v[:, 2:3] / (3 * size)))])


def anvil():
    """A smith's anvil on its oak stump: waisted body, flat face, a horn to the left."""
    iron = [moved(box((0.34, 0.14, 0.09), 0.012), (0, 0, 0.56)),
            moved(box((0.18, 0.1, 0.12), 0.01), (0, 0, 0.46)),
            moved(box((0.3, 0.2, 0.07), 0.01), (0, 0, 0.37)),
            tube(spline([(-0.17, 0, 0.575), (-0.27, 0, 0.57), (-0.36, 0, 0.59)]), (0.045, 0.03, 0.006), 12),
            moved(box((0.06, 0.12, 0.05), 0.01), (0.2, 0, 0.565))]
    stump = tube([(0, 0, 0), (0, 0, 0.335)], 0.17, 16, tint=(0.5, 0.36, 0.22))
    return group("anvil", build("anvil", mat.iron(0.25), iron), build("stump", mat.wood(), [stump]))


def cannon_model(wheels=(True, True)):
    """The old cannon on its carriage; barrel along +x (muzzle at +x), axle along y.
    `wheels`: (the -y wheel, the +y wheel) fitted. Each wheel is a spoked iron gear wheel."""
    x = np.linspace(-0.62, 0.72, 30)
    r = 0.13 - 0.045 * (x + 0.62) / 1.34
    r = r + 0.018 * (np.abs(x + 0.42) < 0.035) + 0.015 * (np.abs(x - 0.05) < 0.03) + 0.022 * (x > 0.64)
    barrel = [tube(np.c_[x, 0 * x, 0 * x], r, 24)]
    barrel.append(tube([(-0.62, 0, 0), (-0.7, 0, 0)], (0.11, 0.05), 16))
    barrel.append(moved(sculpt(lambda p: egg(p, (0, 0, 0), (0.045,) * 3), (-0.05,) * 3, (0.05,) * 3, 0.01), (-0.74, 0, 0)))
    barrel.append(tube([(0, -0.16, 0), (0, 0.16, 0)], 0.035, 10))
    bore = build("bore", mat.plain(0.9), [tube([(0.70, 0, 0), (0.735, 0, 0)], 0.055, 20, tint=0.004)])
    body = build("barrel", mat.iron(0.15), barrel)
    r_ = Rng(31)
    cheeks = [plank((-0.7, y, -0.18), (0.18, y, 0.02), 0.22, 0.07, r_, 0, 0.8) for y in (-0.15, 0.15)]
    cheeks.append(plank((-0.55, -0.2, -0.19), (-0.55, 0.2, -0.19), 0.16, 0.1, r_))
    cheeks.append(plank((0.0, -0.2, -0.14), (0.0, 0.2, -0.14), 0.12, 0.1, r_))
    cheeks.append(plank((-0.62, 0, -0.32), (-0.62, 0, -0.2), 0.16, 0.08, r_))
    axle = build("axle", mat.iron(0.5), [tube([(0, -0.35, -0.1), (0, 0.35, -0.1)], 0.03, 10)])
    parts = [body, bore, axle, *cheeks]
    for side, on in zip((-1, 1), wheels):
        if on:
            w = gear(0.32, 16, 0, 0.06, 6, 0.5)
            put(w, (0, side * 0.3, -0.1))
            parts.append(w)
    return group("cannon", *parts), body


# Where the close-ups stand things, so that the room seen whole can show them the same way.
CANNON_YAW = -4  # the cannon's heading before it is turned
CANNON_SAG, CANNON_LEVEL = -9, 16  # the barrel's elevation without and with its wheel
CANNON_FUSE = vec(-0.5, 0.0, 0.2)  # the fuse's tip on the barrel
ANVIL = (891, 520), Rect(891, 446, 150, 166)  # its foot and its outline in the forge's close-up
PIPE_MOUTH = (856, 216)  # the pipe's mouth in the door's close-up
TUB = (1062, 556)  # the water tub, in front of the forge and out of its close-up


def forge_view(job):
    """The forge close-up's camera: square on to the hearth, its coals on (569, 330)."""
    fa = job.areas("basement")[3]
    guess = VIEW.hit(fa.x - 10, fa.y + fa.h / 2 - 8) + (0, 0.2, 0.8)
    return Camera((0, 0, 0), -8, -14, 760).aim(guess, 569, 330, 2.6)


def door_view(back, door):
    """The door close-up's camera: square on to the doorway, level, its jambs on x 425 and 715
    and its sill on y 505."""
    mid = back.world((door.u0 + door.u1) / 2, 0)
    return Camera((0, 0, 0), 0, 0, 760).aim(mid, 570, 505, (door.u1 - door.u0) * 760 / (715 - 425))


@dataclass
class Places:
    door: tuple = (566, 290)
    lantern: tuple = (468, 232)
    gears: tuple = (350, 346)
    rope_cut: tuple = (374, 68)


class Hub:
    """The basement seen whole, built for one state."""

    def __init__(self, job, state=State()):
        self.job, self.s, self.objects = job, state, {}
        areas = job.areas("basement")
        (self.cannon_area, self.pedestal_area, self.gears_area, self.forge_area,
         self.door_area, self.chandelier_area) = areas
        self.D = VIEW.hit(566, FLOOR_Y)[1]
        self.build()

    def plane(self, x, y, out=0.0):
        """The point seen at screen x, y on the vertical plane `out` metres in front of the back wall."""
        return VIEW.hit(x, y, (0, self.D - out, 0), (0, 1, 0))

    def build(self):
        s, D = self.s, self.D
        back = Wall((-6.2, D), (6.2, D), 4.0, 11)
        left = Wall((-4.6, 0.6), (-6.2, D), 4.0, 12)
        right = Wall((6.2, D), (4.7, 0.6), 4.0, 13)
        self.back = back
        (u0, top), (u1, _) = back.at(VIEW, 508, 198), back.at(VIEW, 632, 198)
        door = Arch(u0, u1, 0.0, top, 0.32, 0.24)
        self.door_arch = door
        (v0, vt), (v1, _) = left.at(VIEW, 40, 70), left.at(VIEW, 110, 70)
        vent = Arch(v0, v1, vt - 0.55, vt, 0.2, 0.2)
        walls = [back.build(door, depth=0.5), left.build(vent, depth=0.4), right.build()]
        for w in walls:
            soot(w, lambda p: np.outer(0.42 + 0.5 * step(3.4, 0.9, p[:, 2]) * (0.7 + 0.3 * noise(p, 1.5, 2)), (1.0, 0.93, 0.85)))
        self.walls = walls
        grille_ = left.hang(grille(vent, 0.12, [vent.sill + 0.28], bar=0.016), out=-0.05)
        sky = left.hang(build("sky", mat.night(), [box((3, 0.02, 2))]), vent.mid, vent.top, -0.9)
        sky.visible_shadow = False
        self.build_door(door)
        floor = flagstones(-6, 0.4, 6.2, D + 0.3, 21)
        soot(floor, lambda p: 0.72 + 0.28 * noise(p, 0.7, 2))
        ceiling = build("ceiling", mat.stone(), [moved(box((13, D + 1, 0.2), tint=0.12), (0, D / 2, 3.9))])
        r = Rng(5)
        for x in np.arange(-5.5, 6, 1.6):
            plank((x, 0.5, 3.72), (x, D, 3.72), 0.24, 0.26, r, shade=0.6)
        plank((-6, D - 0.2, 3.55), (6, D - 0.2, 3.55), 0.28, 0.3, r, shade=0.55)

        self.build_gears()
        self.build_chandelier()
        self.build_lantern()
        self.build_pedestal()
        self.build_forge()
        self.build_cannon()
        if s.pipe:
            self.build_pipe()
        if s.trap_by_cannon:
            t = put(bear_trap(), VIEW.hit(192, 528), (0, 0, 12))
            VIEW.fit(t, Rect(192, 532, 140, 62), 0.94)
            self.objects["trap"] = t
        if s.bow_by_door:
            b, _ = bow(0, 3.2)
            put(b, self.plane(642, 344, 0.15), (0, -12, 0))
            VIEW.fit(b, Rect(642, 344, 32, 68), 0.95, origin=(0, self.D - 0.15, 0), normal=(0, 1, 0))
            VIEW.expect(b, Rect(642, 344, 32, 68))
            self.objects["bow"] = b
        if s.held_bow:
            self.build_held_bow()
        if s.arrow:
            self.build_arrow()
        self.dressing(back, left, right)
        self.lights(left, vent)

    # The things ----------------------------------------------------------------------------------

    def build_door(self, door):
        """The bricked-up doorway; broken open by the cannon ball, a ragged hole on a dark stair."""
        s, back = self.s, self.back
        hole = None
        if s.door_broken:
            hole = (door.mid, door.spring * 0.5, 0.55)
        forms = [f for f in bricks(door.u0 - 0.02, door.u1 + 0.02, 0.0, door.top + 0.02, 3, hole)
                 if door.covers(f[0][:, 0].mean(), f[0][:, 2].mean(), 0.0)]
        wall = build("bricks", mat.stone(), forms)
        back.hang(wall, 0, 0, -0.12)
        soot(wall, lambda p: 0.8 + 0.2 * noise(p, 3, 2))
        self.objects["bricks"] = wall
        # Behind: a dark passage with the first steps of a stair going up to the left.
        steps = [moved(box((1.2, 0.3, 0.18), 0.01, 0.35), (door.mid, 0.5 + 0.3 * k, 0.09 + 0.18 * k))
                 for k in range(6)]
        back.hang(build("stair", mat.stone(), steps + [moved(box((1.6, 0.1, 3), tint=0.15), (door.mid, 2.4, 1.5))]), 0, 0, 0)
        if s.door_broken:
            rubble(back.world(door.mid, 0, 0.45), (0.55, 0.35), 60, 0.07, 9)
            for k in range(8):
                rr = Rng(40 + k)
                c = back.world(door.mid + rr.uniform(-0.6, 0.6), 0.05, rr.uniform(0.35, 0.9))
                put(build("brickbit", mat.stone(), [stone((0.2, 0.1, 0.09), 70 + k, 0.03, 0.6, 3, 0.01)[:2] + ((0.36, 0.18, 0.11),)]),
                    c, rr.uniform(0, 90, 3))

    def gear_pair(self, frame, broken=False):
        """The gear train on the wall left of the door. Returns the group and the mesh point."""
        c1 = self.plane(326, 358, 0.12)
        t1, t2, p = 20, 12, 0.122
        r1, r2 = t1 * p / (2 * np.pi) + 0.025, t2 * p / (2 * np.pi) + 0.025
        dist = (r1 - 0.025) + (r2 - 0.025)
        phi = np.radians(38)
        c2 = c1 + dist * vec(np.cos(phi), 0, np.sin(phi))
        a1 = np.degrees(phi) + 18 * frame / 7
        a2 = np.degrees(phi) + 180 + 15 - 30 * frame / 7
        g1 = put(gear(r1, t1, a1, 0.07, 6, 0.3, True), c1)
        g2 = put(gear(r2, t2, a2, 0.05, 5, 0.3), c2 - (0, 0.03, 0))
        if broken:
            g2.rotation_euler = np.radians((8, 25, 30))
            g2.location = c2 + (0.06, -0.1, -0.18)
            g1.rotation_euler = np.radians((0, 9, 0))
        frame_ = [moved(box((0.08, 0.06, c1[2]), 0.01), (c1[0], c1[1] + 0.06, c1[2] / 2)),
                  moved(box((0.08, 0.06, c2[2]), 0.01), (c2[0], c2[1] + 0.06, c2[2] / 2)),
                  moved(box((0.5, 0.08, 0.06), 0.01), (c1[0] + 0.1, c1[1] + 0.06, 0.04)),
                  tube([c1 + (0, -0.08, 0), c1 + (0, 0.1, 0)], 0.03, 10),
                  tube([c2 + (0, -0.07, 0), c2 + (0, 0.1, 0)], 0.026, 10)]
        rack = build("gearframe", mat.iron(0.7), frame_)
        return group("gears", g1, g2, rack), (c1 + c2) / 2 + (0, -0.1, 0)

    def build_gears(self):
        s = self.s
        self.gears, self.mesh_point = self.gear_pair(s.gear_frame, s.fallen)
        self.gear_centre = self.plane(326, 358, 0.12)
        VIEW.expect(self.gears, self.gears_area)
        if s.trap_in_gears:
            t = bear_trap(False, 0.15)
            light(self.gear_centre + (-0.2, -0.9, 0.3), (1, 0.7, 0.45), 12, 0.15)
            jam = self.gear_centre + (-0.3, -0.14, -0.05)
            put(t, jam, (-72, 0, 20), 1.25)
            VIEW.expect(t, self.gears_area)
            self.objects["jam"] = t

    def build_chandelier(self):
        s = self.s
        crown0 = self.plane(359, 128, 0.45)
        land = self.mesh_point + (0, -0.3, 0.05)
        hang = crown0 + (0, 0, -0.12)
        if s.fallen:
            at, tilt = land, (22, -16, 0)
        else:
            k = s.drop ** 2
            at, tilt = hang + (land - hang) * k, (14 * s.drop, -10 * s.drop, 0)
        ring_ = [moved(ring(0.5, 0.024, n=48), (0, 0, 0)), moved(ring(0.3, 0.016, n=36), (0, 0, 0.12))]
        arms = []
        for k in range(6):
            a = np.radians(60 * k + 10)
            cup = vec(0.5 * np.cos(a), 0.5 * np.sin(a), 0.02)
            arms.append(tube([(0, 0, 0.42), cup * 0.6 + (0, 0, 0.16), cup], 0.014, 6))
            arms.append(moved(tube([(0, 0, 0), (0, 0, 0.05)], (0.06, 0.045), 10), cup))
            arms.append(moved(tube([(0, 0, 0.05), (0, 0, 0.16)], 0.026, 8, tint=(2.2, 2.0, 1.7)), cup))
        arms.append(tube([(0, 0, -0.12), (0, 0, 0.46)], (0.03, 0.02), 8))
        arms.append(moved(ring(0.05, 0.012), (0, 0, 0.5), (90, 0, 0)))
        wax = [a for a in arms if np.ndim(a[2]) and np.asarray(a[2]).max() > 1.5]
        iron = [a for a in ring_ + arms if not (np.ndim(a[2]) and np.asarray(a[2]).max() > 1.5)]
        ch = group("chandelier", build("chandiron", mat.iron(0.55), iron),
                   build("candles", mat.plain(0.5), [(v, f, (0.75, 0.68, 0.5)) for v, f, _ in wax]))
        put(ch, at, tilt)
        self.objects["chandelier"] = ch
        top = self.plane(383, -20, 0.45)
        if s.fallen or s.drop > 0:
            # cut: a stub hangs from the beam; the rest came down with the chandelier
            cut = self.plane(*Places.rope_cut, 0.45)
            self.objects["rope"] = rope([top, (top + cut) / 2, cut + (0, 0, 0.05)])
            crown = at + (0, 0, 0.5)
            if s.fallen:
                rope([crown, crown + (0.25, -0.2, -0.3), crown + (0.4, -0.35, -0.5), land + (0.55, -0.4, -0.75)])
            else:
                rope([crown, crown + (0.02, 0, 0.3), crown + (0.06, 0, 0.55)])
        else:
            cut = self.plane(*Places.rope_cut, 0.45)
            self.objects["rope"] = rope([hang + (0, 0, 0.5), cut, top], 0.022)

    def build_lantern(self):
        s = self.s
        at = self.plane(*Places.lantern, 0.2)
        cage = [moved(box((0.2, 0.2, 0.02), 0.004), (0, 0, 0.16)), moved(box((0.18, 0.18, 0.02), 0.004), (0, 0, -0.16)),
                tube([(0, 0, 0.17), (0, 0, 0.24)], (0.06, 0.01), 10),
                moved(ring(0.03, 0.006), (0, 0, 0.27), (90, 0, 0)),
                tube([(0, 0, 0.26), (0, 0.1, 0.3), (0, 0.2, 0.3)], 0.01, 6)]
        cage += [moved(box((0.018, 0.018, 0.32), 0.003), (x, y, 0)) for x in (-0.09, 0.09) for y in (-0.09, 0.09)]
        cage.append(moved(box((0.018, 0.35, 0.018), 0.003), (0, 0.17, 0.3)))
        cage += [moved(box((0.012, 0.19, 0.012), 0.002), (0, 0, z)) for z in (-0.05, 0.06)]
        cage += [moved(box((0.19, 0.012, 0.012), 0.002), (0, -0.095, z)) for z in (-0.05, 0.06)]
        cage.append(moved(box((0.012, 0.012, 0.3), 0.002), (0, -0.095, 0)))
        glass_ = build("lanternglass", mat.plain(0.15, 0.8), [moved(box((0.17, 0.17, 0.3), 0.004, (0.9, 0.75, 0.4) if s.lantern else (0.16, 0.13, 0.08)))])
        glass_.visible_shadow = False
        parts = [build("lantern", mat.iron(0.35), cage), glass_]
        if s.lantern:
            for o in parts[1:]:
                o.hide_render = True
            parts.append(build("glow", mat.glow(), [moved(box((0.16, 0.16, 0.29), 0.004, (1.5, 0.72, 0.22)))]))
            parts.append(put(flame(0.05), (0, 0, -0.06)))
            parts.append(light((0, -0.16, 0), (1, 0.6, 0.28), 520, 0.08, haze=2, soften=0.6))
        lan = put(group("lanternall", *parts), at, (0, 0, 0), 1.6)
        self.objects["lantern"] = lan

    def build_pedestal(self):
        a = self.pedestal_area
        base = VIEW.hit(a.x, a.y + a.h / 2 - 12)
        r = np.linspace(0, 1.0, 30)
        z = r * 1.0
        prof = 0.2 + 0.06 * (z < 0.12) + 0.03 * (z > 0.86) + 0.015 * np.sin(z * 20) * (z > 0.2) * (z < 0.8)
        col = tube(np.c_[0 * z, 0 * z, z], prof, 8, tint=(0.5, 0.47, 0.42))
        top = moved(tube([(0, 0, 0), (0, 0, 0.08)], 0.46, 40, tint=(0.55, 0.5, 0.45)), (0, 0, 1.0))
        face = moved(tube([(0, 0, 0), (0, 0, 0.01)], 0.4, 40, tint=(0.72, 0.68, 0.6)), (0, 0, 1.08))
        knobs = []
        for k in range(6):
            ang = np.radians(200 + 28 * k)
            knobs.append(moved(tube([(0, 0, 0), (0, 0, 0.035)], 0.045, 12, tint=(0.6, 0.42, 0.16)),
                               (0.36 * np.cos(ang), 0.36 * np.sin(ang), 1.08)))
        knobs.append(moved(tube([(0, 0, 0), (0, 0, 0.04)], 0.07, 16, tint=(0.6, 0.42, 0.16)), (0, 0, 1.08)))
        stone_ = build("pedestal", mat.stone(), [col, top, face])
        brass_ = build("buttons", mat.brass(), knobs)
        ped = put(group("pedestal", stone_, brass_), base, (0, 0, 180))
        ped.rotation_euler = np.radians((0, 0, 0))
        VIEW.fit(ped, Rect(a.x, a.y + 6, a.w, a.h), 0.86)
        self.objects["pedestal"] = ped

    def build_forge(self):
        a = self.forge_area
        r = Rng(8)
        hearth = [moved(stone((1.3, 0.8, 0.75), 900 + k, 0.05, 0.8, 5), (0, 0, 0.375)) for k in range(1)]
        hood = [moved(box((1.3 - 0.2 * k, 0.75 - 0.12 * k, 0.2), 0.02, 0.5), (0, 0.08 * k, 1.6 + 0.2 * k)) for k in range(5)]
        hood += [moved(box((0.1, 0.1, 0.85), 0.01, 0.6), (x, -0.3, 1.12)) for x in (-0.6, 0.6)]
        coals = []
        for k in range(140):
            p = vec(r.uniform(-0.5, 0.5), r.uniform(-0.28, 0.28), 0.77 + r.uniform(0, 0.06))
            heat = r.uniform(0, 1) ** 2 * step(0.6, 0.1, abs(p[0]))
            coals.append(moved(box((0.07, 0.06, 0.05) * r.uniform(0.6, 1.3, 3), 0.015,
                                   vec(7, 2.2, 0.35) * heat + 0.02), p, r.uniform(0, 90, 3)))
        glowing = build("coals", mat.glow(), coals)
        glowing.visible_shadow = False
        brick = build("hearth", mat.stone(), hearth + hood)
        soot(brick, lambda p: 0.45 + 0.35 * step(2.5, 0.5, p[:, 2]))
        forge = group("forge", brick, glowing,
                      put(light((0, -0.45, 1.05), EMBER, 520, 0.35, haze=0.8), (0, 0, 0)))
        put(forge, VIEW.hit(a.x - 10, a.y + a.h / 2 - 8) + (0, 0.2, 0), (0, 0, -8))
        VIEW.fit(forge, Rect(a.x, a.y, a.w, a.h), 0.97, origin=(0, self.D - 0.6, 0), normal=(0, 1, 0))
        bpy.context.view_layer.update()
        m = forge.matrix_world
        flue = build("flue", mat.stone(), [moved(box((0.5, 0.45, 2.0), 0.02, 0.3), (0, 0.3, 3.4))])
        flue.matrix_world = m
        VIEW.expect(forge, a)
        self.objects["forge"] = forge
        an = put(anvil(), VIEW.hit(a.x - 120, a.y + a.h / 2 + 10), (0, 0, 70), 1.0)
        self.objects["anvil"] = an
        if self.s.anvil_right:
            # where the forge's close-up stands it, right of the hearth, its horn toward the fire
            view, (foot, outline) = forge_view(self.job), ANVIL
            an.location = view.hit(*foot)
            an.rotation_euler = (0, 0, np.radians(-10))
            view.fit(an, outline, 0.95)
            # the fire's light on it, from in front: the hearth's own lamp is hidden from it
            light(vec(*an.location) + (0.1, -1.2, 1.1), (1, 0.62, 0.35), 60, 0.3)
        # water tub and tools on the wall
        tub = VIEW.hit(*TUB) if self.s.anvil_right else VIEW.hit(a.x + 140, a.y + a.h / 2 + 30)
        put(barrel(0.26, 0.5, 6, lid=False), tub)

    def build_cannon(self):
        s, a = self.s, self.cannon_area
        wheels = (True, True) if s.wheel else (True, False)
        can, body = cannon_model(wheels)
        place = VIEW.hit(a.x, a.y + a.h / 2 - 22) + (0, 0, 0.42)
        base_yaw = 212
        yaw = 196
        if s.turned:
            door = self.back.world(self.door_arch.mid, 0.8)
            d = door - place
            yaw = np.degrees(np.arctan2(d[1], d[0]))
        
        bricks_ = []
        if not s.wheel:
            # the bare axle end propped on a pair of bricks
            for k in range(2):
                bricks_.append(build("propbrick", mat.stone(), [moved(stone((0.26, 0.13, 0.1), 300 + k, 0.03, 0.6, 3, 0.01)[:2] + ((0.4, 0.2, 0.12),),
                                                                      (0, 0.3, -0.37 + 0.1 * k), (0, 0, 8 * k))]))
            bricks_.append(build("propblock", mat.wood(), [moved(box((0.2, 0.12, 0.05), 0.006, (0.45, 0.3, 0.18)), (0, 0.3, -0.16))]))
        whole = group("cannonall", can, *bricks_)
        put(whole, place, (0, 0, base_yaw))
        can.location, can.rotation_euler = (0, 0, 0), (0, 0, 0)
        VIEW.fit(whole, Rect(a.x - 8, a.y + 4, a.w, a.h), 0.9)
        if s.turned:
            bpy.context.view_layer.update()
            can.rotation_euler = (0, 0, np.radians(yaw - base_yaw))
        if s.cannon_right:
            whole = self.pose_cannon(whole)
        self.objects["cannon"] = whole
        VIEW.expect(whole, a)
        if s.cannon_right:
            return  # its close-up has no heap of balls beside it, and the player takes none
        # a heap of cannon balls beside it
        for k, (dx, dy, dz) in enumerate([(0, 0, 0), (0.2, 0.04, 0), (0.1, 0.18, 0), (0.1, 0.07, 0.16)]):
            put(build("ball", mat.iron(0.4), [sculpt(lambda p: egg(p, (0, 0, 0), (0.1,) * 3), (-0.11,) * 3, (0.11,) * 3, 0.012)]),
                VIEW.hit(a.x + 168, a.y + 50) + (dx, dy, 0.1 + dz))

    def pose_cannon(self, placed):
        """The cannon as its close-up poses it, where and as big as `placed` stands: muzzle to the
        right and the near wheel missing, the barrel sagging on its trunnions; with the gear fitted
        it rises, and turned it looks at the door, breech and fuse toward us."""
        s = self.s
        bpy.context.view_layer.update()
        at, scale = vec(*placed.matrix_world.translation), placed.scale[0]
        for o in [*placed.children_recursive, placed]:
            bpy.data.objects.remove(o)
        d = self.back.world(self.door_arch.mid, 0.8) - at
        yaw = np.degrees(np.arctan2(d[1], d[0])) if s.turned else CANNON_YAW
        elev = CANNON_LEVEL if s.wheel else CANNON_SAG
        can, body = cannon_model((s.wheel, True))
        parts = [can]
        if not s.wheel:
            for k in range(2):
                parts.append(build("propbrick", mat.stone(), [moved(stone((0.26, 0.13, 0.1), 300 + k, 0.02, 0.6, 3, 0.01)[:2] + ((0.4, 0.2, 0.12),),
                                                                    (0, -0.3, -0.37 + 0.1 * k), (0, 0, 8 * k))]))
        whole = put(group("cannonall", *parts), at, (0, 0, yaw), scale)
        for o in can.children:
            if o.name.startswith(("barrel", "bore")):
                o.rotation_euler = (0, np.radians(-elev), 0)
        fuse = build("fuse", mat.plain(0.8), [tube(spline([(-0.5, 0, 0.12), (-0.5, 0, 0.16), (-0.51, 0.01, 0.185), CANNON_FUSE]),
                                                   (0.016, 0.014, 0.012), 8, tint=(0.62, 0.48, 0.3))])
        fuse.parent = body
        return whole

    def build_pipe(self):
        """The old iron pipe down the wall right of the door, bent out at its mouth to drip oil, as
        the door's close-up sees it; from here it also runs on up to the ceiling."""
        D, v = self.D, door_view(self.back, self.door_arch)
        wall = lambda x, y, out=0.07: v.hit(x, y, (0, D - out, 0), (0, 1, 0))
        mouth = wall(*PIPE_MOUTH, 0.2)
        x = PIPE_MOUTH[0] + 16
        top, knee = wall(x, -60), wall(x, 120)
        path = spline([top, wall(x, 40), knee, knee + (0, -0.08, -0.05), mouth + (0, 0.03, 0.07), mouth], 48)
        parts = [tube(path, 0.05, 16), tube([top, vec(top[0], top[1], 3.9)], 0.05, 16)]
        down = unit(path[-1] - path[-4])
        parts.append(tube([mouth - down * 0.035, mouth + down * 0.004], 0.062, 16))  # the mouth's collar
        for y in (-10, 70):
            p = wall(x, y)
            parts.append(tube([p + (0, 0, -0.02), p + (0, 0, 0.02)], 0.066, 16))  # flanged joints
        p = wall(x, 20)
        parts.append(moved(box((0.15, 0.05, 0.035), 0.006), p + (0, 0.04, 0)))  # wall clamp
        parts.append(moved(ring(0.04, 0.007), p, (90, 0, 0)))
        self.objects["pipe"] = build("pipe", mat.iron(0.3), parts)
        oil = [moved(sculpt(lambda q: egg(q, (0, 0, 0), (0.012, 0.012, 0.02)), (-0.025,) * 3, (0.025,) * 3, 0.003),
                     mouth + down * 0.025)]
        oil.append(moved(tube([(0, 0, 0), (0, 0, 0.004)], (0.16, 0.1), 24), v.hit(PIPE_MOUTH[0], 522)))
        build("oil", mat.plain(0.08, 0.6), [(q, f, (0.05, 0.03, 0.01)) for q, f, _ in oil])
        print("KIT pipe mouth at", VIEW.project(mouth).round())

    def build_held_bow(self):
        s = self.s
        grip = VIEW.pos + VIEW.ray(716, 470) * 1.5
        target = self.plane(*Places.rope_cut, 0.45)
        d = unit(target - grip)
        up = unit(np.cross(np.cross(d, (0.3, 0, 1)), d))
        side = np.cross(d, up)
        b, nock = bow(1.0 if s.held_bow == 1 else 0.0)
        m = np.c_[-d, side, up]  # local x -> -d (the bow's back faces the target)... string toward +x
        b.matrix_world = Matrix.Translation(Vector(grip)) @ Matrix(m.tolist()).to_4x4() @ Matrix.Rotation(np.radians(12), 4, "X")
        self.objects["held"] = b
        self.shot = (grip, target, d)
        if s.held_bow == 1:
            ar = arrow()
            tip = grip + d * 0.08
            ar.matrix_world = Matrix.Translation(Vector(tip)) @ Matrix(along(d).tolist()).to_4x4()
            self.objects["nocked"] = ar

    def build_arrow(self):
        """The arrow in flight, frame 3..11, centred in its frame's rectangle."""
        s = self.s
        grip = VIEW.pos + VIEW.ray(716, 470) * 1.5
        target = self.plane(*Places.rope_cut, 0.45)
        d = unit(target - grip)
        rect = self.job.rect("basement", f"bowarrowanim{s.arrow}.jpg")
        ts = np.linspace(0, 1, 400)
        pts = grip + (target - grip) * ts[:, None]
        scr = VIEW.project(pts)
        t = ts[np.argmin(np.hypot(*(scr - (rect.x, rect.y)).T))]
        ar = arrow()
        head = grip + (target - grip) * t + d * 0.35
        ar.matrix_world = Matrix.Translation(Vector(head)) @ Matrix(along(d).tolist()).to_4x4()
        bpy.context.view_layer.update()
        bx = VIEW.bounds(ar)
        scale = min(1, 0.85 * min(rect.w / (bx[2] - bx[0]), rect.h / (bx[3] - bx[1])))
        if scale < 1:
            ar.matrix_world = ar.matrix_world @ Matrix.Scale(scale, 4)
        bpy.context.view_layer.update()
        bx = VIEW.bounds(ar)
        mid = (bx[:2] + bx[2:]) / 2
        miss = (rect.x, rect.y) - mid
        print(f"KIT arrow {s.arrow}: t {t:.2f} scale {scale:.2f} off {miss.round()}")
        self.objects["arrow"] = ar

    # Dressing and light --------------------------------------------------------------------------

    def dressing(self, back, left, right):
        r = Rng(17)
        D = self.D
        rubble(vec(-3.5, D - 0.4, 0), (1.2, 0.4), 50, 0.05, 3)
        rubble(vec(2.5, D - 0.3, 0), (1.0, 0.3), 30, 0.04, 4)
        put(crate(0.6, 7), vec(-4.6, D - 0.6, 0.3), (0, 0, 18))
        put(crate(0.5, 8), vec(-4.3, D - 1.3, 0.25), (0, 0, -8))
        put(barrel(0.3, 0.8, 9), vec(-3.6, D - 0.5, 0))
        # tool rack on the wall right of the door
        u, z = back.at(VIEW, 720, 200)
        back.hang(build("rack", mat.wood(), [moved(box((0.9, 0.06, 0.08), 0.01, (0.5, 0.36, 0.22)), (0, 0, 0))]), u, z, 0.05)
        for k, dx in enumerate((-0.3, 0.0, 0.3)):
            back.hang(build("tool", mat.iron(0.5), [tube([(dx, -0.06, -0.02), (dx, -0.06, -0.45 - 0.08 * k)], 0.012, 6),
                                                    moved(box((0.1, 0.02, 0.05), 0.005), (dx, -0.06, -0.5 - 0.08 * k))]), u, z, 0.05)
        chain([back.world(back.at(VIEW, 230, 120)[0], 2.9, 0.1), back.world(back.at(VIEW, 236, 120)[0] + 0.1, 2.1, 0.1)], 0.07)
        cobweb(back.world(0.2, 3.5, 0.05), back.world(0.9, 3.5, 0.05), left.world(left.length - 0.6, 3.0, 0.05), 2)

    def lights(self, left, vent):
        D = self.D
        pane = left.world(vent.mid, vent.sill + 0.3, -0.05)
        self.beam = light(pane + unit(pane - vec(-1.5, D - 1.8, 0)) * 10, (0.35, 0.55, 1), 26000, 0.08,
                          pane, 10, haze=40)
        light(left.world(vent.mid, vent.sill + 0.2, 0.6), MOON, 40, 0.3, haze=0.5)
        light(vec(-1.2, D - 2.2, 3.0), (0.45, 0.6, 1), 80, 0.8)
        light(vec(2.6, D - 2.0, 1.0), EMBER, 140, 0.5)
        light(vec(-1.0, 2.0, 2.4), (1, 0.7, 0.45), 45, 0.6)
        light(self.plane(330, 420, 1.4), (1, 0.62, 0.35), 30, 0.2)
        light(self.plane(566, 300, 1.2), (1, 0.55, 0.25), 40, 0.4)
