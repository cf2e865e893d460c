"""The cell floor close up: the cracked tile that hides the hammer, and the light spot where the
dynamite goes and the magnifying glass lights its fuse."""

from cellset import Cell, State, cracks_camera, FUSE_TIP
from kit.blender import *

SCENE = "cellcracks"


def cracks_set(job, state=State()):
    """The set and the close-up's camera, with its own lamp over the tile."""
    view = cracks_camera().use()
    set_ = Cell(job, state, close_up=True)
    light(set_.tile + (-0.6, -0.9, 1.4), TORCH, 40, 0.3, set_.tile, 60)
    # This near, the full beam burns the stone white: dim it for the close-up, and its haze with
    # it, and dim the broad cool fill too, so that the beam's pool stands out on the floor where
    # the dynamite goes.
    # The pool is narrowed and turned onto the light spot's touch area, round the dynamite.
    set_.aim_beam(view.hit(792, 262), 3.2)
    set_.beam.data.energy *= 0.3
    set_.beam["haze"] = 14.0
    set_.fill.data.energy *= 0.35
    return set_, view


@picture("cellcracks.jpg", scene=SCENE, emitters="cell")
def cellcracks(job):
    set_, view = cracks_set(job)
    print(
        "KIT tile at", view.project(set_.tile).round(), "spot at", view.project(set_.spot).round()
    )
    background(job, "cellcracks.jpg")


@picture(
    "cellcrackgone{1-4}.jpg",
    "cellhammertaken.jpg",
    scene=SCENE, emitters="cell",
    kind="patch",
    base="cellcracks.jpg",
)
def tile(job):
    for stage in range(1, 5):
        reset()
        cracks_set(job, State(tile=stage))
        patch(
            job,
            f"cellcrackgone{stage}.jpg",
            "cellcracks.jpg",
            job.rect(SCENE, f"cellcrackgone{stage}.jpg"),
        )
    reset()
    cracks_set(job, State(tile=4, hammer_taken=True))
    patch(job, "cellhammertaken.jpg", "cellcracks.jpg", job.rect(SCENE, "cellhammertaken.jpg"))


@picture("dynamiteplaced.jpg", scene=SCENE, emitters="cell", kind="patch", base="cellcracks.jpg")
def dynamiteplaced(job):
    set_, view = cracks_set(job, State(dynamite=True))
    patch(job, "dynamiteplaced.jpg", "cellcracks.jpg", job.rect(SCENE, "dynamiteplaced.jpg"))


@picture("magglassused.jpg", scene=SCENE, emitters="cell", kind="patch", base="cellcracks.jpg")
def magglassused(job):
    """The glass held in the beam over the fuse, gathering the light to one burning point."""
    set_, view = cracks_set(job, State(dynamite=True, focused=True))
    tip = view.hit(*FUSE_TIP, origin=(0, 0, 0.03))
    toward = unit(set_.pane - tip)
    glass = put(magnifier(0.08), tip + toward * 0.14, (0, 0, 0))
    glass.rotation_euler = Vector(toward).to_track_quat("Z", "Y").to_euler()
    light(tip + (0, 0, 0.012), (1, 0.85, 0.6), 6, 0.004, haze=1.5)
    build(
        "spot",
        mat.glow(),
        [moved(box((0.008, 0.008, 0.004), 0.002, (18, 14, 9)), tip + (0, 0, 0.005))],
    )
    patch(job, "magglassused.jpg", "cellcracks.jpg", job.rect(SCENE, "magglassused.jpg"))


@picture("celltileexlodemark.jpg", scene=SCENE, emitters="cell", kind="patch", base="cellcracks.jpg")
def blastmark(job):
    """The floor blown open where the dynamite lay. The soot, the rubble and the splinters are
    kept to the middle of the picture and fade out well inside its edges: it lies on the bare
    floor of the background, and must end on the stone as a burn does, not on a line."""
    set_, view = cracks_set(job, State(exploded=True))
    rect = job.rect(SCENE, "celltileexlodemark.jpg")
    # Toward the picture's middle from the spot, which lies near its left edge.
    middle = view.hit(rect.x - 30, rect.y - 10)
    floor = [o for o in bpy.data.objects if o.name.startswith("floor")][0]
    scorch(floor, middle, (0.34, 0.31, 1), 0.9)
    debris = rubble(middle, (0.26, 0.22), 30, 0.05, 31)
    scorch(debris, middle, (0.6, 0.6, 1), 0.9)
    r = Rng(32)
    for _ in range(8):
        p = middle + (*r.uniform(-0.22, 0.22, 2), 0.01)
        plank(p, p + (*r.uniform(-0.1, 0.1, 2), 0.01), 0.02, 0.008, r, 0, 0.3)
    patch(job, "celltileexlodemark.jpg", "cellcracks.jpg", rect, feather=30)
