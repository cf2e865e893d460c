#!/usr/bin/python3
"""Makes the game's sounds: every file that audio/sounds.txt names, into assets/sounds/.

    audio/render                  make what is stale (what audio/render calls)
    audio/render NAME...          make only these, stale or not
    audio/render --all            make everything again
    audio/render --report         measure the files as they are, make nothing
    audio/render --spectrograms DIR
                                  and draw a spectrogram of each into DIR

A sound is stale when its file is missing or when its recipe's module, the shared library or the
finishing settings changed since it was made: audio/rendered.json keeps a fingerprint of each.
At most four sounds are made at once.
"""

import argparse
import hashlib
import importlib
import json
import multiprocessing
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
OUT = os.path.join(ROOT, "assets", "sounds")
STAMPS = os.path.join(HERE, "rendered.json")
NAMES = os.path.join(HERE, "sounds.txt")
sys.path.insert(0, os.path.join(HERE, "lib"))

import numpy as np  # noqa: E402

import dsp  # noqa: E402
import measure  # noqa: E402
import mp3  # noqa: E402
from registry import SOUNDS  # noqa: E402

GROUPS = ("effects", "music")
CEILING_DB = -1.5  # true peak of the decoded file
QUALITY = {"ui": 4, "effect": 4, "bed": 4, "music": 4}


def load_recipes():
    for group in GROUPS:
        folder = os.path.join(HERE, group)
        sys.path.insert(0, folder)
        for f in sorted(os.listdir(folder)):
            if f.endswith(".py") and not f.startswith("_"):
                importlib.import_module(f[:-3])


def wanted_names():
    names = []
    for line in open(NAMES):
        line = line.split("#")[0].strip()
        if line:
            names.append(line)
    return names


def fingerprint(s):
    h = hashlib.sha256()
    for path in sorted(
        [s.source_file, os.path.join(HERE, "build.py")]
        + [os.path.join(HERE, "lib", f) for f in os.listdir(os.path.join(HERE, "lib")) if f.endswith(".py")]
    ):
        h.update(open(path, "rb").read())
    h.update(repr((s.name, s.kind, s.level, s.loop, s.cross, s.warm, QUALITY[s.kind])).encode())
    return h.hexdigest()[:16]


def level_of(s, x):
    return measure.integrated(x) if s.kind in ("bed", "music") else measure.momentary_max(x)


def trim(x, floor_db=-70.0):
    """Drops the end of a one-shot once it has faded below `floor_db` of its peak."""
    mono = np.abs(x) if x.ndim == 1 else np.max(np.abs(x), axis=1)
    loud = np.nonzero(mono > mono.max() * 10 ** (floor_db / 20))[0]
    end = min(len(x), (loud[-1] if len(loud) else 0) + dsp.n_of(0.01))
    return x[:end].copy()


def finish(s, x):
    """Loop, level and limit a recipe's samples."""
    x = np.asarray(x, dtype=np.float64)
    if s.loop:
        x = x[dsp.n_of(s.warm) :]
        if x.ndim == 1:
            x = dsp.make_loop(x, s.loop, s.cross)
        else:
            x = np.stack([dsp.make_loop(x[:, c], s.loop, s.cross) for c in range(x.shape[1])], 1)
    elif s.kind != "music":  # music comes as an exact loop already
        x = trim(x)
        # A fraction of a millisecond in (no step from silence) and a few out; the attack itself
        # is the recipe's.
        for edge, at_end in ((dsp.n_of(0.0003), False), (dsp.n_of(0.004), True)):
            ramp = np.linspace(0, 1, edge)[::-1 if at_end else 1]
            ramp = ramp if x.ndim == 1 else ramp[:, None]
            if at_end:
                x[len(x) - edge :] *= ramp
            else:
                x[:edge] *= ramp
    circular = bool(s.loop) or s.kind == "music"
    x = x - (np.mean(x, axis=0) if circular else 0)
    ceiling = 10 ** ((CEILING_DB - 1.0) / 20)
    # Level, limit, and level again: a sharp attack that the limiter rounds off costs loudness,
    # which the next pass gives back (at most 6 dB in all).
    makeup = 0.0
    for attempt in range(3):
        g = s.target - level_of(s, x)
        if attempt:
            g = min(g, 6.0 - makeup)
            makeup += g
        if attempt and g < 0.1:
            break
        x = x * 10 ** (g / 20)
        if circular:
            # Limit three copies end to end and keep the middle one, so the gain meets itself.
            n = len(x)
            x = dsp.limit(np.concatenate([x, x, x]), ceiling)[n : 2 * n]
        else:
            x = dsp.limit(x, ceiling)
    return x


def make(name):
    """Renders, finishes, encodes and checks one sound. Returns its measurements, or the error
    that stopped it."""
    try:
        return make_one(name)
    except Exception:
        import traceback

        return name, None, traceback.format_exc()


