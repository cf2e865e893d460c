"""The basement seen whole, and from afar what the player has done in it."""

from basementdoor import lit_glass
from basementgears import jam_trap
from basementset import Hub, State, VIEW, gear_form, bricks
from coalbed import coal_bed
from kit import files
from kit.blender import *

SCENE = "basement"
BASE = "basement.jpg"
# What the room's picture holds: nothing that an overlay adds (the trap, the bow).
EMPTY = dict(trap_by_cannon=False, bow_by_door=False)
# The chandelier comes down only once the lantern is lit and the trap jams the gears.
SHOOTING = dict(EMPTY, lantern=True, trap_in_gears=True)
# The lantern's light is drawn only within its own picture: overlays away from the door leave it out,
# so that they agree with the room's picture around them.
FALLEN = dict(EMPTY, trap_in_gears=True, fallen=True)
PANE_GLOW = 0.5  # the lit lantern's glass glow, against the door close-up's
LANTERN_EDGE = (612, 642)  # the lantern's light fades out here: the bow by the door stays unlit


# The room as its close-ups show it: the cannon's muzzle to the right, the anvil right of the
# hearth, the oil pipe by the door.
AS_CLOSE = dict(cannon_right=True, anvil_right=True, pipe=True)


def hub(job, **state):
    """The room in a state. The trap in the gears is the one the gears' close-up shows, shut on
    the big gear's left teeth; its chain to the wall peg is lost in the gloom from here."""
    reset()
    VIEW.use()
    jammed = state.pop("trap_in_gears", False)
    set_ = Hub(job, State(**AS_CLOSE, **state))
    # The hearth holds the coals its close-ups show, lump for lump. The ball and chain in them is
    # not drawn from here: the room has no picture to take it away again, and behind the hearth's
    # lip it would be a speck.
    forge = set_.objects["forge"]
    for o in list(forge.children_recursive):
        if o.name.startswith("coals") and o.type == "MESH":
            bpy.data.objects.remove(o)
    coal_bed().matrix_world = forge.matrix_world
    if state.get("lantern"):
        # The lit lantern the door's close-up shows: clear panes, the candle's flame inside. From
        # here the glow lining the glass is kept low, under the room's brighter grade, so that the
        # flame stands out in it rather than the whole pane burning white.
        for o in lit_glass(set_.objects["lantern"]).children:
            if o.name.startswith("glow"):
                o.visible_transmission = False  # it lights the wall, but is not seen through the glass
            elif o.name.startswith("emberpane"):
                tint = o.data.attributes["tint"].data
                v = np.empty(len(tint) * 3, "f")
                tint.foreach_get("vector", v)
                tint.foreach_set("vector", v * PANE_GLOW)
    if jammed:
        t = jam_trap(set_)
        # The trap's own grey steel, as the gears' close-up shows it, and a narrow warm light on
        # the jaws, so that the trap reads where it bites.
        jaws = np.array(t.matrix_world.translation)
        light(set_.gear_centre + (-0.2, -0.9, 0.3), (1, 0.7, 0.45), 12, 0.15)
        light(jaws + (-0.5, -1.1, 0.6), (1, 0.72, 0.45), 30, 0.05, jaws, 10)
        VIEW.expect(t, job.rect(SCENE, "beartrapusedafar.jpg"))
        set_.objects["jam"] = t
    return set_


def cut(job, name, **state):
    hub(job, **state)
    patch(job, name, BASE, job.rect(SCENE, name))


@picture("basement.jpg", scene=SCENE)
def basement(job):
    set_ = hub(job, **EMPTY)
    VIEW.expect(set_.objects["pedestal"], set_.pedestal_area)
    VIEW.expect(set_.objects["forge"], set_.forge_area)
    background(job, BASE)


def lantern(job):
    name = "bmentlanternlitafar.jpg"
    cut(job, name, **dict(EMPTY, lantern=True))
    rect = job.rect(SCENE, name)
    x0, y0, x1, y1 = job.pixels(rect.box)
    lit, under = files.load(job.path(name)), files.load(job.path(BASE))[y0:y1, x0:x1]
    x = (np.arange(x1 - x0) / job.scale + rect.box[0])[None, :, None]
    fade = step(*LANTERN_EDGE, x)
    files.save(lit + (under - lit) * fade, job.path(name))


