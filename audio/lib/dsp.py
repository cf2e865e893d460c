"""Building blocks of the castle's sound effects.

Every signal is a float64 numpy array at RATE samples a second, mono unless a function says
otherwise, with full scale at 1.0. Times are in seconds. Random material always comes from a
generator seeded by the sound's name (`rng`), so a sound renders the same on every machine.

The families follow how the things sound:
  * struck metal, glass and bells are sets of ringing modes (`modes`);
  * stone and earth are filtered grit (`grit`, `grind`);
  * wood is a short, heavily damped set of low modes (`knock`) and creaks are stick and slip
    (`creak`);
  * water is many small bubbles (`bubbles`) over band-limited noise;
  * fire is crackle over a low roar (`crackle`, `roar`);
  * magic is a cluster of soft, slowly beating partials with sparkles (`shimmer`, `sparkles`).
All of them go through the same family of rooms (`room`), which is what makes them sound as if
they were in the same castle.
"""

import zlib

import numpy as np
from scipy import signal

RATE = 44100


# --- time and randomness ---------------------------------------------------------------------


def n_of(seconds):
    return max(0, int(round(seconds * RATE)))


def times(seconds):
    return np.arange(n_of(seconds)) / RATE


def rng(name, salt=0):
    """The random generator of one sound (and one layer of it, by `salt`)."""
    return np.random.default_rng(zlib.crc32(f"{name}/{salt}".encode()))


def silence(seconds):
    return np.zeros(n_of(seconds))


def fit(x, seconds):
    """Cuts or pads `x` to exactly `seconds`."""
    n = n_of(seconds)
    if len(x) >= n:
        return x[:n].copy()
    return np.concatenate([x, np.zeros(n - len(x))])


def place(dst, src, at, gain=1.0):
    """Adds `src` into `dst` starting at time `at`; whatever overhangs the end is dropped."""
    i = n_of(at)
    if i >= len(dst):
        return dst
    m = min(len(src), len(dst) - i)
    dst[i : i + m] += gain * src[:m]
    return dst


def add(*signals):
    """The sum of signals that start together, as long as the longest."""
    out = np.zeros(max(len(x) for x in signals))
    for x in signals:
        out[: len(x)] += x
    return out


def mix(seconds, *layers):
    """A new signal of `seconds` holding each (signal, start, gain) layer."""
    out = np.zeros(n_of(seconds))
    for layer in layers:
        sig, at, gain = layer if len(layer) == 3 else (layer[0], layer[1], 1.0)
        place(out, sig, at, gain)
    return out


# --- envelopes -------------------------------------------------------------------------------


def decay(seconds, t60, attack=0.002):
    """An exponential decay reaching -60 dB after `t60`, with a short linear attack."""
    t = times(seconds)
    env = np.exp(-6.91 * t / max(t60, 1e-4))
    if attack > 0:
        env *= np.clip(t / attack, 0, 1)
    return env


def adsr(seconds, attack, decay_s, sustain, release):
    t = times(seconds)
    total = len(t) / RATE
    env = np.interp(
        t,
        [0, attack, attack + decay_s, max(attack + decay_s, total - release), total],
        [0, 1, sustain, sustain, 0],
    )
    return env


def curve(seconds, points):
    """A curve of straight lines through (time, value) points, held at both ends."""
    pts = np.array(points, dtype=float)
    return np.interp(times(seconds), pts[:, 0], pts[:, 1])


def soften(x, seconds=0.004):
    """Rounds the first `seconds` of a sound, so a pluck or tap touches instead of clicking."""
    y = x.copy()
    k = min(len(y), n_of(seconds))
    y[:k] *= np.sin(np.linspace(0, np.pi / 2, k)) ** 2
    return y


def fade(x, fade_in=0.0, fade_out=0.0):
    y = x.copy()
    a, b = n_of(fade_in), n_of(fade_out)
    if a:
        y[:a] *= np.sin(np.linspace(0, np.pi / 2, a)) ** 2
    if b:
        y[len(y) - b :] *= np.cos(np.linspace(0, np.pi / 2, b)) ** 2
    return y


def smooth_random(r, seconds, rate_hz, depth=1.0):
    """A slowly wandering value around 1 (a random curve with about `rate_hz` turns a second)."""
    n = n_of(seconds)
    k = max(2, int(seconds * rate_hz) + 2)
    pts = r.standard_normal(k)
    x = np.interp(np.linspace(0, k - 1, n), np.arange(k), pts)
    x = signal.sosfiltfilt(signal.butter(1, min(0.45, rate_hz / RATE * 4), output="sos"), x) if n > 12 else x
    return 1.0 + depth * x


