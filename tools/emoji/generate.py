#!/usr/bin/python3
"""Render the numbered emoji tile pictures and their index.

Reads the standard emoji order (emoji-test.txt, from Debian's unicode-data) and
the Twemoji SVG artwork installed under tools/emoji/node_modules (see
generate.sh) and writes, under the output folder:
  NNNN.webp   160x160 tiles, numbered from 0001 in standard emoji order
  index.json  number -> characters, code points, name, group, subgroup

Neighbouring numbers must show alike emoji (the keypad keeps decoys at least
11 numbers away from an answer), so the standard group/subgroup order is kept
and variants that would only repeat a neighbour (skin tones, gendered forms,
components) get no number of their own.
"""

import argparse
import concurrent.futures
import io
import json
import os
import re
import subprocess
import sys

from PIL import Image

TILE_SIZE = 160
WEBP_QUALITY = 80

ZWJ = 0x200D
VARIATION_SELECTOR = 0xFE0F
GENDER_SIGNS = {0x2640, 0x2642}
# Man, woman, boy, girl: inside a ZWJ sequence they make a gendered copy of a
# neutral emoji (technologist, family, kiss, ...). Alone they stay.
GENDERED_PEOPLE = {0x1F468, 0x1F469, 0x1F466, 0x1F467}
# Not family friendly: must never show up on a keypad.
EXCLUDED_NAMES = {"middle finger"}
SKIN_TONES = range(0x1F3FB, 0x1F400)
LINE = re.compile(r"^([0-9A-F ]+?)\s*;\s*([a-z-]+)\s*#\s*\S+\s+E[0-9.]+\s+(.+)$")


def read_emoji_test(path):
    """Fully-qualified emoji of emoji-test.txt in file order, with group and subgroup."""
    entries = []
    group = subgroup = None
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            if line.startswith("# group: "):
                group = line[len("# group: "):].strip()
            elif line.startswith("# subgroup: "):
                subgroup = line[len("# subgroup: "):].strip()
            elif line and not line.startswith("#"):
                match = LINE.match(line)
                if match is None:
                    raise ValueError("%s: unreadable line: %s" % (path, line))
                if match.group(2) == "fully-qualified":
                    cps = [int(cp, 16) for cp in match.group(1).split()]
                    entries.append({"cps": cps, "name": match.group(3),
                                    "group": group, "subgroup": subgroup})
    return entries


def is_variant(cps):
    """Skin-tone and gendered forms repeat a neutral emoji that keeps the number."""
    if any(cp in SKIN_TONES for cp in cps):
        return True
    if ZWJ not in cps:
        return False
    return any(cp in GENDER_SIGNS or cp in GENDERED_PEOPLE for cp in cps)


def artwork_candidates(cps):
    """Twemoji file names drop leading zeros and usually the variation selector."""
    def name(seq):
        return "-".join(format(cp, "x") for cp in seq) + ".svg"
    stripped = [cp for cp in cps if cp != VARIATION_SELECTOR]
    return [name(cps), name(stripped)]


def select_emoji(entries, svg_dir):
    """Emoji in standard order that get a number, each with its artwork path."""
    available = set(os.listdir(svg_dir))
    selected = []
    missing = []
    for entry in entries:
        cps = entry["cps"]
        if entry["group"] == "Component" or is_variant(cps) or entry["name"] in EXCLUDED_NAMES:
            continue
        svg = next((c for c in artwork_candidates(cps) if c in available), None)
        if svg is None:
            missing.append(entry["name"])
            continue
        selected.append({
            "chars": "".join(chr(cp) for cp in cps),
            "codepoints": " ".join(format(cp, "04X") for cp in cps),
            "name": entry["name"],
            "group": entry["group"],
            "subgroup": entry["subgroup"],
            "svg": os.path.join(svg_dir, svg),
        })
    return selected, missing


def render_tile(svg_path, out_path):
    png = subprocess.run(
        ["rsvg-convert", "--width", str(TILE_SIZE), "--height", str(TILE_SIZE),
         "--keep-aspect-ratio", "--format", "png", svg_path],
        check=True, capture_output=True).stdout
    image = Image.open(io.BytesIO(png)).convert("RGBA")
    if image.size != (TILE_SIZE, TILE_SIZE):
        # Non-square artwork: centre it on a transparent tile.
        tile = Image.new("RGBA", (TILE_SIZE, TILE_SIZE), (0, 0, 0, 0))
        tile.paste(image, ((TILE_SIZE - image.width) // 2,
                           (TILE_SIZE - image.height) // 2))
        image = tile
    image.save(out_path, "WEBP", quality=WEBP_QUALITY, method=6)


def write_index(selected, path):
    index = {
        "%04d" % number: {k: e[k] for k in ("chars", "codepoints", "name", "group", "subgroup")}
        for number, e in enumerate(selected, start=1)
    }
    with open(path, "w", encoding="utf-8") as f:
        json.dump(index, f, ensure_ascii=False, indent=1)
        f.write("\n")


def remove_stale_tiles(out_dir, count):
    for name in os.listdir(out_dir):
        stem, ext = os.path.splitext(name)
        if ext == ".webp" and stem.isdigit() and not 1 <= int(stem) <= count:
            os.remove(os.path.join(out_dir, name))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--emoji-test", default="/usr/share/unicode/emoji/emoji-test.txt")
    parser.add_argument("--modules", required=True, help="node_modules folder with the artwork")
    parser.add_argument("--out", required=True, help="output folder (resources/emojis)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    args = parser.parse_args()

    selected, missing = select_emoji(read_emoji_test(args.emoji_test),
                                     os.path.join(args.modules, "@twemoji", "svg"))
    if missing:
        sys.exit("no artwork for: %s" % ", ".join(missing))
    os.makedirs(args.out, exist_ok=True)
    remove_stale_tiles(args.out, len(selected))
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        jobs = [pool.submit(render_tile, e["svg"], os.path.join(args.out, "%04d.webp" % n))
                for n, e in enumerate(selected, start=1)]
        for job in jobs:
            job.result()
    write_index(selected, os.path.join(args.out, "index.json"))

    print("%d tiles written to %s" % (len(selected), args.out))


if __name__ == "__main__":
    main()
