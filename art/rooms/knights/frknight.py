"""The front-right statue close up, in its bay of the hall: the statue empty-handed, and the sword
and shield it can hold cut from the same camera."""

from knightset import Bay, close_camera, cover
from kit.blender import *

SCENE = "frknight"
BACKGROUND = "knightfrbg.jpg"


@picture("knightfrbg.jpg", scene=SCENE, emitters=True)
def background_(job):
    close_camera().use()
    bay = Bay(job, "fr", arms=())
    close_camera().expect(bay.statue.knight, job.areas(SCENE)[0])
    background(job, BACKGROUND)


@picture("knightfrsword.jpg", "knightfrshield.jpg", scene=SCENE, emitters=True, kind="patch", base="knightfrbg.jpg")
def arms(job):
    view = close_camera().use()
    bay = Bay(job, "fr")
    for kind, other in (("sword", "shield"), ("shield", "sword")):
        for o in [bay.statue.arms[other], *bay.statue.arms[other].children_recursive]:
            o.hide_render = True
        for o in [bay.statue.arms[kind], *bay.statue.arms[kind].children_recursive]:
            o.hide_render = False
        name = f"knightfr{kind}.jpg"
        view.expect(bay.statue.arms[kind], job.rect(SCENE, name))
        patch(job, name, BACKGROUND, job.rect(SCENE, name))
