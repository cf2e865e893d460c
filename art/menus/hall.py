"""The castle's gate hall, behind the title screens: a long torch-lit wall with the great door.

The touch-to-start screen pans across it (a 2048-wide picture), the title shows its left end.
Everything is placed from the wide camera, so the torches and the door stand where the screens
put their flames and the door clip.
"""

from kit.blender import *

WIDE = (2048, 640)
# Where the touch-to-start screen has them, in the wide picture's own units.
TORCHES = [(242, 233), (1010, 233), (1946, 233)]
DOOR = (1534, 358, 372, 392)
EYE_HEIGHT = 1.7


def wide_camera():
    return Camera((0, 0, EYE_HEIGHT), 0, 0, 1000, size=WIDE)


class Hall:
    def __init__(self, camera, door_open=0.0, torch_power=1.0):
        self.camera = camera
        base_y = 562  # the foot of the wall, on the wide picture
        depth = camera.focal * EYE_HEIGHT / (base_y - 320)
        self.depth = depth
        wall = Wall((-9, depth), (9, depth), 5.2, 41)
        self.wall = wall
        x, y, w, h = DOOR
        (u0, top), (u1, _) = wall.at(camera, x - w / 2, y - h / 2), wall.at(
            camera, x + w / 2, y - h / 2
        )
        door_arch = Arch(u0, u1, 0.0, top, 0.55, 0.32)
        self.door_arch = door_arch
        window_arches = []
        for wx in (620,):
            (a0, wtop), (a1, _) = wall.at(camera, wx - 60, 150), wall.at(camera, wx + 60, 150)
            window_arches.append(Arch(a0, a1, wall.at(camera, wx, 300)[1], wtop, 0.35, 0.2))
        built = wall.build(door_arch, *window_arches, depth=0.6)
        weather_soot = [wall.world(*wall.at(camera, tx, ty + 10)) for tx, ty in TORCHES]
        for p in weather_soot:
            scorch(built, p, (0.35, 0.5, 0.9))
        flagstones(-9, 0.5, 9, depth + 0.3, 42)
        self.door(door_open)
        for arch in window_arches:
            wall.hang(grille(arch, 0.17, [arch.sill + 0.35], bar=0.018), out=-0.05)
            sky = wall.hang(
                build("sky", mat.night(), [box((2.4, 0.02, 2.2))]), arch.mid, arch.sill + 0.8, -1.2
            )
            sky.visible_shadow = False
            light(wall.world(arch.mid, arch.sill + 0.6, 0.6), MOON, 90, 0.3, haze=0.8)
        self.torches = []
        for tx, ty in TORCHES:
            u, z = wall.at(camera, tx, ty, 0.26)
            self.torches.append(wall.hang(torch(170 * torch_power), u, z, 0.26))
        # Ceiling beams and a banner of the house either side of the door.
        r = Rng(43)
        for bx in range(-8, 9, 2):
            plank((bx, 0.6, 4.6), (bx, depth, 4.6), 0.25, 0.3, r, shade=0.7)
        for side in (-1, 1):
            u = (door_arch.u0 + door_arch.u1) / 2 + side * ((u1 - u0) / 2 + 0.75)
            self.banner(u, 3.6)
        light((0, 1.5, 3.5), (0.55, 0.6, 0.8), 60, 1.5)

    def door(self, opening):
        """The two leaves of the great door, swung inward by `opening` (0 to 1); beyond, the warm
        light of the castle's inner court."""
        a, wall = self.door_arch, self.wall
        half = (a.u1 - a.u0) / 2
        r = Rng(44)
        for s, hinge in ((1, a.u0), (-1, a.u1)):
            # Leaf coordinates: x from the hinge (0) toward the middle (s * half), z up.
            boards, n = [], 6
            for i in range(n):
                t = (i + 0.5) / n * half
                tall = a.head(hinge + s * t) - 0.03
                size = (half / n - 0.012, 0.08, tall)
                boards.append(
                    moved(box(size, 0.006, r.uniform(0.7, 1.2)), (s * t, 0, tall / 2), (0, 0, 0))
                )
            heights = (0.5, 1.4, a.spring - 0.3)
            iron_bits = [
                moved(box((half - 0.06, 0.03, 0.09), 0.008), (s * half / 2, -0.055, z))
                for z in heights
            ]
            iron_bits += [
                rivet((s * t, -0.075, z), 0.016)
                for z in heights
                for t in np.linspace(0.15, half - 0.15, 5)
            ]
            iron_bits.append(moved(ring(0.07, 0.012), (s * (half - 0.3), -0.1, 1.15), (90, 0, 0)))
            leaf = group(
                "leaf",
                build("boards", mat.wood(), boards),
                build("iron", mat.iron(0.4), iron_bits),
            )
            # The camera looks in from the left, so a left leaf swung as far as the right one would
            # hide behind its jamb: it stops halfway, where it still shows.
            swing = 80 if s < 0 else 48
            put(leaf, wall.world(hinge, 0.0, -0.05), (0, 0, wall.yaw + s * swing * opening))
        if opening > 0:
            self.cell()
            return
        # Shut, the door hides what lies beyond: a plain warm-lit room keeps the leaves' edges lit.
        beyond = wall.world(a.mid, 0, -2.5)
        build("court", mat.stone(), [moved(box((6, 4, 0.1), tint=0.3), beyond + (0, 0, -0.05))])
        build(
            "courtwall", mat.stone(), [moved(box((8, 0.3, 5), tint=0.45), beyond + (0, 2.2, 2.5))]
        )
        light(beyond + (-0.8, 0.6, 2.8), (1, 0.7, 0.4), 260 * 0.05, 0.8)

    def cell(self):
        """What the open door shows: the prison cell where the story begins, lit by its own torch.
        Seen from the left, the door frames the cell's far wall with a barred window, the torch and
        a chain with its shackle; straw lies on the flagstones."""
        a = self.door_arch
        mid = self.wall.world(a.mid, 0, 0)
        x, y = float(mid[0]), float(mid[1])
        back, left, right = y + 3.6, x - 1.6, x + 2.6
        flagstones(left, y + 0.35, right, back, 45)
        far = Wall((left, back), (right + 0.3, back), 4.4, 46)
        window = Arch(3.05, 3.55, 1.95, 2.65, 0.14, 0.2)
        far.build(window, depth=0.5)
        far.hang(grille(window, 0.11, [window.sill + 0.3], bar=0.02), out=-0.05)
        sky = far.hang(build("cellsky", mat.night(), [box((2.4, 0.02, 2.2))]), window.mid, window.sill + 0.8, -1.2)
        sky.visible_shadow = False
        side = Wall((right, back), (right, y + 0.3), 4.4, 47)
        side.build(depth=0.4)
        far.hang(torch(150), 2.5, 1.8, 0.26)
        # A chain with its shackle, hung from a ring beside the window.
        far.hang(anchor(), 3.9, 1.95, 0.07)
        ends = [far.world(3.9, 1.89, 0.16), far.world(3.95, 1.3, 0.3), far.world(4.0, 0.75, 0.22)]
        chain(ends)
        put(shackle(), ends[-1] + vec(0, 0, -0.05), (90, 0, 20))
        straw(vec(x + 1.3, back - 0.9, 0), 0.9, 600, 48, heap=0.05)
        # The torch's light carried about the cell.
        light(vec(x + 0.6, y + 1.6, 2.6), (1, 0.68, 0.4), 90, 0.6)

    def banner(self, u, top):
        """A long swallow-tailed cloth banner of the house: deep red with a gold border and the
        house's device, a key whose bow is a ring of thorns. The cloth is a fine grid whose last
        row follows the tails exactly, and the gold is laid on by coverage, so both the cut and
        the device keep smooth edges however near the camera stands."""
        r = Rng(int(u * 100) % 1000)
        w, length, notch = 0.75, 1.8, 0.35
        s, t = np.meshgrid(np.linspace(-1, 1, 61), np.linspace(0, 1, 181), indexing="ij")
        xs = s * w / 2
        zs = t * (-length + notch * (1 - np.abs(s)))
        ripple = 0.03 * np.sin(xs * 9 + r.uniform(0, 6)) * (0.3 - zs / length)
        v = np.c_[xs.ravel(), ripple.ravel() - 0.04, zs.ravel()]
        x, z = v[:, 0], v[:, 2]
        soft = 0.012  # about one cell of the grid
        cover = lambda d: np.clip(0.5 - d / (2 * soft), 0, 1)  # d: signed distance, inside < 0
        edge = -length + notch * (1 - np.abs(x) / (w / 2))
        # The border runs down both sides and along the tails.
        gold = cover(np.minimum(w / 2 - np.abs(x), (z - edge) * 0.9) - 0.05)
        gold = np.maximum(gold, cover(np.abs(w / 2 - 0.075 - np.abs(x)) - 0.006) * (z > edge + 0.1))
        bow = np.hypot(x, z + 0.7)
        gold = np.maximum(gold, cover(np.abs(bow - 0.13) - 0.026))
        for k in range(10):  # the thorns round the bow, leaning with the ring
            a = 2 * np.pi * (k + 0.5) / 10
            base = vec(0.15 * np.sin(a), 0, -0.7 + 0.15 * np.cos(a))
            tip = vec(0.23 * np.sin(a + 0.35), 0, -0.7 + 0.23 * np.cos(a + 0.35))
            d = tip - base
            q = np.clip(((x - base[0]) * d[0] + (z - base[2]) * d[2]) / (d @ d), 0, 1)
            dist = np.hypot(x - base[0] - q * d[0], z - base[2] - q * d[2])
            gold = np.maximum(gold, cover(dist - 0.022 * (1 - q)))
        shaft = np.maximum(np.abs(x) - 0.024, np.abs(z + 1.16) - 0.3)
        gold = np.maximum(gold, cover(shaft))
        for zt, wt in ((-1.40, 0.1), (-1.29, 0.075)):  # the bit
            gold = np.maximum(
                gold, cover(np.maximum(np.abs(x - wt / 2) - wt / 2, np.abs(z - zt) - 0.03))
            )
        red, yellow = vec(0.32, 0.03, 0.03), vec(0.6, 0.42, 0.12)
        tint = red + (yellow - red) * gold[:, None]
        f = quads(*xs.shape)
        cloth = build("banner", mat.plain(0.85), [(v, f, tint)], 0)
        self.wall.hang(cloth, u, top, 0.1)
        self.wall.hang(
            build(
                "pole", mat.wood(), [tube([(-w / 2 - 0.08, 0, 0), (w / 2 + 0.08, 0, 0)], 0.025, 10)]
            ),
            u,
            top + 0.02,
            0.12,
        )
