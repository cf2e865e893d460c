"""The letter on the hall table, read large: a page in a hurried hand. The item bar covers the
last 31 units of the view, so the writing ends well above it."""

import textwrap

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from kit import flat
from kit.picture import picture

from core.journalpage import sheet

INK = (46, 28, 16)
LETTER = [
    "Brother,",
    "",
    "The old smith trusted no lock but his own. He shut his bellows in the little coffer on "
    "this table and pressed his mark upon its seal, and that mark is kept nowhere now but in "
    "his furnace.",
    "",
    "Without its breath the forge is cold iron. I have tried the lid with knife and bar; it "
    "laughs at both.",
    "",
    "Keep clear of the pit beneath the golden mask. The castle swallows whatever it is given, "
    "and it gives back nothing it does not choose to.",
    "",
    "Yours in haste,",
    "Oswin",
]


@picture("stairstableletter.jpg", scene="stairsroomtable", kind="flat", engine="python")
def letter(job):
    r = job.rect("stairsroomtable", "stairstableletter.jpg")
    scale = 2
    w, h = int(r.w * scale), int(r.h * scale)
    image = sheet(w, h, 41, edge=40)
    draw = ImageDraw.Draw(image)
    font = ImageFont.truetype(flat.FONTS["book-italic"], 18 * scale)
    y = 44 * scale
    for para in LETTER:
        lines = textwrap.wrap(para, 40) if para else [""]
        for line in lines:
            x = 50 * scale if para != "Oswin" else w - 140 * scale
            draw.text((x, y), line, font=font, fill=INK)
            y += 24 * scale
    a = np.array(image.resize((int(r.w), int(r.h)), Image.LANCZOS), float)
    flat.save(a, job.path("stairstableletter.jpg"))
