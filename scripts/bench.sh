#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them headless: the clicks, opening the information
# window and the calculation, each click timed to the frame that shows its result. Prints the
# medians, their share of a 16 ms frame and the goals (bench/figures.py). Extra arguments go to
# the benchmark program, e.g. --benchmark_min_time=0.01 for a quick pass or
# --benchmark_filter=click/ for the clicks only; --build-only alone builds and runs nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --check bench
build=${BENCH_BUILD_DIR:-build-bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTYRVANE_BUILD_BENCH=ON \
    -DTYRVANE_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j2
if [ "${1:-}" = --build-only ]; then
    exit 0
fi
if [ $# -eq 0 ]; then
    set -- --benchmark_repetitions=5 --benchmark_display_aggregates_only=true
fi
results=$(mktemp)
trap 'rm -f "$results"' EXIT
# The offscreen platform warns about every fixed-size window, and the program's are all fixed.
QT_QPA_PLATFORM=offscreen "$build/bench/tyrvane_bench" --benchmark_out="$results" \
    --benchmark_out_format=json "$@" 2> >(grep -v propagateSizeHints >&2)
python3 bench/figures.py clicks "$results"
