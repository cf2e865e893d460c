"""Makes one target's pictures. Started by the planner, one process a target:

    blender -b --factory-startup -t 8 -P art/kit/run.py -- '{"quality": ..., "target": ...}' LAYOUT
    /usr/bin/python3 art/kit/run.py '{"quality": ..., "target": ...}' LAYOUT
"""

import importlib
import json
import os
import sys

sys.dont_write_bytecode = True
ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, ART)

from kit.job import Job  # noqa: E402


def main(argv):
    args = argv[argv.index("--") + 1 :] if "--" in argv else argv[1:]
    order, layout = json.loads(args[0]), args[1]
    job = Job(order["quality"], order["target"], layout, order["threads"])
    source, function = order["target"].split(":")
    if "bpy" in sys.modules:
        from kit import blender

        blender.reset()
    # A source imports its area's set by plain name, so its own folder goes first on the path.
    folder, name = os.path.split(os.path.join(ART, source))
    sys.path.insert(0, folder)
    module = importlib.import_module(name)
    getattr(module, function)(job)


if __name__ == "__main__":
    main(sys.argv)
