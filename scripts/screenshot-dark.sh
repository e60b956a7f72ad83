#!/usr/bin/env bash
# The main window in German at screen scale 1 under a dark desktop theme: the toolkit's GTK 3
# platform theme with GTK's dark Adwaita, under openbox on a virtual X server.
# Usage: scripts/screenshot-dark.sh BINARY OUTPUT.png
set -euo pipefail
cd "$(dirname "$0")/.."
binary=$(realpath "$1")
output=$2
bash scripts/install-deps.sh --check screenshots
source scripts/lib/display.sh
display_start 1024x768
display_start_openbox

QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark "$binary" >/dev/null 2>&1 &
display_track $!
window=$(xdotool search --sync --onlyvisible --name "TYRVANE" | tail -1)
sleep 1
import -window "$window" "$output"
