#!/bin/sh
# Regenerate resources/emojis (tiles and index.json) from the pinned artwork packages.
# Needs node/npm, librsvg2-bin and python3-pil; the output is committed, so the game does not.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
(cd "$here" && npm ci --ignore-scripts --no-audit --no-fund --silent)
/usr/bin/python3 "$here/generate.py" --modules "$here/node_modules" --out "$root/resources/emojis" "$@"
