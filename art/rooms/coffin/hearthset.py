"""The coffin room's fireplace close up, and the cauldron over its fire.

The same crypt as the room (coffinset), seen square on to the left wall: the hooded fireplace with
the old shield over its mantel and the key niche in the foot of its left jamb. The coffin and its
braziers stand between this camera and the wall, so the close-ups leave them out and keep their
light. The cauldron, the wood and the herbs are the tree room's own models, which the player
carries here.
"""

import os
import sys
from dataclasses import dataclass

import bmesh
from mathutils import Matrix

from coffinset import BACK, FIRE, SIDE, VIEW, Crypt, State, ashlar_block, fresh, iron_key, limestone, old_shield, old_shield_outline, recolour, sword
from coffinset import SWORD_SCALE, hang_sword, sword_line
from kit.blender import *

# The tree room's set imports its own modules by plain name.
sys.path.append(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tree"))
from rooms.tree.treeset import bark, forget_materials, herbs, pot_forms  # noqa: E402, F401  (herbs: for the close-up)

LEFT = Wall((-SIDE, 0.5), (-SIDE, BACK), 5.0, 32)  # the room's left wall, as coffinset builds it
POT_SCALE = 2.2  # the tree room's pot, full size
JAMB_OUT = 0.32  # how far the jambs' faces stand out of the wall
SHIELD_SCALE = 1.15
SHIELD_Z = 2.0  # the middle of the shield over the mantel
NICHE = (0.2, 0.06, 0.56)
KEY_SCALE = 1.8
BREW_LEVEL = 0.285  # the brew's face in the pot, in the tree room's pot's units  # the key niche's width and its sill and head


@dataclass
class Hearth(State):
    """The room's state with the fireplace's own: the niche, the hearth's three stages, the brew."""

    niche: float = 0.0  # the niche's slab: 0 shut .. 1 slid up out of sight
    veiled_key: bool = True  # hanging in the niche
    pot: bool = False  # the cauldron stands in the hearth
    wood: bool = False  # wood laid under it
    lit: bool = False
    brew: str = ""  # "", "water" or "herbs"


def clear():
    """An empty scene for the next state, with both areas' cached materials forgotten."""
    fresh()
    forget_materials()
    for f in (fire_glow, brew_water, brew_herbs):
        f.cache_clear()


def hearth_arch():
    """The fireplace's mouth in the left wall's (u, z), as the room lays it out."""
    (f0, _), (f1, _) = LEFT.at(VIEW, 160, 420), LEFT.at(VIEW, 262, 420)
    return Arch(f0, f1, 0.0, 1.15, 0.22, 0.2)


def fireplace_camera():
    """Square on to the fireplace from the middle of the room, a little above: its mouth fills the
    game's fireplace area, the shield stands in the shield area and the left jamb's foot holds the
    key niche."""
    h = hearth_arch()
    return Camera((0, 0, 0), -90, -8, 800).aim(LEFT.world(h.mid, 0, 0), 568, 456, 5.2)


def cauldron_camera():
    """Down into the cauldron from before the hearth: the brew's face in the middle of the frame,
    where the steam rises, the fire under the pot's belly at the foot of the frame."""
    surface = pot_place() + (0, 0, BREW_LEVEL * POT_SCALE)
    return Camera((0, 0, 0), -90, -30, 800).aim(surface, 562, 240, 1.55)


def pot_place():
    """The cauldron's foot on the hearth, a little forward of the mouth."""
    h = hearth_arch()
    return LEFT.world(h.mid, 0.04, 0.2)


# Things of the fireside --------------------------------------------------------------------------


def open_pot():
    """The tree room's iron pot on its three legs with its bail handle (origin the foot, 0.36
    across), with its mouth open so that the brew shows: a rolled lip round it."""
    forms = pot_forms()
    # The bail laid back on the rim, out of the way of the ladle.
    back = turn(-72, 0, 0)
    arc = np.array([(0.17 * np.cos(t), 0, 0.16 * np.sin(t)) for t in np.linspace(0, np.pi, 9)]) @ back.T + (0, 0, 0.31)
    forms.append(tube(arc, 0.008, 6))
    forms += [moved(ring(0.018, 0.006), (s * 0.17, 0, 0.3), (90, 0, 0)) for s in (-1, 1)]
    # Sooted from the fire: darker than the tree room sees it.
    return build("cauldron", mat.iron(0.38), [(v, f, 0.45) for v, f, _ in forms])


def hung_shield(swords):
    """The old shield as the close-up sees it: the room's shield, larger, its field faded round the
    shapes of two crossed swords that hung on it for centuries, with an iron cradle at each end of
    both; `swords` of them hung again."""
    sh = old_shield(0, 0.004)  # built fine: the swords' ghosts are drawn in its points' tints
    for c in list(sh.children):
        if c.name.startswith("rests"):
            bpy.data.objects.remove(c)
    face = [c for c in sh.children if c.name.startswith("shield")][0]
    me = face.data
    v = np.empty(len(me.vertices) * 3, "f")
    me.vertices.foreach_get("co", v)
    v = v.reshape(-1, 3)
    tint = me.attributes["tint"].data
    c = np.empty(len(tint) * 3, "f")
    tint.foreach_get("vector", c)
    c = c.reshape(-1, 3)
    front = v[:, 1] < 0
    # How far each point lies outside the two swords' shapes (blade, cross and grip), negative
    # inside: the paint the swords covered kept its colour, the rest faded in the light and smoke
    # of centuries, and a line of old grime marks where the steel's edges lay.
    out = np.full(len(v), 1.0)
    for k in (0, 1):
        guard, d = sword_line(k)
        sc = SWORD_SCALE
        q = v[:, [0, 2]] - guard
        along_, across = q @ d, q @ np.array((-d[1], d[0]))
        blade = np.maximum(abs(across) - 0.026 * sc * (1 - along_ / (0.9 * sc)), np.maximum(-along_, along_ - 0.86 * sc))
        cross = np.maximum(abs(along_) - 0.014 * sc, abs(across) - 0.1 * sc)
        grip = np.maximum(abs(across) - 0.016 * sc, np.maximum(along_, -0.2 * sc - along_))
        out = np.minimum(out, np.minimum(blade, np.minimum(cross, grip)))
    inside = step(0.003, -0.003, out)[:, None] * front[:, None]
    edge = np.exp(-((out / 0.004) ** 2))[:, None] * front[:, None]
    faded = c * 0.7 + np.array((0.26, 0.1, 0.08)) * 0.3  # the field, a little bleached and dusty
    kept = c * 0.3 + np.array((0.17, 0.01, 0.008)) * 0.7  # the deeper red under the swords
    rim = old_shield_outline(v) > -0.035
    c = np.where(rim[:, None], c, faded * (1 - inside) + kept * inside)
    c = c * (1 - 0.65 * edge * ~rim[:, None])
    tint.foreach_set("vector", c.astype("f").ravel())
    forms = []
    for k in (0, 1):
        guard, d2 = sword_line(k)
        d = vec(d2[0], d2[1])
        for t in (0.12, 0.5):
            x, z = guard + d2 * t
            # A forked iron cradle, standing out from the face, to take a blade.
            a = vec(x, -0.02, z)
            side = vec(-d[1], 0, d[0]) * 0.024
            side = side * 1.3
            forms.append(tube([a - side, a - side + (0, -0.06, 0), a - side * 1.2 + (0, -0.075, 0)], 0.009, 6))
            forms.append(tube([a + side, a + side + (0, -0.06, 0), a + side * 1.2 + (0, -0.075, 0)], 0.009, 6))
            forms.append(tube([a - side * 1.2, a + side * 1.2], 0.01, 6))
            forms.append(moved(box((0.05, 0.014, 0.05), 0.004), a))
    build("cradles", mat.iron(0.35), forms).parent = sh
    for k in range(swords):
        # As the room's shield hangs them: crossed a third of the way up the blades.
        hang_sword(k).parent = sh
    return sh


def billets(seed, burnt=0.0):
    """Split wood for the hearth: the tree room's billets, laid two and two across under the pot.
    Burnt, their bark chars black and their undersides glow."""
    # The embers draw from a stream of their own, so that lighting the fire moves no log: the
    # fire burns on the stack as it was laid.
    r, sparks = Rng(seed), Rng(seed + 1)
    logs, glow = [], []
    # (u, depth into the hearth, height), turn, length, thickness: two along the sides of the pot's
    # feet, two across its front, and kindling under its belly.
    lays = [((-0.43, 0.02, 0.06), 86, 0.5, 0.055), ((0.43, 0.0, 0.06), 94, 0.5, 0.055), ((0.0, -0.27, 0.055), 4, 0.62, 0.05),
            ((0.06, -0.24, 0.15), -7, 0.52, 0.045), ((0.0, 0.05, 0.03), 30, 0.4, 0.025)]
    for k, ((x, y, z), turn_, length, rad) in enumerate(lays):
        rad = rad * (1 + 0.15 * r.rand())
        body = tube([(0, 0, -length / 2), (0, 0, length / 2)], rad, 10, tint=(0.4, 0.3, 0.2))
        turn_ = turn_ + r.uniform(-5, 5)
        body = moved(body, (x, y, z), (0, 90, turn_))
        logs.append(body)
        for end in (-1, 1):  # the sawn ends, turned with their log
            face = tube([(0, 0, end * length / 2), (0, 0, end * (length / 2 + 0.004))], rad - 0.004, 12, tint=(1.6, 1.25, 0.8))
            logs.append(moved(face, (x, y, z), (0, 90, turn_)))
        if burnt:
            # Embers along each log's underside and in the ash between them.
            for t in np.linspace(-0.4, 0.4, 7):
                p = moved((np.array([[t * length, sparks.uniform(-0.4, 0.4) * rad, -rad * 0.8]]), None, None), (x, y, z), (0, 0, turn_))[0][0]
                glow.append(moved(sculpt(lambda q: egg(q, (0, 0, 0), (0.03, 0.025, 0.014)) + 0.006 * noise(q, 60),
                                         (-0.04,) * 3, (0.04,) * 3, 0.006), p))
    v, f, c = join(logs)
    if burnt:
        c = c * (1 - 0.85 * burnt)
    wood = build("billets", bark(), [(v, f, c)])
    parts = [wood]
    if burnt and glow:
        heat = [(gv, gf, (3.2, 0.8, 0.12)) for gv, gf, _ in glow]
        ember = build("embers", mat.glow(), heat)
        ember.visible_shadow = False
        parts.append(ember)
    return group("wood", *parts)


@lru_cache(None)
def fire_glow():
    """Flame: its light in the tint, its body in the "fade" attribute, clear where that is 0."""
    g = mat.Graph()
    g.material.cycles.sample_as_light = False
    g.material.blend_method = "BLEND"
    fade = g("Attribute", attribute_name="fade", out="Fac")
    shine = g("Emission", {0: g("Attribute", attribute_name="tint", out="Vector")})
    return g("OutputMaterial", {0: g("MixShader", {0: fade, 1: g("BsdfTransparent"), 2: shine})})


def flame_card(width, height, seed, lean=0.0):
    """One tongue of flame on an upright card in the (x, z) plane, its foot at the origin: hot
    yellow-white at the root, orange to deep red at its flickering edges, clear round it."""
    s, t = np.meshgrid(np.linspace(-1, 1, 33), np.linspace(0, 1, 49), indexing="ij")
    p = np.c_[s.ravel() * width / 2, np.zeros(s.size), t.ravel() * height]
    turb = noise(p * (1, 1, 0.6) + seed * 3.1, 9, 3)
    t_, s_ = t.ravel(), s.ravel() - lean * t.ravel() ** 2 - 0.45 * turb * t.ravel()
    wide = 0.85 * np.clip(1 - t_, 0, 1) ** 0.6 * (0.55 + 0.45 * step(0, 0.3, t_))
    body = 1 - abs(s_) / np.maximum(wide, 1e-3)
    fade = step(0, 0.5, body) * step(1.0, 0.55, t_ + 0.3 * turb) * step(0.0, 0.06, t_)
    heat = np.clip(body * 1.3 * (1 - 0.75 * t_), 0, 1)
    ramp_ = np.array([(0.45, 0.06, 0.01), (0.95, 0.3, 0.05), (1.0, 0.62, 0.18), (1.0, 0.86, 0.5), (1.0, 0.97, 0.85)])
    i = np.clip(heat * 4, 0, 3.999)
    k = i.astype(int)
    colour = ramp_[k] + (ramp_[k + 1] - ramp_[k]) * (i - k)[:, None]
    form = (p, quads(*s.shape), colour * (0.9 + 1.9 * heat[:, None]))
    return form, np.clip(fade, 0, 1)


def flames_in(seed, spots):
    """Tongues of fire licking up from the billets round the pot: cards facing the room at the
    given (u, depth, height, size) of the hearth's frame (u along the wall, depth into it)."""
    r = Rng(seed)
    forms, fades = [], []
    for u, depth, z, size in spots:
        form, fade = flame_card(0.21 * size, 0.34 * size, r.randint(1000), r.uniform(-0.25, 0.25))
        forms.append(moved(form, (u, depth, z)))
        fades.append(fade)
    ob = build("flames", fire_glow(), forms, 0)
    ob.data.attributes.new("fade", "FLOAT", "POINT").data.foreach_set("value", np.concatenate(fades).astype("f"))
    ob.visible_shadow = False
    for k in ("diffuse", "glossy", "transmission"):
        setattr(ob, "visible_" + k, False)
    return ob


# Where the flames lick up in the lit hearth: from the top of the stack before the pot's belly,
# their feet on the front logs so the wood shows under them, at the pot's sides, behind it.
FLAME_SPOTS = [(-0.27, -0.3, 0.14, 1.0), (-0.1, -0.31, 0.19, 0.85), (0.12, -0.31, 0.19, 0.95), (0.28, -0.29, 0.14, 0.9),
               (-0.45, -0.05, 0.06, 1.25), (0.46, -0.02, 0.06, 1.2), (-0.25, 0.3, 0.1, 1.4), (0.22, 0.32, 0.1, 1.35),
               (0.0, 0.34, 0.1, 1.1)]


@lru_cache(None)
def brew_water():
    """Rain water in black iron: dark, glossy, a little blue."""
    g = mat.Graph()
    n = g.noise(9, 3, 0.6)
    return g.finish(g.ramp(n, (0.3, (0.05, 0.08, 0.1)), (0.7, (0.09, 0.14, 0.17))), (0.07, 0.1, 0.13), n, 0.004, 0.06)


@lru_cache(None)
def brew_herbs():
    """The brew with herbs: murky green, streaked with paler scum."""
    g = mat.Graph()
    n = g.noise(5, 4, 0.65, (1, 1, 1), 0.8)
    colour = g.ramp(n, (0.3, (0.05, 0.12, 0.03)), (0.55, (0.14, 0.3, 0.07)), (0.75, (0.45, 0.55, 0.25)))
    return g.finish(colour, (0.12, 0.25, 0.06), n, 0.006, 0.15)


def brew(kind, level, radius, seed=7):
    """The surface of the brew in the pot, at height `level`: still water, or the green herb brew
    boiling, with bubbles and floating leaves."""
    r = Rng(seed)
    a, rr = np.meshgrid(np.linspace(0, 2 * np.pi, 97), np.linspace(0, 1, 30) ** 0.7, indexing="ij")
    x, y = rr * np.cos(a) * radius, rr * np.sin(a) * radius
    z = level + 0.004 * noise(np.c_[x.ravel(), y.ravel(), 0 * x.ravel()] * 6, 3, 2).reshape(x.shape)
    p = np.c_[x.ravel(), y.ravel(), z.ravel()]
    surface = build("brew", brew_water() if kind == "water" else brew_herbs(), [(p, quads(*x.shape), 1.0)])
    parts = [surface]
    bubbles = []
    for k in range(26 if kind == "herbs" else 16):
        rad, ang = radius * np.sqrt(r.uniform(0, 0.85)), r.uniform(0, 2 * np.pi)
        size = r.uniform(0.008, 0.022)
        cx, cy = rad * np.cos(ang), rad * np.sin(ang)
        bubbles.append(moved(sculpt(lambda q, s=size: egg(q, (0, 0, 0), (s, s, s * 0.6)), (-0.04,) * 3, (0.04,) * 3, 0.004), (cx, cy, level)))
    tone = (0.3, 0.36, 0.4) if kind == "water" else (0.22, 0.32, 0.12)
    parts.append(build("bubbles", mat.plain(0.05, 0.9), [(v, f, tone) for v, f, _ in bubbles]))
    if kind == "herbs":
        # A ring of froth round the rim and leaves afloat.
        ring_ = []
        for k in range(40):
            ang = r.uniform(0, 2 * np.pi)
            rad = radius * r.uniform(0.82, 0.97)
            s = r.uniform(0.008, 0.018)
            ring_.append(moved(sculpt(lambda q, s=s: egg(q, (0, 0, 0), (s, s, s * 0.5)), (-0.04,) * 3, (0.04,) * 3, 0.005),
                               (rad * np.cos(ang), rad * np.sin(ang), level)))
        parts.append(build("froth", mat.plain(0.4), [(v, f, (0.3, 0.4, 0.18)) for v, f, _ in ring_]))
        leaves_ = []
        for k in range(14):
            ang, rad = r.uniform(0, 2 * np.pi), radius * np.sqrt(r.uniform(0.02, 0.7))
            turn_ = r.uniform(0, 180)
            leaf = sculpt(lambda q: np.maximum(np.hypot(q[..., 0] / 0.045, q[..., 1] / 0.018) - 1, abs(q[..., 2]) - 0.002) * 0.02,
                          (-0.05, -0.025, -0.01), (0.05, 0.025, 0.01), 0.004)
            leaves_.append(moved(leaf, (rad * np.cos(ang), rad * np.sin(ang), level + 0.004), (0, 0, turn_)))
        parts.append(build("floating leaves", mat.plain(0.5), [(v, f, (0.08, 0.22, 0.04)) for v, f, _ in leaves_]))
    return group("brew", *parts)


def slab_emblem():
    """Two small crossed swords cut in low relief on the niche's slab, face toward -y."""
    forms = []
    for s in (-1, 1):
        d = vec(np.sin(np.radians(35 * s)), 0, np.cos(np.radians(35 * s)))
        a, b = -d * 0.12, d * 0.13
        forms.append(tube([a, b], (0.009, 0.004), 6, flat=0.4))
        g = a + d * 0.05
        side = vec(-d[2], 0, d[0]) * 0.035
        forms.append(tube([g - side, g + side], 0.006, 6))
    return forms


# The set ------------------------------------------------------------------------------------------


class Fireside(Crypt):
    """The crypt with the fireplace's close-up things: the big shield, the niche, the hearth's
    stages and the brew. The coffin and braziers, between this camera and the wall, are left out;
    the room's lights stay."""

    def __init__(self, job, state=Hearth()):
        super().__init__(job, state, lights=True)
        self.clear_foreground()

    def clear_foreground(self):
        base = self.base
        bpy.context.view_layer.update()
        for ob in list(bpy.context.scene.objects):
            if ob.type not in ("MESH", "EMPTY"):
                continue
            p = np.array(ob.matrix_world.translation)
            if ob.type == "MESH" and ob.parent is None and ob.name.startswith(("wall", "vault", "flag", "floor", "fireplace")):
                continue
            near = abs(p[0] - base[0]) < 2.3 and abs(p[1] - base[1]) < 1.3 and p[2] < 1.6
            if near:
                for o in [ob, *ob.children_recursive]:
                    o.hide_render = True
        for ob in bpy.context.scene.objects:
            if ob.type == "LIGHT" and ob.get("haze"):
                ob["haze"] = 0.0 if ob.data.type == "POINT" else ob["haze"] * 0.25

    def fireplace(self, wall):
        super().fireplace(wall)
        s, h = self.state, self.hearth
        # Close to, the hearth's soot shows some grain of the stone under it.
        for ob in bpy.context.scene.objects:
            if ob.name.startswith("hearth"):
                recolour(ob, (2.4, 2.2, 2.0))
                ob.data.materials[0] = limestone()
        self.fireback(wall)
        # The room's small shield gives way to the close-up's, square over the mantel.
        room_shield = self.objects.pop("shield")
        for o in [room_shield, *room_shield.children_recursive]:
            bpy.data.objects.remove(o)
        sh = put(hung_shield(s.swords), wall.world(h.mid, SHIELD_Z, 0.33), (0, 0, wall.yaw), SHIELD_SCALE)
        self.objects["shield"] = sh
        self.niche(wall)
        if s.pot:
            self.hearth_things(wall)

    def fireback(self, wall):
        """The back of the hearth: small squared stones in courses, blackened by the fire toward
        the middle and the foot."""
        h, r = self.hearth, Rng(44)
        cell = Camera.active.grain(wall.world(h.mid, 0.5), 1.5)
        forms = []
        z = 0.0
        while z < h.top:
            tall = r.uniform(0.12, 0.17)
            u = h.u0 - 0.05 - r.uniform(0, 0.2)
            while u < h.u1 + 0.05:
                long_ = r.uniform(0.22, 0.36)
                v, f, c = stone((long_ - 0.012, 0.08, tall - 0.012), r.randint(1 << 30), cell, 0.6, 4, 0.012)
                v = v + (u + long_ / 2, 0.2, z + tall / 2)
                soot = np.exp(-(((v[:, 0] - h.mid) / 0.75) ** 2)) * np.clip(1.25 - v[:, 2] / 1.1, 0, 1)
                c = c * (0.6 + 0.15 * noise(v * 7, 2, 2))[:, None] * (1 - 0.7 * soot)[:, None]
                forms.append((v, f, c))
                u += long_
            z += tall
        build("fireback", mat.stone(), [moved(fm, wall.a, wall.rot) for fm in forms], 0)

    def niche(self, wall):
        """A small square-headed cupboard in the foot of the left jamb, shut by a carved slab that
        slides up into the stone."""
        s, h = self.state, self.hearth
        u = h.u0 - 0.14
        w, sill, head = NICHE
        deep = 0.18
        ob = self.objects["fireplace"]
        bm = bmesh.new()
        bm.from_mesh(ob.data)
        local = lambda p: (np.array(p) - wall.a) @ wall.rot  # noqa: E731
        doomed = []
        for f in bm.faces:
            q = local(f.calc_center_median())
            if abs(q[0] - u) < w / 2 and sill < q[2] < head and -q[1] > JAMB_OUT - deep - 0.02:
                doomed.append(f)
        bmesh.ops.delete(bm, geom=doomed, context="FACES")
        bm.to_mesh(ob.data)
        bm.free()
        front = JAMB_OUT
        cell = 0.006
        # The cupboard's lining, a darker stone, and a frame round its mouth.
        lining = [
            moved(ashlar_block((w + 0.02, 0.03, head - sill + 0.02), 81, cell, 0.1, 0.2), (u, -(front - deep), (sill + head) / 2)),
            moved(ashlar_block((w + 0.02, deep, 0.03), 82, cell, 0.14, 0.2), (u, -(front - deep / 2), sill - 0.012)),
            moved(ashlar_block((w + 0.02, deep, 0.03), 83, cell, 0.08, 0.2), (u, -(front - deep / 2), head + 0.012)),
            moved(ashlar_block((0.03, deep, head - sill), 84, cell, 0.11, 0.2), (u - w / 2 - 0.012, -(front - deep / 2), (sill + head) / 2)),
            moved(ashlar_block((0.03, deep, head - sill), 85, cell, 0.11, 0.2), (u + w / 2 + 0.012, -(front - deep / 2), (sill + head) / 2)),
        ]
        build("niche", limestone(), [moved(fm, wall.a, wall.rot) for fm in lining], 0)
        rim = 0.028
        frame = [
            moved(ashlar_block((w + 2 * rim, 0.03, rim), 86, cell, 0.3, 0.15), (u, -(front + 0.006), head + rim / 2)),
            moved(ashlar_block((w + 2 * rim, 0.03, rim), 87, cell, 0.3, 0.15), (u, -(front + 0.006), sill - rim / 2)),
            moved(ashlar_block((rim, 0.03, head - sill), 88, cell, 0.3, 0.15), (u - w / 2 - rim / 2, -(front + 0.006), (sill + head) / 2)),
            moved(ashlar_block((rim, 0.03, head - sill), 89, cell, 0.3, 0.15), (u + w / 2 + rim / 2, -(front + 0.006), (sill + head) / 2)),
        ]
        build("niche frame", limestone(), [moved(fm, wall.a, wall.rot) for fm in frame], 0)
        # The slab: flush in the frame when shut, slid up behind the jamb's face when open.
        lift = np.clip(s.niche, 0, 1) * (head - sill + 0.03)
        slab = moved(ashlar_block((w + 0.004, 0.035, head - sill + 0.004), 90, cell, 0.29, 0.2), (0, 0, 0))
        carving = [moved(fm, (0, -0.02, 0.01), (0, 0, 0)) for fm in slab_emblem()]
        door = group("niche slab", build("slab", limestone(), [slab], 0), build("slab swords", limestone(), carving, 30))
        door.matrix_world = Matrix.Translation(wall.world(u, (sill + head) / 2 + lift, front - 0.022)) @ Matrix.Rotation(np.radians(wall.yaw), 4, "Z")
        self.objects["niche"] = door
        if s.veiled_key:
            # The veiled key hangs from an iron peg at the back, its bow up and its veil loose.
            peg = wall.world(u - 0.045, head - 0.05, front - deep + 0.05)
            build("peg", mat.iron(0.4), [tube([wall.world(u - 0.045, head - 0.05, front - deep + 0.01), peg], 0.006, 6)])
            key = iron_key()
            for part in key.children:  # worn bright where hands have held it, so it shows here
                if part.name.startswith("veiled key"):
                    recolour(part, (3.2, 3.2, 3.2))
            # Its length upright (bow at the top), its face to the room.
            face = Matrix(((0, 0, 1), (0, -1, 0), (1, 0, 0))).to_4x4()
            top = Matrix.Translation((0.185, 0, 0))
            swing = top @ Matrix.Rotation(np.radians(-6), 4, "Z") @ top.inverted()  # hanging a little askew
            key.matrix_world = Matrix.Translation(peg + (0, 0, -0.185 * KEY_SCALE)) @ face @ Matrix.Scale(KEY_SCALE, 4) @ swing
            self.objects["veiled key"] = key
            # A glint on the key, as from the fire, so it shows in the dark of the niche.
            light(wall.world(u + 0.05, head - 0.2, front - 0.02), (1, 0.72, 0.45), 3.0, 0.03)
        # A warm glint from the room that finds the niche's mouth.
        light(wall.world(u + 0.45, 0.75, 1.0), (1, 0.75, 0.5), 30, 0.2)

    def hearth_things(self, wall):
        s = self.state
        foot = pot_place()
        for ob in list(bpy.context.scene.objects):
            if ob.name.startswith("firedogs"):  # the pot stands where the old firedogs were
                bpy.data.objects.remove(ob)
        pot = put(open_pot(), foot, (0, 0, wall.yaw + 8), POT_SCALE)
        self.objects["cauldron"] = pot
        if s.brew:
            level = BREW_LEVEL * POT_SCALE
            self.objects["brew"] = put(brew(s.brew, 0, 0.148 * POT_SCALE), foot + (0, 0, level), (0, 0, 0))
        if s.wood:
            self.objects["wood"] = put(billets(17, 0.8 if s.lit else 0.0), foot + (0, 0, 0.0), (0, 0, wall.yaw))
        if s.lit:
            put(flames_in(23, FLAME_SPOTS), foot, (0, 0, wall.yaw))
            # The fire's light: on the soot behind the pot, and out over the hearth before it.
            light(foot + (-0.36, 0, 0.3), FIRE, 320, 0.2, soften=0.6)
            light(foot + (0.05, 0, 0.12), (1, 0.42, 0.12), 90, 0.15, soften=0.6)
            light(foot + (0.3, 0, 0.2), (1, 0.5, 0.18), 22, 0.15, soften=0.8)

