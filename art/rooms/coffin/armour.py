"""The knight's suit of plate, as he lies in the coffin: a great helm with its face plate, sights
and breaths, a keeled breastplate under a pointed plackart, a laminated fauld and tassets, great
pauldrons with standing flanges, couters and poleyns with their fans, gauntlets with jointed
fingers, ridged cuisses and greaves, laminated sabatons; riveted, strapped and buckled in leather,
the steel worn, pitted and dented.

He lies on his back in his own frame: head to -x, his back at z 0, y across him (+y his left).
Each piece is its own solid, joined to its neighbours with a crisp crease, so the plates read as
plates; the lames step over each other as riveted plates lie.
"""

from mathutils import Matrix

from kit.blender import *

HELM = vec(-0.8, 0, 0.14)  # the middle of the great helm
# The face plate swings open on two hinges along the helm's near side (toward -y), like a door
# lifted toward the viewer, so it never sweeps through the flat crown.
VISOR_HINGE = vec(-0.8, -0.126, 0.168)
CHEST = vec(-0.38, 0, 0.13)  # middle of the breastplate, its top at z about 0.27
CHEST_R = vec(0.24, 0.2, 0.14)
HELM_CELL = 0.0032  # the helm is the close-up's middle: built fine, so its holes are clean


# Materials ---------------------------------------------------------------------------------------


@lru_cache(None)
def old_steel():
    """Old plate: grey steel gone dull, scratched along its length, tarnished in patches; it takes
    the light in broad sheens on its crowns and darkens into its creases (in the vertex tints)."""
    g = mat.Graph()
    n = g.noise(22, 4, 0.7)
    scratches = g.noise(90, 3, 0.6, (1, 1, 0.06))
    fine = g.noise(160, 2, 0.6)
    colour = g.times(g.ramp(n, (0.3, (0.4, 0.39, 0.37)), (0.55, (0.62, 0.63, 0.65)), (0.8, (0.72, 0.73, 0.75))),
                     g.ramp(fine, (0.3, 0.86), (0.7, 1.04)))
    rough = g.ramp(scratches, (0.35, 0.42), (0.6, 0.27))
    return g.finish(colour, (0.34, 0.34, 0.35), g.times(scratches, fine), 0.0012, rough, 1, 0.5)


@lru_cache(None)
def leather():
    """Old strap leather, dark brown and dry."""
    g = mat.Graph()
    n = g.noise(120, 3, 0.6)
    return g.finish(g.ramp(n, (0.3, 0.75), (0.7, 1.1)), (0.1, 0.06, 0.035), n, 0.0008, 0.7, 0, 0.3)


@lru_cache(None)
def brass_():
    g = mat.Graph()
    n = g.noise(40, 3)
    return g.finish(g.ramp(n, (0.3, (0.55, 0.4, 0.16)), (0.7, (0.8, 0.62, 0.3))), (0.55, 0.4, 0.15), n, 0.001, 0.4, 1)


def forget():
    """Forget this suit's materials (a fresh scene has none)."""
    for f in (old_steel, leather, brass_):
        f.cache_clear()


# Field helpers ------------------------------------------------------------------------------------


def hard(k, a, b):
    """The smooth intersection of two solids (rounds their shared edge by about k)."""
    return -melt(k, -a, -b)


def cone(p, a, b, ra, rb):
    """A capsule from a to b whose radius runs from ra to rb, with the point's place along it."""
    a, b = vec(*a), vec(*b)
    ba = b - a
    pa = p - a
    t = np.clip((pa @ ba) / (ba @ ba), 0, 1)
    q = pa - t[..., None] * ba
    return np.linalg.norm(q, axis=-1) - (ra + (rb - ra) * t), t, q


