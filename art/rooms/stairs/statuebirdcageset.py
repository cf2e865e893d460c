"""The bird cage fallen in the statue room, near to: the room's own cage on the floor below the cut
rope, now with the lock on its front that its close-ups show. The lock is a round iron drum whose
face is cut with three hooked holes, the shapes of the three talons laid flat; opened, the face
swings out on its left hinge onto a small casket inside, and the casket's lid lifts on the crystal.

Built on the statue room's set (statueset.Room) with the cage of the table's view swapped for
this one, so the floor, the wall and the light are the room's."""

import bpy

from kit.blender import *

from rooms.forge.stairsforgesymbols import talons
from stairsset import crystal_material
from statueset import NET, NET_FOOT_Y, ROOM, Room, State, cage_form, hemp, net_bag

CAGE_R, CAGE_H = 0.15, 0.27  # as statueset.cage_form builds it
LOCK_R = 0.07  # the drum's radius
LOCK_D = 0.05  # its depth, front to back
LOCK_Z = 0.2  # its middle's height on the cage
FACE_R = LOCK_R * 0.84  # the face plate inside the drum's rim
FACE_T = 0.008
TALON_SCALE = 0.42  # the talons as they lie in the face
TALON_TURN = 60  # their turn in the face's plane, as the icon shows them
OPEN = (0.0, 38.0, 74.0, 104.0)  # the face's swing on its hinge over the clip, degrees
MOON = (0.6, 0.72, 1.0)


def claw_paths():
    """The three talons' centre lines and radii in the face's plane (x right, z up), as they lie
    in the holes; the same hooks as the forge's talons, scaled and turned."""
    paths = []
    for a in (-28, 0, 28):
        hook = spline([(-0.06, 0, 0), (0.0, 0, 0.004), (0.05, 0.012, 0.006), (0.085, 0.04, 0.004),
                       (0.098, 0.075, 0)], 30)
        p = hook @ turn(z=a + TALON_TURN).T * TALON_SCALE
        t = np.linspace(0, 1, 30)
        r = (0.017 * (1 - t) ** 0.8 + 0.0012) * TALON_SCALE
        paths.append((np.c_[p[:, 0], np.zeros(len(p)), p[:, 1]], r, t))
    return paths


def talon_offset():
    """Where the talons' root band lands, so the fan sits in the middle of the face."""
    pts = np.vstack([p for p, _, _ in claw_paths()])
    return -(pts.min(0) + pts.max(0)) / 2


def face_form():
    """The lock's face plate: an iron disc facing -y, its front at y = 0, its middle at the origin,
    with a raised boss ring and the three hooked holes. The holes begin clear of the talons'
    roots, so they are three, not one."""
    off = talon_offset()
    paths = claw_paths()

    def field(p):
        x, y, z = p[..., 0], p[..., 1], p[..., 2]
        r = np.hypot(x, z)
        disc = np.maximum(r - FACE_R, np.maximum(-y, y - FACE_T))
        bead = np.maximum(abs(r - FACE_R * 0.9) - 0.0022, abs(y + 0.0006) - 0.0018)
        body = melt(0.0015, disc, bead)
        holes = None
        for path, rad, t in paths:
            q = path + off
            keep = t > 0.42
            d = np.full(x.shape, 1.0)
            for a, b, rr in zip(q[keep][:-1], q[keep][1:], rad[keep]):
                d = np.minimum(d, rod(p, a, b, rr * 1.18 + 0.0012))
            holes = d if holes is None else np.minimum(holes, d)
        body = carve(0.0008, body, holes)
        return body + 0.00025 * noise(p, 300, 2)

    def tint(v):
        return np.outer(0.62 + 0.1 * noise(v, 60, 2), (0.9, 0.93, 1.0)).astype("f")

    m = FACE_R + 0.004
    return sculpt(field, vec(-m, -0.006, -m), vec(m, FACE_T + 0.004, m), 0.0007, tint)


