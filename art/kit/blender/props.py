"""Props, built at the origin at real size. Each owns its random stream, so a state change never reshuffles the rest."""
import numpy as np
from mathutils import Matrix
from . import materials as mat
from .mesh import *
from .lights import TORCH, light


def plank(a, b, width, thick, r, roll=0, shade=1):
    a, b, off = vec(*a), vec(*b), r.uniform(-9, 9, 3)
    form = box(
        (np.linalg.norm(b - a), width, thick), min(0.008, thick / 4), shade * r.uniform(0.65, 1.25)
    )
    ob = build("plank", mat.wood(), [moved(form, off)])
    ob.matrix_basis = (
        Matrix.Translation((a + b) / 2)
        @ Matrix(along(b - a, roll + r.normal(0, 0.8))).to_4x4()
        @ Matrix.Translation(-off)
    )
    return ob


def rivet(at, size=0.012):
    return moved(box((2 * size,) * 3, size * 0.65, 1.5), at, (0, 20, 0))


def crate(size, seed):
    r, h, sides = Rng(seed), size / 2, []
    for rot in ((0, 0, 0), (0, 0, 90), (0, 0, 180), (0, 0, 270), (-90, 0, 0)):
        chunks = [
            plank((-h, 0.02 - h, z), (h, 0.02 - h, z), size / 4 - 0.008, 0.02, r, 90, 1.2)
            for z in np.linspace(-0.75, 0.75, 4) * h
        ]
        e = h - 0.035
        for a, b, y in (
            ((-h, e), (h, e), 0),
            ((-h, -e), (h, -e), 0),
            ((e, -e), (e, e), 0.003),
            ((-e, -e), (-e, e), 0.003),
            ((-e, -e), (e, e), 0.006),
        ):
            chunks.append(
                plank(
                    (a[0], y - h, a[1]),
                    (b[0], y - h, b[1]),
                    0.07,
                    0.026,
                    r,
                    0 if a[0] == b[0] else 90,
                    1.9,
                )
            )
        chunks.append(
            build(
                "nails",
                mat.iron(),
                [rivet((x, -h - 0.008, z), 0.009) for x in (-e, e) for z in (-e, e)],
            )
        )
        sides.append(put(group("side", *chunks), (0, 0, h), rot))
    return group("crate", *sides)


def barrel(radius, height, seed, bulge=0.16, lid=True):
    r, z, staves = Rng(seed), np.linspace(0, 1, 9), []
    profile = lambda t: radius * (1 - bulge * (2 * t - 1) ** 2 if lid else 0.8 + 0.2 * t)
    for a in np.arange(0, 360, 22.5):
        path = np.c_[z * height * r.uniform(0.98, 1.03), 0 * z, profile(z)]
        staves.append(moved(stave(path, r.uniform(0.6, 1.4)), rot=(a, 0, 0)))
    staves.append(
        tube(
            [(height * (0.94 if lid else 0.5), 0, 0), (height * (0.95 if lid else 0.51), 0, 0)],
            radius * 0.84,
            16,
            tint=0.7,
        )
    )
    hoops = [
        moved(ring(profile(t) + 0.012, 0.004, flat=4.5, n=32), (0, 0, t * height))
        for t in ((0.08, 0.3, 0.7, 0.92) if lid else (0.15, 0.8))
    ]
    return group(
        "barrel",
        put(build("staves", mat.wood(), staves), (0, 0, 0), (0, -90, 0)),
        build("hoops", mat.iron(), hoops),
    )


def stave(path, tint):
    v, f = cube_grid(8, 2, 1)
    x = (v[:, 0] + 1) / 2 * path[-1, 0]
    rad = np.interp(x, path[:, 0], path[:, 2])
    return np.c_[x, v[:, 1] * rad * 0.188, rad + v[:, 2] * 0.009], f, tint


def chain(points, link=0.06):
    p = spline(points, 300)
    run = np.r_[0, np.cumsum(np.linalg.norm(np.diff(p, axis=0), axis=1))]
    p = np.array([np.interp(np.arange(0, run[-1], link * 0.74), run, p[:, k]) for k in range(3)]).T
    r, shape = Rng(len(p)), ring(link * 0.24, link * 0.095, link * 0.21, n=12)
    return build(
        "chain",
        mat.iron(0.46),
        [
            moved(shape, (a + b) / 2, along(b - a, 30 + i * 90 + r.normal(0, 10)))
            for i, (a, b) in enumerate(zip(p, p[1:]))
        ],
        70,
    )


