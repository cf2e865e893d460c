"""The door close up, without its shield; the turning shield on its own, and its mask."""

import numpy as np

from shieldset import Room, State, door_camera
from kit import files
from kit.blender import *

SCENE = "shieldroomdoor"


@picture("shieldroomdoor.jpg", scene=SCENE, emitters="shieldroom")
def shieldroomdoor(job):
    door_camera().use()
    Room(job, State(close="door"))
    background(job, "shieldroomdoor.jpg")


@picture("shieldroomshield.jpg", "shieldroomshieldmask.jpg", scene=SCENE, kind="patch",
         base="shieldroomdoor.jpg", emitters="shieldroom")
def shield(job):
    """The shield upright, cut from the close-up's frame with its lighting; the mask is white on
    the shield and black round it, so the door shows through as it turns."""
    view = door_camera().use()
    room = Room(job, State(angle=1, close="door"))
    rect = job.rect(SCENE, "shieldroomshield.jpg")
    view.expect(room.objects["shield"], rect)
    patch(job, "shieldroomshield.jpg", "shieldroomdoor.jpg", rect, feather=2)
    keep = {room.objects["shield"].name} | {c.name for c in room.objects["shield"].children_recursive}
    for ob in bpy.context.scene.objects:
        if ob.type == "MESH" and ob.name not in keep:
            ob.is_holdout = True
    x0, y0, x1, y1 = job.pixels(rect.box)
    w, h = job.pixels(view.size)
    alpha = trace(job, ["Image"], (x0, y0, x1, y1), samples=16, size=(w, h))["Image"][3].clip(0, 1)
    alpha = alpha[: y1 - y0, : x1 - x0]
    files.save(np.dstack([alpha * 255] * 3), job.path("shieldroomshieldmask.jpg"))
    print(f"KIT mask: {alpha.mean():.2f} of the picture is shield")
