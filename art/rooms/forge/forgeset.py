"""The forge: a working smithy high in the castle, one set for the hub and its close-ups.

A long hall of soot-black stone under a smoke-stained beam. On the left, pulled out from the wall,
the hearth: a brick bed of coals under a great hood, the key mould sitting in the coals, an anvil
beside it. Along the back wall, right of the middle: the round furnace with its iron top and its
lever, a steam pipe climbing from it to a shelf where a tall jar stands; the bronze rune plate on
the wall above the furnace's shoulder; the window with its web, daylight falling through it onto
the raised tile platform below.

The player comes in from the stairs hall's landing, so the hub looks down into the room a little.
The hub's camera (HUB) lays the room out; the close-ups look at the same things from nearer.
"""

from dataclasses import dataclass

from kit.blender import *
from kit.glyphs import forgerunes as runes
from kit.glyphs import forgetiles as tiles

from core.tints import scale_tints as soot

HUB = Camera((0, 0, 1.75), pitch=-9, focal=760)
D = 8.5  # the back wall
SIDE = 5.9  # the side walls stand this far either side
EMBER = (1, 0.42, 0.13)
DAY = (0.62, 0.76, 1.0)

# Where things stand as the hub sees them.
PLATE_AT = (750, 190)  # the rune plate's middle
WINDOW = (828, 920, 164, 280)  # the window opening: x from, x to, head, sill
JAR_AT = (566, 204)  # the jar's foot on its shelf
BROKEN_AT = (552, 340)  # where its pieces lie
FURNACE = (668, 352, 124)  # middle, foot and width of the furnace
PLATFORM_AT = (866, 368)  # the middle of the tile platform's top
HEARTH_AT = (282, 410)  # the middle of the hearth's foot

# The rune plate in its own units: the rune close-up's screen, where the plate stands square on
# with its middle on runes.CENTRE. The corners of each rune's triangle, where the game lights
# its dots: top, lower right, lower left.
PLATE_R = 272  # the plate's rim
BOSS_R = 60  # the turning centre plate
UNIT = 0.0023  # metres to a unit
CORNERS = {
    1: ((430, 118), (506, 265), (364, 265)),
    2: ((572, 53), (643, 210), (495, 210)),
    3: ((706, 127), (778, 267), (633, 267)),
    4: ((437, 286), (510, 424), (368, 428)),
    5: ((566, 353), (642, 488), (499, 488)),
    6: ((702, 290), (773, 428), (629, 428)),
}
GLYPH_R = 40  # a rune's radius in the plate's units
SOCKET_R = 13


@dataclass
class State:
    """The puzzle state the set is built in. The defaults are a new game, but for the jar, which
    the pictures beneath leave out (it is a picture of its own)."""

    face: int = 1  # the rune plate's centre: 1 sun, 2 star, 3 wheel
    scroll: bool = False  # the scroll hung over the window
    jar: str = "none"  # "none", "shelf" or "broken"
    shard: bool = True  # the loose shard still lies among the pieces


# Height fields from drawings ----------------------------------------------------------------------


def relief(ink, size, depth, grain, tint, keep=None):
    """A plate carved by an ink field: `ink` (h, w) in 0..1 covers `size` (width, height) metres,
    cut `depth` deep where it is 1. The plate lies in the xz plane facing -y, its middle at the
    origin. `keep(u, v)` drops the faces outside it. Tint darkens in the cuts."""
    from kit.blender.output import blur

    H, W = ink.shape
    nu, nv = max(2, int(size[0] / grain)), max(2, int(size[1] / grain))
    us = np.linspace(-size[0] / 2, size[0] / 2, nu)
    vs = np.linspace(-size[1] / 2, size[1] / 2, nv)
    gu, gv = np.meshgrid(us, vs, indexing="ij")
    soft = blur(ink[None].astype("f"), max(0.8, 0.6 * grain / size[0] * W))[0]
    iu = ((gu / size[0] + 0.5) * (W - 1)).round().astype(int)
    iv = ((0.5 - gv / size[1]) * (H - 1)).round().astype(int)
    cut = soft[iv, iu].clip(0, 1)
    p = np.c_[gu.ravel(), (depth * cut).ravel(), gv.ravel()]
    c = np.tile(vec(*tint), (len(p), 1)) * (1 - 0.85 * cut.ravel())[:, None]
    f = quads(nu, nv)
    if keep is not None:
        inside = keep(gu.ravel(), gv.ravel())
        f = f[inside[f].all(1)]
    return p, f, c


def canvas(w, h):
    import cairo

    surface = cairo.ImageSurface(cairo.FORMAT_A8, w, h)
    ctx = cairo.Context(surface)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    return surface, ctx


def ink_of(surface):
    w, h, stride = surface.get_width(), surface.get_height(), surface.get_stride()
    return np.frombuffer(surface.get_data(), np.uint8).reshape(h, stride)[:, :w] / 255.0


# The rune plate -----------------------------------------------------------------------------------

PX = 3  # ink pixels to a plate unit


def plate_ink():
    """The plate's carving: each rune in its place and its three sockets at the corners where the
    game lights them; a double ring at the rim."""
    size = 2 * PLATE_R * PX
    surface, ctx = canvas(size, size)
    ox, oy = runes.CENTRE[0] - PLATE_R, runes.CENTRE[1] - PLATE_R
    ctx.scale(PX, PX)
    ctx.translate(-ox, -oy)
    for k in runes.RUNES:
        x, y = runes.RUNES[k][1]
        runes.glyph(ctx, runes.RUNES[k][0], x, y, GLYPH_R)
        ctx.set_line_width(0.2 * GLYPH_R)
        ctx.stroke()
        for p in CORNERS[k]:
            ctx.new_sub_path()
            ctx.arc(*p, SOCKET_R, 0, 2 * np.pi)
            ctx.fill()
    cx, cy = runes.CENTRE
    for rad, w in ((PLATE_R - 14, 3.0), (PLATE_R - 24, 1.6), (BOSS_R + 12, 2.0)):
        ctx.new_sub_path()
        ctx.arc(cx, cy, rad, 0, 2 * np.pi)
        ctx.set_line_width(w)
        ctx.stroke()
    return ink_of(surface)


