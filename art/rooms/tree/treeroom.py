"""The tree room seen whole."""

from treeset import TreeRoom, VIEW
from kit.blender import *


@picture("treeroom.jpg", scene="treeroom")
def treeroom(job):
    VIEW.use()
    room = TreeRoom(job)
    VIEW.expect(room.objects["cage"], room.cage_area)
    VIEW.expect(room.objects["bird box"], room.bird_area)
    background(job, "treeroom.jpg")
