"""The flame a wall torch or a fire bowl carries in its own picture, where the room burns none of
its own on it: drawn to look like the game's burning flames, a white-yellow heart going orange
toward its edges and tip, its edges thinning into the air rather than ending in a hard line, and
its light on what stands near it."""

from kit.blender import *
from kit.blender.materials import Graph

# (facing, colour): the flame's heat from the middle we look into (0) to its edges (1)
PEAK = 4.0
HEAT = ((0.0, (3.0, 1.25, 0.3)), (0.25, (2.8, 0.55, 0.07)), (0.5, (1.9, 0.17, 0.02)), (1.0, (0.7, 0.05, 0.005)))


def fire():
    """Emission coloured by how squarely we look into the flame, its edges turned to air."""
    g = Graph()
    g.material.cycles.sample_as_light = False
    facing = g("LayerWeight", {"Blend": 0.5}, out="Facing")
    # a ramp's colours stop at 1, so it holds the heat over PEAK
    colour = g.times(g.ramp(facing, *[(at, tuple(c / PEAK for c in rgb)) for at, rgb in HEAT]), (PEAK,) * 3)
    tint = g("Attribute", attribute_name="tint", out="Vector")
    glow_ = g("Emission", {0: g.times(colour, tint)})
    thin = g("Math", {0: g("Math", {0: facing, 1: 0.28}, operation="SUBTRACT"), 1: 2.2}, operation="MULTIPLY")
    thin = g("Math", {0: thin, 1: 0.0}, operation="MAXIMUM")
    air = g("BsdfTransparent")
    return g("OutputMaterial", {0: g("MixShader", {0: g("Math", {0: thin, 1: 1.0}, operation="MINIMUM"), 1: glow_, 2: air})})


def tongue(w, h, lean, seed):
    """A licking tongue of flame, `w` wide at its belly and `h` tall, its base at the origin; its
    tip leans `lean` along x."""
    r = Rng(seed)
    phase = r.uniform(0, 6.3)

    def field(q):
        z = q[..., 2]
        t = np.clip(z / h, 0, 1)
        x = q[..., 0] - lean * t ** 2 - 0.08 * w * np.sin(t * 7 + phase) * t
        # round at its foot, drawn to a point at its tip
        radius = w * (2.2 * np.sqrt(t + 0.02) * (1 - t) ** 1.1 + 0.12 * (1 - t)) / 1.6
        radius = np.maximum(radius, 1e-4)
        side = np.hypot(x, q[..., 1] * 1.15) - radius
        return np.maximum(side, np.maximum(-z - 0.25 * w, z - h))

    def heat(v):
        # hottest low in the flame, cooling toward the tip
        t = np.clip(v[:, 2:3] / h, 0, 1)
        return np.clip(vec(1.2, 1.25, 1.3) - t * vec(0.7, 1.0, 1.2), 0.1, 1.2)

    c = min(w, h) / 14
    return sculpt(field, (-w - abs(lean), -w, -0.3 * w), (w + abs(lean), w, h + c), c, heat)


def flame(name, size, k=1.0, licks=2, seed=1):
    """A flame `size` metres tall with its base at the origin, `k` its heat."""
    forms = [tongue(size * 0.45, size, size * 0.05, seed)]
    r = Rng(seed + 7)
    for i in range(licks):
        side = 1 if i % 2 == 0 else -1
        at = vec(side * size * r.uniform(0.1, 0.16), r.uniform(-0.03, 0.03) * size, 0)
        forms.append(moved(tongue(size * 0.22, size * r.uniform(0.5, 0.68), side * size * 0.12, seed + 1 + i), at))
    ob = build(name, fire(), [(v, f, np.asarray(t) * k) for v, f, t in forms])
    ob.visible_shadow = False
    return ob


def burn(t, k=1.0, size=0.15, haze=None):
    """A wall torch of the kit alight: the flame standing in its cage, its light a little above the
    coals. `haze` sets how much the torch's glow shows in the air (its own, if None)."""
    f = flame("torchflame", size, k, seed=5)
    f.parent = t
    f.location = (0, 0, -0.02)
    if haze is not None:
        for c in t.children:
            if c.type == "LIGHT":
                c["haze"] = float(haze)
    return t
