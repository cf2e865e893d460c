"""The item icons' one way of being drawn: the thing turned to show its outline at once, fitted to
the frame from above and lit by the shared icon rig, on a clear ground.

    icon(job, name, thing, rotation, fill=0.9, warm=1.0, exposure=1.0, girth=1.0, size=SIZE)
    SIZE                                the bar's icon at twice its 90 x 98

Imported on its own (`from kit.blender.icon import icon`), not by the package: each module the
package brings in counts for every Blender picture's freshness.
"""

from kit.layout import Rect
from .lights import icon_rig
from .mesh import put
from .output import sprite
from .stage import Camera

SIZE = (180, 196)  # twice the bar's 90 x 98


def icon(job, name, thing, rotation, fill=0.9, *, warm=1.0, exposure=1.0, girth=1.0, size=SIZE):
    """`thing` turned by `rotation` (degrees) and filling `fill` of a frame `size` pixels wide
    and high. `warm` strengthens the rig's warm key, `exposure` brightens the picture, and
    `girth` thickens a long thin thing across its length, so that it reads in the bar."""
    view = Camera((0, 0, 1.2), pitch=-90, focal=500, size=size).use()
    ob = put(thing, (0, 0, 0), rotation)
    if girth != 1.0:
        ob.scale = (1, girth, girth)
    view.fit(ob, Rect(size[0] / 2, size[1] / 2, *size), fill)
    icon_rig(warm)
    sprite(job, name, exposure=exposure)
