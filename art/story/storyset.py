"""What the story's pictures share: the hooded prisoner, the sorcerer's spire, the night skies,
and the outputs that cut a figure or a foreground out of a rendered frame.

The prisoner is one sculpted figure in a worn wool cloak and a deep hood, seen from behind or at a
distance, so that the player fills in the face; poses turn the head and raise an arm.
"""

from functools import lru_cache

from kit import files
from kit.blender import *
from kit.blender.output import ALL_PASSES, denoise, grade, haze, lap, trace

WOOL = (0.12, 0.095, 0.075)


# Materials ---------------------------------------------------------------------------------------


@lru_cache(None)
def wool():
    """Coarse wool: the colour in the tint, a fine woven bump, no shine."""
    g = mat.Graph()
    n = g.noise(240, 3, 0.6, (1, 1, 0.3))
    return g.finish(g.ramp(n, (0.3, 0.75), (0.7, 1.1)), (0.1, 0.08, 0.065), n, 0.0012, 0.95, 0, 0.1)


@lru_cache(None)
def sky(top, horizon, glow=(0, 0, 0), band=0.0, stars=0.0):
    """An emitting backdrop: a gradient up its z from `horizon` to `top`, a glow and streaked
    cloud near its foot, and stars, for what lies beyond a window or a gateway."""
    g = mat.Graph()
    g.material.cycles.sample_as_light = False
    co = g("TexCoord", out="Object")
    z = g("SeparateXYZ", {0: co}, out=2)
    up = g("MapRange", {0: z, 1: 0.0, 2: 1.0})
    grad = g("MixRGB", {0: up, 1: (*horizon, 1), 2: (*top, 1)})
    cloud = g.noise(1.6, 6, 0.62, (0.35, 1, 1.6), 0.5)
    streak = g.ramp(cloud, (0.42, 0.0), (0.66, 1.0))
    low = g("MapRange", {0: z, 1: 0.5, 2: 0.0})
    glowing = g("MixRGB", {0: g("Math", {0: streak, 1: low}, operation="MULTIPLY"), 1: grad,
                           2: (*glow, 1)})  # fmt: skip
    if band:
        glowing = g("MixRGB", {0: band, 1: glowing, 2: (*glow, 1)}, blend_type="ADD")
    if stars:
        dots = g("TexVoronoi", {"Vector": co, "Scale": 90}, out=0)
        spark = g.ramp(dots, (0.0, 1.0), (0.04, 0.0))
        spark = g("Math", {0: spark, 1: g("MapRange", {0: z, 1: 0.3, 2: 1.0})}, operation="MULTIPLY")
        glowing = g("MixRGB", {0: g("Math", {0: spark, 1: stars}, operation="MULTIPLY"),
                               1: glowing, 2: (1, 0.95, 0.85, 1)}, blend_type="ADD")  # fmt: skip
    return g("OutputMaterial", {0: g("Emission", {0: glowing})})


def backdrop(material, centre, facing_yaw, width, height):
    """A flat emitting sheet standing upright at `centre`, its face turned toward `facing_yaw`
    (degrees, the direction the camera looks), its object z running 0 at the foot to 1 at the top."""
    v = np.array([(x, 0, z) for z in np.linspace(0, 1, 2) for x in (-0.5, 0.5)], float)
    form = (v, np.array([[0, 1, 3, 2]]), 1)
    ob = build("sky", material, [form], 0)
    ob.scale = (width, 1, height)
    ob.location = centre
    ob.rotation_euler = (0, 0, np.radians(-facing_yaw))
    ob.visible_shadow = False
    return ob


# The prisoner ------------------------------------------------------------------------------------


def _hood_space(p, turn_deg, tilt_deg):
    """Points in the frame of the head, which turns about the neck."""
    neck = vec(0, 0, 1.45)
    m = turn(x=tilt_deg, z=turn_deg)
    return (p - neck) @ m + neck


