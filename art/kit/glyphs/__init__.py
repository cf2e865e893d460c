"""The shared glyph sets. A symbol on a clue, in the journal and on the control it opens is drawn
by one function in one of these modules, so that every picture shows the same hand:

    planets       the planet signs: the forge's particles and its runes
    forgerunes    the forge's rune triangle: the stairs-hall table, the statue room's wall, the forge
    forgetiles    the eleven signs of the forge's sliding tiles and the scroll cut with three of them
    furnacerings  the furnace-top lock's rings and dots, and the sundial figure that tells it
    tree          the sixteen glyphs of the tree-room door's drums and the knight's armour
    spiral        the spiral stairs' six runes and the emblems of its three windows
    numerals      the disc lock's Roman numerals, on its discs and on the tombstone
    dragon        the dragon room's four symbols and the orbs' grid
    telescope     the telescope wheels' spoke figures and the stars of its sky
    starwheel     the star wheel's eight signs, on the wheel, the right wall and the journal

A picture's freshness counts only the sets its source imports.
"""
