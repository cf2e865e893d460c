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
    if "ball" in room.objects:
        keep_glow_within(room.objects["ball"], job.rect(SCENE, "stairsstatueorbtaken.jpg"))
    set_ = dict(statue=statue, medallion=med, ring=ring_ob, room=room)
    if bracelet:
        set_["bracelet"] = hang_bracelet(job, statue)
    # The moon from the window behind and above; a soft cold fill from the room's doorway, low,
    # so the hands' undersides and the medallion read.
    light(room.ball_at + vec(0.3, -1.6, -0.3), (0.62, 0.72, 1.0), 12, 0.6)
    return set_


def keep_glow_within(ball, rect, inset=18):
    """Lets the ball's red light die away short of anything seen outside the picture of the empty
    hands (less its feathered edge), so that once the ball is taken that picture takes all of its
    light away with it. The eye still sees the ball at full glow."""
    bpy.context.view_layer.update()
    graph = bpy.context.evaluated_depsgraph_get()
    x0, y0, x1, y1 = rect.box
    centre, radius = np.array(ball.location), max(ball.dimensions) / 2
    ball.hide_viewport = True  # the rays look past the ball at what lies about it
    bpy.context.view_layer.update()
    near = np.inf
    for x in np.arange(0, 1137, 8.0):
        for y in np.arange(0, 641, 8.0):
            if x0 + inset < x < x1 - inset and y0 + inset < y < y1 - inset:
                continue
            hit, p, *_ = bpy.context.scene.ray_cast(graph, Vector(VIEW.pos), Vector(VIEW.ray(x, y)))
            if hit:
                near = min(near, np.linalg.norm(np.array(p) - centre))
    ball.hide_viewport = False
    reach = max(near - radius, radius * 0.5)
    for m in ball.data.materials:
        nodes, links = m.node_tree.nodes, m.node_tree.links
        glass = next(n for n in nodes if n.type == "BSDF_PRINCIPLED")
        full = glass.inputs["Emission Strength"].default_value
        path = nodes.new("ShaderNodeLightPath")
        fade = nodes.new("ShaderNodeMapRange")
        fade.interpolation_type = "SMOOTHSTEP"
        for name, value in (("From Min", 0.55 * reach), ("From Max", reach), ("To Min", 2.2 * full), ("To Max", 0.0)):
            fade.inputs[name].default_value = value
        links.new(path.outputs["Ray Length"], fade.inputs["Value"])
        seen = nodes.new("ShaderNodeMix")
        seen.data_type = "FLOAT"
        links.new(path.outputs["Is Camera Ray"], seen.inputs["Factor"])
        links.new(fade.outputs["Result"], seen.inputs["A"])
        seen.inputs["B"].default_value = full
        links.new(seen.outputs["Result"], glass.inputs["Emission Strength"])
    print(f"ball's light reaches {reach:.3f} (nearest surface outside {near:.3f}, ball {radius:.3f})")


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
