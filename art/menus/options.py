"""The options, how-to-play and more-games screens: their shared backdrop, arrows, labels, the
confirmation box, the how-to-play pages and the more-games panel (our own games, our own signs)."""

import math

import numpy as np
from PIL import Image, ImageDraw

from kit import flat, files
from kit.flat import blur, fbm, relief, rounded_rect, shape_mask, smoothstep
from kit.picture import picture
from lettering import save_centred

GREEN, RED = (176, 232, 150), (246, 150, 130)


def backdrop(job, w=1136, h=640):
    """The title's hall, softened and darkened, so the menus sit in the same place."""
    hall = Image.open(job.path("title.jpg")).convert("RGB").resize((w, h), Image.LANCZOS)
    a = blur(np.array(hall, float), 6) * 0.42
    x, y = flat.grid(w, h)
    vignette = 1 - 0.55 * smoothstep(0.35, 1.2, np.hypot(x / (w / 2), y / (h / 2) * 0.9))
    return a * vignette[..., None]


@picture("optionsbg.jpg", scene="options", kind="flat", engine="python", base="title.jpg")
def optionsbg(job):
    files.save(backdrop(job), job.path("optionsbg.jpg"))


def brass_arrow(w, h, seed, direction=1, fill=0.9, tall=0.3):
    """A brass arrow with a bevelled rim and an engraved line, on a soft dark halo so it reads on
    paper and on stone alike. `direction` +1 points right, -1 left. Returns (colour, alpha)."""
    cx, cy = w / 2, h / 2
    half_w, half_h = w * fill / 2, min(h * fill * 0.42, w * fill * tall)

    def outline(c, inset=0.0):
        s = direction
        tip, back = cx + s * (half_w - inset), cx - s * (half_w - inset)
        neck = cx + s * (half_w * 0.08)
        shaft = half_h * 0.44 - inset
        head = half_h - inset * 1.4
        c.move_to(tip, cy)
        c.curve_to(tip - s * half_w * 0.2, cy - head * 0.35, neck, cy - head * 0.8, neck, cy - head)
        c.line_to(neck - s * half_w * 0.06, cy - shaft)
        c.curve_to(
            back + s * half_w * 0.3, cy - shaft, back, cy - shaft * 1.25, back, cy - shaft * 1.5
        )
        c.curve_to(
            back + s * half_w * 0.12,
            cy - shaft * 0.4,
            back + s * half_w * 0.12,
            cy + shaft * 0.4,
            back,
            cy + shaft * 1.5,
        )
        c.curve_to(
            back,
            cy + shaft * 1.25,
            back + s * half_w * 0.3,
            cy + shaft,
            neck - s * half_w * 0.06,
            cy + shaft,
        )
        c.line_to(neck, cy + head)
        c.curve_to(neck, cy + head * 0.8, tip - s * half_w * 0.2, cy + head * 0.35, tip, cy)
        c.close_path()

    body = shape_mask(w, h, lambda c: (outline(c), c.fill()), 0.8)
    inner = shape_mask(w, h, lambda c: (outline(c, h * 0.07), c.fill()), 0.8)
    groove = np.clip(
        inner - shape_mask(w, h, lambda c: (outline(c, h * 0.095), c.fill()), 0.8), 0, 1
    )
    height = 5 * blur(body, 2.2) + 2.5 * blur(inner, 1.2) - 2.0 * groove
    metal = flat.metal(w, h, seed, (176, 132, 62), (252, 224, 150))
    shaded = relief(height, metal, gloss=0.35, depth=1.4) * (1 - 0.35 * groove[..., None])
    halo = np.clip(blur(body, h * 0.06) * 1.4, 0, 1) * 0.75
    alpha = np.maximum(body, halo)
    colour = (
        shaded * (body / np.maximum(alpha, 1e-3))[..., None]
        + np.array((18, 10, 4)) * (1 - body / np.maximum(alpha, 1e-3))[..., None]
    )
    return colour, alpha


def arrow(job, name, direction, size=(144, 110), fill=0.84, tall=0.3):
    """The game's one arrow, drawn at twice its size: back (-1) or onward (+1)."""
    w, h = size[0] * 2, size[1] * 2
    colour, alpha = brass_arrow(w, h, 60 + direction, direction, fill, tall)
    flat.save(flat.rgba(colour, alpha), job.path(name))


