"""The catalogue of every picture the sources can make, read from their `@picture` declarations.

Sources are read as text (with `ast`), never imported here: the ones that build sets import Blender.
"""

import ast
import glob
import hashlib
import json
import os
import re

from kit import emitters, paths

# First guesses of a target's time in seconds (draft, final), until it has been measured once.
COST = {
    "background": (25, 90),
    "patch": (10, 35),
    "clip": (30, 120),
    "sprite": (6, 20),
    "icon": (6, 20),
    "mask": (4, 10),
    "flat": (2, 3),
    "sheet": (2, 3),
}
# What makes every picture of an engine besides its source: the runner and what it imports. Other
# kit modules count for the pictures whose sources import them, as area modules do.
RUNNER = {
    "blender": ["kit/run.py", "kit/job.py", "kit/blender/__init__.py"],
    "python": ["kit/run.py", "kit/job.py"],
}


class Target:
    def __init__(self, source, function, outputs, options):
        self.source = source  # path relative to art/
        self.function = function
        self.outputs = [name for pattern in outputs for name in expand(pattern)]
        self.scene = options.get("scene")
        self.kind = options.get("kind", "background")
        self.base = options.get("base")
        self.engine = options.get("engine", "blender")
        self.final_only = options.get("final_only", False)
        self.options = options
        chunks = source.split("/")
        self.area = chunks[1] if chunks[0] == "rooms" else chunks[0]
        self.name = f"{source[:-3]}:{function}"

    def __repr__(self):
        return self.name

    def matches(self, word):
        """Selected by area, scene, output file, source file or function name."""
        word = word.removeprefix("images/")
        return (
            word
            in (
                self.area,
                self.scene,
                self.function,
                self.source,
                self.source[:-3],
                self.name,
                os.path.basename(self.source)[:-3],
            )
            or word in self.outputs
            or word in [os.path.splitext(o)[0] for o in self.outputs]
        )

    def digest(self, layout, quality):
        """Everything the pictures are made from: a change of any of it makes them stale."""
        h = hashlib.sha1()
        h.update(quality.encode())
        h.update(
            json.dumps(
                [self.function, self.outputs, sorted(self.options.items())], default=str
            ).encode()
        )
        for f in sorted(sources_of(self.source) | runner_files(self.engine)):
            with open(os.path.join(paths.ART, f), "rb") as data:
                h.update(f.encode() + data.read())
        if self.scene:
            # The emitters count only for the pictures that say they read them (below).
            entry = {k: v for k, v in layout.scene_entry(self.scene).items() if k != "emitters"}
            h.update(json.dumps(entry, sort_keys=True).encode())
        if "emitters" in self.options:
            read = emitters.digest_entry(layout, self.options["emitters"], self.scene)
            h.update(json.dumps(read, sort_keys=True).encode())
        return h.hexdigest()[:16]


def expand(pattern):
    m = re.search(r"\{(\d+)-(\d+)\}", pattern)
    if not m:
        return [pattern]
    a, b = int(m.group(1)), int(m.group(2))
    return [pattern[: m.start()] + str(i) + pattern[m.end() :] for i in range(a, b + 1)]


def runner_files(engine):
    """The runner's own files and what they import; run.py itself is read but not followed, since it
    loads Blender's kit only for Blender's pictures."""
    found = {"kit/run.py"}
    for f in RUNNER[engine][1:]:
        sources_of(f, found)
    return found


def imported_names(node, here):
    """The art-relative module paths (without .py) that an import statement may mean."""
    if isinstance(node, ast.Import):
        return [a.name.replace(".", "/") for a in node.names]
    if not isinstance(node, ast.ImportFrom):
        return []
    base = (node.module or "").replace(".", "/")
    if node.level:
        base = os.path.normpath(os.path.join(here, *[".."] * (node.level - 1), base))
    # `from package import module` names a module as well as the package's own names.
    return [base] + [os.path.join(base, a.name) for a in node.names if a.name != "*"]


def sources_of(source, seen=None):
    """The source file and every art module it imports, the kit's included, followed through."""
    seen = set() if seen is None else seen
    if source in seen:
        return seen
    seen.add(source)
    tree = ast.parse(open(os.path.join(paths.ART, source)).read())
    here = os.path.dirname(source)
    for node in ast.walk(tree):
        for name in imported_names(node, here):
            for candidate in (name + ".py", os.path.join(name, "__init__.py")):
                for folder in ("", here):
                    path = os.path.normpath(os.path.join(folder, candidate))
                    if os.path.isfile(os.path.join(paths.ART, path)):
                        sources_of(path, seen)
    return seen


def literal(node, constants):
    """A literal, or the name of a module-level constant that is one."""
    if isinstance(node, ast.Name) and node.id in constants:
        return constants[node.id]
    return ast.literal_eval(node)


def module_constants(tree):
    found = {}
    for node in tree.body:
        if (
            isinstance(node, ast.Assign)
            and len(node.targets) == 1
            and isinstance(node.targets[0], ast.Name)
        ):
            try:
                found[node.targets[0].id] = ast.literal_eval(node.value)
            except ValueError:
                pass
    return found


def read():
    """Every target of every source under art/, in a stable order."""
    targets = []
    for path in sorted(glob.glob(os.path.join(paths.ART, "**", "*.py"), recursive=True)):
        source = os.path.relpath(path, paths.ART)
        if source.startswith(("kit/", ".cache/")):
            continue
        tree = ast.parse(open(path).read(), path)
        constants = module_constants(tree)
        for node in tree.body:
            if not isinstance(node, ast.FunctionDef):
                continue
            for d in node.decorator_list:
                if isinstance(d, ast.Call) and getattr(d.func, "id", None) == "picture":
                    outputs = [literal(a, constants) for a in d.args]
                    options = {k.arg: literal(k.value, constants) for k in d.keywords}
                    targets.append(Target(source, node.name, outputs, options))
    owners = {}
    for t in targets:
        for o in t.outputs:
            if o in owners:
                raise SystemExit(f"{o} is made by both {owners[o]} and {t}")
            owners[o] = t
    return targets
