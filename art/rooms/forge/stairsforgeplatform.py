"""The forge's tile platform from above: the empty bed (the eleven tiles are pictures of their
own, one stone and eleven carved faces), and the arrowhead lying between the parted tiles."""

from platformset import Platform, State, camera, tile
from kit.blender import *

SCENE = "stairsforgeplatform"
BASE = "stairsforgeplatform.jpg"

TILE_SIZE = (172, 172)
FACE_SIZE = (88, 88)


def platform(job, **state):
    reset()
    view = camera()
    return Platform(job, State(**state)), view


@picture("stairsforgeplatform.jpg", scene=SCENE)
def stairsforgeplatform(job):
    platform(job)
    background(job, BASE)


def shadowed(job, name):
    """Lays the tile's shadow on the bed under it, away from the window's light: the picture's
    margin round the stone is otherwise clear."""
    from kit import files
    from kit.blender.output import blur

    px = files.load(job.path(name))
    alpha = px[..., 3] / 255
    shift = job.pixels((4, 5))
    cast = np.roll(np.roll(alpha, shift[0], 1), shift[1], 0)
    cast = blur(cast[None], 3.5 * job.scale)[0] * 0.7
    out_a = alpha + cast * (1 - alpha)
    rgb = px[..., :3] * (alpha / np.maximum(out_a, 1e-4))[..., None]
    files.save(np.dstack([rgb, out_a * 255]), job.path(name))


@picture("platformtile.png", scene=SCENE, kind="sprite")
def platformtile(job):
    """The stone all tiles share, its face uncarved: each tile's sign lies over its middle."""
    reset()
    camera(TILE_SIZE, (TILE_SIZE[0] / 2, TILE_SIZE[1] / 2))
    tile(0)
    from platformset import lights

    lights()
    sprite(job, "platformtile.png")
    shadowed(job, "platformtile.png")


@picture("platformsymbol{1-11}.jpg", scene=SCENE, kind="sprite")
def platformsymbols(job):
    """The middle of the same stone with each tile's sign carved into it."""
    from platformset import lights

    for k in range(1, 12):
        reset()
        camera(FACE_SIZE, (FACE_SIZE[0] / 2, FACE_SIZE[1] / 2))
        tile(k)
        lights()
        sprite(job, f"platformsymbol{k}.jpg")


@picture("arrowheadpickup.jpg", scene=SCENE, kind="patch", base=BASE)
def arrowheadpickup(job):
    """The arrowhead lying on the bed where the tiles parted."""
    set_, view = platform(job, arrowhead=True)
    rect = job.rect(SCENE, "arrowheadpickup.jpg")
    view.expect(set_.objects["arrowhead"], rect)
    patch(job, "arrowheadpickup.jpg", BASE, rect, feather=16)


@picture("arrowheadtaken.jpg", scene=SCENE, kind="patch", base=BASE)
def arrowheadtaken(job):
    """The bed again, bare, once the arrowhead is taken."""
    platform(job)
    patch(job, "arrowheadtaken.jpg", BASE, job.rect(SCENE, "arrowheadtaken.jpg"), feather=16)
