"""The dragon of the dragon wall, as a carved relief: drawn flat, part by part, in the screen units
of the dragon wall's close-up, and raised into a height field that the set turns into stone.

It rears facing right on a low plinth. Its near wing spreads up to the left, the wrist claw
gripping the second orb; the first orb lies in the curl of its tail at the left, the third rests
at the root of its neck and its raised foreclaw offers the fourth beneath its jaws.

    ORBS                  the four orbs' centres and radius, in close-up screen units
    heights(w, h, scale)  the relief's height (metres) over the close-up's screen, and a 0..1
                          field of where the dragon is (for its colour)
"""

import math

import numpy as np

from kit import flat
from kit.flat import blur, fbm

ORBS = {1: (306, 322), 2: (515, 139), 3: (676, 292), 4: (869, 221)}
ORB_RADIUS = 40
PLINTH_Y = 556


def _spline(points, n=60):
    p = np.array(points, float)
    p = np.vstack([2 * p[0] - p[1], p, 2 * p[-1] - p[-2]])
    t = np.linspace(0, len(p) - 3 - 1e-6, n)
    i, t = t.astype(int), (t % 1)[:, None]
    a, b, c, d = p[i], p[i + 1], p[i + 2], p[i + 3]
    return b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))


def limb(ctx, points, widths, n=60):
    """A smooth tapering stroke through `points`, `widths` across along it, as a filled outline."""
    p = _spline(points, n)
    w = np.interp(np.linspace(0, 1, len(p)), np.linspace(0, 1, len(widths)), widths) / 2
    t = np.gradient(p, axis=0)
    t /= np.maximum(np.linalg.norm(t, axis=1, keepdims=True), 1e-9)
    nrm = np.c_[-t[:, 1], t[:, 0]]
    left, right = p + nrm * w[:, None], p - nrm * w[:, None]
    ctx.move_to(*left[0])
    for q in left[1:]:
        ctx.line_to(*q)
    for q in right[::-1]:
        ctx.line_to(*q)
    ctx.close_path()


def poly(ctx, points, smooth=True, n=80):
    p = _spline(list(points) + [points[0]], n) if smooth else np.array(points, float)
    ctx.move_to(*p[0])
    for q in p[1:]:
        ctx.line_to(*q)
    ctx.close_path()


def talon(ctx, base, tip, width=9):
    bx, by = base
    tx, ty = tip
    mx, my = (bx + tx) / 2, (by + ty) / 2
    dx, dy = tx - bx, ty - by
    # bowed a little to the left of its run
    mx, my = mx - dy * 0.18, my + dx * 0.18
    limb(ctx, [base, (mx, my), tip], [width, width * 0.7, 1], 20)


# The parts, back to front: (name, base height, swell, draw). Heights in screen units.

def far_wing(ctx):
    poly(ctx, [(700, 300), (720, 150), (760, 60), (800, 40), (790, 110), (830, 80), (840, 170),
               (860, 150), (820, 260), (760, 330)])


def near_wing(ctx):
    # the leading edge from the shoulder up to the wrist, then the fingers' tips and the scalloped
    # trailing edge back to the flank
    pts = [(640, 318), (600, 230), (540, 160), (505, 120), (440, 64), (380, 36), (405, 92),
           (320, 70), (250, 76), (330, 132), (230, 150), (175, 190), (280, 205), (300, 230),
           (390, 232), (430, 268), (470, 300), (520, 330), (570, 362)]
    poly(ctx, pts)


WING_BONES = [
    [(640, 318), (590, 225), (515, 139)],
    [(515, 139), (450, 85), (380, 36)],
    [(515, 139), (420, 100), (320, 70), (250, 76)],
    [(515, 139), (400, 140), (230, 150), (175, 190)],
    [(515, 139), (420, 190), (300, 230)],
]


def tail(ctx):
    # from the haunch down along the plinth, round the first orb from below and up over it
    cx, cy = ORBS[1]
    r = ORB_RADIUS + 16
    arc = [(cx + r * math.sin(a), cy + r * math.cos(a)) for a in np.radians([20, -30, -80, -130, -175, -215])]
    limb(ctx, [(560, 470), (500, 520), (420, 540), (350, 520), *arc], [70, 62, 50, 40, 30, 24, 20, 16, 12, 8])


def tail_barb(ctx):
    # a spade at the tail's tip, pointing up and away over the orb
    poly(ctx, [(330, 286), (332, 262), (352, 240), (378, 230), (368, 256), (350, 276), (338, 290)], False)


def hind_legs(ctx):
    # the far leg, behind
    limb(ctx, [(600, 460), (660, 500), (640, 540), (620, 552)], [60, 44, 26, 22])
    poly(ctx, [(600, 560), (596, 540), (650, 538), (672, 556)], False)


def body(ctx):
    poly(ctx, [(560, 470), (540, 420), (570, 360), (640, 320), (700, 300), (745, 320), (740, 380),
               (700, 450), (640, 492), (590, 500)])


def neck(ctx):
    limb(ctx, [(680, 340), (720, 280), (760, 220), (790, 170), (812, 150)], [96, 84, 66, 54, 46])


def head(ctx):
    # the skull, snout to the right, the jaws open
    poly(ctx, [(790, 122), (830, 112), (872, 118), (916, 132), (944, 146), (930, 156), (890, 158),
               (852, 168), (812, 176), (786, 160)])
    # the lower jaw, dropped open
    poly(ctx, [(812, 170), (850, 176), (900, 186), (930, 200), (918, 206), (876, 200), (830, 192)])
    # horns swept back
    limb(ctx, [(820, 120), (790, 96), (750, 86), (716, 92)], [22, 16, 9, 2])
    limb(ctx, [(800, 132), (764, 122), (730, 128), (706, 142)], [18, 13, 7, 2])
    # the frill behind the jaw
    poly(ctx, [(790, 150), (770, 176), (780, 196), (800, 184), (812, 200), (822, 178)], False)


