"""The knight hall seen whole: four knights on their plinths, the rune door between the rear pair,
and the small pictures of the arms each knight can hold and of the lit door."""

import knightset
from knightset import CRIMSON, EMPTY, GOLD, SURCOAT, Hall, SHOULDER, State, VIEW, cloth, elbow, gilt, steel
from kit.blender import *

SCENE = "knightroom"


# The knights as the hall sees them, from twelve paces: what must read there is the build of a man
# in plate, so the plates are broad and the joints stand out. A visored helm with a comb, wide
# pauldrons, a ridged breastplate above a short blue skirt, flared gauntlets and knee cops, and the
# feet set apart.

def hall_armour(p, hands):
    ri = lambda a, b, r: rod(p, vec(*a), vec(*b), r)  # noqa: E731
    eg = lambda c, r: egg(p, vec(*c), r)  # noqa: E731
    parts = []
    for s in (-1, 1):
        parts += [
            eg((0.19 * s, -0.08, 0.05), (0.085, 0.18, 0.06)),  # sabaton, turned out a little
            ri((0.18 * s, 0, 0.1), (0.16 * s, 0, 0.3), 0.075),  # greave
            eg((0.17 * s, 0.01, 0.3), (0.088, 0.09, 0.15)),  # its calf
            eg((0.155 * s, -0.03, 0.53), (0.1, 0.095, 0.085)),  # knee cop
            eg((0.2 * s, -0.04, 0.53), (0.05, 0.06, 0.075)),  # its wing
            ri((0.15 * s, 0, 0.58), (0.12 * s, 0, 0.9), 0.105),  # cuisse
            eg((0.2 * s, -0.02, 0.9), (0.12, 0.13, 0.12)),  # tasset
            eg((0.31 * s, 0, 1.47), (0.2, 0.17, 0.13)),  # pauldron
            eg((0.35 * s, 0, 1.37), (0.17, 0.16, 0.1)),  # its lower lame
        ]
        sh, hand = SHOULDER[s], hands[s]
        el = elbow(sh, hand, s)
        back = unit(hand - el)
        parts += [
            rod(p, sh, el, 0.075),
            egg(p, el, (0.085, 0.085, 0.085)),  # couter
            rod(p, el, hand, 0.068),
            egg(p, hand, (0.075, 0.078, 0.085)),  # gauntlet
            egg(p, hand - back * 0.085, (0.085, 0.085, 0.07)),  # its flared cuff
        ]
    parts += [
        eg((0, 0.0, 1.27), (0.27, 0.17, 0.29)),  # breastplate
        eg((0, -0.04, 1.3), (0.2, 0.15, 0.2)),  # its swell
        eg((0, 0, 0.99), (0.23, 0.15, 0.14)),  # fauld
        ri((0, 0, 1.5), (0, 0, 1.62), 0.08),  # gorget
        eg((0, 0, 1.57), (0.16, 0.14, 0.07)),
    ]
    body = melt(0.025, *parts)
    ridge = ri((0, -0.185, 1.1), (0, -0.19, 1.42), 0.012)  # down the breastplate
    body = melt(0.01, body, ridge)
    # A close helm: a round skull with a comb, a pointed visor and a slit for the eyes.
    skull = eg((0, 0.01, 1.78), (0.14, 0.155, 0.165))
    comb = ri((0, -0.1, 1.92), (0, 0.14, 1.88), 0.018)
    visor = melt(0.04, eg((0, -0.09, 1.74), (0.125, 0.11, 0.09)), ri((0, -0.12, 1.73), (0, -0.245, 1.71), 0.035))
    helm = melt(0.03, skull, comb, visor)
    front = -p[..., 1] - 0.03
    slit = np.maximum(np.maximum(np.abs(p[..., 2] - 1.81) - 0.026, np.abs(p[..., 0]) - 0.12), front)
    helm = carve(0.004, helm, slit)
    z = p[..., 2]
    lames = (np.abs(((z - 1.36) / 0.05) % 1 - 0.5) < 0.1) & (np.abs(p[..., 0]) > 0.2) & (z > 1.3) & (z < 1.58)
    lames |= (np.abs(((z - 0.86) / 0.06) % 1 - 0.5) < 0.1) & (z > 0.82) & (z < 1.06)
    lames |= (np.abs(((z - 0.12) / 0.09) % 1 - 0.5) < 0.06) & (z < 0.46)
    return np.minimum(body, helm) + 0.005 * lames


def hall_skirt(p):
    """The surcoat's skirt, from the belt to the knees, split at the front."""
    z = p[..., 2]
    r = np.interp(z, (0.56, 0.8, 1.06), (0.36, 0.3, 0.25))
    d = np.interp(z, (0.56, 0.8, 1.06), (0.25, 0.2, 0.17))
    a = np.arctan2(p[..., 1], p[..., 0])
    folds = 1 + 0.05 * np.sin(a * 9 + 1) * step(1.05, 0.6, z)
    shell = np.hypot(p[..., 0] / r, p[..., 1] / d) - folds
    shell = np.maximum(shell * np.minimum(r, d), np.maximum(0.56 - z, z - 1.06))
    split = np.maximum(np.maximum(np.abs(p[..., 0]) - 0.03 - (0.95 - z) * 0.12, z - 0.95), p[..., 1])
    return carve(0.01, shell, split)


