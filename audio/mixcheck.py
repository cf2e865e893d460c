#!/usr/bin/python3
"""Reads what audio/check-mix recorded from the game's sound device and checks it against the
sound files. The device is 16-bit stereo at 44100 Hz, as the desktop program opens it.

    /usr/bin/python3 audio/mixcheck.py RECORDING.raw
"""

import os
import sys

import numpy as np
from scipy import signal

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "lib"))
import mp3  # noqa: E402

RATE = 44100
SOUNDS = os.path.join(os.path.dirname(HERE), "assets", "sounds")
LSB = 1 / 32768


def find(needle, hay):
    """Where `needle` (mono) fits best in `hay` (mono), and how well (correlation 0..1)."""
    c = signal.fftconvolve(hay, needle[::-1], mode="valid")
    k = int(np.argmax(c))
    energy = np.sqrt(np.sum(needle**2) * np.sum(hay[k : k + len(needle)] ** 2)) + 1e-12
    return k, float(c[k] / energy)


def main():
    rec = np.fromfile(sys.argv[1], dtype=np.int16).reshape(-1, 2).astype(np.float64) * LSB
    print(f"recording: {len(rec) / RATE:.1f} s")
    ok = True

    def check(passed, what):
        nonlocal ok
        ok &= passed
        print(f"  {'ok  ' if passed else 'FAIL'} {what}")

    title = mp3.decode(os.path.join(SOUNDS, "title.mp3"))
    music = np.floor(title * 32768 * 64 / 128) / 32768  # SDL_mixer's volume 64 of 128: channel 1 at 0.5
    start, fit = find(music[: 5 * RATE, 0], rec[: 20 * RATE, 0])
    check(fit > 0.99, f"the title music starts {start / RATE:.2f} s in, at half volume (match {fit:.4f})")

    # What the recording holds besides the music, while the music plays (until it is switched off).
    n = len(title)
    end = min(len(rec), start + int(90 * RATE))
    expected = np.tile(music, (int(np.ceil((end - start) / n)) + 1, 1))[: end - start]
    rest = rec[start:end] - expected
    win = RATE // 10
    rms = np.sqrt(np.convolve((rest**2).mean(axis=1), np.ones(win) / win, mode="same"))
    quiet = np.percentile(rms, 50)
    check(quiet < 4 * LSB, f"between the effects the recording is the music file itself (residual {quiet / LSB:.2f} LSB rms)")

    for name, after in (("confirm", 9.0),):
        fx = mp3.decode(os.path.join(SOUNDS, name + ".mp3"))
        fx = fx if fx.ndim == 1 else fx[:, 0]
        lo = int((after - start / RATE) * RATE)
        k, f = find(fx, rest[lo : lo + 20 * RATE, 0])
        t = (start + lo + k) / RATE
        check(f > 0.95, f"the {name} sound plays at {t:.2f} s (match {f:.4f})")

    # The menu sound of the music switch, heard alone once the music is off.
    menu = mp3.decode(os.path.join(SOUNDS, "menu.mp3"))
    menu = menu if menu.ndim == 1 else menu[:, 0]
    lo = int(90.5 * RATE)
    if lo + len(menu) < len(rec):
        k, f = find(menu, rec[lo:, 0])
        check(f > 0.95, f"with the music off, the menu sound plays alone at {(lo + k) / RATE:.2f} s (match {f:.4f})")

    seam = n  # the title's loop point, counted from its start
    if start + seam + RATE < end:
        around = rest[seam - RATE // 2 : seam + RATE // 2]
        peak = np.abs(around).max()
        check(peak <= 2 * LSB, f"the title loops {(start + seam) / RATE:.2f} s in with nothing at the seam "
                               f"(largest difference {peak / LSB:.0f} LSB)")
        # And the music itself runs on smoothly across it.
        step = np.abs(np.diff(rec[start + seam - 64 : start + seam + 64, 0])).max()
        body = np.percentile(np.abs(np.diff(rec[start : start + seam, 0])), 99.99)
        check(step <= body, f"no step at the seam ({step / LSB:.0f} LSB; the music's own steps reach {body / LSB:.0f})")
    else:
        check(False, "the recording does not reach the title's loop point")

    # Silence at the end, once music and sound are off.
    tail = rec[-int(2.5 * RATE) :]
    loud = np.nonzero(np.abs(rec).max(axis=1) > 0)[0]
    last = loud[-1] / RATE if len(loud) else 0
    check(np.abs(tail).max() == 0, f"silent once music and sound are switched off (last sample at {last:.2f} s)")

    # A picture of the whole: level over time.
    print("  level, 2 s a column (dBFS):")
    blocks = [rec[i : i + 2 * RATE] for i in range(0, len(rec) - RATE, 2 * RATE)]
    levels = [20 * np.log10(np.sqrt((b**2).mean()) + 1e-9) for b in blocks]
    print("   " + " ".join(f"{int(round(v)):4d}" if v > -150 else "   -" for v in levels))
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
