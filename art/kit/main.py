"""The planner behind `art/render`: picks targets, skips fresh ones, runs the rest, one Blender at a
time, shows progress and time left, and makes a contact sheet. See docs/art.md."""

import argparse
import contextlib
import fcntl
import json
import os
import shutil
import subprocess
import sys
import time

from kit import catalog, paths
from kit import layout as layout_module

# Finals that may run at once on the machine, and the threads of each: a final spends much of its
# time building its set and grading on one core (a seven-thread final averages under four cores),
# so on a larger machine five narrower ones keep the cores busier than two wide ones.
FINAL_SLOTS = 5 if (os.cpu_count() or 8) >= 12 else 2
BLENDER_THREADS = {"draft": 6, "final": 4}


def load_json(path, default):
    try:
        with open(path) as f:
            return json.load(f)
    except (OSError, ValueError):
        return default


def save_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path + ".new", "w") as f:
        json.dump(data, f, indent=1, sort_keys=True)
        f.write("\n")
    os.replace(path + ".new", path)


def stamps_path(quality):
    return (
        paths.MANIFEST if quality == "final" else os.path.join(paths.CACHE, "draft", "stamps.json")
    )


def out_dir(quality):
    return paths.IMAGES if quality == "final" else os.path.join(paths.CACHE, "draft", "images")


class Plan:
    def __init__(self, quality, words, force):
        self.quality = quality
        self.layout_path = layout_module.fetch()
        self.layout = layout_module.Layout(self.layout_path)
        self.targets = catalog.read()
        chosen = [t for t in self.targets if not words or any(t.matches(w) for w in words)]
        unknown = [w for w in words if not any(t.matches(w) for t in self.targets)]
        if unknown:
            raise SystemExit(f"No picture, scene, area or source is called {', '.join(unknown)}")
        if quality == "draft":
            chosen = [t for t in chosen if not t.final_only]
        self.chosen = chosen
        self.stamps = load_json(stamps_path(quality), {})
        self.times = load_json(os.path.join(paths.CACHE, "times.json"), {})
        self.todo = [t for t in self.with_bases(chosen) if force and t in chosen or self.stale(t)]

    def with_bases(self, chosen):
        """The chosen targets, each preceded by the target of its base picture when that is stale
        or its passes are missing (a patch needs them)."""
        owner = {o: t for t in self.targets for o in t.outputs}
        ordered = []
        for t in chosen:
            if t.base and t.base in owner:
                base = owner[t.base]
                cached = os.path.join(paths.CACHE, self.quality, "passes", t.base + ".npz")
                if base not in ordered and (not os.path.exists(cached) or self.stale(base)):
                    ordered.append(base)
            if t not in ordered:
                ordered.append(t)
        bases = {t.base for t in ordered}
        return sorted(ordered, key=lambda t: not bases & set(t.outputs))

    def stale(self, t):
        digest = t.digest(self.layout, self.quality)
        for o in t.outputs:
            if self.stamps.get(o) != digest or not os.path.exists(
                os.path.join(out_dir(self.quality), o)
            ):
                return True
        return False

    def estimate(self, t):
        known = self.times.get(f"{self.quality} {t.name}")
        if known:
            return known
        draft, final = catalog.COST.get(t.kind, (10, 30))
        return draft if self.quality == "draft" else final

    def run(self, logs):
        n = len(self.todo)
        if not n:
            print(f"All {len(self.chosen)} chosen targets are fresh ({self.quality}).")
            return []
        left = sum(self.estimate(t) for t in self.todo)
        print(
            f"{n} of {len(self.chosen)} chosen targets are stale ({self.quality}); about {clock(left)}."
        )
        failed = []
        for i, t in enumerate(self.todo, 1):
            guess = self.estimate(t)
            print(
                f"[{i}/{n}] {t.name} -> {', '.join(t.outputs)}  (about {clock(guess)}; {clock(left)} left)",
                flush=True,
            )
            start = time.time()
            jobs_log = os.path.join(logs, t.name.replace("/", "-").replace(":", "-") + ".log")
            ok, digest = self.make(t, jobs_log)
            took = time.time() - start
            left = max(0, left - guess)
            if not ok:
                failed.append(t)
                print(f"      FAILED after {clock(took)}; its log is {jobs_log}", flush=True)
                continue
            # Several renders may finish at once: each reads, adds its own and writes back under
            # one lock, so none loses another's entries.
            with records_lock():
                self.times = load_json(os.path.join(paths.CACHE, "times.json"), {})
                self.times[f"{self.quality} {t.name}"] = round(took, 1)
                save_json(os.path.join(paths.CACHE, "times.json"), self.times)
                self.stamps = load_json(stamps_path(self.quality), {})
                self.stamps.update({o: digest for o in t.outputs})
                save_json(stamps_path(self.quality), self.stamps)
            print(f"      done in {clock(took)}", flush=True)
        return failed

    def make(self, t, jobs_log):
        """Renders one target; returns whether it succeeded and the digest of the sources it was
        rendered from, taken as its render begins: a final may wait long for a slot, and a source
        changed while it waited must leave the picture stale."""
        threads = BLENDER_THREADS[self.quality]
        order = json.dumps({"quality": self.quality, "target": t.name, "threads": threads})
        runner = os.path.join(paths.ART, "kit", "run.py")
        if t.engine == "blender":
            command = [
                "blender",
                "-b",
                "--factory-startup",
                "-t",
                str(threads),
                "-P",
                runner,
                "--",
                order,
                self.layout_path,
            ]
        else:
            command = ["/usr/bin/python3", runner, order, self.layout_path]
        os.makedirs(os.path.dirname(jobs_log), exist_ok=True)
        with open(jobs_log, "w") as log:
            log.write(f"=== {time.ctime()} {t.name} ({self.quality})\n")
            log.flush()
            lock = None
            if t.engine == "blender" and self.quality == "final":
                # A few final Blenders at a time for the whole machine: later runs wait their turn.
                lock = final_slot()
            try:
                digest = t.digest(self.layout, self.quality)
                done = subprocess.run(command, stdout=log, stderr=subprocess.STDOUT, cwd=paths.ROOT)
            finally:
                if lock:
                    lock.close()
        produced = all(os.path.exists(os.path.join(out_dir(self.quality), o)) for o in t.outputs)
        return done.returncode == 0 and produced and not self.blender_error(jobs_log), digest

    @staticmethod
    def blender_error(jobs_log):
        """Blender exits 0 even when the script raised; its traceback is in the log."""
        with open(jobs_log) as f:
            return "Traceback (most recent call last)" in f.read()


