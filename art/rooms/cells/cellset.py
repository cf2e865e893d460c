"""The prison cell: one set for the cell and its close-ups, in every state of its puzzles.

The room is laid out from the cell's own camera (VIEW): its walls, gate and window are placed where
the game's touch areas are, so every close-up shows the same stones from nearer.
"""

from dataclasses import dataclass

from kit.blender import *
from kit.emitters import emitters

VIEW = Camera((0, 0, 1.9), pitch=-9, focal=800)
CORNER_YAW = 42  # the chained stone's corner faces the camera this much turned
TILE_AT = (314, 462)  # the cracked tile that hides the hammer, as the cell sees it
SPOT_AT = (488, 404)  # where the dynamite lies in the beam, as the cell sees it
# The beam's pool is aimed a little nearer than the dynamite, so that it lies inside the cracked
# floor's touch area in the cell and round the light spot's in the close-up.
POOL_AT = (480, 420)
ROCK_AT = (878, 495)  # the chained stone


FUSE_TIP = (709, 227)  # the fuse's tip in the floor close-up, where its flame burns


def close_tile():
    """Where the cracked tile lies for the floor close-up. The close-up cheats, as close-ups do:
    seen from the cell the tile lies nearly two metres from the light spot, too far for one
    picture to show the hammer and the dynamite large enough to touch, so for the close-up the
    tile is moved toward the spot, along the line between them, to 0.8 m from it."""
    spot, tile = VIEW.hit(*SPOT_AT), VIEW.hit(*TILE_AT)
    return spot + unit(tile - spot) * 0.8


def cracks_camera():
    """The floor close-up: looking steeply down on the cracked tile and the light spot."""
    view = Camera((0, 0, 0), VIEW.yaw, -60, 700)
    return view.frame(close_tile(), (362, 332), VIEW.hit(*SPOT_AT), (770, 236), 1.2)


def gate_camera():
    """The gate close up, the crates beyond its bars on the left."""
    gate = VIEW.hit(612, 388) + (0, 0, 1.15)
    return Camera((0, 0, 0), 4, -3, 800).aim(gate, 620, 300, 3.1)


def window_camera():
    """The window from in front of it, a little from the right and below."""
    left = Wall(VIEW.hit(322, 388) + (-2.1, -4.2, 0), VIEW.hit(322, 388), 3.7, 2)
    centre = left.world(*left.at(VIEW, 209, 206))
    view = Camera((0, 0, 0), -left.yaw + 12, 6, 900)
    return view.aim(centre, 601, 283, 1.7)


def bones_camera():
    """The corner of the chained stone, from low down and close."""
    return Camera((0, 0, 0), CORNER_YAW, -24, 1150).aim(
        VIEW.hit(*ROCK_AT) + (0, 0, 0.22), 764, 262, 2.1
    )


# The floor ----------------------------------------------------------------------------------------


def dry_stone():
    """The paving: worn, dusty and dry. Wet stone under the moonbeam glitters like frost."""
    g = mat.Graph()
    n = g.noise(16, 5, 0.72)
    colour = g.times(
        g.ramp(n, (0.3, (0.42, 0.38, 0.33)), (0.47, 0.9), (0.72, 1.3)),
        g.ramp(g.noise(60, 2), (0.3, 0.86), (0.5, 1), (0.75, 1.05)),
    )
    height = g.ramp(n, (0.28, 0), (0.44, 0.6), (0.8, 1))
    return g.finish(colour, (0.9,) * 3, height, 0.014, 0.86, order=0.22)


