"""The lit sundial close up, seen square on from above: the lamp's light from the left brings out
the figure worked into the brass round the arrowhead, the rings of the forge's furnace-top lock
with their emblems and five sockets shining red."""

import sundialset
from sundialset import DIAL_R, LAMP, MOON, State, capital, dial
from statueset import cold_object
from kit.blender import *

SCENE = "stairsstatuesundiallitclose"
# Looking straight down on the dial, its twelve o'clock up the screen.
# The dial's middle stands a little above the screen's, so that all of it clears the item bar.
CLOSE = Camera((0, 0.0, 1.3), pitch=-90, focal=1400).aim(vec(0, 0, 0), 568, 288, 1.3)


def closeset(job, state):
    reset()
    sundialset.forget()
    CLOSE.use()
    ob, parts = dial(state)
    capital()
    floor = flagstones(-1.4, -1.0, 1.4, 1.2, 133)
    floor.location.z = -0.98
    cold_object(floor, 0.55)
    # The lamp stands off to the left, a little nearer: its three flames low over the dial's
    # height. The moon comes from high behind, through the window.
    if state.lit:
        light(vec(-0.78, -0.12, 0.32), LAMP, 70, 0.06, haze=0.4)
    light(vec(0.5, 1.6, 2.6), MOON, 45, 0.6)
    light(vec(0.6, -0.9, 1.4), (0.6, 0.7, 0.95), 8, 0.8)
    return parts


@picture("stairsstatuesundiallitclose.jpg", scene=SCENE)
def stairsstatuesundiallitclose(job):
    parts = closeset(job, State(lit=True, arrowhead=True))
    CLOSE.expect(parts["plate"], job.rect(SCENE, "stairsstatuesundiallitclose.jpg", (568, 320, 1136, 640)))
    background(job, "stairsstatuesundiallitclose.jpg")
