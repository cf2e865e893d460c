"""Things of the statue that only its close-ups show: the bracelet left on its arm and the
medallion under its ball with the ring's socket. Placed on the statue in its own terms (the
statue's local coordinates, before its turn and scale in the room)."""

import bpy

from kit.blender import *
from kit.blender.materials import Graph

from stairsset import gold, ring_form
from statueset import GREY

# On the statue, in its own coordinates: the medallion hangs on two short straps from the cord's
# knot, below the ball.
MEDALLION = vec(0.0, -0.2, 0.865)
MEDALLION_R = 0.05
RING_SCALE = 0.55  # the ring as it lies in the socket (the socket is a close-up's size for it)


def on_statue(statue, p):
    """A point of the statue's own coordinates, in the world."""
    bpy.context.view_layer.update()
    m = np.array(statue.matrix_world)
    return m[:3, :3] @ np.asarray(p, float) + m[:3, 3]


def gem_material(colour=(0.75, 0.05, 0.06)):
    g = Graph()
    return g("OutputMaterial", {0: g("BsdfPrincipled", {"Base Color": (*colour, 1), "Roughness": 0.08,
                                                          "Transmission": 0.5, "IOR": 1.7,
                                                          "Emission": (colour[0] * 0.4, colour[1] * 0.4, colour[2] * 0.4, 1),
                                                          "Emission Strength": 0.6})})


def bracelet_form():
    """A broad gold band chased with a twisted rope on each edge and set with five red stones;
    lying flat, its middle at the origin, about 0.1 across."""
    R = 0.045
    band = ring(R, 0.0045, flat=2.6, n=64)
    ropes = []
    a = np.linspace(0, 2 * np.pi, 241)
    for side in (-1, 1):
        twist = 0.0012 * np.sin(a * 60)
        ropes.append(tube(np.c_[(R + 0.001) * np.cos(a), (R + 0.001) * np.sin(a), side * 0.0095 + twist + 0 * a],
                          0.0022, 6, closed=True))
    settings, stones = [], []
    for k in range(5):
        t = k * 2 * np.pi / 5 + 0.3
        out = vec(np.cos(t), np.sin(t), 0)
        at = out * (R + 0.005)
        settings.append(moved(ring(0.0075, 0.0018, n=20), at, (0, 90, np.degrees(t))))
        stones.append(sculpt(lambda p, c=at + out * 0.0015: egg(p, c, (0.0055, 0.0075, 0.0075)),
                             at - 0.012, at + 0.012, 0.0009))
    return group("bracelet", build("braceletband", gold(), [band, *ropes, *settings]),
                 build("braceletstones", gem_material(), stones))


def medallion_form():
    """A round stone boss hanging from the cord, cut with the socket the ring fits: a round
    groove for its band and a deeper cup at the top for its stone. Faces -y; its middle at the
    origin."""
    R, T = MEDALLION_R, 0.022
    groove_r = 0.03 * RING_SCALE
    cup = vec(0, -T / 2, groove_r)

    def field(p):
        x, y, z = p[..., 0], p[..., 1], p[..., 2]
        disc = np.maximum(np.hypot(x, z) - R, abs(y) - T / 2)
        rim = np.maximum(abs(np.hypot(x, z) - R * 0.86) - 0.003, abs(y + T / 2) - 0.003)
        body = melt(0.004, disc, rim)
        groove = np.maximum(abs(np.hypot(x, z) - groove_r) - 0.0042, abs(y + T / 2) - 0.006)
        body = carve(0.0015, body, groove, egg(p, cup, (0.0085, 0.008, 0.0085)))
        return body + 0.0008 * noise(p, 120, 2)

    def tint(v):
        return np.outer(0.55 + 0.06 * noise(v, 40, 2), GREY).astype("f")

    boss = sculpt(field, vec(-R - 0.008, -T, -R - 0.008), vec(R + 0.008, T, R + 0.008), 0.0012, tint)
    straps = []
    for side in (-1, 1):
        v, f, _ = moved(box((0.012, 0.01, 0.07), 0.003), (side * 0.018, 0.008, R + 0.028))
        straps.append((v, f, np.tile(np.array(GREY, "f") * 0.5, (len(v), 1))))
    return build("medallion", mat.plain(0.8, 0.25), [boss, *straps]), cup


def add_medallion(statue, ring_placed=False):
    """Hangs the medallion under the ball (and the ring in its socket). Returns the medallion and
    the ring (or None)."""
    med, cup = medallion_form()
    bpy.context.view_layer.update()
    m = np.array(statue.matrix_world)
    turn = np.degrees(np.arctan2(m[1, 0], m[0, 0]))
    scale = np.linalg.norm(m[:3, 0])
    put(med, on_statue(statue, MEDALLION), (0, 0, turn), scale)
    ring_ob = None
    if ring_placed:
        ring_ob = ring_form()
        # Upright in the groove, its stone in the cup at the top, the band's face to the room.
        put(ring_ob, on_statue(statue, MEDALLION + (0, -0.012, 0.0)), (90, -90, turn), RING_SCALE * scale)
    return med, ring_ob