def prisoner_field(p, look=(0, 0), arm=None, cloak=1.0):
    """A hooded figure 1.75 m tall facing -y, standing at the origin. `look` turns the head
    (degrees left, degrees up); `arm` is the right hand's point when it is raised."""
    x, y, z = p[..., 0], p[..., 1], p[..., 2]
    # The cloak's half width and depth by height: wide at the hem, drawn in at the belt,
    # out again over the shoulders.
    a = np.interp(z, (0, 0.5, 1.0, 1.22, 1.4), (0.3, 0.25, 0.2, 0.23, 0.235)) * cloak
    b = np.interp(z, (0, 0.5, 1.0, 1.22, 1.4), (0.21, 0.17, 0.13, 0.14, 0.13))
    ang = np.arctan2(y, x)
    folds = 0.02 * np.sin(ang * 8 + 2.5 * noise(p, (3, 3, 0.8))) * step(1.2, 0.1, z)
    folds = folds + 0.006 * np.sin(ang * 23 + 4 * noise(p, 4)) * step(1.35, 0.8, z)
    body = (np.sqrt((x / a) ** 2 + (y / b) ** 2) - 1) * np.minimum(a, b) + folds
    hem = -z + 0.03 + 0.03 * noise(p, (7, 7, 1))
    body = np.maximum(body, np.maximum(hem, z - 1.4))
    shoulders = melt(
        0.06,
        egg(p, vec(-0.15, 0.01, 1.33), (0.12, 0.12, 0.09)),
        egg(p, vec(0.15, 0.01, 1.33), (0.12, 0.12, 0.09)),
        egg(p, vec(0, 0.01, 1.36), (0.14, 0.12, 0.1)),
    )
    belt = rod(p, vec(-0.3, 0, 1.0), vec(0.3, 0, 1.0), 0.02)
    belt = np.maximum(belt, (np.sqrt((x / 0.205) ** 2 + (y / 0.135) ** 2) - 1) * 0.13 - 0.012)
    parts = [body, shoulders]
    # The arms hang inside the sleeves, just proud of the cloak.
    for s in (-1, 1):
        if arm is not None and s == 1:
            continue
        parts.append(rod(p, vec(0.22 * s, 0.01, 1.33), vec(0.25 * s, -0.02, 0.98), 0.058))
        parts.append(rod(p, vec(0.25 * s, -0.02, 0.98), vec(0.23 * s, -0.07, 0.78), 0.05))
    if arm is not None:
        hand = vec(*arm)
        elbow = vec(0.25, -0.04, 1.35) + (hand - vec(0.22, 0, 1.38)) * 0.5 + (0.08, 0, -0.04)
        parts += [
            rod(p, vec(0.2, 0.0, 1.36), elbow, 0.062),
            rod(p, elbow, hand, 0.052),
            egg(p, hand, (0.045, 0.045, 0.055)),
        ]
    q = _hood_space(p, *look)
    hood = melt(
        0.04,
        egg(q, vec(0, 0.02, 1.6), (0.112, 0.135, 0.15)),
        rod(q, vec(0, 0.07, 1.66), vec(0, 0.13, 1.6), 0.04),
        rod(q, vec(0, 0.0, 1.44), vec(0, 0.02, 1.54), 0.075),
    )
    # The cowl: the hood's cloth lying in a soft collar over the shoulders.
    cowl = egg(p, vec(0, 0.03, 1.42), (0.2, 0.16, 0.06)) + 0.008 * np.sin(ang * 7)
    hood = carve(0.02, hood, egg(q, vec(0, -0.14, 1.55), (0.09, 0.09, 0.115)))
    face = egg(q, vec(0, -0.03, 1.56), (0.085, 0.1, 0.11))
    return np.minimum(melt(0.04, *parts, hood, cowl), belt), face


def prisoner(look=(0, 0), arm=None, cell=0.008, seed=1):
    """The figure, built, facing -y. Returns the group (cloak and the face in the hood's shade)."""
    off = Rng(seed).uniform(0, 30, 3)

    def cloak(p):
        return prisoner_field(p, look, arm)[0]

    def shade(v):
        n = noise(v + off, (4, 4, 1.2), 3)
        c = np.array(WOOL) * (0.8 + 0.45 * n)[:, None]
        # Dust and wear at the hem, a little lighter.
        return c * (1 + 0.5 * step(0.25, 0.0, v[:, 2]))[:, None]

    lo, hi = (-0.4, -0.32, -0.02), (0.4, 0.3, 1.82)
    if arm is not None:
        hi = (max(0.4, arm[0] + 0.12), 0.3, max(1.82, arm[2] + 0.12))
    robe = build("prisoner", wool(), [sculpt(cloak, lo, hi, cell, shade)])
    face = sculpt(lambda p: prisoner_field(p, look, arm)[1], (-0.12, -0.18, 1.4), (0.12, 0.1, 1.72),
                  cell, lambda v: np.tile(vec(0.3, 0.2, 0.15), (len(v), 1)))  # fmt: skip
    skin = build("face", mat.plain(0.7), [face])
    return group("figure", robe, skin)


