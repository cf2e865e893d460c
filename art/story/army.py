"""Soldiers and common folk for the story's crowds: a man of believable build set in a pose
(standing, leaning on his spear, turned, hailing, kneeling on one knee, on both knees begging,
bowed to the ground) from a few joints, sculpted with his coat, cloak and helm, and carrying his
own spear, bow, banner, sword or axe and shield. Each kind is built once, hidden below the ground,
and copied into the ranks with its own size, turn and place, so that no two neighbours are the same.

A figure stands with his feet at the origin facing -y; +x is his right side.
"""

from functools import lru_cache

from kit.blender import *

HELMS = ("kettle", "nasal", "great", "coif", "crest", "hood", "bare", "horned")
WEAPONS = ("spear", "bow", "banner", "sword", "axe", None)
SHIELDS = (None, "round", "kite", "heater")
POSES = ("stand", "lean", "turned", "hail", "kneel", "plead", "bow")

SKIN = (0.46, 0.3, 0.22)
LEATHER = (0.12, 0.075, 0.045)


# Materials ---------------------------------------------------------------------------------------


@lru_cache(None)
def fabric(weave=220, detail=2, rough=0.55, stretch=(1, 1, 0.3), lo=0.82, hi=1.06, mean=(1, 1, 1), depth=0.0008,
           matte=0.92, order=0.15):  # fmt: skip
    """Woven stuff of any kind (wool, linen, canvas): the colour all in the tint, scaled by a fine
    weave of `weave` threads a unit, stretched along the thread; no shine to speak of."""
    g = mat.Graph()
    n = g.noise(weave, detail, rough, stretch)
    return g.finish(g.ramp(n, (0.3, lo), (0.7, hi)), mean, n, depth, matte, 0, order)


def cloth():
    """The soldiers' wool and linen."""
    return fabric()


@lru_cache(None)
def steel():
    """Helms, plates and blades: grey metal gone dull, bright on the edges that catch the light,
    scratched, and rusting in patches where the wet lay; its colour scaled by the tint."""
    g = mat.Graph()
    n = g.noise(40, 4, 0.7)
    rust = g.ramp(g.noise(7, 5, 0.7, (1, 1, 1), 0.6), (0.56, 0.0), (0.68, 1.0))
    scratch = g.noise(120, 2, 0.6, (1, 1, 0.08))
    bare = g.ramp(n, (0.3, (0.22, 0.22, 0.24)), (0.7, (0.42, 0.42, 0.44)))
    colour = g("MixRGB", {0: rust, 1: bare, 2: (0.16, 0.075, 0.035, 1)})
    rough = g("Math", {0: g.ramp(scratch, (0.3, 0.28), (0.7, 0.45)), 1: g("Math", {0: rust, 1: 0.5}, operation="MULTIPLY")},
              operation="ADD")  # fmt: skip
    return g.finish(colour, (0.3, 0.3, 0.32), g.times(n, scratch), 0.0014, rough, 1, 0.5)


@lru_cache(None)
def mail():
    """Riveted mail: rows of rings about a centimetre across, dark in the hollows between them and
    bright on each ring's crown, the whole shirt greasy grey with rust in its folds."""
    g = mat.Graph()
    co = g("TexCoord", out="Object")
    rings = g("TexVoronoi", {"Vector": g.times(co, (1, 1, 1.5)), "Scale": 95}, out=0)
    crown = g.ramp(rings, (0.18, 0.0), (0.3, 1.0), (0.42, 1.0), (0.5, 0.0))
    n = g.noise(9, 4, 0.7)
    grey = g.ramp(n, (0.35, (0.16, 0.155, 0.15)), (0.7, (0.3, 0.3, 0.31)))
    rusty = g("MixRGB", {0: g.ramp(g.noise(5, 4, 0.7), (0.55, 0.0), (0.7, 0.8)), 1: grey, 2: (0.14, 0.07, 0.035, 1)})
    colour = g("MixRGB", {0: crown, 1: g.times(rusty, (0.35, 0.35, 0.35)), 2: rusty})
    return g.finish(colour, (0.2, 0.2, 0.2), crown, 0.004, g.ramp(crown, (0.0, 0.7), (1.0, 0.35)), 1, 0.5)


@lru_cache(None)
def leather():
    """Belts, straps and boots: oiled leather, creased and scuffed, a dull sheen."""
    g = mat.Graph()
    n = g.noise(70, 4, 0.65)
    crease = g.noise(25, 3, 0.6, (1, 1, 3))
    return g.finish(g.ramp(g.times(n, crease), (0.1, 0.7), (0.45, 1.15)), (1, 1, 1), crease, 0.0012,
                    g.ramp(n, (0.3, 0.45), (0.7, 0.7)), 0, 0.35)  # fmt: skip


@lru_cache(None)
def skin():
    """Weathered skin: the tint, a pore bump, a soft sheen on brow and nose."""
    g = mat.Graph()
    n = g.noise(700, 2, 0.5)
    return g.finish(g.ramp(g.noise(30, 3, 0.6), (0.3, 0.9), (0.7, 1.08)), (1, 1, 1), n, 0.0004, 0.5, 0, 0.35)


@lru_cache(None)
def painted():
    """Painted wood: shield faces and banner poles, the colour in the tint, the paint chipped."""
    g = mat.Graph()
    n = g.noise(60, 3, 0.6, (1, 1, 0.2))
    chips = g.ramp(g.noise(14, 5, 0.7), (0.62, 1.0), (0.66, 0.45))
    return g.finish(g.times(g.ramp(n, (0.3, 0.8), (0.7, 1.05)), chips), (1, 1, 1), g.times(n, chips), 0.002, 0.7, 0, 0.3)


# Shapes ------------------------------------------------------------------------------------------


def oriented(p, centre, m):
    """Points in the frame whose axes are the columns of `m`, centred at `centre`."""
    return (p - centre) @ m


def cone(p, a, b, ra, rb):
    """A rod from `a` to `b` whose radius runs from `ra` to `rb`."""
    p, d = p - a, vec(*b) - a
    t = np.clip(p @ d / (d @ d), 0, 1)
    return np.linalg.norm(p - t[..., None] * d, axis=-1) - (ra + (rb - ra) * t)


def sheet(p, a, b, across, w0, w1, thick, folds=0.0):
    """A flat hanging cloth from `a` to `b`, `across` its breadth (w0 at the top, w1 at the hem)."""
    d = vec(*b) - a
    length = np.linalg.norm(d)
    s = (p - a) @ d / length
    t = np.clip(s / length, 0, 1)
    off = p - a - t[..., None] * d
    x = off @ across
    n = unit(np.cross(d, across))
    y = off @ n + folds * np.sin(x * 32 + t * 3) * (0.3 + t)
    ends = np.maximum(-s, s - length)
    return np.maximum(np.maximum(np.abs(x) - (w0 + (w1 - w0) * t), np.abs(y) - thick), ends)


def bend(a, c, length, toward):
    """The middle joint of a limb from `a` to `c`, `length` long in all, bent toward `toward`."""
    a, c = vec(*a), vec(*c)
    d = np.linalg.norm(c - a)
    u = (c - a) / max(d, 1e-6)
    t = vec(*toward)
    out = t - (t @ u) * u
    out = out / max(np.linalg.norm(out), 1e-6)
    return (a + c) / 2 + out * np.sqrt(max((length / 2) ** 2 - (d / 2) ** 2, 1e-4))


# The body in a pose ------------------------------------------------------------------------------


