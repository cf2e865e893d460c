"""Geometry as numpy arrays. A form is (vertices, quads, vertex colours)."""
from functools import lru_cache
import bpy
import numpy as np
from mathutils import Euler
from .stage import link, unit, vec

Rng = np.random.RandomState
_LATTICE = Rng(1).uniform(-1, 1, 64**3).astype("f")
_TWIST = np.array(Euler((0.7, 0.5, 0.9)).to_matrix())


def noise(p, scale, octaves=1):
    total, p = 0, p * scale
    for o in range(octaves):
        i = np.floor(p).astype("i")
        f = (p - i).astype("f")
        f = f * f * (3 - 2 * f)
        x, y, z = [
            ((i[..., k] & 63) << s, (i[..., k] + 1 & 63) << s) for k, s in enumerate((12, 6, 0))
        ]
        c = [_LATTICE[a + b + d] for a in x for b in y for d in z]
        for k in (2, 1, 0):
            c = [a + (b - a) * f[..., k] for a, b in zip(c[::2], c[1::2])]
        total, p = total + c[0] * 0.55**o, p @ _TWIST * 2.1 + 7
    return total


def step(a, b, x):
    t = np.clip((x - a) / (b - a), 0, 1)
    return t * t * (3 - 2 * t)


def blend(a, b, t):
    return a + (np.asarray(b) - a) * t[..., None]


def turn(x=0, y=0, z=0):
    return np.array(Euler(np.radians((x, y, z))).to_matrix())


def moved(form, at=(0, 0, 0), rot=(0, 0, 0), scale=1):
    m = rot if np.ndim(rot) == 2 else turn(*rot)
    return (form[0] * scale @ m.T + at, *form[1:])


def along(d, roll=0):
    """The rotation that takes +x to direction `d`."""
    d = unit(np.asarray(d, float))
    return turn(roll, -np.degrees(np.arcsin(d[2])), np.degrees(np.arctan2(d[1], d[0])))


def join(forms):
    starts = np.cumsum([0] + [len(p[0]) for p in forms])
    return (
        np.vstack([p[0] for p in forms]),
        np.vstack([p[1] + s for p, s in zip(forms, starts)]),
        np.vstack([np.broadcast_to(p[2], p[0].shape) for p in forms]),
    )


def build(name, material, forms, sharp=50):
    v, f, c = join(forms)
    me = bpy.data.meshes.new(name)
    me.vertices.add(len(v)), me.loops.add(f.size), me.polygons.add(len(f))
    me.vertices.foreach_set("co", v.astype("f").ravel())
    me.loops.foreach_set("vertex_index", f.astype("i").ravel())
    me.polygons.foreach_set("loop_start", np.arange(0, f.size, 4, dtype="i"))
    me.polygons.foreach_set("loop_total", np.full(len(f), 4, "i"))
    me.polygons.foreach_set("use_smooth", np.ones(len(f), bool))
    me.attributes.new("tint", "FLOAT_VECTOR", "POINT").data.foreach_set(
        "vector", c.astype("f").ravel()
    )
    me.update(calc_edges=True)
    me.use_auto_smooth, me.auto_smooth_angle = bool(sharp), np.radians(sharp)
    me.materials.append(material)
    return link(name, me)


def group(name, *children):
    ob = link(name, None)
    for c in children:
        c.parent = ob
    return ob


def put(ob, at, rot=(0, 0, 0), scale=1):
    ob.location, ob.rotation_euler, ob.scale = at, np.radians(rot), (scale,) * 3
    return ob


def quads(n, m):
    i = np.arange(n * m).reshape(n, m)
    return np.stack([i[:-1, :-1], i[1:, :-1], i[1:, 1:], i[:-1, 1:]], -1).reshape(-1, 4)


@lru_cache(None)
def cube_grid(*n):
    sides = []
    for a in range(3):
        b, c = (a + 1) % 3, (a + 2) % 3
        for s in (0, 1):
            v = np.full((n[b] + 1, n[c] + 1, 3), s * n[a])
            v[..., b], v[..., c] = np.mgrid[: n[b] + 1, : n[c] + 1]
            sides.append((v.reshape(-1, 3), quads(*v.shape[:2])[:, :: 2 * s - 1], 1))
    v, f, _ = join(sides)
    _, first, inverse = np.unique(v @ (1 << 20, 1 << 10, 1), True, True)
    return v[first] / n * 2 - 1, inverse[f]


