"""The spike room: a damp trap hall at the foot of the spiral stairs. One set for the hub and its
close-ups, built from a State of the puzzle flags.

Green-grey stone running with water, puddles that hold the torchlight, bones the spikes caught.
In the back wall: the arched way to the drain wall in the middle, and on the right the deep
boulder doorway, two steps up, with spike holes all along its floor. Above that door runs a
gallery whose solid parapet rises out of sight (the boulder rests behind it, unseen from below);
under it on the right hang the banner and, once it is set up, the ladder to the gallery. The old
catapult stands on the left, side-on, its bucket toward the boulder door, a cool shaft of light
from a vent high in the left wall falling across it.
"""

from dataclasses import dataclass
from functools import lru_cache

from kit.blender import *

from core.tints import scale_tints

VIEW = Camera((0, 0, 1.6), pitch=-6.4, focal=700)
FLOOR_Y = 384  # where the back wall meets the floor, as the hub sees it
RIGHT_CORNER = (1240, 384)  # the back wall's right corner at the floor, out of sight
LEFT_CORNER = (148, 412)
DRAIN_ARCH = (470, 696, 140)  # the middle arch's jambs and crown, as seen
BOULDER_DOOR = (726, 874, 168)  # the boulder doorway's jambs and crown
PASSAGE = 2.4  # how deep the boulder doorway runs into the wall
STEP = 0.34  # the passage floor stands two steps above the hall's
GALLERY = 1.1  # how far the gallery above the boulder door stands out from the back wall
PARAPET = 1.4  # its solid parapet, rising out of sight: the boulder behind it cannot be seen
WEDGED_AT = Rect(800, 274, 142, 134)  # the boulder wedged in the doorway, as the hub sees it
STONE_AT = Rect(806, 376, 74, 44)  # the large stone before the wedged boulder, as the hub sees it
LADDER_FOOT, LADDER_TOP = (1062, 460), (1060, 106)  # the ladder's ends, as the hub sees them
WHEEL_AT = (300, 400)  # the catapult's crank axle, where the wheel goes
CATAPULT_YAW, CATAPULT_SCALE = 3, 0.9  # turned from straight at the door; its size
DAMP = (0.56, 0.7, 0.6)  # the hall's stone tint: green-grey with the wet


@dataclass
class State:
    """The puzzle state the set is built in. The defaults are a new game."""

    boulder: str = "ledge"  # ledge, wedged, rubble
    stone: bool = False  # the large stone lies before the wedged boulder
    ladder: bool = False
    torn: bool = False  # the banner has a piece cut out of it
    rope: bool = False  # the catapult's rope is fitted
    draw: float = 0.0  # 0 arm at rest .. 1 fully drawn
    wheel: bool = False  # the wheel sits on the crank (the hub draws it as a sprite)


# Materials ---------------------------------------------------------------------------------------


@lru_cache(None)
def cloth():
    """Woven wool; its colour is all in the tint."""
    g = mat.Graph()
    n = g.noise(260, 2, 0.5, (1, 1, 0.25))
    return g.finish(g.ramp(n, (0.3, 0.8), (0.7, 1.05)), (1, 1, 1), n, 0.0008, 0.9, 0, 0.15)


@lru_cache(None)
def water():
    """Standing water: a dark mirror with a faint ripple."""
    g = mat.Graph()
    n = g.noise(9, 3, 0.5)
    return g(
        "OutputMaterial",
        {
            0: g(
                "BsdfPrincipled",
                {
                    "Base Color": (0.02, 0.025, 0.022, 1),
                    "Roughness": 0.12,
                    "Specular": 0.6,
                    "Normal": g("Bump", {"Height": n, "Distance": 0.002}),
                },
            )
        },
    )


def own_caches():
    for f in (cloth, water, water_cloth):
        f.cache_clear()


damp = scale_tints  # the area's word for it


def seep(p):
    """Green damp rising from the floor and dark runs down from the joints."""
    rise = step(1.9, 0.1, p[:, 2]) * (0.55 + 0.6 * noise(p, 1.3, 2)).clip(0, 1)
    runs = step(0.25, 0.7, noise(p * (1, 1, 0.12), 5, 2)) * 0.35
    k = np.outer(1 - 0.3 * rise - runs, (1, 1, 1))
    return k * (1 - rise[:, None] * 0.0) * np.array(DAMP) ** (0.5 + rise[:, None])


# Props -------------------------------------------------------------------------------------------


def spike_plate(width, depth, seed, raised=0.0):
    """An iron grid of spike holes let into the floor; `raised` 0..1 pushes the spikes up."""
    r = Rng(seed)
    forms, spikes = [moved(box((width, depth, 0.03), 0.006, 1.6), (0, 0, -0.012))], []
    holes = []
    nx, ny = max(3, int(width / 0.16)), max(3, int(depth / 0.16))
    for i in range(nx):
        for j in range(ny):
            x = (i + 0.5) / nx * width - width / 2 + (0.04 if j % 2 else 0)
            y = (j + 0.5) / ny * depth - depth / 2
            holes.append(tube([(x, y, 0.003), (x, y, 0.0045)], 0.03, 8, tint=0.004))
            if raised > 0:
                h = 0.45 * raised * r.uniform(0.85, 1.05)
                spikes.append(tube([(x, y, -0.02), (x, y, h * 0.8), (x, y, h)], (0.022, 0.016, 0.0), 6))
    plate = build("spikeplate", mat.iron(0.25), forms)
    dark = build("spikeholes", mat.plain(0.9), holes)
    parts = [plate, dark]
    if spikes:
        parts.append(build("spikes", mat.iron(0.35), spikes))
    return group("spiketrap", *parts)


