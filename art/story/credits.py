"""The credit lines that fade in over the last picture of the ending, in the title's lettering.

The game is credited to the team that made it; the only others named are the freely licensed
typeface and sound font that the game is built on. A line of two parts sets a small italic lead
over the larger words, both centred in the line's picture.
"""

import numpy as np
from PIL import Image

from kit import flat
from kit.picture import picture

SCALE = 2
PARCHMENT = (240, 222, 180)
GOLD = (246, 206, 120)
INK = (44, 24, 10)

LINES = [
    # file, size, lead, words
    ("creditprogram.png", (608, 72), None, "Made by the Thornvault team"),
    ("creditart.png", (202, 72), "lettering from", "Vollkorn"),
    ("creditdesign.png", (636, 62), "music played on", "the FluidR3_GM sound font"),
    ("creditpellory.png", (496, 72), "every picture and sound", "made for this game"),
    ("creditthanks.png", (468, 48), None, "Thank you for playing"),
]


def line(lead, words, w, h):
    w, h = w * SCALE, h * SCALE
    big = flat.lettering(words, 30 * SCALE, "book", fill=GOLD if lead is None else PARCHMENT,
                         outline=INK, stroke=3 * SCALE, shadow=2 * SCALE)  # fmt: skip
    parts = [big]
    if lead:
        small = flat.lettering(lead, 24 * SCALE, "book-italic", fill=(230, 214, 178), outline=INK,
                               stroke=2 * SCALE, shadow=2 * SCALE)  # fmt: skip
        parts = [small, big]
    gap = -4 * SCALE
    total = sum(p.height for p in parts) + gap * (len(parts) - 1)
    fit = min(1.0, w * 0.9 / max(p.width for p in parts), h * 0.86 / total)
    parts = [p.resize((round(p.width * fit), round(p.height * fit)), Image.LANCZOS) for p in parts]
    total = sum(p.height for p in parts) + round(gap * fit) * (len(parts) - 1)
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    y = (h - total) // 2
    for p in parts:
        out.alpha_composite(p, ((w - p.width) // 2, y))
        y += p.height + round(gap * fit)
    return shaded(out)


def shaded(words):
    """The lettering over a soft dusk of shadow, so that it reads over the bright country of the
    picture behind it."""
    a = np.array(words, float)
    glow = flat.blur(a[..., 3] / 255, 7 * SCALE)
    glow = np.clip(glow * 2.4, 0, 1) * 0.75
    halo = Image.fromarray(flat.rgba(np.array(INK) * 0.6, glow).round().clip(0, 255).astype("u1"), "RGBA")
    halo.alpha_composite(words)
    return halo


@picture(
    "creditprogram.png", "creditart.png", "creditdesign.png", "creditpellory.png",
    "creditthanks.png", scene="endcredits", kind="flat", engine="python",
)  # fmt: skip
def credits(job):
    for name, (w, h), lead, words in LINES:
        flat.save(np.array(line(lead, words, w, h), float), job.path(name))
