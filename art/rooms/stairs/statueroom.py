"""The statue room as the stairs hall's right doorway opens on it, and the small pictures that
show from afar what has been done in its close-ups; and the statue as carved, which every view of
it swaps in for the set's plain figure (below).

The scroll's picture lies over the table until the scroll is taken, so the room's own picture
shows the table bare and the scroll's picture is the one that carries it.

The lamp stands between the room's corner and the door, where a tap on it leads to the door and
where the lit lamp's picture holds it whole, flames and all."""

import bpy

from orbglow import glowing
from statueset import DIAL, DIAL_FOOT_Y, FLAME, GREY, ROOM, Room, State
from kit.blender import *
from kit.blender.materials import Graph

SCENE = "stairsstatueroom"
BASE = "stairsstatueroom.jpg"
# The lamp on the screen, its feet's middle and its top: inside the door's touch area (from x 119),
# and inside the lit lamp's picture clear of its feathered edge (to x 196).
LAMP_X, LAMP_FOOT_Y, LAMP_TOP_Y = 162, 462, 238


# The statue, carved ------------------------------------------------------------------------------
#
# The set's statue is a plain figure that places the ball; every view of it swaps in this one: the
# apprentice carved in pale marble, hooded and bowed over the ball, a face in the hood's shadow,
# the robe cut in deep folds below a knotted cord, wide sleeves over the forearms and the hands
# cupping the ball. The stone shows the carver's claw and flat chisels, and the years since: grime
# run down from the hood and shoulders, lichen in the hollows and on the hem, dust on what faces
# up, and chipped edges paler than the weathered face round them.

MARBLE = (0.74, 0.7, 0.62)  # the stone, fresh; the room's cold light greys it
GRIME = (0.2, 0.19, 0.16)
LICHEN = (0.5, 0.52, 0.36)
DUST = (0.72, 0.7, 0.65)
HEAD = vec(0.0, -0.04, 1.715)  # the middle of the head in the hood
BOW = 12  # the head bowed toward the ball, degrees
BALL_AT = vec(0.0, -0.27, 1.02)  # where the set's statue holds the ball
BALL_FIT = 0.062  # the hollow of the hands round it
# Each arm: the shoulder, the elbow, the sleeve's mouth and the wrist, as the room's statue holds
# the ball; the right arm is the mirror of the left.
ARMS = [(vec(s * 0.24, 0.0, 1.45), vec(s * 0.27, -0.08, 1.14), vec(s * 0.125, -0.24, 0.995),
         vec(s * 0.085, -0.26, 0.985)) for s in (-1, 1)]


def _cone(p, a, b, ra, rb):
    q, d = p - a, b - a
    t = np.clip(q @ d / (d @ d), 0, 1)
    return np.linalg.norm(q - t[..., None] * d, axis=-1) - (ra + (rb - ra) * t)


def _creases(u):
    """Folds as a carver cuts them: broad rounded ridges between narrow sharp valleys (0 to 1)."""
    return np.abs(np.sin(u / 2))


