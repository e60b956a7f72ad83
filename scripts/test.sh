#!/usr/bin/env bash
# Installs the packages, builds the program, its tests and the benchmarks with warnings as errors
# and runs the tests headless, as many at once as there are processors: each suite has its own
# process and offscreen screen, and the longest two (the model-based clicks and the terminal's
# comparison with the window) would otherwise wait for each other.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh tests
bash scripts/build.sh tests
QT_QPA_PLATFORM=offscreen ctest --test-dir build-tests --output-on-failure --parallel "$(nproc)"