# The spire ---------------------------------------------------------------------------------------


def spire(length=1.6, broken=False):
    """The sorcerer's staff: a black iron shaft wound with brass, its head a brass crown that holds
    the orb. Built upright from its foot at the origin; returns (group, orb point)."""
    iron = [tube(np.linspace((0, 0, 0), (0, 0, length), 12), (0.016, 0.02, 0.018))]
    brass = []
    for k in range(7):
        z = 0.2 + k * (length - 0.45) / 6
        brass.append(moved(ring(0.021, 0.006), (0, 0, z)))
    top = length + 0.09
    for a in range(0, 360, 72):
        r = np.radians(a)
        prong = [(0.02 * np.cos(r), 0.02 * np.sin(r), length - 0.02),
                 (0.07 * np.cos(r), 0.07 * np.sin(r), top - 0.02),
                 (0.035 * np.cos(r), 0.035 * np.sin(r), top + 0.08)]  # fmt: skip
        brass.append(tube(spline(prong, 12), (0.01, 0.008, 0.004)))
    brass.append(moved(ring(0.05, 0.009), (0, 0, length + 0.01)))
    parts = [build("spireiron", mat.iron(0.25), iron), build("spirebrass", mat.brass(), brass)]
    return group("spire", *parts), vec(0, 0, top)


@lru_cache(None)
def ember(colour=(1.0, 0.12, 0.05), strength=30.0):
    g = mat.Graph()
    return g("OutputMaterial", {0: g("Emission", {0: (*colour, 1), 1: strength})})


# Outputs -----------------------------------------------------------------------------------------


def held_out(keep):
    """Makes every mesh but `keep` (and their children) a holdout; returns a function that undoes it."""
    names = {ob.name for ob in keep} | {c.name for ob in keep for c in ob.children_recursive}
    changed = []
    for ob in bpy.context.scene.objects:
        if ob.type == "MESH" and ob.name not in names and not ob.is_holdout:
            ob.is_holdout = True
            changed.append(ob)
    return lambda: [setattr(ob, "is_holdout", False) for ob in changed]


def coverage(job, objects, samples=6):
    """0..1: how much of each pixel of the frame `objects` cover, seen from the active camera."""
    undo = held_out(objects)
    alpha = trace(job, ["Image"], samples=samples)["Image"][3].clip(0, 1)
    undo()
    return alpha


def cutout(job, name, base, rect, alpha):
    """A PNG of `rect` of the finished `base`, clear where `alpha` (the whole frame's) is 0: a part
    of the picture lifted out to lie over what the game draws between."""
    under = files.load(job.path(base))[..., :3]
    x0, y0, x1, y1 = job.pixels(rect.box)
    a = alpha[y0:y1, x0:x1, None]
    files.save(np.dstack([under[y0:y1, x0:x1], a * 255]), job.path(name))


def framed(job, name, exposure=1.0, keep_alpha=False):
    """The kit's background, and the frame's coverage: (alpha) where nothing but the backdrop shows
    the alpha is 0, so a mask can be cut from it."""
    lap("build")
    p = trace(job, ALL_PASSES)
    lap("trace")
    colour = denoise(p)
    air = haze(p, job.scale)
    np.savez(job.passes(name), colour=colour, air=air, exposure=exposure)
    files.save(grade(colour + air, job.scale, exposure), job.path(name))
    lap("haze and grade")
    return p["Image"][3].clip(0, 1)


