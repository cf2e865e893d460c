"""Makes one target's pictures. Started by the planner, one process a target:

    blender -b --factory-startup -t 8 -P art/kit/run.py -- '{"quality": ..., "target": ...}' LAYOUT
    /usr/bin/python3 art/kit/run.py '{"quality": ..., "target": ...}' LAYOUT
"""

import importlib.util
import json
import os
import sys

sys.dont_write_bytecode = True
ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, ART)

from kit.job import Job  # noqa: E402


def main(argv):
    args = argv[argv.index("--") + 1 :] if "--" in argv else argv[1:]
    spec, layout = json.loads(args[0]), args[1]
    job = Job(spec["quality"], spec["target"], layout, spec["threads"])
    source, function = spec["target"].split(":")
    if "bpy" in sys.modules:
        from kit import blender

        blender.reset()
    path = os.path.join(ART, source + ".py")
    sys.path.insert(0, os.path.dirname(path))
    loader = importlib.util.spec_from_file_location(os.path.basename(source), path)
    module = importlib.util.module_from_spec(loader)
    loader.loader.exec_module(module)
    getattr(module, function)(job)


if __name__ == "__main__":
    main(sys.argv)
