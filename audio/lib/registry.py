"""The list of the game's sounds and how each is finished.

A recipe is a function of the sound's name that returns its samples; the `sound` decorator files
it under the file name the game asks for, with what the finishing needs to know:

    @sound("drip", level=-4)
    def drip(name):
        ...

kind     levelled by                  target (before `level`)
"ui"     its loudest 400 ms           -24 LUFS   soft: heard a thousand times
"effect" its loudest 400 ms           -17 LUFS
"bed"    its whole (a looped effect)  -23 LUFS   rain, fire, gears: under the one-shots
"music"  its whole                    -19 LUFS   played at half volume by the game: -25

`loop` (seconds) makes a seamless loop of that length: the recipe then returns `warm` seconds of
run-in (dropped, so filters and rooms have settled), the loop, and `cross` seconds more, which are
cross-faded into the loop's start.
"""

from dataclasses import dataclass, field
import inspect

TARGETS = {"ui": -24.0, "effect": -17.0, "bed": -23.0, "music": -19.0}


@dataclass
class Sound:
    name: str
    recipe: object
    kind: str = "effect"
    level: float = 0.0
    loop: float = None
    cross: float = 0.3
    warm: float = 0.5
    module: str = ""
    notes: dict = field(default_factory=dict)

    @property
    def target(self):
        return TARGETS[self.kind] + self.level

    @property
    def source_file(self):
        return inspect.getsourcefile(self.recipe)


SOUNDS = {}


def sound(name, kind="effect", level=0.0, loop=None, cross=0.3, warm=0.5):
    def register(fn):
        assert name not in SOUNDS, f"two recipes for {name}"
        SOUNDS[name] = Sound(name, fn, kind, level, loop, cross, warm, fn.__module__)
        return fn

    return register
