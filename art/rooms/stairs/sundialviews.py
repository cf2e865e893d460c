"""The sundial beside the statue-room door, in its dark and its lit view: the statue room's own set
seen from just before the pedestal, looking down on the dial, the door's jamb to the left. Its
gnomon is plainly missing, only the empty seat in its middle; the clips set the arrowhead in it.

In the lit view the lamp's flames warm the dial from the left, and once the arrowhead stands in
its seat the figure comes out on the face (the clip's last frames and the picture that stays),
telling the player there is something to look at close to. Unlit, or before the arrowhead, the
face is plain."""

from mathutils import Matrix, Vector

import sundialset
from sundialset import State as DialState, dial
from statueset import DIAL, DIAL_FOOT_Y, ROOM, Room, State
from kit import files
from kit.blender import *

LIT, DARK = "stairsstatuesundiallit", "stairsstatuesundial"
FRAMES = 7
DIAL_H = 0.95 + 0.13  # the face's height over the pedestal's foot: seen this near, the dial stands
# a little clear of the pedestal's top, so its tilted rim does not meet the stone
TILT = 25


def drop(frame):
    """The arrowhead's way down over the clip's frames: held above, lowered, then seated."""
    return [0.0, 0.2, 0.45, 0.7, 0.9, 1.0, 1.0][frame - 1]


def shown(frame):
    return [0, 0, 0, 0, 0, 0.5, 1.0][frame - 1]


class View:
    """The statue room built in a state, with the sundial's dial swapped for the close-up's, and a
    camera looking down on it."""

    def __init__(self, job, lit):
        reset()
        sundialset.forget()
        self.lit = lit
        # Where the room's set stands the dial (its foot seen by the room's camera, turned 12
        # degrees), so the view camera can be framed on it before the set is built.
        foot = ROOM.hit(DIAL[0], DIAL_FOOT_Y)
        m = Matrix.Translation(Vector(foot)) @ Matrix.Rotation(np.radians(12), 4, "Z")
        self.centre = vec(*(m @ Vector((0, 0, DIAL_H))))
        normal = vec(*(m.to_3x3() @ Matrix.Rotation(np.radians(TILT), 3, "X") @ Vector((0, 0, 1))))
        look = -unit(normal + vec(0, -1.25, 0.0))
        yaw = np.degrees(np.arctan2(look[0], look[1]))
        pitch = np.degrees(np.arcsin(look[2]))
        self.camera = Camera((0, 0, 0), yaw, pitch, 1000).aim(self.centre, 568, 300, 1.0)
        self.camera.use()
        # A little cold light from behind the onlooker, so the dark dial still reads.
        light(self.centre + vec(0.3, -1.4, 0.9), (0.6, 0.72, 1.0), 30, 0.5)
        self.room = Room(job, State(lamp_lit=lit, scroll=False))
        sd = self.room.objects["sundial"]
        for child in list(sd.children):
            if child.name.startswith("dial"):
                bpy.data.objects.remove(child, do_unlink=True)
        self.holder = sd
        self.parts = None

    def set_dial(self, state):
        """Replace the dial's plate and whatever stands on it with one in `state`."""
        if self.parts:
            for ob in self.parts:
                bpy.data.objects.remove(ob, do_unlink=True)
        ob, parts = dial(state)
        ob.parent = self.holder
        ob.location = (0, 0, DIAL_H)
        ob.rotation_euler = (np.radians(TILT), 0, 0)
        self.parts = [ob, *parts.values()]
        self.dialparts = parts
        return parts


def view(job, scene, lit, placed):
    v = View(job, lit)
    v.set_dial(DialState(lit=lit, arrowhead=placed))
    return v


def backdrop(job, scene, lit):
    name = f"images/{scene}.jpg"
    v = view(job, scene, lit, False)
    v.camera.expect(v.dialparts["plate"], job.rect(scene, name[7:], (568, 310, 520, 380)))
    background(job, f"{scene}.jpg")


def clip(job, scene, lit, clipname, placedname):
    """The clip's frames, then the arrowhead standing (the picture that stays)."""
    base = f"{scene}.jpg"
    v = View(job, lit)
    for frame in range(1, FRAMES + 1):
        parts = v.set_dial(DialState(lit=lit, arrowhead=True, drop=drop(frame), shown=shown(frame)))
        name = f"{clipname}{frame}.jpg"
        rect = job.rect(scene, name, (568, 310, 520, 380))
        if frame == 1:
            v.camera.expect(parts["arrowhead"], rect)
        patch(job, name, base, rect, feather=10)
    # The picture that stays lies over the clip's last frame, which shows the same: cut it from
    # that frame, so the blade (wider than the picture) runs on across its edges unbroken.
    placed = job.rect(scene, placedname, (568, 300, 120, 96))
    last = job.rect(scene, f"{clipname}{FRAMES}.jpg", (568, 310, 520, 380))
    x0, y0 = job.pixels((placed.box[0] - last.box[0], placed.box[1] - last.box[1]))
    w, h = job.pixels((placed.w, placed.h))
    frame = files.load(job.path(f"{clipname}{FRAMES}.jpg"))
    files.save(frame[y0:y0 + h, x0:x0 + w], job.path(placedname))


@picture("stairsstatuesundial.jpg", scene="stairsstatuesundial")
def stairsstatuesundial(job):
    backdrop(job, DARK, False)


@picture("stairsstatuesundiallit.jpg", scene="stairsstatuesundiallit")
def stairsstatuesundiallit(job):
    backdrop(job, LIT, True)


@picture("sundialunlitanim{1-7}.jpg", "arrowheadplacedunlit.jpg", scene="stairsstatuesundial", kind="clip",
         base="stairsstatuesundial.jpg")
def unlitclip(job):
    clip(job, DARK, False, "sundialunlitanim", "arrowheadplacedunlit.jpg")


@picture("sundiallitanim{1-7}.jpg", "arrowheadplacedlit.jpg", scene="stairsstatuesundiallit", kind="clip",
         base="stairsstatuesundiallit.jpg")
def litclip(job):
    clip(job, LIT, True, "sundiallitanim", "arrowheadplacedlit.jpg")
