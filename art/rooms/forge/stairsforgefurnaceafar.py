"""The far side of the forge: the jar's shelf and the steam pipe's nozzle at the upper left, the
furnace in the middle, the rune plate above its shoulder, the window and the tile platform on the
right. The jar is a picture of its own, so that it can fall; its pieces lie on the bench below the
shelf once it has. The plate's other faces and the scroll in the window lie over the picture."""

from forgeset import HUB, JAR_AT, PLATE_AT, PLATFORM_AT, D, Forge, State, backed
from kit.blender import *

SCENE = "stairsforgefurnaceafar"
BASE = "stairsforgefurnaceafar.jpg"


def far_camera():
    """Nearer the back wall, a little to the right: the plate's middle and the jar's foot where
    the far view's pictures have them."""
    plate = HUB.hit(*PLATE_AT, (0, D - 0.05, 0), (0, 1, 0))
    foot = HUB.hit(*JAR_AT, (0, D - 0.3, 0), (0, 1, 0))
    stage = HUB.hit(*PLATFORM_AT, (0, 0, 0.27))
    best = None
    for pitch in np.arange(-24, 4, 1.0):
        view = Camera((0, 0, 1.75), 0, pitch, 760).frame(plate, (652, 138), foot, (318, 158), 4.5)
        miss = (abs(view.project(foot) - (318, 158)).max() + abs(view.project(plate) - (652, 138)).max()
                + 0.3 * abs(view.project(stage) - (823, 405)).max())
        if best is None or miss < best[0]:
            best = (miss, view)
    return best[1]


FAR = far_camera()


def forge(job, **state):
    reset()
    FAR.use()
    return Forge(job, State(**state), FAR)


@picture("stairsforgefurnaceafar.jpg", scene=SCENE)
def furnaceafar(job):
    forge(job)
    background(job, BASE)


@picture("forgesymbols2afar.jpg", "forgesymbols3afar.jpg", scene=SCENE, kind="patch", base=BASE)
def faces(job):
    for face in (2, 3):
        set_ = forge(job, face=face)
        name = f"forgesymbols{face}afar.jpg"
        FAR.expect(set_.objects["plate"], job.rect(SCENE, name))
        patch(job, name, BASE, job.rect(SCENE, name))


@picture("scrollplacedafar.jpg", scene=SCENE, kind="patch", base=BASE)
def scrollplaced(job):
    set_ = forge(job, scroll=True)
    name = "scrollplacedafar.jpg"
    # From here the scroll is seen hanging a little lower over the window than the hub has it.
    sc, rect = set_.objects["scroll"], job.rect(SCENE, name)
    sc.location.y = D - 0.4  # out over the sill
    FAR.fit(sc, rect.grown(-12), 0.97, origin=(0, D - 0.4, 0), normal=(0, 1, 0))
    FAR.expect(sc, rect)
    backed(sc)
    patch(job, name, BASE, job.rect(SCENE, name), feather=10)


@picture("vasebroken.jpg", "vasebrokentaken.jpg", scene=SCENE, kind="patch", base=BASE)
def pieces(job):
    """The jar in pieces on the bench and the floor before it, with the loose shard in front;
    and the same without the shard, once it has been taken."""
    for name, shard in (("vasebroken.jpg", True), ("vasebrokentaken.jpg", False)):
        set_ = forge(job, jar="broken", shard=shard)
        FAR.expect(set_.objects["pieces"], job.rect(SCENE, name))
        patch(job, name, BASE, job.rect(SCENE, name), feather=10)


@picture("forgevase.png", scene=SCENE, kind="sprite")
def jar(job):
    """The jar alone on a clear ground, lit as it stands on its shelf, seen from the far view's
    eye turned onto it: the picture the steam knocks off the shelf."""
    set_ = forge(job, jar="shelf")
    ob = set_.objects["jar"]
    ob.scale = (0.74,) * 3  # the far view's jar is drawn a little smaller than it stands
    bpy.context.view_layer.update()
    rect = job.rect(SCENE, "forgevase.png")
    FAR.expect(ob, rect)
    # Turned onto the middle of the jar's picture, so that the jar stands where the game draws it.
    d = FAR.ray(rect.x, rect.y)
    yaw = np.degrees(np.arctan2(d[0], d[1]))
    pitch = np.degrees(np.arcsin(d[2]))
    for o in bpy.context.scene.objects:
        if o.type == "MESH" and o.name not in ("jar",) and o.parent is None:
            o.visible_camera = False
    Camera(FAR.pos, yaw, pitch, FAR.focal, size=rect.size).use()
    sprite(job, "forgevase.png", exposure=0.8)  # without the frame's vignette it would stand out