def limb(p, a, b, ra, rb, lames=0, depth=0.005, ridge=0.0, flip=False):
    """A plate tube along a limb: `lames` stepped plates along it (each rising toward its lower
    end, or toward its upper end with `flip`), and a ridge of height `ridge` along its top."""
    d, t, q = cone(p, a, b, ra, rb)
    if lames:
        f = (t * lames) % 1
        d = d - depth * ((1 - f) if flip else f)
    if ridge:
        # The ridge runs along the limb's top: raised within a narrow strip either side of the
        # vertical plane through its axis.
        r = ra + (rb - ra) * t
        h = unit(np.cross(vec(*b) - vec(*a), (0, 0, 1)))
        across = np.abs(q @ h)
        d = d - ridge * np.clip(1 - across / (0.4 * r), 0, 1) * (q[..., 2] > 0)
    return d


def keeled(p, centre, radii, keel):
    """An egg whose top is drawn up into a ridge along x at y = centre's y."""
    q = (p - centre) / radii
    q[..., 2] = q[..., 2] / (1 + keel * np.exp(-np.abs(q[..., 1]) * 5) * (q[..., 2] > 0))
    return (np.linalg.norm(q, axis=-1) - 1) * np.min(radii)


def lames(u, lo, hi, pitch, depth):
    """Overlapping lames along u from lo to hi: each plate rises toward its lower edge and steps
    down onto the next, as riveted plates lie. Subtracted from a field, it raises its surface."""
    t = ((u - lo) / pitch) % 1
    return depth * t * step(lo - 0.004, lo, u) * step(hi + 0.004, hi, u)


def dents(p):
    """Old knocks in the steel: a few shallow dents and a general unevenness."""
    d = 0.0008 * noise(p + 5, 9, 2)
    for c, r, depth in (((-0.42, 0.09, 0.27), 0.03, 0.005), ((-0.2, -0.1, 0.22), 0.025, 0.004),
                        ((-0.55, -0.27, 0.2), 0.03, 0.005), ((0.3, 0.12, 0.16), 0.03, 0.004),
                        ((0.68, -0.11, 0.13), 0.025, 0.004), ((-0.3, 0.3, 0.13), 0.02, 0.003)):
        d = d + depth * np.exp(-np.sum((p - vec(*c)) ** 2, axis=-1) / r**2)
    return d


# The body -----------------------------------------------------------------------------------------


def breastplate(p):
    """The breastplate: a keeled egg, its neck cut in a shallow curve for the gorget."""
    x, y = p[..., 0], p[..., 1]
    b = keeled(p, CHEST, CHEST_R, 0.13)
    neck = -0.592 - 0.9 * y**2 - x  # above its neck line is cut away
    return hard(0.006, b, neck)


def plackart(p):
    """The plackart over the lower breast: the breastplate's own face a little proud, its top
    drawn to a point under the breast's ridge."""
    x, y = p[..., 0], p[..., 1]
    top = -0.35 + 0.75 * np.abs(y) - x
    lower = keeled(p, vec(-0.22, 0, 0.118), vec(0.135, 0.188, 0.122), 0.07)
    return hard(0.004, melt(0.01, breastplate(p) - 0.007, lower), top) - lames(x, -0.2, -0.12, 0.04, 0.004)


def fauld(p):
    x = p[..., 0]
    hoop = melt(0.01, egg(p, vec(-0.06, 0, 0.1), vec(0.11, 0.198, 0.102)), egg(p, vec(0.04, 0, 0.095), vec(0.09, 0.205, 0.092)))
    return hoop - lames(x, -0.14, 0.1, 0.04, 0.009)


def tasset(p, s):
    """A tasset hung from the fauld over each thigh: four lames stepping down to mid-thigh."""
    x = p[..., 0]
    plate_ = egg(p, vec(0.15, 0.118 * s, 0.088), vec(0.13, 0.1, 0.1))
    plate_ = hard(0.006, plate_, np.maximum(0.05 - x, x - 0.27))
    return plate_ - lames(x, 0.05, 0.27, 0.055, 0.009)


def gorget(p):
    x = p[..., 0]
    collar = limb(p, (-0.585, 0, 0.118), (-0.695, 0, 0.122), 0.09, 0.078)
    return collar - lames(-x, 0.585, 0.695, 0.037, 0.008)


