"""The journal's copy of the sphere's band: its four medallions in a row, each a ring with a cross
groove and four seats, the gem drawn in the seat it sits in, and the medallion's number in strokes
beneath, one to four, left to right, as the band has them."""

import cairo
import numpy as np
from PIL import Image

from kit import flat
from kit.picture import picture

from core.journalpage import FADED, INK, ink, laid, sheet, write

# Where the gem sits in each medallion, as on the sphere: bottom, top, left, right.
PLACES = ["bottom", "top", "left", "right"]
OFFSET = {"top": (0, -1), "right": (1, 0), "bottom": (0, 1), "left": (-1, 0)}


def medallion(ctx, cx, cy, r, width):
    """The ring, the cross groove and the four empty seats."""
    ctx.new_sub_path()
    ctx.arc(cx, cy, r, 0, 2 * np.pi)
    ctx.set_line_width(width)
    ctx.stroke()
    ctx.new_sub_path()
    ctx.arc(cx, cy, r * 0.9, 0, 2 * np.pi)
    ctx.set_line_width(width * 0.35)
    ctx.stroke()
    g = r * 0.07
    for dx, dy in OFFSET.values():
        # a groove arm: two lines from the middle to the seat
        nx, ny = -dy, dx
        for s in (-1, 1):
            ctx.move_to(cx + s * nx * g, cy + s * ny * g)
            ctx.line_to(cx + dx * r * 0.45 + s * nx * g, cy + dy * r * 0.45 + s * ny * g)
        ctx.new_sub_path()
        ctx.arc(cx + dx * r * 0.61, cy + dy * r * 0.61, r * 0.16, 0, 2 * np.pi)
    ctx.set_line_width(width * 0.55)
    ctx.stroke()


def gem(ctx, cx, cy, r, place):
    dx, dy = OFFSET[place]
    x, y = cx + dx * r * 0.61, cy + dy * r * 0.61
    k = r * 0.13
    ctx.move_to(x, y - k)
    for a in range(1, 8):
        t = a * np.pi / 4
        ctx.line_to(x + k * np.sin(t), y - k * np.cos(t))
    ctx.close_path()
    ctx.fill()


def strokes(ctx, cx, cy, n, r, width):
    for k in range(n):
        x = cx + (k - (n - 1) / 2) * r * 0.22
        ctx.move_to(x, cy - r * 0.18)
        ctx.line_to(x, cy + r * 0.18)
    ctx.set_line_width(width)
    ctx.stroke()


@picture("journalsphere.jpg", scene="journal", kind="flat", engine="python")
def journalsphere(job):
    r = job.rect("journal", "journalsphere.jpg")
    w, h = int(r.w), int(r.h)
    image = sheet(w, h, 37)
    write(image, "Round the band of the sphere", (w / 2, 34))
    a = np.array(image, float)
    rad, cy = 44, 168
    xs = [w / 2 + (k - 1.5) * 104 for k in range(4)]

    def band(ctx):
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.move_to(30, cy + rad + 12)
        ctx.line_to(w - 30, cy + rad + 12)
        ctx.move_to(30, cy + rad + 62)
        ctx.line_to(w - 30, cy + rad + 62)
        ctx.set_line_width(1.6)
        ctx.stroke()

    def drawing(ctx):
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        for k, (x, place) in enumerate(zip(xs, PLACES)):
            medallion(ctx, x, cy, rad, 3.4)
            strokes(ctx, x, cy + rad + 37, k + 1, rad, 3.6)

    def gems(ctx):
        for x, place in zip(xs, PLACES):
            gem(ctx, x, cy, rad, place)

    a = laid(a, ink(w, h, band), FADED, 0.5)
    a = laid(a, ink(w, h, drawing), INK, 0.92)
    a = laid(a, ink(w, h, gems), (150, 22, 14), 0.9)
    note = Image.fromarray(a.clip(0, 255).astype("u1"))
    write(note, "a red gem in one seat of each", (w / 2, h - 44), 19, FADED)
    flat.save(np.array(note, float), job.path("journalsphere.jpg"))
