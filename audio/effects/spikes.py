"""The spike room, the drain and the catapult; the stairs, the statue, the pit and the chest."""

import numpy as np

from dsp import (add, bandpass, brown, curve, decay, grit, highpass, lowpass, mix, n_of, pink,
                 place, rng, room, smooth_random, soften, stereo, times, tone, white, whoosh,
                 bubbles, stream)
from materials import (D_MINOR, bronze, chain, drag, glass, iron, iron_bar, iron_creak, magic,
                       pour, rubble, splash, stone, wood, wood_creak)
from registry import sound
from cells import splinters


@sound("catapulthit", level=2)
def catapulthit(name):
    """The catapult's stone smashes the boulder: a huge crack, then the fragments fly and fall as the
    smoke and fragments show (200 and 400 ms)."""
    r = rng(name)
    crack = highpass(white(r, 0.06), 500) * decay(0.06, 0.05, 0.0005)
    x = mix(3.0, (crack, 0, 1.0), (stone(r, 1.2, weight=3.0, grit_time=0.5), 0, 1.3),
            (rubble(r, 3.0, count=40, start=0.25, spread=1.8, size=1.2), 0),
            (lowpass(brown(r, 1.5), 200) * decay(1.5, 1.2, 0.005), 0, 0.8))
    return room(x, "vault")


@sound("catapultlaunch")
def catapultlaunch(name):
    """The catapult let go (its arm springs forward in under half a second): the trigger, the
    arm's whoosh, and the thwack of wood on the stop beam."""
    r = rng(name)
    x = mix(1.3, (iron_bar(r, 0.2, 1400, 0.06), 0, 0.6), (whoosh(r, 0.45, 200, 2500, peak_at=0.7), 0.02, 0.9),
            (wood(r, 0.6, body=85, t60=0.2), 0.42, 1.3), (wood_creak(r, 0.3, 60, 40), 0.45, 0.4))
    return room(x, "hall")


@sound("wheelattach")
def wheelattach(name):
    """A wooden wheel pushed onto its iron axle: a slide and a knock home."""
    r = rng(name)
    x = mix(0.8, (drag(r, 0.25, centre=700, env=curve(0.25, [(0, 0), (0.05, 1), (0.25, 0)])), 0, 0.4),
            (wood(r, 0.4, body=160, t60=0.1), 0.22), (iron_bar(r, 0.3, 1000, 0.1), 0.23, 0.5))
    return room(x, "hall")


@sound("boulderpush", level=1)
def boulderpush(name):
    """The boulder shoved off the ledge: it grinds, tips and rolls away heavily."""
    r = rng(name)
    length = 2.2
    env = curve(length, [(0, 0), (0.15, 0.7), (0.5, 1.0), (1.6, 0.8), (length, 0)])
    t = times(length)
    bumps = 1 + 0.5 * np.abs(np.sin(2 * np.pi * np.cumsum(np.linspace(2, 4, len(t))) / 44100))
    roll = lowpass(brown(r, length), 250) * env * bumps
    x = add(roll, 0.6 * drag(r, length, centre=200, env=env), 0.3 * grit(r, length, 600, lo=400, hi=3000) * env)
    return room(x, "vault")


@sound("clothtear", level=-2)
def clothtear(name):
    """The knife cuts the banner: a quick rip of heavy cloth."""
    r = rng(name)
    length = 0.5
    env = curve(length, [(0, 0), (0.02, 1), (0.3, 0.8), (length, 0)])
    rip = grit(r, length, curve(length, [(0, 3000), (0.4, 800)]), lo=600, hi=6000, grain=0.003) * env
    return room(add(rip, 0.4 * bandpass(pink(r, length), 400, 3000) * env), "hall", wet=0.15)


@sound("ladder")
def ladder(name):
    """Climbing the ladder, through the fade and on into the ledge scene: four rungs, each a
    creak and a step, a little higher each time."""
    r = rng(name)
    x = np.zeros(n_of(2.4))
    for k in range(4):
        at = 0.05 + 0.5 * k
        place(x, wood(r, 0.35, body=150 + 10 * k, t60=0.09), at, 0.8)
        place(x, wood_creak(r, 0.25, 140 + 15 * k, 180 + 15 * k), at + 0.04, 0.4)
        place(x, bandpass(pink(r, 0.1), 300, 2000) * decay(0.1, 0.06), at, 0.3)
    return room(x, "hall")


@sound("woodplaced")
def woodplaced(name):
    """Timber set down (firewood on the hearth, the ladder against the wall): a clatter of two
    knocks and a settle."""
    r = rng(name)
    x = mix(0.8, (wood(r, 0.4, body=140, t60=0.1), 0), (wood(r, 0.3, body=210, t60=0.07), 0.07, 0.7),
            (wood(r, 0.2, body=300, t60=0.05), 0.17, 0.3))
    return room(x, "hall")


