"""The pedestal's loose studs and lines, which the game slides and turns over the plate."""

from kit import files
from kit.flat import Canvas
from kit.picture import picture

from pedestalmarks import STROKE, STUD, draw_stroke, draw_stud

OVERSAMPLE = 3
# The pictures' own sizes: the game turns and stretches the line, so its layout gives only the
# turned box.
LINE = (16, 88)


@picture("pedestalround.png", scene="basementpedestal", kind="sprite", engine="python")
def stud(job):
    r = job.rect("basementpedestal", "pedestalround.png")
    k = OVERSAMPLE
    c = Canvas(int(r.w * k), int(r.h * k))
    ctx = c.ctx
    ctx.scale(k, k)
    # a soft shadow on the slate, then the stud
    for grow, alpha in ((3.0, 0.12), (2.0, 0.18), (1.0, 0.25)):
        ctx.new_sub_path()
        ctx.arc(r.w / 2 + 1, r.h / 2 + 1.5, STUD + grow, 0, 6.2832)
        ctx.set_source_rgba(0, 0, 0, alpha)
        ctx.fill()
    draw_stud(ctx, r.w / 2, r.h / 2, STUD)
    files.save(c.picture(), job.path("pedestalround.png"))


@picture("pedestalline.png", scene="basementpedestal", kind="sprite", engine="python")
def line(job):
    w, h = LINE
    k = OVERSAMPLE
    c = Canvas(int(w * k), int(h * k))
    ctx = c.ctx
    ctx.scale(k, k)
    ctx.rectangle(w / 2 - STROKE / 2 - 1.5, 0, STROKE + 3, h)
    ctx.set_source_rgba(0, 0, 0, 0.25)
    ctx.fill()
    draw_stroke(ctx, w / 2, 0, w / 2, h, STROKE)
    files.save(c.picture(), job.path("pedestalline.png"))