def star(ctx, x, y, r):
    """An eight-pointed star, its points long and short by turns."""
    for i in range(16):
        a = i * np.pi / 8
        rr = r * (1.0 if i % 4 == 0 else 0.72 if i % 2 == 0 else 0.3)
        ctx.line_to(x + rr * np.sin(a), y - rr * np.cos(a))
    ctx.close_path()


def wheel(ctx, x, y, r):
    """A wheel of six spokes in a rim: nothing like the sun's rays."""
    ctx.new_sub_path()
    ctx.arc(x, y, r * 0.85, 0, 2 * np.pi)
    ctx.new_sub_path()
    ctx.arc(x, y, r * 0.16, 0, 2 * np.pi)
    for i in range(6):
        a = i * np.pi / 3 + np.pi / 6
        ctx.move_to(x + r * 0.16 * np.sin(a), y - r * 0.16 * np.cos(a))
        ctx.line_to(x + r * 0.85 * np.sin(a), y - r * 0.85 * np.cos(a))


def face_ink(face):
    """The centre plate's face: 1 the sun of the clues, 2 a star, 3 a wheel."""
    size = 2 * BOSS_R * PX
    surface, ctx = canvas(size, size)
    ctx.scale(PX, PX)
    c = BOSS_R
    if face == 1:
        runes.glyph(ctx, "sun", c, c, BOSS_R * 0.86)
        ctx.set_line_width(5)
        ctx.stroke()
    elif face == 2:
        star(ctx, c, c, BOSS_R * 0.82)
        ctx.fill()
    else:
        wheel(ctx, c, c, BOSS_R * 0.86)
        ctx.set_line_width(8)
        ctx.stroke()
    return ink_of(surface)


BRONZE = (1.0, 1.0, 1.0)


def bronze():
    """Old bronze: warm brown with a green bloom in the hollows, half metal, so that it takes
    the fire's light and not only the dark it reflects."""
    from kit.blender.materials import Graph

    g = Graph()
    n = g.noise(26, 4, 0.7)
    colour = g.ramp(n, (0.3, (0.1, 0.075, 0.035)), (0.5, (0.3, 0.19, 0.07)), (0.75, (0.5, 0.33, 0.12)))
    return g.finish(colour, (0.3, 0.2, 0.08), n, 0.0015, 0.5, 0.45)


def rune_plate(face=1, grain=0.003):
    """The round bronze plate, its carved face toward -y, its middle at the origin (on the plate's
    back, which lies on the wall); the centre plate a raised boss with its face."""
    R, Rb = PLATE_R * UNIT, BOSS_R * UNIT
    disc = relief(plate_ink(), (2 * R, 2 * R), 0.006, grain, BRONZE,
                  keep=lambda u, v: np.hypot(u, v) < R - 0.004)
    front = moved(disc, (0, -0.045, 0))
    rim = tube([(0, 0.0, 0), (0, -0.038, 0)], R, 96, tint=vec(*BRONZE) * 0.8)
    ring_ = moved(ring(R - 0.006, 0.012, n=96, flat=0.6), (0, -0.046, 0), (90, 0, 0))
    boss = relief(face_ink(face), (2 * Rb, 2 * Rb), 0.007, min(grain, 0.0015), vec(*BRONZE) * 1.15,
                  keep=lambda u, v: np.hypot(u, v) < Rb - 0.003)
    boss = moved(boss, (0, -0.068, 0))
    collar = tube([(0, -0.04, 0), (0, -0.057, 0)], Rb, 64, tint=vec(*BRONZE) * 0.9)
    studs = [moved(sculpt(lambda p: egg(p, (0, 0, 0), (0.014,) * 3), (-0.016,) * 3, (0.016,) * 3, 0.004),
                   (np.cos(a) * (R - 0.03), -0.05, np.sin(a) * (R - 0.03)))
             for a in np.linspace(0, 2 * np.pi, 17)[:-1]]
    plate = build("runeplate", bronze(), [front, rim, ring_, boss, collar, *studs], 40)
    return plate


def plate_point(k):
    """Where rune k (0 the centre) lies on the plate, in its local x, z (metres)."""
    x, y = runes.RUNES[k][1] if k else runes.CENTRE
    return vec((x - runes.CENTRE[0]) * UNIT, -0.07, (runes.CENTRE[1] - y) * UNIT)


# The jar ------------------------------------------------------------------------------------------

# Glazed earthenware, as the sherd in the bar has it: a deep red glaze, a dark painted band round
# the shoulder with a pale line under it, buff clay where it is broken and at the unglazed foot.
GLAZE = (0.5, 0.12, 0.045)
BAND = (0.07, 0.035, 0.02)
LINE = (0.85, 0.72, 0.5)
CLAY = (0.78, 0.58, 0.38)
INSIDE = (0.5, 0.25, 0.12)
WALL = 0.012  # the jar's wall


def jar_profile():
    z = np.linspace(0, 0.56, 40)
    r = (0.07 + 0.12 * np.sin(np.clip(z / 0.46, 0, 1) * np.pi) ** 0.8 - 0.02 * (z > 0.46)
         + 0.03 * step(0.5, 0.56, z))
    return z, r


