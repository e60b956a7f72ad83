#!/usr/bin/env bash
# Installs the packages, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh program
exec ./build/app/tyrvane
