"""The castle map: a plan of the castle inked on parchment, larger than the screen, with the
eighteen areas in the places the game gives their tiles; the cover tile of each area (2 to 18), cut
from the same sheet and inked over as unexplored; and the blinking spot that marks the player.

The hints name places by number, so every area carries its number in a red badge at its tile's
upper left, clear of the spot at the tile's centre, and each cover tile repeats it in the same
place. A cover tile is the map itself with the area's rooms hatched over, the hatching fading out
before the tile's edge, so tiles lift and fall without a seam and the passages can be seen running
into the unknown.
"""

import math

import numpy as np
from aidset import (
    INK,
    RED,
    circle,
    ink_texture,
    lay,
    over,
    parchment,
    text_centred,
    warp,
    waver,
    wash,
)
from kit import files, flat
from kit.flat import Canvas, blur, fbm, shape_mask, smoothstep
from kit.picture import picture

SCENE = "map"
TILE_W, TILE_H = 264, 148
# Area 1 has no cover tile; the game marks it here (map coordinates, the centre as origin).
AREA_ONE = (-512, 470)
LINKS = [(1, 2), (2, 3), (3, 4), (4, 5), (5, 6), (6, 7), (7, 8), (8, 9), (8, 10), (10, 11),
         (10, 12), (11, 13), (13, 14), (14, 15), (14, 16), (16, 17), (17, 18)]  # fmt: skip
NAMES = {
    1: "The Cells", 2: "Knight Hall", 3: "Coffin Room", 4: "Tree Room", 5: "Shield Room",
    6: "Basement", 7: "Spiral Stairs", 8: "Spike Room", 9: "Graveyard", 10: "Stair Hall",
    11: "Statue Room", 12: "The Forge", 13: "Dragon Hall", 14: "Lion Room", 15: "Sphere Room",
    16: "Observatory", 17: "Star Room", 18: "Portal Room",
}  # fmt: skip
# A little colour: each area's floor takes a faint wash of its own.
TINTS = {
    1: (150, 160, 170), 2: (200, 140, 120), 3: (170, 150, 175), 4: (140, 180, 110),
    5: (214, 180, 110), 6: (175, 150, 125), 7: (185, 172, 150), 8: (200, 145, 110),
    9: (150, 180, 130), 10: (214, 192, 140), 11: (160, 180, 200), 12: (232, 150, 80),
    13: (200, 112, 90), 14: (220, 180, 100), 15: (130, 180, 175), 16: (140, 160, 205),
    17: (120, 140, 205), 18: (165, 130, 205),
}  # fmt: skip
WALL = 6  # wall thickness
PASSAGE = 16  # width of a passage's floor
BADGE = (-106, -48)  # the number badge, from the tile's centre
LABEL_Y = 57  # the name, below the rooms


# The areas' rooms, from the tile's centre: ("rect", x, y, w, h), ("circle", x, y, r),
# ("ellipse", x, y, rx, ry), ("oct", x, y, r); "yard" is a rect fenced rather than walled.
ROOMS = {
    1: [("rect", -112, -4, 224, 20)]
    + [("rect", -108 + 56 * i, -54, 46, 38) for i in range(4)]
    + [("rect", -92 + 56 * i, -20, 14, 18) for i in range(4)]
    + [("rect", -108, 24, 70, 24), ("rect", -82, 14, 14, 12), ("rect", 52, 24, 56, 24), ("rect", 74, 14, 14, 12)],
    2: [("rect", -100, -50, 200, 94), ("rect", -26, -62, 52, 14)],
    3: [("rect", -92, -48, 184, 90), ("rect", 92, -14, 16, 28), ("rect", -112, -30, 22, 26)],
    4: [("ellipse", 0, -4, 104, 52)],
    5: [("oct", 0, -4, 50), ("rect", -108, -22, 62, 36), ("rect", 46, -22, 62, 36)],
    6: [("rect", -106, -50, 212, 94)],
    7: [("circle", 0, -4, 48), ("rect", -100, -12, 56, 18)],
    8: [("rect", -104, -48, 208, 90), ("rect", -120, -30, 18, 24), ("rect", 102, 10, 18, 24)],
    9: [("yard", -110, -54, 220, 104)],
    10: [("rect", -106, -50, 212, 94)],
    11: [("rect", -80, -50, 160, 94), ("circle", 80, -4, 30), ("rect", -112, -20, 34, 30)],
    12: [("rect", -100, -48, 200, 90), ("rect", -120, 6, 22, 26)],
    13: [("rect", -114, -54, 228, 102)],
    14: [("rect", -88, -48, 176, 90), ("circle", 88, -4, 30), ("circle", -88, -4, 24)],
    15: [("circle", 0, -4, 52), ("rect", -110, -20, 60, 32), ("rect", 50, -20, 60, 32)],
    16: [("circle", 0, -4, 54), ("rect", -108, -14, 56, 22), ("rect", 52, 4, 50, 34)],
    17: [("rect", -98, -52, 196, 96)],
    18: [("circle", 10, -4, 54), ("rect", -110, -24, 72, 40)],
}  # fmt: skip


def centres(job):
    """Each area's centre in the map picture's pixels, from the game's own layout."""
    m = job.rect(SCENE, "map.jpg")
    left, top = m.x - m.w / 2, m.y - m.h / 2
    out = {1: (round(AREA_ONE[0] + m.w / 2), round(AREA_ONE[1] + m.h / 2))}
    for a in range(2, 19):
        r = job.rect(SCENE, f"mapblack{a}.jpg")
        out[a] = (round(r.x - left), round(r.y - top))
    return out, (int(m.w), int(m.h))


