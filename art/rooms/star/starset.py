"""The star room: a high chamber of blue-grey ashlar at the top of the castle, lit at night by two
torches and the cold light of a slit window. One set for the hub and its close-ups.

The chamber's far end is three walls: the star door in the middle, in a deep arch, and two walls
turned toward the room either side of it, the star wheel on the left and the panel of gold discs
on the right, a torch above each.

On the right wall a panel of deep lapis blue, framed in gold and sown with small gold stars,
holds eight gold discs round a gold compass star. Each disc carries one of the star wheel's
symbols in raised gold, a pointed mark on its rim at the top, and one red gem set into its rim:
the three discs whose symbols the wheel keeps give the telescope's setting by where their gems
stand. The symbols are drawn by the kit's star wheel glyphs.
"""

from dataclasses import dataclass

from kit.blender import *
from kit.emitters import emitters

from core.tints import scale_tints as tinted
from kit.glyphs import starwheel as glyphs
from starwall import DISCS

HALF, DEPTH, HIGH = 3.6, 7.0, 5.4  # the chamber's half width, length and height
BACK = 1.9  # the back wall's half width; the turned walls run from its ends to the side walls
TURN = HALF - BACK  # how far the turned walls reach across and forward
VIEW = Camera((0, DEPTH - 7.5, 1.23), focal=580)
# The door's opening (metres): half width, crown, rise of its head and depth of its arch stones.
DOOR_HALF, DOOR_TOP, DOOR_RISE, DOOR_TRIM = 0.92, 3.24, 0.42, 0.5
# The close-ups look square at their walls: the door's at the back wall, the right one at the
# turned wall of gold discs, aimed at its panel.
DOOR = Camera((0, DEPTH - 2.7, 1.75), focal=800)
RIGHT_DISTANCE = 2.8
PANEL_U, PANEL_Z = 1.54, 2.0  # the panel's middle on the turned wall

GOLD = (1.35, 1.12, 0.62)  # tint on brass for the wall's gold
LAPIS = (0.03, 0.07, 0.22)
LIFT = 0.03  # the panel stands this far proud of the wall's face
GEM = (0.85, 0.03, 0.035)

# The panel of gold discs, in the right close-up's screen units: its middle and size, the discs'
# places on a three by three grid round the compass star, and their radius.
PANEL_AT, PANEL_SIZE = (562, 276), (418, 428)
PITCH, DISC_RADIUS = 138, 60


def gilt(form):
    """A form in the wall's gold."""
    v, f, _ = form
    return v, f, GOLD


@dataclass
class State:
    """The room as the set shows it; the right wall is the same in every state."""

    door_open: bool = False  # the star door's leaf gone, the portal's light beyond
    door: bool = True  # build the star door (the right wall close-up need not)
    left_torch: float = 1.0  # the torches' strength (their glows breathe)
    right_torch: float = 1.0


# The star door's nine discs as its close-up shows them: middle and radius, the large one first,
# then the four on the diagonals and the four small ones (as the game numbers them).
DOOR_DISCS = [((568, 280), 124), ((424, 136), 96), ((714, 136), 96), ((424, 424), 96),
              ((714, 424), 96), ((568, 103), 70), ((397, 279), 70), ((741, 279), 70),
              ((568, 453), 70)]


def turned_wall(side, seed):
    """The wall turned toward the room on the left (-1) or right (+1) of the door."""
    if side > 0:
        return Wall((BACK, DEPTH), (HALF, DEPTH - TURN), HIGH, seed)
    return Wall((-HALF, DEPTH - TURN), (-BACK, DEPTH), HIGH, seed)


def right_camera():
    """The right close-up: square at the turned wall, its panel's middle at PANEL_AT."""
    w = turned_wall(1, 0)
    cam = Camera((0, 0, 0), yaw=45, focal=800)
    return cam.aim(w.world(PANEL_U, PANEL_Z, LIFT), *PANEL_AT, RIGHT_DISTANCE)


RIGHT = right_camera()


def hub_flames(job):
    """The two torch flames the hub burns, left then right, as the game places them."""
    fires = sorted((e for e in emitters(job, "starroom") if "fire" in e.types), key=lambda e: e.x)
    return [e.centre for e in fires]


