"""The first window close up: the two leaves swinging shut under the moon emblem, the lever that
swings them, and the runes a and b on their plaques beyond. The background, the lever's frames
and the first four frames of the leaves serve all three windows: the emblem shows only in the
last three, once the left leaf has come round."""

from nightsky import Night
from spiralset import Tower, State, edge_distance, faded_save, retraced, window_camera
from dataclasses import replace

from kit.blender import *

SCENE = "spiralwindowone"
# The leaves' swing in the clip's seven frames, 1 open .. 7 shut. Swung in wide, the leaves stand
# beside the opening, out of the picture, so the first four (shared by the three windows) never
# show the emblem; the last three bring the leaves round to shut, in the same even steps as the
# first four, so that they come in without a jump.
SWING = (1.0, 0.85, 0.7, 0.55, 0.38, 0.19, 0.0)


def window_set(job, state, night=False):
    """The close-up's set; `night`: with the sky beyond the window that the open leaves show."""
    tower = (Night if night else Tower)(job, replace(state, closeup=True), now=False)
    window_camera(tower).use()
    tower.build()
    return tower


def frames_of(job, scene, landing, frames):
    for f in frames:
        reset()
        tower = window_set(job, State(landing=landing, shutter=SWING[f - 1], lever=1.0), night=True)
        if f < 7:
            # Swung into the room the leaves would shade the wall round the opening, all of it
            # beyond the reel's box too, where the picture beneath cannot follow: they throw no
            # shadow until they stand shut, as the room's own picture has them.
            for leaf in tower.objects["shutters"]:
                for o in [leaf, *leaf.children_recursive]:
                    o.visible_shadow = False
        name = f"spiralwindowanim{f}.jpg" if f <= 4 else f"spiralwindow{landing}anim{f}.jpg"
        # Every frame of the reel has the reel's box: the first frame's, as the game lays it out.
        settled_patch(job, name, "spiralwindow.jpg", job.rect(scene, "spiralwindowanim1.jpg"))


def settled_patch(job, name, base, rect, reach=90, feather=14):
    """The kit's patch, with the wall near the border brought to the light of the shut window's
    picture that the reel is drawn over. Swinging, the leaves shade or light the wall round the
    opening, and the reel's box would flash darker or brighter than the room round it. Where the
    frame shows the same stone as the picture beneath, their ratio of light is measured; that
    gain is spread smoothly, applied in full at the border and faded out over `reach` units, so
    the leaves and the opening keep their own light."""
    from kit import files
    from kit.blender.output import blur, lap

    lap("build")
    (x0, y0, x1, y1), new = retraced(job, base, rect)
    old = files.load(job.path(base))[y0:y1, x0:x1]
    s = job.scale
    edge = edge_distance(new).astype("f")
    ln, lo = new.mean(-1) + 2, old.mean(-1) + 2
    # The same surface where the fine detail of both agrees.
    hn, ho = ln - blur(ln, 3 * s), lo - blur(lo, 3 * s)
    win = 5 * s
    corr = blur(hn * ho, win) / np.sqrt(blur(hn * hn, win) * blur(ho * ho, win) + 4)
    seen = step(0.35, 0.7, corr) * (edge < reach * s)
    ratio = np.log(blur(lo, 4 * s) / blur(ln, 4 * s)).clip(-1.2, 1.2)
    spread = 24 * s
    gain = blur(ratio * seen, spread) / (blur(seen, spread) + 0.03)
    gain = np.exp(gain * (1 - step(0, reach * s, edge)))[..., None]
    new = (new * gain).clip(0, 255)
    faded_save(job, name, old, new, feather)
    lap("patch")


@picture("spiralwindow.jpg", scene=SCENE)
def spiralwindow(job):
    """Shut, the lever pulled: the leaves are always drawn over it, the lever only while open."""
    tower = window_set(job, State(shutter=0.0, lever=1.0))
    areas = job.areas(SCENE)
    Camera.active.expect(tower.objects["lever"], areas[0])
    background(job, "spiralwindow.jpg")


@picture("spiralwindowanim{1-4}.jpg", scene=SCENE, kind="clip", base="spiralwindow.jpg")
def leaves(job):
    frames_of(job, SCENE, 1, range(1, 5))


@picture("spiralwindow1anim{5-7}.jpg", scene=SCENE, kind="clip", base="spiralwindow.jpg")
def leaves_shut(job):
    frames_of(job, SCENE, 1, range(5, 8))


@picture("spirallevelanim{1-6}.jpg", scene=SCENE, kind="clip", base="spiralwindow.jpg")
def lever_frames(job):
    """The lever from up (open) to pulled down (shut)."""
    for f in range(1, 7):
        reset()
        window_set(job, State(shutter=1.0, lever=(f - 1) / 5))
        name = f"spirallevelanim{f}.jpg"
        patch(job, name, "spiralwindow.jpg", job.rect(SCENE, name), feather=8)