def shape(ctx, room, cx, cy, grow=0.0):
    kind, x, y, *size = room
    if kind in ("rect", "yard"):
        w, h = size
        ctx.rectangle(cx + x - grow, cy + y - grow, w + 2 * grow, h + 2 * grow)
    elif kind == "circle":
        circle(ctx, cx + x, cy + y, size[0] + grow)
    elif kind == "ellipse":
        rx, ry = size
        ctx.save()
        ctx.translate(cx + x, cy + y)
        ctx.scale(rx + grow, ry + grow)
        circle(ctx, 0, 0, 1)
        ctx.restore()
    elif kind == "oct":
        r = size[0] / math.cos(math.pi / 8) + grow
        for k in range(8):
            a = math.pi / 8 + k * math.pi / 4
            (ctx.move_to if k == 0 else ctx.line_to)(
                cx + x + r * math.cos(a), cy + y + r * math.sin(a)
            )
        ctx.close_path()


def passage(a, b, at):
    """The route of the passage between two linked areas: straight where they stand in a row or a
    column, else round the corner through the gaps between the tiles."""
    (ax, ay), (bx, by) = at[a], at[b]
    if abs(ax - bx) < 40:
        mid = (ay + by) / 2
        return [(ax, ay), (ax, mid), (bx, mid), (bx, by)]
    if abs(ay - by) < 40:
        mid = (ax + bx) / 2
        return [(ax, ay), (mid, ay), (mid, by), (bx, by)]
    # Diagonal neighbours: down (or up) out of the first, along the gap, into the second.
    sx = 1 if bx > ax else -1
    gap = (ay + by) / 2 + 12 * sx
    return [(ax + sx * 60, ay), (ax + sx * 60, gap), (bx - sx * 60, gap), (bx - sx * 60, by)]


def route(ctx, points):
    ctx.move_to(*points[0])
    for p in points[1:]:
        ctx.line_to(*p)


# The features of each area, drawn in ink (lines) and washes -------------------------------------


class Pen:
    """Ink strokes and washes for one sheet: strokes go to `ctx`, coloured washes to `washes`."""

    def __init__(self, ctx, washes):
        self.c, self.washes = ctx, washes

    def line(self, width, *points, close=False):
        c = self.c
        c.set_line_width(width)
        c.move_to(*points[0])
        for p in points[1:]:
            c.line_to(*p)
        if close:
            c.close_path()
        c.stroke()

    def ring(self, x, y, r, width=1.6, fill=False):
        circle(self.c, x, y, r)
        if fill:
            self.c.fill()
        else:
            self.c.set_line_width(width)
            self.c.stroke()

    def box(self, x, y, w, h, width=1.6, fill=False):
        self.c.rectangle(x, y, w, h)
        if fill:
            self.c.fill()
        else:
            self.c.set_line_width(width)
            self.c.stroke()

    def tint(self, colour, draw):
        self.washes.append((colour, draw))


def bars(p, x, y, w):
    for k in range(4):
        p.line(1.3, (x + 2 + k * (w - 4) / 3, y - 5), (x + 2 + k * (w - 4) / 3, y + 5))


def gear(p, x, y, r, teeth=10):
    c = p.c
    for k in range(teeth * 2):
        a = k * math.pi / teeth
        rr = r if k % 2 == 0 else r * 0.78
        a0, a1 = a - math.pi / teeth / 2, a + math.pi / teeth / 2
        if k == 0:
            c.move_to(x + rr * math.cos(a0), y + rr * math.sin(a0))
        c.line_to(x + rr * math.cos(a0), y + rr * math.sin(a0))
        c.line_to(x + rr * math.cos(a1), y + rr * math.sin(a1))
    c.close_path()
    c.set_line_width(1.6)
    c.stroke()
    p.ring(x, y, r * 0.3, 1.4)


def spikes(p, x, y, n, size=5):
    c = p.c
    for k in range(n):
        sx = x + k * size * 1.6
        c.move_to(sx - size / 2, y + size / 2)
        c.line_to(sx, y - size / 2)
        c.line_to(sx + size / 2, y + size / 2)
        c.close_path()
    c.fill()


def tree(p, x, y, r, seed):
    rng = np.random.RandomState(seed)
    c = p.c
    n = 13
    for k in range(n + 1):
        a = 2 * math.pi * k / n
        rr = r * (0.88 + 0.12 * rng.rand())
        px, py = x + rr * math.cos(a), y + rr * math.sin(a)
        if k == 0:
            c.move_to(px, py)
        else:
            a0 = 2 * math.pi * (k - 0.5) / n
            c.curve_to(x + r * 1.25 * math.cos(a0 - 0.1), y + r * 1.25 * math.sin(a0 - 0.1),
                       x + r * 1.25 * math.cos(a0 + 0.1), y + r * 1.25 * math.sin(a0 + 0.1), px, py)  # fmt: skip
    c.close_path()
    return c.copy_path()


def stone(p, x, y, s=1.0):
    """A headstone seen from above and a little in front: an arch."""
    c = p.c
    c.move_to(x - 5 * s, y + 6 * s)
    c.line_to(x - 5 * s, y - 1 * s)
    c.arc(x, y - 1 * s, 5 * s, math.pi, 2 * math.pi)
    c.line_to(x + 5 * s, y + 6 * s)
    c.close_path()
    c.set_line_width(1.4)
    c.stroke()


def cross(p, x, y, s=6):
    p.line(1.6, (x, y - s), (x, y + s))
    p.line(1.6, (x - s * 0.6, y - s * 0.35), (x + s * 0.6, y - s * 0.35))


def star(c, x, y, r, points=8, inner=0.42, turn=0.0):
    for k in range(points * 2):
        a = turn - math.pi / 2 + k * math.pi / points
        rr = r if k % 2 == 0 else r * inner
        (c.move_to if k == 0 else c.line_to)(x + rr * math.cos(a), y + rr * math.sin(a))
    c.close_path()


def bezier(points, n=60):
    """Points along a chain of smooth curves through `points` (Catmull-Rom)."""
    pts = np.array(points, float)
    pts = np.vstack([pts[0], pts, pts[-1]])
    out = []
    for k in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[k - 1 : k + 3]
        for t in np.linspace(0, 1, n, endpoint=False):
            out.append(
                0.5
                * (
                    2 * p1
                    + (-p0 + p2) * t
                    + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t
                    + (-p0 + 3 * p1 - 3 * p2 + p3) * t**3
                )
            )
    out.append(pts[-2])
    return np.array(out)


