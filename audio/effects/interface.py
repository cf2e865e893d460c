"""The ten sounds that live for the whole game: menu taps, confirm and back, the item bar, popups,
the journal and the shared wooden door.

They are heard thousands of times, so they are short and soft, start at once (no run-in), and
share one voice: a small felt-struck bronze bar tuned to D major (D, E, F#, A, B), so that any two
of them heard together agree with each other and with the music.
"""

import numpy as np

from dsp import (bandpass, creak, decay, fit, highpass, knock, lowpass, mix, modes, n_of, pink,
                 place, rng, room, soften, times, tone, white, curve)
from registry import sound

D5, E5, FS5, A5, B5, D6 = 587.33, 659.26, 739.99, 880.0, 987.77, 1174.66


def bar(r, freq, seconds, t60=0.35, brightness=1.0):
    """A felt mallet on a small bronze bar: a warm fundamental, a soft octave and a touch of the
    bar's inharmonic third mode."""
    return modes(
        r, seconds,
        [freq, freq * 2.0, freq * 3.01, freq * 4.1],
        [t60, t60 * 0.55, t60 * 0.3, t60 * 0.18],
        [1.0, 0.28 * brightness, 0.1 * brightness, 0.05 * brightness],
        strike=0.0004, attack=0.003,
    )


def felt(r, seconds=0.03, lo=600, hi=3000):
    """The felt touching the bar: a tiny, dull tick."""
    return bandpass(white(r, seconds), lo, hi) * decay(seconds, 0.012, 0.0005)


@sound("menu", kind="ui")
def menu(name):
    r = rng(name)
    return room(mix(0.32, (bar(r, A5, 0.32, t60=0.22), 0), (felt(r), 0, 0.25)), "soft")


@sound("confirm", kind="ui", level=1.0)
def confirm(name):
    r = rng(name)
    return room(
        mix(0.55, (bar(r, D5, 0.5, t60=0.4), 0), (bar(r, A5, 0.5, t60=0.45), 0.075, 0.9),
            (felt(r), 0, 0.25)),
        "soft",
    )


@sound("back", kind="ui", level=-1.0)
def back(name):
    r = rng(name)
    return room(
        mix(0.42, (bar(r, A5, 0.4, t60=0.25, brightness=0.7), 0),
            (bar(r, E5, 0.4, t60=0.3, brightness=0.6), 0.07, 0.85), (felt(r), 0, 0.2)),
        "soft",
    )


def pouch(r, seconds=0.05):
    """Leather and cloth shifting: the item leaving or going back into the bag."""
    x = bandpass(pink(r, seconds), 900, 5000) * decay(seconds, 0.03, 0.002)
    return x


@sound("itemselect", kind="ui")
def itemselect(name):
    r = rng(name)
    pluck = tone(np.linspace(FS5 * 0.985, FS5, n_of(0.2)), 0.2, (1.0, 0.2, 0.05), t60=0.14)
    return room(mix(0.22, (soften(pluck), 0), (pouch(r), 0, 0.35)), "soft")


@sound("itemdeselect", kind="ui", level=-1.5)
def itemdeselect(name):
    r = rng(name)
    pluck = tone(np.linspace(D5 * 1.01, D5, n_of(0.18)), 0.18, (1.0, 0.12), t60=0.09)
    return room(mix(0.2, (soften(lowpass(pluck, 2500)), 0), (pouch(r), 0, 0.3)), "soft")


@sound("popup", kind="ui", level=-1.0)
def popup(name):
    r = rng(name)
    # A parchment flick, then a soft open fifth that blooms and fades.
    flick = highpass(bandpass(pink(r, 0.06), 1500, 7000) * decay(0.06, 0.04, 0.002), 1200)
    dyad = bar(r, D5, 0.6, t60=0.5, brightness=0.5) + 0.7 * bar(r, A5, 0.6, t60=0.45, brightness=0.4)
    return room(mix(0.62, (flick, 0, 0.5), (dyad, 0.012, 0.8)), "soft")


@sound("pickup", kind="ui", level=1.0)
def pickup(name):
    r = rng(name)
    notes = mix(
        0.75,
        (bar(r, D5, 0.6, t60=0.35), 0),
        (bar(r, FS5, 0.6, t60=0.35), 0.06, 0.85),
        (bar(r, A5, 0.6, t60=0.45), 0.12, 0.8),
        (bar(r, D6, 0.6, t60=0.5, brightness=0.6), 0.18, 0.5),
    )
    return room(mix(0.8, (notes, 0), (pouch(r, 0.06), 0, 0.3)), "soft")


def page_turn(r, seconds=0.45):
    """A heavy journal page: a rustle that swells as the page lifts, flutters and lands."""
    t = times(seconds)
    env = curve(seconds, [(0, 0.5), (0.05, 1.0), (0.2, 0.6), (0.33, 0.9), (seconds, 0.0)])
    flutter = 0.6 + 0.4 * np.abs(np.sin(2 * np.pi * 23 * t + 3 * np.sin(2 * np.pi * 3 * t)))
    x = lowpass(bandpass(pink(r, seconds), 500, 4500), 5000) * env * flutter
    land = bandpass(white(r, 0.05), 200, 1500) * decay(0.05, 0.04)
    return place(x, land, 0.34, 1.4)


@sound("book", kind="ui", level=1.0)
def book(name):
    r = rng(name)
    # The page turns, and a soft high note says something was written down.
    return room(mix(0.9, (0.6 * page_turn(r), 0), (bar(r, D6, 0.5, t60=0.45, brightness=0.5), 0.36, 0.5)),
                "soft")


def latch(r, seconds=0.12, pitch=1.0):
    """An iron latch lifting out of its keeper: a small bright clack."""
    ring = modes(r, seconds, [1850 * pitch, 3120 * pitch, 4730 * pitch, 6210 * pitch],
                 [0.05, 0.04, 0.03, 0.02], [1, 0.7, 0.5, 0.3], strike=0.0001)
    return ring + 0.5 * knock(r, seconds, body=320 * pitch, t60=0.05)


@sound("wooddooropen", level=-2.0)
def wooddooropen(name):
    """A heavy oak door on iron hinges: the latch, a short low creak as it swings, the air of the
    next room, and a soft stop. About 0.8 s, to sit on the door clips (0.4 to 0.8 s)."""
    r = rng(name)
    length = 1.0
    pitch = curve(0.7, [(0, 38), (0.25, 55), (0.55, 47), (0.7, 30)])
    hinge = creak(r, 0.7, pitch, body=(260, 610, 1180, 2100), roughness=0.25, t60=0.04)
    hinge *= curve(0.7, [(0, 0), (0.08, 1), (0.5, 0.8), (0.7, 0)])
    air = lowpass(pink(r, 0.8), 500) * curve(0.8, [(0, 0), (0.35, 1), (0.8, 0)])
    stop = knock(r, 0.25, body=110, t60=0.12)
    x = mix(length, (latch(r), 0, 0.9), (hinge, 0.08, 0.9), (air, 0.1, 0.25), (stop, 0.72, 0.5))
    return room(x, "hall", wet=0.2)


@sound("wooddoorlocked", level=-2.0)
def wooddoorlocked(name):
    """The handle tried: the latch rattles twice against its keeper and the door does not give."""
    r = rng(name)
    x = mix(0.45,
            (latch(r, pitch=1.0), 0, 0.8),
            (knock(r, 0.2, body=140, t60=0.09), 0.004, 0.9),
            (latch(r, pitch=0.96), 0.11, 0.6),
            (knock(r, 0.2, body=150, t60=0.08), 0.113, 0.7))
    return room(x, "hall", wet=0.18)
