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


SS = 2  # the book is drawn at twice its size and scaled down, for clean edges and fine script


def _sample(tex, u, v):
    """Bilinear look-up of an (h, w, c) texture at 0..1 coordinates."""
    th, tw = tex.shape[:2]
    x = np.clip(u, 0, 1) * (tw - 1)
    y = np.clip(v, 0, 1) * (th - 1)
    i, j = np.minimum(y.astype(int), th - 2), np.minimum(x.astype(int), tw - 2)
    fy, fx = (y - i)[..., None], (x - j)[..., None]
    top = tex[i, j] * (1 - fx) + tex[i, j + 1] * fx
    bottom = tex[i + 1, j] * (1 - fx) + tex[i + 1, j + 1] * fx
    return top * (1 - fy) + bottom * fy


def _over(out, rgb, alpha):
    """Lays `rgb` over `out` (premultiplied colour, alpha 0..1) by `alpha`."""
    a = np.clip(alpha, 0, 1)[..., None]
    out[..., :3] = rgb * a + out[..., :3] * (1 - a)
    out[..., 3:] = a + out[..., 3:] * (1 - a)


def _cover_texture(wc, hc, inside):
    """A board of worn red leather, the spine at the left: the outside tooled in gilt with raised
    bands and brass corners, or the inside with its leather turn-ins round a pasted-down leaf."""
    s = SS
    y, x = np.mgrid[0:hc, 0:wc].astype(float) + 0.5
    d = np.minimum.reduce([x, wc - x, y, hc - y])
    mottle = fbm(wc, hc, 9 * s, 71 if inside else 70, 4)
    grain = fbm(wc, hc, 1.6 * s, 72, 2)
    albedo = flat.ramp(mottle * 0.8 + grain * 0.35, (0, (58, 14, 12)), (0.45, (104, 28, 22)),
                       (0.8, (134, 48, 32)), (1, (150, 66, 44)))
    rub = smoothstep(5 * s, 0.5 * s, d) * (0.45 + 0.55 * fbm(wc, hc, 4 * s, 73, 3))
    albedo = albedo * (1 - rub[..., None] * 0.6) + np.array((176, 112, 78)) * rub[..., None] * 0.6
    height = -2.2 * smoothstep(3.5 * s, 0, d) + 0.6 * grain
    gloss = 0.05 + 0.05 * rub
    if inside:
        paste = smoothstep(6 * s, 7 * s, d)
        # A marbled endpaper: combed veins of rust and ochre on brown.
        warp = fbm(wc, hc, 12 * s, 74, 4) * 16 + fbm(wc, hc, 4 * s, 79, 2) * 3
        veins = 0.5 + 0.5 * np.sin((y / s) * 0.55 + warp + np.sin(x / (5 * s)) * 1.4)
        paper = flat.ramp(veins ** 2, (0, (124, 78, 50)), (0.7, (140, 94, 62)), (1, (166, 124, 84)))
        albedo = albedo * (1 - paste[..., None]) + paper * paste[..., None]
        height = height - 0.8 * paste
    else:
        gold = np.zeros((hc, wc))
        spine = 7.5 * s
        # Tooled fillets: a double gilt border, and a lozenge in the middle of the board.
        ex = np.minimum.reduce([x - spine, wc - x, y, hc - y])
        for inset, width in ((6 * s, 0.75 * s), (9 * s, 0.45 * s)):
            gold = np.maximum(gold, smoothstep(width, width * 0.3, np.abs(ex - inset)))
        xc, yc = spine + (wc - spine) / 2, hc / 2
        loz = np.abs(x - xc) / ((wc - spine) * 0.22) + np.abs(y - yc) / (hc * 0.2)
        gold = np.maximum(gold, smoothstep(0.05, 0.015, np.abs(loz - 1)))
        gold = np.maximum(gold, smoothstep(0.32, 0.22, loz) * (fbm(wc, hc, 1.2 * s, 75, 2) > 0.45))
        wear = smoothstep(0.25, 0.65, fbm(wc, hc, 3 * s, 76, 3))
        gold = gold * (0.35 + 0.65 * wear)
        height = height - 1.2 * gold
        gilt = flat.ramp(fbm(wc, hc, 3 * s, 77, 3), (0, (150, 104, 40)), (1, (236, 196, 110)))
        albedo = albedo * (1 - gold[..., None]) + gilt * gold[..., None]
        gloss = gloss + 0.35 * gold
        # The spine: rounded, with raised bands across it.
        sp = smoothstep(spine + 0.5 * s, spine - 0.5 * s, x)
        hump = np.sin(np.clip(x / spine, 0, 1) * math.pi) * 2.5
        bands = sum(np.exp(-(((y - hc * f) / (1.6 * s)) ** 2)) for f in (0.2, 0.4, 0.6, 0.8))
        height = height + sp * (hump + 3.2 * bands)
        albedo = albedo * (1 - 0.32 * sp[..., None] * (1 - bands[..., None]))
        albedo = albedo + (np.array((60, 40, 20)) * (sp * bands)[..., None])
        # Brass caps on the outer corners.
        cap = np.maximum(
            smoothstep(12 * s, 11 * s, (wc - x) + y), smoothstep(12 * s, 11 * s, (wc - x) + (hc - y))
        )
        brass = flat.metal(wc, hc, 78)
        albedo = albedo * (1 - cap[..., None]) + brass * cap[..., None]
        height = height + 1.5 * cap
        gloss = gloss + 0.4 * cap
    lit = relief(height, albedo, gloss=gloss, shine=18, depth=1.1, ambient=0.45)
    r = 3 * s  # the outer corners are rounded by wear
    corner = np.maximum(0, np.hypot(np.maximum(0, x - (wc - r)), np.maximum(0, np.maximum(r - y, y - (hc - r)))) - r)
    alpha = np.clip(1 - corner, 0, 1)
    return np.dstack([lit, alpha])


