"""The spiral stairs: one tower for the three landings and their close-ups, in every state of the
rune puzzle.

A stair of chipped steps winds up round a thick newel. On each landing a tall window stands in
the outer wall on the left, shut by oak shutters that carry its emblem (the moon on the first
landing, the star on the second, the sun on the third); the newel on the right bears the carved
eye, and the steps climb away between them. Seen from the landing (VIEW) the tower is laid out
where the game's touch areas are; the window and eye close-ups look at the same things from near.

Outside the window, on the parapet of the tower wall beyond it, stand the window's two rune
stones, turned by the eye below. The runes and emblems are drawn by the kit's spiral glyphs.
"""

from dataclasses import dataclass, field

from kit.blender import *

from kit.glyphs import spiral as glyphs

VIEW = Camera((0, 0, 1.5), yaw=0, pitch=-3, focal=620)
CENTRE = vec(0.95, 2.05, 0)  # the newel's axis
NEWEL, RADIUS, HEIGHT = 0.55, 2.75, 4.2
RISE, TURN = 0.2, -22  # each step: up, and round the newel (degrees; the stair turns clockwise)
FIRST_STEP = -128  # the first step's angle about the newel, degrees from +x

WINDOW_AT = (304, 232)  # the window's middle, as the landing sees it
LEFT_RUNE_AT, RIGHT_RUNE_AT = (210, 182), (398, 258)  # the rune stones beyond it, as seen
EYE_AT = (882, 282)
CLOSE_RUNES = ((384, 296), (754, 296))  # the runes' middles in the window close-up
LEVER_AT = (920, 326)  # the lever's middle in the window close-up
OPENING_SPAN = 540  # the opening's width in the window close-up, screen units

SHUTTER_DEPTH = 0.03  # how far into the reveal the leaves hang
PLAQUE_DEPTH = 0.46  # and the rune plaques, well beyond them
JAMB_OUT = 0.04  # the close-up's right plaque, set on the jamb before the wall


@dataclass
class State:
    """The puzzle as the set shows it. The defaults are a new game on the first landing."""

    landing: int = 1  # whose window it is (its emblem); 1..3
    open: bool = False  # the window stands open, its light on the eye
    shutter: float = 0.0  # 0 shut .. 1 swung fully open (in between, for the clip)
    left_rune: int = 1  # the runes beyond the window (rune numbers 1..6)
    right_rune: int = 2
    left_turn: int = 0  # quarters clockwise
    right_turn: int = 0
    show_right: bool = False  # the far right rune is a sprite over a blank stone
    show_left: bool = False
    lever: float = 1.0  # the window's lever: 0 up (open) .. 1 pulled down (shut)
    closeup: bool = False  # built for the window close-up (see window_camera)


def polar(angle, r, z=0):
    a = np.radians(angle)
    return CENTRE + vec(np.cos(a) * r, np.sin(a) * r, z)


def glyph_tubes(strokes, box, at, right, up, size, radius, tint):
    """A glyph's strokes as tubes on a face: `at` the middle, `right` and `up` unit vectors of
    the face, the box `size` metres high."""
    bw, bh = box
    forms = []
    for s in strokes:
        s = np.asarray(s, float)
        # Dense enough that the tubes bend smoothly.
        run = np.r_[0, np.cumsum(np.linalg.norm(np.diff(s, axis=0), axis=1))]
        t = np.linspace(0, run[-1], max(2, int(run[-1] / 0.03) + 2))
        d = np.c_[np.interp(t, run, s[:, 0]), np.interp(t, run, s[:, 1])]
        p = at + np.outer((d[:, 0] - bw / 2) * size, right) - np.outer((d[:, 1] - bh / 2) * size, up)
        forms.append(tube(p, radius, 8, 0.6, tint))
    return forms


def on_face(form, at, right, up, out):
    """A form made with x to the right, y up and z out of a face, set on that face at `at`."""
    v, f, c = form
    return v @ np.c_[right, up, out].T + at, f, c


def turned(strokes, box, quarters):
    """Strokes turned `quarters` clockwise about their box's middle (y is down), with the box."""
    bw, bh = box
    out = []
    for s in strokes:
        s = np.asarray(s, float) - (bw / 2, bh / 2)
        for _ in range(quarters % 4):
            s = np.c_[-s[:, 1], s[:, 0]]
        out.append(s)
    if quarters % 2:
        bw, bh = bh, bw
    return [s + (bw / 2, bh / 2) for s in out], (bw, bh)