def banner(width, drop, seed, torn=False):
    """A damp, faded banner on an iron rod: origin the middle of the rod, cloth falling in -z. Torn,
    a ragged square is cut out of its lower middle."""
    r = Rng(seed)
    n, m = 26, 64
    u, t = np.meshgrid(np.linspace(-0.5, 0.5, n), np.linspace(0, 1, m), indexing="ij")
    point = 0.16 * (1 - abs(2 * u))  # cut to a point at the foot
    z = -t * drop * (1 + point)
    x = u * width * (1 - 0.04 * t)
    y = 0.022 * np.sin(u * np.pi * r.uniform(5, 7) + r.uniform(0, 6)) * (0.5 + t) - 0.015 * t
    p = np.c_[x.ravel(), y.ravel(), z.ravel()]
    uu, tt = u.ravel(), t.ravel()
    colour = np.tile(vec(0.36, 0.06, 0.05), (len(p), 1))
    border = (abs(uu) > 0.4) | (tt < 0.05)
    # a pale tower on the field, the castle's own device
    tower = (abs(uu) < 0.13) & (tt > 0.22) & (tt < 0.55)
    merlons = (abs(uu) < 0.18) & (tt > 0.18) & (tt < 0.24) & (np.sin(uu * 60) > -0.2)
    colour[border] = (0.55, 0.45, 0.22)
    colour[tower | merlons] = (0.6, 0.56, 0.46)
    grime = 0.75 + 0.25 * noise(p * 3, 3, 2) - 0.35 * step(0.7, 1.1, tt)
    colour = colour * grime[:, None] * (0.85 + 0.3 * (y.ravel() / 0.05 + 0.5))[:, None]
    face = quads(n, m)
    if torn:
        hole = (abs(uu) < 0.3 + 0.04 * np.sin(tt * 50)) & (tt > 0.58 + 0.02 * np.sin(uu * 40)) & (
            tt < 0.92 + 0.02 * np.cos(uu * 33)
        )
        face = face[~hole[face].any(1)]
    ob = build("banner", cloth(), [(p, face, colour), (p + (0, 0.004, 0), face[:, ::-1], colour * 0.5)])
    rod = build(
        "bannerrod",
        mat.iron(0.6),
        [tube([(-width * 0.62, 0.01, 0.02), (width * 0.62, 0.01, 0.02)], 0.012)]
        + [moved(egg_knob(0.022), (s * width * 0.62, 0.01, 0.02)) for s in (-1, 1)]
        + [tube([(s * width * 0.45, 0.01, 0.02), (s * width * 0.45, 0.09, 0.05)], 0.008) for s in (-1, 1)],
    )
    return group("bannerall", ob, rod)


def egg_knob(radius):
    return sculpt(lambda q: egg(q, (0, 0, 0), (radius,) * 3), (-radius * 1.2,) * 3, (radius * 1.2,) * 3, radius / 4)


def ladder(length, width=0.46, seed=3):
    """A wooden ladder along +z from the origin, its rails at x = +-width/2."""
    r = Rng(seed)
    rails = [
        tube([(s * width / 2, 0, 0), (s * width / 2, 0, length)], 0.03, 6, tint=r.uniform(0.8, 1.1))
        for s in (-1, 1)
    ]
    steps = [
        tube([(-width / 2, 0, z), (width / 2, 0, z)], 0.018, 8, tint=r.uniform(0.8, 1.2))
        for z in np.arange(0.28, length - 0.1, 0.3)
    ]
    return group("ladder", build("ladderrails", mat.wood(), rails), build("rungs", mat.wood(), steps))


def handwheel(radius=0.2, spokes=6, angle=0):
    """The catapult's crank wheel: an iron rim with spokes and handles, a square socket in its hub.
    Stands in the xz plane, facing -y; turned `angle` degrees about its axle."""
    forms = [moved(ring(radius, radius * 0.075, n=40), rot=(90, 0, 0))]
    for k in range(spokes):
        a = np.radians(angle + 360 * k / spokes)
        d = vec(np.cos(a), 0, np.sin(a))
        forms.append(tube([d * radius * 0.16, d * radius * 0.97], radius * 0.045, 6))
        if k % 2 == 0:
            forms.append(tube([d * radius * 1.02, d * radius * 1.02 + (0, -radius * 0.5, 0)], radius * 0.05, 8, tint=(1.4, 1.0, 0.7)))
    forms.append(tube([(0, -radius * 0.14, 0), (0, radius * 0.14, 0)], radius * 0.2, 12))
    forms.append(moved(box((radius * 0.16, 0.01, radius * 0.16), 0.002, 0.05), (0, -radius * 0.145, 0), (0, 45, 0)))
    return build("handwheel", mat.iron(0.3), [(v, f, np.broadcast_to(np.asarray(c, float) * 1.8, v.shape)) for v, f, c in forms])


