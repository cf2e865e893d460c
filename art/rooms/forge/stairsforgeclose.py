"""The hearth close up, looking down into the coals: the key mould sitting in the middle of the
bed, the coals round it glowing. The same hearth as the hub's, seen from over its front.

Over the picture: the coals brightening in four places by turns, the bellows pumping at the
left, and the gold in the mould: the nugget, melting twice, and the key cast."""

from forgeset import HEARTH_AT, HUB, Forge, State
from kit.blender import *

SCENE = "stairsforgeclose"
BASE = "stairsforgeclose.jpg"
HH, DP = 0.85, 1.3  # the hearth's height and depth, as the set builds it
TURN = turn(z=10)  # the hearth stands turned a little


def hearth_point(local):
    return HUB.hit(*HEARTH_AT) + vec(0, DP / 2, 0) + TURN @ vec(*local)


MOULD_TOP = hearth_point((0.05, -0.05, HH + 0.16))


def close_camera():
    """Over the hearth's front, looking down on the mould: the key in it lies across the
    middle of the gold's picture."""
    along = MOULD_TOP + TURN @ vec(0.3, 0, 0)
    return Camera((0, 0, 2.2), 0, -55, 760).frame(MOULD_TOP, (576, 240), along, (742, 240), 1.4)


CLOSE = close_camera()


def gold():
    from rooms.stairs.stairsset import gold as gold_

    return gold_()


def molten(k):
    """Gold running hot: a glow that cools from yellow-white toward the metal."""
    return vec(6.0, 3.2, 0.8) * k


def key_form(height=0.018, tint=1):
    """The key the mould casts: a ring bow, a shank, two bits; in the mould's own frame, lying in
    its cut and standing a little proud of the block's face."""
    z = 0.1 + 0.001
    bow = moved(ring(0.05, 0.012, flat=height / 0.024, n=40), (-0.1, 0, z))
    shank = moved(box((0.2, 0.024, height), 0.004, tint), (0.045, 0, z))
    bits = [moved(box((0.022, 0.05, height), 0.004, tint), (x, -0.025, z)) for x in (0.101, 0.136)]
    return [bow, shank, *bits]


