#!/usr/bin/env bash
# Takes the screenshots of scripts/screenshots.sh (both windows, both languages, screen scale 1
# and 2) with two builds of the program and says whether they are pixel for pixel the same, e.g.
# a build from before a change against the build after it.
# Usage: scripts/screenshots-compare.sh BINARY-A BINARY-B
set -euo pipefail
cd "$(dirname "$0")/.."
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
bash scripts/screenshots.sh "$1" "$shots/a" >/dev/null 2>&1
bash scripts/screenshots.sh "$2" "$shots/b" >/dev/null 2>&1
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
