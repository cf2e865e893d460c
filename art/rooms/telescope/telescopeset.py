"""The telescope room: the castle's observatory, a tall chamber of cool grey stone at the top of the
lion room's stair. One set for the hub and the close-up of the door.

The back wall holds the oak door to the star room on the left, a tall shuttered hatch high above
it, and to the hatch's left, on an iron plate, the lever that opens it; a wild vine has climbed the
wall and swallowed the lever, and hangs its curtain over the door's head. A cut length of vine hangs
on a peg right of the door. On the right stands the telescope: a brass tube on a yoke, aimed at
the hatch, over a tall oak cabinet whose brass face carries the three setting wheels.

Everything that changes lies inside the rectangle of the picture that shows the change, seen from
the room (`VIEW`) and from the door (`DOOR`).
"""

from dataclasses import dataclass

from kit.blender import *
from kit.glyphs.telescope import SPOKES  # the wheels' spokes, one of them straight up
from rooms.torchflame import lit
from rooms.lion.lionset import broom_form, gem_form  # the lion room's besom, and its cut of gem

D = 5.0  # the back wall
HALF = 3.9
HIGH = 5.2
VIEW = Camera((0, 0, 1.5), focal=580)
FACE = 3.45  # the telescope cabinet's brass face
GEM = (0.85, 0.04, 0.03)


@dataclass
class State:
    vines: str = "grown"  # or "burnt"
    lever: float = 0.0  # 0 raised, 1 pulled down
    hatch: float = 0.0  # 0 shut, 1 wide open
    wheels: tuple = (1, 1, 1)
    broom: bool = False
    vine: bool = False  # the loose vine on its peg
    knocker: bool = False
    knock: float = 0.0  # the ring lifted off the door, degrees
    door: float = 0.0  # the door swung in, degrees
    whip: int = 0  # the whip's frame, 0 for none
    wheels_shown: bool = True


def on_wall(x, y, out=0.0, camera=None):
    """World point of the back wall seen at far screen (x, y), `out` metres in front of it."""
    return (camera or VIEW).hit(x, y, (0, D - out, 0), (0, 1, 0))


def on_face(x, y, out=0.0):
    return VIEW.hit(x, y, (0, FACE - out, 0), (0, 1, 0))


# Where things are (far screen units, resolved on the wall) -------------------------------------
DOOR_X = (326, 450)
DOOR_TOP = 300
HATCH_X = (346, 442)
HATCH_Y = (14, 214)
LEVER_AT = (296, 146)
PEG_AT = (542, 371)
KNOCKER_AT = (396, 396)
TORCH_AT = (196, 336)  # the wall torch's flame
WHEELS_AT = [(740, 396), (882, 438), (832, 286)]
WHEEL_R = [30, 48, 38]  # far screen units

# The door's close-up: the same wall from 2.55 m, the door's middle a little left of the centre.
DOOR = Camera(on_wall(388, 378) - vec(0, 2.55, 0), focal=580)


def seen(x, y):
    """Screen point of the door close-up for a far screen point on the wall."""
    return DOOR.project(on_wall(x, y))


# Materials of our own ----------------------------------------------------------------------------


def sky():
    """Night through the hatch: deep blue with a faint band of cloud and sharp stars."""
    g = mat.Graph()
    g.material.cycles.sample_as_light = False
    clouds = g.ramp(g.noise(1.6, 4, 0.6, (1, 1, 2.0), 0.3), (0.45, (0.004, 0.01, 0.04)), (0.75, (0.03, 0.06, 0.16)))
    # Stars big enough to stay stars through the hatch from across the room: a few bright ones,
    # many faint.
    cells = g("TexVoronoi", {"Vector": g.times(g("TexCoord", out="Object"), (9, 9, 9))}, out=0)
    stars = g.ramp(cells, (0.0, (9.0, 9.0, 10.0)), (0.09, (0, 0, 0)))
    fine = g("TexVoronoi", {"Vector": g.times(g("TexCoord", out="Object"), (22, 22, 22))}, out=0)
    stars = g("VectorMath", {0: stars, 1: g.ramp(fine, (0.0, (2.5, 2.6, 3.0)), (0.1, (0, 0, 0)))}, operation="ADD")
    both = g("VectorMath", {0: clouds, 1: stars}, operation="ADD")
    return g("OutputMaterial", {0: g("Emission", {0: both})})


def burning(t):
    """The wall torch alight: a small flame standing in its cage, white-hot at its heart and
    orange at its edges and tip. No flame of the room's own burns on it, so the picture carries it;
    against the door's darker stone it may burn hotter than the dragon hall's."""
    return lit(t, core=(2.2, 1.0, 0.22), rim=(1.0, 0.24, 0.03))


def leafy(rough=0.55):
    """Leaves: colour from the tint, a touch of sheen and light through them."""
    g = mat.Graph()
    tint = g("Attribute", attribute_name="tint", out="Vector")
    full = g("BsdfPrincipled", {"Base Color": tint, "Roughness": rough, "Specular": 0.35,
                                "Subsurface": 0.0})
    cheap = g("BsdfDiffuse", {0: tint})
    return g("OutputMaterial", {0: g("MixShader", {0: g("LightPath"), 1: cheap, 2: full})})


# The vine ----------------------------------------------------------------------------------------