def catapult(draw=0.0, rope=False, wheel=False, seed=41):
    """The old catapult, built along +x (it throws toward +x), its right side toward -y, standing
    on the floor at z = 0. `draw` swings the arm from rest (leaning forward on the padded
    crossbar) back and down to the windlass at the rear. The crank axle sticks out on the right
    side of the windlass (its end is returned with the group)."""
    r = Rng(seed)
    L, W = 1.9, 0.9
    parts = []
    wood = []
    # the sledge: two side beams, cross members, a raised rear platform for the windlass
    for s in (-1, 1):
        wood.append(plank((-L / 2, s * W / 2, 0.09), (L / 2, s * W / 2, 0.09), 0.18, 0.16, r, 90, 0.9))
    for x in (-L / 2 + 0.1, -0.2, 0.45, L / 2 - 0.1):
        wood.append(plank((x, -W / 2 - 0.05, 0.2), (x, W / 2 + 0.05, 0.2), 0.13, 0.11, r, 0, 0.85))
    # the uprights and the padded crossbar at the front
    front = 0.5
    for s in (-1, 1):
        wood.append(plank((front, s * W / 2, 0.15), (front, s * W / 2, 1.22), 0.15, 0.15, r, 0, 0.95))
        wood.append(plank((front + 0.36, s * W / 2, 0.15), (front + 0.03, s * W / 2, 0.98), 0.1, 0.1, r, 0, 0.8))
    wood.append(plank((front - 0.02, -W / 2 - 0.08, 1.12), (front - 0.02, W / 2 + 0.08, 1.12), 0.17, 0.16, r, 0, 1.0))
    pad = build("pad", mat.plain(0.85), [moved(tube([(0, -W / 2 + 0.05, 0), (0, W / 2 - 0.05, 0)], 0.1, 12, tint=(0.3, 0.2, 0.12)), (front - 0.12, 0, 1.1))])
    parts.append(pad)
    # the arm: pivots on an axle low in the frame, between the side beams
    pivot = vec(0.02, 0, 0.42)
    rest, drawn = np.radians(56), np.radians(142)
    a = rest + (drawn - rest) * draw
    d = vec(np.cos(a), 0, np.sin(a))
    arm_len = 1.38
    tip = pivot + d * arm_len
    arm = plank(pivot - d * 0.15, tip, 0.15, 0.14, r, 0, 1.5)
    wood.append(arm)
    moving = [arm]
    # the bucket: a wooden cup at the tip, open away from the arm
    n = unit(np.cross(d, (0, 1, 0)))  # the arm's face toward the throw
    cup_c = tip + n * 0.12
    bucket = build(
        "bucket",
        mat.wood(),
        [moved(tube([(0, 0, -0.12), (0, 0, 0.1)], (0.18, 0.23), 14, tint=1.3), cup_c, along_z(n)),
         moved(tube([(0, 0, -0.13), (0, 0, -0.09)], 0.185, 14, tint=1.0), cup_c, along_z(n))],
    )
    parts.append(bucket)
    moving.append(bucket)
    irons = [
        tube([pivot + (0, -W / 2 - 0.1, 0), pivot + (0, W / 2 + 0.1, 0)], 0.045, 12),
        moved(ring(0.23, 0.016, n=24), cup_c + n * 0.09, along_z(n)),
    ]
    # the windlass: a drum across the front, under the crossbar, with the crank axle out to the
    # right; its rope runs back over a pulley at the rear to the bucket
    drum_c = vec(front - 0.15, 0, 0.5)
    for s in (-1, 1):
        wood.append(plank((drum_c[0], s * W / 2, 0.15), (drum_c[0], s * W / 2, 0.66), 0.16, 0.16, r, 0, 0.9))
    drum = build("drum", mat.wood(), [tube([drum_c + (0, -W / 2 + 0.08, 0), drum_c + (0, W / 2 - 0.08, 0)], 0.1, 14, tint=0.9)])
    parts.append(drum)
    axle_end = drum_c + (0, -W / 2 - 0.26, 0)
    irons.append(tube([drum_c + (0, -W / 2 + 0.05, 0), axle_end], 0.032, 4))  # the bare square stub
    irons.append(moved(box((0.09, 0.03, 0.09), 0.004), drum_c + (0, -W / 2 - 0.09, 0)))
    irons.append(moved(ring(0.1, 0.012, n=20), drum_c + (0, -W / 2 + 0.02, 0), (90, 0, 0)))
    pulley_c = vec(-L / 2 + 0.12, 0, 0.34)
    wood.append(plank((pulley_c[0], -0.2, 0.2), (pulley_c[0], 0.2, 0.2), 0.12, 0.14, r, 0, 0.7))
    irons.append(moved(ring(0.08, 0.025, n=20), pulley_c, (90, 0, 0)))
    # iron bands on the beams and a ratchet on the drum
    for x in (-0.6, 0.2, 0.9):
        for s in (-1, 1):
            irons.append(moved(box((0.05, 0.2, 0.2), 0.004), (x, s * W / 2, 0.09)))
    for k in range(10):
        q = np.radians(36 * k)
        irons.append(moved(box((0.04, 0.03, 0.04), 0.004), drum_c + (0.13 * np.cos(q), W / 2 - 0.06, 0.13 * np.sin(q)), (0, -np.degrees(q), 0)))
    parts.append(build("catapultiron", mat.iron(0.55), irons))
    if rope:
        # a few turns on the drum, along the frame to the rear pulley, up to a ring under the bucket
        hook = tip - d * 0.1 - n * 0.05
        turns = [drum_c + (0.11 * np.cos(q), y, 0.11 * np.sin(q)) for y, q in zip(np.linspace(0.12, -0.12, 18), np.linspace(0, 6 * np.pi, 18))]
        slack = 0.0 if draw > 0.05 else 0.1
        low = pulley_c + (0.0, 0, -0.08)
        run = [drum_c + (0, 0, -0.11), (drum_c + low) / 2 + (0, 0, -0.05 - slack), low, pulley_c + (-0.08, 0, 0.02)]
        up = [pulley_c + (-0.08, 0, 0.02), (pulley_c + hook) / 2 + (-0.05 - slack, 0, 0), hook]
        rope_tint = (0.85, 0.65, 0.38)
        parts.append(build("rope", mat.wood(), [tube(spline(turns, 60), 0.016, 6, tint=rope_tint),
                                                  tube(spline(run, 30), 0.018, 6, tint=rope_tint),
                                                  tube(spline(up, 30), 0.018, 6, tint=rope_tint)]))
        moving.append(parts[-1])
    if wheel:
        w = handwheel(0.22)
        put(w, axle_end + (0, 0.02, 0))
        parts.append(w)
    whole = group("catapult", *wood, *parts)
    return whole, axle_end, moving


