"""The boulder doorway close up: the short passage with its spike holes, the oak door at its end,
and over it the gallery's ledge, where the boulder balances in the parapet's gap. On the wall to
the right hang the banner and, once it is set up, the ladder to the gallery.

The wedged boulder jams high in the passage's mouth, just inside the wall, between the jambs under
the head and clear of the gallery, so that the spikes still rise beneath it; the catapult's stone
breaks its lower part off, and it lies in pieces over the spike holes; the door opens under what
is left of it. The hall shows the same stone in the same place (wedged.py)."""

from kit.blender import *
from rooms.dragon.torchfire import burn
from spikeset import DAMP, banner, boulder, damp, ladder, large_stone, own_caches, seep, spike_plate
from wedged import broken, wedge

SCENE = "spikeboulderdoor"
BASE = "spikeboulderdoor.jpg"
WALL_Y = 3.0  # the hall's back wall face
HALF = 0.74  # half the doorway's width
HEAD = 2.0  # the doorway's head
DEPTH = 1.9  # the passage, to the door
STEP = 0.3  # the passage floor above the hall's
LEDGE = 2.45  # the gallery floor's top
OUT = 0.7  # how far the gallery stands out from the wall
VIEW = Camera((0, 0, 0), pitch=-4, focal=700).aim(vec(0, WALL_Y, 1.2), 399, 378, 5.45)
VIEW.pos = VIEW.pos + (0, 0, 0.36)  # the eye near the gallery floor, so the boulder on it shows
DOOR = Wall((-4.5, WALL_Y), (8.0, WALL_Y), 4.5, 151)
U0 = 4.5  # wall u of world x 0
WEDGED_AT = Rect(399, 362, 204, 120)  # the wedged boulder on the screen, under the gallery


def knife():
    """The knife from the tombstone: a worn iron blade, a brass bolster, a leather-bound grip; along
    +x, the edge down."""
    def blade(p):
        x, y, z = p[..., 0], p[..., 1], p[..., 2]
        width = np.where(x < 0.14, 0.022, 0.022 * np.sqrt(np.clip((0.2 - x) / 0.06, 0, 1)))
        return np.maximum.reduce([-x, x - 0.2, abs(z - 0.004) - width * 0.55, abs(y) - 0.003 * (1 - (z + 0.01) / 0.03)])

    b = sculpt(blade, (-0.01, -0.01, -0.02), (0.21, 0.01, 0.03), 0.002, lambda v: vec(0.6, 0.6, 0.62) * np.ones((len(v), 1)))
    steel = build("blade", mat.plain(0.25, 0.9), [b])
    bolster = build("bolster", mat.brass(), [moved(box((0.012, 0.018, 0.036), 0.003), (-0.006, 0, 0.004))])
    grip = build("grip", mat.wood(), [tube([(-0.012, 0, 0.004), (-0.12, 0, 0.002)], (0.011, 0.012, 0.01), 10, 1.3, (0.5, 0.3, 0.17))])
    pommel = build("pommel", mat.brass(), [moved(sculpt(lambda p: egg(p, (0, 0, 0), (0.01, 0.012, 0.013)), (-0.02,) * 3, (0.02,) * 3, 0.002), (-0.125, 0, 0.002))])
    return group("knife", steel, bolster, grip, pommel)


