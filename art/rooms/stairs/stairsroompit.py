"""The pit corner: the golden mask low in the landing's face, the square pit at its foot and the
lever beside it; the lever's pull, the mask open from here, and the falling nugget."""

from stairsset import FACE, HALL, Hall, MASK_AT, State, nugget_form
from kit.blender import *
from kit.blender.icon import icon

SCENE = "stairsroompit"
BASE = "stairsroompit.jpg"
MASK_SEEN = (586, 199)
# Crouched before the pit, looking down a little at the mask.
VIEW = Camera((0, 0, 0), pitch=-36, focal=760)
DISTANCE = 1.6
CHANGES = vec(0, -0.1, -0.09)  # the middle of what opening changes: the third eye to the dropped jaw


LEVER_SEEN = (284, 279)  # the lever's boss
LEVER_SCALE = 0.42  # and its size here: the close-up keeps its whole swing within its picture


def pit(job, **state):
    reset()
    HALL.use()  # the hall's camera lays the set out
    mask_at = HALL.hit(*MASK_AT, (0, FACE, 0), (0, 1, 0))
    VIEW.aim(mask_at + CHANGES, *MASK_SEEN, DISTANCE)
    lever_at = VIEW.hit(*LEVER_SEEN, (0, FACE - 0.02, 0), (0, 1, 0))
    hall = Hall(job, State(**state), close="pit", lever_at=lever_at)
    hall.objects["lever"].scale = (LEVER_SCALE,) * 3
    VIEW.use()
    light(hall.mask_at + (-0.5, -1.0, 0.9), (1, 0.62, 0.35), 40, 0.15)
    # The hall's right torch, up beyond the frame, picks out the lever's handle and plate so that
    # it reads beside the shining mask and is not lost in the pillar's shade.
    light(lever_at + vec(-0.35, -0.55, 0.5), (1, 0.66, 0.4), 80, 0.1, at=lever_at, cone=22)
    return hall


@picture("stairsroompit.jpg", scene=SCENE, emitters="stairsroom")
def stairsroompit(job):
    hall = pit(job)
    areas = job.areas(SCENE)
    VIEW.expect(hall.objects["mask"], areas[0])
    VIEW.expect(hall.objects["lever"], areas[2])
    background(job, BASE)


@picture("maskopenafar.jpg", scene=SCENE, kind="patch", base=BASE, emitters="stairsroom")
def maskopen(job):
    pit(job, mask_open=1.0, crystal=True)
    patch(job, "maskopenafar.jpg", BASE, job.rect(SCENE, "maskopenafar.jpg"), feather=10)


@picture("pitleveranim{1-6}.jpg", scene=SCENE, kind="clip", base=BASE, emitters="stairsroom")
def lever(job):
    """The lever from rest (frame 1) to pulled down (frame 6); played backward it returns."""
    for k in range(6):
        pit(job, lever=k / 5)
        name = f"pitleveranim{k + 1}.jpg"
        patch(job, name, BASE, job.rect(SCENE, name), feather=6)


@picture("nuggetdrop.png", scene=SCENE, kind="sprite")
def nugget(job):
    icon(job, "nuggetdrop.png", nugget_form(), (-30, 10, 20), 0.86, size=(56, 56))
