#!/usr/bin/env bash
# Builds the program and all tests with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# the tests headless, as many at once as there are processors. Any finding, leaks included, stops
# the test that made it and fails the run. With clang and without debug information, the build
# took under a third of the wall time that g++ with -g took; a report names the functions, and
# for file and line numbers configure build-sanitize with -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g".
# With --build-only it builds and runs nothing, so that CI can build while other checks run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --check sanitize
cmake -S . -B build-sanitize -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DTYRVANE_SANITIZE=ON -DTYRVANE_WERROR=ON
cmake --build build-sanitize -j "${TYRVANE_JOBS:-2}"
if [ "${1:-}" = --build-only ]; then
    exit 0
fi

export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:strict_string_checks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
# Other click sequences than the normal build's, and fewer: the instrumented window is slower.
export TYRVANE_MODEL_SEED=${TYRVANE_MODEL_SEED:-30240613}
export TYRVANE_MODEL_SEQUENCES=${TYRVANE_MODEL_SEQUENCES:-1000}
start=$(date +%s)
ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)"
echo "sanitizer run: all tests passed in $(($(date +%s) - start)) s"
