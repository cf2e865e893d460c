"""The statue's hands close up, cupping the crystal ball, the medallion with the ring's socket
hanging from the cord below, and a bracelet left on the statue's left arm; the ball's aura when
the statue wakes, and the hands empty once the orb is given.

The bracelet's picture is its own touch area, so the background has the arm bare. The empty
hands' picture lies over the aura and most of the ring's, so it shows the ring in its socket."""

import bpy

from orbglow import glowing
from statueset import Room, State
from statueparts import HELD, MEDALLION, add_hands, add_medallion, bracelet_form, on_statue
from statueroom import ARMS, carve_statue, restone
from kit.blender import *

SCENE = "stairsstatuecrystalball"
BASE = "stairsstatuecrystalball.jpg"
BALL_SEEN = (577, 270)  # the middle of the ball, under its aura
SOCKET_SEEN = (592, 446)
# Level with the ball, a little above it, with a long lens: the ball about 135 across.
VIEW = Camera((0, 0, 0), pitch=-7, focal=1400)
APPROX_BALL = vec(0.32, 4.83, 1.14)


def view(job, ring=False, orb=True, bracelet=False):
    """The set with this close-up's camera, framed on the ball and the socket."""
    reset()
    VIEW.yaw = -8
    VIEW.aim(APPROX_BALL, *BALL_SEEN, 1.1).use()  # near enough for the set's mesh spacing
    room = Room(job, State(orb=orb, scroll=False))
    statue = room.objects["statue"]
    # The arms go on into the close-up's own hands, which end at the sleeves' mouths.
    carve_statue(statue, [(*arm[:3], HELD + vec(s * 0.125, 0.06, -0.03)) for s, arm in zip((-1, 1), ARMS)],
                 hands=False, cell=0.006, face_cell=0.004)
    med, ring_ob = add_medallion(statue, ring)
    restone(med)
    restone(add_hands(statue), tint=False)
    bpy.context.view_layer.update()
    ball_at = on_statue(statue, HELD)
    if "ball" in room.objects:
        room.objects["ball"].location = ball_at
        glowing(room.objects["ball"], throw=0)  # its own glow only: see statueroom.py
    VIEW.frame(ball_at, BALL_SEEN, on_statue(statue, MEDALLION), SOCKET_SEEN, 1.1).use()
    set_ = dict(statue=statue, medallion=med, ring=ring_ob, room=room)
    if bracelet:
        set_["bracelet"] = hang_bracelet(job, statue)
    # The moon from the window behind and above; a soft cold fill from the room's doorway, low,
    # so the hands' undersides and the medallion read.
    light(room.ball_at + vec(0.3, -1.6, -0.3), (0.62, 0.72, 1.0), 12, 0.6)
    return set_


def hang_bracelet(job, statue):
    """The bracelet left lying over the statue's left sleeve, near the elbow, face to the room:
    found where this view's ray meets the sleeve."""
    r = job.rect(SCENE, "braceletpickup.jpg")
    bpy.context.view_layer.update()
    graph = bpy.context.evaluated_depsgraph_get()
    # Along the rectangle's middle from the right, to the first point on the statue itself.
    for x in np.arange(r.x, r.box[0] + 30, -4.0):
        hit, at, normal, _, ob, _ = bpy.context.scene.ray_cast(graph, Vector(VIEW.pos), Vector(VIEW.ray(x, r.y + 4)))
        if hit and ob.name == "statue":
            break
    at, normal = np.array(at), unit(np.array(normal))
    # Hung on the cloth, tipped back so that its band shows as well as its round.
    axis = unit(-VIEW.ray(r.x, r.y) * 0.8 + vec(0.2, 0, 0.5))
    b = bracelet_form()
    b.scale = (0.82,) * 3
    b.location = at + normal * 0.012 - VIEW.ray(r.x, r.y) * 0.03
    b.rotation_euler = Vector(axis).to_track_quat("Z", "Y").to_euler()
    return b


@picture("stairsstatuecrystalball.jpg", scene=SCENE)
def stairsstatuecrystalball(job):
    set_ = view(job)
    VIEW.expect(set_["room"].objects["ball"], job.rect(SCENE, "forsakenorb.png"))
    VIEW.expect(set_["medallion"], job.rect(SCENE, "stairsstatueorbtaken.jpg"))
    background(job, BASE)


@picture("braceletpickup.jpg", scene=SCENE, kind="patch", base=BASE)
def bracelet(job):
    set_ = view(job, bracelet=True)
    name = "braceletpickup.jpg"
    VIEW.expect(set_["bracelet"], job.rect(SCENE, name))
    patch(job, name, BASE, job.rect(SCENE, name), feather=10)


@picture("statueringplaced.jpg", scene=SCENE, kind="patch", base=BASE)
def ringplaced(job):
    set_ = view(job, ring=True)
    name = "statueringplaced.jpg"
    VIEW.expect(set_["ring"], job.rect(SCENE, name))
    patch(job, name, BASE, job.rect(SCENE, name), feather=6)


@picture("stairsstatueorbtaken.jpg", scene=SCENE, kind="patch", base=BASE)
def orbtaken(job):
    """The hands empty, the ring still in its socket."""
    view(job, ring=True, orb=False)
    name = "stairsstatueorbtaken.jpg"
    patch(job, name, BASE, job.rect(SCENE, name), feather=14)
