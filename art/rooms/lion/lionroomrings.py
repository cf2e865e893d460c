"""The lion's rings close up: the slab with its gilded figure, the empty dial wells and gem seats,
the fang socket and the pinned ring; the fang set in, the bars withdrawn, the ring gone; the four
dials, the gem and the star's flash."""

from kit import files
from kit.blender import *
from kit.blender.overlay import paste, patch_over, room_sprite
from lionset import DIALS, RINGS, SAVE_TURN, Room, State, dial, puzzle_gem, unit

SCENE = "lionroomrings"
BASE = "lionroomrings.jpg"


def room(job, **state):
    reset()
    RINGS.use()
    return Room(job, State(broom=False, dials=False, gems=False, **state))


@picture("lionroomrings.jpg", scene=SCENE)
def rings(job):
    room(job)
    background(job, BASE)


@picture("fangplaced.jpg", "lionfreevert.jpg", "lionfreehorz.jpg", "lionringtaken.jpg",
         scene=SCENE, kind="patch", base="lionroomrings.jpg")
def changes(job):
    """Each drawn over the ones before it, so each fades into them at its border."""
    frame = files.load(job.path(BASE))[..., :3]
    steps = (("fangplaced.jpg", dict(fang=True)), ("lionfreevert.jpg", dict(fang=True, freed=True)),
             ("lionfreehorz.jpg", dict(fang=True, freed=True)),
             ("lionringtaken.jpg", dict(fang=True, freed=True, ring=False)))
    for name, state in steps:
        room(job, **state)
        rect = job.rect(SCENE, name)
        patch_over(job, name, BASE, rect, frame)
        frame = paste(job, frame, name, rect)


@picture("lionstarcorner{1-4}.png", "lionpuzzlegem.png", scene=SCENE, kind="sprite", base="lionroomrings.jpg")
def dials(job):
    """The four dials as the figure has them whole, each saved turned so that the game's turn at
    the solving value makes it whole again; and the red gem they carry."""
    for i, (x, y) in enumerate(DIALS):
        room(job)
        d = dial(i, 0)
        d.location = unit(x, y, 0.0)
        name = f"lionstarcorner{i + 1}.png"
        room_sprite(job, name, job.rect(SCENE, name), [d], turn=SAVE_TURN[i])
    reset()
    size = (88, 88)
    view = Camera((0, -0.6, 0), focal=900, size=size).use()
    g = puzzle_gem(1.0)
    view.fit(g, Rect(44, 44, 88, 88), 0.9, origin=(0, 0, 0), normal=(0, 1, 0))
    icon_rig()
    sprite(job, "lionpuzzlegem.png", size=job.pixels((44, 44)))
