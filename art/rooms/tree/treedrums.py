"""The tree door's two symbol drums and their levers, one model for the room and the door close-up.

A drum is an upright block of dark green serpentine with rounded edges, turning on an iron
spindle between a bracket above and a stone corbel below. Each of its four faces carries two of its
side's glyphs in gilt, one over the other, as the door shows them at that position; a lever beside
it turns it a quarter. Sizes are metres, laid out so that the close-up sees each glyph where its
glow burns.

    drum(side, turn, cell)    the drum, `turn` quarter turns on from position 1; origin the middle
                              of its body, its front toward -y; its static parts apart
    lever(side, pull)         the lever, `pull` 0 at rest (up) to 1 (down); origin the pivot
"""

from functools import lru_cache

from kit.glyphs import tree as treeglyphs
from kit.blender import *

# position: (upper glyph, lower glyph) facing the player
FACES = {1: (2, 1), 2: (4, 3), 3: (5, 6), 4: (7, 8)}
R = 0.185  # half the width of a face
H = 0.37  # half the height of the body
GLYPH_Z = 0.2095  # the glyphs' middles over and under the body's middle
OUT = 0.27  # the spindle's distance from the wall's face
# A glyph's longer side: the left drum's tall and wide glyphs run longer than the square ones.
SQUARE, TALL, WIDE = 0.178, 0.205, 0.223
STROKE = 0.0095  # the gilt's radius


def ease(t):
    t = np.clip(t, 0, 1)
    return t * t * (3 - 2 * t)


@lru_cache(None)
def serpentine():
    """Dark green stone, polished: veins of paler green and black in the tint's hue."""
    g = mat.Graph()
    vein = g.noise(7, 6, 0.7, (1, 1, 2.5), 1.4)
    fine = g.noise(70, 3, 0.6)
    colour = g.times(
        g.ramp(vein, (0.38, (0.35, 0.45, 0.38)), (0.5, (0.8, 0.95, 0.82)), (0.56, (1.45, 1.6, 1.3)),
               (0.62, (0.75, 0.9, 0.78))),
        g.ramp(fine, (0.3, 0.85), (0.7, 1.1)),
    )  # fmt: skip
    return g.finish(colour, (0.04, 0.07, 0.05), fine, 0.0015, 0.34, 0, 0.4)


@lru_cache(None)
def gilt():
    """Worn gilding that still reads in a dim room: part metal, part pale gold paint."""
    g = mat.Graph()
    n = g.noise(40, 3, 0.6)
    return g.finish(g.ramp(n, (0.3, (0.7, 0.5, 0.16)), (0.7, (0.95, 0.75, 0.32))), (0.75, 0.55, 0.2), n,
                    0.001, 0.38, 0.65)  # fmt: skip


def forget():
    for f in (serpentine, gilt):
        f.cache_clear()


def glyph_size(side, k):
    w, h = treeglyphs.box(side, k)
    if side == "left" and k in (1, 5):
        return TALL
    if side == "left" and k in (3, 7):
        return WIDE
    return SQUARE


def glyph_tubes(side, k, centre, right, up, proud):
    """Glyph k's strokes as gilt tubes on a face: `centre` its middle, `right` and `up` the face's
    directions."""
    w, h = treeglyphs.box(side, k)
    size = glyph_size(side, k)
    forms = []
    for line in treeglyphs.strokes(side, k):
        s = np.asarray(line, float)
        run = np.r_[0, np.cumsum(np.linalg.norm(np.diff(s, axis=0), axis=1))]
        t = np.linspace(0, run[-1], max(2, int(run[-1] / 0.025) + 2))
        d = np.c_[np.interp(t, run, s[:, 0]), np.interp(t, run, s[:, 1])]
        p = centre + np.outer((d[:, 0] - w / 2) * size, right) - np.outer((d[:, 1] - h / 2) * size, up)
        p = p + proud
        forms.append(tube(p, STROKE, 8, 0.55))
    return forms


def face_frame(i):
    """Face i's (0 for position 1) outward normal and its right, in the drum's own turning frame."""
    a = np.radians(-90 * i)
    normal = vec(np.sin(a), -np.cos(a), 0)
    right = vec(np.cos(a), np.sin(a), 0)
    return normal, right


