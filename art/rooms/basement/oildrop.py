"""The drop of oil that falls from the pipe by the bricked-up door."""

import cairo

from kit import files
from kit.flat import Canvas
from kit.picture import picture

OVERSAMPLE = 3


@picture("pipedrip.png", scene="basementdoor", kind="sprite", engine="python")
def drip(job):
    r = job.rect("basementdoor", "pipedrip.png")
    k = OVERSAMPLE
    w, h = r.w, r.h
    c = Canvas(int(w * k), int(h * k))
    ctx = c.ctx
    ctx.scale(k, k)
    # a long drop, pointed above and round below: dark amber oil with a bright catch
    ctx.move_to(w / 2, 1)
    ctx.curve_to(w / 2 + 1, h * 0.45, w - 1, h * 0.62, w - 1, h * 0.78)
    ctx.arc(w / 2, h * 0.78, w / 2 - 1, 0, 3.1416)
    ctx.curve_to(1, h * 0.62, w / 2 - 1, h * 0.45, w / 2, 1)
    g = cairo.LinearGradient(0, 0, w, 0)
    g.add_color_stop_rgba(0, 0.16, 0.08, 0.01, 0.95)
    g.add_color_stop_rgba(0.5, 0.55, 0.3, 0.05, 0.95)
    g.add_color_stop_rgba(1, 0.12, 0.06, 0.01, 0.95)
    ctx.set_source(g)
    ctx.fill()
    ctx.new_sub_path()
    ctx.arc(w * 0.38, h * 0.74, w * 0.13, 0, 6.2832)
    ctx.set_source_rgba(1, 0.9, 0.6, 0.85)
    ctx.fill()
    files.save(c.picture(), job.path("pipedrip.png"))