# --- noise and filters -----------------------------------------------------------------------


def white(r, seconds):
    return r.standard_normal(n_of(seconds))


def coloured(r, seconds, slope_db_per_octave):
    """Noise whose spectrum falls by `slope` dB an octave (-3 pink, -6 brown)."""
    n = n_of(seconds)
    if n == 0:
        return np.zeros(0)
    bins = np.fft.rfft(r.standard_normal(n))
    f = np.fft.rfftfreq(n, 1 / RATE)
    f[0] = f[1] if n > 1 else 1
    bins *= (f / 1000.0) ** (slope_db_per_octave / 6.02)
    x = np.fft.irfft(bins, n)
    return x / (np.std(x) + 1e-12)


def pink(r, seconds):
    return coloured(r, seconds, -3)


def brown(r, seconds):
    return coloured(r, seconds, -6)


def _sos(kind, freq, order):
    nyq = RATE / 2
    if kind == "bandpass":
        lo, hi = freq
        lo, hi = max(lo, 10) / nyq, min(hi, nyq * 0.95) / nyq
        return signal.butter(order, [lo, hi], btype="bandpass", output="sos")
    return signal.butter(order, min(freq, nyq * 0.95) / nyq, btype=kind, output="sos")


def lowpass(x, freq, order=2):
    return signal.sosfilt(_sos("lowpass", freq, order), x)


def highpass(x, freq, order=2):
    return signal.sosfilt(_sos("highpass", freq, order), x)


def bandpass(x, lo, hi, order=2):
    return signal.sosfilt(_sos("bandpass", (lo, hi), order), x)


def sweep_lowpass(x, cutoff, block=256):
    """A one-pole lowpass whose cutoff follows the array `cutoff` (Hz, one value a sample)."""
    y = np.zeros_like(x)
    state = 0.0
    for i in range(0, len(x), block):
        seg = x[i : i + block]
        fc = float(np.mean(cutoff[i : i + block]))
        a = np.exp(-2 * np.pi * fc / RATE)
        out, zf = signal.lfilter([1 - a], [1, -a], seg, zi=[state * a])
        y[i : i + block] = out
        state = out[-1] if len(out) else state
    return y


def peaking(x, freq, q, gain_db):
    """An RBJ peaking equaliser."""
    a = 10 ** (gain_db / 40)
    w = 2 * np.pi * freq / RATE
    alpha = np.sin(w) / (2 * q)
    b = [1 + alpha * a, -2 * np.cos(w), 1 - alpha * a]
    den = [1 + alpha / a, -2 * np.cos(w), 1 - alpha / a]
    return signal.lfilter(b, den, x)


def resonators(x, freqs, t60s, gains=None):
    """A bank of two-pole resonators driven by `x`: the body of a struck or rubbed object."""
    out = np.zeros_like(x)
    gains = gains if gains is not None else [1.0] * len(freqs)
    for f, t60, g in zip(freqs, t60s, gains):
        if f >= RATE * 0.45:
            continue
        rad = np.exp(-6.91 / (t60 * RATE))
        w = 2 * np.pi * f / RATE
        b = [(1 - rad * rad) * 0.5 * g]
        den = [1, -2 * rad * np.cos(w), rad * rad]
        out += signal.lfilter(b, den, x)
    return out


# --- sources ---------------------------------------------------------------------------------


def modes(r, seconds, freqs, t60s, amps, strike=0.0015, detune=0.002, attack=0.0005):
    """A struck object: decaying sinusoids at the mode frequencies, each with a random phase and
    a slight detune, the upper modes softened by a strike of `strike` seconds (a soft mallet has
    a long strike)."""
    t = times(seconds)
    out = np.zeros(len(t))
    for f, t60, a in zip(freqs, t60s, amps):
        if f >= RATE * 0.45:
            continue
        f = f * (1 + detune * r.standard_normal())
        soft = 1.0 / (1.0 + (f * strike) ** 2)
        out += a * soft * np.sin(2 * np.pi * f * t + r.uniform(0, 2 * np.pi)) * np.exp(-6.91 * t / t60)
    if attack > 0:
        out *= np.clip(t / attack, 0, 1)
    return out


