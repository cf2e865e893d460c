"""Where things are, relative to the repository (never to a machine)."""

import os

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROOT = os.path.dirname(ART)
ASSETS = os.path.join(ROOT, "assets")
IMAGES = os.path.join(ASSETS, "images")
CACHE = os.path.join(ART, ".cache")
MANIFEST = os.path.join(ART, "rendered.json")
