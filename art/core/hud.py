"""The HUD: the item bar with its ten slots and its back and menu ends, the select frame, the map,
hint and journal buttons, and the little book that flies to the journal.

All are bas-reliefs of oak, iron and brass lit from the upper left (`flat.relief`), drawn at the
size the game gives them. The slot wells sit where the default layout puts the icons; the back and
menu ends show what a touch there does: an arrow back, and the castle gate of the title.
"""

import math

import cairo

import numpy as np
from PIL import Image

from kit import flat
from kit.flat import blur, fbm, relief, rounded_rect, shape_mask, smoothstep
from kit.picture import picture

BAR = (1118, 94)
BAR_LEFT = 9  # the bar's left edge in content units (centre 568, width 1118)
SLOT_X, SLOT_PITCH, SLOT_Y = 225, 85, 588  # the default layout's slot centres
BAR_TOP = 584 - 47
BACK_END = 151  # the back area reaches this far into the bar
MENU_START = 999  # the menu area starts here
MENU_PLATE = 1028  # the menu end's brass plate starts here


def slot_centres():
    return [(SLOT_X + SLOT_PITCH * k - BAR_LEFT, SLOT_Y - BAR_TOP) for k in range(10)]


def channel_mask(w, h):
    """The channel from the back end's plate to the menu end's, as high as an icon's well."""
    y = slot_centres()[0][1]
    left, right = BACK_END + 1, MENU_PLATE - 8  # as far from the plates as the plates' own margin
    return shape_mask(w, h, lambda c: (rounded_rect(c, left, y - 36, right - left, 72, 11), c.fill()))


def back_arrow(ctx, cx, cy, r):
    """A curved arrow turning back to the left."""
    ctx.set_line_width(r * 0.34)
    ctx.new_sub_path()
    ctx.arc(cx + r * 0.1, cy + r * 0.2, r * 0.72, math.pi * 1.05, math.pi * 1.95)
    ctx.stroke()
    # Arrow head at the left end, pointing down-left.
    hx, hy = cx + r * 0.1 - r * 0.72 * math.cos(0.05 * math.pi), cy + r * 0.2 + r * 0.72 * math.sin(
        0.05 * math.pi
    )
    ctx.move_to(hx - r * 0.55, hy - r * 0.1)
    ctx.line_to(hx + r * 0.45, hy - r * 0.1)
    ctx.line_to(hx - 0.02 * r, hy + r * 0.62)
    ctx.close_path()
    ctx.fill()


def castle_gate(ctx, cx, cy, r):
    """A gatehouse: two towers with battlements and an arched gate between them (the title)."""
    w, h = r * 1.9, r * 1.5
    x0, y0 = cx - w / 2, cy - h / 2 + r * 0.15
    ctx.rectangle(x0, y0 + h * 0.18, w, h * 0.82)
    for k in range(5):
        if k % 2 == 0:
            ctx.rectangle(x0 + k * w / 5, y0, w / 5, h * 0.2)
    ctx.fill()
    ctx.set_source_rgba(0, 0, 0, 1)
    ctx.set_operator(cairo.OPERATOR_CLEAR)  # cut the gate's opening out
    ctx.move_to(cx - w * 0.2, y0 + h)
    ctx.line_to(cx - w * 0.2, y0 + h * 0.6)
    ctx.arc(cx, y0 + h * 0.6, w * 0.2, math.pi, 2 * math.pi)
    ctx.line_to(cx + w * 0.2, y0 + h)
    ctx.close_path()
    ctx.fill()
    ctx.set_operator(cairo.OPERATOR_OVER)


