"""The icons of the two things the coals deal in: the ball and chain the tongs lift out of them, and
the torch taken from the fallen chandelier that they light. From the close-ups' own models, lit by
the shared icon rig like the rest of the basement's."""

from basementforge import ball_and_chain
from basementgearsdestroyed import unlit_torch
from core.baricon import bar_icon
from kit.blender import *


def ballandchainui(job):
    bar_icon(job, "ballandchainui.png", ball_and_chain(), (-25, 0, 150), 0.92)


def torchunlitui(job):
    bar_icon(job, "torchunlitui.png", unlit_torch(), (0, 45, 40), 0.95)
