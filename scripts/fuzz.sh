#!/usr/bin/env bash
# Builds the libFuzzer target over the level input path with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs it for a bounded time (FUZZ_SECONDS, default 60) from the
# seed corpus in fuzz/corpus. New inputs go to build-fuzz/corpus, a failing one to build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --check fuzz
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTYRVANE_BUILD_TESTS=OFF -DTYRVANE_BUILD_FUZZ=ON -DTYRVANE_SANITIZE=ON -DTYRVANE_WERROR=ON
cmake --build build-fuzz --target fuzz_level -j "${TYRVANE_JOBS:-2}"

mkdir -p build-fuzz/corpus
log=build-fuzz/fuzz.log
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
./build-fuzz/fuzz/fuzz_level -max_total_time="${FUZZ_SECONDS:-60}" -print_final_stats=1 -max_len=4096 \
    -dict=fuzz/level.dict -artifact_prefix=build-fuzz/ build-fuzz/corpus fuzz/corpus \
    >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
    tail -n 60 "$log"
fi
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
seconds=$(sed -n 's/^Done \([0-9]*\) runs in \([0-9]*\) second.*/\2/p' "$log")
echo "fuzzing: ${runs:-?} executions in ${seconds:-?} s (18 classes x 2 locales each), exit $status"
exit "$status"
