"""The rooms' music, heard for hours while the player thinks: slow chords on strings, a harp that
plays one note at a time, and now and then a quiet quotation of the theme. No drums, no build-up,
nothing that asks to be listened to. 56 beats a minute, 44 bars (189 s), looping.

    bars  0-7   strings and harp alone
    bars  8-11  the flute: the motif and its answer
    bars 12-23  strings and harp wander through F, C and back
    bars 24-27  the celesta: the motif again, higher and softer
    bars 28-31  the clarinet: the start of section B
    bars 32-43  strings and harp settle back into D minor
"""

import _theme as theme
from registry import sound
from score import Score, arpeggio, bass, pad, soundfont

TEMPO, BAR = 56, 4
BARS = 44

PROGRESSION = (
    [("Dm", 8), ("Bb", 8), ("Gm", 8), ("A", 8)]
    + [("Dm", 4), ("A", 4), ("Bb", 4), ("Dm", 4)]  # under the flute
    + [("F", 8), ("C", 8), ("Dm", 8), ("Bb", 8), ("Gm", 8), ("A", 8)]
    + [("Dm", 4), ("A", 4), ("Dm", 8)]  # under the celesta
    + [("F", 4), ("Gm", 4), ("Dm", 4), ("A", 4)]  # under the clarinet
    + [("Bb", 8), ("F", 8), ("Gm", 8), ("A", 8), ("Dm", 8), ("Dm", 8)]
)


def score():
    p = Score(TEMPO, BAR)
    flute = p.staff("flute", volume=70, pan=54, reverb=100)
    clarinet = p.staff("clarinet", volume=72, pan=72, reverb=100)
    celesta = p.staff("celesta", volume=62, pan=80, reverb=110)
    strings = p.staff("slow strings", volume=80, pan=64, reverb=110)
    harp = p.staff("harp", volume=76, pan=40, reverb=100)
    basses = p.staff("contrabass", volume=70, pan=64, reverb=90)

    assert sum(b for _, b in PROGRESSION) == BARS * BAR
    pad(strings, PROGRESSION, 0, 50, 67, velocity=42)
    arpeggio(harp, PROGRESSION, 0, 50, step=2.0, shape=(0, 2, 4, 1, 3, 5, 2, 4), velocity=36,
             hold=2)
    bass(basses, PROGRESSION, 0, octave=1, velocity=42)

    p.add(flute, theme.HEAD + " | " + theme.ANSWER, at_bar=8, velocity=52, transpose=12)
    p.add(celesta, theme.HEAD, at_bar=24, velocity=40, transpose=12)
    first_half_of_b = " ".join(theme.B.split("|")[:4])
    p.add(clarinet, first_half_of_b, at_bar=28, velocity=50)
    return p


@sound("background", kind="music", level=-2.0)
def background(name):
    return score().loop(soundfont(), BARS * BAR, tail=8.0)