def _page_texture(wp, hp, seed):
    """Aged parchment with the spine at the left (u = 0): a faint grain, foxing, darker toward
    the gutter, and the edges of the leaves beneath at the fore-edge."""
    s = SS
    y, x = np.mgrid[0:hp, 0:wp].astype(float) + 0.5
    u = x / wp
    cloud = fbm(wp, hp, 14 * s, seed, 5)
    fibre = fbm(wp, hp, 1.2 * s, seed + 1, 2)
    col = flat.ramp(cloud * 0.85 + fibre * 0.25, (0, (196, 166, 116)), (0.5, (226, 202, 156)),
                    (1, (240, 224, 184)))
    fox = smoothstep(0.72, 0.85, fbm(wp, hp, 5 * s, seed + 2, 3))
    col = col * (1 - 0.12 * fox[..., None])
    gutter = 1 - 0.42 * smoothstep(0.3, 0, u) ** 1.6
    edge = np.minimum.reduce([wp - x, y, hp - y])
    col = col * (gutter * (1 - 0.18 * smoothstep(4 * s, 0, edge)))[..., None]
    leaves = smoothstep(4 * s, 1 * s, wp - x) * (0.5 + 0.5 * np.sin(x * math.pi / (0.8 * s)))
    col = col * (1 - 0.2 * leaves[..., None])
    return col


def _script(wp, hp, seed):
    """Lines of brown handwriting, read left to right: an alpha field over the page."""
    s = SS
    c = flat.Canvas(wp, hp)
    ctx = c.ctx
    rng = np.random.RandomState(seed)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.set_line_width(0.62 * s)
    left, right = wp * 0.14, wp * 0.88
    base = hp * 0.15
    step = 6.2 * s
    line = 0
    while base < hp * 0.9:
        x = left + (rng.rand() * 3 * s if line else 6 * s)
        end = right - rng.rand() * 5 * s
        if rng.rand() < 0.18:
            end = left + (right - left) * (0.3 + 0.4 * rng.rand())
        while x < end - 4 * s:
            letters = rng.randint(2, 7)
            ctx.move_to(x, base)
            for _ in range(letters):
                lw = (1.3 + rng.rand() * 1.1) * s
                tall = rng.rand()
                top = 3.8 * s if tall < 0.2 else (-1.6 * s if tall > 0.9 else 1.8 * s)
                ctx.curve_to(x + lw * 0.2, base - top, x + lw * 0.9, base - top, x + lw * 0.55, base - top * 0.6)
                ctx.curve_to(x + lw * 0.3, base + 0.2 * s, x + lw * 0.9, base + 0.4 * s, x + lw, base)
                x += lw
            ctx.stroke()
            x += (1.6 + rng.rand() * 1.4) * s
        base += step
        line += 1
    return c.picture()[..., 3] / 255 * 0.76


