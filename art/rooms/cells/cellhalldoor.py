"""The hall door close up: the way out of the cells. Right of it a lever and a set of gears whose
big gear plainly lacks its chain; with the chain fitted, the lever winds it and the door's two
leaves swing away into the knight hall."""

from dataclasses import replace

from hallset import DOOR_VIEW, Hall, State
from kit import files
from kit.blender import *
from kit.blender.overlay import paste, patch_over

SCENE = "cellhalldoor"
BASE = "cellhalldoor.jpg"


def door_set(job, state=State()):
    DOOR_VIEW.use()
    return Hall(job, state, door_view=True)


def cellhalldoor(job):
    door_set(job)
    background(job, BASE)


def leverdown(job):
    hall = door_set(job, State(lever_down=True))
    rect = job.rect(SCENE, "hallswitchon.jpg")
    DOOR_VIEW.expect(hall.objects["lever"], rect)
    patch(job, "hallswitchon.jpg", BASE, rect)


def glow(job):
    door_set(job, State(torch_boost=1.5))
    patch(
        job,
        "cellhalldoortorchglow.jpg",
        BASE,
        job.rect(SCENE, "cellhalldoortorchglow.jpg"),
        feather=36,
    )


def lever_down_frame(job):
    """What the game shows while the lever is down: the background with the lever-down picture
    over it. The clips that play then fade into this, not into the lever still up."""
    base = files.load(job.path(BASE))[..., :3]
    return paste(job, base, "hallswitchon.jpg", job.rect(SCENE, "hallswitchon.jpg"))


def turn_gears(hall, teeth):
    big, small = hall.objects["gears"]
    big.rotation_euler.y = np.radians(360 / 16 * teeth)
    small.rotation_euler.y = np.radians(-360 / 9 * teeth + 10)


def gears(job):
    """Pulled without the chain, the lever spins the bare gears a turn's part and lets them run
    back: frames 1 to 10 forward (the room plays them back down to 1), and 11 at rest."""
    hall = door_set(job, State(lever_down=True))
    rect = job.rect(SCENE, "hallgearanim1.jpg")
    DOOR_VIEW.expect(hall.objects["gears"][0], rect)
    for k in range(1, 12):
        turn_gears(hall, 0.45 * (k - 1) if k <= 10 else 0.2)
        # The gear nearly fills its picture: a short fade keeps its turning teeth whole.
        patch(job, f"hallgearanim{k}.jpg", BASE, rect, feather=7)


def chaingears(job):
    """The chain on the gears, the lever still up; then, the lever down, the gears wind the chain
    in, link by link."""
    rect = job.rect(SCENE, "chainongears.jpg")
    hall = door_set(job, State(chain_on=True))
    DOOR_VIEW.expect(hall.objects["chain"], rect)
    patch(job, "chainongears.jpg", BASE, rect, feather=8)
    reset()
    hall = door_set(job, State(chain_on=True, lever_down=True))
    beneath = lever_down_frame(job)
    for k in range(1, 11):
        turn_gears(hall, 0.5 * k)
        bpy.data.objects.remove(hall.objects["chain"])
        hall.objects["chain"] = hall.gear_chain(0.5 * k)
        patch_over(job, f"chaingearsanim{k}.jpg", BASE, rect, beneath, feather=8)


def opening(job):
    """The two leaves swing away into the hall, easing out; the lever stays down, the chain wound
    (the last of its frames)."""
    rect = job.rect(SCENE, "halldooranim1.jpg")
    hall = door_set(job, State(chain_on=True, lever_down=True, gears=5))
    base_yaw = [leaf.rotation_euler.z for leaf in hall.leaves]
    beneath = lever_down_frame(job)
    for k in range(1, 8):
        swing = np.radians(hall.swing_of((k - 1) / 6))
        for leaf, yaw, side in zip(hall.leaves, base_yaw, (1, -1)):
            leaf.rotation_euler.z = yaw + side * swing
        bpy.context.view_layer.update()
        for leaf in hall.leaves:
            DOOR_VIEW.expect(leaf, rect)
        patch_over(job, f"halldooranim{k}.jpg", BASE, rect, beneath)


@picture(
    "cellhalldoor.jpg",
    "hallswitchon.jpg",
    "cellhalldoortorchglow.jpg",
    "hallgearanim{1-11}.jpg",
    "chainongears.jpg",
    "chaingearsanim{1-10}.jpg",
    "halldooranim{1-7}.jpg",
    scene=SCENE, emitters=["cellhall", "cellhalldoor"],
    kind="background",
)
def door_pictures(job):
    """The hall door, the lever down, the glow and the three clips, in one run."""
    cellhalldoor(job)
    reset()
    leverdown(job)
    reset()
    glow(job)
    reset()
    gears(job)
    reset()
    chaingears(job)
    reset()
    opening(job)
