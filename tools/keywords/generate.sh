#!/bin/sh
# Regenerate emoji-keywords.json from the pinned annotation package; the output is committed.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
(cd "$here" && npm ci --ignore-scripts --no-audit --no-fund --silent)
/usr/bin/python3 "$here/generate.py" --data "$here/node_modules/emojibase-data/en/data.json" \
    --index "$root/resources/emojis/index.json" --out "$here/emoji-keywords.json" "$@"