@picture("uibar.png", scene="hud", kind="flat", engine="python")
def uibar(job):
    w, h = BAR
    # Shapes ---------------------------------------------------------------------------------
    outer = shape_mask(w, h, lambda c: (rounded_rect(c, 1, 3, w - 2, h - 5, 16), c.fill()))
    panel = shape_mask(w, h, lambda c: (rounded_rect(c, 8, 9, w - 16, h - 17, 10), c.fill()))
    # One leather-lined channel holds the ten icons: the phone and tablet layouts squeeze the bar
    # but space their icons more widely than the picture's own slots, so wells of their own would
    # stand between the icons there; a channel is true in every layout.
    wells = channel_mask(w, h)
    plates = np.zeros((h, w))
    for x0, x1 in ((14, BACK_END - 8), (MENU_PLATE, w - 14)):
        plates = np.maximum(
            plates,
            shape_mask(w, h, lambda c: (rounded_rect(c, x0, 15, x1 - x0, h - 30, 9), c.fill())),
        )
    arrow = shape_mask(w, h, lambda c: back_arrow(c, (14 + BACK_END - 8) / 2, h / 2 - 2, 25), 0.6)
    gate = shape_mask(w, h, lambda c: castle_gate(c, (MENU_PLATE + w - 14) / 2, h / 2 - 2, 22), 0.6)
    rivets = np.zeros((h, w))
    for x in list(range(40, w - 30, 85)) + [w - 40]:
        for y in (5.5, h - 8.5):
            rivets = np.maximum(
                rivets,
                shape_mask(w, h, lambda c, x=x, y=y: (c.arc(x, y, 2.6, 0, 7), c.fill()), 0.7),
            )

    # Height ---------------------------------------------------------------------------------
    height = 5 * blur(outer, 1.5) + 3 * blur(panel, 1.2) - 9 * blur(wells, 2.2)
    height += 4 * blur(plates, 1.4) + 3.5 * blur(arrow, 1.0) + 3.5 * blur(gate, 1.0) + 3 * rivets
    grain, t = flat.wood_grain(w, h, 5)
    height += 0.8 * t * panel * (1 - wells) * (1 - plates)

    # Colour ---------------------------------------------------------------------------------
    iron = flat.ramp(
        fbm(w, h, 12, 6, 4),
        (0, (40, 38, 37)),
        (0.55, (70, 66, 62)),
        (0.8, (96, 70, 48)),
        (1, (120, 74, 40)),
    )
    leather = flat.ramp(fbm(w, h, 5, 7, 3), (0, (24, 17, 14)), (1, (46, 32, 24)))
    brass = flat.metal(w, h, 8)
    gold = flat.metal(w, h, 9, (190, 150, 80), (250, 226, 160))
    colour = iron
    colour = colour + (grain - colour) * panel[..., None]
    colour = colour + (leather - colour) * smoothstep(0.2, 0.8, wells)[..., None]
    colour = colour + (brass - colour) * plates[..., None]
    symbols = np.maximum(arrow, gate)
    colour = colour + (gold - colour) * symbols[..., None]
    colour = colour + ((150, 140, 130) - colour) * rivets[..., None]
    gloss = 0.08 + 0.35 * plates + 0.3 * symbols + 0.3 * rivets + 0.12 * (1 - panel) * outer
    shaded = relief(height, colour, gloss=gloss, depth=1.4)
    # Wells: a little darker toward their floor, and a warm rim of light along their top edges.
    shaded *= (1 - 0.35 * smoothstep(0.5, 1, blur(wells, 5)))[..., None]
    flat.save(flat.rgba(shaded, outer), job.path("uibar.png"))


@picture("ui_select.png", scene="hud", kind="flat", engine="python")
def ui_select(job):
    """A glowing gold frame round the chosen slot."""
    w, h = 92 * 2, 98 * 2
    ring = shape_mask(
        w,
        h,
        lambda c: (c.set_line_width(9), rounded_rect(c, 12, 12, w - 24, h - 24, 20), c.stroke()),
        0.8,
    )
    glow = blur(ring, 8) * 1.6
    height = 4 * blur(ring, 1.5)
    gold = flat.metal(w, h, 10, (205, 160, 70), (255, 236, 170))
    shaded = relief(height, gold, gloss=0.5, depth=1.2)
    colour = shaded * ring[..., None] + np.array((255, 190, 90)) * (1 - ring[..., None])
    flat.save(flat.rgba(colour, np.clip(ring + glow * 0.7, 0, 1)), job.path("ui_select.png"))


def medallion(w, h, symbol_mask, symbol_colour, seed):
    """A round button: brass rim, dark enamel field, the symbol raised on it in its own colour."""
    size = min(w, h)
    cx, cy, r = w / 2, h / 2, size / 2 - 3
    disc = shape_mask(w, h, lambda c: (c.arc(cx, cy, r, 0, 7), c.fill()), 0.8)
    field = shape_mask(w, h, lambda c: (c.arc(cx, cy, r * 0.8, 0, 7), c.fill()), 0.8)
    height = 6 * blur(disc, 2) - 3 * blur(field, 1.5) + 4 * blur(symbol_mask, 1.2)
    brass = flat.metal(w, h, seed)
    enamel = flat.ramp(fbm(w, h, 8, seed + 1, 3), (0, (28, 34, 48)), (1, (48, 58, 78)))
    colour = brass + (enamel - brass) * field[..., None]
    colour = colour + (np.asarray(symbol_colour, float) - colour) * symbol_mask[..., None]
    gloss = 0.45 * (disc - field) + 0.15 * symbol_mask
    shaded = relief(height, colour, gloss=np.clip(gloss, 0, 1), depth=1.3)
    # A soft dark halo outside the rim lifts the button off any picture.
    halo = blur(disc, 3) * 0.6
    alpha = np.maximum(disc, halo)
    shaded = shaded * disc[..., None]
    return flat.rgba(
        shaded / np.maximum(alpha, 1e-3)[..., None] * disc[..., None] + 0 * shaded, alpha
    )


