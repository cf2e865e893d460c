"""The sphere room's compartment close up, one set for all its pictures: a wooden cabinet on the
back wall with a plank door hinged at its left, a lever in an iron plate further left, and between
them an iron bar hanging in two staples. A hook on the bar stops short of the ring on the end of
the cabinet's catch rod, and that gap is where the vine is tied; then the lever, through the bar,
draws the catch and the door swings open on the whip hanging inside.

The close-up looks square at the hub's compartment, one unit SC metres on the wall. Everything
right of x 300 that the lever's frames share with the bar's and the door's stands still in all
of them: the lever swings out toward the viewer, left of that line."""

from dataclasses import dataclass

import numpy as np

from kit.blender import *
from lionset import buff
from sphereset import COMPARTMENT, D, HALF, VIEW, fills, torchlight

SC = 0.00164  # metres a close-up unit on the wall
HUB_AT = VIEW.hit(*COMPARTMENT, origin=(0, D - 0.05, 0), normal=(0, 1, 0))
CASE_AT = (672, 294)  # the cabinet's middle, units
CENTRE = HUB_AT + vec((568 - CASE_AT[0]) * SC, 0, (CASE_AT[1] - 320) * SC)
CAM = Camera(CENTRE - vec(0, 1400 * SC, 0), focal=1400)

CASE = (452, 118, 892, 470)  # the cabinet's outline, units
DOOR = (474, 140, 870, 448)  # the door in it
DEPTH = 0.08  # how far the cabinet stands out from the wall
PIVOT = (284, 322)  # the lever's pivot; its grip is 94 units out
LEVER_SWING = [0, 34, 68, 101, 135]  # frames 1 to 5, degrees out toward the viewer
BAR_X, BAR_FOOT = 374, 452
BAR_LIFT = [0, 16, 34, 52, 68, 80]  # frames 1 to 6, units
HOOK_Y = 288
RING = (410, 288)
DOOR_SWING = [0, 30, 60, 80, 92, 100]  # closed, then frames 1 to 5
WHIP_PEG = (680, 312)  # the whip hangs inside the taken picture, clear of its fading border
IRON = 0.5
BRASS = (0.7, 0.52, 0.26)


@dataclass
class State:
    lever: int = 1  # frame 1 to 5
    bar: int = 1  # frame 1 to 6
    vine: bool = False
    door: int = 0  # 0 closed, 1 to 5 the frames
    whip: bool = True


def w(x, y, out=0.0):
    """World point of close-up unit (x, y), `out` metres out from the wall's face."""
    return CENTRE + vec((x - 568) * SC, -out, -(y - 320) * SC)


def span(a, b):
    return (b - a) * SC


def knob(r, at=(0, 0, 0)):
    return moved(sculpt(lambda p: egg(p, (0, 0, 0), (r, r, r)), (-r * 1.2,) * 3, (r * 1.2,) * 3, r / 5), at)


def nails(points, out, size=0.006):
    return [knob(size, w(x, y, out)) for x, y in points]