def crack(form, centre, stage, far=False):
    """Cracks radiating from `centre` across a slab: sharp, dark fissures with a jagged run, each
    stage wider and with more of them; from stage 2 a broken ring about the blow, and at stage 3
    the shards inside it sit askew. `far`: for a tile seen from across the room, longer, bolder
    fissures in a wash of pale grit, so that they read as cracks at a glance."""
    v, f, c = form
    rays = 6 + stage
    jag = (
        0.035 * np.c_[noise(v, 9, 2), noise(v + 5, 9, 2)]
        + 0.006 * np.c_[noise(v + 2, 60, 2), noise(v + 9, 60, 2)]
    )
    d = (v - centre)[:, :2] + jag
    dist, a = np.linalg.norm(d, axis=1), np.arctan2(d[:, 1], d[:, 0])
    sector = (a + 0.3 * np.sin(2 * a + 1)) * rays / (2 * np.pi)
    shard = np.sin(np.floor(sector) * 37.7)
    gap = np.minimum(sector % 1, -sector % 1) * dist * 2 * np.pi / rays
    if stage >= 2 and not far:
        gap = np.minimum(gap, abs(dist - 0.13 - 0.04 * shard) + 0.004 * (stage == 2))
    reach, wide, dust = (0.5, 0.032, 0.9) if far else (0.3, 0.01 + 0.004 * stage, 0.2)
    fade = step(reach, reach * 0.3, dist)
    # Thin where they meet at the blow, so that they read as lines and not as a stain.
    width = wide * (0.3 + 0.7 * fade) * (0.2 + 0.8 * step(0.01, reach * 0.4, dist))
    groove = step(1, 0.55, gap / width) * step(reach * 1.05, reach * 0.8, dist)
    inner = step(0.16, 0.1, dist) if stage >= 3 else 0 * dist
    lift = 0.004 * fade * shard + inner * (0.008 + 0.01 * shard) - 0.03 * groove
    # Pale grit knocked from the fissures lies round the blow and sets them off.
    shade = (1 + dust * fade) * (1 - 0.92 * groove) * (1 - 0.12 * inner * (shard < 0))
    grit = blend(c * shade[:, None], (0.02, 0.017, 0.013), 0.6 * groove)
    return v + (0, 0, 1) * lift[:, None], f, grit


def paving(x0, y0, x1, y1, seed, cracked, opened=()):
    """The cell's floor: the kit's flagstones, slab for slab (the same stream of chance), in dry
    stone, with the cracked tile (point, stage, seen from afar) cracked by `crack` on every slab
    it reaches: it lies where slabs meet, and the blow has split them all. At a point of
    `opened` the slabs are broken open in a ragged hole on the earth beneath."""
    r, forms = Rng(seed), []
    at_crack, stage, far = vec(*cracked[0]), cracked[1], cracked[2]
    opened = [vec(*o) for o in opened]
    for lo, hi in spans(r, y1 - y0, 0.42, 0.62):
        for a, b in spans(r, x1 - x0, 0.45, 0.85):
            at = vec(x0 + (a + b) / 2, y0 + (lo + hi) / 2, -0.04 + r.normal(0, 0.004))
            size = (b - a - 0.014, hi - lo - 0.014, 0.08)
            seed_of_slab, tilt = r.randint(1 << 30), r.normal(0, 0.7, 3)
            near = (abs(at_crack - at)[:2] < vec(*size)[:2] / 2 + 0.5).all()
            cell = Camera.active.grain(at, 0.6)
            fine = min(cell, 0.004) if near and cell < 0.1 else cell
            slab = moved(stone(size, seed_of_slab, fine, 0.7, 9), at, tilt)
            if near:
                slab = crack(slab, at_crack, stage, far)
            for o in opened:
                if near:
                    v, f, c = slab
                    ragged = np.linalg.norm((v - o)[:, :2], axis=1) + 0.035 * noise(v, 12, 2)
                    slab = (v, f[~(ragged[f] < 0.2).any(1)], c)
            forms.append(slab)
    x, y = np.meshgrid(np.arange(x0, x1, 0.05), np.arange(y0, y1, 0.05), indexing="ij")
    p = np.c_[x.ravel(), y.ravel(), 0 * x.ravel()]
    # Kept below the slabs' worn tops, so that it never shows through them like puddles.
    p[:, 2] = -0.036 + 0.006 * noise(p, 2, 3)
    # Dry packed earth in the joints: darker than the stone, but never black like standing water.
    earth = np.tile(vec(0.085, 0.07, 0.05), (len(p), 1)) * (0.8 + 0.3 * noise(p, 6, 2))[:, None]
    for o in opened:
        near = np.linalg.norm(p[:, :2] - o[:2], axis=1) < 0.24
        p[near, 2] -= 0.07
        earth[near] = vec(0.2, 0.15, 0.1) * (0.8 + 0.4 * noise(p[near], 14, 2))[:, None]
    grout = (p, quads(*x.shape), earth)
    return build("floor", dry_stone(), [weather(join(forms + [grout]), 0.45)], 0)


