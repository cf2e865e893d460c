"""The prisoner as the story shows them near: a body of believable build in a belted wool robe,
a short shoulder cape and a deep pointed hood, and inside the hood a real face (brow, eyes under
their lids, nose, cheekbones, mouth and chin) for the portraits to light from the side.

The figure stands 1.75 m tall at the origin facing -y. The head and hood turn together about the
neck; the right arm can be raised to a point. Everything is sculpted from distance fields, so a
picture that shows only the bust sculpts only the bust.
"""

from functools import lru_cache

from kit.blender import *

WOOL = (0.155, 0.105, 0.07)
ROPE = (0.33, 0.25, 0.16)
LEATHER = (0.07, 0.05, 0.04)
SKIN = (0.52, 0.34, 0.25)

NECK = (0, 0, 1.45)
HEAD = (0, -0.005, 1.59)  # the middle of the head, between the ears


@lru_cache(None)
def wool():
    """Coarse, worn wool: a plain weave of thick uneven yarn, felted in places, with a fuzz of loose
    fibre that catches the light along the cloth's edges; no shine. The weave is in the bump and in
    the colour (the yarn's tops paler than the gaps between them), for camera rays only."""
    g = mat.Graph()
    co = g("TexCoord", out="Object")
    # The yarn wanders: the weave is laid out along warped coordinates, so the threads are uneven.
    wander = g("VectorMath", {0: co, 1: g.times(g("TexNoise", {"Vector": co, "Scale": 45, "Detail": 2}, out=1),
                                                (0.0025, 0.0025, 0.0025))}, operation="ADD")  # fmt: skip
    warp = g("TexWave", {"Vector": wander, "Scale": 125, "Distortion": 1.2, "Detail": 1}, bands_direction="Z")
    weft = g("TexWave", {"Vector": wander, "Scale": 125, "Distortion": 1.2, "Detail": 1}, bands_direction="X")
    weft2 = g("TexWave", {"Vector": wander, "Scale": 125, "Distortion": 1.2, "Detail": 1}, bands_direction="Y")
    weft = g("Math", {0: weft, 1: weft2}, operation="MAXIMUM")
    weave = g("Math", {0: warp, 1: weft}, operation="MULTIPLY")
    felt = g.noise(28, 4, 0.6)  # where the wool has felted the weave is lost
    fuzz = g.noise(1400, 2, 0.5)
    lost = g.ramp(felt, (0.35, 1.0), (0.7, 0.25))
    height = g("MixRGB", {0: 0.35, 1: g("Math", {0: weave, 1: lost}, operation="MULTIPLY"), 2: fuzz})
    shade = g.ramp(height, (0.0, 0.8), (0.6, 1.08))
    tint = g("Attribute", attribute_name="tint", out="Vector")
    full = g("BsdfPrincipled", {"Base Color": g.times(tint, shade), "Roughness": 0.97, "Specular": 0.12,
                                "Sheen": 1.0, "Sheen Tint": 0.6,
                                "Normal": g("Bump", {"Height": height, "Distance": 0.0012})})  # fmt: skip
    cheap = g("BsdfDiffuse", {0: g.times(tint, (0.95, 0.95, 0.95))})
    return g("OutputMaterial", {0: g("MixShader", {0: g("LightPath"), 1: cheap, 2: full})})


@lru_cache(None)
def skin():
    """Skin: the tint, light scattered a little under it (warm where it is thin), the bump of
    pores and of the uneven skin of a man long underfed, and a faint oily sheen on brow and nose."""
    g = mat.Graph()
    pores = g.noise(1100, 2, 0.5)
    uneven = g.noise(140, 3, 0.6)
    height = g("MixRGB", {0: 0.92, 1: pores, 2: uneven})
    tint = g("Attribute", attribute_name="tint", out="Vector")
    shader = g("BsdfPrincipled", {"Base Color": tint, "Subsurface": 0.001, "Subsurface Radius": (1.0, 0.35, 0.18),
                                  "Subsurface Color": tint, "Roughness": 0.5, "Specular": 0.4,
                                  "Normal": g("Bump", {"Height": height, "Distance": 0.0003})})  # fmt: skip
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


