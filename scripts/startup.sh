#!/usr/bin/env bash
# Whole-process start-up to the first drawn frame, and peak memory, of the program and of a bare
# Qt window of the same size, under Xvfb. The runs alternate between the two; prints medians and
# their ratio. Usage: scripts/startup.sh [RUNS]   (default 30, after 3 warm-up runs of each)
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
done
for _ in $(seq "$runs"); do
    "$probe" -- "$program" >>"$results/program"
    "$probe" -- "$bare" "$size" >>"$results/bare"
done

# median FILE FIELD
median() {
    sed -n "s/.*$2=\([0-9.]*\).*/\1/p" "$1" | sort -g |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
frame_p=$(median "$results/program" frame_ms)
frame_b=$(median "$results/bare" frame_ms)
map_p=$(median "$results/program" map_ms)
map_b=$(median "$results/bare" map_ms)
rss_p=$(median "$results/program" max_rss_kib)
rss_b=$(median "$results/bare" max_rss_kib)
awk -v runs="$runs" -v size="$size" -v mp="$map_p" -v fp="$frame_p" -v rp="$rss_p" \
    -v mb="$map_b" -v fb="$frame_b" -v rb="$rss_b" 'BEGIN {
    printf "%d runs each, window %s, medians\n", runs, size
    printf "%-10s %12s %18s %16s\n", "", "mapped (ms)", "first frame (ms)", "peak RSS (MiB)"
    printf "%-10s %12.1f %18.1f %16.1f\n", "program", mp, fp, rp / 1024
    printf "%-10s %12.1f %18.1f %16.1f\n", "bare", mb, fb, rb / 1024
    printf "start-up ratio %.2f (goal 1.20); memory above the floor %.1f MiB (goal 8)\n",
        fp / fb, (rp - rb) / 1024
}'
