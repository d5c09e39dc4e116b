#!/bin/sh
# Retakes every screenshot of this folder at the five frame sizes below, one folder per frame
# (docs/screenshots/720x1280/home.png, ...). Each script runs headless on a fresh writable folder
# with what it needs beforehand (a puzzle position, a friend's picture); the scripts write
# docs/screenshots/NAME.png, which here points into the frame's folder.
#   docs/screenshots/take.sh [BUILD_DIR]      (default: build; run from anywhere)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
game=$(cd "${1:-$here/../../build}" && pwd)/desktop/pictoria
resources=$here/../../resources
frames="480x640 640x960 720x1280 768x1024 1080x2340"
clock=1800000000
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# settings_with DIR KEY VALUE...: a writable folder whose settings hold these integer keys.
settings_with() {
    file=$1/settings.plist
    shift
    {
        echo '<?xml version="1.0" encoding="UTF-8"?>'
        echo '<plist version="1.0"><dict>'
        while [ $# -ge 2 ]; do
            echo "<key>$1</key><integer>$2</integer>"
            shift 2
        done
        echo '</dict></plist>'
    } >"$file"
}

puzzle_604() { settings_with "$1" pos 604; }
# The last puzzle solved, with the largest balance the counter can hold.
game_completed() { settings_with "$1" pos 1300 coins 2147483647; }
# A reward claimable at the runner's --clock, whose stored streak day is no day of the streak.
daily_reward_day_7() { settings_with "$1" nextRewardScheduledTime "$clock" nextRewardScheduledDay 7; }
# 1234 coin gifts in the inbox.
many_messages() {
    {
        echo '<?xml version="1.0" encoding="UTF-8"?>'
        echo '<plist version="1.0"><dict><key>messages</key><array>'
        i=0
        while [ $i -lt 1234 ]; do
            echo "<dict><key>type</key><string>free_coins</string><key>fbId</key><string>7</string><key>name</key><string>Ana</string><key>messageId</key><string>m$i</string></dict>"
            i=$((i + 1))
        done
        echo '</array></dict></plist>'
    } >"$1/messages.plist"
}
friend_pictures() {
    mkdir -p "$1/avatars"
    for id in 100000000000004 100000000000005; do cp "$resources/w800/img/twk.jpg" "$1/avatars/$id.jpg"; done
}

# run FRAME SCRIPT SETUP [OPTION...]: SETUP, when not empty, prepares the writable folder.
run() {
    frame=$1 script=$2 setup=$3
    shift 3
    data=$work/data-$frame-$script
    mkdir -p "$data" "$work/$frame/docs"
    if [ -n "$setup" ]; then "$setup" "$data"; fi
    ln -sfn "$here/$frame" "$work/$frame/docs/screenshots"
    (cd "$work/$frame" && "$game" --headless --frame "$frame" --data "$data" "$@" \
        --script "$here/$script.script" >"$data.log" 2>&1) || {
        cat "$data.log" >&2
        echo "$script at $frame failed" >&2
        exit 1
    }
}

for frame in $frames; do
    mkdir -p "$here/$frame"
    run "$frame" navigation "" --host demo
    run "$frame" puzzle puzzle_604 --scene puzzle
    run "$frame" game-completed game_completed --scene puzzle
    run "$frame" dialogs "" --scene puzzle
    run "$frame" rate "" --scene rate
    run "$frame" daily-rewards daily_reward_day_7 --scene puzzle --clock "$clock"
    run "$frame" badge many_messages --scene home
    run "$frame" help friend_pictures --scene help
    run "$frame" help-view friend_pictures --scene help-view
    run "$frame" help-demo "" --host demo --scene home
    run "$frame" social "" --host demo
    run "$frame" names "" --host demo --scene home
    run "$frame" scripts "" --host demo --scene home
    run "$frame" banner "" --host demo --scene puzzle
    echo "$frame done"
done
