"""The prisoner as the story shows them near: a body of believable build in a belted wool robe,
a short shoulder cape and a deep pointed hood, and inside the hood a real face (brow, eyes under
their lids, nose, cheekbones, mouth and chin) for the portraits to light from the side.

The figure stands 1.75 m tall at the origin facing -y. The head and hood turn together about the
neck; the right arm can be raised to a point. Everything is sculpted from distance fields, so a
picture that shows only the bust sculpts only the bust.
"""

from functools import lru_cache

from kit.blender import *

WOOL = (0.17, 0.13, 0.1)
ROPE = (0.33, 0.25, 0.16)
LEATHER = (0.07, 0.05, 0.04)
SKIN = (0.52, 0.34, 0.25)

NECK = (0, 0, 1.45)
HEAD = (0, -0.005, 1.59)  # the middle of the head, between the ears


@lru_cache(None)
def wool():
    """Coarse wool: the colour in the tint, a fine woven bump, no shine."""
    g = mat.Graph()
    n = g.noise(260, 3, 0.6, (1, 1, 0.3))
    return g.finish(g.ramp(n, (0.3, 0.75), (0.7, 1.1)), (0.1, 0.08, 0.065), n, 0.0012, 0.95, 0, 0.1)


@lru_cache(None)
def skin():
    """Skin: the tint, a faint pore bump and a soft sheen that catches the torch on brow and nose."""
    g = mat.Graph()
    n = g.noise(900, 2, 0.5)
    tint = g("Attribute", attribute_name="tint", out="Vector")
    shader = g("BsdfPrincipled", {"Base Color": tint, "Roughness": 0.48, "Specular": 0.35,
                                  "Sheen": 0.3, "Normal": g("Bump", {"Height": n, "Distance": 0.0004})})  # fmt: skip
    return g("OutputMaterial", {0: shader})


@lru_cache(None)
def eye():
    g = mat.Graph()
    tint = g("Attribute", attribute_name="tint", out="Vector")
    return g("OutputMaterial", {0: g("BsdfPrincipled", {"Base Color": tint, "Roughness": 0.12, "Specular": 0.6})})


def head_space(p, look):
    """Points in the frame of the head, which turns (degrees left) and tilts (degrees up) about
    the neck."""
    neck = vec(*NECK)
    return (p - neck) @ turn(x=look[1], z=look[0]) + neck


# The face ----------------------------------------------------------------------------------------


def _at(x, y, z):
    return vec(*HEAD) + (x, y, z)


def face_field(q, gaunt=1.0):
    """The head, from crown to the root of the neck, in head space: the skull, the planes of the
    face, the brow over deep sockets, the nose, the lips and the chin. `gaunt` hollows the cheeks."""
    e = lambda c, r: egg(q, _at(*c), r)  # noqa: E731
    skull = melt(
        0.03,
        e((0, 0.012, 0.03), (0.074, 0.094, 0.088)),
        e((0, -0.03, -0.03), (0.064, 0.072, 0.08)),  # the mass of the face
        e((0, -0.03, -0.085), (0.052, 0.058, 0.04)),  # the jaw
        e((0, -0.07, -0.108), (0.022, 0.02, 0.02)),  # the chin
        e((-0.045, -0.058, -0.012), (0.024, 0.022, 0.018)),  # cheekbones
        e((0.045, -0.058, -0.012), (0.024, 0.022, 0.018)),
        rod(q, _at(-0.042, -0.08, 0.024), _at(0.042, -0.08, 0.024), 0.012),  # the brow
        rod(q, _at(0, 0.02, -0.08), _at(0, 0.03, -0.22), 0.048),  # the neck
    )
    # Hollows under the cheekbones.
    for s in (-1, 1):
        skull = carve(0.02, skull, e((0.06 * s, -0.06, -0.055), (0.018, 0.02, 0.022)) + 0.012 * (1 - gaunt))
    # The sockets, and the upper lids over the eyes.
    for s in (-1, 1):
        skull = carve(0.012, skull, e((0.03 * s, -0.09, 0.004), (0.02, 0.02, 0.012)))
        ball = e((0.03 * s, -0.07, 0.004), (0.0145, 0.0145, 0.0145))
        upper = np.maximum(ball, _at(0, 0, 0.0075)[2] - q[..., 2])
        lower = np.maximum(ball, q[..., 2] - _at(0, 0, -0.0015)[2])
        skull = melt(0.003, skull, upper, lower)
    nose = melt(
        0.008,
        rod(q, _at(0, -0.083, 0.012), _at(0, -0.1, -0.03), 0.0085),
        e((0, -0.1, -0.034), (0.011, 0.011, 0.01)),
        e((-0.011, -0.09, -0.04), (0.009, 0.008, 0.007)),
        e((0.011, -0.09, -0.04), (0.009, 0.008, 0.007)),
    )
    for s in (-1, 1):
        nose = carve(0.002, nose, e((0.007 * s, -0.095, -0.046), (0.004, 0.004, 0.0025)))
    lips = melt(
        0.004,
        e((0, -0.088, -0.061), (0.022, 0.01, 0.0065)),
        e((0, -0.085, -0.073), (0.019, 0.01, 0.0068)),
    )
    head = melt(0.006, skull, nose, lips)
    # The line where the lips meet.
    return carve(0.001, head, e((0, -0.1, -0.067), (0.021, 0.02, 0.0014)))