def make_one(name):
    s = SOUNDS[name]
    x = finish(s, s.recipe(name))
    path = os.path.join(OUT, name + ".mp3")
    for attempt in range(4):
        mp3.encode(x, path, QUALITY[s.kind], seed=len(name), circular=bool(s.loop) or s.kind == "music")
        y = mp3.decode(path)
        _, tp = measure.peak_db(y)
        if tp <= CEILING_DB or attempt == 3:
            break
        x = x * 10 ** ((CEILING_DB - tp - 0.2) / 20)
    assert len(y) == len(x), f"{name}: decoded {len(y)} samples of {len(x)}"
    return name, fingerprint(s), describe(s, y, path)


def describe(s, y, path):
    sp, tp = measure.peak_db(y)
    d = {
        "seconds": round(len(y) / dsp.RATE, 3),
        "game_ms": round(mp3.game_length_ms(path) or -1, 1),
        "loudness": round(level_of(s, y), 1),
        "peak": round(tp, 2),
        "onset_ms": round(o, 1) if (o := measure.onset_ms(y)) is not None else -1,
        "bytes": os.path.getsize(path),
    }
    if s.loop or s.kind == "music":
        step, energy = measure.seam(y)
        d["seam"] = [round(step, 2), round(energy, 2)]
    return d


def spectrogram(name, folder):
    src = os.path.join(OUT, name + ".mp3")
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "x.wav")
        subprocess.run(["mpg123", "-q", "-w", wav, src], check=True)
        subprocess.run(
            ["sox", wav, "-n", "remix", "-", "spectrogram", "-x", "900", "-y", "257", "-z", "90",
             "-t", name, "-o", os.path.join(folder, name + ".png")],
            check=True,
        )


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("names", nargs="*")
    ap.add_argument("--all", action="store_true")
    ap.add_argument("--report", action="store_true")
    ap.add_argument("--spectrograms", metavar="DIR")
    ap.add_argument("--jobs", type=int, default=4)
    args = ap.parse_args()

    load_recipes()
    names = wanted_names()
    missing = [n for n in names if n not in SOUNDS]
    extra = [n for n in SOUNDS if n not in names]
    if extra:
        sys.exit(f"recipes for sounds the game does not ask for: {', '.join(extra)}")
    os.makedirs(OUT, exist_ok=True)
    stamps = json.load(open(STAMPS)) if os.path.exists(STAMPS) else {}

    if args.report:
        todo = []
    elif args.names:
        todo = args.names
    else:
        todo = [
            n for n in names if n in SOUNDS and (
                args.all or stamps.get(n, {}).get("fingerprint") != fingerprint(SOUNDS[n])
                or not os.path.exists(os.path.join(OUT, n + ".mp3")))
        ]
    jobs = max(1, min(4, args.jobs))
    failed = []
    if todo:
        print(f"making {len(todo)} sound(s), {jobs} at a time")
        with multiprocessing.Pool(jobs) as pool:
            failed = []
            for name, fp, d in pool.imap_unordered(make, todo):
                if fp is None:
                    print(f"  {name}: FAILED\n{d}")
                    failed.append(name)
                    continue
                stamps[name] = dict(fingerprint=fp, **d)
                print(f"  {name:22} {d['seconds']:7.2f} s  {d['loudness']:6.1f} LUFS  peak {d['peak']:6.2f} dB")
                with open(STAMPS, "w") as f:
                    json.dump(dict(sorted(stamps.items())), f, indent=1)
                    f.write("\n")
        if failed:
            print(f"failed: {', '.join(failed)}")
    elif not args.report:
        print("every sound is up to date")

    if args.report:
        for n in names:
            path = os.path.join(OUT, n + ".mp3")
            if n in SOUNDS and os.path.exists(path):
                stamps.setdefault(n, {}).update(describe(SOUNDS[n], mp3.decode(path), path))
        print(f"{'sound':22} {'kind':6} {'s':>7} {'game ms':>8} {'LUFS':>6} {'peak':>6} {'onset':>6}  seam")
        for n in names:
            d = stamps.get(n)
            if not d or n not in SOUNDS:
                continue
            print(f"{n:22} {SOUNDS[n].kind:6} {d['seconds']:7.2f} {d['game_ms']:8.0f} {d['loudness']:6.1f} "
                  f"{d['peak']:6.2f} {d['onset_ms']:6.1f}  {d.get('seam', '')}")
    total = sum(os.path.getsize(os.path.join(OUT, f)) for f in os.listdir(OUT) if f.endswith(".mp3"))
    print(f"{len([n for n in names if os.path.exists(os.path.join(OUT, n + '.mp3'))])} of {len(names)} "
          f"sounds made, {total / 1e6:.2f} MB")
    if missing:
        print(f"no recipe yet for: {', '.join(missing)}")
    if missing or (todo and failed):
        sys.exit(1)

    if args.spectrograms:
        os.makedirs(args.spectrograms, exist_ok=True)
        for n in names:
            if os.path.exists(os.path.join(OUT, n + ".mp3")):
                spectrogram(n, args.spectrograms)
        print(f"spectrograms in {args.spectrograms}")


if __name__ == "__main__":
    main()
