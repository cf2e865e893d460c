"""The basement: the bow and the chandelier, the gears and the bear trap, the cannon, the anvil,
the coals, the oil lamp and the dragon doors."""

import numpy as np

from dsp import (add, bandpass, brown, crackle, curve, decay, highpass, lowpass, mix, n_of, pink,
                 place, rng, room, smooth_random, soften, times, tone, white, whoosh, bubbles,
                 resonators)
from materials import (D_MINOR, bronze, chain, drag, fire, iron, iron_bar, iron_creak, magic,
                       rubble, stone, wood, wood_creak)
from registry import sound
from cells import cogs


@sound("bowshoot")
def bowshoot(name):
    """The arrow leaves the bow: the string's low twang and the arrow hissing away."""
    r = rng(name)
    t = times(0.5)
    twang = np.sin(2 * np.pi * np.cumsum(110 + 40 * np.exp(-t / 0.03)) / 44100) * decay(0.5, 0.35, 0.001)
    twang += 0.3 * np.sin(2 * np.pi * np.cumsum(330 + 80 * np.exp(-t / 0.03)) / 44100) * decay(0.5, 0.2, 0.001)
    x = mix(0.8, (twang, 0), (wood(r, 0.2, body=300, t60=0.04), 0, 0.5), (whoosh(r, 0.4, 800, 5000, peak_at=0.25), 0.02, 0.5))
    return room(x, "hall")


@sound("basementchandelier")
def basementchandelier(name):
    """The shot chain gives and the basement chandelier comes down in a run of chain, crashing on
    the flagstones."""
    r = rng(name)
    x = mix(2.6, (chain(r, 0.5, links=18, spread=0.4, pitch=1300), 0, 0.6),
            (iron(r, 1.4, size=2.0, ring=0.8), 0.45, 1.2), (stone(r, 0.8, weight=1.8), 0.45, 0.9),
            (chain(r, 1.0, links=14, spread=0.6, pitch=1500), 0.5, 0.5),
            (rubble(r, 1.2, count=10, start=0.0, spread=0.7, size=0.5), 0.5, 0.5))
    return room(x, "vault")


@sound("spellreveal")
def spellreveal(name):
    """The pedestal's seal breaks (two seconds of flare and flash): a bright burst on D that
    opens out into a wide, glittering chord."""
    r = rng(name)
    length = 3.0
    env = curve(length, [(0, 0.9), (0.08, 1.0), (0.6, 0.7), (2.0, 0.5), (length, 0)])
    burst = highpass(pink(r, 0.5), 2000) * decay(0.5, 0.4, 0.002)
    x = add(magic(r, length, root=293.66, env=env, sparkle=25, bright=1.3),
            0.5 * magic(r, length, root=440.0, env=env, sparkle=0), 0.3 * burst)
    return room(x, "vault")


@sound("electric")
def electric(name):
    """Arcs jump across the door symbols (and the oil lamp's circuit) for a second: a buzzing
    crackle at the mains of a magic that has no mains."""
    r = rng(name)
    length = 1.3
    env = curve(length, [(0, 0), (0.02, 1), (0.9, 0.9), (1.05, 0.2), (length, 0)])
    t = times(length)
    hum = np.sign(np.sin(2 * np.pi * 98 * t)) * 0.3
    hum = lowpass(hum, 3000) * np.abs(smooth_random(r, length, 20, 0.6))
    zaps = crackle(r, length, rate=120, bright=2.5)
    x = add(hum, 0.8 * zaps) * env
    return room(x, "hall")


@sound("gearsloop", kind="bed", loop=4.0, cross=0.3, warm=0.3, level=2)
def gearsloop(name):
    """The basement's great gears, turning as long as nothing stops them: two wheels, one ticking
    twice as fast as the other, over a grinding axle."""
    r = rng(name)
    total = 4.6
    x = add(cogs(r, total, tick_rate=4.0, pitch=0.7), 0.5 * cogs(rng(name, 1), total, tick_rate=8.0, pitch=1.1))
    return room(x, "hall", tail=0)


