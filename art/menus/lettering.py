"""The title screens' lettering, the maker's seal and name, the shine and its masks.

Lettering is centred both ways in its picture: the title's buttons overlap, and each button's
words must sit in the middle of its own touch area. The maker, Quorvane, is this game's own.
"""

import math

import numpy as np
from PIL import Image

from kit import flat
from kit.flat import blur, fbm, relief, shape_mask
from kit.picture import picture

GOLD = (246, 206, 120)
PARCHMENT = (240, 222, 180)
INK = (44, 24, 10)


def centred(text, w, h, size, face="book", fill=PARCHMENT, scale=2, **look):
    """Lettering scaled to fit w x h with a margin, centred, drawn at `scale` times the size."""
    image = flat.lettering(text, size * scale, face, fill=fill, outline=INK, **look)
    return flat.fit_into(image, int(w * scale * 0.94), int(h * scale * 0.9)), (w * scale, h * scale)


def save_centred(job, name, text, w, h, size, **look):
    image, (pw, ph) = centred(text, w, h, size, **look)
    out = Image.new("RGBA", (int(pw), int(ph)), (0, 0, 0, 0))
    out.alpha_composite(image, ((out.width - image.width) // 2, (out.height - image.height) // 2))
    flat.save(np.array(out, float), job.path(name))
    return out


@picture("starttitletext.png", "templatetitletext.png", scene="title", kind="flat", engine="python")
def title_text(job):
    """The game's name in gold, glowing warm, for the touch-to-start and title screens."""
    look = dict(face="book-black", fill=GOLD, glow=(255, 150, 60), stroke=9, shadow=5)
    save_centred(job, "starttitletext.png", "Thornvault", 750, 188, 150, **look)
    save_centred(job, "templatetitletext.png", "Thornvault", 600, 150, 120, **look)


BUTTONS = [
    ("titlestart.png", "Start", 288, 96),
    ("titlecontinue.png", "Continue", 400, 96),
    ("titleoptions.png", "Options", 320, 104),
    ("titlemoregames.png", "More Games", 520, 96),
    ("titlehowtoplay2.png", "How to Play", 566, 72),
]


@picture(
    "titlestart.png", "titlecontinue.png", "titleoptions.png", "titlemoregames.png",
    "titlehowtoplay2.png", scene="title", kind="flat", engine="python",
)  # fmt: skip
def buttons(job):
    """One letter size for all five, the largest at which How to Play still fits its picture,
    so the menu reads as one list and neighbours that overlap keep clear of each other."""
    scale, drawn = 2, {}
    for name, text, w, h in BUTTONS:
        drawn[name] = flat.lettering(
            text, 62 * scale, "book", fill=PARCHMENT, outline=INK, stroke=6, shadow=4
        )
    fit = min(
        min(w * scale * 0.94 / drawn[n].width, h * scale * 0.9 / drawn[n].height)
        for n, _, w, h in BUTTONS
    )
    for name, text, w, h in BUTTONS:
        image = drawn[name]
        image = image.resize((round(image.width * fit), round(image.height * fit)), Image.LANCZOS)
        out = Image.new("RGBA", (w * scale, h * scale), (0, 0, 0, 0))
        out.alpha_composite(
            image, ((out.width - image.width) // 2, (out.height - image.height) // 2)
        )
        flat.save(np.array(out, float), job.path(name))


@picture(
    "touchtostart.png", "touchtostartbright.png", scene="titlestart", kind="flat", engine="python"
)
def prompt(job):
    """The prompt and its bright twin: the same letters in the same place (the screen pulses one
    over the other), the twin lighter and haloed."""
    plain = save_centred(job, "touchtostart.png", "Touch to start", 688, 68, 56, stroke=6, shadow=4)
    a = np.array(plain, float)
    lit = a.copy()
    lit[..., :3] = a[..., :3] + (255 - a[..., :3]) * 0.45
    halo = np.clip(blur(a[..., 3] / 255, 10) * 1.3, 0, 1)
    alpha = np.maximum(a[..., 3] / 255, halo * 0.8)
    colour = lit[..., :3] * (a[..., 3:] / 255) + np.array((255, 196, 110)) * (1 - a[..., 3:] / 255)
    flat.save(flat.rgba(colour, alpha), job.path("touchtostartbright.png"))


@picture("quorvane.png", scene="titlestart", kind="flat", engine="python")
def maker_name(job):
    save_centred(job, "quorvane.png", "QUORVANE", 540, 138, 110, face="caps", fill=(226, 214, 196),
                 stroke=5, shadow=4, spacing=18)  # fmt: skip


@picture("qvxlogo.png", scene="titlestart", kind="flat", engine="python")
def maker_seal(job):
    """The maker's seal: a bronze disc with a Q whose tail is a thorned briar. It rolls in."""
    w = h = 152 * 2
    cx, cy, r = w / 2, h / 2, w / 2 - 6
    disc = shape_mask(w, h, lambda c: (c.arc(cx, cy, r, 0, 7), c.fill()), 1)
    rim = shape_mask(
        w, h, lambda c: (c.set_line_width(14), c.arc(cx, cy, r - 12, 0, 7), c.stroke()), 1
    )

    def q(c):
        c.set_line_width(26)
        c.arc(cx - 6, cy - 8, r * 0.46, 0, 2 * math.pi)
        c.stroke()
        c.set_line_width(16)
        c.move_to(cx + r * 0.1, cy + r * 0.22)
        c.curve_to(
            cx + r * 0.3, cy + r * 0.4, cx + r * 0.45, cy + r * 0.5, cx + r * 0.62, cy + r * 0.44
        )
        c.stroke()
        for t in (0.3, 0.55):  # thorns on the tail
            x, y = cx + r * (0.1 + 0.5 * t), cy + r * (0.22 + 0.3 * t)
            c.move_to(x - 6, y + 6)
            c.line_to(x + 4, y + 22)
            c.line_to(x + 10, y + 2)
            c.close_path()
            c.fill()

    letter = shape_mask(w, h, q, 1)
    height = (
        6 * blur(disc, 2) + 4 * blur(rim, 1.5) + 6 * blur(letter, 1.5) + 1.5 * fbm(w, h, 8, 3, 3)
    )
    bronze = flat.metal(w, h, 51, (120, 80, 40), (214, 164, 96))
    field = flat.ramp(fbm(w, h, 10, 52, 3), (0, (70, 44, 22)), (1, (108, 70, 36)))
    colour = field + (bronze - field) * np.maximum(rim, letter)[..., None]
    shaded = relief(height, colour, gloss=0.2 + 0.4 * np.maximum(rim, letter), depth=1.5)
    flat.save(flat.rgba(shaded, disc), job.path("qvxlogo.png"))


@picture("titleswipe.png", scene="title", kind="flat", engine="python")
def shine(job):
    """The shine that sweeps over the title: a soft bright band, brightest along its middle."""
    w, h = 100 * 2, 300 * 2
    x, y = flat.grid(w, h)
    band = np.exp(-((x / (w * 0.22)) ** 2)) * flat.smoothstep(1, 0.6, np.abs(y) / (h / 2))
    flat.save(flat.rgba((255, 248, 225), band * 0.9), job.path("titleswipe.png"))


def mask_of(image, w, h):
    """White where the lettering is (spread a little), black elsewhere, at content size."""
    a = np.array(image.resize((w, h), Image.LANCZOS), float)[..., 3] / 255
    a = np.clip(blur(a, 2) * 1.6, 0, 1)
    return np.dstack([a * 255] * 3)


@picture("titlestartmask.jpg", "titlemask.jpg", scene="title", kind="mask", engine="python")
def masks(job):
    look = dict(face="book-black", fill=GOLD, glow=(255, 150, 60), stroke=9, shadow=5)
    for name, w, h, size in (
        ("titlestartmask.jpg", 750, 188, 150),
        ("titlemask.jpg", 600, 150, 120),
    ):
        image, (pw, ph) = centred("Thornvault", w, h, size, **look)
        out = Image.new("RGBA", (int(pw), int(ph)), (0, 0, 0, 0))
        out.alpha_composite(
            image, ((out.width - image.width) // 2, (out.height - image.height) // 2)
        )
        flat.save(mask_of(out, w, h), job.path(name))
