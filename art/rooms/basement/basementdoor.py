"""The bricked-up door close up: the arch of dressed stone full of red brick, the wall lantern on its
bracket to the left, and to the right an old iron pipe that comes down the wall in front of the
tool rack and drips oil onto the floor. The lantern's light shows two figures inlaid in the bricks,
studs and gilt strokes like the pedestal's; each glows once the pedestal shows it. The cannon ball
breaks the bricks in."""

from basementset import Hub, State, flame, soot
from closeups import back_wall, paste, patch_over, quiet_glow
from forgeprops import bottle
from kit import files
from kit.blender import *
from pedestalmarks import LOWER, STROKE, STUD, UPPER, figure_layout

SCENE = "basementdoor"
BASE = "basementdoor.jpg"
EMPTY = dict(trap_by_cannon=False, bow_by_door=False)
DOOR = (425, 715, 505)  # the doorway's jambs and sill on screen
LANTERN = (337, 183)
MOUTH = (856, 216)
FIGURES = ((UPPER, (562, 206)), (LOWER, (560, 356)))
FIGURE_SCALE = 0.56
LIGHT_EDGE = (688, 720)  # the lantern's light is faded out here: the bow's picture stays unlit


def camera():
    """Square on to the doorway, level, the door's jambs on DOOR."""
    D, back, u0, u1, top = back_wall()
    x0, x1, sill = DOOR
    focal = 760
    distance = (u1 - u0) * focal / (x1 - x0)
    mid = back.world((u0 + u1) / 2, 0)
    view = Camera((0, 0, 0), 0, 0, focal)
    view.aim(mid, (x0 + x1) / 2, sill, distance)
    return view


def lit_glass(lan):
    """The lit lantern this close: panes of old amber glass with the flame standing on its wick
    inside, the glass glowing warm round the flame and dimmer toward the frame, where the room's
    far view can make do with one warm pane. The lantern's light on the wall is its lamp's, as
    before."""
    for o in lan.children:
        if o.name.startswith("glow"):
            o.visible_camera = False  # its light on the room stays; the eye sees the glass
        elif o.name.startswith("flame"):
            o.hide_render = True
    # The glow lines the inside of the glass, back, sides, top and floor, so that every line of
    # sight through the panes ends on it: brightest round the flame, dimmer toward the frame.
    sheets = []
    for a, b, fixed, at in ((0, 2, 1, 0.078), (1, 2, 0, -0.078), (1, 2, 0, 0.078), (0, 1, 2, 0.14), (0, 1, 2, -0.14)):
        half = (0.079, 0.079, 0.141)
        u, w = np.meshgrid(np.linspace(-half[a], half[a], 13), np.linspace(-half[b], half[b], 21), indexing="ij")
        q = np.zeros((u.size, 3))
        q[:, a], q[:, b], q[:, fixed] = u.ravel(), w.ravel(), at
        sheets.append((q, quads(*u.shape)))
    p = np.concatenate([q for q, _ in sheets])
    f = np.concatenate([f + sum(len(q) for q, _ in sheets[:i]) for i, (_, f) in enumerate(sheets)])
    d = np.hypot(np.hypot(p[:, 0], p[:, 1]) / 0.075, (p[:, 2] + 0.03) / 0.12)
    heat = np.exp(-1.2 * d**2)[:, None]
    tint = vec(0.26, 0.11, 0.025) + heat * vec(0.5, 0.22, 0.05)
    back = build("emberpane", mat.glow(), [(p, f, tint)])
    # Thin old glass that bends the view through it hardly at all: a solid block of it showed the
    # wall round the lantern, grainy, at its edges.
    glass_ = mat.glass().copy()
    glass_.node_tree.nodes["Principled BSDF"].inputs["IOR"].default_value = 1.05
    panes = build("lanternpane", glass_, [moved(box((0.165, 0.165, 0.29), 0.004), (0, 0, 0))])
    # The walls see past the glass: chance rays through it onto the flame would speckle them.
    panes.visible_shadow = panes.visible_diffuse = panes.visible_glossy = False
    wick = build("wick", mat.plain(0.7), [tube([(0, 0, -0.145), (0, 0, -0.1)], 0.018, 12, tint=(0.75, 0.68, 0.52)),
                                         tube([(0, 0, -0.1), (0, 0, -0.085)], 0.003, 6, tint=(0.05, 0.04, 0.03))])
    fire = put(flame(0.075), (0, -0.005, -0.088))
    fire.name = "wickflame"
    for o in (back, fire):
        # Seen through the glass, but lighting nothing by chance rays (see quiet_glow).
        o.visible_diffuse = o.visible_glossy = o.visible_shadow = False
    for o in (back, panes, wick, fire):
        o.parent = lan
    return lan


