"""The sorcerer as he stood at the gateway long ago: tall and gaunt in a floor-length robe of dark
cloth that breaks in deep folds and pools on the stones, a cowl over his shoulders edged with gold,
a red sash, and a deep peaked hood from which only the long grey beard comes into the light. One
fist holds the spire at his side; the other arm reaches out to the gateway, its wide
sleeve falling from the forearm and the fingers spread.
"""

from functools import lru_cache

from hooded import bent_elbow, hand_field, taper
from kit.blender import *

ROBE = (0.045, 0.03, 0.06)
TRIM = (0.5, 0.36, 0.12)
SASH = (0.32, 0.035, 0.03)
SKIN = (0.42, 0.3, 0.24)
BEARD = (0.42, 0.4, 0.38)
SHOULDER = 0.19
TOP = 1.98  # the peak of the hood


@lru_cache(None)
def velvet():
    """Heavy cloth with a soft sheen along its folds."""
    g = mat.Graph()
    n = g.noise(180, 3, 0.6, (1, 1, 0.4))
    tint = g("Attribute", attribute_name="tint", out="Vector")
    shader = g("BsdfPrincipled", {"Base Color": tint, "Roughness": 0.7, "Sheen": 1.0, "Sheen Tint": 0.5,
                                  "Specular": 0.3, "Normal": g("Bump", {"Height": n, "Distance": 0.001})})  # fmt: skip
    return g("OutputMaterial", {0: shader})


@lru_cache(None)
def hair():
    g = mat.Graph()
    n = g.noise(400, 2, 0.5, (1, 1, 0.1))
    tint = g("Attribute", attribute_name="tint", out="Vector")
    shader = g("BsdfPrincipled", {"Base Color": tint, "Roughness": 0.55, "Sheen": 0.8,
                                  "Normal": g("Bump", {"Height": n, "Distance": 0.002})})  # fmt: skip
    return g("OutputMaterial", {0: shader})


def elbow_of(shoulder, hand, out):
    """The elbow between a shoulder and a hand: bent toward `out` when the hand is near."""
    return bent_elbow(vec(*shoulder), vec(*hand), vec(*out), 0.33, 0.3)


def arm(p, shoulder, hand, out):
    """An arm in a wide sleeve from `shoulder` to the wrist before `hand`: close at the shoulder,
    opening to a bell below the forearm whose cloth hangs, deepest at the cuff, in one sheet."""
    s, h = vec(*shoulder), vec(*hand)
    elbow = elbow_of(s, h, out)
    wrist = h - unit(h - elbow) * 0.075
    # A raised arm lets its sleeve slide back toward the elbow, where it bunches, and the cloth
    # hangs from the cuff along the arm instead of below it.
    raised = float(np.clip((unit(wrist - elbow)[2] - 0.2) / 0.5, 0, 1))
    cuff = elbow + (wrist - elbow) * (1 - 0.55 * raised)
    parts = [taper(p, s, elbow, 0.062, 0.055), taper(p, elbow, cuff, 0.056 + 0.01 * raised, 0.07), egg(p, elbow, (0.058,) * 3)]
    hang = vec(0, 0, -1) * (1 - raised) + unit(elbow - wrist) * raised
    for t in np.linspace(0.2, 1.0, 9):
        a = elbow + (cuff - elbow) * t
        parts.append(taper(p, a, a + hang * (0.04 + (0.26 - 0.1 * raised) * t ** 1.6), 0.05 + 0.02 * t, 0.03 + 0.03 * t))
    sleeve = melt(0.035, *parts)
    sleeve = sleeve - 0.006 * np.abs(np.sin(np.linalg.norm(p - elbow, axis=-1) * 60)) * step(0.2, 0.05, np.linalg.norm(p - elbow, axis=-1))
    sleeve = carve(0.01, sleeve, egg(p, cuff + unit(wrist - elbow) * 0.03, (0.055, 0.055, 0.055)))
    return sleeve, elbow, wrist, cuff


