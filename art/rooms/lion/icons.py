"""The icons of the items the lion and sphere rooms hand out, from the same models as the rooms."""

from kit.blender import *
from core.baricon import bar_icon
from compartmentset import whip
from lionset import broom, fang_form


def broomui(job):
    bar_icon(job, "broomui.png", broom(), (-90, 0, -50), 0.8)


def spheretorchui(job):
    """The torch off the lion room's wall, still burning: the bar shows no particles, so the
    flame is in the picture."""
    t = torch(20)
    fire = build("flame", mat.glow(), [sculpt(lambda p: egg(p, (0, 0, 0.1), (0.07, 0.07, 0.15)) + 0.015 * noise(p, 25),
                                              (-0.1, -0.1, -0.02), (0.1, 0.1, 0.3), 0.006,
                                              lambda v: np.broadcast_to((1.3, 0.32, 0.03), v.shape) * (1.6 - v[:, 2:3] * 5).clip(0.25, 1.6) ** (1, 2, 3))])
    fire.parent = t
    bar_icon(job, "spheretorchui.png", t, (0, 45, 40), 0.95)


def metalringui(job):
    """The lion's iron ring, tilted to show its round."""
    r = build("ring", mat.iron(0.35), [ring(0.125, 0.022, flat=1.0, n=48)])
    bar_icon(job, "metalringui.png", r, (-35, 0, 10), 0.9)


def fangui(job):
    """The fang from the disc mechanism's shrine, lying aslant."""
    v, f, tint = fang_form(0.1, 0.022)
    # turned so its curve lies across the bar, not toward the eye
    fang = build("fang", mat.bone(), [(v, f, tint)])
    bar_icon(job, "fangui.png", fang, (0, 90, 40), 0.86)


def whipui(job):
    """The coiled whip from the compartment, its handle across the coils."""
    bar_icon(job, "whipui.png", whip(), (-90, 0, 0), 0.92)


def icons(job):
    for make in (broomui, spheretorchui, metalringui, fangui, whipui):
        reset()
        make(job)