def leaf_form(size, r, tint):
    """An ivy leaf: three pointed lobes on a slightly cupped blade, facing -y, stem at the origin
    pointing down (-z)."""
    n = 7
    u, v = np.meshgrid(np.linspace(-1, 1, n), np.linspace(0, 1, n), indexing="ij")
    # Lobed outline: width along the blade, widest a third of the way up, three points.
    lobes = 0.55 + 0.45 * np.cos(np.pi * (v - 0.35) * 1.6).clip(0)
    width = np.sin(np.pi * np.clip(v, 0, 1) ** 0.8) * lobes
    x = u * width * 0.55
    z = v * 1.0
    y = -0.12 * (1 - u**2) * np.sin(np.pi * v) + r.normal(0, 0.01)
    p = np.stack([x, y, z], -1).reshape(-1, 3) * size
    shade = (0.85 + 0.3 * v.reshape(-1, 1)) * (1 - 0.25 * (abs(u.reshape(-1, 1)) < 0.15))
    return p, quads(n, n), tint * shade


def vine_paths(seed=31):
    """The vine's stems in far screen units: a few climbers up the left of the wall that branch
    over the lever and along the top, and tresses that hang over the door's head."""
    r = Rng(seed)
    paths = []

    def walk(start, heading, steps, length, wander, bounds, bias=(0, 0)):
        pts, p, a = [np.array(start, float)], np.array(start, float), heading
        for _ in range(steps):
            a += r.normal(0, wander)
            d = np.array([np.cos(a), np.sin(a)]) + bias
            q = p + d / np.linalg.norm(d) * length
            q = np.clip(q, bounds[0], bounds[1])
            pts.append(q)
            p = q
        return np.array(pts)

    lo, hi = np.array([138.0, -20.0]), np.array([632.0, 280.0])
    # Climbers from the door's left, up over the lever and spreading along the top.
    for k in range(7):
        start = (r.uniform(150, 300), r.uniform(250, 290))
        paths.append(walk(start, -np.pi / 2 + r.normal(0, 0.5), 22, 14, 0.35, (lo, hi), (0, -0.3)))
    for k in range(9):
        start = (r.uniform(130, 640), r.uniform(-10, 10))
        paths.append(walk(start, r.choice((0, np.pi)) + r.normal(0, 0.4), 26, 14, 0.3, (lo, hi), (0, 0.12)))
    # A thick mat round the lever.
    for k in range(10):
        start = LEVER_AT + r.normal(0, 30, 2)
        paths.append(walk(start, r.uniform(0, 2 * np.pi), 12, 11, 0.6, (lo, hi)))
    # Tresses hanging over the door's head and down its left, where a broom could reach them.
    for k in range(14):
        x = r.uniform(230, 560)
        start = (x, r.uniform(170, 215))
        bottom = 280 if x < 330 or x > 470 else 276
        paths.append(walk(start, np.pi / 2 + r.normal(0, 0.3), 10, 11, 0.25, (lo, (656, bottom)), (0, 0.6)))
    # The curtain's upper rope, from the lever's mat across the top of the door.
    paths.append(np.array([(250, 170), (320, 215), (400, 232), (480, 226), (560, 205), (640, 160)], float))
    paths.append(np.array([(200, 240), (250, 205), (300, 180), (330, 120), (330, 40), (300, 0)], float))
    return paths


def keep_clear(p):
    """The vine leaves the hatch's opening alone, so the hatch shows whole, and keeps off the
    top edge of the frame."""
    x, y = p[..., 0], p[..., 1]
    return ~((x > HATCH_X[0] + 6) & (x < HATCH_X[1] - 6) & (y > HATCH_Y[0] + 6) & (y < HATCH_Y[1] - 4))


KNOB_AT = (302, 100)  # where the raised lever's knob peeps out of the leaves


