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
def cloth():
    """Wool and linen: the colour all in the tint, a fine weave, no shine."""
    g = mat.Graph()
    n = g.noise(220, 2, 0.55, (1, 1, 0.3))
    return g.finish(g.ramp(n, (0.3, 0.82), (0.7, 1.06)), (1, 1, 1), n, 0.0008, 0.92, 0, 0.15)


@lru_cache(None)
def steel():
    """Helms, mail and blades: grey metal, bright on the edges that catch the light, its colour
    scaled by the tint."""
    g = mat.Graph()
    n = g.noise(40, 4, 0.7)
    colour = g.ramp(n, (0.3, (0.22, 0.22, 0.24)), (0.7, (0.42, 0.42, 0.44)))
    return g.finish(colour, (0.3, 0.3, 0.32), n, 0.0012, g.ramp(n, (0.3, 0.3), (0.7, 0.45)), 1, 0.5)


@lru_cache(None)
def painted():
    """Painted wood: shield faces and banner poles, the colour in the tint."""
    g = mat.Graph()
    n = g.noise(60, 3, 0.6, (1, 1, 0.2))
    return g.finish(g.ramp(n, (0.3, 0.8), (0.7, 1.05)), (1, 1, 1), n, 0.002, 0.7, 0, 0.3)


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
                self.shaft_foot = vec(0.3 + r.normal(0, 0.03), -0.1, 0.0)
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
        self.weapon = weapon
        self.two_hands = two_hands
        self.hands = hands
        self.elbows = {s: bend(self.shoulders[s], hands[s], 0.6, self.spine @ vec(0.7 * s, 0.6, -0.3)) for s in (-1, 1)}
        self.chest = chest
        self.up = up


def body_parts(p, pose, build, kit):
    """The body's parts as distance fields: a dict, so that the vertices can be coloured by the
    part they lie on."""
    P = pose
    b = build
    t = oriented(p, P.pelvis, P.spine)
    parts = {}
    torso = melt(
        0.05,
        egg(t, vec(0, 0.005, 0.34), (0.195 * b, 0.125 * b, 0.18)),  # chest
        egg(t, vec(0, 0.0, 0.14), (0.145 * b, 0.105 * b, 0.14)),  # belly
        egg(t, vec(0, 0.01, 0.0), (0.155 * b, 0.11 * b, 0.1)),  # hips
        egg(t, vec(0.165, 0.0, 0.465), (0.085, 0.08, 0.065)),  # the shoulders
        egg(t, vec(-0.165, 0.0, 0.465), (0.085, 0.08, 0.065)),
        rod(t, vec(0, 0, 0.45), vec(0, 0, 0.57), 0.055),
    )
    parts["torso"] = torso
    arms = []
    for s in (-1, 1):
        sh, el, ha = P.shoulders[s], P.elbows[s], P.hands[s]
        arms.append(melt(0.03, cone(p, sh, el, 0.058 * b, 0.047 * b), cone(p, el, ha - unit(ha - el) * 0.05, 0.047 * b, 0.038)))
    parts["arms"] = np.minimum(*arms)
    parts["hands"] = np.minimum(*[egg(p, P.hands[s], (0.038, 0.038, 0.045)) for s in (-1, 1)])
    legs, boots = [], []
    for s in (-1, 1):
        legs.append(melt(0.03, cone(p, P.hips[s], P.knees[s], 0.085 * b, 0.058), cone(p, P.knees[s], P.ankles[s] + vec(0, 0, 0.12), 0.055, 0.045)))
        boots.append(melt(0.02, cone(p, P.ankles[s] + vec(0, 0, 0.2), P.ankles[s], 0.05, 0.045),
                          cone(p, P.ankles[s] - vec(0, 0, 0.03), P.feet[s], 0.045, 0.038)))  # fmt: skip
    parts["legs"] = np.minimum(*legs)
    parts["boots"] = np.minimum(*boots)
    if kit.coat:
        # The skirt of the coat: from the belt over the thighs, a tent between them; kneeling, it
        # stops short of the knees, so that the legs show how he kneels.
        knees = (P.knees[1] + P.knees[-1]) / 2
        hem = P.pelvis + (knees - P.pelvis) * (kit.coat if P.name in ("stand", "lean", "turned", "hail") else min(kit.coat, 0.45))
        # An elliptic cone, flattened front to back, so that it hangs rather than bulges.
        flat = vec(1, 1.5, 1)
        top_t, hem_t = vec(0, 0, 0.12) * flat, ((hem - P.pelvis) @ P.spine) * flat
        skirt = cone(t * flat, top_t, hem_t, 0.155 * b, 0.17 * b + 0.03 * kit.coat) * 0.8
        skirt = skirt + 0.007 * np.sin(np.arctan2(t[..., 1], t[..., 0]) * 11)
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
        parts["cloak"] = melt(0.04, sheet(p, top, hem, across, 0.2 * b, 0.3 * b, 0.02, 0.012),
                              egg(t, vec(0, 0.03, 0.47), (0.22 * b, 0.14, 0.08)))  # fmt: skip
    h = oriented(p, P.head, P.head_frame)
    parts["head"] = melt(0.02, egg(h, vec(0, 0, 0), (0.082, 0.095, 0.105)),
                         egg(h, vec(0, -0.075, -0.02), (0.018, 0.03, 0.025)),  # the nose
                         egg(h, vec(0, -0.04, -0.07), (0.055, 0.055, 0.04)))  # the jaw  # fmt: skip
    return parts


