"""The item first picked up in the sundial's puzzle: the wax imprint the candle leaves in the
forge's furnace top, from the same model as the cavity shows, lit by the shared icon rig."""

from rooms.forge.furnacetop import wax_form
from kit.blender import *

SIZE = (180, 196)  # twice the bar's 90 x 98


@picture("waximprintui.png", scene="hud", kind="icon")
def waximprintui(job):
    view = Camera((0, 0, 1.2), pitch=-90, focal=500, size=SIZE).use()
    wax = wax_form()
    # Tipped up toward the player, so the raised sign catches the light.
    view.fit(put(wax, (0, 0, 0), (-24, 0, 8)), Rect(SIZE[0] / 2, SIZE[1] / 2, *SIZE), 0.9)
    icon_rig()
    sprite(job, "waximprintui.png")
