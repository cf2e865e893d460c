"""The corridor outside the prison cell, its two doors and the second cell behind the right one:
one set for all their cameras, in every state of their puzzles.

The corridor runs along +y from the camera of its own scene (CORRIDOR); the hall door closes its
far end, the lever and gears to the door's right; the second cell's gate is in the right wall and
the cell lies behind it, along +x. Torches, the key and the gate are placed where the corridor's
scene has its flames and touch areas; the lever and gears where the door's close-up has them.
The stone, the paving and the light are the first cell's.
"""

from dataclasses import dataclass

from cellset import paving, recede, retint
from kit.blender import *
from kit.emitters import emitters

CORRIDOR = Camera((0, 0, 1.2), 0, -8, 800)
HALF = 1.8  # half the corridor's width
FAR = 10.1  # the hall door's wall
DOOR = (0.0, 1.15, 2.15)  # its middle (x), width and height to the crown
GATE = (5.2, 6.9, 2.25)  # the second cell's gate in the right wall: from y, to y, height
CELL = (7.8, 3.05, 9.05)  # the second cell beyond it: its back wall (x) and side walls (y)
WINDOW = (250, 185, 0.8, 0.4)  # its window: centre as the cell's own scene sees it, width, height
WEAK_CHAIN = (784, 150)  # the weak wall chain's anchor, as the cell sees it
ROCK_AT = (644, 442)
NO_CRACK = ((99.0, 99.0, 0.0), 0, False)
HEIGHT = 3.9

KEY_AT = (334, 252)


@dataclass
class State:
    """The puzzle state the set is built in. The defaults are a new game."""

    key_taken: bool = False
    lever_down: bool = False
    chain_on: bool = False  # the chain fitted onto the gears
    gears: float = 0  # the gears' turn, in teeth of the big gear
    door: float = 0  # the hall door's opening, 0 to 1
    gate: float = 0  # the second cell's gate, 0 to 1
    rock_taken: bool = False
    window: int = 0  # throws at the second cell's window, 0 to 3
    rod_taken: bool = False
    chain_taken: bool = False  # the weak wall chain broken loose
    torch_boost: float = 1.0  # the torches' power, for the pulsing glows


# Props of the corridor ---------------------------------------------------------------------------


def key():
    """The cell key: a big forged iron key, hanging bow up along -z, its bit toward +x."""
    forms = [
        moved(ring(0.045, 0.013, flat=1.5, n=28), (0, 0, 0), (90, 0, 0)),
        moved(ring(0.02, 0.006, flat=1.5, n=18), (0, 0, 0.0), (90, 0, 0)),
        tube([(0, 0, -0.05), (0, 0, -0.27)], (0.015, 0.012), 10),
        tube([(0, 0, -0.045), (0, 0, -0.06)], 0.016, 10),
        tube([(0, 0, -0.085), (0, 0, -0.095)], 0.014, 10),
        moved(box((0.07, 0.014, 0.06), 0.003), (0.035, 0, -0.24)),
        moved(box((0.02, 0.016, 0.02), 0.003), (0.06, 0, -0.215)),
        moved(box((0.02, 0.016, 0.02), 0.003), (0.06, 0, -0.262)),
    ]
    for a in (45, 135, 225, 315):
        d = vec(np.cos(np.radians(a)), 0, np.sin(np.radians(a)))
        forms.append(tube([d * 0.018, d * 0.04], 0.005, 6))
    return build("key", mat.brass(), forms)


def gear(radius, teeth, width=0.05, hub=0.05, seed=0):
    """An iron gear facing -y (its axle along y): rim, spokes, hub and square teeth."""
    r = Rng(seed)
    forms = [moved(ring(radius - 0.025, 0.02, flat=width / 0.04, n=48), rot=(90, 0, 0))]
    forms.append(tube([(0, -width / 2 - 0.01, 0), (0, width / 2 + 0.01, 0)], hub, 16))
    forms.append(tube([(0, -width / 2 - 0.04, 0), (0, -width / 2 - 0.01, 0)], hub * 0.45, 10))
    for k in range(6):
        a = 2 * np.pi * (k + 0.5) / 6
        d = vec(np.cos(a), 0, np.sin(a))
        forms.append(tube([d * hub * 0.8, d * (radius - 0.035)], 0.011, 6, flat=width / 0.03))
    for k in range(teeth):
        a = 2 * np.pi * k / teeth
        tooth = box(
            (0.036, width, 0.034 * 14 / teeth * radius / 0.2 + 0.012), 0.005, r.uniform(0.9, 1.1)
        )
        forms.append(
            moved(tooth, vec(np.cos(a), 0, np.sin(a)) * radius, (0, -np.degrees(a) + 90, 0))
        )
    return build("gear", mat.iron(0.3), [(v, f, 1.5) for v, f, _ in forms])


