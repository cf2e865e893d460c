"""Colour laid on after building, by place: soot round a forge, damp low on a wall, the glow of a
carving. Works on any object the kit built, whose colours are in its "tint" attribute."""

import numpy as np


def scale_tints(ob, fn):
    """Scales an object's tints by `fn(points)` of its vertices' world positions: one factor per
    vertex, or one per vertex and channel."""
    me = ob.data
    n = len(me.vertices)
    p = np.empty(n * 3, "f")
    me.vertices.foreach_get("co", p)
    m = np.array(ob.matrix_world)
    p = p.reshape(-1, 3) @ m[:3, :3].T + m[:3, 3]
    t = np.empty(n * 3, "f")
    a = me.attributes["tint"]
    a.data.foreach_get("vector", t)
    k = np.asarray(fn(p), float)
    t = t.reshape(-1, 3) * (k if k.ndim == 2 else k[:, None])
    a.data.foreach_set("vector", t.astype("f").ravel())
    me.update()
