"""The more-help screen: its heading, and the panel that opens the walkthrough video: a still of
the castle in a brass frame with a play button of our own on it."""

import numpy as np
from PIL import Image

from aidset import backdrop, finished, heading, over
from kit import files, flat
from kit.flat import blur, relief, shape_mask, smoothstep
from kit.picture import picture

SCENE = "morehelp"


@picture("walkthroughtext.jpg", scene=SCENE, kind="flat", engine="python", base="optionsbg.jpg")
def title(job):
    """The heading, lettered straight onto the backdrop it lies on."""
    rect = job.rect(SCENE, "walkthroughtext.jpg")
    s = 2
    under = backdrop(job, rect)
    under = np.array(
        Image.fromarray(under.round().clip(0, 255).astype("u1")).resize(
            (int(rect.w) * s, int(rect.h) * s), Image.BICUBIC
        ),
        float,
    )
    files.save(
        over(under, heading("Walkthrough", int(rect.w), int(rect.h), 64, scale=s)),
        job.path("walkthroughtext.jpg"),
    )


@picture("walkthroughtouch.jpg", scene=SCENE, kind="flat", engine="python", base="cell.jpg")
def video(job):
    s = 2
    w, h = 472 * s, 332 * s
    sw, sh = w - 32, h - 32
    still = Image.open(finished(job, "cell.jpg")).convert("RGB")
    still = still.resize((round(sh * still.width / still.height), sh), Image.LANCZOS)
    left = (still.width - sw) // 2
    still = np.array(still.crop((left, 0, left + sw, sh)), float)
    x, y = flat.grid(w - 32, h - 32)
    still *= (0.62 - 0.25 * smoothstep(0.3, 1.1, np.hypot(x / (w / 2), y / (h / 2))))[..., None]
    # The frame: brass with a bevel, as round the pictures of the how-to-play screen.
    frame = flat.metal(w, h, 91, (150, 110, 52), (232, 196, 120))
    ring = np.ones((h, w))
    ring[16:-16, 16:-16] = 0
    out = relief(5 * blur(ring, 2.5), frame, gloss=0.35, depth=1.3)
    out[16:-16, 16:-16] = still
    out[16:-16, 16:-16] *= (1 - 0.5 * blur(ring, 5)[16:-16, 16:-16])[..., None]
    # The play button: a brass disc with a dark triangle, glowing a little.
    cx, cy, r = w / 2, h * 0.44, 62 * s
    disc = shape_mask(w, h, lambda c: (c.arc(cx, cy, r, 0, 7), c.fill()), 1)
    rim = shape_mask(
        w, h, lambda c: (c.set_line_width(7 * s), c.arc(cx, cy, r - 8 * s, 0, 7), c.stroke()), 1
    )
    tri = shape_mask(
        w, h, lambda c: (c.move_to(cx - r * 0.3, cy - r * 0.45), c.line_to(cx + r * 0.5, cy),
                         c.line_to(cx - r * 0.3, cy + r * 0.45), c.close_path(), c.fill()), 1)  # fmt: skip
    glow = blur(disc, 16) * 0.8
    out = out + (np.array((255, 200, 120)) - out) * (glow * (1 - disc) * 0.5)[..., None]
    shadow = blur(np.roll(disc, 6, 0), 6) * (1 - disc)
    out = out * (1 - 0.5 * shadow)[..., None]
    gold = flat.metal(w, h, 92, (190, 146, 70), (255, 230, 160))
    medal = relief(
        5 * blur(disc, 3) + 3 * blur(rim, 1.5) - 3 * blur(tri, 1.5), gold, gloss=0.4, depth=1.4
    )
    medal = medal * (1 - tri[..., None]) + np.array((50, 28, 14)) * tri[..., None]
    out = out * (1 - disc[..., None]) + medal * disc[..., None]
    caption = heading("Watch the walkthrough video", 440, 60, 40, scale=s, stroke=5, shadow=3)
    band = np.zeros((h, w, 4))
    band[
        h - caption.shape[0] - 26 : h - 26,
        (w - caption.shape[1]) // 2 : (w + caption.shape[1]) // 2,
    ] = caption
    out = over(out, band)
    files.save(out, job.path("walkthroughtouch.jpg"))
