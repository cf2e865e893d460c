"""The statue near to, seen from low at its left: the crystal ball held out before it in both
hands at the left of the frame, the bracelet round its bare left forearm between the ball and the
body, the hood and shoulders above against the back wall.

From the front the room and the ball's close-up cannot tell how far out the ball is held; near
to and from the side they can, so here the arms reach further forward (`REACH`), the wide
sleeves slid back off the forearms. The robe, the hood, the hands, the ball and the bracelet are
the room's own models. The medallion on the cord is left off: this view has no picture of the
ring set in its socket, and would show the socket empty once the ring is there.

The background has the bracelet and the ball; their pictures once taken are patches: the bare
forearm, and the hands empty."""

import bpy
from mathutils import Matrix

from orbglow import glowing
from statueset import Room, State
from statueparts import HELD, add_hands, bracelet_form, on_statue
from statueroom import carve_statue, restone
from kit.blender import *

SCENE = "stairsstatueclose"
BASE = "stairsstatueclose.jpg"
REACH = 0.42  # how much further forward than the room's model the hands hold the ball
HANDS_TURN = 30  # the hands turned about the ball, the left one back toward the body, the
# right one forward, so that the ball shows between them from here
BALL_SEEN = (354, 384)  # the ball's middle, under its picture of the hands empty
# A little low and to the statue's left front, looking up past the ball to the hood: from here
# the hood's crown comes just under the top of the frame and the robe fills the body's area.
VIEW = Camera((0, 0, 0), yaw=-46, pitch=16, focal=750)
DISTANCE = 1.07  # from the ball
APPROX_BALL = vec(0.27, 4.5, 1.18)
FOREARM = (0.033, 0.025)  # the bare forearm's radius inside the sleeve and at the wrist
FOREARM_LENGTH = 0.36  # elbow to wrist, in the statue's terms
ELBOW = vec(0.27, -0.26, 1.15)  # about where the left elbow comes, reaching to the ball
TILT = 0.6  # how far the bracelet leans across the view on the wrist, of what it could
BRACELET_SCALE = 0.57  # closed a little tighter round the bare wrist than on the sleeve


def hands_turn():
    return np.array(Matrix.Rotation(np.radians(HANDS_TURN), 3, "Z"))


def held_and_wrists():
    """The ball's middle and the ends of the hands' wrists (right, left), in the statue's terms."""
    held = HELD + vec(0, -REACH, 0)
    return held, [held + hands_turn() @ vec(s * 0.125, 0.06, -0.03) for s in (-1, 1)]


def to_statue(statue, p, direction=False):
    """A world point (or direction) in the statue's own terms."""
    m = np.array(statue.matrix_world)
    return np.linalg.solve(m[:3, :3], np.asarray(p, float) - (0 if direction else m[:3, 3]))


def left_elbow(job, statue):
    """The left elbow: about at ELBOW, but set so that the bare forearm passes where this view's
    picture of the bracelet lies. Returns the elbow and that point of the forearm."""
    r = job.rect(SCENE, "bracelettakenafar.jpg")
    wrist = held_and_wrists()[1][1]
    eye, ray = to_statue(statue, VIEW.pos), unit(to_statue(statue, VIEW.ray(r.x, r.y), True))
    # The point of the ray nearest the forearm's line from the wrist to ELBOW.
    d = unit(ELBOW - wrist)
    w = eye - wrist
    b, dd, e = ray @ d, ray @ w, d @ w
    at = eye + ray * (b * e - dd) / (1 - b * b)
    return wrist + unit(at - wrist) * FOREARM_LENGTH, at


def reaching_arms(elbow):
    """The arms reaching further forward to the ball than the room's, the left elbow at `elbow`
    and the right one its mirror: each its shoulder, elbow, sleeve's mouth (short of halfway down
    the forearm) and the hands' wrist."""
    _, wrists = held_and_wrists()
    arms = []
    for s, wrist in zip((-1, 1), wrists):
        e = elbow * (s, 1, 1)
        arms.append((vec(s * 0.24, 0.0, 1.45), e, e + (wrist - e) * 0.42, wrist))
    return arms


