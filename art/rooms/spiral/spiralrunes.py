"""The runes as loose pictures the game turns and tints: large for the window close-ups (and the
door's green glow, so painted pale), and small for the far right stone seen from each landing.
Flat, from the kit's spiral glyphs: a pale lime-washed groove with a dark edge, so that it reads on stone and
on the dark alike."""

import cairo

from kit import files
from kit.flat import Canvas, blur
from kit.picture import picture

from kit.glyphs import spiral as glyphs

PALE = (0.93, 0.9, 0.8)
EDGE = (0.16, 0.11, 0.07)
OVERSAMPLE = 2


def rune_picture(k, w, h, scale=OVERSAMPLE):
    """Rune k filling a w x h picture (content units), upright, with alpha."""
    W, H = int(w * scale), int(h * scale)
    c = Canvas(W, H)
    ctx = c.ctx
    size = H * 0.88
    lw = H * 0.1
    path = lambda: glyphs.draw_rune(ctx, k, W / 2, H / 2, size)
    # The dark edge, then the pale paint, then a light catch along the top of each stroke.
    path()
    ctx.set_source_rgba(*EDGE, 0.95)
    ctx.set_line_width(lw + H * 0.045)
    ctx.stroke()
    path()
    ctx.set_source_rgba(*PALE, 1)
    ctx.set_line_width(lw)
    ctx.stroke()
    ctx.save()
    ctx.translate(0, -lw * 0.18)
    path()
    ctx.restore()
    ctx.set_source_rgba(1, 1, 0.96, 0.55)
    ctx.set_line_width(lw * 0.35)
    ctx.stroke()
    return c.picture()


def box_of(job, scene, name, width):
    """The picture's size as the game draws it upright (the layout gives the turned box)."""
    r = job.rect(scene, name)
    return (r.w, r.h) if abs(r.w - width) < 1 else (r.h, r.w)


@picture("windowrunea.png", "windowruneb.png", scene="spiralwindowone", kind="sprite", engine="python")
def window_runes_one(job):
    for k in (1, 2):
        window_rune(job, "spiralwindowone", k)


@picture("windowrunec.png", "windowruned.png", scene="spiralwindowtwo", kind="sprite", engine="python")
def window_runes_two(job):
    for k in (3, 4):
        window_rune(job, "spiralwindowtwo", k)


@picture("windowrunee.png", "windowrunef.png", scene="spiralwindowthree", kind="sprite", engine="python")
def window_runes_three(job):
    for k in (5, 6):
        window_rune(job, "spiralwindowthree", k)


def window_rune(job, scene, k):
    name = f"windowrune{chr(96 + k)}.png"
    w, h = box_of(job, scene, name, glyphs.RUNE_WIDTH[k])
    files.save(rune_picture(k, w, h), job.path(name))


@picture("runebwindowafar.png", scene="spiralstairsone", kind="sprite", engine="python")
def far_b(job):
    far(job, "spiralstairsone", 2)


@picture("runedwindowafar.png", scene="spiralstairstwo", kind="sprite", engine="python")
def far_d(job):
    far(job, "spiralstairstwo", 4)


@picture("runefwindowafar.png", scene="spiralstairsthree", kind="sprite", engine="python")
def far_f(job):
    far(job, "spiralstairsthree", 6)


def far(job, scene, k):
    """The right rune far off: it is turned whole by the game, so the glyph keeps to the middle
    of its box, small enough to stay on its plaque when turned."""
    name = f"rune{chr(96 + k)}windowafar.png"
    r = job.rect(scene, name)
    W, H = int(r.w * 3), int(r.h * 3)
    c = Canvas(W, H)
    ctx = c.ctx
    size = min(H * 0.62, W * 0.62 * 84 / glyphs.RUNE_WIDTH[k])
    for colour, width in ((EDGE + (0.9,), size * 0.2), (PALE + (1,), size * 0.12)):
        glyphs.draw_rune(ctx, k, W / 2, H / 2, size)
        ctx.set_source_rgba(*colour)
        ctx.set_line_width(width)
        ctx.stroke()
    files.save(c.picture(), job.path(name))