class Pose:
    """The joints of a man in one of POSES. `r` varies the details (lean, bow of the head, where
    the hands rest); `kit` says what he holds."""

    def __init__(self, name, r, kit):
        self.name = name
        lean, bow, look = 0.0, r.uniform(-5, 10), r.normal(0, 8)
        two_hands = False
        if name in ("stand", "lean", "turned", "hail"):
            self.pelvis = vec(0, 0, 0.95)
            gap = r.uniform(0.09, 0.15)
            self.ankles = {1: vec(gap, r.normal(0, 0.04), 0.08), -1: vec(-gap, r.normal(0, 0.04), 0.08)}
            self.knees = None
            if name == "lean":
                # The weight on the spear: hip out, the free knee bent, the body tipped toward it.
                self.pelvis = vec(-0.04, 0.0, 0.93)
                self.ankles[-1] = vec(-0.2, -0.1, 0.08)
                lean = r.uniform(4, 9)
            if name == "turned":
                look = r.choice([-1, 1]) * r.uniform(30, 60)
        elif name == "kneel":
            # The left knee on the ground, its foot behind; the right foot flat before him.
            self.pelvis = vec(0, 0.04, 0.52)
            self.knees = {-1: vec(-0.11, -0.12, 0.07), 1: vec(0.13, -0.42, 0.5)}
            self.ankles = {-1: vec(-0.12, 0.3, 0.08), 1: vec(0.13, -0.44, 0.08)}
            lean, bow = r.uniform(8, 18), r.uniform(20, 45)
        elif name == "plead":
            # On both knees, sitting back toward the heels.
            self.pelvis = vec(0, 0.06, 0.45 + r.uniform(0, 0.08))
            self.knees = {s: vec(0.13 * s, -0.24, 0.07) for s in (-1, 1)}
            self.ankles = {s: vec(0.12 * s, 0.2, 0.07) for s in (-1, 1)}
            lean, bow = r.uniform(5, 25), r.uniform(-10, 25)
        elif name == "bow":
            # Bowed to the ground on both knees, the forehead low, the hands before him on the stones.
            self.pelvis = vec(0, 0.1, 0.42)
            self.knees = {s: vec(0.13 * s, -0.22, 0.07) for s in (-1, 1)}
            self.ankles = {s: vec(0.12 * s, 0.22, 0.07) for s in (-1, 1)}
            lean, bow = r.uniform(55, 70), r.uniform(10, 30)
        self.spine = turn(x=-lean, z=r.normal(0, 4) + (look * 0.25 if name == "turned" else 0))
        up = self.spine[:, 2]
        self.neck = self.pelvis + self.spine @ vec(0, 0, 0.56)
        self.head_frame = self.spine @ turn(x=-bow, z=look)
        self.head = self.neck + self.head_frame @ vec(0, -0.01, 0.11)
        self.shoulders = {s: self.pelvis + self.spine @ vec(0.2 * s, 0.0, 0.47) for s in (-1, 1)}
        self.hips = {s: self.pelvis + self.spine @ vec(0.09 * s, 0.0, -0.02) for s in (-1, 1)}
        if self.knees is None:
            self.knees = {s: bend(self.hips[s], self.ankles[s], 0.9, (0.0, -1, 0)) for s in (-1, 1)}
        self.feet = {s: self.ankles[s] + vec(0, -0.11, -0.035) for s in (-1, 1)}
        if name in ("kneel", "plead", "bow"):
            # A foot behind a knee on the ground lies on its instep, toes pointing back.
            for s in (-1, 1):
                if self.knees[s][2] < 0.2:
                    self.feet[s] = self.ankles[s] + vec(0, 0.12, -0.04)

        # The hands, by what he holds and how he stands.
        chest = self.pelvis + self.spine @ vec(0, -0.16, 0.33)
        weapon = kit.weapon
        hands = {1: self.shoulders[1] + self.spine @ vec(0.06, -0.05, -0.52),
                 -1: self.shoulders[-1] + self.spine @ vec(-0.06, -0.05, -0.52)}  # fmt: skip
        self.grip = None  # where the weapon's shaft is held
        self.shaft_foot = None
        if name == "plead":
            if r.rand() < 0.5:
                # Hands clasped before the chest, begging.
                clasp = self.neck + self.spine @ vec(0, -0.3, -0.14)
                hands = {s: clasp + vec(0.03 * s, 0, 0) for s in (-1, 1)}
            else:
                # Arms held out, the palms turned up, asking.
                hands = {s: self.shoulders[s] + vec(0.2 * s, -0.42, -0.12 + r.uniform(0, 0.2)) for s in (-1, 1)}
            weapon = None
        elif name == "bow":
            hands = {s: vec(0.2 * s, -0.62 + r.normal(0, 0.04), 0.05) for s in (-1, 1)}
            weapon = None
        elif name == "hail":
            # One arm thrown up in greeting, the other at his side or holding what he carries.
            hands[1] = self.shoulders[1] + vec(0.18, -0.1, 0.52 + r.uniform(0, 0.1))
            if r.rand() < 0.4:
                hands[-1] = self.shoulders[-1] + vec(-0.22, -0.1, 0.48)
        if weapon in ("spear", "banner") and name not in ("plead", "bow"):
            if name in ("kneel",):
                self.shaft_foot = vec(0.32, -0.22, 0.0)
                hands[1] = vec(0.3, -0.2, 0.86)
            elif name == "hail":
                self.shaft_foot = vec(-0.3, -0.1, 0.0)
                hands[-1] = vec(-0.29, -0.12, 1.18)
            else:
                # Grounded beside him, each shaft at its own slant, so the points stand ragged.
                self.shaft_foot = vec(0.3 + r.normal(0, 0.07), -0.1 + r.normal(0, 0.09), 0.0)
                hands[1] = vec(0.28, -0.12, 1.12 + r.uniform(-0.08, 0.1))
                if name == "lean":
                    hands[1] = vec(0.26, -0.12, 1.3)
                    hands[-1] = vec(0.22, -0.18, 1.42)  # both hands on the shaft
                    two_hands = True
            self.grip = hands[1] if name != "hail" else hands[-1]
        elif weapon == "bow" and name not in ("plead", "bow", "hail"):
            # The bow held down at his left side, its string hand on the belt.
            hands[-1] = self.shoulders[-1] + self.spine @ vec(-0.08, -0.12, -0.5)
            self.grip = hands[-1]
        elif weapon in ("sword", "axe") and name in ("stand", "turned", "lean"):
            if r.rand() < 0.5:
                # Resting on the shoulder.
                hands[1] = self.shoulders[1] + vec(0.02, -0.2, -0.22)
                self.grip = hands[1]
                self.shoulder_carry = True
            else:
                # Point down before him, both hands on the pommel.
                hands = {s: chest + vec(0.05 * s, -0.16, -0.32) for s in (-1, 1)}
                self.grip = (hands[1] + hands[-1]) / 2
                self.shoulder_carry = False
                two_hands = True
        elif weapon in ("sword", "axe") and name == "kneel":
            hands[1] = vec(0.05, -0.42, 0.6)  # both on the pommel, the point on the ground
            hands[-1] = vec(-0.03, -0.42, 0.6)
            self.grip = vec(0.01, -0.44, 0.62)
            self.shoulder_carry = False
            two_hands = True
        if name == "kneel" and self.grip is None:
            hands[1] = self.knees[1] + vec(0.0, -0.04, 0.08)  # the right hand on the raised knee
        # What each hand closes round: the line of the shaft, hilt or stave in it, or None.
        holds = {1: None, -1: None}
        if self.grip is not None:
            if weapon in ("spear", "banner"):
                axis = unit(self.grip - self.shaft_foot)
                holds[-1 if name == "hail" else 1] = axis
                if two_hands:
                    holds[-1] = axis
            elif weapon == "bow":
                holds[-1] = unit(vec(0, -0.02, 1))
            elif getattr(self, "shoulder_carry", False):
                holds[1] = unit(self.shoulders[1] + self.spine @ vec(0.02, 0.25, 0.4) - self.grip)
            else:
                # Point down on the stones, one fist over the other on the hilt.
                axis = unit(vec(self.grip[0], self.grip[1] - 0.03, 0.0) - self.grip)
                holds = {1: axis, -1: axis}
                hands = {1: self.grip - axis * 0.02, -1: self.grip - axis * 0.1}
        self.weapon = weapon
        self.two_hands = two_hands
        self.hands = hands
        self.holds = holds
        self.elbows = {s: bend(self.shoulders[s], hands[s], 0.6, self.spine @ vec(0.7 * s, 0.6, -0.3)) for s in (-1, 1)}
        # Each hand's frame (x across the knuckles, y the way the fingers close, z along them) and
        # its wrist, where the sleeve ends.
        self.hand_frames, self.wrists, self.curl = {}, {}, {}
        for s in (-1, 1):
            fore = unit(hands[s] - self.elbows[s])
            if holds[s] is not None:
                across = unit(holds[s] - (holds[s] @ fore) * fore)
                along = unit(fore - (fore @ across) * across)
                close = np.cross(along, across) * s
                m = np.c_[across, close, along]
                self.wrists[s] = hands[s] - m @ vec(0, 0.025, 0.085)
                self.curl[s] = 1.0
            else:
                if name == "plead" and hands[1][2] < self.neck[2] - 0.25 and abs(hands[1][0] - hands[-1][0]) > 0.2:
                    close, curl = vec(0, 0, 1.0), 0.25  # palms up, asking
                elif name == "plead":
                    close, curl = vec(-s, 0, 0.0), 0.7  # clasped
                elif name == "bow":
                    close, curl = vec(0, 0, -1.0), 0.15  # flat on the stones
                else:
                    close, curl = -s * (self.spine @ vec(1, 0, 0)) + self.spine @ vec(0, 0.4, 0), 0.45
                close = unit(close - (close @ fore) * fore)
                m = np.c_[np.cross(close, fore), close, fore]
                self.wrists[s] = hands[s] - fore * 0.06
                self.curl[s] = curl
            self.hand_frames[s] = m
        self.chest = chest
        self.up = up


