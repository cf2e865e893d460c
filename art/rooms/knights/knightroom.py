"""The knight hall seen whole: four knights on their plinths, the rune door between the rear pair,
and the small pictures of the arms each knight can hold and of the lit door."""

from knightset import EMPTY, STANDS, STATUES, SWORD_TURN, Hall, State, VIEW
from kit.blender import *
from kit.blender.materials import Graph

SCENE = "knightroom"


def inset(rect, left, top, right, bottom):
    """The part of `rect` left when each edge is moved in by so much."""
    x0, y0, x1, y1 = rect.box + (left, top, -right, -bottom)
    return Rect((x0 + x1) / 2, (y0 + y1) / 2, x1 - x0, y1 - y0)


# How each statue holds its arms as the hall sees them, within the hall's small pictures of them:
# (picture, inset, turn) for the sword and for the shield. As in the close-ups, each sword stands
# upright at the statue's right side, the fist at the belt and the point by the helm, and each
# shield faces forward on the left forearm before the flank. The braziers burn before the
# statues; a flame covers some 9 units either side of its point and rises about 25 above it, so
# each arm is kept where it reads past its flames: the front-right statue's shield rides high on
# its forearm, over its fire. The front-right statue has one picture for all it holds, the same
# whether it holds one or both: the sword on its left, the shield on its right.
AFAR = {
    "fl": (("knightflswordafar.jpg", (1.5, 1.5, 1.5, 1.5), SWORD_TURN),
           ("knightflshieldafar.jpg", (1.5, 1.5, 1.5, 1.5), (6, 0, 0))),
    "bl": (("knightblswordafar.jpg", (6, 1, 1, 1), SWORD_TURN),
           ("knightblshieldafar.jpg", (1.5, 1.5, 1.5, 1.5), (6, 0, 0))),
    "br": (("knightbrswordafar.jpg", (2, 1, 1.5, 1), (0, -5, 12)),
           ("knightbrshieldafar.jpg", (1.5, 1.5, 6, 1.5), (6, 0, 0))),
    "fr": (("knightfrswordshieldafar.jpg", (0.5, 1, 27, 1), SWORD_TURN),
           ("knightfrswordshieldafar.jpg", (20, 26, 1, 20), (6, 0, 0))),
}
# The arms stand well before the statues, the sword clear of the arm that holds it and the shield
# well before the hand behind it. The sword is broadened and its guard widened, so the gilt guard
# shows over the fist.
LOOK = {"ahead": (0.32, 0.4), "broad": 2.0, "guard_span": 1.2, "grip": 0.0,
        "hand": (-0.02, 0.2, 0.04), "bright": 0.5}
# The blade must stand out from what lies behind it: pale polished steel before the back-left
# statue's dark pillar and for the front-right statue, whose sword rises past its shadowed side
# wall; dark blued steel before the front-left's bright wall, and black for the back-right's small
# sword before the bright rear wall and its own grey plate.
BLADES = {"fl": "dark", "bl": "pale", "br": "black", "fr": "pale"}
# The back-right statue's sword is the hall's smallest picture: its blade is broader still, and
# turned nearly flat to the hall, so its blade shows its width and not its edge.
BROAD = {"br": 2.8}


def blade(kind):
    """Polished steel, paler than the armour, or blued steel, darker than it (or blacker)."""
    g = Graph()
    n = g.noise(60, 2, 0.5)
    if kind == "pale":
        return g.finish(g.ramp(n, (0.3, (0.62, 0.63, 0.66)), (0.7, (0.78, 0.79, 0.82))), (0.7, 0.7, 0.72),
                        n, 0.0005, 0.25, 0.4, 0.6)
    if kind == "black":
        return g.finish(g.ramp(n, (0.3, (0.008, 0.009, 0.012)), (0.7, (0.016, 0.018, 0.024))),
                        (0.012, 0.013, 0.017), n, 0.0005, 0.55, 0, 0.2)
    return g.finish(g.ramp(n, (0.3, (0.035, 0.04, 0.05)), (0.7, (0.06, 0.065, 0.08))), (0.05, 0.05, 0.06),
                    n, 0.0005, 0.45, 0, 0.25)


# The hall's small pictures of the arms are feathered only this far into the frame beneath: they
# are 20 to 48 units across, and the frame's usual feather would fade an arm to half of itself.
FEATHER = 3


