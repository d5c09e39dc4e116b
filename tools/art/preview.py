#!/usr/bin/python3
"""Lays every frame of a sprite sheet out on a labelled grid, for looking at.

Usage: tools/art/preview.py SHEET.plist OUT.png [BACKGROUND]

Each frame is shown on a sky-blue cell (white frames would vanish on white),
with its name and pixel size underneath.  BACKGROUND is an #rrggbb colour.
"""

import plistlib
import re
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
CELL_LABEL = 30
COLUMNS = 5


def rect_of(text):
    x, y, w, h = (int(v) for v in re.findall(r"-?\d+", text))
    return x, y, w, h


def main():
    plist_path, out_path = Path(sys.argv[1]), Path(sys.argv[2])
    background = sys.argv[3] if len(sys.argv) > 3 else "#7fb8d6"
    with open(plist_path, "rb") as f:
        sheet = plistlib.load(f)
    texture = Image.open(plist_path.parent / sheet["metadata"]["textureFileName"]).convert("RGBA")
    names = sorted(sheet["frames"])
    crops = {}
    for name in names:
        x, y, w, h = rect_of(sheet["frames"][name]["frame"])
        crops[name] = texture.crop((x, y, x + w, y + h))
    cell_w = max(max(c.width for c in crops.values()), 220) + 20
    rows = (len(names) + COLUMNS - 1) // COLUMNS
    row_heights = []
    for r in range(rows):
        row = names[r * COLUMNS:(r + 1) * COLUMNS]
        row_heights.append(max(crops[n].height for n in row) + CELL_LABEL + 20)
    grid = Image.new("RGBA", (cell_w * COLUMNS, sum(row_heights)), background)
    draw = ImageDraw.Draw(grid)
    font = ImageFont.truetype(FONT, 15)
    top = 0
    for r in range(rows):
        for c, name in enumerate(names[r * COLUMNS:(r + 1) * COLUMNS]):
            crop = crops[name]
            left = c * cell_w
            draw.rectangle([left, top, left + cell_w - 1, top + row_heights[r] - 1], outline="#4a7f99")
            grid.alpha_composite(crop, (left + (cell_w - crop.width) // 2, top + 10))
            draw.text((left + 8, top + row_heights[r] - CELL_LABEL), f"{name} {crop.width}x{crop.height}",
                      fill="#10222c", font=font)
        top += row_heights[r]
    grid.convert("RGB").save(out_path)


if __name__ == "__main__":
    main()