def eyes_field(q):
    return np.minimum(egg(q, _at(-0.03, -0.07, 0.004), (0.0128,) * 3), egg(q, _at(0.03, -0.07, 0.004), (0.0128,) * 3))


def face_tint(v, base=SKIN):
    """Skin by region: warmer on cheeks, nose and lips, shadowed in the sockets, paler on the brow."""
    c = np.tile(vec(*base), (len(v), 1)) * (0.92 + 0.16 * noise(v, 60, 2))[:, None]
    d = lambda pt, r: np.linalg.norm((v - _at(*pt)) / r, axis=-1)  # noqa: E731
    warm = np.exp(-d((0, -0.1, -0.035), 0.02) ** 2) + 0.7 * np.exp(-d((-0.045, -0.07, -0.03), 0.03) ** 2) \
        + 0.7 * np.exp(-d((0.045, -0.07, -0.03), 0.03) ** 2) + 1.2 * np.exp(-d((0, -0.082, -0.067), 0.018) ** 2)
    c = c * (1 + 0.25 * warm)[:, None] * (1, 0.86, 0.82)
    c = c + (0.06, 0.0, 0.0) * np.clip(warm, 0, 1)[:, None]
    sockets = np.exp(-d((-0.03, -0.08, 0.0), 0.02) ** 2) + np.exp(-d((0.03, -0.08, 0.0), 0.02) ** 2)
    c = c * (1 - 0.35 * np.clip(sockets, 0, 1))[:, None]
    # Brows, a shadow of beard on the jaw and lip, and the hair falling from under the hood.
    hair = vec(0.07, 0.045, 0.03)
    brows = np.exp(-d((-0.033, -0.088, 0.021), (0.022, 0.02, 0.006)) ** 4) + np.exp(-d((0.033, -0.088, 0.021), (0.022, 0.02, 0.006)) ** 4)
    c = blend(c, hair, 0.8 * np.clip(brows, 0, 1))
    rel = v - _at(0, 0, 0)
    beard = step(-0.045, -0.075, rel[:, 2]) * step(-0.02, -0.07, rel[:, 1]) * (1 - np.exp(-d((0, -0.086, -0.067), (0.026, 0.03, 0.011)) ** 2))
    beard = np.maximum(beard, np.exp(-d((0, -0.09, -0.053), (0.02, 0.03, 0.006)) ** 2))
    c = blend(c, c * 0.62 * (0.9, 0.95, 1.05), np.clip(beard, 0, 1) * (0.7 + 0.3 * noise(v, 300)))
    fringe = step(0.036, 0.055, rel[:, 2]) * step(-0.02, -0.06, rel[:, 1])
    return blend(c, hair * (0.8 + 0.5 * noise(v * (1, 1, 0.2), 400)[:, None]), np.clip(fringe, 0, 1))


def eye_tint(v):
    """The whites, and the iris and pupil where the eye looks out (straight ahead, -y)."""
    c = np.tile(vec(0.36, 0.32, 0.28), (len(v), 1))
    for s in (-1, 1):
        rel = v - _at(0.03 * s, -0.07, 0.004)
        front = -rel[:, 1] / 0.0128
        iris = (front > 0.74) & (np.abs(rel[:, 0] * s) < 0.0128)
        c[iris] = (0.12, 0.08, 0.05)
        c[front > 0.96] = (0.02, 0.015, 0.01)
    return c


# The robe, cape and hood -------------------------------------------------------------------------


def hood_field(q):
    """The deep hood in head space: a cloth shell round the head, its point falling back, its
    front opening rolled at the edge, and its back gathering down onto the shoulders."""
    h = vec(*HEAD)
    outer = melt(
        0.04,
        egg(q, h + (0, 0.02, 0.02), (0.118, 0.136, 0.142)),
        rod(q, h + (0, 0.07, 0.1), h + (0, 0.17, 0.05), 0.032),  # the point
        rod(q, h + (0, 0.17, 0.05), h + (0, 0.21, -0.05), 0.014),
        rod(q, h + (0, 0.07, -0.04), h + (0, 0.06, -0.16), 0.1),  # the back, onto the shoulders
    )
    ang = np.arctan2(q[..., 2] - h[2], q[..., 1] - h[1])
    outer = outer + 0.004 * np.sin(ang * 6 + 3 * noise(q, 9)) * step(0.0, 0.1, q[..., 1] - h[1] + 0.1)
    opening = egg(q, h + (0, -0.145, -0.012), (0.079, 0.1, 0.112))
    shell = carve(0.012, outer, opening)
    hollow = egg(q, h + (0, 0.005, 0.01), (0.097, 0.118, 0.122))
    # The rolled edge round the opening.
    rim = np.maximum(np.abs(opening) - 0.006, np.abs(outer) - 0.01)
    return melt(0.004, carve(0.01, shell, hollow), rim)