def face_field(q, gaunt=1.6):
    """The head, from crown to the root of the neck, in head space: the skull, the planes of the
    face, the brow over deep sockets, the nose, the lips and the chin. `gaunt` hollows the cheeks."""
    e = lambda c, r: egg(q, _at(*c), r)  # noqa: E731
    skull = melt(
        0.03,
        e((0, 0.012, 0.03), (0.074, 0.094, 0.088)),
        e((0, -0.03, -0.03), (0.058, 0.072, 0.08)),  # the mass of the face
        e((0, -0.028, -0.085), (0.047, 0.058, 0.04)),  # the jaw
        e((0, -0.07, -0.108), (0.022, 0.02, 0.02)),  # the chin
        e((-0.044, -0.06, -0.006), (0.022, 0.02, 0.015)),  # cheekbones, high and hard
        e((0.044, -0.06, -0.006), (0.022, 0.02, 0.015)),
        rod(q, _at(-0.042, -0.08, 0.024), _at(0.042, -0.08, 0.024), 0.012),  # the brow
        rod(q, _at(0, 0.02, -0.08), _at(0, 0.03, -0.22), 0.048),  # the neck
    )
    # Hollows under the cheekbones.
    for s in (-1, 1):
        skull = carve(0.02, skull, e((0.056 * s, -0.062, -0.05), (0.02, 0.022, 0.024)) + 0.012 * (1 - gaunt))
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
    """Skin by region: sallow and blotched, warmer on cheeks, nose and lips, shadowed in the
    sockets and under the cheekbones; a week's stubble on jaw, chin and lip, grime in the creases."""
    c = np.tile(vec(*base) * (0.9, 0.92, 0.9), (len(v), 1)) * (0.85 + 0.26 * noise(v, 60, 2))[:, None]
    c = c * (0.95 + 0.08 * noise(v + 4, 120, 2))[:, None]  # blotches
    d = lambda pt, r: np.linalg.norm((v - _at(*pt)) / r, axis=-1)  # noqa: E731
    warm = np.exp(-d((0, -0.1, -0.035), 0.02) ** 2) + 0.7 * np.exp(-d((-0.045, -0.07, -0.03), 0.03) ** 2) \
        + 0.7 * np.exp(-d((0.045, -0.07, -0.03), 0.03) ** 2) + 1.2 * np.exp(-d((0, -0.082, -0.067), 0.018) ** 2)
    c = c * (1 + 0.25 * warm)[:, None] * (1, 0.86, 0.82)
    c = c + (0.06, 0.0, 0.0) * np.clip(warm, 0, 1)[:, None]
    sockets = np.exp(-d((-0.03, -0.08, 0.0), 0.02) ** 2) + np.exp(-d((0.03, -0.08, 0.0), 0.02) ** 2)
    hollows = np.exp(-d((-0.052, -0.062, -0.05), 0.022) ** 2) + np.exp(-d((0.052, -0.062, -0.05), 0.022) ** 2)
    c = c * (1 - 0.5 * np.clip(sockets, 0, 1) - 0.25 * np.clip(hollows, 0, 1))[:, None] * (1, 0.97, 1.02)
    # Brows, the stubble on the jaw and lip, and the hair falling from under the hood.
    hair = vec(0.07, 0.045, 0.03)
    brows = np.exp(-d((-0.033, -0.088, 0.021), (0.022, 0.02, 0.006)) ** 4) + np.exp(-d((0.033, -0.088, 0.021), (0.022, 0.02, 0.006)) ** 4)
    c = blend(c, hair, 0.8 * np.clip(brows, 0, 1))
    rel = v - _at(0, 0, 0)
    beard = step(-0.03, -0.07, rel[:, 2]) * step(-0.02, -0.07, rel[:, 1]) * (1 - np.exp(-d((0, -0.086, -0.067), (0.026, 0.03, 0.011)) ** 2))
    beard = np.maximum(beard, np.exp(-d((0, -0.09, -0.053), (0.02, 0.03, 0.006)) ** 2))
    grain = np.clip(0.55 + 0.7 * noise(v, 260), 0, 1)
    c = blend(c, hair * 0.9, np.clip(beard, 0, 1) * (0.45 + 0.45 * grain))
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


# The pose ----------------------------------------------------------------------------------------

# The strike: the staff's foot on the stones in front of the figure, its shaft leaning back toward
# the chest, both fists round it and the body bowed over its head.
STRIKE_FOOT = vec(0.24, -0.7, 0)
STRIKE_TILT = -10  # degrees about x, as `put` takes them: the shaft's head leans back toward the figure
STRIKE_BEND = 34  # degrees the body bows forward from the hips
STRIKE_GRIPS = (0.88, 1.1)  # how far up the shaft the right and the left fist close
HIP = vec(0, 0, 0.93)
STAFF_RADIUS = 0.02


def strike_point(s):
    """The point `s` metres up the struck staff's shaft, in the figure's frame."""
    return STRIKE_FOOT + turn(x=STRIKE_TILT) @ vec(0, 0, s)


def _bow(p, angle, sign=1):
    """Rotate points about the hips' axis (x) by `angle` degrees, bowing forward, full above the
    waist and none below the thighs."""
    rel = p - HIP
    t = np.radians(angle) * step(0.86, 1.22, p[..., 2:3]) * sign
    c, s = np.cos(t), np.sin(t)
    y = rel[..., 1:2] * c - rel[..., 2:3] * s
    z = rel[..., 1:2] * s + rel[..., 2:3] * c
    return np.concatenate([rel[..., :1], y, z], -1) + HIP


def bowed(p, angle):
    """Where a point of the upright body goes when it bows `angle` degrees."""
    return _bow(np.asarray(p, float), angle) if angle else np.asarray(p, float)


def unbowed(p, angle):
    """The upright body's point that bowing carries to `p` (a few rounds of fixed point)."""
    if not angle:
        return p
    q = p
    rel = p - HIP
    for _ in range(3):
        t = -np.radians(angle) * step(0.86, 1.22, q[..., 2:3])
        c, s = np.cos(t), np.sin(t)
        q = np.concatenate([rel[..., :1], rel[..., 1:2] * c - rel[..., 2:3] * s,
                            rel[..., 1:2] * s + rel[..., 2:3] * c], -1) + HIP  # fmt: skip
    return q



def bent_elbow(shoulder, hand, pole, upper, fore):
    """The elbow of an arm of these lengths from `shoulder` to `hand`: on the straight line when the
    arm is stretched, else bent out toward `pole`."""
    d = hand - shoulder
    n = np.linalg.norm(d)
    if n >= upper + fore - 1e-3:
        return shoulder + d * upper / (upper + fore)
    a = (upper ** 2 - fore ** 2 + n ** 2) / (2 * n)
    h = np.sqrt(max(upper ** 2 - a ** 2, 0))
    side = pole - unit(d) * (pole @ unit(d))
    return shoulder + unit(d) * a + unit(side) * h