def lever(down):
    """A lever on a wall plate, facing -y, swinging in the wall's plane about its boss: up and
    leaning right, or pulled down."""
    plate = [
        box((0.2, 0.03, 0.3), 0.01, 1.2),
        moved(ring(0.075, 0.014, flat=2, n=28), (0, -0.02, 0), (90, 0, 0)),
    ] + [rivet((x, -0.02, z), 0.013) for x in (-0.07, 0.07) for z in (-0.11, 0.11)]
    a = np.radians(160 if down else 20)  # from straight up, clockwise as seen
    d = vec(np.sin(a), 0, np.cos(a))
    handle = [
        tube([(0, -0.025, 0), (0, -0.075, 0)], 0.045, 14),
        tube([vec(0, -0.07, 0), vec(0, -0.07, 0) + d * 0.34], (0.024, 0.019), 10),
    ]
    grip = tube(
        [vec(0, -0.07, 0) + d * 0.32, vec(0, -0.07, 0) + d * 0.47], (0.03, 0.034, 0.028), 12
    )
    return group(
        "lever",
        build("plate", mat.iron(0.5), plate),
        build("handle", mat.iron(0.3), [(v, f, 1.5) for v, f, _ in handle]),
        build("grip", mat.wood(), [moved(grip, (0, 0, 0))]),
    )


def door_leaf(width, height, head, side, seed):
    """One leaf of the hall door, from its hinge (0) toward side * width, facing -y: oak boards,
    three iron straps with nails, and a ring on the meeting edge. `head(t)` is the arch's height
    at t across the leaf."""
    r, boards, n = Rng(seed), [], 5
    for i in range(n):
        t = (i + 0.5) / n * width
        tall = head(t) - 0.02
        size = (width / n - 0.01, 0.09, tall)
        boards.append(moved(box(size, 0.008, r.uniform(0.7, 1.2)), (side * t, 0, tall / 2)))
    # Ledged behind: the boards are nailed to a second layer laid crosswise, so no light shows
    # between them.
    boards.append(
        moved(
            box((width - 0.02, 0.03, head(width / 2) * 0.97), 0.005, 0.5),
            (side * width / 2, 0.05, head(width / 2) * 0.48),
        )
    )
    iron = []
    for z in (0.45, 1.35, 2.25):
        iron.append(moved(box((width - 0.08, 0.03, 0.1), 0.01), (side * width / 2, -0.06, z)))
        iron += [rivet((side * t, -0.078, z), 0.016) for t in np.linspace(0.12, width - 0.12, 5)]
        iron.append(tube([(0, -0.05, z - 0.07), (0, -0.05, z + 0.07)], 0.035, 10))
    iron.append(moved(ring(0.07, 0.013), (side * (width - 0.16), -0.11, 1.25), (90, 0, 0)))
    iron.append(moved(box((0.12, 0.03, 0.16), 0.008), (side * (width - 0.16), -0.065, 1.33)))
    return group("leaf", build("boards", mat.wood(), boards), build("straps", mat.iron(0.4), iron))


def bars_leaf(width, height, gap=0.14, bar=0.018):
    """The second cell's gate leaf, from its hinge (0) along -x, facing -y: a flat iron frame,
    round bars, a lock box and two hinge straps."""
    forms = []
    for z in (0.04, height / 2, height - 0.04):
        forms.append(moved(box((width, 0.03, 0.06), 0.006), (-width / 2, 0, z)))
    for x in (0.02, width - 0.02):
        forms.append(moved(box((0.05, 0.03, height), 0.006), (-x, 0, height / 2)))
    for x in np.arange(gap, width - gap / 2, gap):
        forms.append(tube([(-x, 0, 0.04), (-x, 0, height - 0.04)], bar, 8))
    forms.append(moved(box((0.2, 0.07, 0.26), 0.01, 1.3), (-width + 0.14, -0.02, height / 2)))
    forms.append(moved(box((0.02, 0.02, 0.07), 0.005, 0.1), (-width + 0.14, -0.06, height / 2)))
    forms += [
        rivet((-width + 0.14 + x, -0.06, height / 2 + z))
        for x in (-0.07, 0.07)
        for z in (-0.1, 0.1)
    ]
    for z in (0.3, height - 0.3):
        forms.append(tube([(0.03, 0, z - 0.08), (0.03, 0, z + 0.08)], 0.03, 10))
    return build("gate", mat.iron(0.5), [(v, f, t * 0.7) for v, f, t in forms])


def rock():
    """A fist-big lump of grey stone, broken from a wall: the one thrown at the window."""
    return boulder((0.16, 0.13, 0.1), 65)


