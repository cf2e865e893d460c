"""The night beyond the stairs' open windows, as the castle's other windows show it: a deep blue
sky going paler and greener toward the horizon, pricked with stars, banks of cloud silvered by the
moon, and the far hills in ranges, each paler than the one before it. All of it stands far out,
so that it moves behind the window's reveal and the rune stones as the eye moves, and the open
leaves and the opening frame it.

`Night` is the tower with this sky; the pictures that show the window open are made with it."""

from kit.blender import *
from spiralset import State, Tower, VIEW, patch_over

SKY_OUT = 60.0  # how far beyond the wall the sky hangs, metres
SKY_SIZE = (260.0, 120.0)
SKY_LOW = -28.0  # the sky's foot, below the window's sill, and its height above it (local z)
HORIZON = 1.3  # the eye's height above the sill, roughly, where the sky meets the hills
# The ranges of hills: how far out, their height about the horizon, how rough, and their colour
# (the farthest palest, lost in the moonlit haze).
MOON_AT, MOON_R = (322, 138), 1.0  # where the landing sees the moon, and its size, metres
MIST = vec(0.016, 0.026, 0.05)  # the moonlit mist in the valleys, added to a range's foot
RANGES = (
    (48.0, 2.6, 0.9, (0.016, 0.026, 0.055)),
    (34.0, 1.2, 1.3, (0.009, 0.015, 0.034)),
    (22.0, -1.0, 1.5, (0.004, 0.007, 0.016)),
)


def sky_material(moon):
    """The sky's emission; `moon` is where the moon stands on the sheet, in its own coordinates."""
    g = mat.Graph()
    g.material.cycles.sample_as_light = False
    at = g("TexCoord", out="Object")
    z = g("SeparateXYZ", {0: at}, out=2)
    h = g("MapRange", {"Value": z, "From Min": -SKY_SIZE[1] / 2, "From Max": SKY_SIZE[1] / 2, "To Min": 0.0, "To Max": 1.0})
    foot = -SKY_LOW / SKY_SIZE[1]  # where the horizon stands in h
    band = g.ramp(h, (foot, (0.05, 0.08, 0.13)), (foot + 0.06, (0.02, 0.035, 0.085)),
                  (foot + 0.2, (0.006, 0.012, 0.042)), (1.0, (0.002, 0.005, 0.02)))
    # Banks of cloud, long and low, with ragged edges; their tops take the moon.
    dense = g.noise(0.035, 6, 0.6, (1, 1, 3.2), 0.5)
    cover = g("MapRange", {"Value": dense, "From Min": 0.5, "From Max": 0.68, "To Min": 0.0, "To Max": 1.0})
    lit = g.noise(0.09, 4, 0.6, (1, 1, 2.0), 0.3)
    cloud = g.ramp(lit, (0.35, (0.02, 0.03, 0.06)), (0.62, (0.11, 0.13, 0.19)), (0.8, (0.26, 0.28, 0.34)))
    # Stars: two sizes, large enough to stay stars at the landing's distance, hidden by the cloud.
    big = g("TexVoronoi", {"Vector": g.times(at, (0.55, 0.55, 0.55))}, out=0)
    small = g("TexVoronoi", {"Vector": g.times(at, (1.4, 1.4, 1.4))}, out=0)
    stars = g("VectorMath", {0: g.ramp(big, (0.0, (7.0, 7.2, 8.0)), (0.08, (0, 0, 0))),
                             1: g.ramp(small, (0.0, (1.6, 1.7, 2.1)), (0.07, (0, 0, 0)))}, operation="ADD")
    # fewer stars low down, in the haze over the hills
    stars = g("VectorMath", {0: stars, 1: g.ramp(h, (foot + 0.03, 0.0), (foot + 0.16, 1.0))}, operation="MULTIPLY")
    # The moon's light in the air round it, and on the cloud near it.
    near = g("VectorMath", {0: at, 1: tuple(moon)}, operation="DISTANCE", out="Value")
    halo = g.ramp(near, (0.0, (0.5, 0.55, 0.65)), (0.12 * SKY_SIZE[1], (0.08, 0.09, 0.12)), (0.4 * SKY_SIZE[1], (0, 0, 0)))
    band = g("VectorMath", {0: band, 1: halo}, operation="ADD")
    silver = g("VectorMath", {0: halo, 1: (3.5, 3.5, 3.5)}, operation="MULTIPLY")
    cloud = g("VectorMath", {0: cloud, 1: g("VectorMath", {0: silver, 1: (1, 1, 1)}, operation="ADD")}, operation="MULTIPLY")
    clear = g("VectorMath", {0: band, 1: stars}, operation="ADD")
    night = g("MixRGB", {0: cover, 1: clear, 2: cloud})
    return g("OutputMaterial", {0: g("Emission", {0: night})})