class Pose:
    """Where the body bows and where each hand is: for each side (-1 the figure's left, +1 its
    right) the shoulder, the hand's grip centre, the axis the fingers close round and the radius
    of what they hold (None: the hand hangs loose)."""

    def __init__(self, arm=None, hold=None):
        self.bend = STRIKE_BEND if arm == "strike" else 0
        self.hands = {}
        up = vec(0, 0, 1)
        for s in (-1, 1):
            shoulder = bowed(vec(0.182 * s, 0.01, 1.335), self.bend)
            if arm == "strike":
                c, axis, r = strike_point(STRIKE_GRIPS[0 if s == 1 else 1]), turn(x=STRIKE_TILT) @ up, STAFF_RADIUS
                pole = vec(0.45, 0.2, -1) if s == 1 else vec(-0.4, 0.1, -1)
            elif arm is not None and s == 1:
                c, axis, r = vec(*arm), up, STAFF_RADIUS
                pole = vec(0.7, 0.2, -0.7)
            elif hold is not None:
                # Cupped under the thing held, one from either side.
                c, axis, r = vec(*hold), vec(0, -1, 0), "cup"
                pole = vec(0.5 * s, 0.3, -0.8)
            else:
                c, axis, r = vec(0.212 * s, -0.05, 0.705), unit(vec(0.1 * s, -1, 0.1)), None
                pole = vec(0.3 * s, 0.6, -0.2)
            self.hands[s] = (shoulder, c, unit(axis), r, unit(pole))

    def wrist(self, s):
        """The wrist of side `s`: off the grip toward the elbow, across the axis held."""
        shoulder, c, axis, r, pole = self.hands[s]
        if r is None:
            return c + vec(0, 0.01, 0.075)
        if r == "cup":
            return c + vec(0.085 * s, 0.035, -0.065)
        out = shoulder - c
        out = out - axis * (out @ axis)
        out = unit(out) if np.linalg.norm(out) > 1e-3 else unit(pole)
        return c + out * (r + 0.055) - axis * 0.012

    def elbow(self, s):
        """The elbow, from the shoulder and wrist, bent out toward the pose's pole."""
        shoulder, _, _, _, pole = self.hands[s]
        return bent_elbow(shoulder, self.wrist(s), pole, 0.3, 0.27)


# The robe, cape and hood -------------------------------------------------------------------------


def creases(ang, warp, n, sharp=1.0):
    """A ring of `n` folds round an axis: round on their ridges, pinched to a crease in their
    valleys (0 on the ridge, -1 in the crease), their lines wandering with `warp`."""
    return np.abs(np.cos((ang * n + warp) / 2)) ** sharp - 1


def hood_field(q):
    """The deep hood in head space: a heavy cloth shell round the head, its point fallen back and
    lying on the nape, the front opening turned back in a thick roll that overhangs the face, and
    the cloth gathered in deep creases where it falls from the crown onto the shoulders."""
    h = vec(*HEAD)
    dx, dy, dz = q[..., 0] - h[0], q[..., 1] - h[1], q[..., 2] - h[2]
    outer = melt(
        0.04,
        egg(q, h + (0, 0.014, 0.016), (0.114, 0.142, 0.136)),
        rod(q, h + (0, 0.07, 0.08), h + (0, 0.14, 0.01), 0.034),  # the point, fallen down the back
        taper(q, h + (0, 0.14, 0.01), h + (0, 0.16, -0.13), 0.03, 0.016),
        rod(q, h + (0, 0.065, -0.06), h + (0, 0.06, -0.17), 0.088),  # the back, onto the shoulders
    )
    # Behind the head the empty cloth has collapsed: a few broad, deep folds fall from under the
    # point to the shoulders, the kind a heavy hood makes when it is pushed back a little.
    nape = step(0.02, -0.08, dz) * step(0.0, 0.08, dy)
    outer = outer - 0.02 * nape * (1 + creases(np.arctan2(dx, dy), 1.5 * noise(q, 4), 5, 0.6)) + 0.008 * nape
    # The cloth's weight pulls it down from the crown: folds fan out from the top of the head and
    # deepen as they fall toward the nape and the shoulders, creased in their valleys.
    fan = np.arctan2(dx, dy + 0.02)
    fall = step(0.08, -0.1, dz) * step(-0.06, 0.04, dy)
    outer = outer - 0.018 * fall * (1 + creases(fan, 2.5 * noise(q, 5), 9, 0.5))
    # Long creases from the fallen point sideways over the skull, dying out toward the front.
    fx, fz = dx, dz - 0.05
    spoke = np.arctan2(fx, fz)
    spread = step(0.03, 0.1, np.sqrt(fx ** 2 + fz ** 2)) * step(-0.07, 0.07, dy)
    outer = outer - 0.013 * spread * (1 + creases(spoke, 2 * noise(q, 6), 7, 0.6))
    # Where the hood sits on the crown it buckles a little across, front to back.
    outer = outer + 0.0035 * np.sin(dy * 70 + 3 * noise(q, 9)) * step(0.04, 0.11, dz)
    outer = outer + 0.003 * step(0.006, 0.0, np.abs(dx)) * step(0.0, 0.08, dy)  # the seam
    outer = outer + 0.0025 * noise(q, 60) + 0.004 * (np.abs(noise(q + 5, 18, 2)) - 0.3)
    # The cloth gathered round the throat under the chin, where the hood falls into the cape.
    throat = np.sqrt((np.sqrt((dx / 1.1) ** 2 + (dy + 0.02) ** 2) - 0.08) ** 2 + ((dz + 0.14) * 1.2) ** 2) - 0.028
    throat = throat - 0.006 * (1 + creases(np.arctan2(dy, dx), 2 * noise(q, 11), 11))
    outer = melt(0.03, outer, throat)
    opening = egg(q, h + (0, -0.168, -0.014), (0.08, 0.1, 0.114))
    shell = carve(0.012, outer, opening)
    hollow = egg(q, h + (0, 0.008, 0.01), (0.098, 0.12, 0.124))
    # The edge of the opening is turned back in a thick roll of cloth lying just outside it,
    # heaviest over the brow where it overhangs the face, and crumpled along its length.
    ring = np.sqrt((opening - 0.007) ** 2 + outer ** 2)
    roll = 0.011 + 0.005 * step(-0.02, 0.07, dz) + 0.002 * noise(q, 25)
    rim = ring - roll + 0.0015 * np.abs(noise(q + 3, 45, 2))
    return melt(0.006, carve(0.01, shell, hollow), rim)


