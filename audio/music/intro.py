"""The story music, under the opening pages and again under the ending: the theme told slowly, as
a tale. 63 beats a minute, 26 bars (99 s), looping.

    bars  0-3   choir and basses in D minor; the celesta remembers the motif
    bars  4-11  section A on the clarinet over strings and a slow harp
    bars 12-19  section B low on the cello, the violins answering above
    bars 20-25  the motif on the English horn, then the choir alone closes on D
"""

import _theme as theme
from registry import sound
from score import Score, arpeggio, bass, pad, soundfont

TEMPO, BAR = 63, 4
BARS = 26


def score():
    p = Score(TEMPO, BAR)
    clarinet = p.staff("clarinet", volume=90, pan=56, reverb=80)
    english_horn = p.staff("english horn", volume=86, pan=70, reverb=80)
    cello = p.staff("cello", volume=92, pan=48, reverb=80)
    violins = p.staff("violin", volume=66, pan=84, reverb=90)
    celesta = p.staff("celesta", volume=70, pan=76, reverb=100)
    choir = p.staff("voice oohs", volume=70, pan=64, reverb=100)
    strings = p.staff("slow strings", volume=78, pan=60, reverb=95)
    harp = p.staff("harp", volume=82, pan=36, reverb=80)
    basses = p.staff("contrabass", volume=76, pan=64, reverb=70)

    opening = [("Dm", 4), ("Bb", 4), ("Gm", 4), ("A", 4)]
    closing = [("Dm", 4), ("Bb", 4), ("Gm", 4), ("A", 4), ("Dm", 8)]
    whole = opening + theme.A_CHORDS + theme.B_CHORDS + closing

    pad(choir, opening, 0, 57, 69, velocity=50)
    pad(choir, closing, 20 * BAR, 57, 69, velocity=48)
    pad(strings, theme.A_CHORDS + theme.B_CHORDS, 4 * BAR, 50, 67, velocity=50)
    pad(strings, closing[:4], 20 * BAR, 50, 67, velocity=42)
    arpeggio(harp, theme.A_CHORDS, 4 * BAR, 50, step=1.0, shape=(0, 2, 4, 2), velocity=48, hold=2)
    arpeggio(harp, closing[:4], 20 * BAR, 50, step=1.0, shape=(0, 2, 4, 5), velocity=44, hold=2)
    bass(basses, whole, 0, octave=1, velocity=56)

    p.add(celesta, theme.HEAD, at_bar=1, velocity=52, transpose=12)
    p.add(clarinet, theme.A, at_bar=4, velocity=78)
    p.add(cello, theme.B, at_bar=12, velocity=80, transpose=-12)
    p.add(violins, "r:4 A5:4 | Bb5:4 A5:4 | r:4 F5:4 | E5:2 G5:2 F5:4", at_bar=12, velocity=50)
    p.add(english_horn, theme.HEAD + " | " + theme.ANSWER, at_bar=20, velocity=74)
    p.add(celesta, "r:4 | D5:1.5 A5:.5 A5:2", at_bar=24, velocity=46)
    return p


@sound("intro", kind="music", level=1.0)
def intro(name):
    return score().loop(soundfont(), BARS * BAR)
