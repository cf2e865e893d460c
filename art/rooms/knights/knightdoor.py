"""The rune door close up: asleep, its runes are brass in slate; woken, they burn red and the door
swings open on the passage beyond."""

from knightset import Hall, State, door_camera
from kit.blender import *

SCENE = "knightdoor"


@picture("knightroomdoor.jpg", scene=SCENE, emitters=True)
def knightroomdoor(job):
    door_camera().use()
    hall = Hall(job, State(arms={}), close="door")
    door_camera().expect(hall.door_leaf, job.rect(SCENE, "knightdooranim1.jpg"))
    background(job, "knightroomdoor.jpg")


@picture("knightdoorruneglow.jpg", scene=SCENE, emitters=True, kind="patch", base="knightroomdoor.jpg")
def runeglow(job):
    door_camera().use()
    Hall(job, State(arms={}, lit=True), close="door")
    patch(job, "knightdoorruneglow.jpg", "knightroomdoor.jpg", job.rect(SCENE, "knightdoorruneglow.jpg"))


@picture("knightdooranim{1-9}.jpg", scene=SCENE, emitters=True, kind="clip", base="knightroomdoor.jpg")
def opening(job):
    """From the woken door, shut, to the door standing open; one build, the leaf turned each frame."""
    door_camera().use()
    hall = Hall(job, State(arms={}, lit=True), close="door")
    hinge = hall.door_leaf.children[0]
    rect = job.rect(SCENE, "knightdooranim1.jpg")
    for k in range(1, 10):
        t = (k - 1) / 8
        hinge.rotation_euler = (0, 0, np.radians(95 * (3 * t * t - 2 * t * t * t)))
        patch(job, f"knightdooranim{k}.jpg", "knightroomdoor.jpg", rect)