def dragon(p, x, y):
    """The dragon of the hall, seen from above as on a heraldic roll: a tapering coiled body,
    spread bat wings, a horned head and a spade at the tail."""
    c = p.c
    spine = bezier([(-92, 26), (-66, 34), (-40, 14), (-10, -4), (22, -2), (50, -18), (74, -26)])
    t = np.linspace(0, 1, len(spine))
    width = 1.2 + 6.5 * np.sin(np.pi * np.clip(t * 1.15, 0, 1)) ** 0.8
    d = np.gradient(spine, axis=0)
    n = np.c_[-d[:, 1], d[:, 0]] / np.maximum(np.hypot(d[:, 0], d[:, 1]), 1e-6)[:, None]
    left, right = spine + n * width[:, None], spine - n * width[:, None]
    outline = np.vstack([left, right[::-1]])
    wing_root = spine[int(len(spine) * 0.55)]
    for side in (-1, 1):  # the wings, drawn first so the body lies over them
        rx, ry = x + wing_root[0], y + wing_root[1]
        tip = (rx + side * 10, ry - 46)
        fingers = [(rx + side * 34, ry - 34), (rx + side * 40, ry - 12), (rx + side * 26, ry + 4)]

        def wing(c, rx=rx, ry=ry, tip=tip, fingers=fingers):
            c.move_to(rx, ry)
            c.line_to(*tip)
            c.line_to(*fingers[0])
            prev = fingers[0]
            for f in fingers[1:] + [(rx + side * 6, ry + 6)]:
                mx, my = (prev[0] + f[0]) / 2, (prev[1] + f[1]) / 2
                c.curve_to(mx - side * 6, my - 2, mx - side * 6, my - 2, *f)
                prev = f
            c.close_path()

        p.tint((230, 120, 90), wing)
        wing(c)
        c.set_line_width(1.4)
        c.stroke()
        for f in [tip] + fingers:
            p.line(1.0, (rx, ry), f)
    c.move_to(x + outline[0][0], y + outline[0][1])
    for q in outline[1:]:
        c.line_to(x + q[0], y + q[1])
    c.close_path()
    c.fill()
    for k in range(10, len(spine) - 20, 24):  # spines along the back
        q, m = spine[k], n[k]
        base = q + m * width[k]
        p.line(1.3, (x + base[0], y + base[1]), (x + base[0] + m[0] * 5, y + base[1] + m[1] * 5))
    hx, hy = x + spine[-1][0], y + spine[-1][1]
    ang = math.atan2(d[-1][1], d[-1][0])
    c.save()
    c.translate(hx, hy)
    c.rotate(ang)
    c.move_to(-2, -6)  # the head: snout, open jaws and two horns
    c.line_to(14, -5)
    c.line_to(22, -1)
    c.line_to(12, 0)
    c.line_to(20, 5)
    c.line_to(6, 5)
    c.line_to(-2, 6)
    c.close_path()
    c.fill()
    for hy_ in (-6, 6):
        c.move_to(2, hy_)
        c.line_to(-8, hy_ * 1.9)
        c.line_to(5, hy_ * 0.6)
        c.close_path()
        c.fill()
    c.restore()
    tx, ty = x + spine[0][0], y + spine[0][1]  # the tail's spade
    c.move_to(tx, ty)
    c.line_to(tx - 8, ty - 5)
    c.line_to(tx - 5, ty + 1)
    c.line_to(tx - 8, ty + 7)
    c.close_path()
    c.fill()


def lion(p, x, y):
    """A lion's head seen from the front, as on a shield: a scalloped mane and a stern face."""
    c = p.c
    mane = tree(p, x, y, 20, 14)
    p.tint((230, 170, 70), lambda c: c.append_path(mane))
    c.append_path(mane)
    c.set_line_width(1.6)
    c.stroke()
    for k in range(14):  # locks of the mane
        a = k * 2 * math.pi / 14
        p.line(
            1.0,
            (x + 12 * math.cos(a), y + 12 * math.sin(a)),
            (x + 18 * math.cos(a + 0.1), y + 18 * math.sin(a + 0.1)),
        )
    c.move_to(x - 9, y - 6)  # the face: brow, cheeks, muzzle
    c.curve_to(x - 10, y + 6, x - 5, y + 11, x, y + 12)
    c.curve_to(x + 5, y + 11, x + 10, y + 6, x + 9, y - 6)
    c.curve_to(x + 5, y - 10, x - 5, y - 10, x - 9, y - 6)
    c.close_path()
    p.tint((240, 200, 110), lambda c: (c.arc(x, y, 10, 0, 7),))
    c.set_line_width(1.5)
    c.stroke()
    for sx in (-1, 1):
        p.line(1.6, (x + sx * 6, y - 3), (x + sx * 2.5, y - 2))
    c.move_to(x - 3, y + 3)
    c.line_to(x + 3, y + 3)
    c.line_to(x, y + 6)
    c.close_path()
    c.fill()
    p.line(1.2, (x, y + 6), (x, y + 8.5))
    p.line(1.2, (x - 4, y + 9.5), (x, y + 8.5), (x + 4, y + 9.5))


