"""The sorcerer as he stood at the gateway long ago: tall in a floor-length robe that pools on the
stones, a mantle over his shoulders with a worked hem, a red sash, and a high pointed hood. One
hand grips the spire's shaft; the other reaches out to the light, its fingers spread, the wide
sleeve hanging from the forearm.
"""

from functools import lru_cache

from kit.blender import *

ROBE = (0.07, 0.035, 0.08)
TRIM = (0.42, 0.3, 0.1)
SASH = (0.3, 0.04, 0.04)
SKIN = (0.46, 0.33, 0.27)


@lru_cache(None)
def velvet():
    """Heavy cloth with a soft sheen along its folds."""
    g = mat.Graph()
    n = g.noise(180, 3, 0.6, (1, 1, 0.4))
    tint = g("Attribute", attribute_name="tint", out="Vector")
    shader = g("BsdfPrincipled", {"Base Color": tint, "Roughness": 0.75, "Sheen": 0.8, "Sheen Tint": 0.3,
                                  "Normal": g("Bump", {"Height": n, "Distance": 0.001})})  # fmt: skip
    return g("OutputMaterial", {0: shader})


def arm(p, shoulder, hand):
    """An arm in a bell sleeve from `shoulder` to `hand`: the elbow bent a little down and out,
    and the sleeve's cloth hanging below the forearm, deepest at the wrist."""
    s, h = vec(*shoulder), vec(*hand)
    elbow = s + (h - s) * 0.48 + (0, 0.03, -0.1) + (s - vec(0, 0, s[2])) * 0.25
    parts = [rod(p, s, elbow, 0.058), rod(p, elbow, h - unit(h - elbow) * 0.07, 0.052)]
    for t in np.linspace(0.15, 1.0, 6):
        a = elbow + (h - elbow) * (t * 0.85)
        parts.append(rod(p, a, a - (0, 0, 0.05 + 0.17 * t ** 1.5), 0.03 + 0.025 * t))
    return melt(0.03, *parts), elbow


def mage_field(p, reach, grip):
    x, y, z = p[..., 0], p[..., 1], p[..., 2]
    ang = np.arctan2(y, x)
    zs = (0.0, 0.15, 0.5, 1.0, 1.08, 1.3, 1.48, 1.56)
    a = np.interp(z, zs, (0.4, 0.33, 0.27, 0.2, 0.2, 0.23, 0.21, 0.12))
    b = np.interp(z, zs, (0.34, 0.26, 0.2, 0.14, 0.14, 0.155, 0.13, 0.09))
    warp = 2.0 * noise(p, (2.5, 2.5, 0.5))
    folds = 0.03 * np.sin(ang * 8 + warp) * step(1.0, 0.2, z) + 0.012 * np.sin(ang * 19 + warp) * step(0.9, 0.4, z)
    body = (np.sqrt((x / a) ** 2 + (y / b) ** 2) - 1) * np.minimum(a, b) + folds
    body = np.maximum(body, np.maximum(-z, z - 1.56))
    shoulders = melt(0.05, egg(p, vec(-0.17, 0.0, 1.47), (0.11, 0.11, 0.08)),
                     egg(p, vec(0.17, 0.0, 1.47), (0.11, 0.11, 0.08)))  # fmt: skip
    reach_arm, _ = arm(p, (0.2, 0.0, 1.46), reach)
    grip_arm, _ = arm(p, (-0.2, 0.0, 1.46), grip)
    # The mantle over the shoulders, its hem cut in points.
    ma = np.interp(z, (1.16, 1.3, 1.46, 1.6), (0.33, 0.31, 0.26, 0.12))
    mb = np.interp(z, (1.16, 1.3, 1.46, 1.6), (0.23, 0.21, 0.17, 0.1))
    mantle = (np.sqrt((x / ma) ** 2 + (y / mb) ** 2) - 1) * np.minimum(ma, mb) + 0.01 * np.sin(ang * 10 + warp)
    hem = 1.2 + 0.06 * np.abs(np.sin(ang * 4))
    mantle = np.maximum(mantle, np.maximum(hem - z, z - 1.62))
    # The hood: high and pointed, its peak leaning back, the face deep in its shadow.
    h = vec(0, 0.0, 1.7)
    hood = melt(0.05, egg(p, h, (0.125, 0.14, 0.16)), rod(p, h + (0, 0.04, 0.08), h + (0, 0.15, 0.25), 0.034),
                rod(p, h + (0, 0.15, 0.25), h + (0, 0.25, 0.17), 0.016),
                rod(p, h + (0, 0.0, -0.1), h + (0, 0.02, -0.2), 0.1))  # fmt: skip
    hood = carve(0.02, hood, egg(p, h + (0, -0.15, -0.02), (0.085, 0.09, 0.11)))
    sash = np.maximum(np.abs(z - 1.03) - 0.035, body - 0.012)
    cloth = melt(0.035, body, shoulders, reach_arm, grip_arm)
    return np.minimum(np.minimum(cloth, mantle), np.minimum(hood, sash)), sash, mantle, hem


def hands_field(p, reach, grip, reach_from):
    r, g = vec(*reach), vec(*grip)
    d = unit(r - vec(*reach_from))
    side = unit(np.cross(d, (0, 0, 1)))
    parts = [egg(p, r, (0.04, 0.04, 0.045))]
    # The reaching hand open, its fingers spread toward the light.
    for k, spread in enumerate((-0.5, -0.17, 0.17, 0.5)):
        tip = r + d * 0.09 + side * spread * 0.06 + (0, 0, 0.015 - 0.01 * abs(spread))
        parts.append(rod(p, r + d * 0.02 + side * spread * 0.03, tip, 0.011))
    parts.append(rod(p, r - side * 0.03, r - side * 0.075 + d * 0.04, 0.012))  # the thumb
    parts.append(egg(p, g, (0.042, 0.042, 0.05)))  # the fist round the shaft
    return melt(0.01, *parts)


def mage(reach, grip, cell=0.01):
    """The sorcerer, built, facing -y; `grip` is where his left fist closes round the spire."""
    lo = (-0.55 + min(0, reach[0], grip[0]), -0.5 + min(0, reach[1], grip[1]) - 0.12, -0.02)
    hi = (0.55 + max(0, reach[0], grip[0]), 0.5, max(2.1, grip[2] + 0.15))

    def field(p):
        return mage_field(p, reach, grip)[0]

    def tint(v):
        _, sash, mantle, hem = mage_field(v, reach, grip)
        n = noise(v, (4, 4, 1.2), 3)
        c = np.array(ROBE) * (0.7 + 0.6 * n)[:, None]
        c = np.where((sash < 0.004)[:, None], np.array(SASH) * (0.8 + 0.4 * n)[:, None], c)
        trim = (mantle < 0.004) & (v[:, 2] < hem + 0.035)
        return np.where(trim[:, None], np.array(TRIM) * (0.7 + 0.6 * n)[:, None], c)

    robe = build("sorcerer", velvet(), [sculpt(field, lo, hi, cell, tint)])
    hands = build("hands", mat.plain(0.55), [sculpt(lambda p: hands_field(p, reach, grip, (0.2, 0.0, 1.46)),
                                                    np.minimum(reach, grip) - 0.15, np.maximum(reach, grip) + 0.15,
                                                    min(cell, 0.006), lambda v: np.tile(vec(*SKIN), (len(v), 1)))])  # fmt: skip
    return group("mage", robe, hands)
