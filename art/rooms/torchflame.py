"""The flame of a wall torch that the picture carries itself, where the room burns none on it."""

from kit.blender import *


def lit(t, k=1.0, core=(1.7, 0.7, 0.12), rim=(0.8, 0.15, 0.015)):
    """A torch of the hall burning: a small flame in its cage, hot at the coals and orange at the
    tip, with two licks beside it; the torch's own light is its glow on the wall. `k` scales its
    heat: from across the room a small flame burnt out to a pale blot against the lit stone. Its
    `core` and `rim` colours are kept below the pale wall's brightness at the edges, so the flame
    shows its colour."""
    def field(q):
        w = 1 + 5 * np.clip(q[..., 2] - 0.03, 0, None)
        q = q * np.stack([w, w, np.ones_like(w)], -1)
        lick = 0.005 * np.sin(q[..., 2] * 90 + q[..., 0] * 60)
        main = egg(q, (0, 0, 0.045), (0.042, 0.038, 0.085)) + lick
        side = np.minimum(egg(q, (0.026, 0, 0.02), (0.02, 0.02, 0.05)), egg(q, (-0.024, 0.005, 0.015), (0.018, 0.018, 0.045)))
        return np.minimum(main, side)

    def heat(v):
        # white-hot down its middle as we face it, orange at its edges and tip
        z = v[:, 2:3]
        half = 0.042 / (1 + 5 * np.clip(z - 0.03, 0, None))
        edge = np.clip(abs(v[:, 0:1]) / half, 0, 1) ** 1.5
        hot = vec(*core) * (1 - edge) + vec(*rim) * edge
        return k * hot * np.clip(1.35 - z / 0.12, 0.35, 1.2)

    flame = build("flame", mat.glow(), [sculpt(field, (-0.07, -0.07, -0.03), (0.07, 0.07, 0.16), 0.004, heat)])
    flame.visible_shadow = False
    flame.parent = t
    return t
