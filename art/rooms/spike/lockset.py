"""The disc lock on the drain wall, close up: a bronze plate let into the damp stone, three seats
one above another, each with a brass index mark at twelve o'clock, and the three bronze discs
that turn in them, their numerals drawn by the kit's numerals.

The close-up looks square at the wall, so a screen point is a point of the wall's plane."""

from kit.blender import *
from spikeset import DAMP, horn, seep, damp

from kit.glyphs import numerals

FOCAL, DISTANCE = 700, 1.2
CENTRE_X = 568
SEATS = {"top": 123, "middle": 253, "bottom": 383}  # the discs' centres, as the close-up sees them
DISC_R = 54  # the visible disc's radius, screen units (the pictures are 156 across)
SEAT_R = 57
NUMERAL_R, NUMERAL_H = 36, 16  # where the numerals stand on a disc, and how tall


def view(centre=(568, 320), span=1136, size=(1136, 640)):
    """The close-up's camera; or, for the disc pictures and the opening clip, a camera at the
    same place and scale framing `span` units round `centre` in `size` pixels."""
    x, z = to_wall(*centre)
    return Camera((x, -DISTANCE, z), pitch=0, focal=FOCAL * size[0] / span, size=size)


def to_wall(x, y):
    """The wall point (x, z) seen at screen x, y."""
    k = DISTANCE / FOCAL
    return (x - 568) * k, -(y - 320) * k


def units(n):
    return n * DISTANCE / FOCAL


def disc(face, split=0.0):
    """A bronze disc facing -y, centred at the origin, unturned: a raised rim, a boss and the four
    numerals of `face` round it. `split` 0..1 parts it into halves that slide apart sideways,
    into the plate."""
    R, t = units(DISC_R), 0.012
    parts = []
    for side in (-1, 1):
        field = lambda p, side=side: np.maximum(
            np.maximum(np.hypot(p[..., 0], p[..., 2]) - R, abs(p[..., 1] + t / 2) - t / 2),
            -side * p[..., 0] + (0.0001 if split else -1))
        forms = [sculpt(field, (-R - 0.004, -t - 0.004, -R - 0.004), (R + 0.004, 0.004, R + 0.004), 0.0018)]
        rr = np.linspace(-np.pi / 2, np.pi / 2, 40) + (0 if side > 0 else np.pi)
        if not split:
            rr = np.linspace(0, 2 * np.pi, 81)
        n = len(rr)
        forms.append(tube(np.c_[R * 0.92 * np.cos(rr), np.full(n, -t), R * 0.92 * np.sin(rr)], units(2.2), 6, tint=1.25))
        forms.append(tube(np.c_[units(8) * np.cos(rr), np.full(n, -t), units(8) * np.sin(rr)], units(3.5), 6, tint=1.3))
        parts.append(forms)
    letters = [[], []]
    for k, numeral in enumerate(face):
        ang = np.radians(90 * k)  # clockwise from twelve o'clock, seen from the front
        w = numerals.width(numeral)
        c, s_ = np.cos(ang), np.sin(ang)
        for poly in numerals.polygons(numeral):
            p = (np.asarray(poly) - (w / 2, 0.5)) * units(NUMERAL_H)
            q = np.c_[p[:, 0] * c + p[:, 1] * s_, -p[:, 0] * s_ + p[:, 1] * c]
            q = q + (units(NUMERAL_R) * s_, units(NUMERAL_R) * c)
            m = len(q)
            v = np.vstack([np.c_[q[:, 0], np.full(m, -t - 0.0012), q[:, 1]], np.c_[q[:, 0], np.full(m, -t + 0.001), q[:, 1]]])
            f = [[3, 2, 1, 0]] + [[i, (i + 1) % m, m + (i + 1) % m, m + i] for i in range(m)]
            letters[0 if q[:, 0].mean() < 0 or not split else 1].append((v, np.array(f), (0.05, 0.035, 0.025)))
    out = []
    for side, forms, cut in zip((-1, 1), parts, letters):
        if not split and side > 0:
            break  # whole, the disc is one piece
        ob = build("dischalf", mat.brass(), forms)
        ob.location = (side * split * R * 1.2, 0, 0)
        inlay = build("numerals", mat.plain(0.45, 0.5), cut)
        inlay.parent = ob
        out.append(ob)
    return group("disc", *out)


