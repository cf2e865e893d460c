"""The compartment close up: the lever swung out, the bar lifted, the vine tied across the gap,
the door swinging open on the whip, and the whip gone."""

from kit import files
from kit.blender import *
from compartmentset import BAR_LIFT, CAM, Compartment, State
from kit.blender.overlay import paste, patch_over

SCENE = "sphereroomcompartment"
BASE = "spherecompartment.jpg"


@picture("spherecompartment.jpg", scene=SCENE, emitters="sphereroom")
def compartment(job):
    c = Compartment(job)
    CAM.expect(c.objects["door"], job.rect(SCENE, "compartmentanim1.jpg"))
    background(job, BASE)


@picture("sphereleveranim{1-5}.jpg", "spherebaranim{1-6}.jpg", scene=SCENE, kind="patch",
         base="spherecompartment.jpg", emitters="sphereroom")
def lever_and_bar(job):
    """The lever's five frames, the bar at rest; the bar's six, the lever at rest."""
    under = files.load(job.path(BASE))[..., :3]
    for k in range(1, 6):
        c = Compartment(job, State(lever=k))
        name = f"sphereleveranim{k}.jpg"
        rect = job.rect(SCENE, name)
        CAM.expect(c.objects["lever"], rect)
        patch_over(job, name, BASE, rect, under, 4)
    for k in range(1, len(BAR_LIFT) + 1):
        Compartment(job, State(bar=k))
        name = f"spherebaranim{k}.jpg"
        patch_over(job, name, BASE, job.rect(SCENE, name), under, 10)


@picture("vineplaced.jpg", "compartmentanim{1-5}.jpg", "whiptaken.jpg", scene=SCENE, kind="patch",
         base="spherecompartment.jpg", emitters="sphereroom")
def opening(job):
    """The vine tied; the door swinging open over it; the whip taken from its peg. Each fades at
    its border into what the game shows beneath it."""
    frame = files.load(job.path(BASE))[..., :3]
    c = Compartment(job, State(vine=True))
    rect = job.rect(SCENE, "vineplaced.jpg")
    CAM.expect(c.objects["vine"], rect)
    patch_over(job, "vineplaced.jpg", BASE, rect, frame, 10)
    frame = paste(job, frame, "vineplaced.jpg", rect)
    rect = job.rect(SCENE, "compartmentanim1.jpg")
    for k in range(1, 6):
        c = Compartment(job, State(vine=True, door=k))
        CAM.expect(c.objects["door"], rect)
        patch_over(job, f"compartmentanim{k}.jpg", BASE, rect, frame, 8)
    CAM.expect(c.objects["whip"], job.rect(SCENE, "whiptaken.jpg"))
    frame = paste(job, frame, "compartmentanim5.jpg", rect)
    c = Compartment(job, State(vine=True, door=5, whip=False))
    patch_over(job, "whiptaken.jpg", BASE, job.rect(SCENE, "whiptaken.jpg"), frame)
