"""The corner of the chained stone: the last prisoner's bones, and the stone that four hammer blows
split to free the hook."""

from cellset import Cell, State, bones_camera, CORNER_YAW
from kit.blender import *

SCENE = "cellbones"
# The scene is being written; until it draws its pictures these are the design's rectangles.
STONE_CRACKED = (780, 206, 308, 272)
STONE_SPLIT = (856, 266, 560, 400)
HAMMER = (563, 210, 178, 318)


def bones_set(job, state=State()):
    view = bones_camera().use()
    set_ = Cell(job, state)
    light(set_.rock + (0.1, -1.6, 0.9), MOON, 48, 0.2, set_.rock + (-0.2, 0.2, 0), 60)
    return set_, view


@picture("cellbones.jpg", scene=SCENE, emitters="cell")
def cellbones(job):
    set_, view = bones_set(job)
    areas = job.areas(SCENE) or [Rect(412, 266, 381, 358), Rect(767, 266, 313, 358)]
    view.expect(set_.objects["bones"], areas[0])
    view.expect(set_.objects["rock"], areas[1])
    background(job, "cellbones.jpg")


@picture(
    "cellstonebroken{1-4}.jpg", "hooktaken.jpg", scene=SCENE, emitters="cell", kind="patch", base="cellbones.jpg"
)
def stone(job):
    for blow in range(1, 5):
        reset()
        bones_set(job, State(stone=blow))
        name = f"cellstonebroken{blow}.jpg"
        patch(
            job,
            name,
            "cellbones.jpg",
            job.rect(SCENE, name, STONE_CRACKED if blow < 4 else STONE_SPLIT),
        )
    reset()
    bones_set(job, State(stone=4, hook_taken=True))
    patch(job, "hooktaken.jpg", "cellbones.jpg", job.rect(SCENE, "hooktaken.jpg", STONE_SPLIT))


@picture("cellhammeruse.png", scene=SCENE, emitters="cell", kind="sprite")
def hammer_in_hand(job):
    """The hammer raised for a blow, upright: the game turns it about the end of its handle (10 %
    from the left, 90 % from the top of the picture) to bring the head down on the stone."""
    rect = job.rect(SCENE, "cellhammeruse.png", HAMMER)
    view = Camera((0, -1.5, 0.2), 0, 0, 1200, size=(rect.w, rect.h)).use()
    tool = hammer()
    # Handle down, the head's length across the picture, the whole leaning 20 degrees to the right
    # so that the handle's end sits at the anchor and the head near the top right.
    upright = Matrix(((0, 1, 0), (0, 0, 1), (1, 0, 0)))
    tool.matrix_world = (Matrix.Rotation(np.radians(20), 3, "Y") @ upright).to_4x4()
    plane = dict(origin=(0, 0, 0), normal=(0, 1, 0))
    view.fit(tool, Rect(rect.w * 0.55, rect.h * 0.5, rect.w * 0.86, rect.h * 0.94), 0.97, **plane)
    end = np.array(tool.matrix_world @ Vector((-0.29, 0, 0)))
    anchor = view.hit(rect.w * 0.1, rect.h * 0.9, **plane)
    tool.location += Vector(anchor - view.hit(*view.project(end), **plane))
    bpy.context.view_layer.update()
    end = np.array(tool.matrix_world @ Vector((-0.29, 0, 0)))
    print("KIT handle end at", view.project(end).round(), "anchor", (rect.w * 0.1, rect.h * 0.9))
    icon_rig(1.3)
    light((0.8, -0.6, 0.6), TORCH, 30, 0.2)
    sprite(job, "cellhammeruse.png", size=job.pixels((rect.w, rect.h)))