def whip(seed=3):
    """A coiled whip of plaited brown leather hanging from its loop: three loose coils, the handle
    bound in darker leather hanging down the front, the thin fall trailing from the coils. Origin
    at the top of the loop it hangs by; the coils hang down -z, facing -y."""
    r = Rng(seed)
    parts, handle = [], []
    path = []
    for k, (rad, sway) in enumerate(((0.1, 0.0), (0.092, 0.012), (0.085, -0.01))):
        a = np.linspace(0, 2 * np.pi, 40)
        cx, cz = sway, -rad
        y = -0.006 * k + 0.003 * np.sin(3 * a)
        path.append(np.c_[cx + rad * 1.05 * np.sin(a), y, cz + rad * np.cos(a)])
    thong = np.vstack(path)
    thong = thong + r.normal(0, 0.0015, thong.shape)
    n = len(thong)
    radius = np.linspace(0.011, 0.007, n)
    v, f, _ = tube(thong, radius, 8, flat=0.85)
    # the plait: darker grooves running round the thong
    along_ = np.repeat(np.arange(n + 2), 8)[: len(v)]
    around = np.tile(np.arange(8), n + 2)[: len(v)]
    plait = 0.8 + 0.25 * np.cos((along_ * 1.3 + around * np.pi / 2))
    tint = np.array((0.3, 0.16, 0.075)) * plait[:, None]
    parts.append((v, f, tint))
    fall = spline([thong[-1], thong[-1] + (0.03, -0.01, -0.05), thong[-1] + (0.02, -0.02, -0.12), thong[-1] + (0.05, -0.02, -0.17)], 16)
    parts.append(tube(fall, np.linspace(0.006, 0.002, 16), 6, tint=(0.36, 0.22, 0.11)))
    start = thong[0]
    grip = spline([start, start + (-0.02, -0.008, -0.06), start + (-0.05, -0.01, -0.17), start + (-0.06, -0.01, -0.24)], 14)
    handle.append(tube(grip, np.r_[np.linspace(0.012, 0.017, 12), 0.019, 0.019], 10, tint=(0.2, 0.11, 0.06)))
    for t in np.linspace(0.15, 0.85, 7):
        i = int(t * (len(grip) - 1))
        d = unit(grip[min(i + 1, len(grip) - 1)] - grip[max(i - 1, 0)])
        handle.append(tube([grip[i] - d * 0.002, grip[i] + d * 0.002], 0.0205, 10, tint=(0.13, 0.07, 0.04)))
    handle.append(knob(0.018, grip[-1] + (-0.004, 0, -0.008))[:2] + ((0.16, 0.09, 0.05),))
    loop = tube(np.c_[0.012 * np.sin(np.linspace(0, 2 * np.pi, 16)), 0 * np.ones(16) - 0.004,
                      -0.01 + 0.012 * np.cos(np.linspace(0, 2 * np.pi, 16))], 0.003, 6, tint=(0.3, 0.18, 0.1), closed=True)
    return group("whip", build("whip thong", mat.plain(0.55, 0.35), parts + [loop]),
                 build("whip handle", mat.plain(0.5, 0.4), handle))


def vine_knot(seed=8):
    """The vine tied across the gap between the bar's hook and the catch's ring: a green stem
    wound round both several times, its ends trailing with leaves."""
    r = Rng(seed)
    a, b = np.array(w(BAR_X + 8, HOOK_Y, 0.07)), np.array(w(RING[0] + 4, RING[1], 0.07))
    t = np.linspace(0, 1, 90)
    axis = a[None] + (b - a)[None] * t[:, None]
    turns = 4.5
    wrap = axis + np.c_[0 * t, -0.012 * np.cos(2 * np.pi * turns * t), 0.016 * np.sin(2 * np.pi * turns * t)]
    ends = [spline([a + (0, -0.005, 0.0), a + (0.0, -0.02, 0.04), a + (0.015, -0.025, 0.075), a + (0.03, -0.025, 0.095)], 20),
            spline([b + (0, -0.005, 0), b + (0.02, -0.012, -0.04), b + (0.01, -0.02, -0.09), b + (0.04, -0.02, -0.12)], 20)]
    stems = [tube(wrap, 0.0075, 8, tint=(0.2, 0.11, 0.05))] + [tube(e, np.linspace(0.0075, 0.003, 20), 7, tint=(0.22, 0.12, 0.05)) for e in ends]
    leaves = []
    for e in ends + [wrap[::9]]:
        for i in range(2, len(e) - 1, 2):
            c = e[i]
            size = r.uniform(0.018, 0.026)
            rot = r.uniform(0, 360, 3)
            g = blend(np.array((0.1, 0.3, 0.1)), np.array((0.36, 0.5, 0.14)), np.array(r.uniform(0, 1)))
            # a pointed leaf, as the vine's own: a thin lozenge with a fold down its middle
            leaf = sculpt(lambda p, s=size: np.maximum(abs(p[..., 0]) / s + abs(p[..., 2]) / (0.62 * s) - 1,
                                                       (abs(p[..., 1] - 0.08 * s * (1 - abs(p[..., 0]) / s)) - 0.0016) / (0.3 * s)) * 0.3 * s,
                          (-0.028, -0.006, -0.018), (0.028, 0.006, 0.018), 0.0016, lambda v, g=g: np.broadcast_to(g, v.shape))
            leaves.append(moved(leaf, c + r.normal(0, 0.004, 3) + (0, -0.006, 0), rot))
    return group("vine", build("vine stem", mat.plain(0.6), stems), build("vine leaves", mat.plain(0.5, 0.4), leaves))


