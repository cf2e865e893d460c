"""The forge's coals close up: the hearth seen nearer, its bed of embers under the hood, their black
crusts split by glowing cracks and the heat rising and falling through them. The ball and chain lies
in the coals until the tongs lift it out, the unlit torch catches here, and a loose brick stands
proud of the hearth's face at the lower left."""

from basementforge import Forge, ball_and_chain
from coalbed import BALL_TURN, HOTSPOTS, coal_bed, fired
from basementgearsdestroyed import unlit_torch
from closeups import brick
from kit import files
from kit.blender import *
from kit.emitters import emitters

SCENE = "basementcoals"
BASE = "basementcoals.jpg"
BED = (586, 300)  # the middle of the coal bed on screen
TONGS_FEATHER = 10  # the reins run out of the clip at its lower left: they fade out there quickly


def remove(ob):
    for o in [*ob.children_recursive, ob]:
        bpy.data.objects.remove(o)


class Coals:
    """The hearth as this close-up sees it, in one state."""

    def __init__(self, job, heat=None, ball=True, brick_=True):
        f = Forge(job)
        forge = bpy.context.scene.objects["forge"]
        s = forge.scale[0]
        for o in list(forge.children_recursive):
            if o.name.startswith("coals") and o.type == "MESH":
                bpy.data.objects.remove(o)
            elif o.type == "LIGHT":
                # the hearth's lamp, raised clear of what lies on the coals, and without the halo
                # that reads from across the room but would blanch the ball from here
                o.location, o["haze"] = (0, -0.55, 1.45), 0.0
        m = np.array(forge.matrix_world)
        ahead = unit(m[:3, 1] * (1, 1, 0))
        yaw = np.degrees(np.arctan2(ahead[0], ahead[1]))
        centre = m[:3, :3] @ vec(0, 0, 0.8) + m[:3, 3]
        view = Camera((0, 0, 0), yaw + 3, -34, 760).aim(centre, *BED, 1.62 * s).use()
        self.view, self.s = view, s
        self.forge = forge
        self.warm(heat)
        bpy.context.view_layer.update()
        self.local = lambda p: m[:3, :3] @ vec(*p) + m[:3, 3]
        top = self.top = self.local((0, 0, 0.84))[2]
        # the forge's lamp was tempered for the room's distance; here the bed itself is near
        light(self.local((0.05, -0.6, 1.45)), (1, 0.45, 0.14), 22 * s * s, 0.3)
        light(self.local((0.0, -1.2, 1.4)), (1, 0.78, 0.55), 14 * s * s, 0.6)
        # the loose brick, half drawn out of its socket in the hearth's face
        face = dict(origin=self.local((0, -0.4, 0)), normal=tuple(ahead))
        hole = build("socket", mat.plain(0.95), [box((0.26, 0.06, 0.095), 0.004, (0.025, 0.02, 0.018))])
        at = view.hit(384, 488, **face)
        hole.matrix_world = forge.matrix_world
        hole.location = Vector(at - ahead * 0.025 * s)
        hole.scale = (s, s, s)
        if brick_:
            b = brick()
            b.matrix_world = forge.matrix_world
            b.location = Vector(at - ahead * 0.06 * s)
            b.scale = (s * 1.0, s * 1.0, s * 1.0)
            b.rotation_euler = (0, 0, np.arctan2(m[1, 0], m[0, 0]) + 0.03)
            bpy.context.view_layer.update()
            view.fit(b, job.rect(SCENE, "coalsbricktaken.jpg").grown(-22), 0.95, **face)
            view.expect(b, job.rect(SCENE, "coalsbricktaken.jpg"))
            hole.location = b.location + Vector(ahead * 0.035 * s)
            hole.scale = b.scale
            hole.rotation_euler = b.rotation_euler
            self.brick = b
        if ball:
            self.place_ball(job, top, BALL_TURN)

    def warm(self, heat):
        """The bed (again) in the given heat, with a lamp over the swell."""
        for o in getattr(self, "heated", []):
            remove(o)
        bed = coal_bed(heat)
        bed.matrix_world = self.forge.matrix_world
        self.heated = [bed]
        if heat is not None:
            hx, hy = HOTSPOTS[heat]
            self.heated.append(light(self.local((hx, hy - 0.3, 1.2)), (1, 0.42, 0.1), 14 * self.s ** 2, 0.3))
        bpy.context.view_layer.update()

    def place_ball(self, job, top, rot, lift=0.0):
        b = ball_and_chain()
        rect = job.rect(SCENE, "ballandchainpickup.jpg")
        put(b, self.view.hit(rect.x, rect.y + 8, (0, 0, top)), rot, 1.0)
        self.view.fit(b, rect.grown(-14), 0.92, origin=(0, 0, top))
        self.view.expect(b, rect)
        fired(b)
        b.location.z += lift * self.s
        return b

    def lift(self, job, top, k):
        """The tongs' clip at time k (0..1). The tongs come in low from the front, their jaws open
        either side of the ball; they shut on it and draw it up and toward us out of the bed. Jaws,
        rivet and reins stay in view in every frame; only the handles run out at the lower left."""
        approach, grip, draw = step(0, 0.36, k), step(0.36, 0.56, k), step(0.56, 1.0, k)
        b = self.place_ball(job, top, BALL_TURN)
        bpy.context.view_layer.update()
        R = 0.1 * b.scale[0]
        centre = vec(*b.location) + (0, 0, R)
        right, up, back = (self.view.rot[:, i] for i in range(3))
        handles = unit(-0.5 * right - 0.45 * up + 0.6 * back)  # from the ball toward the smith
        side = unit(np.cross(handles, back))  # the jaws part across the screen, either side of the ball
        jaws = -handles
        frame = np.c_[jaws, side, np.cross(jaws, side)]
        ts = R / BALL
        forward = unit(back * (1, 1, 0))
        pull = (forward * 1.5 + vec(0, 0, 1.0) - right * 0.35) * R * draw
        rivet = centre - jaws * (REACH * ts + 1.3 * R * (1 - approach)) + pull
        t = holding_tongs(22 * (1 - grip))
        t.matrix_world = Matrix.Translation(Vector(rivet)) @ Matrix(frame.tolist()).to_4x4() @ Matrix.Scale(ts, 4)
        b.location = b.location + Vector(pull)
        bpy.context.view_layer.update()
        self.view.expect(t, job.rect(SCENE, "tongsanim1.jpg"))
        return [t, b]


