"""The rune plate close up: the bronze plate square on, six runes in their ring round the turning
centre, each rune's three sockets where its dots light. The centre shows the sun in the picture
itself; the star and the wheel are pictures over it. The talons lie on the centre once the lock
has given way. Also the glows of the moon and the sun that rise from the plate as it opens."""

import numpy as np

from kit.picture import picture

SCENE = "stairsforgesymbols"
BASE = "stairsforgesymbols.jpg"
FOCAL = 800


def plate_camera():
    """Square on to the plate, its centre on the rune lock's centre, one unit of the lock to one
    screen unit."""
    from forgeset import PLATE_AT, UNIT, HUB, D
    from kit.blender import Camera
    from kit.glyphs import forgerunes as runes

    face = HUB.hit(*PLATE_AT, (0, D - 0.05, 0), (0, 1, 0)) + (0, -0.045, 0)
    view = Camera((0, 0, 0), 0, 0, FOCAL)
    ray = view.ray(*runes.CENTRE)
    return view.aim(face, *runes.CENTRE, FOCAL * UNIT / ray[1]), face


def talons(finish=(0.4, 0.3)):
    """Three hooked talons fanned from a bronze band: black horn, thick at the root, curling to a
    pale point. Lying flat, roots at -x, hooks curling toward +y; the claws' centre lines 0.02
    above the origin. `finish` is the horn's roughness and sheen."""
    from kit.blender import build, group, mat, moved, ring, spline, tube, turn

    claws = []
    for a in (-28, 0, 28):
        hook = spline([(-0.06, 0, 0), (0.0, 0, 0.004), (0.05, 0.012, 0.006), (0.085, 0.04, 0.004),
                       (0.098, 0.075, 0)], 30)
        path = hook @ turn(z=a).T + (0, 0, 0.02)
        t = np.linspace(0, 1, 30)
        radius = 0.017 * (1 - t) ** 0.8 + 0.0012
        tint = np.outer(1 - t**2.5, (0.018, 0.015, 0.014)) + np.outer(t**2.5, (0.75, 0.66, 0.5))
        v, f, _ = tube(path, radius, 10, flat=0.85)
        rows = np.vstack([tint[:1], tint, tint[-1:]])
        claws.append((v, f, np.repeat(rows, 10, 0)))
    horn = build("talons", mat.plain(*finish), claws, 40)
    band = build("talonband", mat.brass(), [moved(ring(0.024, 0.01, n=24), (-0.062, 0, 0.02), (0, 90, 0))])
    band.scale = (1, 1.3, 1)
    return group("talongroup", horn, band)


def plate(job, face=1, with_talons=False):
    from forgeset import Forge, State
    from kit.blender import light, put, reset

    reset()
    view, centre = plate_camera()
    view.use()
    forge = Forge(job, State(face=face), view)
    # The close-up's own light: the furnace's glow from below left, a cooler light from the window.
    light(centre + (-0.8, -0.9, -0.7), (1, 0.62, 0.35), 22, 0.3)
    light(centre + (0.9, -1.2, 0.6), (0.7, 0.8, 1.0), 8, 0.6)
    if with_talons:
        t = talons()
        rect = job.rect(SCENE, "talonspickup.jpg")
        put(t, centre + (0, -0.085, 0), (90, 30, 0))
        view.fit(t, rect.grown(-6), 0.95, origin=centre + (0, -0.085, 0), normal=(0, 1, 0))
        view.expect(t, rect)
    return forge, view


@picture("stairsforgesymbols.jpg", scene=SCENE)
def symbols(job):
    from kit.blender import background

    _, view = plate(job)
    background(job, BASE)


@picture("forgesymbols2.jpg", "forgesymbols3.jpg", scene=SCENE, kind="patch", base=BASE)
def faces(job):
    """The centre turned to the star and to the wheel; the whole ring of runes is repainted, the
    same as beneath."""
    from kit.blender import patch

    for face in (2, 3):
        plate(job, face)
        name = f"forgesymbols{face}.jpg"
        patch(job, name, BASE, job.rect(SCENE, name))


@picture("talonspickup.jpg", scene=SCENE, kind="patch", base=BASE)
def talonspickup(job):
    from kit.blender import patch

    plate(job, 1, with_talons=True)
    name = "talonspickup.jpg"
    patch(job, name, BASE, job.rect(SCENE, name), feather=10)


def glow_sign(job, name, draw):
    """A sign of the plate as a glow for the particles, which tint it amber."""
    from PIL import Image, ImageFilter

    from kit import flat
    from kit.flat import ramp, rgba

    size = 240
    canvas = flat.Canvas(size, size)
    draw(canvas.ctx, size / 2, size / 2, size * 0.34)
    canvas.ctx.set_line_width(size * 0.045)
    canvas.ctx.set_source_rgba(1, 1, 1, 1)
    canvas.ctx.stroke()
    sign = canvas.picture()[..., 3] / 255
    glow = np.array(Image.fromarray((sign * 255).astype("u1")).filter(ImageFilter.GaussianBlur(size / 30)), float) / 255
    alpha = np.clip(sign + glow * 1.4, 0, 1)
    colour = ramp(np.clip(sign + glow * 0.3, 0, 1), (0, (255, 200, 140)), (1, (255, 255, 245)))
    flat.save(rgba(colour, alpha), job.path(name))


@picture("forgemoonsymbol.png", "forgesunsymbol.png", scene=SCENE, kind="flat", engine="python")
def glows(job):
    from kit.glyphs import forgerunes as runes

    glow_sign(job, "forgemoonsymbol.png", runes.moon)
    glow_sign(job, "forgesunsymbol.png", runes.sun)