def drum_form():
    """The drum the face closes: a rim ring and a back plate, hollow, facing -y; its front at y =
    0, its middle at the origin. With two straps that clasp it to the cage's bars and the
    hinge's knuckles on the left."""
    R, D = LOCK_R, LOCK_D

    def field(p):
        x, y, z = p[..., 0], p[..., 1], p[..., 2]
        r = np.hypot(x, z)
        shell = np.maximum(r - R, np.maximum(-y, y - D))
        hollow = np.maximum(r - FACE_R, np.maximum(-y - 0.01, y - (D - 0.006)))
        body = carve(0.002, shell, hollow)
        lip = np.maximum(abs(r - R * 0.97) - 0.004, abs(y + 0.002) - 0.003)
        body = melt(0.002, body, lip)
        for s in (-1, 1):  # the rivets round the rim
            for k in range(10):
                a = k * np.pi / 5 + 0.3
                c = vec(R * 0.93 * np.cos(a), -0.003, R * 0.93 * np.sin(a))
                body = melt(0.001, body, np.linalg.norm(p - c, axis=-1) - 0.0032) if s > 0 else body
        return body + 0.0003 * noise(p, 200, 2)

    def tint(v):
        return np.outer(0.4 + 0.12 * noise(v, 40, 2), (0.92, 0.9, 0.9)).astype("f")

    m = R + 0.008
    parts = [sculpt(field, vec(-m, -0.01, -m), vec(m, D + 0.004, m), 0.0009, tint)]
    for z in (-0.045, 0.045):
        parts.append(moved(box((2 * R + 0.04, 0.006, 0.012), 0.002, 0.4), (0, D + 0.003, z)))
    for z in (-0.03, 0.0, 0.03):
        parts.append(moved(tube([(0, 0, -0.008), (0, 0, 0.008)], 0.005, 10), (-FACE_R - 0.002, -0.004, z)))
    return parts


def casket(open_=False, crystal=False):
    """The little casket in the drum: dark oak bound in brass, lined with red velvet; the lid hinged
    at the back lifts on the crystal lying in the velvet. Its foot's middle at the origin,
    facing -y."""
    W, Dp, H = 0.07, 0.04, 0.026
    parts = []
    wall = 0.004
    walls = [moved(box((W, wall, H), 0.001), (0, -Dp / 2 + wall / 2, H / 2)),
             moved(box((W, wall, H), 0.001), (0, Dp / 2 - wall / 2, H / 2)),
             moved(box((wall, Dp, H), 0.001), (-W / 2 + wall / 2, 0, H / 2)),
             moved(box((wall, Dp, H), 0.001), (W / 2 - wall / 2, 0, H / 2)),
             moved(box((W, Dp, wall), 0.001), (0, 0, wall / 2))]
    parts.append(build("casketwood", mat.plain(0.55, 0.3),
                       [(v, f, np.tile(np.array((0.22, 0.11, 0.05), "f"), (len(v), 1))) for v, f, _ in walls]))
    bands = [moved(box((W + 0.002, 0.002, 0.004), 0.0008), (0, -Dp / 2 - 0.001, z)) for z in (0.004, H - 0.004)]
    bands.append(moved(box((0.012, 0.003, 0.012), 0.001), (0, -Dp / 2 - 0.0015, H - 0.004)))  # the hasp
    parts.append(build("casketbrass", mat.brass(), bands))
    velvet = sculpt(lambda q: np.maximum(np.maximum(abs(q[..., 0]) - (W / 2 - wall), abs(q[..., 1]) - (Dp / 2 - wall)),
                                         q[..., 2] - (H * 0.62 - 0.01 * (1 - ((q[..., 0] / (W / 2)) ** 2))
                                                      * (1 - (q[..., 1] / (Dp / 2)) ** 2)) ) + 0.0002 * noise(q, 400, 2),
                    vec(-W / 2, -Dp / 2, 0), vec(W / 2, Dp / 2, H * 0.7), 0.0008,
                    lambda v: np.tile(np.array((0.6, 0.04, 0.06), "f"), (len(v), 1)))
    parts.append(build("velvet", mat.plain(0.95, 0.1), [velvet]))
    lid_forms = [moved(box((W + 0.002, Dp + 0.002, 0.005), 0.0012), (0, -Dp / 2, 0.0025)),
                 moved(box((W * 0.7, Dp * 0.6, 0.003), 0.0012), (0, -Dp / 2, 0.006))]
    lid = build("casketlid", mat.plain(0.55, 0.3),
                [(v, f, np.tile(np.array((0.24, 0.12, 0.055), "f"), (len(v), 1))) for v, f, _ in lid_forms])
    hinge = group("lidhinge", lid)
    # Opened, the lid leans back past upright, its inside to the light and to us.
    put(hinge, (0, Dp / 2, H), (-118 if open_ else 0, 0, 0))
    parts.append(hinge)
    if crystal:
        gem = sculpt(lambda q: egg(q, vec(0, 0, 0), (0.021, 0.013, 0.016)), vec(-0.03, -0.02, -0.02),
                     vec(0.03, 0.02, 0.02), 0.0012)
        parts.append(put(build("crystal", crystal_material(), [gem]), (0, -0.002, H * 0.62), (-30, 0, 8)))
    return group("casket", *parts)