def robe_field(p):
    """The robe from the hem to the shoulders, with the mantle over them: faces -y, the feet's
    middle at the origin."""
    x, y, z = p[..., 0], p[..., 1], p[..., 2]
    theta = np.arctan2(y, x)
    warp = 0.9 * noise(p, (2.2, 2.2, 0.7)) + 0.35 * z
    r = np.interp(z, [0.0, 0.1, 0.35, 0.95, 1.12, 1.3, 1.47], [0.37, 0.35, 0.31, 0.2, 0.21, 0.215, 0.18])
    # Long folds falling from the cord, deepest at the hem where the cloth breaks on the plinth.
    deep = np.interp(z, [0.0, 0.3, 0.9, 0.97], [0.09, 0.07, 0.02, 0.0])
    r = r + deep * (_creases(11 * theta + 3 * warp) - 0.6)
    # Above the cord the cloth is gathered into it in fine pleats.
    fine = np.interp(z, [0.93, 1.0, 1.2, 1.35], [0.0, 0.012, 0.006, 0.0])
    r = r + fine * (_creases(19 * theta + warp) - 0.5)
    hem = 0.012 * np.sin(7 * theta + 2 * warp)  # the hem's edge, lifted and dropped by the folds
    robe = np.maximum(np.hypot(x, y * 1.3) - r, np.maximum(hem - z, z - 1.5)) * 0.7
    shoulders = egg(p, vec(0, 0.01, 1.4), (0.23, 0.14, 0.1))
    body = melt(0.06, robe, shoulders)
    # A toe of the sandal out from under the hem at the front.
    toe = egg(p, vec(0.1, -0.31, 0.03), (0.05, 0.075, 0.032))
    body = melt(0.015, body, toe)
    # The mantle over the shoulders down to the upper arms, its ragged edge standing proud of the
    # robe so that it throws a line of shadow.
    ca = np.interp(z, [1.18, 1.3, 1.4, 1.48, 1.56], [0.3, 0.285, 0.25, 0.19, 0.12])
    cb = np.interp(z, [1.18, 1.3, 1.4, 1.48, 1.56], [0.21, 0.2, 0.175, 0.14, 0.1])
    mantle = (np.hypot(x / ca, y / cb) - 1) * np.minimum(ca, cb) * 0.8
    mantle = mantle - 0.018 * (_creases(13 * theta + 2 * warp) - 0.5) * step(1.44, 1.22, z)
    edge = 1.2 + 0.015 * noise(p, (10, 10, 1)) + 0.015 * np.sin(6 * theta + warp)
    mantle = np.maximum(mantle, np.maximum(edge - z, z - 1.56))
    return np.minimum(body, mantle)


def cord_field(p):
    """The cord round the waist, twisted, knotted at the front left with its two ends hanging."""
    x, y, z = p[..., 0], p[..., 1], p[..., 2]
    theta = np.arctan2(y, x)
    ell = np.hypot(x, y * 1.3)
    cord = np.hypot(ell - 0.205, z - 0.955) - 0.019 + 0.004 * np.sin(theta * 40 + z * 60)
    knot = egg(p, vec(-0.07, -0.17, 0.95), (0.034, 0.028, 0.03))
    ends = np.minimum(rod(p, vec(-0.075, -0.18, 0.93), vec(-0.09, -0.215, 0.66), 0.012),
                      rod(p, vec(-0.06, -0.18, 0.93), vec(-0.05, -0.205, 0.72), 0.012))
    tassels = np.minimum(egg(p, vec(-0.09, -0.215, 0.645), (0.02, 0.02, 0.03)),
                         egg(p, vec(-0.05, -0.205, 0.705), (0.02, 0.02, 0.03)))
    return np.minimum(np.minimum(cord, knot), np.minimum(ends, tassels))


def head_space(p):
    """Points in the head's frame: the head bowed forward by BOW about its neck."""
    a = np.radians(BOW)
    neck = HEAD + vec(0, 0.03, -0.11)
    q = p - neck
    y = q[..., 1] * np.cos(a) + q[..., 2] * np.sin(a)
    z = q[..., 2] * np.cos(a) - q[..., 1] * np.sin(a)
    return np.stack([q[..., 0], y, z], -1) + neck


def hood_field(p):
    """The deep hood: a shell round the head with a pointed crown falling back, its opening rolled
    at the edge and its back gathered onto the mantle. In the head's frame."""
    q = head_space(p)
    h = HEAD
    outer = melt(0.05, egg(q, h + (0, 0.02, 0.03), (0.168, 0.19, 0.19)),
                 rod(q, h + (0, 0.1, 0.13), h + (0, 0.2, 0.08), 0.04),
                 rod(q, h + (0, 0.2, 0.08), h + (0, 0.25, -0.03), 0.018),
                 rod(q, h + (0, 0.08, -0.06), h + (0, 0.06, -0.22), 0.14),
                 egg(q, h + (0, 0.03, -0.19), (0.2, 0.17, 0.08)))
    ang = np.arctan2(q[..., 2] - h[2], q[..., 1] - h[1])
    outer = outer + 0.008 * (_creases(9 * ang + 2 * noise(q, 6)) - 0.5) * step(-0.05, 0.1, q[..., 1] - h[1])
    opening = egg(q, h + (0, -0.2, -0.076), (0.1, 0.12, 0.165))  # its brim shades the eyes
    shell = carve(0.015, outer, opening)
    hollow = egg(q, h + (0, 0.005, 0.01), (0.115, 0.14, 0.14))
    rim = np.maximum(np.abs(opening) - 0.011, np.abs(outer) - 0.014)
    return melt(0.006, carve(0.012, shell, hollow), rim)


