"""A dark floor under the graveyard's ground, for the views that look past the grave plot's gate.

Where the plot's earth meets its wall, past the gate, the view ran out through the seam to the far
sky, and the air's glow, summed along those long rays, lay on the ground there as a blurred streak
of light. Under the ground this floor stops those rays short; nothing else sees it."""

from kit.blender import *


def underground():
    build("underground", mat.plain(0.95), [moved(box((30, 30, 0.02), tint=0.03), (0, 10, -0.04))])
