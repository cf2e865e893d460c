"""The second cell's window close up: five bars in a stone sill, the leftmost loose. Each rock
thrown breaks more of the sill about its foot; after the third the bar can be drawn out."""

from hallset import Hall, State, rock, window_camera
from kit import files
from kit.blender import *
from kit.blender.overlay import paste, patch_over

SCENE = "celltwowindow"
BASE = "celltwowindow.jpg"


def window_set(job, state=State(gate=1, rock_taken=True)):
    view = window_camera().use()
    hall = Hall(job, state)
    # A little warm light from the room on the sill; the moonbeam, so near, would burn the
    # sill white.
    light(view.pos + (0, -0.4, 0.3), TORCH, 9, 0.3)
    hall.cell_beam.data.energy *= 0.25
    return hall, view


def celltwowindow(job):
    hall, view = window_set(job)
    print(
        "KIT loose bar at",
        view.project(hall.cell_back.world(hall.loose_bar, hall.window.sill, -0.1)).round(),
    )
    print("KIT footing at", view.project(hall.footing).round())
    background(job, BASE)


def broken(job):
    for k in (1, 2, 3):
        reset()
        window_set(job, State(gate=1, rock_taken=True, window=k))
        name = f"windowbroke{k}.jpg"
        patch(job, name, BASE, job.rect(SCENE, name))


def rodtaken(job):
    """The bar drawn out of its broken footing. This lies over the third stage of the sill, and
    fades into it."""
    window_set(job, State(gate=1, rock_taken=True, window=3, rod_taken=True))
    base = files.load(job.path(BASE))[..., :3]
    beneath = paste(job, base, "windowbroke3.jpg", job.rect(SCENE, "windowbroke3.jpg"))
    patch_over(job, "windowrodtaken.jpg", BASE, job.rect(SCENE, "windowrodtaken.jpg"), beneath)


def thrown(job):
    """The rock in flight, as big as it passes before the window."""
    w, h = 204, 180
    view = Camera((0, 0, 1.2), pitch=-90, focal=700, size=(w, h)).use()
    thing = put(rock(), (0, 0, 0), (20, 10, 30))
    view.fit(thing, Rect(w / 2, h / 2, w, h), 0.92)
    icon_rig()
    sprite(job, "stonerockuse.png", size=job.pixels((w, h)))


@picture(
    "celltwowindow.jpg",
    "windowbroke{1-3}.jpg",
    "windowrodtaken.jpg",
    "stonerockuse.png",
    scene=SCENE, emitters=["cellhall", "cellhalldoor"],
    kind="background",
)
def window_pictures(job):
    """The window, its three stages, the bar taken and the thrown rock, in one run."""
    celltwowindow(job)
    reset()
    broken(job)
    reset()
    rodtaken(job)
    reset()
    thrown(job)
