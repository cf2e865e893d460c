"""The tombstone's numerals: the column that the disc lock by the drain door is set by, each
numeral in a ring under the same index mark. The letters are the lock's own (the spike room's
numeral drawing), so that stone, journal and discs show one hand; the ring and the mark are the
tombstone's.

    COLUMN                             the three numerals, top to bottom
    polygons(text)                     the letters' strokes as convex outlines, centred on 0, 0,
                                       one unit tall (x right, y up)
    RING, ring_lines(), INDEX          the ring about a numeral and the index mark over it, as
                                       polylines in the same units
    draw(ctx, text, x, y, height)      all of it as a Cairo path (y down): the letters filled, then
                                       the ring and the mark stroked, with the given line width
"""

import math

import numpy as np

from kit.glyphs import numerals as LOCK

COLUMN = LOCK.CLUE

RING = 1.05  # the ring's radius about a numeral, in numeral heights
INDEX = [[(-0.16, RING + 0.42), (0.0, RING + 0.12), (0.16, RING + 0.42), (-0.16, RING + 0.42)]]


def polygons(text):
    w = LOCK.width(text)
    return [np.asarray(p, float) - (w / 2, 0.5) for p in LOCK.polygons(text)]


def ring_lines(n=64, r=RING):
    return [[(r * math.sin(2 * math.pi * k / n), r * math.cos(2 * math.pi * k / n)) for k in range(n + 1)]]


def draw(ctx, text, x, y, height, line):
    for poly in polygons(text):
        for k, (u, v) in enumerate(poly):
            (ctx.move_to if k == 0 else ctx.line_to)(x + u * height, y - v * height)
        ctx.close_path()
    ctx.fill()
    ctx.set_line_width(line)
    for pts in ring_lines() + INDEX:
        for k, (u, v) in enumerate(pts):
            (ctx.move_to if k == 0 else ctx.line_to)(x + u * height, y - v * height)
    ctx.stroke()
