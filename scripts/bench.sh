#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them headless; prints each figure beside the bare
# toolkit's and as a share of a 16 ms frame. Extra arguments go to the benchmark program, e.g.
# --benchmark_min_time=0.01 for a quick pass or --benchmark_filter=click/ for the clicks only.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --check bench
build=${BENCH_BUILD_DIR:-build-bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTYRVANE_BUILD_BENCH=ON \
    -DTYRVANE_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j2
if [ $# -eq 0 ]; then
    set -- --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
fi
QT_QPA_PLATFORM=offscreen "$build/bench/tyrvane_bench" "$@"