def arm(p, s):
    """Pauldron, rerebrace, couter and fan, vambrace and the gauntlet's flared cuff."""
    x = p[..., 0]
    side = p[..., 1] * s
    pauldron = keeled(p, vec(-0.54, 0.235 * s, 0.115), vec(0.145, 0.122, 0.11), 0.05)
    pauldron = pauldron - lames(x, -0.6, -0.4, 0.048, 0.011) * step(0.14, 0.18, side)
    flange = egg(p, vec(-0.555, 0.158 * s, 0.205), vec(0.075, 0.007, 0.055))  # the standing haute-piece
    flange = np.maximum(flange, 0.16 - p[..., 2])
    rerebrace = limb(p, (-0.47, 0.272 * s, 0.1), (-0.3, 0.29 * s, 0.088), 0.046, 0.042, 3, 0.007)
    couter = keeled(p, vec(-0.25, 0.29 * s, 0.09), vec(0.064, 0.062, 0.064), 0.12)
    fan = egg(p, vec(-0.255, 0.345 * s, 0.088), vec(0.062, 0.013, 0.07))
    vambrace = limb(p, (-0.21, 0.28 * s, 0.095), (-0.135, 0.15 * s, 0.178), 0.041, 0.037, ridge=0.004)
    cuff = limb(p, (-0.145, 0.163 * s, 0.172), (-0.112, 0.118 * s, 0.197), 0.056, 0.043)
    return [pauldron, flange, rerebrace, couter, fan, vambrace, cuff]


def gauntlet(p, s):
    """The back of the hand in three lames, a knuckle plate and four jointed fingers curled over
    the belly toward the other hand."""
    wrist, knuckle = vec(-0.11, 0.112 * s, 0.205), vec(-0.04, 0.05 * s, 0.222)
    along_ = unit(knuckle - wrist)
    back = limb(p, wrist, knuckle, 0.036, 0.04, 3, 0.004, flip=True)
    back = np.maximum(back, 0.19 - p[..., 2])  # flattened: the back of the hand, not a tube
    back = melt(0.006, back, egg(p, (wrist + knuckle) / 2 + (0, 0, -0.012), vec(0.05, 0.045, 0.028)))
    knuckles = limb(p, knuckle + (0.01, 0.03 * s, 0.004), knuckle + (-0.008, -0.03 * s, 0.004), 0.011, 0.011)
    fingers = []
    across = unit(np.cross(along_, (0, 0, 1)))
    for k in range(4):
        root = knuckle + across * (k - 1.5) * 0.017 + along_ * 0.012
        mid = root + along_ * 0.028 + (0, 0, -0.004)
        tip = mid + along_ * 0.024 + (0, 0, -0.014)
        end = tip + along_ * 0.014 + (0, 0, -0.014)
        fingers += [limb(p, root, mid - along_ * 0.002, 0.0085, 0.008),
                    limb(p, mid + along_ * 0.002, tip, 0.008, 0.0075),
                    limb(p, tip + along_ * 0.002, end, 0.0075, 0.006)]
    thumb = limb(p, wrist + across * -0.02 * s + (0.02, 0, 0.0), knuckle + across * -0.035 * s + (0.01, 0, -0.012), 0.011, 0.009)
    return [back, knuckles, thumb] + fingers