def along_z(n):
    """The rotation taking +z to direction n."""
    n = unit(np.asarray(n, float))
    return along(n) @ turn(0, 90, 0)


def keg(radius=0.3, height=0.75, seed=8, broken=False):
    return barrel(radius, height, seed)


# The hall ----------------------------------------------------------------------------------------


class Hub:
    """The spike room seen whole, built for one state."""

    def __init__(self, job, state=State()):
        own_caches()
        self.job, self.s, self.objects = job, state, {}
        self.D = VIEW.hit(568, FLOOR_Y)[1]
        self.build()

    def plane(self, x, y, out=0.0):
        """The point seen at screen x, y on the vertical plane `out` metres before the back wall."""
        return VIEW.hit(x, y, (0, self.D - out, 0), (0, 1, 0))

    def build(self):
        s, D = self.s, self.D
        rc, lc = VIEW.hit(*RIGHT_CORNER), VIEW.hit(*LEFT_CORNER)
        # the back wall is not quite square to the view: its corners lie where the layout wants
        back = Wall((lc[0], lc[1]), (rc[0], rc[1]), 6.0, 51)
        right = Wall((rc[0], rc[1]), (rc[0] + 2.2, 0.2), 6.0, 52)
        left = Wall((lc[0] - 2.6, 0.2), (lc[0], lc[1]), 6.0, 53)
        self.back, self.right, self.left = back, right, left
        # the drain arch
        (a0, _), (a1, _) = back.at(VIEW, DRAIN_ARCH[0], FLOOR_Y), back.at(VIEW, DRAIN_ARCH[1], FLOOR_Y)
        top = back.at(VIEW, (DRAIN_ARCH[0] + DRAIN_ARCH[1]) / 2, DRAIN_ARCH[2])[1]
        arch = Arch(a0, a1, 0.0, top, 0.7, 0.3)
        (b0, _), (b1, _) = back.at(VIEW, BOULDER_DOOR[0], FLOOR_Y + 4), back.at(VIEW, BOULDER_DOOR[1], FLOOR_Y + 4)
        btop = back.at(VIEW, (BOULDER_DOOR[0] + BOULDER_DOOR[1]) / 2, BOULDER_DOOR[2])[1]
        door = Arch(b0, b1, 0.0, btop, 0.35, 0.28)
        self.arch, self.door = arch, door
        walls = [back.build(arch, door, depth=0.6)]
        for w in walls:
            damp(w, seep)
        self.walls = walls
        # the gallery's height follows from where the ladder reaches it
        top = self.ladder_ends()[1]
        self.ledge_z = top[2] + 0.04  # the gallery floor's top, where the ladder rests
        self.floor()
        self.drain_passage(arch)
        self.boulder_passage(door)
        self.gallery()
        self.build_banner()
        self.build_ladder()
        self.build_catapult()
        self.dressing()
        self.lights()

    # Architecture --------------------------------------------------------------------------------

    def floor(self):
        D = self.D
        fl = flagstones(-6.5, 0.3, 6.5, D + 0.05, 57)
        damp(fl, lambda p: np.outer(0.8 + 0.2 * noise(p, 0.8, 2), DAMP) ** 0.6)
        # puddles where the floor sags
        r = Rng(23)
        pud = []
        for (x, y, sx, sy) in ((430, 560, 1.1, 0.5), (700, 470, 0.9, 0.35), (930, 600, 0.9, 0.45), (170, 560, 0.6, 0.3),
                               (590, 428, 0.7, 0.25), (480, 492, 0.9, 0.3), (905, 505, 0.8, 0.28)):
            c = VIEW.hit(x, y)
            v, f, t = tube([(0, 0, 0), (0, 0, 0.004)], 0.5, 28)
            a = np.arctan2(v[:, 1], v[:, 0])
            wob = 1 + 0.22 * np.sin(3 * a + r.uniform(0, 6)) + 0.12 * np.sin(5 * a + r.uniform(0, 6))
            v = v * np.c_[sx * wob, sy * wob, np.ones(len(v))] + c + (0, 0, 0.004)
            pud.append((v, f, t))
        p = build("puddles", water(), pud)
        p.visible_shadow = False
        build("ceiling", mat.stone(), [moved(box((14, D + 1, 0.3), tint=0.15), (0, D / 2, 6.1))])

    def drain_passage(self, arch):
        """Beyond the middle arch, a short vaulted passage and the drain wall: the drain grating
        at its foot and, half in shadow, the disc lock. The cask hangs above, out of sight."""
        back = self.back
        far = Wall(back.world(arch.u0 - 0.8, 0, -2.8)[:2], back.world(arch.u1 + 0.8, 0, -2.8)[:2], 4.5, 58)
        fw = far.build()
        damp(fw, seep)
        for s, u in ((-1, arch.u0 - 0.05), (1, arch.u1 + 0.05)):
            a, b = back.world(u, 0, 0.2), back.world(u, 0, -2.9)
            w = Wall(a[:2] if s < 0 else b[:2], b[:2] if s < 0 else a[:2], 4.5, 59 + s)
            damp(w.build(), seep)
        vault = build("vault", mat.stone(), [moved(box((arch.u1 - arch.u0 + 0.4, 3.0, 0.3), tint=0.2), (0, 0, 0))])
        pf = flagstones(-(arch.u1 - arch.u0) / 2 - 0.3, -0.2, (arch.u1 - arch.u0) / 2 + 0.3, 3.0, 88)
        back.hang(pf, (arch.u0 + arch.u1) / 2, 0, 0)
        damp(pf, lambda p: np.outer(0.7 + 0.2 * noise(p, 0.8, 2), DAMP) ** 0.6)
        back.hang(vault, (arch.u0 + arch.u1) / 2, arch.top + 0.2, -1.4)
        mid = (arch.u0 + arch.u1) / 2
        # the drain grating in the far floor
        grate = [moved(box((0.9, 0.5, 0.04), 0.006, 0.25), (0, 0, 0))]
        grate += [moved(box((0.03, 0.5, 0.05), 0.004), (x, 0, 0.01)) for x in np.linspace(-0.4, 0.4, 9)]
        g = build("draingrate", mat.iron(0.6), grate)
        put(g, back.world(mid + 0.25, 0, -2.5) + (0, 0, 0.01), (0, 0, back.yaw))

    def boulder_passage(self, door):
        """The deep boulder doorway: two steps up into a passage through the wall, spike holes in
        its floor, the oak door shut at its far end; the boulder wedged in it, or its rubble."""
        s, back = self.s, self.back
        mid, depth, w = (door.u0 + door.u1) / 2, PASSAGE, door.u1 - door.u0
        for u, seed in ((door.u0, 61), (door.u1, 62)):
            a, b = back.world(u, 0, 0.25), back.world(u, 0, -depth)
            wall = Wall(a[:2], b[:2], door.top + 0.3, seed) if u == door.u0 else Wall(b[:2], a[:2], door.top + 0.3, seed)
            damp(wall.build(), seep)
        vault = build("doorvault", mat.stone(), [moved(box((w + 0.4, depth + 0.3, 0.3), tint=0.2), (0, 0, 0))])
        back.hang(vault, mid, door.top + 0.12, -depth / 2)
        # the two steps and the passage floor
        steps = [moved(stone((w + 0.5 - 0.2 * k, 0.32, STEP / 2 * (k + 1)), 650 + k, 0.02, 0.7, 6),
                       (0, -0.16 - 0.3 * (1 - k), STEP / 4 * (k + 1))) for k in range(2)]
        steps.append(moved(box((w + 0.2, depth + 0.1, STEP), 0.01, 0.5), (0, depth / 2 - 0.05, STEP / 2 - 0.01)))
        st = build("passagesteps", mat.stone(True), steps)
        back.hang(st, mid, 0, 0)
        damp(st, lambda p: np.outer(0.8 + 0.2 * noise(p, 2, 2), DAMP) ** 0.5)
        # the door itself, oak boards and iron straps, at the passage's end
        r = Rng(63)
        h = door.top - STEP - 0.05
        boards = [moved(box((w / 5 - 0.012, 0.06, h), 0.006, r.uniform(0.7, 1.0)), (x, 0, STEP + h / 2))
                  for x in np.linspace(-w / 2 + w / 10, w / 2 - w / 10, 5)]
        dob = build("oakdoor", mat.wood(), boards)
        straps = [moved(box((w, 0.02, 0.08), 0.004), (0, -0.04, STEP + z)) for z in (0.35, h * 0.55, h - 0.3)]
        straps.append(moved(ring(0.07, 0.014), (w * 0.28, -0.07, STEP + h * 0.45), (90, 0, 0)))
        straps.append(moved(box((0.14, 0.03, 0.2), 0.006), (w * 0.28, -0.045, STEP + h * 0.45)))
        sob = build("doorstraps", mat.iron(0.5), straps)
        back.hang(group("boulderdoor", dob, sob), mid, 0, -depth)
        back.hang(build("doorbacking", mat.stone(), [moved(box((w + 1.0, 0.2, door.top + 1.0), tint=0.1), (0, 0.15, door.top / 2))]), mid, 0, -depth)
        light(back.world(mid - w * 0.3, door.top - 0.25, -depth + 0.35), (1, 0.6, 0.32), 14, 0.15)
        # spike holes in the passage floor, from the top step to the door
        trap = spike_plate(w - 0.12, depth - 0.35, 64)
        put(trap, back.world(mid, STEP + 0.005, -depth / 2 - 0.05), (0, 0, back.yaw))
        if s.boulder == "wedged":
            b = boulder((0.74, 0.7, 0.72), 66)
            at = back.world(mid, STEP + 0.1, -0.8)
            put(b, at, (0, 0, 20))
            VIEW.fit(b, WEDGED_AT, 1.0, origin=at, normal=back.rot[:, 1])
            self.objects["boulder"] = b
        if s.boulder == "wedged" and s.stone:
            st = build("largestone", mat.stone(), [large_stone()])
            put(st, back.world(mid + 0.06, STEP + 0.005, -0.05), (0, 0, 30), 1.15)
            VIEW.fit(st, STONE_AT, 0.9, origin=(0, 0, STEP))
            VIEW.expect(st, STONE_AT)
            self.objects["stone"] = st
        if s.boulder == "rubble":
            # the boulder smashed where it stuck: its broken forms tumbled on the spikes, grit and
            # shards heaped round them and spilling down the steps
            at = back.world(mid + 0.12, STEP - 0.05, -0.8)
            chunks = group("smashed", *boulder((0.62, 0.55, 0.5), 66, split=True))
            put(chunks, at, (0, 0, 20))
            self.objects["smashed"] = chunks
            rubble(back.world(mid + 0.12, STEP, -0.9), (w / 2 - 0.12, 0.75), 90, 0.34, 67)
            rubble(back.world(mid + 0.06, STEP, -0.25), (w / 2 - 0.12, 0.3), 40, 0.22, 68)
            rubble(back.world(mid, 0, 0.08), (w / 2 - 0.12, 0.1), 22, 0.12, 69)

    def gallery(self):
        """The gallery above the boulder door, running on to the right: a stone floor on corbels
        behind a solid parapet that rises out of sight."""
        back = self.back
        u0, u1 = self.door.u0 - 0.35, back.length
        span, c = u1 - u0, (u0 + u1) / 2
        z = self.ledge_z
        forms = [moved(box((span, GALLERY, 0.2), 0.02, 0.8), back.world(c, z - 0.1, GALLERY / 2), (0, 0, back.yaw))]
        for k, (lo, hi) in enumerate(spans(Rng(70), span, 0.4, 0.6)):
            at = back.world(u0 + (lo + hi) / 2, z + PARAPET / 2, GALLERY - 0.1)
            forms.append(moved(stone((hi - lo - 0.01, 0.2, PARAPET), 700 + k, 0.03, 0.8, 6), at, (0, 0, back.yaw)))
            forms.append(moved(stone((hi - lo - 0.01, 0.24, 0.12), 740 + k, 0.03, 0.8, 6),
                               back.world(u0 + (lo + hi) / 2, z - 0.02, GALLERY - 0.08), (0, 0, back.yaw)))
        for uu in np.arange(self.door.u1 + 0.35, u1, 0.8):
            forms.append(moved(stone((0.2, GALLERY - 0.1, 0.32), 800 + int(uu * 37), 0.03, 0.8, 5),
                               back.world(uu, z - 0.36, GALLERY / 2 - 0.05), (0, 0, back.yaw)))
        g = build("gallery", mat.stone(), forms)
        damp(g, lambda p: seep(p) * 0.6)
        self.objects["gallery"] = g
        if self.s.boulder == "ledge":
            b = boulder((0.7, 0.6, 0.66), 66)
            put(b, back.world((self.door.u0 + self.door.u1) / 2, z, 0.45))
            self.objects["ledgeboulder"] = b

    def build_banner(self):
        right = self.back
        u, z = right.at(VIEW, 1000, 176, out=0.06)
        ul, _ = right.at(VIEW, 983, 240, out=0.06)
        ur, zb = right.at(VIEW, 1017, 296, out=0.06)
        b = banner(abs(ur - ul), (z - zb) / 1.08, 71, self.s.torn)
        right.hang(b, u, z, 0.06)
        self.objects["banner"] = b

    def ladder_ends(self):
        """The ladder's foot on the floor and its top against the parapet, as the hub sees them."""
        foot = VIEW.hit(*LADDER_FOOT)
        u, z = self.back.at(VIEW, *LADDER_TOP, out=GALLERY + 0.06)
        return foot, self.back.world(u, z, GALLERY + 0.06)

    def build_ladder(self):
        if not self.s.ladder:
            return
        foot, top = self.ladder_ends()
        d = unit(top - foot)
        side = self.back.rot[:, 0]
        side = unit(side - d * (side @ d))
        lad = ladder(np.linalg.norm(top - foot) + 0.05)
        lad.matrix_world = Matrix.Translation(Vector(foot)) @ Matrix(np.c_[side, np.cross(d, side), d].tolist()).to_4x4()
        self.objects["ladder"] = lad

    def build_catapult(self):
        s = self.s
        cat, axle, self.moving = catapult(s.draw, s.rope, False)
        # side-on, so that its arm reads, and turned a little toward the boulder door
        put(cat, VIEW.hit(235, 455), (0, 0, CATAPULT_YAW), CATAPULT_SCALE)
        bpy.context.view_layer.update()
        m = np.array(cat.matrix_world)
        end = m[:3, :3] @ axle + m[:3, 3]
        want = VIEW.hit(*WHEEL_AT, (0, 0, end[2]))
        cat.location = Vector(np.array(cat.location) + (want - end))
        self.objects["catapult"] = cat
        bpy.context.view_layer.update()
        m = np.array(cat.matrix_world)
        self.axle = m[:3, :3] @ axle + m[:3, 3]
        print("KIT crank axle at", VIEW.project(self.axle).round())

    # Dressing and light --------------------------------------------------------------------------

    def dressing(self):
        back, left, right = self.back, self.left, self.right
        # bones of someone the spikes caught, swept against the right wall
        try:
            put(build("skull", mat.bone(), [skull()]), VIEW.hit(905, 470) + (0, 0, 0.07), (0, 0, 200), 1.0)
            put(build("bones", mat.bone(), [long_bone(vec(0, 0, 0), vec(0.42, 0.1, 0)), long_bone(vec(0.1, 0.2, 0), vec(0.38, -0.05, 0))]),
                VIEW.hit(872, 492) + (0, 0, 0.02), (0, 0, 30))
        except Exception as e:  # pragma: no cover
            print("KIT no bones:", e)
        rubble(VIEW.hit(90, 440) + (0, 0, 0), (0.6, 0.3), 30, 0.08, 91)
        rubble(VIEW.hit(1100, 520), (0.4, 0.3), 20, 0.07, 92)
        put(barrel(0.3, 0.8, 93), VIEW.hit(40, 470), (0, 0, 0))
        cobweb(back.world(0.4, 5.5, 0.05), back.world(1.4, 5.6, 0.05), left.world(left.length - 0.7, 5.0, 0.05), 5)
        # torches flanking the drain arch
        for x, y in ((420, 226), (712, 232), (910, 232)):
            u, z = back.at(VIEW, x, y)
            t = torch(120)
            back.hang(t, u, z, 0.26)
            self.objects.setdefault("torches", []).append(t)

    def lights(self):
        D, left = self.D, self.left
        u = left.length - 1.1
        vent = Arch(u - 0.35, u + 0.35, 3.3, 4.1, 0.25, 0.2)
        self.walls.append(left.build(vent, depth=0.5))
        damp(self.walls[-1], seep)
        left.hang(grille(vent, 0.12, [vent.sill + 0.35], bar=0.018), out=-0.1)
        sky = left.hang(build("sky", mat.night(), [box((3, 0.02, 2))]), vent.mid, vent.top, -1.0)
        sky.visible_shadow = False
        pane = left.world(vent.mid, vent.sill + 0.4, -0.1)
        aim = VIEW.hit(430, 540)
        light(pane + unit(pane - aim) * 9, (0.38, 0.58, 1), 42000, 0.08, pane, 10, haze=44)
        light(left.world(vent.mid, vent.sill + 0.3, 0.8), MOON, 40, 0.3, haze=0.5)
        light(vec(-1.5, D - 3.0, 4.2), (0.42, 0.58, 1), 70, 1.0)
        light(self.back.world((self.arch.u0 + self.arch.u1) / 2, 1.7, -2.3), (1, 0.58, 0.3), 45, 0.3, haze=0.6)
        light(vec(0.5, 1.2, 2.6), (0.85, 0.78, 0.7), 14, 0.8)


