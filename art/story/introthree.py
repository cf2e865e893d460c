"""The third story scene: the gateway seen from its steps, open. Through it lies the other realm,
its sky and the army waiting on the horizon; the game draws those behind this picture, which the
mask cuts away wherever the opening is. The light of the realm rims the stones of the arch.
"""

from storyset import framed, rift, rift_sheet, save_mask
from kit.blender import *

SCENE = "introthree"
BASE = "intro3bg.jpg"
MASK = "intro3bgmask.jpg"
VIEW = Camera((0, 0, 1.0), yaw=0, pitch=4, focal=700)
DEPTH = 3.3
JAMBS, SILL_AT = (262, 874), 306  # the opening's sides and threshold on screen


class Gateway:
    def __init__(self, job):
        self.job = job
        wall = self.wall = Wall((-5, DEPTH), (5, DEPTH), 5.0, 61)
        # The threshold: the height at which the wall's face is seen at SILL_AT.
        d = DEPTH
        sill = VIEW.pos[2] + d * np.tan(np.radians(VIEW.pitch) + np.arctan((320 - SILL_AT) / VIEW.focal))
        u0, u1 = wall.at(VIEW, JAMBS[0], SILL_AT)[0], wall.at(VIEW, JAMBS[1], SILL_AT)[0]
        gate = self.gate = Arch(u0, u1, sill, sill + 1.75, 0.95, 0.42)
        self.sill = sill
        wall.build(gate, depth=0.6)
        flagstones(-5, -0.5, 5, DEPTH, 62)
        self.steps(sill, u0, u1)
        # The rim of the opening glows where the realm's light spills round the stones.
        mid = wall.world((u0 + u1) / 2, sill + 1.3, -0.5)
        self.rim = []
        light(mid + (0, 0.6, 0), (0.7, 0.5, 1.0), 500, 1.4)
        light(mid + (0, 0.2, -0.6), (1.0, 0.45, 0.35), 150, 1.0)
        light((-3.5, 0.5, 2.6), TORCH, 180, 0.2, wall.world(u0 - 0.3, sill, 0), 60)
        light((3.5, 0.5, 2.6), TORCH, 180, 0.2, wall.world(u1 + 0.3, sill, 0), 60)
        light((0, -2.0, 3.0), MOON, 25, 1.5)

    def steps(self, sill, u0, u1):
        r, forms = Rng(63), []
        n = int(np.ceil(sill / 0.19))
        rise = sill / n
        for k in range(n):
            y0 = DEPTH - 0.32 * (n - k)
            top = rise * (k + 1)
            x0, x1 = self.wall.world(u0 - 0.6, 0)[0], self.wall.world(u1 + 0.6, 0)[0]
            for a, b in spans(r, x1 - x0, 0.5, 0.9):
                forms.append(moved(stone((b - a - 0.015, 0.34, top), r.randint(1 << 30), 0.03, 0.8, 6),
                                   (x0 + (a + b) / 2, y0 + 0.17, top / 2)))  # fmt: skip
        # The threshold slab runs through the opening to the wall's far face.
        for a, b in spans(r, x1 - x0, 0.6, 1.0):
            forms.append(moved(stone((b - a - 0.015, 1.0, sill), r.randint(1 << 30), 0.03, 0.8, 6),
                               (x0 + (a + b) / 2, DEPTH + 0.45, sill / 2)))  # fmt: skip
        build("steps", mat.stone(), [weather(join(forms), 0.3)], 0)


@picture(BASE, MASK, scene=SCENE)
def intro3bg(job):
    VIEW.use()
    Gateway(job)
    alpha = framed(job, BASE)
    save_mask(job, MASK, alpha)