def glaze_at(z):
    """The outside's colour at height z: the glaze, the painted band and its pale line, and the
    bare clay of the foot."""
    z = np.asarray(z, float)
    band = step(0.03, 0.024, np.abs(z - 0.27))
    line = step(0.011, 0.006, np.abs(np.abs(z - 0.27) - 0.045))  # a pale line either side
    foot = step(0.035, 0.02, z)
    c = vec(*GLAZE)[None] * (1 - band[:, None]) + vec(*BAND)[None] * band[:, None]
    c = c * (1 - line[:, None]) + vec(*LINE)[None] * line[:, None]
    return c * (1 - foot[:, None]) + vec(*CLAY)[None] * foot[:, None]


def glazed():
    return mat.plain(0.22, 0.7)


def jar():
    """A tall two-handled jar of glazed earthenware; origin at its foot."""
    z, r = jar_profile()
    tint = glaze_at(z)
    sides = 28
    body = tube(np.c_[0 * z, 0 * z, z], r, sides)
    # One tint a ring of the tube: repeat along its sides (and the two capping points).
    t = np.vstack([tint[:1], tint, tint[-1:]])
    body = (body[0], body[1], np.repeat(t, sides, 0))
    handles = [tube(spline([(s * 0.1, 0, 0.5), (s * 0.2, 0, 0.52), (s * 0.21, 0, 0.42), (s * 0.15, 0, 0.36)]),
                    0.014, 8, tint=vec(*GLAZE)) for s in (-1, 1)]
    return build("jar", glazed(), [body, *handles], 40)


def sherd_form(r_, a0, span, z0, h, cell=0.0025):
    """A piece of the jar's wall between angles a0 and a0 + span and heights z0 and z0 + h, broken
    off along a few straight fractures: curved, glazed outside, bare clay inside and along its
    broken edges. Centred on its own middle."""
    jz, jr = jar_profile()
    am, zm = a0 + span / 2, z0 + h / 2
    rm = float(np.interp(zm, jz, jr))
    cuts = [(a, rr) for a, rr in zip(np.linspace(0, 2 * np.pi, 6, endpoint=False) + r_.uniform(0, 1.0),
                                     r_.uniform(0.32, 0.5, 6))]
    half = vec(rm * span / 2, h / 2)

    def field(p):
        x, y, z = p[..., 0], p[..., 1], p[..., 2]
        R = np.interp(z, jz, jr)
        wall = np.abs(np.hypot(x, y) - R) - WALL / 2
        s = np.angle(np.exp(1j * (np.arctan2(y, x) - am))) * rm / half[0]
        t = (z - zm) / half[1]
        outline = np.full_like(s, -1.0)
        for a, reach in cuts:
            outline = np.maximum(outline, (s * np.cos(a) + t * np.sin(a)) * 0.5 - reach)
        return np.maximum(wall, outline * min(half))

    def tint(v):
        r = np.hypot(v[:, 0], v[:, 1])
        R = np.interp(v[:, 2], jz, jr)
        d = r - R
        outside = step(WALL * 0.05, WALL * 0.4, d)
        face = step(WALL * 0.3, WALL * 0.48, np.abs(d))
        surface = glaze_at(v[:, 2]) * outside[:, None] + vec(*INSIDE)[None] * (1 - outside[:, None])
        return surface * face[:, None] + vec(*CLAY)[None] * (1 - face[:, None])

    # Meshed in the jar's frame inside the patch's bounds, then laid on its back: the outside up.
    aa, zz = np.meshgrid(np.linspace(a0, a0 + span, 9), np.linspace(z0, z0 + h, 5))
    rr = np.interp(zz, jz, jr)
    corners = np.concatenate([np.c_[(rr * k * np.cos(aa)).ravel(), (rr * k * np.sin(aa)).ravel(), zz.ravel()]
                              for k in (0.9, 1.1)])
    v, f, col = sculpt(field, corners.min(0) - 0.01, corners.max(0) + 0.01, cell, tint)
    c = vec(np.cos(am) * rm, np.sin(am) * rm, zm)
    n, up = vec(np.cos(am), np.sin(am), 0), vec(0, 0, 1)
    lying = np.stack([np.cross(up, n), up, n])  # rows: the new x, y and z
    return (v - c) @ lying.T, f, col


def jar_pieces(seed=5, shard=True):
    """The jar in pieces on the floor: curved sherds and the foot, round the origin."""
    r_ = Rng(seed)
    z, r = jar_profile()
    forms = []
    for k in range(9 if shard else 8):
        a0 = r_.uniform(0, 2 * np.pi)
        span = r_.uniform(0.5, 1.1)
        z0 = r_.uniform(0.12, 0.3)  # most of them from the shoulder, the band across them
        h = r_.uniform(0.1, 0.17)
        form = sherd_form(Rng(seed * 31 + k), a0, span, z0, h)
        out = vec(*r_.uniform(-0.32, 0.32, 2), 0) * (1, 0.35, 0)
        if k == 8:
            out = vec(0.08, -0.12, 0)  # the loose shard, in front where it can be picked out
        # Lying on the floor, most of them glaze up; a few turned over, their clay inside showing.
        over = 180 if r_.uniform(0, 1) < 0.25 and k != 8 else 0
        forms.append(moved(form, out + (0, 0, 0.02), (over + r_.uniform(-20, 20), r_.uniform(-20, 20), r_.uniform(0, 360))))
    foot = tube(np.c_[0 * z[:8], 0 * z[:8], z[:8]], r[:8], 24)
    ft = glaze_at(z[:8])
    foot = (foot[0], foot[1], np.repeat(np.vstack([ft[:1], ft, ft[-1:]]), 24, 0))
    forms.append(moved(foot, (-0.1, 0.05, 0), (0, 0, 0)))
    return build("jarpieces", glazed(), forms, 30)


# The scroll ---------------------------------------------------------------------------------------

SCROLL = (1.2, 1.24)  # width, height in metres
SCROLL_SIGNS = {tiles.SUN: (-0.3, -0.22), tiles.ARCHER: (0.05, -0.26), tiles.SCORPION: (0.3, 0.22)}


