"""The item first picked up in the sundial's puzzle: the wax imprint the candle leaves in the
forge's furnace top, from the same model as the cavity shows, lit by the shared icon rig."""

from rooms.forge.furnacetop import wax_form
from kit.blender import *
from kit.blender.icon import icon


@picture("waximprintui.png", scene="hud", kind="icon")
def waximprintui(job):
    # Tipped up toward the player, so the raised sign catches the light.
    icon(job, "waximprintui.png", wax_form(), (-24, 0, 8), 0.9)
