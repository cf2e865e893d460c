"""The options, how-to-play and more-games screens: their shared backdrop, arrows, labels, the
confirmation box, the how-to-play pages and the more-games panel (our own games, our own signs)."""

import math

import numpy as np
from PIL import Image, ImageDraw

from kit import flat, files
from kit.flat import blur, fbm, relief, rounded_rect, shape_mask, smoothstep
from kit.picture import picture
from lettering import INK, PARCHMENT, save_centred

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


def arrow(job, name, direction):
    """A brass arrow on a dark round plate; `direction` -1 points left (back), +1 right."""
    w, h = 144 * 2, 110 * 2
    cx, cy = w / 2, h / 2

    def shape(c):
        s = -direction  # the tip lies at cx - s * 70
        c.move_to(cx - s * 70, cy)
        c.line_to(cx - s * 10, cy - 62)
        c.line_to(cx - s * 10, cy - 28)
        c.line_to(cx + s * 72, cy - 28)
        c.line_to(cx + s * 72, cy + 28)
        c.line_to(cx - s * 10, cy + 28)
        c.line_to(cx - s * 10, cy + 62)
        c.close_path()
        c.fill()

    mask = shape_mask(w, h, shape, 1.2)
    edge = np.clip(mask - blur(mask, 4), 0, 1)
    height = 6 * blur(mask, 2.5)
    brass = flat.metal(w, h, 60 + direction, (188, 146, 72), (250, 222, 150))
    shaded = relief(height, brass, gloss=0.35, depth=1.3) * (1 - 0.3 * edge[..., None])
    halo = blur(mask, 6) * 0.7
    alpha = np.maximum(mask, halo)
    colour = shaded * (mask / np.maximum(alpha, 1e-3))[..., None]
    flat.save(flat.rgba(colour, alpha), job.path(name))


@picture("backarrow.png", "forwardarrow.png", scene="options", kind="flat", engine="python")
def arrows(job):
    arrow(job, "backarrow.png", -1)
    arrow(job, "forwardarrow.png", 1)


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


def panel(w, h, seed, radius=18):
    """A dark oak panel framed in brass, as an opaque picture."""
    body = shape_mask(w, h, lambda c: (rounded_rect(c, 2, 2, w - 4, h - 4, radius), c.fill()), 1)
    inner = shape_mask(
        w, h, lambda c: (rounded_rect(c, 14, 14, w - 28, h - 28, radius - 8), c.fill()), 1
    )
    grain, t = flat.wood_grain(w, h, seed, (22, 14, 9), (62, 40, 24))
    brass = flat.metal(w, h, seed + 1)
    colour = brass + (grain - brass) * inner[..., None]
    height = 5 * blur(body, 2) - 2 * blur(inner, 1.5) + 0.6 * t * inner
    shaded = relief(height, colour, gloss=0.05 + 0.35 * (body - inner), depth=1.2)
    return shaded * body[..., None]


@picture("areyousurebox.jpg", scene="options", kind="flat", engine="python")
def confirm_box(job):
    files.save(panel(480, 240, 70), job.path("areyousurebox.jpg"))


@picture("howtoplaycontrast.jpg", scene="howtoplay", kind="flat", engine="python")
def caption_band(job):
    files.save(panel(692, 164, 71, 14), job.path("howtoplaycontrast.jpg"))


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


GAMES = [("Emberfall", (120, 40, 20)), ("The Salt Tower", (30, 60, 90)), ("Gloamwood", (30, 70, 40)),
         ("Lanternwick", (80, 50, 100))]  # fmt: skip


@picture("moregamesselect.jpg", scene="moregames", kind="flat", engine="python")
def more_games(job):
    """The maker's other games (imagined, our own) and three signs for news, mail and reviews."""
    w, h = 700, 500
    base = Image.fromarray(panel(w, h, 73).round().clip(0, 255).astype("u1"), "RGB").convert("RGBA")
    left, top = 567 - w / 2, 326 - h / 2
    tiles = [
        ((337, 188, 164, 124), 0),
        ((337, 372, 170, 128), 1),
        ((791, 189, 163, 122), 2),
        ((791, 372, 163, 123), 3),
    ]
    for (x, y, tw, th), k in tiles:
        title, tint = GAMES[k]
        card = np.zeros((th, tw, 3)) + tint
        card = card * (0.6 + 0.8 * fbm(tw, th, 18, 80 + k, 4))[..., None]
        tile = Image.fromarray(
            framed(Image.fromarray(card.clip(0, 255).astype("u1")), tw, th)
            .clip(0, 255)
            .astype("u1")
        )
        tile = tile.convert("RGBA")
        words = flat.fit_into(
            flat.lettering(title, 48, "book", stroke=4, shadow=2), tw - 24, th - 30
        )
        tile.alpha_composite(words, (12, 15))
        base.alpha_composite(tile, (int(x - tw / 2 - left), int(y - th / 2 - top)))
    seal = Image.open(job.path("qvxlogo.png")).convert("RGBA").resize((140, 140), Image.LANCZOS)
    base.alpha_composite(seal, (int(568 - 70 - left), int(321 - 70 - top)))
    for (x, y), sign in zip(((617, 521), (728, 521), (839, 521)), ("news", "mail", "star")):
        icon = sign_icon(sign, 96)
        base.alpha_composite(icon, (int(x - 48 - left), int(y - 48 - top)))
    files.save(np.array(base.convert("RGB"), float), job.path("moregamesselect.jpg"))


def sign_icon(kind, size):
    """Generic signs of our own: a scroll (news), a sealed letter (mail), a star (reviews)."""
    s = size * 2
    cx = cy = s / 2

    def draw(c):
        if kind == "star":
            for i in range(10):
                r = s * (0.42 if i % 2 == 0 else 0.18)
                a = -math.pi / 2 + i * math.pi / 5
                (c.move_to if i == 0 else c.line_to)(cx + r * math.cos(a), cy + r * math.sin(a))
            c.close_path()
            c.fill()
        elif kind == "mail":
            rounded_rect(c, s * 0.12, s * 0.25, s * 0.76, s * 0.5, 8)
            c.fill()
        else:
            rounded_rect(c, s * 0.2, s * 0.15, s * 0.6, s * 0.7, 10)
            c.fill()

    def lines(c):
        c.set_line_width(s * 0.05)
        if kind == "mail":  # the envelope's flap
            c.move_to(s * 0.14, s * 0.28)
            c.line_to(cx, cy + s * 0.05)
            c.line_to(s * 0.86, s * 0.28)
        elif kind == "news":  # lines of writing
            for k in range(4):
                c.move_to(s * 0.3, s * (0.3 + 0.13 * k))
                c.line_to(s * 0.7, s * (0.3 + 0.13 * k))
        c.stroke()

    mask = shape_mask(s, s, draw, 1)
    ink = shape_mask(s, s, lines, 1) * mask
    disc = shape_mask(s, s, lambda c: (c.arc(cx, cy, s / 2 - 4, 0, 7), c.fill()), 1)
    colour = flat.metal(s, s, 90)
    colour = colour + ((236, 222, 190) - colour) * mask[..., None]
    colour = colour + ((70, 44, 24) - colour) * ink[..., None]
    shaded = relief(5 * blur(disc, 2) + 4 * blur(mask, 1.5), colour, gloss=0.3)
    image = Image.fromarray(flat.rgba(shaded, disc).round().clip(0, 255).astype("u1"), "RGBA")
    return image.resize((size, size), Image.LANCZOS)
