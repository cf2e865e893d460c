"""The drain at the foot of the drain-door wall, looked down into: a stone-kerbed shaft in the
flags under an iron grating, a gold coin lying on the flags beside it, and far down on the shaft's
wet floor the catapult's rope. The game draws the shaft's inside under the room's picture (cut
open by the mask), the water over it once the cask has burst, and the grating over all, its two
cross bars apart so that the saw can take the near one away."""

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from kit import files
from kit.blender import *
from mathutils import Quaternion, Vector
from spikeset import DAMP, banner_cloth, coin, damp, handsaw, horn, rope_coil, seep

SCENE = "spikedrain"
BASE = "spikedrain.jpg"
VIEW = Camera((0, 0, 0), pitch=-80, focal=700).aim(vec(0, 0, 0), 565, 318, 1.62)
WALL_Y = 0.62  # the wall's foot, just beyond the grating
DEPTH = 1.0  # from the flags down to the shaft's floor
FRAME = 0.075  # the grating's frame, flat iron seated on the kerb
BAR = 0.026  # the long bars' width


def on_grate(x, y):
    """The point of the grating's top face seen at screen (x, y)."""
    return VIEW.hit(x, y, (0, 0, 0.03))


def opening():
    """The grating's outer edge in the flags, from the bars' picture: x0, x1, y0 (near), y1."""
    near, far = on_grate(565, 458), on_grate(565, 176)
    x0, x1 = on_grate(320, 458)[0], on_grate(808, 458)[0]
    return x0, x1, near[1], far[1]


def shaft(x0, x1, y0, y1, r):
    """The stone-lined shaft under the grating: courses of chipped blocks on four sides and a
    floor of wet cobbles far down."""
    forms = []
    course = 0.17
    for k in range(int(DEPTH / course) + 1):
        z = -0.02 - course * (k + 0.5)
        for side in range(4):
            if side < 2:
                a, b, fixed = x0, x1, (y0, y1)[side]
            else:
                a, b, fixed = y0, y1, (x0, x1)[side - 2]
            n = max(2, int((b - a) / 0.28))
            edges = np.linspace(a - 0.1, b + 0.1, n + 1) + (0.07 if k % 2 else 0)
            for e0, e1 in zip(edges[:-1], edges[1:]):
                length = e1 - e0 - 0.012
                s = stone((length, 0.2, course - 0.012), r.randint(1 << 30), 0.035, 1.1, 5, 0.012)
                out = 0.1 + r.uniform(-0.008, 0.008)
                if side < 2:
                    at = ((e0 + e1) / 2, fixed + (out if side else -out), z)
                    forms.append(moved(s, at, (0, 0, 0)))
                else:
                    at = (fixed + (out if side == 3 else -out), (e0 + e1) / 2, z)
                    forms.append(moved(s, at, (0, 0, 90)))
    walls = build("shaftwalls", mat.stone(wet=True), forms)
    damp(walls, lambda p: np.outer(0.35 + 0.4 * step(-DEPTH, 0, p[:, 2]) + 0.15 * noise(p, 3, 2), DAMP) ** 0.8)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    bed = [moved(box((x1 - x0 + 0.3, y1 - y0 + 0.3, 0.1), 0.01, 0.4), (cx, cy, -DEPTH - 0.05))]
    for _ in range(70):
        size = r.uniform(0.05, 0.11)
        at = (r.uniform(x0, x1), r.uniform(y0, y1), -DEPTH - size * 0.12)
        bed.append(moved(stone((size, size * 0.8, size * 0.5), r.randint(1 << 30), 0.02, 1.2, 4, 0.01), at, (0, 0, r.uniform(0, 180))))
    floor = build("shaftfloor", mat.stone(wet=True), bed)
    damp(floor, lambda p: np.outer(0.5 + 0.25 * noise(p, 4, 2), DAMP) ** 0.7)
    return walls, floor