def sill_break(v, f, c, stage):
    """The sill stone at the loose bar's foot (the foot stands in its top, 0.05 behind its
    middle), struck by rocks: at 1 dark cracks run from the foot and about it; at 2 the front
    edge before the foot is knocked away, pale where the stone is fresh; at 3 a chunk is gone
    down to the bar's socket. Each stage is bold enough to see at a glance from the room."""
    top = v[:, 2] > v[:, 2].max() - 0.012
    rel = v[:, :2] - (0, 0.05)
    d = np.linalg.norm(rel * (1, 0.8), axis=1) + 0.012 * noise(v, 30, 2)
    a = np.arctan2(rel[:, 1], rel[:, 0])
    ray = abs(np.sin(a * 3.5 + 0.6 * noise(v, 9, 1))) * d
    # Kept within 0.1 of the foot: the stage pictures end not far beyond.
    crack = step(0.012 + 0.006 * stage, 0.003, ray) * step(0.055 + 0.015 * stage, 0.03, d)
    # A broken ring about the foot, where the bar has worked the stone loose.
    crack = np.maximum(crack, step(0.008, 0.002, abs(d - 0.035 - 0.01 * stage)))
    crack = np.maximum(
        crack,
        step(0.016 + 0.006 * stage, 0.0, abs(v[:, 0] + 0.012 * noise(v, 14, 2)))
        * (v[:, 1] < 0.0)
        * (stage >= 1),
    )
    c = c * (1 - 0.95 * crack)[:, None]
    v = v - (0, 0, 0.02) * crack[:, None]
    if stage >= 2:
        # The front edge before the foot, knocked off in a ragged wedge.
        front = step(0.035 * stage, 0.012 * stage, abs(v[:, 0]) + 0.012 * noise(v, 20, 2))
        bite = (
            front
            * step(0.0, -0.1, v[:, 1])
            * step(v[:, 2].max() - 0.08 * (stage - 1), v[:, 2].max() - 0.01, v[:, 2])
        )
        v = v + (0, 0.07 * (stage - 1), -0.07 * (stage - 1)) * bite[:, None]
        c = c * (1 + 0.7 * bite)[:, None]
    if stage >= 3:
        gone = (np.linalg.norm(rel, axis=1) < 0.075 + 0.012 * noise(v, 25, 1)) & top
        f = f[~gone[f].any(1)]
    return v, f, c


# The set -----------------------------------------------------------------------------------------


