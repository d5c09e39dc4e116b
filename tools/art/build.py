#!/usr/bin/python3
"""Draws every picture and sprite sheet into resources/w800 and resources/w1600.

Usage: tools/art/build.py [RESOURCES_DIR]   (default: resources/ of the repository)

Both folders come from the same vector sources: w800 at 1.25 pixels per design
unit, w1600 at 2.5.  The output depends only on the sources, rsvg-convert and
the installed fonts (fonts-comfortaa, fonts-roboto), so a rerun rewrites the
same files.
"""

import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import confetti  # noqa: E402
import frames_game  # noqa: E402
import frames_social  # noqa: E402
import frames_splash  # noqa: E402
import pictures  # noqa: E402
from render import render, render_pixels  # noqa: E402
from sheet import write_sheet  # noqa: E402

FOLDERS = {"w800": 1.25, "w1600": 2.5}
SHEETS = {
    "splash": frames_splash.frames,
    "game": frames_game.frames,
    "social": frames_social.frames,
}


# Families the SVG text asks for; rsvg would quietly fall back to another font.
TEXT_FONTS = {"Comfortaa": "fonts-comfortaa", "Roboto": "fonts-roboto"}


def require_fonts():
    for family, package in TEXT_FONTS.items():
        match = subprocess.run(["fc-match", "--format=%{family}", f"{family}:bold"],
                               capture_output=True, text=True, check=True).stdout
        if family not in match.split(","):
            sys.exit(f"font {family} is missing: apt-get install {package}")


def save(image, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    if path.suffix == ".jpg":
        image.convert("RGB").save(path, quality=92)
    else:
        image.save(path, optimize=True)


def build_folder(folder, scale):
    folder.mkdir(parents=True, exist_ok=True)
    for sheet, make_frames in SHEETS.items():
        rendered = {name: render(art, scale) for name, art in make_frames().items()}
        write_sheet(rendered, folder / f"{sheet}.png", folder / f"{sheet}.plist")
    for name, art in pictures.PICTURES.items():
        save(render(art, scale), folder / name)
    for name, art in pictures.FIXED_PIXEL_PICTURES.items():
        save(render_pixels(art, int(art.width), int(art.height)), folder / name)


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else HERE.parent.parent / "resources"
    require_fonts()
    for name, scale in FOLDERS.items():
        build_folder(root / name, scale)
    confetti.build(root / "animations" / "cenfetti")


if __name__ == "__main__":
    main()
