"""The particle sprites of the shared presets: flames, smoke, sparks, flares, fireballs, clouds,
water. Each is drawn at twice the size the game gives it, as light and alpha fields."""

import numpy as np

from kit import flat
from kit.flat import fbm, grid, ramp, rgba, smoothstep
from kit.glyphs.planets import planet_symbol
from kit.picture import picture

OVER = 2  # pixels per content unit


def flame_tongue(w, h, seed, lean=0.0):
    """One tongue of flame, widest low down and licking up to a flickering tip. Hot white-yellow at
    its root, orange to deep red at the edges; alpha falls off softly so that many add into a fire.
    """
    x, y = grid(w, h)
    u, v = x / (w / 2), y / (h / 2)  # -1..1; v is +1 at the bottom
    turb = fbm(w, h, w / 3, seed, 4) - 0.5
    t = (1 - v) / 2  # 0 at the bottom, 1 at the top
    u = u - lean * t**2 - 0.35 * turb * t
    width = 0.62 * np.sqrt(np.clip(1 - t, 0, 1)) * (0.55 + 0.45 * smoothstep(0, 0.35, t))
    body = 1 - np.abs(u) / np.maximum(width, 1e-3)
    s = 1 - t  # 0 at the top, 1 at the bottom
    alpha = smoothstep(0, 0.5, body) * smoothstep(1.0, 0.86, s)
    alpha = alpha * (0.85 + 0.5 * turb) * smoothstep(1.0, 0.55, t + 0.25 * turb)
    heat = np.clip(body * 1.3 * (1 - 0.8 * t), 0, 1)
    colour = ramp(
        heat,
        (0, (150, 24, 4)),
        (0.3, (235, 92, 16)),
        (0.6, (255, 170, 52)),
        (0.85, (255, 228, 140)),
        (1, (255, 250, 225)),
    )
    return rgba(colour, alpha.clip(0, 1))


@picture("fire.png", "fire2.png", "fire3.png", kind="flat", engine="python")
def fire(job):
    for i, (name, lean) in enumerate((("fire.png", 0.0), ("fire2.png", 0.35), ("fire3.png", -0.3))):
        flat.save(flame_tongue(64 * OVER, 64 * OVER, 11 + i, lean), job.path(name))


def puff(w, h, seed, light, dark, density=1.0, wisp=0.0):
    """A ball of smoke: billowing noise inside a soft round edge, lit from above."""
    x, y = grid(w, h)
    r = np.hypot(x / (w / 2), y / (h / 2))
    n = fbm(w, h, w / 3.2, seed, 5)
    shape = smoothstep(1.0, 0.35, r + 0.45 * (n - 0.5))
    if wisp:
        streak = fbm(w, h, w / 6, seed + 5, 4)
        shape = shape * (0.35 + wisp * smoothstep(0.35, 0.75, streak))
    alpha = (shape * (0.55 + 0.6 * n) * density).clip(0, 1)
    lit = ((-y / (h / 2)) * 0.5 + 0.5) * 0.6 + n * 0.6
    colour = np.array(dark, float) + (np.array(light, float) - dark) * lit.clip(0, 1)[..., None]
    return rgba(colour, alpha)


@picture(
    "smoke_whispery_bright.png", "smoke1_light_dark.png", "smoke3.png", kind="flat", engine="python"
)
def smoke(job):
    flat.save(
        puff(30 * 4, 30 * 4, 3, (228, 224, 218), (150, 146, 142), 0.7, 0.9),
        job.path("smoke_whispery_bright.png"),
    )
    flat.save(
        puff(256, 256, 5, (200, 194, 186), (64, 60, 58), 0.95), job.path("smoke1_light_dark.png")
    )
    flat.save(
        puff(256 * OVER, 256 * OVER, 9, (250, 250, 252), (190, 196, 204), 0.6, 0.6),
        job.path("smoke3.png"),
    )


