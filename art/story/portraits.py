"""The speakers' portraits, shown beside their words: the prisoner in a deep hood lit by a torch,
the slain knight's spirit as a helm and shoulders of plate with a cold light in the eye slit, and
the sorcerer's apprentice, turned to stone, holding the orb. Each is a bust in a small iron frame.
"""

from functools import lru_cache

from hooded import hooded
from storyset import backdrop, ember, orb
from kit import files
from kit.blender import *

SIZE = (100, 150)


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
    """The prisoner, close: the face turned a little toward the torch, which lights one side of it
    and leaves the other in the hood's shade."""
    eve(1)
    background(job, "eveport.jpg")
    frame(job, "eveport.jpg")


def eve(k):
    """The prisoner's portrait set, its camera `k` times the portrait's size."""
    view = Camera((0, 0, 0), 14, -4, 210 * k, (SIZE[0] * k, SIZE[1] * k))
    head = vec(0, 0, 1.57)
    view.aim(head, 50 * k, 66 * k, 0.74).use()
    hooded(look=(10, -4), cell=0.0038, face_cell=0.0022, lo_z=1.1)
    # A worn brass brooch clasping the cape at the throat, on its short cord.
    build("brooch", mat.brass(), [moved(ring(0.016, 0.0045), (0, -0.142, 1.415), (90, 0, 0)),
                                  moved(box((0.012, 0.008, 0.012), 0.004), (0, -0.145, 1.415))])  # fmt: skip
    build("cord", mat.wood(), [tube([(-0.045, -0.128, 1.44), (-0.016, -0.142, 1.418)], 0.004, 5),
                               tube([(0.045, -0.128, 1.44), (0.016, -0.142, 1.418)], 0.004, 5)])  # fmt: skip
    # The cell's wall behind, far and dim.
    Wall((-3, 1.6), (3, 1.6), 3, 71).build()
    light((-0.48, -0.62, 1.6), TORCH, 12, 0.05, head, 50)
    light((0.6, 0.5, 1.9), MOON, 14, 0.2)
    light((0.5, -0.55, 1.62), MOON, 0.5, 0.3)
    light((0.2, -1.5, 1.2), (1, 0.8, 0.6), 0.15, 0.5)
    light((-0.6, 0.9, 1.5), TORCH, 30, 0.3)


def breastplate(p):
    """Plate over the chest: broad under the shoulders, drawn in to the waist, full in front."""
    x, y, z = p[..., 0], p[..., 1], p[..., 2]
    a = np.interp(z, (0.95, 1.2, 1.4, 1.54), (0.19, 0.23, 0.25, 0.16))
    b = np.interp(z, (0.95, 1.2, 1.4, 1.54), (0.12, 0.145, 0.14, 0.11))
    yy = np.where(y < 0, y * (1 + 0.18 * np.abs(x) / a), y)
    return np.maximum((np.sqrt((x / a) ** 2 + (yy / b) ** 2) - 1) * 0.12, np.maximum(0.95 - z, z - 1.54))


def helm_field(p):
    """A great helm of plate, flat-crowned and ridged down the face, with its eye slits and
    breaths; the gorget under it, the breastplate, and pauldrons of three lames each."""
    x, y, z = p[..., 0], p[..., 1], p[..., 2]
    a = np.interp(z, (1.55, 1.72, 1.87), (0.116, 0.124, 0.11))
    b = np.interp(z, (1.55, 1.72, 1.87), (0.132, 0.14, 0.122))
    # The front of the helm comes to a blunt edge down the middle.
    yy = np.where(y < 0, y * (1 + 0.3 * np.abs(x) / a), y)
    barrel = (np.sqrt((x / a) ** 2 + (yy / b) ** 2) - 1) * 0.115
    barrel = np.maximum(barrel, np.maximum(1.55 - z, z - 1.87))
    helm = melt(0.012, barrel, egg(p, vec(0, 0, 1.865), (0.108, 0.12, 0.025)))
    helm = melt(0.004, helm, rod(p, vec(0, -0.143, 1.57), vec(0, -0.138, 1.86), 0.008))
    for zz in (1.8, 1.57):  # a band at the brow and one at the foot
        helm = np.minimum(helm, np.maximum(np.abs(z - zz) - 0.011, barrel - 0.0045))
    slit = np.maximum(np.abs(z - 1.755) - 0.0085, np.abs(np.abs(x) - 0.056) - 0.04)
    helm = carve(0.002, helm, np.maximum(slit, y + 0.05))
    for zz in (1.64, 1.67, 1.7):
        for xx in (0.035, 0.055, 0.075):
            helm = carve(0.001, helm, egg(p, vec(xx, -0.13, zz), (0.0055, 0.05, 0.0055)))
    gz = np.clip((z - 1.42) / 0.15, 0, 1)
    gorget = (np.sqrt((x / (0.2 - 0.08 * gz)) ** 2 + (y / (0.16 - 0.03 * gz)) ** 2) - 1) * 0.12
    gorget = np.maximum(gorget, np.maximum(1.42 - z, z - 1.57))
    parts = [
        gorget,
        breastplate(p),
        rod(p, vec(0, -0.148, 1.0), vec(0, -0.142, 1.4), 0.01),  # its ridge
    ]
    for s in (-1, 1):
        for k in range(3):
            parts.append(egg(p, vec(s * (0.25 + 0.03 * k), 0, 1.48 - 0.06 * k), (0.14 - 0.008 * k, 0.15, 0.08)))
        parts.append(rod(p, vec(s * 0.2, -0.05, 1.53), vec(s * 0.2, 0.05, 1.53), 0.012))  # the guard
    body = melt(0.015, *parts[:3])
    body = np.minimum(body, np.minimum.reduce(parts[3:]))
    return np.minimum(helm, body)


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
    spirit(1)
    background(job, "spiritport.jpg")
    frame(job, "spiritport.jpg")


