"""The first story scene: the prisoner in the cell, seen from behind, looking up at the barred
window. A torch burns in the passage beyond the bars; its light falls through them into the cell
and on the prisoner's hood. The game lays the flame between the picture and the bars, and fades the
brighter torchlight in and out over the window's wall.
"""

from hooded import hooded
from storyset import coverage, cutout
from kit.blender import *

SCENE = "intro"
BASE = "intro1bg.jpg"
VIEW = Camera((0.8, 0, 1.05), yaw=-16, pitch=8, focal=760)
BARS_AT, FLAME_AT = (298, 110), (299, 150)
DEPTH = 4.4  # the back wall


class Cell:
    def __init__(self, job, torch_power=1.0):
        self.job = job
        back = self.back = Wall((-3.8, DEPTH), (3.4, DEPTH), 4.4, 31)
        u0, u1 = back.at(VIEW, 266, 110)[0], back.at(VIEW, 330, 110)[0]
        sill, top = back.at(VIEW, 298, 158)[1], back.at(VIEW, 298, 58)[1]
        window = self.window = Arch(u0, u1, sill, top, 0.14, 0.17)
        back.build(window, depth=0.4)
        Wall((-3.8, 1.0), (-3.8, DEPTH), 4.4, 32).build()
        Wall((3.4, DEPTH), (3.4, 0.5), 4.4, 33).build()
        passage = Wall((-3.8, DEPTH + 1.5), (3.4, DEPTH + 1.5), 4.4, 34)
        passage.build()
        flagstones(-3.9, 0.4, 3.5, DEPTH + 1.6, 35)
        build("ceiling", mat.stone(), [moved(box((8, 8, 0.1), tint=0.12), (0, 3.5, 4.5))])
        self.bars = back.hang(grille(window, 0.085, [window.sill + 0.3], bar=0.017), out=-0.05)
        VIEW.expect(self.bars, self.job.rect(SCENE, "images/introbars.png"))
        fu, fz = passage.at(VIEW, *FLAME_AT, 0.26)
        self.flame = passage.world(fu, fz, 0.26)
        passage.hang(torch(120 * torch_power), fu, fz, 0.26)
        self.dress()
        self.light(torch_power)
        self.figure()

    def figure(self):
        """The prisoner, near and to the right, turned toward the window and looking up at it."""
        feet = VIEW.hit(1000, 1060)
        to = self.back.world(self.window.mid, 0) - feet
        yaw = np.degrees(np.arctan2(to[0], -to[1]))
        put(hooded(look=(28, 18), cell=0.006 if not self.job.draft else 0.01), feet, (0, 0, yaw))

    def dress(self):
        r, back = Rng(36), self.back
        for y in (1.4, 2.8, 4.2):
            plank((-3.8, y, 3.9), (3.4, y, 3.9), 0.22, 0.28, r, shade=0.8)
        # The bed of planks under the window, with its straw, and a chain on the wall beside it.
        u0 = back.at(VIEW, 200, 470)[0]
        bed = [plank((0, -y, 0.44), (1.9, -y, 0.44), 0.17, 0.05, r) for y in (0.1, 0.28, 0.46, 0.64)]
        bed += [plank((x, -0.7, 0), (x, -0.7, 0.4), 0.08, 0.08, r) for x in (0.12, 1.78)]
        bed += [plank((x, 0, 0.4), (x, -0.74, 0.4), 0.08, 0.08, r) for x in (0.12, 1.78)]
        back.hang(group("bed", *bed, straw(vec(0.95, -0.37, 0.47), (0.85, 0.3), 1200, 5, 0.05)), u0 - 1.2)
        for x, drop in ((560, 0.7), (650, 0.95)):
            u, z = back.at(VIEW, x, 200)
            back.hang(anchor(), u, z, 0.03)
            chain([back.world(u, z - 0.07, 0.07), back.world(u, z - drop, 0.05)], 0.075)
            put(shackle(), back.world(u, z - drop - 0.05, 0.06), (0, -90, 30), 1.2)
        put(barrel(0.2, 0.36, 37, lid=False), VIEW.hit(760, 480))
        straw(VIEW.hit(520, 540), (1.6, 0.9), 600, 38)
        rubble(VIEW.hit(700, 520), (1.5, 0.6), 90, 0.05, 39)
        rubble(back.world(5.5, 0, 0.1), (0.4, 0.15), 25, 0.12, 40)
        put(remains(), VIEW.hit(850, 455), (0, 0, 200))

    def light(self, power):
        window = self.back.world(self.window.mid, (self.window.sill + self.window.top) / 2)
        feet = VIEW.hit(1000, 1060)
        floor = vec(-0.5, 0.7, 0)
        source = window + unit(window - floor) * 0.9
        light(source, TORCH, 900 * power, 0.08, window, 18, haze=110 * power)
        # What the torch lights on the window's wall, and the night's cold in the rest of the cell.
        light(window + (0.2, -0.5, 0.0), TORCH, 40 * power, 0.3, soften=1.2)
        light((1.8, 1.2, 3.6), MOON, 55, 1.0)
        light((-2.5, 2.0, 2.6), MOON, 18, 0.8)
        light(feet + (0.9, 1.0, 2.2), MOON, 60, 0.2, feet + (0, 0, 1.3), 40)
        # A little warmth thrown back from the floor, so the robe's wool shows in its shadow.
        light(VIEW.pos + (0.6, 0.4, -0.6), (1, 0.72, 0.5), 5, 0.6)
        # He stands in the dark, against the light: a hard rim on the hood and shoulder from the
        # window's side, and only the cell's cold dark on his back, enough to show how the wool
        # hangs and where it breaks.
        light(feet + (-0.8, 1.5, 1.9), TORCH, 300 * power, 0.08, feet + (0, 0, 1.45), 40)
        light(feet + (-0.9, 1.7, 1.4), TORCH, 180 * power, 0.08, feet + (0, 0, 1.15), 35)
        light(feet + (1.1, -1.6, 2.2), MOON, 9, 0.6, feet + (0, 0, 1.1), 50)
        # The torch's light through the window itself, low across the side he turns to us: it
        # grazes the folds and lays the bars' shadows over the hood.
        chest = feet + (0, 0, 1.3)
        light(window + unit(chest - window) * 0.3, TORCH, 500 * power, 0.05, chest, 14)


@picture(BASE, scene=SCENE)
def intro1bg(job):
    VIEW.use()
    Cell(job)
    background(job, BASE)


@picture("introtorchlight.jpg", scene=SCENE, kind="patch", base=BASE)
def torchlight(job):
    VIEW.use()
    Cell(job, torch_power=2.6)
    patch(job, "introtorchlight.jpg", BASE, job.rect(SCENE, "images/introtorchlight.jpg"), 40)


@picture("introbars.png", scene=SCENE, kind="sprite", base=BASE)
def bars(job):
    VIEW.use()
    cell = Cell(job)
    cutout(job, "introbars.png", BASE, job.rect(SCENE, "images/introbars.png"),
           coverage(job, [cell.bars]))  # fmt: skip
