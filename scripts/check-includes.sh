#!/usr/bin/env bash
# Refuses relative includes ("../text/bitext.h") and includes that name no folder ("bitext.h"):
# both reach past a layer's include root, the first upwards, the second into the including file's
# own folder, and so past the layering the build enforces. An include of a project header names
# its folder from the top ("text/bitext.h"); the toolkit's and the system's headers come in <>,
# and a test's generated meta-object code in "name.moc".
set -euo pipefail
cd "$(dirname "$0")/.."
if git grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]*/)?\.\.?/' -- '*.cpp' '*.h'; then
    echo "relative includes above are refused: name the folder from the top instead" >&2
    exit 1
fi
if git grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]*"' -- '*.cpp' '*.h' |
    grep -vE '#[[:space:]]*include[[:space:]]*"[^/"]*\.moc"'; then
    echo "includes above name no folder: name the folder from the top instead" >&2
    exit 1
fi