def kerb(x0, x1, y0, y1, r):
    """Four dressed stones round the opening, the grating's frame resting in their rebate."""
    w = 0.16
    forms = [moved(stone((x1 - x0 + 2 * w, w, 0.14), r.randint(1 << 30), 0.03, 0.8, 5), ((x0 + x1) / 2, y, -0.06))
             for y in (y0 - w / 2 + FRAME * 0.5, y1 + w / 2 - FRAME * 0.5)]
    forms += [moved(stone((w, y1 - y0 + 0.02, 0.14), r.randint(1 << 30), 0.03, 0.8, 5), (x, (y0 + y1) / 2, -0.06))
              for x in (x0 - w / 2 + FRAME * 0.5, x1 + w / 2 - FRAME * 0.5)]
    k = build("kerb", mat.stone(), forms)
    damp(k, lambda p: np.outer(0.8 + 0.2 * noise(p, 2, 2), DAMP) ** 0.7)
    return k


def grating(job, x0, x1, y0, y1):
    """The iron grating: its frame and long bars as one piece, and the two cross bars each its
    own, riveted where they cross the long bars."""
    top = 0.03
    frame = [moved(box((x1 - x0, FRAME, 0.03), 0.004, 0.9), ((x0 + x1) / 2, y, top - 0.015)) for y in (y0 + FRAME / 2, y1 - FRAME / 2)]
    frame += [moved(box((FRAME, y1 - y0 - 2 * FRAME - 0.004, 0.03), 0.004, 0.9), (x, (y0 + y1) / 2, top - 0.015)) for x in (x0 + FRAME / 2, x1 - FRAME / 2)]
    frame += [rivet((x, y, top + 0.002), 0.011) for x in (x0 + FRAME / 2, x1 - FRAME / 2) for y in np.linspace(y0 + FRAME / 2, y1 - FRAME / 2, 4)]
    xs = np.linspace(x0 + FRAME, x1 - FRAME, 8)[1:-1]
    frame += [moved(box((BAR, y1 - y0 - FRAME, 0.045), 0.005, 1.1), (x, (y0 + y1) / 2, top - 0.02)) for x in xs]
    body = build("grating", mat.iron(0.35), frame)
    cross = {}
    for name in ("clothbar.png", "clothbarbot.png"):
        rect = job.rect(SCENE, name)
        y = on_grate(rect.x, rect.y)[1]
        # the bar's ends rest on the frame, within the picture's width
        a, b = on_grate(rect.x - rect.w / 2 + 10, rect.y)[0], on_grate(rect.x + rect.w / 2 - 10, rect.y)[0]
        parts = [moved(box((b - a, 0.03, 0.026), 0.005, 1.0), ((a + b) / 2, y, top + 0.013))]
        parts += [rivet((x, y, top + 0.028), 0.01) for x in list(xs) + [a + 0.015, b - 0.015]]
        cross[name] = build("crossbar" + name[:-4], mat.iron(0.4), parts)
    return body, cross


def drain_set(job, coin_shown=False, rope="", bars=True):
    """The set. `rope` is "" (left out), "sunken" (on the shaft's floor) or "floating"."""
    reset()
    from spikeset import own_caches

    own_caches()
    VIEW.use()
    r = Rng(91)
    x0, x1, y0, y1 = opening()
    ob = {}
    # the flags round the grating, and the foot of the wall beyond
    k = 0.16 - FRAME * 0.5
    pieces = [(-3, -2.5, 3, y0 - k), (-3, y0 - k, x0 - k, WALL_Y + 0.05), (x1 + k, y0 - k, 3, WALL_Y + 0.05),
              (x0 - k, y1 + k, x1 + k, WALL_Y + 0.05)]
    for n, (a, b, c, d) in enumerate(pieces):
        fl = flagstones(a, b, c, d, 57 + n)
        damp(fl, lambda p: np.outer(0.78 + 0.22 * noise(p, 0.8, 2), DAMP) ** 0.6)
    wall = Wall((-4.0, WALL_Y), (4.0, WALL_Y), 3.0, 171)
    damp(wall.build(depth=0.4), seep)
    ob["kerb"] = kerb(x0, x1, y0, y1, r)
    ob["shaft"] = shaft(x0 + FRAME * 0.6, x1 - FRAME * 0.6, y0 + FRAME * 0.6, y1 - FRAME * 0.6, r)
    body, cross = grating(job, x0, x1, y0, y1)
    ob["grating"], ob["cross"] = body, cross
    if not bars:
        # the grating is drawn over the room as its own pictures; its shadow stays in the room
        body.visible_camera = False
        for c in cross.values():
            c.visible_camera = c.visible_shadow = False
    if coin_shown:
        c = coin()
        at = VIEW.hit(296, 258)
        put(c, at + vec(0, 0, 0.001), (4, -3, 20))
        VIEW.fit(c, job.rect(SCENE, "goldcoinpickup.jpg").grown(-20), 0.96, origin=at)
        ob["coin"] = c
    if rope:
        coil = rope_coil()
        rect = job.rect(SCENE, "ropebottom.png" if rope == "sunken" else "ropepickup.png")
        z = -DEPTH + 0.045 if rope == "sunken" else -0.5
        at = VIEW.hit(rect.x, rect.y, (0, 0, z))
        put(coil, at, (6, -4, 30))
        VIEW.fit(coil, rect.grown(-10), 0.95, origin=(0, 0, z))
        ob["rope"] = coil
    # the hall's torchlight from behind on the left, the moon's cold fill from the vent, and a
    # faint spill down the shaft
    light(vec(-1.6, -1.2, 2.2), (1, 0.6, 0.32), 60, 0.3)
    light(vec(1.8, 0.3, 1.6), (1, 0.6, 0.32), 26, 0.2)
    light(vec(-2.5, -2.5, 3.5), (0.42, 0.58, 1), 60, 1.0)
    light(vec(0.2, -1.0, 1.6), (0.85, 0.78, 0.7), 10, 0.8)
    light(vec(x0 + 0.15, y0 + 0.12, -0.15), (0.9, 0.75, 0.55), 2.0, 0.15)
    return ob


