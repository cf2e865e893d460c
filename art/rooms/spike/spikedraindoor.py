"""The wall behind the hall's middle arch: the oak door to the graveyard on the left, the disc lock
let into the stone, the drain's grating in the floor at the wall's foot, and high up on the right the cask slung
in its chains from a beam, right over the drain. Burst, the cask hangs open and dripping."""

import os
import sys

from kit.blender import *
from spikeset import DAMP, damp, seep
from spikecask import LENGTH, R, cask

# The throwing star is the graveyard's left disc; its set imports its own neighbours by plain name.
sys.path.append(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "graveyard"))
from rooms.dragon.torchfire import burn  # noqa: E402
from rooms.graveyard import graveyardset as gy  # noqa: E402

SCENE = "spikedraindoor"
BASE = "spikecaskdrain.jpg"
WALL_Y = 3.0
VIEW = Camera((0, 0, 0), pitch=2, focal=700).aim(vec(0, WALL_Y, 1.4), 500, 320, 4.6)
WALL = Wall((-5.0, WALL_Y), (6.0, WALL_Y), 5.5, 171)
U0 = 5.0  # wall u of world x 0


def oak_door(w, h, seed=173):
    """Oak boards and iron straps, hung from its left edge at the origin, facing -y."""
    r = Rng(seed)
    boards = [moved(box((w / 5 - 0.012, 0.07, h), 0.006, r.uniform(0.7, 1.0)), (x + w / 2, 0, h / 2))
              for x in np.linspace(-w / 2 + w / 10, w / 2 - w / 10, 5)]
    irons = [moved(box((w * 0.82, 0.02, 0.08), 0.004), (w * 0.41, -0.045, z)) for z in (0.32, h * 0.52, h - 0.3)]
    irons += [rivet((w * 0.41 + s * w * 0.37, -0.06, z), 0.012) for z in (0.32, h * 0.52, h - 0.3) for s in (-1, -0.3, 0.3, 1)]
    irons.append(moved(ring(0.075, 0.015), (w * 0.82, -0.08, h * 0.47), (90, 0, 0)))
    irons.append(moved(box((0.13, 0.02, 0.22), 0.006), (w * 0.82, -0.05, h * 0.53)))
    return group("oakdoor", build("oakboards", mat.wood(), boards), build("doorstraps", mat.iron(0.5), irons))


