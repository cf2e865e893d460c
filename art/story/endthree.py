"""The third scene of the ending: the battle, seen from the castle's wall walk. Between the
battlements the two armies clash on the horizon under the burning sky; two of the summoned
soldiers stand at the parapet with their backs to us, one with his company's banner, one with an
arm thrown up to signal the charge. The game draws the sky and the armies behind this picture,
which its mask cuts away above the parapet, in the gaps and round the two men."""

import army
from castle import merlons, tower
from storyset import framed, save_mask
from kit.blender import *

SCENE = "endthree"
BASE = "end3.jpg"
MASK = "end3mask.jpg"
VIEW = Camera((0, 0, 1.4), yaw=0, pitch=-4, focal=800)


@picture(BASE, MASK, scene=SCENE)
def end3(job):
    VIEW.use()
    parapet = Wall((-9, 6.0), (9, 6.0), 1.2, 171)
    parapet.base = 0
    parapet.build(depth=0.5)
    merlons(parapet, 1.7, 0.9, 0.5, 172)
    flagstones(-9, -0.5, 9, 6.1, 173)
    tower((7.2, 9.5, 0), 2.6, 7.5, 174)
    # Spears leaning on the parapet.
    r = Rng(175)
    for k in range(5):
        x = -4.5 + k * 1.9 + r.normal(0, 0.2)
        build("spear", mat.wood(), [tube([(x, 5.5, 0), (x + 0.12, 5.72, 2.4)], 0.022, 5)], 0)
    # Two of the summoned army at the parapet, looking out over the battle.
    cell = 0.01 if not job.draft else 0.016
    livery = (army.LIVERIES[1],)
    army.kinds(("stand",), 176, cell, 1, weapon="banner", colours=livery)[0].place((-2.17, 5.3, 0), 176)
    army.kinds(("hail",), 177, cell, 1, weapon="spear", shield=None, helm="crest", colours=livery)[0].place((2.36, 5.3, 0), 184)
    # A torch burning on the walk, out of sight to the left.
    light((-5.2, 3.8, 1.9), TORCH, 110, 0.2)
    light((0, -3, 5), (0.85, 0.55, 0.45), 80, 2.0)
    # The torch's light on the two men's backs and the burning sky's along their edges, so that
    # they read as armed men at the wall and not as shadows on it.
    light((-4.2, 2.6, 2.4), TORCH, 160, 0.25, at=(-2.17, 5.3, 1.1), cone=30)
    light((-1.4, 2.2, 2.6), TORCH, 230, 0.25, at=(2.36, 5.3, 1.3), cone=24)
    light((0.2, 8.0, 2.6), (1.0, 0.5, 0.3), 260, 0.6, at=(0, 5.3, 1.4), cone=60)
    light((2.0, 9.0, 2.5), (1.0, 0.45, 0.25), 900, 3.0)
    alpha = framed(job, BASE)
    save_mask(job, MASK, alpha)