def face_field(p):
    """The face in the hood, carved simply as a statue's is: the head, the brow over the closed
    eyes, the nose, the full cheeks, the mouth and the chin. In the head's frame; faces -y."""
    q = head_space(p)

    def e(c, r):
        return egg(q, HEAD + c, r)

    head = melt(0.03, e((0, 0.015, 0.03), (0.082, 0.1, 0.095)),
                e((0, -0.03, -0.03), (0.07, 0.08, 0.088)),
                e((0, -0.03, -0.09), (0.056, 0.062, 0.044)),
                e((0, -0.076, -0.116), (0.024, 0.022, 0.022)),
                e((-0.05, -0.064, -0.012), (0.026, 0.024, 0.02)),
                e((0.05, -0.064, -0.012), (0.026, 0.024, 0.02)),
                rod(q, HEAD + (-0.044, -0.084, 0.026), HEAD + (0.044, -0.084, 0.026), 0.011),
                rod(q, HEAD + (0, 0.02, -0.09), HEAD + (0, 0.035, -0.24), 0.052))
    for s in (-1, 1):
        # Full cheeks, rounding down to the mouth: a living face, not the bone under it.
        head = melt(0.02, head, e((0.042 * s, -0.07, -0.045), (0.03, 0.024, 0.028)))
        head = carve(0.004, head, e((0.033 * s, -0.095, 0.006), (0.018, 0.012, 0.009)))  # the eyes' hollows
        # The eyes closed, downcast to the ball: full lids in each hollow, the line of the lashes
        # cut fine along their lower edge.
        head = melt(0.006, head, e((0.033 * s, -0.081, 0.002), (0.0185, 0.0145, 0.0125)))
        head = carve(0.0015, head, e((0.033 * s, -0.097, -0.0045), (0.017, 0.02, 0.0017)))
    nose = melt(0.01, rod(q, HEAD + (0, -0.09, 0.014), HEAD + (0, -0.107, -0.032), 0.0095),
                e((0, -0.104, -0.038), (0.015, 0.012, 0.011)))
    lips = melt(0.006, e((0, -0.094, -0.066), (0.023, 0.012, 0.0075)),
                e((0, -0.091, -0.08), (0.02, 0.012, 0.008)))
    return melt(0.006, head, nose, lips)


def hands_field(p, ball=BALL_AT):
    """Both hands cupping the ball from below, the fingers rising round its sides and the thumbs
    over its front, the heels of the palms meeting under it."""
    q = p - ball
    R = BALL_FIT
    parts = []
    for s in (-1, 1):
        palm = egg(q, vec(s * 0.04, 0.005, -R - 0.005), (0.045, 0.055, 0.025))
        heel = rod(q, vec(s * 0.04, 0.02, -R - 0.01), vec(s * 0.085, 0.02, -0.035), 0.026)
        parts += [palm, heel]
        for k, a in enumerate((-0.62, -0.22, 0.2, 0.58)):
            # Each finger a bent rod up the ball's side, from the palm's edge.
            base = vec(s * (R + 0.006) * np.cos(0.35), a * 0.05, -R * 0.75)
            mid = vec(s * (R + 0.008), a * 0.058, -R * 0.25)
            tip = vec(s * (R + 0.006) * 0.9, a * 0.052 - 0.006, R * (0.2 - 0.07 * abs(k - 1.5)))
            r_ = 0.0105 - 0.0008 * abs(k - 1.5)
            parts += [rod(q, base, mid, r_), rod(q, mid, tip, r_ * 0.9)]
        # The thumbs lie along the ball's underside, so that nothing crosses its face.
        thumb = [vec(s * 0.05, -0.035, -R * 0.75), vec(s * (R * 0.62), -R * 0.62, -R * 0.62), vec(s * (R * 0.32), -R * 0.8, -R * 0.6)]
        parts += [rod(q, thumb[0], thumb[1], 0.013), rod(q, thumb[1], thumb[2], 0.011)]
    hands = melt(0.008, *parts)
    return carve(0.004, hands, np.linalg.norm(q, axis=-1) - R)


