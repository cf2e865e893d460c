"""Walls, arches and floors, one modelled stone at a time."""
import numpy as np
from . import materials as mat
from .mesh import *
from .stage import Camera, world_points

STONES = np.array(
    [
        (0.30, 0.28, 0.25),
        (0.25, 0.245, 0.24),
        (0.33, 0.28, 0.22),
        (0.21, 0.2, 0.19),
        (0.29, 0.25, 0.21),
        (0.36, 0.34, 0.3),
    ]
)


def stone(size, seed, cell, rough=1, chips=7, bevel=0.016):
    r, h = Rng(seed), vec(*size) / 2
    v, f = cube_grid(*np.maximum(2, np.ceil(2 * h / cell)).astype(int))
    p, off = (0.55 * v + 0.45 * np.sin(v * np.pi / 2)) * h, r.uniform(0, 50, 3)
    b = np.minimum(bevel * (1 + 2 * step(0.1, 1, noise(p + off, 9, 2))), h.min() * 0.9)[:, None]
    core = np.clip(p, b - h, h - b)
    normal = unit(p - core)
    p, wear = core + normal * b, step(0.98, 0.8, abs(normal).max(1))
    for _ in range(chips):
        n = unit(r.choice((-1, 1), 3) * r.uniform(0.15, 1, 3))
        cut = np.maximum(p @ n - abs(n) @ h + min(r.uniform(0.02, 0.065), h.min() * 0.9), 0)
        p, wear = p - cut[:, None] * n, np.maximum(wear, step(0, 0.01, cut))
    n = noise(p + off, 6, 4)
    flake = step(0.12, 0.22, noise(p - off, (4, 4, 7), 3))
    p = p + normal * (rough * (0.008 * n - 0.008 * flake))[:, None]
    tint = STONES[r.randint(len(STONES))] * r.uniform(0.75, 1.15)
    return p, f, tint * (1 + 0.22 * n - 0.14 * flake + 0.2 * wear)[:, None]


def weather(form, moss=1):
    """Damp, run-off streaks and moss by world position, so they cross the joints."""
    v, f, c = form
    c = c * (1 - 0.55 * step(0, 0.8, noise(v, (4, 4, 0.45), 3)) * step(0.02, 0.3, v[:, 2]))[:, None]
    n = noise(v, 1.1, 3)
    c = c * (0.9 + 0.25 * n)[:, None]
    growth = (
        -n * 0.7 + 0.45 * noise(v, 17, 2) + 0.5 * step(0.9, 0.1, v[:, 2]) * step(0, 0.03, v[:, 2])
    )
    return v, f, blend(c, (0.06, 0.085, 0.025), 0.85 * moss * step(0.45, 0.9, growth))


def spans(r, length, lo, hi):
    edges = np.cumsum(np.r_[0, r.uniform(lo, hi, int(length / lo) + 2)])
    edges = edges[: max(2, np.searchsorted(edges, length) + 1)]
    edges = edges * length / edges[-1]
    return zip(edges[:-1], edges[1:])


class Arch:
    """An opening with a segmental head, in wall coordinates."""

    def __init__(self, u0, u1, sill, top, rise, trim=0.26):
        self.u0, self.u1, self.sill, self.top, self.spring, self.trim = (
            u0,
            u1,
            sill,
            top,
            top - rise,
            trim,
        )
        self.mid, half = (u0 + u1) / 2, (u1 - u0) / 2
        self.radius = (half * half + rise * rise) / (2 * rise)
        self.angle = np.arcsin(half / self.radius)

    def head(self, u):
        return (
            self.top - self.radius + np.sqrt(np.maximum(self.radius**2 - (u - self.mid) ** 2, 0))
        )

    def covers(self, u, z, pad=0.06):
        return (
            (u > self.u0 - pad)
            & (u < self.u1 + pad)
            & (z > self.sill - pad)
            & (z < self.head(u) + pad)
        )


