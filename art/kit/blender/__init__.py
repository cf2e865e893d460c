"""The Blender half of the kit: cameras that place by screen position, materials, masonry, props,
light rigs and the outputs. A set source starts with `from kit.blender import *`."""

import bpy

from kit.layout import Rect
from kit.picture import picture
from . import materials as mat
from .stage import *
from .mesh import *
from .masonry import *
from .props import *
from .lights import *
from .output import *


def reset():
    """An empty scene and empty material caches, before each target."""
    bpy.ops.wm.read_factory_settings(use_empty=True)
    for f in vars(mat).values():
        getattr(f, "cache_clear", int)()