class Hall:
    """The built set. `objects` holds what the scenes move or fit: key, lever, gears, leaves."""

    def __init__(self, job, state=State(), door_view=False):
        """`door_view`: built for the hall door's close-up, whose torch stands a little further
        left and lower than the corridor shows it (close-ups cheat, as close-ups do)."""
        self.job, self.state, self.objects, self.door_view = job, state, {}, door_view
        self.build()

    def build(self):
        s = self.state
        self.left = left = Wall((-HALF, -1.5), (-HALF, FAR), HEIGHT, 21)
        self.far = far = Wall((-HALF, FAR), (HALF, FAR), HEIGHT, 22)
        self.right = right = Wall((HALF, FAR), (HALF, -1.5), HEIGHT, 23)
        behind = Wall((HALF, -1.5), (-HALF, -1.5), HEIGHT, 24)

        mid, width, top = DOOR
        u0 = mid - width / 2 + HALF
        self.door_arch = door = Arch(u0, u0 + width, 0, top, 0.35, 0.16)
        g0, g1, gtop = GATE
        v0 = FAR - g1
        self.gate_arch = gate = Arch(v0, v0 + (g1 - g0), 0, gtop, 0.22, 0.26)
        walls = [
            left.build(),
            far.build(door, depth=0.5),
            right.build(gate, depth=0.5),
            behind.build(),
        ]
        for x, y in [emitters(self.job, "cellhall", "fireE1")[0].centre]:
            u, z = left.at(CORRIDOR, x, y + 12)
            scorch(walls[0], left.world(u, z + 0.2), (0.3, 0.5, 0.7))
        paving(-HALF - 0.1, -1.5, HALF + 0.1, FAR + 0.1, 11, NO_CRACK)
        self.ceiling()
        self.torches()
        self.hall_door()
        self.mechanism()
        self.cell_gate()
        self.second_cell()
        self.dressing()
        self.lights()

    def ceiling(self):
        r = Rng(25)
        build("ceiling", mat.stone(), [moved(box((8, 16, 0.1), tint=0.1), (0, 4, HEIGHT))])
        for y in np.arange(1.8, FAR, 1.6):
            plank(
                (-HALF - 0.1, y, HEIGHT - 0.13),
                (HALF + 0.1, y, HEIGHT - 0.13),
                0.22,
                0.26,
                r,
                shade=0.9,
            )

    def torches(self):
        """Where the corridor's flames burn: two on the left wall, one by the hall door."""
        k = self.state.torch_boost
        self.torch_at = {}
        for name, power, wall in (
            ("fireE1", 150, self.left),
            ("fireE2", 70, self.left),
            ("fireE3", 60, self.far),
        ):
            if self.door_view and name != "fireE3":
                continue  # out of the close-up's sight, and without flames there
            # Each torch hangs under the flame its scene burns: the corridor's own, or for the
            # hall door's close-up the one that close-up burns by the door.
            (x, y), view = emitters(self.job, "cellhall", name)[0].centre, CORRIDOR
            if name == "fireE3" and self.door_view:
                (x, y), view = emitters(self.job, "cellhalldoor", "fireE1")[0].centre, DOOR_VIEW
            u, z = wall.at(view, x, y, 0.26)
            wall.hang(torch(power * k), u, z - 0.04, 0.26)
            self.torch_at[name] = wall.world(u, z - 0.04, 0.26)

    def hall_door(self):
        """The two oak leaves, swinging away into the knight hall; beyond, its warm light."""
        a, far, s = self.door_arch, self.far, self.state
        half = (a.u1 - a.u0) / 2
        swing = self.swing_of(s.door)
        self.leaves = []
        for side, hinge, seed in ((1, a.u0, 31), (-1, a.u1, 32)):
            leaf = door_leaf(
                half - 0.006, a.top, lambda t, h=hinge, sd=side: a.head(h + sd * t), side, seed
            )
            put(leaf, far.world(hinge, 0.0, -0.14), (0, 0, far.yaw + side * swing))
            self.leaves.append(leaf)
        self.knight_hall()

    def knight_hall(self):
        """What the open door shows of the knight hall beyond: its chequered floor of cream and
        slate, honey-coloured dressed stone, and at the far end, two steps up between pillars,
        the rune door under its pale arch, with a crimson and a blue banner and a brazier either
        side, all in the hall's warm firelight."""
        r = Rng(36)
        y0, back = FAR + 0.1, FAR + 7.2
        tiles = []
        for i, x in enumerate(np.arange(-3.0, 3.0, 0.6)):
            for j, y in enumerate(np.arange(y0, back, 0.6)):
                tone = (0.62, 0.56, 0.46) if (i + j) % 2 else (0.13, 0.13, 0.14)
                tile = box((0.59, 0.59, 0.1), 0.006, vec(*tone) * r.uniform(0.9, 1.1))
                tiles.append(moved(tile, (x + 0.3, y + 0.3, -0.05)))
        build("hallchequer", mat.plain(0.35), tiles)
        # Dressed stone in even courses, for the far wall and the two side walls.
        blocks = []
        honey = np.array([(0.46, 0.4, 0.32), (0.42, 0.37, 0.3), (0.5, 0.44, 0.35)])
        for k, z in enumerate(np.arange(0, 6, 0.36)):
            for x in np.arange(-3.2 + 0.3 * (k % 2), 3.2, 0.6):
                tint = honey[r.randint(3)] * r.uniform(0.85, 1.1)
                blocks.append(moved(box((0.58, 0.3, 0.34), 0.02, tint), (x, back + 0.15, z + 0.18)))
            for side in (-1, 1):
                for y in np.arange(y0 + 0.3 * (k % 2), back, 0.6):
                    tint = honey[r.randint(3)] * r.uniform(0.85, 1.1)
                    blocks.append(moved(box((0.3, 0.58, 0.34), 0.02, tint), (side * 3.1, y, z + 0.18)))
        build("hallashlar", mat.stone(), blocks)
        # The dais and its two steps, the rune door's dark panel with a bronze frame, and its arch.
        dais = [moved(box((3.2, 0.9, 0.34), 0.01, 0.5), (0, back - 0.45, 0.17))]
        dais += [moved(box((2.2, 0.3, 0.17 * k), 0.01, 0.55), (0, back - 0.9 - 0.3 * (2 - k), 0.085 * k)) for k in (1, 2)]
        build("halldais", mat.stone(), dais)
        door = [moved(box((1.1, 0.06, 1.8), 0.01, (0.16, 0.12, 0.08)), (0, back - 0.02, 0.34 + 0.9))]
        build("runedoor", mat.wood(), door)
        frame = [moved(box((1.2, 0.04, 0.07), 0.01), (0, back - 0.06, 0.34 + z)) for z in (0.04, 1.8)]
        frame += [moved(box((0.07, 0.04, 1.8), 0.01), (x, back - 0.06, 0.34 + 0.9)) for x in (-0.57, 0.57)]
        build("runeframe", mat.brass(), frame)
        arch = []
        for t in np.linspace(0, np.pi, 9):
            arch.append(moved(box((0.24, 0.1, 0.18), 0.015, 1.35), (0.72 * np.cos(t), back - 0.05, 2.2 + 0.5 * np.sin(t)), (0, np.degrees(t) - 90, 0)))
        build("runearch", mat.stone(), arch)
        pillars = [moved(box((0.3, 0.3, 6), 0.02, 0.5), (x, back - 0.3, 3)) for x in (-0.78, 0.78)]
        build("hallpillars", mat.stone(), pillars)
        for x, colour, seed in ((-1.2, (0.32, 0.025, 0.03), 1), (1.2, (0.03, 0.05, 0.2), 2)):
            self.hall_banner(vec(x * 0.95, back - 0.03, 3.6), colour, seed)
            # A brazier on its stand before the banner, burning.
            at = vec(x * 0.5, back - 1.7, 0)
            stand = [tube([at, at + (0, 0, 1.0)], 0.02, 8), moved(ring(0.13, 0.02, flat=1.5), at + (0, 0, 1.02))]
            build("brazier", mat.iron(0.3), stand)
            build("coals", mat.glow(), [moved(box((0.2, 0.2, 0.05), 0.02, (6, 1.6, 0.3)), at + (0, 0, 1.04))])
            light(at + (0, -0.1, 1.35), TORCH, 30, 0.1)
        self.hall_light = light(vec(0, FAR + 3.2, 3.4), (1, 0.7, 0.42), 130, 1.0)

    @staticmethod
    def hall_banner(top, colour, seed):
        """A banner of the knight hall: a long cloth in `colour` with a gold border and chevron."""
        r = Rng(60 + seed)
        u, t = np.meshgrid(np.linspace(-0.5, 0.5, 14), np.linspace(0, 1, 30), indexing="ij")
        width, drop = 0.6, 1.8
        p = np.c_[(u * width).ravel(), (0.02 * np.sin(u * 18 + r.uniform(0, 6))).ravel(), (-t * drop).ravel()]
        c = np.tile(np.array(colour, float), (len(p), 1))
        uu, tt = u.ravel(), t.ravel()
        gold = (abs(uu) > 0.42) | (tt < 0.05) | (abs(tt - (0.55 - 0.5 * abs(uu))) < 0.06)
        c[gold] = (0.62, 0.42, 0.12)
        build("hallbanner", mat.plain(0.8), [(p + top, quads(14, 30), c)])

    @staticmethod
    def swing_of(opening):
        """How far the hall door's leaves stand open, in degrees, easing out."""
        return 86 * (1 - (1 - opening) ** 1.6)

    def mechanism(self):
        """The lever and the gears on the far wall, right of the door. Without the chain the big
        gear's teeth run empty and the chain's hole beneath it gapes; with it, the chain loops
        over the gear and runs down into the hole."""
        s, far = self.state, self.far
        self.lever_u, self.lever_z = far.at(DOOR_VIEW, 742, 314)
        self.objects["lever"] = far.hang(lever(s.lever_down), self.lever_u, self.lever_z, 0.02)
        gu, gz = far.at(DOOR_VIEW, 900, 268)
        su, sz = far.at(DOOR_VIEW, 888, 350)
        turn_ = 360 / 16 * s.gears
        big = far.hang(gear(0.195, 16, 0.06, seed=41), gu, gz, 0.1)
        big.rotation_euler.y = np.radians(turn_)
        small = far.hang(gear(0.09, 9, 0.04, 0.035, seed=42), su, sz, 0.08)
        small.rotation_euler.y = np.radians(-turn_ * 16 / 9 + 10)
        self.objects["gears"] = (big, small)
        mount = [box((0.16, 0.03, 0.16), 0.01, 1.1)] + [
            rivet((x, -0.02, z), 0.012) for x in (-0.055, 0.055) for z in (-0.055, 0.055)
        ]
        far.hang(build("mount", mat.iron(0.55), mount), gu, gz, 0.0)
        # The chain's hole in the wall, left of and below the gear, with a worn iron collar.
        hole_u, hole_z = far.at(DOOR_VIEW, 826, 372)
        collar = moved(ring(0.045, 0.014, flat=2.5, n=24), (0, 0, 0), (90, 0, 0))
        far.hang(build("collar", mat.iron(0.6), [collar]), hole_u, hole_z, 0.01)
        far.hang(
            build(
                "hole", mat.plain(0.9), [moved(box((0.07, 0.02, 0.07), 0.01, 0.01), (0, 0.005, 0))]
            ),
            hole_u,
            hole_z,
            0.0,
        )
        self.gear_at = (gu, gz, hole_u, hole_z)
        # Lamplight on the mechanism, as from the torch across the door.
        light(far.world(gu - 0.9, gz + 0.9, 1.6), TORCH, 170, 0.3, far.world(gu - 0.3, gz, 0), 50)
        if s.chain_on:
            self.objects["chain"] = self.gear_chain(s.gears)

    def gear_chain(self, turned):
        """The chain over the big gear's top and down both sides, one end into the hole."""
        gu, gz, hu, hz = self.gear_at
        far, rad = self.far, 0.22
        shift = turned * 2 * np.pi * 0.195 / 16  # how far the links have run
        pts = []
        for a in np.linspace(np.pi * 1.05, -0.05, 14):
            pts.append((gu + rad * np.cos(a), gz + rad * np.sin(a)))
        pts += [(gu + rad - 0.02, gz - 0.15), (gu + rad - 0.07, gz - 0.3)]
        left_end = [(gu - rad, gz - 0.08), (hu + 0.05, hz + 0.1), (hu, hz + 0.01)]
        path = [far.world(u, z, 0.12) for u, z in left_end[::-1] + pts]
        link = 0.085
        # Run the links along the path: drop the first part of it as the chain is wound in.
        p = spline(path, 400)
        run = np.r_[0, np.cumsum(np.linalg.norm(np.diff(p, axis=0), axis=1))]
        start = shift % (link * 0.74 * 2)
        keep = run >= start
        links = chain(p[keep][::4], link)
        # Bright, little-rusted iron, so that it shows at once against the dark gear.
        links.data.materials[0] = mat.iron(0.25)
        tint = links.data.attributes["tint"].data
        c = np.empty(len(tint) * 3, "f")
        tint.foreach_get("vector", c)
        tint.foreach_set("vector", c * 1.8)
        return links

    def cell_gate(self):
        s, a, right = self.state, self.gate_arch, self.right
        width = a.u1 - a.u0
        leaf = bars_leaf(width - 0.04, a.spring - 0.02)
        # Hinged on its jamb nearer the corridor's start; it opens into the cell.
        swing = -92 * s.gate
        put(leaf, right.world(a.u1 - 0.02, 0.0, 0.06), (0, 0, right.yaw + swing))
        self.objects["gate"] = leaf
        lintel = [moved(box((width + 0.1, 0.05, 0.06), 0.006), (a.mid, 0, a.spring + 0.02))]
        lintel += [
            tube([(u, 0, a.spring + 0.02), (u, 0, a.head(u))], 0.016, 8)
            for u in np.arange(a.u0 + 0.14, a.u1 - 0.07, 0.14)
        ]
        right.hang(build("tympanum", mat.iron(0.5), lintel), 0, 0, -0.06)

    def second_cell(self):
        """The second cell: a long vault behind the right wall. A barred window high in its back
        wall, one bar loose in a crumbling sill; chains on the wall to its right, the leftmost
        weak in its anchor; a rock on the floor in the moonbeam."""
        s = self.state
        x1, y0, y1 = CELL
        back = self.cell_back = Wall((x1, y1), (x1, y0), HEIGHT, 51)
        side_l = Wall((HALF + 0.3, y1), (x1, y1), HEIGHT, 52)
        side_r = Wall((x1, y0), (HALF + 0.3, y0), HEIGHT, 53)
        wx, wy, ww, wh = WINDOW
        (u, z) = back.at(CELL_VIEW, wx, wy)
        self.window = win = Arch(u - ww / 2, u + ww / 2, z - wh / 2, z + wh / 2, 0.08, 0.18)
        built = back.build(win, depth=0.5)
        side_l.build(), side_r.build()
        paving(HALF + 0.1, y0 - 0.1, x1 + 0.1, y1 + 0.1, 55, NO_CRACK)
        build(
            "cellceiling",
            mat.stone(),
            [
                moved(
                    box((x1 - HALF, y1 - y0 + 0.4, 0.1), tint=0.1),
                    ((HALF + x1) / 2, (y0 + y1) / 2, HEIGHT),
                )
            ],
        )
        r = Rng(56)
        for x in np.arange(HALF + 1.2, x1, 1.7):
            plank(
                (x, y0 - 0.1, HEIGHT - 0.13), (x, y1 + 0.1, HEIGHT - 0.13), 0.22, 0.26, r, shade=0.9
            )
        self.window_bars(back, win)
        self.wall_chains(back)
        if not s.rock_taken:
            self.objects["rock"] = put(
                rock(), CELL_VIEW.hit(*ROCK_AT) + (0, 0, -0.01), (0, 0, 30), 1.7
            )
        # A cool glint from the window's side on the rock, so that it stands out on the floor.
        light(CELL_VIEW.hit(*ROCK_AT) + (-0.4, 0.9, 1.0), MOON, 14, 0.3)
        # and the chains' iron catching the torchlight
        light(
            back.world(back.at(CELL_VIEW, WEAK_CHAIN[0] + 60, 250)[0] - 0.8, 1.6, 1.2),
            TORCH,
            40,
            0.3,
        )
        straw(vec(x1 - 1.0, y0 + 1.2, 0), (0.7, 0.8), 500, 57, 0.03)
        rubble(vec(x1 - 0.15, (y0 + y1) / 2, 0), (0.1, 2.6), 60, 0.09, 58)
        rubble(back.world(win.mid, 0, 0.4), (0.5, 0.3), 25, 0.05, 59)
        # Night beyond the window, and the moon's beam through it onto the floor by the rock.
        sky = back.hang(
            build("sky", mat.night(), [box((3, 0.02, 2.4))]), win.mid, win.sill + 0.4, -0.9
        )
        sky.visible_shadow = False
        # Beyond the sill the ground falls away outside, dark under the night sky.
        back.hang(
            build("outside", mat.stone(), [box((3, 2.2, 0.06), 0.01, 0.12)]),
            win.mid,
            win.sill - 0.4,
            -1.4,
        )
        pane = back.world(win.mid, (win.sill + win.top) / 2, -0.05)
        spot = CELL_VIEW.hit(470, 520)
        self.cell_beam = light(
            pane + unit(pane - spot) * 12, (0.3, 0.5, 1), 14000, 0.07, pane, 9, haze=30
        )
        light(back.world(win.mid, win.top - 0.1, 0.9), MOON, 16, 0.3, haze=0.5, soften=1.2)
        light(vec(HALF + 1.2, (y0 + y1) / 2, 3.0), (0.45, 0.55, 0.85), 40, 0.8)
        # The corridor's torchlight through the open gate, raking the back wall and its chains.
        light(
            vec(HALF + 0.4, (GATE[0] + GATE[1]) / 2 - 0.5, 2.3),
            TORCH,
            260,
            0.3,
            back.world(back.length / 2 - 0.6, 1.2),
            70,
        )
        light(vec(HALF + 0.4, (GATE[0] + GATE[1]) / 2 + 0.3, 1.2), TORCH, 40, 0.5)

    def window_bars(self, back, win):
        """Five bars, set into the lintel and the sill. The leftmost is loose in its footing: the
        sill about it cracks, chips and breaks away with each rock; taken, it leaves its socket."""
        s = self.state
        n = 5
        us = np.linspace(win.u0, win.u1, n + 2)[1:-1]
        forms = []
        for i, u in enumerate(us):
            if i == 0:
                continue
            forms.append(tube([(u, 0, win.sill - 0.06), (u, 0, win.top + 0.06)], 0.017, 10))
        back.hang(build("windowbars", mat.iron(0.5), forms), 0, 0, -0.1)
        self.loose_bar = us[0]
        if not s.rod_taken:
            rod_form = tube([(us[0], 0, win.sill - 0.06), (us[0], 0, win.top + 0.06)], 0.017, 10)
            self.objects["rod"] = back.hang(build("rod", mat.iron(0.55), [rod_form]), 0, 0, -0.1)
        # The sill stone about the loose bar's foot: its own block, so that it can break.
        foot = back.world(us[0], win.sill, -0.05)
        self.footing = foot
        block = stone((0.3, 0.26, 0.14), 61, min(Camera.active.grain(foot, 0.3), 0.004), 0.8, 6)
        v, f, c = block
        if s.window:
            v, f, c = sill_break(v, f, c, s.window)
        form = moved((v, f, c), foot + (0, 0, -0.04), (0, 0, back.yaw))
        build("footing", mat.stone(), [form], 30)
        if s.window >= 3:
            # Into the hole the chunk left: the dark socket the bar stands in.
            pit = moved(box((0.13, 0.12, 0.05), 0.01, 0.03), foot + (0, 0, -0.05), (0, 0, back.yaw))
            build("socket", mat.plain(0.9), [pit])
        if s.window:
            # Chips knocked from the sill, pale and fresh, more with each rock.
            grit = rubble(
                back.world(us[0] + 0.07, win.sill + 0.04, -0.0),
                (0.05, 0.035),
                8 + 6 * s.window,
                0.03,
                62 + s.window,
            )
            retint([grit], 1.5)

    def wall_chains(self, back):
        """Three chains hanging from anchors on the back wall, right of the window; the leftmost,
        the weak one, runs long and lies on the floor. Broken loose, it leaves a torn socket."""
        s = self.state
        r = Rng(63)
        self.chain_anchors = []
        for k, dx in enumerate((0, 66, 128)):
            u, z = back.at(CELL_VIEW, WEAK_CHAIN[0] + dx, WEAK_CHAIN[1] + 6 * k)
            self.chain_anchors.append((u, z))
            if k == 0:
                self.weak_socket(back, u, z)
            if k == 0 and s.chain_taken:
                # Where the anchor was: a torn hole in the mortar and a bent stub of iron.
                hole = moved(box((0.12, 0.05, 0.12), 0.02, 0.05), (0, 0.03, 0))
                back.hang(build("socket", mat.plain(0.9), [hole]), u, z, 0.0)
                rubble(back.world(u, 0, 0.3), (0.2, 0.15), 14, 0.05, 64)
                continue
            plate = back.hang(anchor(), u, z, 0.02)
            plate.scale = (1.5,) * 3
            if k == 0:
                # Worked loose: the plate hangs askew and stands off the wall at its foot.
                plate.rotation_euler.x += np.radians(-16)
                plate.rotation_euler.y += np.radians(11)
                self.objects["weak_anchor"] = plate
                self.objects["weak"] = self.weak_chain(back, u, z, 0)
            else:
                drop = (0.9, 1.25)[k - 1]
                chain(
                    [
                        back.world(u, z - 0.1, 0.08),
                        back.world(u + r.uniform(-0.02, 0.02), z - drop, 0.06),
                    ],
                    0.1,
                )
                put(shackle(), back.world(u, z - drop - 0.07, 0.07), (0, -90, back.yaw + 30), 1.6)

    def weak_socket(self, back, u, z):
        """About the weak chain's anchor the mortar has cracked and crumbled: dark cracks run out
        from it across the stones, two bolts stand half drawn, and grit lies at the wall's foot.
        A player sees that this one, unlike its neighbours, could be levered out."""
        r = Rng(68)
        cracks = []
        for a in np.radians((20, 75, 150, 205, 260, 320)) + r.uniform(-0.2, 0.2, 6):
            d = np.array((np.cos(a), 0, np.sin(a)))
            side = np.array((-d[2], 0, d[0]))
            pts = [d * 0.09]
            for t in (0.14, 0.19, 0.25):
                pts.append(d * t * r.uniform(0.9, 1.15) + side * r.uniform(-0.025, 0.025))
            cracks.append(tube([p + (0, -0.02, 0) for p in pts], (0.008, 0.004), 5, tint=0.02))
        bolts = [tube([(x, -0.01, zz), (x + 0.01, -0.05, zz - 0.012)], 0.011, 8) for x, zz in ((-0.07, 0.08), (0.075, -0.07))]
        back.hang(build("cracks", mat.plain(0.95), cracks), u, z, 0.0)
        back.hang(build("bolts", mat.iron(0.7), bolts), u, z, 0.0)
        grit = rubble(back.world(u, 0, 0.12), (0.12, 0.06), 12, 0.03, 69)
        retint([grit], 1.3)

    def weak_chain(self, back, u, z, swing):
        """The weak chain from its anchor down the wall to the floor and along it, swung `swing`
        degrees out to the side (a pendulum from the anchor, slack where it lies on the floor)."""
        top = back.world(u, z - 0.07, 0.08)
        pts = []
        for t in np.linspace(0, 1, 9):
            drop = (z - 0.07) * t
            side = np.sin(np.radians(swing)) * drop * (1 - 0.35 * t)
            lift = 0.05 + 0.25 * t * abs(np.sin(np.radians(swing)))
            pts.append(back.world(u + side, max(z - 0.07 - drop, 0.02), 0.08 + lift * t))
        pts += [
            back.world(u + 0.05, 0.02, 0.4),
            back.world(u - 0.1, 0.02, 0.65),
            back.world(u - 0.25, 0.02, 0.7),
        ]
        return chain([top] + pts[1:], 0.1)

    def dressing(self):
        r = Rng(27)
        rubble(vec(-HALF + 0.2, 6, 0), (0.15, 3), 60, 0.09, 28)
        rubble(vec(HALF - 0.2, 2.5, 0), (0.15, 1.5), 30, 0.08, 29)
        straw(vec(-0.6, 3.5, 0), (1.2, 3), 500, 26)
        straw(vec(0.8, 8.5, 0), (0.6, 1.2), 200, 27)
        # Barrels to take nothing from: dim, so that the key beside them stands out.
        recede([put(barrel(0.26, 0.8, 5), vec(-HALF + 0.35, 8.2, 0.4)),
                put(barrel(0.24, 0.75, 6), vec(-HALF + 0.3, 7.55, 0.38))], 0.45)  # fmt: skip
        cobweb(
            self.far.world(0.15, 3.3, 0.06),
            self.far.world(0.7, 3.7, 0.06),
            self.left.world(FAR + 1.5 - 0.6, 3.2, 0.06),
            3,
        )
        self.key_peg()

    def key_peg(self):
        """A hook on a chain from the nearest beam, and the key hanging on it by its bow."""
        s = self.state
        d = 1.8  # the beam's distance down the corridor
        hang = (
            CORRIDOR.pos
            + CORRIDOR.ray(KEY_AT[0], KEY_AT[1] - 64)
            * d
            / CORRIDOR.ray(KEY_AT[0], KEY_AT[1] - 64)[1]
        )
        hook_at = hang + (0, 0, 0.04)
        chain([vec(hang[0], hang[1], HEIGHT - 0.2), hook_at + (0, 0, 0.1)], 0.07)
        put(hook(), hook_at - (0, 0, 0.1), (0, 180, 80), 0.7)
        if not s.key_taken:
            self.objects["key"] = put(key(), hook_at - (0, 0, 0.07), (0, 4, -8), 1.15)
        # A glint of the torch on the key, so that it stands out against the wall.
        light(hook_at + (0.5, -0.7, 0.1), TORCH, 6, 0.15)

    def lights(self):
        # A cool light down the corridor from behind the camera, as from the cell's window.
        light((0.4, -1.2, 3.1), MOON, 45, 0.4)
        light((0.9, 5.0, 3.3), (0.55, 0.62, 0.85), 25, 0.8)


