#!/usr/bin/env bash
# Takes the screenshots of scripts/screenshots.sh (both windows, both languages, screen scale 1
# and 2) with two builds of the program and says whether they are pixel for pixel the same, e.g.
# a build from before a change against the build after it.
# Usage: scripts/screenshots-compare.sh BINARY-A BINARY-B
set -euo pipefail
cd "$(dirname "$0")/.."
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
# Each build gets a display of its own: the first build's server may still be going away.
display=${SCREENSHOT_DISPLAY:-96}
for build in a b; do
    binary=$1 && [ "$build" = b ] && binary=$2 && display=$((display + 1))
    SCREENSHOT_DISPLAY=$display bash scripts/screenshots.sh "$binary" "$shots/$build" \
        >"$shots/$build.log" 2>&1 ||
        { echo "screenshots of $binary failed:" && tail -5 "$shots/$build.log" && exit 1; }
done
differing=0
for a in "$shots"/a/*.png; do
    name=$(basename "$a")
    pixels=$(compare -metric AE "$a" "$shots/b/$name" null: 2>&1 || true)
    echo "$name: $pixels pixels differ"
    [ "$pixels" = 0 ] || differing=$((differing + 1))
done
if [ "$differing" -gt 0 ]; then
    echo "$differing screenshots differ"
    exit 1
fi
echo "all screenshots are the same"
