"""The top of the forge's furnace close up, seen square on from above: a plate of sooty riveted
iron, hot at its seams, with the lock set in its middle. The lock is a heavy iron disc over a
square cavity, carrying three rings of dark bronze one inside another, each with its emblem in
brass and its sockets drilled through; four push buttons in iron housings stand either side,
each marked with what it turns (the inner ring's arrowhead, the middle ring's sun, the outer
ring's moon) or, top left, a cluster of dots for the lights.

The same figure the lamp brings out on the statue room's sundial, drawn by the same functions;
the dial shows it in brass too, so that the two are seen to belong together.

The lock's units are millimetres on the plate, seen at one unit to a screen unit: the camera
looks straight down on the lock's middle, which lies at the screen's (568, 320). The background
shows the cavity open and empty, every button pressed in; the disc and the raised buttons are
pictures of their own, the rings sprites turned by the game about their middles.
"""

from dataclasses import dataclass
from functools import lru_cache

from kit.blender import *
from kit.blender.materials import Graph
from kit.glyphs import forgerunes as runes
from kit.glyphs import furnacerings as rings

SCENE = "stairsforgefurnacetop"
BASE = "stairsforgefurnacetop.jpg"
MM = 0.001
TOP = Camera((0, 0, 1.4), pitch=-90, focal=1400)  # 1 mm on the plate to a screen unit
EMBER = (1, 0.3, 0.07)
FIRE = (1, 0.55, 0.22)
CAVITY = 0.246  # the cavity's side
DEPTH = 0.075
DISC_R = 0.164
# The buttons, by their pictures' names: the middle of the cap (its touch area's middle) and the
# emblem it bears.
BUTTONS = {
    "furnacebtn1.jpg": ((257, 245), "dots"),
    "furnacebtn2.jpg": ((874, 245), 1),
    "furnacebtn3.jpg": ((257, 375), 3),
    "furnacebtn4.jpg": ((874, 375), 2),
}


@dataclass
class State:
    disc: bool = False  # the lock disc over the cavity (its own picture)
    raised: tuple = ()  # the buttons standing up, by picture name
    candle: bool = False  # the candle standing in the cavity
    wax: bool = False  # the candle melted into the imprint


def plate_point(x, y, z=0.0):
    """The point of the furnace top seen at screen x, y, `z` above the plate."""
    return vec((x - 568) * MM, (320 - y) * MM, z)


@lru_cache(None)
def bronze():
    """Dark bronze, nearly black in its hollows and warm where it has been handled."""
    g = Graph()
    n = g.noise(26, 5, 0.7)
    colour = g.ramp(n, (0.3, (0.03, 0.022, 0.015)), (0.6, (0.08, 0.05, 0.028)), (0.85, (0.17, 0.11, 0.05)))
    return g.finish(colour, (0.12, 0.08, 0.04), n, 0.0015, g.ramp(n, (0.3, 0.3), (0.7, 0.48)), 0.85)


def forget():
    bronze.cache_clear()


# The lock ------------------------------------------------------------------------------------------


def inlay(lines, width, z, scale=MM, at=(0, 0)):
    """Polylines of the figure (x right, y down, in lock units) as brass wire laid on a surface
    `z` high."""
    forms = []
    for line in lines:
        p = np.asarray(line, float)
        run = np.r_[0, np.cumsum(np.linalg.norm(np.diff(p, axis=0), axis=1))]
        t = np.linspace(0, run[-1], max(2, int(run[-1] / 1.5) + 2))
        q = np.c_[np.interp(t, run, p[:, 0]), np.interp(t, run, p[:, 1])]
        path = np.c_[at[0] + q[:, 0] * scale, at[1] - q[:, 1] * scale, np.full(len(q), z)]
        forms.append(tube(path, width, 6, flat=0.5))
    return forms