def bell_modes(fundamental):
    """Ratios of a small cast bell (hum, prime, tierce, quint, nominal and above)."""
    ratios = [0.5, 1.0, 1.19, 1.5, 2.0, 2.5, 2.67, 3.0, 4.0]
    return [fundamental * k for k in ratios]


def bar_modes(fundamental, count=6):
    """Ratios of a free bar (iron rod, chain link, bracket)."""
    ratios = [1.0, 2.756, 5.404, 8.933, 13.34, 18.64]
    return [fundamental * k for k in ratios[:count]]


def plate_modes(r, fundamental, count=14, spread=1.0):
    """Inharmonic, dense modes of a plate or pot (shield, cauldron, armour)."""
    ks = np.sort(1.0 + spread * np.cumsum(r.uniform(0.35, 1.1, count)))
    return list(fundamental * ks)


def knock(r, seconds, body=180.0, brightness=1.0, t60=0.08):
    """Wood: a short click into a few heavily damped low modes."""
    click = bandpass(white(r, 0.004) * decay(0.004, 0.003, 0), 800, 6000 * brightness)
    excite = np.concatenate([click, np.zeros(max(0, n_of(seconds) - len(click)))])
    freqs = [body, body * 2.3, body * 3.9, body * 6.1, body * 8.7]
    t60s = [t60 * 1.4, t60, t60 * 0.7, t60 * 0.5, t60 * 0.35]
    body_sig = resonators(excite, freqs, t60s, [1, 0.7, 0.5, 0.35, 0.2])
    return fit(click * 0.6, seconds) + body_sig * 1.5


def thud(r, seconds, low=70.0, t60=0.25):
    """A heavy soft impact: a low, damped bump with a little grit on top."""
    t = times(seconds)
    pitch = low * (1 + 0.6 * np.exp(-t / 0.02))
    ph = 2 * np.pi * np.cumsum(pitch) / RATE
    body = np.sin(ph) * np.exp(-6.91 * t / t60) * np.clip(t / 0.002, 0, 1)
    dust = lowpass(white(r, seconds), 1200) * decay(seconds, t60 * 0.5, 0.001) * 0.3
    return body + dust


def grit(r, seconds, density, lo=300.0, hi=5000.0, grain=0.004, env=None):
    """Stone: a scatter of small sharp grains (density: grains a second, a number or a curve),
    band-limited to lo..hi."""
    n = n_of(seconds)
    if np.isscalar(density):
        density = np.full(n, float(density))
    p = np.clip(density / RATE, 0, 1)
    hits = (r.random(n) < p) * r.standard_normal(n) * r.uniform(0.2, 1.0, n)
    g = decay(grain * 3, grain, 0)
    x = np.convolve(hits, g * r.standard_normal(len(g)), mode="full")[:n]
    x = bandpass(x, lo, hi)
    if env is not None:
        x *= env
    return x


def grind(r, seconds, centre=400.0, width=2.0, roughness=12.0, env=None):
    """Stone dragged on stone: brown noise in a band, roughened by a fast random amplitude."""
    x = brown(r, seconds) * 0.6 + pink(r, seconds) * 0.4
    x = bandpass(x, centre / width, centre * width)
    rough = np.abs(smooth_random(r, seconds, roughness, 0.8))
    x *= rough
    if env is not None:
        x *= env
    return x


def creak(r, seconds, pitch, body=(420.0, 900.0, 1700.0, 2900.0), roughness=0.15, t60=0.03):
    """Stick and slip: a train of slips whose rate follows `pitch` (Hz, one value a sample or a
    number), each slip exciting the resonances of the wooden or iron body."""
    n = n_of(seconds)
    if np.isscalar(pitch):
        pitch = np.full(n, float(pitch))
    jitter = smooth_random(r, seconds, 30, roughness)
    phase = np.cumsum(pitch * jitter) / RATE
    slips = np.diff(np.floor(phase), prepend=0) > 0
    pulses = slips * r.uniform(0.5, 1.0, n)
    x = resonators(pulses, list(body), [t60] * len(body), [1, 0.8, 0.5, 0.3][: len(body)])
    return x


def crackle(r, seconds, rate=30.0, bright=1.0):
    """Fire's crackle: sparse sharp pops of random size."""
    n = n_of(seconds)
    pops = (r.random(n) < rate / RATE) * r.pareto(2.5, n)
    pops = np.minimum(pops, 6.0) * r.choice([-1, 1], n)
    g = decay(0.003, 0.0012, 0)
    x = np.convolve(pops, g, mode="full")[:n]
    return highpass(x, 900 * bright, 2)


