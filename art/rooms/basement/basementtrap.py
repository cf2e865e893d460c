"""The bear trap lying by the cannon, as the room sees it from afar."""

from basementset import Hub, State, VIEW, bear_trap
from kit.blender import *

SCENE = "basement"
# The room as the room's picture holds it (see basement), with the trap on the floor.
AS_ROOM = dict(cannon_right=True, anvil_right=True, pipe=True, trap_by_cannon=True, bow_by_door=False)


@picture("beartrapafar.jpg", scene="basement", kind="patch", base="basement.jpg")
def trap_by_cannon(job):
    """On the floor by the cannon, where the bar does not cover it, in bright steel with a lamp's
    gleam on it, so that it catches the eye from across the room."""
    name = "beartrapafar.jpg"
    rect = job.rect(SCENE, name)
    reset()
    VIEW.use()
    set_ = Hub(job, State(**AS_ROOM))
    old = set_.objects["trap"]
    for o in [*old.children_recursive, old]:
        bpy.data.objects.remove(o)
    t = put(bear_trap(False, 0.0), VIEW.hit(rect.x - 2, rect.y - 10), (0, 0, 12))
    for o in [o for o in t.children if o.name.startswith("beartrap")]:
        o.data.materials[0] = mat.plain(0.3, 0.85)
    bpy.context.view_layer.update()
    VIEW.fit(t, Rect(rect.x - 2, rect.y - 15, rect.w - 16, 40), 0.94)
    VIEW.expect(t, rect)
    at = vec(*t.matrix_world.translation)
    light(at + (0.4, -0.9, 1.5), (1, 0.86, 0.66), 220, 0.1, at=at, cone=18)
    patch(job, name, "basement.jpg", rect)
