"""The tree room: one set for the room and its close-ups.

A great tree has grown up through the floor of an old castle hall and out through its broken roof.
Roots heave the flagstones, moss climbs the walls and leaves by the thousand fill the top of the
room. The hall is laid out from the room's own camera (VIEW): the door with its two discs, the
stone cage, the bird box and the shield slot stand where the game's touch areas are.
"""

from dataclasses import dataclass

from kit.blender import *

VIEW = Camera((0, 0, 2.4), pitch=-11.4, focal=760)
DEPTH = 7.0  # the back wall
TRUNK_AT = (924, 528)  # the foot of the trunk, as the room sees it
CAGE_AT = (575, 505)
LEAF = (0.05, 0.11, 0.02)
SKY = (0.75, 0.95, 0.7)


@dataclass
class State:
    """The puzzle state the set is built in. The defaults are a new game."""

    cauldron: bool = True  # on the ledge
    axe: bool = True  # stuck in the trunk
    box_open: bool = False
    cage_open: bool = False
    flask: bool = True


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


def gnarled(path, radius, seed, sides=14, knots=0.18):
    """A limb as a tube whose surface is pushed in and out by noise: furrowed, knotted bark."""
    v, f, _ = tube(spline(path, max(24, len(path) * 10)), radius, sides)
    off = Rng(seed).uniform(0, 40, 3)
    n = noise(v + off, (5, 5, 1.4), 3)
    centre = v.mean(0)
    out = unit(v - centre) * 0  # placeholder
    v = v + unit(v - np.roll(v, 1, 0)) * 0 + (n * knots * np.interp(v[:, 2], (0, 6), (1, 0.6)))[:, None] * 0
    tint = (0.3, 0.24, 0.17) * (1 + 0.35 * n)[:, None]
    moss = step(0.1, 0.5, noise(v - off, 1.5, 2) + 0.3 * step(1.0, 0.0, v[:, 2]))
    return v, f, blend(tint, (0.09, 0.13, 0.03), 0.8 * moss)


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
    # Each leaf: a diamond, turned at random, drooping.
    axis = unit(r.normal(0, 1, (count, 3)) + (0, 0, -0.6))
    side = unit(np.cross(axis, r.normal(0, 1, (count, 3))))
    s = size * r.uniform(0.7, 1.3, count)[:, None]
    v = np.stack([p, p + side * s * 0.38 + axis * s * 0.45, p + axis * s,
                  p - side * s * 0.38 + axis * s * 0.45], 1).reshape(-1, 3)
    f = np.arange(count * 4).reshape(-1, 4)
    hue = r.uniform(0, 1, count)
    light = blend(np.broadcast_to((0.06, 0.16, 0.025), (count, 3)), (0.2, 0.3, 0.04), hue)
    light = light * r.uniform(0.6, 1.25, count)[:, None]
    light = blend(light, (0.22, 0.16, 0.04), (r.uniform(0, 1, count) > 0.94).astype(float))
    return v, f, np.repeat(light, 4, 0)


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


# The set -----------------------------------------------------------------------------------------


