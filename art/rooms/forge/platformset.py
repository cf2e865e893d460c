"""The forge's tile platform seen from straight above, as the player leans over it: the stone dais
with its sunk bed of four by three cells, the forge's flags round it, the window's daylight from
the far side (the top of the picture) and the hearth's glow from the left.

The tiles slide from cell to cell, so a tile is one picture lit the same wherever it lies: the
camera stands high with a long lens (near enough an orthographic view) and the lights are
directional. The bed, the tiles and their signs all share that camera's scale and light.
"""

from dataclasses import dataclass

from forgeset import DAY, EMBER, canvas, ink_of, relief
from kit.blender import *
from kit.glyphs import forgetiles as tiles

from core.tints import scale_tints as soot

SCENE = "stairsforgeplatform"
BASE = "stairsforgeplatform.jpg"

FOCAL = 6000
PITCH = 0.3  # metres between cell centres
SCALE = 151 / PITCH  # screen units to a metre at the tiles' top
DISTANCE = FOCAL / SCALE
MIDDLE = (571.5, 279)  # the grid's middle on screen, between cells 6, 7, 10 and 11
TILE = 146 / SCALE  # a tile's side: a narrow dark joint between neighbours
THICK = 0.07
TOP = 0.0  # the tiles' top face
BED = TOP - THICK  # the sunk bed they slide on
RIM = TOP + 0.035  # the dais's coping stands a little proud of the tiles
PALE = vec(1.5, 1.34, 1.12)  # the dais's and tiles' pale sandstone, as in the hub


@dataclass
class State:
    arrowhead: bool = False  # revealed between the parted tiles, not yet taken


def world(x, y, z=TOP):
    """The point at height z seen at screen x, y."""
    return vec((x - MIDDLE[0]) / SCALE, (MIDDLE[1] - y) / SCALE, z)


def camera(size=None, at=None):
    """The one camera. For a tile's own pictures (`size` and its screen middle `at`), the same
    lens and distance aimed at a tile lying at the origin."""
    if size is None:
        return Camera((0, 0, 0), pitch=-90, focal=FOCAL).aim(vec(0, 0, TOP), *MIDDLE, DISTANCE).use()
    view = Camera((0, 0, 0), pitch=-90, focal=FOCAL, size=size)
    return view.aim(vec(0, 0, TOP), *at, DISTANCE).use()


def sun(direction, colour, strength, angle):
    """A directional light shining along `direction`."""
    data = bpy.data.lights.new("sun", "SUN")
    data.color, data.energy, data.angle = colour, strength, np.radians(angle)
    ob = link("sun", data)
    ob.rotation_euler = Vector(vec(*direction)).to_track_quat("-Z", "Y").to_euler()
    return ob


def lights():
    """Daylight from the window above the far side, a little from the right; the hearth's warmth
    low from the left; a dim cool fill from overhead so the joints are not black."""
    sun((-0.25, -0.55, -0.8), DAY, 1.5, 12)
    sun((0.9, -0.15, -0.42), EMBER, 1.5, 25)
    sun((0.35, 0.45, -1), (1.0, 0.78, 0.55), 0.6, 30)


# The tiles ----------------------------------------------------------------------------------------

SIGN_R = 0.28  # a sign's half-width, of the carved face: 36 units, as its mark of light


def face_ink(k, size=400):
    """Tile k's carving (0: an uncarved face): the sign, and a border line round the face."""
    surface, ctx = canvas(size, size)
    if k:
        tiles.sign(ctx, k, size / 2, size / 2, size * SIGN_R)
        ctx.set_line_width(tiles.WIDTH * size * SIGN_R * 1.35)
        ctx.stroke()
    m = size * 0.07
    ctx.rectangle(m, m, size - 2 * m, size - 2 * m)
    ctx.set_line_width(size * 0.012)
    ctx.stroke()
    return ink_of(surface)