@picture("backarrow.png", "forwardarrow.png", scene="options", kind="flat", engine="python")
def arrows(job):
    arrow(job, "backarrow.png", -1)
    arrow(job, "forwardarrow.png", 1)


@picture("backarrowmap.png", scene="map", kind="flat", engine="python")
def map_arrow(job):
    """The aid screens' back arrow: the same arrow, its halo a little wider for the map's paper."""
    arrow(job, "backarrowmap.png", -1)


@picture("journalrightarrow.png", scene="journal", kind="flat", engine="python")
def journal_arrow(job):
    """The journal's page arrow; the screen turns it round for the previous page."""
    arrow(job, "journalrightarrow.png", 1, (84, 100), 0.86, 0.4)


@picture(
    "optionsmusic.png", "optionssound.png", "optionsresetgame.png", "optionson.png", "optionsoff.png",
    scene="options", kind="flat", engine="python",
)  # fmt: skip
def labels(job):
    save_centred(job, "optionsmusic.png", "Music", 244, 70, 60, stroke=6, shadow=4)
    save_centred(job, "optionssound.png", "Sound", 248, 60, 60, stroke=6, shadow=4)
    save_centred(job, "optionsresetgame.png", "Reset Game", 470, 64, 60, stroke=6, shadow=4)
    save_centred(job, "optionson.png", "On", 114, 54, 56, fill=GREEN, stroke=6, shadow=4)
    save_centred(job, "optionsoff.png", "Off", 140, 54, 56, fill=RED, stroke=6, shadow=4)


