"""The statue's crystal ball as the room holds it: clear glass that glows a vivid red from within,
the aura the ball is known by. Every view of the ball gives it this look. A view may have it throw
a little red light about it, but only where the picture of the empty hands, once the ball is
taken, is large enough to take that light away with it."""

from kit.blender import *
from kit.blender.materials import Graph

RED = (1.0, 0.05, 0.03)


def glowing(ball, throw=1.0):
    """Gives `ball` (the set's ball object) its red glow; `throw` scales the light it casts."""
    g = Graph()
    glass = g("BsdfPrincipled", {"Base Color": (0.75, 0.03, 0.03, 1), "Roughness": 0.05,
                                 "Transmission": 0.55, "IOR": 1.45,
                                 "Emission": (*RED, 1), "Emission Strength": 0.55})
    g("OutputMaterial", {0: glass})
    ball.data.materials.clear()
    ball.data.materials.append(g.material)
    ball.visible_shadow = False  # so the light within it shines out through the glass
    light(vec(*ball.location), RED, 0.25 * throw, 0.045)
    return ball