def helm_field(p, pose, kind):
    """What covers the head, in the head's frame."""
    h = oriented(p, pose.head, pose.head_frame)
    dome = egg(h, vec(0, 0.0, 0.02), (0.1, 0.11, 0.11))
    above = np.maximum(dome, -0.0 - h[..., 2])  # the skull cap, open below the brow
    if kind == "kettle":
        brim = np.maximum(egg(h, vec(0, 0, 0.02), (0.19, 0.2, 0.1)), np.abs(h[..., 2] - 0.015) - 0.012)
        return melt(0.015, above, brim)
    if kind == "nasal":
        point = cone(h, vec(0, 0.0, 0.04), vec(0, 0.01, 0.2), 0.095, 0.006)
        nose = rod(h, vec(0, -0.108, 0.02), vec(0, -0.112, -0.05), 0.012)
        return melt(0.02, np.maximum(melt(0.04, dome, point), -0.01 - h[..., 2]), nose)
    if kind == "great":
        can = np.maximum(np.hypot(h[..., 0], h[..., 1] * 0.95) - 0.125, np.abs(h[..., 2] - 0.02) - 0.16)
        can = melt(0.02, can, egg(h, vec(0, 0, 0.17), (0.12, 0.125, 0.04)))
        slit = np.maximum(np.abs(h[..., 2] - 0.03) - 0.01, np.maximum(np.abs(h[..., 0]) - 0.09, h[..., 1] + 0.08))
        return carve(0.004, can, slit)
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


class Kit:
    """What one kind of man wears and carries."""

    # How often each of WEAPONS is carried; banners are given out one to a company, by hand.
    ARMS = (0.5, 0.14, 0.0, 0.16, 0.08, 0.12)

    def __init__(self, r, helm=None, weapon="-", shield="-", colours=None, folk=False):
        self.folk = folk
        self.helm = helm if helm is not None else HELMS[r.randint(len(HELMS) - 1)]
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


def weapon_forms(pose, kit, r):
    """The weapon and shield in his hands: (wood forms, steel forms, painted forms)."""
    P = pose
    wood, metal, paint = [], [], []
    if P.weapon in ("spear", "banner") and P.grip is not None:
        foot = P.shaft_foot
        d = unit(P.grip - foot)
        length = r.uniform(2.2, 2.7) if P.weapon == "spear" else r.uniform(3.0, 3.4)
        tip = foot + d * length
        wood.append(tube([foot, tip], 0.016, 5, tint=vec(0.5, 0.4, 0.3)))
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