def hind_leg_near(ctx):
    limb(ctx, [(620, 430), (560, 470), (520, 520), (500, 548)], [86, 66, 34, 26])
    poly(ctx, [(470, 562), (478, 542), (540, 540), (546, 562)], False)


def fore_legs(ctx):
    # the near foreleg, folded to the chest
    limb(ctx, [(720, 370), (740, 340), (724, 306), (706, 296)], [44, 36, 30, 26])
    # the far foreleg reaches up, offering the fourth orb under the jaws
    limb(ctx, [(744, 330), (790, 320), (840, 286), (862, 262)], [42, 34, 26, 22])


def claws(ctx):
    for orb, start, spread in ((3, -70, 62), (4, 200, 58), (2, -120, 60)):
        cx, cy = ORBS[orb]
        r = ORB_RADIUS
        for k in range(3):
            a = math.radians(start + spread * (k - 1))
            base = (cx + (r + 6) * math.cos(a), cy + (r + 6) * math.sin(a))
            b = math.radians(start + spread * (k - 1) + 50)
            tip = (cx + (r - 2) * math.cos(b), cy + (r - 2) * math.sin(b))
            talon(ctx, base, tip, 10)
    # the hind feet's toes on the plinth
    for x0 in (478, 500, 522, 604, 626, 648):
        talon(ctx, (x0 + 8, 552), (x0 - 6, 560), 8)


PARTS = [
    ("far wing", 6, 6, far_wing),
    ("near wing", 10, 6, near_wing),
    ("tail", 14, 14, tail),
    ("barb", 14, 10, tail_barb),
    ("far leg", 12, 12, hind_legs),
    ("body", 18, 22, body),
    ("neck", 24, 18, neck),
    ("head", 30, 16, head),
    ("hind leg", 26, 16, hind_leg_near),
    ("fore legs", 32, 12, fore_legs),
    ("claws", 36, 6, claws),
]


def _mask(w, h, scale, draw):
    def paint(ctx):
        ctx.scale(scale, scale)
        draw(ctx)
        ctx.fill()

    return flat.shape_mask(w, h, paint)


def _lines(w, h, scale, strokes, width):
    c = flat.Canvas(w, h)
    ctx = c.ctx
    ctx.scale(scale, scale)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.set_line_width(width)
    for s in strokes:
        p = _spline(s, 40)
        ctx.move_to(*p[0])
        for q in p[1:]:
            ctx.line_to(*q)
        ctx.stroke()
    return c.picture()[..., 3] / 255


def heights(w, h, scale=1.0):
    """The relief over a w x h picture of the close-up (screen units times `scale`), in screen
    units of height, and where the dragon is."""
    H = np.zeros((h, w))
    where = np.zeros((h, w))
    for name, base, swell, draw in PARTS:
        m = _mask(w, h, scale, draw)
        soft = blur(m, 1.2 * scale).clip(0, 1)
        pillow = np.sqrt(blur(m, 7 * scale).clip(0, 1)) * m
        part = soft * base + pillow * swell
        H = np.maximum(H, part)
        where = np.maximum(where, soft)
    # wing bones stand out of the membranes
    bones = blur(_lines(w, h, scale, WING_BONES, 9), 2 * scale).clip(0, 1)
    H = np.maximum(H, (12 + 8 * bones) * (bones > 0.05)) * (where > 0) + 0 * H
    # scales over the body, plates down the belly and the neck's front, spines along the back
    n = fbm(w, h, 5 * scale, 9, 2)
    H += where * (H > 13) * 1.4 * n
    spines = []
    for t in np.linspace(0.08, 0.9, 11):
        p = _spline([(590, 340), (650, 310), (720, 290), (760, 220), (790, 160)], 60)
        i = int(t * (len(p) - 1))
        (x, y), (x2, y2) = p[i], p[min(i + 1, len(p) - 1)]
        dx, dy = x2 - x, y2 - y
        L = math.hypot(dx, dy) + 1e-9
        nx, ny = dy / L, -dx / L
        spines.append([(x - dx / L * 6, y - dy / L * 6), (x - nx * 16, y - ny * 16), (x + dx / L * 6, y + dy / L * 6)])
    sp = _mask(w, h, scale, lambda ctx: [poly(ctx, s, False) for s in spines])
    H = np.maximum(H, blur(sp, scale).clip(0, 1) * 26)
    where = np.maximum(where, blur(sp, scale).clip(0, 1))
    belly = _lines(w, h, scale, [[(548 + 5 * k, 430 - 16 * k), (600 + 14 * k, 470 - 18 * k)] for k in range(6)], 3)
    H -= blur(belly, scale) * 3 * (where > 0.5)
    # the eye and the nostril, sunk
    eye = _mask(w, h, scale, lambda ctx: (ctx.arc(846, 134, 7, 0, 7), ctx.new_sub_path(), ctx.arc(928, 144, 3, 0, 7)))
    H -= blur(eye, scale) * 10
    # teeth along the open jaws
    teeth = _mask(w, h, scale, lambda ctx: [poly(ctx, [(x, 156 + (x - 850) * 0.04), (x + 5, 168), (x + 10, 155 + (x - 850) * 0.04)], False)
                                            for x in range(852, 928, 13)])
    H = np.maximum(H, teeth * 30)
    where = np.maximum(where, teeth)
    return H, where