class Door:
    def __init__(self, job, lit=False, active=(False, False), broken=False, with_bow=False,
                 with_bottle=False):
        reset()
        self.view = view = camera().use()
        state = dict(EMPTY, lantern=lit, door_broken=broken)
        self.hub = hub = Hub(job, State(**state))
        self.D = hub.D
        lan = hub.objects["lantern"]
        plane = dict(origin=(0, self.D - 0.2, 0), normal=(0, 1, 0))
        lan.location = view.hit(*LANTERN, **plane)
        view.fit(lan, Rect(LANTERN[0], LANTERN[1] + 8, 150, 200), 0.92, **plane)
        view.expect(lan, job.rect(SCENE, "bmentlanternlit.jpg"))
        if lit:
            lit_glass(lan)
        quiet_glow(lan)
        for o in lan.children_recursive:
            if o.type == "MESH" and o.name.startswith("glow"):
                soot(o, lambda p: np.tile((0.75, 0.5, 0.32), (len(p), 1)))  # amber, not white, this close
        for o in bpy.context.scene.objects:
            if o.name.startswith("stair"):
                soot(o, lambda p: np.full(len(p), 0.4))  # the stair beyond lies in the dark
        for o in lan.children_recursive:
            if o.type == "LIGHT":  # the room's lantern light, tempered for the wall it is now close to
                o.data.energy, o.data.shadow_soft_size = 110, 0.12
        self.pipe()
        if lit and not broken:
            self.figures(active)
        if with_bow:
            self.bow(job)
        if with_bottle:
            b = put(bottle(), view.hit(870, 262, (0, self.D - 0.3, 0), (0, 1, 0)), (0, -8, 20))
            view.fit(b, Rect(870, 266, 50, 60), 0.95, origin=(0, self.D - 0.3, 0), normal=(0, 1, 0))
        light(view.pos + (0.9, 0.4, 0.6), (1, 0.7, 0.45), 14, 0.5)
        light(view.hit(800, 420, (0, self.D - 0.8, 0), (0, 1, 0)), (1, 0.75, 0.5), 5, 0.2)  # where the bow leans
        light(view.hit(1000, 200, (0, self.D - 0.7, 0), (0, 1, 0)), (0.5, 0.62, 1), 6, 0.2)  # rims the pipe
        light(view.pos + (-1.2, 0.8, 1.2), (0.45, 0.6, 1), 10, 0.6)

    def on_bricks(self, x, y, out=0.0):
        """The point seen at x, y on the face of the bricks (set 0.12 into the doorway)."""
        return self.view.hit(x, y, (0, self.D + 0.07 - out, 0), (0, 1, 0))

    def figures(self, active):
        m = np.linalg.norm(self.on_bricks(0, 0) - self.on_bricks(1, 0))
        for (figure, centre), glowing in zip(FIGURES, active):
            dots, strokes = figure_layout(figure, np.array(centre, float), FIGURE_SCALE)
            r, w = STUD * FIGURE_SCALE * m, STROKE * FIGURE_SCALE * m
            bars, studs = [], []
            for a, b in strokes:
                pa, pb = self.on_bricks(*a, 0.004), self.on_bricks(*b, 0.004)
                bars.append(tube([pa, pb], w * 0.7, 4, flat=0.45, tint=(0.86, 0.62, 0.28)))
            for d in dots:
                p = self.on_bricks(*d)
                studs.append(tube([p, p - (0, 0.006, 0), p - (0, 0.011, 0)], (r, r * 0.9, r * 0.55), 20, tint=(0.8, 0.6, 0.3)))
            if glowing:
                hot = vec(5, 2.9, 0.9)
                build("figureglow", mat.glow(), [(v, f, hot) for v, f, _ in bars + studs])
            else:
                build("figure", mat.brass(), bars + studs)

    def pipe(self):
        """An old iron pipe down the wall right of the door, bent out at its mouth to drip."""
        D, v = self.D, self.view
        wall = lambda x, y, out=0.07: v.hit(x, y, (0, D - out, 0), (0, 1, 0))
        mouth = wall(*MOUTH, 0.2)
        x = MOUTH[0] + 16
        top, knee = wall(x, -60), wall(x, 120)
        path = spline([top, wall(x, 40), knee, knee + (0, -0.08, -0.05), mouth + (0, 0.03, 0.07), mouth], 48)
        parts = [tube(path, 0.05, 16)]
        down = unit(path[-1] - path[-4])
        parts.append(tube([mouth - down * 0.035, mouth + down * 0.004], 0.062, 16))  # the mouth's collar
        for y in (-10, 70):
            p = wall(x, y)
            parts.append(tube([p + (0, 0, -0.02), p + (0, 0, 0.02)], 0.066, 16))  # flanged joints
        for y in (20,):
            p = wall(x, y)
            parts.append(moved(box((0.15, 0.05, 0.035), 0.006), p + (0, 0.04, 0)))  # wall clamp
            parts.append(moved(ring(0.04, 0.007), p, (90, 0, 0)))
        build("pipe", mat.iron(0.3), parts)
        # oil: a bead at the mouth, a dark run down the wall below the knee, a pool on the floor
        oil = [moved(sculpt(lambda q: egg(q, (0, 0, 0), (0.012, 0.012, 0.02)), (-0.025,) * 3, (0.025,) * 3, 0.003),
                     mouth + down * 0.025)]
        pool = v.hit(MOUTH[0], 522)
        oil.append(moved(tube([(0, 0, 0), (0, 0, 0.004)], (0.16, 0.1), 24), pool))
        build("oil", mat.plain(0.08, 0.6), [(q, f, (0.05, 0.03, 0.01)) for q, f, _ in oil])

    def bow(self, job):
        plane = dict(origin=(0, self.D - 0.18, 0), normal=(0, 1, 0))
        b = put(longbow(), self.view.hit(782, 454, **plane), (0, -12, 0))
        rect = job.rect(SCENE, "bowpickup.jpg")
        self.view.fit(b, rect.grown(-12), 0.95, **plane)
        self.view.expect(b, rect)


