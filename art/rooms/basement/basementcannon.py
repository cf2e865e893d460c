"""The old cannon close up, on its carriage on the basement floor. The near wheel is gone: the bare
axle end rests on two bricks and the barrel sags on its trunnions; the far wheel is a spoked iron
gear, like the one the player will find. Beside it the bear trap lies set. With the gear fitted the
barrel stands level; turned, it looks at the bricked-up door, its fuse toward us."""

from basementset import Hub, State, VIEW, cannon_model, gear
from closeups import brick, paste, patch_over, quiet_glow, trap_closing
from kit import files
from kit.blender import *
from kit.emitters import emitters

SCENE = "basementcannon"
BASE = "basementcannon.jpg"
EMPTY = dict(trap_by_cannon=False, bow_by_door=False)
FUSE = (403, 272)  # the fuse's tip when the cannon is turned
CENTRE = (561, 282)
WIDTH = 400  # muzzle to breech on screen, before the cannon is turned
YAW = -4  # the barrel's heading before it is turned
SAG, LEVEL = -9, 16  # the barrel's elevation without and with its wheel
FUSE_LOCAL = vec(-0.5, 0.0, 0.2)  # the fuse's tip on the barrel (the touch hole is under it)
MUZZLE_LOCAL = vec(0.74, 0, 0)

_room = {}


def room(job):
    """Where the room's cannon stands and how big it is, and the heading that aims it at the door."""
    if not _room:
        reset()
        VIEW.use()
        hub = Hub(job, State(**EMPTY))
        bpy.context.view_layer.update()
        ob = hub.objects["cannon"]
        at = vec(*ob.matrix_world.translation)
        door = hub.back.world(hub.door_arch.mid, 0.8)
        d = door - at
        _room.update(at=at, scale=ob.scale[0], aim=np.degrees(np.arctan2(d[1], d[0])))
    return _room


def pose(r, yaw, elev, local):
    """A point of the barrel in the world, for a heading and an elevation."""
    p = turn(y=-elev) @ local
    return r["at"] + r["scale"] * (turn(z=yaw) @ p)


def camera(job):
    r = room(job)
    fuse = pose(r, r["aim"], LEVEL, FUSE_LOCAL)
    # A search over heading, distance and tilt: the turned fuse on its mark, and the barrel as
    # wide on screen as the touch area wants.
    muzzle, breech = pose(r, YAW, SAG, MUZZLE_LOCAL), pose(r, YAW, SAG, vec(-0.74, 0, 0))

    def miss(yaw, d, pitch):
        c = Camera((0, 0, 0), yaw, pitch, 760).aim(r["at"], *CENTRE, d)
        if ((fuse - c.pos) @ c.rot)[2] > -0.2:
            return np.inf
        width = abs(c.project(muzzle)[0] - c.project(breech)[0])
        return np.abs(c.project(fuse) - FUSE).max() + 0.3 * abs(width - WIDTH)

    best = min(((y, d, p) for y in range(-80, 81, 3) for d in np.linspace(0.8, 5, 29) for p in range(-34, -5, 3)),
               key=lambda t: miss(*t))
    print("KIT cannon camera", best, miss(*best))
    yaw, d, pitch = best
    return Camera((0, 0, 0), yaw, pitch, 760).frame(r["at"], CENTRE, fuse, FUSE, d)