def features(p, area, x, y):
    """The things each area is known by, drawn in ink at its centre (x, y)."""
    c = p.c
    if area == 1:
        for i in range(4):
            bars(p, x - 92 + 56 * i, y - 15, 14)
        bars(p, x - 82, y + 19, 14)
        bars(p, x + 74, y + 19, 14)
        for i in range(4):  # straw in the cells
            for k in range(5):
                p.line(
                    0.9,
                    (x - 100 + 56 * i + k * 6, y - 40 + (k % 2) * 4),
                    (x - 94 + 56 * i + k * 6, y - 44 + (k % 2) * 4),
                )
    elif area == 2:
        p.tint((200, 70, 60), lambda c: c.rectangle(x - 12, y - 48, 24, 90))
        for sx in (-1, 1):
            for sy in (-1, 1):
                kx, ky = x + sx * 52, y + sy * 18 - 4
                p.ring(kx, ky, 7, 1.6)
                p.line(1.6, (kx - 4, ky), (kx + 4, ky))
                p.line(1.6, (kx, ky - 4), (kx, ky + 4))
        p.line(2.2, (x - 24, y - 56), (x + 24, y - 56))
    elif area == 3:
        c.rectangle(x - 92, y - 16, 12, 32)  # the fireplace
        c.fill()
        p.tint((230, 130, 60), lambda c: c.rectangle(x - 80, y - 12, 10, 24))
        c.new_sub_path()
        flat.rounded_rect(c, x - 34, y - 16, 68, 30, 6)
        c.set_line_width(1.8)
        c.stroke()
        p.line(1.2, (x - 28, y - 1), (x + 28, y - 1))
        p.line(1.2, (x - 6, y - 11), (x - 6, y + 9))
        p.line(1.0, (x + 96, y - 12), (x + 96, y + 12))
        p.line(1.0, (x + 102, y - 12), (x + 102, y + 12))
    elif area == 4:
        crown = tree(p, x, y - 4, 34, 4)
        p.tint((90, 160, 70), lambda c: (c.append_path(crown),))
        c.append_path(crown)
        c.set_line_width(1.8)
        c.stroke()
        for k in range(7):
            a = k * 2 * math.pi / 7 + 0.3
            p.line(
                1.0,
                (x + 10 * math.cos(a), y - 4 + 10 * math.sin(a)),
                (x + 26 * math.cos(a + 0.3), y - 4 + 26 * math.sin(a + 0.3)),
            )
        p.ring(x, y - 4, 6, fill=True)
        p.box(x + 62, y - 34, 10, 10, 1.4)  # the bird box
    elif area == 5:

        def shield(c, s=1.0):
            c.move_to(x - 18 * s, y - 24 * s)
            c.line_to(x + 18 * s, y - 24 * s)
            c.curve_to(x + 18 * s, y + 2 * s, x + 10 * s, y + 14 * s, x, y + 20 * s)
            c.curve_to(x - 10 * s, y + 14 * s, x - 18 * s, y + 2 * s, x - 18 * s, y - 24 * s)
            c.close_path()

        p.tint((220, 170, 60), lambda c: shield(c))
        shield(c)
        c.set_line_width(2)
        c.stroke()
        p.line(2, (x - 16, y + 2), (x, y - 12), (x + 16, y + 2))
        for sx in (-1, 1):
            p.ring(x + sx * 77, y - 4, 7, 1.4)
    elif area == 6:
        for sx in (-1, 1):
            for sy in (-28, 20):
                p.box(x + sx * 30 - 4, y + sy - 4, 8, 8, fill=True)
        gear(p, x - 74, y - 8, 18)
        gear(p, x - 54, y + 20, 11, 8)
        c.move_to(x + 58, y + 12)  # the anvil
        c.line_to(x + 92, y + 12)
        c.line_to(x + 86, y + 18)
        c.line_to(x + 80, y + 18)
        c.line_to(x + 82, y + 28)
        c.line_to(x + 68, y + 28)
        c.line_to(x + 70, y + 18)
        c.line_to(x + 62, y + 18)
        c.close_path()
        c.fill()
        p.ring(x + 78, y - 24, 9, 1.6)  # the coals
        p.tint((230, 120, 50), lambda c: circle(c, x + 78, y - 24, 9))
    elif area == 7:
        for k in range(16):
            a = k * 2 * math.pi / 16
            p.line(
                1.2,
                (x + 11 * math.cos(a), y - 4 + 11 * math.sin(a)),
                (x + 44 * math.cos(a), y - 4 + 44 * math.sin(a)),
            )
        p.ring(x, y - 4, 10, fill=True)
        c.new_sub_path()
        c.arc(x, y - 4, 30, 0.3, 5.3)
        c.set_line_width(1.6)
        c.stroke()
        a = 5.3
        tip = (x + 30 * math.cos(a), y - 4 + 30 * math.sin(a))
        p.line(1.6, (tip[0] - 6, tip[1] - 2), tip, (tip[0] - 1, tip[1] + 7))
    elif area == 8:
        for row, yy in enumerate((-22, -6, 10, 26)):
            spikes(p, x - 76 + (row % 2) * 4, y + yy, 20, 5)
        p.ring(x - 112, y - 18, 6, 1.6)
        p.tint((140, 120, 100), lambda c: circle(c, x - 112, y - 18, 6))
        p.box(x + 104, y + 14, 12, 16, 1.2)
        for k in range(3):
            p.line(1, (x + 106, y + 18 + 4 * k), (x + 114, y + 18 + 4 * k))
    elif area == 9:
        p.tint((110, 160, 90), lambda c: c.rectangle(x - 110, y - 54, 220, 104))
        for gx, gy in (
            (-88, -36),
            (-64, -30),
            (-40, -38),
            (40, -36),
            (66, -30),
            (90, -38),
            (-86, 22),
            (-60, 26),
            (62, 24),
            (88, 20),
        ):
            stone(p, x + gx, y + gy)
        for gx, gy in ((-74, -6), (74, -4), (-36, 30), (36, 30)):
            cross(p, x + gx, y + gy)
        crown = tree(p, x + 96, y - 2, 11, 9)
        c.append_path(crown)
        c.set_line_width(1.4)
        c.stroke()
        crown = tree(p, x - 100, y + 2, 10, 10)
        c.append_path(crown)
        c.stroke()
        c.rectangle(x - 14, y + 18, 28, 14)  # the open grave
        c.set_line_width(1.6)
        c.stroke()
    elif area == 10:
        for k in range(9):  # a flight of stairs, going up
            p.line(1.3, (x - 92 + k * 7, y - 34), (x - 92 + k * 7, y + 30))
        p.box(x - 94, y - 34, 64, 64, 1.6)
        p.line(1.6, (x - 86, y - 2), (x - 38, y - 2))
        p.line(1.6, (x - 44, y - 7), (x - 38, y - 2), (x - 44, y + 3))
        p.box(x + 46, y - 38, 44, 24, 1.8)  # the table
        for k in range(3):
            p.box(x + 50 + 14 * k, y - 46, 8, 5, 1.2)
        c.new_sub_path()
        circle(c, x + 66, y + 20, 16)
        c.set_line_width(1.8)
        c.stroke()
        p.tint((60, 50, 50), lambda c: circle(c, x + 66, y + 20, 15))
    elif area == 11:
        p.box(x - 56, y - 30, 24, 24, 1.6)
        p.ring(x - 44, y - 18, 7, fill=True)
        p.ring(x + 80, y - 4, 14, 1.6)  # the sundial
        p.line(2, (x + 80, y - 4), (x + 90, y - 14))
        for k in range(8):
            a = k * math.pi / 4
            p.line(
                1,
                (x + 80 + 14 * math.cos(a), y - 4 + 14 * math.sin(a)),
                (x + 80 + 19 * math.cos(a), y - 4 + 19 * math.sin(a)),
            )
        p.tint((240, 200, 90), lambda c: circle(c, x + 80, y - 4, 13))
        c.new_sub_path()
        c.arc(x + 44, y + 30, 9, math.pi, 2 * math.pi)  # the birdcage
        c.set_line_width(1.4)
        c.stroke()
        for k in range(4):
            p.line(1, (x + 37 + k * 4.6, y + 24), (x + 37 + k * 4.6, y + 34))
        star(c, x - 44, y + 28, 8, 6, 0.45)  # the lamp
        c.fill()
        p.tint((250, 200, 80), lambda c: circle(c, x - 44, y + 28, 12))
    elif area == 12:
        c.new_sub_path()
        c.arc(x, y - 48, 34, 0, math.pi)
        c.close_path()
        p.tint(
            (240, 110, 40),
            lambda c: (c.new_sub_path(), c.arc(x, y - 48, 32, 0, math.pi), c.close_path()),
        )
        c.set_line_width(2.2)
        c.stroke()
        for k in range(5):  # flames
            fx = x - 20 + k * 10
            p.line(1.2, (fx - 3, y - 34), (fx, y - 44), (fx + 3, y - 34))
        c.move_to(x - 80, y + 16)  # the anvil
        c.line_to(x - 46, y + 16)
        c.line_to(x - 52, y + 22)
        c.line_to(x - 56, y + 22)
        c.line_to(x - 54, y + 32)
        c.line_to(x - 70, y + 32)
        c.line_to(x - 68, y + 22)
        c.line_to(x - 74, y + 22)
        c.close_path()
        c.fill()
        p.box(x + 50, y + 6, 36, 24, 1.6)  # the platform
        p.line(1, (x + 50, y + 6), (x + 86, y + 30))
        p.line(1, (x + 86, y + 6), (x + 50, y + 30))
    elif area == 13:
        dragon(p, x, y)
        for ox, oy in ((-100, -42), (100, -42), (-100, 36), (100, 36)):
            p.ring(x + ox, y + oy, 6, 1.6)
            p.tint((220, 90, 60), lambda c, ox=ox, oy=oy: circle(c, x + ox, y + oy, 6))
    elif area == 14:
        lion(p, x - 46, y - 4)
        for k in range(3):
            p.ring(x + 42 + (k - 1) * 12, y - 4 + (k % 2) * 6, 10, 1.6)
        p.ring(x + 88, y - 4, 10, 1.4)
    elif area == 15:
        p.tint((90, 170, 160), lambda c: circle(c, x, y - 4, 26))
        p.ring(x, y - 4, 26, 2)
        for a, sx in ((0, 1), (60, 1), (120, 1)):
            c.save()
            c.translate(x, y - 4)
            c.rotate(math.radians(a))
            c.scale(1, 0.36)
            circle(c, 0, 0, 26)
            c.restore()
            c.set_line_width(1.2)
            c.stroke()
        p.line(1.6, (x - 20, y + 26), (x + 20, y - 34))
        p.box(x - 98, y - 14, 14, 12, 1.2)
        p.box(x + 84, y - 14, 14, 12, 1.2)
    elif area == 16:
        c.move_to(x - 34, y + 16)  # the telescope
        c.line_to(x + 28, y - 30)
        c.line_to(x + 34, y - 22)
        c.line_to(x - 28, y + 24)
        c.close_path()
        c.fill()
        p.line(1.6, (x - 2, y), (x - 18, y + 32))
        p.line(1.6, (x - 2, y), (x + 14, y + 32))
        p.line(1.6, (x - 2, y), (x - 2, y + 36))
        for k in range(6):  # stars through the dome's slit
            star(c, x + 26 + k * 9 % 30, y + 12 + (k * 13) % 24, 2.5, 4, 0.4)
            c.fill()
        for k in range(10):  # the vines by the door
            p.line(1, (x + 58 + k * 4, y + 8 + (k % 2) * 6), (x + 62 + k * 4, y + 30 - (k % 3) * 5))
        p.tint((100, 170, 90), lambda c: c.rectangle(x + 56, y + 6, 44, 30))
    elif area == 17:
        p.tint((80, 100, 190), lambda c: c.rectangle(x - 98, y - 52, 196, 96))
        star(c, x, y - 4, 32, 8, 0.45)
        c.set_line_width(1.8)
        c.stroke()
        star(c, x, y - 4, 14, 8, 0.45, math.pi / 8)
        c.fill()
        for sx in (-1, 1):
            for r in (14, 9, 4):
                p.ring(x + sx * 68, y - 4, r, 1.3)
        for k in range(9):
            star(c, x - 90 + k * 22, y + 34 - (k % 2) * 80, 2.5, 4, 0.4)
            c.fill()
    elif area == 18:
        px_, py_ = x + 10, y - 4
        p.tint((150, 90, 210), lambda c: circle(c, px_, py_, 30))
        p.ring(px_, py_, 30, 2.2)
        p.ring(px_, py_, 22, 1.4)
        for k in range(12):
            a = k * math.pi / 6
            p.line(
                1.6,
                (px_ + 24 * math.cos(a), py_ + 24 * math.sin(a)),
                (px_ + 28 * math.cos(a), py_ + 28 * math.sin(a)),
            )
        p.line(2.2, (x - 90, y + 10), (x - 52, y - 18))  # the staff
        p.ring(x - 52, y - 18, 4, fill=True)


