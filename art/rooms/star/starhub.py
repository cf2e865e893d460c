"""The star room as its hub sees it: the wheel on the left wall is the close-up's own wheel, built
by the same code and set where the hub shows it, rather than a plainer wheel of its own.

From the door the wheel keeps what never changes (the gilt plate, the face and its gold stars,
the ring, the ten sleeves with their knobs, the release button's mount and the push hub in the
middle) and leaves out what the player changes close to: no symbol shows in the face, no bar lies
across it and the pointer is not drawn. The sleeves' slots and the face sit in shade, too small
from here to say whether a bar lies out in them or a symbol burns; a faint sheen of starlight on
the face keeps it from reading as plainly dark."""

import bpy

from kit.blender import *
from starset import PANEL_U, PANEL_Z, Room
from starwheelset import CENTRE, WheelRoom

SCALE = 1.05  # the hub's wheel is a little larger than the close-up's (the hub's touch area)


class HubRoom(Room):
    def wheel(self):
        near = WheelRoom.__new__(WheelRoom)
        near.job, near.s, near.left, near.objects, near.symbol = self.job, self.s, self.left, {}, 0
        before = set(bpy.data.objects)
        WheelRoom.wheel(near)
        glyphs = set(near.symbols.values())
        made = [ob for ob in bpy.data.objects if ob not in before and ob not in glyphs]
        for ob in glyphs:
            bpy.data.objects.remove(ob)
        # the push hub in the middle, a brass boss (the close-up lays it as a picture of its own)
        k = near.k(0.09)
        c = near.at(*CENTRE, 0.09)
        boss = build("wheel hub", mat.brass(), [tube([c + (0, 0.02, 0), c + (0, -0.02, 0), c + (0, -0.03, 0)],
                                                     (44 * k, 42 * k, 30 * k), 40, 1, 1.1)])
        self.left.hang(boss)
        made.append(boss)
        # move the close-up's wheel from its own place on the wall to the hub's, a little larger
        cu, _, cz = near.at(*CENTRE, 0)
        self.shift = (self.left.length - PANEL_U - SCALE * cu, PANEL_Z - SCALE * cz)
        for ob in made:
            if ob.parent is None:
                ob.location = tuple(self.left.world(*self.shift, 0))
                ob.scale = (SCALE,) * 3
        self.objects["wheel"] = near.objects["wheel"]
        # the face's faint sheen of starlight
        light(tuple(self.left.world(*self.place(near.at(*CENTRE, 0.08)))), (0.6, 0.74, 1.0), 0.3, 0.2, haze=0.35)

    def place(self, p):
        """The hub's wall coordinates (u, z, out) of close-up wall point p (u, -out, z)."""
        return (self.shift[0] + SCALE * p[0], self.shift[1] + SCALE * p[2], -SCALE * p[1])
