"""The sixth scene of the ending, and the ground of the credits: peace. The castle stands on its
hill in the first sun, banners on its towers, and its people come home along the road below."""

from castle import banner, castle, hills
from realm import sun
from storyset import backdrop, sky
from kit.blender import *

SCENE = "endsix"
BASE = "end6.jpg"
VIEW = Camera((0, 0, 5.0), yaw=0, pitch=5, focal=800)
GATE_AT = (600, 330)


def people(points, seed):
    """Small figures walking home: cloaks and hoods, some with bundles, in a straggling line."""
    r, forms = Rng(seed), []
    for p in points:
        h = r.uniform(1.5, 1.8)
        body = moved(box((0.45, 0.35, h * 0.7), 0.15, r.uniform(0.6, 1.3)), p + (0, 0, h * 0.35))
        head = moved(box((0.22, 0.22, 0.24), 0.1, r.uniform(0.7, 1.1)), p + (0, 0, h * 0.83))
        forms += [body, head]
        if r.rand() < 0.4:
            forms.append(moved(box((0.35, 0.3, 0.3), 0.1, 1.3), p + (0.1, 0.2, h * 0.72)))
    cloth = [(v, f, np.broadcast_to(vec(0.2, 0.14, 0.1) * c, v.shape)) for v, f, c in forms]
    build("people", mat.plain(0.8), cloth, 30)


@picture(BASE, scene=SCENE)
def end6(job):
    VIEW.use()
    ground = hills(141, grass=(0.14, 0.16, 0.05))
    front = vec(6, 75, 7)
    # The hill the castle stands on.
    build("mound", mat.stone(), [weather(moved(sculpt(lambda p: egg(p, vec(0, 0, 0), (70, 45, 9)) + 0.6 * noise(p, 0.2, 2),
                                                       (-73, -48, -1), (73, 48, 10), 0.8,
                                                       lambda v: vec(0.13, 0.14, 0.05) * (0.7 + 0.6 * noise(v, 0.3, 3))[:, None]), front + (0, 14, -8.7)), 0.3)], 0)  # fmt: skip
    parts = castle(front)
    for k, x in enumerate((-6.5, 6.5, -26, 26)):
        top = front + (x, 1.5 + (9.5 if abs(x) > 20 else 0), 18 if abs(x) > 20 else 17)
        banner(top + (0, -2.8, 0.3), 3.5, 1.1, (0.5, 0.06, 0.04) if k % 2 else (0.08, 0.12, 0.35), 150 + k)
    # The road down from the gate, and the people on it.
    road = [front + (0, -2, -8) + (np.sin(t * 2.5) * 14 * t, -t * 60, 0) for t in np.linspace(0.05, 1, 40)]
    people([p + (Rng(i).normal(0, 0.8), 0, 0.0) for i, p in enumerate(road[3:38])], 151)
    build("road", mat.stone(), [tube(road, 1.6, 6, flat=0.05, tint=(0.35, 0.3, 0.22))], 0)
    backdrop(sky((0.05, 0.12, 0.3), (0.9, 0.55, 0.35), (1.0, 0.7, 0.45)), vec(0, 420, -40), 0, 1200, 360)
    sun((0.75, -0.55, 0.28), (1.0, 0.72, 0.48), 4.0, 2)
    sun((0.3, 0.5, 0.8), (0.5, 0.6, 0.9), 0.5, 30)
    background(job, BASE)