class Compartment:
    def __init__(self, job, state=State()):
        reset()
        CAM.use()
        self.objects = {}
        buff(Wall((-HALF, D), (HALF, D), 4.2, 71).build(depth=0.3))
        self.cabinet(state)
        self.lever(state.lever)
        self.bar(state.bar)
        if state.vine:
            self.objects["vine"] = vine_knot()
        torchlight(job)
        fills()
        light(CENTRE + vec(0.1, -1.6, 0.3), (1, 0.82, 0.62), 10, 0.6)
        light(w(330, 200, 0.9), (1, 0.8, 0.58), 7, 0.4)  # a warm spill on the lever and the bar

    def cabinet(self, state):
        x0, y0, x1, y1 = CASE
        face_out = 0.05 + DEPTH
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        boards = []
        for (bx, by, bw, bh) in ((cx, y0 + 11, x1 - x0, 22), (cx, y1 - 11, x1 - x0, 22), (x0 + 11, cy, 22, y1 - y0 - 44), (x1 - 11, cy, 22, y1 - y0 - 44)):
            boards.append(moved(box((bw * SC, DEPTH, bh * SC), 0.006, (0.5, 0.34, 0.2)), w(bx, by, 0.05 + DEPTH / 2)))
        back = [moved(box((span(x0, x1), 0.02, span(y0, y1)), 0.004, (0.22, 0.14, 0.08)), w(cx, cy, 0.055))]
        peg = [tube([w(*WHIP_PEG, 0.06), w(*WHIP_PEG, 0.078)], 0.009, 10, tint=(0.45, 0.3, 0.17)), knob(0.011, w(*WHIP_PEG, 0.078))[:2] + ((0.45, 0.3, 0.17),)]
        build("cabinet", mat.wood(), boards + back + peg)
        # corner irons on the case
        irons = []
        for (x, y) in ((x0 + 14, y0 + 14), (x1 - 14, y0 + 14), (x0 + 14, y1 - 14), (x1 - 14, y1 - 14)):
            irons.append(moved(box((34 * SC, 0.005, 34 * SC), 0.002, IRON), w(x, y, face_out + 0.002)))
        irons += nails([(x + dx, y + dy) for (x, y) in ((x0 + 14, y0 + 14), (x1 - 14, y0 + 14), (x0 + 14, y1 - 14), (x1 - 14, y1 - 14)) for dx, dy in ((-8, -8), (8, 8))], face_out + 0.005, 0.004)
        build("cabinet irons", mat.iron(0.55), [(v, f, IRON) for v, f, _ in irons])
        # the door, hinged at its left edge on the cabinet's front
        dx0, dy0, dx1, dy1 = DOOR
        dw = span(dx0, dx1)
        planks = []
        for k in range(5):
            a = dx0 + (dx1 - dx0) * k / 5
            b = dx0 + (dx1 - dx0) * (k + 1) / 5
            shade = (0.58, 0.4, 0.24) if k % 2 else (0.52, 0.36, 0.21)
            planks.append(moved(box((span(a, b) - 0.003, 0.03, span(dy0, dy1)), 0.005, shade), ((a + b) / 2 - dx0) * SC * vec(1, 0, 0) + vec(0, 0, 0)))
        straps = []
        for y in (dy0 + 60, dy1 - 60):
            z = -(y - (dy0 + dy1) / 2) * SC
            straps.append(moved(box((dw - 0.02, 0.006, 26 * SC), 0.002, IRON), (dw / 2 + 0.004, -0.018, z)))
            straps += [knob(0.005, (x * SC, -0.022, z)) for x in np.linspace(40, dx1 - dx0 - 30, 6)]
            straps.append(tube([(0.0, -0.012, z), (0.0, 0.004, z)], 0.012, 10, tint=IRON))  # the hinge's knuckle
        latch = [moved(box((36 * SC, 0.006, 70 * SC), 0.002, IRON), ((dx1 - dx0 - 34) * SC, -0.018, 0))]
        latch += [knob(0.005, ((dx1 - dx0 - 34) * SC, -0.022, dz * SC)) for dz in (-24, 24)]
        leaf = group("compartment door", build("door planks", mat.wood(), planks),
                     build("door irons", mat.iron(0.5), [(v, f, IRON) for v, f, _ in straps + latch]))
        hinge = w(dx0, (dy0 + dy1) / 2, face_out - 0.01)
        leaf.location = hinge
        leaf.rotation_euler = (0, 0, np.radians(-DOOR_SWING[state.door]))
        self.objects["door"] = leaf
        if state.whip:
            self.objects["whip"] = put(whip(), w(WHIP_PEG[0], WHIP_PEG[1] - 6, 0.072))
        # the catch rod: from inside the cabinet's left side out to its ring, through a staple
        rod = [tube([w(RING[0] + 9, RING[1], 0.07), w(x0 + 40, RING[1], 0.07)], 0.0065, 8),
               tube(spline([w(438, RING[1] - 13, 0.05), w(438, RING[1] - 13, 0.084), w(438, RING[1] + 13, 0.084), w(438, RING[1] + 13, 0.05)], 10), 0.0045, 6)]
        build("catch rod", mat.iron(0.3), [(v, f, IRON) for v, f, _ in rod])
        build("catch ring", mat.brass(), [moved(ring(9 * SC, 3.2 * SC, n=24), w(*RING, 0.07), (90, 0, 0))])

    def lever(self, frame):
        """The lever's iron plate with its slot, and the lever swung `frame` of five out of it."""
        x, y = PIVOT
        plate = [moved(box((44 * SC, 0.012, 148 * SC), 0.004, IRON), w(x + 2, 318, 0.045))]
        plate += nails([(x + 2 + dx, 318 + dy) for dx in (-14, 14) for dy in (-62, 62)], 0.053, 0.005)
        slot = [moved(box((12 * SC, 0.004, 118 * SC), 0.001, 0.03), w(x, 310, 0.052))]
        boss = [tube([w(x, y, 0.05), w(x, y, 0.07)], 0.02, 14)]
        build("lever plate", mat.iron(0.45), [(v, f, IRON) for v, f, _ in plate + boss])
        build("lever slot", mat.plain(0.9), slot)
        arm = [tube([(0, 0, 0), (0, 0, 80 * SC)], (0.012, 0.009), 10)]
        grip = sculpt(lambda p: egg(p, (0, 0, 94 * SC), (0.022, 0.022, 0.028)), (-0.03, -0.03, 0.12), (0.03, 0.03, 0.2), 0.0025)
        lever = group("lever", build("lever arm", mat.iron(0.4), [(v, f, IRON) for v, f, _ in arm]),
                      build("lever grip", mat.wood(), [(grip[0], grip[1], (0.55, 0.34, 0.18))]))
        lever.location = w(x, y, 0.062)
        lever.rotation_euler = (np.radians(LEVER_SWING[frame - 1]), 0, 0)
        self.objects["lever"] = lever

    def bar(self, frame):
        """The bar in its two staples, lifted by its frame's share, its hook short of the ring."""
        lift = BAR_LIFT[frame - 1] * SC
        out = 0.075
        bar = [moved(box((24 * SC, 0.03, span(-60, BAR_FOOT)), 0.004, IRON), w(BAR_X, (BAR_FOOT - 60) / 2, out) + (0, 0, lift)),
               moved(box((30 * SC, 0.036, 14 * SC), 0.004, IRON), w(BAR_X, BAR_FOOT - 4, out) + (0, 0, lift))]
        hook = tube(spline([w(BAR_X + 9, HOOK_Y, out), w(BAR_X + 17, HOOK_Y + 2, out), w(BAR_X + 19, HOOK_Y - 5, out), w(BAR_X + 16, HOOK_Y - 13, out)], 12), 0.0065, 8)
        ob = group("bar", build("bar iron", mat.iron(0.35), [(v, f, IRON) for v, f, _ in bar]),
                   build("bar hook", mat.brass(), [moved(hook, (0, 0, lift))[:2] + (BRASS,)]))
        staples = []
        for y in (40, 150):
            staples.append(tube(spline([w(BAR_X - 17, y, 0.04), w(BAR_X - 17, y, out + 0.028), w(BAR_X + 17, y, out + 0.028), w(BAR_X + 17, y, 0.04)], 12), 0.006, 8))
        build("bar staples", mat.iron(0.6), [(v, f, IRON) for v, f, _ in staples])
        self.objects["bar"] = ob