BUTTON = (76 * 2, 80 * 2)


@picture("mapui.png", scene="hud", kind="flat", engine="python")
def mapui(job):
    """The castle map: a folded sheet with a path and a red mark."""
    w, h = BUTTON
    cx, cy = w / 2, h / 2

    def sheet(c):
        xs = [cx - 42, cx - 14, cx + 14, cx + 42]
        tops = [cy - 30, cy - 38, cy - 30, cy - 38]
        for i in range(3):
            c.move_to(xs[i], tops[i])
            c.line_to(xs[i + 1], tops[i + 1])
            c.line_to(xs[i + 1], tops[i + 1] + 70)
            c.line_to(xs[i], tops[i] + 70)
            c.close_path()
        c.fill()

    mask = shape_mask(w, h, sheet, 0.6)
    folds = shape_mask(
        w,
        h,
        lambda c: [
            (
                c.set_line_width(2.5),
                c.move_to(cx + dx, cy - 38),
                c.line_to(cx + dx, cy + 40),
                c.stroke(),
            )
            for dx in (-14, 14)
        ],
        0.8,
    )
    trail = shape_mask(
        w,
        h,
        lambda c: (
            c.set_line_width(4),
            c.set_dash([6, 5]),
            c.move_to(cx - 34, cy + 22),
            c.curve_to(cx - 10, cy + 20, cx - 20, cy - 12, cx + 22, cy - 14),
            c.stroke(),
        ),
        0.5,
    )
    cross = shape_mask(
        w,
        h,
        lambda c: (
            c.set_line_width(5),
            c.move_to(cx + 18, cy - 24),
            c.line_to(cx + 32, cy - 8),
            c.move_to(cx + 32, cy - 24),
            c.line_to(cx + 18, cy - 8),
            c.stroke(),
        ),
        0.5,
    )
    parchment = flat.ramp(fbm(w, h, 10, 3, 3), (0, (196, 168, 118)), (1, (240, 222, 180)))
    colour = parchment * (1 - 0.25 * folds[..., None])
    colour = colour + ((92, 62, 36) - colour) * trail[..., None]
    colour = colour + ((178, 32, 24) - colour) * cross[..., None]
    flat.save(medallion(w, h, mask, colour, 21), job.path("mapui.png"))


