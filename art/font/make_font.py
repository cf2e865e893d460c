#!/usr/bin/python3
"""Draws the glyph sheet of the game's font and writes its frame table.

    /usr/bin/python3 art/font/make_font.py

Writes assets/images/customfont.png and src/core/font_frames.inc together, so the sheet and the
table that cuts it can never disagree. Run it with Debian's Python: it uses Debian's python3-pil
and the Vollkorn typeface from fonts-vollkorn, and installs either with apt-get when missing.

Every frame is cut so that the game's layout rules give an even baseline and letters that keep
apart:
  * A glyph is drawn at its frame's top plus its vertical offset (below). Each frame's top edge
    therefore lies `offset` rows below the line top, so every baseline lands BASELINE rows below it.
  * The layout advances by frame width - 8 (the font's -5 and the texts' -3). Each frame is at
    least the typeface's own advance plus TRACK plus 8 pixels wide, and keeps PAD_LEFT and
    PAD_RIGHT pixels between the drawn glyph (outline and shadow included) and its sides: two
    neighbours' outlines may just meet, their fills stay 4 pixels apart. A glyph whose box is too
    narrow for its pads (the 1) is given bearings: room the layout adds before and after it.
The first eight frames (digits 0 to 7) have fixed places and sizes; those digits are narrowed where
needed to fit their boxes.
"""

import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SHEET_OUT = os.path.join(ROOT, "assets", "images", "customfont.png")
TABLE_OUT = os.path.join(ROOT, "src", "core", "font_frames.inc")

FONT_PACKAGE = "fonts-vollkorn"
FONT_FILE = "/usr/share/fonts/truetype/vollkorn/Vollkorn-Bold.ttf"
FONT_NAME = "Vollkorn Bold"
CREDIT = (
    "Glyphs drawn from Vollkorn, (c) 2006-2014 Friedrich Althausen, 2006-2011 Jan Yanone Gerner; "
    "SIL Open Font License 1.1 (art/font/OFL.txt)"
)

ORDER = "0123456789a&'bcABCDEFGHIJKLMNOPQRSTUVWXYZ:,d.e!fghijklm-nop()+q?rs;/tuvwxyz"

# The font's vertical offsets (sheet pixels, positive = down); every other glyph has 0.
OFFSETS = {
    "b": 1,
    "t": 3, "Q": 3,
    "a": 4, "c": 4, "e": 4, "m": 4, "n": 4, "o": 4, "r": 4, "v": 4, "w": 4, "z": 4, "M": 4,
    "N": 4,
    "s": 5, "u": 5, "x": 5,
    "g": 9, "p": 9, "q": 9, "y": 9,
    ".": 13,
    ",": 15,
    "'": -9,
}  # fmt: skip

# Fixed boxes of the digits 0 to 7: (x, width, height), all at y 3.
FIXED = {
    "0": (3, 25, 35),
    "1": (31, 15, 34),
    "2": (49, 28, 34),
    "3": (80, 28, 35),
    "4": (111, 28, 33),
    "5": (142, 28, 35),
    "6": (173, 27, 36),
    "7": (203, 28, 35),
}
DIGIT_WIDTH = 28  # the digits 8 and 9 match 2 to 7

# Sizes in sheet pixels.
BASELINE = 30  # rows from the line top to the baseline
CAP_HEIGHT = 23.5  # a flat capital's fill, without its outline
TRACK = 1.0  # added to the typeface's advance: the outline needs room
PAD_LEFT = 3  # least space between a drawn glyph and its frame's left side
PAD_RIGHT = 4  # and its right side, where the shadow falls
# The f's hook may reach over its right pad (its stem and bar keep PAD_RIGHT): otherwise a wide gap
# opens after every f. Neighbours' fills still stay 2 pixels apart, as in "fl".
HOOK_PAD = {"f": 2}
PAD_ONE = 1  # the 1's box is narrow: its drawing keeps 1, and its bearings (below) keep it clear
# Room the layout adds before and after a glyph (sheet pixels), beyond its frame. The 1's box is
# too narrow to keep its pads, so without this "11" reads as one glyph and the 1 crowds its
# neighbours; with it the 1 keeps clear of both sides like any other glyph, and a little more.
BEARINGS = {"1": (3, 4)}
OUTLINE = 2
SHADOW = 1  # down and right, beyond the outline

