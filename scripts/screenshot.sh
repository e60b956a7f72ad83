#!/usr/bin/env bash
# Takes a screenshot of the running program under a virtual X server.
# Usage: scripts/screenshot.sh BINARY OUTPUT.png [seconds to wait]
set -euo pipefail
binary=$1
output=$2
wait_seconds=${3:-2}
bash "$(dirname "$0")/install-deps.sh" --check screenshots
source "$(dirname "$0")/lib/display.sh"
display_start 800x620
"$binary" &
display_track $!
sleep "$wait_seconds"
import -window root "$output"
