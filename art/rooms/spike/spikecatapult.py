"""The catapult close up, and the wheel on its crank.

The hall's own catapult, seen from above, in front and to its right: the windlass drum sits at the
front under the padded crossbar, as the hall shows it, and from here its bare crank axle stands out
toward the eye at the lower left, where the wheel goes. The arm leans forward at rest with its
bucket high on the right; drawn, it swings back over the frame to the upper left. Behind it the
corner of the hall's back and left walls, an old barrel with the shovel leaning on it, a torch on
the back wall and the cool light of the vent."""

from mathutils import Matrix, Vector

from kit.blender import *
from kit.blender.overlay import room_sprite
from rooms.dragon.torchfire import burn
from spikeset import DAMP, catapult, damp, handwheel, large_stone, own_caches, seep, shovel

SCENE = "spikecatapult"
BASE = "spikecatapult.jpg"
CRANK_AT = (408, 450)  # where the wheel sits on the crank
BUCKET_AT = (604, 168)  # the bucket's cup at rest; the thrown stone shows above and right of it
BACK_Y, LEFT_X = 1.35, -2.3  # the hall's back wall and left wall behind the catapult
DRAWS = 8  # the arm's crank positions: 1 at rest, 8 fully drawn


def cup_centre(cat):
    """The middle of the bucket's cup, in the world."""
    bpy.context.view_layer.update()
    b = next(o for o in cat.children if o.name.startswith("bucket"))
    return world_points(b).mean(0)


def catapult_set(job, draw=0.0, rope=False, with_shovel=False):
    """The close-up in one state; returns the things that are checked against the layout."""
    reset()
    own_caches()
    objects = {}
    cat, axle, moving = catapult(draw, rope, False)
    # The camera is framed on the machine at rest, so that every state is seen alike.
    rest, _, _ = catapult(0.0, False, False, seed=41)
    cup = cup_centre(rest)
    for o in [*rest.children_recursive, rest]:
        bpy.data.objects.remove(o, do_unlink=True)
    view = Camera((0, 0, 0), yaw=-47, pitch=-32, focal=600).frame(axle, CRANK_AT, cup, BUCKET_AT, 2.7).use()
    objects["catapult"], objects["axle"], objects["moving"] = cat, axle, moving
    # the corner of the hall behind it, and the damp floor
    back = Wall((LEFT_X, BACK_Y), (6.0, BACK_Y), 5.0, 61)
    left = Wall((LEFT_X, -6.0), (LEFT_X, BACK_Y), 5.0, 62)
    for w in (back.build(depth=0.4), left.build(depth=0.4)):
        damp(w, seep)
    fl = flagstones(LEFT_X, -5.0, 6.0, BACK_Y + 0.05, 63)
    damp(fl, lambda p: np.outer(0.8 + 0.2 * noise(p, 0.8, 2), DAMP) ** 0.6)
    # the old barrel in the corner, and the shovel leaning on it
    bar = barrel(0.3, 0.8, 93)
    put(bar, view.hit(150, 505), (0, 0, 20))
    if with_shovel:
        # blade down and square to the eye, the haft leaning left on the barrel's rim
        s = shovel()  # its middle at the origin
        foot = view.hit(264, 474)
        face = np.arctan2(*(view.pos - foot)[1::-1])
        s.matrix_world = (Matrix.Translation(Vector(foot + vec(0, 0, 0.65))) @ Matrix.Rotation(face, 4, "Z")
                          @ Matrix.Rotation(np.radians(-12), 4, "X") @ Matrix.Rotation(np.radians(90), 4, "Y")
                          @ Matrix.Scale(1.31, 4))
        objects["shovel"] = s
        w = world_points(s)
        print("KIT shovel grip", view.project(w[w[:, 2].argmax()]).round(), "blade", view.project(w[w[:, 2].argmin()]).round())
    # a torch on the back wall right of the catapult, the vent's cool light from high on the left
    u, z = back.at(view, 905, 150)
    objects["torch"] = back.hang(torch(120), u, z, 0.26)
    light(back.world(u, z + 0.3, 0.6), (1, 0.6, 0.32), 70, 0.2, haze=0.6)
    vent = left.world(left.length - 1.6, 4.0, 0.3)
    aim = vec(0.2, 0.0, 1.0)
    light(vent + unit(vent - aim) * 7, (0.38, 0.58, 1), 12000, 0.08, aim, 14, haze=2)
    light(vec(-1.2, -1.5, 3.0), (0.42, 0.58, 1), 45, 1.0)
    light(view.pos + vec(0.6, -0.2, 1.0), (1, 0.72, 0.5), 80, 0.8)  # the hall's torchlight behind the eye
    light(vec(1.6, 0.4, 0.7), (1, 0.58, 0.3), 18, 0.3)
    light(view.hit(330, 540) + vec(0, 0, 0.9), (1, 0.66, 0.4), 30, 0.4)  # torchlight across the barrel
    objects["view"] = view
    return objects