class Wall:
    """Runs from `a` (left, seen from the room) to `b`. Local x is along it, y into it, z up."""

    def __init__(self, a, b, height, seed):
        self.a, self.height, self.seed = vec(*a[:2], 0), height, seed
        run = vec(*b[:2], 0) - self.a
        self.length, self.rot = np.linalg.norm(run), along(run)
        self.yaw = np.degrees(np.arctan2(run[1], run[0]))

    def world(self, u, z, out=0):
        return self.a + self.rot @ (u, -out, z)

    def at(self, camera, x, y, out=0):
        """Wall coordinates (u, z) of a screen point, `out` metres in front of the face."""
        return ((camera.hit(x, y, self.world(0, 0, out), self.rot[:, 1]) - self.a) @ self.rot)[::2]

    def hang(self, ob, u=0, z=0, out=0):
        return put(ob, self.world(u, z, out), (0, 0, self.yaw))

    def build(self, *arches, depth=0.3):
        r = Rng(self.seed)

        def block(u, y, z, size, tilt=0, **look):
            cell = Camera.active.grain(self.world(u, z), max(size))
            return moved(
                stone(size, r.randint(1 << 30), cell, **look),
                (u, y, z),
                r.normal(0, (1.6, 0.5, 1.1)) + (0, tilt, 0),
            )

        forms = [
            block(
                (a + b) / 2,
                0.05 + r.normal(0, 0.011),
                (lo + hi) / 2,
                (b - a - 0.012, 0.12, hi - lo - 0.012),
            )
            for lo, hi in spans(r, self.height, 0.19, 0.34)
            for a, b in spans(r, self.length, 0.28, 0.68)
        ]
        u, z = np.meshgrid(
            np.arange(-0.1, self.length + 0.1, 0.04),
            np.arange(-0.1, self.height + 0.1, 0.04),
            indexing="ij",
        )
        p = np.c_[u.ravel(), 0 * u.ravel(), z.ravel()]
        p[:, 1] = 0.036 + 0.012 * noise(p, 5, 2)
        v, f, c = join(forms + [(p, quads(*u.shape), (0.1, 0.09, 0.075))])
        trim = []
        for o in arches:
            f = f[~o.covers(v[:, 0], v[:, 2])[f].any(1)]
            y, n = depth / 2 - 0.06, int(o.angle * (o.radius + o.trim / 2) / (o.trim * 0.8)) * 2 + 1
            for i in range(n):
                a, tall = o.angle * 1.1 * ((2 * i + 1) / n - 1), o.trim * (
                    1.3 if i == n // 2 else r.uniform(0.95, 1.12)
                )
                rad = o.radius + tall / 2
                s = stone(
                    (2.2 * o.angle * rad / n - 0.008, depth, tall),
                    r.randint(1 << 30),
                    Camera.active.grain(self.world(o.mid, o.top), 2),
                    chips=4,
                )
                s[0][:, 0] *= 1 + s[0][:, 2] / rad
                trim.append(
                    moved(
                        s,
                        (o.mid + rad * np.sin(a), y - 0.02, o.top - o.radius + rad * np.cos(a)),
                        (0, np.degrees(a), 0),
                    )
                )
            for edge, side in ((o.u0, -1), (o.u1, 1)):
                for i, (lo, hi) in enumerate(spans(r, o.spring - o.sill, o.trim, o.trim * 1.3)):
                    w = o.trim * (1.3 if i % 2 else 0.85)
                    trim.append(
                        block(
                            edge + side * w / 2,
                            y,
                            o.sill + (lo + hi) / 2,
                            (w, depth, hi - lo - 0.008),
                        )
                    )
            for a, b in spans(r, o.u1 - o.u0 + 0.3, 0.5, 0.8):
                trim.append(
                    block(
                        o.u0 - 0.15 + (a + b) / 2,
                        y - 0.03,
                        o.sill - 0.06,
                        (b - a, depth + 0.08, 0.13),
                    )
                )
        whole = join([(v, f, c)] + [(p, q, t * 1.25) for p, q, t in trim])
        return build("wall", mat.stone(), [weather(moved(whole, self.a, self.rot))], 0)