def leg(p, s):
    """Ridged cuisse, poleyn with its fan and lames, ridged greave, laminated sabaton (feet up)."""
    x, z = p[..., 0], p[..., 2]
    y = 0.11 * s
    cuisse = limb(p, (0.1, y, 0.09), (0.43, y * 0.95, 0.085), 0.078, 0.07, ridge=0.011)
    poleyn = keeled(p, vec(0.49, y, 0.11), vec(0.075, 0.082, 0.086), 0.12)
    poleyn = poleyn - lames(x, 0.41, 0.45, 0.02, 0.005) - lames(x, 0.535, 0.575, 0.02, 0.005)
    upper = limb(p, (0.405, y, 0.095), (0.45, y, 0.1), 0.076, 0.079, 2, 0.008)
    lower = limb(p, (0.53, y, 0.098), (0.575, y, 0.09), 0.07, 0.066, 2, 0.008, flip=True)
    wing = egg(p, vec(0.5, y + 0.078 * s, 0.1), vec(0.055, 0.015, 0.068))
    greave = limb(p, (0.57, y, 0.08), (0.88, y, 0.066), 0.06, 0.049, ridge=0.01)
    sabaton = melt(0.008, egg(p, vec(0.93, y, 0.12), vec(0.048, 0.062, 0.122)),
                   limb(p, (0.95, y, 0.2), (0.968, y, 0.252), 0.016, 0.012))
    sabaton = sabaton - lames(z, 0.04, 0.22, 0.028, 0.006) * step(0.88, 0.9, x)
    return [cuisse, poleyn, upper, lower, wing, greave, sabaton]


def pieces(p):
    parts = [breastplate(p), plackart(p), fauld(p), gorget(p)]
    for s in (-1, 1):
        parts += arm(p, s) + gauntlet(p, s) + leg(p, s) + [tasset(p, s)]
    return parts


def body_field(p):
    """The whole suit but the helm: its pieces joined with crisp creases, dented with age."""
    d = pieces(p)
    out = d[0]
    for b in d[1:]:
        out = np.minimum(out, b)
    return out + dents(p)


def surface_height(field, x, y, top=0.42, bottom=0.0, step_=0.0015):
    """The height of a field's upper face over (x, y) of the knight's frame, by going down from
    above until the field is met. x and y may be arrays."""
    x, y = np.broadcast_arrays(np.asarray(x, float), np.asarray(y, float))
    zs = np.arange(top, bottom, -step_)
    cols = np.stack(np.broadcast_arrays(x[..., None], y[..., None], zs), -1)
    d = field(cols)
    hit = np.argmax(d < 0, axis=-1)
    # Between the last point outside and the first inside.
    i0 = np.clip(hit - 1, 0, len(zs) - 1)
    d0 = np.take_along_axis(d, i0[..., None], -1)[..., 0]
    d1 = np.take_along_axis(d, hit[..., None], -1)[..., 0]
    z = zs[i0] - step_ * np.clip(d0 / np.where(d0 - d1 == 0, 1, d0 - d1), 0, 1)
    return np.where(d1 < 0, z, bottom)


def breast_surface(x, y):
    """The height of the breastplate's face over (x, y) of the knight's frame."""
    return surface_height(lambda q: breastplate(q) + dents(q), x, y, 0.34, 0.15, 0.0008)


# Vertex tints: tarnish, wear and the dark of the creases -------------------------------------------


def gradient(field, v, h=0.002):
    e = np.eye(3) * h
    g = np.stack([field(v + e[k]) - field(v - e[k]) for k in range(3)], -1)
    return g / (np.linalg.norm(g, axis=-1, keepdims=True) + 1e-9)


def steel_tint(field, v, bright=1.0):
    """Tarnished brown in patches, lighter on the crowns, dark in the creases between plates."""
    n = gradient(field, v)
    reach = 0.02
    occlusion = np.clip(1 - field(v + n * reach) / reach, 0, 1) ** 0.8
    shade = (0.9 + 0.12 * noise(v, 6, 2) + 0.08 * noise(v, 45, 2))[:, None]
    tarnish = step(0.2, 0.7, noise(v + 11, 8, 3))[:, None]
    tone = np.ones((len(v), 3)) + (np.array((0.7, 0.55, 0.4)) - 1) * 0.55 * tarnish
    rust = step(0.55, 0.8, noise(v + 3, 30, 2))[:, None] * occlusion[:, None]
    tone = tone + (np.array((0.42, 0.22, 0.1)) - tone) * 0.6 * rust
    return tone * shade * bright * (1 - 0.7 * occlusion)[:, None]