class Cannon:
    def __init__(self, job, wheel=False, turned=0.0, trap=None, brick_on=False, ball=None, torch_=False):
        r = room(job)
        reset()
        self.view = view = camera(job).use()
        hub = Hub(job, State(**EMPTY))
        gone = hub.objects["cannon"]  # the room's own cannon: built anew here, posed
        for o in [*gone.children_recursive, gone]:
            bpy.data.objects.remove(o)
        # The gear train on the wall behind is not seen from here: whole before the chandelier
        # comes down and wrecked after, and this view has one picture for both.
        for o in [*hub.gears.children_recursive, hub.gears]:
            bpy.data.objects.remove(o)
        for o in list(bpy.context.scene.objects):
            if o.type == "LIGHT" and np.linalg.norm(vec(*o.location) - r["at"]) < 1.8:
                bpy.data.objects.remove(o)  # the room's lamp over the gears: a hot spot this close
                continue
            if o.name.startswith("ball"):  # the heap of balls: not for the taking, so not in view
                bpy.data.objects.remove(o)
        self.r = r
        yaw = YAW + (r["aim"] - YAW) * turned
        elev = LEVEL if wheel else SAG
        can, body = cannon_model((wheel, True))
        parts = [can]
        if not wheel:
            for k in range(2):
                parts.append(build("propbrick", mat.stone(), [moved(stone((0.26, 0.13, 0.1), 300 + k, 0.02, 0.6, 3, 0.01)[:2] + ((0.4, 0.2, 0.12),),
                                                                    (0, -0.3, -0.37 + 0.1 * k), (0, 0, 8 * k))]))
        whole = put(group("cannonall", *parts), r["at"], (0, 0, yaw), r["scale"])
        for o in can.children:
            if o.name.startswith(("barrel", "bore")):
                o.rotation_euler = (0, np.radians(-elev), 0)
        fuse = build("fuse", mat.plain(0.8), [tube(spline([(-0.5, 0, 0.12), (-0.5, 0, 0.16), (-0.51, 0.01, 0.185), FUSE_LOCAL]),
                                                   (0.016, 0.014, 0.012), 8, tint=(0.62, 0.48, 0.3))])
        fuse.parent = body
        self.whole, self.yaw, self.elev = whole, yaw, elev
        area = job.rect(SCENE, "cannonwheelplaced.jpg")
        view.expect(whole, area)
        print("KIT aim", round(r["aim"]), "muzzle at", view.project(pose(r, yaw, elev, MUZZLE_LOCAL)).round(),
              "fuse at", view.project(pose(r, yaw, elev, FUSE_LOCAL)).round())
        if trap is not None:
            t = trap_closing(trap, 0.35, chain_=False)
            put(t, view.hit(290, 460), (24, 0, 4))
            # turned about its own up first, then tipped toward us on the uneven flags, so that
            # the jaws read from this height; its chain runs off under the carriage
            t.rotation_mode = "ZXY"
            rect = job.rect(SCENE, "beartrap.jpg")
            view.fit(t, rect.grown(-16), 0.97)
            view.expect(t, rect)
            if brick_on:
                b = brick()
                b.parent = t
                b.location, b.rotation_euler, b.scale = (0, 0, 0.075), (0, 0, np.radians(70)), (0.55,) * 3
        if ball is not None:
            b = build("ball", mat.iron(0.4), [sculpt(lambda p: egg(p, (0, 0, 0), (0.05,) * 3), (-0.06,) * 3, (0.06,) * 3, 0.006)])
            put(b, pose(r, yaw, elev, MUZZLE_LOCAL + (ball, 0, 0)), (0, 0, 0), r["scale"])
        if torch_:
            t = torch(14)
            plane = dict(origin=pose(r, yaw, elev, FUSE_LOCAL) - (0, 0.25, 0), normal=(0, 1, 0))
            # Its head where the room burns the torch's flame.
            flame = emitters(job, SCENE, "fireE1")[0].centre
            put(t, view.hit(*flame, **plane), (0, -38, 0), 0.9)
            quiet_glow(t)
            for o in t.children_recursive:
                if o.type == "LIGHT":
                    o.data.energy = 0  # its fire is the game's own flame; its light would show the patch
        self.lights()

    def lights(self):
        at = self.r["at"]
        light(at + (-1.2, -1.4, 1.6), (1, 0.72, 0.46), 60, 0.4)
        light(at + (1.4, -0.6, 0.9), (0.45, 0.6, 1), 18, 0.5)
        light(at + (0.2, 1.2, 1.6), (1, 0.6, 0.3), 8, 0.6)
        light(self.view.hit(290, 430) + (0.3, -0.5, 0.9), (1, 0.78, 0.55), 14, 0.3)  # on the trap


