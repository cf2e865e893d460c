"""The lion's rings close up: the slab with its gilded figure, the empty dial wells and gem seats,
the fang socket and the pinned ring; the fang set in, the bars withdrawn, the ring gone; the four
dials, the gem and the star's flash."""

import bpy

from kit import files
from kit.blender import *
from kit.blender.overlay import paste, patch_over, room_sprite
from lionset import BAR_H, CENTRE, DIALS, ORIGIN, RINGS, SAVE_TURN, S, Room, State, dial, gilt, puzzle_gem, unit

SCENE = "lionroomrings"
BASE = "lionroomrings.jpg"


def star_plate():
    """The star the centre turns: a gilt eight-pointed star laid over the track, its four long
    points reaching out along the rays to the dials at its corners, its gem riding the track."""
    out = 0.024
    rays = []
    for k, (x, y) in enumerate(DIALS):
        a = np.arctan2(y - CENTRE[1], x - CENTRE[0])
        rays.append((a, 100))
    rays.sort()
    points = []
    for k, (a, r) in enumerate(rays):
        b = rays[(k + 1) % 4][0] + (2 * np.pi if k == 3 else 0)
        points += [(a, r), ((a + b) / 2, 66)]
    v, f = [], []

    def local(a, r, lift):
        return ((CENTRE[0] + r * np.cos(a) - 568) * S, -lift, -(CENTRE[1] + r * np.sin(a) - 320) * S)

    n = len(points)
    v.append(local(0, 0, out + 0.012))  # the raised heart, under the ring's peg
    for a, r in points:
        v.append(local(a, r, out))
    for i, (a, r) in enumerate(points):
        half = np.pi / n
        v.append(local(a - half, 34, out + 0.004))  # the notches between the points
    for i in range(n):
        tip, notch_l, notch_r = 1 + i, 1 + n + i, 1 + n + (i + 1) % n
        f += [(0, notch_l, tip, tip), (0, tip, notch_r, notch_r)]
    plate = (np.array(v), np.array(f), (1.3, 1.02, 0.55))  # brighter than the inlay, so it reads as the star
    return build("star plate", gilt(), [moved(plate, ORIGIN)])


def without_clamps():
    """Freed, the bars are gone into their housing and slots: the clamps that held them across
    the figure go too, and only the housing by the fang socket stays."""
    for ob in list(bpy.data.objects):
        if ob.name.startswith("bar guides"):
            bpy.data.objects.remove(ob)
    housing = moved(box((46 * S, 0.1, 72 * S), 0.006), unit(376, BAR_H[0], 0.08))
    build("bar housing", mat.iron(0.7), [(v, f, 0.4) for v, f, _ in [housing]])


def room(job, **state):
    reset()
    RINGS.use()
    r = Room(job, State(broom=False, dials=False, gems=False, **state))
    star_plate()
    if r.s.freed:
        without_clamps()
    return r


@picture("lionroomrings.jpg", scene=SCENE, emitters="lionroom")
def rings(job):
    room(job)
    background(job, BASE)


@picture("fangplaced.jpg", "lionfreevert.jpg", "lionfreehorz.jpg", "lionringtaken.jpg",
         scene=SCENE, kind="patch", base="lionroomrings.jpg", emitters="lionroom")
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


@picture("lionstarcorner{1-4}.png", "lionpuzzlegem.png", scene=SCENE, kind="sprite", base="lionroomrings.jpg",
         emitters="lionroom")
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
