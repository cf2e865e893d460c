"""The tree room's door wall close up: the oak door in its arch, a symbol drum either side of it
with its lever beyond, the right shield slot over the left drum, ivy down the stones and the great
trunk at the right edge. The same stones as the room's back wall (same wall, same seed), seen
square on; the drums, levers and slot stand where the close-up's touch areas are.
"""

from dataclasses import dataclass

from mathutils import Matrix

import treedrums
from treedrums import drum, lever
from treeset import DEPTH, VIEW, SKY, TreeRoom, bark, forget_materials, gnarled, leaves, leafy, moss_over, twisted_trunk, vine
from kit.blender import *

SCENE = "treeroomdoor"
CLOSE = Camera((1.5345, DEPTH - 6.676, 1.29), 0, 0, 1400)
DOOR_X = (0.877, 2.174)  # the door's jambs, as the room's back wall has them
DOOR_TOP = 1.865
GLYPHS = {"left": (333, 341), "right": (805, 341)}  # the middle of each drum's front face
LEVERS = {"left": (216 + 24, 350), "right": (920 - 24, 350)}  # the pivots, a little in from the areas' middles


@dataclass
class State:
    left: float = 0.0  # the drums, quarter turns on from position 1
    right: float = 0.0
    left_pull: float = 0.0  # the levers, 0 at rest .. 1 down
    right_pull: float = 0.0
    door: float = 0.0  # 0 shut .. 1 open
    shield: bool = False  # in the right slot


def wall_point(x, y, out):
    """The point seen at screen x, y, `out` metres in front of the back wall's face."""
    return CLOSE.hit(x, y, origin=(0, DEPTH - out, 0), normal=(0, 1, 0))