# The cameras of the close-ups --------------------------------------------------------------------


def door_camera():
    """The hall door, frontally, from down the corridor: the door spans 60 to 545 down."""
    door = vec(DOOR[0], FAR, DOOR[2] / 2)
    return Camera((0, 0, 0), 0, 0, 800).aim(door, 568, 302, 800 * DOOR[2] / 485)


DOOR_VIEW = door_camera()


def gate_camera():
    """The second cell's gate, seen across the corridor from near its left wall, a little from
    the gate's far side."""
    g0, g1, _ = GATE
    centre = vec(HALF, (g0 + g1) / 2, 1.0)
    # The leaf stands clear of the left edge of its clip, which lies just inside the arch. Seen
    # this nearly square on, the cell's window lies behind the arch's left jamb: this view has no
    # picture of it without its loose bar.
    return Camera((0, 0, 0), 88, 0, 560).aim(centre, 578, 333, 3.58)


def cell_back():
    """The second cell's back wall, as its set lays it out (not built)."""
    x1, y0, y1 = CELL
    return Wall((x1, y1), (x1, y0), HEIGHT, 51)


def window_camera():
    """The second cell's window close up, from in front of it and a little below: the opening
    spans 288 to 862 across, its loose bar at 384."""
    back = cell_back()
    u, z = back.at(CELL_VIEW, *WINDOW[:2])
    centre = back.world(u, z - WINDOW[3] / 2 + 0.2, 0)
    return Camera((0, 0, 0), 90, -10, 800).aim(centre, 575, 285, 800 * WINDOW[2] / 574)


def chains_camera():
    """The chains on the second cell's back wall, the weak one on the left at x 314."""
    back = cell_back()
    u, z = back.at(CELL_VIEW, *WEAK_CHAIN)
    return Camera((0, 0, 0), 90, -4, 800).aim(back.world(u, z, 0), 314, 186, 2.0)


def cell_camera():
    """The second cell, from its open gate: the long vault, the window high in its back wall."""
    g0, g1, _ = GATE
    return Camera((HALF + 0.15, (g0 + g1) / 2, 1.6), 90, -7.5, 800)


CELL_VIEW = cell_camera()