def view(job, orb=True, bracelet=True):
    """The set with this close-up's camera: the room's statue given its reaching arms, the hands
    and the ball moved out with them."""
    reset()
    VIEW.aim(APPROX_BALL, *BALL_SEEN, DISTANCE).use()  # near enough for the set's mesh spacing
    room = Room(job, State(orb=orb, scroll=False))
    statue = room.objects["statue"]
    held, wrists = held_and_wrists()
    VIEW.aim(on_statue(statue, held), *BALL_SEEN, DISTANCE).use()
    elbow, at = left_elbow(job, statue)
    print("KIT left elbow", elbow.round(3), "upper arm", np.linalg.norm(elbow - (0.24, 0, 1.45)).round(3),
          "bracelet behind the wrist", np.linalg.norm(at - wrists[1]).round(3))
    carve_statue(statue, reaching_arms(elbow), hands=False, bare=FOREARM, mouth=0.094, cell=0.006,
                 face_cell=0.003)
    # The lamp and the sundial change with the puzzles, and this view has no pictures of that:
    # they stand out of its way.
    for key in ("lamp", "sundial"):
        for ob in [*room.objects[key].children_recursive, room.objects[key]]:
            bpy.data.objects.remove(ob, do_unlink=True)
    hands = restone(add_hands(statue), tint=False)
    hands.matrix_world = (statue.matrix_world @ Matrix.Translation(held)
                          @ Matrix(hands_turn()).to_4x4() @ Matrix.Translation(-HELD))
    if "ball" in room.objects:
        room.objects["ball"].location = on_statue(statue, held)
        glowing(room.objects["ball"], throw=0)  # its own glow only: see statueroom.py
    set_ = dict(statue=statue, hands=hands, room=room)
    if bracelet:
        set_["bracelet"] = round_forearm(statue, at, wrists[1] - elbow)
    # A soft cold fill from low at the camera's side, so the near sleeve and the hands read.
    light(VIEW.pos + vec(0.4, -0.5, -0.2), (0.62, 0.72, 1.0), 14, 0.6)
    return set_


def round_forearm(statue, at, along_):
    """The bracelet round the statue's bare left forearm at `at` (its direction `along_`, both in
    the statue's terms), resting on it: dropped by the slack between band and arm."""
    bpy.context.view_layer.update()
    scale = np.linalg.norm(np.array(statue.matrix_world)[:3, 0])
    bare = np.linalg.norm(at - held_and_wrists()[1][1]) / (FOREARM_LENGTH * 0.7)
    a = FOREARM[1] + (FOREARM[0] - FOREARM[1]) * bare
    slack = (0.045 - 0.0045) * BRACELET_SCALE - (a + 0.003) * scale
    at = on_statue(statue, at)
    ob = bracelet_form()
    ob.scale = (BRACELET_SCALE,) * 3
    ob.location = at - vec(0, 0, max(slack, 0))
    # Loose on the wrist, it hangs upright and leans a little across the view.
    axis = unit(on_statue(statue, along_) - on_statue(statue, (0, 0, 0)))
    sight, up = unit(at - VIEW.pos), VIEW.rot[:, 1]
    axis = unit(axis - TILT * (axis @ sight) * sight - (axis @ up) * up)
    ob.rotation_euler = Vector(axis).to_track_quat("Z", "Y").to_euler()
    return ob


@picture("stairsstatueclose.jpg", scene=SCENE)
def stairsstatueclose(job):
    set_ = view(job)
    VIEW.expect(set_["room"].objects["ball"], job.rect(SCENE, "statueorbtakenafar.jpg"))
    VIEW.expect(set_["bracelet"], job.rect(SCENE, "bracelettakenafar.jpg"))
    ball, body = job.areas(SCENE)[:2]
    VIEW.expect(set_["hands"], ball)
    print("KIT statue seen", VIEW.bounds(set_["statue"]).round(), "body area", body.box)
    background(job, BASE)


@picture("bracelettakenafar.jpg", scene=SCENE, kind="patch", base=BASE)
def bracelet(job):
    """The bare forearm, the bracelet taken."""
    view(job, bracelet=False)
    name = "bracelettakenafar.jpg"
    patch(job, name, BASE, job.rect(SCENE, name), feather=6)


@picture("statueorbtakenafar.jpg", scene=SCENE, kind="patch", base=BASE)
def orbtaken(job):
    """The hands empty, the ball taken."""
    view(job, orb=False)
    name = "statueorbtakenafar.jpg"
    patch(job, name, BASE, job.rect(SCENE, name), feather=7)