def book_frame(t_open, flip, w, h, glow):
    """The book seen from above: `t_open` 0 (closed) to 1 (lying open), `flip` 0..1 a page turning
    from right to left; `glow` a warm halo. Returns an RGBA array of SS times the size w x h."""
    s = SS
    W, H = w * s, h * s
    pw, ph = W * 0.36, H * 0.72
    cx, cy = W / 2 - pw / 2 * (1 - t_open), H / 2 + 4 * s
    wc = int(round(pw + 4 * s))
    wp, hp = int(round(pw)), int(round(ph))
    out = np.zeros((H, W, 4))
    if glow:
        c = flat.Canvas(W, H)
        g = cairo.RadialGradient(W / 2, cy, 4 * s, W / 2, cy, H * 0.5)
        g.add_color_stop_rgba(0, 1, 0.85, 0.5, 0.55 * glow)
        g.add_color_stop_rgba(1, 1, 0.7, 0.3, 0)
        c.ctx.set_source(g)
        c.ctx.paint()
        out = c.picture()
        out[..., 3] /= 255
        out[..., :3] *= out[..., 3:]

    Y, X = np.mgrid[0:H, 0:W].astype(float) + 0.5

    def quad(x0, x1, lift, dy=0.0):
        """Mask and (u, v) of a leaf hinged at the spine, its free edge at x1 lifted by `lift`."""
        def draw(ctx):
            ctx.move_to(cx + x0, cy - ph / 2 - lift + dy)
            ctx.line_to(cx + x1, cy - ph / 2 + dy)
            ctx.line_to(cx + x1, cy + ph / 2 + dy)
            ctx.line_to(cx + x0, cy + ph / 2 - lift + dy)
            ctx.close_path()
            ctx.fill()

        m = shape_mask(W, H, draw)
        span = x1 - x0 if abs(x1 - x0) > 1e-3 else 1e-3
        u = np.clip((X - cx - x0) / span, 0, 1)
        top = cy - ph / 2 + dy - lift * (1 - u)
        return m, u, np.clip((Y - top) / ph, 0, 1)

    cover_out = _cover_texture(wc, hp, False)
    cover_in = _cover_texture(wc, hp, True)
    page = _page_texture(wp, hp, 80)
    ink = _script(wp, hp, 90), _script(wp, hp, 91), _script(wp, hp, 92)
    inkc = np.array((98, 58, 28))

    def leaf(mask, u, v, text, reading, shade=1.0):
        col = _sample(page, u, v)
        a = _sample(text[..., None], reading, v)[..., 0]
        col = col * (1 - a[..., None]) + inkc * a[..., None]
        _over(out, col * shade[..., None] if np.ndim(shade) else col * shade, mask)

    def board(tex, mask, u, v, shade=1.0):
        t = _sample(tex, u, v)
        sh = shade[..., None] if np.ndim(shade) else shade
        _over(out, t[..., :3] * sh, mask * t[..., 3])

    # What lies under everything: the soft shadow of the book on the scene.
    full = pw + 4 * s
    left_edge = -full if t_open >= 1 else -full * max(0, -math.cos(math.pi * t_open))
    shadow = shape_mask(
        W, H, lambda ctx: (rounded_rect(ctx, cx + left_edge, cy - ph / 2, full - left_edge, ph + 4 * s, 4 * s), ctx.fill())
    )
    shadow = blur(np.roll(np.roll(shadow, 4 * s, 0), 3 * s, 1), 5 * s)
    _over(out, np.zeros(3), shadow * 0.42)

    thick = 3 * s
    blockcol = lambda: (np.array((196, 154, 84)) * (0.78 + 0.22 * np.sin(Y * math.pi / (0.7 * s)) ** 2)[..., None])
    # The back board and the page block beneath the right-hand leaves, their edges showing below.
    m, u, v = quad(0, full, 0, thick + 1.2 * s)
    board(cover_in, m, u, v, 0.7)
    m, u, v = quad(0, pw, 0, thick)
    _over(out, blockcol(), m)
    m, u, v = quad(0, pw, 0)
    leaf(m, u, v, ink[0], u)
    angle = math.pi * t_open
    if t_open >= 1:
        m, u, v = quad(0, -full, 0, thick + 1.2 * s)
        board(cover_in, m, u, v, 0.7)
        m, u, v = quad(0, -pw, 0, thick)
        _over(out, blockcol(), m)
        m, u, v = quad(0, -full, 0)
        board(cover_in, m, u, v, 0.92)
        m, u, v = quad(0, -pw, 0)
        leaf(m, u, v, ink[1], 1 - u, 0.95)
    else:
        x = full * math.cos(angle)
        lift = 10 * s * math.sin(angle)
        if t_open > 0:
            # The cover's shadow on the pages as it rises.
            m, _, _ = quad(0, x, lift)
            _over(out, np.zeros(3), blur(np.roll(m, 3 * s, 1), 4 * s) * 0.35 * math.sin(angle))
        m, u, v = quad(0, x, lift)
        if math.cos(angle) > 0:
            board(cover_out, m, u, v, 1.0 - 0.15 * math.sin(angle))
        else:
            board(cover_in, m, u, v, 0.75 + 0.15 * -math.cos(angle))
    if flip:
        a = math.pi * flip
        x1 = pw * math.cos(a)
        lift = 12 * s * math.sin(a)
        m, u, v = quad(0, x1, lift)
        if abs(x1) < 1.5 * s:
            # Standing on edge: only the leaf's thin edge shows, lit from the left.
            edge = shape_mask(W, H, lambda ctx: (ctx.set_line_width(1.6 * s), ctx.move_to(cx, cy - ph / 2 - lift),
                                                 ctx.line_to(cx, cy + ph / 2 - lift * 0.2), ctx.stroke()))
            _over(out, np.array((236, 218, 176)), edge)
        else:
            fall = blur(np.roll(m, int(4 * s * math.copysign(1, x1)), 1), 5 * s)
            _over(out, np.array((40, 24, 10)), fall * 0.35)
            # The leaf bends: darker where it curves up from the spine, a sheen where it flattens.
            facing = 1.04 if x1 > 0 else 0.82
            bend = facing * (0.8 + 0.2 * smoothstep(0, 0.45, u)) + 0.1 * np.exp(-(((u - 0.7) / 0.16) ** 2))
            leaf(m, u, v, ink[2], u if x1 > 0 else 1 - u, bend)
    alpha = out[..., 3:]
    rgb = np.where(alpha > 0, out[..., :3] / np.maximum(alpha, 1e-6), 0)
    return np.dstack([rgb, alpha * 255])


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