@sound("saw")
def saw(name):
    """One stroke of the saw through an iron bar, out and back (400 ms each way)."""
    r = rng(name)
    length = 0.85
    out_back = curve(length, [(0, 0), (0.05, 1), (0.35, 0.9), (0.42, 0.2), (0.47, 0.9), (0.78, 1), (length, 0)])
    teeth = np.abs(np.sin(2 * np.pi * 55 * times(length))) ** 4
    rasp = bandpass(white(r, length), 2500, 8000) * (0.4 + 0.6 * teeth)
    ring = iron_bar(r, length, 1900, ring=0.3) * 0.1
    return room(add(rasp * out_back, ring), "close")


@sound("throwingstar")
def throwingstar(name):
    """The throwing star spins off the hand: a whirring hiss that flies away and bites into the
    cask."""
    r = rng(name)
    length = 0.9
    t = times(0.7)
    whirr = bandpass(white(r, 0.7), 1500, 6000) * (0.5 + 0.5 * np.sin(2 * np.pi * 28 * t)) * curve(0.7, [(0, 0), (0.05, 1), (0.7, 0.3)])
    return room(mix(length, (whirr, 0, 0.7), (wood(r, 0.2, body=400, t60=0.04), 0.68, 0.5),
                    (iron_bar(r, 0.2, 2600, 0.1), 0.68, 0.3)), "hall")


@sound("drain", kind="bed", loop=6.0, cross=0.8, warm=0.5, level=1)
def drain(name):
    """Water from the broken cask running away down the drain, as long as the room shows: a
    gurgle in the pipe and a trickle over the grate."""
    r = rng(name)
    total = 7.3
    gurgle = bubbles(r, total, rate=25, fmin=150, fmax=500, rise=0.8, size=0.04)
    trickle = stream(r, total, 600, 5000)
    drops = bubbles(r, total, rate=60, fmin=800, fmax=2500, size=0.01)
    return stereo(room(add(gurgle, 0.6 * trickle, 0.5 * drops), "cell", tail=0), 0.4, r)


@sound("stone")
def stone_lid(name):
    """A stone lid raised on its handle (four steps, 0.53 s): grinding stone and a settle."""
    r = rng(name)
    env = curve(0.6, [(0, 0), (0.05, 1), (0.5, 0.8), (0.6, 0)])
    x = mix(1.0, (drag(r, 0.6, centre=320, env=env), 0), (stone(r, 0.4, weight=1.3, grit_amount=0.3), 0.55, 0.7))
    return room(x, "hall")


@sound("chisel")
def chisel(name):
    """Chiselling the gem out of the lion's eye: three hammer taps on steel against stone."""
    r = rng(name)
    x = np.zeros(n_of(1.0))
    for k, at in enumerate((0.0, 0.28, 0.52)):
        tap = add(iron_bar(r, 0.3, 2200 + 80 * k, ring=0.15), stone(r, 0.2, weight=0.4, grit_amount=0.8, grit_time=0.05))
        place(x, tap, at, 0.8 + 0.1 * k)
    return room(x, "close")


@sound("stoneshort", level=-1)
def stoneshort(name):
    """A short turn of stone on stone (a ring turned, a base opening)."""
    r = rng(name)
    env = curve(0.35, [(0, 0), (0.03, 1), (0.3, 0.7), (0.35, 0)])
    return room(mix(0.6, (drag(r, 0.35, centre=420, env=env), 0), (stone(r, 0.3, weight=0.8, grit_amount=0.2), 0.32, 0.5)), "hall")


@sound("shovel")
def shovel(name):
    """A shovel thrust into loose earth and gravel: a scrape of iron and the soil giving way."""
    r = rng(name)
    length = 0.7
    env = curve(length, [(0, 0), (0.03, 1), (0.35, 0.5), (length, 0)])
    soil = add(grit(r, length, 2500, lo=300, hi=4000) * env, 0.4 * lowpass(brown(r, length), 500) * env)
    return room(mix(length, (iron_bar(r, 0.3, 1500, 0.1), 0, 0.4), (soil, 0.01)), "cell")


@sound("wash")
def wash(name):
    """A cloth rubbed in the basin: swishes and drips."""
    r = rng(name)
    length = 1.5
    t = times(length)
    strokes = np.clip(np.sin(2 * np.pi * 2.2 * t), 0, 1)
    x = add(stream(r, length, 300, 4000) * strokes, 0.7 * bubbles(r, length, rate=40, fmin=400, fmax=1800, size=0.012) * strokes,
            0.5 * splash(r, 0.6, size=0.5))
    return room(x * curve(length, [(0, 1), (1.2, 1), (length, 0)]), "close")


