"""The shield room seen whole: the door with its turning shield, the two boards on the slanting
walls, the torches; the shield from afar at each of its four angles, and the door swinging open."""

from shieldset import Room, State, VIEW
from kit.blender import *

SCENE = "shieldroom"


@picture("shieldroom.jpg", scene=SCENE, emitters=True)
def shieldroom(job):
    VIEW.use()
    room = Room(job)
    left, right, door = job.areas(SCENE)
    VIEW.expect(room.objects["left board"], left)
    VIEW.expect(room.objects["right board"], right)
    background(job, "shieldroom.jpg")


@picture("shieldafarpos{1-4}.jpg", scene=SCENE, kind="patch", base="shieldroom.jpg", emitters=True)
def afar(job):
    for angle in (1, 2, 3, 4):
        reset()
        VIEW.use()
        room = Room(job, State(angle=angle))
        name = f"shieldafarpos{angle}.jpg"
        VIEW.expect(room.objects["shield"], job.rect(SCENE, name).grown(-12))
        patch(job, name, "shieldroom.jpg", job.rect(SCENE, name))


@picture("shielddooranim{1-6}.jpg", scene=SCENE, kind="clip", base="shieldroom.jpg", emitters=True)
def door(job):
    for frame in range(1, 7):
        reset()
        VIEW.use()
        # The door opens with the shield on it, upright as it hangs by default, and it swings
        # away with the leaf that bears it.
        Room(job, State(angle=1, opened=(frame - 1) / 5))
        name = f"shielddooranim{frame}.jpg"
        patch(job, name, "shieldroom.jpg", job.rect(SCENE, name))