@picture("spikecatapult.jpg", scene=SCENE)
def spikecatapult(job):
    ob = catapult_set(job)
    # No flame of the room's own burns on the torch, so the picture carries it. Only the frame
    # shows that torch: the clips and patches lie clear of it.
    burn(ob["torch"], size=0.26)
    view = ob["view"]
    print("KIT crank axle at", view.project(ob["axle"]).round(), "wants", CRANK_AT)
    for part in ob["moving"]:
        view.expect(part, job.rect(SCENE, "catapultanim1.jpg"))
    background(job, BASE)


@picture("shovelpickup.jpg", scene=SCENE, kind="patch", base=BASE)
def shovelpickup(job):
    ob = catapult_set(job, with_shovel=True)
    rect = job.rect(SCENE, "shovelpickup.jpg")
    ob["view"].expect(ob["shovel"], Rect(rect.x - 10, rect.y, rect.w - 20, rect.h))  # left of x 280
    patch(job, "shovelpickup.jpg", BASE, rect, feather=6)


def dull_cup(cat):
    """Swung back, the bucket turns its side to the vent, whose cold light glanced off the wet
    wood as a blue-grey lump, as if a stone lay in it before one is loaded: drawn, its wood is
    dry, matt and warm, so that the bucket reads as an empty wooden cup."""
    b = next(o for o in cat.children if o.name.startswith("bucket"))
    for i, m in enumerate(b.data.materials):
        m = b.data.materials[i] = m.copy()
        for n in m.node_tree.nodes:
            if n.type == "BSDF_PRINCIPLED":
                n.inputs["Specular"].default_value = 0.04
                n.inputs["Roughness"].default_value = 0.95
                for l in list(n.inputs["Roughness"].links):
                    m.node_tree.links.remove(l)
                # Warmer wood, so that where the vent's light falls on the cup it reads as brown
                # staves, not grey stone.
                grain = n.inputs["Base Color"].links[0].from_socket
                inner = m.node_tree.nodes.new("ShaderNodeMixRGB")
                inner.blend_type = "MULTIPLY"
                inner.inputs["Fac"].default_value = 1.0
                inner.inputs["Color2"].default_value = (0.95, 0.78, 0.6, 1)
                m.node_tree.links.new(grain, inner.inputs["Color1"])
                m.node_tree.links.new(inner.outputs["Color"], n.inputs["Base Color"])


@picture("catapultanim{1-8}.jpg", scene=SCENE, kind="clip", base=BASE)
def arm(job):
    """The roped arm at each crank position, from rest to fully drawn."""
    rect = job.rect(SCENE, "catapultanim1.jpg")
    for k in range(DRAWS):
        ob = catapult_set(job, draw=k / (DRAWS - 1), rope=True)
        if k:
            dull_cup(ob["catapult"])
        for part in ob["moving"]:
            ob["view"].expect(part, rect)
        patch(job, f"catapultanim{k + 1}.jpg", BASE, rect, feather=5)


@picture("catapultstone.png", scene=SCENE, kind="sprite")
def stone(job):
    """The large stone in flight, at twice its 76 x 56."""
    reset()
    size = (152, 112)
    view = Camera((0, -1.0, 0), pitch=0, focal=560, size=size).use()
    st = put(build("largestone", mat.stone(), [large_stone()]), (0, 0, 0), (20, 0, 30))
    view.fit(st, Rect(size[0] / 2, size[1] / 2, *size), 0.94, origin=(0, 0, 0), normal=(0, 1, 0))
    # Lit as the bucket's close-up lights it, the hall's torchlight warm on it and the vent's cold
    # light only at its edge, so that it flies off the same tan stone that was loaded.
    light((0.8, -0.8, 0.9), (1, 0.74, 0.52), 50, 0.3)
    light((-0.9, 0.2, 0.5), (0.42, 0.6, 1), 12, 0.3)
    light((0.2, -1.2, 0.4), (1, 0.8, 0.6), 10, 0.6)
    sprite(job, "catapultstone.png", exposure=2.2)


@picture("turnwheelanim{1-5}.png", scene=SCENE, kind="patch", base=BASE)
def wheel(job):
    """The wheel fitted on the crank's axle, as this camera sees it and lit as the frame is, on a
    clear ground: five frames of a third of a turn (one handle on to the next), so that the sixth,
    the first again, follows the fifth without a jump."""
    rect = job.rect(SCENE, "turnwheelanim1.png")
    ob = catapult_set(job)
    for k in range(5):
        w = handwheel(0.22, 6, 120 * k / 5)
        put(w, ob["axle"] + (0, 0.02, 0))
        bpy.context.view_layer.update()
        if k == 0:
            ob["view"].expect(w, rect)
        room_sprite(job, f"turnwheelanim{k + 1}.png", rect, [w])
        bpy.data.objects.remove(w, do_unlink=True)
