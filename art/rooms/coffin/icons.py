"""The item icons of the coffin room, from the room's own models, lit by the shared icon rig.

An icon is drawn 90 x 98 in the bar (70 x 76 on a tablet), so each thing is turned to show its
outline at once and fills the frame."""

from coffinset import flask, limestone, quill, shard, spear, water_bucket
from kit.blender import *
from core.baricon import bar_icon


def coffinstoneui(job):
    bar_icon(job, "coffinstoneui.png", lid_piece(), (-38, 0, 25), 0.92)


def lid_piece():
    """The stone prised from the crack in the coffin's lid, drawn for the bar: a block of the lid's
    dressed limestone, its top face worked flat with the mason's fine tooling, a carved roll
    moulding along its front edge, and its back broken off rough. The moulding runs along x."""

    def field(p):
        x, y, z = p[..., 0], p[..., 1], p[..., 2]
        block = np.maximum(np.maximum(np.abs(x) - 0.07, np.abs(z - 0.025) - 0.025), np.abs(y) - 0.05)
        # The front edge cut back in a hollow, with a round roll standing out of it.
        hollow = rod(p, (-0.1, -0.05, 0.035), (0.1, -0.05, 0.035), 0.016)
        roll = rod(p, (-0.072, -0.046, 0.014), (0.072, -0.046, 0.014), 0.013)
        body = np.minimum(carve(0.002, block, hollow), np.maximum(roll, np.abs(x) - 0.07))
        # The back broken away along a ragged line, chipped deeper here and there.
        broken = y - 0.03 - 0.03 * (noise(p, 9, 2) - 0.5) - 0.012 * (noise(p, 25, 2) - 0.5)
        return np.maximum(body, broken)

    def tint(v):
        x, y, z = v[:, 0], v[:, 1], v[:, 2]
        rough = step(0.01, 0.03, y)  # the broken back, fresher and paler
        tooling = 0.93 + 0.07 * np.sin(x * 900) * step(0.046, 0.05, z)
        t = (0.62 + 0.05 * noise(v, 25, 2)) * tooling * (1 + 0.15 * rough)
        return np.c_[t, t * 0.95, t * 0.86]

    form = sculpt(field, (-0.08, -0.075, -0.005), (0.08, 0.07, 0.06), 0.0018, tint)
    return build("coffin stone", limestone(), [form], 30)


def featherui(job):
    bar_icon(job, "featherui.png", quill(), (0, 0, 55), 0.95, warm=1.2)


def spearui(job):
    bar_icon(job, "spearui.png", spear(), (0, 0, 48), 0.97, warm=1.2)


def veiledkeyui(job):
    bar_icon(job, "veiledkeyui.png", veiled_key(), (0, 0, 40), 0.95, warm=1.2)


def veiled_key():
    """The veiled key drawn for the bar: the dark iron key of the fireplace, its ring bow, shank
    and toothed bit large enough to read, with the black silk veil laid over the bow and its two
    loose ends trailing. Along +x, the bit at x 0."""
    forms = [tube([(0.012, 0, 0), (0.13, 0, 0)], 0.008, 10),
             moved(ring(0.032, 0.009, n=24), (0.165, 0, 0)),
             moved(ring(0.012, 0.005, n=14), (0.128, 0, 0), (0, 90, 0)),
             moved(box((0.03, 0.012, 0.05), 0.002), (0.016, -0.026, 0), (90, 0, 0)),
             moved(box((0.012, 0.012, 0.026), 0.002), (0.044, -0.014, 0), (90, 0, 0))]  # fmt: skip
    key = build("veiled key", mat.iron(0.25), [moved(f, (0, 0, 0.01)) for f in forms], 40)
    # The veil: a square of black silk dropped over the bow, showing the ring's round beneath it,
    # and two loose ends trailing from it, as the fireplace shows it.
    u, w = np.meshgrid(np.linspace(-1, 1, 60), np.linspace(-1, 1, 60), indexing="ij")
    a = np.radians(35)
    x, y = 0.17 + 0.05 * (u * np.cos(a) - w * np.sin(a)), 0.05 * (u * np.sin(a) + w * np.cos(a))
    ring_under = np.exp(-((np.abs(np.hypot(x - 0.165, y) - 0.032) / 0.013) ** 2))
    shank_under = np.exp(-((np.abs(y) / 0.012) ** 2)) * step(0.15, 0.12, x)
    folds = 0.003 * np.sin(np.arctan2(y, x - 0.165) * 7)
    z = 0.006 + 0.016 * np.maximum(ring_under, shank_under) + folds * (1 - ring_under)
    keep = (np.abs(u) * 0.8 + np.abs(w) < 1.5).ravel()
    v = np.c_[x.ravel(), y.ravel(), z.ravel()]
    f = quads(60, 60)
    f = f[keep[f].all(1)]
    sheen = 0.07 + 0.07 * step(0.012, 0.022, z.ravel())
    colour = np.c_[sheen * 1.0, sheen * 0.75, sheen * 1.25]
    t = np.linspace(0, 1, 20)
    tails = [tube(np.c_[0.2 + 0.06 * t, -0.03 - 0.09 * t + 0.01 * np.sin(t * 9), 0.006 + 0.004 * np.sin(t * 5)], 0.009 * (1 - 0.5 * t) + 0.002, 6, flat=0.3, tint=(0.09, 0.07, 0.12)),
             tube(np.c_[0.2 + 0.09 * t, -0.025 - 0.06 * t, 0.006 + 0.003 * np.cos(t * 6)], 0.008 * (1 - 0.5 * t) + 0.002, 6, flat=0.3, tint=(0.09, 0.07, 0.12))]  # fmt: skip
    silk = build("veil", mat.plain(0.35, 0.5), [(v, f, colour), (v - (0, 0, 0.0015), f[:, ::-1], (0.03, 0.02, 0.04))] + tails, 40)
    return group("veiled key", key, silk)


def windowglassui(job):
    bar_icon(job, "windowglassui.png", shard(), (25, 0, 20), 0.86, warm=1.3)


def waterbucketui(job):
    bar_icon(job, "waterbucketui.png", water_bucket(), (-48, 0, 0), 0.9)


def potionui(job):
    bar_icon(job, "potionui.png", flask(True), (-90, 0, -30), 0.92, warm=1.1)