def vine(burnt=False, seed=31):
    """The vine over the wall: stems and some four thousand leaves; burnt, charred stems, a few
    curled black leaves and nothing over the lever's handle."""
    r = Rng(seed)
    stems, leaves = [], []
    for path in vine_paths(seed):
        path = spline(path, len(path) * 3)
        ok = keep_clear(path)
        if ok.sum() < 3:
            continue
        out = 0.035 + 0.05 * noise(np.c_[path / 60, 0 * path[:, :1]], 1)
        world = np.array([on_wall(x, y, o) for (x, y), o in zip(path, out)])
        world = world[ok]
        thick = r.uniform(0.008, 0.016)
        tint = vec(0.16, 0.12, 0.07) if not burnt else vec(0.03, 0.025, 0.02)
        if burnt:
            # The fire left stubs and lengths of charred stem.
            segs = np.array_split(np.arange(len(world)), max(1, len(world) // 8))
            for s in segs:
                if r.rand() < 0.55 and len(s) > 2:
                    stems.append(tube(world[s], thick * 0.8, 6, tint=tint * r.uniform(0.7, 1.4)))
            for _ in range(len(world) // 8):
                at = world[r.randint(len(world))] + (0, -0.02, 0)
                leaves.append(moved(leaf_form(0.05, r, vec(0.05, 0.035, 0.02) * r.uniform(0.5, 1.3)), at,
                                    (r.uniform(-60, 60), r.uniform(0, 360), r.uniform(-40, 40)), 0.7))
            continue
        stems.append(tube(world, thick, 6, tint=tint))
        for i in range(0, len(world), 1):
            for _ in range(r.randint(2, 5)):
                at = world[i] + r.normal(0, 0.05, 3) * (1, 0.3, 1) - (0, r.uniform(0.0, 0.05), 0)
                if np.linalg.norm(VIEW.project(at) - KNOB_AT) < 11:
                    continue
                g = r.uniform(0, 1)
                tint_ = (vec(0.07, 0.16, 0.035) * (1 - g) + vec(0.2, 0.26, 0.06) * g) * r.uniform(0.6, 1.2)
                if r.rand() < 0.06:
                    tint_ = vec(0.32, 0.2, 0.06) * r.uniform(0.6, 1.1)  # an autumn leaf
                leaves.append(moved(leaf_form(r.uniform(0.07, 0.11), r, tint_), at,
                                    (r.uniform(-35, 35), r.uniform(-70, 70) + 180 * (r.rand() < 0.45),
                                     r.uniform(-25, 25))))
    obs = [build("vine stems", mat.wood() if not burnt else mat.plain(0.9), stems)]
    if leaves:
        obs.append(build("vine leaves", leafy(), leaves, 0))
    return group("vine", *obs)


def loose_vine(seed=40):
    """A cut length of vine, coiled once and hung over a peg: origin at the peg, hanging down."""
    r = Rng(seed)
    t = np.linspace(0, 1, 40)
    # Over the peg, a loop, and two tails of different length.
    a = np.c_[0.03 * np.sin(t * 9), -0.02 - 0.01 * t, -0.95 * t ** 1.1]
    b = np.c_[0.05 + 0.04 * np.sin(t * 7 + 1), -0.03 - 0.01 * t, -0.7 * t]
    loop = np.c_[0.09 * np.sin(t * 2 * np.pi), -0.035 + 0 * t, -0.18 - 0.09 * np.cos(t * 2 * np.pi) + 0.09]
    stems, leaves = [], []
    for path in (a, b, loop):
        stems.append(tube(path, 0.012, 6, tint=vec(0.18, 0.13, 0.07)))
        for i in range(0, len(path), 2):
            for _ in range(2):
                g = r.uniform(0, 1)
                tint_ = (vec(0.07, 0.16, 0.035) * (1 - g) + vec(0.2, 0.26, 0.06) * g) * r.uniform(0.7, 1.2)
                leaves.append(moved(leaf_form(r.uniform(0.06, 0.09), r, tint_), path[i] + r.normal(0, 0.02, 3) * (1, 0.3, 1),
                                    (r.uniform(-30, 30), r.uniform(-80, 80) + 180 * (r.rand() < 0.5), r.uniform(-30, 30))))
    return group("loose vine", build("loose stems", mat.wood(), stems), build("loose leaves", leafy(), leaves, 0))


# The telescope -----------------------------------------------------------------------------------


def wheel(k, turn=0.0, scale=1.0):
    """Setting wheel k (0, 1, 2): a brass rim on N spokes round a hub, the spoke straight up
    tipped with a red gem, turned `turn` degrees clockwise as seen. Faces -y; `scale` is its
    rim's radius in metres."""
    n = SPOKES[k]
    R = scale
    rim = [moved(ring(R * 0.92, R * 0.07, flat=0.7, n=64), (0, 0, 0), (90, 0, 0))]
    rim += [moved(ring(R * 0.78, R * 0.025, flat=1, n=64), (0, -R * 0.03, 0), (90, 0, 0))]
    spokes = []
    for i in range(n):
        a = 2 * np.pi * i / n
        d = vec(np.sin(a), 0, np.cos(a))
        spokes.append(tube(np.linspace(d * R * 0.16, d * R * 0.9, 4), (R * 0.075, R * 0.05), 8, flat=0.6))
        # A little handle knob beyond the rim, to turn by.
        spokes.append(tube(np.linspace(d * R * 0.98, d * R * 1.08, 3), R * 0.06, 10))
    hub = [tube([(0, R * 0.05, 0), (0, -R * 0.12, 0)], R * 0.2, 24),
           tube([(0, -R * 0.12, 0), (0, -R * 0.16, 0)], R * 0.12, 20)]
    # The gem sits on the upright spoke, a little inside the rim.
    gem = moved(gem_form(R * 0.17, R * 0.14, GEM), vec(0, -R * 0.07, R * 0.6))
    bezel = moved(ring(R * 0.18, R * 0.03, n=24), vec(0, -R * 0.07, R * 0.6), (90, 0, 0))
    brass = build(f"wheel{k + 1}", mat.brass(), [(v, f, (0.95, 0.8, 0.55)) for v, f, _ in rim + spokes + hub + [bezel]])
    stone_ = build(f"wheel{k + 1} gem", mat.plain(0.08, 0.9), [gem])
    ob = group(f"wheel {k + 1}", brass, stone_)
    ob.rotation_euler = (0, np.radians(turn), 0)
    return ob


def turn_of(k, position):
    return (360 / SPOKES[k]) * (position - 1) if k != 1 else 72 * (position - 1)


def tube_form(length, radius, bands=()):
    """A brass tube along +x from the origin, with raised bands at the given fractions."""
    forms = [tube(np.linspace((0, 0, 0), (length, 0, 0), 8), radius, 36)]
    for t, w, grow in bands:
        forms.append(tube(np.linspace((length * t - w / 2, 0, 0), (length * t + w / 2, 0, 0), 3), radius + grow, 36))
    return forms


def telescope(s, objects):
    """The cabinet with its wheel face, the yoke and the tube aimed at the hatch."""
    # The oak cabinet, standing on the floor, its front at FACE.
    tl, br = on_face(684, 232), on_face(966, 600)
    x0, x1, ztop = tl[0], br[0], tl[2]
    wid, deep = x1 - x0, 0.55
    mid, foot = (x0 + x1) / 2, 0.13
    # The carcass on a plinth raised on four turned feet, under a stepped cornice.
    body = [moved(box((wid, deep, ztop - foot), 0.02, (0.6, 0.42, 0.28)), (mid, FACE + deep / 2, foot + (ztop - foot) / 2))]
    body.append(moved(box((wid + 0.08, deep + 0.08, 0.06), 0.02, (0.52, 0.36, 0.24)), (mid, FACE + deep / 2, ztop + 0.03)))
    body.append(moved(box((wid + 0.16, deep + 0.16, 0.05), 0.02, (0.46, 0.31, 0.2)), (mid, FACE + deep / 2, ztop + 0.085)))
    body.append(moved(box((wid + 0.1, deep + 0.1, 0.09), 0.02, (0.45, 0.3, 0.2)), (mid, FACE + deep / 2, foot + 0.045)))
    for fx in (x0 + 0.1, x1 - 0.1):
        for fy in (FACE + 0.1, FACE + deep - 0.1):
            body.append(tube([(fx, fy, 0.0), (fx, fy, foot)], (0.05, 0.085, 0.09, 0.06, 0.07), 20, tint=(0.5, 0.34, 0.22)))
    build("cabinet", mat.wood(), body)
    # The brass face plate, with a ring of position ticks round each wheel.
    m = 0.05
    build("face panel", mat.wood(), [moved(box((wid - 2 * m, 0.02, ztop - 0.3 - foot), 0.006, (0.32, 0.22, 0.16)), ((x0 + x1) / 2, FACE - 0.005, foot + 0.15 + (ztop - 0.3 - foot) / 2))])
    plate, wells = [], []
    # Brass corners and a moulded rail round the face.
    for zz in (foot + 0.15, ztop - 0.15):
        plate.append(moved(box((wid - 0.04, 0.04, 0.035), 0.01, 0.9), ((x0 + x1) / 2, FACE - 0.02, zz)))
    for xx in (x0 + 0.03, x1 - 0.03):
        plate.append(moved(box((0.035, 0.04, ztop - 0.3 - foot), 0.01, 0.9), (xx, FACE - 0.02, foot + 0.15 + (ztop - 0.3 - foot) / 2)))
    # Brass caps on the front corners and a rosette at each end of the top rail.
    for xx in (x0 + 0.03, x1 - 0.03):
        for zz in (foot + 0.15, ztop - 0.15):
            plate.append(moved(tube([(0, 0, 0), (0, -0.03, 0)], 0.035, 16), (xx, FACE - 0.03, zz)))
    ticks = []
    for k, (x, y) in enumerate(WHEELS_AT):
        c = on_face(x, y, 0.012)
        R = WHEEL_R[k] * FACE / VIEW.focal
        plate.append(moved(ring(R * 1.12, R * 0.08, flat=0.5, n=48), c, (90, 0, 0)))
        wells.append(moved(tube([(0, 0.01, 0), (0, -0.004, 0)], R * 1.1, 48, tint=0.03), c))
        for i in range(SPOKES[k]):
            a = 2 * np.pi * i / SPOKES[k]
            ticks.append(moved(box((R * 0.06, 0.01, R * 0.14), 0.002, 0.6), c + vec(np.sin(a), 0, np.cos(a)) * R * 1.2))
    build("face plate", mat.brass(), plate + ticks)
    build("wheel wells", mat.plain(0.8), wells)
    # The wheels.
    if s.wheels_shown:
        for k, (x, y) in enumerate(WHEELS_AT):
            R = WHEEL_R[k] * FACE / VIEW.focal
            w = wheel(k, turn_of(k, s.wheels[k]), R * 0.86)
            w.location = on_face(x, y, 0.03)
            objects[f"wheel{k + 1}"] = w
    # The yoke on top, and the tube on it aimed at the hatch.
    pivot = vec((x0 + x1) / 2 + 0.15, FACE + deep / 2, ztop + 0.34)
    yoke = [tube([(pivot[0], pivot[1], ztop + 0.08), (pivot[0], pivot[1], ztop + 0.2)], (0.2, 0.12), 28)]
    for side in (-1, 1):
        yoke.append(tube([(pivot[0], pivot[1] + side * 0.2, ztop + 0.18), (pivot[0], pivot[1] + side * 0.2, pivot[2])], 0.035, 12))
        yoke.append(tube([(pivot[0], pivot[1] + side * 0.2, pivot[2]), (pivot[0], pivot[1] + side * 0.17, pivot[2])], 0.06, 16))
    yoke.append(tube([(pivot[0], pivot[1] - 0.2, ztop + 0.18), (pivot[0], pivot[1] + 0.2, ztop + 0.18)], 0.035, 12))
    build("yoke", mat.brass(), yoke)
    target = on_wall((HATCH_X[0] + HATCH_X[1]) / 2, HATCH_Y[0] + 24)
    aim = unit(target - pivot)
    rot = along(aim)
    back, length, radius = 0.7, 2.3, 0.15
    tube_ = tube_form(length, radius, [(0.03, 0.06, 0.015), (0.34, 0.1, 0.03), (0.6, 0.04, 0.012),
                                       (0.86, 0.04, 0.012), (0.97, 0.12, 0.035)])
    tube_ += [tube(np.linspace((length, 0, 0), (length + 0.3, 0, 0), 3), (radius + 0.04, radius + 0.05), 36)]  # dew cap
    # The eyepiece: a short narrow barrel, then an elbow turned down toward the cabinet.
    tube_ += [tube([(0, 0, 0), (-0.18, 0, 0)], 0.06, 20), tube([(-0.18, 0, 0), (-0.24, 0, -0.02)], 0.075, 20)]
    tube_ += [tube(np.linspace((0.3, 0, radius + 0.12), (1.2, 0, radius + 0.12), 4), 0.04, 16)]  # finder
    tube_ += [tube([(0.45, 0, radius), (0.45, 0, radius + 0.12)], 0.015, 8), tube([(1.05, 0, radius), (1.05, 0, radius + 0.12)], 0.015, 8)]
    forms = [moved(f, pivot - aim * back, rot) for f in tube_]
    objects["tube"] = build("telescope tube", mat.brass(), [(v, f, (0.95, 0.78, 0.5)) for v, f, _ in forms])
    # The objective's dark glass deep in the cap; the finder's glass.
    lens = moved(tube([(length + 0.08, 0, 0), (length + 0.1, 0, 0)], radius - 0.01, 36, tint=(0.02, 0.03, 0.05)), pivot - aim * back, rot)
    build("objective", mat.plain(0.05, 0.9), [lens])


# The room ----------------------------------------------------------------------------------------


def soot(ob):
    """Blackens the wall where the vine burnt, fading out well inside the pictures of the burn."""
    me = ob.data
    t = np.empty(len(me.vertices) * 3, "f")
    me.attributes["tint"].data.foreach_get("vector", t)
    p = VIEW.project(world_points(ob))
    x, y = p[:, 0], p[:, 1]
    dense = step(296, 262, y) * step(120, 170, x) * step(646, 600, x)
    dense *= 0.55 + 0.45 * noise(world_points(ob) * (1, 1, 1), 3, 2).clip(-1, 1)
    k = 1 - 0.6 * dense.clip(0, 1)
    me.attributes["tint"].data.foreach_set("vector", (t.reshape(-1, 3) * k[:, None]).astype("f").ravel())
    me.update()


def cool(ob, tone=(0.93, 0.97, 1.08)):
    """Cools a wall's stones to the observatory's blue-grey."""
    me = ob.data
    t = np.empty(len(me.vertices) * 3, "f")
    me.attributes["tint"].data.foreach_get("vector", t)
    me.attributes["tint"].data.foreach_set("vector", (t.reshape(-1, 3) * tone).astype("f").ravel())
    me.update()


class Room:
    def __init__(self, job, state=State()):
        self.job, self.s, self.objects = job, state, {}
        self.shell()
        self.door_leaf()
        self.hatch()
        self.lever()
        self.dressing()
        telescope(state, self.objects)
        self.lights()

    def shell(self):
        back = Wall((-HALF, D), (HALF, D), HIGH, 51)
        self.back = back
        (u0, _), (u1, _) = back.at(VIEW, DOOR_X[0], 480), back.at(VIEW, DOOR_X[1], 480)
        sill = 0.0
        top = back.at(VIEW, 388, DOOR_TOP)[1]
        self.door_arch = Arch(u0, u1, sill, top, 0.28)
        (h0, htop), (h1, hbot) = back.at(VIEW, HATCH_X[0], HATCH_Y[0]), back.at(VIEW, HATCH_X[1], HATCH_Y[1])
        self.hatch_arch = Arch(h0, h1, hbot, htop, 0.3, 0.2)
        walls = [back.build(self.door_arch, self.hatch_arch, depth=0.4),
                 Wall((-HALF, 0.2), (-HALF, D), HIGH, 52).build(),
                 Wall((HALF, D), (HALF, 0.2), HIGH, 53).build()]
        for w in walls:
            cool(w)
        self.objects["back"] = walls[0]
        flagstones(-HALF - 0.2, 0.2, HALF + 0.2, D + 0.2, 54)
        build("ceiling", mat.plain(0.9), [moved(box((2 * HALF + 1, D + 1, 0.2), tint=0.05), (0, D / 2, HIGH + 0.1))])
        # Beyond the door: the star room's passage, deep blue.
        x0, x1 = back.world(u0, 0)[0], back.world(u1, 0)[0]
        build("door passage", mat.stone(), [
            moved(box((x1 - x0 + 0.8, 2.6, 0.1), tint=(0.12, 0.13, 0.16)), ((x0 + x1) / 2, D + 1.5, 0.0)),
            moved(box((0.1, 2.6, 3.0), tint=(0.16, 0.17, 0.2)), (x0 - 0.1, D + 1.5, 1.5)),
            moved(box((0.1, 2.6, 3.0), tint=(0.16, 0.17, 0.2)), (x1 + 0.1, D + 1.5, 1.5)),
            moved(box((x1 - x0 + 0.8, 0.1, 3.0), tint=(0.12, 0.13, 0.18)), ((x0 + x1) / 2, D + 2.8, 1.5)),
            moved(box((x1 - x0 + 0.8, 2.6, 0.1), tint=(0.1, 0.1, 0.12)), ((x0 + x1) / 2, D + 1.5, 2.4)),
        ])
        self.door_x = (x0, x1)
        # Beyond the hatch: the night.
        hx0, hx1 = back.world(h0, 0)[0], back.world(h1, 0)[0]
        sky_ob = build("sky", sky(), [moved(box((hx1 - hx0 + 2.0, 0.05, 3.5), 0, 1), ((hx0 + hx1) / 2, D + 1.2, (hbot + htop) / 2))])
        sky_ob.visible_shadow = False
        self.hatch_x = (hx0, hx1)

    def door_leaf(self):
        s, arch = self.s, self.door_arch
        x0, x1 = self.door_x
        r = Rng(8)
        w = x1 - x0 - 0.03
        planks, irons = [], []
        n = 5
        for i in range(n):
            u = -w / 2 + (i + 0.5) * w / n
            tall = arch.head(arch.mid + u) - arch.sill - 0.02
            planks.append(moved(box((w / n - 0.008, 0.07, tall), 0.006, tint=r.uniform(0.75, 1.05) * vec(0.5, 0.34, 0.22)),
                                (u + w / 2, 0, tall / 2)))
        for z in (0.3, 1.0, 1.5):
            irons.append(moved(box((w * 0.96, 0.012, 0.07), 0.004), (w / 2, -0.04, z)))
            irons += [rivet((w * t, -0.047, z), 0.012) for t in (0.12, 0.37, 0.63, 0.88)]
        # The knocker's fitting, the same from the room as close up: a broad brass rose with a
        # staple bridged across it, plainly something to hang a ring from, and a raised boss
        # below for the ring to strike. Empty until the ring hangs from the staple.
        k = on_wall(*KNOCKER_AT)
        mx = k[0] - x0 - 0.015
        mz = k[2] + 0.01
        bz = mz - 0.16
        mount = [moved(tube([(0, 0, 0), (0, -0.024, 0)], (0.105, 0.094), 40), (mx, -0.036, mz)),
                 moved(ring(0.098, 0.01, n=48), (mx, -0.06, mz), (90, 0, 0)),
                 moved(tube([(0, 0, 0), (0, -0.02, 0)], 0.034, 20), (mx, -0.058, mz))]
        for j in range(8):
            a = np.radians(22.5 + 45 * j)
            mount.append(moved(sculpt(lambda q: egg(q, (0, 0, 0), (0.012, 0.008, 0.012)), (-0.014,) * 3, (0.014,) * 3, 0.003),
                               (mx + 0.078 * np.cos(a), -0.062, mz + 0.078 * np.sin(a))))
        # the staple: a bridge standing out from the rose's heart, the ring's pivot through it
        mount.append(tube([(mx - 0.03, -0.06, mz), (mx - 0.03, -0.1, mz), (mx + 0.03, -0.1, mz),
                           (mx + 0.03, -0.06, mz)], 0.009, 10))
        # the striker: a domed boss on its own plate
        mount += [moved(tube([(0, 0, 0), (0, -0.02, 0)], (0.055, 0.05), 28), (mx, -0.036, bz)),
                  moved(sculpt(lambda q: egg(q, (0, 0, 0), (0.036, 0.026, 0.036)), (-0.04,) * 3, (0.04,) * 3, 0.004), (mx, -0.056, bz))]
        straps = build("straps", mat.iron(0.55), [(v, f, 0.45) for v, f, _ in irons])
        leaf = group("door", build("planks", mat.wood(), planks), straps,
                     build("knocker mount", mat.brass(), [(v, f, (0.95, 0.78, 0.5)) for v, f, _ in mount]))
        leaf.location = (x0 + 0.015, D + 0.22, arch.sill)
        leaf.rotation_euler = (0, 0, np.radians(s.door))
        self.objects["door"] = leaf
        if s.knocker:
            ring_ = build("knocker", mat.iron(0.35), [moved(ring(0.085, 0.016, flat=1.0, n=40), (0, 0, -0.085), (90, 0, 0))])
            hang = group("knocker hang", ring_)
            hang.parent = leaf
            hang.location = (mx, -0.085, mz)
            hang.rotation_euler = (np.radians(-s.knock), 0, 0)
            self.objects["knocker"] = hang

    def hatch(self):
        """Two oak shutters in the tall opening, hinged at its sides, opening out to the night."""
        s, a = self.s, self.hatch_arch
        hx0, hx1 = self.hatch_x
        w = (hx1 - hx0) / 2 - 0.01
        r = Rng(9)
        leaves = []
        for side in (0, 1):
            planks = []
            for i in range(3):
                u = (i + 0.5) * w / 3
                uu = hx0 + u if side == 0 else hx1 - u
                tall = a.head(uu + HALF) - a.sill - 0.02
                planks.append(moved(box((w / 3 - 0.006, 0.05, tall), 0.005, r.uniform(0.8, 1.05) * vec(0.45, 0.3, 0.2)),
                                    ((u if side == 0 else -u), 0, tall / 2)))
            straps = [moved(box((w * 0.92, 0.01, 0.05), 0.003), ((w / 2 if side == 0 else -w / 2), -0.03, z)) for z in (0.25, 0.9, 1.5)]
            leaf = group(f"shutter{side}", build("shutter planks", mat.wood(), planks),
                         build("shutter straps", mat.iron(0.5), [(v, f, 0.45) for v, f, _ in straps]))
            leaf.location = ((hx0 if side == 0 else hx1), D + 0.16, a.sill)
            leaf.rotation_euler = (0, 0, np.radians((1 if side == 0 else -1) * -100 * s.hatch))
            leaves.append(leaf)
        # The iron bar from the lever to the shutters' latch.
        lp = on_wall(*LEVER_AT, 0.08)
        latch = on_wall(HATCH_X[0] - 2, 150, 0.06)
        build("hatch rod", mat.iron(0.6), [tube([lp + (0.05, 0, 0.02), latch], 0.014, 8),
                                           moved(box((0.06, 0.04, 0.14), 0.005), latch)])

    def lever(self):
        """An iron lever on a wall plate, raised up; pulled, its handle points down."""
        s = self.s
        c = on_wall(*LEVER_AT, 0.02)
        plate = [moved(box((0.24, 0.03, 0.42), 0.008, 0.5), c),
                 *(rivet(c + (dx, -0.02, dz), 0.014) for dx in (-0.07, 0.07) for dz in (-0.13, 0.13)),
                 moved(tube([(0, 0, 0), (0, -0.08, 0)], 0.035, 16), c)]
        build("lever plate", mat.iron(0.55), [(v, f, 0.45) for v, f, _ in plate])
        angle = 160 * s.lever + 10  # from up, clockwise as seen about the pivot
        arm = [tube([(0, 0, 0), (0, 0, 0.34)], (0.04, 0.026), 10)]
        knob = [moved(egg_form(0.05), (0, 0, 0.37)), tube([(0, 0.03, 0), (0, -0.04, 0)], 0.05, 16)]
        ob = group("lever", build("lever arm", mat.iron(0.35), [(v, f, 0.5) for v, f, _ in arm]),
                   build("lever knob", mat.brass(), knob))
        ob.location = c + (0, -0.09, 0)
        ob.rotation_euler = (0, np.radians(angle), 0)
        self.objects["lever"] = ob
        if s.whip:
            self.whip(ob)

    def whip(self, lever_ob):
        """The whip's lash round the lever's knob, its thong hanging down to the handle below."""
        s = self.s
        f = s.whip
        c = np.array(lever_ob.location)
        angle = np.radians(160 * s.lever + 10)
        knob = c + 0.37 * vec(np.sin(angle), 0, np.cos(angle))
        # Frames: 1 tight from below, 2-4 the lever coming down with it, 5-6 the lash loosening.
        slack = [0, 0, 0.05, 0.12, 0.3, 0.55][f - 1]
        foot = on_wall(294, 440, 0.5)
        mid = (knob + foot) / 2 + vec(0.05 + slack * 0.3, -0.1, -slack * 0.6)
        pts = spline([knob, mid, foot], 24)
        wraps = [knob + 0.045 * vec(np.cos(t), -np.sin(t) * 0.6, np.sin(t) * 0.4) for t in np.linspace(0, 4 * np.pi * (1 - slack), 14)]
        thong = tube(np.r_[np.array(wraps), pts], np.linspace(0.012, 0.02, 14 + 24), 6, tint=(0.42, 0.24, 0.12))
        handle = tube([foot, foot + vec(0.02, -0.25, -0.12)], 0.024, 10, tint=(0.3, 0.18, 0.08))
        self.objects["whip"] = build("whip", mat.plain(0.5, 0.4), [thong, handle])

    def dressing(self):
        s, o = self.s, self.objects
        grown = s.vines == "grown"
        o["vines"] = vine(burnt=not grown)
        if not grown:
            soot(o["back"])
        # The peg for the loose vine, and the vine.
        peg = on_wall(*PEG_AT, 0.0)
        build("peg", mat.iron(0.6), [tube([peg, peg + (0, -0.1, 0.03)], 0.014, 8)])
        if s.vine:
            v = loose_vine()
            put(v, peg + (0, -0.08, 0.0))
            o["loose vine"] = v
        # A stone corbel left of the door, where a broom's handle can rest.
        c = on_wall(BROOM_FOOT[0], BROOM_FOOT[1] + 8, 0.0)
        build("corbel", mat.stone(), [moved(stone((0.16, 0.22, 0.1), 77, 0.02, chips=4), c + (0, -0.08, 0))])
        if s.broom:
            o["broom"] = broom_laid()
        # A torch on the back wall left of the door, clear of the vine on its peg: from the door
        # it burns on bare wall, away from anything there is to take.
        t = burning(torch(60))
        put(t, on_wall(*TORCH_AT, 0.26))
        # A star chart's brass ring hanging on the left wall, for the room's trade.
        armillary(vec(-2.75, 3.1, 0.0))

    def lights(self):
        light(VIEW.pos + (0.8, -0.5, 1.6), (1, 0.72, 0.5), 150, 1.4)  # the lamplight we came by
        light((-3.6, 2.0, 4.6), (0.4, 0.56, 1.0), 200, 0.5, at=(-1.2, 4.8, 2.0), cone=40, haze=0.6)  # moonlight from a slit in the left wall
        light((-1.0, 2.6, 1.2), (0.45, 0.6, 1.0), 45, 0.8)  # cold fill toward the door
        light((1.0, 2.4, 0.9), (1, 0.62, 0.34), 40, 0.6)  # a low warm glow on the cabinet


def egg_form(r):
    return sculpt(lambda p: egg(p, (0, 0, 0), (r, r * 0.8, r)), (-r * 1.2,) * 3, (r * 1.2,) * 3, r / 4)


def armillary(foot):
    """A celestial sphere of brass rings on a turned oak stand, by the left wall."""
    stand = [tube([(0, 0, 0), (0, 0, 0.9)], (0.16, 0.05, 0.04, 0.07), 16, tint=(0.6, 0.4, 0.25))]
    wood = build("armillary stand", mat.wood(), [moved(f, foot) for f in stand])
    c = foot + (0, 0, 1.15)
    rings = [moved(ring(0.24, 0.012, n=48), c, rot) for rot in ((90, 0, 0), (90, 0, 60), (90, 0, 120), (0, 0, 0), (23, 0, 0))]
    rings.append(moved(tube([(0, 0, -0.3), (0, 0, 0.3)], 0.008, 8), c, (23, 0, 0)))
    rings.append(moved(sculpt(lambda p: egg(p, (0, 0, 0), (0.05, 0.05, 0.05)), (-0.06,) * 3, (0.06,) * 3, 0.012), c))
    brass = build("armillary", mat.brass(), rings)
    return group("armillary", wood, brass)


BROOM_HEAD = (292, 272)  # far screen: the besom thrust up into the vines left of the door
BROOM_FOOT = (277, 366)  # the handle's end, on a corbel lower down


def broom_laid():
    """The broom laid against the vines: its besom thrust up into them, the handle's end resting
    on the wall by the door."""
    handle, twigs = broom_form()
    head, foot = on_wall(*BROOM_HEAD, 0.18), on_wall(*BROOM_FOOT, 0.1)
    d = unit(foot - head)
    # Its own frame: bundle foot at the origin, handle up +z; turn +z onto the way down the wall.
    z = d
    x = unit(np.cross((0, -1, 0), z))
    y = np.cross(z, x)
    rot = np.c_[x, y, z]
    length = np.linalg.norm(foot - head)
    scale = length / 1.5
    squash = lambda f: (f[0] * (0.9, 0.9, scale), *f[1:])  # full girth, shortened to fit
    forms = [moved(squash(f), head, rot) for f in handle]
    tw = [moved(squash(f), head, rot) for f in twigs]
    return group("broom", build("broom handle", mat.wood(), forms), build("broom straw", mat.plain(0.8, 0.2), tw))


# The telescope's close-up ------------------------------------------------------------------------
# The cabinet's face seen square on, one metre off: 800 screen units a metre. The wheels are the
# game's sprites; the face shows the wells they turn in, and the eyepiece at the tube's foot.

CLOSE = Camera((0, -1.0, 0), focal=800)
CLOSE_WHEELS = [(420, 293), (673, 388), (619, 139)]
EYEPIECE_AT = (862, 158)
SPRITE_R = 0.126  # a sprite wheel's rim, metres: its knobs reach 118 of the sprite's 126 units


def close_point(x, y, out=0.0):
    return CLOSE.hit(x, y, (0, -out, 0), (0, 1, 0))


def panel(job):
    """The cabinet's face close up: dark oak in a brass frame, a well for each wheel, an engraved
    brass plate, and the eyepiece's elbow coming down from the tube above."""
    tl, br = close_point(-40, -40), close_point(1176, 680)
    w, h = br[0] - tl[0], tl[2] - br[2]
    oak = [moved(box((w, 0.06, h), 0.004, (0.34, 0.23, 0.16)), ((tl[0] + br[0]) / 2, 0.03, (tl[2] + br[2]) / 2))]
    # A moulded oak frame round the face.
    for (x0, y0, x1, y1) in ((0, 0, 1136, 26), (0, 614, 1136, 640), (0, 0, 26, 640), (1110, 0, 1136, 640)):
        a, b = close_point(x0, y0, 0.0), close_point(x1, y1, 0.0)
        oak.append(moved(box((b[0] - a[0], 0.03, a[2] - b[2]), 0.008, (0.42, 0.28, 0.19)), ((a[0] + b[0]) / 2, -0.012, (a[2] + b[2]) / 2)))
    build("close oak", mat.wood(), oak)
    brass, dark = [], []
    for k, (x, y) in enumerate(CLOSE_WHEELS):
        c = close_point(x, y, 0.0)
        brass.append(moved(ring(SPRITE_R * 1.02, 0.012, flat=0.45, n=96), c + (0, -0.012, 0), (90, 0, 0)))
        dark.append(moved(tube([(0, 0.0, 0), (0, -0.006, 0)], SPRITE_R * 1.0, 96, tint=0.025), c))
        # The axle the wheel turns on, deep in the well.
        brass.append(moved(tube([(0, 0, 0), (0, -0.02, 0)], 0.02, 20), c))
        for i, a in enumerate(np.radians(np.arange(0, 360, 360 / 24))):
            brass.append(moved(box((0.004, 0.006, 0.008), 0.001), c + vec(np.sin(a), -0.016, np.cos(a)) * (SPRITE_R * 1.06, 1, SPRITE_R * 1.06)))
    for x in range(60, 1136, 90):
        for y in (13, 627):
            brass.append(rivet(close_point(x, y, 0.03), 0.008))
    build("close brass", mat.brass(), brass)
    build("close wells", mat.plain(0.85), dark)
    # The eyepiece: the tube's elbow comes in from above, its cup facing us.
    f = close_point(*EYEPIECE_AT, 0.3)  # the cup's rim
    e = f + (0, 0.3, 0)
    up = close_point(EYEPIECE_AT[0] + 80, -160, 0.15)
    eye = [tube(spline([up, up + (0, -0.02, -0.12), e + (0, -0.1, 0.08), e + (0, -0.16, 0)], 16), 0.034, 28),
           tube([e + (0, -0.16, 0), e + (0, -0.2, 0)], 0.045, 32),
           tube([e + (0, -0.2, 0), e + (0, -0.27, 0)], (0.05, 0.054), 32)]
    for i in range(24):  # the focusing ring's knurls
        a = 2 * np.pi * i / 24
        eye.append(moved(box((0.005, 0.03, 0.01), 0.001), e + vec(0.048 * np.cos(a), -0.18, 0.048 * np.sin(a)), (0, -np.degrees(a), 0)))
    build("eyepiece", mat.brass(), [(v, f_, (0.95, 0.8, 0.55)) for v, f_, _ in eye])
    # A leather cup round the glass: a thick roll at the rim, open in the middle.
    cup = [moved(ring(0.045, 0.014, flat=1, n=40), e + (0, -0.285, 0), (90, 0, 0)),
           moved(ring(0.036, 0.01, flat=1, n=40), e + (0, -0.275, 0), (90, 0, 0))]
    build("eyecup", mat.plain(0.6, 0.3), [(v, f_, (0.07, 0.04, 0.025)) for v, f_, _ in cup])
    build("eyepiece glass", mat.plain(0.03, 1.0), [tube([e + (0, -0.262, 0), e + (0, -0.27, 0)], 0.036, 32, tint=(0.04, 0.07, 0.12))])
    light((-0.6, -0.9, 0.6), (1, 0.72, 0.48), 60, 0.5)
    light((0.9, -0.7, 0.4), (0.45, 0.6, 1.0), 30, 0.5)
    light((0.0, -1.1, -0.3), (1, 0.9, 0.8), 10, 0.8)


def wheel_sprite_rig():
    """Light from straight ahead and evenly round, so a wheel looks right at any turn."""
    light((0, -1.2, 0.0), (1, 0.86, 0.68), 70, 0.9)
    light((0.0, -0.6, 0.9), (1, 0.8, 0.6), 30, 0.5)
    light((0.0, -0.6, -0.9), (0.6, 0.7, 1.0), 18, 0.5)

