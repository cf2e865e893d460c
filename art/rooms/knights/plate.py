"""The hall's four suits of plate, standing: the suit of the knight in the coffin, stood up.

The body is that suit's own pieces (great helm with its sights and breaths, keeled breastplate and
plackart, laminated fauld and tassets, pauldrons with their standing flanges, ridged cuisses,
poleyns with their fans, greaves, laminated sabatons), worked out in its lying frame and turned
upright. Only the arms are the hall's own: each statue holds its sword and shield where its
pictures show them, so the rerebrace, couter and fan, vambrace, cuff and the jointed gauntlet
closed round a grip are posed here, from the shoulder to wherever the hand is.

The standing frame is the hall's: z up from the soles, the knight facing -y, his right at -x.
"""

from rooms.coffin import armour as A
from kit.blender import *  # noqa: F403

SOLE = 0.98  # the lying suit's heels, along its length
BACK = 0.13  # how far the lying suit's middle stands off its back
SHOULDER = {-1: vec(-0.27, 0.03, 1.46), 1: vec(0.27, 0.03, 1.46)}  # where the arms hang from
UPPER, FORE = 0.29, 0.27  # shoulder to elbow, elbow to wrist


def lying(p):
    """Standing points in the lying suit's frame (head to -x, y his left, z out of his back)."""
    q = np.empty(p.shape, "f")
    q[..., 0] = SOLE - p[..., 2]
    q[..., 1] = p[..., 0]
    q[..., 2] = BACK - p[..., 1]
    return q


def standing(v):
    """The inverse of `lying`, for vertices."""
    return np.c_[v[:, 1], BACK - v[:, 2], SOLE - v[:, 0]]


def direction(d):
    """A standing direction in the lying frame."""
    d = np.asarray(d, float)
    return vec(-d[2], d[0], -d[1])


def disc(q, centre, normal, r, t):
    """A flat round plate about `centre`, `t` thick either side, facing `normal`."""
    d = q - centre
    h = d @ normal
    flat = np.linalg.norm(d - h[..., None] * normal, axis=-1)
    return np.maximum(np.abs(h) - t, flat - r) - 0.002


def perpendicular(d, hint):
    """The part of `hint` square to `d`, made unit."""
    return unit(hint - (hint @ d) * d)


class Pose:
    """One arm, in the lying frame: shoulder, elbow, wrist and hand, the grip's axis through the
    fist, the back of the hand and the side the couter's fan faces."""

    def __init__(self, side, hand, grip):
        hand, grip = np.asarray(hand, float), unit(np.asarray(grip, float))
        sh = SHOULDER[side]
        reach = np.linalg.norm(hand - sh)
        # The back of the hand faces outward; the wrist stands off the grip toward it, and back
        # up the forearm toward the shoulder.
        back = perpendicular(grip, unit(vec(side * 0.9, 0.25, -0.2)))
        wrist = hand + back * 0.03 + unit(sh - hand) * 0.075
        d = np.linalg.norm(wrist - sh)
        upper, fore = UPPER, FORE
        if d > upper + fore - 0.01:
            upper, fore = upper * d / (upper + fore - 0.01), fore * d / (upper + fore - 0.01)
        # The elbow bends back and out, on the circle where both lengths meet.
        a = (upper**2 - fore**2 + d**2) / (2 * d)
        h = np.sqrt(max(upper**2 - a**2, 1e-4))
        axis = unit(wrist - sh)
        bend = perpendicular(axis, vec(side * 0.55, 0.8, 0))
        elbow = sh + axis * a + bend * h
        self.reach = reach
        self.shoulder, self.elbow, self.wrist, self.hand = (
            lying(np.asarray(x, "f")[None])[0].astype(float) for x in (sh, elbow, wrist, hand)
        )
        self.grip = direction(grip)
        self.back = direction(back)
        self.fan = direction(perpendicular(unit(elbow - sh), vec(side, 0, 0)))


def arm_pieces(q, pose):
    """Rerebrace in three lames, couter with its fan, vambrace, the gauntlet's flared cuff."""
    sh, el, wr = pose.shoulder, pose.elbow, pose.wrist
    rere = A.limb(q, sh + (el - sh) * 0.12, el, 0.05, 0.045, 3, 0.007)
    couter = melt(0.008, egg(q, el, (0.062, 0.062, 0.062)), rod(q, el, el + pose.fan * 0.02, 0.05))
    fan = disc(q, el + pose.fan * 0.045, pose.fan, 0.062, 0.006)
    vamb = A.limb(q, el, wr, 0.046, 0.04)
    along_ = unit(wr - el)
    cuff = A.limb(q, wr - along_ * 0.06, wr + along_ * 0.005, 0.06, 0.046, 2, 0.006)
    return [rere, couter, fan, vamb, cuff]