def gears(job):
    for f in range(7):
        cut(job, f"bmentgearafaranim{f + 1}.jpg", **dict(EMPTY, gear_frame=f))


def bow(job):
    """The trap by the cannon has a picture of its own (basementtrap)."""
    cut(job, "bowpickupafar.jpg", **dict(EMPTY, bow_by_door=True))


def chandelier(job):
    for k, drop in enumerate((0.06, 0.2, 0.38, 0.58, 0.8, 1.0)):
        cut(job, f"chandelieranim{k + 1}.jpg", **dict(EMPTY, trap_in_gears=True, drop=drop))
    cut(job, "chandelieranim7.jpg", **FALLEN)
    cut(job, "bmentchandfallenafar.jpg", **FALLEN)


def door(job):
    cut(job, "basementdoordestroyafar.jpg",
        **dict(SHOOTING, fallen=True, wheel=True, turned=True, door_broken=True))


def shot_frame(job, name, **state):
    """A frame of the shot: the bow and the arrow as the lit room lights them, laid by their own
    silhouette over what the game shows beneath (the room's picture with the lit lantern's), so
    that the lantern's and the trap's light on the walls and floor does not come with them."""
    set_ = hub(job, **state)
    rect = job.rect(SCENE, name)
    patch(job, name, BASE, rect)
    shot = [set_.objects[k] for k in ("held", "nocked", "arrow") if k in set_.objects]
    keep = {o.name for o in shot} | {c.name for o in shot for c in o.children_recursive}
    for o in bpy.context.scene.objects:
        if o.type == "MESH" and o.name not in keep:
            o.is_holdout = True
    x0, y0, x1, y1 = job.pixels(rect.box)
    h, w = files.load(job.path(BASE)).shape[:2]
    cover = trace(job, ["Image"], (x0, y0, x1, y1), samples=24, size=(w, h))["Image"][3]
    cover = cover.clip(0, 1)[..., None]
    beneath = files.load(job.path(BASE))[..., :3].copy()
    glow = job.rect(SCENE, "bmentlanternlitafar.jpg")
    g0, g1, g2, g3 = job.pixels(glow.box)
    beneath[g1:g3, g0:g2] = files.load(job.path("bmentlanternlitafar.jpg"))[..., :3]
    under = beneath[y0:y1, x0:x1]
    drawn = files.load(job.path(name))[..., :3]
    files.save(under + (drawn - under) * cover, job.path(name))


def arrow_flight(job):
    shot_frame(job, "bowarrowanim1.jpg", **dict(SHOOTING, held_bow=1))
    shot_frame(job, "bowarrowanim2.jpg", **dict(SHOOTING, held_bow=2))
    for k in range(3, 12):
        shot_frame(job, f"bowarrowanim{k}.jpg", **dict(SHOOTING, held_bow=2, arrow=k))


@picture("bmentlanternlitafar.jpg", scene=SCENE, kind="patch", base="basement.jpg")
def lantern_lit(job):
    lantern(job)


@picture("bmentgearafaranim{1-7}.jpg", "bowpickupafar.jpg", "basementdoordestroyafar.jpg",
         "bowarrowanim{1-11}.jpg", scene=SCENE, kind="patch", base="basement.jpg")
def afar(job):
    """What is drawn over the room's picture away from the trap in the gears, in one run."""
    for make in (gears, bow, door, arrow_flight):
        make(job)


@picture("beartrapusedafar.jpg", "chandelieranim{1-7}.jpg", "bmentchandfallenafar.jpg",
         scene=SCENE, kind="patch", base="basement.jpg")
def jammed(job):
    """The trap in the gears, and the chandelier coming down over it."""
    cut(job, "beartrapusedafar.jpg", **dict(EMPTY, trap_in_gears=True))
    chandelier(job)


@picture("cannonwheelafar.jpg", "cannonturnedafar.jpg", scene=SCENE, kind="patch", base="basement.jpg")
def cannon(job):
    """The cannon's pictures reach up over the gears, and the trap in them."""
    cut(job, "cannonwheelafar.jpg", **dict(FALLEN, wheel=True))
    cut(job, "cannonturnedafar.jpg", **dict(FALLEN, wheel=True, turned=True))
