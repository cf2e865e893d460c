"""Meters: loudness as ITU-R BS.1770 weighs it, peaks, and the seam of a loop.

Loudness is in LUFS. `momentary_max` is the loudest 400 ms of a sound (what a one-shot is levelled
by); `integrated` is the gated average of the whole (what music and beds are levelled by).
"""

import numpy as np
from scipy import signal

from dsp import RATE


def _k_weighting():
    # The two stages of BS.1770 (a high shelf near 1.7 kHz and a high-pass near 38 Hz), designed
    # for this sample rate with the RBJ formulas.
    def shelf(f0, gain_db, q):
        a = 10 ** (gain_db / 40)
        w = 2 * np.pi * f0 / RATE
        alpha = np.sin(w) / (2 * q)
        cw = np.cos(w)
        b = [a * ((a + 1) + (a - 1) * cw + 2 * np.sqrt(a) * alpha),
             -2 * a * ((a - 1) + (a + 1) * cw),
             a * ((a + 1) + (a - 1) * cw - 2 * np.sqrt(a) * alpha)]
        den = [(a + 1) - (a - 1) * cw + 2 * np.sqrt(a) * alpha,
               2 * ((a - 1) - (a + 1) * cw),
               (a + 1) - (a - 1) * cw - 2 * np.sqrt(a) * alpha]
        return np.array(b) / den[0], np.array(den) / den[0]

    def highpass(f0, q):
        w = 2 * np.pi * f0 / RATE
        alpha = np.sin(w) / (2 * q)
        cw = np.cos(w)
        b = [(1 + cw) / 2, -(1 + cw), (1 + cw) / 2]
        den = [1 + alpha, -2 * cw, 1 - alpha]
        return np.array(b) / den[0], np.array(den) / den[0]

    return [shelf(1681.97, 4.0, 0.7071), highpass(38.13, 0.5003)]


_K = _k_weighting()


def _channels(x):
    return [x] if x.ndim == 1 else [x[:, c] for c in range(x.shape[1])]


def _block_power(x, block, hop):
    powers = None
    for ch in _channels(x):
        y = ch
        for b, a in _K:
            y = signal.lfilter(b, a, y)
        sq = y**2
        if len(sq) < block:
            sq = np.concatenate([sq, np.zeros(block - len(sq))])
        c = np.concatenate([[0], np.cumsum(sq)])
        starts = np.arange(0, len(sq) - block + 1, hop)
        p = (c[starts + block] - c[starts]) / block
        powers = p if powers is None else powers + p
    return powers


def _lufs(p):
    return -0.691 + 10 * np.log10(np.maximum(p, 1e-12))


def momentary_max(x):
    """The loudest 400 ms window, in LUFS. A mono sound counts as played on both speakers."""
    p = _block_power(x, int(0.4 * RATE), int(0.01 * RATE))
    if x.ndim == 1:
        p = p * 2
    return float(_lufs(p.max()))


def integrated(x):
    """Gated loudness of the whole, in LUFS (absolute gate -70, relative gate -10)."""
    p = _block_power(x, int(0.4 * RATE), int(0.1 * RATE))
    if x.ndim == 1:
        p = p * 2
    p = p[_lufs(p) > -70]
    if len(p) == 0:
        return -70.0
    gate = _lufs(p.mean()) - 10
    p = p[_lufs(p) > gate]
    return float(_lufs(p.mean()))


def peak_db(x):
    """Sample peak in dBFS, and true peak estimated at four times the rate."""
    sp = np.max(np.abs(x)) if len(x) else 0
    up = signal.resample_poly(x, 4, 1, axis=0) if len(x) > 64 else x
    tp = np.max(np.abs(up)) if len(up) else 0
    return 20 * np.log10(max(sp, 1e-9)), 20 * np.log10(max(tp, 1e-9))


def onset_ms(x, threshold_db=-40):
    """Time until the sound first comes within `threshold_db` of its own peak."""
    mono = np.abs(x) if x.ndim == 1 else np.max(np.abs(x), axis=1)
    if mono.max() <= 0:
        return None
    i = np.argmax(mono > mono.max() * 10 ** (threshold_db / 20))
    return 1000.0 * i / RATE


def seam(x):
    """How a loop's end meets its start. Returns the size of the step across the seam and of the
    high-passed energy around it, each relative to the same measure everywhere else (1 means the
    seam is as smooth as the rest; a click shows as a large number)."""
    mono = x if x.ndim == 1 else x.mean(axis=1)
    loop = np.concatenate([mono[-4096:], mono[:4096]])
    hp = signal.sosfilt(signal.butter(4, 6000 / (RATE / 2), "highpass", output="sos"),
                        np.concatenate([mono, mono[:4096]]))
    step = np.abs(np.diff(loop))
    body = np.abs(np.diff(mono))
    typical_step = np.percentile(body, 99.9) + 1e-9
    w = 256
    e = hp[len(mono) - w : len(mono) + w] ** 2
    c = np.convolve(hp[4096 : len(mono)] ** 2, np.ones(2 * w), "valid")
    typical_e = np.percentile(c, 99) + 1e-12 if len(c) else 1e-12
    return float(step[4095 - 2 : 4095 + 3].max() / typical_step), float(e.sum() / typical_e)
