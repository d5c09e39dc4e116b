#!/usr/bin/python3
"""Draw the puzzles that differ between two puzzle files, before and after, as one PNG.

Usage: contact_sheet.py BEFORE AFTER OUT.png   (puzzles.txt files, e.g. one from git show)

One row per changed position: the position, then the phrase and its emoji
tiles as they were and as they are, so a change can be judged by eye.
"""

import argparse
import os
import sys

from PIL import Image, ImageDraw, ImageFont

import build_levels
import levelcontent

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.join(os.path.dirname(os.path.dirname(HERE)), "resources")
TILE = 72
ROW = TILE + 16
TEXT_WIDTH = 330
SIDE = TEXT_WIDTH + build_levels.MAX_IMAGES * TILE + 24
POSITION_WIDTH = 70


def changed(before, after):
    """(position, old puzzle, new puzzle) wherever the two lists differ."""
    return [(position, old, new) for position, (old, new) in enumerate(zip(before, after))
            if old != new]


def draw_puzzle(sheet, draw, font, puzzle, x, y):
    text = puzzle["answer"].replace("^", " ") + ("" if puzzle["is_ordered"] else "  (any order)")
    draw.text((x, y + TILE // 2), text, fill="black", font=font, anchor="lm")
    for k, image in enumerate(puzzle["images"]):
        tile = Image.open(os.path.join(RESOURCES, "emojis", image)).convert("RGBA")
        tile = tile.resize((TILE - 8, TILE - 8))
        sheet.paste(tile, (x + TEXT_WIDTH + k * TILE, y + 4), tile)


def contact_sheet(rows):
    font = ImageFont.truetype(os.path.join(RESOURCES, "fonts", "Roboto-Bold.ttf"), 22)
    header = 40
    sheet = Image.new("RGB", (POSITION_WIDTH + 2 * SIDE, header + ROW * len(rows)), "white")
    draw = ImageDraw.Draw(sheet)
    draw.text((POSITION_WIDTH, header // 2), "before", fill="gray", font=font, anchor="lm")
    draw.text((POSITION_WIDTH + SIDE, header // 2), "after", fill="gray", font=font, anchor="lm")
    for row, (position, old, new) in enumerate(rows):
        y = header + row * ROW
        if row % 2:
            draw.rectangle((0, y, sheet.width, y + ROW - 1), fill=(242, 242, 242))
        draw.text((8, y + TILE // 2), str(position), fill="black", font=font, anchor="lm")
        draw_puzzle(sheet, draw, font, old, POSITION_WIDTH, y)
        draw_puzzle(sheet, draw, font, new, POSITION_WIDTH + SIDE, y)
    return sheet


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("before")
    parser.add_argument("after")
    parser.add_argument("out")
    args = parser.parse_args()
    index = levelcontent.load_emoji_index(os.path.join(RESOURCES, "emojis", "index.json"))
    try:
        rows = changed(build_levels.read_puzzles(args.before, index),
                       build_levels.read_puzzles(args.after, index))
    except (OSError, build_levels.PuzzleError) as error:
        sys.exit("contact_sheet: %s" % error)
    if not rows:
        sys.exit("contact_sheet: no puzzle differs")
    # A palette keeps the sheet small enough to commit; emoji tiles have few colours.
    contact_sheet(rows).quantize(256).save(args.out, optimize=True)
    print("%d changed puzzles drawn to %s" % (len(rows), args.out))


if __name__ == "__main__":
    main()