# Straps, buckles and rivets ----------------------------------------------------------------------


def straps(cell):
    """Leather straps with iron buckles: the belt over the fauld's top, two round each cuisse, one
    round each greave, rerebrace and vambrace. Each is a band of the piece it goes round, a little
    proud of it."""
    bands = [(lambda q: fauld(q), (-0.125, 0, 0), (1, 0, 0), 0.017, 0.21, 0.0055)]
    for s in (-1, 1):
        y = 0.11 * s
        leg_ = lambda q, s=s: leg(q, s)[0]  # noqa: E731
        greave = lambda q, s=s: leg(q, s)[5]  # noqa: E731
        rere = lambda q, s=s: arm(q, s)[2]  # noqa: E731
        vamb = lambda q, s=s: arm(q, s)[5]  # noqa: E731
        bands += [(leg_, (0.2, y, 0), (1, 0, 0), 0.012, 0.09, 0.0045),
                  (leg_, (0.36, y, 0), (1, 0, 0), 0.012, 0.09, 0.0045),
                  (greave, (0.74, y, 0), (1, 0, 0), 0.011, 0.07, 0.004),
                  (rere, (-0.385, 0.28 * s, 0), (1, 0.1 * s, 0), 0.011, 0.06, 0.004),
                  (vamb, (-0.18, 0.23 * s, 0), (0.5, -0.85 * s, 0.5), 0.01, 0.06, 0.004)]
    forms, buckles = [], []
    for field, at, axis, half, reach, proud in bands:
        at, axis = vec(*at), unit(vec(*axis))

        def band(q, field=field, at=at, axis=axis, half=half, proud=proud):
            slab = np.abs((q - at) @ axis) - half
            return np.maximum(np.maximum(field(q) - proud, -field(q) - 0.004), slab)

        lo = at - reach - 0.02
        hi = at + reach + 0.02
        lo[2], hi[2] = 0.0, 0.32
        v, f, _ = sculpt(banded(band, min(cell, 0.003)), tuple(lo), tuple(hi), min(cell, 0.003))
        if len(v):
            forms.append((v, f, np.array((0.13, 0.075, 0.04)) * (0.8 + 0.3 * noise(v, 60, 2))[:, None]))
            # Its buckle on the top of the band.
            z = surface_height(band, at[0], at[1], 0.32, 0.0)
            buckles.append(moved(box((0.016, 0.022, 0.006), 0.002), (at[0], at[1] + 0.02, float(z) + 0.002)))
            buckles.append(moved(box((0.02, 0.006, 0.004), 0.0015), (at[0], at[1] + 0.03, float(z) + 0.003)))
    return forms or [box((0.001,) * 3)], buckles or [box((0.001,) * 3)]


RIVET_SPOTS = [(-0.2, 0.0), (-0.27, 0.075), (-0.27, -0.075), (-0.59, 0.05), (-0.59, -0.05), (-0.6, 0.0)]
for _s in (-1, 1):
    RIVET_SPOTS += [(-0.6, 0.205 * _s), (-0.556, 0.225 * _s), (-0.512, 0.21 * _s), (-0.468, 0.2 * _s),
                    (-0.25, 0.3 * _s), (-0.255, 0.27 * _s), (0.49, 0.11 * _s + 0.035), (0.49, 0.11 * _s - 0.035),
                    (-0.33, 0.16 * _s), (-0.18, 0.17 * _s), (-0.08, 0.185 * _s), (0.0, 0.19 * _s),
                    (0.08, 0.19 * _s), (0.1, 0.06 * _s), (0.1, 0.16 * _s), (0.15, 0.16 * _s),
                    (0.2, 0.16 * _s), (-0.64, 0.07 * _s), (0.55, 0.11 * _s), (0.43, 0.11 * _s)]


def rivets(cell):
    """Domed rivet heads where the plates are held, each set on the suit's face."""
    xs, ys = np.array(RIVET_SPOTS).T
    zs = surface_height(body_field, xs, ys)
    forms = [moved(egg_form(0.0065, 0.0045), (x, y, z + 0.001)) for x, y, z in zip(xs, ys, zs) if z > 0.01]
    return [(v, f, 1.25) for v, f, _ in forms] or [box((0.001,) * 3)]


