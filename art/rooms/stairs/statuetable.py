"""The statue room's right-hand side, nearer: the statue with its ball at the left, the net hanging
by its rope in the middle, and the table under the glowing symbols on the right.

The background shows the rope only down to where the shard cuts it; the net with the cage in it
is a sprite that falls, and the cage on the floor (in its net or freed of it) is a patch. The
scroll and the statue's empty hands are patches too, so the background has the table bare and
the ball in the hands."""

import bpy

from orbglow import glowing
from statueset import NET, NET_FOOT_Y, ROOM, Room, State, cage_form, hemp, net_bag
from statueroom import carve_statue
from kit.blender import *
from kit.blender.icon import icon
from kit.blender.output import grade, trace
from kit import files

SCENE = "stairsstatuetable"
BASE = "stairsstatuetable.jpg"
# Back in the doorway with a long lens, turned a little right: the ball, the net and the wall's
# figure land on their pictures, and the whole figure with its dots stays within its touch area.
VIEW = Camera((0.916, -1.37, 1.204), yaw=6.44, pitch=-2.49, focal=1551)
NET_TOP_Y = 114  # the screen height of the rope's cut: above it the rope stays, below it falls
HUNG = 0.95  # the bag's foot above the floor, as the room hangs it
EMPTY = dict(scroll=False)
SCROLL_IN = 0.26  # how far before the table's middle the scroll lies here
SCROLL_SCALE = 1.05
HAZE = 0.6


def cut_height(foot):
    """The rope's height where the shard cuts it."""
    lo, hi = 1.0, 6.0
    for _ in range(40):
        mid = (lo + hi) / 2
        lo, hi = (mid, hi) if VIEW.project(foot + (0, 0, mid))[1] > NET_TOP_Y else (lo, mid)
    return lo


def edge_place(z, y, x_seen):
    """The point at height z and depth y that this view sees at screen x `x_seen`."""
    lo, hi = -2.0, 6.0
    for _ in range(40):
        mid = (lo + hi) / 2
        lo, hi = (mid, hi) if VIEW.project(vec(mid, y, z))[0] < x_seen else (lo, mid)
    return vec(lo, y, z)


def fit_figure(area, fill=0.9):
    """The wall's figure, dots and all, drawn a little smaller about its middle so that it stands
    whole within its touch area: this view is nearer the wall than the room's."""
    parts = [bpy.data.objects["symbols"], bpy.data.objects["symbolsdim"]]
    pivot = group("wallfigure", *parts)
    middle = (world_points(pivot).min(0) + world_points(pivot).max(0)) / 2
    b = VIEW.bounds(pivot)
    s = fill * min(area.w / (b[2] - b[0]), area.h / (b[3] - b[1]))
    to = VIEW.hit(area.x, area.y, origin=middle, normal=(0, 1, 0))
    pivot.scale = (s,) * 3
    pivot.location = to - s * middle
    for _ in range(3):
        b = VIEW.bounds(pivot)
        seen = VIEW.hit(*(b[:2] + b[2:]) / 2, origin=middle, normal=(0, 1, 0))
        pivot.location = np.array(pivot.location) + to - seen
    return pivot


def rope(name, foot, z0, z1):
    return build(name, mat.plain(0.9), [(v, f, hemp(v)) for v, f, _ in
                                        [tube([(foot[0], foot[1], z0), (foot[0] + 0.01, foot[1], z1)], 0.011, 6)]])


def closeup(job, **state):
    """The set as this close-up sees it. The hanging net and its cage are left out (they are
    the falling sprite's); the rope hangs from the ceiling to the cut."""
    reset()
    VIEW.use()
    set_ = Room(job, State(**state))
    o = set_.objects
    carve_statue(o["statue"], cell=0.008, face_cell=0.004)
    for key in ("net", "hung", "ropeend"):
        if key in o:
            bpy.data.objects.remove(o.pop(key), do_unlink=True)
    fit_figure(job.areas(SCENE)[2])
    if "ball" in o:
        # No light thrown from here: the picture of the hands once the ball is gone is too small
        # to carry a glow on the robe about them.
        glowing(o["ball"], throw=0)
        # Nor does its glow light the robe: the empty hands' picture is too small to take it away.
        o["ball"].visible_diffuse = o["ball"].visible_glossy = False
        for m in o["ball"].data.materials:
            m.cycles.sample_as_light = False
        # As the room draws it, a shade smaller than the hollow of the carved hands, so that
        # their fingers close round it rather than cutting into it.
        o["ball"].scale = (0.85,) * 3
    # Seen from the side, the moon's shaft would veil the net: thinner air here.
    for ob in bpy.context.scene.objects:
        if ob.type == "LIGHT" and ob.get("haze"):
            ob["haze"] *= HAZE
    foot = ROOM.hit(NET[0], NET_FOOT_Y)
    rope("ropetop", foot, 6.2, cut_height(foot) - 0.02)
    if "scroll" in o:
        # Drawn toward the table's near edge, where this view's picture of it lies.
        top = set_.table_top
        o["scroll"].location = edge_place(top[2], top[1] - SCROLL_IN, job.rect(SCENE, "scrollpickup.jpg").x)
        o["scroll"].scale = (SCROLL_SCALE,) * 3
    return set_


@picture("stairsstatuetable.jpg", scene=SCENE)
def stairsstatuetable(job):
    set_ = closeup(job, **EMPTY)
    statue, net, symbols = job.areas(SCENE)[:3]
    VIEW.expect(set_.objects["statue"], statue)
    VIEW.expect(bpy.data.objects["wallfigure"], symbols)
    background(job, BASE)


