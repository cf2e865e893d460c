"""Where the game puts its particle emitters: the flames of torches, braziers, hearths and candles,
sparks, smoke, glows. A source that draws something under an emitter reads its centre here rather
than keeping a copy of the number:

    from kit.emitters import emitters

    @picture("cell.jpg", scene="cell", emitters=True)
    def cell(job):
        flame = emitters(job, "cell", "fireE1")[0]    # or emitters(job, "cell") for them all
        ... the torch's cup at flame.x, flame.y + 12 ...

Emitters count towards a picture's freshness only where its `@picture` says it reads them:
`emitters=True` for its own scene, or a scene's name or a list of names. Moving an emitter in the
game then makes stale exactly the pictures that read it; asking for a scene not declared fails, so
that a picture can never depend on an emitter its digest does not hold.
"""

import os
import sys


class Emitter:
    """One emitter as the game builds it on a fresh save."""

    def __init__(self, entry):
        self.name = entry["name"]
        self.types = list(entry["types"])  # the particle types attached, e.g. ["smoke", "fire"]
        self.x, self.y = float(entry["x"]), float(entry["y"])  # its centre, content units
        self.scale = float(entry["scale"])  # as drawn, the scale of the groups above it included
        # The picture it moves with (the first of the group that carries it), or None where it
        # stays put over the background.
        self.group = entry["group"]

    def __repr__(self):
        return f"Emitter({self.name!r}, {self.types}, {self.x:g}, {self.y:g})"

    @property
    def centre(self):
        return self.x, self.y


def declared(option, scene):
    """The scenes whose emitters an `emitters=` option of `@picture` names, in a stable order."""
    if option is True:
        return [scene] if scene else []
    if not option:
        return []
    if isinstance(option, str):
        return [option]
    return sorted(set(option))


def digest_entry(layout, option, scene):
    """What of the layout the option makes a target depend on: each named scene's emitters."""
    return {s: layout.scenes.get(s, {}).get("emitters", []) for s in declared(option, scene)}


def _readable(job):
    """The scenes the `@picture` of the job's target lets it read (the runner has imported it)."""
    source, function = job.target.split(":")
    module = sys.modules.get(os.path.basename(source))
    marks = getattr(getattr(module, function, None), "pictures", [])
    return {s for _, o in marks for s in declared(o.get("emitters"), o.get("scene"))}


def emitters(job, scene, name=None):
    """The emitters of `scene` in the order the game creates them (those called `name` only)."""
    if scene not in _readable(job):
        raise KeyError(
            f"{job.target} reads the emitters of {scene} but its @picture does not say so"
            f" (emitters=True for its own scene, or emitters={scene!r})"
        )
    found = [Emitter(e) for e in job.layout.scenes.get(scene, {}).get("emitters", [])]
    return [e for e in found if name is None or e.name == name]