def limb(p, joints, radii):
    """A limb through `joints` whose radius runs through `radii` at them, melted at each joint."""
    segs = [cone(p, joints[k], joints[k + 1], radii[k], radii[k + 1]) for k in range(len(joints) - 1)]
    return melt(0.012, *segs)


def toward(a, b, t):
    return a + (b - a) * t


def hand_field(q, curl, fine=True):
    """A hand in its own frame (the wrist at the origin, x across the knuckles, y the side the
    fingers close toward, z along them): the palm, four fingers of three joints bent by `curl`
    (0 flat, 1 a fist round a shaft through (0, 0.025, 0.085) along x), and the thumb."""
    z3 = lambda *c: vec(*c)  # noqa: E731
    palm = melt(0.015, egg(q, z3(0, 0.0, 0.052), (0.042, 0.016, 0.048)), rod(q, z3(0, 0, -0.03), z3(0, 0, 0.02), 0.026))
    if not fine:
        return melt(0.02, palm, egg(q, z3(0, 0.012 + 0.02 * curl, 0.1 - 0.02 * curl), (0.04, 0.02 + 0.01 * curl, 0.035)))
    parts = [palm]
    bends = np.array((1.2, 1.5, 0.9)) * curl + np.array((0.1, 0.15, 0.1))
    for x, size in ((-0.027, 0.8), (-0.009, 0.97), (0.009, 1.0), (0.027, 0.88)):
        at, theta = z3(x * (1 - 0.15 * curl), 0, 0.092), 0.0
        for k, length in enumerate((0.043, 0.026, 0.02)):
            theta += bends[k]
            end = at + length * size * z3(0, np.sin(theta), np.cos(theta))
            parts.append(rod(q, at, end, 0.0095 - 0.0008 * k))
            at = end
    # The thumb, from the heel of the hand, round over the fingers in a fist.
    t0 = z3(0.036, 0.008, 0.03)
    t1 = t0 + 0.04 * unit(z3(0.1 - 0.25 * curl, 0.45 + 0.3 * curl, 0.8))
    t2 = t1 + 0.032 * unit(z3(-0.7 * curl, 0.25 + 0.2 * (1 - curl), 0.8 - 0.6 * curl))
    parts += [rod(q, t0, t1, 0.012), rod(q, t1, t2, 0.0105)]
    return melt(0.008, *parts)


def head_field(h, beard):
    """A head in its own frame (-y the face, z up): skull, brow, the sockets of the eyes, the nose,
    cheekbones, jaw and chin, ears; and the beard, or None."""
    z3 = lambda *c: vec(*c)  # noqa: E731
    head = melt(
        0.018,
        egg(h, z3(0, 0.012, 0.02), (0.078, 0.092, 0.098)),  # the skull
        egg(h, z3(0, -0.035, -0.05), (0.06, 0.06, 0.05)),  # the jaw
        egg(h, z3(0, -0.07, -0.083), (0.026, 0.02, 0.02)),  # the chin
        rod(h, z3(-0.045, -0.082, 0.016), z3(0.045, -0.082, 0.016), 0.013),  # the brow
        egg(h, z3(0.047, -0.066, -0.018), (0.022, 0.016, 0.016)),  # cheekbones
        egg(h, z3(-0.047, -0.066, -0.018), (0.022, 0.016, 0.016)),
        egg(h, z3(0.079, 0.005, -0.012), (0.012, 0.022, 0.03)),  # ears
        egg(h, z3(-0.079, 0.005, -0.012), (0.012, 0.022, 0.03)),
    )
    nose = melt(0.008, rod(h, z3(0, -0.086, 0.008), z3(0, -0.104, -0.032), 0.01), egg(h, z3(0, -0.1, -0.036), (0.015, 0.013, 0.012)))
    head = melt(0.006, head, nose)
    sockets = np.minimum(egg(h, z3(0.03, -0.088, -0.004), (0.018, 0.013, 0.011)), egg(h, z3(-0.03, -0.088, -0.004), (0.018, 0.013, 0.011)))
    mouth = egg(h, z3(0, -0.094, -0.058), (0.02, 0.008, 0.003))
    head = carve(0.006, head, sockets, mouth)
    if beard is None:
        return head, None
    # A beard over the jaw and chin, ragged at its edge, and a moustache over the mouth.
    growth = egg(h, z3(0, -0.04 + 0.0, -0.07 - 0.02 * beard), (0.066, 0.062, 0.05 + 0.03 * beard))
    growth = np.maximum(growth, h[..., 2] + 0.03 - 0.02 * (np.abs(h[..., 0]) > 0.05))
    growth = np.maximum(growth, -h[..., 1] - 0.107)
    tash = rod(h, z3(-0.026, -0.097, -0.046), z3(0.026, -0.097, -0.046), 0.007)
    return head, melt(0.01, growth, tash)


