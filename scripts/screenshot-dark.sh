#!/usr/bin/env bash
# The main window in German at screen scale 1 under a dark desktop theme: the toolkit's GTK 3
# platform theme with GTK's dark Adwaita, under openbox on a virtual X server.
# Usage: scripts/screenshot-dark.sh BINARY OUTPUT.png
set -euo pipefail
cd "$(dirname "$0")/.."
binary=$(realpath "$1")
output=$2
bash scripts/install-deps.sh xvfb openbox xdotool imagemagick qt6-gtk-platformtheme

number=$(mktemp)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -f "$number"
}
trap cleanup EXIT
# The X server picks a free display number and writes it out.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$number" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$number")
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark "$binary" >/dev/null 2>&1 &
pids+=($!)
window=$(xdotool search --sync --onlyvisible --name "TYRVANE" | tail -1)
sleep 1
import -window "$window" "$output"
