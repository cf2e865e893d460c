"""The forge window close up: the barred opening full of daylight, a spider's web spread across
it; and the scroll hung over it, the sun, the archer and the scorpion cut out of it with the
light coming through."""

from forgeset import D, Forge, State
from kit.blender import *

SCENE = "stairsforgewindow"
BASE = "stairsforgewindow.jpg"
FOCAL = 800


def web(centre, radius, seed):
    """An orb web: spokes from a hub and a spiral laid over them, sagging a little; in the xz
    plane facing -y. Threads thick enough to catch the light from this near."""
    r = Rng(seed)
    spokes = 17
    angles = np.sort(r.uniform(0, 2 * np.pi, spokes) * 0.3 + np.linspace(0, 2 * np.pi, spokes, endpoint=False))
    reach = radius * r.uniform(0.75, 1.05, spokes)
    lines = []
    for a, rr in zip(angles, reach):
        lines.append([centre, centre + vec(np.cos(a) * rr, 0, np.sin(a) * rr)])
    for k in range(22):
        t = 0.1 + 0.9 * (k / 22) ** 0.9
        pts = []
        for a, rr in zip(np.r_[angles, angles[0] + 2 * np.pi], np.r_[reach, reach[0]]):
            pts.append(centre + vec(np.cos(a) * rr * t, 0, np.sin(a) * rr * t - 0.01 * t))
        for p, q in zip(pts, pts[1:]):
            if r.rand() < 0.9:
                mid = (p + q) / 2 + vec(0, 0, -0.02 * t) + (p + q - 2 * centre) * 0.04 * r.uniform(-1, 1)
                lines.append([p, mid, q])
    forms = [tube(spline(l, 6) if len(l) > 2 else np.array(l), 0.002, 4, tint=1.1) for l in lines]
    ob = build("web", mat.plain(0.3, 0.6), forms, 0)
    ob.visible_shadow = False
    return ob


def shade_plate(plate):
    """From the window the rune plate is only its rim at the edge of the view, its face lost in
    the shadow of the wall's corner: this picture cannot show which way its centre is turned, as
    the far views do over their own pictures."""
    at = vec(*plate.location)
    shade = build("plateshade", mat.plain(0.9), [moved(box((1.5, 0.02, 1.5), 0.01, 0.02), at + (-0.12, -0.3, 0.1))])
    shade.visible_camera = False
    bpy.context.view_layer.update()


def build_window(job, scroll=False):
    from forgeset import HUB, WINDOW

    reset()
    # Where the window is, from the hub's layout, before anything is built.
    back = Wall((-5.9, D), (5.9, D), 4.6, 81)
    (u0, top), (u1, sill) = back.at(HUB, WINDOW[0], WINDOW[2]), back.at(HUB, WINDOW[1], WINDOW[3])
    o = Arch(u0, u1, sill, top, 0.22, 0.24)
    area = job.areas(SCENE)[0]
    distance = FOCAL * (o.top - o.sill + 0.05) / area.h
    middle = back.world(o.mid, (o.sill + o.top) / 2, 0)
    view = Camera((0, 0, 0), 0, 4, FOCAL).aim(middle, area.x, area.y, distance).use()
    set_ = Forge(job, State(scroll=scroll), view)
    for ob in list(bpy.context.scene.objects):
        if ob.name.startswith("cobweb"):
            bpy.data.objects.remove(ob)
    w = web(back.world(o.mid - 0.02, (o.sill + o.spring) / 2 + 0.08, 0.08), (o.u1 - o.u0) * 0.47, 6)
    # Light for the near side of the web and the stones round the opening.
    light(middle + (-0.8, -1.6, 0.6), (1, 0.72, 0.48), 18, 0.5)
    shade_plate(set_.objects["plate"])
    if scroll:
        sc = set_.objects["scroll"]
        rect = job.rect(SCENE, "scrollplaced.jpg")
        # Hung out over the sill, the signs clear of the item bar.
        shown = Rect(rect.x, (rect.box[1] + 537) / 2, rect.w - 24, 537 - rect.box[1] - 16)
        sc.location.y = D - 0.4
        view.fit(sc, shown, 0.97, origin=(0, D - 0.4, 0), normal=(0, 1, 0))
        view.expect(sc, rect)
        # The day shows through the cut signs wherever they hang, over the opening or not: the
        # sheet is backed by the light it lets through.
        from forgeset import SCROLL

        bpy.context.view_layer.update()
        glow_ = build("daylight", mat.glow(), [box((SCROLL[0] * 0.98, 0.004, SCROLL[1] * 0.98), 0.001, (0.62, 0.74, 0.95))])
        glow_.visible_shadow = False
        glow_.matrix_world = sc.matrix_world
        glow_.location = vec(*sc.matrix_world.translation) + (0, 0.03, 0)
    return set_, view


@picture("stairsforgewindow.jpg", scene=SCENE)
def forgewindow(job):
    build_window(job)
    background(job, BASE)


@picture("scrollplaced.jpg", scene=SCENE, kind="patch", base=BASE)
def scrollplaced(job):
    build_window(job, scroll=True)
    patch(job, "scrollplaced.jpg", BASE, job.rect(SCENE, "scrollplaced.jpg"), feather=10)