def shackle():
    return build(
        "shackle",
        mat.iron(),
        [
            ring(0.045, 0.005, flat=4),
            moved(box((0.04, 0.016, 0.034)), (0.06, 0, 0)),
            rivet((0.062, 0, 0), 0.011),
        ],
    )


def anchor():
    """A plate with a hanging ring, facing -y."""
    return build(
        "anchor",
        mat.iron(),
        [
            box((0.13, 0.02, 0.13)),
            moved(ring(0.022, 0.009), (0, -0.02, 0), (0, 90, 0)),
            moved(ring(0.05, 0.009), (0, -0.035, -0.045), (75, 0, 0)),
        ]
        + [rivet((x, -0.008, z), 0.011) for x in (-0.045, 0.045) for z in (-0.045, 0.045)],
    )


def hook():
    path = spline(
        [
            (0, 0, -0.05),
            (0, 0, 0.05),
            (0.035, 0, 0.085),
            (0.04, 0, 0.13),
            (0, 0, 0.155),
            (-0.04, 0, 0.135),
            (-0.052, 0, 0.085),
        ],
        30,
    )
    return build(
        "hook",
        mat.iron(0.4),
        [
            tube(path, (0.013, 0.013, 0.015, 0.013, 0.003), 10, tint=1.5),
            tube([(0, 0, -0.03), (0, 0, 0.012)], 0.036, 12),
        ],
    )


def grille(arch, gap, rails, door=None, blast=None, bar=0.02):
    """Bars for an arch, in wall coordinates. `blast` (u, z, half width, half height) tears a hole."""

    def torn(path, seed):
        if blast is None:
            return [path]
        d = (path[:, ::2] - blast[:2]) / blast[2:]
        k, r = (abs(d) ** 3).sum(1) ** (1 / 3), Rng(seed)
        bend = step(1.02, 0.5, k)[:, None] ** 1.5
        path = (
            path
            + bend
            * np.c_[r.normal(0, 0.09) + 0.1 * d[:, 0], 0 * k + r.uniform(-0.3, 0.4), 0.12 * d[:, 1]]
        )
        keep = k > r.uniform(0.62, 0.82)
        return [
            path[i]
            for i in np.split(np.arange(len(k)), np.flatnonzero(np.diff(keep)) + 1)
            if keep[i[0]] and len(i) > 2
        ]

    whole = lambda u, z: blast is None or (abs((vec(u, z) - blast[:2]) / blast[2:]) ** 3).sum() > 1
    forms, us = [], np.linspace(arch.u0, arch.u1, round((arch.u1 - arch.u0) / gap) + 1)[1:-1]
    posts = [abs(us - u).argmin() for u in door or ()]
    for i, u in enumerate(us):
        path = np.linspace((u, 0, arch.sill - 0.03), (u, 0, arch.head(u) + 0.05), 50)
        path[:, 0] += 0.004 * noise(path, 2.5)
        forms += [
            tube(p, bar * (2.1 if i in posts else 1), 4 if i in posts else 8) for p in torn(path, i)
        ]
        forms += [rivet((u, -bar - 0.006, z), bar * 0.85) for z in rails if whole(u, z)]
    for i, z in enumerate(rails):
        for p in torn(
            np.linspace((arch.u0 - 0.05, -bar * 0.7, z), (arch.u1 + 0.05, -bar * 0.7, z), 70),
            50 + i,
        ):
            p = tube(p, bar * 0.6, 8, 1)
            forms += [moved(p, (0, 0, dz * bar)) for dz in (-1.1, 0, 1.1)]
    if door:
        u, z = us[posts[0]] + 0.1, rails[1]
        if whole(u, z):
            forms += [
                moved(box((0.26, 0.07, 0.28), 0.01, 1.4), (u, -0.01, z)),
                moved(ring(0.05, 0.009), (u + 0.04, -0.06, z - 0.04), (80, 0, 0)),
                moved(box((0.022, 0.02, 0.07), 0.006, 0.02), (u - 0.05, -0.04, z)),
            ]
            forms += [rivet((u + x, -0.045, z + y)) for x in (-0.1, 0.1) for y in (-0.11, 0.11)]
        forms += [
            tube([(us[posts[1]], -0.04, z - 0.07), (us[posts[1]], -0.04, z + 0.07)], 0.028)
            for z in rails
            if whole(us[posts[1]], z)
        ]
    return build("grille", mat.iron(0.48), [(v, f, t * 0.6) for v, f, t in forms])


