"""The tree room and the shield room: overgrown stone, rope, the axe, the chandelier, runes and
shields that turn."""

import numpy as np

from dsp import (add, bandpass, brown, curve, decay, highpass, lowpass, mix, n_of, pink, place,
                 rng, room, soften, times, tone, white, whoosh)
from materials import (D_MINOR, bronze, chain, drag, glass, iron, iron_bar, iron_creak, magic,
                       rubble, shards, stone, wood, wood_creak)
from registry import sound


@sound("metalpothit")
def metalpothit(name):
    """The spear strikes the cauldron off the ledge: a clang, and the pot's second clang as it
    lands and rolls."""
    r = rng(name)
    x = mix(2.2, (iron(r, 1.2, size=1.8, ring=0.9), 0), (iron(r, 1.0, size=1.9, ring=0.6), 1.0, 0.9),
            (iron(r, 0.4, size=1.7, ring=0.3), 1.25, 0.4), (stone(r, 0.4, weight=1.2, grit_amount=0.3), 1.0, 0.6))
    return room(x, "hall")


@sound("runeactive2")
def runeactive2(name):
    """A rune lights (and a stone cage opens by magic): a bright chime on A over a soft swell."""
    r = rng(name)
    length = 1.8
    env = curve(length, [(0, 0.2), (0.3, 1.0), (length, 0)])
    chime = add(bronze(r, 1.6, pitch=880.0, ring=1.2), 0.5 * bronze(r, 1.6, pitch=1318.5, ring=1.0))
    return room(add(0.8 * magic(r, length, root=220.0, env=env, sparkle=10), 0.5 * soften(chime, 0.01)), "hall")


@sound("chandelierfall")
def chandelierfall(name):
    """The cut rope lets the iron chandelier drop: a rush of air, the crash of iron on stone, its
    arms rattling and a candle-cup rolling away."""
    r = rng(name)
    fall = whoosh(r, 0.6, 200, 1500, peak_at=0.8)
    x = mix(2.6, (fall, 0, 0.5), (iron(r, 1.2, size=1.6, ring=0.6), 0.55, 1.2),
            (stone(r, 0.8, weight=1.6), 0.55, 0.8),
            (chain(r, 1.2, links=20, spread=0.8, pitch=1600), 0.6, 0.6),
            (iron(r, 0.5, size=0.6, ring=0.3), 1.2, 0.3), (iron(r, 0.5, size=0.6, ring=0.3), 1.5, 0.2))
    return room(x, "hall")


def fibres(r, seconds, env):
    """Rope taking strain: creaking hemp."""
    return wood_creak(r, seconds, 180, 240, env=env) * 0.5 + bandpass(pink(r, seconds), 800, 4000) * env * 0.3


@sound("rope", level=-2)
def rope(name):
    """A rope pulled taut, or tied on: hemp creaks under strain and goes slack with a swish."""
    r = rng(name)
    length = 0.9
    x = mix(length, (fibres(r, 0.6, curve(0.6, [(0, 0), (0.1, 1), (0.5, 1), (0.6, 0)])), 0),
            (whoosh(r, 0.3, 400, 2500, peak_at=0.4), 0.55, 0.5))
    return room(x, "hall", wet=0.15)


@sound("treechop")
def treechop(name):
    """The axe bites into the tree twice: two dull chops and a chip of wood falling."""
    r = rng(name)

    def chop(k):
        return add(wood(r, 0.4, body=95 + 10 * k, t60=0.1), 0.4 * highpass(white(r, 0.02), 1500) * decay(0.02, 0.015, 0))

    x = mix(1.3, (chop(0), 0), (chop(1), 0.5, 0.9), (wood(r, 0.2, body=600, t60=0.03), 0.85, 0.3))
    return room(x, "hall")


@sound("picklock", level=-4)
def picklock(name):
    """The quill worked into a small lock: fine scratching and three tiny clicks."""
    r = rng(name)
    scratch = bandpass(white(r, 0.4), 3000, 9000) * curve(0.4, [(0, 0), (0.05, 0.5), (0.35, 0.5), (0.4, 0)])
    x = mix(0.5, (lowpass(scratch, 6000), 0, 0.06), (iron_bar(r, 0.12, 3100, 0.05), 0.1, 0.6),
            (iron_bar(r, 0.12, 2900, 0.05), 0.22, 0.6), (iron_bar(r, 0.15, 2700, 0.07), 0.34, 0.9))
    return room(x, "close")


