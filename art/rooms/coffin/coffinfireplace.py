"""The fireplace close up: the old shield over the mantel and its two swords, the key niche in the
foot of the left jamb opening on the veiled key, and the hearth with the cauldron, the wood and
the fire lit under it."""

from hearthset import Fireside, Hearth, clear, fireplace_camera
from coffinset import overlay
from kit.blender import *

SCENE = "coffinfireplace"
BASE = "coffinfireplace.jpg"


def fireside(job, state):
    clear()
    fireplace_camera().use()
    return Fireside(job, state)


@picture("coffinfireplace.jpg", scene=SCENE, emitters="coffinroom")
def coffinfireplace(job):
    view = fireplace_camera().use()
    side = Fireside(job, Hearth())
    shield_area, hearth_area = job.areas(SCENE)[:2]
    view.expect(side.objects["shield"], shield_area)
    view.expect(side.objects["niche"], job.rect(SCENE, "keyplaceanim1.jpg"))
    background(job, BASE)


@picture("cauldronplaced.jpg", "woodplaced.jpg", "cauldrontorchused.jpg", scene=SCENE, emitters="coffinroom", kind="patch",
         base=BASE)  # fmt: skip
def hearth(job):
    """The hearth's three stages: the cauldron set down, the wood laid under it, the fire lit."""
    for name, state in (("cauldronplaced.jpg", Hearth(pot=True)),
                        ("woodplaced.jpg", Hearth(pot=True, wood=True)),
                        ("cauldrontorchused.jpg", Hearth(pot=True, wood=True, lit=True))):  # fmt: skip
        side = fireside(job, state)
        Camera.active.expect(side.objects["cauldron"], job.rect(SCENE, name))
        glow = (566, 452, 130, 45, (1.0, 0.45, 0.12), 0.25) if state.lit else None
        overlay(job, name, BASE, job.rect(SCENE, name), aura=glow)


@picture("fireplacesword{1-2}.jpg", scene=SCENE, emitters="coffinroom", kind="patch", base=BASE)
def swords(job):
    for k in (1, 2):
        fireside(job, Hearth(swords=k))
        overlay(job, f"fireplacesword{k}.jpg", BASE, job.rect(SCENE, f"fireplacesword{k}.jpg"))


@picture("keyplaceanim{1-4}.jpg", "veiledkeytaken.jpg", scene=SCENE, emitters="coffinroom", kind="clip", base=BASE)
def niche(job):
    """The slab slides up into the jamb on the veiled key; the last picture is the niche empty."""
    frames = [(f"keyplaceanim{i}.jpg", Hearth(swords=2, niche=t)) for i, t in enumerate((0.22, 0.48, 0.75, 1.0), 1)]
    frames.append(("veiledkeytaken.jpg", Hearth(swords=2, niche=1.0, veiled_key=False)))
    rect = job.rect(SCENE, "keyplaceanim1.jpg")
    for name, state in frames:
        fireside(job, state)
        overlay(job, name, BASE, rect)