def ring_form(n, cell=0.0008):
    """Ring n of the lock, unrotated, its middle at the origin, lying on z 0: a band of dark bronze
    with a rounded top, its sockets drilled through with a brass collar round each, and its
    border and emblem in brass."""
    inner, outer = np.array(rings.BANDS[n]) * MM
    H = 0.012
    holes = [np.array(p, float) * (MM, -MM) for p in rings.SOCKETS[n]]

    def field(p):
        x, y, z = p[..., 0], p[..., 1], p[..., 2]
        r = np.hypot(x, y)
        band = np.maximum(r - outer, inner - r) if n > 1 else r - outer
        d = np.maximum(band, np.maximum(-z, z - H))
        # Round the top edges a little.
        d = np.maximum(d, np.hypot(np.maximum(band + 0.003, 0), np.maximum(z - H + 0.003, 0)) - 0.003)
        for h in holes:
            d = np.maximum(d, rings.SOCKET * MM - np.hypot(x - h[0], y - h[1]))
        return d + 0.00025 * noise(p, 120)

    lo, hi = vec(-outer - 0.003, -outer - 0.003, -0.002), vec(outer + 0.003, outer + 0.003, H + 0.002)
    body = build(f"ring{n}", bronze(), [sculpt(field, lo, hi, cell)], 40)
    lines = [np.c_[r * np.sin(a), -r * np.cos(a)] for r in rings.borders(n) for a in [np.linspace(0, 2 * np.pi, 180)]]
    lines += rings.emblem(n)
    wire = inlay(lines, 0.0023, H + 0.0003)
    for h in holes:
        wire.append(moved(ring(rings.SOCKET * MM + 0.0014, 0.0013, flat=0.6, n=24), (h[0], h[1], H + 0.0002)))
    gilt = build(f"ring{n}brass", mat.brass(), wire, 40)
    return group(f"ringall{n}", body, gilt)


def disc_form():
    """The lock's disc: thick blackened iron with a bronze rim, bolted round its edge, lying over
    the cavity. Its top at z 0.02; the rings lie on it."""
    d = [tube([(0, 0, 0.0), (0, 0, 0.02)], DISC_R, 120)]
    ob = build("disc", mat.iron(0.25), d, 40)
    rim = build("discrim", bronze(), [moved(ring(DISC_R - 0.004, 0.005, flat=0.8, n=120), (0, 0, 0.019))], 40)
    bolts = [moved(sculpt(lambda p: egg(p, vec(0, 0, 0), (0.0055, 0.0055, 0.004)), vec(-0.007, -0.007, -0.005),
                          vec(0.007, 0.007, 0.005), 0.0008), (0.153 * np.sin(a), 0.153 * np.cos(a), 0.02))
             for a in np.radians(np.arange(0, 360, 30) + 15)]
    heads = build("discbolts", mat.iron(0.4), bolts)
    return group("discall", ob, rim, heads)


# The furnace top -------------------------------------------------------------------------------


def button(centre, sign, raised):
    """A push button: an iron housing with a square mouth, and a cap of dark bronze marked in
    brass, standing up or pressed in."""
    at = plate_point(*centre)
    housing = [moved(box((0.104, 0.08, 0.016), 0.004, 0.8), at + (0, 0, 0.008))]
    mouth = build("mouth", mat.plain(0.9), [moved(box((0.086, 0.062, 0.004), 0.001, 0.015), at + (0, 0, 0.0145))])
    bolts = [rivet(at + (sx * 0.046, sy * 0.034, 0.016), 0.006) for sx in (-1, 1) for sy in (-1, 1)]
    frame = build("housing", mat.iron(0.55), housing + bolts)
    lift = 0.03 if raised else 0.0175
    cap_at = at + (0, 0, lift)
    cap = build("cap", bronze(), [moved(box((0.078, 0.054, 0.02), 0.006), cap_at - (0, 0, 0.01))], 40)
    if sign == "dots":
        marks = [moved(tube([(0, 0, 0), (0, 0, 0.0012)], 0.0045, 16), cap_at + (x * MM, -y * MM, 0))
                 for x, y in ((-16, -8), (0, -12), (16, -8), (-9, 9), (9, 9))]
    else:
        lines = rings.emblem(sign)
        pts = np.vstack(lines)
        mid = (pts.min(0) + pts.max(0)) / 2
        size = (pts.max(0) - pts.min(0)).max()
        k = 44.0 / size * MM
        marks = inlay([np.asarray(l) - mid for l in lines], 0.0017, 0.0003, k, cap_at[:2])
        for m in range(len(marks)):
            v, f, c = marks[m]
            marks[m] = (v + (0, 0, cap_at[2]), f, c)
    gilt = build("capsign", mat.brass(), marks, 40)
    return group("button", frame, mouth, cap, gilt)