# The sheet --------------------------------------------------------------------------------------


def inked_plan(size, at, seed=11):
    """The plan's layers, each an (h, w) field or picture: floors, walls, fences, features."""
    w, h = size

    def rooms(draw_grow, kinds=None):
        def draw(c):
            for a, rs in ROOMS.items():
                for room in rs:
                    if kinds is None or room[0] in kinds:
                        shape(c, room, *at[a], draw_grow)
                        c.fill()

        return draw

    def passages(width):
        def draw(c):
            c.set_line_width(width)
            c.set_line_join(0)
            c.set_line_cap(0)
            for a, b in LINKS:
                route(c, passage(a, b, at))
                c.stroke()

        return draw

    floor_rooms = shape_mask(w, h, rooms(0), 0.5)
    floor_passages = shape_mask(w, h, passages(PASSAGE), 0.5)
    floor = np.maximum(floor_rooms, floor_passages)
    outer = np.maximum(
        shape_mask(w, h, rooms(WALL), 0.5), shape_mask(w, h, passages(PASSAGE + 2 * WALL), 0.5)
    )
    yard = shape_mask(w, h, rooms(WALL + 1, ("yard",)), 0.5)
    walls = np.clip(outer - floor, 0, 1) * (1 - yard)
    return floor_rooms, floor_passages, floor, walls, yard


