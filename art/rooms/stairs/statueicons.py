"""The item icons first picked up in the statue room's close-ups, from the same models as the
room, lit by the shared icon rig."""

from statueparts import bracelet_form
from orbglow import glowing
from statueset import crystal_ball, scroll_form
from kit.blender import *
from core.baricon import SIZE, SLOT, bar_icon
from kit.blender.output import grade, trace
from kit import files


def scrollui(job):
    """The rolled scroll, turned across the square and tipped to show its end."""
    bar_icon(job, "scrollui.png", scroll_form(), (-20, -25, 48), 0.95, girth=1.8, warm=1.25)


def braceletui(job):
    """The bracelet tipped toward us, so its band and its stones both show."""
    bar_icon(job, "braceletui.png", bracelet_form(), (-58, 0, 15), 0.9)


def stafforbui(job):
    """The statue's crystal ball, glowing its vivid red as every view of it does. Glass is kept
    opaque on the clear ground here, or the ball would vanish from the bar."""
    view = Camera((0, 0, 1.2), pitch=-90, focal=500, size=SIZE).use()
    view.fit(put(glowing(crystal_ball(), throw=0.0), (0, 0, 0)), SLOT, 0.8)
    icon_rig()
    c = trace(job, ["Image"], samples=job.samples * 4)["Image"]
    alpha = c[3].clip(0, 1)
    rgb = grade(c[:3] / np.maximum(c[3], 1e-4), job.scale, 0.7, frame=False)  # deeper, so it glows
    files.save(np.dstack([rgb, alpha * 255]), job.path("stafforbui.png"))
