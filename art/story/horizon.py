"""The far horizon of the story: a sky burning low and red under banks of cloud, and the two
ranks of the summoned army standing against it, the far one black, the near one grey in the haze.

The game draws the sky, then the black rank and the grey one (which sway against each other), and
lays a foreground over them through a mask; the opening scenes and the battle share the three.
Each rank stands on ground that runs to the foot of its picture, so no sway ever opens a gap.
"""

import math

import numpy as np
from PIL import Image

from kit import flat
from kit.flat import blur, fbm, smoothstep
from kit.picture import picture

SKY = (1136, 288)
RANK = (1136, 176)


def tone(c):
    """Linear light to the game's look: the same filmic curve and slight desaturation as the
    rendered pictures."""
    c = np.clip(c * 0.93 + 0.07 * c.mean(-1, keepdims=True), 0, None)
    c = np.clip(c * (2.51 * c + 0.12) / (c * (2.43 * c + 0.75) + 0.16), 0, 1) ** (1 / 2.2)
    return c * 255


@picture("intro3bgsky.jpg", scene="introthree", kind="flat", engine="python")
def sky(job):
    w, h = SKY
    s = 2
    W, H = w * s, h * s
    y = np.linspace(0, 1, H)[:, None] * np.ones((1, W))
    x = np.linspace(0, 1, W)[None, :] * np.ones((H, 1))
    # The gradient: night blue high up, violet, then the red glow along the horizon.
    base = flat.ramp(y, (0.0, (0.012, 0.014, 0.04)), (0.45, (0.05, 0.03, 0.09)),
                     (0.75, (0.28, 0.07, 0.08)), (1.0, (0.95, 0.32, 0.12)))  # fmt: skip
    glow = np.exp(-(((x - 0.5) / 0.28) ** 2)) * smoothstep(0.5, 1.0, y)
    base = base + np.dstack([glow * 0.6, glow * 0.18, glow * 0.05])
    # Clouds: long thin banks, dark against the high sky and lit red from below near the horizon.
    n = fbm(W // 6, H, 40, 7, 6)
    n = np.array(Image.fromarray((n * 255).astype("u1")).resize((W, H), Image.BICUBIC), float) / 255
    n2 = fbm(W, H, 30, 9, 4)
    bank = smoothstep(0.52, 0.7, n * 0.8 + n2 * 0.25) * (0.25 + 0.75 * smoothstep(0.1, 0.8, y))
    lit = flat.ramp(y, (0.0, (0.03, 0.03, 0.06)), (0.6, (0.22, 0.07, 0.08)), (1.0, (0.9, 0.35, 0.15)))
    edge = np.clip(bank - np.roll(bank, -3 * s, axis=0), 0, 1)
    c = base * (1 - 0.8 * bank[..., None]) + lit * (0.8 * bank)[..., None] * 0.6
    c = c + lit * (edge * 1.4)[..., None]
    # A few stars in the clear high sky.
    r = np.random.RandomState(3)
    for _ in range(140):
        sx, sy = r.randint(W), r.randint(int(H * 0.55))
        if bank[sy, sx] < 0.2:
            c[sy, sx] += 0.5 * r.rand() * (1 - y[sy, sx])
    c = blur(c, 0.7)
    out = Image.fromarray(tone(c).clip(0, 255).astype("u1")).resize((w, h), Image.LANCZOS)
    flat.save(np.array(out, float), job.path("intro3bgsky.jpg"))


def soldier(ctx, x, foot, height, r, spear=True, banner=False):
    """One soldier's silhouette standing at (x, foot): helm, shoulders, shield, spear."""
    hh = height
    head = hh * 0.13
    ctx.arc(x, foot - hh + head, head, 0, 2 * math.pi)
    ctx.fill()
    # A crest or a point on some helms.
    if r.rand() < 0.4:
        ctx.move_to(x - head * 0.5, foot - hh + head * 0.4)
        ctx.line_to(x, foot - hh - head * 1.2)
        ctx.line_to(x + head * 0.5, foot - hh + head * 0.4)
        ctx.fill()
    sw = hh * 0.2
    ctx.move_to(x - sw, foot - hh * 0.72)
    ctx.line_to(x + sw, foot - hh * 0.72)
    ctx.line_to(x + sw * 0.8, foot - hh * 0.3)
    ctx.line_to(x + sw * 0.9, foot)
    ctx.line_to(x - sw * 0.9, foot)
    ctx.line_to(x - sw * 0.8, foot - hh * 0.3)
    ctx.close_path()
    ctx.fill()
    side = 1 if r.rand() < 0.5 else -1
    ctx.save()
    ctx.translate(x + side * sw * 0.9, foot - hh * 0.45)
    ctx.scale(sw * 0.8, hh * 0.26)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.fill()
    if spear:
        lean = r.normal(0, 0.04) * hh
        ctx.set_line_width(max(1.2, hh * 0.035))
        sx = x - side * sw * 1.05
        ctx.move_to(sx, foot - hh * 0.1)
        ctx.line_to(sx + lean, foot - hh * 1.55)
        ctx.stroke()
        ctx.move_to(sx + lean - hh * 0.04, foot - hh * 1.5)
        ctx.line_to(sx + lean, foot - hh * 1.72)
        ctx.line_to(sx + lean + hh * 0.04, foot - hh * 1.5)
        ctx.fill()
    if banner:
        px = x + side * sw * 1.1
        ctx.set_line_width(max(1.2, hh * 0.04))
        ctx.move_to(px, foot - hh * 0.2)
        ctx.line_to(px, foot - hh * 2.2)
        ctx.stroke()
        ctx.move_to(px, foot - hh * 2.15)
        ctx.line_to(px + side * hh * 0.7, foot - hh * 2.0)
        ctx.line_to(px + side * hh * 0.55, foot - hh * 1.75)
        ctx.line_to(px + side * hh * 0.72, foot - hh * 1.45)
        ctx.line_to(px, foot - hh * 1.55)
        ctx.fill()


def rank(seed, ground_row, height, rows, colour, ground, rim, s=2):
    """A rank of the army: `rows` lines of soldiers standing on ground that starts at
    `ground_row` (in the picture's rows) and runs to its foot."""
    w, h = RANK[0] * s, RANK[1] * s
    r = np.random.RandomState(seed)
    canvas = flat.Canvas(w, h)
    ctx = canvas.ctx
    ctx.set_source_rgba(1, 1, 1, 1)
    g = ground_row * s
    # The ground: a low, uneven ridge.
    ctx.move_to(0, h)
    for x in np.linspace(0, w, 60):
        ctx.line_to(x, g + 3 * s * math.sin(x / (90 * s) + seed) + 2 * s * r.rand())
    ctx.line_to(w, h)
    ctx.close_path()
    ctx.fill()
    for k in range(rows):
        depth = k / max(1, rows - 1)
        hh = height * s * (0.7 + 0.3 * depth)
        foot = g + (2 + 6 * depth) * s
        step = hh * 0.42
        x = -r.uniform(0, step)
        while x < w + step:
            soldier(ctx, x + r.normal(0, step * 0.12), foot + r.normal(0, 1.2 * s), hh * r.uniform(0.9, 1.08),
                    r, banner=r.rand() < 0.035)  # fmt: skip
            x += step * r.uniform(0.8, 1.2)
    a = canvas.picture()[..., 3] / 255
    # A faint rim of the horizon's glow along the tops of helms and spears.
    shifted = np.zeros_like(a)
    shifted[2 * s:] = a[: -2 * s]
    edge = np.clip(a - shifted, 0, 1)
    col = np.ones((h, w, 3)) * np.array(colour, float)
    t = np.clip((np.arange(h)[:, None] - g) / (h - g), 0, 1)[..., None] * np.ones((1, w, 1))
    col = col + (np.array(ground, float) - np.array(colour, float)) * smoothstep(0.0, 0.18, t)
    col = col + np.array(rim, float) * blur(edge, 0.8)[..., None]
    picture = flat.rgba(col, a)
    return Image.fromarray(picture.round().clip(0, 255).astype("u1"), "RGBA").resize(RANK, Image.LANCZOS)


@picture("intro3armyblack.png", "intro3armygrey.png", scene="introthree", kind="flat", engine="python")
def ranks(job):
    black = rank(5, 88, 22, 3, (12, 9, 14), (16, 11, 16), (170, 70, 35))
    grey = rank(6, 100, 42, 2, (58, 48, 58), (30, 24, 32), (120, 64, 44))
    flat.save(np.array(black, float), job.path("intro3armyblack.png"))
    flat.save(np.array(grey, float), job.path("intro3armygrey.png"))
