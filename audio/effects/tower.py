"""The last rooms (the telescope, the graveyard gate, the portal room) and the story's endings:
brass, night, thunder and the staff."""

import numpy as np

from dsp import (add, bandpass, brown, crackle, curve, decay, highpass, lowpass, mix, n_of, pink,
                 place, rng, room, smooth_random, soften, stereo, times, white, whoosh, grit)
from materials import (bronze, chain, fire, glass, iron, iron_bar, magic, shards, stone, wood,
                       wood_creak)
from registry import sound


@sound("skeletonfire")
def skeletonfire(name):
    """Fire catches the dry vines and runs along them over the top of the gate (the broom burns
    out over two seconds)."""
    r = rng(name)
    length = 3.0
    env = curve(length, [(0, 0), (0.15, 0.8), (1.0, 1.0), (2.2, 0.7), (length, 0)])
    catch = lowpass(brown(r, 0.6), 600) * curve(0.6, [(0, 0), (0.05, 1), (0.6, 0)])
    x = mix(length, (catch, 0, 0.8), (whoosh(r, 1.2, 300, 3000, peak_at=0.3), 0, 0.6),
            (fire(r, length, size=1.3, crackles=70) * env, 0.05))
    return room(x, "hall")


@sound("vineshay", level=-3)
def vineshay(name):
    """Dry brush laid down (the broom on the vines, a vine fitted): a rustle of twigs and straw."""
    r = rng(name)
    length = 0.7
    env = curve(length, [(0, 0), (0.03, 1), (0.4, 0.6), (length, 0)])
    twigs = grit(r, length, 1800, lo=1200, hi=8000, grain=0.002) * env
    return room(add(twigs, 0.4 * bandpass(pink(r, length), 800, 5000) * env, 0.5 * wood(r, 0.2, body=500, t60=0.03)), "hall", wet=0.15)


@sound("knocker")
def knocker(name):
    """The iron ring knocked twice on the door (the clip swings twice, 0.67 s a swing): two heavy
    knocks booming into the room beyond."""
    r = rng(name)

    def knock_once():
        return add(iron(r, 0.6, size=1.4, ring=0.3), wood(r, 0.6, body=85, t60=0.2))

    x = mix(1.8, (knock_once(), 0.27), (knock_once(), 0.93, 0.9))
    return room(x, "vault", wet=0.35)


@sound("wheelturn", level=-2)
def wheelturn(name):
    """A brass wheel on the telescope turned a notch: a fine ratchet and a soft ring."""
    r = rng(name)
    x = np.zeros(n_of(0.6))
    for k in range(5):
        place(x, iron_bar(r, 0.08, 2800 + 60 * k, ring=0.03), 0.05 * k, 0.5)
    place(x, bronze(r, 0.5, pitch=1760, ring=0.3), 0.25, 0.25)
    return room(x, "close")


@sound("whip")
def whip(name):
    """The whip cracks round the lever: the lash whistles and snaps."""
    r = rng(name)
    lash = whoosh(r, 0.3, 500, 5000, peak_at=0.85)
    snap = highpass(white(r, 0.015), 1500) * decay(0.015, 0.01, 0)
    return room(mix(0.6, (lash, 0, 0.6), (snap, 0.27, 1.2), (wood(r, 0.2, body=600, t60=0.03), 0.27, 0.3)), "hall")


def thunder(r, length, crack_at, weight):
    """Thunder overhead: the crack of the bolt and its roll among the towers."""
    crack = highpass(white(r, 0.2), 800) * decay(0.2, 0.15, 0.002)
    roll = lowpass(brown(r, length), 400 / weight) * np.abs(smooth_random(r, length, 6, 0.7))
    roll *= curve(length, [(0, 0), (crack_at + 0.05, 1), (length * 0.6, 0.6), (length, 0)])
    return mix(length, (crack, crack_at, 0.8), (roll, 0, 1.2))


@sound("thunder1", level=1)
def thunder1(name):
    """A close bolt: a sharp crack at once, then a short roll."""
    r = rng(name)
    return room(thunder(r, 1.8, 0.0, 1.0), "vault", wet=0.3)