def cutout(job, name, rect, keep, exposure=1.0):
    """The things in `keep` alone, as the room's camera sees and lights them, on a clear ground:
    everything else stays in the set (its shadows and bounce) but is held out of the picture."""
    names = {o.name for o in keep} | {c.name for o in keep for c in o.children_recursive}
    for o in bpy.context.scene.objects:
        if o.type == "MESH" and o.name not in names:
            o.is_holdout = True
    w, h = job.pixels(VIEW.size)
    x0, y0, x1, y1 = job.pixels(rect.box)
    c = trace(job, ["Image"], (x0, y0, x1, y1), samples=job.samples * 3, size=(w, h), clear_glass=True)["Image"]
    alpha = c[3].clip(0, 1)
    full = np.zeros((3, h, w), "f")
    full[:, y0:y1, x0:x1] = c[:3] / np.maximum(c[3], 1e-4)
    rgb = grade(full, job.scale, exposure)[y0:y1, x0:x1]
    files.save(np.dstack([rgb, alpha * 255]), job.path(name))
    lap("cutout")


@picture("spikedrain.jpg", scene=SCENE)
def spikedrain(job):
    ob = drain_set(job, bars=False)
    VIEW.expect(ob["grating"], job.rect(SCENE, "drainbars.png"))
    background(job, BASE)


@picture("goldcoinpickup.jpg", scene=SCENE, kind="patch", base=BASE)
def coinpatch(job):
    ob = drain_set(job, coin_shown=True, bars=False)
    VIEW.expect(ob["coin"], job.rect(SCENE, "goldcoinpickup.jpg").grown(-14))
    patch(job, "goldcoinpickup.jpg", BASE, job.rect(SCENE, "goldcoinpickup.jpg"))


@picture("drainbottom.jpg", scene=SCENE, kind="patch", base=BASE)
def drainbottom(job):
    """The shaft's inside: the room's own picture there, since the room hides it under the mask."""
    rect = job.rect(SCENE, "drainbottom.jpg")
    x0, y0, x1, y1 = job.pixels(rect.box)
    under = files.load(job.path(BASE))
    files.save(under[y0:y1, x0:x1], job.path("drainbottom.jpg"))