def body_parts(p, pose, build, kit, fine=True):
    """The body's parts as distance fields: a dict, so that the vertices can be coloured and given
    their stuff by the part they lie on."""
    P = pose
    b = build
    t = oriented(p, P.pelvis, P.spine)
    z3 = lambda *c: vec(*c)  # noqa: E731
    parts = {}
    torso = melt(
        0.045,
        egg(t, z3(0, 0.005, 0.35), (0.185 * b, 0.118 * b, 0.17)),  # the ribs and chest
        egg(t, z3(0, -0.012, 0.39), (0.16 * b, 0.11 * b, 0.09)),  # the breast
        egg(t, z3(0, 0.005, 0.17), (0.138 * b, 0.1 * b, 0.12)),  # the waist
        egg(t, z3(0, 0.01, 0.03), (0.158 * b, 0.108 * b, 0.105)),  # the hips
        egg(t, z3(0, 0.035, -0.0), (0.125 * b, 0.075, 0.08)),  # the seat
        egg(t, z3(0.17 * b, 0.0, 0.46), (0.075, 0.075, 0.062)),  # the shoulders
        egg(t, z3(-0.17 * b, 0.0, 0.46), (0.075, 0.075, 0.062)),
        rod(t, z3(0.15 * b, 0.012, 0.47), z3(0, 0.015, 0.54), 0.042),  # the slope to the neck
        rod(t, z3(-0.15 * b, 0.012, 0.47), z3(0, 0.015, 0.54), 0.042),
        rod(t, z3(0, 0, 0.45), z3(0, -0.005, 0.6), 0.05),  # the neck
    )
    round_ = np.arctan2(t[..., 0], -t[..., 1])  # the angle round the body, 0 at the front
    if kit.quilted:
        # A padded coat quilted in upright lines, each channel puffed between its stitches.
        torso = torso - 0.0045 * np.sqrt(np.abs(np.sin(round_ * 9)))
    parts["torso"] = torso
    arms = []
    for s in (-1, 1):
        sh, el, wr = P.shoulders[s], P.elbows[s], P.wrists[s]
        arm = limb(p, [sh, toward(sh, el, 0.45), el, toward(el, wr, 0.3), wr],
                   [0.056 * b, 0.053 * b, 0.039, 0.043 * b, 0.029])  # fmt: skip
        if kit.quilted or kit.mail:
            # The sleeve's cuff, and the quilting round the arm.
            arm = melt(0.01, arm, cone(p, wr, toward(wr, el, 0.18), 0.036, 0.04))
        if kit.quilted:
            arm = arm - 0.003 * np.sqrt(np.abs(np.sin(p[..., 2] * 55)))
        arms.append(arm)
    parts["arms"] = np.minimum(*arms)
    if not fine:
        parts["hands"] = np.minimum(*[hand_field(oriented(p, P.wrists[s], P.hand_frames[s]), P.curl[s], False) for s in (-1, 1)])
    legs, boots = [], []
    for s in (-1, 1):
        hip, knee, ankle = P.hips[s], P.knees[s], P.ankles[s]
        front = unit(unit(knee - hip) + unit(knee - ankle) + vec(0, -0.3, 0))
        legs.append(melt(0.02, limb(p, [hip, toward(hip, knee, 0.5), knee, toward(knee, ankle, 0.3), ankle + vec(0, 0, 0.1)],
                                    [0.088 * b, 0.072 * b, 0.05, 0.055, 0.038]),  # fmt: skip
                         egg(p, knee + front * 0.016, (0.043, 0.043, 0.045))))  # the knee
        # Boots to the calf, the top turned down in a cuff, the foot on a sole.
        shin = unit(knee - ankle)
        top = ankle + shin * 0.22
        heel = ankle + vec(0, 0.035, -0.045) if P.feet[s][2] < ankle[2] - 0.02 else ankle
        boot = melt(0.02, cone(p, top, ankle, 0.05, 0.043), cone(p, heel, P.feet[s], 0.04, 0.036),
                    cone(p, ankle, heel, 0.044, 0.04),  # fmt: skip
                    cone(p, top + shin * 0.01, top - shin * 0.035, 0.058, 0.054))  # the cuff
        if P.feet[s][2] < ankle[2] - 0.02:
            boot = np.maximum(boot, -p[..., 2] + 0.0)
        boots.append(boot)
    parts["legs"] = np.minimum(*legs)
    parts["boots"] = np.minimum(*boots)
    if kit.coat:
        # The skirt of the coat: from the belt over the thighs, a tent between them; kneeling, it
        # stops short of the knees, so that the legs show how he kneels.
        knees = (P.knees[1] + P.knees[-1]) / 2
        reach = kit.coat if P.name in ("stand", "lean", "turned", "hail") else min(kit.coat, 0.45)
        hem = P.pelvis + (knees - P.pelvis) * reach
        # An elliptic cone, flattened front to back, so that it hangs rather than bulges.
        flat = vec(1, 1.3, 1)
        top_t, hem_t = vec(0, 0, 0.12) * flat, ((hem - P.pelvis) @ P.spine) * flat
        skirt = cone(t * flat, top_t, hem_t, 0.158 * b, 0.19 * b + 0.03 * kit.coat) * 0.8
        # Folds that deepen toward the hem, and a hem worn ragged.
        down = np.clip((0.12 - t[..., 2]) / max(0.12 - hem_t[2], 0.1), 0, 1)
        skirt = skirt + (0.004 + 0.012 * down) * np.sin(round_ * 7 + 1.5 * np.sin(round_ * 3 + kit.seed))
        if kit.quilted:
            skirt = skirt - 0.004 * np.sqrt(np.abs(np.sin(round_ * 11)))
        if fine:
            skirt = np.maximum(skirt, hem_t[2] + 0.012 + 0.014 * noise(p * (1, 1, 0.2), 9) - t[..., 2])
        parts["skirt"] = skirt
    # A cloak hangs to the calves of a standing man; on a kneeling one it would hide the kneel, so
    # it is only a short cape, and over a back bowed to the ground it lies along the back.
    if kit.cloak:
        top = P.pelvis + P.spine @ vec(0, 0.12, 0.44)
        if P.name == "bow":
            hem = P.pelvis + P.spine @ vec(0, 0.16, 0.0)
        elif P.name in ("kneel", "plead"):
            hem = P.pelvis + P.spine @ vec(0, 0.15, 0.2)
        else:
            hem = vec(0, 0.2, 0.3 + 0.25 * (1 - kit.cloak))
        across = P.spine @ vec(1, 0, 0)
        cloak = melt(0.04, sheet(p, top, hem, across, 0.2 * b, 0.32 * b, 0.018, 0.02),
                     egg(t, vec(0, 0.03, 0.47), (0.22 * b, 0.14, 0.08)))  # fmt: skip
        if fine:
            cloak = np.maximum(cloak, hem[2] + 0.015 + 0.02 * noise(p * (1, 1, 0.2), 7) - p[..., 2])
        parts["cloak"] = cloak
    # The belt round the waist with its buckle, and a baldric over the chest for a sword or a bow.
    under = np.minimum(torso, parts.get("skirt", torso))
    parts["belt"] = melt(0.01, np.maximum(under - 0.008, np.abs(t[..., 2] - 0.1) - 0.022),
                         egg(t, z3(0, -0.118 * b, 0.1), (0.03, 0.014, 0.026)))  # fmt: skip
    if kit.weapon in ("sword", "axe", "bow"):
        n = unit(vec(0.41, 0, -0.29))  # across a line from the right shoulder to the left hip
        band = np.abs(t @ n - (vec(0.16, 0, 0.47) @ n)) - 0.024
        parts["strap"] = np.maximum(torso - 0.007, band)
    h = oriented(p, P.head, P.head_frame)
    head, beard = head_field(h, kit.beard if fine else None)
    parts["head"] = head
    if beard is not None:
        parts["beard"] = beard
    return parts


def helm_field(p, pose, kind):
    """What covers the head, in the head's frame."""
    h = oriented(p, pose.head, pose.head_frame)
    dome = egg(h, vec(0, 0.0, 0.02), (0.1, 0.11, 0.11)) + 0.0025 * noise(h + pose.head, 22)  # dented
    above = np.maximum(dome, -0.0 - h[..., 2])  # the skull cap, open below the brow
    if kind == "kettle":
        brim = np.maximum(egg(h, vec(0, 0, 0.02), (0.19, 0.2, 0.1)), np.abs(h[..., 2] - 0.015) - 0.012)
        return melt(0.015, above, brim)
    if kind == "nasal":
        point = cone(h, vec(0, 0.0, 0.04), vec(0, 0.01, 0.2), 0.095, 0.006)
        nose = rod(h, vec(0, -0.108, 0.02), vec(0, -0.112, -0.05), 0.012)
        return melt(0.02, np.maximum(melt(0.04, dome, point), -0.01 - h[..., 2]), nose)
    if kind == "great":
        # Riveted plates drawn to a blunt point over the crown and a keel down the face, with the
        # sights, a cross of strapping over them and rows of breaths below; dented all over.
        z = h[..., 2]
        taper = 1 - 0.28 * np.clip((z - 0.06) / 0.14, 0, 1) ** 2
        keel = 0.012 * np.clip(-h[..., 1] / 0.12, 0, 1) * np.exp(-(h[..., 0] / 0.03) ** 2)
        can = np.maximum(np.hypot(h[..., 0], h[..., 1] * 0.93) - 0.122 * taper - keel, np.abs(z - 0.02) - 0.16)
        can = melt(0.03, can, egg(h, vec(0, 0, 0.165), (0.09, 0.095, 0.05)))
        can = can + 0.002 * noise(h + pose.head, 20)
        cross = np.minimum(np.maximum(np.abs(h[..., 0]) - 0.012, np.abs(z - 0.0) - 0.12),
                           np.maximum(np.abs(z - 0.045) - 0.011, -0.0 - 0 * z))  # fmt: skip
        can = melt(0.004, can, np.maximum(can - 0.004, cross))
        sights = np.maximum(np.abs(z - 0.03) - 0.008, np.maximum(np.abs(np.abs(h[..., 0]) - 0.055) - 0.038, h[..., 1] + 0.06))
        breaths = np.maximum(np.maximum(np.abs(((h[..., 0] + 0.1) / 0.018) % 1 - 0.5) * 0.018 - 0.004, np.abs(z + 0.06) - 0.004),
                             np.maximum(h[..., 1] + 0.06, 0.02 - np.abs(h[..., 0] - 0.0) * (h[..., 0] > 0)))  # fmt: skip
        return carve(0.003, can, sights, breaths)
    if kind == "coif":
        hood = melt(0.05, egg(h, vec(0, 0.005, 0.0), (0.105, 0.118, 0.13)), egg(h, vec(0, 0.01, -0.17), (0.15, 0.13, 0.07)))
        face = egg(h, vec(0, -0.1, -0.02), (0.06, 0.06, 0.075))
        cap = egg(h, vec(0, 0, 0.035), (0.107, 0.117, 0.1))
        return melt(0.01, carve(0.01, hood, face), np.maximum(cap, -h[..., 2]))
    if kind == "crest":
        fin = np.maximum(egg(h, vec(0, 0.02, 0.1), (0.018, 0.17, 0.1)), 0.05 - h[..., 2])
        cheeks = np.maximum(egg(h, vec(0, 0.0, -0.02), (0.108, 0.11, 0.12)), np.abs(h[..., 0]) - 0.2)
        open_ = egg(h, vec(0, -0.11, -0.03), (0.07, 0.06, 0.06))
        return melt(0.015, carve(0.01, melt(0.02, above, cheeks), open_), fin)
    if kind == "hood":
        hood = melt(0.05, egg(h, vec(0, 0.015, 0.01), (0.115, 0.13, 0.135)), egg(h, vec(0, 0.03, -0.17), (0.17, 0.15, 0.08)),
                    rod(h, vec(0, 0.06, 0.08), vec(0, 0.17, -0.02), 0.03))  # fmt: skip
        return carve(0.015, hood, egg(h, vec(0, -0.13, -0.02), (0.07, 0.07, 0.09)))
    if kind == "horned":
        horns = [cone(h, vec(0.08 * s, 0, 0.06), vec(0.2 * s, -0.02, 0.2), 0.03, 0.006) for s in (-1, 1)]
        cheeks = np.maximum(egg(h, vec(0, 0.0, -0.02), (0.108, 0.11, 0.12)), 0.0)
        return melt(0.02, above, *horns, np.maximum(cheeks, -0.06 - h[..., 2]))
    return None