def plate():
    """The bronze plate with its three round seats and their index marks, its face 0.03 in front of
    the wall; the seats are dark hollows behind the openings, where the discs sit."""
    top, bottom = to_wall(CENTRE_X, SEATS["top"] - 80)[1], to_wall(CENTRE_X, SEATS["bottom"] + 80)[1]
    half, thick, deep = units(84), 0.03, 0.12  # its face, and how far back it is set into the wall
    centres = [to_wall(CENTRE_X, y)[1] for y in SEATS.values()]

    def field(p):
        body = np.maximum(np.maximum(abs(p[..., 0]) - half, abs(p[..., 2] - (top + bottom) / 2) - (top - bottom) / 2),
                          abs(p[..., 1] + (thick - deep) / 2) - (thick + deep) / 2)
        holes = [np.hypot(p[..., 0], p[..., 2] - z) - units(SEAT_R) for z in centres]
        return carve(0.003, body, *holes)

    pad = 0.006
    body = sculpt(field, (-half - pad, -thick - pad, bottom - pad), (half + pad, deep + pad, top + pad), 0.0025)
    forms = [(body[0], body[1], np.tile(vec(0.3, 0.36, 0.3), (len(body[0]), 1)) * (0.8 + 0.4 * noise(body[0], 40, 2))[:, None])]
    marks = []
    for z in centres:
        forms.append(moved(ring(units(SEAT_R + 3), units(2.5), n=48), (0, -thick - 0.002, z), (90, 0, 0)))
        tip = z + units(DISC_R + 2)
        v = np.array([(-units(9), -thick - 0.004, tip + units(14)), (units(9), -thick - 0.004, tip + units(14)),
                      (0, -thick - 0.004, tip), (0, -thick - 0.004, tip)])
        v = np.vstack([v, v + (0, 0.005, 0)])
        f = np.array([[0, 1, 2, 3], [4, 7, 6, 5], [0, 4, 5, 1], [1, 5, 6, 2], [2, 6, 4, 0]])
        marks.append((v, f, 2.6))
    rivets = [rivet((sx * (half - units(11)), -thick - 0.002, zz), units(4))
              for sx in (-1, 1) for zz in np.linspace(bottom + units(14), top - units(14), 6)]
    # each seat runs back into the plate as a dark hollow, deep enough for what a disc hides
    hollows = [tube([(0, deep - 0.004, z), (0, deep - 0.01, z)], units(SEAT_R) + 0.004, 40, tint=0.03) for z in centres]
    return group("lock", build("lockplate", mat.brass(), forms), build("lockmarks", mat.brass(), marks + rivets),
                 build("lockhollows", mat.plain(0.9), hollows))


def wall():
    w = Wall((-2.5, 0.0), (2.5, 0.0), 3.0, 96)
    ob = w.build()
    ob.location = (0, 0.1, -1.5)
    # wet runs down the stone from the cask above, and green damp low down
    damp(ob, lambda p: seep(p + (0, 0, 1.0)) * (1 - 0.35 * step(0.2, 0.6, noise(p * (1, 1, 0.08), 7, 2)))[:, None])
    return ob


def lights():
    """A soft warm light from just above the eye and a cool fill each side: the discs turn under
    it, so nothing may throw a strong shadow one way."""
    light((0.0, -1.5, 0.5), (1, 0.66, 0.4), 30, 0.6)
    light((-0.8, -1.0, 0.1), (0.5, 0.62, 1), 7, 0.5)
    light((0.8, -1.0, 0.1), (0.5, 0.62, 1), 7, 0.5)
    light((0.0, -1.0, -0.6), (0.9, 0.8, 0.7), 4, 0.6)
    light((-1.4, -0.6, 1.2), (1, 0.55, 0.28), 40, 0.1)  # the torch by the drain door, grazing the wall
