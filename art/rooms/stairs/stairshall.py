"""The stairs hall as the hall and its corners show it: the shared set with its torches under the
flames the game burns in the hall."""

import stairsset
from kit.emitters import emitters

SCENE = "stairsroom"  # the hall, whose torch flames every view of it keeps


class Hall(stairsset.Hall):
    def __init__(self, job, *args, **kwargs):
        # The set places its torches and their scorch marks from FLAMES: the hall's own flames,
        # left then right, where the game burns them.
        fires = sorted((e for e in emitters(job, SCENE) if "fire" in e.types), key=lambda e: e.x)
        stairsset.FLAMES = {e.name: e.centre for e in fires}
        super().__init__(job, *args, **kwargs)