@picture("scrollpickup.jpg", scene=SCENE, kind="patch", base=BASE)
def scroll(job):
    set_ = closeup(job)
    name = "scrollpickup.jpg"
    VIEW.expect(set_.objects["scroll"], job.rect(SCENE, name))
    patch(job, name, BASE, job.rect(SCENE, name), feather=8)


@picture("statueorbviewtaken.jpg", scene=SCENE, kind="patch", base=BASE)
def orb(job):
    """The statue's hands empty."""
    closeup(job, orb=False, **EMPTY)
    name = "statueorbviewtaken.jpg"
    patch(job, name, BASE, job.rect(SCENE, name), feather=6)


@picture("birdcagenetdroppedafar.jpg", "birdcagenetdroppedtakenafar.jpg", scene=SCENE,
         kind="patch", base=BASE)
def cage(job):
    """The cage fallen below the cut rope, still wrapped in the net, then freed of it."""
    for name, wrapped in (("birdcagenetdroppedafar.jpg", True), ("birdcagenetdroppedtakenafar.jpg", False)):
        set_ = closeup(job, net_cut=True, net_on_cage=wrapped, **EMPTY)
        VIEW.expect(set_.objects["cage"], job.rect(SCENE, name))
        patch(job, name, BASE, job.rect(SCENE, name), feather=10)


@picture("netdrop.png", scene=SCENE, kind="sprite", base=BASE)
def netdrop(job):
    """The net with the cage in it, hanging from the cut: rendered where it hangs, in the room's
    light, with the rest of the room unseen but still lighting and shading it."""
    set_ = closeup(job, **EMPTY)
    for ob in bpy.context.scene.objects:
        if ob.type == "MESH":
            ob.visible_camera = False
    foot = ROOM.hit(NET[0], NET_FOOT_Y)
    bottom = foot + (0, 0, HUNG)
    net = build("net", mat.plain(0.9), [(v, f, hemp(v)) for v, f, _ in net_bag(cut_height(foot) + 0.06 - bottom[2], 0.2, 0.52)])
    put(net, bottom)
    hung = put(cage_form(), bottom + (0, 0, 0.03), (0, 0, 20))
    name = "netdrop.png"
    r = job.rect(SCENE, name)
    VIEW.expect(net, r)
    VIEW.expect(hung, r)
    held_sprite(job, name, r)


def held_sprite(job, name, rect):
    """Renders `rect` of this view's frame on a clear ground and grades it as part of the whole
    frame, so the sprite sits on the background in the same light."""
    w, h = job.pixels(VIEW.size)
    x0, y0, x1, y1 = job.pixels(rect.box)
    c = trace(job, ["Image"], (x0, y0, x1, y1), samples=job.samples * 4, size=(w, h), clear_glass=True)["Image"]
    alpha = c[3].clip(0, 1)
    whole = np.zeros((3, h, w), "f")
    whole[:, y0:y1, x0:x1] = c[:3] / np.maximum(c[3], 1e-4)
    rgb = grade(whole, job.scale)[y0:y1, x0:x1]
    files.save(np.dstack([rgb, alpha * 255]), job.path(name))
    lap("sprite")


def shard_form(seed=3):
    """A sherd of a broken glazed pot: a curved piece of thin terracotta, dark glaze outside, with
    one long sharp broken edge along +y. About 0.09 across."""
    r = Rng(seed)
    R, t = 0.14, 0.006
    corners = np.array([(-0.045, -0.03), (-0.02, -0.045), (0.03, -0.035), (0.048, 0.0), (0.04, 0.035),
                        (0.0, 0.048), (-0.04, 0.03)]) + r.normal(0, 0.004, (7, 2))

    def field(p):
        x, y, z = p[..., 0], p[..., 1], p[..., 2]
        shell = abs(np.linalg.norm(p - (0, 0, -R), axis=-1) - R) - t
        inside = np.full(x.shape, -1.0)
        for (ax, ay), (bx, by) in zip(corners, np.roll(corners, -1, 0)):
            nx, ny = by - ay, ax - bx
            d = ((x - ax) * nx + (y - ay) * ny) / np.hypot(nx, ny)
            inside = np.maximum(inside, d)
        return np.maximum(shell, inside + 0.0015 * noise(p, 90, 2))

    def tint(v):
        # Outside, a dark glaze with a painted ochre band; inside and on the breaks, bare clay.
        glaze = np.clip((np.linalg.norm(v - (0, 0, -R), axis=-1) - R) / t, 0, 1)[:, None]
        band = step(0.004, 0.0015, abs(v[:, 1] + 0.6 * v[:, 0] - 0.006))[:, None]
        clay, dark, ochre = np.array((0.66, 0.32, 0.17)), np.array((0.09, 0.11, 0.16)), np.array((0.8, 0.56, 0.2))
        return (clay * (1 - glaze) + (dark * (1 - band) + ochre * band) * glaze).astype("f")

    form = sculpt(field, vec(-0.06, -0.06, -0.03), vec(0.06, 0.06, 0.02), 0.0015, tint)
    return build("shard", mat.plain(0.35, 0.2), [form])


@picture("potterysharduse.png", scene=SCENE, kind="sprite")
def shard(job):
    """The shard held to the rope; the game turns it a quarter clockwise, so its sharp edge, up
    here, saws across the rope."""
    icon(job, "potterysharduse.png", shard_form(), (-35, 0, 0), 0.9, size=(60, 60))
