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
    # He turns a little toward the torch, so that his eyes hold its light.
    man = hooded(look=(-4, -2), cell=0.0038, face_cell=0.0022, lo_z=1.1)
    for ob in man.children:
        if ob.name.startswith("face"):
            ob.data.materials[0] = near_skin()
        if ob.name.startswith("eyes"):
            ob.data.materials[0] = wet_eye()
    # A worn brass brooch clasping the cape at the throat, on its short cord.
    build("brooch", mat.brass(), [moved(ring(0.016, 0.0045), (0, -0.142, 1.415), (90, 0, 0)),
                                  moved(box((0.012, 0.008, 0.012), 0.004), (0, -0.145, 1.415))])  # fmt: skip
    build("cord", mat.wood(), [tube([(-0.045, -0.128, 1.44), (-0.016, -0.142, 1.418)], 0.004, 5),
                               tube([(0.045, -0.128, 1.44), (0.016, -0.142, 1.418)], 0.004, 5)])  # fmt: skip
    # The cell's wall behind, far and dim.
    Wall((-3, 1.6), (3, 1.6), 3, 71).build()
    # The torch at his side lights the near cheek and brow and leaves the far side of the face in
    # the hood's shadow; the cell's cold on the far side.
    light((-0.52, -0.46, 1.6), TORCH, 14, 0.06, head + (0, -0.06, 0), 30)
    light(view.pos + (-0.2, 0.1, 0.0), TORCH, 0.5, 0.004)  # the point of the torch in his eye
    light((-0.5, -0.6, 1.35), TORCH, 2.5, 0.1, vec(0, -0.1, 1.3), 40)  # and on the cape below
    light((0.6, 0.5, 1.9), MOON, 10, 0.2)
    light((0.45, -0.5, 1.6), MOON, 0.25, 0.3)
    light((0.2, -1.5, 1.2), (1, 0.8, 0.6), 0.06, 0.5)
    light((-0.6, 0.9, 1.5), TORCH, 30, 0.3)


@lru_cache(None)
def near_skin():
    """The prisoner's skin as the portrait sees it, close: matt and dry, the light lying on it
    evenly enough at this size that it keeps no grain."""
    g = mat.Graph()
    uneven = g.noise(140, 3, 0.6)
    tint = g("Attribute", attribute_name="tint", out="Vector")
    shader = g("BsdfPrincipled", {"Base Color": tint, "Roughness": 0.55, "Specular": 0.35,
                                  "Normal": g("Bump", {"Height": uneven, "Distance": 0.0003})})  # fmt: skip
    return g("OutputMaterial", {0: shader})


@lru_cache(None)
def wet_eye():
    """The eye, wet under a clear hard coat, so that even in the hood's shadow it holds a point
    of light."""
    g = mat.Graph()
    tint = g("Attribute", attribute_name="tint", out="Vector")
    shader = g("BsdfPrincipled", {"Base Color": g.times(tint, (1.3, 1.3, 1.3)), "Roughness": 0.15,
                                  "Specular": 0.6, "Clearcoat": 1.0, "Clearcoat Roughness": 0.01})  # fmt: skip
    return g("OutputMaterial", {0: shader})


def shell(p, centre, radii, thick=0.006):
    """A plate: the skin of an ellipsoid, `thick` through."""
    return np.abs(egg(p, vec(*centre), radii)) - thick


def breastplate(p):
    """Plate over the chest: broad under the shoulders, drawn in to the waist, full in front and
    keeled down the middle, its top edge rolled at the neck and under the arms."""
    x, y, z = p[..., 0], p[..., 1], p[..., 2]
    a = np.interp(z, (0.95, 1.2, 1.38, 1.52), (0.19, 0.225, 0.235, 0.17))
    b = np.interp(z, (0.95, 1.2, 1.38, 1.52), (0.12, 0.15, 0.145, 0.11))
    # The keel: the front comes to a blunt ridge down the middle.
    yy = np.where(y < 0, y * (1 + 0.28 * np.abs(x) / a), y)
    plate = (np.sqrt((x / a) ** 2 + (yy / b) ** 2) - 1) * 0.13
    plate = np.maximum(plate, np.maximum(0.95 - z, z - 1.52))
    roll = rod(p, vec(-0.1, -0.1, 1.515), vec(0.1, -0.1, 1.515), 0.01)
    # The plackart over the lower breast, a plate proud of it drawn up to a point under the keel.
    plackart = np.maximum(plate - 0.007, z - (1.2 + 0.09 - 0.55 * np.abs(x)))
    plate = np.minimum(plate, np.maximum(plackart, -y))
    return np.minimum(plate, np.maximum(roll, -y - 0.06)) + 0.0008 * noise(p, 9, 2)


