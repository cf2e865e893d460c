"""Music written as notes, and played by FluidSynth on a General MIDI sound font.

A staff is a line of notes, `name:beats`, with rests `r:beats`, chords `D3+A3+F4:beats`, and bars
`|` that are only there for the reader:

    melody = "D4:1.5 A4:.5 A4 G4:.5 F4:.5 | E4 F4:.5 G4:.5 A4:2"

A note without `:beats` lasts one beat. Velocity can follow as `@90`. `Score` collects staves on
instruments, writes a standard MIDI file and renders it; `loop` folds the ring-out past the end
back over the start, so the music repeats without a seam.
"""

import os
import re
import struct
import subprocess
import tempfile

import numpy as np
from scipy.io import wavfile

from dsp import RATE

NOTE = re.compile(r"^([A-Ga-g])([#b]?)(-?\d)$")
STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# General MIDI programs (numbered from 0) of the instruments the score uses.
PROGRAMS = {
    "piano": 0, "celesta": 8, "glockenspiel": 9, "music box": 10, "vibraphone": 11,
    "violin": 40, "viola": 41, "cello": 42, "contrabass": 43, "tremolo strings": 44,
    "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 48, "slow strings": 49,
    "choir": 52, "voice oohs": 53, "trumpet": 56, "trombone": 57, "tuba": 58, "horn": 60,
    "brass": 61, "oboe": 68, "english horn": 69, "bassoon": 70, "clarinet": 71,
    "piccolo": 72, "flute": 73, "recorder": 74, "pan flute": 75, "warm pad": 89,
    "choir pad": 91, "bowed pad": 92,
}


def midi(name):
    m = NOTE.match(name)
    if not m:
        raise ValueError(f"not a note: {name}")
    letter, acc, octave = m.groups()
    return 12 * (int(octave) + 1) + STEPS[letter.upper()] + {"#": 1, "b": -1, "": 0}[acc]


def parse(text, velocity=80):
    """A line of notes to [(start, beats, [pitches], velocity)], starts counted from 0."""
    events, t = [], 0.0
    for token in text.replace("|", " ").split():
        vel = velocity
        if "@" in token:
            token, v = token.split("@")
            vel = int(v)
        head, _, beats = token.partition(":")
        beats = float(beats) if beats else 1.0
        if head.lower() != "r":
            events.append((t, beats, [midi(n) for n in head.split("+")], vel))
        t += beats
    return events, t


# Chords by name, as pitch classes from their root.
CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
                "maj7": (0, 4, 7, 11), "sus4": (0, 5, 7), "sus2": (0, 2, 7), "dim": (0, 3, 6),
                "add9": (0, 4, 7, 14), "m9": (0, 3, 7, 10, 14)}


def chord_tones(symbol):
    """'Dm' -> root pitch class and the chord's pitch classes; 'C/E' puts E in the bass."""
    main, _, bass = symbol.partition("/")
    m = re.match(r"^([A-G][#b]?)(.*)$", main)
    root = midi(m.group(1) + "4") % 12
    pcs = [(root + k) % 12 for k in CHORD_SHAPES[m.group(2)]]
    bass_pc = midi(bass + "4") % 12 if bass else root
    return bass_pc, pcs


