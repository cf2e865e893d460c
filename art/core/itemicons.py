"""Every item icon of the bar, made in one run: each area keeps its icons beside its set (in its
icons modules, from the same models as its rooms), and this target draws them all, one after
another on an empty scene, fitted to the slot's opening (core/baricon.py). One run rather than one
a picture keeps the final queue short: an icon takes seconds, a place in the queue minutes."""

import os
import sys

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# Each area's icons import its set by plain name, as its rooms do.
for area in ['basement', 'cells', 'coffin', 'forge', 'graveyard', 'knights', 'lion', 'portal', 'spike', 'stairs', 'telescope', 'tree']:
    sys.path.insert(0, os.path.join(ART, "rooms", area))

from kit.blender import reset  # noqa: E402
from kit.picture import picture  # noqa: E402

from rooms.basement import coalsicons as basement_coalsicons  # noqa: E402
from rooms.basement import icons as basement_icons  # noqa: E402
from rooms.cells import icons as cells_icons  # noqa: E402
from rooms.coffin import icons as coffin_icons  # noqa: E402
from rooms.forge import icons as forge_icons  # noqa: E402
from rooms.forge import platformicons as forge_platformicons  # noqa: E402
from rooms.graveyard import icons as graveyard_icons  # noqa: E402
from rooms.knights import icons as knights_icons  # noqa: E402
from rooms.lion import icons as lion_icons  # noqa: E402
from rooms.portal import icons as portal_icons  # noqa: E402
from rooms.spike import icons as spike_icons  # noqa: E402
from rooms.stairs import icons as stairs_icons  # noqa: E402
from rooms.stairs import statuebirdcageicons as stairs_statuebirdcageicons  # noqa: E402
from rooms.stairs import statueicons as stairs_statueicons  # noqa: E402
from rooms.stairs import sundialicons as stairs_sundialicons  # noqa: E402
from rooms.telescope import icons as telescope_icons  # noqa: E402
from rooms.tree import icons as tree_icons  # noqa: E402

# The icon functions, area by area: each draws its own pictures.
MAKERS = [
    basement_coalsicons.ballandchainui,
    basement_coalsicons.torchunlitui,
    basement_icons.tongsui,
    basement_icons.gearbottleui,
    basement_icons.bottleofoilui,
    basement_icons.beartrapui,
    basement_icons.bmentgearui,
    basement_icons.bowui,
    basement_icons.arrowui,
    basement_icons.bowandarrowui,
    basement_icons.ironballui,
    basement_icons.chainshackleui,
    basement_icons.coalsbrickui,
    basement_icons.pickaxeui,
    basement_icons.coalstorchui,
    cells_icons.hammerui,
    cells_icons.hookui,
    cells_icons.dynamiteui,
    cells_icons.magglassui,
    cells_icons.hall_icons,
    coffin_icons.coffinstoneui,
    coffin_icons.featherui,
    coffin_icons.spearui,
    coffin_icons.veiledkeyui,
    coffin_icons.windowglassui,
    coffin_icons.waterbucketui,
    coffin_icons.potionui,
    forge_icons.talonsui,
    forge_icons.potteryshardui,
    forge_icons.goldkeyui,
    forge_platformicons.arrowheadui,
    graveyard_icons.ladderui,
    graveyard_icons.knifeui,
    graveyard_icons.chiselui,
    graveyard_icons.liongemui,
    graveyard_icons.throwingstarui,
    graveyard_icons.chaliceui,
    graveyard_icons.filledgobletui,
    graveyard_icons.radiantkeyui,
    knights_icons.arms,
    lion_icons.icons,
    portal_icons.malvstaffui,
    spike_icons.largestoneui,
    spike_icons.turnwheelui,
    spike_icons.clothui,
    spike_icons.dampclothui,
    spike_icons.shovelui,
    spike_icons.sawui,
    spike_icons.hornui,
    spike_icons.coinui,
    spike_icons.catapultropeui,
    spike_icons.drainrodui,
    stairs_icons.candleui,
    stairs_icons.bellowsui,
    stairs_icons.statueringui,
    stairs_icons.goldnuggetui,
    stairs_statuebirdcageicons.pitnetui,
    stairs_statuebirdcageicons.crystalui,
    stairs_statueicons.scrollui,
    stairs_statueicons.braceletui,
    stairs_statueicons.stafforbui,
    stairs_sundialicons.waximprintui,
    telescope_icons.vineui,
    tree_icons.icons,
]


def fresh():
    """An empty scene, with the material caches of every set emptied as well as the kit's: a set's
    cached material would point at what the empty scene has thrown away."""
    reset()
    rooms = os.path.join(ART, "rooms")
    for module in list(sys.modules.values()):
        if getattr(module, "__file__", None) and module.__file__.startswith(rooms):
            for value in list(vars(module).values()):
                getattr(value, "cache_clear", int)()


@picture("ballandchainui.png", "torchunlitui.png", "tongsui.png", "gearbottleui.png", "bottleofoilui.png", "beartrapui.png", "bmentgearui.png", "bowui.png", "arrowui.png", "bowandarrowui.png", "ironballui.png", "chainshackleui.png", "coalsbrickui.png", "pickaxeui.png", "coalstorchui.png", "hammerui.png", "hookui.png", "dynamiteui.png", "magglassui.png", "cellkeyui.png", "stonerockui.png", "metalrodui.png", "metalchainui.png", "coffinstoneui.png", "featherui.png", "spearui.png", "veiledkeyui.png", "windowglassui.png", "waterbucketui.png", "potionui.png", "talonsui.png", "potteryshardui.png", "goldkeyui.png", "arrowheadui.png", "ladderui.png", "knifeui.png", "chiselui.png", "liongemui.png", "throwingstarui.png", "chaliceui.png", "filledgobletui.png", "radiantkeyui.png", "swordoneui.png", "swordtwoui.png", "shieldoneui.png", "shieldtwoui.png", "broomui.png", "spheretorchui.png", "metalringui.png", "fangui.png", "whipui.png", "malvstaffui.png", "largestoneui.png", "turnwheelui.png", "clothui.png", "dampclothui.png", "shovelui.png", "sawui.png", "hornui.png", "coinui.png", "catapultropeui.png", "drainrodui.png", "candleui.png", "bellowsui.png", "statueringui.png", "goldnuggetui.png", "pitnetui.png", "crystalui.png", "scrollui.png", "braceletui.png", "stafforbui.png", "waximprintui.png", "vineui.png", "emptyflaskui.png", "cauldronui.png", "bucketui.png", "treeaxeui.png", "gildedkeyui.png", "treeherbsui.png", "torchlitui.png", "treeropeui.png", "treewoodui.png", scene="hud", kind="icon")  # fmt: skip
def icons(job):
    for make in MAKERS:
        fresh()
        make(job)