@picture("drainmask.png", scene=SCENE, kind="mask", base=BASE)
def drainmask(job):
    """Black over the shaft, where the water and the rope beneath show; white elsewhere. The
    opening keeps a little inside the shaft's picture and fades over a few units."""
    x0, x1, y0, y1 = opening()
    inset = FRAME * 0.6 + 0.01
    corners = [(x0 + inset, y0 + inset), (x1 - inset, y0 + inset), (x1 - inset, y1 - inset), (x0 + inset, y1 - inset)]
    w, h = job.pixels(VIEW.size)
    pts = [tuple(job.pixels(VIEW.project(vec(x, y, -0.02)))) for x, y in corners]
    m = Image.new("L", (w, h), 255)
    ImageDraw.Draw(m).polygon(pts, fill=0)
    bottom = job.rect(SCENE, "drainbottom.jpg").grown(-20)
    keep = Image.new("L", (w, h), 255)
    ImageDraw.Draw(keep).rectangle(job.pixels(bottom.box), fill=0)
    a = np.maximum(np.asarray(m, "f"), np.asarray(keep, "f"))
    soft = np.asarray(Image.fromarray(a.astype("u1")).filter(ImageFilter.GaussianBlur(2.5 * job.scale)), "f")
    files.save(np.dstack([soft] * 3), job.path("drainmask.png"))
    print(f"KIT mask opening {pts}")


@picture("drainbars.png", "clothbar.png", "clothbarbot.png", scene=SCENE, kind="sprite", base=BASE)
def bars(job):
    ob = drain_set(job)
    rect = job.rect(SCENE, "drainbars.png")
    VIEW.expect(ob["grating"], rect)
    for c in ob["cross"].values():
        c.visible_camera = c.visible_shadow = False  # the long bars stay whole without them
    cutout(job, "drainbars.png", rect, [ob["grating"]])
    for name in ("clothbar.png", "clothbarbot.png"):
        c = drain_set(job)["cross"][name]
        VIEW.expect(c, job.rect(SCENE, name))
        cutout(job, name, job.rect(SCENE, name), [c])


@picture("ropebottom.png", "ropepickup.png", scene=SCENE, kind="sprite", base=BASE)
def ropes(job):
    for name, where, exposure in (("ropebottom.png", "sunken", 1.5), ("ropepickup.png", "floating", 0.9)):
        ob = drain_set(job, rope=where, bars=False)
        VIEW.expect(ob["rope"], job.rect(SCENE, name))
        cutout(job, name, job.rect(SCENE, name), [ob["rope"]], exposure)


# Things put through the grating, held over it and lit like the icons ---------------------------


def drawn(job, name):
    """The picture's own size: the layout gives a turned picture's bounds on the screen, with
    the turn, so the size is turned back out of them."""
    rect = job.rect(SCENE, name)
    turn = job.layout.entries(SCENE, name)[0].get("rotation", 0)
    if not turn:
        return rect
    c, s = abs(np.cos(np.radians(turn))), abs(np.sin(np.radians(turn)))
    w = (rect.w * c - rect.h * s) / (c * c - s * s)
    h = (rect.h * c - rect.w * s) / (c * c - s * s)
    return Rect(rect.x, rect.y, round(w), round(h))


def held(job, name, make, rotation, fill=0.94, exposure=1.1, then=None):
    """`make` builds the thing, once the scene is cleared; `then` adds to it once it is turned."""
    rect = drawn(job, name)
    print(f"KIT {name} drawn {rect.w} x {rect.h}")
    reset()
    thing = make()
    view = Camera((0, 0, 1.2), pitch=-90, focal=500, size=(rect.w, rect.h)).use()
    thing.rotation_mode = "QUATERNION"
    thing.rotation_quaternion = rotation
    if then:
        bpy.context.view_layer.update()
        thing = group("held", thing, then(thing))
    view.fit(thing, Rect(rect.w / 2, rect.h / 2, rect.w, rect.h), fill)
    icon_rig(0.9)
    light((0.0, -0.9, -0.3), (0.42, 0.58, 1), 12, 0.4)  # the cold gleam off the water below
    sprite(job, name, exposure=exposure, size=job.pixels((rect.w, rect.h)))


def turned(axis_to, spin=0, about=(0, 0, 1)):
    """The rotation taking a thing's `about` axis to `axis_to` (sprite camera: x right, y up the
    picture, z toward the eye), after spinning it `spin` degrees about that axis."""
    return Vector(about).rotation_difference(Vector(axis_to).normalized()) @ Quaternion(about, np.radians(spin))