def plate(r):
    """The furnace's top: heavy iron plates butted together and riveted along their seams, the
    heat glowing through the joints near the fire."""
    forms, glow = [], []
    xs = [-0.62, -0.37, 0.37, 0.62]
    ys = [-0.36, -0.215, 0.215, 0.36]
    for i in range(3):
        for j in range(3):
            if i == 1 and j == 1:
                continue
            a, b, c, d = xs[i], xs[i + 1], ys[j], ys[j + 1]
            forms.append(moved(box((b - a - 0.006, d - c - 0.006, 0.03), 0.004, 0.75 + 0.3 * r.rand()),
                               ((a + b) / 2, (c + d) / 2, -0.015)))
    # The middle plate, round the cavity: a square frame.
    h, s = CAVITY / 2, 0.37
    for (cx, cy, w, hh) in ((0, (h + 0.215) / 2, 2 * s - 0.006, 0.215 - h), (0, -(h + 0.215) / 2, 2 * s - 0.006, 0.215 - h),
                            ((h + s) / 2, 0, s - h - 0.006, 2 * h), (-(h + s) / 2, 0, s - h - 0.006, 2 * h)):
        forms.append(moved(box((w, hh - 0.004, 0.036), 0.005, 0.9), (cx, cy, -0.012)))
    rivets = []
    for x in xs[1:3]:
        for y in np.linspace(-0.34, 0.34, 14):
            rivets.append(rivet((x + 0.014, y, 0.0), 0.007))
            rivets.append(rivet((x - 0.014, y, 0.0), 0.007))
    for y in ys[1:3]:
        for x in np.r_[np.linspace(-0.6, -0.4, 4), np.linspace(0.4, 0.6, 4)]:
            rivets.append(rivet((x, y + 0.014, 0.0), 0.007))
            rivets.append(rivet((x, y - 0.014, 0.0), 0.007))
    # The ember glow in the seams under the plates, strongest toward the bottom of the frame.
    for x in xs[1:3]:
        glow.append(moved(box((0.004, 0.72, 0.002), 0.0005), (x, 0, -0.028)))
    for y in ys[1:3]:
        glow.append(moved(box((1.24, 0.004, 0.002), 0.0005), (0, y, -0.028)))
    ob = build("plates", mat.iron(0.14), forms + rivets)
    soot(ob)
    g = build("seams", mat.glow(), [(v, f, np.outer(1.5 + 4 * step(0.1, -0.36, v[:, 1]), EMBER)) for v, f, _ in glow])
    return ob, g


def soot(ob):
    """Blacken the plates toward the lock and the seams, as the fire's breath has."""
    tint = ob.data.attributes["tint"].data
    v = np.empty(len(ob.data.vertices) * 3, "f")
    ob.data.vertices.foreach_get("co", v)
    v = v.reshape(-1, 3)
    c = np.empty(len(tint) * 3, "f")
    tint.foreach_get("vector", c)
    c = c.reshape(-1, 3)
    n = noise(v, 6, 3)
    c = c * (0.35 + 0.45 * np.clip(n + 0.5, 0, 1))[:, None] * (0.7 + 0.3 * np.clip(np.hypot(v[:, 0], v[:, 1]) / 0.5, 0, 1))[:, None]
    tint.foreach_set("vector", c.astype("f").ravel())