def man(kit, pose_name, seed, cell=0.014, name="man"):
    """One man of a kind, built at the origin: returns his objects (body, helm and mail, weapons)."""
    r = Rng(seed)
    build_ = r.uniform(0.9, 1.15)
    pose = Pose(pose_name, r, kit)
    parts_order = ("torso", "arms", "hands", "legs", "boots", "skirt", "cloak", "head")

    def field(p):
        parts = body_parts(p, pose, build_, kit)
        return melt(0.02, *parts.values())

    def tint(v):
        parts = body_parts(v, pose, build_, kit)
        names = [k for k in parts_order if k in parts]
        which = np.argmin(np.stack([parts[k] for k in names]), 0)
        c = np.empty((len(v), 3))
        n = (0.82 + 0.36 * noise(v + seed, (6, 6, 2), 3))[:, None]
        colours = {"torso": kit.coat_colour, "arms": kit.coat_colour, "skirt": kit.coat_colour * 0.9,
                   "hands": vec(*SKIN), "head": vec(*SKIN), "legs": kit.hose, "boots": vec(*LEATHER),
                   "cloak": kit.cloak_colour}  # fmt: skip
        if kit.mail:
            colours["arms"] = vec(0.24, 0.24, 0.26)
        for i, k in enumerate(names):
            c[which == i] = colours[k]
        if kit.mail:
            # The coat over the mail leaves its hem and the sleeves grey.
            grey = (which == names.index("torso")) & (v[:, 2] < pose.pelvis[2] + 0.05)
            c[grey] = vec(0.22, 0.22, 0.24)
        # A belt.
        belt = (which == names.index("torso")) & (np.abs(((v - pose.pelvis) @ pose.spine)[:, 2] - 0.07) < 0.025)
        c[belt] = vec(*LEATHER)
        return c * n

    lo = np.minimum(np.min([*pose.hands.values(), *pose.feet.values()], 0) - 0.2, (-0.55, -0.7, -0.02))
    hi = np.maximum(np.max([*pose.hands.values(), pose.head], 0) + 0.22, (0.55, 0.6, 1.0))
    lo[2] = -0.02
    out = [build(name, cloth(), [sculpt(field, lo, hi, cell, tint)], 40)]
    helm = helm_field if kit.helm not in ("bare", "hood") else None
    metal = []
    if kit.helm == "hood":
        hv = sculpt(lambda p: helm_field(p, pose, "hood"), pose.head - 0.3, pose.head + 0.3, cell * 0.8,
                    lambda v: np.tile(kit.cloak_colour * 1.2, (len(v), 1)))  # fmt: skip
        out.append(build(name + "hood", cloth(), [hv], 40))
    elif helm is not None:
        hv = sculpt(lambda p: helm_field(p, pose, kit.helm), pose.head - 0.3, pose.head + 0.3, cell * 0.7,
                    lambda v: np.ones((len(v), 3)) * (1.4 if kit.helm != "coif" else 1.1))  # fmt: skip
        metal.append(hv)
    else:
        # Bare-headed: his hair, dark or fair.
        hair = vec(*((0.06, 0.04, 0.025), (0.2, 0.14, 0.07), (0.12, 0.11, 0.1))[r.randint(3)])
        hv = sculpt(lambda p: np.maximum(egg(oriented(p, pose.head, pose.head_frame), vec(0, 0.012, 0.02), (0.09, 0.104, 0.105)),
                                         -oriented(p, pose.head, pose.head_frame)[..., 2] - 0.04 + 0.08 * (oriented(p, pose.head, pose.head_frame)[..., 1] > -0.04)),
                    pose.head - 0.2, pose.head + 0.2, cell * 0.7, lambda v: np.tile(hair, (len(v), 1)))  # fmt: skip
        out.append(build(name + "hair", cloth(), [hv], 40))
    wood, steel_forms, paint = weapon_forms(pose, kit, r)
    metal += steel_forms
    if metal:
        out.append(build(name + "steel", steel(), metal, 40))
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
    """The warlord where he fell, face down before the gate: his black plate, his arms flung out,
    one toward the great sword that slid from his hand, his legs sprawled, his long red-black cloak
    spread over his back and across the stones, his horned helm rolled away from his head."""

    def plate(p):
        z = lambda v: vec(*v)  # noqa: E731
        parts = [
            egg(p, z((0, -0.42, 0.15)), (0.24, 0.3, 0.12)),  # the back plate
            egg(p, z((0, -0.1, 0.13)), (0.2, 0.18, 0.1)),  # the hips and tassets
            egg(p, z((0.02, -0.88, 0.1)), (0.085, 0.1, 0.09)),  # the head, face turned to the stones
            rod(p, z((0, -0.72, 0.13)), z((0.01, -0.82, 0.11)), 0.06),
        ]
        for s in (-1, 1):
            parts.append(egg(p, z((0.22 * s, -0.58, 0.17)), (0.12, 0.12, 0.08)))  # pauldrons
        for s, knee, foot in ((1, (0.2, 0.4, 0.08), (0.26, 0.84, 0.06)), (-1, (-0.16, 0.42, 0.1), (-0.36, 0.8, 0.07))):
            parts += [cone(p, z((0.09 * s, 0.0, 0.12)), z(knee), 0.08, 0.065), cone(p, z(knee), z(foot), 0.06, 0.05),
                      egg(p, z(foot) + (0, 0.07, -0.01), (0.05, 0.11, 0.045)),  # the sabaton, toe down
                      egg(p, z(knee), (0.07, 0.07, 0.06))]  # fmt: skip
        # The right arm flung out toward the sword, the left thrown forward past his head.
        parts += [cone(p, z((0.25, -0.6, 0.15)), z((0.55, -0.7, 0.08)), 0.065, 0.055), cone(p, z((0.55, -0.7, 0.08)), z((0.72, -0.52, 0.05)), 0.055, 0.05),
                  egg(p, z((0.75, -0.48, 0.045)), (0.055, 0.065, 0.04)),
                  cone(p, z((-0.25, -0.62, 0.15)), z((-0.35, -0.92, 0.07)), 0.065, 0.055), cone(p, z((-0.35, -0.92, 0.07)), z((-0.28, -1.22, 0.05)), 0.055, 0.05),
                  egg(p, z((-0.27, -1.27, 0.045)), (0.05, 0.065, 0.04))]  # fmt: skip
        body = melt(0.035, *parts)
        ridge = rod(p, z((0, -0.2, 0.26)), z((0, -0.6, 0.27)), 0.012)  # the backplate's spine
        # The lames of the plate: shallow grooves round the limbs and across the back, every hand.
        lames = (np.abs(((p[..., 1] + 0.02) / 0.075) % 1 - 0.5) < 0.08) & (np.abs(p[..., 1] + 0.35) > 0.3)
        return melt(0.01, body, ridge) + 0.004 * lames

    def cloak(p):
        # Thrown over his back from the shoulders and spread on the stones to his left and past
        # his knees in a few broad folds.
        over = np.maximum(plate(p) - 0.025, 0.12 - p[..., 2])
        over = np.maximum(over, np.maximum(p[..., 1] - 0.3, -0.66 - p[..., 1]))
        ground = egg(p, vec(-0.3, 0.0, 0.012), (0.48, 0.75, 0.03)) + 0.012 * np.sin(p[..., 0] * 13 + 4 * noise(p, 3))
        return melt(0.08, over, ground)

    v, f, _ = sculpt(plate, (-0.5, -1.4, -0.02), (0.9, 1.05, 0.36), cell)
    shade = 0.9 + 0.2 * noise(v, 10, 2)
    parts = [build("warlord", steel(), [(v, f, np.c_[shade, shade, shade * 1.05] * 0.5)], 40)]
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
    parts.append(put(build("warlordhelm", steel(), [(hv, hf, 0.4)], 40), (-0.75, -1.5, 0.13), (80, 10, 30)))
    sword = [tube([(0.8, -0.45, 0.025), (0.92, 0.85, 0.025)], (0.035, 0.03, 0.004), 4, flat=0.25),
             tube([(0.64, -0.42, 0.035), (0.94, -0.46, 0.035)], 0.02, 5),
             tube([(0.79, -0.45, 0.03), (0.77, -0.68, 0.03)], 0.022, 5),
             moved(box((0.06, 0.06, 0.06), 0.025), (0.77, -0.7, 0.03))]  # fmt: skip
    parts.append(build("warlordsword", steel(), sword, 40))
    g = group("fallen", *parts)
    return put(g, at, (0, 0, yaw))
