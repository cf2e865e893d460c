"""The item icons first picked up in the forge, lit by the shared icon rig: the gold key from the
mould's own model, the sherd of the jar and the talons drawn for the bar so that they read at its
size (the jar's flying sherds are cut from the same sherd)."""

from kit.blender import *
from core.baricon import bar_icon


# The sherd's fractures: the angle of each cut's outward normal and its distance from the middle.
CUTS = [(0.2, 0.07), (1.1, 0.062), (1.9, 0.05), (2.6, 0.075), (3.5, 0.058), (4.3, 0.066), (5.2, 0.05)]


def shard():
    """A sherd of the jar's shoulder: curved earthenware, glazed a deep red outside with a dark
    painted band and a pale line along it, its broken edge all round showing the buff clay within.
    Lying on its outer face's curve, the band across it."""
    R, T = 0.2, 0.009

    def field(p):
        x, y, z = p[..., 0], p[..., 1], p[..., 2]
        r = np.hypot(x, z + R)  # the jar's wall, its axis along y below the sherd
        wall = np.abs(r - R) - T / 2
        a = np.arctan2(x, z + R) * R  # along the curve
        # Broken off along straight-ish fractures: the sherd is where every cut keeps it.
        outline = np.full_like(a, -1.0)
        for angle, reach in CUTS:
            outline = np.maximum(outline, a * np.cos(angle) + y * np.sin(angle) - reach)
        outline = outline + 0.004 * (noise(p, 60, 2) - 0.5)
        return np.maximum(wall, outline)

    def tint(v):
        x, y, z = v[:, 0], v[:, 1], v[:, 2]
        r = np.hypot(x, z + R)
        outside = step(R + T * 0.1, R + T * 0.45, r)
        face = step(T * 0.3, T * 0.5, np.abs(r - R) + 0 * x)  # on a face, not the broken edge
        band = step(0.014, 0.01, np.abs(y - 0.005))
        line = step(0.004, 0.002, np.abs(y + 0.017))
        glaze = vec(0.55, 0.14, 0.05) * (1 - band[:, None]) + vec(0.07, 0.035, 0.02) * band[:, None]
        glaze = glaze * (1 - line[:, None]) + vec(0.85, 0.72, 0.5) * line[:, None]
        inner = np.tile(vec(0.5, 0.25, 0.12), (len(v), 1))
        clay = np.tile(vec(0.78, 0.58, 0.38), (len(v), 1))
        surface = glaze * outside[:, None] + inner * (1 - outside[:, None])
        return surface * face[:, None] + clay * (1 - face[:, None])

    return build("shard", mat.plain(0.3, 0.6), [sculpt(field, (-0.1, -0.08, -0.03), (0.1, 0.08, 0.02), 0.0018, tint)], 40)


def talons_icon():
    """The talons drawn for the bar: a bird's scaly foot, three toes forward and one back, each
    ending in the black horn claw of the forge's talons, curving down to a pale point; the bronze
    band of the forge's talons round the ankle. In the x-z plane, toes toward +x."""
    scale = (0.3, 0.23, 0.13)
    toes, claws = [], []
    for reach, lift, dy in ((0.085, 0.012, 0.012), (0.1, 0.0, 0.0), (0.08, -0.012, -0.012), (-0.06, 0.006, 0.0)):
        s = np.sign(reach)
        root = vec(0, 0, 0.02)
        knuckle = vec(reach * 0.55, dy, 0.008 + lift)
        tip = vec(reach, dy, 0.004 + lift)
        toes.append(tube(spline([root, knuckle, tip], 12), (0.014, 0.011, 0.008), 10, tint=scale))
        t = np.linspace(0, 1, 24)
        hook = tip + np.c_[s * (0.01 + 0.03 * np.sin(t * 1.6)), np.zeros_like(t), 0.004 - 0.045 * t**1.6]
        radius = 0.0075 * (1 - t) ** 0.8 + 0.0009
        colour = np.outer(1 - t**2.5, (0.02, 0.018, 0.016)) + np.outer(t**2.5, (0.75, 0.66, 0.5))
        v, f, _ = tube(hook, radius, 10)
        claws.append((v, f, np.repeat(np.vstack([colour[:1], colour, colour[-1:]]), 10, 0)))
    leg = tube(spline([(0.0, 0, 0.02), (-0.01, 0, 0.08), (-0.015, 0, 0.14)], 10), (0.016, 0.013, 0.014), 10, tint=scale)
    foot = build("foot", mat.plain(0.7, 0.2), toes + [leg], 40)
    horn = build("talons", mat.plain(0.45, 0.25), claws, 40)
    band = build("talonband", mat.brass(), [moved(ring(0.016, 0.006, n=24), (-0.012, 0, 0.1))])
    return group("talongroup", foot, horn, band)


def talonsui(job):
    bar_icon(job, "talonsui.png", talons_icon(), (-90, 0, 10), 0.95)


def potteryshardui(job):
    bar_icon(job, "potteryshardui.png", shard(), (35, 0, 20), 0.92, warm=1.1)


def goldkeyui(job):
    """The key as the mould cast it: ring bow, shank and two bits, in bright gold."""
    from stairsforgeclose import gold, key_form

    bar_icon(job, "goldkeyui.png", build("goldkey", gold(), key_form(0.02)), (0, 0, 35), 0.94)