def taper(p, a, b, ra, rb):
    """A rod from `a` to `b` whose radius runs from `ra` to `rb`."""
    a, b = vec(*a), vec(*b)
    d = b - a
    t = np.clip((p - a) @ d / (d @ d), 0, 1)
    return np.linalg.norm(p - a - t[..., None] * d, axis=-1) - (ra + (rb - ra) * t)


def sleeve(p, shoulder, elbow, wrist):
    """A wool sleeve from the shoulder to the wrist: wide, its cloth sagging under the upper arm,
    bunched at the bend of the elbow and stacked in buckled folds down the forearm, hanging in a
    fall below it and open at the cuff, whose turned edge is thick and frayed, so the hand comes
    out of its shadow."""
    fore = unit(wrist - elbow)
    upper_ = unit(elbow - shoulder)
    cuff = wrist - fore * 0.015
    parts = [taper(p, shoulder, elbow, 0.056, 0.052), taper(p, elbow, cuff, 0.052, 0.072),
             egg(p, elbow, (0.05, 0.05, 0.05))]  # fmt: skip
    # The sleeve's weight: the cloth sags under the upper arm and falls below the forearm,
    # deepest near the cuff.
    for t in (0.35, 0.7):
        a = shoulder + (elbow - shoulder) * t
        parts.append(rod(p, a, a - (0, 0, 0.014), 0.042))
    for t in (0.3, 0.6, 0.85, 1.0):
        a = elbow + (cuff - elbow) * t
        parts.append(rod(p, a, a - (0, 0, 0.014 + 0.032 * t), 0.034 + 0.012 * t))
    s = melt(0.045, *parts)
    # Buckled folds: rings round the arm that slant and break, close together at the inside of
    # the elbow and above the cuff where the sleeve gathers, sparse along the upper arm.
    near = np.linalg.norm(p - elbow, axis=-1)
    along = (p - elbow) @ fore
    up_along = (p - elbow) @ upper_
    side = unit(np.cross(fore, vec(0, 0, 1) if abs(fore[2]) < 0.9 else vec(1, 0, 0)))
    round_ = np.arctan2((p - elbow) @ side, (p - elbow) @ np.cross(fore, side))
    zig = 0.6 * np.sign(np.sin(round_ * 1.5)) * np.abs(np.sin(round_ * 1.5)) ** 0.5
    fore_folds = creases(along * 150 + zig * 2.2 + 2 * noise(p, 14), 0, 1, 0.7) * step(0.0, 0.06, along)
    hanging = float(np.clip((-fore[2] - 0.5) / 0.4, 0, 1))  # a forearm that hangs lets its cloth fall
    s = s - 0.014 * (1 - 0.6 * hanging) * (1 + fore_folds) * (0.5 + 0.5 * step(0.1, 0.22, along))
    # Along a hanging sleeve the wool falls in flutes from the elbow, widening to the cuff.
    flutes = creases(round_, 2 * noise(p * 0.5, 6), 6, 0.6)
    s = s - hanging * (0.02 * step(0.0, 0.25, along) * (1 + flutes) - 0.006)
    s = s - 0.009 * (1 + creases(near * 170 + 2 * noise(p, 16), 0, 1)) * step(0.09, 0.02, near)
    s = s - 0.005 * (1 + creases(up_along * 60 + 3 * noise(p, 8), 0, 1)) * step(0.0, -0.05, up_along)
    s = s + 0.003 * (np.abs(noise(p + 2, 20, 2)) - 0.3)
    # The cuff: the hollow carved from the end, its edge rolled and ragged.
    hole = egg(p, cuff + fore * 0.02, (0.05, 0.05, 0.05)) + 0.004 * noise(p, 90)
    s = carve(0.006, s, hole)
    return s