def gauntlet(q, pose):
    """A fist closed round a grip: the back of the hand in three lames over the knuckles, four
    jointed fingers curled round the grip's axis and the thumb laid over them."""
    h, g, b = pose.hand, pose.grip, pose.back
    across = unit(np.cross(g, b))  # from the back of the hand round to the palm's side
    wrist = pose.wrist
    knuckle = h + b * 0.032
    back = A.limb(q, wrist + b * 0.01, knuckle, 0.034, 0.03, 3, 0.004, flip=True)
    parts = [back]
    for k in range(4):
        c = h + g * (k - 1.5) * 0.0205
        # Each finger: from its knuckle over the grip's far side and back under it.
        pts = [c + b * 0.03, c + across * 0.028 + b * 0.012, c + across * 0.026 - b * 0.02, c - b * 0.03]
        for i, (p0, p1) in enumerate(zip(pts, pts[1:])):
            parts.append(A.limb(q, p0, p1, 0.0105 - 0.001 * i, 0.0095 - 0.001 * i))
    thumb_root = wrist - across * 0.02
    parts.append(A.limb(q, thumb_root, h - across * 0.03 - b * 0.01 + g * 0.02, 0.012, 0.01))
    return parts


def trunk_pieces(q):
    """The lying suit's own pieces, but for its folded arms: the pauldrons and their flanges stay."""
    parts = [A.breastplate(q), A.plackart(q), A.fauld(q), A.gorget(q)]
    for s in (-1, 1):
        a = A.arm(q, s)
        parts += [a[0], a[1]] + A.leg(q, s) + [A.tasset(q, s)]
    return parts


def union(parts):
    out = parts[0]
    for p in parts[1:]:
        out = np.minimum(out, p)
    return out


def trunk(q):
    return union(trunk_pieces(q)) + A.dents(q)


class Suit:
    """The fields of a suit posed with its hands at `hands` {-1: right, 1: left} and the grips
    through them along `grips` (standing frame)."""

    def __init__(self, hands, grips):
        self.poses = [Pose(s, hands[s], grips[s]) for s in (-1, 1)]

    def arms(self, q):
        parts = []
        for pose in self.poses:
            parts += arm_pieces(q, pose) + gauntlet(q, pose)
        return union(parts)

    def body(self, q):
        return np.minimum(trunk(q), self.arms(q))

    def bounds(self):
        pts = [p for pose in self.poses for p in (pose.shoulder, pose.elbow, pose.wrist, pose.hand)]
        lo = np.minimum(np.min(pts, 0) - 0.1, (-0.72, -0.37, -0.02))
        hi = np.maximum(np.max(pts, 0) + 0.1, (1.02, 0.37, 0.3))
        return tuple(lo), tuple(hi)


RIVET_SPOTS = [(-0.2, 0.0), (-0.27, 0.075), (-0.27, -0.075), (-0.59, 0.05), (-0.59, -0.05), (-0.6, 0.0)]
for _s in (-1, 1):
    RIVET_SPOTS += [(-0.6, 0.205 * _s), (-0.556, 0.225 * _s), (-0.512, 0.21 * _s), (-0.468, 0.2 * _s),
                    (0.49, 0.11 * _s + 0.035), (0.49, 0.11 * _s - 0.035), (-0.08, 0.185 * _s),
                    (0.0, 0.19 * _s), (0.08, 0.19 * _s), (0.1, 0.06 * _s), (0.1, 0.16 * _s),
                    (0.15, 0.16 * _s), (0.2, 0.16 * _s), (-0.64, 0.07 * _s), (0.55, 0.11 * _s),
                    (0.43, 0.11 * _s), (-0.36, 0.17 * _s), (-0.12, 0.16 * _s)]


def rivets():
    xs, ys = np.array(RIVET_SPOTS).T
    zs = A.surface_height(trunk, xs, ys)
    forms = [moved(A.egg_form(0.0065, 0.0045), (x, y, z + 0.001)) for x, y, z in zip(xs, ys, zs) if z > 0.01]
    return [(v, f, 1.25) for v, f, _ in forms]