@sound("gearstop")
def gearstop(name):
    """The bear trap jammed into the gears: they grind, bite on the iron, and stop dead."""
    r = rng(name)
    slowing = cogs(r, 0.7, tick_rate=8.0, pitch=0.8) * curve(0.7, [(0, 1), (0.6, 0.8), (0.7, 0)])
    x = mix(1.8, (slowing, 0), (iron_creak(r, 0.4, 250, 120), 0.4, 0.6), (iron(r, 1.0, size=1.8, ring=0.5), 0.75, 1.2),
            (wood(r, 0.4, body=90, t60=0.15), 0.75, 0.8))
    return room(x, "hall")


@sound("beartrap")
def beartrap(name):
    """The trap's jaws snap shut (its clip runs 0.5 s): the spring lets go and the iron teeth
    clash."""
    r = rng(name)
    x = mix(1.1, (iron_creak(r, 0.08, 400, 600), 0, 0.4), (iron(r, 0.8, size=1.1, ring=0.5), 0.06, 1.2),
            (iron_bar(r, 0.5, 900, ring=0.3), 0.065, 0.6), (stone(r, 0.3, weight=1.0, grit_amount=0.3), 0.07, 0.5))
    return room(x, "hall")


@sound("cannonball")
def cannonball(name):
    """A heavy iron ball set down: it rolls a little on iron and settles with a dull clunk."""
    r = rng(name)
    length = 1.0
    roll = lowpass(brown(r, 0.5), 400) * np.abs(smooth_random(r, 0.5, 30, 0.5)) * curve(0.5, [(0, 0), (0.05, 1), (0.5, 0)])
    x = mix(length, (iron(r, 0.6, size=2.2, ring=0.25, strike=0.003), 0), (roll, 0.02, 0.6),
            (iron(r, 0.5, size=2.4, ring=0.2, strike=0.003), 0.5, 0.7))
    return room(x, "hall")


@sound("metalplaced")
def metalplaced(name):
    """Iron fitted into place (a wheel on its axle; and spikes springing out of the floor): a
    short scrape and a solid clank."""
    r = rng(name)
    scrape = bandpass(white(r, 0.15), 2000, 7000) * curve(0.15, [(0, 0), (0.03, 1), (0.15, 0)])
    x = mix(1.0, (lowpass(scrape, 6000), 0, 0.12), (iron(r, 0.8, size=1.4, ring=0.45), 0.12), (iron_bar(r, 0.4, 1100, ring=0.2), 0.13, 0.5))
    return room(x, "hall")


@sound("cannonturn")
def cannonturn(name):
    """A heavy mechanism hauled round a step (the cannon on its carriage, a crank, a hatch): wooden
    wheels creak and iron fittings knock."""
    r = rng(name)
    length = 0.8
    x = mix(1.0, (wood_creak(r, 0.5, 70, 95), 0, 0.8), (drag(r, 0.5, centre=200, env=curve(0.5, [(0, 0), (0.1, 1), (0.5, 0)])), 0, 0.5),
            (iron(r, 0.4, size=1.5, ring=0.2), 0.5, 0.7), (wood(r, 0.3, body=110, t60=0.1), 0.5, 0.6))
    return room(x, "hall")


@sound("anvilhit", level=1)
def anvilhit(name):
    """The pickaxe on the anvil: a hard, bright strike and the anvil's long ring."""
    r = rng(name)
    ring = add(iron_bar(r, 1.4, 1240, ring=1.0), 0.6 * iron_bar(r, 1.4, 1870, ring=0.8))
    x = mix(1.5, (ring, 0), (iron(r, 0.5, size=0.8, ring=0.2), 0, 0.7),
            (highpass(white(r, 0.01), 3000) * decay(0.01, 0.006, 0), 0, 0.6))
    return room(x, "hall")


@sound("drip", level=-5)
def drip(name):
    """A drop of oil falls into the lamp: one round plip and its echo."""
    r = rng(name)
    t = times(0.12)
    plip = np.sin(2 * np.pi * np.cumsum(900 + 900 * t / 0.12) / 44100) * decay(0.12, 0.06, 0.001)
    return room(mix(0.2, (plip, 0), (wood(r, 0.05, body=500, t60=0.01), 0, 0.2)), "hall")