def legs_field(q0):
    """Legs and boots, under the robe but for the toes, the weight on the left leg."""
    return melt(0.02, rod(q0, vec(-0.085, 0.0, 0.42), vec(-0.095, 0.0, 0.08), 0.046),
                rod(q0, vec(0.085, 0.0, 0.42), vec(0.11, -0.05, 0.09), 0.044),
                egg(q0, vec(-0.095, -0.05, 0.045), (0.05, 0.11, 0.05)), egg(q0, vec(0.11, -0.12, 0.045), (0.048, 0.11, 0.05)))  # fmt: skip


def robe_field(p, look=(0, 0), arm=None, hold=None, pose=None):
    """The body in its robe, belted with rope, the cape over the shoulders and the hood: one field
    (the wool), and the rope's own field so its vertices can be tinted apart."""
    pose = pose or Pose(arm, hold)
    world = p
    p = unbowed(p, pose.bend)
    x, y, z = p[..., 0], p[..., 1], p[..., 2]
    ang = np.arctan2(y, x)
    zs = (0.0, 0.08, 0.3, 0.6, 0.95, 1.0, 1.06, 1.2, 1.36, 1.44)
    a = np.interp(z, zs, (0.3, 0.285, 0.255, 0.23, 0.176, 0.163, 0.182, 0.184, 0.178, 0.11))
    b = np.interp(z, zs, (0.24, 0.215, 0.19, 0.162, 0.12, 0.11, 0.126, 0.128, 0.115, 0.085))
    # Heavy wool hangs from the belt in a few deep folds that follow gravity: round on their
    # ridges and creased in their valleys, their lines wandering a little as they fall, widening
    # and splitting toward the hem, where the cloth breaks on the stones. Above the belt it is
    # drawn up and blouses over the rope, gathered into small folds that radiate from it.
    warp = 2.2 * noise(p * (1, 1, 0.5), (3, 3, 0.6))
    fall = step(1.0, 0.45, z)
    deep = 0.6 + 0.8 * noise(p + 11, (2, 2, 0.3))
    folds = 0.03 * fall * deep * (1 + creases(ang, warp, 9, 0.8)) - 0.015 * fall
    folds = folds + 0.012 * step(0.6, 0.15, z) * (1 + creases(ang, 1.3 * warp + 1, 17))
    gather = np.exp(-((z - 1.0) / 0.07) ** 2)
    folds = folds + 0.01 * gather * (1 + creases(ang, warp * 0.7, 26, 0.7))
    folds = folds + 0.008 * step(1.02, 1.08, z) * step(1.3, 1.14, z) * (1 + creases(ang, 1.5 * warp, 14))
    blouse = 0.012 * np.exp(-((z - 1.07) / 0.04) ** 2) - 0.008 * np.exp(-((z - 1.0) / 0.02) ** 2)
    body = (np.sqrt((x / a.clip(0.02)) ** 2 + (y / b.clip(0.02)) ** 2) - 1) * np.minimum(a, b).clip(0.02)
    body = body - folds - blouse
    body = body + 0.0025 * noise(p, 45)  # the lumps of worn, felted wool
    crumple = np.abs(noise(p * (1, 1, 0.45) + 3, 16, 2))
    body = body + 0.006 * (crumple - 0.3)  # and the crumple of cloth long slept in
    # The hem: long enough to break on the floor, lying on it behind, worn into a ragged edge.
    hem = 0.035 + 0.03 * step(0.3, -0.9, np.sin(ang)) + 0.012 * noise(p, (9, 9, 1)) \
        + 0.008 * np.abs(np.sin(ang * 23 + 2 * noise(p, 30))) + 0.006 * np.abs(noise(p, 70))
    body = np.maximum(body, np.maximum(hem - z, z - 1.44))
    # Its thickness rolls at the hem, as heavy cloth does where it lies over.
    body = body - 0.006 * step(hem + 0.04, hem, z)
    shoulders = melt(0.05, egg(p, vec(-0.14, 0.01, 1.355), (0.09, 0.09, 0.07)),
                     egg(p, vec(0.14, 0.01, 1.355), (0.09, 0.09, 0.07)), egg(p, vec(0, 0.01, 1.37), (0.13, 0.1, 0.08)))  # fmt: skip
    wool_ = melt(0.035, body, shoulders, legs_field(world))
    # Arms in their sleeves, in the world's frame (the hands are placed there).
    uppers = []
    for side in (-1, 1):
        shoulder, elbow = pose.hands[side][0], pose.elbow(side)
        wool_ = melt(0.03, wool_, sleeve(world, shoulder, elbow, pose.wrist(side)))
        uppers.append(taper(world, shoulder, shoulder + (elbow - shoulder) * 0.45, 0.058, 0.054))
    # The rope belt, knotted at the left hip, its ends hanging; it bites into the cloth.
    ell = np.sqrt((x / 0.185) ** 2 + (y / 0.125) ** 2)
    twist = 0.0028 * np.sin(ang * 70 + z * 120)
    rope = np.sqrt(((ell - 1) * 0.125) ** 2 + (z - 1.0) ** 2) - 0.013 + twist
    rope = np.minimum(rope, egg(p, vec(-0.165, -0.07, 0.995), (0.028, 0.024, 0.024)))
    ends = np.minimum(rod(p, vec(-0.175, -0.075, 0.98), vec(-0.205, -0.09, 0.72), 0.009),
                      rod(p, vec(-0.165, -0.08, 0.98), vec(-0.165, -0.105, 0.78), 0.009))  # fmt: skip
    ends = ends + 0.0015 * np.sin(z * 260)
    rope = np.minimum(rope, ends)
    rope = np.minimum(rope, egg(p, vec(-0.205, -0.09, 0.715), (0.014, 0.014, 0.022)))  # the frayed knots
    rope = np.minimum(rope, egg(p, vec(-0.165, -0.105, 0.775), (0.014, 0.014, 0.022)))
    # The cape: a short second layer of wool laid over the shoulders and the tops of the arms.
    # It rests on the shoulders and falls from them, not flaring but hanging straight down in
    # folds that start where it leaves the shoulder's curve and deepen to the hem, which is cut
    # unevenly and worn ragged; it stands just proud of the robe so its edge throws a line of
    # shadow.
    chest = (np.sqrt((x / (a + 0.008)) ** 2 + (y / (b + 0.008)) ** 2) - 1) * np.minimum(a, b).clip(0.02)
    chest = np.maximum(chest, z - 1.42)
    under = melt(0.04, chest, shoulders, *uppers)
    hang = step(1.5, 1.26, z)
    cwarp = 1.6 * noise(p * (1, 1, 0.4) + 4, (3, 3, 0.5))
    cape = under - 0.014 - 0.017 * hang * (1 + creases(ang, cwarp, 11, 0.7)) + 0.009 * hang
    cape = cape - 0.008 * step(1.3, 1.2, z) * (1 + creases(ang, 1.7 * cwarp + 2, 23))
    cape = cape + 0.008 * (np.abs(noise(p * (1, 1, 0.6) + 9, 14, 2)) - 0.3)
    # Over the shoulders the cloth is dragged into shallow folds that spread from the neck.
    spokes = np.arctan2(np.abs(x) - 0.02, 1.5 - z)
    cape = cape - 0.013 * step(1.52, 1.38, z) * step(1.2, 1.3, z) * step(0.04, 0.12, np.abs(x)) \
        * (1 + creases(spokes, 2 * noise(p, 7), 22, 0.7)) + 0.004
    # The hem dips where a fold falls and is frayed and uneven along its edge.
    hem_at = 1.18 + 0.06 * np.cos(ang) ** 2 - 0.012 * np.cos(ang * 11 + cwarp) + 0.015 * noise(p, (14, 14, 1)) \
        + 0.008 * np.abs(np.sin(ang * 37 + 3 * noise(p, 40))) + 0.005 * np.abs(noise(p, 90))
    cape = np.maximum(cape, hem_at - z)
    cape = np.maximum(cape, z - 1.56)
    q = head_space(p, look)
    return np.minimum(np.minimum(wool_, cape), hood_field(q)), rope