def large_stone(seed=81):
    """The large stone: a rough, roundish block of the hall's stone, a good armful."""
    s = stone((0.38, 0.32, 0.26), seed, 0.012, 1.4, 12, 0.05)
    return moved(s, (0, 0, 0.13))


# Small things: the close-ups and the item icons share them ------------------------------------------


def banner_cloth(wet=False, seed=72):
    """The piece cut out of the banner: a ragged square of the red wool with a strip of its gold
    border, lying flat with a fold or two. Wet, it is darker, heavier and glistening."""
    r = Rng(seed)
    n = 40
    u, v = np.meshgrid(np.linspace(-0.5, 0.5, n), np.linspace(-0.5, 0.5, n), indexing="ij")
    edge = 0.035 * np.sin(u * 31 + 1) * np.sin(v * 23) + 0.02 * np.sin(v * 57 + u * 13)
    x, y = u * 0.32 * (1 + edge), v * 0.3 * (1 + edge)
    z = 0.02 * np.sin(u * 6 + 0.5) + 0.028 * np.exp(-((u + 0.1 + v * 0.4) / 0.08) ** 2) - (0.012 if wet else 0) * v
    p = np.c_[x.ravel(), y.ravel(), z.ravel()]
    uu, vv = u.ravel(), v.ravel()
    colour = np.tile(vec(0.42, 0.07, 0.05), (len(p), 1))
    colour[vv > 0.3] = (0.62, 0.5, 0.24)  # a strip of the gold border
    colour[(vv > 0.38)] = (0.42, 0.07, 0.05)
    colour = colour * (0.85 + 0.3 * noise(p * 4, 3, 2))[:, None]
    if wet:
        # soaked: the red gone dark as old blood, the gold dull
        colour = colour * vec(0.42, 0.3, 0.32) * (0.8 + 0.4 * noise(p * 6, 2, 2))[:, None]
    face = quads(n, n)
    threads = [tube([(x.ravel()[i], y.ravel()[i], z.ravel()[i]), (x.ravel()[i] * 1.1, y.ravel()[i] * 1.12, z.ravel()[i] - 0.004)], 0.0025, 3)
               for i in r.choice(np.flatnonzero((abs(uu) > 0.48) | (abs(vv) > 0.48)), 40)]
    material = water_cloth() if wet else cloth()
    ob = build("clothpiece", material, [(p, face, colour), (p - (0, 0, 0.003), face[:, ::-1], colour * 0.6)]
               + [(a, b, np.broadcast_to(colour[0], a.shape)) for a, b, _ in threads])
    if not wet:
        return ob
    # beads of water standing on it and a drip gathering at its lowest corner
    drops = []
    for k in range(9):
        i = r.randint(len(p))
        c = p[i] + (0, 0, 0.006)
        rad = r.uniform(0.006, 0.013)
        drops.append(sculpt(lambda q, c=c, rad=rad: egg(q, c, (rad, rad, rad * 0.6)), c - rad * 1.3, c + rad * 1.3, rad / 4))
    water_ob = build("drops", mat.plain(0.04, 0.9), [(v, f, (0.36, 0.16, 0.15)) for v, f, _ in drops])
    return group("dampcloth", ob, water_ob)


