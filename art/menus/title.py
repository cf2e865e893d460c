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
    # for the title and the buttons. It runs past the picture's edge, so the hall's second torch,
    # which burns on the screen before this one but has no flame here, stays behind it.
    a = view.hit(720, 640, origin=(0, 0, 0)) + (0, 0.5, 0)
    Wall(a, a + (3.2, 0, 0), 5, 45).build(depth=0.4)
    Wall(a + (0, 1.0, 0), a, 5, 46).build(depth=0.4)
    dress(view, hall)
    if flicker:
        lamp = [o for o in hall.torches[0].children if o.type == "LIGHT"][0]
        lamp.location.x += flicker[0]
        lamp.data.energy *= flicker[1]
    return view


def dress(view, hall):
    """What keeps the lit wall from being bare: the house's banner beside the torch, a chain hung
    in a loop from two wall rings, and a barrel and a crate standing at the wall's foot."""
    wall = hall.wall
    u, z = wall.at(view, 335, 50)
    hall.banner(u, z)
    (u0, z0), (u1, _) = wall.at(view, 250, 380, 0.1), wall.at(view, 370, 380, 0.1)
    for uu in (u0, u1):
        wall.hang(
            build("ring", mat.iron(0.6), [moved(ring(0.05, 0.01), (0, 0, -0.05), (90, 0, 0))]),
            uu,
            z0,
            0.1,
        )
    sag = [
        wall.world(u0 + (u1 - u0) * k / 8, z0 - 0.06 - 0.3 * np.sin(np.pi * k / 8), 0.12)
        for k in range(9)
    ]
    chain(sag, 0.09)
    foot = view.hit(120, 600)
    put(barrel(0.3, 0.8, 47), foot + (0, 0.3, 0))
    put(crate(0.5, 48), view.hit(260, 610) + (0, 0.2, 0), (0, 0, 18))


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
