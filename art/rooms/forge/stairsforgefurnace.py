"""The furnace close up: the round furnace in the middle, its iron top seen a little from above;
the steam pipe leaving its left flank and climbing past a crack the size of a bracelet; the lever
on its right. The same furnace as the hub's, seen nearer: the set is the forge's own, with the
near pipe and the lever built here, where they are seen and move.

Over the picture: the furnace's flare (the fire roaring up behind the mouth), the lever in six
steps of its pull, the top opened once its lock has given way, a candle standing in it and
melting down in the flare, and the bracelet clamped over the crack."""

import bmesh

from forgeset import EMBER, FURNACE, HUB, D, Forge, State
from kit.blender import *

SCENE = "stairsforgefurnace"
BASE = "stairsforgefurnace.jpg"
H = 1.2  # the furnace's height, as the set builds it
PIVOT = (816, 280)  # where the lever turns, on screen
REST, PULLED = 4.0, 30.0  # the lever's lean from upright, degrees clockwise


def furnace_foot():
    base = HUB.hit(FURNACE[0], FURNACE[1], (0, D - 0.65, 0), (0, 1, 0))
    base[2] = 0
    edge = HUB.hit(FURNACE[0] + FURNACE[2] / 2, FURNACE[1], (0, D - 0.65, 0), (0, 1, 0))
    return base, abs(edge[0] - base[0]) * 0.92


def near_camera():
    """Looking down a little on the furnace: its top's middle where the opened top's picture
    has it, its foot at the bottom of the furnace's touch area."""
    base, R = furnace_foot()
    return Camera((0, 0, 1.9), 0, -34, 760).frame(base + (0, 0, H + 0.07), (614, 140),
                                                  base + (0, -R, 0), (622, 452), 3.0)


NEAR = near_camera()


def cut(ob, drop):
    """Removes the vertices of a set mesh where `drop(local points)` holds."""
    bm = bmesh.new()
    bm.from_mesh(ob.data)
    p = np.array([v.co for v in bm.verts])
    gone = drop(p)
    bmesh.ops.delete(bm, geom=[v for v, g in zip(bm.verts, gone) if g], context="VERTS")
    bm.to_mesh(ob.data)
    bm.free()
    print("KIT cut", ob.name, int(gone.sum()), "of", len(p))


def crack():
    """A burst split in the front of the pipe, black and gaping, the metal's lips turned out, a
    crust of pale scale left round it by the steam and a dark wet run below; in the xz plane
    facing -y, its middle at the origin."""
    r = Rng(3)
    z = np.linspace(-0.03, 0.03, 9)
    x = 0.005 * r.uniform(-1, 1, 9)
    width = np.r_[0.002, 0.006, 0.011, 0.014, 0.016, 0.013, 0.01, 0.006, 0.002]
    slit = tube(np.c_[x, 0 * z, z], width, 8, flat=0.35, tint=0.004)
    lips = [tube(np.c_[x + s * width * 1.05, -0.002 + 0 * z, z], width * 0.35 + 0.001, 6, tint=vec(0.5, 0.26, 0.16))
            for s in (-1, 1)]
    crust = []
    for _ in range(26):
        a, d = r.uniform(0, 2 * np.pi), r.uniform(0.012, 0.05)
        crust.append(moved(box((0.012, 0.004, 0.01) * r.uniform(0.6, 1.6, 3), 0.002,
                               vec(0.75, 0.73, 0.66) * r.uniform(0.55, 1.0)),
                           (np.cos(a) * d * 0.7, 0.001, np.sin(a) * d + 0.01), (0, r.uniform(0, 90), 0)))
    run = [moved(box((0.014, 0.003, 0.11), 0.002, vec(0.12, 0.07, 0.05)), (0.003, 0.002, -0.085))]
    return group("crackall", build("crack", mat.plain(0.9), [slit]), build("cracklips", mat.brass(), lips),
                 build("scale", mat.plain(0.85), crust), build("crackrun", mat.plain(0.3), run))


