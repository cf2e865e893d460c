"""Soldiers on their knees, for the army summoned in the realm and the warlord's beaten men: a
kneeling body (one knee down, the other raised, a hand on it, the head bowed) sculpted in a few
kinds, each with its own helm, cloak, shield and spear, and set down with its own size, turn and
place, so that no two neighbours in a rank are the same.
"""

from kit.blender import *

HELMS = ("kettle", "nasal", "hood", "crest", "bare")


def kneeler_field(p, helm, shield, bow, lean):
    """A soldier kneeling on the left knee, facing -y; `bow` bends the head (degrees), `lean` the
    body forward. `shield` is None, 'back' or 'ground'."""
    x, y, z = p[..., 0], p[..., 1], p[..., 2]
    tilt = turn(x=-lean)
    hip = vec(0, 0.02, 0.5)
    up = tilt @ vec(0, 0, 1)
    chest = hip + up * 0.32
    neck = hip + up * 0.56
    head = neck + turn(x=-bow) @ vec(0, -0.02, 0.13) + (0, -0.03, 0)
    parts = [
        rod(p, hip, chest, 0.14),  # belly and chest
        egg(p, chest + (0, 0, 0.05), (0.2, 0.13, 0.16)),
        egg(p, hip + (0, 0.01, 0.02), (0.17, 0.13, 0.1)),
        egg(p, hip + (0, -0.04, -0.04), (0.22, 0.2, 0.12)),  # the skirt of his coat over the thighs
        rod(p, chest, neck, 0.06),
    ]
    for s in (-1, 1):
        parts.append(egg(p, neck + (0.15 * s, 0.0, -0.07), (0.09, 0.09, 0.07)))  # shoulders
    # The raised right leg, its foot flat before him; the left knee on the ground, its foot behind.
    knee = vec(0.12, -0.34, 0.5)
    parts += [rod(p, hip + (0.1, 0, 0), knee, 0.075), rod(p, knee, vec(0.12, -0.36, 0.07), 0.06),
              egg(p, vec(0.12, -0.42, 0.04), (0.05, 0.11, 0.045)),
              rod(p, hip + (-0.1, 0, 0), vec(-0.12, -0.08, 0.07), 0.075),
              rod(p, vec(-0.12, -0.08, 0.07), vec(-0.13, 0.3, 0.07), 0.058)]  # fmt: skip
    # The right hand on the raised knee; the left holds the spear (drawn apart) or lies on the thigh.
    elbow = neck + (0.24, -0.12, -0.3)
    parts += [rod(p, neck + (0.16, 0, -0.08), elbow, 0.05), rod(p, elbow, knee + (0.0, -0.02, 0.07), 0.045)]
    elbow = neck + (-0.26, -0.1, -0.28)
    parts += [rod(p, neck + (-0.16, 0, -0.08), elbow, 0.05), rod(p, elbow, vec(-0.26, -0.24, 0.62), 0.045)]
    # A short cloak down the back to the heels.
    cloak = melt(0.05, egg(p, neck + (0, 0.07, -0.2), (0.22, 0.1, 0.22)), egg(p, hip + (0, 0.15, -0.18), (0.24, 0.16, 0.3)))
    cloak = np.maximum(cloak, 0.04 - z) + 0.01 * np.sin(np.arctan2(y - hip[1], x) * 9)
    parts.append(cloak)
    body = melt(0.04, *parts)
    # The head and its helm.
    skull = egg(p, head, (0.09, 0.1, 0.11))
    if helm == "kettle":
        cap = melt(0.01, egg(p, head + (0, 0, 0.03), (0.1, 0.11, 0.1)),
                   np.maximum(egg(p, head + (0, 0, 0.01), (0.18, 0.18, 0.05)), np.abs(z - head[2] - 0.01) - 0.012))  # fmt: skip
    elif helm == "nasal":
        cap = melt(0.02, egg(p, head + (0, 0, 0.03), (0.1, 0.11, 0.1)), rod(p, head + (0, 0, 0.06), head + (0, 0.01, 0.2), 0.02))
    elif helm == "hood":
        cap = melt(0.04, egg(p, head + (0, 0.02, 0.01), (0.12, 0.13, 0.13)), rod(p, head + (0, 0.05, 0.06), head + (0, 0.16, -0.02), 0.03))
    elif helm == "crest":
        cap = melt(0.01, egg(p, head + (0, 0, 0.03), (0.1, 0.11, 0.1)),
                   np.maximum(egg(p, head + (0, 0.02, 0.1), (0.015, 0.16, 0.09)), -(z - head[2] - 0.05)))  # fmt: skip
    else:
        cap = skull
    body = melt(0.02, body, skull, cap)
    if shield == "back":
        disc = np.maximum(egg(p, neck + (0, 0.16, -0.22), (0.26, 0.26, 0.26)), np.abs(y - neck[1] - 0.16) - 0.02)
        body = np.minimum(body, disc)
    elif shield == "ground":
        # Leaning on his raised knee, its foot on the ground.
        q = (p - vec(0.2, -0.5, 0.0)) @ turn(x=-15)
        kite = np.maximum(np.sqrt((q[..., 0] / 0.17) ** 2 + ((q[..., 2] - 0.26) / 0.27) ** 2) - 1, np.abs(q[..., 1]) - 0.02)
        body = np.minimum(body, kite * 0.2)
    return body


