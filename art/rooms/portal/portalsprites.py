"""The case's bar and the orb, drawn flat: an iron bar with its end cap, as the close-up lights
it, and the orb that flies into the staff, the crystal ball's glowing red orb."""

import numpy as np
from PIL import Image

from kit import files, flat
from kit.picture import picture

SCENE = "portalroomstaff"
OVERSAMPLE = 3


@picture("staffbar.png", scene=SCENE, kind="sprite", engine="python")
def staffbar(job):
    rect = job.rect(SCENE, "staffbar.png")
    w, h = int(rect.w * OVERSAMPLE), int(rect.h * OVERSAMPLE)
    x, y = flat.grid(w, h)
    x = x + w / 2  # from the left end
    radius = h * 0.28
    cap_end = 9 * OVERSAMPLE
    r = np.where(x < cap_end, radius * 1.25, radius)
    t = (y / r).clip(-1, 1)
    inside = flat.smoothstep(1.0, 0.93, abs(y / r)) * flat.smoothstep(0, 1.5 * OVERSAMPLE, x)
    height = np.sqrt(1 - t ** 2) * r
    rust = flat.fbm(w, h, 10 * OVERSAMPLE, 91, 4)
    albedo = np.array((66, 60, 57.0)) * (0.85 + 0.3 * rust[..., None]) + np.array((30, 12, 0.0)) * flat.smoothstep(0.55, 0.8, rust)[..., None]
    albedo = np.where((x < cap_end)[..., None], albedo * 0.8, albedo)
    lit = flat.relief(height, albedo, gloss=0.4, shine=14, depth=1.2)
    # its shadow on the case's back, below it
    shadow = flat.blur(flat.smoothstep(1.0, 0.8, abs((y - radius * 0.9) / (r * 1.1))), 3 * OVERSAMPLE) * 0.45
    alpha = np.maximum(inside, shadow * (1 - inside))
    rgb = lit * inside[..., None]
    image = np.dstack([rgb / np.maximum(alpha, 1e-3)[..., None] * (inside > 0.01)[..., None], alpha * 255])
    out = Image.fromarray(image.clip(0, 255).astype("u1"), "RGBA").resize((int(rect.w), int(rect.h)), Image.LANCZOS)
    files.save(out, job.path("staffbar.png"))


@picture("stafforb.png", scene=SCENE, kind="sprite", engine="python")
def stafforb(job):
    rect = job.rect(SCENE, "stafforb.png")
    n = int(rect.w * OVERSAMPLE)
    x, y = flat.grid(n, n)
    r = np.hypot(x, y) / (n / 2)
    ball = flat.smoothstep(0.62, 0.56, r)
    rim = np.exp(-((r - 0.56) / 0.08) ** 2)
    halo = np.exp(-(r / 0.62) ** 4) * 0.9
    core = flat.smoothstep(0.5, 0.0, np.hypot(x + n * 0.06, y + n * 0.08) / (n / 2))
    swirl = flat.fbm(n, n, n * 0.12, 17, 4)
    # the vivid red the crystal ball glows in the statue's hands
    rgb = (np.array((235, 50, 38.0)) * (ball * (0.85 + 0.3 * swirl))[..., None]
           + np.array((255, 130, 90.0)) * rim[..., None] + np.array((255, 210, 190.0)) * core[..., None])
    alpha = np.maximum(np.maximum(ball, rim * 0.9), halo * flat.smoothstep(1.0, 0.6, r))
    rgb = np.where(alpha[..., None] > 0.01, rgb / np.maximum(np.maximum(ball, rim) + (1 - np.maximum(ball, rim)) * 0.6, 1e-3)[..., None], 0)
    rgb = np.maximum(rgb, np.array((255, 70, 50.0)) * (1 - ball)[..., None])
    out = Image.fromarray(np.dstack([rgb.clip(0, 255), alpha * 255]).astype("u1"), "RGBA").resize((int(rect.w), int(rect.h)), Image.LANCZOS)
    files.save(out, job.path("stafforb.png"))
