"""The star discs close up: the memorial wall with its two bare seats, the coin slot of the right
one and the carved mark of two gems meeting; the discs themselves (turned by the game, so drawn
upright and lit from the front) and their masks; the coin seen through the right disc's holes."""

from dataclasses import replace

from graveyardset import Graveyard, State, discs_camera, fresh
from kit import files
from kit.blender import *

SCENE = "ripdiscs"


def coin_slot(yard):
    """The right seat's coin slot, as a coin slot reads through the disc's hole: an upright black
    slit cut in a round brass escutcheon, sunk a little into the seat (in place of the set's
    slanting slit on a brass bar, which read as a pin jammed in the hole)."""
    for name in ("slot", "slotrim"):
        bpy.data.objects.remove(bpy.data.objects[name], do_unlink=True)
    R = yard.disc_r
    at = discs_camera().hit(810, 230, (0, yard.left_seat[1] - 0.04 - 0.03, 0), (0, 1, 0))
    plate = moved(tube([(0, 0, 0), (0, 0.008, 0)], R * 0.13, 32, closed=True), at + (0, -0.002, 0))
    bead = moved(ring(R * 0.1, 0.002, n=40), at + (0, -0.002, 0), (90, 0, 0))
    build("slotrim", mat.brass(), [plate, bead])
    build("slot", mat.plain(0.95), [moved(box((R * 0.035, 0.004, R * 0.12), 0.0012), at + (0, -0.0025, 0))[:2] + (0.01,)])


def discs_set(job, state=State()):
    view = discs_camera().use()
    yard = Graveyard(job, replace(state, close="discs", ladder=False))
    coin_slot(yard)
    mid = (yard.left_seat + yard.right_seat) / 2
    # A soft lamp from in front and a little above: the discs turn, so their light must not lean.
    light(mid + (0, -1.6, 0.5), (1, 0.72, 0.48), 120, 0.8, mid, 90)
    light(mid + (-0.9, -0.9, 0.9), (1, 0.6, 0.3), 45, 0.2, mid, 80)
    return yard, view


@picture("ripdiscs.jpg", scene=SCENE)
def ripdiscs(job):
    yard, view = discs_set(job, State(discs=False))
    print("KIT seats at", view.project(yard.left_seat).round(), view.project(yard.right_seat).round(),
          "radius", yard.disc_r)
    background(job, "ripdiscs.jpg")


@picture("disccoinplaced.jpg", scene=SCENE, kind="patch", base="ripdiscs.jpg")
def coin(job):
    yard, view = discs_set(job, State(discs=False, coin=True))
    patch(job, "disccoinplaced.jpg", "ripdiscs.jpg", job.rect(SCENE, "disccoinplaced.jpg"))


def disc(job, name, mask_name, state, which):
    """One disc upright in its seat, cut from the close-up's frame, and its mask: white on the
    disc, black round it and in its eight holes."""
    yard, view = discs_set(job, state)
    rect = job.rect(SCENE, name, index=0 if which == "disc0" or name != "discsleftstargem.jpg" else 1)
    ob = yard.objects[which]
    view.expect(ob, rect)
    patch(job, name, "ripdiscs.jpg", rect, feather=2)
    keep = {ob.name} | {c.name for c in ob.children_recursive}
    for o in bpy.context.scene.objects:
        if o.type == "MESH" and o.name not in keep:
            o.is_holdout = True
    x0, y0, x1, y1 = job.pixels(rect.box)
    w, h = job.pixels(view.size)
    alpha = trace(job, ["Image"], (x0, y0, x1, y1), samples=16, size=(w, h))["Image"][3].clip(0, 1)
    alpha = alpha[: y1 - y0, : x1 - x0]
    files.save(np.dstack([alpha * 255] * 3), job.path(mask_name))
    print(f"KIT mask: {alpha.mean():.2f} of the picture is disc")


@picture("discsleftstargem.jpg", "discsleftstargemmask.jpg", scene=SCENE, kind="patch", base="ripdiscs.jpg")
def leftdisc(job):
    disc(job, "discsleftstargem.jpg", "discsleftstargemmask.jpg", State(), "disc0")


@picture("discsrightstar.jpg", "discsrightstarmask.jpg", scene=SCENE, kind="patch", base="ripdiscs.jpg")
def rightdisc(job):
    disc(job, "discsrightstar.jpg", "discsrightstarmask.jpg", State(), "disc1")
