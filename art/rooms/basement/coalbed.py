"""The one bed of coals in the forge's hearth, as every view of the basement shows it, and the ball
and chain as it lies in them."""

from kit.blender import *

BALL_TURN = (0, 0, 10)  # the ball and chain's turn on the bed: its chain to the front right
HOTSPOTS = [(-0.3, 0.06), (0.04, -0.14), (0.33, 0.08)]  # where each heat pass swells, in the bed


_SCULPTED = {}


def coal_bed(heat=None, seed=43):
    """The embers in the hearth's own frame (its top at z 0.75): lumps of charcoal, each crust
    split by one or two cracks down to a glowing core, on a bed of deep embers. `heat` is an index
    of HOTSPOTS, where the glow swells for one pass."""
    r = Rng(seed)
    n = 70
    c = np.c_[r.uniform(-0.5, 0.5, n), r.uniform(-0.28, 0.28, n), np.zeros(n)]
    rad = np.c_[r.uniform(0.045, 0.08, n), r.uniform(0.04, 0.07, n), r.uniform(0.03, 0.05, n)]
    c[:, 2] = 0.76 + rad[:, 2] * 0.6 + 0.05 * (1 - (c[:, 0] / 0.56) ** 2) * (1 - (c[:, 1] / 0.34) ** 2)
    spin = r.uniform(0, np.pi, n)
    cracks = unit(r.normal(size=(n, 2, 3)) * (1, 1, 0.35))
    ash = r.uniform(0, 1, n)
    width = r.uniform(0.004, 0.009, n)

    def lumps(p):
        d, near = np.full(p.shape[:-1], 9.0, "f"), np.zeros(p.shape[:-1], "i")
        for k in range(n):
            q = p - c[k]
            cs, sn = np.cos(spin[k]), np.sin(spin[k])
            q = np.stack([q[..., 0] * cs + q[..., 1] * sn, -q[..., 0] * sn + q[..., 1] * cs, q[..., 2]], -1)
            dk = (np.linalg.norm(q / rad[k], axis=-1) - 1) * rad[k].min()
            closer = dk < d
            d, near = np.where(closer, dk, d), np.where(closer, k, near)
        return d + 0.014 * noise(p, 26, 2), near

    def crust(p):
        d, near = lumps(p)
        q = p - c[near]
        split = np.minimum(abs((q * cracks[near, 0]).sum(-1)), abs((q * cracks[near, 1]).sum(-1)) + 0.5 * (ash[near] < 0.3))
        wobble = 0.009 * noise(p, 55, 2)
        return np.maximum(d, -(split + wobble - width[near]))

    def crust_tint(v):
        d, near = lumps(v)
        grey = 0.6 * step(0.75, 0.98, ash[near]) * step(0.78, 0.86, v[:, 2])
        t = blend(np.tile((0.03, 0.026, 0.024), (len(v), 1)), (0.3, 0.28, 0.26), grey)
        return t * (0.7 + 0.6 * noise(v, 60, 2)[:, None])

    def glow_of(v):
        x, y = v[:, 0], v[:, 1]
        centre = 1 - 0.6 * step(0.3, 0.6, abs(x)) - 0.3 * step(0.15, 0.34, abs(y))
        flicker = 0.65 + 0.7 * noise(v, 14, 2)
        g = centre * flicker
        if heat is not None:
            hx, hy = HOTSPOTS[heat]
            g = g * (1 + 1.1 * np.exp(-((x - hx) ** 2 + (y - hy) ** 2) / 0.028))
        hot = g[:, None]
        return vec(1.9, 0.42, 0.06) * hot + vec(1.4, 0.7, 0.15) * np.clip(hot - 1.0, 0, None) ** 2

    lo, hi = (-0.6, -0.36, 0.74), (0.6, 0.36, 0.92)
    key = (heat, seed)
    if key not in _SCULPTED:  # one bed is carved once a run, however many pictures show it
        _SCULPTED[key] = (
            sculpt(crust, lo, hi, 0.0045, crust_tint),
            sculpt(lambda p: lumps(p)[0] + 0.009, lo, hi, 0.006, glow_of),
            sculpt(lambda p: np.maximum(abs(p[..., 2] - 0.765) - 0.012, np.maximum(abs(p[..., 0]) - 0.56, abs(p[..., 1]) - 0.32) - 0.0),
                   lo, (0.6, 0.36, 0.8), 0.008, lambda v: glow_of(v) * 0.2))
    crusts, cores, bed = _SCULPTED[key]
    shell = build("coalcrust", mat.plain(0.88), [crusts])
    core = build("coalscore", mat.glow(), [cores])
    embers = build("coalsbed", mat.glow(), [bed])
    for o in (core, embers):
        o.visible_diffuse = o.visible_glossy = o.visible_transmission = False
        o.visible_shadow = False
    return group("coalbed", shell, core, embers)


def fired(b):
    """Dresses a ball and chain for the coals, in place. The same dark, rust-flecked iron ball as on
    the anvil, rougher from the fire (polished, it would hold the lamp over the bed as one white
    blot). Its chain and shackle, bare dark iron with a sheen as on the anvil, lie over the glowing
    hollow before it, toward us, so that they show beside the ball as dark links against the glow;
    they are drawn heavy enough to be seen as links at all."""
    for o in list(b.children):
        if o.name.startswith("ball"):
            o.data.materials[0] = fired_iron()
        elif o.name.startswith("chain"):
            bpy.data.objects.remove(o)
        elif o.name.startswith("shackle"):
            o.data.materials[0] = mat.iron(0.25)
            o.location = (-0.05, -0.29, 0.05)
    links = chain([(0.07, -0.06, 0.06), (0.1, -0.14, 0.05), (0.07, -0.22, 0.04), (0.01, -0.27, 0.04)], 0.12)
    links.data.materials[0] = mat.iron(0.25)
    links.parent = b
    return b


def fired_iron():
    """The kit's iron with its rust, dulled by the fire: rough all over, with no bare metal and
    next to no sheen, so that the lamp close over the bed does not whiten it."""
    g = mat.Graph()
    n, t = g.noise(22, 5, 0.75), 0.6
    # Far darker than the kit's iron: the glowing bed round it floods the ball's light, and only
    # a dark enough iron still reads as dark iron against it.
    colour = g.ramp(n, (t - 0.08, (0.02, 0.02, 0.021)), (t, (0.009, 0.006, 0.005)),
                    (t + 0.07, (0.026, 0.009, 0.0035)), (t + 0.2, (0.045, 0.02, 0.006)))
    return g.finish(colour, (0.1, 0.07, 0.05), n, 0.004, g.ramp(n, (t - 0.1, 0.8), (t + 0.05, 0.95)), 0.0, 0.04)
