"""The star wheel's loose parts and its masks, drawn flat: the bar that slides across the face,
the pointer that rides the ring, the hub (the same brass button is the release at the top left),
and the masks that lay the wall and the ring over the bars.

The bar and the pointer turn with the wheel, so they are lit from the front; the hub stays
upright and takes the torch's light from the upper left like the set.
"""

import numpy as np
from PIL import Image

from kit import files, flat
from kit.flat import blur, fbm, relief, smoothstep
from kit.picture import picture

SCENE = "starroomwheel"
OVER = 3  # oversampling of the drawings
WINDOW = 130.5  # the face the bars show across, as the set has it
CENTRE = (568, 237)
COVER_REACH = 186  # the wall is drawn again over the bars beyond this radius

BRASS, WORN = (150, 108, 46), (228, 190, 110)
IRON = (34, 28, 22)


def shrink(a, size):
    """An oversampled (h, w, c) array down to `size` (w, h) pixels."""
    mode = "RGBA" if a.shape[2] == 4 else "RGB"
    return np.array(Image.fromarray(a.clip(0, 255).astype("u1"), mode).resize(size, Image.LANCZOS), float)


def bar(w, h):
    """The bar: a flat gilt strip with dark iron edges, rounded ends, a raised middle ridge and a
    collar near each end; the same end to end, since a bar lies either way round."""
    s = OVER * w / 20
    n_w, n_h = w * OVER, h * OVER
    x, y = flat.grid(n_w, n_h)
    half_w, half_h = 8.0 * s, 80.0 * s
    # distance to the bar's rounded outline
    yy = np.maximum(np.abs(y) - (half_h - half_w), 0)
    d = np.hypot(x, yy)
    inside = smoothstep(half_w + 0.7 * s, half_w - 0.7 * s, d)
    edge = np.clip((half_w - d) / (3.2 * s), 0, 1)
    height = 3.2 * s * np.sqrt(edge)
    height += 0.9 * s * np.exp(-((x / (1.6 * s)) ** 2)) * smoothstep(half_h - 14 * s, half_h - 20 * s, np.abs(y))
    collar = np.exp(-(((np.abs(y) - (half_h - 20 * s)) / (2.2 * s)) ** 2))
    height += 1.4 * s * collar
    height += 0.25 * s * fbm(n_w, n_h, 6 * s, 91, 3)
    gold = flat.metal(n_w, n_h, 92, base=BRASS, worn=WORN)
    iron = np.array(IRON, float)
    rim = smoothstep(0.35, 0.0, edge)[..., None]
    albedo = gold * (1 - rim) + iron * rim
    lit = relief(height, albedo, light=(0.05, -0.25, 1.0), gloss=0.35 * (1 - rim[..., 0]), shine=18,
                 depth=1.0, ambient=0.5)
    # a soft shadow round the bar, within its picture
    shadow = smoothstep(half_w + 2.2 * s, half_w, d) * 0.55
    alpha = np.maximum(inside, shadow)
    colour = lit * inside[..., None] + np.array((6, 8, 20)) * (1 - inside[..., None])
    return shrink(np.dstack([colour, alpha * 255]), (w, h))


def pointer(size):
    """The pointer: a gilt arrowhead pointing down (toward the wheel's middle when it rides the
    ring), a blue enamel inset with a small star, a pin at its base."""
    n = size * OVER
    s = n / 88
    x, y = flat.grid(n, n)
    # the triangle: apex at y = +34, base at y = -30, half width 27 at the base
    apex, base, hw = 36 * s, -32 * s, 30 * s

    corners = np.array(((0, apex), (-hw, base), (hw, base)))
    d = np.full(x.shape, np.inf)
    middle = corners.mean(0)
    for i in range(3):
        p, q = corners[i], corners[(i + 1) % 3]
        edge = q - p
        nrm = np.array((edge[1], -edge[0])) / np.hypot(*edge)
        if (middle - p) @ nrm < 0:
            nrm = -nrm  # toward the inside
        d = np.minimum(d, (x - p[0]) * nrm[0] + (y - p[1]) * nrm[1])
    inside = smoothstep(-0.7 * s, 0.7 * s, d)
    height = 4.0 * s * np.sqrt(np.clip(d / (6 * s), 0, 1))
    inset_d = d - 9.5 * s
    enamel = smoothstep(-0.6 * s, 0.6 * s, inset_d)
    height -= 1.6 * s * enamel
    # the pin at the base
    pin = np.hypot(x, y - (base + 9 * s)) / s
    pin_at = smoothstep(5.5, 4.5, pin)
    height += 2.2 * s * pin_at * np.sqrt(np.clip(1 - (pin / 5.5) ** 2, 0, 1))
    gold = flat.metal(n, n, 93, base=BRASS, worn=WORN)
    blue = np.array((16, 34, 96), float) * (0.8 + 0.4 * fbm(n, n, 8 * s, 94, 3))[..., None]
    albedo = gold * (1 - enamel[..., None]) + blue * enamel[..., None]
    albedo = albedo * (1 - pin_at[..., None]) + np.array(WORN, float) * pin_at[..., None]
    metal = np.clip(1 - enamel + pin_at, 0, 1)
    lit = relief(height, albedo, light=(0.05, -0.3, 1.0), gloss=0.4 * metal, shine=18, depth=1.0, ambient=0.5)
    # a pale star in the enamel, toward the tip
    sx, sy = x, y - 10 * s
    star = np.exp(-np.abs(sx) / (0.9 * s)) * np.exp(-np.abs(sy) / (5 * s)) + \
        np.exp(-np.abs(sy) / (0.9 * s)) * np.exp(-np.abs(sx) / (5 * s))
    lit = lit + (np.clip(star, 0, 1) * enamel)[..., None] * (200, 210, 235)
    shadow = flat.blur(inside, 2.2 * s) * 0.6
    shadow = np.roll(shadow, int(2 * s), axis=0)
    alpha = np.maximum(inside, shadow)
    colour = lit * inside[..., None] + np.array((6, 8, 20)) * (1 - inside[..., None])
    return shrink(np.dstack([colour, alpha * 255]), (size, size))


