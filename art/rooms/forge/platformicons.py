"""The arrowhead's icon, when it is first picked up from the forge's platform: the dial's own
model, lit by the shared icon rig."""

import os
import sys

from kit.blender import *
from core.baricon import SIZE, SLOT

sys.path.append(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "stairs"))
from rooms.stairs.sundialset import arrowhead_form  # noqa: E402


def arrowheadui(job):
    view = Camera((0, 0, 1.2), pitch=-90, focal=500, size=SIZE).use()
    # Lying on its face, a little tipped toward the player, its point up.
    head = arrowhead_form()
    # Worked iron gone a little rusty: the rig's key would glaze a polished face grey.
    head.data.materials[0] = mat.iron(0.4)
    put(head, (0, 0, 0), (-72, 0, -12))
    whole = SLOT
    for _ in range(3):
        bpy.context.view_layer.update()
        view.fit(head, whole, 0.88)
    bpy.context.view_layer.update()
    view.expect(head, whole)
    icon_rig()
    sprite(job, "arrowheadui.png")
