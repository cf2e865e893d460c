"""The item icons of the knight hall: the statues' swords and shields, from the same models, lit by
the shared icon rig. Each is turned to show its outline at once and fills the frame."""

from knightset import gilt, shield, steel, sword
from kit.blender import *
from core.baricon import bar_icon


def arms(job):
    """Either sword and either shield look alike: which one a statue holds does not matter."""
    for i, name in enumerate(("swordoneui.png", "swordtwoui.png", "shieldoneui.png", "shieldtwoui.png")):
        if i:
            reset()
            for own in (steel, gilt):  # the set's own materials went with the scene
                own.cache_clear()
        if name.startswith("sword"):
            bar_icon(job, name, sword(), (90, 0, -135), 0.96)
        else:
            bar_icon(job, name, shield(), (-90, 0, 0), 0.9)
