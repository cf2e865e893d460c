"""Building blocks the basement's close-ups share: cameras found from the room's own view, and
patches that lie over other patches in play."""

from basementset import FLOOR_Y, VIEW
from kit.blender import *
from kit.blender.overlay import patch_over, paste  # noqa: F401  (the close-ups take them from here)


def back_wall():
    """The room's back wall and its doorway, as the room builds them (no Blender needed)."""
    D = VIEW.hit(566, FLOOR_Y)[1]
    back = Wall((-6.2, D), (6.2, D), 4.0, 11)
    (u0, top), (u1, _) = back.at(VIEW, 508, 198), back.at(VIEW, 632, 198)
    return D, back, u0, u1, top


def quiet_glow(*roots):
    """Glowing things seen close: their light on the walls comes from their lamps alone, not from
    rays that chance on them (which speckle the stone at these sample counts)."""
    for root in roots:
        for o in [root, *root.children_recursive]:
            if o.type == "MESH" and o.name.startswith(("glow", "flame", "coals", "figureglow")):
                o.visible_diffuse = o.visible_glossy = o.visible_transmission = False


def trap_closing(k, rust=0.6, chain_=True):
    """The room's bear trap with its jaws `k` of the way shut (0 set flat, 1 snapped together)."""
    forms, r = [], 0.19
    for side in (-1, 1):
        a = np.linspace(0, np.pi, 30)
        jf = [tube(np.c_[r * np.cos(a), side * r * np.sin(a) * 0.85, 0 * a], 0.018, 8)]
        for t in np.linspace(0.12, np.pi - 0.12, 9):
            base = vec(r * np.cos(t), side * r * np.sin(t) * 0.85, 0)
            inward = -unit(base * (1, 1 / 0.85, 1)) * 0.055
            jf.append(tube([base, base + inward * 0.5 + (0, 0, 0.03), base + inward + (0, 0, 0.05)],
                           (0.019, 0.012, 0.001), 6))
        forms += [moved(f, rot=turn(x=-side * 88 * k)) for f in jf]
    forms.append(moved(box((0.14, 0.1, 0.012), 0.004), (0, 0, 0.004)))
    forms.append(tube([(0, 0, 0.012), (0, 0, 0.03)], 0.035, 12))
    for x in (-1, 1):
        forms.append(tube(spline([(x * r, 0, 0), (x * (r + 0.12), 0.03, 0.02), (x * (r + 0.24), 0, 0.005)]),
                          (0.012, 0.015, 0.01), 8))
    ob = build("beartrap", mat.plain(0.42, 0.6),
               [(v, f, vec(0.36, 0.33, 0.3) * (1 - rust * 0.5) + vec(0.12, 0.04, 0) * rust) for v, f, _ in forms])
    parts = [ob]
    if chain_:
        parts.append(chain([(r + 0.26, 0, 0.01), (r + 0.35, 0.08, 0.01), (r + 0.42, 0.02, 0.01)], 0.05))
    return group("trap", *parts)


def brick():
    """The loose brick from beside the coals, as its icon shows it."""
    return build("brick", mat.stone(), [stone((0.24, 0.12, 0.08), 5, 0.012, 0.8, 6, 0.012)[:2] + ((0.5, 0.24, 0.15),)])