def hand_field(p, c, axis, r, wrist, s):
    """A hand whose fingers close round a shaft of radius `r` along `axis` through `c` (a loose,
    half-closed hand when `r` is None): the palm against the shaft, four fingers of three joints
    wrapping its far side, and the thumb over them."""
    if r is None:
        return loose_hand(p, c, axis, wrist, s)
    loose = r is None
    r = 0.03 if loose else r
    back = unit(wrist - c - axis * ((wrist - c) @ axis))  # from the shaft toward the wrist
    v = np.cross(axis, back) * s
    parts = []
    # The palm: a thick pad from the heel at the wrist to the knuckles beside the shaft.
    heel, knuckle = wrist - back * 0.01 - v * 0.004, c - v * (r + 0.012) + back * 0.012
    parts.append(taper(p, heel, knuckle, 0.022, 0.017))
    parts.append(taper(p, heel + axis * 0.02, knuckle + axis * 0.026, 0.018, 0.014))
    parts.append(taper(p, heel - axis * 0.02, knuckle - axis * 0.026, 0.018, 0.013))
    ring_r = r + 0.011
    wrap = (100 if loose else 160)
    for k, (off, thick, length) in enumerate(((0.027, 0.0098, 1.0), (0.009, 0.0102, 1.06), (-0.009, 0.0096, 1.0), (-0.026, 0.0085, 0.82))):
        # From the knuckle (the -v side) round the far side of the shaft toward +v.
        pts = [c + axis * off + ring_r * (np.sin(np.radians(t)) * (-back) - np.cos(np.radians(t)) * v)
               for t in np.linspace(0, wrap * length, 4)]  # fmt: skip
        for j in range(3):
            parts.append(rod(p, pts[j], pts[j + 1], thick * (1 - 0.12 * j)))
        # The knuckles stand out where the fingers bend round the shaft, the first row most.
        for j, grow in ((0, 1.32), (1, 1.16), (2, 1.08)):
            parts.append(egg(p, pts[j] + back * 0.002 * (1 - j), (thick * grow,) * 3))
    # The thumb, from the heel round the near side of the shaft over the first finger.
    t0 = heel - v * 0.016 + axis * 0.024
    t1 = c - v * (r + 0.006) + back * (r + 0.012) + axis * 0.036
    t2 = c + back * (r + 0.008) + v * 0.006 + axis * 0.038
    parts += [rod(p, t0, t1, 0.012), rod(p, t1, t2, 0.01)]
    parts.append(rod(p, wrist + back * 0.02, heel, 0.021))  # the wrist out of the sleeve
    return melt(0.006, *parts)


