"""The castle's materials, built from the blocks in dsp. Each effect is made of these, so that
iron always rings like the castle's iron and stone always crumbles like its stone.

    iron     forged, thick and a little rusty: inharmonic modes that ring a short while
    bronze   brighter and longer than iron (bells, the lion's fittings, the telescope)
    stone    a dull low body and a burst of grit
    wood     oak: a click into damped low modes; creaks by stick and slip
    glass    high, thin modes and a scatter of shards
    water    bubbles over a hiss
    fire     crackle over a roar
    magic    soft beating partials in the music's D major / D minor, with sparkles
"""

import numpy as np

from dsp import (bandpass, bar_modes, brown, crackle, creak, curve, decay, fit, grit, highpass,
                 knock, lowpass, mix, modes, n_of, pink, place, plate_modes, roar, shimmer,
                 smooth_random, soften, sparkles, thud, times, tone, white, bubbles, stream)

# The pitches magic sounds on: D minor's, so a spell agrees with the music under it.
D_MINOR = [146.83, 164.81, 174.61, 196.0, 220.0, 233.08, 261.63, 277.18]


def iron(r, seconds, size=1.0, ring=0.6, strike=0.0008, count=10):
    """A struck lump of forged iron; `size` > 1 is bigger and lower."""
    freqs = plate_modes(r, 420.0 / size, count, spread=1.3)
    t60s = [ring * (1.2 - 0.08 * k) for k in range(count)]
    amps = [r.uniform(0.4, 1.0) / (1 + 0.15 * k) for k in range(count)]
    body = modes(r, seconds, freqs, np.maximum(t60s, 0.05), amps, strike=strike)
    tick = highpass(white(r, 0.006), 2000) * decay(0.006, 0.004, 0)
    return body + fit(tick * 0.4, seconds)


def iron_bar(r, seconds, pitch=600.0, ring=0.5):
    """A rod, a chain link, a bolt: the modes of a free bar."""
    freqs = bar_modes(pitch)
    return modes(r, seconds, freqs, [ring, ring * 0.7, ring * 0.5, ring * 0.4, ring * 0.3, ring * 0.2],
                 [1.0, 0.6, 0.4, 0.25, 0.15, 0.1], strike=0.0003)


def bronze(r, seconds, pitch=880.0, ring=1.4):
    ratios = [1.0, 1.53, 2.0, 2.44, 2.98, 3.61, 4.16]
    return modes(r, seconds, [pitch * k for k in ratios],
                 [ring * (1.0 - 0.1 * k) for k in range(len(ratios))],
                 [1.0, 0.5, 0.7, 0.3, 0.35, 0.2, 0.15], strike=0.0003)


def chain(r, seconds, links=12, spread=None, pitch=1800.0, env=None):
    """Links knocking together: many small bar strikes scattered in time."""
    out = np.zeros(n_of(seconds))
    spread = spread or seconds * 0.8
    for k in range(links):
        at = r.uniform(0, spread) if env is None else r.choice(np.arange(len(env)), p=env / env.sum()) / 44100
        link = iron_bar(r, 0.25, pitch * r.uniform(0.7, 1.4), ring=r.uniform(0.05, 0.15))
        place(out, link * r.uniform(0.3, 1.0), at)
    return out


def stone(r, seconds, weight=1.0, grit_amount=1.0, grit_time=0.3):
    """Stone struck on stone: a dull body and a spray of grit."""
    body = thud(r, seconds, low=90.0 / weight, t60=0.12 * weight)
    body += 0.5 * lowpass(knock(r, seconds, body=260 / weight, t60=0.06, brightness=0.6), 2500)
    dust = grit(r, seconds, curve(seconds, [(0, 2500), (grit_time, 200), (grit_time * 2, 0)]),
                lo=500, hi=7000, env=decay(seconds, grit_time * 2, 0.001))
    return body + grit_amount * 0.8 * dust


def rubble(r, seconds, count=20, start=0.0, spread=0.8, size=1.0):
    """Pebbles and chips landing after a break, thinning out."""
    out = np.zeros(n_of(seconds))
    for k in range(count):
        at = start + spread * (r.random() ** 1.8)
        w = size * r.uniform(0.3, 1.0)
        chip = stone(r, 0.2, weight=w * 0.5, grit_amount=0.4, grit_time=0.03)
        place(out, chip * r.uniform(0.1, 0.6) * (1 - 0.5 * (at - start) / spread), at)
    return out