class Hearth:
    def __init__(self, job, gold_stage=0, hot=None, bellows=None):
        reset()
        CLOSE.use()
        self.forge = Forge(job, State(), CLOSE)
        # Near the hood, its posts and the hanging tools would stand across the view.
        bpy.data.objects["hoodiron"].hide_render = True
        self.mould = bpy.data.objects["mould"]
        # Seen this near, the hub's scattered coals would read as pebbles: a deep bed of charcoal
        # lies here instead, embers glowing between the black lumps, the fire's light less fierce.
        bpy.data.objects["coals"].hide_render = True
        for o in bpy.data.objects:
            if o.type == "LIGHT" and o.parent is not None and o.parent.name.startswith("hearth"):
                o.data.energy *= 0.3
        self.bed()
        light(MOULD_TOP + (-0.7, -0.9, 0.9), (1, 0.78, 0.58), 14, 0.6)
        if gold_stage:
            self.gold(gold_stage)
        if hot is not None:
            self.brighten(job.rect(SCENE, f"coalsforge{hot}.jpg"))
        if bellows is not None:
            self.bellows(job, bellows)

    def bed(self):
        r = Rng(21)
        black, hot = [], []
        for k in range(1500):
            x, y = r.uniform(-1.05, 1.05), r.uniform(-0.5, 0.5)
            inside = abs(x - 0.05) < 0.23 and abs(y + 0.05) < 0.17
            if inside:
                continue
            ring_ = max(0.0, 1 - (max(abs(x - 0.05) - 0.21, 0) ** 2 + max(abs(y + 0.05) - 0.15, 0) ** 2) ** 0.5 / 0.25)
            z = HH - 0.03 + 0.07 * step(1.1, 0.4, abs(x)) * step(0.55, 0.2, abs(y)) + 0.05 * ring_ + r.uniform(0, 0.05)
            size = vec(0.05, 0.042, 0.034) * r.uniform(0.6, 1.5, 3)
            heat = r.uniform(0, 1) ** 1.6 * (0.5 + 0.5 * ring_) * step(1.15, 0.5, abs(x))
            at = hearth_point((x, y, z)) - hearth_point((0, 0, 0)) + hearth_point((0, 0, 0))
            form = moved(box(size, 0.012), at, r.uniform(0, 90, 3))
            if r.uniform(0, 1) < 0.4:
                # Hottest in the ember's heart and along its cracks, dull at its skin.
                glow_ = heat * (0.15 + 0.85 * np.clip(noise(form[0] * 1.0, 40, 2) * 1.4 - 0.1, 0, 1))
                hot.append((form[0], form[1], np.outer(glow_, (3.4, 0.7, 0.06)) + 0.004))
            else:
                black.append((form[0], form[1], vec(0.018, 0.016, 0.015) * r.uniform(0.5, 1.3)))
        build("charcoal", mat.plain(0.85), black)
        embers = build("embers", mat.glow(), hot)
        embers.visible_shadow = False

    def gold(self, stage):
        """1 the nugget on the mould, 2 slumping, 3 run hot into the cut, 4 the key set."""
        from rooms.stairs.stairsset import nugget_form

        parts = []
        if stage == 1:
            n = nugget_form(3, 0.06)
            n.parent = self.mould
            n.location = (-0.02, 0.0, 0.125)
            parts.append(n)
        elif stage in (2, 3):
            k = (0.55, 1.0)[stage - 2]
            lump = sculpt(lambda p: egg(p, vec(-0.02, 0, 0.1), (0.06 + 0.02 * k, 0.05, 0.03 - 0.015 * k)),
                          vec(-0.1, -0.08, 0.07), vec(0.07, 0.08, 0.14), 0.004, lambda v: np.tile(molten(0.45 + 0.3 * k), (len(v), 1)))
            forms = [lump]
            if stage == 3:
                forms += key_form(0.016, molten(0.9))
            else:
                forms += [moved(box((0.08, 0.02, 0.012), 0.004, molten(0.8)), (0.05, 0, 0.09))]
            hot = build("moltengold", mat.glow(), forms)
            hot.parent = self.mould
            parts.append(hot)
        else:
            cast = build("goldkey", gold(), key_form())
            cast.parent = self.mould
            parts += [cast]
        bpy.context.view_layer.update()
        self.gold_parts = parts

    def brighten(self, rect):
        """The coals inside `rect` burning up: their glow doubled, a warm light over them."""
        ob = bpy.data.objects["embers"]
        bpy.context.view_layer.update()
        n = len(ob.data.vertices)
        co = np.empty(n * 3, "f")
        ob.data.vertices.foreach_get("co", co)
        m = np.array(ob.matrix_world)
        world = co.reshape(-1, 3) @ m[:3, :3].T + m[:3, 3]
        s = CLOSE.project(world)
        d = np.hypot((s[:, 0] - rect.x) / (rect.w / 2), (s[:, 1] - rect.y) / (rect.h / 2))
        gain = 1 + 1.6 * np.clip(1.2 - d, 0, 1)
        tint = ob.data.attributes["tint"]
        t = np.empty(n * 3, "f")
        tint.data.foreach_get("vector", t)
        t = (t.reshape(-1, 3) * gain[:, None] * vec(1, 1.15, 1.4) ** (gain[:, None] - 1)).astype("f")
        tint.data.foreach_set("vector", t.ravel())
        ob.data.update()
        at = CLOSE.hit(rect.x, rect.y, (0, 0, HH + 0.05))
        light(at + (0, 0, 0.12), (1, 0.45, 0.14), 9, 0.2)

    def bellows(self, job, k):
        """The bellows laid on the hearth's left, their nozzle in the coals toward the mould;
        step k of a pump, 0 open to 1 pressed shut."""
        from rooms.stairs.stairsset import bellows_form

        rect = job.rect(SCENE, "bellowsanim1.jpg")
        b = bellows_form()
        self.forge.objects["bellows"] = b
        rest = HH + 0.15  # on the coals, not sunk among them
        at = CLOSE.hit(rect.x + 4, rect.y + 8, (0, 0, rest))
        # Tipped on its side against the coals, so the leather between the boards shows and the
        # pump is seen closing them.
        put(b, at, (-32, 0, -6), 1.0)
        CLOSE.fit(b, rect.grown(-16), 0.97, origin=(0, 0, rest))
        s = b.scale[0]
        b.scale = (s, s, s * (1 - 0.55 * k))
        bpy.context.view_layer.update()
        CLOSE.expect(b, rect)


@picture("stairsforgeclose.jpg", scene=SCENE)
def close(job):
    Hearth(job)
    background(job, BASE)


@picture("coalsforge{1-4}.jpg", scene=SCENE, kind="patch", base=BASE)
def coals(job):
    for k in range(1, 5):
        Hearth(job, hot=k)
        patch(job, f"coalsforge{k}.jpg", BASE, job.rect(SCENE, f"coalsforge{k}.jpg"), feather=24)


@picture("nuggetmeltanim{1-4}.jpg", scene=SCENE, kind="patch", base=BASE)
def melt(job):
    rect = job.rect(SCENE, "nuggetmeltanim1.jpg")
    for stage in range(1, 5):
        h = Hearth(job, gold_stage=stage)
        for ob in h.gold_parts:
            CLOSE.expect(ob, rect)
        patch(job, f"nuggetmeltanim{stage}.jpg", BASE, rect, feather=14)


@picture("bellowsanim{1-4}.jpg", scene=SCENE, kind="clip", base=BASE)
def bellows(job):
    for k in range(4):
        Hearth(job, bellows=k / 3)
        patch(job, f"bellowsanim{k + 1}.jpg", BASE, job.rect(SCENE, "bellowsanim1.jpg"), feather=12)
