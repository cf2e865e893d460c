"""The forge as the player walks in from the stairs hall: the hearth with the mould on the left, the
furnace side on the right. The small pictures show from afar what has been done over there: the
rune plate's centre turned, the scroll hung over the window, the jar on its shelf or in pieces."""

from forgeset import HUB, D, Forge, State, backed
from kit.blender import *

SCENE = "stairsforge"
BASE = "stairsforge.jpg"


def forge(job, **state):
    reset()
    HUB.use()
    return Forge(job, State(**state))


@picture("stairsforge.jpg", scene=SCENE)
def stairsforge(job):
    forge(job)
    background(job, BASE)


@picture("forgesymbols2afarafar.jpg", "forgesymbols3afarafar.jpg", scene=SCENE, kind="patch", base=BASE)
def faces(job):
    """The plate's centre turned to the star and to the wheel."""
    for face in (2, 3):
        set_ = forge(job, face=face)
        name = f"forgesymbols{face}afarafar.jpg"
        HUB.expect(set_.objects["plate"], job.rect(SCENE, name))
        patch(job, name, BASE, job.rect(SCENE, name))


@picture("scrollplacedafarafar.jpg", scene=SCENE, kind="patch", base=BASE)
def scrollplaced(job):
    set_ = forge(job, scroll=True)
    name = "scrollplacedafarafar.jpg"
    sc, rect = set_.objects["scroll"], job.rect(SCENE, name)
    sc.location.y = D - 0.4  # out over the sill
    HUB.fit(sc, rect.grown(-10), 0.97, origin=(0, D - 0.4, 0), normal=(0, 1, 0))
    HUB.expect(sc, rect)
    backed(set_.objects["scroll"])
    patch(job, name, BASE, job.rect(SCENE, name), feather=8)


@picture("vaseafar.jpg", "vasebrokenafar.jpg", scene=SCENE, kind="patch", base=BASE)
def jar(job):
    """The jar on its shelf (a picture of its own: the hub's picture leaves the shelf bare), and
    its pieces at the foot of the wall once the steam has knocked it down."""
    name = "vaseafar.jpg"
    set_ = forge(job, jar="shelf")
    rect = job.rect(SCENE, name)
    # A little smaller than it stands, as the far view draws it too, so that its lip and handles
    # come inside the picture and clear of its feathered edge.
    set_.objects["jar"].scale = (0.84,) * 3
    bpy.context.view_layer.update()
    HUB.expect(set_.objects["jar"], rect)
    patch(job, name, BASE, rect, feather=3)
    name = "vasebrokenafar.jpg"
    set_ = forge(job, jar="broken")
    rect = job.rect(SCENE, name)
    HUB.expect(set_.objects["pieces"], rect)
    patch(job, name, BASE, rect, feather=6)
