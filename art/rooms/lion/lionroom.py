"""The lion room seen whole: the broom, the door swinging open, the torch's glow and the wall
once the torch is taken."""

import bpy
from lionset import D, VIEW, Room, State, buff
from kit.blender import *

SCENE = "lionroom"
BASE = "lionroom.jpg"
DOOR = (22, 44, 68, 90)  # the door's swing in the clip's frames, degrees


def room(job, **state):
    reset()
    VIEW.use()
    r = Room(job, State(**state))
    door_passage(r)
    return r


def door_passage(r):
    """What the open door shows from the den: a passage of the den's own coursed stone, flagged,
    in shade, whose left wall opens near its end on a turn lit cold from beyond. The set's plain
    boxes there read as a flat grey face through the doorway."""
    old = bpy.data.objects.get("door passage")
    if old is not None:
        bpy.data.objects.remove(old, do_unlink=True)
    door = r.door_arch
    x0, x1 = sorted((r.back.world(door.u0, 0)[0], r.back.world(door.u1, 0)[0]))
    y0, y1 = D + 0.2, D + 2.8
    a, b = x0 - 0.05, x1 + 0.05
    turn = Arch(1.2, 2.4, 0.0, 2.3, 0.3, 0.2)
    parts = [flagstones(a - 0.1, y0, b + 0.1, y1, 51),
             Wall((a, y0), (a, y1), 3.0, 52).build(turn),
             Wall((b, y1), (b, y0), 3.0, 53).build(),
             Wall((a, y1), (b, y1), 3.0, 54).build(),
             flagstones(a - 1.7, y0 + 1.0, a, y1, 55),
             Wall((a - 1.6, y1), (a - 1.6, y0 + 1.0), 3.0, 56).build()]
    for ob in parts:
        buff(ob, (0.45, 0.4, 0.36))  # out of the den's light: the same stone, in shade
    build("door passage roof", mat.plain(0.9), [moved(box((b - a + 2.2, y1 - y0 + 0.4, 0.1), tint=0.05), ((a + b) / 2 - 0.8, (y0 + y1) / 2, 2.7))])
    light((a - 0.9, y0 + 1.9, 1.5), (0.55, 0.7, 1.0), 45, 0.4)


@picture("lionroom.jpg", scene=SCENE, emitters=True)
def lionroom(job):
    room(job, broom=False)
    background(job, BASE)


@picture("broompickup.jpg", "liondooranim{1-4}.jpg", "lionroomtorchglow.jpg", "liontorchtaken.jpg",
         scene=SCENE, kind="patch", base="lionroom.jpg", emitters=True)
def afar(job):
    """The broom by the door, the door's swing, the torch's brighter breath and the bare wall."""
    r = room(job)
    VIEW.expect(r.objects["broom"], job.rect(SCENE, "broompickup.jpg"))
    patch(job, "broompickup.jpg", BASE, job.rect(SCENE, "broompickup.jpg"))
    r = room(job, broom=False)
    VIEW.expect(r.objects["door"], job.rect(SCENE, "liondooranim1.jpg"))
    door = r.objects["door"]
    for i, angle in enumerate(DOOR):
        door.rotation_euler = (0, 0, np.radians(angle))
        bpy.context.view_layer.update()
        patch(job, f"liondooranim{i + 1}.jpg", BASE, job.rect(SCENE, f"liondooranim{i + 1}.jpg"))
    room(job, broom=False, torch_power=1.7)
    patch(job, "lionroomtorchglow.jpg", BASE, job.rect(SCENE, "lionroomtorchglow.jpg"), 60)
    room(job, broom=False, torch=False)
    patch(job, "liontorchtaken.jpg", BASE, job.rect(SCENE, "liontorchtaken.jpg"), 70)
