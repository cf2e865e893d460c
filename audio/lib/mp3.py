"""MP3 files: encoding with LAME, decoding as the game's decoder (libmpg123) does, and reading
the length the way the game's mixer reads it.

LAME writes a LAME/Info header with its encoder delay and padding; libmpg123 removes exactly
those, so a decoded file has the very samples that were encoded, with nothing before or after.
That is what makes loops seamless when SDL2_mixer plays them, as a whole sound or as music.

A loop needs one thing more. An encoder sees silence before the first sample and after the
last, so the frames at the two ends are coded as if the sound started and stopped there, and the
seam smears. `encode(..., circular=True)` therefore codes the loop with its own end before it and
its own start after it, then widens the delay and padding in the LAME header to cover those
extra samples: the decoder drops them, and what is left is exactly the loop, coded as if it had
been playing for ever.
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


WRAP = 2048  # samples of a loop's own material coded on each side of it


def encode(x, out_path, quality, seed=0, circular=False):
    """Encodes mono or stereo samples to `out_path` (VBR of the given -V quality)."""
    if circular:
        x = np.concatenate([x[-WRAP:], x, x[:WRAP]])
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "in.wav")
        write_wav(wav, x, seed)
        mode = "m" if x.ndim == 1 else "j"
        unfinished = out_path + ".new"
        subprocess.run(
            ["lame", "--quiet", "--noreplaygain", "-V", str(quality), "-m", mode,
             "--resample", "44.1", wav, unfinished],
            check=True,
        )
        if circular:
            widen_gap_info(unfinished, WRAP, WRAP)
        os.replace(unfinished, out_path)


def crc16(data):
    """The CRC of the LAME header (CRC-16, polynomial 0x8005 reflected, starting from 0)."""
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ 0xA001 if crc & 1 else crc >> 1
    return crc


def widen_gap_info(path, more_delay, more_padding):
    """Adds to the encoder delay and padding that the LAME header of the file's first frame
    declares, and renews the header's CRC."""
    b = bytearray(open(path, "rb").read())
    assert b[0] == 0xFF and (b[1] & 0xE0) == 0xE0, "the file must start with its first frame"
    xing = max(b.find(b"Xing", 0, 64), b.find(b"Info", 0, 64))
    lame = xing + 120
    assert b[lame : lame + 4] == b"LAME", "no LAME header"
    v = b[lame + 21] << 16 | b[lame + 22] << 8 | b[lame + 23]
    delay, padding = (v >> 12) + more_delay, (v & 0xFFF) + more_padding
    assert delay < 4096 and padding < 4096, "delay or padding too large for the header"
    v = delay << 12 | padding
    b[lame + 21 : lame + 24] = bytes([v >> 16 & 0xFF, v >> 8 & 0xFF, v & 0xFF])
    b[lame + 34 : lame + 36] = struct.pack(">H", crc16(bytes(b[: lame + 34])))
    with open(path, "wb") as f:
        f.write(b)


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