@sound("drop", level=-2)
def drop(name):
    """A catch lets go and the nugget drops down the pit: a click, a falling rattle off the walls,
    and a small distant knock."""
    r = rng(name)
    x = mix(1.3, (iron_bar(r, 0.15, 1800, 0.05), 0, 0.6),
            (stone(r, 0.2, weight=0.4, grit_amount=0.5, grit_time=0.03), 0.35, 0.4),
            (stone(r, 0.2, weight=0.4, grit_amount=0.5, grit_time=0.03), 0.6, 0.3),
            (stone(r, 0.3, weight=0.6, grit_amount=0.3), 0.95, 0.3))
    return room(x, "vault", wet=0.4)


@sound("gem")
def gem(name):
    """A gem or crystal set in its socket: a clear, glassy click and a sparkle of light."""
    r = rng(name)
    x = mix(1.2, (glass(r, 0.8, pitch=2637, ring=0.6), 0), (stone(r, 0.2, weight=0.3, grit_amount=0.2), 0, 0.3),
            (magic(r, 1.0, root=587.33, env=curve(1.0, [(0, 0), (0.1, 1), (1.0, 0)]), sparkle=14, bright=1.4), 0.05, 0.4))
    return room(x, "close")


@sound("net", level=-2)
def net(name):
    """A rope net spread out: the swish of mesh through air and its weights pattering down."""
    r = rng(name)
    x = mix(0.9, (whoosh(r, 0.5, 300, 2500, peak_at=0.4), 0), (bandpass(pink(r, 0.4), 500, 3000) * curve(0.4, [(0, 0), (0.1, 1), (0.4, 0)]), 0.1, 0.5),
            (wood(r, 0.2, body=300, t60=0.04), 0.5, 0.4), (wood(r, 0.2, body=330, t60=0.04), 0.58, 0.3))
    return room(x, "close")


@sound("cut", level=-3)
def cut(name):
    """The wax seal pressed into the chest's lock: a soft press and the keyhole's small click."""
    r = rng(name)
    press = lowpass(brown(r, 0.2), 800) * curve(0.2, [(0, 0), (0.05, 1), (0.2, 0)])
    return room(mix(0.5, (press, 0, 0.6), (bandpass(white(r, 0.1), 1000, 5000) * decay(0.1, 0.05), 0.02, 0.3),
                    (iron_bar(r, 0.2, 2400, 0.05), 0.2, 0.6)), "close")


@sound("chest")
def chest(name):
    """The chest opens (a second after the seal): the hasp lifts and the heavy lid creaks up on
    iron hinges, falling back against the wall."""
    r = rng(name)
    x = mix(1.8, (iron(r, 0.3, size=0.9, ring=0.2), 0, 0.6), (iron_creak(r, 0.8, 220, 300), 0.1, 0.5),
            (wood_creak(r, 0.8, 80, 110), 0.1, 0.5), (wood(r, 0.5, body=110, t60=0.14), 0.95))
    return room(x, "hall")


@sound("ropecut", level=-1)
def ropecut(name):
    """A shard saws through a taut rope: fibres give, and the rope whips free."""
    r = rng(name)
    fibres = grit(r, 0.3, 2000, lo=1000, hi=7000, grain=0.002) * curve(0.3, [(0, 0), (0.05, 1), (0.3, 0.6)])
    x = mix(0.8, (fibres, 0), (whoosh(r, 0.35, 500, 3500, peak_at=0.3), 0.28, 0.6), (wood_creak(r, 0.1, 200, 100), 0.28, 0.4))
    return room(x, "hall")


@sound("cagemetaldrop")
def cagemetaldrop(name):
    """The net with the cage lands on the floor: an iron cage clatters down and rocks."""
    r = rng(name)
    x = mix(1.3, (iron(r, 0.8, size=1.3, ring=0.4), 0), (chain(r, 0.6, links=10, spread=0.4, pitch=1700), 0.02, 0.6),
            (iron(r, 0.4, size=1.1, ring=0.25), 0.25, 0.4), (stone(r, 0.3, weight=1.0, grit_amount=0.3), 0, 0.5))
    return room(x, "hall")


@sound("cageopen", level=-1)
def cageopen(name):
    """The bird cage's lock turns in three quick steps (0.27 s) and its door swings."""
    r = rng(name)
    x = mix(0.8, (iron_bar(r, 0.1, 2400, 0.04), 0, 0.6), (iron_bar(r, 0.1, 2550, 0.04), 0.133, 0.6),
            (iron(r, 0.3, size=0.6, ring=0.2), 0.27), (iron_creak(r, 0.3, 600, 750), 0.3, 0.3))
    return room(x, "close")


@sound("smallbox", level=-2)
def smallbox(name):
    """A small box lies open and the crystal in it shows: a wooden tock and a glint."""
    r = rng(name)
    x = mix(0.9, (wood(r, 0.3, body=380, t60=0.05), 0), (glass(r, 0.6, pitch=3136, ring=0.4), 0.05, 0.4),
            (bronze(r, 0.7, pitch=1174.7, ring=0.5), 0.06, 0.2))
    return room(x, "close")