def scrap(paths):
    return build("scrap", mat.iron(), [tube(spline(p) + (0, 0, 0.025), 0.017) for p in paths])


def torch(power):
    """The origin is the base of the flame; the wall is 0.26 behind it, at +y."""
    r = Rng(4)
    irons = [
        moved(box((0.11, 0.025, 0.42), 0.008), (0, 0.24, -0.36)),
        rivet((0, 0.22, -0.19), 0.016),
        rivet((0, 0.22, -0.53), 0.016),
        tube(spline([(0, 0.24, -0.5), (0, 0.14, -0.52), (0, 0.08, -0.44), (0, 0.06, -0.3)]), 0.012),
        tube([(0, 0.24, -0.24), (0, 0.06, -0.22)], 0.012),
        moved(ring(0.082, 0.006, flat=2), (0, 0, -0.03)),
        moved(ring(0.04, 0.007, flat=2.5), (0, 0.025, -0.21)),
    ]
    irons += [
        moved(
            tube(
                spline([(0.03, 0, -0.22), (0.06, 0, -0.13), (0.08, 0, -0.03), (0.105, 0, 0.04)]),
                (0.008, 0.008, 0.003),
            ),
            (0, 0.008, 0),
            (0, 0, a),
        )
        for a in range(0, 360, 60)
    ]
    shaft = build(
        "shaft", mat.wood(), [tube(np.linspace((0, 0, 0), (0.55, 0, 0), 5), (0.036, 0.018))]
    )
    wrap = [
        moved(ring(0.042, 0.014), (0, 0, z), r.normal(0, 9, 3))[:2] + ((0.02, 0.015, 0.012),)
        for z in np.linspace(-0.12, -0.03, 5)
    ]
    coals = [
        moved(
            box((0.025,) * 3, 0.007, vec(5, 1.1, 0.12) * r.uniform(0.1, 1)),
            (*r.uniform(-0.035, 0.035, 2), -0.01),
            r.uniform(0, 90, 3),
        )
        for _ in range(14)
    ]
    head = [
        build("iron", mat.iron(0.42), [(v, f, 0.45) for v, f, _ in irons]),
        build("wrap", mat.plain(), wrap),
        build("coals", mat.glow(), coals),
    ]
    for o in head[1:]:
        o.visible_shadow = False
    return group(
        "torch",
        *head,
        put(shaft, (0, 0, -0.05), (0, 80, 90)),
        light((0, -0.2, 0.15), TORCH, power, 0.07, soften=0.55, haze=4)
    )


def skull():
    """Faces -y."""

    def field(p):
        p = p.copy()
        p[..., 0] = abs(p[..., 0])
        d = melt(
            0.016,
            egg(p, (0, 0.018, 0.03), (0.068, 0.09, 0.068)),
            egg(p, (0, -0.038, -0.015), (0.048, 0.038, 0.048)),
            egg(p, (0, -0.052, -0.047), (0.029, 0.031, 0.024)),
        )
        d = carve(
            0.014,
            d,
            egg(p, (0.079, -0.03, 0.002), (0.022, 0.03, 0.034)),
            egg(p, (0.047, -0.048, -0.052), (0.02, 0.03, 0.02)),
        )
        d = melt(
            0.008,
            d,
            rod(p, (0.012, -0.069, 0.024), (0.046, -0.056, 0.022), 0.008),
            rod(p, (0.05, -0.053, 0.018), (0.051, -0.053, -0.018), 0.006),
            rod(p, (0.034, -0.064, -0.024), (0.056, -0.045, -0.02), 0.009),
            rod(p, (0.057, -0.045, -0.02), (0.061, 0.005, -0.014), 0.005),
            rod(p, (0, -0.072, 0.012), (0, -0.083, -0.008), 0.005),
        )
        return carve(0.006, d, *holes(p), egg(p, (0, -0.04, -0.085), (0.05, 0.06, 0.024)))

    def holes(p):
        return (
            egg(p, (0.029, -0.063, 0.001), (0.0195, 0.034, 0.0175)),
            egg(p, (0.005, -0.075, -0.028), (0.008, 0.028, 0.011)),
            egg(p, (0, -0.078, -0.018), (0.005, 0.024, 0.014)),
        )

    def tint(v):
        socket = step(0.003, 0, np.min(holes(abs(v) * (1, 0, 0) + v * (0, 1, 1)), 0)) * step(
            -0.072, -0.052, v[:, 1]
        )
        suture = step(0.0018, 0, abs(v[:, 1] + 0.006 * noise(v, 120) - 0.005)) * step(
            0.02, 0.04, v[:, 2]
        )
        return (1.15 - 0.95 * socket - 0.6 * suture)[:, None] * np.ones(3)

    teeth = [
        moved(
            box((0.0072, 0.006, 0.016), 0.0026, 1.4),
            (0.024 * np.sin(a), -0.05 - 0.027 * np.cos(a), -0.068),
            (0, 0, np.degrees(a)),
        )
        for i, a in enumerate(np.linspace(-1.6, 1.6, 12))
        if i not in (3, 8)
    ]
    return join([sculpt(field, (-0.08, -0.1, -0.09), (0.08, 0.12, 0.11), 0.0022, tint)] + teeth)