def retint(objects, gain, grey=0.0):
    """Scales the vertex tints of `objects` and their parts by `gain`, greyed by `grey`."""
    for ob in objects:
        for o in [ob, *ob.children_recursive]:
            if o.type != "MESH" or "tint" not in o.data.attributes:
                continue
            tint = o.data.attributes["tint"].data
            c = np.empty(len(tint) * 3, "f")
            tint.foreach_get("vector", c)
            c = c.reshape(-1, 3)
            c = (c * (1 - grey) + c.mean(1, keepdims=True) * grey) * gain
            tint.foreach_set("vector", c.astype("f").ravel())


def recede(objects, dark=0.5):
    """Props that take no touch: darker and greyer, so that they sit back in the room and what
    can be touched stands out against them."""
    retint(objects, dark, 0.6)


@dataclass
class State:
    """The puzzle state the set is built in. The defaults are a new game."""

    tile: int = 0  # taps on the cracked tile, 0 to 4 (4: broken open)
    hammer_taken: bool = False
    stone: int = 0  # hammer blows on the chained stone, 0 to 4 (4: split)
    hook_taken: bool = False
    crate_down: bool = False
    dynamite: bool = False  # lying on the light spot
    focused: bool = False  # the magnifying glass held over the fuse
    exploded: bool = False


