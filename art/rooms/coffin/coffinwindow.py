"""The lancet window close up: leaded diamonds with the rain beyond, the hole the stone breaks in
it, the bucket filling under the rain, and the pieces of glass that fall."""

import numpy as np

from coffinset import BACK, SIDE, VIEW, Crypt, State, fresh, hole_distance, overlay, shard, water_bucket
from kit import files
from kit.blender import *

SCENE = "coffinwindow"


def hole_world():
    """Where the stone breaks the pane, as the set places it (Crypt.window_hole)."""
    back = Wall((-SIDE, BACK), (SIDE, BACK), 5.0, 31)
    (w0, _), (w1, _) = back.at(VIEW, 519, 213), back.at(VIEW, 619, 213)
    sill, top = back.at(VIEW, 569, 292)[1], back.at(VIEW, 569, 138)[1]
    mid = (w0 + w1) / 2
    return back, (mid - 0.05, sill + 0.42 * (top - sill)), sill


def window_camera():
    """Square on to the window, a little below its middle: the hole lands where the game's
    cover of it is."""
    back, (u, z), _ = hole_world()
    return Camera((0, 0, 0), 0, 1, 800).aim(back.world(u, z), 555, 276, 3.6)


def window_set(job, state):
    fresh()
    window_camera().use()
    return Crypt(job, state)


@picture("coffinwindow.jpg", scene=SCENE, emitters="coffinroom")
def coffinwindow(job):
    window_camera().use()
    crypt = Crypt(job)
    Camera.active.expect(crypt.objects["window"], job.areas(SCENE)[0])
    background(job, "coffinwindow.jpg")


@picture("coffinwindowbroken.jpg", "windowbreakcover.png", "bucketusewindow.jpg", scene=SCENE, emitters="coffinroom",
         kind="patch", base="coffinwindow.jpg")  # fmt: skip
def broken(job):
    r = lambda n: job.rect(SCENE, n)  # noqa: E731
    window_set(job, State(window_broken=True))
    overlay(job, "coffinwindowbroken.jpg", "coffinwindow.jpg", r("coffinwindowbroken.jpg"))
    # The cover: the hole itself, cut from the broken pane, clear round it, so that the drops on
    # the glass run under it and not over the hole.
    cover, big = r("windowbreakcover.png"), r("coffinwindowbroken.jpg")
    picture_ = files.load(job.path("coffinwindowbroken.jpg"))
    x0, y0, x1, y1 = job.pixels(cover.box)
    bx, by = job.pixels(big.box)[:2]
    colour = picture_[y0 - by : y1 - by, x0 - bx : x1 - bx, :3]
    back, (hu, hz), _ = hole_world()
    view = Camera.active
    ys, xs = np.mgrid[y0:y1, x0:x1] / job.scale
    alpha = np.zeros(xs.shape)
    for i in range(xs.shape[0]):
        for j in range(xs.shape[1]):
            u, z = back.at(view, xs[i, j], ys[i, j])
            d = hole_distance((hu, hz), np.array([(u, 0.0, z)]))[0]
            alpha[i, j] = np.clip((0.3 - d) / 0.006, 0, 1)
    files.save(np.dstack([colour, alpha * 255]), job.path("windowbreakcover.png"))
    # The bucket set on the sill under the hole, the rain pouring into it.
    # It stands on the shelf under the window, not in the air before the wall.
    crypt = window_set(job, State(window_broken=True))
    pail = put(water_bucket(), crypt.shelf_top + (0, 0, 0.001), (0, 0, 20), 1.4)
    Camera.active.expect(pail, r("bucketusewindow.jpg"))
    overlay(job, "bucketusewindow.jpg", "coffinwindow.jpg", r("bucketusewindow.jpg"),
            [("coffinwindowbroken.jpg", big)])


def glass_piece(job, name, scale, rotation):
    size = job.rect(SCENE, name).size
    view = Camera((0, 0, 1.0), pitch=-90, focal=500, size=(size[0] * 2, size[1] * 2)).use()
    view.fit(put(shard(), (0, 0, 0), rotation, scale), Rect(size[0], size[1], size[0] * 2, size[1] * 2), 0.94)
    icon_rig(1.2)
    sprite(job, name)


@picture("brokenglass1.png", "brokenglass2.png", "brokenglass3.png", scene=SCENE, kind="sprite")
def glass(job):
    glass_piece(job, "brokenglass1.png", 1, (0, 0, 10))
    fresh()
    glass_piece(job, "brokenglass2.png", 1, (0, 0, 70))
    fresh()
    glass_piece(job, "brokenglass3.png", 0.3, (20, 0, 60))