def save_mask(job, name, alpha):
    """A greyscale mask of the frame: white where the picture shows, black where it is cut."""
    from PIL import Image

    size = job.pixels(Camera.active.size)
    a = Image.fromarray((alpha * 255).clip(0, 255).astype("u1")).resize(size, Image.LANCZOS)
    m = np.array(a, float)
    files.save(np.dstack([m] * 3), job.path(name))


# The sorcerer ------------------------------------------------------------------------------------


def sleeve(p, a, b, r0, r1):
    """A bell sleeve from `a` to `b`, widening from r0 to r1, open at the wrist."""
    a, b = vec(*a), vec(*b)
    d = b - a
    t = np.clip((p - a) @ d / (d @ d), 0, 1)
    r = r0 + (r1 - r0) * t**1.5
    return np.linalg.norm(p - a - t[..., None] * d, axis=-1) - r


def sorcerer_field(p, reach, lift):
    """A tall robed figure facing -y: a robe that pools on the floor, a high pointed hood, the right
    arm raised to `lift` and the left stretched out to `reach` in wide sleeves."""
    x, y, z = p[..., 0], p[..., 1], p[..., 2]
    a = np.interp(z, (0, 0.3, 1.0, 1.3, 1.5), (0.4, 0.3, 0.22, 0.24, 0.24))
    b = np.interp(z, (0, 0.3, 1.0, 1.3, 1.5), (0.34, 0.22, 0.14, 0.15, 0.13))
    ang = np.arctan2(y, x)
    folds = 0.022 * np.sin(ang * 7 + 2 * noise(p, (3, 3, 0.7))) * step(1.2, 0.0, z)
    body = (np.sqrt((x / a) ** 2 + (y / b) ** 2) - 1) * np.minimum(a, b) + folds
    body = np.maximum(body, np.maximum(-z, z - 1.5))
    shoulders = melt(0.06, egg(p, vec(-0.16, 0, 1.44), (0.12, 0.12, 0.09)),
                     egg(p, vec(0.16, 0, 1.44), (0.12, 0.12, 0.09)))  # fmt: skip
    parts = [body, shoulders]
    for shoulder, hand in (((0.2, 0, 1.45), lift), ((-0.2, 0, 1.45), reach)):
        hand = vec(*hand)
        elbow = (vec(*shoulder) * 0.55 + hand * 0.45) + (0, 0.05, -0.06)
        parts.append(sleeve(p, shoulder, elbow, 0.065, 0.075))
        parts.append(sleeve(p, elbow, hand - unit(hand - elbow) * 0.05, 0.075, 0.13))
        parts.append(egg(p, hand, (0.04, 0.04, 0.05)))
    hood = melt(
        0.05,
        egg(p, vec(0, 0.0, 1.68), (0.125, 0.14, 0.17)),
        rod(p, vec(0, 0.04, 1.75), vec(0, 0.1, 2.02), 0.03),
        rod(p, vec(0, 0.0, 1.5), vec(0, 0.0, 1.6), 0.09),
    )
    hood = carve(0.02, hood, egg(p, vec(0, -0.14, 1.66), (0.085, 0.08, 0.11)))
    collar = egg(p, vec(0, 0.02, 1.52), (0.22, 0.17, 0.08))
    return melt(0.04, *parts, hood, collar)


def sorcerer(reach, lift, cell=0.01, colour=(0.06, 0.03, 0.07)):
    """The sorcerer, built, facing -y; returns the group and the raised hand's point."""

    def shade(v):
        n = noise(v, (4, 4, 1.2), 3)
        return np.array(colour) * (0.75 + 0.5 * n)[:, None]

    hi = (0.5 + max(0, reach[0], lift[0]), 0.5, max(2.1, lift[2] + 0.15))
    lo = (-0.5 + min(0, reach[0], lift[0]), -0.5 + min(0, reach[1], lift[1]), -0.02)
    robe = build("sorcerer", wool(), [sculpt(lambda p: sorcerer_field(p, reach, lift), lo, hi, cell, shade)])
    return robe