def streak(w, h, core, edge, tail=1.0):
    """A spark seen in flight: a bright head at the bottom (the pivot end) fading up a thin trail."""
    x, y = grid(w, h)
    t = (y + h / 2) / h  # 0 at the top, 1 at the bottom
    width = (w / 2) * (0.35 + 0.65 * t)
    across = smoothstep(1, 0, np.abs(x) / np.maximum(width, 1e-3))
    along = smoothstep(0, tail, t) * smoothstep(1.0, 0.9, t)
    alpha = across * along
    colour = ramp(across * along, (0, edge), (0.6, core), (1, (255, 252, 235)))
    return rgba(colour, alpha)


@picture("red_spark.png", "spark_with_trail.png", kind="flat", engine="python")
def sparks(job):
    flat.save(streak(8 * 4, 32 * 4, (255, 170, 60), (200, 40, 10), 0.9), job.path("red_spark.png"))
    flat.save(
        streak(8 * 4, 32 * 4, (255, 210, 110), (230, 90, 20), 1.0), job.path("spark_with_trail.png")
    )


def flare(size, tint, rays=6, seed=1):
    """A burst of light: a hot core, a soft halo and thin rays."""
    x, y = grid(size, size)
    r = np.hypot(x, y) / (size / 2)
    a = np.arctan2(y, x)
    rng = np.random.RandomState(seed)
    spikes = sum(
        np.exp(-((np.angle(np.exp(1j * (a - rng.uniform(0, np.pi)))) * 2) ** 2) * 900)
        for _ in range(rays)
    )
    light = (
        np.exp(-((r / 0.09) ** 2))
        + 0.45 * np.exp(-((r / 0.35) ** 2))
        + 0.5 * spikes * np.exp(-r * 3)
    )
    light = light * smoothstep(1.0, 0.8, r)
    colour = ramp(
        np.clip(light, 0, 1), (0, np.array(tint) * 0.6), (0.5, tint), (1, (255, 255, 245))
    )
    return rgba(colour, np.clip(light * 1.2, 0, 1))


@picture("flare.png", "flarered.png", "flareorange.png", kind="flat", engine="python")
def flares(job):
    flat.save(flare(256, (255, 226, 170)), job.path("flare.png"))
    flat.save(flare(256, (255, 90, 70), seed=2), job.path("flarered.png"))
    flat.save(flare(256, (255, 160, 60), seed=3), job.path("flareorange.png"))


def fireball(size, seed, hot):
    """A roiling ball of burning gas for explosions."""
    x, y = grid(size, size)
    r = np.hypot(x, y) / (size / 2)
    n = fbm(size, size, size / 4, seed, 5)
    edge = smoothstep(1.0, 0.4, r + 0.5 * (n - 0.5))
    heat = np.clip(edge * (0.5 + 0.8 * n) * hot, 0, 1.2)
    colour = ramp(
        heat / 1.2,
        (0, (110, 20, 4)),
        (0.35, (220, 80, 14)),
        (0.7, (255, 170, 50)),
        (1, (255, 245, 200)),
    )
    return rgba(colour, np.clip(edge * (0.6 + 0.6 * n), 0, 1))


@picture("fireball_medium.png", "fireball_bright.png", kind="flat", engine="python")
def fireballs(job):
    flat.save(fireball(128, 21, 0.8), job.path("fireball_medium.png"))
    flat.save(fireball(128, 22, 1.25), job.path("fireball_bright.png"))


