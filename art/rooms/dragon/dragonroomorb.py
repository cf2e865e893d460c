"""The dragon's orbs close up: the orb in the wing's claw, and in its heart the right wall's grid
glowing with one symbol, in its cell and turned the way it must face. One render of the orb serves
all four: only what burns inside it differs, drawn with the symbols' own functions."""

import cairo

from dragonset import DWALL, ORB_DISTANCE, Hall, State
from kit import files, flat
from kit.blender import *

from kit.glyphs import dragon as glyphs

SCENES = {1: "dragonroomorbone", 2: "dragonroomorbtwo", 3: "dragonroomorbthree", 4: "dragonroomorbfour"}
OVERSAMPLE = 2


def inner(k, n):
    """Orb k's grid and symbol on an n x n field spanning the orb's diameter: (lines, symbol)."""
    cell_, facing = glyphs.CLUE[k]
    c = n / 2
    size = n * 0.19

    def lines(ctx):
        ctx.set_line_width(n * 0.012)
        glyphs.grid(ctx, c, c, size)
        ctx.stroke()

    def symbol(ctx):
        x, y = glyphs.cell_centre(c, c, size, cell_)
        ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
        glyphs.draw(ctx, k, x, y, size * 0.8, facing)
        ctx.fill()

    return (flat.shape_mask(n, n, lambda ctx: (ctx.set_source_rgba(1, 1, 1, 1), lines(ctx))),
            flat.shape_mask(n, n, symbol))


def burn(base, centre, radius, k):
    """The orb's picture with orb k's clue burning inside, seen through the glass's curve."""
    h, w = base.shape[:2]
    n = int(2 * radius * OVERSAMPLE)
    lines, symbol = inner(k, n)
    y, x = np.mgrid[0:h, 0:w].astype(float)
    u, v = (x - centre[0]) / radius, (y - centre[1]) / radius
    r2 = u * u + v * v
    inside = r2 < 1
    # the glass magnifies the middle and crowds the rim
    lens = 1 / (0.86 + 0.3 * np.sqrt(np.clip(1 - r2, 0, 1)))
    qx = ((u * lens * 0.5 + 0.5) * (n - 1)).clip(0, n - 1).astype(int)
    qy = ((v * lens * 0.5 + 0.5) * (n - 1)).clip(0, n - 1).astype(int)
    fade = flat.smoothstep(1.0, 0.86, np.sqrt(r2)) * inside
    l = lines[qy, qx] * fade
    s = symbol[qy, qx] * fade
    glow = flat.blur(l * 0.6 + s, radius * 0.05)
    out = base.copy()
    out = out * (1 - 0.45 * fade[..., None]) + np.array((40, 10, 2)) * (0.45 * fade[..., None])
    out = out + glow[..., None] * np.array((255, 120, 30)) * 0.9
    out = out + l[..., None] * (np.array((255, 196, 96)) - out) * 0.85
    out = out + s[..., None] * (np.array((255, 244, 200)) - out) * 0.95
    return out.clip(0, 255)


@picture("dragonroomorb1.jpg", "dragonroomorb2.jpg", "dragonroomorb3.jpg", "dragonroomorb4.jpg",
         scene="dragonroomorbone")
def orbs(job):
    reset()
    DWALL.use()
    hall = Hall(job, State(), fine_orb=True)
    centre = hall.orb_centre(2)
    cam = Camera(DWALL.pos, focal=800).aim(centre, 568, 300, ORB_DISTANCE).use()
    for k in range(1, 5):
        if k != 2:
            hall.objects[f"orb{k}"].hide_render = True
            for c in hall.objects[f"orb{k}"].children:
                c.hide_render = True
    light(tuple(centre + (-0.5, -0.5, 0.6)), (1, 0.7, 0.45), 30, 0.3)
    # rendered here rather than as a background: at full size a few traced pixels of the fine
    # relief come out undefined, and the filter's blurs would spread them over the frame
    p = trace(job, ALL_PASSES)
    print("KIT undefined pixels:", int(sum(np.isnan(a).any(0).sum() for a in p.values())))
    p = {k: np.nan_to_num(a) for k, a in p.items()}
    picture_ = grade(denoise(p) + haze(p, job.scale), job.scale)
    at = cam.project(centre) * job.scale
    edge = cam.project(centre + (hall.orb_radius, 0, 0)) * job.scale
    radius = (edge[0] - at[0]) * 0.97
    print("KIT orb at", at.round(), "radius", round(radius))
    for k in range(1, 5):
        files.save(burn(picture_, at, radius, k), job.path(f"dragonroomorb{k}.jpg"))