def egg_form(r, h):
    a = np.linspace(0, np.pi / 2, 6)
    return tube(np.c_[0 * a, 0 * a, h * np.sin(a)], r * np.cos(a) + 1e-4, 10)


# The great helm -----------------------------------------------------------------------------------


def helm_outer(p):
    """The great helm's outside: a flat-topped barrel along x, its face drawn to a ridge."""
    x, y, z = p[..., 0] - HELM[0], p[..., 1], p[..., 2] - HELM[2]
    zz = z / (1 + 0.08 * np.exp(-np.abs(y) / 0.03) * (z > 0))
    side = (np.hypot(y / 0.128, zz / 0.132) - 1) * 0.128
    crown = -0.158 - x - 0.008 * (1 - np.clip((y / 0.128) ** 2 + (z / 0.132) ** 2, 0, 1))
    skirt = x - 0.125 - 0.012 * (z < 0)
    return hard(0.012, hard(0.004, side, crown), skirt)


def face_cut(p, grow=0.0):
    """The face plate's part of the helm: its front, from the brow to the chin."""
    x, z = p[..., 0] - HELM[0], p[..., 2] - HELM[2]
    return np.maximum(0.028 - z - grow, -0.085 - x - grow)


def bands(p, lo, hi, proud=0.0035):
    x = p[..., 0] - HELM[0]
    return proud * (step(lo - 0.002, lo, x) * step(hi + 0.002, hi, x))


def helm_field(p):
    """The fixed part of the helm: the crown plate, the skull and the back, with a riveted band
    round the brow and a strip down the crown's middle."""
    outer = helm_outer(p)
    y = p[..., 1]
    raised = bands(p, -0.158, -0.14) + bands(p, -0.115, -0.088)
    raised = raised + 0.003 * (np.abs(y) < 0.013) * (p[..., 0] - HELM[0] < -0.088) * (p[..., 2] > HELM[2])
    shell = np.maximum(outer - raised, -(outer + 0.007))
    return np.maximum(shell, -face_cut(p, 0.002))


def visor_field(p):
    """The face plate: the helm's front, a little proud of it, its top edge banded and turned out
    over the sights, a riveted strip down its middle, pierced by two sights either side of it
    and by the breaths, rows of holes over both cheeks."""
    outer = helm_outer(p) - 0.004
    x, y = p[..., 0] - HELM[0], p[..., 1]
    raised = bands(p, -0.085, -0.07, 0.004) + 0.004 * (np.abs(y) < 0.014) + bands(p, 0.105, 0.125, 0.003)
    shell = np.maximum(outer - raised, -(outer + 0.007))
    piece = np.maximum(shell, face_cut(p))
    sights = np.maximum(np.abs(x + 0.056) - 0.0065, np.maximum(np.abs(y) - 0.1, 0.02 - np.abs(y)))
    holes = []
    for row, xr in enumerate(np.arange(0.0, 0.1, 0.018)):
        for k in range(4 - (row > 3)):
            yy = 0.03 + k * 0.017 + (row % 2) * 0.008
            holes.append(np.hypot(x - xr, np.abs(y) - yy) - 0.0042)
    breaths = np.min(holes, axis=0)
    breaths = np.maximum(breaths, 0.08 - (p[..., 2] - HELM[2]))  # only through the front
    return np.maximum(piece, -np.minimum(sights, breaths))