@picture("colored_stars2red.png", kind="flat", engine="python")
def stars(job):
    """A cluster of small four-pointed twinkles in warm red and gold."""
    w, h = 68 * OVER, 56 * OVER
    x, y = grid(w, h)
    light, tint = np.zeros((h, w)), np.zeros((h, w, 3))
    rng = np.random.RandomState(4)
    for i in range(7):
        cx, cy, s = (
            rng.uniform(-w * 0.33, w * 0.33),
            rng.uniform(-h * 0.3, h * 0.3),
            rng.uniform(5, 13),
        )
        dx, dy = np.abs(x - cx), np.abs(y - cy)
        star = np.exp(-(dx * dy) / (s * 0.9)) * np.exp(-np.hypot(dx, dy) / (s * 1.3)) + np.exp(
            -((np.hypot(dx, dy) / (s * 0.35)) ** 2)
        )
        colour = np.array([(255, 90, 70), (255, 180, 80), (255, 130, 150)][i % 3], float)
        light += star
        tint += star[..., None] * colour
    c = tint / np.maximum(light, 1e-6)[..., None]
    c = c + (255 - c) * np.clip(light - 0.6, 0, 1)[..., None]
    flat.save(rgba(c, np.clip(light, 0, 1)), job.path("colored_stars2red.png"))


@picture("forgeplanetsymbol.png", kind="flat", engine="python")
def planet(job):
    """The forge's planet sign as a glow: the particle tints it amber."""
    size = 120 * OVER
    canvas = flat.Canvas(size, size)
    planet_symbol(canvas.ctx, size / 2, size / 2, size * 0.34, width=size * 0.045)
    canvas.ctx.set_source_rgba(1, 1, 1, 1)
    canvas.ctx.stroke()
    sign = canvas.picture()[..., 3] / 255
    from PIL import Image, ImageFilter

    glow = (
        np.array(
            Image.fromarray((sign * 255).astype("u1")).filter(ImageFilter.GaussianBlur(size / 30)),
            float,
        )
        / 255
    )
    alpha = np.clip(sign + glow * 1.4, 0, 1)
    colour = ramp(np.clip(sign + glow * 0.3, 0, 1), (0, (255, 200, 140)), (1, (255, 255, 245)))
    flat.save(rgba(colour, alpha), job.path("forgeplanetsymbol.png"))


def cloud(size, seed, light, dark, stars=0):
    x, y = grid(size, size)
    r = np.hypot(x, y) / (size / 2)
    n = fbm(size, size, size / 3, seed, 6)
    alpha = smoothstep(1.0, 0.2, r + 0.6 * (n - 0.5)) * smoothstep(0.3, 0.75, n + 0.25 * (1 - r))
    colour = np.array(dark, float) + (np.array(light, float) - dark) * n[..., None]
    if stars:
        rng = np.random.RandomState(seed)
        field = np.zeros((size, size))
        for _ in range(stars):
            cx, cy = rng.randint(0, size, 2)
            field[cy, cx] = rng.uniform(0.5, 1)
        from PIL import Image, ImageFilter

        field = (
            np.array(
                Image.fromarray((field * 255).astype("u1")).filter(ImageFilter.GaussianBlur(1.2)),
                float,
            )
            / 255
            * 6
        )
        colour = colour + 255 * np.clip(field, 0, 1)[..., None]
        alpha = np.maximum(alpha, np.clip(field, 0, 1) * smoothstep(1, 0.5, r))
    return rgba(colour, alpha.clip(0, 1))


@picture("cloud9.png", "cloud10.png", "starcloud.png", kind="flat", engine="python")
def clouds(job):
    flat.save(cloud(256, 31, (235, 235, 250), (90, 96, 130)), job.path("cloud9.png"))
    flat.save(cloud(256, 32, (240, 220, 255), (80, 60, 120)), job.path("cloud10.png"))
    flat.save(cloud(256, 33, (210, 220, 255), (40, 50, 110), stars=60), job.path("starcloud.png"))


