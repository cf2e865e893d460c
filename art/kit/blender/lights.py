"""Lights and the light rigs the areas share.

Keep to six or seven lights a frame: more is slower and wet stone glitters. A light's `haze` gives
it a glow in the air (added afterwards from the position pass); a spot with a narrow cone throws a
shaft, starting `throw` metres along it (where its opening is).
"""

import bpy
import numpy as np
from mathutils import Vector

from .stage import link, vec

TORCH, MOON = (1, 0.52, 0.2), (0.3, 0.56, 1)
CANDLE, DAYLIGHT = (1, 0.62, 0.3), (0.85, 0.9, 1)


def light(pos, colour, power, radius=0.06, at=None, cone=None, haze=0, soften=0):
    """`soften` flattens the hot spot on nearby walls; `haze` scales the light's glow in the air."""
    data = bpy.data.lights.new("light", "SPOT" if cone else "POINT")
    data.color, data.energy, data.shadow_soft_size = colour, power, radius
    ob = link("light", data)
    ob.location, ob["haze"] = pos, float(haze)
    if soften:
        data.use_nodes = True
        falloff = data.node_tree.nodes.new("ShaderNodeLightFalloff")
        falloff.inputs["Strength"].default_value, falloff.inputs["Smooth"].default_value = 1, soften
        data.node_tree.links.new(
            falloff.outputs["Quadratic"], data.node_tree.nodes["Emission"].inputs["Strength"]
        )
    if cone:
        ob["throw"] = float(np.linalg.norm(vec(*at) - pos))
        data.spot_size, data.spot_blend = np.radians(cone), 0.25 if cone < 20 else 1
        ob.rotation_euler = Vector(vec(*at) - pos).to_track_quat("-Z", "Y").to_euler()
    return ob


def icon_rig(warm=1.0):
    """The three lights every item icon is lit by: a warm key from the upper left, a cool rim from
    the right and a soft fill from the front, so that icons of all areas sit together in the bar."""
    light((-0.7, 0.7, 1), (1, 0.8, 0.58), 42 * warm, 0.35)
    light((0.9, -0.1, 0.35), MOON, 26, 0.3)
    light((0.3, -0.6, 1.4), (1, 0.95, 0.9), 12, 0.6)
