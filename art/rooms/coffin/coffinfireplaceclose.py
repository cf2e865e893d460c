"""The cauldron over the fire, close up: empty, with the rain water, with the herbs boiling; the
mask that lets the flames rise behind the pot; and the things that come and go over it: the
bucket tipped to pour, the two herbs falling, the flask being filled."""

import numpy as np

from coffinset import flask, overlay, water_bucket
from hearthset import Fireside, Hearth, cauldron_camera, clear, forget_materials, herbs
from kit import files
from kit.blender import *
from mathutils import Quaternion, Vector

SCENE = "coffinfireplaceclose"
BASE = "coffincauldron.jpg"
LIT = Hearth(pot=True, wood=True, lit=True)


def cauldron_set(job, state):
    clear()
    cauldron_camera().use()
    return Fireside(job, state)


@picture("coffincauldron.jpg", scene=SCENE, emitters="coffinroom")
def coffincauldron(job):
    """The empty pot over the fire."""
    view = cauldron_camera().use()
    side = Fireside(job, LIT)
    view.expect(side.objects["cauldron"], job.areas(SCENE)[0])
    background(job, BASE)


@picture("cauldronmask.jpg", scene=SCENE, emitters="coffinroom", kind="mask")
def cauldronmask(job):
    """White over everything that stands in front of the flames (the pot, the jambs, the floor),
    black on the back of the hearth and the fire, where the game's flames show. The brew's
    pictures cover the flames beneath them, so the mask is white there too, and it whitens
    toward them over a hand's breadth so the smoke fades out rather than stopping at an edge."""
    cauldron_camera().use()
    Fireside(job, LIT)
    behind = [ob for ob in bpy.context.scene.objects if ob.type == "MESH" and not ob.hide_render
              and ob.name.startswith(("hearth", "fireback", "billets", "embers", "flames"))]  # fmt: skip
    keep = {ob.name for ob in behind}
    for ob in bpy.context.scene.objects:
        if ob.type == "MESH" and ob.name not in keep:
            ob.is_holdout = True
    alpha = trace(job, ["Image"], samples=16)["Image"][3].clip(0, 1)
    h, w = alpha.shape
    x0, y0, x1, y1 = job.pixels(job.rect(SCENE, "waterincauldron.jpg").box)
    yy, xx = np.mgrid[0:h, 0:w]
    off = np.hypot(np.clip(np.maximum(x0 - xx, xx - x1), 0, None), np.clip(np.maximum(y0 - yy, yy - y1), 0, None))
    white = np.maximum(1 - alpha, step(30 * job.scale, 0, off))
    files.save(np.dstack([white * 255] * 3), job.path("cauldronmask.jpg"))
    print(f"KIT mask: {1 - white.mean():.2f} of the picture shows the flames")


@picture("waterincauldron.jpg", "herbsincauldron.jpg", scene=SCENE, emitters="coffinroom", kind="patch", base=BASE)
def brews(job):
    for name, kind in (("waterincauldron.jpg", "water"), ("herbsincauldron.jpg", "herbs")):
        cauldron_set(job, Hearth(pot=True, wood=True, lit=True, brew=kind))
        overlay(job, name, BASE, job.rect(SCENE, name))


def held(job, name, thing, rotation, fill=0.92, warm=1.0):
    """A thing seen over the pot, on a clear ground and filling its picture: lit like the icons,
    with the fire's glow from below."""
    rect = job.rect(SCENE, name)
    view = Camera((0, 0, 1.2), pitch=-90, focal=500, size=(rect.w, rect.h)).use()
    ob = thing
    ob.rotation_mode = "QUATERNION"
    ob.rotation_quaternion = rotation
    view.fit(ob, Rect(rect.w / 2, rect.h / 2, rect.w, rect.h), fill)
    icon_rig(warm)
    light((0.0, -0.9, -0.2), (1, 0.5, 0.2), 30, 0.4)
    sprite(job, name, size=job.pixels((rect.w, rect.h)))


def turned(axis_to, spin=0):
    """The rotation taking a thing's +z to `axis_to` (in the sprite camera's frame: x right, y up
    the picture, z toward the eye), after spinning it `spin` degrees about its own axis."""
    return Vector((0, 0, 1)).rotation_difference(Vector(axis_to).normalized()) @ Quaternion((0, 0, 1), np.radians(spin))


@picture("bucketcauldron.png", scene=SCENE, kind="sprite")
def bucket(job):
    """The bucket of rain water tipped over the pot, its mouth down and to the right, where the
    stream leaves it."""
    held(job, "bucketcauldron.png", group("pail", water_bucket()), turned((0.78, -0.42, 0.46), 20), 0.9)


@picture("potioncauldron.png", scene=SCENE, kind="sprite")
def potion(job):
    """The flask dipped on its side, its neck to the right in the brew; the game turns it upright
    as it fills."""
    held(job, "potioncauldron.png", group("dipped", flask(True, pouring=True)), turned((1, -0.05, 0.25)), 0.9, 1.1)


@picture("herb1.png", "herb2.png", scene=SCENE, kind="sprite")
def falling_herbs(job):
    """Two of the tree room's herbs falling into the brew, lying on their sides."""
    held(job, "herb1.png", group("sprig", herbs(5)), turned((-0.8, 0.45, 0.4), 10), 0.94)
    reset()
    forget_materials()
    held(job, "herb2.png", group("sprig", herbs(9)), turned((1, 0.12, 0.3), -30), 0.96)