def talons_form():
    """The talons as the forge gives them, their horn a little rougher in the cage's cold light."""
    return talons(finish=(0.45, 0.25))


class Cage:
    """The statue room's set with the close-up's cage on its floor. `face` is the lock face's
    swing in degrees; `casket` is None (shut), "open" or "crystal"."""

    def __init__(self, job, net=True, face=0.0, casket_state=None, talons=False):
        self.room = Room(job, State(net_cut=True, net_on_cage=False, scroll=False))
        o = self.room.objects
        bpy.data.objects.remove(o.pop("cage"), do_unlink=True)
        # The table stands at the cage's right, too near this view: it would wall off the frame.
        table = bpy.data.objects["table"]
        for ob in [table, *table.children_recursive]:
            bpy.data.objects.remove(ob, do_unlink=True)
        n = ROOM.hit(NET[0], NET_FOOT_Y)
        self.foot = n
        cage = cage_form()
        put(cage, n)
        self.cage = cage
        # The lock on the cage's front, toward the room.
        front = n + vec(0, -CAGE_R - 0.006 - LOCK_D, LOCK_Z)
        self.lock_at = front
        drum = build("drum", mat.iron(0.55), drum_form())
        put(drum, front)
        self.drum = drum
        face_ob = build("face", mat.brass(), [face_form()])
        hinge = group("facehinge", face_ob)
        face_ob.location = (FACE_R + 0.001, 0, 0)
        put(hinge, front + vec(-FACE_R - 0.001, -0.0005, 0), (0, 0, -face))
        self.face = face_ob
        if casket_state is not None or face > 0:
            c = casket(casket_state in ("open", "crystal"), casket_state == "crystal")
            put(c, front + vec(0, LOCK_D * 0.5, -0.034))
        if talons:
            t = talons_form()
            inner = group("talonsturned", t)
            t.rotation_euler = np.radians((0, 0, TALON_TURN))
            t.scale = (TALON_SCALE,) * 3
            # The claws' centre lines (0.02 above the talons' own ground) in the face's front.
            off = talon_offset()
            put(inner, front + vec(off[0], 0.02 * TALON_SCALE - 0.0002, off[2]), (90, 0, 0))
            self.talons = t
        if net:
            bag = build("net", mat.plain(0.9), [(vv, f, hemp(vv)) for vv, f, _ in net_bag(0.47, 0.21, 0.4, 6)])
            put(bag, n + (0.05, 0, -0.01), (0, 25, 0))
            bag.scale = (1.0, 1.0, 0.85)
            self.net = bag

    def moonlight(self):
        """The moon through the lancet, high behind at the left, laid on the cage; and a broad cold
        fill from the doorway so the lock's face reads."""
        c = self.foot + vec(0, 0, 0.25)
        light(c + vec(-1.6, 1.2, 2.8), MOON, 600, 0.6, at=c, cone=26)
        # Low and broad before the lock, where its metal face gives it back to us.
        light(self.lock_at + vec(-0.25, -1.0, -0.1), MOON, 22, 0.7)


def view_at(target, x, y, pitch, focal, size_of, want):
    """A camera square to the room (yaw 0) tipped by `pitch`, with `target` on screen x, y, moved
    along its ray until `size_of(camera)` (screen units) comes to `want`."""
    lo, hi = 0.1, 6.0
    for _ in range(40):
        mid = (lo + hi) / 2
        cam = Camera((0, 0, 0), 0, pitch, focal).aim(target, x, y, mid)
        lo, hi = (mid, hi) if size_of(cam) > want else (lo, mid)
    return Camera((0, 0, 0), 0, pitch, focal).aim(target, x, y, lo)


def lock_place():
    """The lock face's middle in the room, known before the set is built (the set picks its detail
    by the camera, so the camera comes first)."""
    n = ROOM.hit(NET[0], NET_FOOT_Y)
    return n, n + vec(0, -CAGE_R - 0.006 - LOCK_D, LOCK_Z) + vec(0, -0.0005, 0)