@lru_cache(None)
def water_cloth():
    """Sodden wool: the same weave, dark and glossy with water."""
    g = mat.Graph()
    n = g.noise(260, 2, 0.5, (1, 1, 0.25))
    return g.finish(g.ramp(n, (0.3, 0.8), (0.7, 1.0)), (1, 1, 1), n, 0.0008, 0.18, 0, 0.7)


def rope_coil(seed=73):
    """The catapult's rope, coiled: hemp, a loose end hanging off."""
    r = Rng(seed)
    t = np.linspace(0, 5 * 2 * np.pi, 400)
    rad = 0.13 + 0.012 * np.sin(t * 0.7) + r.normal(0, 0.002, len(t))
    p = np.c_[rad * np.cos(t), rad * np.sin(t), 0.018 * (t / (2 * np.pi)) % 0.05]
    end = spline([p[-1], (0.2, -0.1, 0.02), (0.26, -0.22, 0.0), (0.2, -0.3, 0.0)], 40)
    twist = lambda path: tube(path, 0.016, 8, tint=(0.78, 0.6, 0.36))
    strands = [twist(np.vstack([p, end]))]
    for k in range(3):
        a = 2 * np.pi * k / 3
        q = np.vstack([p, end])
        s = np.arange(len(q)) * 0.9 + a
        strands.append(tube(q + 0.012 * np.c_[np.cos(s), np.sin(s), np.sin(s)], 0.007, 5, tint=(0.62, 0.46, 0.26)))
    return build("ropecoil", mat.plain(0.8, 0.2), strands)


