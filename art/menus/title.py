"""The title screen: the left end of the gate hall, its torch burning at (491, 232); the right
half stays dark and calm for the title and the buttons. Two sets of flickering shadows and the
torch's glow are the same frame with the flame lower, higher or brighter."""

from hall import EYE_HEIGHT, Hall, TORCHES, wide_camera
from kit.blender import *

BASE = "title.jpg"
SCENE = "title"


def title_camera():
    """Nearer than the wide picture, aimed so that the hall's first torch burns at (491, 232)."""
    wide = wide_camera()
    depth = wide.focal * EYE_HEIGHT / (562 - 320)
    flame = wide.hit(*TORCHES[0], origin=(0, depth - 0.26, 0), normal=(0, 1, 0))
    view = Camera((0, 0, EYE_HEIGHT), 8, 0, 900)
    return view.aim(flame, 491, 232, np.linalg.norm(flame - wide.pos) * 0.8), wide


def title_set(job, torch_power=1.0, flicker=None):
    """`flicker` (sideways shift in metres, power factor) moves the torch's light for a shadow set."""
    view, wide = title_camera()
    view.use()
    hall = Hall(wide, torch_power=torch_power)
    # A great pier of the hall's vault, near and in shadow, keeps the right half dark and calm
    # for the title and the buttons.
    a = view.hit(720, 640, origin=(0, 0, 0)) + (0, 0.5, 0)
    Wall(a, a + (1.6, 0, 0), 5, 45).build(depth=0.4)
    Wall(a + (0, 1.0, 0), a, 5, 46).build(depth=0.4)
    if flicker:
        lamp = [o for o in hall.torches[0].children if o.type == "LIGHT"][0]
        lamp.location.x += flicker[0]
        lamp.data.energy *= flicker[1]
    return view


@picture(BASE, scene=SCENE)
def title(job):
    title_set(job)
    background(job, BASE)


@picture("titleshadowright.jpg", "titleshadowbot.jpg", scene=SCENE, kind="patch", base=BASE)
def shadows_one(job):
    title_set(job, flicker=(0.06, 0.7))
    patch(job, "titleshadowright.jpg", BASE, job.rect(SCENE, "titleshadowright.jpg"), feather=60)
    patch(job, "titleshadowbot.jpg", BASE, job.rect(SCENE, "titleshadowbot.jpg"), feather=50)


@picture("titleshadowrighttwo.jpg", "titleshadowbottwo.jpg", scene=SCENE, kind="patch", base=BASE)
def shadows_two(job):
    title_set(job, flicker=(-0.05, 0.8))
    patch(
        job, "titleshadowrighttwo.jpg", BASE, job.rect(SCENE, "titleshadowrighttwo.jpg"), feather=60
    )
    patch(job, "titleshadowbottwo.jpg", BASE, job.rect(SCENE, "titleshadowbottwo.jpg"), feather=50)


@picture("titletorchglow.jpg", scene=SCENE, kind="patch", base=BASE)
def torchglow(job):
    title_set(job, torch_power=1.9)
    patch(job, "titletorchglow.jpg", BASE, job.rect(SCENE, "titletorchglow.jpg"), feather=40)
