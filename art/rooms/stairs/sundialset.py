"""The sundial beside the statue-room door, close to: a brass dial on a capital of the room's cold
grey stone, hour marks round its rim and in its middle the slot of its lost gnomon, where the
arrowhead stands once it is set there.

Under the lamp's light and with the arrowhead in its slot, the dial shows what is worked into it
too finely to see otherwise: the figure of the forge's furnace-top lock, three rings one inside
another with their emblems, and five of its sockets shining. Unlit, or without the arrowhead,
the face is plain brass with a scatter of dark pits that tell nothing.

The dial is modelled in its own frame: the face's middle at the origin, its top surface at z 0
facing +z, the gnomon's slot along x. Lengths are metres; the figure is drawn at FIGURE metres to
a unit of the lock.
"""

from dataclasses import dataclass
from functools import lru_cache

from kit.blender import *
from kit.blender.materials import Graph
from kit.glyphs import furnacerings as rings

from statueset import GREY, cold

DIAL_R = 0.24
FIGURE = 0.00137  # metres to a unit of the lock: the outer ring's 144 come to 0.2
LAMP = (1, 0.58, 0.26)
MOON = (0.55, 0.7, 1.0)
SHINE = (1.0, 0.62, 0.28)  # the figure's lines, brought out by the lamp
EMBER = (1.0, 0.16, 0.07)  # the five shining sockets


@dataclass
class State:
    lit: bool = False  # the lamp alight
    arrowhead: bool = False  # standing in the slot as the gnomon
    drop: float = 1.0  # the arrowhead's way down into the slot, 0 held above .. 1 set
    shown: float = 1.0  # how far the figure has come out (lit, with the arrowhead)


def lock_point(p, z=0.0):
    """A point of the lock's figure (x right, y down) on the dial's face."""
    return vec(p[0] * FIGURE, -p[1] * FIGURE, z)


@lru_cache(None)
def old_brass():
    """The dial's brass: darkened and a little green in the hollows, rubbed bright on the rim."""
    g = Graph()
    n = g.noise(22, 5, 0.7)
    colour = g.ramp(n, (0.3, (0.2, 0.15, 0.07)), (0.55, (0.46, 0.34, 0.15)), (0.8, (0.66, 0.5, 0.24)))
    return g.finish(colour, (0.4, 0.28, 0.1), n, 0.0015, g.ramp(n, (0.3, 0.32), (0.7, 0.5)), 0.9)


def forget():
    old_brass.cache_clear()


# The arrowhead's outline in its own plane (x across, z up): a broad point, barbs swept back
# and a short tang at the foot that goes into the slot.
ARROWHEAD = np.array([(0.0, 0.17), (0.082, 0.025), (0.07, 0.0), (0.02, 0.03), (0.012, 0.03),
                      (0.012, -0.02), (-0.012, -0.02), (-0.012, 0.03), (-0.02, 0.03),
                      (-0.07, 0.0), (-0.082, 0.025)])


def outline_distance(q, poly):
    """Signed distance from 2-D points q (..., 2) to a closed polygon: negative inside."""
    d = np.full(q.shape[:-1], np.inf)
    inside = np.zeros(q.shape[:-1], bool)
    for a, b in zip(poly, np.roll(poly, -1, 0)):
        e, w = b - a, q - a
        t = np.clip((w @ e) / (e @ e), 0, 1)
        d = np.minimum(d, np.linalg.norm(w - t[..., None] * e, axis=-1))
        crosses = (a[1] > q[..., 1]) != (b[1] > q[..., 1])
        x = a[0] + (q[..., 1] - a[1]) * e[0] / (e[1] if e[1] else 1e-12)
        inside ^= crosses & (q[..., 0] < x)
    return np.where(inside, -d, d)


def arrowhead_form():
    """The arrowhead as the dial's gnomon: a flat iron blade standing on edge along x, its point
    up; thin at the edges, thicker along the midrib. The foot's middle at the origin."""
    t = 0.0055  # half its thickness along the midrib

    def field(p):
        x, y, z = p[..., 0], p[..., 1], p[..., 2]
        flat = outline_distance(np.stack([x, z], -1), ARROWHEAD)
        # A diamond section: ground down from the midrib to thin edges, so each face catches the
        # light its own way.
        thick = t * np.clip(1 - abs(x) / 0.09, 0.12, 1)
        return np.maximum(flat, abs(y) - thick) + 0.0003 * noise(p, 90)

    def tint(v):
        # Dark worked iron, rubbed bright toward its edges and point.
        edge = np.clip(abs(v[:, 0]) / 0.08, 0, 1) + np.clip((v[:, 2] - 0.12) / 0.05, 0, 1)
        return np.outer(1.3 + 1.6 * np.clip(edge, 0, 1) + 0.4 * noise(v, 40), (1, 0.97, 0.92))

    form = sculpt(field, vec(-0.1, -0.01, -0.03), vec(0.1, 0.01, 0.18), 0.0012, tint)
    return build("arrowhead", mat.iron(0.3), [form], 30)


def figure_forms():
    """The figure's lines as thin glowing inlay a hair proud of the face: the rings' circles and
    the three emblems."""
    w = 0.0017
    forms = []
    for n in (1, 2, 3):
        for r in rings.borders(n):
            a = np.linspace(0, 2 * np.pi, 160)
            path = np.c_[np.cos(a) * r * FIGURE, np.sin(a) * r * FIGURE, np.full_like(a, 0.0008)]
            forms.append(tube(path, w, 6, flat=0.35, closed=True))
        for line in rings.emblem(n):
            p = np.asarray(line, float)
            run = np.r_[0, np.cumsum(np.linalg.norm(np.diff(p, axis=0), axis=1))]
            t = np.linspace(0, run[-1], max(2, int(run[-1] / 1.5) + 2))
            q = np.c_[np.interp(t, run, p[:, 0]), np.interp(t, run, p[:, 1])]
            path = np.c_[q[:, 0] * FIGURE, -q[:, 1] * FIGURE, np.full(len(q), 0.0008)]
            forms.append(tube(path, w * 1.15, 6, flat=0.35))
    return forms