def helm_field(p):
    """A great helm of plate: a tall barrel drawn in a little at the brow, its crown a low dome,
    a reinforcing ridge down the face, the sights (two slits either side of the ridge) and the
    breaths pierced in rows on the right cheek, and a band round it at the brow; under it the
    gorget of stepped lames, the keeled breastplate, and pauldrons of four lames each, each lame
    lying over the one below, with a standing flange at the neck."""
    x, y, z = p[..., 0], p[..., 1], p[..., 2]
    a = np.interp(z, (1.55, 1.7, 1.8, 1.87), (0.118, 0.124, 0.118, 0.112))
    b = np.interp(z, (1.55, 1.7, 1.8, 1.87), (0.134, 0.142, 0.135, 0.126))
    yy = np.where(y < 0, y * (1 + 0.32 * np.abs(x) / a), y)
    barrel = (np.sqrt((x / a) ** 2 + (yy / b) ** 2) - 1) * 0.115
    barrel = np.maximum(barrel, np.maximum(1.55 - z, z - 1.87))
    helm = melt(0.014, barrel, egg(p, vec(0, 0, 1.862), (0.11, 0.124, 0.032)))
    helm = melt(0.004, helm, rod(p, vec(0, -0.146, 1.57), vec(0, -0.14, 1.87), 0.007))
    # The band at the brow and a rolled edge at the foot, each standing proud of the barrel.
    for zz, half in ((1.795, 0.012), (1.565, 0.009)):
        helm = np.minimum(helm, np.maximum(np.abs(z - zz) - half, barrel - 0.005))
    slit = np.maximum(np.abs(z - 1.752) - 0.008, np.abs(np.abs(x) - 0.058) - 0.042)
    helm = carve(0.002, helm, np.maximum(slit, y + 0.05))
    for zz in (1.7, 1.672, 1.644, 1.616):  # the breaths, in rows on the right cheek
        for xx in (0.03, 0.052, 0.074, 0.094):
            helm = carve(0.001, helm, egg(p, vec(xx, -0.13 + 0.25 * (xx - 0.03), zz), (0.0055, 0.05, 0.0055)))
    helm = helm + 0.0008 * noise(p + 3, 11, 2)  # old knocks in the steel
    # Rivets round the crown and along the band.
    for k in range(16):
        t = 2 * np.pi * k / 16
        helm = np.minimum(helm, egg(p, vec(0.122 * np.cos(t), 0.138 * np.sin(t), 1.845), (0.006,) * 3))
    parts = []
    for k in range(3):  # the gorget's lames, stepping out as they go down
        z0 = 1.53 - 0.035 * k
        gz = np.clip((z - z0 + 0.035) / 0.05, 0, 1)
        ra, rb = 0.15 + 0.025 * k - 0.02 * gz, 0.13 + 0.02 * k - 0.015 * gz
        lame = (np.sqrt((x / ra) ** 2 + (y / rb) ** 2) - 1) * 0.12
        parts.append(np.maximum(lame, np.maximum(z0 - 0.035 - z, z - z0 - 0.012)))
    body = np.minimum.reduce(parts + [breastplate(p)])
    for s in (-1, 1):
        # The pauldron: four lames down the shoulder, each a shell lying over the next.
        for k in range(4):
            c = vec(s * (0.2 + 0.03 * k), 0.0, 1.47 - 0.055 * k)
            lame = shell(p, c, (0.13 - 0.006 * k, 0.155 - 0.004 * k, 0.085), 0.008)
            lame = np.maximum(lame, (c[2] - 0.005 - 0.02 * k) - z + 0.04 * np.abs(x - c[0]) / 0.13)
            body = np.minimum(body, lame)
        body = np.minimum(body, egg(p, vec(s * 0.215, 0.0, 1.455), (0.12, 0.145, 0.08)))
        flange = np.maximum(np.abs(x - s * 0.16) - 0.006, egg(p, vec(s * 0.16, 0.0, 1.53), (0.05, 0.12, 0.065)))
        body = np.minimum(body, flange)
        for k in range(4):  # rivets at the lames' ends
            body = np.minimum(body, egg(p, vec(s * (0.23 + 0.03 * k), -0.145, 1.47 - 0.055 * k - 0.015), (0.007,) * 3))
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
    # A shroud of mist behind, and the blue of the tomb; before him a veil of it, thickening
    # downward, into which the plate fades below the chest.
    backdrop(mist(), vec(0, 1.2, 0.8), 0, 4, 2.0)
    backdrop(veil(), vec(0, -0.3, 1.2), -16, 1.4, 0.36)
    light((0.6, -0.8, 2.2), (0.45, 0.7, 1.0), 14, 0.3)
    light((-0.8, 0.5, 1.9), (0.4, 0.65, 1.0), 30, 0.2)
    light((0.2, -1.2, 1.3), (0.7, 0.8, 1.0), 1.0, 0.5)


@lru_cache(None)
def mist():
    g = mat.Graph()
    g.material.cycles.sample_as_light = False
    n = g.noise(2.5, 5, 0.6, (1, 1, 1), 0.6)
    return g("OutputMaterial", {0: g("Emission", {0: g.ramp(n, (0.3, (0.002, 0.005, 0.012)), (0.75, (0.02, 0.05, 0.09)))})})