def arms_field(p, arms=ARMS, bare=(0.034, 0.028), mouth=0.094):
    """The arms in their wide sleeves: the upper arm, a monk's sleeve widening from the elbow to
    its mouth (of radius `mouth`) with its lower edge hanging, hollow at the mouth, and the bare
    forearm going on to the wrist (`bare`: its radius in the sleeve and at the wrist)."""
    body = None
    for shoulder, elbow, cuff, wrist in arms:
        upper = rod(p, shoulder, elbow, 0.085)
        along_ = unit(cuff - elbow)
        drop = vec(0, 0, -0.025)
        sleeve = _cone(p, elbow - along_ * 0.05, cuff + drop, 0.075, mouth)
        hang = egg(p, cuff - along_ * 0.08 + vec(0, 0, -0.075), (0.06, 0.065, 0.09))
        sleeve = melt(0.04, sleeve, hang)
        # Folds of the sleeve round the arm, cut across it.
        t = (p - elbow) @ along_
        sleeve = sleeve + 0.006 * (_creases(t * 70 + 3 * noise(p, 5)) - 0.5)
        sleeve = np.maximum(sleeve, (p - cuff) @ along_ - 0.01 * noise(p, 20))
        sleeve = carve(0.01, sleeve, egg(p, cuff + drop + along_ * 0.005, (mouth - 0.032,) * 2 + (mouth - 0.028,)))
        fore = _cone(p, elbow + (cuff - elbow) * 0.3, wrist, *bare)
        arm = melt(0.03, upper, sleeve)
        arm = melt(0.012, arm, fore)
        body = arm if body is None else np.minimum(body, arm)
    return body


def chipped(p, d, edges):
    """Spalls and chips: flat-bottomed scars where the stone has come away, most on the edges a
    knock finds first (`edges`, 0 to 1 over the figure)."""
    scar = step(0.72, 0.76, noise(p, 11, 2)) * edges
    return d + 0.006 * scar


def figure_field(p, arms=ARMS, hands=True, bare=(0.034, 0.028), mouth=0.094):
    """The whole carving but its face: robe, mantle, hood, cord, arms and (unless a view brings
    its own) the hands."""
    z = p[..., 2]
    body = melt(0.05, robe_field(p), hood_field(p))
    body = melt(0.03, body, arms_field(p, arms, bare, mouth))
    body = melt(0.006, body, cord_field(p))
    if hands:
        body = melt(0.01, body, hands_field(p))
    # The carver's rough tooling left in the hollows, and the grain of the stone.
    body = body + 0.0012 * noise(p, 26, 2)
    edges = step(0.12, 0.0, z) + step(1.5, 1.8, z) * 0.5 + 0.15
    return chipped(p, body, np.clip(edges, 0, 1))


def gradient(field, v, h=0.004):
    """The field's normals at `v`, and its slope there (the carving's field is not a true
    distance: folds and melts stretch it)."""
    g = np.stack([field(v + e * h) - field(v - e * h) for e in np.eye(3)], -1) / (2 * h)
    slope = np.maximum(np.linalg.norm(g, axis=-1, keepdims=True), 1e-9)
    return g / slope, slope[:, 0]


def weathered(field, seed=0, grime=1.0):
    """The tint of the carving's stone at its vertices, from the field it was sculpted from: grime
    and lichen where the surface is hollow (the field's own occlusion), dust where it faces up,
    streaks run down from what overhangs, paler stone at the chips. `grime` scales what the
    hollows gather (a face keeps its features clean of it)."""

    def tint(v):
        n, slope = gradient(field, v)
        hollow = np.zeros(len(v))
        for h in (0.012, 0.03, 0.06, 0.11):
            hollow += np.clip(h - field(v + n * h) / slope, 0, None) / h
        return stone_tint(v, n, np.clip(hollow / 1.5, 0, 1) * grime, seed)

    return tint