def drain_set(job, broken=False, opened=0.0):
    gy.fresh()
    VIEW.use()
    objects = {}
    wall = WALL
    # the door's opening, a round-headed arch on the left; the drain's low arch at the foot
    du0, du1 = wall.at(VIEW, 300, 300)[0], wall.at(VIEW, 482, 300)[0]
    dtop = wall.at(VIEW, 390, 96)[1]
    door = Arch(du0, du1, 0.0, dtop, 0.45, 0.3)
    gu0, gu1 = wall.at(VIEW, 520, 500)[0], wall.at(VIEW, 704, 500)[0]
    # the drain: a low culvert mouth flush with the floor, and before it an iron grating laid in
    # the flagstones, its bars running in under the wall, as the drain's own close-up shows it
    drain = Arch(gu0 + 0.06, gu1 - 0.06, -0.2, 0.3, 0.07, 0.14)
    w = wall.build(door, drain, depth=0.5)
    damp(w, seep)
    fl = flagstones(-5.0, 0.2, 6.0, WALL_Y + 0.05, 57)
    damp(fl, lambda p: np.outer(0.8 + 0.2 * noise(p, 0.8, 2), DAMP) ** 0.6)
    # the door in its opening, swinging in toward the moonlit graveyard beyond
    dw, dh = du1 - du0 - 0.04, door.head(door.mid) - 0.02
    leaf = oak_door(dw, dh)
    put(leaf, wall.world(du0 + 0.02, 0, -0.3), (0, 0, -95 * opened))
    beyond_graveyard(wall, door)
    # behind the mouth a dark culvert; under the grating the black of the drain's shaft
    gm = (gu0 + gu1) / 2
    cw = build("culvert", mat.stone(), [moved(box((gu1 - gu0 + 0.6, 0.2, 1.2), tint=0.12), wall.world(gm, 0, -1.1)),
                                        moved(box((gu1 - gu0 + 0.6, 1.2, 0.1), tint=0.18), wall.world(gm, -0.25, -0.6))])
    build("drainshaft", mat.plain(0.95), [moved(box((gu1 - gu0 - 0.1, 0.75, 0.01), tint=0.015), wall.world(gm, 0.016, 0.2))])
    front, back_ = 0.55, -0.3  # the grating's reach before the wall and in under it
    bars = [tube([wall.world(u, 0.04, back_), wall.world(u, 0.04, front)], 0.02, 8)
            for u in np.linspace(gu0 + 0.1, gu1 - 0.1, 9)]
    bars += [tube([wall.world(gu0 + 0.02, 0.045, o), wall.world(gu1 - 0.02, 0.045, o)], 0.024, 8) for o in (0.0, 0.28, front)]
    build("drainbars", mat.iron(0.6), bars)
    # the disc lock: a tall brass plate with its three discs shut
    pu, pz = wall.at(VIEW, 684, 321)
    _, ptop = wall.at(VIEW, 684, 232)
    _, pbot = wall.at(VIEW, 684, 410)
    ph, pw = ptop - pbot, (ptop - pbot) * 0.4
    plate = [moved(box((pw, 0.03, ph), 0.006), wall.world(pu, pz, 0.015))]
    plate += [rivet(wall.world(pu + sx * pw * 0.42, pz + sz * ph * 0.46, 0.035), 0.012) for sx in (-1, 1) for sz in (-1, 0, 1)]
    discs = []
    for k in (-1, 0, 1):
        c = wall.world(pu, pz - k * ph * 0.31, 0.04)
        discs.append(moved(ring(pw * 0.36, 0.012, n=40), c, (90, 0, 0)))
        discs.append(moved(tube([(0, 0, 0), (0, 0, 0.02)], pw * 0.34, 32, tint=0.8), c, (90, 0, 0)))
        discs.append(moved(box((0.03, 0.012, 0.05), 0.003), wall.world(pu, pz - k * ph * 0.31 + pw * 0.3, 0.065)))
    objects["lock"] = build("disclock", mat.brass(), plate + discs)
    # the beam high up and the cask slung from it in two chains
    # a dark hollow inside the staves, so that the burst side opens on shadow
    hollow = build("caskhollow", mat.plain(0.9), [tube([(-LENGTH / 2 + 0.04, 0, 0), (LENGTH / 2 - 0.04, 0, 0)], R * 0.84, 24, tint=0.04)])
    c = group("caskhung", cask(broken), hollow)
    at = VIEW.hit(745, 86, (0, WALL_Y - 0.9, 0), (0, 1, 0))
    put(c, at, (0, 0, 6), 1.6)
    VIEW.fit(c, Rect(748, 88, 196, 132), 1.0, origin=at, normal=(0, 1, 0))
    objects["cask"] = c
    bpy.context.view_layer.update()
    at, s = vec(*c.location), c.scale[0]
    r = Rng(3)
    beam_z = at[2] + 0.95 * s
    plank((at[0] - 2.5, at[1] + 0.1, beam_z + 0.12), (at[0] + 3.0, at[1] + 0.1, beam_z + 0.12), 0.22, 0.24, r, 90, 0.7)
    for sx in (-1, 1):
        x = at[0] + sx * (0.43 - 0.12) * s
        chain([(x - sx * 0.06, at[1] + 0.05, beam_z), (x, at[1], at[2] + 0.3 * s)], 0.07)
        build("sling", mat.iron(0.5), [moved(ring(0.32 * s, 0.012, n=40), (x, at[1], at[2]), (0, 90, 0))])
    light(at + (0.3, -1.4, -0.5), (1, 0.66, 0.4), 26, 0.3)  # the torchlight caught on the cask
    # a torch between the door and the lock, another right of the cask's drop
    for x, y in ((548, 236), (930, 250)):
        uu, zz = wall.at(VIEW, x, y)
        wall.hang(burn(torch(120), size=0.26), uu, zz, 0.26)  # no flame of the room's own burns on them
    light(wall.world(wall.at(VIEW, 548, 200)[0], wall.at(VIEW, 548, 200)[1], 0.6), (1, 0.6, 0.32), 55, 0.2)
    light(wall.world(wall.at(VIEW, 930, 210)[0], wall.at(VIEW, 930, 210)[1], 0.6), (1, 0.6, 0.32), 45, 0.2)
    light(vec(-3.0, -0.5, 3.5), (0.42, 0.58, 1), 80, 1.0)
    light(vec(1.0, 0.0, 2.0), (0.85, 0.78, 0.7), 14, 0.8)
    return objects


def beyond_graveyard(wall, door):
    """What the open door shows: the graveyard under the night sky, its earth and grass, two old
    headstones leaning in the moonlight and its far wall, with the sky over it."""
    at = lambda u, z, out: wall.world(door.mid + u, z, -out)
    build("beyondfloor", gy.earth(), [moved(box((6, 6, 0.1), tint=0.13), at(0, -0.05, 3.2))])
    far = Wall(at(-3.5, 0, 5.5)[:2], at(3.5, 0, 5.5)[:2], 1.9, 58)
    far.build()
    for k, (u, out, w, h, top, lean) in enumerate(((-0.35, 2.6, 0.42, 0.7, "round", 5), (0.4, 4.1, 0.36, 0.62, "gabled", -7))):
        put(gy.headstone(w, h, 0.1, 120 + k, top, 0.02, lean=(0, lean, 0)), at(u, 0, out), (0, 0, wall.yaw + 8 * (k - 0.5)))
    sky = build("beyondsky", gy.night_sky(), [moved(box((30, 0.1, 14)), at(0, 4, 12))])
    sky.visible_shadow = False
    light(at(-1.5, 6.0, 2.0), (0.42, 0.58, 1), 160, 1.2, at(0, 0, 3.5), 60)
    light(wall.world(door.mid + 0.3, 2.4, -2.5), (0.42, 0.58, 1), 70, 0.8)


