#!/usr/bin/env bash
# Refuses relative includes ("../text/bitext.h"): they reach past a layer's include root and so
# past the layering the build enforces. An include of another folder names it from the top
# ("text/bitext.h").
set -euo pipefail
cd "$(dirname "$0")/.."
if git grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]*/)?\.\.?/' -- '*.cpp' '*.h'; then
    echo "relative includes above are refused: name the folder from the top instead" >&2
    exit 1
fi