def door_set(job, ledge=True, wedged=False, with_stone=False, rubble_=False, spikes=0.0, ladder_=False,
             torn=False, opened=0.0):
    """The close-up in one state. `spikes` 0..1 raises the trap; `opened` 0..1 swings the door."""
    reset()
    own_caches()
    VIEW.use()
    objects = {}
    wall, mid = DOOR, U0
    arch = Arch(mid - HALF, mid + HALF, 0.0, HEAD, 0.16, 0.3)
    w = wall.build(arch, depth=0.6)
    damp(w, seep)
    # the hall floor, the two steps and the passage
    fl = flagstones(-4.0, 0.2, 8.0, WALL_Y + 0.05, 57)
    damp(fl, lambda p: np.outer(0.8 + 0.2 * noise(p, 0.8, 2), DAMP) ** 0.6)
    steps = [moved(stone((2 * HALF + 0.5 - 0.2 * k, 0.3, STEP / 2 * (k + 1)), 650 + k, 0.02, 0.7, 6),
                   (0, WALL_Y - 0.15 - 0.28 * (1 - k), STEP / 4 * (k + 1))) for k in range(2)]
    steps.append(moved(box((2 * HALF + 0.2, DEPTH + 0.1, STEP), 0.01, 0.5), (0, WALL_Y + DEPTH / 2 - 0.05, STEP / 2 - 0.01)))
    st = build("passagesteps", mat.stone(True), steps)
    damp(st, lambda p: np.outer(0.8 + 0.2 * noise(p, 2, 2), DAMP) ** 0.5)
    for x, seed in ((-HALF, 161), (HALF, 162)):
        a, b = (x, WALL_Y + 0.3), (x, WALL_Y + DEPTH + 0.1)
        side = Wall(a, b, HEAD + 0.4, seed) if x < 0 else Wall(b, a, HEAD + 0.4, seed)
        damp(side.build(), seep)
    build("doorvault", mat.stone(), [moved(box((2 * HALF + 0.4, DEPTH + 0.4, 0.3), tint=0.2), (0, WALL_Y + DEPTH / 2, HEAD + 0.1))])
    # the oak door at the passage's end, on its hinges at the left jamb
    r = Rng(63)
    h, dw = HEAD - STEP - 0.02, 2 * HALF - 0.02
    boards = [moved(box((dw / 5 - 0.012, 0.07, h), 0.006, r.uniform(0.7, 1.0)), (x + dw / 2, 0, h / 2))
              for x in np.linspace(-dw / 2 + dw / 10, dw / 2 - dw / 10, 5)]
    straps = [moved(box((dw * 0.8, 0.02, 0.08), 0.004), (dw * 0.4, -0.045, z)) for z in (0.3, h * 0.55, h - 0.28)]
    straps += [rivet((dw * 0.4 + s * dw * 0.36, -0.06, z), 0.012) for z in (0.3, h * 0.55, h - 0.28) for s in (-1, -0.3, 0.3, 1)]
    straps.append(moved(ring(0.07, 0.014), (dw * 0.78, -0.075, h * 0.45), (90, 0, 0)))
    straps.append(moved(box((0.12, 0.02, 0.2), 0.006), (dw * 0.78, -0.05, h * 0.52)))
    straps.append(moved(box((0.03, 0.03, 0.05), 0.004, 0.1), (dw * 0.78, -0.065, h * 0.5)))  # the keyhole's dark
    leaf = group("oakdoor", build("oakboards", mat.wood(), boards), build("doorstraps", mat.iron(0.5), straps))
    put(leaf, (-dw / 2, WALL_Y + DEPTH, STEP), (0, 0, -100 * opened))
    build("doorbacking", mat.stone(), [moved(box((2 * HALF + 1.0, 0.2, HEAD + 1.0), tint=0.1), (0, WALL_Y + DEPTH + 0.15, HEAD / 2))])
    if opened > 0:
        # the stair hall's light beyond
        light(vec(0.2, WALL_Y + DEPTH + 1.4, 1.3), (1, 0.62, 0.34), 60 * opened, 0.4)
    # the spike holes across the front of the passage, before the door
    trap = spike_plate(2 * HALF - 0.12, 1.2, 64, spikes * 0.7)
    put(trap, (0, WALL_Y + 0.72, STEP + 0.004))
    objects["trap"] = trap
    # the gallery over the door, running right, its parapet open above the doorway
    x0, x1 = -1.6, 8.0
    forms = [moved(box((x1 - x0, OUT + 0.1, 0.22), 0.02, 0.8), ((x0 + x1) / 2, WALL_Y - OUT / 2 + 0.05, LEDGE - 0.11))]
    rr = Rng(70)
    for k, (lo, hi) in enumerate(spans(rr, x1 - x0, 0.4, 0.6)):
        c = x0 + (lo + hi) / 2
        if abs(c) < 0.55:
            continue  # the gap the boulder stands in
        forms.append(moved(stone((hi - lo - 0.01, 0.2, 0.42), 700 + k, 0.03, 0.8, 6), (c, WALL_Y - OUT + 0.1, LEDGE + 0.21)))
    for x in (-1.3, 1.15, 2.6, 4.0):
        forms.append(moved(stone((0.2, OUT - 0.05, 0.32), 800 + int(x * 10), 0.03, 0.8, 5), (x, WALL_Y - OUT / 2, LEDGE - 0.36)))
    g = build("gallery", mat.stone(), forms)
    damp(g, lambda p: seep(p) * 0.6)
    if ledge:
        b = boulder((0.44, 0.4, 0.34), 66)
        put(b, (0.05, WALL_Y - OUT + 0.34, LEDGE), (0, 0, 20))
        objects["ledgeboulder"] = b
    if wedged:
        objects["boulder"] = wedge(VIEW, vec(0.0, WALL_Y + 0.5, HEAD - 0.5), WEDGED_AT, (0, 1, 0))
    if with_stone:
        s = build("largestone", mat.stone(), [large_stone()])
        put(s, (0.1, WALL_Y + 0.3, STEP), (0, 0, 30), 1.1)
        VIEW.fit(s, job.rect(SCENE, "largestonepickup.jpg").grown(-26), 0.95, origin=(0, 0, STEP))
        objects["stone"] = s
    if rubble_:
        # what the shot broke off the boulder, in pieces of its stone among the grit
        at = vec(0.1, WALL_Y + 0.7, STEP)
        objects["smashed"] = broken(at, (HALF - 0.2, 0.55))
        rubble(at, (HALF - 0.1, 0.6), 80, 0.3, 67)
        rubble(vec(0.05, WALL_Y - 0.2, 0.0), (HALF + 0.1, 0.3), 40, 0.2, 68)
    # the banner on the wall to the right, a plain length of cloth
    # the banner hangs over the gallery's parapet, down its face and the wall beneath
    face = OUT + 0.04
    u, z = wall.at(VIEW, 676, 200, out=face)
    ub, zb = wall.at(VIEW, 676, 470, out=face)
    ul, _ = wall.at(VIEW, 622, 330, out=face)
    ur, _ = wall.at(VIEW, 730, 330, out=face)
    bn = banner(abs(ur - ul), (z - zb) / 1.14, 71, torn)
    wall.hang(bn, u, z, face)
    objects["banner"] = bn
    if ladder_:
        # its foot on the hall floor under the bar, its top against the parapet's face
        top = VIEW.hit(872, 130, (0, WALL_Y - OUT - 0.06, 0), (0, 1, 0))
        foot = vec(top[0] - 0.06, WALL_Y - OUT - 0.75, 0)
        d = unit(top - foot)
        side = vec(1, 0, 0)
        side = unit(side - d * (side @ d))
        lad = ladder(np.linalg.norm(top - foot) + 0.08, 0.5)
        lad.matrix_world = Matrix.Translation(Vector(foot)) @ Matrix(np.c_[side, np.cross(d, side), d].tolist()).to_4x4()
        objects["ladder"] = lad
    # bones by the steps, of someone the spikes caught
    put(build("bones", mat.bone(), [long_bone(vec(0, 0, 0), vec(0.42, 0.1, 0)), long_bone(vec(0.1, 0.2, 0), vec(0.38, -0.05, 0))]),
        VIEW.hit(170, 590) + (0, 0, 0.02), (0, 0, 30))
    put(build("skull", mat.bone(), [skull()]), VIEW.hit(90, 560) + (0, 0, 0.07), (0, 0, 160))
    rubble(VIEW.hit(1000, 600), (0.4, 0.2), 14, 0.07, 92)
    for x, y in ((150, 360), (985, 352)):
        uu, zz = wall.at(VIEW, x, y)
        wall.hang(burn(torch(120), size=0.26), uu, zz, 0.26)  # no flame of the room's own burns on them
    # light: the torches' warm fall, the cool of the vent from the left, a glim in the passage
    light(vec(-2.2, WALL_Y - 0.9, 2.2), (1, 0.6, 0.32), 70, 0.2)
    light(vec(3.3, WALL_Y - 0.9, 2.3), (1, 0.6, 0.32), 60, 0.2)
    light(vec(-3.0, -0.5, 3.5), (0.42, 0.58, 1), 90, 1.0)
    light(vec(0.3, WALL_Y + 1.0, 1.6), (1, 0.6, 0.32), 22, 0.15)
    light(vec(1.0, 0.0, 2.0), (0.85, 0.78, 0.7), 16, 0.8)
    return objects


