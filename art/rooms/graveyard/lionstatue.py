"""The lion statue: a lion couchant carved in grey stone on a tall pedestal, its forepaws over the
edge, a red gem set in its right eye. An urn hangs on the pedestal's front; below it a panel in
the base slides down into the ground on the niche where the radiant key lies.

Built in the statue's own frame (facing -y, the ground at z = 0) and placed by the set."""

from kit.blender import *

import graveyardset as gy

PLINTH_H, SHAFT_H, CAP_H = 0.42, 0.66, 0.1
LION_SCALE = 1.2
TOP = PLINTH_H + SHAFT_H + CAP_H  # where the lion lies
HEAD = vec(0, -0.2, 0.56)  # the head's centre, over TOP
EYES = (vec(-0.078, -0.445, 0.6), vec(0.078, -0.445, 0.6))  # the gem sits in the first
URN_Z = 0.66  # the urn's middle
NICHE = (0.46, 0.26)  # the niche's width and height
NICHE_Z = 0.2


def lion_field(p):
    """The couchant lion, in its own frame (origin at the pedestal's top centre)."""
    body = egg(p, vec(0, 0.25, 0.22), vec(0.26, 0.48, 0.22))
    chest = egg(p, vec(0, -0.1, 0.28), vec(0.23, 0.2, 0.27))
    haunches = [egg(p, vec(sx * 0.17, 0.52, 0.2), vec(0.14, 0.22, 0.2)) for sx in (-1, 1)]
    legs, paws = [], []
    for sx in (-1, 1):
        legs.append(rod(p, vec(sx * 0.15, -0.08, 0.24), vec(sx * 0.15, -0.44, 0.06), 0.07))
        paw = egg(p, vec(sx * 0.15, -0.5, 0.055), vec(0.085, 0.1, 0.056))
        for tx in (-0.042, 0, 0.042):
            paw = carve(0.006, paw, rod(p, vec(sx * 0.15 + tx, -0.62, 0.09), vec(sx * 0.15 + tx, -0.52, 0.09), 0.006))
        paws.append(paw)
    hind = [egg(p, vec(sx * 0.22, 0.45, 0.06), vec(0.08, 0.16, 0.06)) for sx in (-1, 1)]
    tail = melt(0.02, rod(p, vec(0.2, 0.7, 0.08), vec(0.3, 0.45, 0.03), 0.03), rod(p, vec(0.3, 0.45, 0.03), vec(0.3, 0.15, 0.03), 0.028),
                egg(p, vec(0.3, 0.12, 0.04), vec(0.04, 0.06, 0.04)))
    # The mane: a ruff of heavy carved locks in three rows round the face, sweeping back.
    # The mane: one heavy mass falling to a bib on the chest, carved in flowing locks.
    d = p - HEAD
    r = np.linalg.norm(d, axis=-1) + 1e-6
    u = d / r[..., None]
    ang = np.arctan2(d[..., 0], d[..., 2])
    flow = np.sin(ang * 11 + 3.5 * r + 1.2 * noise(p, 4, 2)) * step(0.12, 0.22, r)
    # Toward its rim the mane breaks into shaggy tufts, so its outline reads from across the yard.
    rim = step(0.0, 0.6, (d[..., 1] + 0.15) / 0.3) * step(0.18, 0.28, np.hypot(d[..., 0], d[..., 2]))
    tufts = np.maximum(noise(u * 2.6 + 3, 1.0, 2), 0)
    mane = egg(p, HEAD + (0, 0.04, -0.03), vec(0.29, 0.22, 0.31)) - 0.012 * flow - 0.03 * step(0.15, 0.3, r) * (0.5 + 0.5 * noise(p, 6, 2)) - 0.07 * rim * tufts
    bib = egg(p, HEAD + (0, -0.06, -0.27), vec(0.2, 0.15, 0.2)) - 0.01 * np.sin(d[..., 0] * 60 + 2 * noise(p, 5, 2))
    mane = melt(0.06, mane, bib)
    face = egg(p, HEAD + (0, -0.15, -0.01), vec(0.165, 0.14, 0.19))
    cheeks = [egg(p, HEAD + (sx * 0.095, -0.2, -0.05), vec(0.085, 0.08, 0.095)) for sx in (-1, 1)]
    muzzle = egg(p, HEAD + (0, -0.31, -0.09), vec(0.115, 0.12, 0.088))
    pads = [egg(p, HEAD + (sx * 0.05, -0.36, -0.105), vec(0.06, 0.055, 0.052)) for sx in (-1, 1)]
    nose = egg(p, HEAD + (0, -0.405, -0.035), vec(0.058, 0.042, 0.036))
    bridge = taper(p, HEAD + (0, -0.23, 0.12), HEAD + (0, -0.385, -0.01), 0.05, 0.036)
    brows = [egg(p, HEAD + (sx * 0.07, -0.25, 0.088), vec(0.065, 0.045, 0.034)) for sx in (-1, 1)]
    chin = egg(p, HEAD + (0, -0.26, -0.18), vec(0.065, 0.06, 0.045))
    ears = [egg(p, HEAD + (sx * 0.14, -0.05, 0.24), vec(0.04, 0.025, 0.035)) for sx in (-1, 1)]
    head = melt(0.03, face, *cheeks, muzzle, *pads, nose, bridge, *brows, chin)
    for e in EYES:
        head = carve(0.008, head, egg(p, e + (0, -0.02, 0), vec(0.034, 0.03, 0.022)))
        head = melt(0.004, head, egg(p, e + (0, 0.0, 0), vec(0.024, 0.018, 0.015)))
    # The mouth: a line under the pads, and the groove from nose to lip.
    head = carve(0.004, head, rod(p, HEAD + (-0.07, -0.345, -0.15), HEAD + (0.07, -0.345, -0.15), 0.007))
    head = carve(0.004, head, rod(p, HEAD + (0, -0.4, -0.07), HEAD + (0, -0.37, -0.14), 0.006))
    for sx in (-1, 1):
        head = carve(0.003, head, rod(p, HEAD + (sx * 0.035, -0.33, 0.02), HEAD + (sx * 0.1, -0.27, -0.13), 0.005))
    whole = melt(0.05, body, chest, *haunches, *legs, *hind, tail, mane)
    whole = melt(0.03, whole, *paws)
    whole = melt(0.02, whole, head, *ears)
    return whole + 0.003 * noise(p, 30, 2)