def arm_lights(job):
    """A narrow warm spot from high over the camera on each statue's hands, where the arms it can
    hold are: the arms are what the player changes here, so they are what the light picks out.
    The frame is built with the same spots, so the statues are lit alike with arms and without."""
    for name in STATUES:
        rects = [job.rect(SCENE, picture) for picture, _, _ in AFAR[name]]
        x0 = min(r.box[0] for r in rects)
        y0 = min(r.box[1] for r in rects)
        x1 = max(r.box[2] for r in rects)
        y1 = max(r.box[3] for r in rects)
        depth = STANDS[name][1] - 0.35
        aim = VIEW.hit((x0 + x1) / 2, (y0 + y1) / 2, (0, depth, 0), (0, 1, 0))
        at = aim + (-0.35 * aim[0], -6.0, 3.4)
        light(at, (1, 0.8, 0.6), 1900 if depth < 12 else 2500, 0.25, aim, 9)


def hush_banners():
    """The banners take no touch: their wool is dimmed and greyed and their rods dulled, so that
    they sit back into the walls and the statues stand out before them."""
    dull = mat.plain(0.7)
    for ob in bpy.data.objects:
        if ob.type != "MESH":
            continue
        if ob.name.startswith("banner"):
            tint = ob.data.attributes["tint"].data
            c = np.empty(len(tint) * 3, "f")
            tint.foreach_get("vector", c)
            c = c.reshape(-1, 3)
            grey = c.mean(1, keepdims=True)
            c = (c + (grey - c) * 0.45) * 0.42
            tint.foreach_set("vector", c.astype("f").ravel())
        elif ob.name.startswith("rod"):
            ob.data.materials.clear()
            ob.data.materials.append(dull)
            tint = ob.data.attributes["tint"].data
            tint.foreach_set("vector", np.tile(np.array((0.16, 0.11, 0.05), "f"), len(tint)))


def hall(job, state):
    """The hall as the knight hall's own pictures see it."""
    VIEW.use()
    built = Hall(job, state, poses=poses)
    hush_banners()
    arm_lights(job)
    return built


def poses(job, name):
    sword, shield = (
        (inset(job.rect(SCENE, picture), *edges), turn) for picture, edges, turn in AFAR[name]
    )
    return sword, shield, dict(LOOK, blade=blade(BLADES[name]), broad=BROAD.get(name, LOOK["broad"]))


@picture("knightroom.jpg", scene=SCENE, emitters=True)
def knightroom(job):
    built = hall(job, EMPTY)
    for name, area in zip(("fl", "bl", None, "br", "fr"), job.areas(SCENE)):
        VIEW.expect(built.statues[name].knight if name else built.door_leaf, area)
    background(job, "knightroom.jpg")


def arms_patches(job, statue, pictures):
    """Each (picture, what it shows) of one statue, from one build of the hall with all its arms:
    the arms a picture does not show are hidden for it."""
    arms = hall(job, State(arms={statue: "sword shield"})).statues[statue].arms
    for name, shows in pictures:
        for kind, ob in arms.items():
            for o in [ob, *ob.children_recursive]:
                o.hide_render = kind not in shows
        VIEW.expect(arms[shows.split()[0]], job.rect(SCENE, name))
        patch(job, name, "knightroom.jpg", job.rect(SCENE, name), FEATHER)


@picture("knightflswordafar.jpg", "knightflshieldafar.jpg", scene=SCENE, emitters=True, kind="patch",
         base="knightroom.jpg")
def front_left(job):
    arms_patches(job, "fl", (("knightflswordafar.jpg", "sword"), ("knightflshieldafar.jpg", "shield")))


@picture("knightblswordafar.jpg", "knightblshieldafar.jpg", scene=SCENE, emitters=True, kind="patch",
         base="knightroom.jpg")
def back_left(job):
    arms_patches(job, "bl", (("knightblswordafar.jpg", "sword"), ("knightblshieldafar.jpg", "shield")))


@picture("knightbrswordafar.jpg", "knightbrshieldafar.jpg", scene=SCENE, emitters=True, kind="patch",
         base="knightroom.jpg")
def back_right(job):
    arms_patches(job, "br", (("knightbrswordafar.jpg", "sword"), ("knightbrshieldafar.jpg", "shield")))


@picture("knightfrswordshieldafar.jpg", "knightfrshieldafar.jpg", "knightfrswordafar.jpg",
         scene=SCENE, emitters=True, kind="patch", base="knightroom.jpg")
def front_right(job):
    arms_patches(job, "fr", (("knightfrswordshieldafar.jpg", "sword shield"),
                             ("knightfrshieldafar.jpg", "shield"), ("knightfrswordafar.jpg", "sword")))


@picture("knightdooractiveafar.jpg", scene=SCENE, emitters=True, kind="patch", base="knightroom.jpg")
def door_lit(job):
    hall(job, State(arms={}, lit=True))
    patch(job, "knightdooractiveafar.jpg", "knightroom.jpg", job.rect(SCENE, "knightdooractiveafar.jpg"))
