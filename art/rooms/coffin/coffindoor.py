"""The door to the tree room, square on, with the two candles over it; and its opening on the
tree room beyond."""

import os
import sys

from coffinset import SIDE, Crypt, State, ashlar_block, candle, door_camera, ease, fresh, limestone, overlay
from kit.blender import *
from kit.emitters import emitters

# The tree room's set imports its own modules by plain name.
sys.path.append(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tree"))
from rooms.tree.treeset import bark, forget_materials, gnarled, leafy, leaves, moss_over, twisted_trunk, vine  # noqa: E402

SCENE = "coffindoor"


@picture("coffindoor.jpg", scene=SCENE, emitters=["coffindoor", "coffinroom"])
def coffindoor(job):
    view = door_camera().use()
    crypt = Crypt(job)
    without_braziers(crypt)
    beyond(crypt)
    candles_over(job, view)
    view.expect(crypt.objects["door"], job.areas(SCENE)[0])
    background(job, "coffindoor.jpg")


@picture("coffindooranim{1-6}.jpg", scene=SCENE, emitters=["coffindoor", "coffinroom"], kind="clip", base="coffindoor.jpg")
def opening(job):
    """The leaf swings in on the tree room's green light; frame 6 stands wide open."""
    for i in range(1, 7):
        fresh()
        door_camera().use()
        crypt = Crypt(job, State(door=i / 6))
        without_braziers(crypt)
        beyond(crypt)
        candles_over(job, Camera.active)
        overlay(job, f"coffindooranim{i}.jpg", "coffindoor.jpg", job.rect(SCENE, f"coffindooranim{i}.jpg"))


def without_braziers(crypt):
    """From the door the near brazier would stand low in the corner, a bowl of bright coals with no
    flame over it, under the item bar: this view leaves the braziers out (their light stays)."""
    for name in ("left brazier", "right brazier"):
        ob = crypt.objects.pop(name)
        for o in [*ob.children_recursive, ob]:
            bpy.data.objects.remove(o)


def candles_over(job, view):
    """Two candles on a stone ledge over the arch, their wicks under the game's two flames."""
    out = []
    for i, flame in enumerate(emitters(job, SCENE)):
        ray = view.ray(flame.x, flame.y)
        tip = view.pos + ray * ((SIDE - 0.1 - view.pos[0]) / ray[0])
        out.append(put(candle(0.14, 40 + i), tip - (0, 0, 0.165)))
    mid = (out[0].location + out[1].location) / 2
    ledge = build("ledge", limestone(), [moved(ashlar_block((0.5, 0.18, 0.06), 52, 0.008), (0, 0, -0.03))])
    out.append(put(ledge, mid, (0, 0, 90)))
    return out


def beyond(crypt):
    """The tree room as the open door shows it, in place of the room set's flat green light: old
    flags and a wall gone green with moss, the foot of the great tree to the right of the way in,
    its roots over the floor, ivy hanging in the doorway and leaves overhead, in a cool green day
    that falls in from the broken roof."""
    forget_materials()  # the tree room's materials, made afresh for this build
    for ob in [o for o in bpy.data.objects if o.name.startswith("glade")]:
        bpy.data.objects.remove(ob, do_unlink=True)
    wall, d = crypt.right, crypt.door
    mid = wall.world(d.mid, 0, 0)
    x, y = SIDE + 0.45, mid[1]  # the far face of the door's wall, and the way through it
    floor = flagstones(x, y - 3.2, x + 5.0, y + 3.2, 81)
    moss_over(floor, 1.1, 3)
    far = Wall((x + 4.2, y + 4.0), (x + 4.2, y - 4.0), 5.0, 82).build(depth=0.3)
    moss_over(far, 1.3, 4)
    side = Wall((x, y + 2.2), (x + 4.2, y + 2.2), 5.0, 83).build(depth=0.3)
    moss_over(side, 1.3, 5)
    # The trunk, four strands twisted about each other, to the right of the way in (-y).
    tx, ty = x + 2.4, y - 0.95
    strands = twisted_trunk(tx, ty, 4.5, 1.2, 0.26, 300)
    r = Rng(84)
    for k, ang in enumerate((100, 150, 200, 250)):
        a = np.radians(ang)
        reach = r.uniform(1.1, 1.9)
        pts = [(tx + 0.3 * np.cos(a), ty + 0.3 * np.sin(a), 0.22)]
        pts += [(tx + (0.3 + reach * t) * np.cos(a), ty + (0.3 + reach * t) * np.sin(a), 0.09 * (1 - t)) for t in (0.4, 0.75, 1.0)]
        strands.append(gnarled(pts, [0.16, 0.1, 0.06, 0.02], 310 + k, 10))
    build("tree beyond", bark(), strands)
    # Ivy hanging over the far side of the doorway and leaves filling the room's top.
    forms = []
    for k, (dy, low) in enumerate(((-0.45, 1.3), (-0.1, 1.9), (0.3, 1.5), (0.6, 2.1))):
        stem, leaf = vine([(x + 0.15, y + dy, 2.7), (x + 0.2, y + dy + 0.05, (2.7 + low) / 2), (x + 0.18, y + dy - 0.04, low)], 320 + k, 60)
        forms += [stem, leaf]
    clumps = [((x + 1.0, y - 0.6, 2.7), 0.8, 1), ((x + 2.2, y - 1.0, 3.0), 1.1, 2), ((x + 2.0, y + 0.7, 2.9), 1.0, 1.5),
              ((x + 3.4, y, 2.6), 1.2, 1.5)]  # fmt: skip
    forms.append(leaves(clumps, 2600, 330, 0.11))
    build("leaves beyond", leafy(), forms)
    # The day, green through the leaves, that comes in through the door as it opens.
    if crypt.state.door > 0:
        light((x + 2.2, y, 5.5), (0.75, 1, 0.6), 1400 * ease(crypt.state.door * 1.5), 1.0, (x + 1.6, y, 0), 70)
    sky = build("glade", glade_sky(), [moved(box((0.05, 9, 6)), (x + 4.8, y, 3.0))])
    sky.visible_shadow = False
    return crypt


def glade_sky():
    """The far end of the tree room, past the wall: no more than a dim green, for where the leaves
    and the stones leave gaps."""
    g = mat.Graph()
    g.material.cycles.sample_as_light = False
    return g("OutputMaterial", {0: g("Emission", {0: (0.05, 0.09, 0.03, 1)})})