def taper(p, a, b, r0, r1):
    """A rod from a to b whose radius runs from r0 to r1."""
    d = vec(*b) - a
    q = p - a
    t = np.clip(q @ d / (d @ d), 0, 1)
    return np.linalg.norm(q - t[..., None] * d, axis=-1) - (r0 + (r1 - r0) * t)


def lion_tint(v):
    """Grey stone, with grime in the carving's hollows: the eyes, nostrils and mouth, the mane's
    roots about the face, so the face reads at a distance."""
    n = noise(v, 5, 3)
    dark = 0 * n
    for e in EYES:
        dark = np.maximum(dark, step(0.05, 0.02, np.linalg.norm(v - e, axis=1)))
    for sx in (-1, 1):
        dark = np.maximum(dark, step(0.03, 0.012, np.linalg.norm(v - (HEAD + (sx * 0.028, -0.43, -0.05)), axis=1)))
    dark = np.maximum(dark, 0.8 * step(0.025, 0.008, abs(v[:, 2] - HEAD[2] + 0.15)) * step(0.1, 0.06, abs(v[:, 0])) * (v[:, 1] < HEAD[1] - 0.3))
    roots = step(0.2, 0.16, np.hypot(v[:, 0] - HEAD[0], v[:, 2] - HEAD[2])) * step(0.14, 0.2, np.hypot(v[:, 0] - HEAD[0], v[:, 2] - HEAD[2])) * (v[:, 1] > HEAD[1] - 0.3)
    dark = np.maximum(dark, 0.5 * roots)
    return vec(0.34, 0.325, 0.3) * ((1 + 0.28 * n) * (1 - 0.75 * dark))[:, None]


