"""The right wall's board close up and its lever's throw."""

from shieldroomleft import lever_frames, wall_background
from kit.blender import *

SCENE = "shieldroomright"


@picture("shieldroomrightshield.jpg", scene=SCENE, emitters="shieldroom")
def shieldroomright(job):
    wall_background(job, "right", "shieldroomrightshield.jpg")


@picture("rightswitch{1-6}.jpg", scene=SCENE, kind="clip", base="shieldroomrightshield.jpg", emitters="shieldroom")
def lever(job):
    lever_frames(job, "right", SCENE, "rightswitch", "shieldroomrightshield.jpg")