def jaw():
    side = [
        (0.048, 0.04, 0.05),
        (0.045, 0.03, 0.012),
        (0.032, -0.015, 0.008),
        (0.014, -0.04, 0.008),
    ]
    path = spline(side + [(-x, y, z) for x, y, z in side[::-1]], 40)
    return join(
        [moved(tube(path, 0.0065), (0, 0, z)) for z in (0, 0.005, 0.01)]
        + [
            moved(box((0.0065, 0.0065, 0.013), 0.0025, 1.4), p + (0, 0, 0.02))
            for p in path[11:30:2]
        ]
    )


def long_bone(a, b, r=0.012):
    n = np.linalg.norm(vec(*b) - a)
    field = lambda p: melt(
        r * 1.6,
        rod(p, (0, 0, 0), (n * 0.5, 0, r * 0.4), r * 0.9),
        rod(p, (n, 0, 0), (n * 0.55, 0, r * 0.4), r * 0.9),
        melt(
            r * 0.3,
            egg(p, (0, r * 0.9, 0), vec(1.5, 1.2, 1.5) * r),
            egg(p, (0, -r * 0.9, 0), vec(1.5, 1.2, 1.5) * r),
            egg(p, (n, r * 1.4, 0), vec(1.5, 1.5, 1.5) * r),
            egg(p, (n - r, -r * 0.8, 0), vec(1.4, 1.1, 1.2) * r),
        ),
    )
    return moved(
        sculpt(
            field,
            vec(-4, -4, -3) * r,
            (n + 4 * r, 4 * r, 3 * r),
            r / 4,
            lambda v: (0.7 + 0.35 * step(0, 0.25, np.minimum(v[:, :1], n - v[:, :1]) / n)),
        ),
        a,
        along(vec(*b) - a),
    )


def ribcage():
    """Lies on its back, neck at +y."""
    r, forms = Rng(2), []
    for y in np.arange(-0.27, 0.2, 0.027):
        forms += [
            tube(
                [(0, y + d, 0.025) for d in np.linspace(0, 0.02, 4)],
                (0.02, 0.015, 0.015, 0.02),
                10,
                tint=0.8,
            ),
            tube(
                [(-0.036, y, 0.012), (0, y + 0.01, 0.022), (0.036, y, 0.012)], (0.004, 0.009, 0.004)
            ),
        ]
    for i, y in enumerate(np.linspace(0.15, -0.09, 9)):
        w = 0.062 + 0.068 * np.sin(min(i / 6.5, 1.2) * np.pi / 2)
        for s in (-1, 1):
            path = spline(
                [
                    (s * 0.015, y, 0.025),
                    (s * w * 0.65, y, 0.012),
                    (s * w, y - 0.025, w * 0.55),
                    (s * w * 0.75, y - 0.055, w * 1.15),
                    (s * (0.012 + 0.016 * max(i - 5, 0)), y - 0.05, w * 1.35),
                ]
                + r.normal(0, 0.003, (5, 3))
            )
            forms.append(
                tube(
                    path[: r.choice((24, 24, 24, 24, 17))],
                    (0.004, 0.0045, 0.004, 0.003),
                    8,
                    1.9,
                    r.uniform(0.85, 1.15),
                )
            )
    return join(
        forms
        + [
            tube(
                spline([(0, 0.11, 0.087), (0, 0.05, 0.13), (0, -0.06, 0.172)]),
                (0.007, 0.005, 0.006, 0.003),
                8,
                2.6,
            )
        ]
    )