def flagstones(x0, y0, x1, y1, seed, cracked=(), opened=()):
    """A paved floor at z = 0, one modelled slab at a time.

    `cracked` is a list of (point, stage): the slab under the point is shattered round it, the more
    the higher the stage (0: a plain crack that can be seen from across the room; 3: about to
    give). The slab under a point of `opened` is broken open there: a ragged hole about 0.4 m
    across shows the earth beneath, for shards and whatever was hidden. Both stay within 0.3 m of
    their point, so a close-up's patch holds the whole change."""
    r, forms = Rng(seed), []
    # An entry may add a boldness: how much wider its cracks open, for a tile seen from afar.
    cracked = [(vec(*c[0]), c[1], c[2] if len(c) > 2 else 1.0) for c in cracked]
    opened = [vec(*o) for o in opened]
    for lo, hi in spans(r, y1 - y0, 0.42, 0.62):
        for a, b in spans(r, x1 - x0, 0.45, 0.85):
            at = vec(x0 + (a + b) / 2, y0 + (lo + hi) / 2, -0.04 + r.normal(0, 0.004))
            size = (b - a - 0.014, hi - lo - 0.014, 0.08)
            seed_of_slab, tilt = r.randint(1 << 30), r.normal(0, 0.7, 3)
            inside = lambda c: (abs(c - at)[:2] < vec(*size)[:2] / 2).all()
            near = [(c, k, bold) for c, k, bold in cracked if (abs(c - at) < vec(*size) / 2 + 0.28).all()]
            cell = Camera.active.grain(at, 0.6)
            fine = min(cell, 0.006) if near and cell < 0.1 else cell
            slab = moved(stone(size, seed_of_slab, fine, 0.7, 9), at, tilt)
            for c, k, bold in near:
                if inside(c):
                    slab = crack(slab, c, 0.3, 5 + k, (1.0 + 0.2 * k) * bold)
                else:
                    slab = crack(slab, c)
            for o in opened:
                if inside(o):
                    v, f, c = slab
                    ragged = np.linalg.norm((v - o)[:, :2], axis=1) + 0.035 * noise(v, 12, 2)
                    slab = (v, f[~(ragged[f] < 0.2).any(1)], c)
            forms.append(slab)
    x, y = np.meshgrid(np.arange(x0, x1, 0.05), np.arange(y0, y1, 0.05), indexing="ij")
    p = np.c_[x.ravel(), y.ravel(), 0 * x.ravel()]
    p[:, 2] = -0.026 + 0.01 * noise(p, 2, 3)
    earth = np.tile(vec(0.035, 0.032, 0.022), (len(p), 1))
    for o in opened:
        # The bed under a lifted slab: packed earth and grit well below the joints.
        near = np.linalg.norm(p[:, :2] - o[:2], axis=1) < 0.24
        p[near, 2] -= 0.07
        earth[near] = vec(0.2, 0.15, 0.1) * (0.8 + 0.4 * noise(p[near], 14, 2))[:, None]
    grout = (p, quads(*x.shape), earth)
    return build("floor", mat.stone(True), [weather(join(forms + [grout]), 0.45)], 0)


def crack(form, centre, reach=0.55, rays=7, depth=1.0):
    """Cracks radiating from `centre` across a slab; from depth 1.2 on, a sunken ring where a form
    has broken loose."""
    v, f, c = form
    d = (v - centre + 0.04 * np.c_[noise(v, 9, 2), noise(v + 5, 9, 2), 0 * v[:, 0]])[:, :2]
    dist, a = np.linalg.norm(d, axis=1), np.arctan2(d[:, 1], d[:, 0])
    sector = (a + 0.3 * np.sin(2 * a + 1)) * rays / (2 * np.pi)
    shard = np.sin(np.floor(sector) * 37.7)
    gap = np.minimum(sector % 1, -sector % 1) * dist * 2 * np.pi / rays
    if depth >= 1.2:
        gap = np.minimum(gap, abs(dist - 0.2 - 0.07 * shard))
    fade = step(reach, reach * 0.5, dist)
    groove = step(1, 0.4, gap / (0.022 * depth * fade + 1e-4))
    lift = fade * (0.008 + 0.012 * shard) * depth - 0.025 * depth * groove
    shade = (1 + 0.5 * fade) * (1 - 0.82 * groove)
    return v + (0, 0, 1) * lift[:, None], f, c * shade[:, None]


def shards(centre, radius, count, seed, thick=0.05):
    """Broken forms of a slab, lying tipped about the hole they came out of."""
    r, forms = Rng(seed), []
    for i in range(count):
        a = 2 * np.pi * (i + r.uniform(-0.3, 0.3)) / count
        s = vec(r.uniform(0.09, 0.16), r.uniform(0.08, 0.14), thick)
        at = (
            centre
            + vec(np.cos(a), np.sin(a), 0) * radius * r.uniform(0.75, 1.2)
            + (0, 0, thick * 0.4)
        )
        form = stone(s, r.randint(1 << 30), 0.01, 0.7, 10)
        forms.append(
            moved(
                form,
                at,
                (r.uniform(-25, 25), r.uniform(-25, 25), np.degrees(a) + r.uniform(-30, 30)),
            )
        )
    return build("shards", mat.stone(True), [weather(join(forms), 0.3)], 30)