def fine_grain(w, h, seed, dark=(20, 13, 9), light=(58, 38, 24)):
    """Close-grained dark walnut running along x: long fine streaks and a soft figure."""
    small = fbm(max(w // 12, 4), h, 2.5, seed, 4)
    streaks = np.array(
        Image.fromarray((small * 255).astype("u1")).resize((w, h), Image.BICUBIC), float
    )
    figure = fbm(w, h, 90, seed + 1, 3)
    t = np.clip(0.7 * streaks / 255 + 0.5 * figure - 0.15, 0, 1)
    return flat.ramp(t, (0, dark), (1, light)), t


def panel(w, h, seed, radius=18, rim=12, square=False):
    """The menus' board: dark walnut in a bevelled brass frame with a rivet at each corner.
    Returns (colour, shape); a square board fills its whole picture."""
    if square:
        body = np.ones((h, w))
        outline = lambda c, inset, r: (
            c.rectangle(inset, inset, w - 2 * inset, h - 2 * inset),
            c.fill(),
        )
    else:
        body = shape_mask(
            w, h, lambda c: (rounded_rect(c, 3, 3, w - 6, h - 6, radius), c.fill()), 1
        )
        outline = lambda c, inset, r: (
            rounded_rect(c, inset, inset, w - 2 * inset, h - 2 * inset, r),
            c.fill(),
        )
    edge = 0 if square else 3
    inner = shape_mask(w, h, lambda c: outline(c, edge + rim, max(radius - rim / 2, 2)), 1)
    grain, t = fine_grain(w, h, seed)
    brass = flat.metal(w, h, seed + 1, (150, 110, 52), (226, 188, 112))
    colour = brass + (grain - brass) * inner[..., None]
    rivets = np.zeros((h, w))
    for rx in (edge + rim / 2 + 6, w - edge - rim / 2 - 6):
        for ry in (edge + rim / 2 + 6, h - edge - rim / 2 - 6):
            rivets = np.maximum(
                rivets,
                shape_mask(w, h, lambda c, rx=rx, ry=ry: (c.arc(rx, ry, 3.4, 0, 7), c.fill()), 0.6),
            )
    rivets *= 1 - inner
    height = 5 * blur(body, 2) - 2.5 * blur(inner, 1.5) + 0.5 * t * inner + 2.5 * rivets
    if square:
        height = 5 - 2.5 * blur(inner, 1.5) + 0.5 * t * inner + 2.5 * rivets
    shaded = relief(height, colour, gloss=0.04 + 0.35 * (body - inner) + 0.3 * rivets, depth=1.2)
    x, y = flat.grid(w, h)
    shaded *= (1 - 0.22 * smoothstep(0.9, 0.2, np.hypot(x / (w / 2), y / (h / 2))) * inner)[
        ..., None
    ]
    return shaded, body


def on_backdrop(job, scene, name, colour, body):
    """A rounded board laid on the menus' backdrop where the screen draws it, with its shadow."""
    r = job.rect(scene, name)
    x0, y0 = int(round(r.x - r.w / 2)), int(round(r.y - r.h / 2))
    h, w = body.shape
    under = backdrop(job)[y0 : y0 + h, x0 : x0 + w]
    shadow = blur(np.roll(np.roll(body, 6, 0), 4, 1), 6)
    ground = under * (1 - 0.6 * shadow)[..., None]
    return ground * (1 - body[..., None]) + colour * body[..., None]


@picture("areyousurebox.jpg", scene="options", kind="flat", engine="python")
def confirm_box(job):
    """The box that asks before a reset or a skip: a square board (it is laid on the backdrop and
    on the hint board alike). The screen letters its Yes and No on it, and only the lettering
    takes a touch, so the board paints no button frames round them that would promise more."""
    w, h = 480, 240
    colour, body = panel(w, h, 70, rim=12, square=True)
    files.save(colour, job.path("areyousurebox.jpg"))


@picture("howtoplaycontrast.jpg", scene="howtoplay", kind="flat", engine="python", base="title.jpg")
def caption_band(job):
    colour, body = panel(692, 164, 71, 14)
    files.save(
        on_backdrop(job, "howtoplay", "howtoplaycontrast.jpg", colour, body),
        job.path("howtoplaycontrast.jpg"),
    )


@picture("hintscontrast.jpg", scene="hints", kind="flat", engine="python", base="title.jpg")
def hint_board(job):
    """The board the hints are lettered on, laid on the backdrop."""
    colour, body = panel(680, 488, 81, 22)
    files.save(
        on_backdrop(job, "hints", "hintscontrast.jpg", colour, body), job.path("hintscontrast.jpg")
    )


def framed(picture, w, h):
    """A screenshot set in a thin brass frame."""
    out = np.array(picture.convert("RGB").resize((w - 16, h - 16), Image.LANCZOS), float)
    frame = flat.metal(w, h, 72)
    ring = np.ones((h, w))
    ring[8:-8, 8:-8] = 0
    shaded = relief(4 * blur(ring, 1.5), frame, gloss=0.3)
    shaded[8:-8, 8:-8] = out
    return shaded


def tap_mark(draw, x, y, r):
    """A fingertip's ripple: where to tap."""
    for k, a in ((1.0, 230), (0.66, 200), (0.33, 255)):
        draw.ellipse(
            (x - r * k, y - r * k, x + r * k, y + r * k), outline=(255, 236, 170, a), width=5
        )


@picture("howtoplay1.jpg", "howtoplay2.jpg", "howtoplay3.jpg", scene="howtoplay", kind="flat", engine="python",
         base="cell.jpg")  # fmt: skip
def pages(job):
    """Three pictures from the game itself: look about, take what you find, use it."""
    w, h = 472, 332
    image = lambda n: Image.open(job.path(n)).convert("RGBA")
    # 1: the cell, with the close-ups one can tap into marked.
    one = image("cell.jpg").resize((1136, 640))
    d = ImageDraw.Draw(one)
    for x, y in ((399, 455), (209, 206), (824, 455), (612, 274)):
        tap_mark(d, x, y, 34)
    files.save(framed(one.crop((60, 60, 1076, 620)), w, h), job.path("howtoplay1.jpg"))
    # 2: the broken tile with the hammer in it, and a tap on the hammer.
    two = image("cellcracks.jpg").resize((1136, 640))
    patch = image("cellcrackgone4.jpg").resize((380, 300))
    two.alpha_composite(patch, (362 - 190, 332 - 150))
    tap_mark(ImageDraw.Draw(two), 362, 332, 40)
    files.save(framed(two.crop((40, 60, 760, 560)), w, h), job.path("howtoplay2.jpg"))
    # 3: the dynamite chosen in the bar, then a tap on the light spot.
    three = image("cellcracks.jpg").resize((1136, 640))
    bar = image("uibar.png").resize((1118, 94))
    three.alpha_composite(bar, (9, 537))
    icon = image("dynamiteui.png").resize((90, 98))
    three.alpha_composite(icon, (225 - 45, 588 - 49))
    select = image("ui_select.png").resize((92, 98))
    three.alpha_composite(select, (225 - 46, 588 - 49))
    d = ImageDraw.Draw(three)
    tap_mark(d, 225, 588, 36)
    tap_mark(d, 770, 236, 40)
    d.line((260, 540, 720, 270), fill=(255, 236, 170, 200), width=6)
    files.save(framed(three.crop((100, 140, 1000, 640)), w, h), job.path("howtoplay3.jpg"))


# The maker's other games, in the order of the more-games areas (upper left, lower left, upper
# right, lower right, middle): each tile names the game its area opens.
GAMES = [("Lanternfall", (80, 50, 100)), ("The Drowned Orchard", (26, 66, 74)),
         ("Clockmoor", (60, 70, 44)), ("Saltmarsh Abbey", (30, 60, 90)),
         ("Emberwick", (120, 40, 20))]  # fmt: skip
TILES = [(337, 188, 164, 124), (337, 372, 170, 128), (791, 189, 163, 122), (791, 372, 163, 123),
         (568, 321, 163, 143)]  # fmt: skip
# The three pages beneath them, left to right: microblog, social network, video.
PAGES = [((617, 521), "microblog"), ((728, 521), "social"), ((839, 521), "video")]


@picture("moregamesselect.jpg", scene="moregames", kind="flat", engine="python")
def more_games(job):
    """The maker's other games (imagined, our own), each on the tile its link lies over, and three
    signs of our own for the maker's microblog, social page and videos."""
    w, h = 700, 500
    board = on_backdrop(job, "moregames", "moregamesselect.jpg", *panel(w, h, 73))
    base = Image.fromarray(board.round().clip(0, 255).astype("u1"), "RGB").convert("RGBA")
    left, top = 567 - w / 2, 326 - h / 2
    for k, (x, y, tw, th) in enumerate(TILES):
        title, tint = GAMES[k]
        card = card_scene(k, tw - 16, th - 16)
        tile = Image.fromarray(framed(Image.fromarray(card), tw, th).clip(0, 255).astype("u1"))
        tile = tile.convert("RGBA")
        words = flat.fit_into(flat.lettering(title, 48, "book", stroke=4, shadow=2), tw - 22, 34)
        tile.alpha_composite(words, (11, th - 44))
        base.alpha_composite(tile, (int(x - tw / 2 - left), int(y - th / 2 - top)))
    for (x, y), sign in PAGES:
        icon = sign_icon(sign, 96)
        base.alpha_composite(icon, (int(x - 48 - left), int(y - 48 - top)))
    files.save(np.array(base.convert("RGB"), float), job.path("moregamesselect.jpg"))


def card_scene(k, w, h, s=2):
    """The cover of one of the maker's other games: a sky and a dark silhouette of its place."""
    W, H = w * s, h * s
    _, tint = GAMES[k]
    x, y = flat.grid(W, H)
    t = (y + H / 2) / H
    sky_top = np.array(tint) * 0.5
    sky_low = np.minimum(np.array(tint) * 2.6 + 40, 255)
    sky = sky_top + (sky_low - sky_top) * (t**1.4)[..., None]
    sky *= (0.9 + 0.2 * fbm(W, H, 30, 80 + k, 3))[..., None]
    glow = np.zeros((H, W))

    def gable(c, left, apex, right, foot, top):
        """A pointed roof or spire: the triangle from `left` to `right` at height `foot` (fractions
        of the cover), peaking at `apex`, `top`."""
        c.move_to(W * left, H * foot)
        c.line_to(W * apex, H * top)
        c.line_to(W * right, H * foot)
        c.close_path()

    def land(c):
        if k == 0:  # Lanternfall: a lantern hanging from a bracket
            c.rectangle(W * 0.2, H * 0.08, W * 0.5, H * 0.04)
            c.rectangle(W * 0.44, H * 0.12, W * 0.012, H * 0.12)
            c.move_to(W * 0.38, H * 0.3)
            c.line_to(W * 0.45, H * 0.22)
            c.line_to(W * 0.49, H * 0.22)
            c.line_to(W * 0.56, H * 0.3)
            c.close_path()
            c.rectangle(W * 0.38, H * 0.3, W * 0.18, H * 0.03)
            c.rectangle(W * 0.38, H * 0.6, W * 0.18, H * 0.04)
            for fx in (0.385, 0.535):
                c.rectangle(W * fx, H * 0.3, W * 0.025, H * 0.32)
        elif k == 1:  # The Drowned Orchard: round-crowned trees standing in still water
            c.rectangle(0, H * 0.62, W, H * 0.38)
            for i, (fx, r) in enumerate(((0.14, 0.11), (0.38, 0.14), (0.63, 0.12), (0.86, 0.1))):
                c.rectangle(W * (fx - 0.012), H * 0.36, W * 0.024, H * 0.3)
                c.arc(W * fx, H * (0.4 - r), W * r, 0, 2 * math.pi)
                c.fill()
        elif k == 2:  # Clockmoor: a clock tower on a rolling moor
            c.move_to(0, H)
            c.line_to(0, H * 0.74)
            c.curve_to(W * 0.3, H * 0.64, W * 0.6, H * 0.8, W, H * 0.7)
            c.line_to(W, H)
            c.close_path()
            c.rectangle(W * 0.43, H * 0.26, W * 0.14, H * 0.48)
            gable(c, 0.41, 0.5, 0.59, 0.27, 0.06)
        elif k == 3:  # Saltmarsh Abbey: a church with a bell tower on a flat marsh of reeds
            c.rectangle(0, H * 0.8, W, H * 0.2)
            c.rectangle(W * 0.3, H * 0.5, W * 0.34, H * 0.32)
            gable(c, 0.28, 0.47, 0.66, 0.51, 0.36)
            c.rectangle(W * 0.62, H * 0.26, W * 0.1, H * 0.56)
            gable(c, 0.61, 0.67, 0.73, 0.27, 0.14)
            rng = np.random.RandomState(5)
            for i in range(26):
                fx = W * rng.rand()
                c.rectangle(fx, H * (0.72 + 0.06 * rng.rand()), W * 0.006, H * 0.1)
        else:  # Emberwick: a fire mountain
            c.move_to(0, H)
            c.line_to(0, H * 0.78)
            c.line_to(W * 0.3, H * 0.5)
            c.line_to(W * 0.44, H * 0.3)
            c.line_to(W * 0.56, H * 0.3)
            c.line_to(W * 0.72, H * 0.55)
            c.line_to(W, H * 0.72)
            c.line_to(W, H)
        c.fill()

    dark = shape_mask(W, H, land, 1)
    if k == 0:
        glow = np.exp(-((x + W * 0.03) ** 2 + (y + H * 0.04) ** 2) / (W * 0.09) ** 2)
    elif k == 1:
        moon = np.exp(-(((x - W * 0.3) ** 2 + (y + H * 0.36) ** 2) / (W * 0.05) ** 2))
        ripples = (np.sin(y * 0.9) > 0.7) * (t > 0.66) * np.exp(-(((x - W * 0.3) / (W * 0.06)) ** 2))
        glow = np.maximum(moon, blur(ripples.astype(float), 1) * 0.8)
    elif k == 2:  # the lit clock face
        face = np.hypot(x, y + H * 0.1) < W * 0.045
        glow = np.maximum(blur(face.astype(float), 1.2) * 1.2, 0.35 * np.exp(-(np.hypot(x, y + H * 0.1) / (W * 0.12)) ** 2))
        hands = (np.abs(x) < W * 0.004) & (y + H * 0.1 < 0) & (y + H * 0.1 > -W * 0.035)
        hands |= (np.abs(y + H * 0.1) < W * 0.004) & (x > 0) & (x < W * 0.026)
        glow = glow * (1 - hands)
    elif k == 3:  # lit windows and a low moon
        windows = ((np.abs(y - H * 0.14) < H * 0.045) & (np.abs(((x + W * 0.03) % (W * 0.07)) - W * 0.035) < W * 0.01)
                   & (x > -W * 0.17) & (x < W * 0.1))  # fmt: skip
        glow = np.maximum(windows * 1.0, np.exp(-(((x + W * 0.3) ** 2 + (y + H * 0.3) ** 2) / (W * 0.06) ** 2)))
    else:
        glow = np.exp(-(((x) / (W * 0.09)) ** 2) - (((y + H * 0.2) / (H * 0.14)) ** 2))
        sparks = (fbm(W, H, 2, 90, 1) > 0.91) * (t < 0.4)
        glow = np.maximum(glow, blur(sparks.astype(float), 1.2) * 1.5)
    night = np.array(tint) * 0.18
    out = sky * (1 - dark[..., None]) + night * dark[..., None]
    warm = np.array((255, 214, 130))
    out = out + (warm - out) * np.clip(glow, 0, 1)[..., None] * 0.9
    out *= (1 - 0.45 * smoothstep(0.6, 1.0, t) * (1 - dark))[..., None]
    image = Image.fromarray(out.clip(0, 255).astype("u1")).resize((w, h), Image.LANCZOS)
    return np.array(image)


def sign_icon(kind, size):
    """Generic signs of our own: a speech bubble (microblog), two figures side by side (social
    network), a screen with a play mark (video)."""
    s = size * 2
    cx = cy = s / 2

    def draw(c):
        if kind == "microblog":  # a speech bubble with its tail
            rounded_rect(c, s * 0.16, s * 0.24, s * 0.68, s * 0.42, 18)
            c.fill()
            c.move_to(s * 0.3, s * 0.6)
            c.line_to(s * 0.26, s * 0.8)
            c.line_to(s * 0.46, s * 0.62)
            c.close_path()
            c.fill()
        elif kind == "social":  # two heads and shoulders, one before the other
            for fx, fy, r in ((0.6, 0.34, 0.1), (0.4, 0.4, 0.115)):
                c.arc(s * fx, s * fy, s * r, 0, 2 * math.pi)
                c.fill()
                c.save()
                c.translate(s * fx, s * (fy + r * 2.9))
                c.scale(r * 2.0, r * 1.5)
                c.arc(0, 0, s, math.pi, 2 * math.pi)
                c.restore()
                c.close_path()
                c.fill()
        else:  # a screen with a play mark
            rounded_rect(c, s * 0.14, s * 0.26, s * 0.72, s * 0.48, 12)
            c.fill()

    def lines(c):
        if kind == "microblog":  # short lines of writing in the bubble
            c.set_line_width(s * 0.045)
            for k, length in enumerate((0.42, 0.3)):
                c.move_to(s * 0.29, s * (0.37 + 0.13 * k))
                c.line_to(s * (0.29 + length), s * (0.37 + 0.13 * k))
            c.stroke()
        elif kind == "social":  # a parting line between the two figures
            c.set_line_width(s * 0.03)
            c.arc(s * 0.4, s * 0.4, s * 0.13, -1.2, 1.2)
            c.stroke()
        else:  # the play triangle
            c.move_to(s * 0.43, s * 0.38)
            c.line_to(s * 0.61, s * 0.5)
            c.line_to(s * 0.43, s * 0.62)
            c.close_path()
            c.fill()

    mask = shape_mask(s, s, draw, 1)
    ink = shape_mask(s, s, lines, 1) * mask
    disc = shape_mask(s, s, lambda c: (c.arc(cx, cy, s / 2 - 4, 0, 7), c.fill()), 1)
    colour = flat.metal(s, s, 90)
    colour = colour + ((236, 222, 190) - colour) * mask[..., None]
    colour = colour + ((70, 44, 24) - colour) * ink[..., None]
    shaded = relief(5 * blur(disc, 2) + 4 * blur(mask, 1.5), colour, gloss=0.3)
    image = Image.fromarray(flat.rgba(shaded, disc).round().clip(0, 255).astype("u1"), "RGBA")
    return image.resize((size, size), Image.LANCZOS)