def pelvis():
    def field(p):
        p = abs(p) * (1, 0, 0) + p * (0, 1, 1)
        wing = np.maximum(
            abs(egg(p, (0.04, 0.02, 0.075), (0.085, 0.09, 0.065))) - 0.004,
            egg(p, (0.085, 0.035, 0.04), (0.06, 0.06, 0.06)),
        )
        loop = [
            (0.07, -0.01, 0.03),
            (0.055, -0.055, 0.06),
            (0.004, -0.06, 0.075),
            (0.04, -0.095, 0.03),
            (0.065, -0.04, 0.03),
        ]
        return melt(
            0.012,
            wing,
            egg(p, (0, 0.02, 0.02), (0.04, 0.05, 0.016)),
            *[rod(p, a, b, 0.009) for a, b in zip(loop, loop[1:])]
        )

    return sculpt(field, (-0.15, -0.12, -0.02), (0.15, 0.11, 0.12), 0.0035)


def remains():
    """A collapsed skeleton about 0.6 across, best seen from -y."""
    r = Rng(8)
    forms = [
        moved(ribcage(), (-0.06, 0.14, 0.1), (30, 0, 22), 1.1),
        moved(pelvis(), (0.05, -0.14, 0), (0, 0, 22), 0.85),
        moved(skull(), (-0.17, -0.17, 0.088), (-20, 8, 8), 1.12),
        moved(jaw(), (-0.075, -0.285, 0), (0, 0, 55)),
        long_bone((0.12, -0.15, 0.03), (0.2, 0.17, 0.2), 0.0135),
        long_bone((0.22, 0.16, 0.19), (0.26, -0.23, 0.025)),
        long_bone((0.03, -0.25, 0.022), (0.2, -0.34, 0.025), 0.0115),
        long_bone((-0.2, 0.22, 0.16), (-0.25, 0.02, 0.02), 0.01),
        long_bone((-0.25, -0.01, 0.02), (-0.27, -0.2, 0.016), 0.007),
    ]
    for a in np.radians((-12, 6, 24, 42, 70)):
        d, at = vec(np.sin(a), -np.cos(a), 0), vec(-0.265, -0.22, 0.012)
        forms += [
            long_bone(at + d * s, at + d * e + r.normal(0, 0.002, 3), 0.0036)
            for s, e in ((0.01, 0.052), (0.061, 0.085), (0.093, 0.108))
        ]
    v, f, c = join(forms)
    return build(
        "remains",
        mat.bone(),
        [
            (
                v,
                f,
                blend(
                    c,
                    c * (0.42, 0.3, 0.18),
                    step(-0.1, 0.8, noise(v, 16, 3) + step(0.04, 0, v[:, 2]) * 0.5),
                ),
            )
        ],
        0,
    )


def straw(centre, spread, count, seed, heap=0):
    r, forms = Rng(seed), []
    for _ in range(count):
        o, a = r.normal(0, 0.45, 2), r.uniform(0, 6.3)
        p = centre + np.r_[o * spread, 0.008 + heap * np.exp(-2.5 * o @ o) * r.rand()]
        d = vec(np.cos(a), np.sin(a), r.uniform(0, 0.08 + heap)) * r.uniform(0.03, 0.12)
        forms.append(
            tube(
                [p - d, p + r.normal(0, 0.008, 3), p + d],
                0.0017,
                3,
                tint=vec(0.42, 0.29, 0.1) * r.uniform(0.35, 1.3),
            )
        )
    return build("straw", mat.plain(), forms, 0)


def cobweb(hub, a, b, seed):
    r, hub = Rng(seed), vec(*hub)
    ends = [(a + (b - a) * t - hub) * (1 - 0.9 * t * (1 - t)) for t in np.linspace(0, 1, 8)]
    lines = [[hub, hub + e] for e in ends]
    lines += [
        spline([hub + e * t, hub + (e + f) * t * 0.47 - (0, 0, 0.006), hub + f * t], 5)
        for e, f in zip(ends, ends[1:])
        for t in np.linspace(0.12, 0.97, 13)
        if r.rand() < 0.85
    ]
    return build("cobweb", mat.plain(), [tube(p, 0.0008, 3, tint=0.7) for p in lines], 0)