FILL_TOP = (252, 243, 218)  # warm parchment, darkening towards the baseline
FILL_BOTTOM = (226, 201, 152)
OUTLINE_RGB = (43, 26, 14)
SHADOW_RGBA = (10, 5, 2, 150)

MARGIN = 3
GAP = 3
MAX_WIDTH = 2048

SS = 4  # supersampling: glyphs are drawn at 4x and reduced
CANVAS = (120, 90)  # one glyph's canvas, in sheet pixels
PEN_X = 40  # where the pen starts on it
LINE_TOP = 24  # where the line top lies on it


def ensure_packages():
    """Installs Debian's packages that the script needs, saying so."""
    wanted = {"python3-pil": None, FONT_PACKAGE: FONT_FILE}
    missing = []
    for pkg, path in wanted.items():
        status = subprocess.run(
            ["dpkg-query", "-W", "-f=${Status}", pkg], capture_output=True, text=True
        ).stdout
        if "install ok installed" not in status or (path and not os.path.exists(path)):
            missing.append(pkg)
    if not missing:
        return
    sudo = [] if os.geteuid() == 0 else ["sudo"]
    print("make_font: installing " + " ".join(missing) + " with apt-get", flush=True)
    install = sudo + ["apt-get", "install", "-y", "--no-install-recommends"] + missing
    if subprocess.run(install).returncode != 0:
        subprocess.check_call(sudo + ["apt-get", "update"])
        subprocess.check_call(install)


ensure_packages()

from PIL import Image, ImageChops, ImageDraw, ImageFont, PngImagePlugin  # noqa: E402


def disk_dilate(mask, radius):
    """Grows a greyscale mask by a round pen of `radius` pixels."""
    box = mask.getbbox()
    if not box:
        return mask.copy()
    box = (box[0] - radius, box[1] - radius, box[2] + radius, box[3] + radius)
    part = mask.crop(box)
    grown = part.copy()
    for dy in range(-radius, radius + 1):
        for dx in range(-radius, radius + 1):
            if (dx or dy) and dx * dx + dy * dy <= radius * radius:
                shifted = Image.new("L", part.size, 0)
                shifted.paste(part, (dx, dy))
                grown = ImageChops.lighter(grown, shifted)
    out = Image.new("L", mask.size, 0)
    out.paste(grown, box[:2])
    return out


def font_at_cap_height():
    probe = ImageFont.truetype(FONT_FILE, 1000)
    cap = -probe.getbbox("H", anchor="ls")[1]
    size = round(CAP_HEIGHT * SS * 1000 / cap)
    return ImageFont.truetype(FONT_FILE, size)


def fill_gradient(size):
    """The fill colour by row: light at the capitals' top, warmer at the baseline."""
    w, h = size
    column = Image.new("RGB", (1, h))
    top = (LINE_TOP + BASELINE - CAP_HEIGHT) * SS
    base = (LINE_TOP + BASELINE) * SS
    for y in range(h):
        t = min(max((y - top) / (base - top), 0.0), 1.0)
        rgb = tuple(round(a + (b - a) * t) for a, b in zip(FILL_TOP, FILL_BOTTOM))
        column.putpixel((0, y), rgb)
    return column.resize(size, Image.NEAREST)


