"""What a picture source is handed: where to write, at what quality, and the game's layout."""

import json
import os

import numpy as np

from kit import paths
from kit.layout import Layout

# The render scale of finals. The game draws a picture at its content size whatever its pixel
# size, so a sharper edition of the game costs only machine time.
FINAL_SCALE = 1.0
QUALITIES = {
    # name: (scale, samples)
    "draft": (0.5, 12),
    "final": (FINAL_SCALE, 40),
}


class Job:
    def __init__(self, quality, target, layout_path, threads):
        self.quality = quality
        self.scale, self.samples = QUALITIES[quality]
        self.target = target
        self.threads = threads
        self.layout = Layout(layout_path)
        self.out_dir = (
            paths.IMAGES if quality == "final" else os.path.join(paths.CACHE, "draft", "images")
        )
        self.cache_dir = os.path.join(paths.CACHE, quality)
        self.scratch = os.path.join(self.cache_dir, "scratch")
        for d in (self.out_dir, self.scratch, os.path.join(self.cache_dir, "passes")):
            os.makedirs(d, exist_ok=True)

    @property
    def draft(self):
        return self.quality == "draft"

    def path(self, name):
        return os.path.join(self.out_dir, name)

    def passes(self, name):
        return os.path.join(self.cache_dir, "passes", name + ".npz")

    def pixels(self, content):
        """Content units to pixels of this quality."""
        return tuple(int(v) for v in (np.asarray(content, float) * self.scale).round())

    def rect(self, scene, picture, fallback=None, index=0):
        return self.layout.rect(scene, picture, fallback, index)

    def areas(self, scene):
        return self.layout.areas(scene)

    def to_json(self):
        return json.dumps({"quality": self.quality, "target": self.target, "threads": self.threads})
