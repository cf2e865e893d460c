"""The coffin room seen whole, the small pictures of its close-ups' progress, and the lid's slide."""

from coffinset import LIMESTONE, Crypt, State, VIEW, ashlar_block, fresh, limestone, overlay
from kit.blender import *

SCENE = "coffinroom"
CHEEK_OUT = 1.06  # how far the hearth's cheeks stand out of the left wall


def hooded(job, state=State()):
    """The room with its fireplace's mantel carried out into the room on two deep cheeks, as the
    great halls have them, under the old shelf where the shield hangs. From the room's far end
    the near cheek hides the mouth of the hearth, so this view is true whether the hearth lies
    cold or burns under the cauldron."""
    crypt = Crypt(job, state)
    wall, h, r = crypt.left, crypt.hearth, Rng(47)
    cell = Camera.active.grain(wall.world(h.mid, 1.2), 2)
    deep = CHEEK_OUT - 0.32
    forms = []
    for u in (h.u0 - 0.14, h.u1 + 0.14):
        for z0 in (0.0, 0.38, 0.76):
            forms.append(moved(ashlar_block((0.3, deep, 0.37), r.randint(1 << 30), cell), (u, -0.32 - deep / 2, z0 + 0.185)))
    span = h.u1 - h.u0
    forms.append(moved(ashlar_block((span + 0.7, CHEEK_OUT - 0.42, 0.2), r.randint(1 << 30), cell), (h.mid, -0.42 - (CHEEK_OUT - 0.42) / 2, 1.24)))
    v, f, c = join(forms)
    cheeks = build("fireplace cheeks", limestone(), [moved((v, f, c * np.array(LIMESTONE) * 1.35), wall.a, wall.rot)], 0)
    # The smoke of years has blackened the mantel's face over the mouth, so it reads as a hearth.
    scorch(cheeks, wall.world(h.mid, 1.0, CHEEK_OUT), (0.9, 0.5, 0.45), 0.75)
    crypt.objects["cheeks"] = cheeks
    return crypt


@picture("coffinroom.jpg", scene=SCENE, emitters="coffinroom")
def coffinroom(job):
    VIEW.use()
    crypt = hooded(job)
    VIEW.expect(crypt.objects["coffin"], crypt.areas["coffin"])
    VIEW.expect(crypt.objects["fireplace"], crypt.areas["fireplace"])
    VIEW.expect(crypt.objects["door"], crypt.areas["door"])
    VIEW.expect(crypt.objects["window"], crypt.areas["window"])
    background(job, "coffinroom.jpg")


def room_patch(job, name, state):
    fresh()
    VIEW.use()
    hooded(job, state)
    overlay(job, name, "coffinroom.jpg", job.rect(SCENE, name))


@picture("swordsinshieldafar.jpg", scene=SCENE, emitters="coffinroom", kind="patch", base="coffinroom.jpg")
def swords(job):
    room_patch(job, "swordsinshieldafar.jpg", State(swords=2))


@picture("coffinwindowbrokenafar.jpg", scene=SCENE, emitters="coffinroom", kind="patch", base="coffinroom.jpg")
def window_broken(job):
    room_patch(job, "coffinwindowbrokenafar.jpg", State(window_broken=True))


@picture("coffinopenanim{1-13}.jpg", scene=SCENE, emitters="coffinroom", kind="clip", base="coffinroom.jpg")
def coffin_opening(job):
    """The lid slides back off the coffin and tips down behind it; frame 13 holds it there."""
    for i in range(1, 14):
        room_patch(job, f"coffinopenanim{i}.jpg", State(lid=(i - 1) / 12, letter=i < 7))