def box(size, bevel=0.004, tint=1):
    v, f = cube_grid(5, 5, 5)
    h = vec(*size) / 2
    p = np.sign(v) * (h - bevel * np.select([abs(v) > 0.9, abs(v) > 0.5], [0, 1], 1.5))
    core = np.clip(p, bevel - h, h - bevel)
    return core + unit(p - core) * bevel, f, tint


def spline(points, n=24):
    p = np.array(points, float)
    p = np.vstack([2 * p[0] - p[1], p, 2 * p[-1] - p[-2]])
    t = np.linspace(0, len(p) - 3 - 1e-6, n)
    i, t = t.astype(int), (t % 1)[:, None]
    a, b, c, d = p[i], p[i + 1], p[i + 2], p[i + 3]
    return b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))


def tube(path, radius, sides=8, flat=1, tint=1, closed=False):
    p = np.array(path, float)
    r = np.interp(
        np.linspace(0, 1, len(p)), np.linspace(0, 1, np.size(radius)), np.atleast_1d(radius)
    )
    t = unit(np.gradient(p, axis=0))
    if closed:
        t[0] = t[-1] = unit(p[1] - p[-2])
    else:
        p, t, r = np.r_[p[:1], p, p[-1:]], np.r_[t[:1], t, t[-1:]], np.r_[0, r, 0]
    u = unit(np.cross(t, np.eye(3)[abs(t).max(0).argmin()]))
    a = np.linspace(0, 2 * np.pi, sides + 1)[:-1, None]
    v = p[:, None] + r[:, None, None] * (
        np.cos(a) * u[:, None] - flat * np.sin(a) * np.cross(t, u)[:, None]
    )
    f = quads(len(p), sides + 1)
    return v.reshape(-1, 3), f // (sides + 1) * sides + f % (sides + 1) % sides, tint


def ring(radius, wire, stretch=0, flat=1, n=20):
    a = np.linspace(0, 2 * np.pi, n + 1) + np.pi / n
    return tube(
        np.c_[radius * np.cos(a) + stretch * np.sign(np.cos(a)), radius * np.sin(a), 0 * a],
        wire,
        flat=flat,
        closed=True,
    )


def sculpt(field, lo, hi, cell, tint=lambda v: 1):
    """Mesh a signed distance function by surface nets."""
    g = np.stack(
        np.meshgrid(*[np.arange(a, b, cell, dtype="f") for a, b in zip(lo, hi)], indexing="ij"), -1
    )
    d = field(g)
    total, count, faces, e = np.zeros((d.size, 3)), np.zeros(d.size), [], np.eye(3, dtype=int)
    for a in range(3):
        i = np.argwhere(((d < 0) != (np.roll(d, -1, a) < 0))[1:-1, 1:-1, 1:-1]) + 1
        d0, d1, b, c = d[tuple(i.T)], d[tuple((i + e[a]).T)], e[(a + 1) % 3], e[(a + 2) % 3]
        cross = g[tuple(i.T)] + e[a] * cell * (d0 / (d0 - d1))[:, None]
        q = np.stack([np.ravel_multi_index((i - o).T, d.shape) for o in (b + c, c, 0, b)], -1)
        np.add.at(total, q, cross[:, None]), np.add.at(count, q, 1)
        faces.append(np.where((d0 < 0)[:, None], q, q[:, ::-1]))
    used, f = np.unique(np.vstack(faces), return_inverse=True)
    v = total[used] / count[used, None]
    return v, f.reshape(-1, 4), tint(v)


def egg(p, centre, radii):
    return (np.linalg.norm((p - centre) / radii, axis=-1) - 1) * np.min(radii)


def rod(p, a, b, r):
    p, d = p - a, vec(*b) - a
    return np.linalg.norm(p - np.clip(p @ d / (d @ d), 0, 1)[..., None] * d, axis=-1) - r


def melt(k, first, *rest):
    for b in rest:
        first = np.minimum(first, b) - np.maximum(k - abs(first - b), 0) ** 2 / (4 * k)
    return first


def carve(k, body, *holes):
    return -melt(k, -body, *holes)