def roar(r, seconds, low=120.0, high=900.0, flicker=3.0):
    """Fire's body: low noise breathing at a flicker rate."""
    x = bandpass(brown(r, seconds), low, high)
    return x * np.abs(smooth_random(r, seconds, flicker, 0.35))


def bubbles(r, seconds, rate=20.0, fmin=300.0, fmax=1400.0, rise=0.4, size=0.02):
    """Water: many small bubbles, each a sine gliding upward as it decays."""
    out = np.zeros(n_of(seconds))
    count = int(rate * seconds)
    for _ in range(count):
        f = np.exp(r.uniform(np.log(fmin), np.log(fmax)))
        d = size * r.uniform(0.5, 1.6) * (600 / f) ** 0.5
        t = times(d * 5)
        fr = f * (1 + rise * t / (d * 5))
        b = np.sin(2 * np.pi * np.cumsum(fr) / RATE) * np.exp(-t / d)
        place(out, b * r.uniform(0.3, 1.0), r.uniform(0, seconds))
    return out


def stream(r, seconds, lo=400.0, hi=4000.0, wobble=6.0):
    """Flowing water's hiss: band noise with a quick random shimmer."""
    x = bandpass(pink(r, seconds), lo, hi)
    return x * np.abs(smooth_random(r, seconds, wobble, 0.25))


def tone(freq, seconds, harmonics=(1.0,), t60=None, vibrato=0.0, vib_rate=5.0):
    """A pitched tone (`freq`: Hz, number or one value a sample) with the given harmonic
    amplitudes; `t60` makes it decay."""
    n = n_of(seconds)
    f = np.full(n, float(freq)) if np.isscalar(freq) else freq[:n]
    t = np.arange(n) / RATE
    if vibrato:
        f = f * (1 + vibrato * np.sin(2 * np.pi * vib_rate * t))
    ph = 2 * np.pi * np.cumsum(f) / RATE
    out = np.zeros(n)
    for k, a in enumerate(harmonics, start=1):
        out += a * np.sin(k * ph)
    if t60:
        out *= np.exp(-6.91 * t / t60)
    return out


def shimmer(r, seconds, base, spread=(1, 1.5, 2, 3, 4, 5, 6), beat=3.0, env=None, glide=None):
    """Magic: soft partials over `base`, each beating slowly against a detuned twin."""
    t = times(seconds)
    out = np.zeros(len(t))
    g = glide if glide is not None else np.ones(len(t))
    for k, ratio in enumerate(spread):
        f = base * ratio * g
        d = beat * r.uniform(0.5, 1.5) / (base * ratio)
        a = 1.0 / (1 + 0.6 * k)
        ph = r.uniform(0, 2 * np.pi, 2)
        out += a * (np.sin(2 * np.pi * np.cumsum(f) / RATE + ph[0])
                    + np.sin(2 * np.pi * np.cumsum(f * (1 + d)) / RATE + ph[1]))
    out *= 0.5
    if env is not None:
        out *= env
    return out


def sparkles(r, seconds, rate, fmin=2500.0, fmax=8000.0, length=0.08, env=None):
    """Tiny glassy pings scattered in time (density `rate` a second, times an envelope)."""
    out = np.zeros(n_of(seconds))
    count = int(rate * seconds)
    for _ in range(count):
        at = r.uniform(0, seconds)
        if env is not None and r.random() > env[min(len(env) - 1, n_of(at))]:
            continue
        f = np.exp(r.uniform(np.log(fmin), np.log(fmax)))
        ping = tone(f, length * 2, (1.0, 0.0, 0.2), t60=length)
        place(out, ping * r.uniform(0.2, 1.0), at)
    return out


def whoosh(r, seconds, lo=300.0, hi=3000.0, peak_at=0.5):
    """Air moved fast: noise whose band and level swell to a peak and fall."""
    t = times(seconds)
    shape = np.exp(-((t / seconds - peak_at) ** 2) / 0.05)
    cutoff = lo + (hi - lo) * shape
    x = sweep_lowpass(pink(r, seconds), cutoff)
    return highpass(x, lo * 0.5) * shape


# --- rooms -----------------------------------------------------------------------------------

