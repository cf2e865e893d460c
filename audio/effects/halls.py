"""The knight hall, the coffin room and its fireplace: dressed stone, armour, the stone coffin,
the spirit in the helm."""

import numpy as np

from dsp import (add, bandpass, brown, crackle, curve, decay, fit, highpass, lowpass, mix, n_of,
                 pink, place, rng, room, smooth_random, soften, stereo, times, tone, white,
                 bubbles, grit)
from materials import (drag, fire, glass, iron, iron_bar, iron_creak, magic, pour, rubble, splash,
                       stone, wood, air, bronze, D_MINOR)
from registry import sound


@sound("shieldplaced")
def shieldplaced(name):
    """A shield hung on its bracket (and other heavy metal things set down): the iron rim on the
    hook, then the boss ringing as the shield settles against the stone."""
    r = rng(name)
    x = mix(1.2, (iron(r, 1.0, size=1.3, ring=0.7), 0), (iron(r, 0.6, size=1.0, ring=0.3), 0.09, 0.5),
            (stone(r, 0.3, weight=1.0, grit_amount=0.2), 0.09, 0.4))
    return room(x, "hall")


@sound("swordplaced")
def swordplaced(name):
    """A sword laid in the statue's hands: steel sliding into place, then the blade's long ring."""
    r = rng(name)
    slide = bandpass(white(r, 0.25), 3000, 9000) * curve(0.25, [(0, 0), (0.05, 1), (0.25, 0)])
    blade = add(iron_bar(r, 1.5, 520, ring=1.2), 0.5 * iron_bar(r, 1.5, 1480, ring=0.9))
    return room(mix(1.8, (slide, 0, 0.3), (blade, 0.22), (iron(r, 0.4, size=0.7, ring=0.2), 0.22, 0.5)), "hall")


@sound("spellreveal2")
def spellreveal2(name):
    """Runes wake (the flares run 1.5 s): light gathers from below, swells to a chord on D and
    hangs as the door begins to open."""
    r = rng(name)
    length = 2.4
    env = curve(length, [(0, 0.05), (0.15, 0.4), (1.2, 1.0), (1.6, 0.8), (length, 0)])
    glide = curve(length, [(0, 0.5), (1.2, 1.0), (length, 1.0)])
    x = magic(r, length, root=D_MINOR[0] * 2, env=env, glide=glide, sparkle=14)
    x += 0.5 * magic(r, length, root=220.0, env=env, sparkle=0)
    return room(x, "hall")


def stone_door(r, seconds, stop_at):
    """A heavy stone door grinding on its pivot, and the thud as it stops."""
    env = curve(seconds, [(0, 0), (0.1, 1), (stop_at - 0.1, 0.9), (stop_at, 0.2), (seconds, 0)])
    body = drag(r, seconds, centre=180, env=env, roughness=10)
    rumble = lowpass(brown(r, seconds), 150) * env * 0.8
    return mix(seconds, (body, 0), (rumble, 0), (stone(r, 0.8, weight=2.5, grit_time=0.3), stop_at, 1.1))


@sound("knightdoor")
def knightdoor(name):
    """The hall's great stone doors (and the tree door) grind open over their clip (about 1.1 s)
    and come to rest."""
    r = rng(name)
    x = stone_door(r, 2.0, 1.05)
    return room(x, "vault")


@sound("mechanical")
def mechanical(name):
    """A key turns in a lock, or a dial or button is worked: the wards click over in four steps
    (the key clip's 0.53 s) and the bolt draws back."""
    r = rng(name)
    x = np.zeros(n_of(0.9))
    for k in range(4):
        place(x, iron_bar(r, 0.1, 2300 + 150 * k, ring=0.04), 0.02 + k * 0.133, 0.6)
    place(x, iron(r, 0.35, size=0.8, ring=0.2), 0.56)
    place(x, wood(r, 0.2, body=260), 0.56, 0.5)
    return room(x, "close")


@sound("stonecoffinopen", level=1)
def stonecoffinopen(name):
    """The coffin lid slides aside (thirteen frames, 1.6 s) and drops on its edge."""
    r = rng(name)
    length = 2.6
    env = curve(length, [(0, 0), (0.08, 0.9), (0.8, 1.0), (1.5, 0.7), (1.6, 0.1), (length, 0)])
    x = mix(length, (drag(r, length, centre=260, env=env, roughness=16), 0),
            (lowpass(brown(r, length), 180) * env, 0, 0.6),
            (stone(r, 0.9, weight=2.2, grit_time=0.35), 1.6, 1.2),
            (rubble(r, 1.0, count=8, start=0.0, spread=0.6, size=0.4), 1.62, 0.5))
    return room(x, "vault")