@picture("hintui.png", scene="hud", kind="flat", engine="python")
def hintui(job):
    """Hints: a question mark, the sign everyone reads at once."""
    w, h = BUTTON
    letter = flat.lettering(
        "?", 96, "book-black", fill=(250, 226, 150), outline=(60, 36, 14), shadow=0, stroke=4
    )
    layer = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    layer.alpha_composite(letter, ((w - letter.width) // 2, (h - letter.height) // 2 + 2))
    a = np.array(layer, float)
    flat.save(medallion(w, h, a[..., 3] / 255, a[..., :3], 22), job.path("hintui.png"))


@picture("journalui.png", scene="hud", kind="flat", engine="python")
def journalui(job):
    """The journal: a leather-bound book with a brass clasp."""
    w, h = BUTTON
    cx, cy = w / 2, h / 2
    cover = shape_mask(
        w, h, lambda c: (rounded_rect(c, cx - 32, cy - 40, 62, 80, 6), c.fill()), 0.6
    )
    pages = shape_mask(w, h, lambda c: (c.rectangle(cx + 26, cy - 36, 8, 72), c.fill()), 0.5)
    spine = shape_mask(w, h, lambda c: (c.rectangle(cx - 32, cy - 40, 12, 80), c.fill()), 0.8)
    clasp = shape_mask(w, h, lambda c: (rounded_rect(c, cx + 18, cy - 8, 18, 16, 3), c.fill()), 0.5)
    emblem = shape_mask(
        w,
        h,
        lambda c: (
            c.set_line_width(3),
            c.arc(cx + 2, cy, 12, 0, 7),
            c.stroke(),
            c.move_to(cx + 2, cy - 12),
            c.line_to(cx + 2, cy + 12),
            c.move_to(cx - 10, cy),
            c.line_to(cx + 14, cy),
            c.stroke(),
        ),
        0.5,
    )
    leather = flat.ramp(fbm(w, h, 6, 4, 3), (0, (96, 34, 20)), (1, (150, 62, 34)))
    colour = leather * (1 - 0.3 * spine[..., None])
    colour = colour + ((236, 222, 190) - colour) * pages[..., None]
    colour = colour + ((222, 180, 96) - colour) * np.maximum(clasp, emblem)[..., None]
    mask = np.maximum(cover, pages)
    flat.save(medallion(w, h, mask, colour, 23), job.path("journalui.png"))


def book_frame(t_open, flip, w, h, glow):
    """The book seen from above: `t_open` 0 (closed) to 1 (lying open), `flip` 0..1 a page turning
    from right to left; `glow` a warm halo. Returns an RGBA array."""
    c = flat.Canvas(w, h)
    ctx = c.ctx
    pw, ph = w * 0.36, h * 0.72
    cx, cy = w / 2 - pw / 2 * (1 - t_open), h / 2 + 4
    if glow:
        g = cairo.RadialGradient(w / 2, cy, 4, w / 2, cy, h * 0.5)
        g.add_color_stop_rgba(0, 1, 0.85, 0.5, 0.55 * glow)
        g.add_color_stop_rgba(1, 1, 0.7, 0.3, 0)
        ctx.set_source(g)
        ctx.paint()

    def quad(x0, x1, lift, rgb, edge=(0.22, 0.12, 0.06)):
        ctx.move_to(cx + x0, cy - ph / 2 - lift)
        ctx.line_to(cx + x1, cy - ph / 2)
        ctx.line_to(cx + x1, cy + ph / 2)
        ctx.line_to(cx + x0, cy + ph / 2 - lift)
        ctx.close_path()
        ctx.set_source_rgb(*rgb)
        ctx.fill_preserve()
        ctx.set_source_rgb(*edge)
        ctx.set_line_width(1.6)
        ctx.stroke()

    leather = (0.5, 0.18, 0.1)
    # The back cover and the right-hand pages always lie flat.
    quad(0, pw + 4, 0, leather)
    quad(0, pw, 0, (0.93, 0.87, 0.74))
    for k in range(4):
        ctx.set_source_rgba(0.45, 0.36, 0.25, 0.5)
        ctx.set_line_width(1.2)
        ctx.move_to(cx + pw * 0.15, cy - ph * 0.3 + k * ph * 0.17)
        ctx.line_to(cx + pw * 0.85, cy - ph * 0.3 + k * ph * 0.17)
        ctx.stroke()
    # The front cover swings over the spine as the book opens.
    angle = math.pi * t_open
    x = (pw + 4) * math.cos(angle)
    lift = 10 * math.sin(angle)
    if t_open < 1:
        quad(0, x, lift, leather if math.cos(angle) > 0 else (0.42, 0.15, 0.08))
    else:
        quad(0, -pw - 4, 0, leather)
        quad(0, -pw, 0, (0.9, 0.84, 0.7))
        for k in range(4):
            ctx.set_source_rgba(0.45, 0.36, 0.25, 0.5)
            ctx.move_to(cx - pw * 0.85, cy - ph * 0.3 + k * ph * 0.17)
            ctx.line_to(cx - pw * 0.15, cy - ph * 0.3 + k * ph * 0.17)
            ctx.stroke()
    if flip:
        a = math.pi * flip
        quad(
            0,
            pw * math.cos(a),
            12 * math.sin(a),
            (0.97, 0.93, 0.82) if math.cos(a) > 0 else (0.86, 0.8, 0.66),
        )
    return c.picture()


@picture("journalanim{1-15}.png", scene="hud", kind="flat", engine="python")
def journalanim(job):
    """The book that shows a clue was found: it appears, opens, riffles its pages and rests."""
    w, h = 160 * 2, 104 * 2
    opening = [0, 0, 0.15, 0.4, 0.7, 1]
    for k in range(15):
        t_open = opening[k] if k < len(opening) else 1
        flip = ((k - 6) % 3 + 1) / 4 if 6 <= k <= 12 else 0
        glow = 1 - abs(k - 7) / 9
        frame = book_frame(t_open, flip, w, h, glow)
        grow = 0.7 + 0.3 * min(1, k / 3)
        image = Image.fromarray(frame.round().clip(0, 255).astype("u1"), "RGBA")
        small = image.resize((int(w * grow), int(h * grow)), Image.LANCZOS)
        out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        out.alpha_composite(small, ((w - small.width) // 2, (h - small.height) // 2))
        flat.save(np.array(out, float), job.path(f"journalanim{k + 1}.png"))