# Every room of the castle is stone. They differ in size, and in how much the walls soak up.
ROOMS = {
    "cell": dict(t60=0.55, damp=2500.0, early=(0.007, 0.013, 0.019), wet=0.22),
    "close": dict(t60=0.45, damp=4000.0, early=(0.004, 0.009), wet=0.12),
    "hall": dict(t60=1.5, damp=3500.0, early=(0.017, 0.029, 0.041), wet=0.28),
    "vault": dict(t60=2.4, damp=3000.0, early=(0.023, 0.037, 0.052), wet=0.33),
    "soft": dict(t60=0.35, damp=6000.0, early=(0.003, 0.006), wet=0.07),
}


def room_response(name, seed=7):
    p = ROOMS[name]
    r = np.random.default_rng(seed + len(name))
    length = p["t60"] * 1.2
    t = times(length)
    tail = r.standard_normal(len(t)) * np.exp(-6.91 * t / p["t60"])
    # High frequencies die sooner: blend a bright early tail into a dark late one.
    dark = lowpass(tail, p["damp"] * 0.4)
    bright = lowpass(tail, p["damp"])
    w = np.exp(-t / (p["t60"] * 0.15))
    ir = bright * w + dark * (1 - w)
    ir *= np.clip(t / 0.01, 0, 1)
    for k, d in enumerate(p["early"]):
        i = n_of(d)
        if i < len(ir):
            ir[i] += 0.5 / (k + 1) * (1 if k % 2 == 0 else -1)
    return ir / np.sqrt(np.sum(ir**2))


def room(x, name="cell", wet=None, tail=None):
    """`x` heard in one of the castle's rooms; the result is longer by the room's tail unless
    `tail` (seconds) says otherwise."""
    p = ROOMS[name]
    ir = room_response(name)
    wet = p["wet"] if wet is None else wet
    y = signal.fftconvolve(x, ir)[: len(x) + len(ir)]
    dry = np.concatenate([x, np.zeros(len(y) - len(x))])
    out = dry * (1 - wet * 0.5) + y * wet
    if tail is not None:
        out = fit(out, len(x) / RATE + tail)
    return out


def room_loop(x, name="cell", wet=None):
    """A loop heard in a room: the room's tail wraps round to the start, so the loop stays
    seamless."""
    p = ROOMS[name]
    ir = room_response(name)
    wet = p["wet"] if wet is None else wet
    n = len(x)
    y = signal.fftconvolve(np.concatenate([x, x]), ir)[n : 2 * n]
    return x * (1 - wet * 0.5) + y * wet


# --- loops and finishing ---------------------------------------------------------------------


def make_loop(x, seconds, cross=0.25):
    """Turns `x` (at least `seconds` + `cross` long) into a seamless loop of `seconds`: the
    material past the loop point is cross-faded, at equal power, into the start."""
    n, c = n_of(seconds), n_of(cross)
    assert len(x) >= n + c, "a loop needs its cross-fade's worth of extra material"
    y = x[:n].copy()
    k = np.linspace(0, np.pi / 2, c)
    y[:c] = x[:c] * np.sin(k) + x[n : n + c] * np.cos(k)
    return y


def limit(x, ceiling=0.8, release=0.05):
    """A gentle peak limiter: gain rides down ahead of peaks above `ceiling` and recovers over
    `release` seconds. Works on mono or (n, 2) signals."""
    mag = np.abs(x) if x.ndim == 1 else np.max(np.abs(x), axis=1)
    need = np.minimum(1.0, ceiling / np.maximum(mag, 1e-9))
    look = n_of(0.003)
    # The gain must be low before the peak arrives: take the minimum over the look-ahead.
    padded = np.concatenate([need, np.ones(look)])
    from numpy.lib.stride_tricks import sliding_window_view

    ahead = sliding_window_view(padded, look + 1).min(axis=1)[: len(need)]
    a = np.exp(-1.0 / (release * RATE))
    gain = signal.lfilter([1 - a], [1, -a], ahead - 1.0) + 1.0
    gain = np.minimum(gain, ahead)
    return x * (gain if x.ndim == 1 else gain[:, None])


def stereo(x, width=0.0, r=None):
    """Mono to stereo; `width` > 0 decorrelates the sides a little (for beds of rain or fire)."""
    if width <= 0 or r is None:
        return np.stack([x, x], axis=1)
    side = highpass(np.roll(x, n_of(0.011)), 300)  # circular, so a loop stays a loop
    return np.stack([x + width * side, x - width * side], axis=1) / (1 + width * 0.5)