def wax_form(floor=0.0):
    """The wax imprint: the white candle melted down over the mould and set, a pale puddle run out
    to one side, the casket's sign standing out of it where the wax filled the grooves, and the
    blackened wick left lying in it; on `floor`, its middle at the origin."""
    white = (0.85, 0.78, 0.6)  # the candle's own tallow
    wax = lambda p: melt(0.012, egg(p, vec(0, 0, floor + 0.012), (0.092, 0.09, 0.012)),
                         egg(p, vec(0.035, -0.05, floor + 0.01), (0.062, 0.05, 0.008)),
                         egg(p, vec(-0.06, 0.04, floor + 0.009), (0.04, 0.045, 0.007)),
                         egg(p, vec(0.07, 0.045, floor + 0.008), (0.03, 0.028, 0.006)))
    sign = [(vec(a[0] * 0.065, a[1] * 0.065, 0), vec(b[0] * 0.065, b[1] * 0.065, 0)) for a, b in runes.seal_strokes()]

    def field(p):
        d = wax(p)
        for a, b in sign:
            d = melt(0.002, d, rod(p, a + (0, 0, floor + 0.024), b + (0, 0, floor + 0.024), 0.005))
        return d

    def tint(v):
        # A little yellower where it lies thick, as tallow is.
        thick = np.clip((v[:, 2] - floor) / 0.03, 0, 1)[:, None]
        return vec(*white)[None] * (1 - 0.12 * thick) + vec(0.1, 0.06, 0.0)[None] * 0.3 * thick

    cake = build("wax", mat.plain(0.45, 0.4), [sculpt(field, vec(-0.13, -0.12, floor), vec(0.12, 0.12, floor + 0.034), 0.0015, tint)])
    wick = build("wick", mat.plain(0.9), [tube(spline([(0.055, -0.06, floor + 0.019), (0.075, -0.068, floor + 0.02),
                                                      (0.092, -0.062, floor + 0.016)], 8), 0.0028, 6, tint=0.02)])
    return group("waxall", cake, wick)


def cavity(s):
    """The square cavity under the disc: walls of heat-blued iron and, on its floor, a round brass
    plate bearing the casket's sign; the candle in it, or the wax the candle left."""
    h = CAVITY / 2
    walls = [moved(box((CAVITY, 0.01, DEPTH), 0.002, 0.55), (0, sy * (h - 0.005), -DEPTH / 2)) for sy in (-1, 1)]
    walls += [moved(box((0.01, CAVITY, DEPTH), 0.002, 0.5), (sx * (h - 0.005), 0, -DEPTH / 2)) for sx in (-1, 1)]
    walls.append(moved(box((CAVITY, CAVITY, 0.01), 0.002, 0.35), (0, 0, -DEPTH - 0.005)))
    build("cavity", mat.iron(0.2), walls)
    floor = -DEPTH
    seat = [moved(tube([(0, 0, 0), (0, 0, 0.006)], 0.098, 64), (0, 0, floor))]
    build("seat", mat.iron(0.35), seat)
    # The sign cut deep into a brass plate: the mould that gives the wax its sign in relief.
    R = 0.085
    build("mouldplate", bronze(), [moved(tube([(0, 0, 0), (0, 0, 0.006)], R, 64), (0, 0, floor + 0.006))], 40)
    forms = [moved(ring(R - 0.004, 0.003, flat=0.7, n=64), (0, 0, floor + 0.012))]
    grooves = []
    for a, b in runes.seal_strokes():
        a, b = vec(a[0] * 0.065, a[1] * 0.065, 0), vec(b[0] * 0.065, b[1] * 0.065, 0)
        d = b - a
        length = np.linalg.norm(d) + 0.01
        turn_ = (0, 0, np.degrees(np.arctan2(d[1], d[0])))
        forms.append(moved(box((length + 0.008, 0.019, 0.004), 0.0015, 0.9), (a + b) / 2 + (0, 0, floor + 0.0125), turn_))
        grooves.append(moved(box((length, 0.011, 0.004), 0.001, 0.03), (a + b) / 2 + (0, 0, floor + 0.0132), turn_))
    build("mould", mat.brass(), forms, 40)
    build("mouldgrooves", mat.plain(0.8), grooves)
    if s.wax:
        wax_form(floor)
    if s.candle:
        from rooms.stairs.stairsset import candle_form
        c = candle_form()
        # Leaning in the cavity, its dish tipped against the mould's rim, so its side shows.
        put(c, (-0.02, -0.025, floor + 0.03), (0, 38, -35), 1.0)


