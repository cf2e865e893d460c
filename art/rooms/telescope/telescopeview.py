"""The view through the telescope's eyepiece: the dark barrel round a brass field stop, and the
six skies the wheels can point it at. Sky 1 is the one true view: nine bright stars in the star
door's pattern, upright and unmirrored, each on the faint ring of its disc. The others are plain
skies, each with its own scatter of stars.

A sky is opaque and square, so each carries the very same barrel in its corners as the
background: both are cut from one drawing of the whole frame."""

import numpy as np

from kit import flat
from kit.flat import blur, fbm, smoothstep
from kit.glyphs import telescope as scope
from kit.picture import picture

SCENE = "telescopeview"
APERTURE = 138  # the field stop's opening, in units from the view's centre
CENTRE = (568, 322)


def barrel(w, h):
    """The eyepiece seen from the eye: black, out-of-focus rings of the barrel, a soft warm
    glint from the lamp behind us, and a bright brass field stop round the view."""
    x, y = flat.grid(w, h, CENTRE)
    r, a = np.hypot(x, y), np.arctan2(y, x)
    c = np.zeros((h, w, 3)) + (6, 6, 9)
    # Rings of the barrel, blurred: faint brass going out to the dark.
    for rad, width, bright in ((196, 18, 40), (250, 30, 22), (330, 60, 12), (430, 90, 7)):
        ring = np.exp(-(((r - rad) / width) ** 2))
        lit = 0.55 + 0.45 * np.cos(a + 2.3)  # light from the upper left
        c += ring[..., None] * lit[..., None] * np.array((1.0, 0.72, 0.38)) * bright
    # The field stop: a bevelled brass ring, lit from the upper left.
    inner, outer = APERTURE, APERTURE + 26
    band = smoothstep(inner - 1.5, inner + 1.5, r) * (1 - smoothstep(outer - 3, outer + 3, r))
    t = np.clip((r - inner) / (outer - inner), 0, 1)
    bevel = 0.55 + 0.45 * np.cos(a + 2.3) * (1 - 2 * t)
    grain = 0.9 + 0.2 * fbm(w, h, 3, 5, 2)
    metal = flat.ramp(bevel * grain * (0.75 + 0.25 * np.sin(t * np.pi)),
                      (0.0, (40, 26, 10)), (0.45, (122, 86, 38)), (0.8, (196, 150, 80)), (1.0, (236, 204, 140)))
    c = c * (1 - band[..., None]) + metal * band[..., None]
    # A dark lip just inside the stop, and the vignette of the whole frame.
    lip = smoothstep(inner - 8, inner, r) * (1 - smoothstep(inner, inner + 1.5, r))
    c *= 1 - 0.7 * lip[..., None]
    c *= (1 - 0.5 * smoothstep(300, 640, r))[..., None]
    return c, r


def night(w, h, seed, r):
    """A night sky filling the view: deep blue, a faint band of the milky way, faint stars by the
    hundred and a few bright ones."""
    rng = np.random.RandomState(seed)
    x, y = flat.grid(w, h)
    ang = rng.uniform(0, np.pi)
    across = x * np.sin(ang) - y * np.cos(ang)
    band = np.exp(-((across / 70) ** 2)) * (0.5 + 0.8 * fbm(w, h, 40, seed + 1, 4))
    sky = flat.ramp(0.25 + 0.5 * fbm(w, h, 90, seed + 2, 3), (0, (4, 8, 22)), (1, (16, 28, 62)))
    sky = sky + band[..., None] * np.array((26, 30, 46))
    dots = np.zeros((h, w))
    for _ in range(520):
        px, py = rng.randint(0, w), rng.randint(0, h)
        dots[py, px] += rng.uniform(0.2, 1.0) ** 3 * 420
    sky = sky + blur(dots, 0.55)[..., None] * np.array((0.9, 0.95, 1.0))
    return sky