def drag(r, seconds, centre=350.0, env=None, roughness=14.0):
    """Stone dragged over stone."""
    from dsp import grind

    x = grind(r, seconds, centre=centre, width=2.2, roughness=roughness)
    x += 0.4 * grit(r, seconds, 900, lo=600, hi=3500)
    # Stone soaks up the highs: nothing much above 4 kHz.
    x = lowpass(x, 4000, order=4)
    return x * (env if env is not None else 1.0)


def wood(r, seconds, body=180.0, t60=0.08):
    return knock(r, seconds, body=body, t60=t60)


def wood_creak(r, seconds, start_hz=110.0, end_hz=160.0, env=None):
    pitch = np.linspace(start_hz, end_hz, n_of(seconds))
    x = creak(r, seconds, pitch, body=(380, 820, 1500, 2600), roughness=0.2, t60=0.025)
    return x * (env if env is not None else curve(seconds, [(0, 0), (0.05, 1), (seconds - 0.05, 1), (seconds, 0)]))


def iron_creak(r, seconds, start_hz=300.0, end_hz=420.0, env=None):
    pitch = np.linspace(start_hz, end_hz, n_of(seconds))
    x = creak(r, seconds, pitch, body=(900, 1850, 2900, 4300), roughness=0.12, t60=0.02)
    return x * (env if env is not None else curve(seconds, [(0, 0), (0.05, 1), (seconds - 0.05, 1), (seconds, 0)]))


def glass(r, seconds, pitch=2400.0, ring=0.4):
    ratios = [1.0, 2.32, 4.25, 6.63, 9.38]
    return modes(r, seconds, [pitch * k for k in ratios], [ring, ring * 0.6, ring * 0.4, ring * 0.3, ring * 0.2],
                 [1.0, 0.7, 0.5, 0.35, 0.2], strike=0.0001)


def shards(r, seconds, count=30, start=0.0, spread=0.6):
    out = np.zeros(n_of(seconds))
    for k in range(count):
        at = start + spread * (r.random() ** 1.5)
        g = glass(r, 0.3, pitch=r.uniform(2500, 6500), ring=r.uniform(0.05, 0.2))
        place(out, g * r.uniform(0.1, 0.7) * (1 - 0.6 * (at - start) / spread), at)
    return out


def splash(r, seconds, size=1.0):
    """Water thrown or dropped: a burst of hiss and a crowd of bubbles."""
    hiss = bandpass(pink(r, seconds), 300, 6000) * decay(seconds, 0.35 * size, 0.004)
    drops = bubbles(r, seconds, rate=140 / max(seconds, 0.1), fmin=350, fmax=2200, size=0.015)
    drops *= decay(seconds, 0.6 * size, 0.0)
    return hiss + 0.8 * drops


def pour(r, seconds, env=None, fmin=300.0, fmax=1500.0):
    """Liquid running into liquid: steady bubbles over a hiss."""
    x = 0.7 * stream(r, seconds, 350, 3500) + bubbles(r, seconds, rate=60, fmin=fmin, fmax=fmax, size=0.012)
    return x * (env if env is not None else 1.0)


def fire(r, seconds, size=1.0, crackles=25.0):
    body = roar(r, seconds, low=70.0, high=700.0 * size, flicker=2.5)
    return body + 0.5 * crackle(r, seconds, rate=crackles) + 0.15 * bandpass(pink(r, seconds), 1500, 5000)


def magic(r, seconds, root=293.66, env=None, glide=None, bright=1.0, sparkle=8.0):
    """A spell: soft partials over a D-minor root, beating slowly, with sparkles above."""
    body = shimmer(r, seconds, root, spread=(1, 1.5, 2, 3, 4, 6), beat=2.5, env=env, glide=glide)
    sp = sparkles(r, seconds, sparkle * seconds, fmin=2500 * bright, fmax=8000, length=0.07, env=env)
    sp *= env if env is not None else 1.0
    return body + 0.35 * sp


def air(r, seconds, lo=200.0, hi=2500.0, env=None):
    """Moving air: filtered pink noise."""
    x = bandpass(pink(r, seconds), lo, hi)
    return x * (env if env is not None else 1.0)