def skirt_tint(v):
    c = np.tile(np.array(SURCOAT, float), (len(v), 1))
    c[np.abs(v[:, 2] - 0.6) < 0.025] = GOLD
    return c


def hall_knight(hands, cell=0.012):
    lo = np.minimum(np.min([hands[-1], hands[1]], 0) - 0.12, (-0.56, -0.32, -0.02))
    hi = np.maximum(np.max([hands[-1], hands[1]], 0) + 0.12, (0.56, 0.24, 1.98))
    v, f, _ = sculpt(lambda p: hall_armour(p, hands), lo, hi, cell)
    shade = 0.85 + 0.25 * step(0.2, 1.9, v[:, 2])
    suit = build("knight", steel(), [(v, f, np.c_[shade, shade, shade * 1.03])])
    coat = build("surcoat", cloth(), [sculpt(hall_skirt, (-0.42, -0.3, 0.52), (0.42, 0.3, 1.1), cell, skirt_tint)])
    plume = tube(spline([(0, 0.0, 1.92), (0, 0.04, 2.04), (0, 0.15, 2.07), (0, 0.26, 1.95), (0, 0.3, 1.72)], 18),
                 (0.045, 0.075, 0.075, 0.055, 0.015), 10, 0.6)
    crest = build("plume", cloth(), [(plume[0], plume[1], np.array(CRIMSON) * 1.6)])
    trim = build("trim", gilt(), [
        moved(ring(0.245, 0.016, flat=1.2, n=28), (0, 0, 1.05), (0, 0, 0), (1, 0.68, 1)),  # belt
        moved(box((0.08, 0.03, 0.06), 0.008), (0, -0.175, 1.05)),  # its buckle
        moved(ring(0.115, 0.01, flat=1.5), (0, 0, 1.62)),  # the gorget's edge
    ])
    return group("knight", suit, coat, crest, trim)


knightset.knight = hall_knight  # the statues of this picture are built as the hall sees them


@picture("knightroom.jpg", scene=SCENE)
def knightroom(job):
    VIEW.use()
    hall = Hall(job, EMPTY)
    for name, area in zip(("fl", "bl", None, "br", "fr"), job.areas(SCENE)):
        VIEW.expect(hall.statues[name].knight if name else hall.door_leaf, area)
    background(job, "knightroom.jpg")


def arms_patches(job, statue, pictures):
    """Each (picture, what it shows) of one statue, from one build of the hall with all its arms:
    the arms a picture does not show are hidden for it."""
    VIEW.use()
    hall = Hall(job, State(arms={statue: "sword shield"}))
    arms = hall.statues[statue].arms
    for name, shows in pictures:
        for kind, ob in arms.items():
            for o in [ob, *ob.children_recursive]:
                o.hide_render = kind not in shows
        VIEW.expect(arms[shows.split()[0]], job.rect(SCENE, name))
        patch(job, name, "knightroom.jpg", job.rect(SCENE, name))


@picture("knightflswordafar.jpg", "knightflshieldafar.jpg", scene=SCENE, kind="patch",
         base="knightroom.jpg")
def front_left(job):
    arms_patches(job, "fl", (("knightflswordafar.jpg", "sword"), ("knightflshieldafar.jpg", "shield")))


@picture("knightblswordafar.jpg", "knightblshieldafar.jpg", scene=SCENE, kind="patch",
         base="knightroom.jpg")
def back_left(job):
    arms_patches(job, "bl", (("knightblswordafar.jpg", "sword"), ("knightblshieldafar.jpg", "shield")))


@picture("knightbrswordafar.jpg", "knightbrshieldafar.jpg", scene=SCENE, kind="patch",
         base="knightroom.jpg")
def back_right(job):
    arms_patches(job, "br", (("knightbrswordafar.jpg", "sword"), ("knightbrshieldafar.jpg", "shield")))


@picture("knightfrswordshieldafar.jpg", "knightfrshieldafar.jpg", "knightfrswordafar.jpg",
         scene=SCENE, kind="patch", base="knightroom.jpg")
def front_right(job):
    arms_patches(job, "fr", (("knightfrswordshieldafar.jpg", "sword shield"),
                             ("knightfrshieldafar.jpg", "shield"), ("knightfrswordafar.jpg", "sword")))


@picture("knightdooractiveafar.jpg", scene=SCENE, kind="patch", base="knightroom.jpg")
def door_lit(job):
    VIEW.use()
    Hall(job, State(arms={}, lit=True))
    patch(job, "knightdooractiveafar.jpg", "knightroom.jpg", job.rect(SCENE, "knightdooractiveafar.jpg"))