def aventail_field(p, pose, kind):
    """The mail hung from the helm's rim over the neck and shoulders, open at the face; and for
    some helms the cheek pieces beside it. None where the helm covers the neck itself."""
    if kind in ("great", "bare", "hood", "coif"):
        return None
    h = oriented(p, pose.head, pose.head_frame)
    z = h[..., 2]
    s = np.clip(-z / 0.2, 0, 1)
    # A curtain flaring from the rim to the shoulders, heavier at the back, in loose folds.
    r = 0.104 + 0.07 * s**1.5 + 0.003 * np.sin(np.arctan2(h[..., 0], h[..., 1]) * 14)
    shell = np.abs(np.hypot(h[..., 0], (h[..., 1] - 0.015 * s) * 0.95) - r) - 0.008
    shell = np.maximum(shell, np.maximum(z - 0.005, -0.2 - z))
    face = egg(h, vec(0, -0.11, -0.045), (0.07, 0.09, 0.085))
    return np.maximum(shell, -face)


def cheek_field(p, pose, kind):
    if kind not in ("nasal", "crest", "kettle"):
        return None
    h = oriented(p, pose.head, pose.head_frame)
    plates = [np.maximum(egg(h, vec(0.088 * s, -0.035, -0.045), (0.022, 0.055, 0.07)), -h[..., 0] * s + 0.07) for s in (-1, 1)]
    return np.minimum(*plates)


class Kit:
    """What one kind of man wears and carries."""

    # How often each of WEAPONS is carried; banners are given out one to a company, by hand.
    ARMS = (0.5, 0.14, 0.0, 0.16, 0.08, 0.12)

    def __init__(self, r, helm=None, weapon="-", shield="-", colours=None, folk=False):
        self.folk = folk
        # A few great helms; mostly open helms, so that the faces show under them.
        self.helm = helm if helm is not None else HELMS[r.choice(7, p=(0.2, 0.26, 0.08, 0.16, 0.12, 0.08, 0.1))]
        self.weapon = weapon if weapon != "-" else WEAPONS[r.choice(6, p=self.ARMS)]
        self.shield = shield if shield != "-" else SHIELDS[r.choice(4, p=(0.3, 0.35, 0.2, 0.15))]
        if self.weapon in ("bow", "banner"):
            self.shield = None
        self.coat = r.choice([0.5, 0.75, 0.95]) if not folk else r.choice([0.6, 1.0, 1.25])
        self.cloak = r.rand() < (0.45 if not folk else 0.6)
        self.mail = (not folk) and r.rand() < 0.55
        c = colours or ((0.3, 0.1, 0.08), (0.1, 0.12, 0.22), (0.22, 0.18, 0.1), (0.16, 0.16, 0.15), (0.2, 0.09, 0.14))
        self.coat_colour = vec(*c[r.randint(len(c))]) * r.uniform(0.8, 1.2, 3)
        self.cloak_colour = vec(*c[r.randint(len(c))]) * r.uniform(0.55, 0.9)
        self.hose = vec(0.12, 0.1, 0.08) * r.uniform(0.7, 1.3)
        self.device = vec(*c[r.randint(len(c))]) * 1.6  # the shield's and banner's paint
        self.seed = r.uniform(0, 6)
        # A padded coat quilted in lines under no mail, or none at all on the common folk.
        self.quilted = (not folk) and (not self.mail or r.rand() < 0.3)
        self.beard = r.choice([None, 0.3, 0.7, 1.0], p=(0.3, 0.3, 0.25, 0.15))
        self.gloves = (not folk) and r.rand() < 0.35
        self.hair = vec(*((0.06, 0.04, 0.025), (0.2, 0.14, 0.07), (0.12, 0.11, 0.1), (0.1, 0.06, 0.035))[r.randint(4)])