def dial(state):
    """The dial: its brass plate with rim, hour marks, slot and sockets, and (lit, with the
    arrowhead) the figure. Returns the group and a dict of its parts."""
    s = state
    parts = {}
    plate = [tube([(0, 0, -0.03), (0, 0, 0.0)], DIAL_R, 96)]
    plate.append(moved(ring(DIAL_R - 0.004, 0.007, flat=1.3, n=96), (0, 0, 0.001)))
    plate.append(moved(ring(0.212, 0.0022, flat=0.5, n=96), (0, 0, 0.0005)))
    # Hour marks between two fine circles outside the figure: long at the quarters.
    for i in range(24):
        a = np.radians(i * 15)
        long_ = i % 6 == 0
        length = 0.02 if long_ else (0.013 if i % 2 == 0 else 0.007)
        mid = 0.214 + length / 2
        plate.append(moved(box((0.005 if long_ else 0.003, length, 0.003), 0.001),
                           (mid * np.sin(a), mid * np.cos(a), 0.0005), (0, 0, -np.degrees(a))))
    # The seat of the gnomon, along x: a raised block with a dark slot down its middle, empty
    # until the arrowhead stands in it.
    plate.append(moved(box((0.078, 0.024, 0.012), 0.002), (0, 0.0, 0.004)))
    parts["plate"] = build("dialplate", old_brass(), plate, 40)
    groove = [moved(box((0.06, 0.008, 0.004), 0.0005, 0.03), (0, 0, 0.0085))]
    parts["groove"] = build("dialslot", mat.plain(0.9), groove)
    # The sockets: dark pits with a bright collar. Lit, with the arrowhead, five of them shine.
    shining = s.lit and s.arrowhead and s.shown > 0
    pits, collars, embers, halos = [], [], [], []
    for n in (1, 2, 3):
        for k, p in enumerate(rings.SOCKETS[n]):
            at = lock_point(p)
            collars.append(moved(ring(rings.SOCKET * FIGURE, 0.0016, flat=0.6, n=24), at + (0, 0, 0.0006)))
            bead = moved(tube([(0, 0, -0.002), (0, 0, 0.0009)], rings.SOCKET * FIGURE * 0.85, 20), at)
            if shining and rings.is_lit(n, k):
                embers.append(bead)
                for j, grow in enumerate((1.35, 1.75, 2.3)):
                    halos.append((moved(tube([(0, 0, 0.0), (0, 0, 0.0002)], rings.SOCKET * FIGURE * grow, 24), at + (0, 0, 0.0003 - 0.0001 * j)), j))
            else:
                pits.append(bead)
    parts["collars"] = build("dialcollars", old_brass(), collars)
    parts["pits"] = build("dialpits", mat.plain(0.8), [(v, f, np.full((len(v), 3), 0.02)) for v, f, _ in pits])
    if shining:
        k = s.shown
        parts["embers"] = build("dialembers", mat.glow(), [(v, f, np.tile(np.array(EMBER) * 7 * k, (len(v), 1)))
                                                           for v, f, _ in embers])
        # A soft glow round each: rings of fading light.
        parts["haloes"] = build("dialhaloes", mat.glow(), [(v, f, np.tile(np.array(EMBER) * (0.9, 0.45, 0.18)[j] * k, (len(v), 1)))
                                                           for (v, f, _), j in halos])
        parts["figure"] = build("dialfigure", mat.glow(), [(v, f, np.tile(np.array(SHINE) * 1.5 * k, (len(v), 1)))
                                                           for v, f, _ in figure_forms()])
    if s.arrowhead:
        a = arrowhead_form()
        a.location = (0, 0, 0.01 + 0.045 * (1 - s.drop))
        parts["arrowhead"] = a
    ob = group("dial", *parts.values())
    return ob, parts


def capital(seed=81):
    """The pedestal's top: a round capital of the room's cold stone under the dial, a moulding
    beneath it, and the shaft going down."""
    forms = []
    r = Rng(seed)
    top = sculpt(lambda p: np.maximum(np.hypot(p[..., 0], p[..., 1]) - 0.3 - 0.006 * noise(p, 9, 2),
                                      np.maximum(-0.1 - p[..., 2], p[..., 2] + 0.028)) * 0.9 + 0.002 * noise(p, 40),
                 vec(-0.33, -0.33, -0.12), vec(0.33, 0.33, 0.0), 0.005)
    mould = sculpt(lambda p: np.maximum(np.hypot(p[..., 0], p[..., 1]) - np.interp(p[..., 2], [-0.22, -0.16, -0.1], [0.17, 0.24, 0.28]),
                                        np.maximum(-0.22 - p[..., 2], p[..., 2] + 0.1)) * 0.9,
                   vec(-0.3, -0.3, -0.24), vec(0.3, 0.3, -0.09), 0.006)
    shaft = sculpt(lambda p: np.maximum(np.hypot(p[..., 0], p[..., 1]) - 0.15 - 0.004 * noise(p, 6, 2),
                                        np.maximum(-1.0 - p[..., 2], p[..., 2] + 0.2)) * 0.9,
                   vec(-0.18, -0.18, -1.02), vec(0.18, 0.18, -0.19), 0.008)
    forms = [weather(cold((v, f, np.full((len(v), 3), 0.45))), 0.35) for v, f, _ in (top, mould, shaft)]
    return build("capital", mat.stone(), forms, 0)