def shovel():
    """A digging shovel along +x: ash handle with a T-grip, a broad iron blade at +x."""
    wood_parts = [tube([(-0.36, 0, 0), (0.16, 0, 0)], 0.022, 10, tint=(0.75, 0.55, 0.33)),
                  tube([(-0.38, -0.07, 0), (-0.38, 0.07, 0)], 0.025, 8, tint=(0.75, 0.55, 0.33))]
    u, v = np.meshgrid(np.linspace(0, 1, 16), np.linspace(-1, 1, 16), indexing="ij")
    half = 0.12 * (1 - 0.55 * u ** 2.5)
    x = 0.17 + u * 0.3
    y = v * half
    z = 0.025 * (1 - v ** 2)
    p = np.c_[x.ravel(), y.ravel(), z.ravel()]
    blade = [(p, quads(16, 16), 1.4), (p - (0, 0, 0.008), quads(16, 16)[:, ::-1], 1.1),
             tube([(0.12, 0, 0.0), (0.2, 0, 0.012)], (0.03, 0.036), 10)]
    return group("shovel", build("shovelhaft", mat.wood(), wood_parts), build("shovelblade", mat.iron(0.3), blade))


def handsaw():
    """A carpenter's handsaw along +x: an open wooden grip at -x, a toothed steel blade tapering
    to +x."""
    n = 60
    x = np.linspace(0, 0.5, n)
    top = 0.09 - 0.04 * x / 0.5
    teeth = -0.004 * (np.arange(n) % 2)
    v = np.vstack([np.c_[x, teeth, np.zeros(n)], np.c_[x, top, np.zeros(n)]])
    v = np.vstack([v, v - (0, 0, 0.003)])
    f = []
    for i in range(n - 1):
        f.append([i, i + 1, n + i + 1, n + i])
        f.append([2 * n + i, 3 * n + i, 3 * n + i + 1, 2 * n + i + 1])
    blade = build("sawblade", mat.plain(0.25, 0.9), [(v, np.array(f), (0.62, 0.62, 0.64))])
    teeth_forms = [moved(box((0.012, 0.012, 0.004), 0.001), (x0, -0.002, -0.0015), (0, 0, 45)) for x0 in np.arange(0.01, 0.5, 0.016)]
    blade_t = build("sawteeth", mat.plain(0.3, 0.9), [(a, b, (0.55, 0.55, 0.57)) for a, b, _ in teeth_forms])
    grip = [moved(box((0.03, 0.13, 0.03), 0.008, (0.6, 0.35, 0.18)), (-0.02, 0.045, 0)),
            moved(box((0.12, 0.03, 0.03), 0.008, (0.6, 0.35, 0.18)), (-0.07, 0.1, 0)),
            moved(box((0.12, 0.03, 0.03), 0.008, (0.6, 0.35, 0.18)), (-0.07, -0.01, 0)),
            moved(box((0.03, 0.14, 0.03), 0.008, (0.6, 0.35, 0.18)), (-0.12, 0.045, 0), (0, 0, 12))]
    rivets = [rivet((-0.01, y, 0.012), 0.006) for y in (0.02, 0.07)]
    return group("handsaw", blade, blade_t, build("sawgrip", mat.wood(), grip), build("sawrivets", mat.brass(), rivets))


