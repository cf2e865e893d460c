"""The cell window close up: moonlight through the bars, and the magnifying glass on the sill
until it is taken (the background shows the empty sill; the glass is its patch)."""

from cellset import Cell, State, window_camera
from mathutils import Quaternion

from kit.blender import *

SCENE = "cellwindow"


def window_set(job, glass):
    view = window_camera().use()
    set_ = Cell(job)
    w = set_.window
    if glass:
        # Standing in the opening, leaning on the bars, its lens to the room.
        u, z = set_.left.at(view, 724, 372)
        at = set_.left.world(u, z, 0.01)
        lens = put(magnifier(0.07), at)
        facing = Vector(view.pos - at).to_track_quat("Z", "Y")
        lens.rotation_euler = (facing @ Quaternion((0, 0, 1), np.radians(65))).to_euler()
        # The kit's cleaning passes carry no transmission, so a clear lens would come out grey:
        # here it is a polished, faintly blue mirror of the sky instead.
        g = mat.Graph()
        shine = g(
            "BsdfPrincipled",
            {"Base Color": (0.2, 0.3, 0.42, 1), "Roughness": 0.04, "Specular": 1, "Metallic": 0.6},
        )
        g("OutputMaterial", {0: shine})
        for ob in lens.children:
            if ob.name.startswith("lens"):
                ob.data.materials[0] = g.material
    light(set_.left.world(w.mid, w.sill + 0.3, 0.9), TORCH, 25, 0.4)
    return view


@picture("cellwindow.jpg", scene=SCENE, emitters="cell")
def cellwindow(job):
    window_set(job, False)
    background(job, "cellwindow.jpg")


@picture("magnfyingglasspickup.jpg", scene=SCENE, emitters="cell", kind="patch", base="cellwindow.jpg")
def glass(job):
    window_set(job, True)
    patch(
        job,
        "magnfyingglasspickup.jpg",
        "cellwindow.jpg",
        job.rect(SCENE, "magnfyingglasspickup.jpg"),
    )