def final_slot():
    """Waits for one of the machine's final slots and returns its open lock file; closing the file
    frees the slot. Waiting runs take the slots in the order they began to wait (each leaves a
    ticket), so a run that has just freed a slot cannot take it straight back from one waiting."""
    queue = os.path.join(paths.CACHE, "queue")
    os.makedirs(queue, exist_ok=True)
    ticket = os.path.join(queue, f"{time.time_ns():020d}-{os.getpid()}")
    open(ticket, "w").close()
    try:
        while True:
            if ticket_is_next(queue, os.path.basename(ticket)):
                for k in range(FINAL_SLOTS):
                    lock = open(os.path.join(paths.CACHE, f"blender.lock.{k}"), "w")
                    try:
                        fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
                        return lock
                    except BlockingIOError:
                        lock.close()
            time.sleep(1)
    finally:
        os.remove(ticket)


def ticket_is_next(queue, mine):
    """True when no live waiter began to wait before this one. Tickets of runs
    that died are cleared."""
    ahead = 0
    for name in sorted(os.listdir(queue)):
        if name == mine:
            return ahead == 0
        try:
            os.kill(int(name.split("-")[1]), 0)
            ahead += 1
        except (ProcessLookupError, ValueError, IndexError):
            with contextlib.suppress(FileNotFoundError):
                os.remove(os.path.join(queue, name))
    return False