def voice(symbol, low, high, previous=None):
    """Close voicing of a chord's tones between `low` and `high` (MIDI numbers), moving as little
    as possible from the previous voicing."""
    _, pcs = chord_tones(symbol)
    options = []
    for base in range(low - 12, high + 1):
        if base % 12 not in pcs:
            continue
        v, pc_left = [base], [p for p in pcs if p != base % 12]
        n = base
        while pc_left:
            n += 1
            if n % 12 in pc_left:
                v.append(n)
                pc_left.remove(n % 12)
        if v[0] >= low and v[-1] <= high:
            options.append(v)
    if not options:
        raise ValueError(f"no voicing of {symbol} in {low}..{high}")
    if previous is None:
        return options[len(options) // 2]
    return min(options, key=lambda v: sum(abs(a - b) for a, b in zip(sorted(v), sorted(previous))))


class Score:
    """Staves on instruments over one tempo; beats are quarter notes."""

    def __init__(self, tempo, beats_per_bar=4):
        self.tempo = tempo
        self.bar = beats_per_bar
        self.staves = []  # (instrument, events, volume, pan, reverb)

    def staff(self, instrument, volume=100, pan=64, reverb=60, chorus=0):
        events = []
        self.staves.append(dict(program=PROGRAMS[instrument], events=events, volume=volume,
                               pan=pan, reverb=reverb, chorus=chorus, name=instrument))
        return events

    @staticmethod
    def add(events, text, at_bar=0, bar=4, velocity=80, transpose=0):
        notes, length = parse(text, velocity)
        for start, beats, pitches, vel in notes:
            events.append((at_bar * bar + start, beats, [p + transpose for p in pitches], vel))
        return length

    def seconds(self, beats):
        return beats * 60.0 / self.tempo

    # --- the standard MIDI file -----------------------------------------------------------

    def midi_file(self, path, end_beats=0.0):
        tpq = 480

        def vlq(n):
            out = [n & 0x7F]
            n >>= 7
            while n:
                out.append(0x80 | (n & 0x7F))
                n >>= 7
            return bytes(reversed(out))

        def track(events):
            events.sort(key=lambda e: (e[0], e[1]))
            data, now = b"", 0
            for tick, order, msg in events:
                data += vlq(tick - now) + msg
                now = tick
            data += vlq(0) + b"\xff\x2f\x00"
            return b"MTrk" + struct.pack(">I", len(data)) + data

        tracks = []
        us = int(round(60e6 / self.tempo))
        # The tempo track runs on to `end_beats`, so the renderer lets the last notes ring out.
        tracks.append(track([(0, 0, b"\xff\x51\x03" + us.to_bytes(3, "big")),
                             (int(end_beats * tpq), 0, b"\xff\x01\x03end")]))
        for ch_index, p in enumerate(self.staves):
            ch = ch_index if ch_index < 9 else ch_index + 1  # channel 10 is the drum kit
            assert ch < 16, "too many staves"
            ev = [(0, 0, bytes([0xC0 | ch, p["program"]])),
                  (0, 0, bytes([0xB0 | ch, 7, p["volume"]])),
                  (0, 0, bytes([0xB0 | ch, 10, p["pan"]])),
                  (0, 0, bytes([0xB0 | ch, 91, p["reverb"]])),
                  (0, 0, bytes([0xB0 | ch, 93, p["chorus"]]))]
            for start, beats, pitches, vel in p["events"]:
                on = int(round(start * tpq))
                off = int(round((start + beats) * tpq)) - 1
                for n in pitches:
                    ev.append((on, 2, bytes([0x90 | ch, n, vel])))
                    ev.append((off, 1, bytes([0x80 | ch, n, 0])))
            tracks.append(track(ev))
        head = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), tpq)
        with open(path, "wb") as f:
            f.write(head + b"".join(tracks))

    def render(self, soundfont, tail=6.0, gain=0.35):
        """Plays the score through FluidSynth: stereo samples, the ring-out included."""
        with tempfile.TemporaryDirectory() as tmp:
            mid, wav = os.path.join(tmp, "score.mid"), os.path.join(tmp, "score.wav")
            last = max((e[0] + e[1] for p in self.staves for e in p["events"]), default=0)
            self.midi_file(mid, last + tail * self.tempo / 60.0)
            subprocess.run(
                ["fluidsynth", "-q", "-n", "-i", "-r", str(RATE), "-g", str(gain),
                 "-o", "synth.reverb.room-size=0.75", "-o", "synth.reverb.damp=0.4",
                 "-o", "synth.reverb.width=0.9", "-o", "synth.reverb.level=0.7",
                 "-o", "synth.chorus.active=0", "-o", "synth.polyphony=512",
                 "-F", wav, "-T", "wav", "-O", "s16", soundfont, mid],
                check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            )
            rate, pcm = wavfile.read(wav)
        assert rate == RATE
        x = pcm.astype(np.float64) / 32768.0
        return x

    def loop(self, soundfont, beats, **kw):
        """The score as a seamless loop of `beats`: what rings on past the end is laid over the
        start, where the next time round it would sound."""
        x = self.render(soundfont, **kw)
        n = int(round(self.seconds(beats) * RATE))
        if len(x) < n:
            x = np.concatenate([x, np.zeros((n - len(x), x.shape[1]))])
        out = x[:n].copy()
        rest = x[n:]
        while len(rest):
            m = min(n, len(rest))
            out[:m] += rest[:m]
            rest = rest[m:]
        return out


def soundfont():
    """The General MIDI sound font of Debian's fluid-soundfont-gm, wherever it is installed."""
    listing = subprocess.run(["dpkg-query", "-L", "fluid-soundfont-gm"], capture_output=True,
                             text=True, check=True).stdout.split()
    fonts = [p for p in listing if p.endswith("FluidR3_GM.sf2") and os.path.exists(p)]
    if not fonts:
        raise SystemExit("fluid-soundfont-gm is not installed (audio/render installs it)")
    return fonts[0]


# --- accompaniment from a chord progression ------------------------------------------------
# A progression is a list of (chord, beats), e.g. [("Dm", 4), ("C", 2), ("Am", 2)].


def spans(progression, start_beat=0.0):
    t = start_beat
    for symbol, beats in progression:
        yield t, beats, symbol
        t += beats


def pad(events, progression, start_beat, low, high, velocity=60):
    """Held chords, voiced close between `low` and `high`, led smoothly from one to the next."""
    prev = None
    for t, beats, symbol in spans(progression, start_beat):
        prev = voice(symbol, low, high, prev)
        events.append((t, beats, list(prev), velocity))


def bass(events, progression, start_beat, octave=2, velocity=70, rhythm=None):
    """The chords' bass notes (the root, or the note after the slash) in `octave`; `rhythm` splits
    each chord's span into notes of those beats (one note for the span without it)."""
    for t, beats, symbol in spans(progression, start_beat):
        pc, _ = chord_tones(symbol)
        note = 12 * (octave + 1) + pc
        lengths = rhythm or [beats]
        u = 0.0
        while u < beats - 1e-9:
            for d in lengths:
                if u >= beats - 1e-9:
                    break
                d = min(d, beats - u)
                events.append((t + u, d, [note], velocity))
                u += d


def arpeggio(events, progression, start_beat, low, step=0.5, shape=(0, 1, 2, 3, 4, 3, 2, 1),
             velocity=55, hold=1.5):
    """Broken chords: the chord's tones from `low` upward, taken in the order of `shape`
    (indexes into the rising tones), one every `step` beats, each ringing `hold` steps."""
    for t, beats, symbol in spans(progression, start_beat):
        bass_pc, pcs = chord_tones(symbol)
        tones, n = [], low
        while len(tones) < max(shape) + 1:
            if n % 12 in pcs:
                tones.append(n)
            n += 1
        k, u = 0, 0.0
        while u < beats - 1e-9:
            accent = 8 if u == 0 else 0
            events.append((t + u, step * hold, [tones[shape[k % len(shape)]]], velocity + accent))
            k += 1
            u += step
