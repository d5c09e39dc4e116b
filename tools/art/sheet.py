"""Packs rendered frames into one texture and writes its sprite-sheet plist.

Frames are stored untrimmed and unrotated, two transparent pixels apart, on
shelves filled tallest first; the texture width is the power of two that
gives the smallest texture.
"""

import plistlib
from dataclasses import dataclass

from PIL import Image

PADDING = 2


@dataclass(frozen=True)
class Placement:
    name: str
    x: int
    y: int
    image: Image.Image


def _shelf_pack(frames, width):
    """Returns (placements, height) or None when a frame is wider than `width`."""
    order = sorted(frames.items(), key=lambda item: (-item[1].height, -item[1].width, item[0]))
    placements = []
    x = y = shelf_height = 0
    for name, image in order:
        if image.width + PADDING > width:
            return None
        if x + image.width + PADDING > width:
            y += shelf_height
            x = shelf_height = 0
        placements.append(Placement(name, x + PADDING, y + PADDING, image))
        x += image.width + PADDING
        shelf_height = max(shelf_height, image.height + PADDING)
    return placements, y + shelf_height + PADDING


def pack(frames):
    best = None
    for width in (256, 512, 1024, 2048, 4096):
        packed = _shelf_pack(frames, width)
        if packed is None:
            continue
        placements, height = packed
        height += -height % 4
        if best is None or width * height < best[1] * best[2]:
            best = (placements, width, height)
    if best is None:
        raise ValueError("a frame is wider than the largest texture")
    return best


def write_sheet(frames, png_path, plist_path):
    """frames: name -> RGBA image. Writes the texture and its plist."""
    placements, width, height = pack(frames)
    texture = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    entries = {}
    for p in placements:
        texture.paste(p.image, (p.x, p.y))
        w, h = p.image.size
        entries[p.name] = {
            "frame": f"{{{{{p.x},{p.y}}},{{{w},{h}}}}}",
            "offset": "{0,0}",
            "rotated": False,
            "sourceColorRect": f"{{{{0,0}},{{{w},{h}}}}}",
            "sourceSize": f"{{{w},{h}}}",
        }
    texture.save(png_path, optimize=True)
    document = {
        "frames": entries,
        "metadata": {
            "format": 2,
            "textureFileName": png_path.name,
            "size": f"{{{width},{height}}}",
        },
    }
    with open(plist_path, "wb") as out:
        plistlib.dump(document, out, sort_keys=True)
