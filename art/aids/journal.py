"""The journal screen: a leaf of old paper on the menus' backdrop, where the clue pages are laid;
its heading; and the words it shows before any clue is found, cut from the same leaf so that they
sit on it without an edge. (The page arrows are the game's one arrow, made with the menus.)"""

import math

import numpy as np

from aidset import INK, RED, backdrop, heading, lay, over, parchment, text_centred, warp, waver
from kit import files, flat
from kit.flat import Canvas, blur, fbm, shape_mask, smoothstep
from kit.picture import picture

SCENE = "journal"


def leaf(job):
    """The paper as the screen draws it: (colour over the backdrop, its rect)."""
    rect = job.rect(SCENE, "journalpaper.jpg")
    page = job.rect(SCENE, "journalknightsymbols.jpg")
    w, h = int(rect.w), int(rect.h)
    under = backdrop(job, rect)
    x, y = flat.grid(w, h)
    # The sheet: nearly the whole picture, its edges deckled and a corner a little worn.
    inset = 12
    d = np.maximum(np.abs(x) - (w / 2 - inset), np.abs(y) - (h / 2 - inset))
    d = d + 4.5 * (fbm(w, h, 6, 61, 3) - 0.5) + 3 * (fbm(w, h, 40, 62, 2) - 0.5)
    sheet = smoothstep(0.8, -0.8, d)
    shadow = blur(np.roll(np.roll(sheet, 7, 0), 5, 1), 6)
    ground = under * (1 - 0.55 * shadow)[..., None]
    paper = parchment(w, h, 63, edge=40)
    # Where the clue pages lie (in this picture's pixels), and the frame ruled round them.
    px0 = page.x - page.w / 2 - (rect.x - w / 2)
    py0 = page.y - page.h / 2 - (rect.y - h / 2)
    px1, py1 = px0 + page.w, py0 + page.h
    canvas = Canvas(w, h)
    c = canvas.ctx
    c.set_source_rgba(0, 0, 0, 1)
    for grow, width in ((10, 2.0), (15, 0.9)):
        c.set_line_width(width)
        c.rectangle(px0 - grow, py0 - grow, page.w + 2 * grow, page.h + 2 * grow)
        c.stroke()
    for cx, cy in ((px0, py0), (px1, py0), (px0, py1), (px1, py1)):
        # A small lozenge at each corner of the frame, between its two rules.
        r = 7
        c.move_to(cx + (12.5 if cx > w / 2 else -12.5), cy + (12.5 if cy > h / 2 else -12.5) - r)
        c.rel_line_to(r, r)
        c.rel_line_to(-r, r)
        c.rel_line_to(-r, -r)
        c.close_path()
        c.fill()
    # A flourish under the page, in the leaf's foot.
    fy = (py1 + 15 + h - inset) / 2
    cx = (px0 + px1) / 2
    c.set_line_width(1.6)
    c.move_to(cx - 120, fy)
    c.curve_to(cx - 60, fy - 16, cx - 30, fy + 14, cx, fy)
    c.curve_to(cx + 30, fy - 14, cx + 60, fy + 16, cx + 120, fy)
    c.stroke()
    c.arc(cx, fy, 3.5, 0, 2 * math.pi)
    c.fill()
    ink = canvas.picture()[..., 3] / 255
    dx, dy = waver(w, h, 64, 0.8)
    paper = lay(paper, warp(ink, dx, dy) * 0.8)
    # The ribbon that marks the place: red silk from the top edge, its end cut in a fork.
    rx = px1 + 44
    ribbon = shape_mask(
        w, h,
        lambda c: (c.move_to(rx - 11, 0), c.line_to(rx + 11, 0), c.line_to(rx + 11, 128),
                   c.line_to(rx, 116), c.line_to(rx - 11, 128), c.close_path(), c.fill()),
        0.7,
    )  # fmt: skip
    silk = flat.ramp(
        np.abs(x - (rx - w / 2)) / 11, (0, (176, 36, 30)), (0.7, (140, 24, 22)), (1, (96, 16, 14))
    )
    silk = silk * (0.9 + 0.1 * fbm(w, h, 3, 65, 2))[..., None]
    ribbon_shadow = blur(np.roll(ribbon, 3, 1), 2.5) * (1 - ribbon)
    paper = paper * (1 - 0.3 * ribbon_shadow)[..., None]
    paper = paper * (1 - ribbon[..., None]) + silk * ribbon[..., None]
    return ground * (1 - sheet[..., None]) + paper * sheet[..., None], rect


@picture("journalpaper.jpg", "journalnoentries.jpg", scene=SCENE, kind="flat", engine="python",
         base="optionsbg.jpg")  # fmt: skip
def paper(job):
    colour, rect = leaf(job)
    files.save(colour, job.path("journalpaper.jpg"))
    # Before any clue: two lines of ink on the same paper, cut from where the screen lays them.
    words = job.rect(SCENE, "journalnoentries.jpg")
    x0 = int(round(words.x - words.w / 2 - (rect.x - rect.w / 2)))
    y0 = int(round(words.y - words.h / 2 - (rect.y - rect.h / 2)))
    w, h = int(words.w), int(words.h)
    crop = colour[y0 : y0 + h, x0 : x0 + w]
    canvas = Canvas(w, h)
    c = canvas.ctx
    c.set_source_rgba(*(np.array(INK) / 255), 1)
    text_centred(c, "No entries yet", w / 2, h * 0.36, 40, italic=True)
    c.fill()
    # The only guidance on the page, so in the body's ink and at a size read on a phone.
    text_centred(c, "the clues you find are copied here", w / 2, h * 0.8, 25)
    c.fill()
    ink = canvas.picture()
    files.save(over(crop, ink), job.path("journalnoentries.jpg"))


@picture("journaltext.png", scene=SCENE, kind="flat", engine="python")
def journal_heading(job):
    files.save(heading("Journal", 424, 104, 84), job.path("journaltext.png"))