def stone_tint(v, n, hollow, seed=0):
    """The weathered marble at points `v` with normals `n`, `hollow` 0 (open) to 1 (deep)."""
    off = Rng(seed).uniform(0, 20, 3)
    c = np.tile(np.array(MARBLE), (len(v), 1)) * (0.86 + 0.2 * noise(v + off, 3, 3))[:, None]
    # A patina of age in broad clouds, warmer and darker.
    c = blend(c, c * np.array((0.78, 0.74, 0.66)), step(-0.1, 0.5, noise(v + off * 3, 2.5, 2)))
    # Faint grey veins in the marble.
    vein = np.exp(-(np.abs(noise(v * (1, 1, 0.4) + off, 3, 3)) / 0.035) ** 2)
    c = blend(c, c * 0.72, 0.5 * vein)
    # Streaks of grime run down from the hood, the shoulders and the sleeves.
    streak = step(0.0, 0.35, noise(v * (1, 1, 0.05) + off, (16, 16, 16), 2))
    streak = streak * step(0.1, 1.2, v[:, 2]) * (0.55 + 0.45 * step(0.2, -0.5, n[:, 2]))
    c = blend(c, np.array(GRIME), 0.75 * streak)
    c = blend(c, np.array(GRIME), 0.85 * hollow ** 0.8)
    # Lichen: grey-green crusts in the hollows, more near the damp floor.
    low = step(1.0, 0.0, v[:, 2])
    crust = step(0.3, 0.6, noise(v + off * 2, 14, 2) + 0.5 * hollow + 0.35 * low - 0.45)
    c = blend(c, np.array(LICHEN) * (0.8 + 0.4 * noise(v, 60))[:, None], 0.7 * crust * np.clip(hollow + 0.4 * low, 0, 1))
    # Dust on whatever faces up.
    c = blend(c, np.array(DUST), 0.5 * step(0.5, 0.9, n[:, 2]) * (1 - hollow))
    # The chips are fresh stone.
    scar = step(0.72, 0.76, noise(v, 11, 2)) * step(0.9, 1.0, 1 - hollow)
    c = blend(c, np.array(MARBLE) * 1.08, 0.5 * scar)
    return (c * np.array(GREY)).astype("f")


def restone(ob, seed=2, tint=True):
    """Gives a separately sculpted piece of the statue (the close-ups' hands, the medallion) the
    carving's stone: its material, and (with `tint`) the weathered tint from its own vertices and
    normals; a piece sculpted with its own weathering keeps that."""
    me = ob.data
    if not tint:
        me.materials.clear()
        me.materials.append(carved_stone())
        return ob
    v = np.empty(len(me.vertices) * 3, "f")
    n = np.empty(len(me.vertices) * 3, "f")
    me.vertices.foreach_get("co", v)
    me.vertices.foreach_get("normal", n)
    v, n = v.reshape(-1, 3), n.reshape(-1, 3)
    c = stone_tint(v, n, np.full(len(v), 0.3), seed)
    me.attributes["tint"].data.foreach_set("vector", c.ravel())
    me.materials.clear()
    me.materials.append(carved_stone())
    return ob


def carved_stone():
    """The marble's surface near to: the colour from the tint, a fine crystalline grain and the
    parallel scallops of the claw chisel in patches, with the flat chisel's smoother strokes.
    Made once a scene."""
    made = bpy.data.materials.get("carvedstone")
    if made:
        return made
    g = Graph()
    g.material.name = "carvedstone"
    grain = g.noise(400, 2, 0.5)
    coords = g("TexCoord", out="Object")
    claw = g("TexWave", {"Vector": coords, "Scale": 45, "Distortion": 0.3, "Detail": 0},
             wave_type="BANDS", bands_direction="DIAGONAL", wave_profile="SAW")
    patches = g.ramp(g.noise(5, 2), (0.6, 0.0), (0.7, 0.35))
    marks = g("Math", {0: claw, 1: patches}, operation="MULTIPLY")
    height = g("Math", {0: marks, 1: g("Math", {0: grain, 1: 0.1}, operation="MULTIPLY")}, operation="ADD")
    colour = g.ramp(g.noise(60, 2), (0.3, 0.94), (0.7, 1.04))
    return g.finish(colour, (0.55, 0.56, 0.57), height, 0.0015, 0.72, 0, 0.3)