def banded(field, cell, coarse=4):
    """The field, worked out in full only near its surface: a coarse grid first, and the fine
    points only within a coarse cell or two of where it changes sign. Far from the surface the
    coarse value stands in, whose sign is all the mesher needs there."""

    def near_surface(g):
        c = g[::coarse, ::coarse, ::coarse]
        dc = field(c)
        near = np.abs(dc) < cell * coarse * 1.8
        grown = near.copy()
        for axis in range(3):
            grown = grown | np.roll(grown, 1, axis) | np.roll(grown, -1, axis)
        idx = [np.minimum(np.arange(n) // coarse, m - 1) for n, m in zip(g.shape[:3], c.shape[:3])]
        ii = np.ix_(*idx)
        d = dc[ii].copy()
        mask = grown[ii]
        d[mask] = field(g[mask])
        return d

    return near_surface


@lru_cache(None)
def forms(cell):
    """The suit's meshes as arrays, made once a run for each grain: every state of a picture
    builds the same suit, and only the face plate's turn differs."""
    lo, hi = (-0.72, -0.37, -0.02), (1.02, 0.37, 0.3)
    v, f, _ = sculpt(banded(body_field, cell), lo, hi, cell)
    body = (v, f, steel_tint(body_field, v))
    hv, hf, _ = sculpt(banded(helm_field, HELM_CELL), (-0.975, -0.15, -0.005), (-0.655, 0.15, 0.3), HELM_CELL)
    helm = (hv, hf, steel_tint(helm_field, hv, 1.0))
    vv, vf, _ = sculpt(banded(visor_field, HELM_CELL), (-0.9, -0.15, 0.15), (-0.655, 0.15, 0.3), HELM_CELL)
    face = (vv, vf, steel_tint(visor_field, vv, 1.05))
    heads = []
    for x in np.linspace(-0.075, 0.115, 7):
        z = surface_height(visor_field, HELM[0] + x, 0.0, 0.32, 0.15)
        heads.append(moved(egg_form(0.0052, 0.0035), (HELM[0] + x, 0.0, float(z))))
    for a in np.linspace(-1.2, 1.2, 7):
        y, z = 0.13 * np.sin(a), HELM[2] + 0.134 * np.cos(a)
        heads.append(moved(egg_form(0.0048, 0.0033), (HELM[0] - 0.101, y, z + 0.004), (np.degrees(a), 0, 0)))
        heads.append(moved(egg_form(0.0048, 0.0033), (HELM[0] - 0.149, y, z), (np.degrees(a), 0, 0)))
    leather_, buckles = straps(cell)
    return dict(body=body, helm=helm, face=face, face_rivets=[(v, f, 1.3) for v, f, _ in heads],
                rivets=rivets(cell), straps=leather_, buckles=buckles)


def suit(cell=0.008, visor=0.0):
    """The whole suit as Blender objects (not grouped), at the origin of the knight's frame; the
    helm's face plate turned open by `visor` (0 shut .. 1 open)."""
    k = forms(round(float(cell), 4))
    parts = [build("knight", old_steel(), [k["body"]]), build("rivets", old_steel(), k["rivets"]),
             build("straps", leather(), k["straps"]), build("buckles", mat.iron(0.35), k["buckles"]),
             build("helm", old_steel(), [k["helm"]])]
    face = build("visor", old_steel(), [k["face"]])
    studs = build("helm rivets", old_steel(), k["face_rivets"])
    # Hinge knuckles on the near side; the plate and its rivets turn about them.
    knuckles = [tube(np.linspace(VISOR_HINGE + (x - 0.02, 0, 0), VISOR_HINGE + (x + 0.02, 0, 0), 3), 0.007, 10)
                for x in (-0.04, 0.07)]  # fmt: skip
    hinge_ob = build("hinges", mat.iron(0.4), knuckles)
    turn_ = Matrix.Translation(VISOR_HINGE) @ Matrix.Rotation(np.radians(82 * visor), 4, "X") @ Matrix.Translation(-VISOR_HINGE)
    face.matrix_basis = turn_
    studs.matrix_basis = turn_
    # The dark inside of the helm, seen through the sights, the breaths and the open face.
    dark = build("dark", mat.plain(0.9), [moved(box((0.26, 0.2, 0.07), tint=0.01), HELM + (-0.01, 0, 0.05))])
    return parts + [face, studs, hinge_ob, dark]
