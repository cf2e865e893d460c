"""The prison cells and the cell hall: damp rubble, iron gates, chains, the dynamite.

Clip times: a clip at rate 8 steps every 133 ms, at rate 10 every 100 ms (the display runs at 30
frames a second and a rate r steps every ceil(30 / r) frames).
"""

import numpy as np

from dsp import (add, bandpass, brown, crackle, curve, decay, fit, grit, highpass, limit, lowpass, mix,
                 n_of, pink, place, rng, room, room_loop, soften, stereo, thud, times, white,
                 smooth_random, bubbles)
from materials import (chain, iron, iron_bar, iron_creak, rubble, shards, glass, splash, stone,
                       wood, air)
from registry import sound


@sound("stonecrack")
def stonecrack(name):
    """A crack opens in the wall: a sharp split, then grit running out of it."""
    r = rng(name)
    split = highpass(white(r, 0.03), 1500) * decay(0.03, 0.02, 0.0005)
    x = mix(0.9, (split, 0, 0.8), (stone(r, 0.5, weight=0.8, grit_time=0.15), 0.004),
            (rubble(r, 0.9, count=10, start=0.06, spread=0.5, size=0.4), 0, 0.7))
    return room(x, "cell")


@sound("stonecrack2")
def stonecrack2(name):
    """The crack widens: a deeper crunch in two stages, and a few stones falling away."""
    r = rng(name)
    x = mix(1.2, (stone(r, 0.6, weight=1.3, grit_time=0.25), 0),
            (stone(r, 0.5, weight=1.0, grit_time=0.2), 0.11, 0.7),
            (rubble(r, 1.2, count=14, start=0.15, spread=0.8, size=0.7), 0, 0.8))
    return room(x, "cell")


@sound("dynamiteplace", level=-3)
def dynamiteplace(name):
    """A paper-wrapped stick set down on stone (and a coin set in a disc): a light knock and
    the rustle of its paper."""
    r = rng(name)
    rustle = bandpass(pink(r, 0.25), 1500, 7000) * curve(0.25, [(0, 0), (0.02, 1), (0.25, 0)])
    x = mix(0.5, (rustle, 0, 0.25), (wood(r, 0.3, body=420, t60=0.05), 0.03),
            (stone(r, 0.3, weight=0.3, grit_amount=0.2, grit_time=0.03), 0.035, 0.4))
    return room(x, "cell")


def fuse(r, seconds):
    """A burning fuse: a sputtering hiss with sparks, growing as it nears the charge."""
    t = times(seconds)
    grow = curve(seconds, [(0, 0.0), (0.05, 0.6), (seconds * 0.6, 0.8), (seconds, 1.0)])
    hiss = bandpass(white(r, seconds), 2500, 9000) * np.abs(smooth_random(r, seconds, 18, 0.6))
    sparks = crackle(r, seconds, rate=60, bright=2.0)
    return (0.5 * hiss + 0.7 * sparks) * grow


@sound("explode", level=3)
def explode(name):
    """The dynamite in the cell wall (and the basement cannon). The fuse is lit as the sound
    starts; the charge goes off 1.9 s later, just as the next scene shows the blast; then the
    rubble comes down and the vault rumbles."""
    r = rng(name)
    bang_at = 1.9
    length = 6.0
    tail = length - bang_at
    t = times(tail)
    boom = np.sin(2 * np.pi * np.cumsum(38 + 60 * np.exp(-t / 0.08)) / 44100) * decay(tail, 1.6, 0.002)
    blast = lowpass(brown(r, tail), 900) * decay(tail, 2.2, 0.001)
    crack = highpass(white(r, 0.12), 600) * decay(0.12, 0.08, 0.0002)
    x = mix(length,
            (fuse(r, bang_at), 0, 0.12),
            (boom, bang_at, 1.2), (blast, bang_at, 1.0), (crack, bang_at, 0.9),
            (rubble(r, tail, count=45, start=0.15, spread=2.0, size=1.2), bang_at, 1.4))
    return limit(room(x, "vault", wet=0.35), 0.9)


@sound("celllocked", level=-2)
def celllocked(name):
    """The cell gate tried: heavy iron bars shake against their frame."""
    r = rng(name)
    x = mix(0.7, (iron(r, 0.6, size=1.6, ring=0.35), 0), (iron(r, 0.6, size=1.5, ring=0.3), 0.12, 0.7),
            (chain(r, 0.4, links=4, pitch=1300), 0.02, 0.3))
    return room(x, "cell")


