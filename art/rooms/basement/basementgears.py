"""The gear machine close up: the gears turning, the bottle behind them, the tongs beside it, and
what the player jams into the teeth (the chain shackle, then the bear trap)."""

from basementset import FLOOR_Y, Hub, State, VIEW, bear_trap
from forgeprops import bottle, tongs
from kit.blender import *
from mathutils import Matrix

SCENE = "basementgears"
BASE = "basementgears.jpg"
EMPTY = dict(trap_by_cannon=False, bow_by_door=False)


def camera():
    """Square on to the gear train, its big gear left of centre."""
    D = VIEW.hit(566, FLOOR_Y)[1]
    c1 = VIEW.hit(326, 358, (0, D - 0.12, 0), (0, 1, 0))
    return Camera((0, 0, 0), 0, -6, 800).aim(c1, 440, 352, 2.45)


def gears(job, frame=0, with_tongs=False, shackle=False, trap=False, bottle_=True):
    reset()
    view = camera().use()
    set_ = Hub(job, State(**EMPTY, gear_frame=frame))
    c1 = set_.gear_centre
    D = set_.D
    # The bottle stands on a stone ledge in the gap behind the gears.
    ledge_at = view.hit(584, 488, (0, D - 0.05, 0), (0, 1, 0))
    build_ledge = build("ledge", mat.stone(), [moved(stone((0.5, 0.24, 0.06), 77, 0.02, 0.7, 4), ledge_at + (0, 0.02, -0.03))])
    if bottle_:
        b = put(bottle(), view.hit(584, 444, (0, D - 0.06, 0), (0, 1, 0)), (0, 0, 20))
        view.fit(b, Rect(584, 444, 70, 84), 0.9, origin=(0, D - 0.06, 0), normal=(0, 1, 0))
        view.expect(b, job.rect(SCENE, "gearbottletaken.jpg"))
    if with_tongs:
        t = put(tongs(), view.hit(868, 456, (0, D - 0.1, 0), (0, 1, 0)), (90, -38, 0))
        view.fit(t, job.rect(SCENE, "tongspickup.jpg").grown(-14), 1.0, origin=(0, D - 0.1, 0), normal=(0, 1, 0))
    peg = view.hit(176, 170, (0, D - 0.1, 0), (0, 1, 0))
    if shackle or trap:
        put(build("peg", mat.iron(0.5), [tube([(0, 0.1, 0), (0, -0.06, 0)], 0.02, 8)]), peg + (0, 0, 0.03))
    if shackle and not trap:
        # Set on its own the shackle hangs ready from its peg: its picture lies clear of the
        # turning gears, so it cannot be shown in their teeth until the trap holds them.
        low = view.hit(206, 400, (0, D - 0.16, 0), (0, 1, 0))
        chain([peg, (peg + low) / 2 + (-0.03, -0.04, 0), low], 0.07)
        put(shackle_model(), low + (0.04, -0.02, -0.05), (90, 30, 0), 1.6)
    if trap:
        t = jam_trap(set_, peg)
        # A glint from the lamp's side on the jaws, so the iron reads where it bites the brass.
        bpy.context.view_layer.update()
        jaws = vec(*t.matrix_world.translation)
        light(jaws + (0.3, -0.7, 0.35), (1, 0.78, 0.55), 14, 0.15, jaws, 40)
    light(view.pos + (0.4, 0.3, 0.5), (1, 0.72, 0.45), 22, 0.4)
    light(c1 + (-0.5, -0.6, 0.9), (1, 0.6, 0.3), 35, 0.2)
    return set_


def shackle_model():
    return shackle()


def jam_trap(set_, peg=None):
    """The bear trap shut on the big gear's teeth at its left, its jaws astride the rim, and (with
    a `peg`) the chain shackle from the peg on the wall made fast to its upper spring: the gears
    stand still. The room sees the same trap from afar, where the chain is lost in the gloom."""
    t = bear_trap(True, 0.5)
    for o in list(t.children):
        if o.name.startswith("chain"):
            bpy.data.objects.remove(o)
    body = next(o for o in t.children if o.name.startswith("beartrap"))
    # Its own grey steel, as it lay by the cannon: against the brown wall dark iron was lost, and
    # the jaws must be seen where they bite the brass.
    v = np.array([x.co for x in body.data.vertices])
    middle = v[abs(v[:, 0]) < 0.05, 2]
    apex = float(np.sign(middle[abs(middle).argmax()]))  # the side the shut jaws stand to
    c1 = set_.gear_centre
    r1 = 20 * 0.122 / (2 * np.pi) + 0.025  # the big gear's tips, as the set cuts it
    a = np.radians(165)
    inward = -vec(np.cos(a), 0, np.sin(a))
    tangent = vec(-np.sin(a), 0, np.cos(a))
    ez = inward * apex
    ey = np.cross(ez, tangent)
    # Large enough that its jaws are seen shut over the teeth, not lost at the rim.
    scale = 0.85
    # The jaws' base just outside the tips, their arch well inside: the teeth stand in the jaws.
    origin = c1 - inward * (r1 + 0.02) + (0, -0.05, 0)
    m = Matrix([[tangent[0], ey[0], ez[0], origin[0]], [tangent[1], ey[1], ez[1], origin[1]],
                [tangent[2], ey[2], ez[2], origin[2]], [0, 0, 0, 1]])
    t.matrix_world = m @ Matrix.Scale(scale, 4)
    bpy.context.view_layer.update()
    if peg is None:
        return t
    ends = [origin + tangent * k * 0.43 * scale for k in (-1, 1)]
    end = max(ends, key=lambda e: e[2])
    chain([peg, (peg + end) / 2 + (0, -0.05, -0.08), end], 0.07)
    put(shackle_model(), end + (0, -0.02, 0.02), (90, 0, np.degrees(np.arctan2(*(end - peg)[[2, 0]]))), 1.6)
    return t


@picture("basementgears.jpg", scene=SCENE)
def gearsroom(job):
    gears(job)
    background(job, BASE, 0.85)


def cut(job, name, **kw):
    gears(job, **kw)
    patch(job, name, BASE, job.rect(SCENE, name))


@picture("tongspickup.jpg", "shacklegearplaced.jpg", "basementgearanim{1-7}.jpg", "gearbottletaken.jpg",
         scene=SCENE, kind="patch", base="basementgears.jpg")
def gearpatches(job):
    cut(job, "tongspickup.jpg", with_tongs=True)
    cut(job, "shacklegearplaced.jpg", shackle=True)
    for f in range(7):
        cut(job, f"basementgearanim{f + 1}.jpg", frame=f)
    cut(job, "gearbottletaken.jpg", bottle_=False)


@picture("beartrapgearplaced.jpg", scene=SCENE, kind="patch", base="basementgears.jpg")
def trapped(job):
    cut(job, "beartrapgearplaced.jpg", trap=True)