@picture("spikeboulderdoor.jpg", scene=SCENE)
def spikeboulderdoor(job):
    ob = door_set(job)
    VIEW.expect(ob["ledgeboulder"], job.rect(SCENE, "boulderlodged.jpg").grown(-14))
    VIEW.expect(ob["banner"], job.rect(SCENE, "bannertorn.jpg"))
    background(job, BASE)


@picture("boulderlodged.jpg", "largestonepickup.jpg", "boulderrubble.jpg", scene=SCENE,
         kind="patch", base=BASE)
def doorway(job):
    """The boulder wedged in the doorway (the ledge above now empty), the stone before it, and
    the rubble the catapult's shot leaves over the spike holes."""
    ob = door_set(job, ledge=False, wedged=True)
    VIEW.expect(ob["boulder"], job.rect(SCENE, "boulderlodged.jpg").grown(-14))
    patch(job, "boulderlodged.jpg", BASE, job.rect(SCENE, "boulderlodged.jpg"))
    ob = door_set(job, ledge=False, wedged=True, with_stone=True)
    VIEW.expect(ob["stone"], job.rect(SCENE, "largestonepickup.jpg").grown(-14))
    patch(job, "largestonepickup.jpg", BASE, job.rect(SCENE, "largestonepickup.jpg"))
    door_set(job, ledge=False, wedged=True, rubble_=True)
    patch(job, "boulderrubble.jpg", BASE, job.rect(SCENE, "boulderrubble.jpg"))