@sound("gateopen")
def gateopen(name):
    """The iron cell gate swings open (six frames, 0.67 s): the lock lets go, the hinges squeal
    as it swings, and it stops against the wall."""
    r = rng(name)
    swing = iron_creak(r, 0.6, 260, 360, env=curve(0.6, [(0, 0), (0.06, 0.8), (0.4, 1), (0.6, 0)]))
    x = mix(1.1, (iron(r, 0.4, size=1.2, ring=0.3), 0, 0.8), (swing, 0.06, 0.6),
            (iron(r, 0.5, size=1.7, ring=0.45), 0.68, 0.9))
    return room(x, "cell")


@sound("rockbreak")
def rockbreak(name):
    """A thrown stone breaks the window's rotten mortar: a hard hit, a crunch and debris."""
    r = rng(name)
    x = mix(1.3, (stone(r, 0.6, weight=1.1, grit_time=0.3), 0),
            (stone(r, 0.4, weight=0.7), 0.05, 0.6),
            (rubble(r, 1.3, count=22, start=0.08, spread=1.0, size=0.8), 0))
    return room(x, "cell")


@sound("chains")
def chains(name):
    """A wall chain shaken (its clip runs 1.2 s), or a chain laid on the gears."""
    r = rng(name)
    env = curve(1.3, [(0, 1), (0.6, 0.8), (1.2, 0.2), (1.3, 0)])
    x = chain(r, 1.3, links=40, spread=1.1, pitch=1500)
    return room(x * env, "cell")


@sound("chainsbreak")
def chainsbreak(name):
    """The rod levers the chain out of the wall: a strained creak, a snap, and the chain
    slithering to the floor."""
    r = rng(name)
    strain = iron_creak(r, 0.3, 200, 150)
    snap = add(iron_bar(r, 0.5, 900, ring=0.3), highpass(white(r, 0.02), 1500) * decay(0.02, 0.015, 0))
    fall = chain(r, 1.2, links=30, spread=0.7, pitch=1400)
    x = mix(1.6, (strain, 0, 0.5), (snap, 0.3), (fall, 0.36, 0.8),
            (stone(r, 0.4, weight=0.6, grit_amount=0.6), 0.33, 0.5))
    return room(x, "cell")


@sound("lever", level=-1)
def lever(name):
    """An iron lever hauled down: a ratchet of three teeth and a solid stop."""
    r = rng(name)
    x = mix(0.7, (iron_bar(r, 0.12, 1300, 0.05), 0, 0.5), (iron_bar(r, 0.12, 1250, 0.05), 0.07, 0.5),
            (iron_bar(r, 0.12, 1200, 0.05), 0.14, 0.5), (iron(r, 0.5, size=1.3, ring=0.3), 0.22),
            (wood(r, 0.3, body=140), 0.22, 0.6))
    return room(x, "hall", wet=0.2)


def cogs(r, seconds, tick_rate=12.0, pitch=1.0):
    """Big iron cogs turning: a tooth meeting a tooth at each tick, over a low grind."""
    out = np.zeros(n_of(seconds))
    step = 1.0 / tick_rate
    t = 0.0
    while t < seconds:
        tooth = add(iron_bar(r, 0.15, 700 * pitch * r.uniform(0.95, 1.05), ring=0.06), 0.5 * wood(r, 0.1, body=200 * pitch))
        place(out, tooth * r.uniform(0.6, 1.0), t + r.normal(0, 0.004))
        t += step
    grind = bandpass(brown(r, seconds), 80, 500) * np.abs(smooth_random(r, seconds, 8, 0.4)) * 0.6
    return out + grind


@sound("gears")
def gears(name):
    """The chain on the gears: the wheels turn for the clip's 0.9 s, the chain hauling, then a
    catch drops home."""
    r = rng(name)
    turning = cogs(r, 1.0, tick_rate=11) * curve(1.0, [(0, 0), (0.05, 1), (0.85, 1), (1.0, 0)])
    x = mix(1.5, (turning, 0), (chain(r, 0.9, links=10, spread=0.8, pitch=1200), 0.05, 0.4),
            (iron(r, 0.5, size=1.4, ring=0.4), 0.95, 0.8))
    return room(x, "hall")