def bright_star(c, x, y, size, tint=(1.0, 0.97, 0.9)):
    """A bright star on the sky: a hot core in a soft halo, with four fine rays."""
    h, w = c.shape[:2]
    gx, gy = np.meshgrid(np.arange(w) - x, np.arange(h) - y)
    d = np.hypot(gx, gy)
    core = np.exp(-((d / (1.6 * size)) ** 2)) * 255
    halo = np.exp(-d / (6 * size)) * 70
    rays = (np.exp(-np.abs(gx) / 0.8) * np.exp(-np.abs(gy) / (5 * size))
            + np.exp(-np.abs(gy) / 0.8) * np.exp(-np.abs(gx) / (5 * size))) * 110
    return c + (core + halo + rays)[..., None] * np.array(tint)


def faint_rings(w, h, scale, x0, y0):
    """How much of the discs' faint rings lies where: the rings the nine stars ride on."""
    canvas = flat.Canvas(w, h)
    ctx = canvas.ctx
    ctx.set_source_rgba(1, 1, 1, 1)

    def ring(ctx, x, y, rr):
        ctx.new_sub_path()
        ctx.arc(x, y, rr, 0, 2 * np.pi)
        ctx.set_line_width(1.3)
        ctx.stroke()
        ctx.arc(x, y, 1.6, 0, 2 * np.pi)
        ctx.fill()

    scope.draw_stars(ctx, x0, y0, scale, lambda *a: None, ring)
    return blur(canvas.picture()[..., 3] / 255, 0.5)


SKIES = {
    # picture: (seed of the scatter, its few bright stars in view units from the centre)
    2: (12, [(-60, -40), (30, 70), (85, -20), (-20, 20), (50, -95)]),
    3: (13, [(-90, 10), (-30, -80), (40, 40), (95, 60), (10, 110), (-70, 80)]),
    4: (14, [(0, -60), (-55, 45), (70, 30), (-100, -30)]),
    5: (15, [(-40, -100), (60, -60), (100, 40), (-20, 60), (-90, 90), (20, -5), (75, 95)]),
    6: (16, [(-80, -70), (-10, -20), (60, 20), (0, 100)]),
}


def sky_picture(k):
    """Sky k as the 300 x 300 square the game lays over the view's centre: the barrel's corners
    round the field stop's opening."""
    W, H = 1136, 640
    frame, r = barrel(W, H)
    x0, y0 = CENTRE[0] - 150, CENTRE[1] - 150
    corner = frame[y0 : y0 + 300, x0 : x0 + 300]
    rr = r[y0 : y0 + 300, x0 : x0 + 300]
    if k == 1:
        c = night(300, 300, 11, rr)
        c = c + faint_rings(300, 300, 1.0, 0, 0)[..., None] * np.array((34, 46, 72))
        for (sx, sy), size in zip(scope.STARS, scope.SIZES):
            c = bright_star(c, sx, sy, 1.0 + 0.9 * size)
    else:
        seed, stars = SKIES[k]
        c = night(300, 300, seed, rr)
        rng = np.random.RandomState(seed + 50)
        for sx, sy in stars:
            c = bright_star(c, 150 + sx, 150 + sy, rng.uniform(0.9, 1.7), (1.0, rng.uniform(0.85, 1.0), rng.uniform(0.75, 1.0)))
    # The edge of the field is a little softer and darker, as in a real eyepiece.
    edge = 1 - 0.45 * smoothstep(APERTURE - 30, APERTURE, rr)
    c = c * edge[..., None]
    inside = smoothstep(APERTURE + 0.5, APERTURE - 1.0, rr)[..., None]
    return corner * (1 - inside) + c * inside, frame


@picture("telescopeview.jpg", scene=SCENE, kind="flat", engine="python")
def telescopeview(job):
    frame, r = barrel(1136, 640)
    inside = smoothstep(APERTURE + 0.5, APERTURE - 1.0, r)[..., None]
    frame = frame * (1 - inside) + np.array((5, 9, 22)) * inside
    flat.save(frame.clip(0, 255), job.path("telescopeview.jpg"))


@picture("telescopestars{1-6}.jpg", scene=SCENE, kind="flat", engine="python")
def skies(job):
    for k in range(1, 7):
        picture_, _ = sky_picture(k)
        flat.save(picture_.clip(0, 255), job.path(f"telescopestars{k}.jpg"))
