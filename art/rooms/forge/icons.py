"""The item icons first picked up in the forge, from the same models as its scenes, lit by the
shared icon rig."""

from forgeset import jar_profile
from stairsforgesymbols import talons
from kit.blender import *
from kit.blender.icon import icon


def shard():
    """A big sherd of the jar from its shoulder: red clay, the dark band across it, a broken
    edge all round, and some thickness to show it is pottery."""
    z, r = jar_profile()
    a = np.linspace(0, 1.3, 40)
    zz = np.linspace(0.16, 0.38, 26)
    rr = np.interp(zz, z, r)
    # A ragged outline: pull the edge rows and columns in by a broken amount.
    g = np.stack([np.c_[rr[j] * np.cos(a), rr[j] * np.sin(a), np.full_like(a, zz[j])] for j in range(26)])
    u, v = np.meshgrid(np.linspace(-1, 1, 40), np.linspace(-1, 1, 26))
    ragged = 0.22 * np.sin(np.arctan2(v, u) * 5 + 1) + 0.12 * np.sin(np.arctan2(v, u) * 11)
    keep = np.hypot(u * 1.05, v) + ragged < 1.1
    g = g - g.mean((0, 1))
    band = ((zz > 0.24) & (zz < 0.3))[:, None].repeat(40, 1)
    tint = np.where(band.ravel()[:, None], vec(0.08, 0.03, 0.015), vec(0.8, 0.26, 0.08))
    f = quads(26, 40)
    f = f[keep.ravel()[f].all(1)]
    outer = (g.reshape(-1, 3), f, tint)
    inner = (g.reshape(-1, 3) * 0.93, f[:, ::-1], tint * 0.75)
    return build("shard", mat.plain(0.75, 0.12), [outer, inner], 30)


@picture("talonsui.png", scene="hud", kind="icon")
def talonsui(job):
    t = talons()
    for o in t.children:
        if o.name.startswith("talons"):
            o.data.materials[0] = mat.plain(0.45, 0.25)  # the rig's key would glaze them grey
    icon(job, "talonsui.png", t, (0, 0, 60), 0.9)


@picture("potteryshardui.png", scene="hud", kind="icon")
def potteryshardui(job):
    icon(job, "potteryshardui.png", shard(), (-90, 0, 200), 0.9)


@picture("goldkeyui.png", scene="hud", kind="icon")
def goldkeyui(job):
    """The key as the mould cast it: ring bow, shank and two bits, in bright gold."""
    from stairsforgeclose import gold, key_form

    icon(job, "goldkeyui.png", build("goldkey", gold(), key_form(0.02)), (0, 0, 35), 0.94)