def caught_rope(hooked):
    """The wet rope caught over the lowest point of the hook, a bight of it and both its ends
    hanging below, dripping (sprite camera: y is up the picture)."""
    body = next(o for o in hooked.children_recursive if o.name.startswith("hornbody"))
    p = world_points(body)
    low = p[np.argmin(p[:, 1])]
    x, y, z = low
    bight = spline([(x - 0.05, y + 0.04, z + 0.03), (x - 0.03, y - 0.02, z + 0.04), (x, y - 0.1, z + 0.03),
                    (x + 0.04, y - 0.02, z + 0.01), (x + 0.06, y + 0.03, z - 0.02)], 40)
    ends = [spline([(x - 0.05, y + 0.04, z + 0.03), (x - 0.07, y - 0.1, z), (x - 0.05, y - 0.24, z - 0.01), (x - 0.07, y - 0.34, z)], 30),
            spline([(x + 0.06, y + 0.03, z - 0.02), (x + 0.05, y - 0.12, z - 0.01), (x + 0.08, y - 0.27, z)], 30)]
    tint = (0.45, 0.33, 0.2)
    strands = [tube(q, 0.02, 8, tint=tint) for q in [bight] + ends]
    drips = [moved(sculpt(lambda q: egg(q, (0, 0, 0), (0.009, 0.012, 0.009)), (-0.013,) * 3, (0.013,) * 3, 0.003), e[-1] - (0, 0.03, 0))
             for e in ends]
    return group("caughtrope", build("hookedrope", mat.plain(0.45, 0.4), strands),
                 build("ropedrips", mat.plain(0.04, 0.9), [(v, f, (0.5, 0.55, 0.55)) for v, f, _ in drips]))


@picture("hornuse.png", "hornuserope.png", scene=SCENE, kind="sprite")
def hornuse(job):
    for name, rope in (("hornuse.png", False), ("hornuserope.png", True)):
        # the horn's plane turned edge-on a little, its bell up and the curl hanging
        held(job, name, lambda: group("hookedhorn", horn()), Quaternion((0, 1, 0), np.radians(52)) @ Quaternion((0, 0, 1), np.radians(105)),
             0.96, then=caught_rope if rope else None)


@picture("clothdrip.png", scene=SCENE, kind="sprite")
def clothdrip(job):
    """The piece of banner, soaked and dripping, held by a corner."""
    held(job, "clothdrip.png", lambda: group("dripping", banner_cloth(wet=True)), turned((0.1, -0.6, 0.8), 35), 0.92)


@picture("sawuse.png", scene=SCENE, kind="sprite")
def sawuse(job):
    """The saw tilted to cut, its teeth down on the bar."""
    held(job, "sawuse.png", lambda: group("sawing", handsaw()), Quaternion((0, 0, 1), np.radians(-26)) @ Quaternion((1, 0, 0), np.radians(-20)), 0.95)


@picture("chaliceuse.png", scene=SCENE, kind="sprite")
def chaliceuse(job):
    """The chalice on its side, its mouth to the left; the game tips it in at the gap."""
    import os
    import sys

    sys.path.append(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "graveyard"))
    from rooms.graveyard import graveyardset as gy

    held(job, "chaliceuse.png", lambda: group("dipped", gy.chalice()), turned((-1, 0.05, 0.3), 0, (0, 0, 1)), 0.94)


@picture("background_water.jpg", scene=SCENE, kind="sprite")
def background_water(job):
    """Dark water far down the shaft, broken light on its ripples: the game lays two of it, faint,
    over the shaft's floor and swells them in turn."""
    rect = job.rect(SCENE, "background_water.jpg")
    w, h = job.pixels((rect.w, rect.h))
    y, x = np.mgrid[0:h, 0:w] / max(w, h)
    p = np.c_[x.ravel() * 6, y.ravel() * 6, np.zeros(x.size)]
    swell = noise(p, 0.35, 3).reshape(h, w)
    fine = noise(p + 5, 1.2, 3).reshape(h, w)
    glint = 0.6 * np.clip((np.sin((swell * 7 + fine * 2) * np.pi) - 0.6) / 0.4, 0, 1) ** 1.5
    base = np.array((0.09, 0.16, 0.15))
    rgb = base[None, None] * (0.7 + 0.6 * fine[..., None]) + glint[..., None] * np.array((0.75, 0.85, 0.8))
    files.save((rgb.clip(0, 1) ** (1 / 1.6)) * 255, job.path("background_water.jpg"))