class Furnace:
    """The forge set seen from the furnace close-up, with its near pipe and lever."""

    def __init__(self, job, opentop=False, bracelet=False, flare=False):
        reset()
        NEAR.use()
        self.forge = Forge(job, State(), NEAR)
        self.base, self.R = furnace_foot()
        objects = self.forge.objects
        # The hub's pipe climbs over the furnace's top toward the jar; from here the pipe is the
        # near one below, and the hub's lever is replaced by the one that moves.
        objects["pipe"].hide_render = True
        bpy.data.objects["levergrip"].hide_render = True
        R = self.R
        cut(bpy.data.objects["furnaceiron"], lambda p: p[:, 0] > R + 0.05)
        if opentop:
            cut(bpy.data.objects["furnaceiron"], lambda p: (np.hypot(p[:, 0], p[:, 1]) < 0.075) & (p[:, 2] > H + 0.05))
            self.cavity()
        self.pipe(bracelet)
        self.lever = self.build_lever()
        self.lights(flare)

    def at(self, x, y, ahead=0.0):
        """The point seen at x, y on the upright plane `ahead` metres before the furnace's axis."""
        return NEAR.hit(x, y, self.base + (0, -ahead, 0), (0, 1, 0))

    def cavity(self):
        """The top opened: the lock's square well, black and hot at its floor, in an iron frame."""
        side = 0.246
        top = self.base + (0, 0, H + 0.064)
        frame = [moved(box((side + 0.05, 0.025, 0.014), 0.004), top + (0, s * (side + 0.025) / 2, 0)) for s in (-1, 1)]
        frame += [moved(box((0.025, side, 0.014), 0.004), top + (s * (side + 0.025) / 2, 0, 0)) for s in (-1, 1)]
        build("cavityframe", mat.iron(0.3), frame)
        well = build("cavity", mat.plain(0.95), [moved(box((side, side, 0.003), 0.001, 0.012), top)])
        # Open, the well shows the fire's glow through the grate at its floor.
        ember = build("cavityember", mat.glow(), [moved(box((side * 0.86, side * 0.86, 0.002), 0.001, vec(*EMBER) * 1.6),
                                                         top + (0, 0, 0.0025))]
                      + [moved(box((0.012, side * 0.9, 0.003), 0.001, 0.02), top + (x, 0, 0.004))
                         for x in np.linspace(-side * 0.36, side * 0.36, 5)])
        ember.visible_shadow = well.visible_shadow = False
        self.top = top
        NEAR.expect(well, self.forge.job.rect(SCENE, "furnacetoprevealafar.jpg"))

    def pipe(self, bracelet):
        """Out of the furnace's left flank, along and up past the crack, out of the picture."""
        R, b = self.R, self.base
        crack_at = self.at(360, 286, R + 0.25)
        x, y = crack_at[0], crack_at[1]
        elbow_z = self.at(360, 392, R + 0.25)[2]
        into = b + (-R * 0.8, -R * 0.45, elbow_z)
        path = spline([(x, y, elbow_z + 3.0), (x, y, elbow_z + 0.12), (x + 0.03, y, elbow_z + 0.02),
                       (x + 0.15, y + 0.02, elbow_z), into], 60)
        r = 0.058
        parts = [tube(path, r, 18, tint=0.9)]
        # Collars at the joints, and the flange where it goes into the stone.
        for t in (4, 20, 44):
            d = unit(path[t + 1] - path[t - 1])
            parts.append(tube([path[t] - d * 0.025, path[t] + d * 0.025], r + 0.014, 18))
        d = unit(into - path[-8])
        parts.append(tube([into - d * 0.16, into - d * 0.12], r + 0.04, 18))
        pipe = build("nearpipe", mat.brass(), [(v, f, np.broadcast_to(vec(1.0, 0.55, 0.42) * 0.9, v.shape)) for v, f, _ in parts])
        self.forge.objects["nearpipe"] = pipe
        front = vec(x, y - r + 0.002, crack_at[2])
        put(crack(), front, scale=2.0)
        # A bracket holding it to the wall behind.
        build("pipebracket", mat.iron(0.6), [moved(box((0.05, D - y, 0.04), 0.006), (x, (y + D) / 2, crack_at[2] + 0.45))])
        if bracelet:
            self.bracelet(vec(x, y, crack_at[2]), r)

    def bracelet(self, at, r):
        """The gold bracelet sprung round the pipe over the crack, its red stones to the front."""
        import os
        import sys

        import rooms.stairs.stairsset as stairs

        sys.path.insert(0, os.path.dirname(stairs.__file__))  # the statue's parts import their set plainly
        from rooms.stairs.statueparts import bracelet_form

        ob = bracelet_form()
        s = (r + 0.012) / 0.045
        put(ob, at, (0, 12, 0))
        ob.scale = (s, s, s * 2.6)  # spread into a cuff: the band covers the split
        self.forge.objects["bracelet"] = ob

    def build_lever(self):
        """A long iron lever on a pivot bolt through a strap on the furnace's right flank, a wooden
        grip at its top end; behind it an iron quadrant, notched along its arc, that the bar
        swings across as it is pulled over to the right."""
        pin = self.at(*PIVOT, self.R * 0.2)
        side = self.base + (self.R * 0.9, -self.R * 0.2, pin[2])
        top = self.at(PIVOT[0], 96, self.R * 0.2)
        L = top[2] - pin[2]
        # The strap from the furnace to the pivot, and the quadrant on two stays above it.
        span = np.radians(np.linspace(REST - 9, PULLED + 9, 24))
        rq = L * 0.46
        arc = [pin + (rq * np.sin(a), 0.03, rq * np.cos(a)) for a in span]
        teeth = [moved(box((0.03, 0.034, 0.045), 0.005), pin + ((rq + 0.03) * np.sin(a), 0.03, (rq + 0.03) * np.cos(a)),
                       (0, np.degrees(a), 0)) for a in np.radians(np.linspace(REST - 4, PULLED + 4, 6))]
        stays = [tube([pin + (0, 0.03, 0), arc[k]], 0.022, 6) for k in (0, len(arc) - 1)]
        build("leverbracket", mat.iron(0.45), [
            moved(box((np.linalg.norm(pin - side) + 0.06, 0.07, 0.09), 0.01), (side + pin) / 2 + (0, 0.03, 0)),
            tube(np.array(arc), 0.028, 8, flat=0.55), *teeth, *stays,
            tube([pin + (0, -0.02, 0), pin + (0, 0.07, 0)], 0.05, 16)])
        # The bar itself, flat iron, a little past the pivot below; a latch block where it
        # crosses the quadrant; the bolt through it.
        arm = build("leverarm", mat.iron(0.3), [
            moved(box((0.075, 0.034, L * 0.78 + 0.09), 0.008), (0, -0.035, (L * 0.78 - 0.09) / 2)),
            moved(box((0.1, 0.05, 0.06), 0.01), (0, -0.035, rq)),
            tube([(0, -0.08, 0), (0, -0.02, 0)], 0.045, 14),
            moved(ring(0.04, 0.008, flat=0.8, n=16), (0, -0.081, 0), (90, 0, 0)),
            tube([(0, -0.035, L * 0.74), (0, -0.035, L * 0.78)], 0.05, 12)])
        grip = build("levergripnear", mat.wood(), [
            tube([(0, -0.035, L * 0.78), (0, -0.035, L * 0.97)], (0.044, 0.05, 0.044), 14, tint=(0.45, 0.28, 0.16))])
        cap = build("levercap", mat.iron(0.3), [tube([(0, -0.035, L * 0.97), (0, -0.035, L * 1.0)], (0.046, 0.03), 12)])
        lever = group("lever", arm, grip, cap)
        lever.location = pin
        self.set_lever(lever, 0)
        return lever

    def set_lever(self, lever, k):
        """Step k of the pull, 0 at rest to 1 pulled right over."""
        t = 0.5 - 0.5 * np.cos(np.pi * k)
        lever.rotation_euler = (0, np.radians(REST + (PULLED - REST) * t), 0)
        bpy.context.view_layer.update()

    def lights(self, flare):
        """Seen this near, the fire at rest burns low, a deep orange in the mouth, so that the
        flare of a pull shows: the fire roaring up yellow-white, its light thrown out over the
        mouth's stones and the floor before it."""
        b, R = self.base, self.R
        mouth = self.forge.mouth
        for o in bpy.data.objects:
            if o.type == "LIGHT" and np.linalg.norm(vec(*o.location) - mouth) < 0.3:
                o.data.energy *= 2.2 if flare else 0.35
        fire = bpy.data.objects["furnacefire"]
        tint = fire.data.attributes["tint"].data
        t = np.empty(len(tint) * 3, "f")
        tint.foreach_get("vector", t)
        t = t.reshape(-1, 3) * ((2.0, 2.4, 3.0) if flare else (0.3, 0.2, 0.12))
        tint.foreach_set("vector", t.astype("f").ravel())
        fire.data.update()
        # The fire seen nearer: its glow spilling from the mouth onto the floor and the pipe.
        light(b + (0, -R - 0.35, 0.45), EMBER, 70 * (5.0 if flare else 0.7), 0.25, haze=0.5)
        light(b + (-R - 0.6, -R - 0.9, 1.6), (1, 0.75, 0.55), 25, 0.7)
        if flare:
            fire.scale = (1.15, 1.0, 1.35)
            light(b + (0, -R * 0.4, 0.5), (1, 0.72, 0.35), 600, 0.2, haze=1.0)
            light(b + (0, -R - 0.6, 0.3), (1, 0.62, 0.3), 160, 0.35)


