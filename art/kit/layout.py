"""The game's own rectangles, read from `thornvault-play --layout`.

The sources never keep a second copy of where a picture goes: they ask the running game. A scene
that is not written yet has no pictures in the layout; its source may then pass the rectangle from
the design as `fallback`, and the kit says so each time it is used.
"""

import fcntl
import json
import os
import subprocess

import numpy as np

from kit import paths

CONTENT = (1136, 640)


class Rect:
    """A screen rectangle given by its centre and size, in content units."""

    def __init__(self, x, y, w, h):
        self.x, self.y, self.w, self.h = float(x), float(y), float(w), float(h)
        self.box = np.array((x - w / 2, y - h / 2, x + w / 2, y + h / 2), float)

    def __repr__(self):
        return f"Rect({self.x:g}, {self.y:g}, {self.w:g}, {self.h:g})"

    @property
    def size(self):
        return self.w, self.h

    def grown(self, margin):
        return Rect(self.x, self.y, self.w + 2 * margin, self.h + 2 * margin)


def play_binary():
    """The play tool: $THORNVAULT_PLAY, or one built from this tree under art/.cache/build."""
    given = os.environ.get("THORNVAULT_PLAY")
    if given:
        return given
    build = os.path.join(paths.CACHE, "build")
    binary = os.path.join(build, "thornvault-play")
    print("Building the play tool for the layout (art/.cache/build) ...", flush=True)
    # One build at a time in the shared folder.
    os.makedirs(paths.CACHE, exist_ok=True)
    lock = open(os.path.join(paths.CACHE, "build.lock"), "w")
    fcntl.flock(lock, fcntl.LOCK_EX)
    subprocess.run(
        ["cmake", "-S", paths.ROOT, "-B", build, "-G", "Ninja", "-DTHORNVAULT_TESTS=OFF",
         "-DTHORNVAULT_DESKTOP=OFF", "-DCMAKE_BUILD_TYPE=RelWithDebInfo"],
        check=True, stdout=subprocess.DEVNULL,
    )  # fmt: skip
    subprocess.run(
        ["ninja", "-C", build, "-j4", "thornvault-play"], check=True, stdout=subprocess.DEVNULL
    )
    lock.close()
    return binary


def fetch():
    """Runs the play tool and caches its layout in art/.cache/layout.json; returns the path."""
    out = os.path.join(paths.CACHE, "layout.json")
    text = subprocess.run(
        [play_binary(), "--assets", paths.ASSETS, "--layout"],
        check=True,
        capture_output=True,
        text=True,
    ).stdout
    json.loads(text)
    os.makedirs(paths.CACHE, exist_ok=True)
    # Written aside and renamed, so a render starting meanwhile never reads half a file.
    with open(f"{out}.{os.getpid()}", "w") as f:
        f.write(text)
    os.replace(f"{out}.{os.getpid()}", out)
    return out


class Layout:
    def __init__(self, path):
        with open(path) as f:
            data = json.load(f)
        self.scenes = data["scenes"]
        self.hud = data["hud"]

    def entries(self, scene, picture):
        name = picture if picture.startswith("images/") else "images/" + picture
        shown = (
            self.hud["pictures"]
            if scene == "hud"
            else self.scenes.get(scene, {}).get("pictures", [])
        )
        return [p for p in shown if p["path"] == name]

    def rect(self, scene, picture, fallback=None, index=0):
        """Where `scene` draws `picture` (the index-th time it draws it)."""
        found = self.entries(scene, picture)
        if len(found) > index:
            p = found[index]
            return Rect(p["x"], p["y"], p["w"], p["h"])
        if fallback is None:
            raise KeyError(f"{scene} draws no {picture} (and no fallback was given)")
        print(f"KIT {scene} does not draw {picture} yet: using the design's rectangle {fallback}")
        return Rect(*fallback)

    def areas(self, scene):
        """The touch areas of a scene, in the order the game creates them."""
        return [
            Rect(a["x"], a["y"], a["w"], a["h"])
            for a in self.scenes.get(scene, {}).get("areas", [])
        ]

    def scene_entry(self, scene):
        """What of the layout a scene's pictures depend on (for the freshness digest)."""
        if scene == "hud":
            return self.hud
        entry = dict(self.scenes.get(scene, {}))
        entry.pop("sounds", None)
        return entry
