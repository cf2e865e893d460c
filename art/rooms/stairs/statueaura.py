"""The crystal ball's aura when the statue wakes, drawn flat: the game lays it over the ball and
swells and ebbs it."""

import numpy as np

from kit import files
from kit.picture import picture

SCENE = "stairsstatuecrystalball"
BALL_SEEN = (577, 270)  # where the ball's close-up shows the middle of the ball
BALL_R = 63  # and its radius there


@picture("forsakenorb.png", scene=SCENE, kind="sprite", engine="python")
def forsakenorb(job):
    """The ball's aura when the statue wakes: a red glow close about the ball, thin over the
    ball itself so it still shows, fading out to the edge. The game swells and ebbs it."""
    r = job.rect(SCENE, "forsakenorb.png")
    w, h = job.pixels(r.size)
    y, x = np.mgrid[:h, :w]
    cx, cy = job.pixels((BALL_SEEN[0] - r.box[0], BALL_SEEN[1] - r.box[1]))
    d = np.hypot((x - cx) / (w / 2), (y - cy) / (h / 2))
    ball = BALL_R / (r.w / 2)  # the ball's radius, of the glow's
    core = np.exp(-((d - ball * 1.0) / 0.11) ** 2)  # a glowing rim hugging the ball
    halo = np.exp(-np.maximum(d - ball, 0) / 0.2) * np.clip((d - ball * 0.6) / (ball * 0.4), 0, 1)
    inner = 0.3 * np.exp(-(d / ball) ** 2) * (d <= ball)
    alpha = np.clip(0.5 * core + 0.5 * halo + inner, 0, 1) * np.clip((1 - d) / 0.3, 0, 1)
    hot = np.clip(0.8 * core + 0.2 * halo, 0, 1)[..., None]
    colour = np.array((1.0, 0.2, 0.16)) * (1 - hot) + np.array((1.0, 0.72, 0.6)) * hot
    files.save(np.dstack([colour * 255, alpha * 255]), job.path("forsakenorb.png"))