def fence(c, rect):
    x, y, w, h = rect
    c.set_line_width(1.4)
    c.set_dash([6, 3])
    c.rectangle(x, y, w, h)
    c.stroke()
    c.set_dash([])
    for k in range(int(w // 14) + 1):
        for yy in (y, y + h):
            circle(c, x + k * w / int(w // 14), yy, 1.8)
            c.fill()


def badge(c, x, y, n, r=18):
    """The area's number: red numerals in a red ring on a disc of clean paper."""
    circle(c, x, y, r)
    c.set_source_rgba(*(np.array((246, 236, 210)) / 255), 1)
    c.fill_preserve()
    c.set_source_rgba(*(np.array(RED) / 255), 1)
    c.set_line_width(2.6)
    c.stroke()
    circle(c, x, y, r - 4)
    c.set_line_width(0.9)
    c.stroke()
    # Cardo's figures stand at full height (Vollkorn's 1 would read as a capital I).
    text_centred(c, str(n), x, y + 0.5, 26 if n < 10 else 22, family="Cardo")
    c.set_line_width(0.9)
    c.stroke_preserve()
    c.fill()


def cartouche(c, x, y):
    """The map's title on a scroll, at the top right where no area lies."""
    w, h = 420, 120
    c.set_line_width(2.2)
    c.move_to(x - w / 2, y - h / 2 + 14)
    c.curve_to(x - w / 4, y - h / 2 - 4, x + w / 4, y - h / 2 + 24, x + w / 2, y - h / 2 + 8)
    c.line_to(x + w / 2, y + h / 2 - 8)
    c.curve_to(x + w / 4, y + h / 2 + 8, x - w / 4, y + h / 2 - 20, x - w / 2, y + h / 2 - 4)
    c.close_path()
    path = c.copy_path()
    c.stroke()
    for side in (-1, 1):  # the scroll's rolled ends
        ex = x + side * w / 2
        c.new_sub_path()
        c.arc(ex + side * 10, y - h / 2 + 22, 12, 0, 2 * math.pi)
        c.stroke()
        c.new_sub_path()
        c.arc(ex + side * 10, y - h / 2 + 22, 5, 0, 2 * math.pi)
        c.stroke()
        c.move_to(ex + side * 10, y - h / 2 + 34)
        c.line_to(ex + side * 10, y + h / 2 - 6 - (8 if side < 0 else 0))
        c.stroke()
    return path


def compass(c, x, y, r):
    """A compass rose: eight points, the north one marked."""
    star(c, x, y, r, 4, 0.22)
    c.set_line_width(1.6)
    c.stroke()
    star(c, x, y, r * 0.62, 4, 0.3, math.pi / 4)
    c.stroke()
    for k in range(4):  # the shaded halves of the four great points
        a = -math.pi / 2 + k * math.pi / 2
        c.move_to(x, y)
        c.line_to(x + r * math.cos(a), y + r * math.sin(a))
        c.line_to(
            x + r * 0.22 * math.cos(a + math.pi / 4), y + r * 0.22 * math.sin(a + math.pi / 4)
        )
        c.close_path()
        c.fill()
    circle(c, x, y, r * 0.86)
    c.set_line_width(1)
    c.stroke()
    circle(c, x, y, r * 0.8)
    c.stroke()
    text_centred(c, "N", x, y - r - 14, 22)
    c.fill()


def sheet(job):
    """The whole map, and what the cover tiles need to be cut from it."""
    at, (w, h) = centres(job)
    paper = parchment(w, h, 101)
    floor_rooms, floor_passages, floor, walls, yard = inked_plan((w, h), at)
    colour = paper.copy()
    # Floors: a pale stone wash over the passages, each area's own colour in its rooms, and faint
    # flagstone joints.
    colour = wash(colour, floor_passages * (1 - floor_rooms) * 0.35, (214, 206, 190))
    for a, rs in ROOMS.items():
        cx, cy = at[a]
        m = shape_mask(w, h, lambda c: [(shape(c, r, cx, cy), c.fill()) for r in rs], 0.5)
        colour = wash(colour, m * (0.4 if a in (9, 17) else 0.5), TINTS[a])
    y, x = np.mgrid[0:h, 0:w]
    joints = ((x % 12 == 0) | ((y % 12 == 0))).astype(float) * floor * (1 - yard)
    ink = joints * 0.09 * fbm(w, h, 30, 5, 3) * 1.6

    canvas = Canvas(w, h)
    c = canvas.ctx
    c.set_source_rgba(0, 0, 0, 1)
    washes = []
    pen = Pen(c, washes)
    for a in ROOMS:
        features(pen, a, *at[a])
        for room in ROOMS[a]:
            if room[0] == "yard":
                kind, rx, ry, rw, rh = room
                fence(c, (at[a][0] + rx, at[a][1] + ry, rw, rh))
    # The border, the title and the compass.
    for inset, width in ((16, 3.0), (25, 1.2)):
        c.set_line_width(width)
        c.rectangle(inset, inset, w - 2 * inset, h - 2 * inset)
        c.stroke()
    for cx, cy in ((20, 20), (w - 20, 20), (20, h - 20), (w - 20, h - 20)):
        star(c, cx, cy, 11, 4, 0.35)
        c.fill()
    tx, ty = 1000, 205
    scroll = cartouche(c, tx, ty)
    text_centred(c, "Thornvault", tx, ty - 14, 64, spacing=1)
    c.fill()
    text_centred(c, "a plan of the castle and its vaults", tx, ty + 36, 19, italic=True)
    c.fill()
    compass(c, 1290, 205, 62)
    # A scale of paces along the foot.
    sx, sy = 592, h - 84
    for k in range(5):
        c.rectangle(sx + k * 56, sy, 56, 7)
        if k % 2 == 0:
            c.fill()
        else:
            c.set_line_width(1.2)
            c.stroke()
    for k in range(0, 6):
        text_centred(c, str(k * 10), sx + k * 56, sy - 9, 14, family="Cardo")
        c.fill()
    text_centred(c, "paces", sx + 5 * 56 + 34, sy + 3, 15, italic=True)
    c.fill()
    lines = canvas.picture()[..., 3] / 255
    lines = np.maximum(lines, curtain(w, h))
    # Names of the areas, in italic below their rooms; the walls break off round them.
    names = Canvas(w, h)
    for a, name in NAMES.items():
        text_centred(names.ctx, name, at[a][0], at[a][1] + LABEL_Y, 15, italic=True)
        names.ctx.fill()
    names = names.picture()[..., 3] / 255
    clear = np.clip(blur(names, 2.5) * 4, 0, 1)

    # Washes under the ink.
    for tint, draw in washes:
        m = shape_mask(w, h, lambda c: (draw(c), c.fill()), 0.8)
        colour = wash(colour, m * 0.45, tint)
    scroll_m = shape_mask(w, h, lambda c: (c.append_path(scroll), c.fill()), 0.8)
    colour = wash(colour, scroll_m * 0.35, (246, 230, 190))

    # Walls solid in ink; everything inked wavers a little, as drawn by hand.
    dx, dy = waver(w, h, 7)
    ink = np.maximum(ink, np.maximum(walls * 0.92, lines))
    ink = np.maximum(ink, rock_hatching(w, h, walls, floor, 16) * 0.7)
    ink = warp(ink, dx, dy) * ink_texture(w, h, 8)
    ink = ink * (1 - warp(clear, dx, dy)) + warp(names, dx, dy)
    colour = lay(colour, ink)
    return colour, at


def curtain(w, h, inset=(48, 62, 48, 48), thick=12):
    """The castle's outer wall round the whole plan: two ruled faces with hatching between, round
    towers at the corners and square ones midway along each side."""
    x0, y0, x1, y1 = inset[0], inset[1], w - inset[2], h - inset[3]
    towers = [(x0, y0), (x1, y0), (x0, y1), (x1, y1)]
    turrets = [((x0 + x1) / 2, y0), ((x0 + x1) / 2, y1), (x0, (y0 + y1) / 2), (x1, (y0 + y1) / 2)]

    def body(c, grow):
        c.set_line_width(thick + 2 * grow)
        c.set_line_join(0)
        c.rectangle(x0, y0, x1 - x0, y1 - y0)
        c.stroke()
        for tx, ty in towers:
            circle(c, tx, ty, 26 + grow)
            c.fill()
        for tx, ty in turrets:
            c.rectangle(tx - 17 - grow, ty - 17 - grow, 34 + 2 * grow, 34 + 2 * grow)
            c.fill()

    outer = shape_mask(w, h, lambda c: body(c, 0), 0.6)
    inner = shape_mask(w, h, lambda c: body(c, -2.2), 0.6)
    rooms = shape_mask(w, h, lambda c: [(circle(c, tx, ty, 12), c.fill()) for tx, ty in towers]
                       + [(c.rectangle(tx - 7, ty - 7, 14, 14), c.fill()) for tx, ty in turrets], 0.6)  # fmt: skip
    y, x = np.mgrid[0:h, 0:w].astype(float)
    hatch = smoothstep(0.4, 0.9, np.cos((x + y) * 2 * np.pi / 5)) * inner * (1 - rooms)
    ring = np.clip(outer - inner, 0, 1) + np.clip(
        shape_mask(w, h, lambda c: [(circle(c, tx, ty, 12), c.stroke()) for tx, ty in towers], 0.6),
        0,
        1,
    )
    return np.clip(np.maximum(ring, hatch * 0.8) * 0.85, 0, 1)


def rock_hatching(w, h, walls, floor, reach):
    """Short pen strokes in little clusters round the outside of the walls, the solid rock the
    castle is cut from, thinning out away from the walls."""
    solid = np.clip(walls + floor, 0, 1)
    near = smoothstep(0.015, 0.35, blur(solid, reach * 0.75)) * (
        1 - np.clip(blur(solid, 1.2) * 2, 0, 1)
    )
    y, x = np.mgrid[0:h, 0:w].astype(float)
    turn = np.floor(fbm(w, h, 7, 31, 1) * 7) * np.pi / 7 * 2.3
    strokes = np.cos((x * np.cos(turn) + y * np.sin(turn)) * 2 * np.pi / 4.2)
    strokes = smoothstep(0.45, 0.9, strokes)
    clusters = smoothstep(0.3, 0.55, fbm(w, h, 5, 32, 2))
    return strokes * clusters * smoothstep(0.15, 0.8, near)


def unexplored(colour, box, seed):
    """A cover tile: the map under `box` hatched over as unexplored, fading out before the edge."""
    x0, y0, x1, y1 = box
    tile = colour[y0:y1, x0:x1].copy()
    th, tw = tile.shape[:2]
    x, y = flat.grid(tw, th)
    # A rounded rectangle with a ragged, inky edge, clear of the tile's own edge by 8 units.
    d = np.maximum(np.abs(x) - (tw / 2 - 22), np.abs(y) - (th / 2 - 22))
    d = np.where(
        (np.abs(x) > tw / 2 - 22) & (np.abs(y) > th / 2 - 22),
        np.hypot(np.abs(x) - (tw / 2 - 22), np.abs(y) - (th / 2 - 22)),
        d,
    )
    ragged = d + 5 * (fbm(tw, th, 9, seed, 3) - 0.5)
    region = smoothstep(16, 12, ragged)
    dark = flat.ramp(fbm(tw, th, 40, seed + 1, 4), (0, (150, 120, 84)), (1, (196, 168, 120)))
    under = tile * (1 - region[..., None]) + dark * region[..., None]
    # Shading with a pen: one slant of close strokes, heavier in places, as a draughtsman marks
    # ground he has not surveyed.
    yy, xx = np.mgrid[0:th, 0:tw].astype(float)
    wob = 2.0 * (fbm(tw, th, 16, seed + 2, 2) - 0.5)
    hatch = smoothstep(0.55, 0.95, np.cos((xx + yy * 0.8 + wob * 3) * 2 * np.pi / 5.5))
    hatch *= (0.45 + 0.55 * fbm(tw, th, 22, seed + 3, 3)) * region
    edge = np.clip(region - blur(region, 2), 0, 1) * 2.5
    return lay(under, np.clip(hatch * 0.5 + edge * 0.75, 0, 1))


def badges(size, at):
    """The number badges, drawn crisp over the wavering ink."""
    w, h = size
    canvas = Canvas(w, h)
    c = canvas.ctx
    for a in range(1, 19):
        badge(c, at[a][0] + BADGE[0], at[a][1] + BADGE[1], a)
    return canvas


@picture("map.jpg", "mapblack{2-18}.jpg", scene=SCENE, kind="flat", engine="python")
def castle_map(job):
    colour, at = sheet(job)
    h, w = colour.shape[:2]
    files.save(over(colour, badges((w, h), at).picture()), job.path("map.jpg"))
    for n in range(2, 19):
        cx, cy = at[n]
        box = (cx - TILE_W // 2, cy - TILE_H // 2, cx + TILE_W // 2, cy + TILE_H // 2)
        tile = unexplored(colour, box, 300 + n)
        # The badge again, in the very same place, and the word that says why the area is blank.
        canvas = Canvas(TILE_W, TILE_H)
        c = canvas.ctx
        badge(c, TILE_W / 2 + BADGE[0], TILE_H / 2 + BADGE[1], n)
        text_centred(c, "unexplored", TILE_W / 2, TILE_H / 2 + LABEL_Y - 2, 17, italic=True)
        c.set_source_rgba(*(np.array(INK) / 255 * 0.6), 0.9)
        c.set_line_width(3.5)
        c.stroke_preserve()
        c.set_source_rgba(*(np.array((246, 232, 200)) / 255), 1)
        c.fill()
        files.save(over(tile, canvas.picture()), job.path(f"mapblack{n}.jpg"))


@picture("mapspot{1-11}.png", scene=SCENE, kind="sprite", engine="python")
def spot(job):
    """You are here: a red seal with a gold rim, and a ring of light that swells out of it and
    fades, once round the eleven frames."""
    s = 2
    w = h = 40 * s
    x, y = flat.grid(w, h)
    r = np.hypot(x, y) / s
    core = smoothstep(9.5, 8.5, r)
    rim = smoothstep(1.8, 0.8, np.abs(r - 9.6))
    height = 3 * blur(core, 2) + 2 * rim
    for k in range(11):
        phase = k / 11
        pulse = 0.5 + 0.5 * math.cos(2 * math.pi * phase)
        wave_r = 10 + 9 * phase
        wave = smoothstep(2.2, 0, np.abs(r - wave_r)) * (1 - phase) ** 1.2
        red = flat.ramp(fbm(w, h, 6, 40 + k, 2), (0, (150, 20, 14)), (1, (220, 50, 30)))
        gold = np.array((240, 200, 110))
        colour = red * (1 - rim[..., None]) + gold * rim[..., None]
        shaded = flat.relief(height, colour, gloss=0.35, depth=1.5)
        shaded = shaded * (0.9 + 0.2 * pulse)
        halo = smoothstep(17, 8, r) * (0.4 + 0.3 * pulse)
        glow = np.maximum(halo, wave)
        body = np.maximum(core, rim)
        alpha = np.clip(np.maximum(body, glow * 0.9), 0, 1)
        glow_colour = np.array((255, 210, 120))
        mix = (body / np.maximum(alpha, 1e-3))[..., None]
        out = shaded * mix + glow_colour * (1 - mix)
        flat.save(flat.rgba(out, alpha), job.path(f"mapspot{k + 1}.png"))