BALL = 0.085  # the ball's radius, in the tongs' own measure
REACH = BALL + 0.055  # from the rivet to the middle of what the jaws hold


def holding_tongs(opening):
    """The tongs from the gears, their reins and rivet as in their icon, their jaws bowed to take the
    ball (its middle REACH along +x): each jaw opened `opening` degrees from the grip."""
    forms, hold = [], BALL + 0.016
    for side in (-1, 1):
        rein = [(-0.42, -side * 0.03), (-0.1, -side * 0.012), (0, 0)]
        around = [(REACH + hold * np.cos(a), side * hold * np.sin(a)) for a in np.radians((158, 125, 95, 66, 42))]
        p = spline([(x, y, 0) for x, y in rein + around], 40) @ turn(z=side * opening).T
        forms.append(tube(p, np.r_[np.linspace(0.014, 0.02, 24), np.full(16, 0.017)], 8))
    forms.append(tube([(0, 0, -0.024), (0, 0, 0.024)], 0.026, 10))
    return build("tongs", mat.iron(0.35), forms)


def heat_only_outside_the_ball(job, name):
    """The ball's picture, and the tongs' clip that takes its place, lie over the heat passes at the
    base glow; fade the swell to nothing toward them so that no square of steady coals shows while
    the heat passes."""
    rect = job.rect(SCENE, name)
    x0, y0, x1, y1 = job.pixels(rect.box)
    ball, clip = job.pixels(job.rect(SCENE, "ballandchainpickup.jpg").box), job.pixels(job.rect(SCENE, "tongsanim1.jpg").box)
    bx0, by0 = min(ball[0], clip[0]), min(ball[1], clip[1])
    bx1, by1 = max(ball[2], clip[2]), max(ball[3], clip[3])
    under = files.load(job.path(BASE))[y0:y1, x0:x1, :3]
    now = files.load(job.path(name))[..., :3]
    yy, xx = np.mgrid[y0:y1, x0:x1]
    out = np.maximum(np.maximum(bx0 - xx, xx - bx1), np.maximum(by0 - yy, yy - by1))
    keep = step(0, 30 * job.scale, out)[..., None]
    files.save(under + (now - under) * keep, job.path(name))


@picture("basementcoals.jpg", scene=SCENE)
def coals(job):
    Coals(job, ball=False)
    background(job, BASE)


@picture("coalsbricktaken.jpg", "ballandchainpickup.jpg", scene=SCENE, kind="patch", base="basementcoals.jpg")
def things(job):
    Coals(job, ball=False, brick_=False)
    patch(job, "coalsbricktaken.jpg", BASE, job.rect(SCENE, "coalsbricktaken.jpg"))
    Coals(job, ball=True)
    patch(job, "ballandchainpickup.jpg", BASE, job.rect(SCENE, "ballandchainpickup.jpg"))