class DoorWall:
    def __init__(self, job, state=State()):
        self.job, self.state = job, state
        self.objects = {}
        forget_materials()
        treedrums.forget()
        CLOSE.use()
        self.build()

    def build(self):
        back_left = VIEW.hit(470, 420)
        back = Wall((back_left[0], DEPTH), (4.6, DEPTH), 6.5, 11)
        self.back = back
        u0, u1 = DOOR_X[0] - back_left[0], DOOR_X[1] - back_left[0]
        arch = Arch(u0, u1, 0.0, DOOR_TOP, 0.45)
        self.arch = arch
        moss_over(back.build(arch, depth=0.5), 0.7, 1)
        left = Wall((back_left[0] - 4.2, -1.5), (back_left[0], DEPTH), 6.5, 12)
        moss_over(left.build(depth=0.3), 0.9, 2)
        floor = flagstones(-1.5, 4.5, 4.6, DEPTH + 0.1, 21)
        moss_over(floor, 0.6, 4)
        self.door(back, arch)
        self.beyond()
        for side in ("left", "right"):
            self.drum(side)
            self.lever(side)
        self.slot(back)
        self.growth(back)
        self.lights()

    # The door -------------------------------------------------------------------------------------

    def door(self, back, arch):
        """Seven oak planks in the arch, two iron bands and a ring, as the room sees them; hinged
        at the left jamb, it swings in onto the passage to the shield room."""
        r = Rng(31)
        width = arch.u1 - arch.u0
        parts = []
        for u in np.linspace(0.1, width - 0.1, 7):
            top = arch.head(arch.u0 + u) - 0.03
            parts.append(plank((u, 0, 0.02), (u, 0, top), 0.2, 0.07, r, 90, 0.75))
        irons = [moved(box((width - 0.06, 0.03, 0.08)), (width / 2, -0.06, z)) for z in (0.5, 1.45)]
        irons += [rivet((x, -0.078, z), 0.013) for x in np.linspace(0.12, width - 0.12, 6) for z in (0.5, 1.45)]
        irons += [moved(ring(0.08, 0.012), (width / 2 + 0.35, -0.085, 1.0), (90, 0, 0)),
                  moved(tube([(0, 0, 0), (0, -0.04, 0)], 0.028, 10), (width / 2 + 0.35, -0.06, 1.07))]  # fmt: skip
        leaf = group("door", *parts, build("door irons", mat.iron(0.7), irons))
        # Hinged on its left edge; it swings in, away from the room.
        self.hinge = Matrix.Translation(Vector(back.world(arch.u0, 0, -0.18)))
        self.objects["door"] = leaf
        self.set_door(self.state.door)

    def beyond(self):
        """The passage beyond the door: pale dressed stone, lit by a torch of the shield room."""
        x0, x1 = DOOR_X[0] - 0.15, DOOR_X[1] + 0.15
        forms = []
        r = Rng(57)
        for side_x in (x0, x1):
            for z in np.arange(0.0, 2.6, 0.34):
                for y in np.arange(DEPTH + 0.2, DEPTH + 5.6, 0.62):
                    forms.append(moved(stone((0.2, 0.6, 0.32), r.randint(1 << 30), 0.03, chips=3),
                                       (side_x + (-0.08 if side_x == x0 else 0.08), y + 0.31, z + 0.17)))
        for z in np.arange(0.0, 2.6, 0.34):
            for x in np.arange(x0, x1, 0.55):
                forms.append(moved(stone((0.54, 0.2, 0.32), r.randint(1 << 30), 0.03, chips=3), (x + 0.27, DEPTH + 5.7, z + 0.17)))
        walls = build("passage", mat.stone(), [(v, f, c * 1.3) for v, f, c in forms], 0)
        self.objects["passage"] = walls
        flagstones(x0, DEPTH + 0.1, x1, DEPTH + 5.8, 58)
        build("passage roof", mat.stone(), [moved(box((x1 - x0 + 0.4, 5.8, 0.1), tint=0.35), ((x0 + x1) / 2, DEPTH + 3.0, 2.45))])
        # A torch in an iron ring on the passage's left wall, halfway along.
        put(torch(180), (x0 + 0.25, DEPTH + 2.6, 1.55), (0, 0, 90), 0.9)

    # Drums and levers ----------------------------------------------------------------------------

    def drum(self, side):
        turn = getattr(self.state, side)
        face = wall_point(*GLYPHS[side], treedrums.OUT + treedrums.R)
        # The drum turns a little toward the camera, so its faces are square on.
        look = CLOSE.pos - face
        yaw = np.degrees(np.arctan2(look[0], -look[1]))
        static, turning = drum(side, turn, 0.005)
        turning.rotation_euler[2] += np.radians(yaw)
        at = face + vec(-np.sin(np.radians(yaw)), np.cos(np.radians(yaw)), 0) * treedrums.R
        whole = group("drum set " + side, static, turning)
        whole.location = Vector(at)
        bpy.context.view_layer.update()
        self.objects[side + " drum"] = turning
        self.objects[side + " frame"] = static
        CLOSE.expect(turning, self.job.rect(SCENE, f"{side}rotateanim1.jpg", Rect(GLYPHS[side][0], 344, 108, 204)))

    def lever(self, side):
        pivot = wall_point(*LEVERS[side], 0.06)
        # Near to, the plate is old iron rusted nearly all over: bare patches on its flat face
        # caught the light in bright flecks that read as a fault, not as wear.
        static, handle = lever(side, getattr(self.state, side + "_pull"), rust=0.7)
        g = group("lever set " + side, static, handle)
        g.location = Vector(pivot)
        bpy.context.view_layer.update()
        self.objects[side + " lever"] = handle
        CLOSE.expect(handle, self.job.rect(SCENE, f"tree{side}leveranim1.jpg", Rect(216 if side == "left" else 920, 350, 92, 124)))

    def set_pull(self, side, pull):
        self.objects[side + " lever"].rotation_euler = treedrums.lever_turn(side, pull)
        bpy.context.view_layer.update()

    def set_door(self, t):
        self.objects["door"].matrix_world = self.hinge @ Matrix.Rotation(np.radians(88 * treedrums.ease(t)), 4, "Z")
        bpy.context.view_layer.update()

    def set_turn(self, side, turn):
        ob = self.objects[side + " drum"]
        base = ob.get("yaw0")
        if base is None:
            ob["yaw0"] = base = ob.rotation_euler[2] - np.radians(90 * getattr(self.state, side))
        ob.rotation_euler[2] = base + np.radians(90 * turn)
        bpy.context.view_layer.update()

    # The right shield slot -----------------------------------------------------------------------

    def slot(self, back):
        area = self.job.areas(SCENE)[0]
        probe = TreeRoom.__new__(TreeRoom)
        probe.objects, probe.rects, probe.state = {}, {}, None
        u, z = back.at(CLOSE, area.x, area.y + 4, 0.05)
        ob = back.hang(probe.slot("right slot", area), u, z, 0.04)
        b = CLOSE.bounds(ob)
        ob.scale *= 0.94 * min(area.w / (b[2] - b[0]), area.h / (b[3] - b[1]))
        bpy.context.view_layer.update()
        CLOSE.expect(ob, area)
        self.objects["slot"] = ob
        if self.state.shield:
            probe.seat_shield(ob)

    # Ivy, the trunk and the leaves ---------------------------------------------------------------

    def growth(self, back):
        r = Rng(73)
        forms = []
        # Ivy hanging down the stones, clear of the drums' faces, the levers and the slot.
        for k, (sx, drop) in enumerate(((80, 3.6), (150, 2.3), (470, 3.2), (660, 1.9), (1000, 3.5), (560, 1.4), (890, 2.0))):
            top = wall_point(sx, -20, 0.06)
            pts = [top, top + (r.normal(0, 0.04), -0.03, -drop * 0.5), top + (r.normal(0, 0.06), -0.05, -drop)]
            stem, lv = vine(pts, 600 + k, 130 if drop > 2 else 70)
            forms += [stem, lv]
        build("ivy", leafy(), forms, 0)
        # The trunk at the right edge, its bark furrowed and mossy, roots into the floor.
        foot = CLOSE.hit(1120, 640, origin=(0, DEPTH - 0.9, 0), normal=(0, 1, 0))
        foot[2] = -0.1
        strands = twisted_trunk(foot[0] + 0.15, foot[1], 4.2, 0.8, 0.27, 140, sway=0.1)
        for k, ang in enumerate((-170, -140, 160)):
            a = np.radians(ang)
            pts = [(foot[0] + 0.3 * np.cos(a), foot[1] + 0.3 * np.sin(a), 0.25),
                   (foot[0] + 0.9 * np.cos(a), foot[1] + 0.9 * np.sin(a), 0.08),
                   (foot[0] + 1.6 * np.cos(a), foot[1] + 1.5 * np.sin(a), 0.0)]  # fmt: skip
            strands.append(gnarled(pts, [0.18, 0.1, 0.04], 240 + k, 10))
        build("trunk", bark(), strands)
        # The canopy's fringe over the top of the frame.
        clumps = []
        for _ in range(60):
            sx, sy = r.uniform(-60, 1200), r.uniform(-90, -10)
            if r.uniform() < 0.4:
                sx, sy = r.uniform(980, 1200), r.uniform(-40, 230)
            clumps.append((CLOSE.pos + CLOSE.ray(sx, sy) * r.uniform(4.8, 6.2), r.uniform(0.3, 0.55), 1))
        v, f, c = leaves(clumps, 9000, 74, 0.07)
        build("leaves", leafy(), [(v, f, c)], 0)

    def lights(self):
        d = DEPTH
        # Daylight through the broken roof, green from the leaves, high on the right.
        light((3.2, d - 2.2, 7.5), SKY, 3800, 1.2, haze=0)
        # The room's braziers, warm from the front left.
        light((-0.6, d - 2.6, 1.3), TORCH, 520, 0.5)
        # The chandelier's candles over the door.
        light((1.6, d - 1.3, 2.7), CANDLE, 70, 0.3)
        # A soft fill from the room.
        light((1.5, d - 4.5, 1.6), (0.55, 0.7, 0.6), 260, 1.5)
