"""The four signs over a statue close-up, one for each way of holding arms: the same runes as on
the rune door's plan, in gilt, to stand on the close-ups' blank plaque."""

from knightset import gilt, symbol_sprite
from kit.blender import *


@picture("circlesymbol.png", "dotsymbol.png", "linesymbol.png", "crosssymbol.png", scene="flknight",
         kind="sprite")
def symbols(job):
    for i, kind in enumerate(("circle", "dot", "line", "cross")):
        if i:
            reset()
            gilt.cache_clear()  # the set's own materials went with the scene
        symbol_sprite(job, kind, f"{kind}symbol.png")
