"""The item icons of the cells, from the same models as the rooms, lit by the shared icon rig.

An icon is drawn 90 x 98 in the bar (70 x 76 on a tablet), so each thing is turned to show its
outline at once and fills the frame."""

from kit.blender import *
from core.baricon import bar_icon


def hammerui(job):
    bar_icon(job, "hammerui.png", hammer(), (28, -14, 52), 0.92)


def hookui(job):
    bar_icon(job, "hookui.png", hook(), (90, 0, -35), 0.9)


def dynamiteui(job):
    bar_icon(job, "dynamiteui.png", dynamite(), (20, 0, 40), 0.94)


def magglassui(job):
    bar_icon(job, "magglassui.png", magnifier(0.06), (25, -10, 40), 0.94)


def cellkeyui(job):
    from hallset import key

    bar_icon(job, "cellkeyui.png", key(), (90, 0, 35), 0.94)


def stonerockui(job):
    from hallset import rock

    bar_icon(job, "stonerockui.png", rock(), (10, 0, 25), 0.86)


def metalrodui(job):
    """The window's bar, drawn out: a rusty iron rod, its foot crusted with the sill's mortar."""
    rod = build("rod", mat.iron(0.55), [tube([(-0.3, 0, 0), (0.3, 0, 0)], 0.024, 12)])
    crust = build(
        "mortar",
        mat.stone(),
        [moved(box((0.06, 0.055, 0.055), 0.014, 0.45), (-0.28, 0, 0), (20, 10, 0))],
    )
    bar_icon(job, "metalrodui.png", group("metalrod", rod, crust), (0, 0, 48), 0.95)


def metalchainui(job):
    """The wall chain, broken loose: a length of heavy links in a loose S, its anchor ring on."""
    path = [
        (-0.2, -0.14, 0),
        (-0.06, -0.16, 0),
        (0.02, -0.02, 0),
        (-0.04, 0.1, 0),
        (0.08, 0.17, 0),
        (0.19, 0.12, 0),
    ]
    links = chain(path, 0.1)
    end = build("endring", mat.iron(0.46), [moved(ring(0.06, 0.014), (0.24, 0.1, 0), (0, 0, 0))])
    bar_icon(job, "metalchainui.png", group("metalchain", links, end), (0, 0, 0), 0.95)


def hall_icons(job):
    """The icons of the corridor and the second cell, in one run."""
    cellkeyui(job)
    reset()
    stonerockui(job)
    reset()
    metalrodui(job)
    reset()
    metalchainui(job)