@picture("coalsheat{1-3}.jpg", scene=SCENE, kind="patch", base="basementcoals.jpg")
def heat(job):
    c = Coals(job, ball=False)
    for i in range(3):
        name = f"coalsheat{i + 1}.jpg"
        c.warm(i)
        patch(job, name, BASE, job.rect(SCENE, name))
        heat_only_outside_the_ball(job, name)


@picture("tongsanim{1-11}.jpg", scene=SCENE, kind="clip", base="basementcoals.jpg")
def lift(job):
    c, made = Coals(job, ball=False), []
    for i in range(11):
        name = f"tongsanim{i + 1}.jpg"
        for o in made:
            remove(o)
        made = c.lift(job, c.top, i / 10)
        bpy.context.view_layer.update()
        patch(job, name, BASE, job.rect(SCENE, name), feather=TONGS_FEATHER)


@picture("torchcoalslight.png", scene=SCENE, kind="sprite", emitters=True)
def torch_catching(job):
    """The torch as it is held into the coals, on a clear ground: the stick from the left, its tow
    at the right catching, where the flame takes over."""
    reset()
    size = (296, 120)  # twice its 148 x 60
    view = Camera((0, 0, 0), 0, -30, 700, size=size).aim(vec(0, 0, 0), size[0] / 2, size[1] / 2, 1.6).use()
    t = put(unlit_torch(), (0, 0, 0), (0, 84, 6))
    for o in t.children:
        if o.name.startswith("tow"):
            ember = build("glowtow", mat.glow(), [sculpt(lambda p: np.maximum(egg(p, (0, 0, 0.04), (0.058, 0.058, 0.104)), (EMBER_SHARE - noise(p, 30, 2)) * 0.05),
                                                         (-0.07, -0.07, -0.08), (0.07, 0.07, 0.16), 0.005,
                                                         lambda v: np.tile(EMBER_GLOW, (len(v), 1)))])
            ember.parent = t
    view.fit(t, Rect(size[0] / 2, size[1] / 2, size[0] * 0.96, size[1] * 0.8), 0.96)
    # The room's flame burns at a fixed place right of this picture's middle, by its right edge: the
    # torch is pushed in until its tow sits in the foot of that flame, the tow's far end running out
    # of the picture into the fire, where it fades rather than stopping at a straight cut.
    bpy.context.view_layer.update()
    rect = job.rect(SCENE, "torchcoalslight.png")
    flame = emitters(job, SCENE, "fireE1")[0]
    x0, y0 = rect.box[0], rect.box[1]
    to_px = lambda x, y: vec((x - x0) * size[0] / rect.w, (y - y0) * size[1] / rect.h)
    at = to_px(flame.x - TOW_SHORT, flame.y + TOW_BELOW)
    grip = to_px(x0 + 4, 0)[0]  # the stick's end stays where it was held, at the picture's left
    for _ in range(6):
        bpy.context.view_layer.update()
        tow, end = (vec(*(t.matrix_world @ Vector(p))) for p in ((0, 0, 0.04), (0, 0, -0.62)))
        (tx, ty), ex = view.project(tow), view.project(end)[0]
        t.scale *= (at[0] - grip) / (tx - ex)
        bpy.context.view_layer.update()
        tow = vec(*(t.matrix_world @ Vector((0, 0, 0.04))))
        t.location += Vector(view.hit(*at, origin=tow, normal=view.rot[:, 2]) - tow)
    icon_rig()
    light((0.3, -0.2, -0.3), (1, 0.5, 0.2), 25, 0.3)
    sprite(job, "torchcoalslight.png")
    img = files.load(job.path("torchcoalslight.png"))
    w = img.shape[1]
    x = (np.arange(w) + 0.5) / w * rect.w
    img[..., 3] *= 1 - step(rect.w - FADE_IN_FIRE, rect.w, x)[None, :]
    files.save(img, job.path("torchcoalslight.png"))


TOW_SHORT = 15  # the tow's middle this far short of the flame's foot: most of it still in the picture
TOW_BELOW = 6  # and this far under it, so that the flame rises off the tow
FADE_IN_FIRE = 5  # the last units of the picture, where the tow runs on into the flame
EMBER_SHARE = 0.36  # how much of the tow has caught (0.5 about half): most of it, in the fire
EMBER_GLOW = vec(0.9, 0.26, 0.04)  # the catching tow's glow: orange, not burnt out to white
