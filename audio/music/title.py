"""The title music: the whole theme, stated plainly and then by the full band. 72 beats a minute,
26 bars (87 s), looping from its last bar back into the harp's opening.

    bars  0-1   harp and strings set up D minor
    bars  2-9   section A on the flute
    bars 10-17  section B on the horn, a violin line above it, timpani
    bars 18-25  section A again, oboe and flute in octaves, everyone in
"""

import _theme as theme
from registry import sound
from score import Score, arpeggio, bass, pad, soundfont

TEMPO, BAR = 72, 4
BARS = 26


def score():
    p = Score(TEMPO, BAR)
    flute = p.staff("flute", volume=92, pan=58, reverb=70)
    oboe = p.staff("oboe", volume=84, pan=70, reverb=70)
    horn = p.staff("horn", volume=96, pan=50, reverb=80)
    violin = p.staff("violin", volume=70, pan=80, reverb=80)
    strings = p.staff("slow strings", volume=82, pan=64, reverb=90)
    harp = p.staff("harp", volume=88, pan=40, reverb=70)
    cello = p.staff("cello", volume=84, pan=76, reverb=70)
    basses = p.staff("contrabass", volume=74, pan=64, reverb=60)
    timpani = p.staff("timpani", volume=70, pan=64, reverb=80)

    intro = [("Dm", 4), ("Dm", 4)]
    middle = theme.B_CHORDS
    whole = intro + theme.A_CHORDS + middle + theme.A_CHORDS

    pad(strings, whole, 0, 50, 69, velocity=52)
    arpeggio(harp, whole, 0, 50, step=0.5, velocity=50)
    bass(cello, whole, 0, octave=2, velocity=62, rhythm=[2])
    bass(basses, intro + theme.A_CHORDS, 0, octave=1, velocity=50)
    bass(basses, middle + theme.A_CHORDS, 10 * BAR, octave=1, velocity=60, rhythm=[2])

    p.add(flute, theme.A, at_bar=2, velocity=80, transpose=12)
    p.add(horn, theme.B, at_bar=10, velocity=88, transpose=-12)
    # Above the horn the violin holds the chord's upper notes, a third over each phrase's end.
    p.add(violin, "r:4 D5:4 F5:4 E5:4 | r:4 D5:4 D5:2 C#5:2 D5:4", at_bar=10, velocity=58,
          transpose=12)
    p.add(oboe, theme.A, at_bar=18, velocity=78, transpose=12)
    p.add(flute, theme.A, at_bar=18, velocity=72, transpose=24)
    p.add(timpani, "D2:1@70 r:3 | r:4 | r:4 | A1:1@60 r:3 | r:4 | r:4 | A1:.5@55 A1:.5@60 A1:1@70 r:2 | D2:1@80 r:3",
          at_bar=10)
    p.add(timpani, "D2:1@60 r:3 | r:12 | A1:1@55 r:3 | r:8 | r:2 A1:1@60 A1:1@65 | D2:2@72 r:2",
          at_bar=18)
    return p


@sound("title", kind="music", level=2.0)
def title(name):
    return score().loop(soundfont(), BARS * BAR)
