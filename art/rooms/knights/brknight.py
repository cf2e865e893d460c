"""The back-right statue close up, in its bay of the hall: the statue empty-handed, and the sword
and shield it can hold cut from the same camera."""

from knightset import Bay, close_camera, cover
from kit.blender import *

SCENE = "brknight"
BACKGROUND = "knightbrbg.jpg"


@picture("knightbrbg.jpg", scene=SCENE, emitters=True)
def background_(job):
    close_camera().use()
    bay = Bay(job, "br", arms=())
    close_camera().expect(bay.statue.knight, job.areas(SCENE)[0])
    background(job, BACKGROUND)


@picture("knightbrsword.jpg", "knightbrshield.jpg", scene=SCENE, emitters=True, kind="patch", base="knightbrbg.jpg")
def arms(job):
    view = close_camera().use()
    bay = Bay(job, "br")
    for kind, other in (("sword", "shield"), ("shield", "sword")):
        for o in [bay.statue.arms[other], *bay.statue.arms[other].children_recursive]:
            o.hide_render = True
        for o in [bay.statue.arms[kind], *bay.statue.arms[kind].children_recursive]:
            o.hide_render = False
        name = f"knightbr{kind}.jpg"
        view.expect(bay.statue.arms[kind], job.rect(SCENE, name))
        patch(job, name, BACKGROUND, job.rect(SCENE, name))


@picture("firebrleftcover.png", "firebrrightcover.png", scene=SCENE, emitters=True, kind="patch", base=BACKGROUND)
def covers(job):
    close_camera().use()
    bay = Bay(job, "br", arms=())
    for name in ("firebrleftcover.png", "firebrrightcover.png"):
        cover(job, name, BACKGROUND, bay)