def layer(size, rgba, mask):
    img = Image.new("RGBA", size, rgba[:3] + (255,))
    if rgba[3] != 255:
        mask = mask.point(lambda a: a * rgba[3] // 255)
    img.putalpha(mask)
    return img


def draw_one(size4, fill_width):
    """The 1, drawn rather than set: squeezed into its narrow box, the typeface's 1 loses its flag
    and reads as an l. This one keeps a full stem standing to the right, a long flag sloping down
    to the left edge (the mark that tells it from an l) and a short foot, all within `fill_width`
    sheet pixels."""
    fill = Image.new("L", size4, 0)
    d = ImageDraw.Draw(fill)
    base = (LINE_TOP + BASELINE) * SS
    top = base - CAP_HEIGHT * SS
    left = PEN_X * SS
    right = left + fill_width * SS
    stem = 3.4 * SS
    # The stem stands right of centre, leaving the flag room.
    sx1 = right - 0.9 * SS
    sx0 = sx1 - stem
    d.rectangle((sx0, top, sx1, base), fill=255)
    # The flag: from the top of the stem, a long slope down to the left edge.
    d.polygon([(sx1, top), (sx0 - 0.2 * SS, top), (left, top + 9.5 * SS), (left, top + 12 * SS),
               (sx0, top + 6 * SS)], fill=255)  # fmt: skip
    # The foot: short, a little past the stem on both sides, slightly bracketed.
    d.rectangle((sx0 - 1.1 * SS, base - 2 * SS, right, base), fill=255)
    d.polygon([(sx0, base - 2 * SS), (sx0 - 1.1 * SS, base - 2 * SS), (sx0, base - 3.6 * SS)],
              fill=255)  # fmt: skip
    return fill


def draw_glyph(font, ch, gradient, squeeze=1.0, fill_width=None):
    """The glyph on its canvas, in sheet pixels, with the pen at PEN_X on the baseline."""
    size4 = (CANVAS[0] * SS, CANVAS[1] * SS)
    fill = Image.new("L", size4, 0)
    pen = (PEN_X * SS, (LINE_TOP + BASELINE) * SS)
    if fill_width is not None:
        fill = draw_one(size4, fill_width)
    else:
        ImageDraw.Draw(fill).text(pen, ch, font=font, fill=255, anchor="ls", features=["lnum"])
    if squeeze != 1.0:
        box = fill.getbbox()
        part = fill.crop(box)
        narrow = part.resize((max(1, round(part.width * squeeze)), part.height), Image.LANCZOS)
        fill = Image.new("L", size4, 0)
        centre = (box[0] + box[2]) / 2
        fill.paste(narrow, (round(centre - narrow.width / 2), box[1]))
    outline = disk_dilate(fill, OUTLINE * SS)
    shadow = Image.new("L", size4, 0)
    shadow.paste(outline, (SHADOW * SS, SHADOW * SS))
    img = Image.new("RGBA", size4, OUTLINE_RGB + (0,))
    img = Image.alpha_composite(img, layer(size4, SHADOW_RGBA, shadow))
    img = Image.alpha_composite(img, layer(size4, OUTLINE_RGB + (255,), outline))
    fill_img = gradient.convert("RGBA")
    fill_img.putalpha(fill)
    img = Image.alpha_composite(img, fill_img)
    small = img.resize(CANVAS, Image.BOX)
    # Fully clear pixels carry the outline's colour, so filtering at the edges adds no halo.
    clear = Image.new("RGBA", CANVAS, OUTLINE_RGB + (0,))
    return Image.composite(small, clear, small.getchannel("A").point(lambda v: 255 if v else 0))


def ink_box(img):
    return img.getchannel("A").point(lambda v: 255 if v > 8 else 0).getbbox()


class Frame:
    def __init__(self, ch, img, left, top, width, height):
        self.ch, self.img = ch, img
        self.left, self.top, self.width, self.height = left, top, width, height
        self.x = self.y = 0


def cut_glyph(font, ch, gradient):
    offset = OFFSETS.get(ch, 0)
    top = LINE_TOP + offset
    if ch in FIXED or ch.isdigit():
        fx = FIXED.get(ch)
        width = fx[1] if fx else DIGIT_WIDTH
        pads = (PAD_ONE, PAD_ONE) if ch == "1" else (PAD_LEFT, PAD_RIGHT)
        room = width - sum(pads)
        if ch == "1":
            # Its soft edges may spill a pixel: narrow the drawing until, outlined, it fits.
            fill_w = room - 2 * OUTLINE - SHADOW
            img = draw_glyph(font, ch, gradient, fill_width=fill_w)
            while ink_box(img)[2] - ink_box(img)[0] > room:
                fill_w -= 0.25
                img = draw_glyph(font, ch, gradient, fill_width=fill_w)
        else:
            img = draw_glyph(font, ch, gradient)
        box = ink_box(img)
        if box[2] - box[0] > room:
            # Narrow the fill so that, outlined, it fits the box.
            extra = 2 * OUTLINE + SHADOW
            fill_w = box[2] - box[0] - extra
            img = draw_glyph(font, ch, gradient, squeeze=(room - extra) / fill_w)
            box = ink_box(img)
        # Centre the ink between the two pads.
        left = round((box[0] - pads[0] + box[2] + pads[1]) / 2 - width / 2)
        height = fx[2] if fx else box[3] - top
    else:
        img = draw_glyph(font, ch, gradient)
        box = ink_box(img)
        advance = font.getlength(ch, features=["lnum"]) / SS
        left = round(PEN_X - 4 - TRACK / 2)
        right = round(PEN_X + advance + TRACK / 2 + 4)
        left = min(left, box[0] - PAD_LEFT)
        if ch in HOOK_PAD:
            stem = (0, LINE_TOP + BASELINE - CAP_HEIGHT / 2, CANVAS[0], LINE_TOP + BASELINE + 1)
            body = img.crop(tuple(round(v) for v in stem))
            right = max(right, ink_box(body)[2] + PAD_RIGHT, box[2] + HOOK_PAD[ch])
        else:
            right = max(right, box[2] + PAD_RIGHT)
        width = right - left
        height = max(box[3] - top, 1)
    frame = Frame(ch, img, left, top, width, height)
    if box[1] < top or box[3] > top + height or box[0] < left or box[2] > left + width:
        sys.exit(f"make_font: {ch!r} does not fit its frame (ink {box}, frame "
                 f"{left},{top} {width}x{height})")  # fmt: skip
    return frame


def pack(frames):
    x, y, row_h = MARGIN, MARGIN, 0
    for f in frames:
        if x + f.width + MARGIN > MAX_WIDTH:
            x, y, row_h = MARGIN, y + row_h + GAP, 0
        f.x, f.y = x, y
        x += f.width + GAP
        row_h = max(row_h, f.height)
    used_h = y + row_h + MARGIN
    height = 1
    while height < used_h:
        height *= 2
    return MAX_WIDTH, height


def main():
    assert len(ORDER) == 75 and len(set(ORDER)) == 75
    font = font_at_cap_height()
    gradient = fill_gradient((CANVAS[0] * SS, CANVAS[1] * SS))
    frames = [cut_glyph(font, ch, gradient) for ch in ORDER]
    sheet_w, sheet_h = pack(frames)
    for ch, (x, w, h) in FIXED.items():
        f = frames[ORDER.index(ch)]
        if (f.x, f.y, f.width, f.height) != (x, 3, w, h):
            sys.exit(f"make_font: {ch!r} left its fixed box")

    sheet = Image.new("RGBA", (sheet_w, sheet_h), OUTLINE_RGB + (0,))
    for f in frames:
        crop = f.img.crop((f.left, f.top, f.left + f.width, f.top + f.height))
        sheet.paste(crop, (f.x, f.y))
    os.makedirs(os.path.dirname(SHEET_OUT), exist_ok=True)
    notice = PngImagePlugin.PngInfo()
    notice.add_text("Copyright", CREDIT)
    sheet.save(SHEET_OUT, optimize=True, pnginfo=notice)

    def cstr(s):
        return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'

    lines = [
        "// Generated by art/font/make_font.py together with assets/images/customfont.png.",
        "// Do not edit: change the script and run it again.",
        f"// Typeface: {FONT_NAME}, {font.size / SS:g} px; sheet {sheet_w} x {sheet_h}.",
        "",
        f"constexpr int kSheetWidth = {sheet_w};",
        f"constexpr int kSheetHeight = {sheet_h};",
        "// Rows from a line's top to its baseline.",
        f"constexpr int kSheetBaseline = {BASELINE};",
        "",
        "// name, x, y, width, height (sheet pixels), in the glyph order.",
        "constexpr SheetFrame kSheetFrames[] = {",
    ]
    for f in frames:
        lines.append(f"    {{{cstr(f.ch + '.png')}, {f.x}, {f.y}, {f.width}, {f.height}}},")
    lines += [
        "};",
        "",
        "// The vertical offsets the frames were cut for.",
        "constexpr SheetOffset kSheetOffsets[] = {",
    ]
    for ch in ORDER:
        if ch in OFFSETS:
            glyph = "'\\''" if ch == "'" else f"'{ch}'"
            lines.append(f"    {{{glyph}, {OFFSETS[ch]}}},")
    lines += [
        "};",
        "",
        "// Room added before and after a glyph, beyond its frame (sheet pixels).",
        "constexpr SheetBearing kSheetBearings[] = {",
    ]
    for ch, (before, after) in BEARINGS.items():
        lines.append(f"    {{'{ch}', {before}, {after}}},")
    lines.append("};")
    with open(TABLE_OUT, "w") as out:
        out.write("\n".join(lines) + "\n")
    print(f"make_font: wrote {os.path.relpath(SHEET_OUT, ROOT)} ({sheet_w} x {sheet_h}) and "
          f"{os.path.relpath(TABLE_OUT, ROOT)} ({len(frames)} frames)")  # fmt: skip


if __name__ == "__main__":
    main()