def scorch(ob, centre, radii, strength=0.85):
    tint = ob.data.attributes["tint"].data
    c, d = np.empty(len(tint) * 3, "f"), world_points(ob) - centre
    tint.foreach_get("vector", c)
    soot = step(1, 0.35, np.linalg.norm(d / radii, axis=1) + 0.25 * noise(unit(d), 6, 2))
    tint.foreach_set("vector", c * np.repeat(1 - strength * soot, 3).astype("f"))


def rubble(centre, spread, count, size, seed):
    r, forms = Rng(seed), []
    for _ in range(count):
        s = size * (0.2 + r.rand() ** 3)
        at = centre + np.r_[r.uniform(-1, 1, 2) * spread * r.rand() ** 0.4, s * 0.22]
        forms.append(
            moved(
                stone(s * r.uniform(0.55, 1.2, 3), r.randint(1 << 30), s / 6, s * 3, 14, s * 0.05),
                at,
                r.uniform(-1, 1, 3) * (25, 25, 180),
            )
        )
    return build("rubble", mat.stone(), forms, 30)


def boulder(radii, seed, cracks=0, split=False):
    """A rough-hewn block. `cracks` 1 to 3 splits its face with ever deeper fissures; `split` breaks
    it into four forms that lie apart (built as separate objects in one group)."""
    r = Rng(seed)
    planes = np.vstack([np.eye(3), -np.eye(3), unit(r.normal(size=(34, 3)))])
    reach = (abs(planes * radii) ** 1.55).sum(1) ** (1 / 1.55) * r.uniform(0.82, 1, len(planes))
    # The fissures run along the zero set of one noise; they open wider, and over more of the
    # stone, with each blow. The same noise divides the split stone, so the forms match the cracks.
    fissure = lambda q: noise(q * (1, 1, 0.7) + 11, 3.2, 2)
    spread = (0, 0.2, 0.55, 1.0)[min(cracks, 3)]

    def solid(p):
        d = -melt(0.012, *[k - p @ n.astype("f") for n, k in zip(planes, reach)])
        near = abs(d) < 0.04
        q = p[near]
        d[near] += (
            0.009 * noise(q, 9, 4)
            + 0.007 * step(0.1, 0.2, noise(q, (5, 5, 11), 3))
            + 0.008 * step(0.04, 0, abs(noise(q + 3, 5, 3)))
        )
        return d

    def opening(q):
        """How wide the fissure is at q: nothing far from the struck face, wider near it."""
        dist = np.linalg.norm((q - (0, -radii[1], radii[2] * 0.3)) / radii, axis=-1)
        return (0.004 + 0.005 * cracks) * step(0.7 + 1.3 * spread, 0.3 + 0.9 * spread, dist)

    def field(p):
        d = solid(p)
        if cracks:
            near = abs(d) < 0.05
            q = p[near]
            d[near] += 0.025 * step(opening(q) + 1e-4, 0, abs(fissure(q)) * 0.4)
        return d

    def tint(v):
        base = (1 + 0.45 * noise(v, 8, 3)) * (1 - 0.6 * step(0.04, 0, abs(noise(v + 3, 5, 3))))
        if cracks:
            base = base * (1 - 0.9 * step(opening(v) * 1.6 + 1e-4, 0, abs(fissure(v)) * 0.4))
        return vec(0.3, 0.29, 0.27) * base[:, None]

    h = vec(*radii) + 0.04
    lift = (0, 0, radii[2] * 0.85)
    if not split:
        form = sculpt(field, -h, h, 0.006, tint)
        return build("boulder", mat.stone(), [weather(moved(form, lift), 0.6)], 0)
    chunks = []
    for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):

        def quarter(p, sx=sx, sy=sy):
            wobble = 0.02 * noise(p, 6, 2)
            return np.maximum(
                solid(p), np.maximum(-sx * p[..., 0] + wobble, -sy * p[..., 1] - wobble) + 0.004
            )

        form = sculpt(quarter, -h, h, 0.006, tint)
        out = vec(sx * radii[0], sy * radii[1], 0) * r.uniform(0.25, 0.5)
        tip = (sy * r.uniform(10, 30), -sx * r.uniform(10, 30), r.uniform(-20, 20))
        fallen = moved(form, out + (0, 0, radii[2] * 0.45), tip)
        chunks.append(build("form", mat.stone(), [weather(fallen, 0.6)], 0))
    return chunks
