"""The stairs hall as the hall and its corners show it: the shared set with its torches under the
flames the game burns in the hall, and its two doorways opening on passages that plainly go on.

From the hall the great stair is the way we came down; the ways on are the two doorways on the
landings. A passage that turned on its far side showed the hall only its lit end wall, a niche;
these turn outward, on the side the hall looks at through the doorway, and the light of the room
beyond falls out of the turn across the passage floor.
"""

import stairsset
from kit.blender import *
from kit.emitters import emitters
from stairsset import BACK, COLD, EMBER, LANDING_H, SIDE, warm_object

SCENE = "stairsroom"  # the hall, whose torch flames every view of it keeps


class Hall(stairsset.Hall):
    def __init__(self, job, *args, **kwargs):
        # The set places its torches and their scorch marks from FLAMES: the hall's own flames,
        # left then right, where the game burns them.
        fires = sorted((e for e in emitters(job, SCENE) if "fire" in e.types), key=lambda e: e.x)
        stairsset.FLAMES = {e.name: e.centre for e in fires}
        super().__init__(job, *args, **kwargs)


    def beyond(self, doors):
        """What the two doorways open on: a passage that turns outward at its far end, the forge's
        embers spilling out of the turn on the left, the statue room's cold light on the right.
        Each turns on the side the hall sees, so its light shows the way going on beyond the
        doorway, where a lit back wall alone read as a shallow niche."""
        for k, (o, colour, seed) in enumerate(((doors[0], EMBER, 80), (doors[1], COLD, 90))):
            x = o.mid - SIDE
            y0, y1 = BACK + 0.25, BACK + 3.2
            half = (o.u1 - o.u0) / 2 + 0.1
            top = flagstones(x - half, y0, x + half, y1, seed)
            top.location.z = LANDING_H
            walls = [Wall((x - half, y0), (x - half, y1), 3.2, seed + 1),
                     Wall((x + half, y1), (x + half, y0), 3.2, seed + 2),
                     Wall((x - half, y1), (x + half, y1), 3.2, seed + 3)]
            out = -1 if k == 0 else 1  # the way the passage turns: away from the hall's middle
            run = y1 - y0
            turn_w, reach = 1.3, 2.2  # the turn's opening along the side wall, and how far it goes
            # The outer side wall, which the hall looks at through the doorway, opens near its end.
            turn = Arch(run - 0.1 - turn_w, run - 0.1, 0.0, 2.3, 0.3, 0.2) if k == 0 else Arch(0.1, 0.1 + turn_w, 0.0, 2.3, 0.3, 0.2)
            built = []
            for i, w in enumerate(walls):
                opening = i == (0 if k == 0 else 1)
                ob = w.build(turn) if opening else w.build()
                ob.location.z = LANDING_H
                warm_object(ob, 0.8)
                built.append(ob)
            # The turn: a short passage running out sideways behind the side wall.
            xe = x + out * half
            xf = xe + out * reach
            ya = y1 - 0.2 - turn_w
            lo, hi = sorted((xe, xf))
            side_floor = flagstones(lo, ya, hi, y1, seed + 4)
            side_floor.location.z = LANDING_H
            if k == 0:
                side_walls = [Wall((xe, ya), (xf, ya), 3.2, seed + 5), Wall((xf, y1), (xe, y1), 3.2, seed + 6),
                              Wall((xf, ya), (xf, y1), 3.2, seed + 7)]
            else:
                side_walls = [Wall((xf, ya), (xe, ya), 3.2, seed + 5), Wall((xe, y1), (xf, y1), 3.2, seed + 6),
                              Wall((xf, y1), (xf, ya), 3.2, seed + 7)]
            for w in side_walls:
                ob = w.build()
                ob.location.z = LANDING_H
                warm_object(ob, 0.8)
                built.append(ob)
            build("passageroof", mat.stone(), [moved(box((2 * half + 0.4, run + 0.4, 0.2), tint=0.15), (x, (y0 + y1) / 2, LANDING_H + 3.0)),
                                               moved(box((reach + 0.4, y1 - ya + 0.4, 0.2), tint=0.15), ((xe + xf) / 2, (ya + y1) / 2, LANDING_H + 3.0))])
            if k == 0:
                for b in built + [top, side_floor]:
                    scorch(b, vec(xe + out * 0.6, y1 - 0.8, LANDING_H + 0.8), (1.2, 1.2, 1.6), 0.5)
            # The light round the corner: it falls out through the turn across the passage floor.
            light(vec(xe + out * 1.1, (ya + y1) / 2, LANDING_H + 0.8), colour, 520 if k == 0 else 300, 0.4)

