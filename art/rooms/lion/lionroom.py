"""The lion room seen whole: the broom, the door swinging open, the torch's glow and the wall
once the torch is taken."""

from lionset import VIEW, Room, State
from kit.blender import *

SCENE = "lionroom"
BASE = "lionroom.jpg"
DOOR = (22, 44, 68, 90)  # the door's swing in the clip's frames, degrees


def room(job, **state):
    reset()
    VIEW.use()
    return Room(job, State(**state))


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
