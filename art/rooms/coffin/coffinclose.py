"""The stone coffin close up: the lid with its letter, quill and crack, the gilded key turning in
the keyhole, and the open coffin with the knight, his visor, the spirit's light and his glyphs."""

from dataclasses import replace

from coffinset import BODY_H, LID_T, Crypt, State, close_camera, fresh, overlay
from kit import files
from kit.blender import *
from mathutils import Vector

SCENE = "coffinclose"
BASE = "coffinclose.jpg"
OPEN = State(lid=1, letter=False)


def close_set(job, state):
    fresh()
    close_camera().use()
    return Crypt(job, state)


def flaw(crypt):
    """A hairline flaw in the whole lid where the crack will open, so the eye goes there first.
    It lies well inside the crack pictures, which replace it."""
    lid = [c for c in crypt.objects["lid"].children if c.name.startswith("lid") and c.type == "MESH"][0]
    me = lid.data
    v = np.empty(len(me.vertices) * 3, "f")
    me.vertices.foreach_get("co", v)
    tint = me.attributes["tint"].data
    c = np.empty(len(tint) * 3, "f")
    tint.foreach_get("vector", c)
    centre = crypt.crack_local - (0, 0, BODY_H + LID_T / 2)
    v, _, c = crack((v.reshape(-1, 3), None, c.reshape(-1, 3)), centre, 0.11, 3, 0.3)
    me.vertices.foreach_set("co", v.astype("f").ravel())
    tint.foreach_set("vector", c.astype("f").ravel())
    me.update()


@picture("coffinclose.jpg", scene=SCENE, emitters="coffinroom")
def coffinclose(job):
    close_camera().use()
    crypt = Crypt(job, State())
    flaw(crypt)
    areas = job.areas(SCENE)
    view = Camera.active
    view.expect(crypt.objects["letter"], areas[3])
    background(job, BASE)


@picture("coffinfeather.jpg", "coffinstonecrack{1-2}.jpg", "gildedkeyanim{1-6}.jpg", scene=SCENE, emitters="coffinroom",
         kind="patch", base=BASE)  # fmt: skip
def lid(job):
    r = lambda n: job.rect(SCENE, n)  # noqa: E731
    crypt = close_set(job, State(quill=True))
    Camera.active.expect(crypt.objects["quill"], r("coffinfeather.jpg"))
    overlay(job, "coffinfeather.jpg", BASE, r("coffinfeather.jpg"))
    for k in (1, 2):
        close_set(job, State(crack=k))
        overlay(job, f"coffinstonecrack{k}.jpg", BASE, r(f"coffinstonecrack{k}.jpg"))
    under = [("coffinstonecrack2.jpg", r("coffinstonecrack2.jpg"))]
    for i in range(1, 7):
        # Frame 1 the key set in the hole; 2 to 6 turning it a quarter round.
        close_set(job, State(crack=2, key=(i - 1) / 5 if i > 1 else 0))
        overlay(job, f"gildedkeyanim{i}.jpg", BASE, r(f"gildedkeyanim{i}.jpg"), under)


@picture("coffinopen.jpg", "coffinspear.jpg", "coffinhelmanim{1-4}.jpg", "potioncoffinuse.jpg",
         "coffinhelmglow.jpg", scene=SCENE, emitters="coffinroom", kind="patch", base=BASE)  # fmt: skip
def opened(job):
    r = lambda n: job.rect(SCENE, n)  # noqa: E731
    close_set(job, OPEN)
    overlay(job, "coffinopen.jpg", BASE, r("coffinopen.jpg"))
    beneath = [("coffinopen.jpg", r("coffinopen.jpg"))]
    crypt = close_set(job, replace(OPEN, spear=True))
    Camera.active.expect(crypt.objects["spear"], r("coffinspear.jpg"))
    overlay(job, "coffinspear.jpg", BASE, r("coffinspear.jpg"), beneath)
    for i in range(1, 5):
        close_set(job, replace(OPEN, visor=(i - 1) / 3))
        overlay(job, f"coffinhelmanim{i}.jpg", BASE, r(f"coffinhelmanim{i}.jpg"), beneath)
    visor_open = beneath + [("coffinhelmanim4.jpg", r("coffinhelmanim4.jpg"))]
    close_set(job, replace(OPEN, visor=1, pour=True))
    overlay(job, "potioncoffinuse.jpg", BASE, r("potioncoffinuse.jpg"), visor_open)
    crypt = close_set(job, replace(OPEN, visor=1, glow=1))
    overlay(job, "coffinhelmglow.jpg", BASE, r("coffinhelmglow.jpg"), visor_open)
    spirit_light(job, "coffinhelmglow.jpg", r("coffinhelmglow.jpg"))