def longbow():
    """The bow as it leans by the door: a strung stave with a well-marked curve, a leather grip and
    horn tips, in the xz plane, the string toward +x."""
    t = np.linspace(-1, 1, 61)
    limb = np.c_[-0.26 * (1 - t**2) + 0.07 * t**4, 0 * t, 0.75 * t]
    radius = 0.05 - 0.026 * abs(t) ** 1.4
    stave = build("bow", mat.wood(), [tube(limb, radius, 10, tint=(0.85, 0.55, 0.3))])
    grip = build("grip", mat.plain(0.7), [tube([(-0.26, 0, -0.09), (-0.26, 0, 0.09)], 0.058, 12, tint=(0.2, 0.1, 0.05))])
    tips = build("tips", mat.bone(), [tube([limb[k], limb[k] + (0.0, 0, 0.05 * np.sign(limb[k][2]))], (0.026, 0.012), 8)
                                      for k in (0, -1)])
    string = build("string", mat.plain(0.5), [tube([limb[1], limb[-2]], 0.008, 6, tint=(0.85, 0.8, 0.65))])
    return group("bowgroup", stave, grip, tips, string)


def faded(lit, unlit, job, rect):
    """The lit picture with the lantern's light faded out toward the right, into the unlit one."""
    x = (np.arange(lit.shape[1]) / job.scale + rect.box[0])[None, :, None]
    return lit + (unlit - lit) * step(*LIGHT_EDGE, x)


@picture("basementdoor.jpg", scene=SCENE)
def door(job):
    Door(job)
    background(job, BASE)


@picture("bowpickup.jpg", "bottlebasementdooruse.jpg", scene=SCENE, kind="patch", base="basementdoor.jpg")
def things(job):
    Door(job, with_bow=True)
    patch(job, "bowpickup.jpg", BASE, job.rect(SCENE, "bowpickup.jpg"))
    Door(job, with_bottle=True)
    patch(job, "bottlebasementdooruse.jpg", BASE, job.rect(SCENE, "bottlebasementdooruse.jpg"))


@picture("bmentlanternlit.jpg", "bmentsymbol1active.jpg", "bmentsymbol2active.jpg",
         "basementdoordestroyclose.jpg", scene=SCENE, kind="patch", base="basementdoor.jpg")
def lantern(job):
    """The lantern lit, and what lies over its light: the glowing figures and the broken door."""
    base = files.load(job.path(BASE))[..., :3]
    name = "bmentlanternlit.jpg"
    rect = job.rect(SCENE, name)
    Door(job, lit=True)
    patch_over(job, name, BASE, rect, base)
    x0, y0, x1, y1 = job.pixels(rect.box)
    files.save(faded(files.load(job.path(name)), base[y0:y1, x0:x1], job, rect), job.path(name))
    beneath = paste(job, base, name, rect)
    for k in (1, 2):
        name = f"bmentsymbol{k}active.jpg"
        Door(job, lit=True, active=(k == 1, k == 2))
        patch_over(job, name, BASE, job.rect(SCENE, name), beneath)
    name = "basementdoordestroyclose.jpg"
    rect = job.rect(SCENE, name)
    Door(job, broken=True)
    patch(job, name, BASE, rect)
    unlit = files.load(job.path(name))
    Door(job, lit=True, broken=True)
    lit = patch_over(job, name, BASE, rect, beneath)
    files.save(faded(lit, unlit, job, rect), job.path(name))
