"""The dragon wall close: the carved dragon with its four orbs, and the two orbs that stand out
from the wall as pictures of their own, cut from the same camera."""

from dragonset import DWALL, Hall, State
from kit.blender import *

SCENE = "dragonroomdragonwall"


def hall(job):
    reset()
    DWALL.use()
    return Hall(job, State())


@picture("dragonroomdragonwall.jpg", scene=SCENE)
def dragonwall(job):
    h = hall(job)
    for k, area in enumerate(job.areas(SCENE)):
        print("KIT area", k, area.box)
    background(job, "dragonroomdragonwall.jpg")


def ball(job, name, orb):
    h = hall(job)
    r = job.rect(SCENE, name)
    keep = {o.name for o in h.objects[f"orb{orb}"].children_recursive}
    for ob in bpy.context.scene.objects:
        if ob.type == "MESH" and ob.name not in keep:
            ob.visible_camera = False
    # a narrow camera from the same eye, aimed at the picture's centre
    d = DWALL.ray(r.x, r.y)
    yaw, pitch = np.degrees(np.arctan2(d[0], d[1])), np.degrees(np.arcsin(d[2]))
    Camera(DWALL.pos, yaw, pitch, DWALL.focal, (r.w, r.h)).use()
    sprite(job, name)


@picture("dragonballleft.png", "dragonballright.png", scene=SCENE, kind="sprite")
def balls(job):
    ball(job, "dragonballleft.png", 1)
    ball(job, "dragonballright.png", 4)