def spirit(k):
    """The slain knight's spirit; the portrait's set with its camera `k` times its size."""
    view = Camera((0, 0, 0), -16, -2, 210 * k, (SIZE[0] * k, SIZE[1] * k))
    view.aim(vec(0, 0, 1.64), 50 * k, 60 * k, 1.2).use()
    v, f, _ = sculpt(helm_field, (-0.42, -0.2, 1.05), (0.42, 0.2, 1.98), 0.005)
    shade = 0.85 + 0.25 * step(1.1, 1.9, v[:, 2])
    build("knight", ghost_steel(), [(v, f, np.c_[shade, shade, shade])])
    # The cold light inside the helm, seen through the slit and the breaths.
    glow = build("glow", ember((0.5, 0.85, 1.0), 60), [moved(box((0.19, 0.03, 0.03), 0.01), (0, -0.07, 1.755))])
    glow.visible_shadow = False
    light((0, -0.04, 1.75), (0.5, 0.85, 1.0), 2.5, 0.04, haze=0.4)
    # A shroud of mist behind, and the blue of the tomb.
    backdrop(mist(), vec(0, 1.2, 0.8), 0, 4, 2.0)
    light((0.6, -0.8, 2.2), (0.45, 0.7, 1.0), 14, 0.3)
    light((-0.8, 0.5, 1.9), (0.4, 0.65, 1.0), 30, 0.2)
    light((0.2, -1.2, 1.3), (0.7, 0.8, 1.0), 1.0, 0.5)


@lru_cache(None)
def mist():
    g = mat.Graph()
    g.material.cycles.sample_as_light = False
    n = g.noise(2.5, 5, 0.6, (1, 1, 1), 0.6)
    return g("OutputMaterial", {0: g("Emission", {0: g.ramp(n, (0.3, (0.002, 0.005, 0.012)), (0.75, (0.02, 0.05, 0.09)))})})


@picture("forsakenport.jpg", kind="background")
def forsakenport(job):
    forsaken(1)
    background(job, "forsakenport.jpg")
    frame(job, "forsakenport.jpg")


def forsaken(k):
    """The apprentice turned to stone, the face bowed over the orb in the cupped hands, still
    alight; the portrait's set with its camera `k` times the portrait's size."""
    view = Camera((0, 0, 0), 10, -10, 210 * k, (SIZE[0] * k, SIZE[1] * k))
    view.aim(vec(0, 0, 1.5), 50 * k, 52 * k, 1.0).use()
    granite = mat.stone()
    ball = vec(0, -0.25, 1.27)
    man = hooded(look=(-6, -14), cell=0.005, face_cell=0.0024, lo_z=1.0, hold=tuple(ball))
    for ob in man.children:
        ob.data.materials[0] = granite
        tint = ob.data.attributes["tint"].data
        c = np.empty(len(tint) * 3, "f")
        tint.foreach_get("vector", c)
        # Grey granite, the carving's features kept a little in its shading.
        grey = 0.3 + 0.25 * c.reshape(-1, 3).mean(1, keepdims=True)
        tint.foreach_set("vector", (grey * np.array([1, 0.98, 0.94])).ravel().astype("f"))
    orb(ball, 0.05, (1.0, 0.45, 0.2), 4, 0.8)
    Wall((-3, 1.4), (3, 1.4), 3, 72).build()
    light((-0.7, -0.8, 2.0), (0.85, 0.9, 1.0), 11, 0.2, vec(0, 0, 1.5), 50)
    light((0.7, 0.3, 1.9), MOON, 20, 0.3)
    light((0.1, -1.3, 1.0), (1, 0.8, 0.6), 0.8, 0.5)
