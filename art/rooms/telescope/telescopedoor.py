"""The door to the star room, close up: the same wall as the room's, from a step away. The
loose vine on its peg, the broom thrust into the vines, the door swinging open with the ring on
it, the vines burnt off the top, and the ring knocking."""

from kit.blender import *
from kit.blender.overlay import patch_over
from telescopeset import D, DOOR, Room, State, burning, cool

SCENE = "telescopedoor"
BASE = "telescopedoor.jpg"
SWING = (18, 42, 66, 88)  # the door's swing in the clip's frames, degrees
KNOCK = (0, 22, 44, 58, 44, 20, 0)  # the ring lifted off the door in its frames; 7 strikes


PASSAGE = 1.5  # from the wall's back face to the star room
CHAMBER = 4.2  # the star room's depth, as far as this door sees it


def beyond(r):
    """The star room through the door: a short passage of the same stone, its floor paved on from
    our own, then the star room's far end in torchlight with its star door in a deep arch. It
    stands in for the room's plain passage, and the room's night sky (behind the hatch, far above)
    is dropped: from this close it hung down into the doorway."""
    for name in ("door passage", "sky"):
        ob = bpy.data.objects.get(name)
        if ob is not None:
            bpy.data.objects.remove(ob, do_unlink=True)
    x0, x1 = r.door_x
    y0 = D + 0.4
    y1 = y0 + PASSAGE
    xl, xr = x0 - 0.14, x1 + 0.14
    walls = [Wall((xl, y0 - 0.05), (xl, y1), 3.0, 61).build(),
             Wall((xr, y1), (xr, y0 - 0.05), 3.0, 62).build()]
    # The star room, wider than the passage, its far wall with the star door's arch.
    half = 2.6
    mid = (x0 + x1) / 2
    y2 = y1 + CHAMBER
    back = Wall((mid - half, y2), (mid + half, y2), 4.2, 63)
    star_door = Arch(half - 0.5, half + 0.5, 0.0, 2.3, 0.35, 0.28)
    walls.append(back.build(star_door, depth=0.5))
    walls += [Wall((mid - half, y1), (mid - half, y2), 4.2, 64).build(),
              Wall((mid + half, y2), (mid + half, y1), 4.2, 65).build(),
              Wall((mid - half, y1), (xl, y1), 4.2, 66).build(),
              Wall((xr, y1), (mid + half, y1), 4.2, 67).build()]
    for w in walls:
        cool(w, (0.9, 0.96, 1.1))
    flagstones(xl, D + 0.2, xr, y1 + 0.1, 68)
    flagstones(mid - half, y1, mid + half, y2 + 0.1, 69)
    build("passage vault", mat.plain(0.9), [moved(box((xr - xl + 0.4, PASSAGE + 0.3, 0.2), tint=0.06), (mid, (y0 + y1) / 2, 2.75))])
    build("star room ceiling", mat.plain(0.9), [moved(box((2 * half + 0.4, CHAMBER + 0.4, 0.2), tint=0.04), (mid, (y1 + y2) / 2, 4.3))])
    # The star door itself, shut, deep in its arch.
    w = star_door.u1 - star_door.u0
    build("star door", mat.wood(), [moved(box((w, 0.08, 2.3), 0.01, (0.24, 0.17, 0.13)), (mid, y2 + 0.3, 1.15))])
    # A torch either side of it, and their warm light on the far wall and the floor.
    for side in (-1, 1):
        t = burning(torch(60))
        put(t, back.world(half + side * 0.95, 2.0, 0.26), (0, 0, 0))
    light(vec(mid, y2 - 1.0, 2.3), (1, 0.66, 0.38), 120, 0.5)
    light(vec(mid + 0.3, y0 + 0.5, 2.2), (0.5, 0.62, 1.0), 22, 0.6)  # the slit window's cold light down the passage


def room(job, **state):
    reset()
    DOOR.use()
    r = Room(job, State(**state))
    beyond(r)
    return r


@picture("telescopedoor.jpg", scene=SCENE)
def telescopedoor(job):
    r = room(job)
    DOOR.expect(r.objects["door"], job.rect(SCENE, "telescopedooranim1.jpg"))
    background(job, BASE, 1.35)


@picture("broomplaced.jpg", "vinepickup.jpg", "telescopedoorburnt.jpg",
         scene=SCENE, kind="patch", base="telescopedoor.jpg")
def vines(job):
    r = room(job, broom=True)
    DOOR.expect(r.objects["broom"], job.rect(SCENE, "broomplaced.jpg"))
    patch(job, "broomplaced.jpg", BASE, job.rect(SCENE, "broomplaced.jpg"))
    r = room(job, vine=True)
    DOOR.expect(r.objects["loose vine"], job.rect(SCENE, "vinepickup.jpg"))
    patch(job, "vinepickup.jpg", BASE, job.rect(SCENE, "vinepickup.jpg"))
    room(job, vines="burnt")
    patch_over(job, "telescopedoorburnt.jpg", BASE, job.rect(SCENE, "telescopedoorburnt.jpg"), keep_frame_edges=True)


@picture("telescopedooranim{1-4}.jpg", "lionringanim{1-7}.jpg",
         scene=SCENE, kind="clip", base="telescopedoor.jpg")
def door(job):
    """The door swinging in with the ring on it, and the ring's knock."""
    for i, angle in enumerate(SWING):
        room(job, knocker=True, door=angle)
        name = f"telescopedooranim{i + 1}.jpg"
        patch(job, name, BASE, job.rect(SCENE, name))
    for i, lift in enumerate(KNOCK):
        r = room(job, knocker=True, knock=lift)
        name = f"lionringanim{i + 1}.jpg"
        if i == 3:
            DOOR.expect(r.objects["knocker"], job.rect(SCENE, name))
        patch(job, name, BASE, job.rect(SCENE, name))
