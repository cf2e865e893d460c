"""The star wheel close up: the wall and the wheel with no symbol, the ring cut from the same frame
to lie over the bars, and the eight symbols alight in the face, each the same face with one
symbol. The bars, the pointer, the hub and the masks are in starwheelparts."""

import numpy as np
from PIL import Image, ImageDraw

from kit import files
from kit.blender import *
from kit.glyphs import starwheel as glyphs
from starwheelset import CENTRE, WHEEL, WheelRoom, symbol_size

SCENE = "starroomwheel"
BASE = "starroomwheel.jpg"
EXPOSURE = 1.4


@picture("starroomwheel.jpg", "starwheelcover.jpg", scene=SCENE)
def starroomwheel(job):
    reset()
    WHEEL.use()
    WheelRoom(job)
    background(job, BASE, EXPOSURE)
    # the cover is the same frame round the wheel, so the ring lies over the bars seamlessly
    r = job.rect(SCENE, "starwheelcover.jpg")
    x0, y0, x1, y1 = job.pixels(r.box)
    frame = files.load(job.path(BASE))
    files.save(frame[y0:y1, x0:x1], job.path("starwheelcover.jpg"))


@picture("wheelsymbol{1-8}.jpg", scene=SCENE, kind="patch", base="starroomwheel.jpg")
def symbols(job):
    reset()
    WHEEL.use()
    room = WheelRoom(job)
    for n, ob in room.symbols.items():
        for other in room.symbols.values():
            other.hide_render = other is not ob
        name = f"wheelsymbol{n}.jpg"
        patch(job, name, BASE, job.rect(SCENE, name))
        glow(job, name, n)


HALO = np.array((48, 84, 176))


def glow(job, name, n, over=3):
    """The light of symbol n spilling onto the face round its lines: a soft blue halo laid over
    the patch, from the same strokes. It dies away well inside the patch, under the ring."""
    image = files.load(job.path(name))[..., :3]
    h, w = image.shape[:2]
    r = job.rect(SCENE, name)
    size = symbol_size(n)
    k = job.scale * over

    def screen(px, py):
        return ((CENTRE[0] + (px - 0.5) * size - r.box[0]) * k, (CENTRE[1] + (py - 0.5) * size - r.box[1]) * k)

    canvas = Image.new("L", (w * over, h * over), 0)
    pen = ImageDraw.Draw(canvas)
    width = glyphs.WIDTH * size * k
    for s in glyphs.strokes(n):
        points = [screen(*p) for p in np.asarray(s, float)]
        pen.line(points, fill=255, width=int(round(width)), joint="curve")
        for x, y in (points[0], points[-1]):
            pen.ellipse((x - width / 2, y - width / 2, x + width / 2, y + width / 2), fill=255)
    for dx, dy, rr in glyphs.dots(n):
        x, y = screen(dx, dy)
        pen.ellipse((x - rr * size * k, y - rr * size * k, x + rr * size * k, y + rr * size * k), fill=255)
    lines = np.array(canvas.resize((w, h), Image.LANCZOS), float) / 255
    halo = blur(lines[None], 7 * job.scale)[0] * 0.75 + blur(lines[None], 20 * job.scale)[0] * 0.5
    add = np.clip(halo, 0, 1)[..., None] * HALO
    files.save(255 - (255 - image) * (1 - add / 255), job.path(name))
