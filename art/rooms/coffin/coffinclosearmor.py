"""The knight's breastplate close up, the four glyphs the spirit left burning on it: the left
drum's pair toward his neck, the right drum's toward his belt, each as it sits on its drum."""

from coffinset import OPEN_CLOSE, Crypt, armour_camera, fresh
from kit.blender import *

SCENE = "coffinclosearmor"


@picture("coffinclosearmor.jpg", scene=SCENE, emitters="coffinroom")
def coffinclosearmor(job):
    view = armour_camera().use()
    crypt = Crypt(job, OPEN_CLOSE)
    # The flying book keeps to the top right corner: the glyphs stay well clear of it.
    view.expect(crypt.objects["glyphs"], Rect(520, 340, 560, 420))
    background(job, "coffinclosearmor.jpg")