@picture("drops.png", "foam.png", "splat.png", kind="flat", engine="python")
def water(job):
    # Drops: a few glinting beads of water.
    size = 32 * 4
    x, y = grid(size, size)
    alpha, light = np.zeros((size, size)), np.zeros((size, size))
    for cx, cy, s in ((-14, -18, 13), (16, 4, 10), (-4, 22, 8), (20, -26, 6)):
        d = np.hypot(x - cx, (y - cy) * 0.85) / s
        alpha = np.maximum(alpha, smoothstep(1, 0.75, d) * 0.85)
        light = np.maximum(
            light, np.exp(-((np.hypot(x - cx + s * 0.35, y - cy + s * 0.4) / (s * 0.3)) ** 2))
        )
    colour = ramp(light, (0, (150, 180, 200)), (1, (255, 255, 255)))
    flat.save(rgba(colour, np.maximum(alpha * 0.8, light)), job.path("drops.png"))
    # Foam: churned white water.
    size = 64 * OVER
    x, y = grid(size, size)
    n = fbm(size, size, size / 6, 41, 5)
    alpha = smoothstep(1, 0.4, np.hypot(x, y) / (size / 2) + 0.5 * (n - 0.5)) * smoothstep(
        0.35, 0.65, n
    )
    flat.save(
        rgba(ramp(n, (0, (180, 200, 210)), (1, (255, 255, 255))), alpha), job.path("foam.png")
    )
    # Splat: water thrown up where the stream lands: a soft, broken crown of water round a faint
    # film, its rim drawn out into points, and beads flung off it, drawn out along their flight.
    # Bluish grey in the body with white glints, so it reads on dark stone and on pale wood alike.
    size = 50 * 4
    x, y = grid(size, size)
    a = np.arctan2(y, x)
    r = np.hypot(x, y) / (size / 2)
    n = fbm(size, size, size / 10, 42, 4)
    rng = np.random.RandomState(7)
    # The crown's outer edge: irregular points between shallow scallops.
    points = sum(
        rng.uniform(0.02, 0.06) * np.cos(a * k + rng.uniform(0, 6.3)) for k in (5, 7, 9, 13)
    )
    outer = 0.44 + points + 0.05 * (n - 0.5)
    inner = 0.24 + 0.04 * (n - 0.5)
    sheet = smoothstep(outer + 0.02, outer - 0.05, r) * smoothstep(inner - 0.06, inner + 0.06, r)
    lip = np.exp(-(((r - outer + 0.035) / 0.03) ** 2)) * sheet
    film = smoothstep(0.34, 0.0, r) * (0.22 + 0.25 * n)
    body = np.maximum(film, sheet * (0.45 + 0.3 * n))
    glint = lip * (0.45 + 0.35 * np.cos(a + 2.3)) + 0.25 * sheet * smoothstep(0.6, 0.9, n)
    shade = sheet * smoothstep(0.3, 1.0, (r - inner) / np.maximum(outer - inner, 1e-3)) * 0.35
    for _ in range(22):
        ang, br = rng.uniform(0, 2 * np.pi), rng.uniform(0.52, 0.9)
        bs = rng.uniform(0.022, 0.05) * (1.1 - 0.5 * (br - 0.52))
        cx, cy = br * np.cos(ang) * size / 2, br * np.sin(ang) * size / 2
        # A bead is drawn out along its flight, outward from the middle.
        du, dv = (x - cx) * np.cos(ang) + (y - cy) * np.sin(ang), -(x - cx) * np.sin(ang) + (y - cy) * np.cos(ang)
        d = np.hypot(du / 1.7, dv) / (bs * size / 2)
        bead = smoothstep(1, 0.7, d)
        body = np.maximum(body, bead * 0.8)
        shade = np.maximum(shade, bead * smoothstep(0.3, 1.0, d) * 0.45)
        g = np.hypot(x - cx + bs * size * 0.12, y - cy + bs * size * 0.14) / (bs * size * 0.2)
        glint = np.maximum(glint, np.exp(-(g**2)))
    colour = ramp(n, (0, (130, 160, 180)), (1, (186, 212, 226)))
    colour = colour + ((52, 78, 100) - colour) * np.clip(shade, 0, 1)[..., None]
    colour = colour + ((255, 255, 255) - colour) * np.clip(glint, 0, 1)[..., None]
    alpha = np.clip(np.maximum(body * 0.85, glint * 0.9), 0, 1)
    flat.save(rgba(colour, alpha), job.path("splat.png"))