@picture("spikecaskdrain.jpg", scene=SCENE)
def spikecaskdrain(job):
    ob = drain_set(job)
    VIEW.expect(ob["cask"], job.rect(SCENE, "caskbroken.jpg").grown(-14))
    VIEW.expect(ob["lock"], Rect(684, 321, 147, 190))
    background(job, BASE)


@picture("caskbroken.jpg", scene=SCENE, kind="patch", base=BASE)
def burst(job):
    drain_set(job, broken=True)
    patch(job, "caskbroken.jpg", BASE, job.rect(SCENE, "caskbroken.jpg"))


@picture("spikedraindooranim{1-5}.jpg", scene=SCENE, kind="clip", base=BASE)
def opening(job):
    rect = job.rect(SCENE, "spikedraindooranim1.jpg")
    for k, o in enumerate((0.0, 0.22, 0.48, 0.75, 1.0)):
        drain_set(job, opened=o)
        patch(job, f"spikedraindooranim{k + 1}.jpg", BASE, rect)


STARS = 10


def flying_star(spin):
    """The graveyard's star disc, gem and all, turned about its own boss by `spin` degrees and
    tipped back as it flies away from the eye."""
    disc = gy.star_disc(0.2, True, True)
    put(disc, (0, 0, 0), (0, spin, 0))
    return group("thrownstar", disc)


def surroundings(at, radius, n=24):
    """The torchlit hall behind the eye, which the set does not build, as the bronze sees it: a
    glowing shell about the star, brightest above and toward the eye, seen by reflections alone
    (so it lights neither the wall nor the cask)."""
    t, p = np.meshgrid(np.linspace(0, np.pi, n + 1), np.linspace(0, 2 * np.pi, 2 * n + 1), indexing="ij")
    d = np.stack([np.sin(t) * np.cos(p), np.sin(t) * np.sin(p), np.cos(t)], -1).reshape(-1, 3)
    key = unit(unit(VIEW.pos - at) + vec(-0.3, 0, 0.9))
    warm = np.outer(0.2 + 2.6 * np.clip(d @ key, 0, 1) ** 2, (1, 0.74, 0.48))
    faces = quads(n + 1, 2 * n + 1)
    shell = build("hallglow", mat.glow(), [(at + d * radius, faces, warm)], 0)
    for ray in ("camera", "diffuse", "shadow", "transmission", "volume_scatter"):
        setattr(shell, "visible_" + ray, False)
    return shell


def star_depth(star, rect, scale, tilt):
    """Along the ray through the rect's centre, the distance at which the star, at `scale`, spans
    the rect less the fade at its border."""
    eye = VIEW.pos
    x, y, d = rect.x, rect.y, 2.0
    for _ in range(8):
        put(star, eye + VIEW.ray(x, y) * d, (tilt, 0, 0), scale)
        b = VIEW.bounds(star)
        d *= max((b[2] - b[0]) / (rect.w - 12), (b[3] - b[1]) / (rect.h - 12))
        x, y = x + rect.x - (b[0] + b[2]) / 2, y + rect.y - (b[1] + b[3]) / 2
    put(star, eye + VIEW.ray(x, y) * d, (tilt, 0, 0), scale)
    return d


@picture("throwingstaranim{1-10}.jpg", scene=SCENE, kind="patch", base=BASE)
def star_flight(job):
    """The star in flight from the lower right up into the cask: ten stills of the background, each
    with the one star, smaller as it flies away, spinning, and the last struck into the staves."""
    drain_set(job)
    rects = [job.rect(SCENE, f"throwingstaranim{k + 1}.jpg") for k in range(STARS)]
    # One star for all ten: its size is set by the last still, where it meets the cask.
    last = rects[-1]
    bpy.context.view_layer.update()
    ray = VIEW.ray(last.x, last.y)
    hit, at, *_ = bpy.context.scene.ray_cast(bpy.context.view_layer.depsgraph, Vector(VIEW.pos), Vector(ray))
    surface = np.linalg.norm(vec(*at) - VIEW.pos) if hit else 3.0
    print(f"KIT the star meets the cask {surface:.2f} from the eye")
    star, scale = flying_star(0), 1.0
    for _ in range(6):
        scale *= (surface + 0.02) / star_depth(star, last, scale, 48)
    size = 0.2 * scale  # the star's radius in the hall
    glint = None
    for k, rect in enumerate(rects):
        for o in [*star.children_recursive, star] + ([glint] if glint else []):
            bpy.data.objects.remove(o, do_unlink=True)
        star = flying_star(-37 * k)
        tilt = 34 + 14 * k / (STARS - 1)
        star_depth(star, rect, scale, tilt)
        VIEW.expect(star, rect)
        glint = surroundings(vec(*star.location), 3 * size)
        patch(job, f"throwingstaranim{k + 1}.jpg", BASE, rect, feather=4)
