"""The back-left statue close up, in its bay of the hall: the statue empty-handed, and the sword
and shield it can hold cut from the same camera."""

from knightset import Bay, close_camera, cover
from kit.blender import *

SCENE = "blknight"
BACKGROUND = "knightblbg.jpg"


@picture("knightblbg.jpg", scene=SCENE, emitters=True)
def background_(job):
    close_camera().use()
    bay = Bay(job, "bl", arms=())
    close_camera().expect(bay.statue.knight, job.areas(SCENE)[0])
    background(job, BACKGROUND)


@picture("knightblsword.jpg", "knightblshield.jpg", scene=SCENE, emitters=True, kind="patch", base="knightblbg.jpg")
def arms(job):
    view = close_camera().use()
    bay = Bay(job, "bl")
    for kind, other in (("sword", "shield"), ("shield", "sword")):
        for o in [bay.statue.arms[other], *bay.statue.arms[other].children_recursive]:
            o.hide_render = True
        for o in [bay.statue.arms[kind], *bay.statue.arms[kind].children_recursive]:
            o.hide_render = False
        name = f"knightbl{kind}.jpg"
        view.expect(bay.statue.arms[kind], job.rect(SCENE, name))
        patch(job, name, BACKGROUND, job.rect(SCENE, name))


@picture("fireblleftcover.png", "fireblrightcover.png", scene=SCENE, emitters=True, kind="patch", base=BACKGROUND)
def covers(job):
    close_camera().use()
    bay = Bay(job, "bl", arms=())
    for name in ("fireblleftcover.png", "fireblrightcover.png"):
        cover(job, name, BACKGROUND, bay)