@contextlib.contextmanager
def records_lock():
    os.makedirs(paths.CACHE, exist_ok=True)
    with open(os.path.join(paths.CACHE, "records.lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        yield


def clock(seconds):
    seconds = int(round(seconds))
    return f"{seconds // 60} min {seconds % 60:02d} s" if seconds >= 60 else f"{seconds} s"


def preview_tree():
    """A folder for the play tool's --assets whose images/ holds every finished picture, with
    drafts standing in where they exist. Each call makes a new one and points art/.cache/preview
    at it, so a look that is running meanwhile keeps the folder it started with."""
    previews = os.path.join(paths.CACHE, "previews")
    here = os.path.join(previews, f"{time.time_ns()}-{os.getpid()}")
    tree = os.path.join(here, "images")
    os.makedirs(tree)
    drafts = out_dir("draft")
    names = set(os.listdir(paths.IMAGES)) | set(os.listdir(drafts) if os.path.isdir(drafts) else [])
    for name in names:
        source = os.path.join(drafts, name)
        if not os.path.exists(source):
            source = os.path.join(paths.IMAGES, name)
        os.symlink(os.path.relpath(source, tree), os.path.join(tree, name))
    link = os.path.join(paths.CACHE, "preview")
    if os.path.isdir(link) and not os.path.islink(link):
        shutil.rmtree(link)  # the single folder of earlier versions
    os.symlink(os.path.relpath(here, paths.CACHE), link + f".{os.getpid()}")
    os.replace(link + f".{os.getpid()}", link)
    # Folders over an hour old are no longer read by anyone.
    for old in os.listdir(previews):
        path = os.path.join(previews, old)
        if path != here and time.time() - os.path.getmtime(path) > 3600:
            shutil.rmtree(path, ignore_errors=True)
    return here


def main(argv=None):
    parser = argparse.ArgumentParser(
        prog="art/render",
        description="Render the game's pictures: only what is stale, by area, scene or file.",
    )
    parser.add_argument(
        "quality",
        nargs="?",
        choices=["draft", "final", "list", "look", "sheet", "accept"],
        default="draft",
    )
    parser.add_argument(
        "what", nargs="*", help="areas, scenes, picture files or sources (default: all)"
    )
    parser.add_argument(
        "--force", action="store_true", help="render the chosen targets even if fresh"
    )
    parser.add_argument(
        "--set",
        action="append",
        default=[],
        metavar="KEY=VALUE",
        help="look: a save key before the scene starts",
    )
    parser.add_argument(
        "--final", action="store_true", help="look/sheet: at the finished pictures, not the drafts"
    )
    args = parser.parse_args(argv)

    if args.quality == "list":
        return list_targets(args.what)
    if args.quality == "accept":
        return accept(args.what)
    if args.quality == "look":
        from kit import look

        return look.main(args.what, args.set, args.final)
    from kit import contact

    quality = "final" if args.final else "draft"
    if args.quality == "sheet":
        plan = Plan(quality, args.what, False)
        print(contact.sheet(plan.chosen, quality))
        return 0

    quality = args.quality
    plan = Plan(quality, args.what, args.force)
    failed = plan.run(os.path.join(paths.CACHE, quality, "logs"))
    if quality == "draft":
        preview_tree()
    print("Contact sheet:", contact.sheet(plan.chosen, quality))
    if failed:
        print(f"{len(failed)} failed: {', '.join(t.name for t in failed)}")
        return 1
    return 0


def accept(words):
    """Marks the chosen finished pictures fresh as they are, without rendering: for a change that
    cannot alter a picture (a rename, a comment, formatting). Say which targets; never all."""
    if not words:
        raise SystemExit("accept needs the targets it is for")
    layout = layout_module.Layout(layout_module.fetch())
    chosen = [
        t
        for t in catalog.read()
        if any(t.matches(w) for w in words)
        and all(os.path.exists(os.path.join(paths.IMAGES, o)) for o in t.outputs)
    ]
    digests = {t.name: t.digest(layout, "final") for t in chosen}
    # Under the records' lock, as a finishing render records its own: no stamp is lost between.
    with records_lock():
        stamps = load_json(paths.MANIFEST, {})
        for t in chosen:
            stamps.update({o: digests[t.name] for o in t.outputs})
            print("accepted", t.name)
        save_json(paths.MANIFEST, stamps)
    return 0


def list_targets(words):
    layout = layout_module.Layout(layout_module.fetch())
    stamps = load_json(paths.MANIFEST, {})
    for t in catalog.read():
        if words and not any(t.matches(w) for w in words):
            continue
        d = t.digest(layout, "final")
        fresh = all(
            stamps.get(o) == d and os.path.exists(os.path.join(paths.IMAGES, o)) for o in t.outputs
        )
        print(
            f"{'fresh' if fresh else 'STALE'}  {t.area:8} {str(t.scene):18} {t.name}: {' '.join(t.outputs)}"
        )
    return 0


if __name__ == "__main__":
    sys.exit(main())
