#!/usr/bin/env bash
# Starts the program under a virtual X server with a window manager and a real accessibility bus,
# prints the accessible tree of the main window and of the information window (role, name,
# states) and fails on an option that is not a radio button or a picture without a name.
# Usage: scripts/a11y-tree.sh [BINARY]   (default build-tests/app/tyrvane)
set -euo pipefail
cd "$(dirname "$0")/.."
binary=$(realpath "${1:-build-tests/app/tyrvane}")
bash scripts/install-deps.sh --check a11y
source scripts/lib/display.sh
display_start 1024x768

# The system Python, which has the Debian bindings. Everything else lives in a private session bus and ends with it.
BINARY=$binary dbus-run-session -- bash -euo pipefail -c '
    openbox >/dev/null 2>&1 &
    wm=$!
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    bus=$!
    sleep 1
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8 "$BINARY" &
    app=$!
    status=0
    /usr/bin/python3 scripts/a11y_tree.py || status=$?
    kill "$app" "$bus" "$wm" 2>/dev/null || true
    wait "$app" "$bus" "$wm" 2>/dev/null || true
    exit "$status"
'
