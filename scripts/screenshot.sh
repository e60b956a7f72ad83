#!/usr/bin/env bash
# Takes a screenshot of the running program under a virtual X server.
# Usage: scripts/screenshot.sh BINARY OUTPUT.png [seconds to wait]
set -euo pipefail
binary=$1
output=$2
wait_seconds=${3:-2}
display=:${SCREENSHOT_DISPLAY:-97}
Xvfb "$display" -screen 0 800x620x24 -nolisten tcp &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display "$binary" &
app=$!
sleep "$wait_seconds"
DISPLAY=$display import -window root "$output"
kill "$app" 2>/dev/null || true
