"""The left wall close up: the left shield slot, its beam to the cage, and the bird box with its
pin-hole lock; the quill picking the lock, the box opening on the bucket, and the box open and
empty."""

from treeset import TreeRoom, State, bird_camera, forget_materials
from kit.blender import *
from kit import files
from shieldpaint import deepen_shield

SCENE = "treeroombird"
BOX = "birdboxanim{}.jpg"
# The door's opening, frame by frame (degrees); frame 11 open on the bucket, 12 open and empty.
SWING = (0, 4, 10, 19, 31, 45, 60, 75, 89, 100, 105, 105)


def bird(job, **state):
    """The wall in a state; the left slot's beam shines from it until a shield is placed."""
    forget_materials()
    bird_camera(job).use()
    rays = () if state.get("left_shield") else ("left",)
    return TreeRoom(job, State(close="bird", rays=rays, **state))


@picture("treeroombird.jpg", "birdboxcornercover.jpg", scene=SCENE, emitters="treeroom")
def treeroombird(job):
    set_ = bird(job)
    view = Camera.active
    a = job.areas(SCENE)
    view.expect(set_.objects["bird box"], a[0])
    view.expect(set_.objects["left slot"], a[1])
    background(job, "treeroombird.jpg")
    # The wall where the shield's patch and the box's frames overlap, as it always is.
    x0, y0, x1, y1 = job.pixels(job.rect(SCENE, "birdboxcornercover.jpg").box)
    files.save(files.load(job.path("treeroombird.jpg"))[y0:y1, x0:x1], job.path("birdboxcornercover.jpg"))


# The close-up's light from the broken roof warms the knights' crimson toward orange; the room sees
# the same shield a deeper red. Here its red is darkened a little so the two views agree.
CRIMSON_HERE = (0.68, 0.42, 0.48)


def shield_placed(job):
    deepen_shield(bird(job, left_shield=True).objects["left slot"], CRIMSON_HERE)
    patch(job, "treeshieldleftplaced.jpg", "treeroombird.jpg", job.rect(SCENE, "treeshieldleftplaced.jpg"))


def quill(job):
    rect = job.rect(SCENE, "featheranim1.jpg")
    for i, t in enumerate((0.0, 0.5, 1.0)):
        reset()
        bird(job, quill=t)
        patch(job, f"featheranim{i + 1}.jpg", "treeroombird.jpg", rect)


def box_opening(job):
    rect = job.rect(SCENE, "birdboxanim1.jpg")
    for i, angle in enumerate(SWING):
        reset()
        bird(job, door_angle=angle, bucket=i < 11)
        patch(job, BOX.format(i + 1), "treeroombird.jpg", rect)


@picture("treeshieldleftplaced.jpg", "featheranim{1-3}.jpg", "birdboxanim{1-12}.jpg",
         scene=SCENE, kind="patch", base="treeroombird.jpg", emitters="treeroom")
def states(job):
    """The shield, the quill and the box's frames, in one run."""
    for make in (shield_placed, quill, box_opening,):
        reset()
        make(job)
