"""The speakers' portraits, shown beside their words: the prisoner in a deep hood lit by a torch,
the slain knight's spirit as a helm and shoulders of plate with a cold light in the eye slit, and
the sorcerer's apprentice, turned to stone, holding the orb. Each is a bust in a small iron frame.
"""

from functools import lru_cache

from storyset import backdrop, ember, orb, prisoner
from kit import files
from kit.blender import *

SIZE = (100, 150)


def face_field(p):
    """A gaunt face facing -y, its chin at about z 1.46, for the prisoner and the statue."""
    parts = [
        egg(p, vec(0, 0.0, 1.585), (0.078, 0.092, 0.1)),
        egg(p, vec(0, -0.035, 1.505), (0.056, 0.065, 0.052)),
        rod(p, vec(0, -0.094, 1.588), vec(0, -0.114, 1.545), 0.013),
        egg(p, vec(0, -0.08, 1.603), (0.064, 0.022, 0.016)),
        egg(p, vec(-0.04, -0.07, 1.545), (0.022, 0.02, 0.018)),
        egg(p, vec(0.04, -0.07, 1.545), (0.022, 0.02, 0.018)),
    ]
    head = melt(0.02, *parts)
    for s in (-1, 1):
        head = carve(0.01, head, egg(p, vec(0.032 * s, -0.095, 1.578), (0.02, 0.018, 0.011)))
    return head


def face(tint, material, cell=0.003):
    v, f, _ = sculpt(face_field, (-0.11, -0.16, 1.42), (0.11, 0.1, 1.72), cell)
    c = np.tile(vec(*tint), (len(v), 1)) * (0.9 + 0.2 * noise(v, 30, 2))[:, None]
    return build("face", material, [(v, f, c)])


def frame(job, name):
    """An iron frame with a brass fillet round the finished picture, lit from the upper left."""
    a = files.load(job.path(name))[..., :3]
    h, w = a.shape[:2]
    s = job.scale
    y, x = np.mgrid[0:h, 0:w]
    edge = np.minimum(np.minimum(x, w - 1 - x), np.minimum(y, h - 1 - y)).astype(float)
    f, inner = 6 * s, 3 * s
    shade = np.where((x + y) < (w + h) / 2, 1.15, 0.8)[..., None]
    bevel = np.clip(1.0 - edge / f, 0, 1)[..., None]
    iron = np.array((60, 57, 54)) * shade * (0.75 + 0.35 * (1 - bevel))
    brass = np.array((190, 150, 80)) * shade
    out = np.where((edge < f)[..., None], iron, a)
    out = np.where(((edge >= inner) & (edge < inner + 1.4 * s))[..., None], brass, out)
    # A soft shadow the frame casts on the picture.
    out = out * (1 - 0.45 * np.clip(1 - (edge - f) / (5 * s), 0, 1) * (edge >= f))[..., None]
    files.save(out, job.path(name))


@picture("eveport.jpg", kind="background")
def eveport(job):
    view = Camera((0, 0, 0), 14, -4, 210, SIZE)
    head = vec(0, 0, 1.5)
    view.aim(head + (0, 0, 0.05), 50, 70, 1.0).use()
    man = prisoner(look=(8, -6), cell=0.004)
    for ob in man.children:
        if ob.name.startswith("face"):
            bpy.data.objects.remove(ob)
    turned = put(group("head", face((0.5, 0.33, 0.24), mat.plain(0.6))), (0, 0, 1.45), (-6, 0, 8))
    for ob in turned.children:
        ob.location = (0, 0, -1.45)
    # The cell's wall behind, far and dim.
    Wall((-3, 1.6), (3, 1.6), 3, 71).build()
    light((-0.75, -0.35, 1.7), TORCH, 26, 0.05, head + (0, -0.1, 0.05), 50)
    light((0.6, 0.5, 1.9), MOON, 14, 0.2)
    light((0.2, -1.5, 1.2), (1, 0.8, 0.6), 0.5, 0.5)
    light((-0.6, 0.9, 1.5), TORCH, 30, 0.3)
    background(job, "eveport.jpg")
    frame(job, "eveport.jpg")


def helm_field(p):
    """A great helm of plate with a crest, a gorget and pauldrons: the knight, shoulders up."""
    ri = lambda a, b, r: rod(p, vec(*a), vec(*b), r)  # noqa: E731
    eg = lambda c, r: egg(p, vec(*c), r)  # noqa: E731
    helm = melt(
        0.02,
        np.maximum(eg((0, 0, 1.72), (0.125, 0.135, 0.2)), p[..., 2] - 1.86),
        eg((0, 0, 1.85), (0.118, 0.128, 0.06)),
        ri((0, -0.13, 1.62), (0, -0.135, 1.86), 0.016),
    )
    slit = np.maximum(abs(p[..., 2] - 1.76) - 0.011, abs(p[..., 0]) - 0.09)
    helm = carve(0.003, helm, np.maximum(slit, -p[..., 1] - 0.06))
    for z in (1.66, 1.69):
        for x in (-0.06, -0.035, 0.035, 0.06):
            helm = carve(0.002, helm, egg(p, vec(x, -0.13, z), (0.006, 0.05, 0.006)))
    body = melt(
        0.03,
        ri((0, 0, 1.48), (0, 0, 1.6), 0.09),
        eg((0, 0, 1.53), (0.16, 0.14, 0.06)),
        eg((0, -0.01, 1.24), (0.27, 0.13, 0.3)),  # breastplate
        ri((0, -0.135, 1.02), (0, -0.13, 1.44), 0.014),  # its ridge
        eg((-0.29, 0, 1.46), (0.15, 0.14, 0.1)),  # pauldrons, and the lames under them
        eg((0.29, 0, 1.46), (0.15, 0.14, 0.1)),
        eg((-0.31, 0, 1.37), (0.13, 0.13, 0.07)),
        eg((0.31, 0, 1.37), (0.13, 0.13, 0.07)),
    )
    z = p[..., 2]
    lames = (np.abs(((z - 1.36) / 0.04) % 1 - 0.5) < 0.1) & (np.abs(p[..., 0]) > 0.18)
    return np.minimum(helm, body) + 0.003 * lames


