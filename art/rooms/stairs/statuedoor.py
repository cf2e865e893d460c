"""The statue room's way out, close to: the spell-sealed door in its arch, the old lamp at its
left, its three spouts turned to the sundial at its right. The statue room's own set, seen from a
few paces before the door; the lamp is stood where this view's touch area wants it.

The door's leaf swings in on its left hinges in the opening clip, onto a dark passage with a warm
glow at its far end: the way to the dragon room."""

from mathutils import Matrix, Vector

import sundialset
from sundialset import State as DialState, dial
from statueset import ROOM, Room, State
from kit.blender import *

SCENE = "stairsstatuedoor"
BASE = "stairsstatuedoor.jpg"
DIAL_H = 0.95 + 0.13  # as the sundial's own views stand the dial
TILT = 25
OPEN = (0.0, 18.0, 42.0, 72.0)  # the leaf's swing, degrees, over the clip's four frames
FLAME = (1, 0.55, 0.2)


class DoorView:
    def __init__(self, job, lamp_lit=False, arrowhead=False, swing=0.0):
        reset()
        sundialset.forget()
        # Where the set will stand the door's seal, to aim the camera first (the set picks its
        # stones' detail by the active camera).
        back = Wall((-4.9, 7.5), (4.9, 7.5), 7.0, 141)
        u_door = back.at(ROOM, 318, 300)[0]
        seal = back.world(u_door, 1.3, 0.1)
        cam = Camera((0, 0, 1.5), pitch=-4, focal=760).aim(seal, 568, 290, 4.5)
        cam.use()
        self.camera = cam
        self.room = Room(job, State(lamp_lit=lamp_lit, arrowhead=False, scroll=False))
        objs = self.room.objects
        # The sundial slid along the floor until its face stands where this view's touch area
        # wants it, and its dial swapped for the close-up's, with or without the arrowhead.
        sd = objs["sundial"]
        bpy.context.view_layer.update()
        face = vec(*(sd.matrix_world @ Vector((0, 0, DIAL_H))))
        to = cam.hit(860, 330, origin=face, normal=(0, 0, 1))
        sd.location = Vector(vec(*sd.location) + (to - face) * (1, 1, 0))
        for child in list(sd.children):
            if child.name.startswith("dial") or child.name.startswith("arrowhead"):
                bpy.data.objects.remove(child, do_unlink=True)
        ob, self.dialparts = dial(DialState(lit=lamp_lit, arrowhead=arrowhead, shown=0.0))
        ob.parent = sd
        ob.location, ob.rotation_euler = (0, 0, DIAL_H), (np.radians(TILT), 0, 0)
        stem = build("dialstem", mat.brass(), [tube([(0, 0, 0.9), (0, 0, DIAL_H - 0.02)], 0.045, 24)])
        stem.parent = sd
        # The lamp stood where this view wants it: slid along the floor until it fills its area.
        lamp = objs["lamp"]
        before, size = vec(*lamp.location), lamp.scale[0]
        area = job.rect(SCENE, "lamplitdoor.jpg", (270, 270, 240, 340))
        # The floor shows only below the door's sill, so the lamp stands nearer than the wall,
        # its feet down behind the item bar and its bowl and spouts high in its area.
        foot_y, top_y = 590, area.box[1] + 18
        lamp.location = Vector(cam.hit(area.x, foot_y))
        for _ in range(6):
            b = cam.bounds(lamp)
            lamp.scale = (lamp.scale[0] * (foot_y - top_y) / (b[3] - b[1]),) * 3
            at = cam.project(vec(*lamp.location))
            lamp.location = Vector(cam.hit(at[0] + area.x - (b[0] + b[2]) / 2, at[1] + foot_y - b[3]))
        k = lamp.scale[0] / size
        for l in bpy.context.scene.objects:
            # The flames' light goes with the lamp.
            if l.type == "LIGHT" and tuple(np.round(l.data.color, 2)) == FLAME:
                l.location = Vector(vec(*lamp.location) + (vec(*l.location) - before) * k)
                # Kept low: its pool of light must stay inside the lit lamp's own picture.
                l.data.energy = 9
        self.lamp = lamp
        self.door = objs["door"]
        self.beyond()
        self.hinge(swing)

    def beyond(self):
        """A dark passage behind the door, lit warm from its far end."""
        back = self.room.back
        dw = self.room.door
        floor = build("passagefloor", mat.stone(), [moved(box((1.6, 3.0, 0.05), 0.01, 0.25), back.world(dw.mid, -0.02, -1.8))], 0)
        walls = [moved(box((0.1, 3.0, 3.0), 0.01, 0.2), back.world(dw.u0 - 0.05, 1.5, -1.8)),
                 moved(box((0.1, 3.0, 3.0), 0.01, 0.2), back.world(dw.u1 + 0.05, 1.5, -1.8)),
                 moved(box((1.8, 0.1, 3.0), 0.01, 0.12), back.world(dw.mid, 1.5, -3.2))]
        build("passagewalls", mat.stone(), walls, 0)
        light(back.world(dw.mid + 0.3, 1.2, -2.6), (1, 0.55, 0.25), 60, 0.3)

    def hinge(self, swing):
        """Hang the leaf from its left edge and swing it in by `swing` degrees."""
        leaf = self.door
        bpy.context.view_layer.update()
        dw = self.room.door
        w = dw.u1 - dw.u0 - 0.04
        pin = bpy.data.objects.new("hinge", None)
        bpy.context.scene.collection.objects.link(pin)
        pin.matrix_world = leaf.matrix_world @ Matrix.Translation((-w / 2, 0, 0))
        bpy.context.view_layer.update()
        leaf.parent = pin
        leaf.matrix_parent_inverse = pin.matrix_world.inverted()
        # In, away from the room: about the upright, toward the wall's +y.
        pin.rotation_euler.z += np.radians(swing)
        bpy.context.view_layer.update()


@picture("stairsstatuedoor.jpg", scene="stairsstatuedoor")
def stairsstatuedoor(job):
    v = DoorView(job)
    cam = v.camera
    cam.expect(v.door, job.rect(SCENE, "statuedooranim1.jpg"))
    cam.expect(v.lamp, job.rect(SCENE, "lamplitdoor.jpg"))
    cam.expect(v.dialparts["plate"], Rect(860, 360, 240, 260))
    background(job, BASE)


@picture("lamplitdoor.jpg", "arrowheadplacedafar.jpg", scene="stairsstatuedoor", kind="patch",
         base="stairsstatuedoor.jpg")
def lampandarrowhead(job):
    DoorView(job, lamp_lit=True)
    patch(job, "lamplitdoor.jpg", BASE, job.rect(SCENE, "lamplitdoor.jpg"), feather=16)
    v = DoorView(job, arrowhead=True)
    v.camera.expect(v.dialparts["arrowhead"], job.rect(SCENE, "arrowheadplacedafar.jpg"))
    patch(job, "arrowheadplacedafar.jpg", BASE, job.rect(SCENE, "arrowheadplacedafar.jpg"), feather=6)


@picture("statuedooranim{1-4}.jpg", scene="stairsstatuedoor", kind="clip", base="stairsstatuedoor.jpg")
def opening(job):
    for k, swing in enumerate(OPEN, 1):
        DoorView(job, swing=swing)
        name = f"statuedooranim{k}.jpg"
        patch(job, name, BASE, job.rect(SCENE, name), feather=6)
