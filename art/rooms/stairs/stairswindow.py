"""The window at the head of the great stair, as the hall sees it through the arch: a deep
reveal in the head wall with a worn sill, an iron grille set in it, and beyond the bars the
night itself, deep blue going paler toward the horizon and pricked with stars.

The hall alone sees this window (the pit's corners look away from it), so the hall's views lay it
over the plain opening the shared set leaves there.
"""

import bpy
import stairsset
from kit.blender import *
from kit.blender.materials import Graph
from stairsset import BACK, STAIR_RISE, STAIR_RUN, warm

U = 2.5  # the window's middle along the head wall
HALF = 0.38
SILL = STAIR_RISE + 1.0
TOP = STAIR_RISE + 3.1
REVEAL = 0.5  # how deep the opening runs into the wall

_plain = stairsset.great_stair


def sky():
    """The night beyond: a deep blue, a little paler and greener low down where the horizon is,
    a thin veil of cloud, and stars large enough to stay stars from the foot of the stair."""
    g = Graph()
    g.material.cycles.sample_as_light = False
    at = g("TexCoord", out="Object")
    height = g("SeparateXYZ", {0: at}, out=2)
    height = g("MapRange", {"Value": height, "From Min": -3.0, "From Max": 3.0, "To Min": 0.0, "To Max": 1.0})
    band = g.ramp(height, (0.1, (0.025, 0.045, 0.1)), (0.5, (0.006, 0.012, 0.04)), (0.9, (0.002, 0.004, 0.015)))
    veil = g.ramp(g.noise(1.4, 4, 0.6, (1, 1, 2.4), 0.3), (0.5, (0, 0, 0)), (0.75, (0.01, 0.018, 0.04)))
    cells = g("TexVoronoi", {"Vector": g.times(at, (7, 7, 7))}, out=0)
    stars = g.ramp(cells, (0.0, (9.0, 9.2, 10.0)), (0.08, (0, 0, 0)))
    fine = g("TexVoronoi", {"Vector": g.times(at, (17, 17, 17))}, out=0)
    stars = g("VectorMath", {0: stars, 1: g.ramp(fine, (0.0, (1.8, 1.9, 2.3)), (0.08, (0, 0, 0)))}, operation="ADD")
    night = g("VectorMath", {0: band, 1: veil}, operation="ADD")
    night = g("VectorMath", {0: night, 1: stars}, operation="ADD")
    return g("OutputMaterial", {0: g("Emission", {0: night})})


def great_stair(seed):
    """The shared great stair, its flat sky swapped for the window's grille, sill and night."""
    ob, light_at = _plain(seed)
    old = bpy.data.objects.get("sky")
    if old is not None:
        bpy.data.objects.remove(old, do_unlink=True)
    head = Wall((-2.5, BACK + STAIR_RUN + 0.3), (2.5, BACK + STAIR_RUN + 0.3), 9.0, seed + 1)
    # The sky stands well back, so the reveal frames it as looking out, not at a panel.
    night = head.hang(build("sky", sky(), [box((9, 0.02, 8), 0.0)]), U, STAIR_RISE + 3.2, -6.0)
    night.visible_shadow = False
    # The grille, set half way into the reveal: three uprights through two cross bars and a
    # frame bar round its edge, stout enough to read against the stars.
    w, half = 0.05, HALF - 0.02
    bars = []
    for du in (-half / 2, 0.0, half / 2):
        bars.append(moved(box((w, w, TOP - SILL), 0.006), (U + du, REVEAL * 0.55, (SILL + TOP) / 2)))
    for z in (SILL + 0.06, SILL + 0.62, SILL + 1.22):
        bars.append(moved(box((2 * half, w * 0.9, w * 0.8), 0.006), (U, REVEAL * 0.55, z)))
    for du in (-half, half):
        bars.append(moved(box((w * 1.3, w * 1.3, TOP - SILL), 0.006), (U + du, REVEAL * 0.55, (SILL + TOP) / 2)))
    grille = build("windowgrille", mat.iron(0.6), [join(bars)])
    head.hang(grille)
    # A sill stone, worn, standing a little proud of the face below the opening.
    r = Rng(seed + 7)
    cell = Camera.active.grain(head.world(U, SILL), 0.6)
    s = stone((2 * HALF + 0.2, REVEAL + 0.14, 0.12), r.randint(1 << 30), cell, 0.8, 5, 0.014)
    sill = build("windowsill", mat.stone(), [weather(warm(moved(s, (U, REVEAL / 2 - 0.07, SILL - 0.05))), 0.3)])
    head.hang(sill)
    # Faint moonlight on the reveal's inner faces and the sill, so the opening shows its depth.
    light(head.world(U, SILL + 1.6, -1.2), (0.55, 0.65, 1.0), 40, 0.3)
    return ob, light_at


def install():
    """Have the shared hall build its great stair with this window."""
    stairsset.great_stair = great_stair