def carve_statue(statue, arms=ARMS, hands=True, bare=(0.034, 0.028), mouth=0.11, cell=0.008, face_cell=0.004):
    """Swaps the set's statue for the carving, in place: the same object, so the place and the
    scale the room gave it stand. Returns the statue."""
    field = lambda p: figure_field(p, arms, hands, bare, mouth)  # noqa: E731
    lo = np.minimum(vec(-0.46, -0.42, -0.02), np.min([a[3] for a in arms], 0) - 0.12)
    body = sculpt(field, lo, vec(0.46, 0.45, 2.04), cell, weathered(field))
    face = sculpt(face_field, HEAD - (0.11, 0.14, 0.19), HEAD + (0.11, 0.1, 0.14), face_cell, weathered(face_field, 1, 0.12))
    made = build("carving", carved_stone(), [body, face], 0)
    old = statue.data
    statue.data = made.data
    bpy.data.objects.remove(made, do_unlink=True)
    bpy.data.meshes.remove(old)
    return statue


def confine(lamp_light, rect):
    """Lets the lit lamp's light die away before it reaches the edge of its picture, beyond which
    the room is drawn unlit: it fades out short of the nearest surface the camera sees along the
    picture's right, top and bottom edges and outside them (the left edge is the screen's)."""
    bpy.context.view_layer.update()
    graph = bpy.context.evaluated_depsgraph_get()
    x0, y0, x1, y1 = rect.box
    seen = [(x, y) for x in np.linspace(x1, x1 + 120, 7) for y in np.linspace(0, 640, 33)]
    seen += [(x, y) for x in np.linspace(x0, x1, 12) for y in (*np.linspace(y1, y1 + 120, 5), *np.linspace(y0 - 60, y0, 4))]
    at = np.array(lamp_light.location)
    near = np.inf
    for x, y in seen:
        hit, p, *_ = bpy.context.scene.ray_cast(graph, Vector(ROOM.pos), Vector(ROOM.ray(x, y)))
        if hit:
            near = min(near, np.linalg.norm(np.array(p) - at))
    data = lamp_light.data
    data.use_nodes = True
    nodes, links = data.node_tree.nodes, data.node_tree.links
    reach = nodes.new("ShaderNodeMapRange")
    reach.interpolation_type = "SMOOTHSTEP"
    # Brighter near the flames, so that the pool it lights about the lamp stays as warm.
    for name, value in (("From Min", 0.2 * near), ("From Max", near), ("To Min", 1.8), ("To Max", 0.0)):
        reach.inputs[name].default_value = value
    links.new(nodes.new("ShaderNodeLightPath").outputs["Ray Length"], reach.inputs["Value"])
    links.new(reach.outputs["Result"], nodes["Emission"].inputs["Strength"])
    # On the wall behind, the same light in a soft cone aimed into the corner behind the lamp,
    # opening no wider than the picture.
    def seen_at(x, y):
        return np.array(bpy.context.scene.ray_cast(graph, Vector(ROOM.pos), Vector(ROOM.ray(x, y)))[1])

    middle, edge = seen_at(LAMP_X - 40, 250), seen_at(x1 - 14, 250)
    half = np.degrees(np.arccos(unit(middle - at) @ unit(edge - at)))
    light(at, FLAME, lamp_light.data.energy * 1.6, 0.08, at=middle, cone=2 * half)
    print("KIT the lamp's light dies away by", round(near, 2), "m; on the wall within", round(2 * half), "degrees")