def kneeler(helm, shield, bow, lean, colour, material, cell, seed):
    r = Rng(seed)
    off = r.uniform(0, 30, 3)

    def shade(v):
        n = noise(v + off, (5, 5, 1.5), 3)
        c = np.array(colour) * (0.78 + 0.44 * n)[:, None]
        return c * (1 + 0.35 * step(0.25, 0.0, v[:, 2]))[:, None]

    return build("kneeler", material, [sculpt(lambda p: kneeler_field(p, helm, shield, bow, lean),
                                              (-0.45, -0.62, -0.02), (0.45, 0.42, 1.5), cell, shade)])  # fmt: skip


def kinds(material, colour, cell, seed, n=6):
    """`n` kneeling soldiers, each different, hidden below the ground to be copied from."""
    r, out = Rng(seed), []
    for k in range(n):
        ob = kneeler(HELMS[k % len(HELMS)], (None, "back", "ground")[r.randint(3)], r.uniform(30, 55),
                     r.uniform(10, 24), colour * r.uniform(0.8, 1.2, 3), material, cell, seed + k)  # fmt: skip
        ob.location = (0, 0, -60 - 3 * k)
        out.append(ob)
    return out


def place(kind, at, yaw, scale):
    twin = kind.copy()
    bpy.context.scene.collection.objects.link(twin)
    twin.location = vec(*at)
    twin.rotation_euler = (0, 0, np.radians(yaw))
    twin.scale = (scale,) * 3
    return twin


def kneeling_ranks(fronts, seed, material, colour=(0.1, 0.09, 0.13), cell=0.014, spears=True):
    """Ranks of kneeling soldiers. `fronts` is a list of (front point, rows, per row, spacing);
    the ranks face -y (toward the camera). Each soldier is one of several kinds, a little bigger or
    smaller, turned, and out of line; most hold a spear upright, some lay it on the ground."""
    r = Rng(seed)
    pool = kinds(material, vec(*colour), cell, seed)
    shafts, heads = [], []
    for front, rows, per_row, spacing in fronts:
        for i in range(rows):
            shift = r.uniform(-0.5, 0.5) * spacing
            for j in range(per_row):
                if r.rand() < 0.06:
                    continue  # a gap in the line
                at = vec(*front) + ((j - per_row / 2) * spacing + shift + r.normal(0, 0.12 * spacing),
                                    i * spacing * 1.3 + r.normal(0, 0.1 * spacing), 0)  # fmt: skip
                yaw = r.normal(0, 10)
                s = r.normal(1.0, 0.06)
                place(pool[r.randint(len(pool))], at, yaw, s)
                if not spears:
                    continue
                m = turn(z=yaw)
                hand = at + m @ vec(-0.26, -0.24, 0.0) * s
                if r.rand() < 0.8:
                    length = r.uniform(1.9, 2.5)
                    tip = hand + (r.normal(0, 0.08), r.normal(0, 0.08), length)
                    shafts.append(tube([hand, tip], 0.018, 4))
                    d = unit(tip - hand)
                    heads.append(tube([tip, tip + d * 0.2], (0.03, 0.002), 4))
                else:
                    a = np.radians(yaw + r.normal(90, 20))
                    d = vec(np.cos(a), np.sin(a), 0)
                    base = at + m @ vec(-0.35, -0.1, 0.02)
                    shafts.append(tube([base - d * 1.0, base + d * 1.0], 0.018, 4))
                    heads.append(tube([base + d * 1.0, base + d * 1.2], (0.03, 0.002), 4))
    if shafts:
        build("spears", mat.wood(), shafts, 30)
        build("spearheads", mat.iron(0.2), heads, 30)
