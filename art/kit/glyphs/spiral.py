"""The six runes of the spiral stairs and the three emblems of its windows.

Every picture that shows a rune or an emblem draws it with the one function here: the window
close-ups, the far views from the landings, the eyes' stones, the door and the journal page. A
glyph is a list of strokes (polylines) in its own box, x to the right and y down, the box 1 high
and `RUNE_WIDTH[k] / 84` wide for rune k. No rune looks the same turned a quarter or a half, so
the player can always tell which way up it stands.

    rune(k)                            the strokes of rune k (1..6, a..f)
    emblem(w)                          the strokes of window w's emblem (1 moon, 2 star, 3 sun),
                                       in a unit box
    draw(ctx, strokes, x, y, w, h)     a Cairo path of strokes, the box w x h centred on x, y
"""

import math

import numpy as np

# Widths of the runes' pictures, 84 high, as the game draws them.
RUNE_WIDTH = {1: 44, 2: 56, 3: 28, 4: 52, 5: 36, 6: 36}


def _arc(cx, cy, r, a0, a1, n=24, sx=1.0):
    """An arc from angle a0 to a1 (degrees clockwise from up), as a polyline."""
    a = np.radians(np.linspace(a0, a1, n))
    return np.c_[cx + r * sx * np.sin(a), cy - r * np.cos(a)]


def _line(*points):
    return np.array(points, float)


def rune(k):
    """Rune k's strokes in its box, (RUNE_WIDTH[k] / 84) x 1."""
    w = RUNE_WIDTH[k] / 84
    m = w / 2
    if k == 1:
        # a: an arrow standing up, its foot kicked out to the right.
        return [_line((m, 0.95), (m, 0.05)), _line((0.04, 0.3), (m, 0.05), (w - 0.04, 0.3)),
                _line((m, 0.95), (w - 0.04, 0.8))]  # fmt: skip
    if k == 2:
        # b: a cup held up on a stave, a short bar across the stave's foot on the left.
        return [_arc(m, 0.06, m - 0.05, 270, 90, 22), _line((m, 0.06 + m - 0.05), (m, 0.95)),
                _line((0.06, 0.8), (m, 0.8))]  # fmt: skip
    if k == 3:
        # c: a narrow stave with a pennant flying from its top to the right.
        return [_line((0.07, 0.96), (0.07, 0.04)), _line((0.07, 0.04), (w - 0.03, 0.2), (0.07, 0.36))]
    if k == 4:
        # d: a stave on the left with two branches reaching up to the right.
        return [_line((0.08, 0.96), (0.08, 0.04)), _line((0.08, 0.34), (w - 0.05, 0.1)),
                _line((0.08, 0.62), (w - 0.05, 0.38))]  # fmt: skip
    if k == 5:
        # e: a lozenge set on top of a stave, a dot beside its foot.
        return [_line((m, 0.03), (w - 0.03, 0.2), (m, 0.37), (0.03, 0.2), (m, 0.03)),
                _line((m, 0.37), (m, 0.96)), _arc(0.08, 0.86, 0.035, 0, 360, 12)]  # fmt: skip
    if k == 6:
        # f: a shepherd's crook, its hook curling over to the left at the top.
        return [_line((w - 0.1, 0.96), (w - 0.1, 0.24)), _arc(m - 0.04, 0.24, m - 0.07, 90, -90, 18),
                _line((0.03, 0.96), (w - 0.1, 0.96))]  # fmt: skip
    raise ValueError(k)


def emblem(w):
    """Window w's emblem in a unit box: 1 a crescent moon, 2 a five-pointed star, 3 a rayed sun."""
    if w == 1:
        # Opening to the right: the outer edge round the left, the inner edge back again.
        outer = _arc(0.5, 0.5, 0.42, 30, -210, 30)
        inner = _arc(0.68, 0.5, 0.33, -165, -15, 24)
        return [np.vstack([outer, inner, outer[:1]])]
    if w == 2:
        pts = [(0.5 + 0.46 * math.sin(math.radians(a * 144)), 0.54 - 0.46 * math.cos(math.radians(a * 144))) for a in range(6)]
        return [_line(*pts)]
    if w == 3:
        strokes = [_arc(0.5, 0.5, 0.22, 0, 360, 26)]
        for i in range(8):
            a = math.radians(i * 45 + 22.5)
            strokes.append(_line((0.5 + 0.3 * math.sin(a), 0.5 - 0.3 * math.cos(a)),
                                 (0.5 + 0.46 * math.sin(a), 0.5 - 0.46 * math.cos(a))))  # fmt: skip
        return strokes
    raise ValueError(w)


def rune_box(k):
    return RUNE_WIDTH[k] / 84, 1.0


def draw(ctx, strokes, x, y, w, h, box=(1.0, 1.0)):
    """Adds `strokes` to the Cairo path, their box (`box` in glyph units) scaled to w x h and
    centred on x, y."""
    bw, bh = box
    for s in strokes:
        s = np.asarray(s, float)
        px = x + (s[:, 0] / bw - 0.5) * w
        py = y + (s[:, 1] / bh - 0.5) * h
        ctx.move_to(px[0], py[0])
        for a, b in zip(px[1:], py[1:]):
            ctx.line_to(a, b)


def draw_rune(ctx, k, x, y, h, turn=0):
    """Rune k centred on x, y, `h` high, turned `turn` quarters clockwise."""
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(turn * math.pi / 2)
    w = h * RUNE_WIDTH[k] / 84
    draw(ctx, rune(k), 0, 0, w, h, rune_box(k))
    ctx.restore()


def draw_emblem(ctx, w, x, y, size):
    draw(ctx, emblem(w), x, y, size, size)
