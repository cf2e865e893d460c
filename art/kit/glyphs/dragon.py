"""The four symbols of the dragon room and the orbs' grid.

Every picture that shows a symbol draws it with the one function here: the left wall's discs,
the right wall's symbol stones (the same pictures), the orbs' clues and the journal's pages. A
symbol is a filled Cairo path in a unit box centred on the origin, y down, its tip pointing up at
(0, -0.5). Each has one plain tip and no turn that looks like another, so the way it points always
shows:

    1 flame     a flame, its tongue licking up, curled to the left at its root
    2 spear     a barbed spearhead on a shaft, a ring at its foot
    3 trident   three prongs, the middle one tallest, on a stave with a crossbar low on it
    4 tail      the dragon's tail, waving up to a spade-shaped barb

    draw(ctx, k, x, y, size, facing=1)   symbol k centred on x, y, `size` across, facing
                                         1 up, 2 right, 3 down, 4 left
    grid(ctx, x, y, cell)                the outline of the 3 x 3 grid centred on x, y
    CLUE                                 orb k's cell (1..9, row by row) and facing
"""

import math

NAMES = {1: "flame", 2: "spear", 3: "trident", 4: "tail"}
# Where the orbs show each symbol: the right wall's solution, orb k showing symbol k.
CLUE = {1: (1, 4), 2: (8, 4), 3: (6, 3), 4: (5, 1)}


def _flame(ctx):
    ctx.move_to(0.0, -0.5)
    ctx.curve_to(0.1, -0.3, 0.36, -0.14, 0.34, 0.14)
    ctx.curve_to(0.32, 0.38, 0.14, 0.48, -0.02, 0.48)
    ctx.curve_to(-0.24, 0.48, -0.38, 0.3, -0.34, 0.08)
    ctx.curve_to(-0.31, -0.06, -0.2, -0.12, -0.22, -0.24)
    ctx.curve_to(-0.1, -0.14, -0.08, -0.04, -0.1, 0.06)
    ctx.curve_to(-0.02, -0.12, 0.04, -0.3, 0.0, -0.5)
    ctx.close_path()
    # the flame's heart, a hollow
    ctx.move_to(0.02, 0.0)
    ctx.curve_to(0.14, 0.1, 0.18, 0.24, 0.08, 0.34)
    ctx.curve_to(-0.04, 0.4, -0.16, 0.32, -0.14, 0.2)
    ctx.curve_to(-0.08, 0.24, -0.02, 0.18, 0.02, 0.0)
    ctx.close_path()


def _spear(ctx):
    # the head: a leaf with two barbs, the right barb longer
    ctx.move_to(0.0, -0.5)
    ctx.curve_to(0.1, -0.38, 0.17, -0.28, 0.14, -0.17)
    ctx.line_to(0.3, -0.06)
    ctx.line_to(0.07, -0.1)
    ctx.line_to(0.06, 0.28)
    ctx.line_to(-0.06, 0.28)
    ctx.line_to(-0.07, -0.1)
    ctx.line_to(-0.22, -0.1)
    ctx.line_to(-0.14, -0.17)
    ctx.curve_to(-0.17, -0.28, -0.1, -0.38, 0.0, -0.5)
    ctx.close_path()
    # the ring at its foot
    ctx.new_sub_path()
    ctx.arc(0, 0.37, 0.12, 0, 2 * math.pi)
    ctx.close_path()
    ctx.new_sub_path()
    ctx.arc_negative(0, 0.37, 0.055, 0, -2 * math.pi)
    ctx.close_path()


def _trident(ctx):
    w = 0.065
    # the stave
    ctx.rectangle(-w, -0.2, 2 * w, 0.7)
    # the middle prong, tallest, with its point
    ctx.move_to(0.0, -0.5)
    ctx.line_to(0.11, -0.3)
    ctx.line_to(w, -0.32)
    ctx.line_to(w, -0.18)
    ctx.line_to(-w, -0.18)
    ctx.line_to(-w, -0.32)
    ctx.line_to(-0.11, -0.3)
    ctx.close_path()
    # the cup that joins the side prongs
    ctx.move_to(-0.34, -0.3)
    ctx.curve_to(-0.34, -0.08, -0.2, 0.0, 0.0, 0.0)
    ctx.curve_to(0.2, 0.0, 0.34, -0.08, 0.34, -0.3)
    ctx.line_to(0.22, -0.3)
    ctx.curve_to(0.22, -0.16, 0.14, -0.11, 0.0, -0.11)
    ctx.curve_to(-0.14, -0.11, -0.22, -0.16, -0.22, -0.3)
    ctx.close_path()
    # the side prongs' points, lower than the middle one
    for s in (-1, 1):
        ctx.move_to(s * 0.28, -0.4)
        ctx.line_to(s * 0.36, -0.28)
        ctx.line_to(s * 0.2, -0.28)
        ctx.close_path()
    # a crossbar low on the stave, reaching to the right only
    ctx.rectangle(-w, 0.26, 0.26, 0.09)


def _tail(ctx):
    # the tail waves from the lower left up to the barb
    ctx.move_to(-0.3, 0.48)
    ctx.curve_to(0.1, 0.4, 0.2, 0.22, 0.06, 0.06)
    ctx.curve_to(-0.06, -0.06, -0.08, -0.14, 0.0, -0.2)
    ctx.line_to(0.06, -0.14)
    ctx.curve_to(0.04, -0.08, 0.06, -0.02, 0.16, 0.06)
    ctx.curve_to(0.34, 0.24, 0.2, 0.46, -0.22, 0.5)
    ctx.close_path()
    # the spade barb, its tip up
    ctx.move_to(0.02, -0.5)
    ctx.curve_to(0.1, -0.36, 0.24, -0.3, 0.2, -0.18)
    ctx.curve_to(0.14, -0.12, 0.06, -0.16, 0.03, -0.2)
    ctx.curve_to(0.0, -0.16, -0.1, -0.12, -0.16, -0.18)
    ctx.curve_to(-0.2, -0.3, -0.06, -0.36, 0.02, -0.5)
    ctx.close_path()


SHAPES = {1: _flame, 2: _spear, 3: _trident, 4: _tail}


def draw(ctx, k, x, y, size, facing=1):
    """Adds symbol k to the path (fill it with the even-odd rule), `size` across, facing
    1 up, 2 right, 3 down or 4 left."""
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate((facing - 1) * math.pi / 2)
    ctx.scale(size, size)
    SHAPES[k](ctx)
    ctx.restore()


def grid(ctx, x, y, cell):
    """The 3 x 3 grid's lines, cell units across, centred on x, y (stroke it)."""
    h = 1.5 * cell
    for i in range(4):
        t = -h + i * cell
        ctx.move_to(x - h, y + t)
        ctx.line_to(x + h, y + t)
        ctx.move_to(x + t, y - h)
        ctx.line_to(x + t, y + h)


def cell_centre(x, y, cell, c):
    """The centre of grid cell c (1..9, row by row from the top left)."""
    return x + ((c - 1) % 3 - 1) * cell, y + ((c - 1) // 3 - 1) * cell