@sound("torch")
def torch(name):
    """A torch, a lamp or a hearth catches: the soft thump of flame taking, then crackle."""
    r = rng(name)
    length = 1.6
    whoomp = lowpass(brown(r, 0.5), 500) * curve(0.5, [(0, 0), (0.05, 1), (0.5, 0)])
    flame = fire(r, length, size=0.9, crackles=30) * curve(length, [(0, 0), (0.1, 1), (1.0, 0.7), (length, 0)])
    return room(mix(length, (whoomp, 0, 1.0), (whoosh(r, 0.4, 300, 2500, peak_at=0.3), 0, 0.5), (flame, 0.05, 0.7)), "hall")


@sound("dragonmove")
def dragonmove(name):
    """The dragon carving's stones shift to a new formation: a rumble and two stone blocks
    sliding into their seats."""
    r = rng(name)
    x = mix(1.1, (drag(r, 0.6, centre=220, env=curve(0.6, [(0, 0), (0.1, 1), (0.55, 0.8), (0.6, 0)])), 0),
            (drag(r, 0.4, centre=400, env=curve(0.4, [(0, 0), (0.1, 1), (0.4, 0)])), 0.2, 0.5),
            (stone(r, 0.4, weight=1.4, grit_amount=0.3), 0.6, 0.7))
    return room(x, "hall")


@sound("mechbutton", level=-3)
def mechbutton(name):
    """A stone button pressed in: a short grate and a click behind the wall."""
    r = rng(name)
    x = mix(0.35, (stone(r, 0.25, weight=0.5, grit_amount=0.4, grit_time=0.04), 0), (iron_bar(r, 0.15, 2000, 0.04), 0.05, 0.5))
    return room(x, "hall", wet=0.15)


@sound("magichover", level=-3)
def magichover(name):
    """A hand hovers over an eye stone: a breathy shimmer that leans up and away."""
    r = rng(name)
    length = 1.2
    env = curve(length, [(0, 0.2), (0.3, 1), (length, 0)])
    x = add(magic(r, length, root=349.23, env=env, glide=curve(length, [(0, 1.0), (length, 1.06)]), sparkle=5),
            0.4 * bandpass(pink(r, length), 2000, 7000) * env)
    return room(x, "hall")


@sound("eyemagicactive")
def eyemagicactive(name):
    """An eye stone wakes its neighbour (and a rune steps on): a round pulse on A, beating."""
    r = rng(name)
    length = 1.3
    env = curve(length, [(0, 0.4), (0.1, 1), (0.5, 0.6), (length, 0)])
    t = times(length)
    pulse = 1 + 0.4 * np.sin(2 * np.pi * 6 * t)
    x = magic(r, length, root=220.0, env=env * pulse, sparkle=6)
    return room(add(x, 0.3 * soften(bronze(r, 1.0, pitch=880, ring=0.7), 0.005)), "hall")


@sound("rune2off", level=-2)
def rune2off(name):
    """An eye stone goes dark: a fall of a fourth as the glow sinks."""
    r = rng(name)
    length = 0.8
    env = curve(length, [(0, 0.6), (0.1, 1), (length, 0)])
    x = magic(r, length, root=293.66, env=env, glide=curve(length, [(0, 1.0), (length, 0.75)]), sparkle=2)
    return room(x, "hall")


@sound("door2")
def door2(name):
    """A wooden shutter swung shut by its lever (0.8 s): the lever's click, the creak and the
    closing thump."""
    r = rng(name)
    x = mix(1.2, (iron_bar(r, 0.15, 1500, 0.05), 0, 0.5), (wood_creak(r, 0.6, 90, 130), 0.05, 0.6),
            (wood(r, 0.5, body=120, t60=0.14), 0.78), (iron(r, 0.3, size=1.2, ring=0.15), 0.79, 0.4))
    return room(x, "hall")


@sound("magicshine")
def magicshine(name):
    """Talons in the lock, or the spiral door's runes melting (two seconds of flares): a rising
    glitter that circles and fades."""
    r = rng(name)
    length = 2.6
    env = curve(length, [(0, 0.2), (0.2, 0.8), (1.0, 1.0), (2.0, 0.6), (length, 0)])
    t = times(length)
    swirl = 1 + 0.3 * np.sin(2 * np.pi * 1.0 * t)
    x = magic(r, length, root=587.33, env=env * swirl, glide=curve(length, [(0, 0.94), (2.0, 1.0)]), sparkle=30, bright=1.2)
    return room(x, "hall")