def parchment(r, seconds, env):
    crinkle = grit(r, seconds, 1500, lo=1500, hi=9000, grain=0.002)
    hiss = bandpass(pink(r, seconds), 1200, 8000)
    return (0.6 * crinkle + 0.5 * hiss) * env


@sound("scroll", level=-3)
def scroll(name):
    """A letter or a scroll unrolled: dry parchment crackling open and a soft flap at the end."""
    r = rng(name)
    length = 0.7
    env = curve(length, [(0, 0), (0.03, 1), (0.35, 0.7), (0.5, 0.9), (length, 0)])
    flap = bandpass(pink(r, 0.1), 200, 2000) * decay(0.1, 0.08)
    return room(mix(length, (parchment(r, length, env), 0), (flap, 0.48, 0.8)), "close")


@sound("visor", level=-1)
def visor(name):
    """A helm's visor (or the mask) lifts on its pivots: a short iron squeak and a click home."""
    r = rng(name)
    squeak = iron_creak(r, 0.35, 520, 700)
    return room(mix(0.8, (squeak, 0, 0.7), (iron_bar(r, 0.4, 1500, ring=0.2), 0.4), (iron(r, 0.3, size=0.6, ring=0.15), 0.4, 0.5)), "close")


@sound("flaskfill", level=-2)
def flaskfill(name):
    """Liquid running into a flask, or a cloth or horn dipped: a narrow neck, so the glugs climb
    in pitch as it fills."""
    r = rng(name)
    length = 1.1
    out = np.zeros(n_of(length))
    t = 0.0
    k = 0
    while t < 0.9:
        f = 380 + 500 * t + r.uniform(-30, 30)
        g = tone(np.linspace(f, f * 1.5, n_of(0.05)), 0.05, (1.0,), t60=0.04)
        place(out, soften(g, 0.003) * r.uniform(0.5, 1.0), t)
        t += r.uniform(0.05, 0.09)
        k += 1
    x = add(out, 0.5 * pour(r, length, env=curve(length, [(0, 0), (0.05, 1), (0.9, 0.6), (length, 0)]), fmin=800, fmax=2500))
    x = add(x, 0.3 * glass(r, 0.4, pitch=2100, ring=0.15))
    return room(x, "close")


@sound("lightreveal")
def lightreveal(name):
    """A warm light rises in the helm (and the ring's stone): a soft, slow bloom on an open fifth,
    lower and warmer than the spells, as a spirit stirs."""
    r = rng(name)
    length = 2.6
    env = curve(length, [(0, 0.1), (0.5, 0.7), (1.2, 1.0), (length, 0)])
    body = magic(r, length, root=146.83, env=env, sparkle=4, bright=0.7)
    breath = lowpass(pink(r, length), 700) * env * 0.25
    return room(add(body, breath), "hall")


@sound("fire", kind="bed", loop=8.0, cross=1.0, warm=1.0)
def fire_loop(name):
    """A fire on the hearth or in the forge, for as long as the room shows."""
    r = rng(name)
    x = fire(r, 10.0, size=1.0, crackles=18)
    return stereo(room(x, "close", tail=0), 0.4, r)


@sound("waterpour")
def waterpour(name):
    """A bucket of water emptied out: a gush that runs on for a second and trickles away."""
    r = rng(name)
    length = 1.8
    env = curve(length, [(0, 0), (0.06, 1), (0.9, 0.8), (1.5, 0.2), (length, 0)])
    gush = lowpass(brown(r, length), 700) * env * 0.6
    x = add(pour(r, length, env=env, fmin=200, fmax=1200), gush, 0.8 * splash(r, length, size=1.2))
    return room(x, "cell")


@sound("bubbles", kind="bed", loop=6.0, cross=0.8, warm=0.5)
def bubbles_loop(name):
    """Water on the boil in the cauldron: big slow bubbles, lids of steam, a low simmer."""
    r = rng(name)
    total = 7.3
    big = bubbles(r, total, rate=9, fmin=120, fmax=380, rise=0.6, size=0.05)
    small = bubbles(r, total, rate=40, fmin=400, fmax=1200, size=0.015)
    simmer = bandpass(pink(r, total), 200, 1500) * 0.15
    return room(add(big, 0.5 * small, simmer), "close", tail=0)


@sound("fizz")
def fizz(name):
    """Herbs thrown into the boiling cauldron: a bright fizz that sinks back to a bubble."""
    r = rng(name)
    length = 1.6
    env = curve(length, [(0, 0), (0.03, 1), (0.5, 0.6), (length, 0)])
    x = add(highpass(pink(r, length), 3000) * env * 0.6,
            bubbles(r, length, rate=180, fmin=1500, fmax=5000, size=0.004) * env,
            0.5 * bubbles(r, length, rate=10, fmin=200, fmax=500, size=0.04))
    return room(x, "close")