def robe_parts(p, reach, grip):
    """The cloth of the robe, the cowl and the hood, and the sash and trim fields for tinting."""
    x, y, z = p[..., 0], p[..., 1], p[..., 2]
    ang = np.arctan2(y, x)
    zs = (0.0, 0.06, 0.3, 0.8, 1.05, 1.3, 1.48, 1.58)
    a = np.interp(z, zs, (0.36, 0.31, 0.27, 0.21, 0.175, 0.2, 0.185, 0.1))
    b = np.interp(z, zs, (0.31, 0.26, 0.22, 0.155, 0.128, 0.142, 0.128, 0.08))
    warp = 2.0 * noise(p, (2.5, 2.5, 0.4))
    fall = step(1.05, 0.1, z)
    deep = 0.6 + 0.8 * noise(p + 5, (2, 2, 0.25))
    folds = 0.04 * fall * deep * (np.abs(np.sin(ang * 6 + warp)) - 0.5) + 0.012 * np.sin(ang * 15 + warp) * step(1.0, 0.3, z)
    folds = folds + 0.006 * np.sin(ang * 20 + warp) * step(1.08, 1.18, z) * step(1.45, 1.3, z)
    body = (np.sqrt((x / a) ** 2 + (y / b) ** 2) - 1) * np.minimum(a, b) - folds
    body = np.maximum(body, np.maximum(-z, z - 1.58))
    shoulders = melt(0.05, egg(p, vec(-0.15, 0.0, 1.47), (0.1, 0.1, 0.075)),
                     egg(p, vec(0.15, 0.0, 1.47), (0.1, 0.1, 0.075)))  # fmt: skip
    # Each arm from the shoulder on its own side: the reaching hand's side decides.
    side = 1.0 if reach[0] >= 0 else -1.0
    rs, gs = vec(side * SHOULDER, 0.0, 1.46), vec(-side * SHOULDER, 0.0, 1.46)
    reach_arm, reach_elbow, reach_wrist, reach_cuff = arm(p, rs, reach, (0.5 * side, 0.3, -0.8))
    grip_arm, grip_elbow, grip_wrist, _ = arm(p, gs, grip, (-0.6 * side, 0.3, -0.7))
    # The cowl: a second layer over the shoulders and the tops of the arms, cut to a point before
    # and behind, its edge turned with a band of gold.
    upper = melt(0.06, (np.sqrt((x / (a + 0.015)) ** 2 + (y / (b + 0.015)) ** 2) - 1) * np.minimum(a, b), shoulders,
                 taper(p, rs, rs + (reach_elbow - rs) * 0.5, 0.065, 0.06), taper(p, gs, gs + (grip_elbow - gs) * 0.5, 0.065, 0.06))
    cowl = upper - 0.022 - 0.012 * (np.abs(np.sin(ang * 7 + warp)) - 0.5) * step(1.5, 1.25, z)
    hem = 1.12 + 0.14 * np.cos(ang) ** 2 + 0.012 * noise(p, (12, 12, 1))
    cowl = np.maximum(cowl, np.maximum(hem - z, z - 1.62))
    # The hood: deep and peaked, its point falling back, the face far inside it.
    h = vec(0, 0.01, 1.7)
    hood = melt(0.05, egg(p, h, (0.13, 0.15, 0.16)), rod(p, h + (0, 0.05, 0.08), h + (0, 0.13, TOP - 1.74), 0.034),
                rod(p, h + (0, 0.13, TOP - 1.74), h + (0, 0.21, TOP - 1.86), 0.016),
                rod(p, h + (0, 0.02, -0.1), h + (0, 0.04, -0.2), 0.11))  # fmt: skip
    hood = hood - 0.005 * np.abs(np.sin(np.arctan2(x, y - h[1]) * 5 + 2 * noise(p, 8))) * step(-0.05, 0.1, y - h[1])
    opening = egg(p, h + (0, -0.16, -0.03), (0.085, 0.1, 0.12))
    hood = carve(0.015, hood, opening)
    hood = carve(0.01, hood, egg(p, h + (0, 0.0, 0.0), (0.105, 0.125, 0.135)))
    rim = np.maximum(np.abs(opening) - 0.008, np.abs(egg(p, h, (0.13, 0.15, 0.16))) - 0.012)
    hood = melt(0.004, hood, rim)
    sash = np.maximum(np.abs(z - 1.04) - 0.035, body - 0.014)
    sash = np.minimum(sash, rod(p, vec(-0.1, -0.12, 1.02), vec(-0.13, -0.16, 0.7), 0.022) + 0.003 * np.sin(z * 90))
    cloth = melt(0.035, body, shoulders, reach_arm, grip_arm)
    cloth = np.minimum(np.minimum(cloth, cowl), np.minimum(hood, sash))
    trim = np.minimum(np.abs(z - (hem + 0.02)) - 0.022, np.abs(z - 0.05) - 0.035)
    return cloth, sash, cowl, trim, (reach_wrist, grip_wrist, reach_cuff)


