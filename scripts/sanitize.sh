#!/usr/bin/env bash
# Builds the program and all tests with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# the tests headless. Any finding, leaks included, stops the test that made it and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --check
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTYRVANE_SANITIZE=ON \
    -DTYRVANE_WERROR=ON
cmake --build build-sanitize -j "${TYRVANE_JOBS:-2}"

export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:strict_string_checks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
# Other click sequences than the normal build's, and fewer: the instrumented window is slower.
export TYRVANE_MODEL_SEED=${TYRVANE_MODEL_SEED:-30240613}
export TYRVANE_MODEL_SEQUENCES=${TYRVANE_MODEL_SEQUENCES:-1000}
start=$(date +%s)
ctest --test-dir build-sanitize --output-on-failure
echo "sanitizer run: all tests passed in $(($(date +%s) - start)) s"
