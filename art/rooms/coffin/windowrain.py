"""The coffin room window's own particle sprites: the rain that pours in through the broken pane,
and the drops that run down the glass. Drawn at twice the size the game gives them."""

import numpy as np

from kit import flat
from kit.flat import fbm, grid, ramp, rgba, smoothstep
from kit.picture import picture

SCENE = "coffinwindow"
OVER = 2


@picture("rain.png", scene=SCENE, kind="flat", engine="python")
def rain(job):
    """A burst of falling rain. The game turns the sprite so that its top leads along the drop's
    path and screens it, tinted a cold grey, over the room: a few thin streaks, each with its drop
    bright at the top and its trail thinning downward, grouped about the pivot (128, 96)."""
    size = 256 * OVER
    x, y = grid(size, size, (128 * OVER, 0))
    rng = np.random.RandomState(5)
    light = np.zeros((size, size))
    streaks = [(0, 70, 230, 1.0, 1.3)] + [
        (
            rng.uniform(-52, 52),
            rng.uniform(30, 120),
            rng.uniform(120, 220),
            rng.uniform(0.45, 0.85),
            rng.uniform(0.7, 1.1),
        )
        for _ in range(6)
    ]
    for cx, head, length, strength, thick in streaks:
        tail = min(head + length, 248)
        t = (y / OVER - head) / (tail - head)  # 0 at the drop, 1 at the trail's end
        # A trail thins and fades toward its end; the drop at its head is the brightest part.
        width = thick * OVER * (1.6 - 0.9 * np.clip(t, 0, 1))
        across = np.exp(-(((x - cx * OVER) / width) ** 2))
        along = smoothstep(-0.04, 0.02, t) * smoothstep(1.0, 0.25, t) ** 1.5
        drop = np.exp(-(((x - cx * OVER) / (width * 1.3)) ** 2 + ((t - 0.02) / 0.035) ** 2))
        light = np.maximum(light, strength * (across * along * 0.75 + drop))
    colour = ramp(np.clip(light, 0, 1), (0, (200, 210, 225)), (1, (255, 255, 255)))
    flat.save(rgba(colour, np.clip(light, 0, 1)), job.path("rain.png"))


def beads(seed, run):
    """A few drops of rain on a pane, seen against the dark of the night outside: small beads of
    water, each a little lens, dark above where it shows the night turned over, a bright crescent
    below where it gathers the room's light, and a pin of glint at the top left; no ring round
    them, which would read as bubbles rising in water. `run` lays one drop at the foot of the thin
    wet trail it has left."""
    size = 128 * OVER
    x, y = grid(size, size)
    rng = np.random.RandomState(seed)
    alpha = np.zeros((size, size))
    shade = np.full((size, size), 0.5)  # 0 dark rim .. 1 glint
    drops = []

    def clear_of(cx, cy, s):
        # Drops that touched would run together into one: keep them apart.
        return all(np.hypot(cx - ox, cy - oy) > s + os + 3 * OVER for ox, oy, os in drops)

    if run:
        cx, cy = rng.uniform(-0.12, 0.12) * size, rng.uniform(0.08, 0.22) * size
        drops.append((cx, cy, 9 * OVER))
    for _ in range(rng.randint(4, 8)):
        for _ in range(50):
            rad = np.sqrt(rng.uniform(0, 1)) * 0.32 * size
            a = rng.uniform(0, 2 * np.pi)
            bead = (rad * np.cos(a), rad * np.sin(a), rng.uniform(2.5, 7) * OVER)
            # Not on the trail either, which runs straight up from the drop.
            on_trail = (
                run and abs(bead[0] - drops[0][0]) < bead[2] + 6 * OVER and bead[1] < drops[0][1]
            )
            if clear_of(*bead) and not on_trail:
                drops.append(bead)
                break
    if run:
        cx, cy = drops[0][:2]
        # The trail: thin, wavering, beaded with specks, reaching up from the drop.
        top = cy - run * size
        wobble = (fbm(size, size, size / 5, seed + 3, 2) - 0.5) * 6 * OVER
        t = np.clip((y - top) / (cy - top), 0, 1)
        width = (1.2 + 3.2 * t) * OVER
        trail = np.exp(-(((x - cx - wobble) / width) ** 2)) * smoothstep(top, top + 20, y)
        trail = trail * (y < cy)
        alpha = np.maximum(alpha, 0.45 * trail)
        shade = np.where(trail > 0.3, 0.62, shade)
        for _ in range(rng.randint(2, 4)):
            s = rng.uniform(2, 4) * OVER
            drops.append((cx + rng.uniform(-3, 3) * OVER, rng.uniform(top + 10, cy - 20), s))
    warp = (fbm(size, size, size / 10, seed + 7, 2) - 0.5) * 0.5
    for cx, cy, s in drops:
        # Drops cling flat to the glass and sag: narrower above, full below, never quite round.
        dy = (y - cy) / s
        d = np.hypot((x - cx) / s * np.where(dy < 0, 1.25, 1.0), dy * np.where(dy < 0, 1.2, 0.9)) + warp
        body = smoothstep(1.0, 0.8, d)
        lower = np.clip(dy, 0, 1) * smoothstep(0.3, 0.85, d) * body
        upper = np.clip(-dy, 0, 1) * body
        glint = np.exp(-((np.hypot(x - cx + 0.25 * s, y - cy + 0.3 * s) / (0.1 * s)) ** 2))
        inside = body > 0.02
        # The game lays the drops on at about a third of their alpha: they are drawn near solid.
        shade = np.where(inside, 0.22 - 0.18 * upper + 0.8 * lower + glint, shade)
        alpha = np.maximum(alpha, body * (0.8 + 0.2 * lower) + glint)
    colour = ramp(
        np.clip(shade, 0, 1),
        (0, (28, 36, 44)),
        (0.45, (120, 140, 156)),
        (0.75, (205, 220, 230)),
        (1, (255, 255, 255)),
    )
    return rgba(colour, np.clip(alpha, 0, 0.95))


@picture("drops{1-3}.png", scene=SCENE, kind="flat", engine="python")
def drops(job):
    for i, run in enumerate((0.45, 0.0, 0.3), 1):
        flat.save(beads(20 + i, run), job.path(f"drops{i}.png"))