def beard_field(p):
    """The long beard falling from the hood onto the chest, in a few twisted locks."""
    top = vec(0, -0.13, 1.62)
    parts = [taper(p, top, top + (0, -0.04, -0.28), 0.045, 0.012)]
    for k, dx in enumerate((-0.025, 0.0, 0.025)):
        parts.append(taper(p, top + (dx, 0, 0.02), top + (dx * 1.4, -0.035 - 0.01 * k, -0.24 - 0.03 * k), 0.03, 0.008))
    head = egg(p, vec(0, -0.06, 1.68), (0.075, 0.09, 0.1))  # the head in the hood's shade
    beard = melt(0.02, *parts) + 0.002 * np.sin(np.arctan2(p[..., 0], p[..., 1] + 0.13) * 40 + p[..., 2] * 30)
    return np.minimum(beard, head)


def open_hand(p, r, d):
    """The reaching hand open toward the light, fingers spread, the thumb apart."""
    d = unit(vec(*d))
    side = unit(np.cross(d, (0, 0, 1)))
    up = np.cross(side, d)
    parts = [taper(p, r - d * 0.03, r + d * 0.03, 0.022, 0.018)]
    for spread in (-0.5, -0.17, 0.17, 0.5):
        base = r + d * 0.035 + side * spread * 0.045
        tip = base + unit(d + side * spread * 0.35 + up * 0.1) * (0.085 - 0.02 * abs(spread))
        parts.append(rod(p, base, (base + tip) / 2 + up * 0.004, 0.0095))
        parts.append(rod(p, (base + tip) / 2 + up * 0.004, tip, 0.008))
    parts.append(rod(p, r - side * 0.025, r - side * 0.07 + d * 0.03 + up * 0.01, 0.011))  # the thumb
    return melt(0.006, *parts)


def mage(reach, grip, cell=0.01, axis=(0, 0, 1)):
    """The sorcerer, built, facing -y; `reach` is where the open hand reaches, and `grip` where the
    other fist closes round the spire, whose shaft runs through it along `axis`."""
    lo = (-0.6 + min(0, reach[0], grip[0]), -0.55 + min(0, reach[1], grip[1]) - 0.12, -0.02)
    hi = (0.6 + max(0, reach[0], grip[0]), 0.5, max(TOP + 0.06, grip[2] + 0.15))

    def field(p):
        return robe_parts(p, reach, grip)[0]

    def tint(v):
        _, sash, cowl, trim, _ = robe_parts(v, reach, grip)
        n = noise(v, (4, 4, 1.2), 3)
        c = np.array(ROBE) * (0.7 + 0.6 * n)[:, None]
        c = np.where((sash < 0.004)[:, None], np.array(SASH) * (0.8 + 0.4 * n)[:, None], c)
        # Gold on the cowl's edge and at the hem of the robe, worked in a running pattern.
        work = 0.75 + 0.35 * np.sin(np.arctan2(v[:, 1], v[:, 0]) * 60) ** 2
        gold = (trim < 0) & ((cowl < 0.006) | (v[:, 2] < 0.12))
        return np.where(gold[:, None], np.array(TRIM) * (work * (0.8 + 0.4 * n))[:, None], c)

    robe = build("sorcerer", velvet(), [sculpt(field, lo, hi, cell, tint)])
    reach_wrist, grip_wrist, reach_cuff = robe_parts(np.array([reach]), reach, grip)[4]
    r, g = vec(*reach), vec(*grip)

    def hands(p):
        forearm = taper(p, reach_cuff, reach_wrist, 0.03, 0.024)  # bare where the sleeve fell back
        return np.minimum.reduce([open_hand(p, r, r - reach_wrist), forearm,
                                  hand_field(p, g, unit(vec(*axis)), 0.02, grip_wrist, -1.0 if reach[0] >= 0 else 1.0)])  # fmt: skip

    skin = build("hands", mat.plain(0.55), [sculpt(hands, np.minimum.reduce([r, g, reach_cuff]) - 0.16, np.maximum(r, g) + 0.16,
                                                   min(cell * 0.6, 0.005), lambda v: np.tile(vec(*SKIN), (len(v), 1)))])  # fmt: skip
    beard = build("beard", hair(), [sculpt(beard_field, (-0.1, -0.24, 1.3), (0.1, 0.05, 1.8), min(cell * 0.7, 0.006),
                                           lambda v: np.tile(vec(*BEARD), (len(v), 1)) * (0.7 + 0.5 * step(1.4, 1.65, v[:, 2:3])))])  # fmt: skip
    return group("mage", robe, skin, beard)