def brick(r, weight):
    """A loose brick knocked against the wall."""
    return stone(r, 0.6, weight=weight, grit_amount=0.7, grit_time=0.12)


@sound("brickhit1")
def brickhit1(name):
    r = rng(name)
    return room(mix(0.9, (brick(r, 1.0), 0), (rubble(r, 0.9, count=5, start=0.08, spread=0.4, size=0.3), 0)), "cell")


@sound("brickhit2")
def brickhit2(name):
    """The second blow: the brick shifts, scraping out of its place."""
    r = rng(name)
    from materials import drag
    scrape = drag(r, 0.3, centre=500, env=curve(0.3, [(0, 0), (0.05, 1), (0.3, 0)]))
    return room(mix(1.0, (brick(r, 1.2), 0), (scrape, 0.06, 0.5),
                    (rubble(r, 1.0, count=8, start=0.1, spread=0.6, size=0.5), 0)), "cell")


def splinters(r, seconds, count=25, start=0.0, spread=0.5):
    out = np.zeros(n_of(seconds))
    for k in range(count):
        at = start + spread * r.random() ** 1.5
        place(out, wood(r, 0.15, body=r.uniform(300, 900), t60=0.03) * r.uniform(0.2, 0.8), at)
    return out


@sound("cratesmash")
def cratesmash(name):
    """A crate or a cask bursts: boards crack and splinter, and the splinters clatter down."""
    r = rng(name)
    crack = highpass(white(r, 0.05), 800) * decay(0.05, 0.04, 0.0005)
    x = mix(1.4, (crack, 0, 0.8), (wood(r, 0.4, body=120, t60=0.12), 0, 1.2),
            (splinters(r, 1.4, count=30, start=0.02, spread=0.4), 0),
            (splinters(r, 1.4, count=12, start=0.3, spread=0.8), 0, 0.6))
    return room(x, "cell")


@sound("chainlatch", level=-2)
def chainlatch(name):
    """A chain or shackle hooked on: two links clink and the hook seats with a clack."""
    r = rng(name)
    x = mix(0.6, (iron_bar(r, 0.3, 1700, 0.12), 0, 0.6), (iron_bar(r, 0.3, 2100, 0.1), 0.06, 0.5),
            (iron(r, 0.4, size=0.8, ring=0.25), 0.13))
    return room(x, "close")


@sound("rain", kind="bed", loop=10.0, cross=1.0, warm=1.0)
def rain(name):
    """Rain beyond the cell window, for as long as the room shows: a steady wash, drops on the
    sill, the odd drip on stone."""
    r = rng(name)
    total = 12.0
    wash = bandpass(pink(r, total), 500, 8000) * np.abs(smooth_random(r, total, 0.4, 0.15))
    drops = bubbles(r, total, rate=90, fmin=1500, fmax=5000, size=0.004)
    sill = grit(r, total, 400, lo=2000, hi=9000)
    drips = np.zeros(n_of(total))
    for k in range(int(total * 1.2)):
        d = bubbles(rng(name, k), 0.2, rate=5, fmin=500, fmax=900, size=0.02)
        place(drips, d, r.uniform(0, total - 0.2), 0.8)
    x = 0.5 * wash + 0.4 * drops + 0.3 * sill + drips
    x = room(x, "cell", tail=0)
    return stereo(x, 0.6, r)


@sound("bucketwater")
def bucketwater(name):
    """The bucket held out at the window fills with rain and runoff for three seconds."""
    r = rng(name)
    length = 3.0
    env = curve(length, [(0, 0), (0.1, 1), (2.5, 0.8), (3.0, 0)])
    from materials import pour
    # The bucket fills, so the bubbles rise in pitch.
    x = pour(r, length, env=env, fmin=400, fmax=1600)
    place(x, splash(r, 0.6, size=0.6), 0, 0.4)
    tin = iron(r, 0.3, size=0.7, ring=0.2)
    return room(mix(length, (x, 0), (tin, 0, 0.3)), "cell")


@sound("glassbreak")
def glassbreak(name):
    """A pane or a vase breaks: a sharp crack and a shower of shards."""
    r = rng(name)
    crack = highpass(white(r, 0.02), 2000) * decay(0.02, 0.015, 0)
    x = mix(1.5, (crack, 0, 0.9), (glass(r, 0.8, pitch=1900, ring=0.3), 0, 0.8),
            (shards(r, 1.5, count=40, start=0.02, spread=0.9), 0))
    return room(x, "cell")
