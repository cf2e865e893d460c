"""The tree room seen whole, and from afar what the player has done in it."""

from kit.blender.overlay import room_sprite
from treeset import TreeRoom, State, VIEW, ray_sprite, forget_materials
from kit.blender import *

SCENE = "treeroom"


def room(job, **state):
    forget_materials()
    VIEW.use()
    return TreeRoom(job, State(**state))


def cut(job, name, **state):
    room(job, **state)
    patch(job, name, "treeroom.jpg", job.rect(SCENE, name))


@picture("treeroom.jpg", scene=SCENE, emitters=True)
def treeroom(job):
    set_ = room(job)
    VIEW.expect(set_.objects["cage"], set_.cage_area)
    VIEW.expect(set_.objects["bird box"], set_.bird_area)
    background(job, "treeroom.jpg")


def cauldron_on_ledge(job):
    cut(job, "cauldronontop.jpg", cauldron=True)


def cage_open(job):
    cut(job, "boxrevealpotionafar.jpg", left_shield=True, right_shield=True, cage_open=True)


def cage_empty(job):
    cut(job, "boxrevealtakenafar.jpg", left_shield=True, right_shield=True, cage_open=True, flask=False)


def left_shield(job):
    cut(job, "treeshieldleftplacedafar.jpg", left_shield=True)


def right_shield(job):
    cut(job, "treeshieldrightplacedafar.jpg", right_shield=True)


def box_open(job):
    cut(job, "birdboxopenafar.jpg", box_open=True)


def axe_stuck(job):
    cut(job, "axestuckafar.jpg", axe=True)


def chandelier_fallen(job):
    cut(job, "chandelierfallenafar.jpg", fallen=True)


@picture("treechandelier.png", "treeropeafar.png", scene=SCENE, kind="patch", base="treeroom.jpg", emitters=True)
def chandelier_and_rope(job):
    """The chandelier over the door, each candle right under the flame the room burns on it, and
    the rope that holds it (both go when the rope is cut)."""
    set_ = room(job, chandelier=True)
    room_sprite(job, "treechandelier.png", job.rect(SCENE, "treechandelier.png"), [set_.objects["chandelier"]])
    rope = [o for o in bpy.context.scene.objects if o.name.startswith(("rope", "knot"))]
    room_sprite(job, "treeropeafar.png", job.rect(SCENE, "treeropeafar.png"), rope)


def rays(job):
    set_ = room(job)
    for side in ("left", "right"):
        slot = set_.objects[side + " slot"]
        a = VIEW.project(np.array(slot.matrix_world.translation))
        b = VIEW.project(set_.gems[side])
        name = f"tree{side}ray.png"
        print("KIT ray", side, a.round(), b.round())
        ray_sprite(job, name, job.rect(SCENE, name), a, b)


def falling_pot(job):
    """The pot tumbling from the ledge; the game turns and moves it."""
    rect = job.rect(SCENE, "cauldronfall.png")
    view = Camera((0, -3, 0.2), 0, -3, 900, size=(rect.w, rect.h)).use()
    pot = cauldron_model()
    view.fit(put(pot, (0, 0, 0), (0, 0, 20)), Rect(rect.w / 2, rect.h / 2, rect.w, rect.h), 0.92,
             origin=(0, 0, 0), normal=(0, 1, 0))
    icon_rig(1.2)
    sprite(job, "cauldronfall.png", size=job.pixels((rect.w, rect.h)))


@picture("treeleftpos{2-4}afar.jpg", "treerightpos{2-4}afar.jpg", scene=SCENE, kind="patch", base="treeroom.jpg", emitters=True)
def discs_afar(job):
    """The door's drums from afar at their other three positions (the room's picture has both at
    the first)."""
    set_ = room(job)
    for side in ("left", "right"):
        drum = set_.objects[side + " disc"]
        rest = drum.rotation_euler[2]
        rect = job.rect(SCENE, f"tree{side}pos2afar.jpg")
        for position in (2, 3, 4):
            drum.rotation_euler[2] = rest + np.radians(90 * (position - 1))
            bpy.context.view_layer.update()
            patch(job, f"tree{side}pos{position}afar.jpg", "treeroom.jpg", rect, 6)
        drum.rotation_euler[2] = rest


def cauldron_model():
    from treeset import cauldron
    return cauldron()


def spear_clip(job):
    """The spear comes up from below, strikes the pot and tips it off the ledge (the falling pot
    takes over from the last frame)."""
    from treeset import spear
    set_ = room(job, cauldron=True)
    pot = set_.objects["cauldron"]
    rect = job.rect(SCENE, "cauldronspearanim1.jpg")
    home = pot.matrix_world.copy()
    lip = np.array(home @ Vector((0.05, -0.05, 0.2)))
    sp = spear()
    rise = (0.9, 0.6, 0.35, 0.15, 0.02, 0.0, 0.05, 0.2, 0.5)
    tip = (0, 0, 0, 0, 0.15, 0.45, 0.8, 1.0, 1.0)
    direction = unit(vec(0.25, -0.5, 1.0))
    for i in range(9):
        sp.matrix_world = Matrix.Translation(Vector(lip - direction * (0.05 + 1.6 * rise[i]))) @ \
            Matrix(along(direction)).to_4x4() @ Matrix.Rotation(np.radians(90), 4, "Y")
        turn = Matrix.Translation(Vector(lip)) @ Matrix.Rotation(np.radians(-70 * min(tip[i], 1)), 4, Vector(unit(np.cross(direction, (0, 0, 1))))) @ Matrix.Translation(-Vector(lip))
        pot.matrix_world = turn @ Matrix.Translation((0.12 * tip[i], 0, 0.05 * tip[i])) @ home
        if i >= 7:
            # Over the ledge's edge, on its way to where the falling pot's picture takes over.
            seen = VIEW.project(np.array(pot.matrix_world.translation))
            fall = job.rect(SCENE, "cauldronfall.png")  # where the game first shows it
            want = seen + (np.array((fall.x, fall.y)) - seen) * (0.6 if i == 7 else 1.0)
            plane = dict(origin=np.array(pot.matrix_world.translation), normal=(0, 1, 0))
            shift = VIEW.hit(*want, **plane) - VIEW.hit(*seen, **plane)
            pot.matrix_world = Matrix.Translation(Vector(shift)) @ pot.matrix_world
        pot.hide_render = False
        bpy.context.view_layer.update()
        patch(job, f"cauldronspearanim{i + 1}.jpg", "treeroom.jpg", rect)


@picture("cauldronontop.jpg", "boxrevealpotionafar.jpg", "boxrevealtakenafar.jpg", "treeshieldleftplacedafar.jpg", "treeshieldrightplacedafar.jpg", "birdboxopenafar.jpg", "axestuckafar.jpg", "chandelierfallenafar.jpg", "treeleftray.png", "treerightray.png", "cauldronfall.png", "cauldronspearanim{1-9}.jpg",
         scene=SCENE, kind="patch", base="treeroom.jpg", emitters=True)
def afar(job):
    """Everything drawn over the room's picture, in one run: patches, sprites and the spear's clip."""
    for make in (cauldron_on_ledge, cage_open, cage_empty, left_shield, right_shield, box_open, axe_stuck, chandelier_fallen, rays, falling_pot, spear_clip,):
        reset()
        make(job)