@lru_cache(None)
def ghost_steel():
    """Plate seen through the spirit's own light: pale, cold, and glowing at its edges."""
    g = mat.Graph()
    n = g.noise(30, 4, 0.7)
    colour = g.ramp(n, (0.3, (0.3, 0.36, 0.42)), (0.7, (0.55, 0.62, 0.7)))
    rim = g("LayerWeight", {"Blend": 0.35}, out=1)
    glow = g.ramp(rim, (0.3, (0.0, 0.0, 0.0)), (0.9, (0.35, 0.7, 1.0)))
    shader = g("BsdfPrincipled", {"Base Color": colour, "Roughness": 0.3, "Metallic": 1.0,
                                  "Emission": glow, "Emission Strength": 1.6,
                                  "Normal": g("Bump", {"Height": n, "Distance": 0.0015})})  # fmt: skip
    return g("OutputMaterial", {0: shader})


@picture("spiritport.jpg", kind="background")
def spiritport(job):
    view = Camera((0, 0, 0), -16, -2, 210, SIZE)
    view.aim(vec(0, 0, 1.6), 50, 70, 1.5).use()
    v, f, _ = sculpt(helm_field, (-0.42, -0.2, 1.05), (0.42, 0.2, 1.98), 0.005)
    shade = 0.85 + 0.25 * step(1.1, 1.9, v[:, 2])
    build("knight", ghost_steel(), [(v, f, np.c_[shade, shade, shade])])
    # The cold light inside the helm, seen through the slit and the breaths.
    glow = build("glow", ember((0.5, 0.85, 1.0), 60), [moved(box((0.17, 0.03, 0.04), 0.01), (0, -0.075, 1.76))])
    glow.visible_shadow = False
    light((0, -0.04, 1.75), (0.5, 0.85, 1.0), 2.5, 0.04, haze=0.4)
    # A shroud of mist behind, and the blue of the tomb.
    backdrop(mist(), vec(0, 1.2, 0.8), 0, 4, 2.0)
    light((0.6, -0.8, 2.2), (0.45, 0.7, 1.0), 14, 0.3)
    light((-0.8, 0.5, 1.9), (0.4, 0.65, 1.0), 30, 0.2)
    light((0.2, -1.2, 1.3), (0.7, 0.8, 1.0), 1.0, 0.5)
    background(job, "spiritport.jpg")
    frame(job, "spiritport.jpg")


@lru_cache(None)
def mist():
    g = mat.Graph()
    g.material.cycles.sample_as_light = False
    n = g.noise(2.5, 5, 0.6, (1, 1, 1), 0.6)
    return g("OutputMaterial", {0: g("Emission", {0: g.ramp(n, (0.3, (0.002, 0.005, 0.012)), (0.75, (0.02, 0.05, 0.09)))})})


@picture("forsakenport.jpg", kind="background")
def forsakenport(job):
    view = Camera((0, 0, 0), 10, -10, 210, SIZE)
    view.aim(vec(0, 0, 1.45), 50, 72, 1.35).use()
    granite = mat.stone()
    man = prisoner(look=(-6, -14), cell=0.004)
    for ob in man.children:
        if ob.name.startswith("face"):
            bpy.data.objects.remove(ob)
        else:
            ob.data.materials[0] = granite
            tint = ob.data.attributes["tint"].data
            c = np.empty(len(tint) * 3, "f")
            tint.foreach_get("vector", c)
            tint.foreach_set("vector", (np.full_like(c, 0.33) * (0.85 + 0.3 * np.tile([1, 0.98, 0.94], len(tint)))).astype("f"))
    head = group("head", face((0.34, 0.33, 0.31), granite))
    for ob in head.children:
        ob.location = (0, 0, -1.45)
    put(head, (0, 0, 1.45), (-14, 0, -6))
    # The orb, held before the chest in stone hands, still alight.
    ball = vec(0, -0.22, 1.2)
    build("hands", granite, [sculpt(lambda p: melt(0.02, egg(p, ball + (-0.07, 0.01, -0.05), (0.05, 0.06, 0.035)),
                                                   egg(p, ball + (0.07, 0.01, -0.05), (0.05, 0.06, 0.035)),
                                                   rod(p, ball + (-0.07, 0.03, -0.05), vec(-0.2, -0.02, 1.3), 0.045),
                                                   rod(p, ball + (0.07, 0.03, -0.05), vec(0.2, -0.02, 1.3), 0.045)),
                                    (-0.3, -0.35, 1.05), (0.3, 0.05, 1.4), 0.005, lambda v: np.tile(vec(0.33, 0.32, 0.3), (len(v), 1)))])  # fmt: skip
    orb(ball, 0.05, (1.0, 0.45, 0.2), 6, 0.8)
    Wall((-3, 1.4), (3, 1.4), 3, 72).build()
    light((-0.7, -0.8, 2.0), (0.85, 0.9, 1.0), 26, 0.2, vec(0, 0, 1.5), 50)
    light((0.7, 0.3, 1.9), MOON, 20, 0.3)
    light((0.1, -1.3, 1.0), (1, 0.8, 0.6), 1.5, 0.5)
    background(job, "forsakenport.jpg")
    frame(job, "forsakenport.jpg")