# The spirit's light rises out of the open visor (the helm's face, as the helm clip shows it) and
# up over the coffin's far side, in the glow picture's own frame: (x, y, radius, strength).
PLUME = [(338, 268, 16, 1.0), (344, 246, 20, 0.75), (352, 222, 26, 0.6), (360, 196, 31, 0.5),
         (368, 170, 35, 0.4), (374, 146, 38, 0.28)]


def spirit_light(job, name, rect):
    """Lays the spirit's light over its picture: a soft plume of cold light, laid on like a screen
    so the helm and the plate show through it, torn into wisps, and fading to nothing well within
    the picture's edges, so no edge of it shows in the game."""
    pixels = files.load(job.path(name))[..., :3] / 255
    h, w = pixels.shape[:2]
    x0, y0, x1, y1 = rect.box
    ys, xs = np.mgrid[0:h, 0:w] / job.scale
    X, Y = xs + x0, ys + y0
    glow = np.zeros((h, w))
    for px, py, rad, strength in PLUME:
        glow += strength * np.exp(-(((X - px) ** 2 + (Y - py) ** 2) / rad**2))
    # Wisps: the light drawn out upward in streaks that drift, thin toward its top.
    p = np.c_[X.ravel() / 40, Y.ravel() / 120, np.zeros(X.size)]
    wisps = (0.55 + 0.9 * noise(p + (0, 0, 3), 1, 3)).reshape(h, w)
    core = np.exp(-(((X - 338) ** 2 + (Y - 268) ** 2) / 14**2))
    glow = glow * np.clip(wisps, 0.2, 1.4) * (1 - core) + 1.4 * core
    edge = np.minimum(np.minimum(xs, xs[:, ::-1]), np.minimum(ys, ys[::-1]))
    glow *= np.clip(edge / 26, 0, 1) ** 2 * (3 - 2 * np.clip(edge / 26, 0, 1))
    tone = np.array((0.6, 0.88, 1.0))
    lit = 1 - (1 - pixels) * (1 - np.clip(0.85 * glow, 0, 0.9)[..., None] * tone)
    files.save(lit * 255, job.path(name))


@picture("coffinarmorsymbolsreveal.jpg", scene=SCENE, emitters="coffinroom", kind="patch", base=BASE)
def symbols(job):
    """The glyphs come out burning on the breastplate: small from here, so they blaze, to draw the
    eye to their close-up."""
    r = lambda n: job.rect(SCENE, n)  # noqa: E731
    beneath = [("coffinopen.jpg", r("coffinopen.jpg"))]
    crypt = close_set(job, replace(OPEN, symbols=1))
    glyphs = crypt.objects["glyphs"]
    # From here the four stand a few points right of this small picture's middle: slid along the
    # breast to its middle, so that no stroke is cut at its edge.
    glyphs.location.x -= 0.018
    Camera.active.expect(glyphs, r("coffinarmorsymbolsreveal.jpg"))
    # Their lamp, and their own glow falling on the plate, would light it far beyond this small
    # picture and leave a lit box round them in the game: from here they only shine, with the
    # aura in the air, and the narrow fade keeps the strokes near the picture's edges.
    glyphs.visible_diffuse = glyphs.visible_glossy = glyphs.visible_transmission = False
    # And so bright, their bloom would spread to the picture's edges and be cut there: they burn
    # a pale gold a little over white, and the aura gives them their glow.
    tint = glyphs.data.attributes["tint"].data
    c = np.empty(len(tint) * 3, "f")
    tint.foreach_get("vector", c)
    tint.foreach_set("vector", (c * 0.15).astype("f"))
    centre = Vector(np.mean(world_points(glyphs), 0))
    for ob in list(bpy.context.scene.objects):
        if ob.type == "LIGHT" and (ob.location - centre).length < 0.2:
            bpy.data.objects.remove(ob)
    overlay(job, "coffinarmorsymbolsreveal.jpg", BASE, r("coffinarmorsymbolsreveal.jpg"), beneath,
            feather=4, aura=(448, 242, 11, 7, (1.0, 0.72, 0.35), 0.7))