def hammer():
    """A mason's hammer, handle along +x."""

    def head(p):
        q = abs(p) - np.stack(
            [
                0.031
                - 0.006 * step(0.06, 0.02, abs(p[..., 1])) * step(0.02, 0.04, abs(p[..., 1]))
                - 0.02 * step(0.03, 0.11, -p[..., 1]),
                0 * p[..., 0] + 0.088,
                0 * p[..., 0] + 0.029,
            ],
            -1,
        )
        x, y, z = np.moveaxis(q, -1, 0)
        return carve(
            0.003, x, -y, -z, -(x + z + 0.011) * 0.7, -(y + np.maximum(x, z) + 0.005) * 0.7
        ) + 0.0006 * noise(p, 70, 2)

    steel = sculpt(
        head,
        (-0.045, -0.1, -0.04),
        (0.045, 0.1, 0.04),
        0.0015,
        lambda v: 1.5 + 1.6 * step(0.06, 0.085, abs(v[:, 1:2])),
    )
    handle = tube(
        spline([(-0.29, 0, 0), (-0.2, 0.004, 0), (-0.1, 0, 0), (0.04, 0, 0)]),
        (0.021, 0.017, 0.017, 0.014, 0.016, 0.016),
        14,
        tint=1.6,
    )
    grip = [
        moved(ring(0.0185, 0.003, flat=2.4), (x, 0.003, 0), (0, 90, 12))[:2]
        + ((0.09, 0.035, 0.016),)
        for x in np.arange(-0.265, -0.16, 0.0135)
    ]
    return group(
        "hammer",
        build(
            "head",
            mat.iron(0.43),
            [steel, moved(ring(0.017, 0.003, flat=3), (-0.04, 0, 0), (0, 90, 0))],
        ),
        build("handle", mat.wood(), [handle]),
        build("grip", mat.plain(0.45), grip),
    )


def dynamite(fuse_tip=None):
    """A bundle of six red paper-wrapped sticks (three, two, one) tied with twine, lying along +x,
    with a fuse that leaves the top stick's end (at +x) and runs to `fuse_tip` (bundle frame)."""
    r = Rng(12)
    length, radius = 0.24, 0.02
    rows = [(0, (k - 1) * 2.05 * radius, radius) for k in range(3)]
    rows += [(0, (k - 0.5) * 2.05 * radius, radius * 2.75) for k in range(2)]
    rows += [(0, 0, radius * 4.5)]
    paper_bits, ends = [], []
    for x, y, z in rows:
        path = np.linspace((-length / 2, y, z), (length / 2, y, z), 6)
        red = vec(0.55, 0.07, 0.04) * r.uniform(0.85, 1.1)
        paper_bits.append(tube(path, radius, 16, tint=red))
        for end in (-1, 1):
            cap = tube([(0, 0, 0), (0.002, 0, 0)], radius * 0.93, 16, tint=(0.75, 0.62, 0.42))
            ends.append(moved(cap, (end * length / 2, y, z)))
    twine = [
        moved(ring(radius * 3.3, 0.0026, flat=1, n=36), (x, 0, radius * 2.4), (0, 90, 0))[:2]
        + ((0.5, 0.38, 0.2),)
        for x in (-0.07, 0.07)
    ]
    start = vec(length / 2 + 0.002, 0, radius * 4.5)
    tip = vec(*(fuse_tip if fuse_tip is not None else (length / 2 + 0.12, 0.04, 0.06)))
    middle = (start + tip) / 2 + (0.02, -0.02, 0.03)
    fuse = tube(
        spline([start, start + (0.02, 0, 0.004), middle, tip], 24),
        0.0032,
        6,
        tint=(0.12, 0.1, 0.08),
    )

    objects = [
        build("sticks", mat.paper(), paper_bits + ends),
        build("twine", mat.plain(0.9), twine),
        build("fuse", mat.plain(0.9), [fuse]),
    ]
    return group("dynamite", *objects)


def magnifier(lens=0.05):
    """A magnifying glass lying on its back: brass rim, lens, turned wooden handle along -x."""
    rim = build(
        "rim",
        mat.brass(),
        [
            ring(lens, 0.0045, flat=1.6, n=40),
            tube([(-lens - 0.002, 0, 0), (-lens - 0.022, 0, 0)], 0.007, 10),
        ],
    )
    profile = (0.009, 0.011, 0.013, 0.012, 0.011, 0.012, 0.006)
    handle = build(
        "handle",
        mat.wood(),
        [tube(np.linspace((-lens - 0.02, 0, 0), (-lens - 0.13, 0, 0), 7), profile, 14, tint=1.3)],
    )
    lens_disc = build("lens", mat.glass(), [tube([(0, 0, -0.003), (0, 0, 0.003)], lens * 0.98, 32)])
    return group("magnifier", rim, lens_disc, handle)
