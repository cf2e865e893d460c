"""MP3 files: encoding with LAME, decoding as the game's decoder (libmpg123) does, and reading
the length the way the game's mixer reads it.

LAME writes a LAME/Info header with its encoder delay and padding; libmpg123 removes exactly
those, so a decoded file has the very samples that were encoded, with nothing before or after.
That is what makes loops seamless when SDL2_mixer plays them, as a whole sound or as music.
"""

import os
import struct
import subprocess
import tempfile

import numpy as np
from scipy.io import wavfile

from dsp import RATE


def write_wav(path, x, seed=0):
    """16-bit WAV with a little triangular dither (seeded, so the file is the same every time)."""
    r = np.random.default_rng(seed)
    d = (r.random(x.shape) - r.random(x.shape)) / 32768.0
    pcm = np.clip(np.round((x + d) * 32767), -32768, 32767).astype(np.int16)
    wavfile.write(path, RATE, pcm)


def encode(x, out_path, quality, seed=0):
    """Encodes mono or stereo samples to `out_path` (VBR of the given -V quality)."""
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "in.wav")
        write_wav(wav, x, seed)
        mode = "m" if x.ndim == 1 else "j"
        part = out_path + ".part"
        subprocess.run(
            ["lame", "--quiet", "--noreplaygain", "-V", str(quality), "-m", mode,
             "--resample", "44.1", wav, part],
            check=True,
        )
        os.replace(part, out_path)


def decode(path):
    """The samples libmpg123 gives for the file (float, mono or (n, 2))."""
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "out.wav")
        subprocess.run(["mpg123", "-q", "-w", wav, path], check=True)
        rate, pcm = wavfile.read(wav)
        assert rate == RATE, f"{path}: decoded at {rate} Hz"
        return pcm.astype(np.float64) / 32768.0


_BITRATES = {
    True: [0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0],
    False: [0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0],
}
_RATES = {3: [44100, 48000, 32000], 2: [22050, 24000, 16000], 0: [11025, 12000, 8000]}


def game_length_ms(path):
    """The length the game's mixer gives the file: its frames, counted from the Info header."""
    b = open(path, "rb").read()
    i = 0
    if b[:3] == b"ID3":
        size = (b[6] & 0x7F) << 21 | (b[7] & 0x7F) << 14 | (b[8] & 0x7F) << 7 | (b[9] & 0x7F)
        i = 10 + size
    while i + 4 <= len(b):
        h = struct.unpack(">I", b[i : i + 4])[0]
        if (h >> 21) == 0x7FF:
            version, layer = (h >> 19) & 3, (h >> 17) & 3
            rate_index, mode = (h >> 10) & 3, (h >> 6) & 3
            if version != 1 and layer == 1 and rate_index != 3:
                mpeg1 = version == 3
                rate = _RATES[version][rate_index]
                samples = 1152 if mpeg1 else 576
                side = (17 if mode == 3 else 32) if mpeg1 else (9 if mode == 3 else 17)
                x = i + 4 + side
                if b[x : x + 4] in (b"Xing", b"Info"):
                    flags, frames = struct.unpack(">II", b[x + 4 : x + 12])
                    if flags & 1:
                        return 1000.0 * frames * samples / rate
                return None
        i += 1
    return None