def tile(k=0, grain=0.0015):
    """A pale stone tile, its face carved with sign k, lying on the origin with its face at TOP."""
    face = relief(face_ink(k), (TILE * 0.88, TILE * 0.88), 0.007, grain, (0.5, 0.47, 0.43))
    face = moved(face, (0, 0, TOP + 0.0035), (-90, 0, 0))  # clear of the rough stone beneath
    body = stone((TILE, TILE, THICK), 311, grain * 2, 0.4, 3, 0.008)
    body = moved((body[0], body[1], body[2] * PALE), (0, 0, TOP - THICK / 2))
    return build("tile", mat.stone(), [body, (face[0], face[1], face[2] * PALE)], 40)


# The dais -----------------------------------------------------------------------------------------


def dais(grain=0.004):
    """The coping round the bed, the bed with its cells scored into it, and the flags beyond."""
    r = Rng(72)
    x0, y0 = world(345 - 75.5, 128 - 75.5)[:2]
    x1, y1 = world(798 + 75.5, 430 + 75.5)[:2]
    width, depth, band = x1 - x0, y0 - y1, 0.16
    forms = []
    for a, b in spans(r, width + 2 * band, 0.4, 0.7):
        for y, s in ((y0 + band / 2, 1), (y1 - band / 2, -1)):
            st = stone((b - a - 0.008, band - 0.008, 0.3), r.randint(1 << 30), grain * 2, 0.6, 5, 0.012)
            forms.append(moved(st, (x0 - band + (a + b) / 2, y, RIM - 0.15)))
    for a, b in spans(r, depth, 0.4, 0.7):
        for x in (x0 - band / 2, x1 + band / 2):
            st = stone((band - 0.008, b - a - 0.008, 0.3), r.randint(1 << 30), grain * 2, 0.6, 5, 0.012)
            forms.append(moved(st, (x, y1 + (a + b) / 2, RIM - 0.15)))
    coping = build("coping", mat.stone(), [(v, f, c * PALE * 0.95) for v, f, c in forms], 0)
    soot(coping, lambda p: 0.8 + 0.2 * noise(p, 3, 2))
    # The bed: one slab per cell, worn smooth by the tiles, with a groove between them.
    cells = []
    for cell in range(1, 13):
        cx, cy = (cell - 1) % 4, (cell - 1) // 4
        at = world(345 + 151 * cx, 128 + 151 * cy, BED - 0.03)
        st = stone((PITCH - 0.012, PITCH - 0.012, 0.06), 400 + cell, grain * 2, 0.25, 2, 0.006)
        cells.append(moved((st[0], st[1], st[2] * 0.72), at))
    bed = build("bed", mat.stone(), cells, 0)
    soot(bed, lambda p: 0.55 + 0.25 * noise(p, 4, 3))
    under = build("underbed", mat.plain(0.9), [moved(box((width, depth, 0.05), 0.002, 0.05),
                                                     ((x0 + x1) / 2, (y0 + y1) / 2, BED - 0.09))])
    floor = flagstones(-4, -3, 4, 3, 85)
    floor.data.materials[0] = mat.stone()
    floor.location.z = RIM - 0.3
    soot(floor, lambda p: np.outer(0.5 + 0.3 * noise(p, 0.6, 2), (1.0, 0.82, 0.66)))
    return group("dais", coping, bed, under, floor)


# The arrowhead ------------------------------------------------------------------------------------

ARROW_AT = (568, 276)  # where it lies, between the parted tiles
ARROW_SCALE = 1.8


def arrowhead():
    """The dial's arrowhead, lying flat on the bed, its point toward the window; its foot below
    ARROW_AT and its point above, so that it lies across its touch area."""
    import os
    import sys

    sys.path.append(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "stairs"))
    from rooms.stairs.sundialset import arrowhead_form

    ob = arrowhead_form()
    # Stood on edge along x with the point up: laid on its face, the point to the far side.
    return put(ob, world(ARROW_AT[0], ARROW_AT[1] + 0.075 * ARROW_SCALE * SCALE, BED + 0.016),
               (-76, 11, -6), ARROW_SCALE)


class Platform:
    """The built set in a state."""

    def __init__(self, job, state=State()):
        self.job, self.s, self.objects = job, state, {}
        self.objects["dais"] = dais()
        if state.arrowhead:
            self.objects["arrowhead"] = arrowhead()
        lights()
