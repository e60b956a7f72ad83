#!/usr/bin/env bash
# Whole-process start-up to the first drawn frame, and peak memory, of the program and of a bare
# Qt window of the same size (the floor), under Xvfb; also of the bare window with one line of
# text, which shows what the toolkit's font set-up adds. The runs alternate between the three;
# prints medians and the ratios to the floor.
# Usage: scripts/startup.sh [RUNS]   (default 30, after 3 warm-up runs of each)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-30}
bash scripts/install-deps.sh libbenchmark-dev libxcb-damage0-dev pkg-config xvfb x11-utils
build=${BENCH_BUILD_DIR:-build-bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTYRVANE_BUILD_BENCH=ON \
    -DTYRVANE_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j2 >/dev/null

probe=$build/bench/first_frame_probe
program=$build/app/tyrvane
bare=$build/bench/bare_window
display=:${STARTUP_DISPLAY:-93}
results=$(mktemp -d)
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$results/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$results"' EXIT
export DISPLAY=$display
for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
export XDG_RUNTIME_DIR=$results

# The bare window takes the size the program's window has on this screen.
size=$("$probe" -- "$program" | sed -n 's/.* size=\([0-9]*x[0-9]*\).*/\1/p')
for _ in 1 2 3; do
    "$probe" -- "$program" >/dev/null
    "$probe" -- "$bare" "$size" >/dev/null
    "$probe" -- "$bare" "$size" text >/dev/null
done
for _ in $(seq "$runs"); do
    "$probe" -- "$program" >>"$results/program"
    "$probe" -- "$bare" "$size" >>"$results/bare"
    "$probe" -- "$bare" "$size" text >>"$results/text"
done

# median FILE FIELD
median() {
    sed -n "s/.*$2=\([0-9.]*\).*/\1/p" "$1" | sort -g |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
for series in program bare text; do
    for field in map_ms frame_ms max_rss_kib; do
        printf '%s %s %s\n' "$series" "$field" "$(median "$results/$series" "$field")"
    done
done | awk -v runs="$runs" -v size="$size" '
{ v[$1, $2] = $3 }
END {
    printf "%d runs each, window %s, medians\n", runs, size
    printf "%-12s %12s %18s %16s\n", "", "mapped (ms)", "first frame (ms)", "peak RSS (MiB)"
    split("program bare text", names, " ")
    split("program,bare window,bare + text", labels, ",")
    for (i = 1; i <= 3; i++)
        printf "%-12s %12.1f %18.1f %16.1f\n", labels[i], v[names[i], "map_ms"],
            v[names[i], "frame_ms"], v[names[i], "max_rss_kib"] / 1024
    printf "start-up ratio %.2f (goal 1.20); memory above the floor %.1f MiB (goal 8)\n",
        v["program", "frame_ms"] / v["bare", "frame_ms"],
        (v["program", "max_rss_kib"] - v["bare", "max_rss_kib"]) / 1024
    printf "against the bare window with text: ratio %.2f, memory %+.1f MiB\n",
        v["program", "frame_ms"] / v["text", "frame_ms"],
        (v["program", "max_rss_kib"] - v["text", "max_rss_kib"]) / 1024
}'
