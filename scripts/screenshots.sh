#!/usr/bin/env bash
# Screenshots of both windows in both languages at screen scale 1 and 2, driven by the keyboard
# under a virtual X server. Usage: scripts/screenshots.sh BINARY OUTPUT-DIRECTORY
set -euo pipefail
binary=$(realpath "$1")
out=$2
mkdir -p "$out"
bash "$(dirname "$0")/install-deps.sh" --check screenshots
source "$(dirname "$0")/lib/display.sh"
display_start 1400x1100

keys() { xdotool key --delay 120 "$@"; sleep 0.6; }
shot() { import -window root "$1"; convert "$1" -trim +repage "$1"; }

for scale in 1 2; do
    for language in de en; do
        QT_SCALE_FACTOR=$scale "$binary" &
        app=$!
        display_track "$app"
        xdotool search --sync --onlyvisible --name "TYRVANE" >/dev/null
        sleep 1
        if [ "$language" = en ]; then
            keys alt Right Return # menu "English"
        fi
        shot "$out/main-$language-${scale}x.png"
        keys alt Return # the information window
        keys alt Return Down Down Down Return # Mandrag, whose level wraps
        shot "$out/info-$language-${scale}x.png"
        kill "$app"
        wait "$app" 2>/dev/null || true
    done
done