RAISE = (0.0, 0.3, 0.6, 0.85, 1.0)


@picture("boulderspikeanim{0-4}.jpg", scene=SCENE, kind="clip", base=BASE)
def spikes(job):
    """The trap: frame 0 the holes as in the picture, 4 the spikes full up."""
    rect = job.rect(SCENE, "boulderspikeanim1.jpg")
    for k, s in enumerate(RAISE):
        ob = door_set(job, spikes=s)
        if k == 4:
            VIEW.expect(ob["trap"], rect.grown(-14))
        patch(job, f"boulderspikeanim{k}.jpg", BASE, rect)


@picture("boulderdooranim{1-5}.jpg", scene=SCENE, kind="clip", base=BASE)
def opening(job):
    """The door swings in under the broken boulder, rubble over the spikes."""
    rect = job.rect(SCENE, "boulderdooranim1.jpg")
    for k, o in enumerate((0.0, 0.2, 0.45, 0.72, 1.0)):
        door_set(job, ledge=False, wedged=True, rubble_=True, opened=o)
        patch(job, f"boulderdooranim{k + 1}.jpg", BASE, rect)


@picture("ladderplaced.jpg", "bannertorn.jpg", scene=SCENE, kind="patch", base=BASE)
def wall_things(job):
    ob = door_set(job, ladder_=True)
    VIEW.expect(ob["ladder"], job.rect(SCENE, "ladderplaced.jpg").grown(-14))
    patch(job, "ladderplaced.jpg", BASE, job.rect(SCENE, "ladderplaced.jpg"))
    door_set(job, torn=True)
    patch(job, "bannertorn.jpg", BASE, job.rect(SCENE, "bannertorn.jpg"))


@picture("knifeuse.png", scene=SCENE, kind="sprite")
def knifeuse(job):
    """The knife held point down for the cut, lit like the torchlit wall."""
    reset()
    size = (240, 240)
    view = Camera((0, -1.0, 0), pitch=0, focal=700, size=size).use()
    k = knife()
    put(k, (0, 0, 0), (90, -60, 0))
    view.fit(k, Rect(size[0] / 2, size[1] / 2, *size), 0.94, origin=(0, 0, 0), normal=(0, 1, 0))
    light((-0.6, -0.9, 0.7), (1, 0.62, 0.36), 50, 0.3)
    light((0.6, -0.6, -0.2), (0.45, 0.6, 1), 14, 0.4)
    sprite(job, "knifeuse.png", exposure=1.2)
