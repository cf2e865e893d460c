"""The contact sheet: every picture of a run on one page, with its name, to look over at once."""

import os

from PIL import Image, ImageDraw, ImageFont

from kit import paths

CELL_W, CELL_H, LABEL = 284, 160, 16
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def sheet(targets, quality):
    folder = paths.IMAGES if quality == "final" else os.path.join(paths.CACHE, "draft", "images")
    names = [o for t in targets for o in t.outputs if os.path.exists(os.path.join(folder, o))]
    out = os.path.join(paths.CACHE, f"contact-{quality}.jpg")
    columns = 6
    rows = max(1, (len(names) + columns - 1) // columns)
    page = Image.new("RGB", (columns * CELL_W, rows * (CELL_H + LABEL)), (40, 40, 46))
    draw = ImageDraw.Draw(page)
    font = ImageFont.truetype(FONT, 11) if os.path.exists(FONT) else ImageFont.load_default()
    for i, name in enumerate(names):
        x, y = i % columns * CELL_W, i // columns * (CELL_H + LABEL)
        picture = Image.open(os.path.join(folder, name)).convert("RGBA")
        picture.thumbnail((CELL_W - 8, CELL_H - 8))
        # Transparent pictures sit on a checker, so their edges show.
        ground = Image.new("RGBA", picture.size, (90, 90, 96, 255))
        check = ImageDraw.Draw(ground)
        for cy in range(0, picture.height, 8):
            for cx in range((cy // 8) % 2 * 8, picture.width, 16):
                check.rectangle((cx, cy, cx + 7, cy + 7), fill=(120, 120, 128, 255))
        ground.alpha_composite(picture)
        page.paste(
            ground.convert("RGB"),
            (x + (CELL_W - picture.width) // 2, y + (CELL_H - picture.height) // 2),
        )
        size = Image.open(os.path.join(folder, name)).size
        kb = os.path.getsize(os.path.join(folder, name)) // 1000
        draw.text(
            (x + 4, y + CELL_H),
            f"{name} {size[0]}x{size[1]} {kb}K",
            fill=(220, 220, 210),
            font=font,
        )
    os.makedirs(paths.CACHE, exist_ok=True)
    page.save(out, quality=88)
    return os.path.relpath(out, paths.ROOT)
