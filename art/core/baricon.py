"""The item icons of the bar: drawn as every icon is (the thing turned to show its outline, seen from
above, lit by the shared icon rig, on a clear ground), but fitted to the slot's opening rather than
to the whole icon, so that no part of the thing stands out over the slot's frame.

    bar_icon(job, name, thing, rotation, fill=0.9, warm=1.0, exposure=1.0, girth=1.0)
    SIZE, SLOT                          the icon's picture, and the opening on it

The icon is 90 x 98 units in the widescreen class (drawn at twice that), 78 x 85 on the iPhone 4
and 70 x 76 on the iPad, centred on its slot. The slot's opening is the bar's well (76 x 72 on the
1118 x 94 bar, scaled with the bar) within the select frame's ring (its inner edge 8 units inside
the 92 x 98 frame, which stands 2 units lower). With 2 units to spare on every side, the opening
common to the three classes is 0.75 of the icon's width and 0.63 of its height, about its centre.
tests/unit/icons_test.cpp measures every finished icon against the same opening.
"""

from kit.layout import Rect
from kit.blender.lights import icon_rig
from kit.blender.mesh import put
from kit.blender.output import sprite
from kit.blender.stage import Camera

SIZE = (180, 196)  # twice the widescreen icon's 90 x 98
OPENING = (0.75, 0.63)  # of the icon's width and height, centred
# The opening on the icon's picture: the rectangle a hand-drawn icon fits its thing into.
SLOT = Rect(SIZE[0] / 2, SIZE[1] / 2, SIZE[0] * OPENING[0], SIZE[1] * OPENING[1])


def bar_icon(job, name, thing, rotation, fill=0.9, *, warm=1.0, exposure=1.0, girth=1.0):
    """`thing` turned by `rotation` (degrees), its outline filling `fill` of the slot's opening.
    `warm` strengthens the rig's warm key, `exposure` brightens the picture, and `girth` thickens
    a long thin thing across its length, so that it reads in the bar."""
    view = Camera((0, 0, 1.2), pitch=-90, focal=500, size=SIZE).use()
    ob = put(thing, (0, 0, 0), rotation)
    if girth != 1.0:
        ob.scale = (1, girth, girth)
    view.fit(ob, SLOT, fill)
    view.expect(ob, SLOT)
    icon_rig(warm)
    sprite(job, name, exposure=exposure)