def hub(size):
    """The hub: a domed brass button in a bevelled collar, an eight-rayed star raised on the
    dome, a dark gap between dome and collar so it looks as if it would press in."""
    n = size * OVER
    s = n / 88
    x, y = flat.grid(n, n)
    r = np.hypot(x, y) / s
    a = np.arctan2(x, -y)
    collar = smoothstep(40.5, 39.5, r) * smoothstep(29.5, 30.5, r)
    dome = smoothstep(28.5, 27.5, r)
    body = smoothstep(40.5, 39.5, r)
    # heights: the collar bevelled, the gap sunk, the dome rising to the middle
    height = collar * (3.0 + 2.5 * np.sin(np.clip((r - 30) / 10.5, 0, 1) * np.pi) ** 0.6)
    height += dome * (3.0 + 9.0 * np.sqrt(np.clip(1 - (r / 28) ** 2, 0, 1)))
    # the eight-rayed star on the dome, its long rays on the axes
    f = (a * 8 / (2 * np.pi)) % 1
    tri = np.abs(2 * f - 1) ** 1.6
    longray = (np.round(a * 8 / (2 * np.pi)) % 2 == 0).astype(float)
    reach = 5 + tri * (11 + 8 * longray)
    star = np.clip((reach - r) / 2.5, 0, 1) * dome
    height += 2.2 * star
    # a ring of beads on the collar
    bead = np.exp(-(((r - 35) / 1.6) ** 2)) * (0.5 + 0.5 * np.cos(24 * a)) ** 6
    height += 1.5 * bead
    height = height * s
    gold = flat.metal(n, n, 95, base=BRASS, worn=WORN)
    gap = body * (1 - collar) * (1 - dome)
    albedo = gold * (1 - gap[..., None]) + np.array((20, 14, 8)) * gap[..., None]
    albedo = albedo * (1 + 0.2 * star)[..., None]
    lit = relief(height, albedo, gloss=0.45 * (1 - gap), shine=22, depth=1.0, ambient=0.42)
    # a soft gleam high on the dome, where the torch catches it
    gleam = np.exp(-((x / s + 9) ** 2 + (y / s + 10) ** 2) / 40) * dome
    lit = lit + gleam[..., None] * (110, 95, 70)
    shadow = np.roll(flat.blur(body, 2.0 * s), (int(2 * s), int(1 * s)), axis=(0, 1)) * 0.65
    alpha = np.maximum(body, shadow)
    colour = lit * body[..., None] + np.array((6, 6, 14)) * (1 - body[..., None])
    return shrink(np.dstack([colour, alpha * 255]), (size, size))


@picture("starwheelbar.png", "wheeltriangle.png", "wheelcatcher.png", scene=SCENE, kind="sprite",
         engine="python")
def parts(job):
    w, h = job.pixels(job.rect(SCENE, "starwheelbar.png").size)
    files.save(bar(w, h), job.path("starwheelbar.png"))
    files.save(pointer(job.pixels((88, 88))[0]), job.path("wheeltriangle.png"))
    files.save(hub(job.pixels((88, 88))[0]), job.path("wheelcatcher.png"))


def ring_mask(w, h, centre, inner, outer, scale):
    """White from radius `inner` out (and, if `outer`, up to it), black inside; in pixels of
    content units times `scale`, drawn oversampled."""
    x, y = flat.grid(w * OVER, h * OVER, ((centre[0] * scale) * OVER - 0.5, (centre[1] * scale) * OVER - 0.5))
    r = np.hypot(x, y) / (OVER * scale)
    m = smoothstep(inner - 0.6, inner + 0.6, r)
    if outer:
        m = m * smoothstep(outer + 0.6, outer - 0.6, r)
    image = Image.fromarray((m * 255).astype("u1")).resize((w, h), Image.LANCZOS).convert("RGB")
    return np.array(image, float)


@picture("starroomwheelmask.jpg", "starroomwheelcovermask.jpg", "starwheelcovermask.jpg",
         scene=SCENE, kind="mask", engine="python")
def masks(job):
    w, h = job.pixels((1136, 640))
    # nothing lies beneath the wall: it hides nothing
    files.save(np.full((h, w, 3), 255.0), job.path("starroomwheelmask.jpg"))
    # the wall again over the bars that are out, clear over the wheel
    files.save(ring_mask(w, h, CENTRE, COVER_REACH, None, job.scale), job.path("starroomwheelcovermask.jpg"))
    # the ring over the bars, clear over the face
    c = job.rect(SCENE, "starwheelcover.jpg")
    cw, ch = job.pixels(c.size)
    files.save(ring_mask(cw, ch, (c.w / 2, c.h / 2), WINDOW, None, job.scale), job.path("starwheelcovermask.jpg"))