class Cell:
    """The built set, with the places the close-ups aim at."""

    def __init__(self, job, state=State(), close_up=False, torch_at=None):
        """`close_up`: built for the floor close-up, with the tile moved (see close_tile).
        `torch_at`: a camera and the screen point of its scene's flame, where that close-up wants
        the torch (the gate's close-up cheats it a little left, under its own flame)."""
        self.job, self.state, self.close_up = job, state, close_up
        # The cell's flame burns at the torch's head: the torch hangs where the cell puts it.
        self.flame = emitters(job, "cell", "fireE1")[0].centre
        self.torch_at = torch_at or (VIEW, self.flame)
        self.rock = VIEW.hit(*ROCK_AT)
        self.tile = close_tile() if close_up else VIEW.hit(*TILE_AT)
        self.spot = VIEW.hit(*SPOT_AT)
        self.objects = {}
        areas = job.areas("cell")
        self.stone_area, self.cracks_area, self.gate_area, self.window_area = areas
        self.build()

    def corner(self, x, y, z=0):
        """A point near the chained stone, in the corner's own frame (x along the wall)."""
        return self.rock + turn(z=-CORNER_YAW) @ (x, y, z)

    def build(self):
        s = self.state
        corner, depth = VIEW.hit(322, 388), VIEW.hit(568, 388)[1]
        back = Wall(corner, (2.55, depth), 3.7, 1)
        left = Wall(corner + (-2.1, -4.2, 0), corner, 3.7, 2)
        right = Wall((2.45, depth), (2.45, 1.5), 3.7, 3)
        hall = Wall((-3.4, depth + 2.1), (3, depth + 2.1), 3.7, 4)
        self.back, self.left, self.right = back, left, right

        (u0, top), (u1, _) = back.at(VIEW, 408, 162), back.at(VIEW, 646, 162)
        gate = Arch(u0, u1, 0.02, top, 0.5)
        self.gate = gate
        (w0, _), (w1, _) = left.at(VIEW, 162, 206), left.at(VIEW, 256, 206)
        window = self.window = Arch(
            w0, w1, left.at(VIEW, 209, 250)[1], left.at(VIEW, 209, 158)[1], 0.24, 0.17
        )
        # The torch's soot above it, as far above its head as the cell shows it.
        view, (tx, ty) = self.torch_at
        tu, tz = back.at(view, tx, ty, 0.26)
        u, z = back.at(VIEW, *self.flame, 0.26)
        su, sz = back.at(VIEW, 706, 186)
        scorch(back.build(gate, depth=0.42), back.world(tu + su - u, tz + sz - z), (0.3, 0.5, 0.75))
        left.build(window, depth=0.24), right.build(), hall.build()

        # From across the cell a hairline would vanish: there the tile shows its cracks wide open
        # from the start, so that the player sees at once which tile to try.
        tile_stage, far = (min(s.tile, 3), False) if self.close_up else (2, True)
        opened = [self.tile] if s.tile >= 4 else []
        floor = paving(-4.4, 1.9, 2.7, depth + 2.2, 5, (self.tile, tile_stage, far), opened)
        if s.tile >= 4:
            self.broken_tile(floor)

        hole = np.r_[back.at(VIEW, 503, 298, -0.12), 0.84, 0.92] if s.exploded else None
        door = back.at(VIEW, 520, 300)[0], back.at(VIEW, 612, 300)[0]
        bars = back.hang(grille(gate, 0.15, (0.16, 0.95, gate.spring), door, hole), out=-0.12)
        VIEW.expect(
            left.hang(grille(window, 0.19, [window.sill + 0.3], bar=0.015), out=-0.04),
            self.window_area,
        )
        VIEW.expect(bars, self.gate_area)
        self.objects["torch"] = back.hang(torch(145), tu, tz, 0.26)

        # The blast tears the gate open but leaves the crates beyond it as the hook left them:
        # the one pulled down still lies tipped before the others.
        self.crates(s.crate_down or s.exploded)
        if s.exploded:
            self.blast_debris(floor)
        recede([put(barrel(0.3, 0.85, 1), hall.world(4.3, 0, 0.4))], 0.6)

        self.chained_stone()
        if s.dynamite and not s.exploded:
            self.objects["dynamite"] = self.place_dynamite()
        self.dressing(corner, depth, left, right, back, window)
        self.lights(left, window, depth)

    # The puzzles' things -------------------------------------------------------------------------

    def broken_tile(self, floor):
        """The tile knocked apart: its shards round a shallow pit, the hammer in it until taken."""
        self.objects["shards"] = shards(self.tile, 0.23, 5, 21)
        if not self.state.hammer_taken:
            self.objects["hammer"] = put(hammer(), self.tile + (0.02, 0.0, -0.03), (0, 4, 35), 1.05)

    def crates(self, down):
        """Three crates beyond the gate; pulled by the hook, the top one lies tipped before the
        others. The stack is fitted standing in both states, so the two pictures agree."""
        top = put(crate(0.54, 3), (-0.12, 0.03, 0.63), (0, 0, 20))
        stack = group(
            "crates",
            put(crate(0.62, 1), (-0.3, 0, 0), (0, 0, -14)),
            put(crate(0.56, 2), (0.36, 0.08, 0), (0, 0, 12)),
            top,
        )
        VIEW.fit(put(stack, VIEW.hit(468, 370)), Rect(474, 312, 114, 124))
        VIEW.expect(stack, self.job.rect("cell", "cratedownafar.jpg"))
        if down:
            top.location, top.rotation_euler = (-0.02, -0.48, 0.27), np.radians((0, 82, 36))
        return stack

    def blast_debris(self, floor):
        r = Rng(3)
        scorch(floor, VIEW.hit(496, 402), 0.85)
        for _ in range(16):
            p = VIEW.hit(r.uniform(445, 540), r.uniform(362, 384))
            plank(
                p + (0, 0, 0.02),
                p + r.uniform((-0.35, -0.2, 0.03), (0.35, 0.3, 0.42)),
                0.11,
                0.02,
                r,
                r.uniform(20, 90),
                1.8,
            )
        rubble(VIEW.hit(500, 402), (0.68, 0.5), 110, 0.17, 6)
        scrap([[VIEW.hit(x, y) + (0, 0, z) for x, y, z in p] for p in (
            [(430, 416, 0), (470, 410, 0.09), (520, 418, 0)],
            [(500, 426, 0), (545, 412, 0.04), (580, 418, 0.14)],
            [(460, 398, 0.02), (500, 404, 0.1), (560, 396, 0.03)],
        )])  # fmt: skip

    def chained_stone(self):
        s, at = self.state, self.corner
        if s.stone >= 4:
            forms = boulder((0.24, 0.24, 0.25), 4, split=True)
            rock = group("rock", *forms)
            put(rock, self.rock, (0, 0, -20))
            rubble(at(0.05, -0.1), (0.35, 0.3), 40, 0.08, 14)
        else:
            rock = put(boulder((0.24, 0.24, 0.25), 4, cracks=s.stone), self.rock, (0, 0, -20))
        self.objects["rock"] = rock
        self.objects["bones"] = put(remains(), at(-0.6, 0.07), (0, 0, -CORNER_YAW))
        rubble(at(-0.74, 0.4), (0.1, 0.05), 7, 0.2, 12)
        if s.stone < 4:
            # The chain runs from the hook driven into the top of the stone down to a shackle.
            put(hook(), at(0.02, -0.03, 0.41), (12, 0, -CORNER_YAW), 0.8)
            chain([at(0.02, -0.04, 0.46), at(-0.03, -0.17, 0.44), at(-0.06, -0.28, 0.28), at(-0.06, -0.3, 0.08),
                   at(-0.1, -0.34, 0.018), at(-0.2, -0.29, 0.018), at(-0.26, -0.2, 0.02), at(-0.275, -0.09, 0.055)])  # fmt: skip
        else:
            # Split, the stone lets the chain go: it lies slack with the hook at its end.
            if not s.hook_taken:
                # Tipped up against the rubble, so its curve faces the close-up.
                self.objects["hook"] = put(
                    hook(), at(0.02, -0.5, 0.06), (38, 0, -CORNER_YAW + 100), 1.0
                )
                start = at(0.06, -0.44, 0.02)
            else:
                start = at(0.02, -0.22, 0.02)
            chain([start, at(-0.05, -0.36, 0.018), at(-0.12, -0.35, 0.018), at(-0.2, -0.29, 0.018),
                   at(-0.26, -0.2, 0.02), at(-0.275, -0.09, 0.055)])  # fmt: skip
        put(shackle(), at(-0.345, -0.09, 0.055), (68, 0, -CORNER_YAW - 5))
        return rock

    def place_dynamite(self, yaw=-10):
        """The bundle on the light spot, its fuse leading to where the close-up shows its tip.
        It lies across the slab's grain: laid along it, the moonbeam draws the bundle's shadow as
        a second edge beside the slab's own."""
        tip = cracks_camera().hit(*FUSE_TIP, origin=(0, 0, 0.03))
        local = turn(z=yaw).T @ (tip - self.spot)
        return put(dynamite(fuse_tip=local), self.spot, (0, 0, yaw))

    # Dressing and light --------------------------------------------------------------------------

    def aim_beam(self, target, cone=None):
        """Turns the moonbeam through the pane onto another floor point, narrowed to `cone`
        degrees: a close-up's cheat, as the moved tile is."""
        beam = self.beam
        beam.location = self.pane + unit(self.pane - target) * 12
        beam.rotation_euler = Vector(self.pane - beam.location).to_track_quat("-Z", "Y").to_euler()
        if cone:
            beam.data.spot_size = np.radians(cone)

    def dressing(self, corner, depth, left, right, back, window):
        r = Rng(7)
        at = self.corner
        left.hang(build("ceiling", mat.stone(), [box((16, 9, 0.1), tint=0.1)]), 4, 3.6, 4.4)
        for y in (depth - 0.16, depth - 1.3, depth - 2.5):
            plank(
                (corner[0] - (depth - y) / 2 - 0.1, y, 3.2), (2.6, y, 3.2), 0.2, 0.26, r, shade=0.9
            )
            plank(
                (corner[0] - (depth - y) / 2, y, 2.55),
                (corner[0] - (depth - y) / 2 + 0.6, y, 3.14),
                0.14,
                0.14,
                r,
            )
            plank((2.45, y, 2.4), (1.7, y, 3.14), 0.14, 0.14, r, shade=0.8)
        idle = []  # the bench, the bucket and the wall chains: nothing to take or use
        for x, y, drop in ((948, 165, 0.62), (1040, 168, 0.8)):
            u, z = right.at(VIEW, x, y)
            idle.append(right.hang(anchor(), u, z, 0.03))
            idle.append(chain([right.world(u, z - 0.07, 0.07), right.world(u, z - drop, 0.05)], 0.075))
            idle.append(put(shackle(), right.world(u, z - drop - 0.05, 0.06), (0, -90, 30), 1.2))
        bed = [
            plank((0, -y, 0.46), (1.75, -y, 0.46), 0.17, 0.05, r) for y in (0.12, 0.3, 0.48, 0.66)
        ]
        bed += [plank((x, 0, 0.4), (x, -0.76, 0.4), 0.08, 0.08, r) for x in (0.15, 1.6)]
        bed += [plank((x, -0.68, 0), (x, -0.68, 0.4), 0.08, 0.08, r) for x in (0.15, 1.6)]
        u = left.at(VIEW, 135, 400)[0] - 1.75
        idle.append(left.hang(group("bed", *bed, straw(vec(0.9, -0.35, 0.485), (0.8, 0.28), 1300, 1, 0.06),
                        chain([(1.6, -0.7, 0.48), (1.6, -0.38, 0.84), (1.6, -0.03, 1.3)], 0.075)), u))  # fmt: skip
        idle.append(put(barrel(0.19, 0.34, 2, lid=False), VIEW.hit(960, 600)))
        recede(idle)
        straw(left.world(u + 1.2, 0, 0.7), (0.8, 1), 900, 2, 0.02)
        straw(at(-0.4, 0.2), (0.6, 0.5), 380, 3, 0.02)
        straw(vec(0, 4.6, 0), (2.6, 2.6), 420, 4)
        rubble(vec(0, 5, 0), (2.6, 2.4), 170, 0.04, 1)
        rubble(right.world(2, 0, 0.1), (0.12, 2), 70, 0.11, 2)
        rubble(left.world(3.8, 0, 0.15), (0.25, 0.7), 30, 0.13, 3)
        rubble(at(-0.2, 0), (0.8, 0.6), 70, 0.035, 4)
        cobweb(
            back.world(back.length - 0.16, 2.6, 0.06),
            back.world(back.length - 0.8, 2.95, 0.06),
            right.world(0.5, 2.1, 0.06),
            1,
        )

    def lights(self, left, window, depth):
        pane = left.world(window.mid, (window.sill + window.top) / 2, -0.05)
        self.pane = pane
        # Aimed through the pane at the pool, so the window's own bars and opening shape it.
        self.pool = VIEW.hit(*POOL_AT)
        self.beam = light(
            pane + unit(pane - self.pool) * 12, (0.25, 0.47, 1), 56000, 0.07, pane, 9, haze=58
        )
        light(left.world(window.mid, window.top - 0.25, 0.45), MOON, 55, 0.25, haze=0.7, soften=1.2)
        sky = left.hang(build("sky", mat.night(), [box((5, 0.02, 3))]), window.mid + 0.8, 1.8, -0.7)
        sky.visible_shadow = False
        light((0.6, depth + 1.4, 2.3), MOON, 75, 0.15, haze=2)
        light(
            (-0.1, depth + 0.45, 1.9),
            (1, 0.68, 0.35),
            260,
            0.1,
            VIEW.hit(468, 358) + (0, 0, 0.5),
            75,
        )
        self.fill = light((-1.2, 1.8, 2.7), (0.3, 0.52, 1), 200, 0.6, VIEW.hit(400, 440), 140)
        light(self.rock + (-1.2, 0.45, 1.5), TORCH, 135, 0.06, self.corner(-0.3, 0), 56)
