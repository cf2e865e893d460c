"""The hall table close: the casket with its seal, the candle, the letter and the carved board.
The table's picture holds none of what its overlays add (the candle, the letter lying there)."""

from stairsset import SEAL_BACK, TABLE_TOP, Table, State
from kit.blender import *

SCENE = "stairsroomtable"
BASE = "stairstable.jpg"
SEAL_AT = (567, 352)  # where the casket's seal is seen
# The close-up looks down across the table from the hall's side of it.
VIEW = Camera((0, 0, 0), pitch=-82, focal=760)
EMPTY = dict(candle=False, letter=False)


def table(job, **state):
    reset()
    VIEW.aim(vec(0, -0.12 + SEAL_BACK, TABLE_TOP + 0.2), *SEAL_AT, 1.34).use()
    set_ = Table(job, State(**state))
    areas = job.areas(SCENE)
    letter_area, candle_area, _, chest_area, symbols_area = areas
    on_top = dict(origin=(0, 0, TABLE_TOP), normal=(0, 0, 1))
    VIEW.fit(set_.board, Rect(symbols_area.x, symbols_area.y, symbols_area.w, symbols_area.h), 0.97, **on_top)
    if "candle" in set_.objects:
        VIEW.fit(set_.objects["candle"], candle_area, 0.9, **on_top)
    if "letter" in set_.objects:
        VIEW.fit(set_.objects["letter"], letter_area, 0.9, **on_top)
    VIEW.expect(set_.objects["casket"], chest_area)
    light_table()
    return set_


def light_table():
    """The torch by the great arch, up to the right; the cold stair light from behind; a warm
    low fill from the hall."""
    light(vec(0.5, -0.5, 2.0), TORCH, 130, 0.15, soften=0.5)
    light(vec(-0.6, 1.4, 1.7), (0.5, 0.66, 1.0), 45, 0.6)
    light(vec(-0.4, -1.2, 1.3), (1, 0.72, 0.5), 25, 0.8)


@picture("stairstable.jpg", scene=SCENE)
def stairstable(job):
    table(job, **EMPTY)
    background(job, BASE)


@picture("candlepickup.jpg", "lettertableafar.jpg", "waxplaced.jpg", scene=SCENE, kind="patch", base=BASE)
def things(job):
    for name, state in (("candlepickup.jpg", dict(EMPTY, candle=True)),
                        ("lettertableafar.jpg", dict(EMPTY, letter=True)),
                        ("waxplaced.jpg", dict(EMPTY, wax=True))):
        table(job, **state)
        patch(job, name, BASE, job.rect(SCENE, name), feather=10)


@picture("stairschestanim{1-6}.jpg", scene=SCENE, kind="clip", base=BASE)
def chest(job):
    """The lid lifting on its hinges, the bellows inside; the sixth frame open and empty."""
    for k, (lid, bellows) in enumerate(((0.12, True), (0.32, True), (0.55, True), (0.8, True), (1.0, True), (1.0, False)), 1):
        set_ = table(job, **dict(EMPTY, wax=True, chest=lid, bellows=bellows))
        name = f"stairschestanim{k}.jpg"
        patch(job, name, BASE, job.rect(SCENE, name), feather=6)
