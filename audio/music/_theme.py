"""The castle's theme, shared by the title, the story and the rooms.

D minor, four beats a bar. Its head (D, a leap up to A, stepping down through G and F) is the
castle's motif; every tune quotes it. Section A stays in D minor and closes on the leading note
C# to D; section B turns to F major and climbs back to D.
"""

# Eight bars each.
A = """
D4:1.5 A4:.5 A4 G4:.5 F4:.5 | E4 F4:.5 G4:.5 A4:2 |
Bb4:1.5 A4:.5 G4 F4 | E4:3 r |
D4:1.5 A4:.5 A4 C5:.5 Bb4:.5 | A4 G4:.5 F4:.5 G4:2 |
F4 E4 D4 C#4 | D4:4
"""
A_CHORDS = [("Dm", 4), ("C", 2), ("Am", 2), ("Bb", 4), ("A", 4),
            ("Dm", 4), ("Gm", 4), ("Bb", 2), ("A7", 2), ("Dm", 4)]

B = """
C5:1.5 Bb4:.5 A4 F4 | G4:1.5 A4:.5 Bb4:2 |
A4:1.5 G4:.5 F4 D4 | E4:4 |
C5:1.5 D5:.5 C5 Bb4 | A4:1.5 G4:.5 F4:2 |
G4 A4 Bb4 C#5 | D5:4
"""
B_CHORDS = [("F", 4), ("Gm", 4), ("Dm", 4), ("A", 4),
            ("F", 2), ("Bb", 2), ("Dm", 4), ("Gm", 2), ("A7", 2), ("Dm", 4)]

# The motif alone, and a gentler answer to it, for quiet quotations.
HEAD = "D4:1.5 A4:.5 A4 G4:.5 F4:.5 | E4:4"
ANSWER = "F4:1.5 G4:.5 A4 Bb4:.5 A4:.5 | D4:4"
