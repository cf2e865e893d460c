"""The second story scene: the sealed chamber, long ago. The sorcerer stands at the gateway he has
opened, the spire raised in one hand and the other stretched out to the swirling light; torches
burn on the wall to either side. The game lays its portal clouds over the gateway and then the
sorcerer, lifted out of this picture, over the clouds.
"""

from mage import mage
from realm import carried_staff, orb_light
from storyset import coverage, cutout, rift, rift_sheet
from kit.blender import *

SCENE = "introtwo"
BASE = "intro2bg.jpg"
VIEW = Camera((0, 0, 1.22), yaw=0, pitch=0, focal=800)
DEPTH = 10.5
GATE = (452, 684, 72)  # the gateway's sides and crown on screen
TORCHES = ((312, 168), (828, 168))
FIGURE = "images/malaenor.png"


class Chamber:
    def __init__(self, job):
        self.job = job
        back = self.back = Wall((-6, DEPTH), (6, DEPTH), 6.5, 51)
        u0, u1 = back.at(VIEW, GATE[0], 420)[0], back.at(VIEW, GATE[1], 420)[0]
        top = back.at(VIEW, 568, GATE[2])[1]
        gate = self.gate = Arch(u0, u1, 0.45, top, 1.0, 0.34)
        back.build(gate, depth=0.6)
        Wall((-6, 1.0), (-6, DEPTH), 6.5, 52).build()
        Wall((6, DEPTH), (6, 1.0), 6.5, 53).build()
        flagstones(-6.1, 0.5, 6.1, DEPTH + 0.1, 54)
        self.dais()
        mid = (u0 + u1) / 2
        self.rift = rift_sheet(rift(strength=1.6), back.world(mid, (0.45 + top) / 2, -0.15),
                               (u1 - u0) / 2 + 0.05, (top - 0.45) / 2 + 0.05)  # fmt: skip
        for k, (x, y) in enumerate(TORCHES):
            u, z = back.at(VIEW, x, y, 0.26)
            back.hang(torch(280), u, z, 0.26)
        self.figure()
        self.lights(back.world(mid, 2.0, 0.6))

    def dais(self):
        """Three broad steps up to the gateway."""
        r = Rng(55)
        forms = []
        for k in range(3):
            depth, rise = 1.2 - 0.35 * k, 0.15 * (k + 1)
            y = DEPTH - depth / 2
            for a, b in [(-4.2 + 0.8 * k + i * 0.9, -4.2 + 0.8 * k + (i + 1) * 0.9) for i in range(int((8.4 - 1.6 * k) / 0.9))]:
                forms.append(moved(stone((b - a - 0.02, depth, 0.15), r.randint(1 << 30), 0.04, 0.8, 6), ((a + b) / 2, y, rise - 0.075)))
        build("dais", mat.stone(), [weather(join(forms), 0.3)], 0)

    def figure(self):
        feet = VIEW.hit(800, 426)
        self.feet = feet
        # He faces the gateway: turned to his right, three-quarters away from us. His left arm
        # is raised high to the light over his hood; his right fist, on our side, holds the spire,
        # its foot on the stones and its head leaning toward the gateway, the orb held out before
        # his face.
        yaw = -118
        reach = (-0.12, -0.5, 2.0)
        foot = vec(0.3, -0.32, 0.0)
        lean = turn(x=9)
        # The spire is the staff the prisoner will take from its case at the summit: the same
        # model, the red orb in its claws.
        staff, tip = carried_staff(1.7, 1.2)
        grip = foot + lean @ vec(0, 0, 1.2)
        robe = mage(reach, tuple(grip), cell=0.007 if not self.job.draft else 0.011, axis=tuple(lean @ vec(0, 0, 1)))
        put(staff, foot, (9, 0, 0))
        glow = orb_light(foot + lean @ tip, 6, 0.055)
        self.figure_parts = [robe, staff]
        self.man = group("man", robe, staff, glow)
        put(self.man, feet, (0, 0, yaw))
        VIEW.expect(self.man, self.job.rect(SCENE, FIGURE))

    def lights(self, gate):
        light(gate + (0, -0.8, 0), (0.55, 0.35, 1.0), 220, 1.2, haze=0.6)
        light(gate + (0, -4.5, 0.5), (0.5, 0.4, 1.0), 20, 1.5)
        light((0, 2.0, 4.0), MOON, 8, 1.5)
        light(self.feet + (1.2, -1.0, 2.4), TORCH, 90, 0.3, self.feet + (0, 0, 1.5), 40)
        # The gateway's light along his near edge and the right-hand torch's along his back, so
        # that the dark robe stands clear of the wall behind it.
        light(self.feet + (-1.1, 0.9, 1.5), (0.6, 0.4, 1.0), 160, 0.3, self.feet + (0, 0, 1.2), 45)
        light(self.feet + (0.9, 1.0, 2.3), TORCH, 70, 0.2, self.feet + (0, 0, 1.3), 45)


@picture(BASE, scene=SCENE)
def intro2bg(job):
    VIEW.use()
    Chamber(job)
    background(job, BASE)


@picture("malaenor.png", scene=SCENE, kind="sprite", base=BASE)
def figure(job):
    VIEW.use()
    c = Chamber(job)
    cutout(job, "malaenor.png", BASE, job.rect(SCENE, FIGURE), coverage(job, [c.man], 12))