def robe_field(p, look=(0, 0), arm=None, hold=None):
    """The body in its robe, belted with rope, the cape over the shoulders and the hood: one field
    (the wool), and the rope's own field so its vertices can be tinted apart."""
    x, y, z = p[..., 0], p[..., 1], p[..., 2]
    ang = np.arctan2(y, x)
    zs = (0.0, 0.3, 0.6, 0.95, 1.02, 1.08, 1.2, 1.36, 1.44)
    a = np.interp(z, zs, (0.0, 0.27, 0.24, 0.19, 0.182, 0.2, 0.205, 0.195, 0.12))
    b = np.interp(z, zs, (0.0, 0.2, 0.17, 0.125, 0.12, 0.13, 0.135, 0.12, 0.09))
    # Folds: deep and long below the belt, fine and gathered above it.
    warp = 2.2 * noise(p, (3, 3, 0.6))
    folds = 0.022 * np.sin(ang * 9 + warp) * step(1.0, 0.35, z) + 0.011 * np.sin(ang * 17 + 1.3 * warp) * step(0.98, 0.6, z)
    folds = folds + 0.006 * np.sin(ang * 13 + 2 * warp) * step(1.02, 1.12, z) * step(1.35, 1.2, z)
    body = (np.sqrt((x / a.clip(0.02)) ** 2 + (y / b.clip(0.02)) ** 2) - 1) * np.minimum(a, b).clip(0.02) + folds
    hem = 0.34 + 0.025 * noise(p, (9, 9, 1)) + 0.02 * np.sin(ang * 5)
    body = np.maximum(body, np.maximum(hem - z, z - 1.44))
    shoulders = melt(0.05, egg(p, vec(-0.155, 0.01, 1.365), (0.1, 0.1, 0.075)),
                     egg(p, vec(0.155, 0.01, 1.365), (0.1, 0.1, 0.075)), egg(p, vec(0, 0.01, 1.38), (0.14, 0.11, 0.08)))  # fmt: skip
    # Legs and boots below the hem, the weight on the left leg.
    legs = melt(0.02, rod(p, vec(-0.085, 0.0, 0.42), vec(-0.095, 0.0, 0.08), 0.046),
                rod(p, vec(0.085, 0.0, 0.42), vec(0.11, -0.05, 0.09), 0.044),
                egg(p, vec(-0.095, -0.03, 0.045), (0.05, 0.1, 0.05)), egg(p, vec(0.11, -0.09, 0.045), (0.048, 0.1, 0.05)))  # fmt: skip
    parts = [body, shoulders, legs]
    # Arms in their sleeves, a little apart from the body so that light runs between.
    for s in (-1, 1):
        if arm is not None and s == 1:
            continue
        elbow, wrist = vec(0.255 * s, 0.03, 1.07), vec(0.235 * s, -0.07, 0.86)
        if hold is not None:
            # Both forearms brought forward to the hands that meet before the chest.
            elbow = vec(0.24 * s, 0.0, 1.08)
            wrist = vec(*hold) + (0.09 * s, 0.04, -0.03)
        parts.append(rod(p, vec(0.2 * s, 0.01, 1.34), elbow, 0.052))
        parts.append(rod(p, elbow, wrist, 0.056) - 0.012 * step(1.0, 0.86, z))
    if arm is not None:
        hand = vec(*arm)
        elbow = vec(0.26, -0.03, 1.36) + (hand - vec(0.22, 0, 1.38)) * 0.5 + (0.07, 0, -0.05)
        parts += [rod(p, vec(0.2, 0.0, 1.36), elbow, 0.056), rod(p, elbow, hand - unit(hand - elbow) * 0.06, 0.05)]
    wool_ = melt(0.035, *parts)
    # The rope belt, knotted at the left hip, its ends hanging.
    ell = np.sqrt((x / 0.19) ** 2 + (y / 0.128) ** 2)
    rope = np.sqrt(((ell - 1) * 0.125) ** 2 + (z - 1.0) ** 2) - 0.012 + 0.002 * np.sin(ang * 60 + z * 90)
    rope = np.minimum(rope, egg(p, vec(-0.17, -0.07, 0.995), (0.025, 0.022, 0.022)))
    rope = np.minimum(rope, rod(p, vec(-0.175, -0.075, 0.98), vec(-0.2, -0.085, 0.74), 0.008))
    rope = np.minimum(rope, rod(p, vec(-0.165, -0.08, 0.98), vec(-0.17, -0.1, 0.8), 0.008))
    # The cape: cloth over the shoulders to the upper arm, its hem a little ragged, standing proud
    # of the robe so that its edge throws a line of shadow.
    ca = np.interp(z, (1.18, 1.28, 1.38, 1.5), (0.3, 0.285, 0.245, 0.12))
    cb = np.interp(z, (1.18, 1.28, 1.38, 1.5), (0.2, 0.185, 0.16, 0.1))
    cape = (np.sqrt((x / ca) ** 2 + (y / cb) ** 2) - 1) * np.minimum(ca, cb) + 0.012 * np.sin(ang * 13 + warp) * step(1.42, 1.2, z)
    cape = np.maximum(cape, 1.2 + 0.02 * noise(p, (12, 12, 1)) + 0.015 * np.sin(ang * 7) - z)
    cape = np.maximum(cape, z - 1.52)
    q = head_space(p, look)
    return np.minimum(np.minimum(wool_, cape), hood_field(q)), rope