BALL = vec(0.0, -0.27, 1.02)  # the ball's middle, in the statue's terms
BALL_R = 0.052 / 0.8  # the ball's radius there (the room sets the statue at about 0.8)
# Near to, the ball is seen to rest on the palms rather than sink into them: it stands this much
# higher in the hands here than the room sets it.
LIFT = vec(0.0, 0.0, 0.045)
HELD = BALL + LIFT


def sphere_path(r, azimuth, elevation, n=10):
    """Points over a sphere of radius r about the ball from one (azimuth, elevation) to another,
    in degrees; azimuth 0 is the front of the ball (toward the room), 90 the statue's left."""
    a = np.radians(np.linspace(*azimuth, n))
    e = np.radians(np.linspace(*elevation, n))
    return np.c_[r * np.cos(e) * np.sin(a), -r * np.cos(e) * np.cos(a), r * np.sin(e)]


def hands_form():
    """The statue's hands as its close-up needs them: one each side of the ball, the palms
    against it, the fingers spread and curled round toward its front, the thumbs under it, the
    wrists going back to the sleeves' cuffs. In the statue's own coordinates. Carved as the robe
    is: knuckles swelling on the backs of the fingers, a nail at each tip with its fine cut round
    it, the carver's tooling and the grain left on them, and the grime of the years gathered
    between the fingers and in the creases."""
    from statueroom import chipped, weathered

    R = BALL_R + 0.012
    parts = []
    for s in (-1, 1):
        for k, e in enumerate((27, 8, -11, -30)):
            reach = (104, 44 + 4 * abs(k - 1.5))
            path = sphere_path(R + 0.001, (s * reach[0], s * reach[1]), (e * 1.05, e * 0.9))
            parts.append((path, np.linspace(0.0115, 0.0092, len(path))))
        parts.append((sphere_path(R, (s * 96, s * 38), (-36, -58), 8), np.linspace(0.0125, 0.0105, 8)))

    def outward(point):
        return unit(point)  # away from the ball: the backs of the fingers

    # The knuckles: the big one where each finger leaves the hand, the two joints along it; the
    # nail over the last joint, its middle a little short of the tip.
    knuckles, nails = [], []
    for path, rad in parts:
        n = len(path)
        for i, swell in ((1, 0.9), (n * 4 // 10, 0.75), (n * 7 // 10, 0.65)):
            along_ = unit(path[min(i + 1, n - 1)] - path[i - 1])
            knuckles.append((path[i] + outward(path[i]) * rad[i] * 0.5, rad[i] * swell, along_))
        tip = path[-1] + unit(path[-1] - path[-2]) * rad[-1] * 0.35
        nails.append((tip - unit(path[-1] - path[-2]) * rad[-1] * 0.9 + outward(path[-1]) * rad[-1] * 0.82,
                      rad[-1] * 0.72, outward(path[-1])))

    def field(p):
        q = p - HELD
        body = None
        for s in (-1, 1):
            side = sphere_path(R + 0.012, (s * 112, s * 112), (0, 0), 1)[0]
            palm = egg(q, side, (0.022, 0.03, 0.045))
            wrist = rod(q, side + (s * 0.01, 0.01, -0.01), vec(s * 0.125, 0.06, -0.03), 0.027)
            hand = melt(0.014, palm, wrist)
            body = hand if body is None else np.minimum(body, hand)
        for path, rad in parts:
            d = np.full(q.shape[:-1], 1.0)
            for a, b, r in zip(path[:-1], path[1:], rad):
                d = np.minimum(d, rod(q, a, b, r))
            body = melt(0.007, body, d)
        for c, r, along_ in knuckles:
            body = melt(0.004, body, np.linalg.norm(q - c, axis=-1) - r)
            # The skin creased across the joint, two fine cuts over the knuckle.
            near = np.linalg.norm(q - c, axis=-1) - r * 1.5
            for off in (-0.35, 0.35):
                crease = np.maximum(np.abs((q - c) @ along_ - off * r) - 0.0009, near)
                body = carve(0.0006, body, crease)
        for c, r, out in nails:
            # The nail: a flattened plate on the back of the tip, standing a hair proud, the
            # cut of its edge and cuticle round it.
            plate = np.maximum(np.linalg.norm(q - c, axis=-1) - r, (q - c) @ out - 0.0012)
            body = melt(0.0015, body, plate)
            rim = np.abs(np.linalg.norm(q - c, axis=-1) - r) - 0.0008
            body = carve(0.0008, body, np.maximum(rim, -((q - c) @ out) - 0.003))
        # Clear of the ball, so that it rests in the hands.
        body = carve(0.003, body, np.linalg.norm(q, axis=-1) - (BALL_R + 0.003))
        # The carver's rough tooling and the grain of the stone, as on the robe, and its chips.
        body = body + 0.0012 * noise(p, 26, 2) + 0.0005 * noise(p, 90, 2)
        return chipped(p, body, 0.25)

    return sculpt(field, HELD + vec(-0.16, -0.1, -0.1), HELD + vec(0.16, 0.1, 0.08), 0.0018, weathered(field, 3, 1.3))


def add_hands(statue):
    ob = build("hands", mat.plain(0.8, 0.25), [hands_form()], 0)
    bpy.context.view_layer.update()
    ob.matrix_world = statue.matrix_world.copy()
    return ob


