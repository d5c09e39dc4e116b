#!/bin/sh
# Copies the two game fonts from Debian's font packages into resources/fonts,
# under the file names the game opens, with their licence texts.
#   Gotham-Rounded-Bold.ttf <- Comfortaa Bold (fonts-comfortaa, SIL OFL 1.1)
#   Roboto-Bold.ttf         <- Roboto Bold (fonts-roboto-unhinted, Apache 2.0)
set -eu
root=${1:-$(dirname "$0")/../../resources}
fonts="$root/fonts"
mkdir -p "$fonts"

comfortaa=/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf
roboto=/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf
for f in "$comfortaa" "$roboto"; do
    [ -f "$f" ] || { echo "missing $f: apt-get install fonts-comfortaa fonts-roboto" >&2; exit 1; }
done

cp "$comfortaa" "$fonts/Gotham-Rounded-Bold.ttf"
cp "$roboto" "$fonts/Roboto-Bold.ttf"
cp /usr/share/doc/fonts-comfortaa/copyright "$fonts/LICENSE-Comfortaa.txt"
{
    cat /usr/share/doc/fonts-roboto-unhinted/copyright
    echo
    echo "----- Apache License 2.0 (full text) -----"
    echo
    cat /usr/share/common-licenses/Apache-2.0
} > "$fonts/LICENSE-Roboto.txt"