def candle_at(furnace, stage):
    """Stage 1 stands whole; 2 and 3 sag and run, shorter; 4 is a cake of wax in the dish."""
    from rooms.stairs.stairsset import candle_form

    s = 2.1
    at = furnace.top + (0, 0.0, -0.004)
    c = put(candle_form(), at, (0, 0, 100), s)  # the dish's handle to the back
    wax = next(o for o in c.children if o.name.startswith("candle") and o.type == "MESH")
    wick = next(o for o in c.children if o.name.startswith("wick"))
    keep = (1.0, 0.72, 0.42, 0.0)[stage - 1]
    if keep < 1:
        wax.scale = (1 + 0.25 * (1 - keep), 1 + 0.25 * (1 - keep), max(keep, 0.02))
        wick.location.z -= 0.2 * (1 - keep)
        wick.hide_render = keep == 0
        r = Rng(10 + stage)
        pool = [sculpt(lambda p: egg(p, vec(0, 0, 0.02), (0.06, 0.06, 0.008 + 0.012 * (1 - keep))),
                       vec(-0.07, -0.07, 0.0), vec(0.07, 0.07, 0.05), 0.003,
                       lambda v: np.tile(vec(0.85, 0.78, 0.6), (len(v), 1)))]
        for k in range(int(6 * (1 - keep)) + (2 if keep else 0)):
            a = r.uniform(0, 2 * np.pi)
            # Runs down the sagging wax's side, from just under its top to the dish.
            h, w = 0.17 * keep, 0.024 * (1 + 0.25 * (1 - keep)) + 0.002
            pool.append(sculpt(lambda p, a=a, h=h, w=w: rod(p, vec(w * np.cos(a), w * np.sin(a), h),
                                                              vec((w + 0.004) * np.cos(a), (w + 0.004) * np.sin(a), 0.02), 0.005),
                               vec(-0.04, -0.04, 0.0), vec(0.04, 0.04, 0.25), 0.003,
                               lambda v: np.tile(vec(0.85, 0.78, 0.6), (len(v), 1))))
        run = build("candlerun", mat.plain(0.45), pool)
        run.parent = c
    bpy.context.view_layer.update()
    return c


