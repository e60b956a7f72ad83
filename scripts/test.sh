#!/usr/bin/env bash
# Installs the packages, builds the program, its tests and the benchmarks with warnings as errors
# and runs the tests headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh tests
bash scripts/build.sh tests
QT_QPA_PLATFORM=offscreen ctest --test-dir build-tests --output-on-failure
