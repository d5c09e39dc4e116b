#!/bin/sh
# Regenerates every asset under resources/ that this folder's tools make:
# fonts (copied from Debian's font packages), pictures and sprite sheets for
# w800 and w1600, the confetti emitter, and the sound effects.
# Needs: fonts-comfortaa fonts-roboto librsvg2-bin python3-pil sox lame.
# The emoji pictures and level files have generators of their own (tools/emoji, tools/levels).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
resources=${1:-$here/../../resources}
sh "$here/copy_fonts.sh" "$resources"
/usr/bin/python3 "$here/../art/build.py" "$resources"
/usr/bin/python3 "$here/../sound/make_sounds.py" "$resources"