class Room:
    def __init__(self, job, state=State(), flames=None):
        """`flames`: the screen points, left then right, of the flames the hub burns on its two
        torches; the hub's pictures hang each torch under its flame. The close-ups, which never
        show the torches, keep them at their places over the wheel and the panel."""
        self.job, self.s, self.flames = job, state, flames
        self.objects = {}
        self.build()

    def build(self):
        self.back = Wall((-BACK, DEPTH), (BACK, DEPTH), HIGH, 71)
        self.left = turned_wall(-1, 72)
        self.right = turned_wall(1, 73)
        sides = [Wall((-HALF, -1.5), (-HALF, DEPTH - TURN), HIGH, 76),
                 Wall((HALF, DEPTH - TURN), (HALF, -1.5), HIGH, 77)]
        self.arch = Arch(-DOOR_HALF + BACK, DOOR_HALF + BACK, 0.0, DOOR_TOP, DOOR_RISE, DOOR_TRIM)
        walls = [self.back.build(self.arch, depth=0.5), self.left.build(depth=0.35),
                 self.right.build(depth=0.35)] + [w.build(depth=0.35) for w in sides]
        for w in walls:
            # cold blue-grey stone, darker and bluer toward the vault
            tinted(w, lambda p: np.outer(0.72 + 0.3 * noise(p, 0.7, 2), (0.56, 0.68, 1.08))
                   * (0.55 + 0.45 * step(HIGH, 2.2, p[:, 2]))[:, None])
        floor = flagstones(-HALF - 0.2, -1.6, HALF + 0.2, DEPTH + 0.2, 74)
        tinted(floor, lambda p: np.outer(0.8 + 0.2 * noise(p, 0.5, 2), (0.85, 0.9, 1.05)))
        build("vault", mat.stone(), [moved(box((2 * HALF + 1, DEPTH + 3, 0.3), tint=0.12), (0, DEPTH / 2, HIGH + 0.1))])
        # beyond the door, the end of a short passage
        build("passage", mat.stone(), [moved(box((2.4, 0.2, 3.6), 0.01, 0.2), (0, DEPTH + 1.6, 1.8))])
        self.symbol_panel()
        if self.s.door:
            self.star_door()
        self.wheel()
        self.lights()

    # The right wall's panel -------------------------------------------------------------------

    def wall_point(self, x, y, out=0.0):
        """Right wall coordinates (u, z) of a point of the right close-up."""
        return self.right.at(RIGHT, x, y, out)

    def scale(self):
        return RIGHT_DISTANCE / RIGHT.focal  # metres a screen unit on the wall

    def symbol_panel(self):
        k = self.scale()
        u, z = self.wall_point(*PANEL_AT)
        pw, ph = PANEL_SIZE[0] * k, PANEL_SIZE[1] * k
        # the lapis field, set a little proud of the stone, with its gold frame
        field = [moved(box((pw, 0.06, ph), 0.01, LAPIS), (u, -0.01, z))]
        frame = []
        corners = [(-pw / 2, -ph / 2), (pw / 2, -ph / 2), (pw / 2, ph / 2), (-pw / 2, ph / 2)]
        path = [(u + a, -0.045, z + b) for a, b in corners + corners[:1]]
        frame.append(tube(path, 0.022, 10, 0.7, GOLD, closed=False))
        frame.append(tube([(u + a * 1.03, -0.04, z + b * 1.025) for a, b in corners + corners[:1]],
                          0.01, 8, 0.7, GOLD))
        # small gold stars in the gaps between the discs and in the panel's corners
        studs = []
        for sx, sy, size in [(x * PITCH / 2, y * PITCH / 2, 0.03) for x in (-1, 1) for y in (-1, 1)] + \
                [(x * 190, y * 200, 0.02) for x in (-1, 1) for y in (-1, 1)]:
            studs += self.star((u + sx * k, -0.046, z - sy * k), size, 4)
        self.objects["field"] = build("field", mat.plain(0.45, 0.4), field)
        self.right.hang(self.objects["field"], 0, 0, LIFT)
        gold = frame + studs
        gold += self.star((u, -0.05, z), 0.16, 8, 0.026)
        gold.append(moved(ring(0.055, 0.009, n=40), (u, -0.052, z), (90, 0, 0)))
        gems, enamel = [], []
        for (i, j), (symbol, angle) in DISCS.items():
            cu, cz = self.wall_point(PANEL_AT[0] + (i - 1) * PITCH, PANEL_AT[1] + (j - 1) * PITCH)
            g, m, e = self.disc((cu, cz), DISC_RADIUS * k, symbol, angle)
            gold += g
            gems += m
            enamel += e
        self.objects["gold"] = build("gold", mat.brass(), gold)
        self.right.hang(self.objects["gold"], 0, 0, LIFT)
        self.right.hang(build("enamel", mat.plain(0.3, 0.5), enamel), 0, 0, LIFT)
        self.objects["gems"] = build("gems", mat.plain(0.12, 0.9), gems)
        self.right.hang(self.objects["gems"], 0, 0, LIFT)

    def star(self, at, size, points, thick=None):
        """A flat gold star of `points` rays facing the room (-y in wall space), one ray up."""
        at = vec(*at)
        forms = []
        for i in range(points):
            a = np.radians(i * 360 / points)
            d = vec(np.sin(a), 0, np.cos(a))
            long = size * (1 if i % 2 == 0 or points < 8 else 0.55)
            w = (thick or size * 0.3) * (1 if i % 2 == 0 or points < 8 else 0.7)
            forms.append(tube([at, at + d * long * 0.5, at + d * long], (w, w * 0.55, 0.0005), 6, 1, GOLD))
        return forms

    def disc(self, centre, radius, symbol, angle):
        """One gold disc: a coin with a raised rim, its symbol raised in the middle, a pointed
        mark on the rim at the top and a red gem in the rim at `angle`."""
        u, z = centre
        at = vec(u, -0.04, z)
        gold = [tube([at, at + (0, -0.02, 0), at + (0, -0.03, 0)], (radius, radius, radius * 0.94), 72, 1, GOLD)]
        # the rim, and a fine ring inside it
        gold.append(moved(ring(radius * 0.9, radius * 0.055, flat=0.8, n=64), at + (0, -0.034, 0), (90, 0, 0)))
        gold.append(moved(ring(radius * 0.66, radius * 0.018, n=56), at + (0, -0.032, 0), (90, 0, 0)))
        # the up mark: a spike standing on the rim at the top
        top = at + (0, -0.034, radius * 0.86)
        gold.append(tube([top, top + (0, 0, radius * 0.14), top + (0, 0, radius * 0.34)],
                         (radius * 0.16, radius * 0.1, 0.001), 8, 1, GOLD))
        # the symbol in raised gold
        size = radius * 1.12
        width = glyphs.WIDTH * size * 0.62
        face = at[1] - 0.032
        enamel = [tube([at + (0, -0.028, 0), at + (0, -0.0315, 0)], radius * 0.64, 56, 1, LAPIS)]
        for s in glyphs.strokes(symbol):
            s = np.asarray(s, float)
            run = np.r_[0, np.cumsum(np.linalg.norm(np.diff(s, axis=0), axis=1))]
            t = np.linspace(0, run[-1], max(2, int(run[-1] / 0.02) + 2))
            d = np.c_[np.interp(t, run, s[:, 0]), np.interp(t, run, s[:, 1])]
            p = np.c_[u + (d[:, 0] - 0.5) * size, np.full(len(d), face), z - (d[:, 1] - 0.5) * size]
            gold.append(tube(p, width, 8, 0.55, GOLD))
        for dx, dy, rr in glyphs.dots(symbol):
            c = vec(u + (dx - 0.5) * size, face, z - (dy - 0.5) * size)
            gold.append(tube([c, c + (0, -0.005, 0), c + (0, -0.008, 0)], (rr * size, rr * size, rr * size * 0.6), 20, 1, GOLD))
        # the gem in its bezel, on the rim
        a = np.radians(angle)
        g = at + (np.sin(a) * radius * 0.9, -0.036, np.cos(a) * radius * 0.9)
        gr = radius * 0.15
        gold.append(moved(ring(gr * 1.1, gr * 0.22, n=24), g + (0, -0.004, 0), (90, 0, 0)))
        gem = [tube([g + (0, 0.004, 0), g + (0, -0.008, 0), g + (0, -0.018, 0), g + (0, -0.022, 0)],
                    (gr, gr, gr * 0.6, 0.001), 8, 1, GEM)]
        return gold, gem, enamel

    # The star door ---------------------------------------------------------------------------

    def star_door(self):
        """The door's leaf of night-blue stone filling the arch, its nine round seats, each in a
        gold ring, and gold lines joining them like a figure of stars."""
        a, back = self.arch, self.back
        k = (DEPTH - DOOR.pos[1]) / DOOR.focal
        if self.s.door_open:
            glow = build("portal light", mat.glow(), [moved(box((2.2, 0.05, 3.6), 0.01, (0.5, 0.75, 1.6)), (a.mid, 0.9, 1.8))])
            glow.visible_shadow = False
            back.hang(glow)
            light(tuple(back.world(a.mid, 1.6, -0.6)), (0.55, 0.75, 1.0), 120, 0.6)
            return
        leaf = [moved(box((a.u1 - a.u0 + 0.4, 0.12, a.top - a.sill + 0.4), 0.01, (0.06, 0.09, 0.22)),
                      (a.mid, 0.12, (a.top + a.sill) / 2))]
        tinted_leaf = build("leaf", mat.stone(), leaf)
        tinted(tinted_leaf, lambda p: 0.75 + 0.35 * noise(p, 1.5, 3))
        back.hang(tinted_leaf)
        self.objects["leaf"] = tinted_leaf
        face = 0.06  # the leaf's face, local y
        centres = [back.at(DOOR, x, y, -face) for (x, y), _ in DOOR_DISCS]
        gold, dark = [], []
        for (u, z), (_, radius) in zip(centres, DOOR_DISCS):
            rr = radius * k
            dark.append(tube([(u, face + 0.01, z), (u, face - 0.004, z)], rr + 0.012, 60, 1, 0.04))
            gold.append(moved(ring(rr + 0.016, 0.009, n=64), (u, face - 0.006, z), (90, 0, 0)))
        # the figure's lines: the large disc to each of the others, the diagonals round about
        (cu, cz) = centres[0]
        for i in range(1, 9):
            u, z = centres[i]
            gold.append(tube([(cu, face - 0.002, cz), (u, face - 0.002, z)], 0.005, 6, 0.6, GOLD))
        for i, j in ((1, 5), (5, 2), (2, 7), (7, 4), (4, 8), (8, 3), (3, 6), (6, 1)):
            gold.append(tube([(centres[i][0], face - 0.002, centres[i][1]),
                              (centres[j][0], face - 0.002, centres[j][1])], 0.005, 6, 0.6, GOLD))
        # gold studs like stars round the leaf's edge
        for t in np.linspace(0.06, 0.94, 13):
            u = a.u0 + 0.09 + t * (a.u1 - a.u0 - 0.18)
            gold += self.star((u, face - 0.003, a.head(u) - 0.1), 0.025, 4)
        # the discs themselves, upright: night-blue enamel in a gold rim, each with its star
        enamel, stars = [], []
        for (u, z), (_, radius), ride in zip(centres, DOOR_DISCS, (90, 60, 60, 60, 60, 40, 40, 40, 40)):
            rr = radius * k
            enamel.append(tube([(u, face, z), (u, face - 0.012, z)], rr * 0.9, 48, 1, (0.05, 0.1, 0.32)))
            gold.append(moved(ring(rr * 0.94, rr * 0.06, flat=0.8, n=56), (u, face - 0.012, z), (90, 0, 0)))
            c = vec(u, face - 0.016, z + ride * k)
            stars.append(tube([c + (0, 0.004, 0), c, c - (0, 0.004, 0)], 0.012, 8, 1, (4, 4.4, 5)))
        back.hang(build("disc enamel", mat.plain(0.35, 0.5), enamel))
        back.hang(build("disc stars", mat.glow(), stars))
        back.hang(build("doorgold", mat.brass(), [gilt(f) for f in gold]))
        back.hang(build("seats", mat.plain(0.6, 0.2), dark))

    def wheel(self):
        """The star wheel on the left turned wall, as the room sees it: a brass ring with its
        ten bars, a dark blue window, the pointer and the hub."""
        w = self.left
        u, z = w.length - PANEL_U, PANEL_Z
        R = 0.62
        at = vec(u, -0.06, z)
        rim = [tube([at + (0, 0.02, 0), at + (0, -0.04, 0)], R + 0.1, 64, 1, GOLD)]
        brass = [moved(ring(R, 0.035, flat=0.7, n=64), at + (0, -0.05, 0), (90, 0, 0)),
                 moved(ring(R * 0.35, 0.02, n=40), at + (0, -0.05, 0), (90, 0, 0)),
                 tube([at + (0, -0.04, 0), at + (0, -0.09, 0), at + (0, -0.1, 0)], (0.12, 0.12, 0.1), 32, 1, 1.2)]
        for angle in (0, 36, 60, 90, 108, 180, 252, 270, 300, 324):
            a = np.radians(angle)
            d = vec(np.sin(a), 0, np.cos(a))
            brass.append(tube([at + d * (R + 0.02) + (0, -0.05, 0), at + d * (R + 0.2) + (0, -0.05, 0)], 0.028, 8, 0.7, 1.1))
        brass.append(tube([at + (0, -0.1, 0), at + (0, -0.1, R * 0.85)], (0.05, 0.012), 6, 0.4, 1.3))
        window = [tube([at + (0, 0.0, 0), at + (0, -0.045, 0)], R - 0.02, 64, 1, LAPIS)]
        self.objects["wheel"] = build("wheel", mat.brass(), rim + brass)
        w.hang(self.objects["wheel"])
        w.hang(build("wheel window", mat.plain(0.4, 0.4), window))

    def lights(self):
        s = self.s
        # a torch above the wheel and one above the panel, and the night from the slit window
        for k, (wall, power, u) in enumerate(((self.left, s.left_torch, self.left.length - PANEL_U), (self.right, s.right_torch, PANEL_U))):
            t = torch(65 * power)
            z = PANEL_Z + 1.4
            if self.flames:
                u, z = wall.at(VIEW, *self.flames[k], 0.24)
            wall.hang(t, u, z, 0.24)
        light((-HALF + 0.6, 1.5, HIGH - 0.8), MOON, 260, 0.8)
        light(tuple(VIEW.pos + (0.4, 0.6, 1.6)), (0.6, 0.72, 1.0), 40, 1.2)
