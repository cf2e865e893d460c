"""The shared glyph sets. A symbol on a clue, in the journal and on the control it opens is drawn
by one function in one of these modules, so that every picture shows the same hand:

    planets      the planet signs: the forge's particles and its runes
    forgerunes   the forge's rune triangle: the stairs-hall table, the statue room's wall, the forge
    tree         the sixteen glyphs of the tree-room door's drums and the knight's armour
    spiral       the spiral stairs' six runes and the emblems of its three windows
    numerals     the disc lock's Roman numerals, on its discs and on the tombstone
    dragon       the dragon room's four symbols and the orbs' grid

A picture's freshness counts only the sets its source imports.
"""