def room(job, **state):
    reset()
    ROOM.use()
    set_ = Room(job, State(**state))
    carve_statue(set_.objects["statue"], cell=0.012, face_cell=0.006)
    lamp = set_.objects["lamp"]
    before, size = vec(*lamp.location), lamp.scale[0]
    lamp.location = Vector(ROOM.hit(LAMP_X, LAMP_FOOT_Y))
    to = ROOM.hit(DIAL[0], DIAL_FOOT_Y) - vec(*lamp.location)  # its spouts still toward the dial
    lamp.rotation_euler[2] = np.arctan2(to[1], to[0])
    for _ in range(6):
        bpy.context.view_layer.update()
        b = ROOM.bounds(lamp)
        lamp.scale = (lamp.scale[0] * (LAMP_FOOT_Y - LAMP_TOP_Y) / (b[3] - b[1]),) * 3
        bpy.context.view_layer.update()
        b = ROOM.bounds(lamp)
        at = ROOM.project(vec(*lamp.location))
        lamp.location = Vector(ROOM.hit(at[0] + LAMP_X - (b[0] + b[2]) / 2, at[1] + LAMP_FOOT_Y - b[3]))
    bpy.context.view_layer.update()
    foot = vec(*lamp.location)
    k = lamp.scale[0] / size
    for l in bpy.context.scene.objects:
        # The flames' light goes with the lamp.
        if l.type == "LIGHT" and tuple(np.round(l.data.color, 2)) == FLAME:
            l.location = Vector(foot + (vec(*l.location) - before) * k)
            confine(l, job.rect(SCENE, "lamplitdoorafar.jpg"))
    if "ball" in set_.objects:
        # No light thrown from here: the picture of the hands once the ball is gone is too small
        # to carry a glow on the robe about them.
        glowing(set_.objects["ball"], throw=0)
        # Nor does its glow light the robe: the empty hands' picture is too small to take it away.
        set_.objects["ball"].visible_diffuse = set_.objects["ball"].visible_glossy = False
        for m in set_.objects["ball"].data.materials:
            m.cycles.sample_as_light = False
        # A shade smaller from this far, so that it lies wholly inside that picture's feathered edge.
        set_.objects["ball"].scale = (0.8,) * 3
    return set_


@picture("stairsstatueroom.jpg", scene=SCENE)
def stairsstatueroom(job):
    set_ = room(job, scroll=False)
    ROOM.expect(set_.objects["lamp"], job.areas(SCENE)[1])
    ROOM.expect(set_.objects["lamp"], job.rect(SCENE, "lamplitdoorafar.jpg").grown(-24))
    for name, key in (("orbtakenafarafar.jpg", "ball"), ("netcutafar.jpg", "net")):
        ROOM.expect(set_.objects[key], job.rect(SCENE, name))
    background(job, BASE)


@picture("scrollpickupafar.jpg", scene=SCENE, kind="patch", base=BASE)
def scroll(job):
    set_ = room(job)
    name = "scrollpickupafar.jpg"
    ROOM.expect(set_.objects["scroll"], job.rect(SCENE, name))
    patch(job, name, BASE, job.rect(SCENE, name), feather=8)


@picture("orbtakenafarafar.jpg", scene=SCENE, kind="patch", base=BASE)
def orb(job):
    """The statue's hands empty, the ball taken."""
    room(job, scroll=False, orb=False)
    name = "orbtakenafarafar.jpg"
    patch(job, name, BASE, job.rect(SCENE, name), feather=3)


@picture("arrowheadplacedafarroom.jpg", scene=SCENE, kind="patch", base=BASE)
def arrowhead(job):
    """The arrowhead standing in the dial as its gnomon."""
    room(job, scroll=False, arrowhead=True)
    name = "arrowheadplacedafarroom.jpg"
    patch(job, name, BASE, job.rect(SCENE, name), feather=8)


@picture("lamplitdoorafar.jpg", scene=SCENE, kind="patch", base=BASE)
def lamp(job):
    """The lamp's three wicks alight, their glow on the wall and the floor about it."""
    room(job, scroll=False, lamp_lit=True)
    name = "lamplitdoorafar.jpg"
    patch(job, name, BASE, job.rect(SCENE, name), feather=24)


@picture("netcutafar.jpg", "birdcagenetdroppedroom.jpg", "birdcagenettakenroom.jpg", scene=SCENE,
         kind="patch", base=BASE)
def net(job):
    """The rope cut, only its end hanging; the cage fallen below, in the net or freed of it."""
    room(job, scroll=False, net_cut=True)
    for name in ("netcutafar.jpg", "birdcagenetdroppedroom.jpg"):
        patch(job, name, BASE, job.rect(SCENE, name), feather=5)
    room(job, scroll=False, net_cut=True, net_on_cage=False)
    name = "birdcagenettakenroom.jpg"
    patch(job, name, BASE, job.rect(SCENE, name), feather=5)