def weapon_forms(pose, kit, r, shaft=0.016):
    """The weapon and shield in his hands: (wood forms, steel forms, painted forms). `shaft` is a
    spear's or banner's radius: thickened a little for the far ranks, so that it still shows."""
    P = pose
    wood, metal, paint = [], [], []
    if P.weapon in ("spear", "banner") and P.grip is not None:
        foot = P.shaft_foot
        d = unit(P.grip - foot)
        length = r.uniform(2.2, 2.7) if P.weapon == "spear" else r.uniform(3.0, 3.4)
        tip = foot + d * length
        wood.append(tube([foot, tip], shaft, 5, tint=vec(0.5, 0.4, 0.3)))
        if P.weapon == "spear":
            # A leaf-shaped head with its socket.
            q = [tip, tip + d * 0.06, tip + d * 0.16, tip + d * 0.28]
            metal.append(tube(q, (0.02, 0.032, 0.022, 0.002), 6, flat=0.3))
        else:
            # The banner: a crossbar near the top and a long cloth hanging from it, stirring.
            side = unit(np.cross(d, (0, 1, 0))) * (1 if r.rand() < 0.5 else -1)
            bar = tip - d * 0.08
            wood.append(tube([bar, bar + side * 0.6], 0.012, 5, tint=vec(0.5, 0.4, 0.3)))
            x, z = np.meshgrid(np.linspace(0, 0.58, 6), np.linspace(0, 1.0, 12), indexing="ij")
            wave = 0.05 * np.sin(z * 5 + x * 4 + r.uniform(0, 6))
            v = bar + x.ravel()[:, None] * side - z.ravel()[:, None] * d + wave.ravel()[:, None] * vec(0, 1, 0)
            tail = z.ravel() > 0.8
            v[tail] -= ((z.ravel()[tail] - 0.8) * 1.2 * (np.abs(x.ravel()[tail] - 0.29) < 0.12))[:, None] * d
            v2 = v + vec(0, 0.006, 0)
            f = quads(*x.shape)
            paint.append((v, f, kit.device))
            paint.append((v2, f[:, ::-1], kit.device))
            metal.append(tube([tip, tip + d * 0.12], (0.02, 0.002), 5))
    elif P.weapon == "bow" and P.grip is not None:
        g = P.grip
        up = vec(0, -0.02, 1)
        k = np.linspace(-1, 1, 13)
        stave = g[None] + up[None] * (k * 0.78)[:, None] + vec(0, -0.1, 0)[None] * (1 - k**2)[:, None]
        wood.append(tube(stave, (0.01, 0.016, 0.02, 0.016, 0.01), 5, tint=vec(0.45, 0.33, 0.2)))
        metal.append(tube([stave[0], stave[-1]], 0.003, 3))  # the string
        # A quiver on his back, arrows standing out of it.
        q0 = P.pelvis + P.spine @ vec(0.12, 0.17, 0.05)
        q1 = P.pelvis + P.spine @ vec(-0.05, 0.17, 0.52)
        wood.append(tube([q0, q1], 0.045, 8, tint=vec(0.25, 0.15, 0.08)))
        for a in range(5):
            off = P.spine @ vec(r.normal(0, 0.02), r.normal(0, 0.02), 0)
            wood.append(tube([q1 - (q1 - q0) * 0.1 + off, q1 + unit(q1 - q0) * 0.12 + off * 2], 0.006, 3, tint=vec(0.8, 0.75, 0.7)))
    elif P.weapon in ("sword", "axe") and P.grip is not None:
        g = P.grip
        if getattr(P, "shoulder_carry", False):
            back = unit(P.shoulders[1] + P.spine @ vec(0.02, 0.25, 0.4) - g)
            end = g + back * 0.9
        else:
            end = vec(g[0], g[1] - 0.03, 0.0)
            back = unit(end - g)
        if P.weapon == "sword":
            across = unit(np.cross(back, (0, 1, 0)))
            metal.append(tube([g - back * 0.1, g + back * 0.02], (0.03, 0.018), 5))  # pommel and grip
            metal.append(tube([g + back * 0.05 - across * 0.11, g + back * 0.05 + across * 0.11], 0.013, 5))
            metal.append(tube([g + back * 0.06, end], (0.025, 0.022, 0.004), 4, flat=0.25))
        else:
            wood.append(tube([g - back * 0.1, end], 0.02, 5, tint=vec(0.5, 0.4, 0.3)))
            side = unit(np.cross(back, (0, 1, 0)))
            head = end - back * 0.1
            metal.append(tube([head - side * 0.02, head + side * 0.14, head + side * 0.19], (0.04, 0.09, 0.11), 5, flat=0.15))
    if kit.shield and P.name not in ("bow",):
        # On the left forearm, faced forward; kneeling or begging, it lies on the ground beside him.
        if P.name in ("kneel", "plead"):
            at = vec(-0.42, -0.15, 0.3) if P.name == "kneel" else vec(-0.45, 0.05, 0.24)
            frame = turn(x=-15, z=25)
        elif P.name == "hail":
            at = P.pelvis + P.spine @ vec(0.0, 0.2, 0.25)  # slung on the back
            frame = P.spine @ turn(z=180)
        else:
            at = (P.elbows[-1] + P.hands[-1]) / 2 + P.spine @ vec(-0.06, -0.08, 0)
            frame = P.spine @ turn(z=-20)
        paint.append(shield_form(kit.shield, at, frame, kit.device))
        metal.append(moved(boss_form(kit.shield), at, frame))
    return wood, metal, paint


def shield_form(kind, at, frame, colour):
    """A shield face standing in its frame's x-z plane, its front toward -y."""

    def field(q):
        x, y, z = q[..., 0], q[..., 1], q[..., 2]
        if kind == "round":
            outline = np.hypot(x, z) - 0.3
        elif kind == "kite":
            w = 0.22 * np.clip(1 - np.maximum(-z - 0.05, 0) / 0.55, 0, 1) ** 0.8
            outline = np.maximum(np.abs(x) - w, np.maximum(z - 0.2, -z - 0.58))
            outline = melt(0.05, outline, egg(q, vec(0, 0, 0.12), (0.22, 0.2, 0.1)))
        else:
            w = 0.22 * np.clip(1 - np.maximum(-z, 0) / 0.36, 0, 1) ** 0.5
            outline = np.maximum(np.abs(x) - w, np.maximum(z - 0.2, -z - 0.36))
        bow = 0.04 * (x**2) / 0.09
        return np.maximum(outline, np.abs(y - bow) - 0.014)

    v, f, _ = sculpt(field, (-0.34, -0.06, -0.62), (0.34, 0.06, 0.34), 0.012)
    n = noise(v * 3, 4, 2)
    tint = np.tile(vec(*colour), (len(v), 1)) * (0.8 + 0.3 * n)[:, None]
    # A pale band across or a darker rim, by kind, so that the companies differ.
    band = np.abs(v[:, 2] - 0.02) < 0.05 if kind != "round" else np.abs(np.hypot(v[:, 0], v[:, 2]) - 0.27) < 0.03
    tint[band] = vec(0.7, 0.62, 0.45)
    return moved((v, f, tint), at, frame)


def boss_form(kind):
    if kind == "round":
        return moved(box((0.12, 0.06, 0.12), 0.03), (0, -0.03, 0))
    return moved(box((0.05, 0.03, 0.05), 0.012), (0, -0.025, 0.05))


def banded(field, k=4, band=2.5):
    """`field` for the kit's sculpt, worked out in full only near its surface: first on every
    k-th point of the grid, then at full detail within `band` coarse steps of the surface; a
    man's grid is mostly air, and this saves most of the work."""

    def narrow(g):
        coarse = g[::k, ::k, ::k]
        step_ = float(np.linalg.norm(g[1, 1, 1] - g[0, 0, 0]) / np.sqrt(3)) * k
        dc = field(coarse)
        near = np.abs(dc) < band * step_
        # Spread the near cells by one, so that no surface slips between two coarse points.
        grown = near.copy()
        for a in range(3):
            grown |= np.roll(near, 1, a) | np.roll(near, -1, a)
        full = lambda c: np.repeat(np.repeat(np.repeat(c, k, 0), k, 1), k, 2)[: g.shape[0], : g.shape[1], : g.shape[2]]  # noqa: E731
        d = full(dc).astype("f")
        where = full(grown)
        d[where] = field(g[where])
        return d

    return narrow


def pieces(form, labels, names):
    """The quads of a sculpted form parted by the label of their first corner: {name: form}."""
    v, f, c = form
    by_face = labels[f[:, 0]]
    out = {}
    for k, n in enumerate(names):
        keep = f[by_face == k]
        if len(keep):
            used, inverse = np.unique(keep, return_inverse=True)
            out[n] = (v[used], inverse.reshape(-1, 4), c[used])
    return out


# The stuff of each part of the body.
STUFF = {"torso": "cloth", "arms": "cloth", "hands": "skin", "legs": "cloth", "boots": "leather", "skirt": "cloth",
         "cloak": "cloth", "head": "skin", "belt": "leather", "strap": "leather", "beard": "cloth"}  # fmt: skip