class Tower:
    """The built set. `parts` picks what to build (a close-up needs less)."""

    def __init__(self, job, state=State(), now=True):
        """`now`: build at once; otherwise only lay out the walls and window (for aiming a
        camera at them), and build() later."""
        self.job, self.state = job, state
        self.objects = {}
        walls = self.outer_wall()
        ww = self.window_wall
        (u0, _), (u1, _) = ww.at(VIEW, 150, 240), ww.at(VIEW, 462, 240)
        sill, top = ww.at(VIEW, WINDOW_AT[0], 392)[1], ww.at(VIEW, WINDOW_AT[0], 70)[1]
        self.window = Arch(u0, u1, sill, top, 0.28, 0.22)
        if now:
            self.build()

    # The stone -----------------------------------------------------------------------------------

    def outer_wall(self):
        """The tower's outer wall as flat runs: a wide one for the window, narrow ones about it."""
        r = RADIUS
        # The window's run faces the newel; find its angle from where the landing sees it.
        d = VIEW.ray(*WINDOW_AT)
        p, q = VIEW.pos[:2] - CENTRE[:2], d[:2]
        t = (-(p @ q) + np.sqrt((p @ q) ** 2 - (q @ q) * (p @ p - r * r))) / (q @ q)
        hit = p + q * t
        self.window_angle = w = np.degrees(np.arctan2(hit[1], hit[0]))
        angles = [w + 20 + 16 * k for k in range(8, -1, -1)] + [w - 20 - 16 * k for k in range(10)]
        walls = []
        for i, (a, b) in enumerate(zip(angles[:-1], angles[1:])):
            walls.append(Wall(polar(a, r), polar(b, r), HEIGHT, 40 + i))
        self.walls = walls
        self.window_wall = walls[8]
        return walls

    def build(self):
        s, walls, ww = self.state, self.walls, self.window_wall
        for wall in walls:
            wall.build(*([self.window] if wall is ww else []), depth=0.6 if wall is ww else 0.3)
        if not s.closeup:  # the close-up stands where the newel is
            self.newel()
        self.steps()
        self.floor()
        self.shutters(s.shutter if not s.open else 1.0)
        self.outside()
        self.eye()
        self.lever()
        print("KIT window", round(self.window.u1 - self.window.u0, 2), "wide")
        self.lights()

    def newel(self):
        """The central column: coursed drums of dressed stone."""
        r, forms = Rng(11), []
        z = 0
        while z < HEIGHT:
            h = r.uniform(0.26, 0.34)
            for k in range(10):
                a = 36 * k + r.uniform(-4, 4) + 18 * (int(z / 0.3) % 2)
                at = polar(a, NEWEL - 0.07, z + h / 2)
                size = (2 * np.pi * NEWEL / 10 - 0.012, 0.16, h - 0.012)
                cell = VIEW.grain(at, 0.4)
                forms.append(moved(stone(size, r.randint(1 << 30), cell, 0.6, 4), at, (0, 0, a + 90)))
            z += h
        core = moved(tube([(0, 0, 0), (0, 0, HEIGHT)], NEWEL - 0.1, 20), CENTRE)
        forms.append((core[0], core[1], np.broadcast_to(vec(0.08, 0.07, 0.06), core[0].shape)))
        ob = build("newel", mat.stone(), [weather(join(forms), 0.2)], 0)
        self.objects["newel"] = ob

    def steps(self):
        r, forms = Rng(12), []
        for i in range(14):
            a = FIRST_STEP + TURN * i
            mid = (NEWEL + RADIUS) / 2
            at = polar(a, mid, RISE * (i + 0.5))
            tread = abs(np.radians(TURN)) * mid * 1.25
            size = (RADIUS - NEWEL + 0.08, tread, RISE * (i + 1) + 0.02)
            at[2] = size[2] / 2 - 0.01
            cell = VIEW.grain(at + (0, 0, size[2] / 2), 0.8)
            form = stone(size, r.randint(1 << 30), cell, 0.8, 6)
            # The tread widens toward the wall.
            v = form[0]
            v[:, 1] *= 0.55 + 0.9 * (v[:, 0] / size[0] + 0.5)
            forms.append(moved(form, at, (0, 0, a)))
        self.objects["steps"] = build("steps", mat.stone(), [weather(join(forms), 0.3)], 0)

    def floor(self):
        self.objects["floor"] = flagstones(-3, -1.2, 4, 4.8, 13)
        ceiling = build("ceiling", mat.stone(), [moved(box((9, 9, 0.1), tint=0.07), CENTRE + (0, 0, HEIGHT))])
        ceiling.visible_shadow = True

    # The window ----------------------------------------------------------------------------------

    def shutters(self, opened):
        """Two oak leaves hung in the window's reveal, each with its iron straps, swung in by
        `opened` (0..1); the window's emblem on a bronze boss on the left leaf, by its meeting
        edge, so that it swings with it."""
        ww, o, s = self.window_wall, self.window, self.state
        r = Rng(20)
        half = (o.u1 - o.u0) / 2
        self.leaves = []
        for side, hinge_u in ((0, o.u0), (1, o.u1)):
            boards = []
            n = 3
            sgn = 1 if side == 0 else -1
            for k in range(n):
                bw = half / n
                h_top = o.top - o.sill + 0.02
                # Built lying along x, the grain's way; the leaf's wood is stood up whole.
                form = box((h_top, 0.045, bw - 0.008), 0.006, r.uniform(0.6, 1.3))
                boards.append(moved(form, (h_top / 2 + 0.02, 0, -sgn * bw * (k + 0.5))))
            wood = build("leaf", mat.wood(), boards)
            wood.rotation_euler = (0, np.radians(-90), 0)
            straps = []
            for z in (0.25, o.spring - o.sill - 0.3):
                straps.append(moved(box((half * 0.92, 0.012, 0.06), 0.004, 0.5), (sgn * half * 0.46, -0.03, z)))
                for k in range(4):
                    straps.append(rivet((sgn * (0.06 + k * half * 0.22), -0.04, z), 0.011))
            leaf = group(f"leaf{side}", wood, build("straps", mat.iron(0.35), straps))
            self.leaves.append((leaf, ww.world(hinge_u, o.sill, -SHUTTER_DEPTH), -sgn))
        self.objects["shutters"] = [l for l, _, _ in self.leaves]
        self.opened = opened
        self.pose_leaves(0)
        at = ww.world(o.mid - 0.06, o.sill + (o.spring - o.sill) * 0.58, -SHUTTER_DEPTH + 0.05)
        right, up, out = ww.rot[:, 0], vec(0, 0, 1), -ww.rot[:, 1]
        em = glyph_tubes(glyphs.emblem(s.landing), (1, 1), at + out * 0.014, right, up, 0.3, 0.017, 1.2)
        disc = on_face(tube([(0, 0, -0.01), (0, 0, 0.004)], 0.21, 32, 1, 0.5), at, right, up, out)
        rim = on_face(ring(0.21, 0.014, n=40), at, right, up, out)
        emblem = build("emblem", mat.brass(), em + [disc, rim], 40)
        self.attach(emblem, self.leaves[0][0])
        self.objects["emblem"] = emblem

    def pose_leaves(self, opened):
        ww = self.window_wall
        for leaf, pivot, sgn in self.leaves:
            put(leaf, pivot, (0, 0, ww.yaw + sgn * 168 * opened))
        bpy.context.view_layer.update()

    def place_leaves(self):
        self.pose_leaves(self.opened)

    @staticmethod
    def attach(ob, parent):
        """Parents `ob` to `parent` where both now stand."""
        bpy.context.view_layer.update()
        ob.parent = parent
        ob.matrix_parent_inverse = parent.matrix_world.inverted()

    def plaque_size(self, side):
        return (0.24, 0.15)[side] if not self.state.closeup else 0.4

    def plaque_at(self, side):
        """Where a rune plaque hangs in the opening, beyond the leaves: its middle, the face's
        right and up, and the way out of it (into the room). The landing sees the left one high
        and near, the right one low in the far corner; the close-up cheats, as close-ups do, and
        hangs the two level, either side of the opening, where its runes are drawn."""
        ww = self.window_wall
        if self.state.closeup:
            cam, screen = window_camera(self), CLOSE_RUNES[side]
        else:
            cam, screen = VIEW, (LEFT_RUNE_AT, RIGHT_RUNE_AT)[side]
        depth = self.plaque_depth(side)
        u, z = ww.at(cam, *screen, depth)
        return ww.world(u, z, depth), ww.rot[:, 0], vec(0, 0, 1), -ww.rot[:, 1]

    def plaque_depth(self, side):
        """How far a plaque stands out of the wall's face (beyond it, negative). The close-up's
        right rune is drawn where the jamb stands: there the plaque is set on the jamb, before the
        wall, so that none of the stone covers it."""
        return JAMB_OUT if self.state.closeup and side == 1 else -PLAQUE_DEPTH

    def outside(self):
        """What the open window shows: the night sky over the hills; and the window's two rune
        stones, round stone plaques that turn in their settings: the left one on the outer face
        of the left leaf (shown when it swings in), the right one in the right jamb, beyond the
        shut leaves."""
        ww, o, s = self.window_wall, self.window, self.state
        g = mat.Graph()
        g.material.cycles.sample_as_light = False
        clouds = g.ramp(g.noise(0.6, 4, 0.55, (1, 1, 3)), (0.35, (0.02, 0.04, 0.11)), (0.75, (0.09, 0.16, 0.34)))
        sky = ww.hang(build("sky", g("OutputMaterial", {0: g("Emission", {0: clouds})}), [box((12, 0.02, 8))]), o.mid, 2.0, -5)
        sky.visible_shadow = False
        for b in range(3):
            hill = stone((4 + b, 1.5, 1.0 + 0.4 * b), 80 + b, 0.1, 2, 6)
            hill = (hill[0], hill[1], np.broadcast_to(vec(0.12, 0.14, 0.18), hill[0].shape))
            ww.hang(build("hill", mat.stone(), [hill]), o.mid - 2 + 2 * b, 0.3 - 0.3 * b, -3.5 - b)
        leaf = self.objects["shutters"][0]
        self.plaques = []
        for name, rune, quarters, shown, size, place in (
            ("leftrune", s.left_rune, s.left_turn, s.show_left, self.plaque_size(0), self.plaque_at(0)),
            ("rightrune", s.right_rune, s.right_turn, s.show_right, self.plaque_size(1), self.plaque_at(1)),
        ):
            at, right, up, out = place
            # A round stone inside its iron ring, with nothing square about it: the game turns the
            # rune over it a quarter at a time.
            disc = tube([(0, 0, -0.025), (0, 0, 0.02), (0, 0, 0.025)], (size * 0.53, size * 0.53, size * 0.5), 48)
            disc_form = on_face((disc[0], disc[1], vec(0.5, 0.47, 0.42)), at, right, up, out)
            rim = on_face(ring(size * 0.56, 0.012, n=36), at + out * 0.02, right, up, out)
            parts = [build(name, mat.stone(), [disc_form], 0), build(name + "rim", mat.iron(0.3), [rim])]
            if shown:
                strokes, box_ = turned(glyphs.rune(rune), glyphs.rune_box(rune), quarters)
                parts.append(build(name + "glyph", mat.plain(0.5), glyph_tubes(
                    strokes, box_, at + out * 0.028, right, up, size * 0.72, size * 0.05, vec(0.9, 0.86, 0.74)), 40))  # fmt: skip
            self.objects[name] = group(name + "s", *parts)
            # An iron bar from the nearer jamb carries the plaque's ring (one set on the jamb
            # needs none).
            depth = self.plaque_depth(name == "rightrune")
            if depth < 0:
                u = (at - ww.a) @ ww.rot[:, 0]
                edge = o.u0 if abs(u - o.u0) < abs(u - o.u1) else o.u1
                bar = tube([at, ww.world(edge + np.sign(edge - u) * 0.05, (at - ww.a) @ ww.rot[:, 2], depth)], 0.012, 8)
                parts.append(build(name + "bar", mat.iron(0.3), [bar]))
            self.objects[name] = group(name + "s", *parts)
        self.place_leaves()

    def wall_at(self, cam, x, y):
        """The run of the outer wall that `cam` sees at screen x, y."""
        best = None
        for wall in self.walls:
            u, z = wall.at(cam, x, y)
            p = wall.world(u, z)
            d = (p - cam.pos) @ cam.ray(x, y)
            if -0.05 < u < wall.length + 0.05 and d > 0 and (best is None or d < best[0]):
                best = (d, wall)
        return best[1]

    def lever(self):
        """The iron lever on the wall right of the window that swings the leaves shut: a plate,
        a boss, and a long handle with a ball, up when the window is open, pulled down when shut."""
        s, cam = self.state, window_camera(self)
        ww = self.wall_at(cam, *LEVER_AT)
        u, z = ww.at(cam, *LEVER_AT, 0.05)
        self.lever_at = (u, z)
        right, up, out = ww.rot[:, 0], vec(0, 0, 1), -ww.rot[:, 1]
        at = ww.world(u, z + 0.06, 0)
        plate = on_face(box((0.17, 0.6, 0.035), 0.01, 0.5), at, right, up, out)
        rivets = [on_face(rivet((0, 0, 0), 0.012), at + right * x + up * y + out * 0.02, right, up, out)
                  for x in (-0.05, 0.05) for y in (-0.24, 0.24)]  # fmt: skip
        boss = on_face(tube([(0, 0, 0), (0, 0, 0.09)], 0.05, 16, 1, 0.6), at, right, up, out)
        # The handle turns toward the viewer and down, so it keeps within its place on screen.
        angle = np.radians(80 - 160 * s.lever)
        pivot = at + out * 0.09
        tip = pivot + (up * np.sin(angle) + out * np.cos(angle)) * 0.34
        handle = tube([pivot, tip], 0.02, 10, 1, 0.6)
        ball = sculpt(lambda g: egg(g, vec(0, 0, 0), vec(0.05, 0.05, 0.05)), (-0.07,) * 3, (0.07,) * 3, 0.01)
        ball = (ball[0] + tip, ball[1], 0.6)
        self.objects["lever"] = build("lever", mat.iron(0.3), [plate, boss, handle, ball] + rivets, 40)
        self.lever_pivot = pivot

    # The eye -------------------------------------------------------------------------------------

    def eye(self):
        """The eye carved on the newel's face: a lidded almond of stone about a bronze ring, and
        the two rune stones above and below it."""
        d = VIEW.ray(*EYE_AT)
        p, q = VIEW.pos[:2] - CENTRE[:2], d[:2]
        t = (-(p @ q) - np.sqrt((p @ q) ** 2 - (q @ q) * (p @ p - NEWEL**2))) / (q @ q)
        at = VIEW.pos + d * t
        # The eye's slab stands turned from the newel's face toward the window, to catch its light.
        radial = unit(vec(*(at - CENTRE)[:2], 0))
        toward = self.window_wall.world(self.window.mid, 0, 0) - at
        normal = unit(radial + 0.7 * unit(vec(*toward[:2], 0)))
        at = at + radial * 0.04
        self.eye_at, self.eye_normal = at, normal
        right = np.cross(vec(0, 0, 1), normal)
        right = -right if right @ VIEW.rot[:, 0] < 0 else right
        up = vec(0, 0, 1)
        forms = []
        for sgn in (1, -1):
            a = np.linspace(-1, 1, 40)
            lid = at + np.outer(a * 0.21, right) + np.outer(sgn * 0.15 * (1 - a * a), up) + normal * 0.09
            forms.append(tube(lid, 0.022, 8, 0.7, 0.9))
        m = np.c_[right, up, normal]
        forms.append(on_face(ring(0.095, 0.016, n=32), at + normal * 0.1, right, up, normal))
        eye_ob = build("eye", mat.brass(), forms, 40)
        ball = sculpt(lambda g: egg(g, vec(0, 0, -0.04), vec(0.1, 0.1, 0.1)), (-0.15,) * 3, (0.15,) * 3, 0.01)
        iris = build("iris", mat.stone(), [(ball[0] @ m.T + at + normal * 0.05, ball[1], vec(0.35, 0.33, 0.3))])
        # The tall dressed slab the eye is carved in, standing proud of the newel.
        slab = stone((0.46, 0.74, 0.1), 31, VIEW.grain(at, 0.5), 0.4, 3, 0.02)
        panel = build("panel", mat.stone(), [on_face((slab[0], slab[1], vec(0.4, 0.38, 0.34)), at + normal * 0.02, right, up, normal)], 0)
        self.objects["eye"] = group("eyegroup", eye_ob, iris, panel)

    # Light ---------------------------------------------------------------------------------------

    def lights(self):
        ww, o, s = self.window_wall, self.window, self.state
        pane = ww.world(o.mid, (o.sill + o.top) / 2, 0.3)
        self.pane = pane
        if s.open:
            light(self.eye_at + unit(pane - self.eye_at) * 10, (0.45, 0.62, 1), 30000, 0.1, self.eye_at, 12, haze=40)
            light(ww.world(o.mid, o.top - 0.3, -0.4), MOON, 60, 0.3, haze=0.6)
        else:
            light(ww.world(o.mid, (o.sill + o.top) / 2, -0.35), MOON, 14, 0.4)
        # The torch on the outer wall between window and stair, and a fill from behind.
        tw = self.walls[10]
        tw.hang(torch(170), *tw.at(VIEW, 560, 150, 0.26), 0.26)
        light(VIEW.pos + (0.4, -0.2, 1.0), (1, 0.7, 0.45), 14, 0.6)
        light(polar(60, 1.8, 3.4), TORCH, 40, 0.3)


