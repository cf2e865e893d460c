"""What the story's pictures share: the rift, the red orb's glow, the night skies, and the
outputs that cut a figure or a foreground out of a rendered frame. The figures themselves are in
hooded.py (the prisoner), mage.py (the sorcerer) and army.py (the soldiers and the warlord); the
staff they carry is the portal room's, in realm.py.
"""

from functools import lru_cache

from kit import files
from kit.blender import *
from kit.blender.output import ALL_PASSES, denoise, grade, haze, lap, trace

# Materials ---------------------------------------------------------------------------------------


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


# Embers and the orb ------------------------------------------------------------------------------


@lru_cache(None)
def ember(colour=(1.0, 0.12, 0.05), strength=30.0):
    g = mat.Graph()
    return g("OutputMaterial", {0: g("Emission", {0: (*colour, 1), 1: strength})})


def orb(at, radius=0.055, colour=(1.0, 0.16, 0.06), strength=40.0, power=30.0):
    """The orb at the spire's head, burning red, with the light it throws."""
    ball = build("orb", ember(colour, strength), [moved(box((2 * radius,) * 3, radius * 0.98), at)])
    ball.visible_shadow = False
    light(at, colour, power, radius, haze=3)
    return ball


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


# The rift ----------------------------------------------------------------------------------------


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