def loose_hand(p, c, forward, wrist, s):
    """A hand hanging at rest from the wrist: the palm turned in to the thigh, the fingers falling
    together, a little curled, the thumb lying forward along the first."""
    down = unit(c - wrist)
    side = unit(np.cross(down, forward)) * s  # out of the palm, toward the body
    ahead = unit(np.cross(side, down)) * s
    knuckles = c + down * 0.01
    parts = [taper(p, wrist, knuckles, 0.02, 0.016),
             taper(p, wrist + ahead * 0.018, knuckles + ahead * 0.022, 0.016, 0.013),
             taper(p, wrist - ahead * 0.018, knuckles - ahead * 0.024, 0.016, 0.012)]  # fmt: skip
    for off, thick, length in ((0.024, 0.0085, 0.075), (0.008, 0.009, 0.082), (-0.008, 0.0085, 0.077), (-0.023, 0.0075, 0.06)):
        base = knuckles + ahead * off
        mid = base + down * length * 0.5 + side * 0.008
        tip = mid + unit(down + side * 0.6) * length * 0.5
        parts += [rod(p, base, mid, thick * 0.92), rod(p, mid, tip, thick * 0.8)]
        # Bony knuckles at the root and the middle joint of each finger, and the nail's end.
        parts += [egg(p, base - side * 0.003, (thick * 1.35,) * 3), egg(p, mid - side * 0.002, (thick * 1.08,) * 3)]
    for off in (0.016, 0.004, -0.008, -0.02):
        parts.append(rod(p, wrist - side * 0.012 + ahead * off * 0.7, knuckles + ahead * off - side * 0.011, 0.0035))
    t0 = wrist + ahead * 0.022 + side * 0.01
    t1 = t0 + unit(down + ahead * 0.5) * 0.045
    parts += [rod(p, t0, t1, 0.011), rod(p, t1, t1 + down * 0.03 + side * 0.006, 0.0095)]
    parts.append(rod(p, wrist - down * 0.03, wrist, 0.02))
    return melt(0.005, *parts)


def cupping_hand(p, ball, wrist, s, radius=0.05):
    """A hand under a ball, palm up, from side `s`: the fingers curving up its side, their tips
    just short of its middle, the thumb laid along its front."""
    ball = vec(*ball)
    at = lambda ang, y, out=0.0: ball + vec(np.cos(ang) * s, 0, np.sin(ang)) * (radius + 0.01 + out) + (0, y, 0)  # noqa: E731
    parts = [taper(p, wrist, at(np.radians(-75), 0.012, 0.008), 0.021, 0.017)]
    for y, thick in ((-0.027, 0.0085), (-0.009, 0.009), (0.009, 0.009), (0.026, 0.008)):
        pts = [at(np.radians(a), y) for a in (-78, -45, -18, 5)]
        for j in range(3):
            parts.append(rod(p, pts[j], pts[j + 1], thick * (1 - 0.1 * j)))
    parts.append(rod(p, wrist + (0, -0.03, 0.0), at(np.radians(-50), -0.045), 0.011))  # the thumb
    parts.append(rod(p, wrist + unit(wrist - ball) * 0.03, wrist, 0.02))
    return melt(0.006, *parts)


def hands_field(p, arm=None, hold=None, pose=None):
    pose = pose or Pose(arm, hold)
    parts = []
    for s in (-1, 1):
        shoulder, c, axis, r, _ = pose.hands[s]
        if r == "cup":
            parts.append(cupping_hand(p, c, pose.wrist(s), s))
            continue
        parts.append(hand_field(p, c, axis, r, pose.wrist(s), s))
    return np.minimum(*parts)


