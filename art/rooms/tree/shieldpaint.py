"""The knights' shield repainted for a close-up whose light is not the room's: the tree room sees
the shield in shade, while the door and the bird wall stand in daylight from the broken roof, which
washes its crimson out toward salmon. Each close-up darkens the paint by its own factors so that the
shield reads the same crimson, and its gold the same gold, near to as from across the room."""

from kit.blender import *


def deepen_shield(holder, crimson, gold=None, roughness=None):
    """Scale the painted tint of every shield mesh under `holder`: the crimson field by `crimson`
    (per channel), the gold by `gold` if given; with `roughness`, the paint also turns matt."""
    for ob in holder.children_recursive:
        if ob.type != "MESH" or not ob.name.startswith("shield"):
            continue
        tint = ob.data.attributes["tint"]
        c = np.empty(len(tint.data) * 3, "f")
        tint.data.foreach_get("vector", c)
        c = c.reshape(-1, 3)
        red = c[:, 0] > 3 * c[:, 1]
        c[red] *= crimson
        if gold is not None:
            c[~red] *= gold
        tint.data.foreach_set("vector", c.ravel())
        ob.data.update()
        if roughness is not None:
            ob.data.materials[0] = mat.plain(roughness, 0.2)