def window_camera(tower):
    """The window close-up: square on to the window, its opening OPENING_SPAN wide, its middle a
    little above the middle of the screen."""
    ww, o = tower.window_wall, tower.window
    into = ww.rot[:, 1]
    yaw = np.degrees(np.arctan2(into[0], into[1]))
    mid = ww.world(o.mid, (o.sill + o.top) / 2 - 0.05, 0)
    focal = 600
    return Camera((0, 0, 0), yaw, 0, focal).aim(mid, 560, 300, focal * (o.u1 - o.u0) / OPENING_SPAN)


# Outputs ------------------------------------------------------------------------------------------


def retraced(job, base, rect):
    """`rect` of the frame of `base` traced again in the set as it now stands: the rectangle in
    pixels, and its new pixels graded inside the whole frame, so that bloom and vignette agree
    with the picture round them."""
    from kit.blender.output import ALL_PASSES, denoise, grade, trace

    stored = np.load(job.passes(base))
    colour, air, exposure = stored["colour"].copy(), stored["air"], float(stored["exposure"])
    x0, y0, x1, y1 = job.pixels(rect.box)
    h, w = colour.shape[1:]
    m = 16
    a, b, right, bottom = max(x0 - m, 0), max(y0 - m, 0), min(x1 + m, w), min(y1 + m, h)
    colour[:, b:bottom, a:right] = denoise(trace(job, ALL_PASSES, (a, b, right, bottom), size=(w, h)))
    new = grade(colour + air, job.scale, exposure)[y0:y1, x0:x1]
    return (x0, y0, x1, y1), new