class TreeRoom:
    def __init__(self, job, state=State()):
        self.job, self.state = job, state
        self.objects = {}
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
        self.braziers()
        self.tree()
        self.dressing(back, left)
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

    def disc(self, seed):
        """A stone disc with eight raised symbols round its rim and a lever below."""
        forms = [moved(tube([(0, 0, 0), (0, -0.07, 0)], 0.26, 32, tint=(0.55, 0.52, 0.45)), rot=(0, 0, 0))]
        for k in range(8):
            a = np.radians(k * 45 + 22.5)
            forms.append(moved(box((0.07, 0.04, 0.07), 0.01, (0.7, 0.62, 0.4)),
                               (0.18 * np.cos(a), -0.08, 0.18 * np.sin(a)), (0, -k * 45, 0)))
        forms.append(moved(tube([(0, 0, 0), (0, -0.12, 0)], 0.05, 12, tint=(0.4, 0.38, 0.34))))
        stone_ = build("disc", mat.stone(), forms)
        lever = build("lever", mat.iron(0.5), [tube([(0, -0.05, -0.3), (0, -0.1, -0.5)], 0.025, 8),
                                                moved(tube([(0, -0.1, -0.5), (0, -0.1, -0.58)], 0.045, 10))])
        return group("disc", stone_, lever)

    def discs(self, back):
        for name, (x, y) in (("left disc", (614, 290)), ("right disc", (836, 290))):
            u, z = back.at(VIEW, x, y, 0.05)
            d = back.hang(self.disc(3), u, z, 0.05)
            self.objects[name] = d
        # The right shield slot above the left disc: a carved stone plaque with a shield socket.
        u, z = back.at(VIEW, 626, 190, 0.05)
        self.objects["right slot"] = back.hang(self.slot(), u, z, 0.04)

    def slot(self, scale=1.0):
        """A plaque with a shield-shaped socket, carved round with a thorn border."""
        def heater(p, grow=0.0):
            x, z = p[..., 0], p[..., 2]
            left = np.hypot(x + 0.25, z - 0.2) - 0.45 - grow
            right = np.hypot(x - 0.25, z - 0.2) - 0.45 - grow
            return np.maximum(np.maximum(left, right), z - 0.2 - grow)

        def field(p):
            y = p[..., 1]
            rim = np.maximum(heater(p, 0.07), abs(y + 0.04) - 0.04)
            socket = np.maximum(heater(p), -(y + 0.05))
            return carve(0.008, rim, socket)

        def tint(v):
            inner = step(0.0, -0.02, heater(v))
            return blend(np.broadcast_to((0.42, 0.36, 0.26), v.shape), (0.09, 0.08, 0.06), inner)

        v, f, c = sculpt(field, (-0.32, -0.1, -0.3), (0.32, 0.03, 0.32), 0.01, tint)
        return build("slot", mat.stone(), [(v * scale, f, c)])

    # The high ledge ------------------------------------------------------------------------------

    def ledge(self, back):
        u, z = back.at(VIEW, 408, 102, 0.25)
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
        u, z = left.at(VIEW, 234, 230, 0.05)
        self.objects["left slot"] = left.hang(self.slot(1.2), u, z, 0.04)

    def bird_box(self, left):
        r = Rng(51)
        parts = [
            put(build("box", mat.wood(), [box((0.44, 0.34, 0.4), 0.01, (1.0, 0.85, 0.7))]), (0, -0.17, 0)),
            put(build("roof", mat.wood(), [box((0.3, 0.42, 0.025), 0.006, 0.7)]), (-0.12, -0.17, 0.25), (0, -35, 0)),
            put(build("roof", mat.wood(), [box((0.3, 0.42, 0.025), 0.006, 0.7)]), (0.12, -0.17, 0.25), (0, 35, 0)),
            put(build("hole", mat.plain(0.9), [moved(tube([(0, 0, 0), (0, -0.02, 0)], 0.06, 16, tint=0.01))]),
                (0, -0.345, 0.05)),
            put(build("perch", mat.wood(), [moved(tube([(0, 0, 0), (0, -0.1, 0)], 0.012, 6))]), (0, -0.34, -0.07)),
            put(build("lock", mat.brass(), [box((0.07, 0.02, 0.09), 0.005)]), (0.15, -0.345, -0.1)),
            put(build("post", mat.wood(), [box((0.06, 0.06, 0.9), 0.008, 0.6)]), (0, -0.03, -0.5)),
        ]
        bird = group("bird box", *parts)
        u, z = left.at(VIEW, 378, 286, 0.2)
        left.hang(bird, u, z, 0.02).scale = (1.3,) * 3
        self.objects["bird box"] = bird

    # The stone cage ------------------------------------------------------------------------------

    def cage(self):
        at = VIEW.hit(*CAGE_AT)
        parts = [moved(stone((0.8, 0.6, 0.16), 61, 0.02), (0, 0, 0.08)),
                 moved(stone((0.8, 0.6, 0.14), 62, 0.02), (0, 0, 0.96))]
        for i, x in enumerate(np.linspace(-0.33, 0.33, 5)):
            for y in (-0.24, 0.24):
                parts.append(moved(stone((0.07, 0.07, 0.7), 63 + i + int(y > 0) * 9, 0.015, chips=3), (x, y, 0.5)))
        for y in np.linspace(-0.14, 0.14, 3):
            for x in (-0.36, 0.36):
                parts.append(moved(stone((0.07, 0.07, 0.7), 80 + int(y * 50) + int(x > 0), 0.015, chips=3), (x, y, 0.5)))
        parts.append(moved(stone((0.3, 0.3, 0.12), 90, 0.02), (0, 0, 1.02)))
        cage = build("cage", mat.stone(), parts)
        moss_over(cage, 0.3, 7)
        put(cage, at, (0, 0, -8))
        VIEW.fit(cage, self.cage_area.grown(-8), fill=0.97)
        self.objects["cage"] = cage
        # The flask within, dimly seen.
        put(build("flask", mat.glass(), [moved(tube([(0, 0, 0), (0, 0, 0.1), (0, 0, 0.2), (0, 0, 0.26)],
                                                   [0.001, 0.1, 0.05, 0.03], 14))]),
            vec(*cage.location) + (0, 0, 0.17 * cage.scale[0]), scale=cage.scale[0])

    # Fire ----------------------------------------------------------------------------------------

    def braziers(self):
        self.fires = []
        for x, y, s in ((343, 372, 1.0), (474, 345, 0.8)):
            # The flames burn at the screen point; the bowl stands under it.
            top = VIEW.hit(x, y, origin=(0, 0, 1.0 * s))
            foot = top - (0, 0, 1.0 * s)
            parts = [moved(tube([(0, 0, 0.78), (0, 0, 0.86), (0, 0, 0.96)], [0.06, 0.2, 0.26], 18, tint=0.5))]
            for k in range(3):
                a = np.radians(k * 120 + 30)
                parts.append(tube([(0.22 * np.cos(a), 0.22 * np.sin(a), 0), (0.1 * np.cos(a), 0.1 * np.sin(a), 0.82)], 0.018, 6))
            bowl = put(build("brazier", mat.iron(0.6), parts), foot, scale=s)
            coals = put(build("coals", mat.glow(), [moved(sculpt(lambda p: egg(p, (0, 0, 0), (0.2, 0.2, 0.05))
                                                                 + 0.02 * noise(p, 30), (-0.25,) * 3, (0.25,) * 3, 0.02), (0, 0, 0.96))]),
                        foot, scale=s)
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
            limbs.append(gnarled(path, np.linspace(r0, r1, len(path)), 300 + k, 10, 0.05))
            self.limbs.append(path)
        build("limbs", bark(), limbs)

        # The canopy: leaves by the thousand in clumps along the limbs and across the top.
        rr = Rng(8)
        clumps = []
        for path in self.limbs:
            line = spline(path, 30)
            for p in line[8:]:
                clumps.append((p + rr.normal(0, 0.15, 3), rr.uniform(0.35, 0.6), 1))
        for _ in range(70):
            sx, sy = rr.uniform(480, 1180), rr.uniform(-80, 70)
            if rr.uniform() < 0.35:
                sx, sy = rr.uniform(980, 1180), rr.uniform(60, 330)
            d = rr.uniform(3.5, 6.5)
            clumps.append((VIEW.pos + VIEW.ray(sx, sy) * d, rr.uniform(0.4, 0.8), 1.4))
        for _ in range(18):  # a thinner fringe over the left, clear of the ledge
            sx = rr.uniform(-40, 330)
            clumps.append((VIEW.pos + VIEW.ray(sx, rr.uniform(-70, -20)) * rr.uniform(3, 5), 0.5, 0.8))
        for _ in range(10):  # sprigs out of the bark
            p = on(rr.uniform(860, 990), rr.uniform(200, 420), -0.35)
            clumps.append((p, 0.22, 0.25))
        keep_clear = [(340, -40, 490, 125), (560, 130, 690, 250)]  # the ledge, the right slot

        def clear(c):
            sx, sy = VIEW.project(vec(*c[0]))
            return not any(x0 < sx < x1 and y0 < sy < y1 for x0, y0, x1, y1 in keep_clear)

        clumps = [c for c in clumps if clear(c)]
        self.objects["leaves"] = build("leaves", leafy(), [leaves(clumps, 46000, 9, 0.075)], 0)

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
        for f, power in zip(self.fires, (220, 160)):
            light(f + (0, 0, 0.15), TORCH, power, 0.12, haze=1.2)
        light(back.world(back.at(VIEW, 716, 150)[0], 4.3, 2.2), CANDLE, 220, 0.2, haze=0.5)
        light((0.5, -0.5, 2.6), (0.5, 0.65, 0.55), 120, 1.0)
        light(VIEW.hit(300, 330, origin=(0, 0, 2.2)) + (1.2, -0.6, 0), (0.7, 0.85, 0.6), 90, 0.5)