def horn():
    """An old hunting horn of pale horn banded with brass: it curls round into a hook, narrow
    mouthpiece at the curl's inner end, wide bell at the other."""
    t = np.linspace(0, 1, 60)
    a = np.radians(-40 + 250 * t ** 1.15)
    rad = 0.2 - 0.12 * t
    path = np.c_[rad * np.cos(a), rad * np.sin(a), 0.02 * t]
    width = 0.075 - 0.064 * t ** 0.7
    body = tube(path, width, 16, tint=1)
    tint = np.broadcast_to(vec(0.86, 0.76, 0.55), body[0].shape) * (0.75 + 0.3 * noise(body[0], 30, 2))[:, None]
    shell = build("hornbody", mat.bone(), [(body[0], body[1], tint)])
    bands = []
    for k in (0.06, 0.45, 0.92):
        i = int(k * 59)
        d = unit(path[min(i + 1, 59)] - path[max(i - 1, 0)])
        bands.append(moved(ring(width[i] + 0.004, 0.006, n=24), path[i], along_z(d)))
    mouth = moved(tube([(0, 0, 0), (0, 0, 0.03)], (0.012, 0.016), 10), path[-1], along_z(path[-1] - path[-2]))
    return group("horn", shell, build("hornbrass", mat.brass(), bands + [mouth]))


def coin():
    """A gold coin, the castle's tower struck on it inside a beaded rim."""
    r_ = 0.1
    forms = [tube([(0, 0, 0), (0, 0, 0.012)], r_, 40)]
    forms.append(moved(ring(r_ * 0.86, 0.004, n=48), (0, 0, 0.013)))
    for k in range(36):
        a = 2 * np.pi * k / 36
        forms.append(moved(box((0.007, 0.007, 0.004), 0.002), (r_ * 0.93 * np.cos(a), r_ * 0.93 * np.sin(a), 0.013)))
    tower = [moved(box((0.06, 0.075, 0.006), 0.002), (0, -0.012, 0.014))]
    tower += [moved(box((0.014, 0.018, 0.006), 0.002), (x, 0.034, 0.014)) for x in (-0.023, 0, 0.023)]
    tower.append(moved(box((0.018, 0.028, 0.007), 0.003, 0.4), (0, -0.035, 0.016)))
    return build("coin", mat.brass(), forms + tower)