@picture("stairsforgefurnace.jpg", scene=SCENE)
def furnace(job):
    Furnace(job)
    background(job, BASE)


@picture("furnacelight.jpg", scene=SCENE, kind="patch", base=BASE)
def flare(job):
    """The fire roaring up behind the mouth as the lever is pulled."""
    Furnace(job, flare=True)
    patch(job, "furnacelight.jpg", BASE, job.rect(SCENE, "furnacelight.jpg"), feather=30)


@picture("furnaceanim{1-6}.jpg", scene=SCENE, kind="clip", base=BASE)
def lever(job):
    f = Furnace(job)
    rect = job.rect(SCENE, "furnaceanim1.jpg")
    for k in range(6):
        f.set_lever(f.lever, k / 5)
        NEAR.expect(f.lever, rect)
        patch(job, f"furnaceanim{k + 1}.jpg", BASE, rect, feather=10)


@picture("furnacetoprevealafar.jpg", scene=SCENE, kind="patch", base=BASE)
def opentop(job):
    Furnace(job, opentop=True)
    patch(job, "furnacetoprevealafar.jpg", BASE, job.rect(SCENE, "furnacetoprevealafar.jpg"), feather=12)


@picture("candlemeltanim{1-4}.jpg", scene=SCENE, kind="clip", base=BASE)
def candles(job):
    """Over the opened top: the candle, melting in two steps, and the cake of wax it leaves."""
    rect = job.rect(SCENE, "candlemeltanim1.jpg")
    for stage in range(1, 5):
        f = Furnace(job, opentop=True)
        c = candle_at(f, stage)
        NEAR.expect(c, rect)
        patch(job, f"candlemeltanim{stage}.jpg", BASE, rect, feather=8)


@picture("braceletplaced.jpg", scene=SCENE, kind="patch", base=BASE)
def bracelet(job):
    f = Furnace(job, bracelet=True)
    rect = job.rect(SCENE, "braceletplaced.jpg")
    NEAR.expect(f.forge.objects["bracelet"], rect)
    patch(job, "braceletplaced.jpg", BASE, rect, feather=8)
