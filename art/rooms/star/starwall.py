"""The star room's right wall as plain values, for its close-up and its journal page alike: the
eight gold discs by their place on a three by three grid round the compass star (column, row),
each with its star wheel symbol and where its red gem stands, degrees clockwise from the disc's
top. Symbols 4, 5 and 6 are the wheel's three figures, and their gems give the telescope's
setting; the other discs are free."""

DISCS = {(0, 0): (7, 90), (1, 0): (4, 180), (2, 0): (2, 300),
         (0, 1): (5, 216), (2, 1): (1, 36),
         (0, 2): (8, 324), (1, 2): (6, 240), (2, 2): (3, 120)}