def cut(job, name, **kw):
    Cannon(job, **kw)
    patch(job, name, BASE, job.rect(SCENE, name))


@picture("basementcannon.jpg", scene=SCENE, emitters=True)
def cannon(job):
    Cannon(job)
    background(job, BASE)


@picture("beartrap.jpg", "beartrapanim{1-6}.jpg", scene=SCENE, emitters=True, kind="patch", base="basementcannon.jpg")
def trap(job):
    cut(job, "beartrap.jpg", trap=0.0)
    for k, shut in enumerate((0.0, 0.25, 0.55, 0.8, 0.95, 1.0), 1):
        cut(job, f"beartrapanim{k}.jpg", trap=shut, brick_on=True)


@picture("cannonwheelplaced.jpg", "cannonturnanim{1-4}.jpg", scene=SCENE, emitters=True, kind="patch", base="basementcannon.jpg")
def cannon_states(job):
    cut(job, "cannonwheelplaced.jpg", wheel=True)
    for k in range(1, 5):
        cut(job, f"cannonturnanim{k}.jpg", wheel=True, turned=k / 4)


@picture("canonloadnowheelanim{1-4}.jpg", scene=SCENE, emitters=True, kind="clip", base="basementcannon.jpg")
def loading(job):
    """The ball rolled into the sagging barrel's mouth, and gone inside."""
    for k, d in enumerate((0.17, 0.12, 0.06, -0.3), 1):
        cut(job, f"canonloadnowheelanim{k}.jpg", ball=d)


@picture("canonloadwheelanim{1-5}.jpg", scene=SCENE, emitters=True, kind="clip", base="basementcannon.jpg")
def loading_wheeled(job):
    """Over the wheeled cannon's picture, which stays beneath the clip."""
    base = files.load(job.path(BASE))[..., :3]
    beneath = paste(job, base, "cannonwheelplaced.jpg", job.rect(SCENE, "cannonwheelplaced.jpg"))
    for k, d in enumerate((0.15, 0.11, 0.07, 0.03, -0.3), 1):
        name = f"canonloadwheelanim{k}.jpg"
        Cannon(job, wheel=True, ball=d)
        patch_over(job, name, BASE, job.rect(SCENE, name), beneath)


@picture("cannontorchuse.jpg", scene=SCENE, emitters=True, kind="patch", base="basementcannon.jpg")
def torch_use(job):
    """Over the turned cannon's last frame, which the game keeps showing beneath it."""
    base = files.load(job.path(BASE))[..., :3]
    beneath = paste(job, base, "cannonturnanim4.jpg", job.rect(SCENE, "cannonturnanim4.jpg"))
    Cannon(job, wheel=True, turned=1.0, torch_=True)
    patch_over(job, "cannontorchuse.jpg", BASE, job.rect(SCENE, "cannontorchuse.jpg"), beneath)


@picture("beartrapbrick.png", scene=SCENE, emitters=True, kind="sprite")
def falling_brick(job):
    """The brick as it falls onto the trap, seen from the close-up's height, on a clear ground."""
    reset()
    size = (112, 96)  # twice its 56 x 48: the game turns it as it falls, so the layout gives a turned box
    view = Camera((0, 0, 0), 0, -25, 600, size=size).aim(vec(0, 0, 0), size[0] / 2, size[1] / 2, 1.2).use()
    b = put(brick(), (0, 0, 0), (0, 0, 4))
    view.fit(b, Rect(size[0] / 2, size[1] / 2, *size), 0.92)
    icon_rig()
    sprite(job, "beartrapbrick.png")