def straps(cell):
    """Leather straps with iron buckles: the belt over the fauld, two round each cuisse and one
    round each greave, each a band of the piece it goes round, a little proud of it."""
    bands = [(A.fauld, (-0.125, 0, 0), 0.017, 0.21, 0.0055)]
    for s in (-1, 1):
        y = 0.11 * s
        cuisse = lambda q, s=s: A.leg(q, s)[0]  # noqa: E731
        greave = lambda q, s=s: A.leg(q, s)[5]  # noqa: E731
        bands += [(cuisse, (0.2, y, 0), 0.012, 0.09, 0.0045), (cuisse, (0.36, y, 0), 0.012, 0.09, 0.0045),
                  (greave, (0.74, y, 0), 0.011, 0.07, 0.004)]
    forms, buckles = [], []
    for field, at, half, reach, proud in bands:
        at = vec(*at)

        def band(q, field=field, at=at, half=half, proud=proud):
            slab = np.abs(q[..., 0] - at[0]) - half
            return np.maximum(np.maximum(field(q) - proud, -field(q) - 0.004), slab)

        lo, hi = at - reach - 0.02, at + reach + 0.02
        lo[2], hi[2] = 0.0, 0.32
        c = min(cell, 0.003)
        v, f, _ = sculpt(A.banded(band, c), tuple(lo), tuple(hi), c)
        if len(v):
            forms.append((v, f, np.array((0.13, 0.075, 0.04)) * (0.8 + 0.3 * noise(v, 60, 2))[:, None]))
            z = A.surface_height(band, at[0], at[1], 0.32, 0.0)
            buckles.append(moved(box((0.016, 0.022, 0.006), 0.002), (at[0], at[1] + 0.02, float(z) + 0.002)))
            buckles.append(moved(box((0.02, 0.006, 0.004), 0.0015), (at[0], at[1] + 0.03, float(z) + 0.003)))
    return forms, buckles


def upright(form):
    v, f, c = form
    return standing(np.asarray(v)), f, c


def suit(hands, grips, cell=0.008, bright=1.0):
    """The suit standing at the origin (its soles), posed to hold at `hands` along `grips`; as one
    group of Blender objects. `bright` lifts the steel's tint, for a suit seen from far off."""
    A.forget()
    s = Suit(hands, grips)
    lo, hi = s.bounds()
    v, f, _ = sculpt(A.banded(s.body, cell), lo, hi, cell)
    body = (v, f, A.steel_tint(s.body, v, bright))
    fine = min(cell * 0.45, 0.0045)
    hv, hf, _ = sculpt(A.banded(A.helm_field, fine), (-0.975, -0.15, -0.005), (-0.655, 0.15, 0.3), fine)
    vv, vf, _ = sculpt(A.banded(A.visor_field, fine), (-0.9, -0.15, 0.15), (-0.655, 0.15, 0.3), fine)
    heads = []
    for x in np.linspace(-0.075, 0.115, 7):
        z = A.surface_height(A.visor_field, A.HELM[0] + x, 0.0, 0.32, 0.15)
        heads.append(moved(A.egg_form(0.0052, 0.0035), (A.HELM[0] + x, 0.0, float(z))))
    for a in np.linspace(-1.2, 1.2, 7):
        y, z = 0.13 * np.sin(a), A.HELM[2] + 0.134 * np.cos(a)
        heads.append(moved(A.egg_form(0.0048, 0.0033), (A.HELM[0] - 0.101, y, z + 0.004), (np.degrees(a), 0, 0)))
        heads.append(moved(A.egg_form(0.0048, 0.0033), (A.HELM[0] - 0.149, y, z), (np.degrees(a), 0, 0)))
    leather_, buckles = straps(cell)
    steel = A.old_steel()
    parts = [
        build("knight", steel, [upright(body)]),
        build("helm", steel, [upright((hv, hf, A.steel_tint(A.helm_field, hv, bright)))]),
        build("visor", steel, [upright((vv, vf, A.steel_tint(A.visor_field, vv, bright * 1.05)))]),
        build("rivets", steel, [upright(r) for r in rivets() + [(v, f, 1.3) for v, f, _ in heads]]),
        build("straps", A.leather(), [upright(x) for x in leather_]),
        build("buckles", mat.iron(0.35), [upright(x) for x in buckles]),
        # The dark inside of the helm, seen through the sights and the breaths.
        build("dark", mat.plain(0.9), [upright(moved(box((0.26, 0.2, 0.07), tint=0.01), A.HELM + (-0.01, 0, 0.05)))]),
    ]
    return group("knight", *parts)
