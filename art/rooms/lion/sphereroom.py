"""The sphere room seen whole: the disc mechanism, the globe, the compartment, and the torches'
glows and the compartment opened from afar."""

from kit.blender import *
from sphereset import COMPARTMENT, D, VIEW, SphereRoom

SCENE = "sphereroom"
BASE = "sphereroom.jpg"


def room(job, **state):
    reset()
    VIEW.use()
    return SphereRoom(job, **state)


@picture("sphereroom.jpg", scene=SCENE, emitters=True)
def sphereroom(job):
    r = room(job)
    VIEW.expect(r.objects["sphere"], Rect(564, 291, 157, 171))
    VIEW.expect(r.objects["disc mechanism"], Rect(371, 271, 132, 132))
    VIEW.expect(r.objects["compartment"], Rect(758, 271, 132, 132))
    background(job, BASE)


def shade_compartment():
    """From across the room the opened compartment is a hollow in deep shadow: its mouth is shut
    to every light (though not to the eye), so only its wooden rim and the swung door catch the
    light. The room shows this one picture whether the whip still hangs inside or has been
    taken, and nothing can be made out in there either way."""
    at = VIEW.hit(*COMPARTMENT, origin=(0, D - 0.05, 0), normal=(0, 1, 0))
    lid = build("compartment shade", mat.plain(0.9), [moved(box((0.62, 0.005, 0.56), 0.002, 0.0), at + vec(0, -0.085, 0))])
    lid.visible_camera = False


@picture("spherecombartopenafar.jpg", "spheretorchglowleft.jpg", "spheretorchglowright.jpg",
         scene=SCENE, kind="patch", base="sphereroom.jpg", emitters=True)
def afar(job):
    room(job, open_=True)
    shade_compartment()
    patch(job, "spherecombartopenafar.jpg", BASE, job.rect(SCENE, "spherecombartopenafar.jpg"))
    for side in ("left", "right"):
        room(job, glow=side)
        name = f"spheretorchglow{side}.jpg"
        patch(job, name, BASE, job.rect(SCENE, name), 50)
