"""The lion statue close up: the gem in its eye, the urn on its pedestal, the base that slides
open on the radiant key; the chisel's strokes, the chalice poured, and the star discs beside it."""

from dataclasses import replace

from graveyardset import Graveyard, State, fresh, headstone, lion_camera
from kit.blender import *
from rooms.dragon.torchfire import burn
from underground import underground

SCENE = "riplion"


def lion_set(job, state=State()):
    view = lion_camera().use()
    yard = Graveyard(job, replace(state, close="lion", ladder=False))
    # The two torches at this view's edges: the room burns no flame on them here, so the picture
    # carries them, as tall against their cages as the flames the game burns from the gate.
    for t in [o for o in bpy.data.objects if o.type == "EMPTY" and o.name.split(".")[0] == "torch"]:
        burn(t, size=0.3)
    underground()
    screen_compartment(yard, view)
    # A lamp of its own on the statue's face, warm from the left torch's side.
    light(yard.lion_eye + (-1.2, -1.6, 0.6), (1, 0.66, 0.4), 90, 0.3, yard.lion_eye + (0, 0, -0.6), 60)
    return yard, view


def screen_compartment(yard, view):
    """An old headstone stands between this camera and the stone compartment's door, so that
    from here the compartment reads the same shut or standing open: only the room and the
    compartment's own close-up show its door."""
    door = yard.chest_at + (0, -0.31, 0.7)  # the middle of the door in the coffer's front
    eye = np.array(view.pos)
    ahead = unit((eye - door) * (1, 1, 0))
    foot = door * (1, 1, 0) + ahead * 0.75
    # As tall as the line from the eye to the door's top edge where it crosses the stone, and a
    # little more.
    top = door + (0, 0, 0.2)
    t = np.dot(foot - top * (1, 1, 0), ahead) / np.dot((eye - top) * (1, 1, 0), ahead)
    h = top[2] + (eye[2] - top[2]) * t + 0.08
    yaw = np.degrees(np.arctan2(ahead[1], ahead[0])) - 90
    stone = put(headstone(0.62, h, 0.11, 97, "round", 0.014, lean=(0, 3, 0)), foot, (0, 0, yaw + 6))
    yard.objects["screen"] = stone
    print("KIT screen", round(h, 2), "m, door at", view.project(door).round(), "screen at", view.project(foot + (0, 0, h / 2)).round())


@picture("riplion.jpg", scene=SCENE)
def riplion(job):
    yard, view = lion_set(job)
    print("KIT eye at", view.project(yard.lion_eye).round(), "disc at", view.project(yard.left_seat).round(),
          "urn at", view.project(yard.urn_mouth).round())
    for name, area in zip(("eye", "vase", "base"), job.areas(SCENE)):
        print("KIT area", name, area)
    view.expect(yard.objects["lion"], job.areas(SCENE)[0])
    background(job, "riplion.jpg")


def lion_patch(job, name, state, check=None):
    fresh()
    yard, view = lion_set(job, state)
    rect = job.rect(SCENE, name)
    if check:
        view.expect(yard.objects[check], rect)
    patch(job, name, "riplion.jpg", rect)


@picture("chiselanim{1-3}.jpg", "gemtaken.jpg", scene=SCENE, kind="clip", base="riplion.jpg")
def chisel(job):
    """The chisel set to the gem's setting, driven in, and prising it loose; then the bare eye."""
    for k in (1, 2, 3):
        lion_patch(job, f"chiselanim{k}.jpg", State(chisel=k, lion_gem=k < 3), "chisel")
    lion_patch(job, "gemtaken.jpg", State(lion_gem=False))


@picture("chalicefilleduse.jpg", scene=SCENE, kind="patch", base="riplion.jpg")
def pour(job):
    lion_patch(job, "chalicefilleduse.jpg", State(pour=True), "pour")


@picture("ripliondisctaken.jpg", scene=SCENE, kind="patch", base="riplion.jpg")
def disctaken(job):
    lion_patch(job, "ripliondisctaken.jpg", State(star=False))


@picture("lionanim{1-6}.jpg", scene=SCENE, kind="clip", base="riplion.jpg")
def base(job):
    """The panel in the base sinks into the ground on the niche with the radiant key; frame 6 the
    niche open and empty."""
    for k in range(1, 7):
        opened = min(k - 1, 4) / 4
        lion_patch(job, f"lionanim{k}.jpg", State(base=opened ** 0.8, key=k < 6), "panel" if k == 1 else None)
