"""The sphere room seen whole: the disc mechanism, the globe, the compartment, and the torches'
glows and the compartment opened from afar."""

from kit.blender import *
from sphereset import VIEW, SphereRoom

SCENE = "sphereroom"
BASE = "sphereroom.jpg"


def room(job, **state):
    reset()
    VIEW.use()
    return SphereRoom(job, **state)


@picture("sphereroom.jpg", scene=SCENE)
def sphereroom(job):
    r = room(job)
    VIEW.expect(r.objects["sphere"], Rect(564, 291, 157, 171))
    VIEW.expect(r.objects["disc mechanism"], Rect(371, 271, 132, 132))
    VIEW.expect(r.objects["compartment"], Rect(758, 271, 132, 132))
    background(job, BASE)


@picture("spherecombartopenafar.jpg", "spheretorchglowleft.jpg", "spheretorchglowright.jpg",
         scene=SCENE, kind="patch", base="sphereroom.jpg")
def afar(job):
    room(job, open_=True)
    patch(job, "spherecombartopenafar.jpg", BASE, job.rect(SCENE, "spherecombartopenafar.jpg"))
    for side in ("left", "right"):
        room(job, glow=side)
        name = f"spheretorchglow{side}.jpg"
        patch(job, name, BASE, job.rect(SCENE, name), 50)