def scroll_ink(px=900):
    """Where the scroll is cut through: the three signs, in the places their light falls."""
    w, h = int(SCROLL[0] * px), int(SCROLL[1] * px)
    surface, ctx = canvas(w, h)
    for k, (u, v) in SCROLL_SIGNS.items():
        tiles.sign(ctx, k, (u + SCROLL[0] / 2) * px, (SCROLL[1] / 2 - v) * px, 0.15 * px)
        ctx.set_line_width(tiles.WIDTH * 0.15 * px * 1.8)
        ctx.stroke()
    return ink_of(surface)


def scroll(grain=0.004):
    """Parchment hung by its top rod, the signs cut out of it; faces -y, middle at the origin."""
    ink = scroll_ink()
    H, W = ink.shape
    nu, nv = int(SCROLL[0] / grain), int(SCROLL[1] / grain)
    us, vs = np.linspace(-SCROLL[0] / 2, SCROLL[0] / 2, nu), np.linspace(-SCROLL[1] / 2, SCROLL[1] / 2, nv)
    gu, gv = np.meshgrid(us, vs, indexing="ij")
    iu = ((gu / SCROLL[0] + 0.5) * (W - 1)).round().astype(int)
    iv = ((0.5 - gv / SCROLL[1]) * (H - 1)).round().astype(int)
    hole = ink[iv, iu] > 0.5
    wave = 0.015 * np.sin(gu * 9 + 1) * step(0.62, 0.3, gv / SCROLL[1] + 0.5)
    p = np.c_[gu.ravel(), wave.ravel(), gv.ravel()]
    n = noise(p, 6, 3)
    tint = np.outer(0.45 + 0.1 * n - 0.3 * step(0.5, 0.62, np.abs(gu.ravel()) / SCROLL[0] + 0.08), (0.86, 0.72, 0.48))
    f = quads(nu, nv)
    f = f[~hole.ravel()[f].any(1)]
    sheet = build("scroll", mat.paper(), [(p, f, tint)], 0)
    rods = build("scrollrods", mat.wood(), [
        tube([(-SCROLL[0] / 2 - 0.06, -0.01, z), (SCROLL[0] / 2 + 0.06, -0.01, z)], 0.025, 10, tint=(0.5, 0.32, 0.18))
        for z in (SCROLL[1] / 2 + 0.01, -SCROLL[1] / 2 - 0.01)])
    return group("scrollgroup", sheet, rods)


# The tile platform --------------------------------------------------------------------------------

TILE = 0.27  # a tile's side; the grid's pitch is a little more
PITCH = 0.3


def tile_top(k, grain=0.006):
    size = 200
    surface, ctx = canvas(size, size)
    tiles.sign(ctx, k, size / 2, size / 2, size * 0.34)
    ctx.set_line_width(tiles.WIDTH * size * 0.34)
    ctx.stroke()
    return relief(ink_of(surface), (TILE * 0.9, TILE * 0.9), 0.004, grain, (0.5, 0.47, 0.43))


def platform(grain=0.006):
    """The raised platform: a stone dais with a sunk grid of four by three cells, eleven carved
    tiles in cells 1 to 11, cell 12 free. Its top's middle at the origin; columns along +x, the
    first row at the far side (+y)."""
    w, d = 4 * PITCH + 0.3, 3 * PITCH + 0.3
    r_ = Rng(71)
    dais = []
    for k, (a, b) in enumerate(spans(r_, w, 0.4, 0.7)):
        for front in (-1, 1):
            s = stone((b - a - 0.01, 0.14, 0.26), r_.randint(1 << 30), grain * 2, 0.6, 5, 0.012)
            dais.append(moved(s, (-w / 2 + (a + b) / 2, front * (d / 2 - 0.07), -0.13)))
    for a, b in spans(r_, d - 0.28, 0.4, 0.7):
        for side in (-1, 1):
            s = stone((0.14, b - a - 0.01, 0.26), r_.randint(1 << 30), grain * 2, 0.6, 5, 0.012)
            dais.append(moved(s, (side * (w / 2 - 0.07), -d / 2 + 0.14 + (a + b) / 2, -0.13)))
    bed = moved(box((w - 0.25, d - 0.25, 0.2), 0.01, 0.12), (0, 0, -0.15))
    ob = build("dais", mat.stone(), [*dais, bed], 0)
    soot(ob, lambda p: np.full(len(p), 0.8))
    slabs = []
    for cell in range(1, 12):
        col, row = (cell - 1) % 4, (cell - 1) // 4
        at = vec((col - 1.5) * PITCH, (1 - row) * PITCH, -0.045)
        top = moved(tile_top(cell, grain), at + (0, 0, 0.041), (-90, 0, 0))
        body = moved(stone((TILE, TILE, 0.08), 300 + cell, grain * 1.5, 0.4, 3, 0.01), at)
        slabs += [top, (body[0], body[1], body[2] * vec(1.5, 1.42, 1.3))]
    tiles_ob = build("tiles", mat.stone(), slabs, 40)
    return group("platform", ob, tiles_ob)


def anvil():
    """A smith's anvil on an oak block: a waisted body, a broad face with a step, a long horn to
    the left and a heel to the right. Origin at the block's foot."""
    iron = [moved(box((0.42, 0.15, 0.1), 0.012), (0.02, 0, 0.66)),
            moved(box((0.2, 0.11, 0.14), 0.012), (0.02, 0, 0.55)),
            moved(box((0.36, 0.22, 0.08), 0.012), (0.02, 0, 0.44)),
            moved(box((0.1, 0.13, 0.03), 0.006), (-0.15, 0, 0.7)),
            tube(spline([(-0.19, 0, 0.68), (-0.31, 0, 0.675), (-0.44, 0, 0.695)]), (0.05, 0.032, 0.006), 12),
            moved(box((0.08, 0.1, 0.06), 0.01), (0.26, 0, 0.67))]
    block = tube([(0, 0, 0), (0, 0, 0.4)], 0.2, 16, tint=(0.5, 0.36, 0.22))
    return group("anvil", build("anvil", mat.iron(0.2), iron), build("block", mat.wood(), [block]))