def range_material():
    """Hills seen as shapes against the sky: their own dark colour, lit by nothing in the tower."""
    g = mat.Graph()
    g.material.cycles.sample_as_light = False
    tint = g("Attribute", attribute_name="tint", out="Vector")
    return g("OutputMaterial", {0: g("Emission", {0: tint})})


def ridge(width, height, rough, tint, seed):
    """A range of hills as one upright sheet, x along the wall and z up, its top a ragged line."""
    r = Rng(seed)
    n = 240
    x = np.linspace(-width / 2, width / 2, n)
    top = np.zeros(n)
    for k, amp in ((1, 1.0), (2.7, 0.5), (7.1, 0.22), (19.0, 0.08)):
        phase = r.uniform(0, 2 * np.pi, 3)
        top += amp * sum(np.sin(x / width * 2 * np.pi * k * f + p) for f, p in zip((1, 1.37, 0.71), phase)) / 3
    top = height + rough * top
    # Three rows: the ridge, the hillside under it in its own dark, and mist lying in the valley
    # at the foot, paler, so that each range stands clear of the one behind and none is a black band.
    rows = (np.full(n, SKY_LOW), top - 4.0, top - 0.8, top)
    v = np.concatenate([np.c_[x, np.zeros(n), z] for z in rows])
    i = np.arange(n - 1)
    f = np.concatenate([np.c_[i, i + 1, n + i + 1, n + i] + n * k for k in range(len(rows) - 1)])
    mist = vec(*tint) * 1.3 + MIST
    c = np.concatenate([np.tile(mist, (2 * n, 1)), np.tile(vec(*tint), (2 * n, 1))])
    return v, f, c


class Night(Tower):
    """The tower with the night beyond its window in place of the plain sky."""

    def outside(self):
        super().outside()
        for ob in list(bpy.context.scene.objects):
            if ob.type == "MESH" and ob.name.startswith(("sky", "hill")):
                bpy.data.objects.remove(ob)
        ww, o = self.window_wall, self.window
        base = o.sill + HORIZON
        sky = ww.hang(build("nightsky", mat.glow(), [box((SKY_SIZE[0], 0.02, SKY_SIZE[1]))]),
                      o.mid, base + SKY_LOW + SKY_SIZE[1] / 2, -SKY_OUT)
        sky.visible_shadow = False
        # The moon, where the landing sees it high in the opening, right of the left rune stone.
        bpy.context.view_layer.update()
        centre, normal = vec(*sky.matrix_world.translation), ww.rot[:, 1]
        ray = VIEW.ray(*MOON_AT)
        at = VIEW.pos + ray * ((centre - VIEW.pos) @ normal) / (ray @ normal)
        sky.data.materials[0] = sky_material(vec(*(sky.matrix_world.inverted() @ Vector(at))))
        toward = unit(VIEW.pos - at)
        moon = sculpt(lambda p: egg(p, (0, 0, 0), (MOON_R,) * 3), (-MOON_R * 1.1,) * 3, (MOON_R * 1.1,) * 3, MOON_R / 12,
                      lambda v: vec(2.4, 2.5, 2.7) * (0.85 + 0.15 * noise(v, 1.2 / MOON_R, 2))[:, None])
        disc = build("nightmoon", mat.glow(), [(moon[0] + at + toward * 2 * MOON_R, moon[1], moon[2])])
        disc.visible_shadow = disc.visible_diffuse = disc.visible_glossy = False
        print("KIT moon", VIEW.project(at).round(), "on the sheet at", np.round(sky.matrix_world.inverted() @ Vector(at), 1))
        for k, (out, height, rough, tint) in enumerate(RANGES):
            width = 2.4 * out + 40
            hills = ww.hang(build("nightrange", range_material(), [ridge(width, height, rough, tint, 70 + k)]),
                            o.mid + (k - 1) * 6.0, base, -out)
            hills.visible_shadow = False
            for attr in ("visible_diffuse", "visible_glossy"):
                setattr(hills, attr, False)


def far_runes(job, scene, rune):
    """The left rune beyond the open window, turned to each of its four positions, each cut from
    the open window's picture."""
    name = f"rune{chr(96 + rune)}pos{{}}afar.jpg"
    for turn in range(4):
        reset()
        VIEW.use()
        Night(job, State(open=True, left_rune=rune, left_turn=turn, show_left=True))
        patch_over(job, name.format(turn + 1), "spiralstairs.jpg", "spiralwindowopen.jpg",
                   job.rect(scene, name.format(1)))  # fmt: skip
