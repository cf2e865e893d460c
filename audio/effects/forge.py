"""The forge and the star rooms at the top of the stairs: steam, bellows, the mold, the portal
discs."""

import numpy as np

from dsp import (add, bandpass, brown, curve, decay, highpass, lowpass, mix, n_of, pink, rng,
                 room, smooth_random, soften, times, white, whoosh)
from materials import bronze, magic, stone, wood, iron, drag
from registry import sound


@sound("steam")
def steam(name):
    """Steam forced out of a pipe or a crack (two seconds): a hard hiss that rushes out and sighs
    away."""
    r = rng(name)
    length = 2.4
    env = curve(length, [(0, 0), (0.04, 1), (1.2, 0.8), (2.0, 0.3), (length, 0)])
    hiss = highpass(white(r, length), 2500) * np.abs(smooth_random(r, length, 12, 0.2))
    body = bandpass(pink(r, length), 600, 3000)
    return room(add(hiss, 0.5 * body) * env, "hall")


@sound("bellows")
def bellows(name):
    """One pump of the forge bellows: the leather creaks, air rushes into the fire, and the
    coals answer."""
    r = rng(name)
    length = 1.0
    env = curve(length, [(0, 0), (0.2, 1), (0.55, 0.8), (0.8, 0)])
    gust = lowpass(pink(r, length), 1200) * env
    from materials import wood_creak, fire
    x = mix(length, (gust, 0), (wood_creak(r, 0.3, 60, 80), 0, 0.3),
            (fire(r, 0.6, size=1.3, crackles=60) * curve(0.6, [(0, 0), (0.2, 1), (0.6, 0)]), 0.3, 0.6))
    return room(x, "hall")


@sound("stoneplaced", level=-1)
def stoneplaced(name):
    """The nugget put into the mold: a small stone set down in clay and iron."""
    r = rng(name)
    x = mix(0.6, (stone(r, 0.4, weight=0.6, grit_amount=0.3, grit_time=0.05), 0), (iron(r, 0.3, size=1.6, ring=0.15), 0, 0.4))
    return room(x, "hall")


@sound("portal")
def portal(name):
    """The portal lock's centre turns (and the star door fades in): a deep swirl of air round a
    low, rising hum."""
    r = rng(name)
    length = 1.8
    env = curve(length, [(0, 0.1), (0.5, 1), (1.2, 0.7), (length, 0)])
    t = times(length)
    swirl = 1 + 0.5 * np.sin(2 * np.pi * np.cumsum(np.linspace(2, 5, len(t))) / 44100)
    wind = bandpass(pink(r, length), 200, 1800) * env * swirl
    hum = magic(r, length, root=110.0, env=env, glide=curve(length, [(0, 0.9), (1.2, 1.0)]), sparkle=3)
    return room(add(0.7 * wind, hum), "vault")


@sound("doorshine")
def doorshine(name):
    """The star door lights flash by flash (nine, every 100 ms): a cascade of bright bells up the
    D major scale."""
    r = rng(name)
    out = np.zeros(n_of(2.0))
    scale = [587.33, 659.26, 739.99, 880.0, 987.77, 1174.66, 1318.5, 1479.98, 1760.0]
    for k, f in enumerate(scale):
        from dsp import place
        place(out, soften(bronze(r, 1.0, pitch=f, ring=0.9), 0.003), 0.1 * k, 0.55)
    return room(add(out, 0.3 * magic(r, 2.0, root=587.33, env=curve(2.0, [(0, 0.3), (1.0, 1), (2.0, 0)]), sparkle=20)), "hall")


@sound("discmove")
def discmove(name):
    """A star disc turned a step: stone grinding round its axle with a click at the detent."""
    r = rng(name)
    env = curve(0.5, [(0, 0), (0.05, 1), (0.42, 0.8), (0.5, 0)])
    from materials import iron_bar
    x = mix(0.8, (drag(r, 0.5, centre=380, env=env, roughness=22), 0), (iron_bar(r, 0.2, 1600, 0.06), 0.46, 0.5))
    return room(x, "hall")
