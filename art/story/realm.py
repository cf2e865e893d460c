"""The realm beyond the gateway, for the ending: a silent valley of dark rock under a strange sky,
with great crystals standing in it that glow and fade in turn. One set for both of its scenes;
`lit` names the crystals shown at full glow, so each pulsing light is the same frame with one
crystal brighter.
"""

from functools import lru_cache

from storyset import backdrop, rift, rift_sheet, sky
from mathutils import Vector
from rooms.portal.portalset import staff
from core.tints import scale_tints

from kit.blender import *

VIOLET = (0.55, 0.35, 1.0)
CRYSTAL = (0.45, 0.75, 1.0)


@lru_cache(None)
def crystal(glow):
    """Clouded crystal that lights from within: a cold blue, brighter toward its tip."""
    g = mat.Graph()
    n = g.noise(6, 4, 0.6)
    co = g("TexCoord", out="Object")
    z = g("SeparateXYZ", {0: co}, out=2)
    up = g("MapRange", {0: z, 1: 0.0, 2: 3.0})
    heat = g("Math", {0: up, 1: g("Math", {0: n, 1: 0.6}, operation="MULTIPLY")}, operation="ADD")
    emit = g.ramp(heat, (0.1, (0.02, 0.04, 0.1)), (0.7, (0.25, 0.55, 1.0)), (1.2, (0.8, 0.95, 1.0)))
    shader = g("BsdfPrincipled", {"Base Color": (0.05, 0.08, 0.14, 1), "Roughness": 0.15,
                                  "Emission": emit, "Emission Strength": glow})  # fmt: skip
    return g("OutputMaterial", {0: shader})


def shard(height, radius, seed, lean=(0, 0)):
    """One six-sided crystal with a pointed tip, standing at the origin."""
    r = Rng(seed)
    path = np.linspace((0, 0, -0.3), (0, 0, height), 10)
    path[:, 0] += lean[0] * (path[:, 2] / height) ** 2
    path[:, 1] += lean[1] * (path[:, 2] / height) ** 2
    radii = np.interp(np.linspace(0, 1, 10), (0, 0.75, 1), (radius, radius * r.uniform(0.8, 1), 0.002))
    return tube(path, radii, 6)


def cluster(at, height, radius, seed, glow, name):
    """A great crystal and a few smaller ones round its foot."""
    r = Rng(seed)
    forms = [shard(height, radius, seed, r.normal(0, 0.08 * height, 2))]
    for k in range(r.randint(3, 6)):
        a = r.uniform(0, 2 * np.pi)
        h = height * r.uniform(0.2, 0.5)
        off = vec(np.cos(a), np.sin(a), 0) * radius * r.uniform(1.2, 2.2)
        forms.append(moved(shard(h, radius * r.uniform(0.3, 0.55), seed + k + 1),
                           off, (r.normal(0, 15), r.normal(0, 15), r.uniform(0, 60))))  # fmt: skip
    ob = build(name, crystal(glow), forms, 40)
    put(ob, at)
    return ob


def terrain(camera, seed=81):
    """Dark rock rolling down into a valley, rising in ridges to either side."""
    x, y = np.meshgrid(np.linspace(-60, 60, 241), np.geomspace(1, 280, 240) + 1, indexing="ij")
    p = np.c_[x.ravel(), y.ravel(), 0 * x.ravel()]
    ridge = 0.0022 * (p[:, 0] ** 2) * np.clip(p[:, 1] / 30, 0.3, 2)
    fall = -0.06 * np.clip(p[:, 1] - 14, 0, None)
    lumps = 1.4 * noise(p, 0.05, 4) + 0.25 * noise(p, 0.4, 3)
    far = 6 * step(60, 150, p[:, 1]) * (0.6 + noise(p, 0.02, 2))
    p[:, 2] = ridge + fall + lumps * np.clip(p[:, 1] / 12, 0.4, 1.5) + far
    n = noise(p, 0.3, 3)
    tint = vec(0.12, 0.1, 0.13) * (0.75 + 0.5 * n)[:, None]
    tint = blend(tint, (0.2, 0.17, 0.22), step(0.3, 0.8, noise(p, 0.08, 2)))
    build("ground", mat.stone(), [(p, quads(*x.shape), tint)], 0)
    return lambda xx, yy: float(p[np.argmin((p[:, 0] - xx) ** 2 + (p[:, 1] - yy) ** 2), 2])


