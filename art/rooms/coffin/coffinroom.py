"""The coffin room seen whole, the small pictures of its close-ups' progress, and the lid's slide."""

from coffinset import Crypt, State, VIEW, fresh, overlay
from kit.blender import *

SCENE = "coffinroom"


@picture("coffinroom.jpg", scene=SCENE, emitters="coffinroom")
def coffinroom(job):
    VIEW.use()
    crypt = Crypt(job)
    VIEW.expect(crypt.objects["coffin"], crypt.areas["coffin"])
    VIEW.expect(crypt.objects["fireplace"], crypt.areas["fireplace"])
    VIEW.expect(crypt.objects["door"], crypt.areas["door"])
    VIEW.expect(crypt.objects["window"], crypt.areas["window"])
    background(job, "coffinroom.jpg")


def room_patch(job, name, state):
    fresh()
    VIEW.use()
    Crypt(job, state)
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
