"""The font sheet as a target of art/render. make_font.py writes the sheet and its frame table
(src/core/font_frames.inc) together and is the same on every run, so drafts leave it alone."""

import os
import subprocess

from kit.picture import picture

HERE = os.path.dirname(os.path.abspath(__file__))


@picture("customfont.png", kind="sheet", engine="python", final_only=True)
def font(job):
    subprocess.run(["/usr/bin/python3", os.path.join(HERE, "make_font.py")], check=True)