class Top:
    def __init__(self, job, state=State()):
        self.job, self.s = job, state
        forget()
        TOP.use()
        r = Rng(57)
        self.plates = plate(r)
        cavity(state)
        self.buttons = {name: button(at, sign, name in state.raised) for name, (at, sign) in BUTTONS.items()}
        if state.disc:
            self.disc = put(disc_form(), (0, 0, 0.0))
        self.lights()

    def lights(self):
        # The forge's fire glares up from below the frame; a warm light from the hearth beyond the
        # top of the frame, and a cold fill from the window.
        light(vec(-0.1, -0.85, 0.35), FIRE, 260, 0.3)
        light(vec(0.35, 0.8, 1.1), (1, 0.7, 0.45), 55, 0.4)
        light(vec(0.2, 0.1, 1.6), (0.75, 0.8, 0.95), 14, 0.8)


def ringsprite(job, n):
    """Ring n alone, square on, at one screen unit to a millimetre."""
    reset()
    forget()
    size = {1: 156, 2: 224, 3: 292}[n]
    Camera((0, 0, 1.4), pitch=-90, focal=1400, size=(size, size)).use()
    put(ring_form(n), (0, 0, 0.02))
    light(vec(-0.15, 0.25, 1.5), (1, 0.78, 0.55), 34, 0.6)
    light(vec(0.1, -0.05, 1.6), (0.8, 0.82, 0.9), 10, 0.9)
    light(vec(0, -0.6, 0.4), FIRE, 30, 0.3)
    sprite(job, f"furnacering{n}.png", samples=job.samples * 2)


# Targets -----------------------------------------------------------------------------------------


@picture("stairsforgefurnacetop.jpg", scene=SCENE)
def stairsforgefurnacetop(job):
    reset()
    t = Top(job)
    for name in BUTTONS:
        TOP.expect(t.buttons[name], job.rect(SCENE, name))
    background(job, BASE)


@picture("furnacebg.jpg", "furnacebtn1.jpg", "furnacebtn2.jpg", "furnacebtn3.jpg", "furnacebtn4.jpg",
         scene=SCENE, kind="patch", base=BASE)
def lockface(job):
    """The disc over the cavity (masked round by the game), and each button standing up."""
    reset()
    t = Top(job, State(disc=True, raised=tuple(BUTTONS)))
    TOP.expect(t.disc, job.rect(SCENE, "furnacebg.jpg"))
    patch(job, "furnacebg.jpg", BASE, job.rect(SCENE, "furnacebg.jpg"), feather=1)
    for name in BUTTONS:
        patch(job, name, BASE, job.rect(SCENE, name), feather=10)


@picture("candleplaced.jpg", "waxpickup.jpg", scene=SCENE, kind="patch", base=BASE)
def cavitythings(job):
    """The candle standing in the open cavity, and the wax it melted into."""
    reset()
    Top(job, State(candle=True))
    patch(job, "candleplaced.jpg", BASE, job.rect(SCENE, "candleplaced.jpg"), feather=8)
    reset()
    Top(job, State(wax=True))
    patch(job, "waxpickup.jpg", BASE, job.rect(SCENE, "waxpickup.jpg"), feather=8)


@picture("furnacering1.png", "furnacering2.png", "furnacering3.png", scene=SCENE, kind="sprite")
def furnacerings(job):
    for n in (1, 2, 3):
        ringsprite(job, n)


@picture("furnacebgmask.jpg", scene=SCENE, kind="mask")
def furnacebgmask(job):
    """The disc's outline, white on black, for the disc's picture."""
    from kit import files

    w = h = int(round(336 * job.scale))
    y, x = np.mgrid[0:h, 0:w] - (h - 1) / 2
    r = DISC_R / MM * job.scale
    m = np.clip(r - np.hypot(x, y) + 0.5, 0, 1)
    files.save(np.dstack([m * 255] * 3), job.path("furnacebgmask.jpg"))