def drum(side, turn=0.0, cell=0.006):
    """The drum `turn` quarter turns on from position 1 (6 frames a turn, 4 back at the start).
    Returns (static, turning): the bracket, spindle and corbel, and the body with its glyphs."""

    def squircle(p):
        q = (abs(p[..., 0]) ** 4 + abs(p[..., 1]) ** 4) ** 0.25
        return q - R

    def body(p):
        d = np.maximum(squircle(p), abs(p[..., 2]) - H)
        # Soften the top and bottom edges a little, and grain the polished stone.
        return d + 0.0012 * noise(p, 40)

    def bands(p):
        z = p[..., 2]
        ring_ = np.maximum(squircle(p) - 0.007, np.minimum(abs(z - (H - 0.03)), abs(z + H - 0.03)) - 0.012)
        return ring_

    lo, hi = (-R - 0.02, -R - 0.02, -H - 0.02), (R + 0.02, R + 0.02, H + 0.02)
    stone_ = build("drum " + side, serpentine(), [sculpt(body, lo, hi, cell, lambda v: np.broadcast_to((0.045, 0.075, 0.055), v.shape))])
    gold = [sculpt(bands, lo, hi, cell * 0.8, lambda v: np.broadcast_to(1.0, v.shape))]
    for i in range(4):
        normal, right = face_frame(i)
        upper, lower = FACES[i + 1]
        for k, z in ((upper, GLYPH_Z), (lower, -GLYPH_Z)):
            gold += glyph_tubes(side, k, normal * R + vec(0, 0, z), right, vec(0, 0, 1), normal * STROKE * 0.35)
    inlay = build("glyphs " + side, gilt(), gold, 40)
    turning = group("turning " + side, stone_, inlay)
    turning.rotation_euler = (0, 0, np.radians(90 * turn))

    # What holds it: an iron spindle through a collar on a bracket from the wall above, and a stone
    # corbel below with a bronze bearing plate.
    iron = [tube([(0, 0, H - 0.01), (0, 0, H + 0.13)], 0.022, 12),
            tube([(0, 0, -H + 0.01), (0, 0, -H - 0.05)], 0.03, 12),
            moved(box((0.06, OUT + 0.03, 0.045), 0.008), (0, OUT / 2 + 0.02, H + 0.1)),
            moved(tube([(0, 0, -0.03), (0, 0, 0.03)], 0.05, 16), (0, 0, H + 0.1)),
            moved(box((0.16, 0.03, 0.2), 0.01), (0, OUT + 0.005, H + 0.1))]  # fmt: skip
    iron += [rivet((x, OUT - 0.012, H + 0.1 + z), 0.012) for x in (-0.05, 0.05) for z in (-0.06, 0.06)]
    bronze = [moved(tube([(0, 0, 0), (0, 0, 0.02)], 0.13, 28), (0, 0, -H - 0.04))]
    corbel = moved(stone((0.5, OUT + 0.26, 0.14), 91 if side == "left" else 92, 0.02, chips=4), (0, OUT / 2 - 0.02, -H - 0.11))
    corbel2 = moved(stone((0.34, OUT + 0.1, 0.12), 93 if side == "left" else 94, 0.02, chips=4), (0, OUT / 2 + 0.05, -H - 0.24))
    static = group("drum frame " + side,
                   build("drum iron " + side, mat.iron(0.35), iron),
                   build("drum bearing " + side, gilt(), bronze),
                   build("drum corbel " + side, mat.stone(), [weather(corbel, 0.4), weather(corbel2, 0.5)], 0))  # fmt: skip
    return static, turning


def lever(side, pull=0.0, rust=0.5):
    """The lever beside a drum: an iron plate on the wall with a boss, and a handle that swings from
    up and outward (at rest) to down and outward. Returns (static, handle); origin the pivot, the
    wall toward +y."""
    away = -1 if side == "left" else 1  # outward, away from the door
    plate = [moved(box((0.17, 0.03, 0.5), 0.012), (0, 0.055, 0))]
    plate += [rivet((x, 0.038, z), 0.013) for x in (-0.055, 0.055) for z in (-0.21, 0.21)]
    # A quadrant the handle rides in, from up to down on the outward side.
    arc = [(away * 0.2 * np.cos(a), 0.03, 0.2 * np.sin(a)) for a in np.radians(np.linspace(66, -66, 18))]
    plate += [tube(arc, 0.012, 8)]
    # A push rod from the plate down to the drum's corbel.
    rod = [tube([(-away * 0.06, 0.035, -0.2), (-away * 0.34, 0.0, -0.46)], 0.014, 8)]
    static = group("lever plate " + side, build("lever plate iron " + side, mat.iron(rust), plate + rod))
    bar = [tube([(0, -0.02, 0), (0.22, -0.02, 0)], (0.026, 0.02), 10),
           moved(tube([(0, 0.02, 0), (0, -0.05, 0)], 0.055, 16)),
           moved(tube([(0, -0.05, 0), (0, -0.066, 0)], (0.055, 0.035), 16))]  # fmt: skip
    grip = [tube([(0.2, -0.02, 0), (0.24, -0.02, 0), (0.29, -0.02, 0)], (0.034, 0.04, 0.036), 12, tint=(1.5, 1.15, 0.8))]
    handle = group("lever " + side, build("lever iron " + side, mat.iron(0.3), bar),
                   build("lever grip " + side, mat.wood(), grip))
    handle.rotation_euler = lever_turn(side, pull)
    handle.location = (0, -0.01, 0)
    return static, handle


def lever_turn(side, pull):
    """The handle's rotation about the wall's normal: 60 degrees over the horizontal at rest, 60
    under it pulled; outward is -x on the left, +x on the right."""
    angle = 60 - 120 * ease(pull)
    return (0, np.radians(angle - 180 if side == "left" else -angle), 0)