def edge_distance(picture):
    """Each pixel's distance in pixels from the nearest border of `picture`."""
    y, x = np.ogrid[: picture.shape[0], : picture.shape[1]]
    return np.minimum(np.minimum(x, x[:, ::-1]), np.minimum(y, y[::-1]))


def faded_save(job, name, old, new, feather):
    """Writes `new` faded over `feather` units at its border into `old`, what lies beneath it in
    play, and logs the seam that is left."""
    from kit import files

    edge = edge_distance(new)
    fade = step(1, feather * job.scale, edge)[..., None]
    files.save(old + (new - old) * fade, job.path(name))
    seam = abs(files.load(job.path(name)) - old)[edge == 0]
    print(f"KIT seam of {name}: mean {seam.mean():.2f} max {seam.max():.0f}")


def patch_over(job, name, base, under, rect, feather=8, scene=None):
    """Like the kit's patch, but faded into `under` (a patch already made of the same frame) and
    not into the base: for a small change drawn over an open window."""
    from kit import files

    below = files.load(job.path(under))
    ux0, uy0, _, _ = job.pixels(job.rect(scene or SCENE_ONE, under).box)
    (x0, y0, x1, y1), new = retraced(job, base, rect)
    old = below[y0 - uy0 : y1 - uy0, x0 - ux0 : x1 - ux0]
    faded_save(job, name, old, new, feather)


SCENE_ONE = "spiralstairsone"


def closed_window(job, scene, landing):
    """A landing's own shut window, with its emblem, over the first landing's."""
    VIEW.use()
    Tower(job, State(landing=landing))
    name = f"spiralwindow{landing}afar.jpg"
    patch(job, name, "spiralstairs.jpg", job.rect(scene, name))