@lru_cache(None)
def veil():
    """Mist that lets the light through where it is thin: clear at the sheet's top (object z 1),
    thick and glowing faintly at its foot."""
    g = mat.Graph()
    g.material.cycles.sample_as_light = False
    co = g("TexCoord", out="Object")
    z = g("SeparateXYZ", {0: co}, out=2)
    n = g.noise(3.0, 5, 0.6, (1, 1, 1.6), 0.8)
    thick = g("Math", {0: g("MapRange", {0: z, 1: 1.0, 2: 0.0}), 1: g("MapRange", {0: n, 1: 0.25, 2: 0.6})}, operation="MULTIPLY")
    thick = g("Math", {0: thick}, operation="MULTIPLY", use_clamp=True)
    glow = g("Emission", {0: (0.16, 0.34, 0.55, 1), 1: 1.3})
    clear = g("BsdfTransparent")
    return g("OutputMaterial", {0: g("MixShader", {0: thick, 1: clear, 2: glow})})


@picture("forsakenport.jpg", kind="background")
def forsakenport(job):
    forsaken(1)
    background(job, "forsakenport.jpg")
    frame(job, "forsakenport.jpg")


def forsaken(k):
    """The apprentice turned to stone, the face bowed over the orb in the cupped hands, still
    alight; the portrait's set with its camera `k` times the portrait's size."""
    view = Camera((0, 0, 0), 10, -10, 210 * k, (SIZE[0] * k, SIZE[1] * k))
    view.aim(vec(0, 0, 1.48), 50 * k, 54 * k, 1.0).use()
    ball = vec(0, -0.25, 1.27)
    man = hooded(look=(-6, -30), cell=0.0045, face_cell=0.0024, lo_z=1.0, hold=tuple(ball))
    carved = carved_stone()
    for ob in man.children:
        ob.data.materials[0] = carved
        tint = ob.data.attributes["tint"].data
        c = np.empty(len(tint) * 3, "f")
        tint.foreach_get("vector", c)
        v = np.array([vt.co[:] for vt in ob.data.vertices])
        tint.foreach_set("vector", stone_tint(v, c.reshape(-1, 3)).ravel().astype("f"))
    # The orb, burning red in the stone hands; its light throws the red up under the hood.
    glow = build("orb", ember((1.0, 0.1, 0.04), 1.3), [moved(box((0.1,) * 3, 0.049), ball)])
    glow.visible_shadow = False
    glow.visible_diffuse = False  # its spill is the small light below, kept to the hands and chin
    glow.visible_glossy = False
    light(ball + (0, -0.07, 0.09), (1.0, 0.14, 0.06), 0.6, 0.04)
    Wall((-3, 1.4), (3, 1.4), 3, 72).build()
    # The room's cold light from the lancet above and behind: it lies on the crown of the hood
    # and the shoulders and leaves the carved face in the hood's shadow, where only the orb's
    # red reaches it from below.
    light((-0.5, 0.4, 2.4), (0.75, 0.85, 1.0), 30, 0.25, vec(0, -0.05, 1.4), 50)
    light((0.7, 0.3, 1.9), MOON, 16, 0.3)
    light((0.1, -1.3, 1.0), (0.7, 0.8, 1.0), 1.1, 0.5)


@lru_cache(None)
def carved_stone():
    """Pale limestone, matt, with the fine pitting of its grain and the rake of the chisel."""
    g = mat.Graph()
    n = g.noise(700, 3, 0.7)
    rake = g("TexWave", {"Scale": 140, "Distortion": 3, "Detail": 2}, bands_direction="Z")
    height = g("Math", {0: n, 1: g("Math", {0: rake, 1: 0.25}, operation="MULTIPLY")}, operation="ADD")
    tint = g("Attribute", attribute_name="tint", out="Vector")
    shader = g("BsdfPrincipled", {"Base Color": tint, "Roughness": 0.92, "Specular": 0.2,
                                  "Normal": g("Bump", {"Height": height, "Distance": 0.0012})})  # fmt: skip
    return g("OutputMaterial", {0: shader})


def stone_tint(v, c):
    """The statue's stone: pale grey, the carving's features kept faintly in its shading; grime
    gathered in the hollows and run down in streaks below them, lichen in the sheltered folds,
    and the edges worn paler."""
    grey = 0.52 + 0.18 * c.mean(1, keepdims=True) / max(c.mean(), 1e-6) * 0.35
    out = np.clip(grey, 0.4, 0.68) * np.array([0.96, 0.97, 1.0])
    mottle = noise(v, 12, 2)
    streak = np.clip(noise(v * (1, 1, 0.1), 18, 2) - 0.15, 0, 1)
    out = out * (0.9 + 0.16 * mottle)[:, None] * (1 - 0.35 * streak)[:, None]
    lichen = np.clip(noise(v + 7, 9, 2) - 0.3, 0, 1) * step(1.4, 1.2, v[:, 2])
    return blend(out, np.array([0.3, 0.34, 0.22]), np.clip(lichen * 1.6, 0, 0.55))
