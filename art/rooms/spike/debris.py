"""The boulder's pieces flying apart where the catapult's stone strikes it, in the hall."""

from kit.blender import *

# The hall draws the first piece 48 x 44 and 46 x 62, the second 40 x 40 and 52 x 16: each file keeps
# the proportions of its first use.
SIZES = {"objectrockfly1.png": (192, 176), "objectrockfly2.png": (192, 192)}


@picture("objectrockfly1.png", "objectrockfly2.png", scene="spikeroom", kind="sprite")
def rockfly(job):
    """Two broken forms of the boulder's stone, lit as the wedged boulder is in the hall."""
    for k, (name, radii, seed) in enumerate((("objectrockfly1.png", (0.13, 0.1, 0.11), 5),
                                             ("objectrockfly2.png", (0.11, 0.09, 0.06), 9))):
        reset()
        size = SIZES[name]
        view = Camera((0, -1.2, 0), pitch=0, focal=700, size=size).use()
        piece = boulder(radii, 60 + seed)
        put(piece, (0, 0, -radii[2]), (30 * k + 15, 20, 40))
        view.fit(piece, Rect(size[0] / 2, size[1] / 2, *size), 0.95, origin=(0, 0, 0), normal=(0, 1, 0))
        # Warm from the torches beside the doorway and dim: they fly out of the shadowed passage's
        # mouth, and a strong cool fill made pale blue stones of them, unlike the boulder they
        # break from.
        light((-0.6, -0.9, 0.7), (1, 0.62, 0.36), 40, 0.3)
        light((0.6, -0.6, -0.2), (0.62, 0.64, 0.72), 4, 0.4)
        sprite(job, name, exposure=0.85)
