"""The disc lock close up: the plate and its seats, the three discs that turn in them, and the
middle disc parting to show the horn."""

from kit import files
from kit.blender import *
from lockset import SEATS, disc, lights, plate, to_wall, units, view, wall
from spikeset import horn

from kit.glyphs import numerals

SCENE = "spikespinner"
SPRITE = (312, 312)  # twice the pictures' 156 x 156


def lock_set():
    reset()
    view().use()  # the wall's stones are built as fine as the close-up needs
    wall()
    plate()
    lights()


@picture("spikespinner.jpg", scene=SCENE)
def spikespinner(job):
    lock_set()
    background(job, "spikespinner.jpg")


def place_disc(name, split=0.0):
    d = disc(numerals.DISCS[name], split)
    x, z = to_wall(568, SEATS[name])
    d.location = (x, 0, z)
    return d


@picture("spintop.png", "spinmid.png", "spinbot.png", scene=SCENE, kind="sprite")
def discs(job):
    for name, file in (("top", "spintop.png"), ("middle", "spinmid.png"), ("bottom", "spinbot.png")):
        reset()
        lights()
        place_disc(name)
        view((568, SEATS[name]), 156, SPRITE).use()
        sprite(job, file)


OPENING = (0.0, 0.18, 0.42, 0.68, 0.9, 1.0, 1.0)  # how far the halves have parted, frame by frame


@picture("spinanim{1-7}.png", scene=SCENE, kind="clip")
def opening(job):
    """The middle disc parts into halves that slide into the plate, and the horn lies in its
    hollow (gone in the last frame). Each frame is the close-up itself, cut round the seat, so
    the plate about it matches the background; clear outside, over the other discs."""
    at = job.rect(SCENE, "spinanim1.png")
    for k, split in enumerate(OPENING):
        lock_set()
        place_disc("middle", split)
        if k < 6:
            h = horn()
            x, z = to_wall(568, SEATS["middle"])
            put(h, (x + units(4), 0.055, z), (90, 0, 200), 0.42)
        view((at.x, at.y), at.w, SPRITE).use()
        name = f"spinanim{k + 1}.png"
        sprite(job, name)
        # keep the seat and its rim only
        px = files.load(job.path(name))
        h_, w_ = px.shape[:2]
        y, x = np.mgrid[:h_, :w_]
        cx = (568 - at.box[0]) * w_ / at.w
        cy = (SEATS["middle"] - at.box[1]) * h_ / at.h
        r = np.hypot(x - cx, y - cy) * at.w / w_
        px[..., 3] *= step(70, 66, r)
        files.save(px, job.path(name))