def man(kit, pose_name, seed, cell=0.014, name="man"):
    """One man of a kind, built at the origin: returns his objects (his body parted into its
    cloth, mail, leather and skin, his hands, helm and mail, weapons). A fine cell gives him hands
    with fingers, a face and a beard; a coarse one, for the far ranks, only his outline."""
    r = Rng(seed)
    build_ = r.uniform(0.9, 1.15)
    pose = Pose(pose_name, r, kit)
    fine = cell <= 0.016
    order = ("torso", "arms", "hands", "legs", "boots", "skirt", "cloak", "belt", "strap", "head", "beard")

    def field(p):
        return melt(0.015, *body_parts(p, pose, build_, kit, fine).values())

    labels = {}

    def tint(v):
        parts = body_parts(v, pose, build_, kit, fine)
        names = [k for k in order if k in parts]
        which = np.argmin(np.stack([parts[k] for k in names]), 0)
        c = np.empty((len(v), 3))
        n = (0.82 + 0.36 * noise(v + seed, (6, 6, 2), 3))[:, None]
        colours = {"torso": kit.coat_colour, "arms": kit.coat_colour, "skirt": kit.coat_colour * 0.9,
                   "hands": vec(*SKIN), "head": vec(*SKIN), "legs": kit.hose, "boots": vec(*LEATHER),
                   "cloak": kit.cloak_colour, "belt": vec(*LEATHER) * 1.2, "strap": vec(*LEATHER) * 1.5,
                   "beard": kit.hair}  # fmt: skip
        stuff = np.array([STUFF[k] for k in names])[which]
        for i, k in enumerate(names):
            c[which == i] = colours[k]
        if kit.mail:
            # A hauberk under the surcoat: its sleeves, and its shoulders where the surcoat has none.
            t = (v - pose.pelvis) @ pose.spine
            shoulder = (which == names.index("torso")) & (np.abs(t[:, 0]) > 0.13 * build_) & (t[:, 2] > 0.33)
            sleeves = (which == names.index("arms")) | shoulder
            stuff[sleeves] = "mail"
            c[sleeves] = vec(1.0, 1.0, 1.0)
        # The cloth darkens with grime toward its hem and in the creases.
        low = np.clip(1.3 - v[:, 2] * 1.2, 0, 1)[:, None] * (stuff == "cloth")[:, None]
        c = c * (1 - 0.35 * low)
        labels["stuff"] = stuff
        return c * n

    lo = np.minimum(np.min([*pose.hands.values(), *pose.feet.values()], 0) - 0.2, (-0.55, -0.7, -0.02))
    hi = np.maximum(np.max([*pose.hands.values(), pose.head], 0) + 0.22, (0.55, 0.6, 1.0))
    lo[2] = -0.02
    body = sculpt(banded(field), lo, hi, cell, tint)
    kinds_ = ("cloth", "mail", "leather", "skin")
    index = {k: i for i, k in enumerate(kinds_)}
    split = pieces(body, np.array([index[s] for s in labels["stuff"]]), kinds_)
    stuffs = {"cloth": cloth(), "mail": mail(), "leather": leather(), "skin": skin()}
    out = [build(name + k, stuffs[k], [form], 40) for k, form in split.items()]
    if fine:
        # The hands, finer than the body: fingers closed round what they hold.
        hands = []
        for s in (-1, 1):
            w, m = pose.wrists[s], pose.hand_frames[s]
            hv = sculpt(banded(lambda p: hand_field(oriented(p, w, m), pose.curl[s])), w - 0.16, w + 0.16, max(cell * 0.4, 0.0035),
                        lambda v: np.tile(vec(*(LEATHER if kit.gloves else SKIN)) * (1.4 if kit.gloves else 1.0), (len(v), 1)))  # fmt: skip
            hands.append(hv)
        out.append(build(name + "hands", leather() if kit.gloves else skin(), hands, 40))
    metal, rings = [], []
    helm_cell = cell * 0.7
    if kit.helm == "hood":
        hv = sculpt(lambda p: helm_field(p, pose, "hood"), pose.head - 0.3, pose.head + 0.3, cell * 0.8,
                    lambda v: np.tile(kit.cloak_colour * 1.2, (len(v), 1)))  # fmt: skip
        out.append(build(name + "hood", cloth(), [hv], 40))
    elif kit.helm == "coif":
        rings.append(sculpt(lambda p: helm_field(p, pose, "coif"), pose.head - 0.3, pose.head + 0.3, helm_cell,
                            lambda v: np.ones((len(v), 3))))  # fmt: skip
    elif kit.helm != "bare":
        metal.append(sculpt(lambda p: helm_field(p, pose, kit.helm), pose.head - 0.3, pose.head + 0.3, helm_cell,
                            lambda v: np.ones((len(v), 3)) * 1.4))  # fmt: skip
    if kit.helm == "bare" or (kit.helm == "kettle" and not kit.mail):
        # His hair, dark or fair, under the kettle's brim or bare.
        def hair(p):
            h = oriented(p, pose.head, pose.head_frame)
            cap = egg(h, vec(0, 0.014, 0.022), (0.084, 0.098, 0.1)) + 0.003 * np.sin(h[..., 0] * 160 + h[..., 2] * 40)
            return np.maximum(cap, -h[..., 2] - 0.04 + 0.08 * (h[..., 1] > -0.045))

        hv = sculpt(hair, pose.head - 0.2, pose.head + 0.2, cell * 0.7, lambda v: np.tile(kit.hair, (len(v), 1)))
        out.append(build(name + "hair", cloth(), [hv], 40))
    if fine and (kit.mail or kit.helm in ("nasal", "crest", "horned")):
        f = aventail_field
        if f(np.zeros((1, 3)), pose, kit.helm) is not None:
            rings.append(sculpt(lambda p: f(p, pose, kit.helm), pose.head - 0.32, pose.head + 0.32, helm_cell,
                                lambda v: np.ones((len(v), 3))))  # fmt: skip
    if fine and cheek_field(np.zeros((1, 3)), pose, kit.helm) is not None and kit.helm != "kettle":
        metal.append(sculpt(lambda p: cheek_field(p, pose, kit.helm), pose.head - 0.3, pose.head + 0.3, helm_cell,
                            lambda v: np.ones((len(v), 3)) * 1.3))  # fmt: skip
    wood, steel_forms, paint = weapon_forms(pose, kit, r, max(0.016, cell * 0.9))
    metal += steel_forms
    if metal:
        out.append(build(name + "steel", steel(), metal, 40))
    if rings:
        out.append(build(name + "rings", mail(), rings, 40))
    if wood:
        out.append(build(name + "wood", mat.wood(), wood, 40))
    if paint:
        out.append(build(name + "paint", painted(), paint, 40))
    return out


# Crowds -------------------------------------------------------------------------------------------


class Kind:
    """A man built once, hidden far below the ground, to be copied into a crowd."""

    count = 0

    def __init__(self, objects):
        self.objects = objects
        Kind.count += 1
        for ob in objects:
            ob.location = (0, 0, -200 - 4 * Kind.count)

    def place(self, at, yaw, scale=1.0):
        copies = []
        for ob in self.objects:
            twin = ob.copy()
            bpy.context.scene.collection.objects.link(twin)
            twin.location = vec(*at)
            twin.rotation_euler = (0, 0, np.radians(yaw))
            twin.scale = (scale,) * 3
            copies.append(twin)
        return copies


def kinds(poses, seed, cell=0.014, count=8, **kit_args):
    """`count` men, each of his own kit, in the given poses (cycled)."""
    r = Rng(seed)
    out = []
    for k in range(count):
        kit = Kit(r, **kit_args)
        out.append(Kind(man(kit, poses[k % len(poses)], seed * 31 + k, cell, f"man{seed}_{k}")))
    return out


def crowd(pool, points, seed, facing=180, spread=12, scale=(1.0, 0.05)):
    """Men of the pool set at `points`, each turned about `facing` (degrees; 180 faces +y... the
    direction he looks is -y turned by yaw) and sized a little apart."""
    r = Rng(seed)
    for p in points:
        pool[r.randint(len(pool))].place(p, facing + r.normal(0, spread), r.normal(*scale))


# The colours of the companies of an old army, faded: each company wears one of them.
LIVERIES = ((0.3, 0.12, 0.09), (0.13, 0.15, 0.23), (0.25, 0.22, 0.14), (0.2, 0.2, 0.19), (0.22, 0.12, 0.16),
            (0.12, 0.16, 0.12), (0.28, 0.2, 0.12))  # fmt: skip


