"""The item icons first picked up at the fallen bird cage: the net taken off it and the crystal from
the casket in its lock. Lit by the shared icon rig, like every icon."""

from statueset import hemp
from kit.blender import *
from core.baricon import SIZE, SLOT
from kit.blender.materials import Graph
from kit.blender.output import grade, trace
from kit import files


def view():
    return Camera((0, 0, 1.2), pitch=-90, focal=500, size=SIZE).use()


def net_bundle(seed=5):
    """The net gathered up: a knotted bag of hemp squashed flat, its mouth drawn to the rope, the
    cords drawn thick so the mesh reads small."""
    r = Rng(seed)
    n, m, R, H = 10, 7, 0.2, 0.5
    pts = np.zeros((n, m, 3))
    for i in range(n):
        a = i * 2 * np.pi / n + r.normal(0, 0.05)
        for j in range(m):
            t = j / (m - 1)
            rad = R * np.sin(np.pi * (0.12 + 0.82 * t)) * (1 - 0.75 * t ** 3)
            pts[i, j] = (rad * np.cos(a) + r.normal(0, 0.01), 0.45 * rad * np.sin(a) + r.normal(0, 0.01), H * t)
    cords = [tube(spline(list(pts[i]) + [(0, 0, H + 0.06)], 30), 0.011, 6) for i in range(n)]
    cords += [tube(spline(list(pts[:, j]) + [pts[0, j]], 60), 0.01, 6) for j in range(1, m - 1)]
    rope = spline([(0, 0, H + 0.05), (0.03, 0.0, H + 0.16), (-0.05, 0.0, H + 0.24), (0.02, 0.0, H + 0.3)], 20)
    cords.append(tube(rope, 0.018, 8))
    knots = [moved(sculpt(lambda p: np.linalg.norm(p, axis=-1) - 0.017, vec(-0.02, -0.02, -0.02),
                          vec(0.02, 0.02, 0.02), 0.004), pts[i, j]) for i in range(n) for j in range(1, m - 1)]
    forms = [(v, f, hemp(v) * 1.15) for v, f, _ in cords + knots]
    return build("netbundle", mat.plain(0.9), forms)


def pitnetui(job):
    """The net bundled up, lying across the square."""
    v = view()
    net = put(net_bundle(), (0, 0, 0), (90, 0, -40))
    v.fit(net, SLOT, 0.92)
    icon_rig(1.1)
    sprite(job, "pitnetui.png")


def icon_crystal_material():
    """The mask's crystal, its glow held down so its facets and its deep blue read in the bar."""
    g = Graph()
    return g("OutputMaterial", {0: g("BsdfPrincipled", {"Base Color": (0.2, 0.45, 1, 1), "Roughness": 0.08,
                                                          "Transmission": 0.35, "Emission": (0.05, 0.18, 0.6, 1),
                                                          "Emission Strength": 0.6, "IOR": 1.6})})


def crystal_form():
    """The crystal as the mask's eye takes it: an almond of clear blue, cut in long facets."""
    def field(p):
        d = egg(p, vec(0, 0, 0), (0.05, 0.032, 0.026))
        a = np.arctan2(p[..., 2], p[..., 1])
        facets = np.hypot(p[..., 1], p[..., 2]) * np.cos((a % (np.pi / 4)) - np.pi / 8)
        return np.maximum(d, facets - 0.026 * np.sqrt(np.clip(1 - (p[..., 0] / 0.05) ** 2, 0, 1)))
    return build("crystal", icon_crystal_material(), [sculpt(field, vec(-0.06, -0.04, -0.04), vec(0.06, 0.04, 0.04), 0.0012)], 20)


def crystalui(job):
    """The crystal, glowing. Its glass is kept opaque on the clear ground, or it would vanish from
    the bar."""
    v = view()
    gem = put(crystal_form(), (0, 0, 0), (20, 0, 38))
    v.fit(gem, SLOT, 0.84)
    icon_rig()
    c = trace(job, ["Image"], samples=job.samples * 4)["Image"]
    alpha = c[3].clip(0, 1)
    rgb = grade(c[:3] / np.maximum(c[3], 1e-4), job.scale, 0.6, frame=False)
    files.save(np.dstack([rgb, alpha * 255]), job.path("crystalui.png"))