# The room -----------------------------------------------------------------------------------------


def darken(form, k):
    v, f, c = form
    return v, f, np.asarray(c) * k


class Forge:
    """The built set. `objects` holds what the scenes place, fit or frame."""

    def __init__(self, job, state=State(), view=HUB):
        self.job, self.s, self.view, self.objects = job, state, view, {}
        self.back = Wall((-SIDE, D), (SIDE, D), 4.6, 81)
        self.build()

    def on_back(self, x, y, out=0.0):
        """The point of the back wall (or `out` metres before it) that the hub sees at x, y."""
        return HUB.hit(x, y, (0, D - out, 0), (0, 1, 0))

    def build(self):
        back = self.back
        (u0, top), (u1, sill) = back.at(HUB, WINDOW[0], WINDOW[2]), back.at(HUB, WINDOW[1], WINDOW[3])
        self.window = Arch(u0, u1, sill, top, 0.22, 0.24)
        walls = [back.build(self.window, depth=0.55),
                 Wall((-SIDE, 0.5), (-SIDE, D), 4.6, 82).build(),
                 Wall((SIDE, D), (SIDE, 0.5), 4.6, 83).build()]
        for w in walls:
            # Soot climbs the walls, thickest high up and over the hearth and the furnace.
            soot(w, lambda p: np.outer(
                (0.24 + 0.46 * step(3.6, 0.6, p[:, 2]) * (0.7 + 0.3 * noise(p, 1.3, 2)))
                * (1 - 0.5 * step(1.6, 0.2, np.hypot(p[:, 0] - 0.7, (p[:, 2] - 2.6) * 0.6)))
                * (1 - 0.45 * step(1.5, 0.3, np.hypot(p[:, 0] + 2.4, (p[:, 2] - 3.0) * 0.5))),
                (1.0, 0.8, 0.64)))
        self.walls = walls
        floor = flagstones(-SIDE, 0.4, SIDE, D + 0.3, 84)
        floor.data.materials[0] = mat.stone()  # dry and dusty, not the cellars' wet flags
        soot(floor, lambda p: (0.55 + 0.3 * noise(p, 0.6, 2)) * (1 - 0.35 * step(2.0, 0.4, np.hypot(p[:, 0] + 2.3, p[:, 1] - 6.2))))
        self.beam()
        self.build_window()
        self.build_furnace()
        self.build_plate()
        self.build_jar()
        self.build_platform()
        self.build_hearth()
        self.dressing()
        self.lights()

    # The back wall's things ----------------------------------------------------------------------

    def beam(self):
        r = Rng(12)
        plank((-SIDE, D - 0.25, 3.55), (SIDE, D - 0.25, 3.55), 0.3, 0.3, r, shade=0.45)
        for x in (-3.6, -0.4, 3.0):
            plank((x, D - 0.25, 3.4), (x, 0.6, 3.4), 0.26, 0.26, r, shade=0.4)
        # Hooks along the beam, and chains hanging from two of them.
        for x, length in ((-1.1, 0.9), (1.9, 0.6), (4.6, 1.1)):
            chain([(x, D - 0.42, 3.4), (x + 0.02, D - 0.44, 3.4 - length)], 0.07)

    def build_window(self):
        o, back = self.window, self.back
        sky = back.hang(build("sky", mat.glow(), [box((3.2, 0.02, 2.6), 0.01, vec(0.5, 0.7, 1.0) * 0.75)]),
                        o.mid, (o.sill + o.top) / 2, -1.2)
        sky.visible_shadow = False
        # Two iron bars across, and the web spread over the opening.
        bars = [tube([back.world(o.u0 - 0.05, z, 0.02), back.world(o.u1 + 0.05, z, 0.02)], 0.014, 6)
                for z in (o.sill + (o.spring - o.sill) * 0.5,)]
        bars += [tube([back.world(u, o.sill - 0.02, 0.02), back.world(u, o.head(u) + 0.02, 0.02)], 0.014, 6)
                 for u in (o.mid,)]
        build("windowbars", mat.iron(0.6), bars)
        corner = back.world(o.u0 + 0.05, o.spring - 0.05, 0.06)
        cobweb(back.world(o.mid - 0.08, (o.sill + o.spring) / 2 + 0.1, 0.06),
               back.world(o.u0 + 0.02, o.top - 0.15, 0.06), back.world(o.u1 - 0.02, o.sill + 0.04, 0.06), 3)
        cobweb(corner, back.world(o.u0 + 0.02, o.sill + 0.1, 0.06), back.world(o.mid, o.top - 0.05, 0.06), 4)
        if self.s.scroll:
            sc = scroll()
            back.hang(sc, o.mid, (o.sill + o.top) / 2 + 0.02, 0.1)
            self.objects["scroll"] = sc

    def build_furnace(self):
        """A round furnace of dressed stone bound with iron, its mouth aglow, an iron top, the
        lever at its right and the steam pipe climbing from its left."""
        mx, foot, width = FURNACE
        base = HUB.hit(mx, foot, (0, D - 0.65, 0), (0, 1, 0))
        base[2] = 0
        edge = HUB.hit(mx + width / 2, foot, (0, D - 0.65, 0), (0, 1, 0))
        R = abs(edge[0] - base[0]) * 0.92
        self.furnace_at, self.furnace_r = base, R
        H = 1.2
        r_ = Rng(33)
        forms = []
        for k, (z0, z1) in enumerate(zip(np.linspace(0, H, 6)[:-1], np.linspace(0, H, 6)[1:])):
            n = 12
            for j in range(n):
                a0 = np.pi * (j + 0.5 * (k % 2)) / n * 2
                a = a0 + np.pi / n
                if abs(np.degrees(a) - 270) < 26 and z0 < 0.75 and z0 > 0.1:
                    continue  # the mouth
                at = vec(np.cos(a) * R, np.sin(a) * R, (z0 + z1) / 2)
                s = stone((2 * np.pi * R / n - 0.015, 0.22, z1 - z0 - 0.012), r_.randint(1 << 30),
                          Camera.active.grain(base + at, 0.4), 0.6, 5, 0.014)
                s = (s[0] * (1 + s[0][:, 1:2] * 0), s[1], s[2])
                forms.append(moved(s, at, (0, 0, np.degrees(a) + 90)))
        body = build("furnace", mat.stone(), [weather(darken(join(forms), 1.0), 0.2)], 0)
        soot(body, lambda p: 0.45 + 0.4 * step(1.4, 0.3, p[:, 2]))
        put(body, base)
        iron_parts = [moved(tube(np.c_[np.cos(t) * (R + 0.015), np.sin(t) * (R + 0.015), 0 * t + z], 0.02, 6),
                            (0, 0, 0)) for z in (0.09, 0.8, H - 0.05) for t in [np.linspace(0, 2 * np.pi, 60)]]
        # The top: a thick iron lid with its three rings, and the flue behind going up.
        iron_parts.append(tube([(0, 0, H - 0.02), (0, 0, H + 0.06)], R + 0.04, 48))
        for k, rr in enumerate((0.16, 0.28, 0.4)):
            iron_parts.append(moved(ring(rr * R / 0.5, 0.016, n=48), (0, 0, H + 0.07)))
        iron_parts.append(tube([(0, 0, H + 0.06), (0, 0, H + 0.1)], 0.06, 16))
        # The mouth's frame and door hinge.
        mouth_a = np.radians(270)
        m = vec(np.cos(mouth_a), np.sin(mouth_a), 0) * (R + 0.02)
        iron_parts.append(moved(box((0.52, 0.05, 0.06), 0.01), m + (0, 0, 0.78)))
        iron_parts.append(moved(box((0.52, 0.05, 0.06), 0.01), m + (0, 0, 0.1)))
        lever = [tube([(R + 0.02, 0, 0.6), (R + 0.2, 0, 0.6)], 0.03, 8),
                 tube([(R + 0.2, -0.02, 0.6), (R + 0.3, -0.05, 1.1)], 0.022, 8)]
        irons = build("furnaceiron", mat.iron(0.4), iron_parts + lever)
        put(irons, base)
        grip = build("levergrip", mat.wood(), [tube([(R + 0.3, -0.05, 1.1), (R + 0.34, -0.06, 1.3)], 0.035, 10, tint=(0.5, 0.32, 0.18))])
        put(grip, base)
        # Inside the mouth: the fire.
        fire = []
        rf = Rng(9)
        for k in range(60):
            p = vec(rf.uniform(-0.18, 0.18), rf.uniform(-R * 0.7, -0.1), 0.14 + rf.uniform(0, 0.08))
            fire.append(moved(box((0.06, 0.05, 0.04) * rf.uniform(0.6, 1.4, 3), 0.012,
                                  vec(9, 3, 0.5) * rf.uniform(0.2, 1) ** 2 + 0.05), p, rf.uniform(0, 90, 3)))
        inner = tube([(0, 0, 0.1), (0, 0, 0.8)], R - 0.2, 24, tint=vec(0.5, 0.2, 0.06))
        put(build("furnacefire", mat.glow(), fire), base)
        put(build("furnaceinner", mat.plain(0.9), [inner]), base)
        self.mouth = base + m + (0, -0.1, 0.45)
        self.objects["furnace"] = body
        # The steam pipe: out of the furnace's left shoulder, up the wall, and across to the jar.
        nozzle = self.on_back(JAR_AT[0] + 40, JAR_AT[1] - 28, 0.4)
        top_z = nozzle[2]
        up = vec(self.on_back(JAR_AT[0] + 62, 0, 0.4)[0], D - 0.4, 0)
        start = base + (-R * 0.55, 0.1, H - 0.1)
        path = [start, start + (0, 0, 0.3), vec(up[0], up[1], H + 0.55),
                vec(up[0], up[1], top_z - 0.14), vec(up[0] - 0.1, up[1], top_z), nozzle + (0.06, 0, 0)]
        p = spline(path, 80)
        pipe = [tube(p, 0.06, 14, tint=0.9)]
        for t in (12, 36, 62):
            d = unit(p[t + 1] - p[t - 1])
            pipe.append(tube([p[t] - d * 0.03, p[t] + d * 0.03], 0.078, 14))
        pipe.append(tube([nozzle + (0.12, 0, 0), nozzle + (-0.06, 0, 0)], (0.06, 0.09), 14))
        # Brackets holding it to the wall.
        for z in (1.4, 2.2):
            pipe.append(moved(box((0.06, 0.4, 0.05), 0.008), vec(up[0], up[1] + 0.2, z)))
        self.objects["pipe"] = build("pipe", mat.brass(), [(v, f, np.broadcast_to(vec(1.0, 0.55, 0.42) * np.mean(c), v.shape)) for v, f, c in pipe])
        self.nozzle = nozzle

    def build_plate(self):
        grain = 0.002 if self.view is not HUB else 0.006
        plate = rune_plate(self.s.face, grain)
        at = self.on_back(*PLATE_AT, 0.05)
        plate.location = at
        self.objects["plate"] = plate

    def build_jar(self):
        s = self.s
        foot = self.on_back(*JAR_AT, 0.3)
        shelf = [moved(box((0.8, 0.34, 0.07), 0.01, 0.3), foot + (0, 0.12, -0.035))]
        shelf += [moved(box((0.1, 0.28, 0.22), 0.01, 0.25), foot + (x, 0.16, -0.18)) for x in (-0.28, 0.28)]
        build("shelf", mat.stone(), shelf)
        self.shelf_top = foot
        # A stone bench along the wall's foot below it, where the jar comes down.
        r_ = Rng(52)
        left, right = self.on_back(496, 340, 0.0), self.on_back(606, 340, 0.0)
        bench = []
        for a, b in spans(r_, right[0] - left[0], 0.35, 0.55):
            s_ = stone((b - a - 0.012, 0.45, 0.3), r_.randint(1 << 30), Camera.active.grain(left, 0.4), 0.6, 5, 0.012)
            bench.append(moved(s_, (left[0] + (a + b) / 2, D - 0.24, 0.15)))
        bench_ob = build("bench", mat.stone(), [weather(join(bench), 0.1)], 0)
        soot(bench_ob, lambda p: np.full(len(p), 0.7))
        if s.jar == "shelf":
            self.objects["jar"] = put(jar(), foot, (0, 0, 20))
        elif s.jar == "broken":
            at = HUB.hit(*BROKEN_AT, (0, 0, 0.3))
            if self.view is not HUB:
                at = at + (0.2, -0.06, -0.04)  # sunk a little into the bench: lying flatter, seen nearer
            pieces = [put(jar_pieces(shard=s.shard), at, (0, 0, 10), 1.25)]
            if self.view is not HUB:
                # Nearer, more can be seen of the fall: pieces thrown off the bench onto the floor,
                # the loose shard among them.
                floor = HUB.hit(*BROKEN_AT) + (0.1, -0.45, 0)
                floor[1] = D - 0.85
                pieces.append(put(jar_pieces(seed=8, shard=s.shard), vec(floor[0], floor[1], 0), (0, 0, -30), 1.3))
            self.objects["pieces"] = group("allpieces", *pieces)

    def build_platform(self):
        at = HUB.hit(*PLATFORM_AT, (0, 0, 0.27))
        grain = 0.006 if self.view is not HUB else 0.015
        p = put(platform(grain), at, (0, 0, 0))
        self.objects["platform"] = p
        self.platform_at = at

    def build_hearth(self):
        """The hearth: a brick bed, its coals in a hollow, the key mould sitting in them, under a
        great hood on two iron posts; an anvil on its stump to the right of it."""
        foot = HUB.hit(*HEARTH_AT)
        r_ = Rng(44)
        W, Dp, Hh = 2.4, 1.3, 0.85
        forms = []
        for k, (z0, z1) in enumerate(zip(np.linspace(0, Hh, 5)[:-1], np.linspace(0, Hh, 5)[1:])):
            for a, b in spans(r_, W, 0.22, 0.3):
                s = stone((b - a - 0.012, 0.12, z1 - z0 - 0.012), r_.randint(1 << 30), Camera.active.grain(foot, 0.3), 0.5, 3, 0.01)
                forms.append(moved((s[0], s[1], s[2] / max(s[2].mean(), 1e-3) * vec(0.42, 0.22, 0.14) * r_.uniform(0.6, 1.1)),
                                   (-W / 2 + (a + b) / 2 + (0.1 if k % 2 else 0), -Dp / 2 + 0.06, (z0 + z1) / 2)))
            for a, b in spans(r_, Dp, 0.22, 0.3):
                for side in (-1, 1):
                    s = stone((0.12, b - a - 0.012, z1 - z0 - 0.012), r_.randint(1 << 30), Camera.active.grain(foot, 0.3), 0.5, 3, 0.01)
                    forms.append(moved((s[0], s[1], s[2] / max(s[2].mean(), 1e-3) * vec(0.42, 0.22, 0.14) * r_.uniform(0.6, 1.1)),
                                       (side * (W / 2 - 0.06), -Dp / 2 + (a + b) / 2, (z0 + z1) / 2)))
        coping = [moved(box((W + 0.1, 0.18, 0.1), 0.02, 0.4), (0, -Dp / 2 + 0.06, Hh - 0.03))]
        coping += [moved(box((0.18, Dp, 0.1), 0.02, 0.4), (s * (W / 2 - 0.04), 0, Hh - 0.03)) for s in (-1, 1)]
        bed = moved(box((W - 0.2, Dp - 0.2, Hh - 0.1), 0.01, 0.2), (0, 0, (Hh - 0.1) / 2))
        brick = build("hearth", mat.stone(), forms + coping + [bed], 0)
        soot(brick, lambda p: np.full(len(p), 0.8))
        coals = []
        rc = Rng(8)
        for k in range(260):
            p = vec(rc.uniform(-W / 2 + 0.2, W / 2 - 0.2), rc.uniform(-Dp / 2 + 0.18, Dp / 2 - 0.15), 0)
            p[2] = Hh - 0.04 + 0.14 * step(1.2, 0.2, abs(p[0])) * step(0.7, 0.1, abs(p[1])) + rc.uniform(0, 0.05)
            heat = (0.15 + 0.85 * rc.uniform(0, 1) ** 1.5) * step(1.1, 0.3, abs(p[0])) * step(0.7, 0.2, abs(p[1]))
            coals.append(moved(box((0.07, 0.06, 0.05) * rc.uniform(0.6, 1.3, 3), 0.015,
                                   vec(3.4, 0.85, 0.12) * heat + 0.012), p, rc.uniform(0, 90, 3)))
        glowing = build("coals", mat.glow(), coals)
        glowing.visible_shadow = False
        # The mould: a block of dark fireclay with a key cut into it, sitting in the coals.
        mould = self.mould()
        mould.location = (0.05, -0.05, Hh + 0.06)
        # The hood: stepped courses narrowing upward into the flue, on two iron posts.
        hood = []
        for k in range(7):
            w = W + 0.3 - 0.28 * k
            hood.append(moved(box((w, Dp + 0.2 - 0.1 * k, 0.24), 0.02, 0.42 - 0.03 * k), (0, 0.1 * k, 2.2 + 0.24 * k)))
        hood.append(moved(box((0.9, 0.8, 2.0), 0.02, 0.5), (0, 0.35, 4.0)))
        hoodob = build("hood", mat.stone(), hood, 40)
        soot(hoodob, lambda p: np.full(len(p), 0.35))
        posts = [tube([(s * (W / 2 + 0.05), -Dp / 2 - 0.05, 0), (s * (W / 2 + 0.05), -Dp / 2 - 0.05, 2.12)], 0.04, 8) for s in (-1, 1)]
        posts.append(tube([(-W / 2 - 0.15, -Dp / 2 - 0.06, 2.12), (W / 2 + 0.15, -Dp / 2 - 0.06, 2.12)], 0.05, 8))
        tools = []
        for k, x in enumerate(np.linspace(-0.8, 0.8, 5)):
            tools.append(tube([(x, -Dp / 2 - 0.09, 2.06), (x + 0.02, -Dp / 2 - 0.1, 1.55 + 0.08 * (k % 2))], 0.012, 6))
            tools.append(moved(box((0.12 if k % 2 else 0.05, 0.03, 0.06), 0.006), (x + 0.02, -Dp / 2 - 0.1, 1.52 + 0.08 * (k % 2))))
        ironob = build("hoodiron", mat.iron(0.45), posts + tools)
        fire = light((0, -0.2, Hh + 0.45), EMBER, 380, 0.45, haze=0.6)
        hearth = group("hearth", brick, glowing, mould, hoodob, ironob, fire)
        put(hearth, foot + (0, Dp / 2, 0), (0, 0, 10))
        self.objects["hearth"] = hearth
        an = anvil()
        put(an, HUB.hit(448, 402), (0, 0, 60), 1.1)
        self.objects["anvil"] = an

    def mould(self):
        size = (0.42, 0.3)
        px = 600
        surface, ctx = canvas(int(size[0] * px), int(size[1] * px))
        cx, cy = size[0] * px / 2, size[1] * px / 2
        # A key lying across the block: ring bow at the left, shank, two bits at the right.
        ctx.new_sub_path()
        ctx.arc(cx - 0.1 * px, cy, 0.05 * px, 0, 2 * np.pi)
        ctx.set_line_width(0.026 * px)
        ctx.stroke()
        ctx.rectangle(cx - 0.055 * px, cy - 0.012 * px, 0.2 * px, 0.024 * px)
        ctx.rectangle(cx + 0.09 * px, cy, 0.022 * px, 0.05 * px)
        ctx.rectangle(cx + 0.125 * px, cy, 0.022 * px, 0.04 * px)
        ctx.fill()
        ink = ink_of(surface)
        # The block's face is the carved plate itself, the key sunk into it, its hollow black with
        # soot; the block below stops short of the hollow's floor and its sides close round it.
        clay = (0.13, 0.108, 0.085)
        top = relief(ink, size, 0.025, 0.003, clay)
        top = moved(top, (0, 0, 0.1), (-90, 0, 0))
        top = (top[0], top[1], top[2] * (top[2] / clay[0]) ** 3)  # soot-black down in the cut
        block = moved(box((size[0], size[1], 0.07), 0.012, clay), (0, 0, 0.035))
        sides = [moved(box((size[0], 0.012, 0.04), 0.004, clay), (0, s * (size[1] / 2 - 0.006), 0.08)) for s in (-1, 1)]
        sides += [moved(box((0.012, size[1], 0.04), 0.004, clay), (s * (size[0] / 2 - 0.006), 0, 0.08)) for s in (-1, 1)]
        return build("mould", mat.plain(0.85, 0.2), [block, *sides, top], 40)

    def dressing(self):
        r = Rng(17)
        # Coal heaped in the corner right of the hearth, a quench tub, and barrels far right.
        put(barrel(0.3, 0.7, 9), vec(5.0, D - 0.7, 0))
        put(barrel(0.26, 0.6, 10, lid=False), vec(4.4, D - 0.5, 0), (0, 0, 30))
        rubble(vec(-4.8, D - 0.8, 0), (0.5, 0.4), 60, 0.06, 5)
        put(crate(0.55, 7), vec(-5.0, D - 1.6, 0.275), (0, 0, 12))

    def lights(self):
        o, back = self.window, self.back
        pane = back.world(o.mid, (o.sill + o.top) / 2, -0.3)
        target = self.platform_at + (0, 0.1, 0)
        self.beam_light = light(pane + unit(pane - target) * 9, DAY, 6000, 0.1, pane, 8, haze=22)
        light(back.world(o.mid - 0.6, o.top + 0.6, 2.2), DAY, 110, 0.8)
        light(self.mouth, EMBER, 260, 0.2, haze=0.8)
        # The furnace's heat rising past the plate.
        light(self.furnace_at + (0.35, -0.9, 1.75), (1, 0.6, 0.32), 28, 0.4)
        light(vec(1.6, D - 3.0, 2.7), (1, 0.72, 0.48), 90, 0.8)
        light(vec(-1.0, 0.8, 2.4), (1, 0.75, 0.55), 50, 0.8)


def backed(scroll):
    """The day shows through every cut sign, also where the sheet hangs over the window's stones:
    the sheet is backed by the light it lets through."""
    bpy.context.view_layer.update()
    glow_ = build("daylight", mat.glow(), [box((SCROLL[0] * 0.98, 0.004, SCROLL[1] * 0.98), 0.001, (0.62, 0.74, 0.95))])
    glow_.visible_shadow = False
    glow_.matrix_world = scroll.matrix_world
    glow_.location = vec(*scroll.matrix_world.translation) + (0, 0.03, 0)
