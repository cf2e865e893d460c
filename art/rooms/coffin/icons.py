"""The item icons of the coffin room, from the room's own models, lit by the shared icon rig.

An icon is drawn 90 x 98 in the bar (70 x 76 on a tablet), so each thing is turned to show its
outline at once and fills the frame."""

from coffinset import flask, iron_key, quill, shard, spear, stone_chunk, water_bucket
from kit.blender import *
from kit.blender.icon import icon


@picture("coffinstoneui.png", scene="hud", kind="icon")
def coffinstoneui(job):
    icon(job, "coffinstoneui.png", stone_chunk(), (20, -10, 30), 0.86)


@picture("featherui.png", scene="hud", kind="icon")
def featherui(job):
    icon(job, "featherui.png", quill(), (0, 0, 55), 0.95, warm=1.2)


@picture("spearui.png", scene="hud", kind="icon")
def spearui(job):
    icon(job, "spearui.png", spear(), (0, 0, 48), 0.97, warm=1.2)


@picture("veiledkeyui.png", scene="hud", kind="icon")
def veiledkeyui(job):
    icon(job, "veiledkeyui.png", iron_key(), (0, 0, 52), 0.94, warm=1.2)


@picture("windowglassui.png", scene="hud", kind="icon")
def windowglassui(job):
    icon(job, "windowglassui.png", shard(), (25, 0, 20), 0.86, warm=1.3)


@picture("waterbucketui.png", scene="hud", kind="icon")
def waterbucketui(job):
    icon(job, "waterbucketui.png", water_bucket(), (-48, 0, 0), 0.9)


@picture("potionui.png", scene="hud", kind="icon")
def potionui(job):
    icon(job, "potionui.png", flask(True), (-90, 0, -30), 0.92, warm=1.1)
