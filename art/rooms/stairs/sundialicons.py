"""The item first picked up in the sundial's puzzle: the wax imprint the candle leaves in the
forge's furnace top. The white candle melts there into a cake of white wax that sets over the
mould, taking its sign in relief; the icon shows it so, with the charred end of the wick."""

from kit.blender import *
from kit.glyphs import forgerunes as runes
from core.baricon import bar_icon


def white_wax():
    """The imprint: a round cake of the candle's white wax, run out into a lip and a drip on one
    side, the casket's sign standing out of it, the blackened wick end lying in the wax."""
    ivory = vec(0.8, 0.77, 0.68)
    sign = [(vec(a[0] * 0.065, a[1] * 0.065, 0), vec(b[0] * 0.065, b[1] * 0.065, 0)) for a, b in runes.seal_strokes()]

    def field(p):
        d = melt(0.012, egg(p, vec(0, 0, 0.012), (0.094, 0.094, 0.013)),
                 egg(p, vec(0.05, -0.07, 0.008), (0.05, 0.04, 0.008)),
                 egg(p, vec(-0.08, 0.04, 0.007), (0.035, 0.05, 0.007)))
        d = d + 0.0015 * noise(p, 40, 2)
        for a, b in sign:
            d = melt(0.002, d, rod(p, a + (0, 0, 0.027), b + (0, 0, 0.027), 0.0055))
        return d

    def tint(v):
        # Thinner wax at the run-out edges lets the light through, a little warmer.
        edge = np.clip(1 - v[:, 2] / 0.018, 0, 1)
        return ivory * (1 - 0.12 * edge[:, None]) + vec(0.1, 0.06, 0.0) * edge[:, None]

    cake = build("wax", mat.plain(0.3, 0.5), [sculpt(field, vec(-0.13, -0.13, -0.004), vec(0.13, 0.13, 0.035), 0.0015, tint)])
    wick = build("wick", mat.plain(0.8, 0.1), [tube(spline([(0.06, 0.05, 0.018), (0.085, 0.058, 0.022), (0.1, 0.05, 0.026)], 10),
                                                     0.005, 6, tint=(0.03, 0.025, 0.02))])
    return group("wax imprint", cake, wick)


def waximprintui(job):
    # Tipped up toward the player, so the raised sign catches the light.
    bar_icon(job, "waximprintui.png", white_wax(), (-24, 0, 8), 0.92)