def host(companies, ground, facing, seed, poses, cell, spacing=1.4, banner_pose=None):
    """An army in companies, each in a livery of its own and made of a few kinds of men:
    `companies` is a list of (front point, rows, men to a row); `ground(x, y)` is the height of
    the ground; `facing(point, r)` the yaw of a man at a point. One man in thirty or so carries
    his company's banner."""
    r = Rng(seed)
    for k, (front, rows, per_row) in enumerate(companies):
        livery = (LIVERIES[(seed + k) % len(LIVERIES)],)
        men = kinds(poses, seed * 7 + k, cell, 3, colours=livery)
        standard = kinds((banner_pose or poses[0],), seed * 7 + 50 + k, cell, 1, weapon="banner", colours=livery)[0]
        points = ranks(front, rows, per_row, spacing, seed + 100 + k)
        bearers = set(r.choice(len(points), 1 + len(points) // 30, replace=False))
        for i, p in enumerate(points):
            p[2] = ground(p[0], p[1]) - 0.04
            kind = standard if i in bearers else men[r.randint(len(men))]
            kind.place(p, facing(p, r), r.normal(1.0, 0.05))


def ranks(front, rows, per_row, spacing, seed, jitter=0.15, gaps=0.05):
    """The points of a block of men: `rows` lines of `per_row` behind `front` (along +y)."""
    r, out = Rng(seed), []
    for i in range(rows):
        shift = r.uniform(-0.5, 0.5) * spacing
        for j in range(per_row):
            if r.rand() < gaps:
                continue
            out.append(vec(*front) + ((j - per_row / 2) * spacing + shift + r.normal(0, jitter * spacing),
                                      i * spacing * 1.25 + r.normal(0, jitter * spacing), 0))  # fmt: skip
    return out


# The warlord, fallen ------------------------------------------------------------------------------


def warlord(at, yaw, cell=0.012):
    """The warlord where he fell, face down before the gate: his black plate (the keeled back,
    stepped pauldrons, laminated limbs, gauntlets open on the stones), his arms flung out, one
    toward the great sword that slid from his hand, his legs sprawled, his long red-black cloak
    slipped to his hips and spread across the stones, his bare head to the ground and his horned
    helm rolled away from it."""

    from rooms.coffin.armour import keeled, lames, limb as plated, old_steel, steel_tint  # the knight's worn plate

    z = lambda *v: vec(*v)  # noqa: E731
    # His joints as he lies: the right arm flung out toward the sword, the left thrown forward
    # past his head, the legs sprawled.
    ARM = {1: (z(0.25, -0.6, 0.15), z(0.55, -0.7, 0.08), z(0.72, -0.52, 0.05)),
           -1: (z(-0.25, -0.62, 0.15), z(-0.35, -0.92, 0.07), z(-0.28, -1.22, 0.05))}  # fmt: skip
    LEG = {1: (z(0.09, 0.0, 0.12), z(0.2, 0.4, 0.08), z(0.26, 0.84, 0.06)),
           -1: (z(-0.09, 0.0, 0.12), z(-0.16, 0.42, 0.1), z(-0.36, 0.8, 0.07))}  # fmt: skip

    def plate(p):
        y = p[..., 1]
        back = keeled(p[..., [1, 0, 2]], z(-0.42, 0, 0.15), (0.3, 0.24, 0.12), 0.12)  # the back plate, keeled down the spine
        parts = [
            back - lames(-y, 0.15, 0.32, 0.045, 0.004),  # its lower lames
            egg(p, z(0, -0.1, 0.13), (0.2, 0.18, 0.1)) - lames(y, -0.2, 0.05, 0.05, 0.005),  # the fauld and tassets
            rod(p, z(0, -0.72, 0.13), z(0.01, -0.82, 0.11), 0.058),  # the gorget
        ]
        for s in (-1, 1):
            # Pauldrons of stepped lames over the shoulders.
            sh = z(0.22 * s, -0.58, 0.17)
            parts.append(egg(p, sh, (0.125, 0.125, 0.085)) - lames(p[..., 0] * s, 0.12, 0.34, 0.04, 0.006))
            a0, a1, a2 = ARM[s]
            parts += [plated(p, a0, a1, 0.066, 0.055, 4, 0.004), plated(p, a1, a2, 0.055, 0.046, 3, 0.004),
                      egg(p, a1, (0.068, 0.068, 0.06))]  # the couter  # fmt: skip
            h0, k, f = LEG[s]
            parts += [plated(p, h0, k, 0.085, 0.066, 3, 0.004, 0.006), plated(p, k, f, 0.06, 0.05, 0, ridge=0.006),
                      egg(p, k + z(0, 0, -0.01), (0.072, 0.07, 0.065)),  # the poleyn
                      egg(p, f + (0, 0.07, -0.01), (0.052, 0.115, 0.045)) - lames(p[..., 1], f[1] + 0.0, f[1] + 0.15, 0.03, 0.004)]  # fmt: skip
        return melt(0.02, *parts) + 0.0015 * noise(p + 3, 14, 2)

    def cloak(p):
        # Slipped off his back to his hips and spread on the stones to his left and past
        # his knees in a few broad folds.
        over = np.maximum(plate(p) - 0.025, 0.12 - p[..., 2])
        over = np.maximum(over, np.maximum(p[..., 1] - 0.34, -0.28 - p[..., 1]))  # from the hips, so his back plate shows
        ground = egg(p, vec(-0.3, 0.0, 0.012), (0.48, 0.75, 0.03)) + 0.012 * np.sin(p[..., 0] * 13 + 4 * noise(p, 3))
        return melt(0.08, over, ground)

    v, f, _ = sculpt(banded(plate), (-0.5, -1.4, -0.02), (0.9, 1.05, 0.36), cell)
    parts = [build("warlord", old_steel(), [(v, f, steel_tint(plate, v) * 0.24)], 40)]
    # His gauntleted hands open on the stones; his head bare, face to the ground, dark hair matted.
    hands = []
    for s in (-1, 1):
        a1, a2 = ARM[s][1], ARM[s][2]
        fore = unit(a2 - a1)
        close = unit(vec(0, 0, -1) - (vec(0, 0, -1) @ fore) * fore)
        m = np.c_[np.cross(close, fore), close, fore]
        w = a2 + fore * 0.01
        hv = sculpt(banded(lambda p: hand_field(oriented(p, w, m), 0.35)), w - 0.16, w + 0.16, max(cell * 0.45, 0.004),
                    lambda v: np.full((len(v), 3), 0.2))  # fmt: skip
        hands.append(hv)
    parts.append(build("warlordhands", old_steel(), hands, 40))
    head = lambda p: egg(p, z(0.02, -0.9, 0.11), (0.085, 0.1, 0.09)) + 0.004 * np.sin(p[..., 1] * 150 + p[..., 0] * 60)  # noqa: E731
    hv, hf, _ = sculpt(head, (-0.12, -1.05, 0.0), (0.16, -0.75, 0.24), cell * 0.6)
    parts.append(build("warlordhair", cloth(), [(hv, hf, vec(0.04, 0.03, 0.025))], 40))
    v, f, _ = sculpt(cloak, (-1.05, -0.8, -0.02), (0.45, 1.0, 0.36), cell)
    parts.append(build("warlordcloak", cloth(), [(v, f, vec(0.06, 0.012, 0.014) * (0.65 + 0.5 * noise(v, 4, 3))[:, None])], 40))

    def helm(p):
        h = egg(p, vec(0, 0, 0.14), (0.13, 0.15, 0.14))
        for s in (-1, 1):
            # Each horn sweeps out, then up and forward.
            horn = spline([(0.09 * s, 0, 0.2), (0.24 * s, 0.02, 0.26), (0.32 * s, -0.02, 0.4), (0.3 * s, -0.08, 0.52)], 8)
            h = melt(0.02, h, *[cone(p, a, b, 0.045 * (1 - k / 8) + 0.006, 0.045 * (1 - (k + 1) / 8) + 0.006) for k, (a, b) in enumerate(zip(horn[:-1], horn[1:]))])
        return carve(0.01, h, egg(p, vec(0, -0.02, 0.0), (0.1, 0.12, 0.1)))

    hv, hf, _ = sculpt(helm, (-0.42, -0.25, -0.05), (0.42, 0.25, 0.6), cell * 0.7)
    parts.append(put(build("warlordhelm", old_steel(), [(hv, hf, steel_tint(helm, hv) * 0.24)], 40), (-0.75, -1.5, 0.13), (80, 10, 30)))
    sword = [tube([(0.8, -0.45, 0.025), (0.92, 0.85, 0.025)], (0.035, 0.03, 0.004), 4, flat=0.25),
             tube([(0.64, -0.42, 0.035), (0.94, -0.46, 0.035)], 0.02, 5),
             tube([(0.79, -0.45, 0.03), (0.77, -0.68, 0.03)], 0.022, 5),
             moved(box((0.06, 0.06, 0.06), 0.025), (0.77, -0.7, 0.03))]  # fmt: skip
    parts.append(build("warlordsword", steel(), sword, 40))
    g = group("fallen", *parts)
    return put(g, at, (0, 0, yaw))