class Realm:
    """`lit`: the crystals (1 to 4) at full glow. `held`: the spire raised (endtwo) or carried."""

    def __init__(self, job, camera, lit=(), aurora=0.0):
        """`aurora` brightens the whole sky with a rose glow (a pulse of the sky's light)."""
        self.job, self.view = job, camera
        self.height = terrain(camera)
        backdrop(sky((0.02, 0.015, 0.06), (0.35, 0.12, 0.3), (0.9, 0.35, 0.5), band=aurora, stars=2.0),
                 vec(0, 300, -30), 0, 800, 240)  # fmt: skip
        self.crystals = {}
        self.lit = lit

    def ground(self, x, y):
        return on_ground(self.view, self.height, x, y)

    def stand(self, name, foot, top, radius, seed, index):
        """A crystal standing where the camera sees `foot` on the ground, its tip seen at y `top`."""
        glow = 3.0 if index in self.lit else 0.3
        p = self.ground(*foot)
        d = np.linalg.norm((p - self.view.pos)[:2])
        height = (foot[1] - top) / self.view.focal * d
        radius = radius * height
        ob = cluster(p - (0, 0, 0.2), height, radius, seed, glow, name)
        self.crystals[index] = ob
        if index in self.lit:
            light(p + (0, -radius * 3, height * 0.6), CRYSTAL, 40 * height * height, radius * 2)
        return ob


def on_ground(view, height, x, y, first=0.5, stride=1.01, far=400):
    """The point of the terrain seen at screen x, y: marching along the view ray from `first`
    metres, each step `stride` times the last, to `far` at the most."""
    d = view.ray(x, y)
    t = first
    while t < far:
        p = view.pos + d * t
        if p[2] <= height(p[0], p[1]):
            return vec(p[0], p[1], height(p[0], p[1]))
        t *= stride
    return view.pos + d * far


def sun(direction, colour, energy, angle=3.0):
    """Sunlight from far off toward `direction` (a vector pointing at the sun)."""
    data = bpy.data.lights.new("sun", "SUN")
    data.color, data.energy, data.angle = colour, energy, np.radians(angle)
    ob = link("sun", data)
    ob.rotation_euler = Vector(-vec(*direction)).to_track_quat("-Z", "Y").to_euler()
    return ob


@lru_cache(None)
def mist(colour=(0.55, 0.45, 0.75), strength=0.6, density=0.7):
    """Low-lying mist: a sheet that glows faintly where noise thickens it and is clear elsewhere."""
    g = mat.Graph()
    g.material.cycles.sample_as_light = False
    g.material.blend_method = "BLEND"
    n = g.noise(9, 5, 0.6, (1, 2, 1), 0.5)
    thick = g.ramp(n, (0.45, 0.0), (0.75, density))
    emit = g("Emission", {0: (*colour, 1), 1: strength})
    clear = g("BsdfTransparent")
    return g("OutputMaterial", {0: g("MixShader", {0: thick, 1: clear, 2: emit})})


def mist_bank(centre, width, depth, layers=5, colour=(0.55, 0.45, 0.75), strength=0.6, seed=0):
    """Several flat sheets of mist stacked a little apart, lying over the valley floor."""
    r = Rng(seed)
    for k in range(layers):
        v = np.array([(x, y, 0) for y in (-0.5, 0.5) for x in (-0.5, 0.5)], float)
        ob = build("mist", mist(colour, strength / layers * 2, 0.6), [(v, np.array([[0, 1, 3, 2]]), 1)], 0)
        ob.scale = (width, depth, 1)
        ob.location = vec(*centre) + (r.uniform(-3, 3), r.uniform(-3, 3), k * 0.5)
        ob.visible_shadow = False


@lru_cache(None)
def ghostly():
    g = mat.Graph()
    tint = g("Attribute", attribute_name="tint", out="Vector")
    shader = g("BsdfPrincipled", {"Base Color": tint, "Roughness": 0.6, "Emission": (0.3, 0.26, 0.5, 1),
                                  "Emission Strength": 0.05})  # fmt: skip
    return g("OutputMaterial", {0: shader})



# The staff ---------------------------------------------------------------------------------------

STAFF_RED = (1.5, 0.015, 0.008)  # the orb's glow: the deep red of the staff's icon, burning
ROOM_ORB = (1.8, 0.72, 0.61)  # the glow the case's model gives it


def carried_staff(length=1.5, scale=1.3, glow=STAFF_RED):
    """The staff the player took from its case at the castle's summit, the same model: its dark
    shaft banded in brass, four iron claws at its head and the red orb held in them, burning
    with `glow`. Built upright from its foot at the origin; returns (group, orb centre)."""
    st = staff(length, lit=True, scale=scale)
    k = np.array(glow) / ROOM_ORB
    for ob in st.children:
        if ob.name.startswith("stafforb"):
            scale_tints(ob, lambda p: np.outer(np.ones(len(p)), k))
    return st, vec(0, 0, length - 0.2 * scale + 0.105 * scale)


def orb_light(at, power, radius=0.06, haze=3):
    """The red light the orb throws, and its glow in the air."""
    return light(tuple(at), (1.0, 0.08, 0.03), power, radius, haze=haze)
