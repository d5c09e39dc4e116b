"""Renders an Art to pixels with rsvg-convert."""

import io
import subprocess

from PIL import Image


def render(art, scale):
    """The picture at `scale` pixels per design unit, as an RGBA image."""
    return render_pixels(art, round(art.width * scale), round(art.height * scale))


def render_pixels(art, width, height):
    result = subprocess.run(
        ["rsvg-convert", "--format=png", f"--width={width}", f"--height={height}"],
        input=art.document().encode("utf-8"), capture_output=True, check=True)
    image = Image.open(io.BytesIO(result.stdout))
    image.load()
    return image.convert("RGBA")