@sound("thunder2", level=1)
def thunder2(name):
    """A heavier bolt: a crack with a deeper, longer roll behind it."""
    r = rng(name)
    return room(thunder(r, 2.6, 0.01, 1.6), "vault", wet=0.35)


@sound("staffshimmer")
def staffshimmer(name):
    """The staff freed from its case: a long, wide shimmer on D with a high glitter."""
    r = rng(name)
    length = 3.0
    env = curve(length, [(0, 0.2), (0.4, 1), (2.0, 0.7), (length, 0)])
    x = add(magic(r, length, root=293.66, env=env, sparkle=25, bright=1.4),
            0.6 * magic(r, length, root=440.0, env=env, sparkle=0))
    return room(x, "vault")


@sound("portalactive", kind="bed", loop=6.0, cross=1.0, warm=0.5, level=2)
def portalactive(name):
    """The open portal, for as long as it stays open: a low hum in D breathing under a swirl of
    air."""
    r = rng(name)
    total = 7.5
    t = times(total)
    hum = magic(r, total, root=73.42, sparkle=2)
    swirl = bandpass(pink(r, total), 250, 2500) * (1 + 0.5 * np.sin(2 * np.pi * t / 3.0))
    return stereo(room(add(hum, 0.5 * swirl), "vault", tail=0), 0.5, r)


@sound("battle", kind="bed", loop=10.0, cross=1.0, warm=0.5, level=1)
def battle(name):
    """The great battle, far off across the fields: war drums, a roar of voices, and steel on
    steel carried on the wind."""
    r = rng(name)
    total = 11.5
    crowd = bandpass(pink(r, total), 200, 1500) * np.abs(smooth_random(r, total, 0.8, 0.5))
    drums = np.zeros(n_of(total))
    beat = 0.0
    while beat < total:
        d = lowpass(add(wood(r, 0.4, body=55, t60=0.2), 0.5 * brown(r, 0.4) * decay(0.4, 0.2)), 400)
        place(drums, d, beat, 1.0 if int(beat / 0.5) % 4 == 0 else 0.6)
        beat += 0.5
    clash = np.zeros(n_of(total))
    for k in range(int(total * 3)):
        place(clash, iron(r, 0.4, size=r.uniform(0.6, 1.0), ring=0.2) * r.uniform(0.1, 0.5), r.uniform(0, total - 0.4))
    x = add(0.8 * crowd, 0.7 * drums, 0.35 * lowpass(clash, 4000))
    return stereo(room(lowpass(x, 5000), "vault", wet=0.5, tail=0), 0.7, r)


@sound("woosh1")
def woosh1(name):
    """A flare flies across the ending picture in two seconds: rising air that peaks as it
    passes and trails away."""
    r = rng(name)
    return room(add(whoosh(r, 2.0, 300, 4000, peak_at=0.55),
                    0.2 * magic(r, 2.0, root=587.33, env=curve(2.0, [(0, 0), (1.1, 1), (2.0, 0)]), sparkle=12)), "hall")


@sound("woosh2")
def woosh2(name):
    """The third flare, lower and slower, sweeping the other way."""
    r = rng(name)
    return room(add(whoosh(r, 2.0, 200, 2500, peak_at=0.45),
                    0.2 * magic(r, 2.0, root=440.0, env=curve(2.0, [(0, 0), (0.9, 1), (2.0, 0)]), sparkle=8)), "hall")


@sound("shatter", level=2)
def shatter(name):
    """The staff breaks in a white flash: a burst of light and crystal flying apart, and the
    magic draining out of it."""
    r = rng(name)
    length = 3.0
    burst = highpass(white(r, 0.3), 1000) * decay(0.3, 0.2, 0.001)
    drain = magic(r, length, root=587.33, env=curve(length, [(0, 1), (length, 0)]),
                  glide=curve(length, [(0, 1.0), (length, 0.5)]), sparkle=20)
    x = mix(length, (burst, 0, 0.8), (glass(r, 1.0, pitch=1760, ring=0.4), 0, 0.9),
            (shards(r, 2.0, count=60, start=0.02, spread=1.4), 0), (drain, 0.05, 0.6),
            (lowpass(brown(r, 1.5), 150) * decay(1.5, 1.0, 0.003), 0, 0.8))
    return room(x, "vault")