def hands_field(p, arm=None, hold=None):
    parts = []
    for s in (-1, 1):
        if arm is not None and s == 1:
            continue
        if hold is not None:
            # Cupped under the thing held, the fingers rising round its sides.
            c = vec(*hold)
            parts.append(egg(p, c + (0.055 * s, 0.005, -0.045), (0.04, 0.055, 0.03)))
            parts.append(rod(p, c + (0.06 * s, -0.02, -0.04), c + (0.062 * s, -0.025, 0.0), 0.014))
            parts.append(rod(p, c + (0.06 * s, 0.02, -0.04), c + (0.062 * s, 0.02, 0.005), 0.014))
            continue
        parts.append(egg(p, vec(0.228 * s, -0.085, 0.815), (0.03, 0.035, 0.052)))
    if arm is not None:
        parts.append(egg(p, vec(*arm), (0.036, 0.036, 0.05)))
    return melt(0.01, *parts)


def hooded(look=(0, 0), arm=None, cell=0.008, face_cell=None, seed=1, lo_z=-0.02, face=True, hold=None):
    """The figure, built, facing -y: the robe (wool and rope), the skin (face and hands) and the
    eyes. `lo_z` crops what is sculpted from below, for a bust."""
    off = Rng(seed).uniform(0, 30, 3)

    def wool_field(p):
        w, r = robe_field(p, look, arm, hold)
        return np.minimum(w, r)

    def tint(v):
        n = noise(v + off, (4, 4, 1.2), 3)
        c = np.array(WOOL) * (0.78 + 0.45 * n)[:, None]
        c = c * (1 + 0.45 * step(0.5, 0.34, v[:, 2]))[:, None]  # dust at the hem
        c = np.where((v[:, 2] < 0.34)[:, None], np.array(LEATHER) * (0.8 + 0.4 * n)[:, None], c)
        rope = robe_field(v, look, arm, hold)[1]
        return np.where((rope < 0.003)[:, None], np.array(ROPE) * (0.8 + 0.4 * n)[:, None], c)

    lo, hi = (-0.42, -0.32, lo_z), (0.42, 0.34, 1.86)
    if arm is not None:
        hi = (max(0.42, arm[0] + 0.12), 0.34, max(1.86, arm[2] + 0.12))
    parts = [build("prisoner", wool(), [sculpt(wool_field, lo, hi, cell, tint)])]
    if face:
        fc = face_cell or cell * 0.6
        hlo, hhi = vec(*HEAD) - (0.13, 0.14, 0.4), vec(*HEAD) + (0.13, 0.12, 0.15)
        fwd = lambda f: lambda p: f(head_space(p, look))  # noqa: E731
        skin_forms = [sculpt(fwd(face_field), hlo, hhi, fc, lambda v: face_tint(head_space(v, look)))]
        if arm is not None or hold is not None or lo_z < 0.9:
            skin_forms.append(sculpt(lambda p: hands_field(p, arm, hold), (-0.32, -0.4, 0.7), hi, cell * 0.7,
                                     lambda v: np.tile(vec(*SKIN) * 0.9, (len(v), 1))))  # fmt: skip
        parts.append(build("face", skin(), skin_forms))
        parts.append(build("eyes", eye(), [sculpt(fwd(eyes_field), hlo + (0, 0, 0.3), hhi, fc * 0.5,
                                                  lambda v: eye_tint(head_space(v, look)))]))  # fmt: skip
    return group("figure", *parts)