def lion_statue(yard, at):
    """Builds the statue at `at` (its foot's centre on the ground); returns its named parts."""
    s = yard.s
    close = s.close == "lion"
    cell = 0.0065 if close else 0.014
    r = Rng(61)
    forms = []
    # The base: a broad plinth with a moulded foot, the niche in its front.
    forms.append(moved(stone((0.92, 0.9, 0.1), 62, 0.02, 0.6, 6), (0, 0, 0.05)))
    plinth = sculpt(lambda p: carve(0.01, np.maximum.reduce([abs(p[..., 0]) - 0.42, abs(p[..., 1]) - 0.4, abs(p[..., 2] - 0.26) - 0.16]) - 0.006,
                                     np.maximum.reduce([abs(p[..., 0]) - NICHE[0] / 2, p[..., 1] + 0.2, abs(p[..., 2] - NICHE_Z - 0.09) - NICHE[1] / 2])),
                    (-0.45, -0.43, 0.08), (0.45, 0.43, 0.44), 0.012 if close else 0.02, lambda v: np.full((len(v), 3), 0.3))
    forms.append(plinth)
    forms.append(moved(stone((0.86, 0.84, 0.06), 63, 0.02, 0.6, 4), (0, 0, PLINTH_H - 0.0)))
    # The shaft with a sunk panel each side, the cap with a cornice.
    forms.append(moved(stone((0.7, 0.66, SHAFT_H), 64, 0.02, 0.5, 5), (0, 0, PLINTH_H + SHAFT_H / 2)))
    forms.append(moved(stone((0.78, 0.74, 0.05), 65, 0.02, 0.5, 4), (0, 0, PLINTH_H + 0.04)))
    forms.append(moved(stone((0.84, 0.8, CAP_H), 66, 0.02, 0.5, 6), (0, 0, PLINTH_H + SHAFT_H + CAP_H / 2)))
    ped = build("pedestal", mat.stone(), [weather(moved(join(forms), at), 0.5)], 35)
    out = {"pedestal": ped}
    # The niche's back and the key on a cushion, and the panel that shuts it.
    build("niche", mat.plain(0.9), [moved(box((NICHE[0], 0.02, NICHE[1]), 0.004), at + (0, -0.16, NICHE_Z + 0.09))[:2] + (0.05,)])
    build("cushion", cloth_red(), [moved(box((0.3, 0.14, 0.05), 0.02), at + (0, -0.26, NICHE_Z - 0.02))[:2] + ((0.35, 0.05, 0.05),)])
    if s.key:
        out["key"] = put(gy.radiant_key(), at + (-0.13, -0.3, NICHE_Z + 0.045), (62, 0, 0), 1.75)
    if s.base > 0.3 and s.key:
        # The key's own glow, as the panel goes down.
        light(at + (0, -0.36, NICHE_Z + 0.1), (1, 0.78, 0.4), 3 * s.base, 0.05, haze=0.8)
    drop = np.clip(s.base, 0, 1) * (NICHE[1] + 0.03)
    panel = sculpt(lambda p: np.maximum.reduce([abs(p[..., 0]) - NICHE[0] / 2 - 0.01, abs(p[..., 1]) - 0.02, abs(p[..., 2]) - NICHE[1] / 2 - 0.005]) - 0.004
                   + 0.006 * (abs(np.hypot(p[..., 0], p[..., 2]) - 0.08) < 0.01),
                   (-0.26, -0.04, -0.16), (0.26, 0.04, 0.16), 0.008, lambda v: np.full((len(v), 3), 0.34))
    # The panel drops into a slot in the ground; the ground hides it as it goes.
    out["panel"] = build("panel", mat.stone(), [weather(moved(panel, at + (0, -0.43, NICHE_Z + 0.09 - drop)), 0.4)], 35)
    # The urn on the shaft's front, held by an iron collar.
    prof = [(0.001, -0.2), (0.07, -0.2), (0.075, -0.185), (0.04, -0.16), (0.035, -0.13), (0.09, -0.09), (0.15, -0.02), (0.16, 0.04),
            (0.13, 0.11), (0.085, 0.15), (0.08, 0.17), (0.14, 0.22), (0.15, 0.235), (0.12, 0.235), (0.07, 0.19), (0.06, 0.16), (0.001, 0.15)]
    urn = lathe_relief(prof)
    urn_at = at + (0, -0.33 - 0.16, PLINTH_H + URN_Z - PLINTH_H * 0 - 0.0) + (0, 0, -0.12)
    out["urn"] = build("urn", mat.stone(), [weather(moved(urn, urn_at), 0.3)], 40)
    yard.urn_mouth = urn_at + (0, 0, 0.235)
    build("collar", mat.iron(0.2), [moved(ring(0.16, 0.012, n=40), urn_at + (0, 0, 0.02)),
                                     moved(box((0.04, 0.2, 0.03), 0.005), urn_at + (0, 0.17, 0.02))])
    # The lion.
    lion = sculpt(lion_field, (-0.42, -0.68, -0.02), (0.45, 1.0, 0.98), cell, lion_tint)
    out["lion"] = build("lion", mat.stone(), [weather(moved(lion, at + (0, 0, TOP), scale=LION_SCALE), 0.35)], 0)
    eye = at + (0, 0, TOP) + EYES[0] * LION_SCALE
    yard.lion_eye = eye
    if s.lion_gem:
        out["gem"] = gy.gem_form(0.026, eye + (0, -0.012, 0))
    if s.chisel:
        # The chisel set to the gem's setting from the left, driven in, and prised: frames 1 to 3.
        k = s.chisel
        d = unit(vec(0.62, 0.72, -0.3 + 0.25 * (k == 3)))
        tip = eye + (-0.012, -0.02 + 0.012 * (k >= 2), 0.0) - d * 0.02 * (k == 1)
        ch = gy.chisel()
        ch.scale = (1.7,) * 3
        ch.location = tip - d * 0.17
        ch.rotation_euler = Vector(d).to_track_quat("X", "Z").to_euler()
        out["chisel"] = ch
    if s.pour:
        cup = gy.chalice(True)
        cup.scale = (1.5,) * 3
        cup.location = yard.urn_mouth + (0.05, -0.12, 0.2)
        cup.rotation_euler = np.radians((0, -118, 0))
        out["pour"] = cup
        stream = gy.tube(gy.spline([yard.urn_mouth + (-0.07, -0.1, 0.16), yard.urn_mouth + (-0.06, -0.08, 0.08), yard.urn_mouth + (-0.03, -0.03, 0.0)]), (0.012, 0.009, 0.007), 8)
        build("stream", mat.glass(), [stream])
    return out


def lathe_relief(prof, n=48):
    v, f, _ = gy.lathe(prof, n)
    # Fluting round the belly, so it reads as ornate from afar.
    a = np.arctan2(v[:, 1], v[:, 0])
    belly = step(-0.12, -0.05, v[:, 2]) * step(0.12, 0.05, v[:, 2])
    v[:, :2] *= (1 + 0.05 * belly * np.cos(16 * a))[:, None]
    tint = np.full(v.shape, 0.34) * (1 - 0.7 * (np.hypot(v[:, 0], v[:, 1]) < 0.125)[:, None] * (v[:, 2] > 0.15)[:, None])
    return v, f, tint


def cloth_red():
    return gy.cloth()