@sound("birdboxunlock")
def birdboxunlock(name):
    """A small box's mechanism lets go (and a star-shaped dial turns a notch): a spring click, a
    little brass chime and the lid lifting."""
    r = rng(name)
    x = mix(1.0, (iron_bar(r, 0.15, 2500, 0.05), 0, 0.6), (bronze(r, 0.8, pitch=1174.7, ring=0.6), 0.04, 0.4),
            (wood_creak(r, 0.3, 240, 320), 0.1, 0.35), (wood(r, 0.2, body=340, t60=0.04), 0.42, 0.5))
    return room(x, "close")


@sound("treelever")
def treelever(name):
    """A wooden lever on an iron pin thrown over: the shaft creaks and knocks against its stop."""
    r = rng(name)
    x = mix(0.8, (wood_creak(r, 0.3, 120, 170), 0, 0.6), (wood(r, 0.4, body=150, t60=0.1), 0.3),
            (iron_bar(r, 0.2, 1200, 0.08), 0.3, 0.4))
    return room(x, "hall")


@sound("rune", level=-1)
def rune(name):
    """A symbol switched on: a soft ping on D that rises into a glow."""
    r = rng(name)
    length = 1.1
    env = curve(length, [(0, 0.3), (0.2, 1.0), (length, 0)])
    ping = bronze(r, 1.0, pitch=587.3, ring=0.8)
    glow = magic(r, length, root=293.66, env=env, glide=curve(length, [(0, 0.9), (0.3, 1.0), (length, 1.0)]), sparkle=6)
    return room(add(0.5 * soften(ping, 0.005), 0.7 * glow), "hall")


@sound("runereverse", level=-2)
def runereverse(name):
    """A symbol switched off: the glow drains away downward, the ping heard backwards."""
    r = rng(name)
    length = 0.9
    env = curve(length, [(0, 0.0), (0.4, 1.0), (0.6, 0.5), (length, 0)])
    glow = magic(r, length, root=293.66, env=env, glide=curve(length, [(0, 1.0), (length, 0.8)]), sparkle=2)
    ping = bronze(r, 0.5, pitch=587.3, ring=0.4)[::-1]
    return room(mix(length, (glow, 0, 0.8), (ping, 0.0, 0.3)), "hall")


@sound("tombstoneglow")
def tombstoneglow(name):
    """A tombstone (or the star dial, solved) begins to glow: a deep hum wells up, stone answers,
    and a high bell settles on it."""
    r = rng(name)
    length = 2.8
    env = curve(length, [(0, 0.05), (0.8, 1.0), (2.0, 0.7), (length, 0)])
    hum = tone(73.42, length, (1.0, 0.5, 0.3, 0.15), vibrato=0.002, vib_rate=3) * env
    x = add(0.6 * hum, magic(r, length, root=146.83, env=env, sparkle=6),
            0.3 * soften(bronze(r, 2.0, pitch=1174.7, ring=1.6), 0.01))
    return room(x, "vault")


@sound("shieldturn")
def shieldturn(name):
    """A stone shield turns on its spindle in a second, easing in and out."""
    r = rng(name)
    length = 1.2
    env = curve(length, [(0, 0), (0.25, 0.8), (0.5, 1.0), (0.75, 0.8), (1.0, 0.05), (length, 0)])
    x = add(drag(r, length, centre=300, env=env, roughness=20), 0.3 * iron_creak(r, length, 180, 150, env=env))
    return room(mix(1.5, (x, 0), (stone(r, 0.4, weight=1.0, grit_amount=0.2), 1.0, 0.4)), "hall")


@sound("shieldslide", level=-1)
def shieldslide(name):
    """A marker, a tile or a key place slides in its groove (400 ms) and stops."""
    r = rng(name)
    env = curve(0.42, [(0, 0), (0.03, 1), (0.38, 0.8), (0.42, 0)])
    x = mix(0.7, (drag(r, 0.42, centre=550, env=env, roughness=25), 0),
            (stone(r, 0.3, weight=0.6, grit_amount=0.2, grit_time=0.05), 0.4, 0.7))
    return room(x, "hall", wet=0.2)


@sound("mechend")
def mechend(name):
    """The switch thrown to the other mode: a lever clunk and a catch engaging behind the wall."""
    r = rng(name)
    x = mix(0.7, (iron(r, 0.4, size=1.2, ring=0.25), 0), (wood(r, 0.3, body=130), 0, 0.7),
            (iron_bar(r, 0.2, 1700, 0.06), 0.12, 0.5))
    return room(x, "hall")


@sound("mechrattle", level=-2)
def mechrattle(name):
    """Loose iron rattles in its housing (and the ring hung on the knocker)."""
    r = rng(name)
    return room(chain(r, 0.7, links=16, spread=0.5, pitch=1900), "hall", wet=0.2)