@lru_cache(None)
def rift(inner=(1.0, 0.85, 1.0), mid=(0.45, 0.2, 0.9), outer=(0.05, 0.02, 0.12), strength=6.0):
    """The open gateway: a swirl of light that burns white at its heart and dark violet at its
    rim. Object x and z run -1..1 across the opening."""
    g = mat.Graph()
    g.material.cycles.sample_as_light = True
    co = g("TexCoord", out="Object")
    xyz = g("SeparateXYZ", {0: co})
    px, pz = xyz.node.outputs[0], xyz.node.outputs[2]
    r = g("Math", {0: g("Math", {0: px, 1: px}, operation="MULTIPLY"),
                   1: g("Math", {0: pz, 1: pz}, operation="MULTIPLY")}, operation="ADD")  # fmt: skip
    r = g("Math", {0: r}, operation="SQRT")
    ang = g("Math", {0: pz, 1: px}, operation="ARCTAN2")
    # The swirl: the angle is twisted by the radius before the noise is read.
    twist = g("Math", {0: ang, 1: g("Math", {0: r, 1: 5.0}, operation="MULTIPLY")}, operation="ADD")
    swirl = g("CombineXYZ", {0: g("Math", {0: twist}, operation="SINE"),
                             1: g("Math", {0: twist}, operation="COSINE"),
                             2: g("Math", {0: r, 1: 3.0}, operation="MULTIPLY")})  # fmt: skip
    n = g("TexNoise", {"Vector": swirl, "Scale": 2.2, "Detail": 6, "Roughness": 0.6, "Distortion": 0.8})
    fall = g("Math", {0: 0.75, 1: g("Math", {0: r, 1: 0.75}, operation="MULTIPLY")}, operation="SUBTRACT")
    heat = g("Math", {0: fall, 1: g("Math", {0: n, 1: 0.7}, operation="MULTIPLY")}, operation="ADD")
    colour = g.ramp(heat, (0.3, outer), (0.62, mid), (0.8, (0.85, 0.5, 1.0)), (1.0, inner))
    return g("OutputMaterial", {0: g("Emission", {0: colour, 1: strength})})


def rift_sheet(material, centre, half_w, half_h, yaw=0):
    """An upright sheet of `material`, 2 half_w by 2 half_h, facing -y turned by `yaw`."""
    v = np.array([(x, 0, z) for z in np.linspace(-1, 1, 2) for x in (-1, 1)], float)
    ob = build("rift", material, [(v, np.array([[0, 1, 3, 2]]), 1)], 0)
    ob.scale = (half_w, 1, half_h)
    ob.location = centre
    ob.rotation_euler = (0, 0, np.radians(yaw))
    ob.visible_shadow = False
    return ob


def orb(at, radius=0.055, colour=(1.0, 0.16, 0.06), strength=40.0, power=30.0):
    """The orb at the spire's head, burning red, with the light it throws."""
    ball = build("orb", ember(colour, strength), [moved(box((2 * radius,) * 3, radius * 0.98), at)])
    ball.visible_shadow = False
    light(at, colour, power, radius, haze=3)
    return ball


def fresh(*modules):
    """An empty scene for the next picture of a target that makes several: the kit's reset, and the
    story's own material caches emptied with it (their materials went with the old scene)."""
    import sys

    from kit import blender

    blender.reset()
    for m in (sys.modules[__name__], *modules):
        for f in vars(m).values():
            if callable(getattr(f, "cache_clear", None)):
                f.cache_clear()


def patch_within(job, name, base, rect, feather=14):
    """The kit's patch for a rectangle that runs past the frame's edge: the part inside is rendered,
    and the picture is filled out to its full size with its edge, where the game never shows it."""
    from kit.blender.output import patch
    from kit.layout import Rect

    x0, y0, x1, y1 = rect.box
    cx0, cy0, cx1, cy1 = max(x0, 0), max(y0, 0), min(x1, 1136), min(y1, 640)
    inside = Rect((cx0 + cx1) / 2, (cy0 + cy1) / 2, cx1 - cx0, cy1 - cy0)
    patch(job, name, base, inside, feather)
    a = files.load(job.path(name))
    s = job.scale
    pad = [(int(round((cy0 - y0) * s)), int(round((y1 - cy1) * s))),
           (int(round((cx0 - x0) * s)), int(round((x1 - cx1) * s))), (0, 0)]  # fmt: skip
    files.save(np.pad(a, pad, "edge"), job.path(name))