def hooded(look=(0, 0), arm=None, cell=0.008, face_cell=None, seed=1, lo_z=-0.02, face=True, hold=None):
    """The figure, built, facing -y: the robe (wool and rope), the skin (face and hands) and the
    eyes. `lo_z` crops what is sculpted from below, for a bust.

    `arm` is where the right fist closes round an upright staff (the staff's shaft runs straight
    up and down through that point), or "strike": both fists round a staff whose foot is driven
    onto the stones in front, the body bowed over it from the hips. The struck staff's foot is at
    STRIKE_FOOT, (0.24, -0.7, 0) in the figure's frame: on the floor 0.7 m in front of its
    feet and a little to its right, beside the bowed head rather than under it. Its shaft leans
    back toward the figure by STRIKE_TILT (-10 degrees about x); `strike_point(s)` is the point
    `s` metres up it. So the spire, built upright from its foot, goes in with
    `put(spire, feet + turn(z=yaw) @ STRIKE_FOOT, (STRIKE_TILT, 0, yaw))` for a figure put at
    `feet` with `(0, 0, yaw)`, and its orb at `feet + turn(z=yaw) @ strike_point(length + 0.09)`.
    The fists close 0.88 (right) and 1.1 m (left, reaching across) up the shaft; a shaft of 1.4
    to 1.6 m puts the orb beside the bowed face, which it lights from the side; `look=(-15, -20)`
    turns the face down toward the foot of the staff."""
    off = Rng(seed).uniform(0, 30, 3)
    pose = Pose(arm, hold)

    def wool_field(p):
        w, r = robe_field(p, look, arm, hold, pose)
        return np.minimum(w, r)

    def tint(v):
        n = noise(v + off, (4, 4, 1.2), 3)
        c = np.array(WOOL) * (0.78 + 0.45 * n)[:, None]
        wear = noise(v + off, 18, 2)
        c = c * (1 + 0.18 * np.clip(wear, 0, 1))[:, None]
        # The cloth's folds in its colour: the ridges rubbed paler, grime and shadow kept in the
        # creases (the field's curvature, a couple of centimetres across).
        r = 0.012
        ring = sum(wool_field(v + d) for d in np.vstack([np.eye(3), -np.eye(3)]) * r) / 6
        bend = (ring - wool_field(v)) * 6 / r ** 2
        c = c * np.clip(1 + 0.006 * bend, 0.55, 1.25)[:, None]
        # Dust and mud toward the hem, the edge itself frayed paler; the boots' leather.
        u = unbowed(v, pose.bend)
        c = c * (1 + 0.4 * step(0.45, 0.2, v[:, 2]))[:, None] * np.where((v[:, 2] < 0.45)[:, None], (1.05, 1.0, 0.9), 1)
        mud = step(0.16, 0.05, v[:, 2]) * np.clip(0.6 + noise(v + off, 25, 2), 0, 1)
        c = blend(c, np.array((0.06, 0.05, 0.035)), 0.75 * mud)
        c = c * (1 + 0.35 * step(0.06, 0.035, v[:, 2]) * np.clip(noise(v, 80) + 0.5, 0, 1))[:, None]
        boot = (legs_field(v) < 0.004) & (v[:, 2] < 0.16)
        c = np.where(boot[:, None], np.array(LEATHER) * (0.8 + 0.4 * n)[:, None], c)
        # The elbows worn thin and shiny-dark with grease, a patch sewn over the right one.
        for s in (-1, 1):
            e = pose.elbow(s)
            near = np.linalg.norm(v - e, axis=-1)
            c = c * (1 - 0.3 * step(0.07, 0.02, near) * np.clip(0.5 + noise(v, 40), 0, 1))[:, None]
        # Patches of other cloth sewn over worn places, their edges stitched: low on the back,
        # on the back of the cape over the right shoulder blade, and on the right elbow.
        def sew(mask, edge, shade):
            nonlocal c
            c = np.where(mask[:, None], np.array(WOOL) * shade * (0.75 + 0.4 * n)[:, None], c)
            stitch = mask & (edge > 0.86) & (np.sin(np.arctan2(u[:, 2], u[:, 0]) * 900) > 0)
            c = np.where((mask & (edge > 0.88))[:, None], c * 0.6, c)
            c = np.where(stitch[:, None], c * 0.6 + 0.05, c)
        px, pz = np.abs(u[:, 0] - 0.07) / 0.06, np.abs(u[:, 2] - 0.8) / 0.075
        sew((np.maximum(px, pz) < 1) & (u[:, 1] > 0.05), np.maximum(px, pz), (1.15, 1.08, 0.95))
        px, pz = np.abs(u[:, 0] - 0.1) / 0.055, np.abs(u[:, 2] - 1.31) / 0.05
        sew((np.maximum(px, pz) < 1) & (u[:, 1] > 0.06), np.maximum(px, pz), (0.8, 0.82, 0.86))
        e = pose.elbow(1)
        dist = np.linalg.norm(v - e, axis=-1) / 0.045
        sew(dist < 1, dist, (1.2, 1.05, 0.88))
        rope = robe_field(v, look, arm, hold, pose)[1]
        return np.where((rope < 0.003)[:, None], np.array(ROPE) * (0.8 + 0.4 * n)[:, None], c)

    lo, hi = (-0.42, -0.32, lo_z), (0.42, 0.34, 1.86)
    if arm == "strike":
        lo = (-0.42, -0.78, lo_z)
    elif arm is not None:
        hi = (max(0.42, arm[0] + 0.12), 0.34, max(1.86, arm[2] + 0.12))
    if hold is not None:
        lo = (lo[0], min(lo[1], hold[1] - 0.12), lo[2])
    parts = [build("prisoner", wool(), [sculpt(wool_field, lo, hi, cell, tint)])]
    if face:
        fc = face_cell or cell * 0.6
        lift = bowed(vec(*HEAD), pose.bend) - vec(*HEAD)
        hlo, hhi = vec(*HEAD) + lift - (0.14, 0.15, 0.4), vec(*HEAD) + lift + (0.14, 0.13, 0.15)
        fwd = lambda f: lambda p: f(head_space(unbowed(p, pose.bend), look))  # noqa: E731
        skin_forms = [sculpt(fwd(face_field), hlo, hhi, fc, lambda v: face_tint(head_space(unbowed(v, pose.bend), look)))]
        hands_lo = np.minimum.reduce([pose.hands[s][1] for s in (-1, 1)]) - 0.13
        hands_hi = np.maximum.reduce([pose.hands[s][1] for s in (-1, 1)]) + 0.13
        hands_lo[2] = max(hands_lo[2], lo_z)
        if hands_hi[2] > hands_lo[2]:
            skin_forms.append(sculpt(lambda p: hands_field(p, arm, hold, pose), hands_lo, hands_hi, min(cell * 0.6, 0.004),
                                     lambda v: hand_tint(v)))  # fmt: skip
        parts.append(build("face", skin(), skin_forms))
        parts.append(build("eyes", eye(), [sculpt(fwd(eyes_field), hlo + (0, 0, 0.3), hhi, fc * 0.5,
                                                  lambda v: eye_tint(head_space(unbowed(v, pose.bend), look)))]))  # fmt: skip
    return group("figure", *parts)


def hand_tint(v):
    """Weathered hands: the skin darker with grime at the knuckles and nails."""
    n = noise(v, 120, 2)
    return np.tile(vec(*SKIN) * 0.85, (len(v), 1)) * (0.85 + 0.25 * n)[:, None]
