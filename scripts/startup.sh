#!/usr/bin/env bash
# Whole-process start-up to the first drawn frame, and peak memory, under Xvfb: the program, a
# bare Qt window of the same size (the floor), the bare window with one line of text (what the
# toolkit's font set-up adds), and the desktop calculators found on the machine. The processes
# take turns in every round, so a busy machine slows all of them alike; prints medians, minima,
# the ratios to the floor (also the median of the ratios within each round) and whether the
# start-up goal is met.
#
# Usage: scripts/startup.sh [--install-peers] [--font-rich] [--compare PROGRAM]... [ROUNDS]
#   ROUNDS            measured rounds, after 3 warm-up rounds (default 15)
#   --install-peers   also install the other desktop calculators (large: KDE and GNOME libraries)
#   --font-rich       first install the font set of a usual desktop (the Noto fonts, Cantarell,
#                     DejaVu's extra faces: about 2,000 font files; large), to show that the
#                     start-up does not grow with the installed fonts
#   --compare PROGRAM also measure another build of the program, e.g. one from before a change;
#                     shown under its file name, may be given more than once
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=15
install_peers=no
font_rich=no
compare=()
while [ $# -gt 0 ]; do
    case $1 in
    --install-peers) install_peers=yes ;;
    --font-rich) font_rich=yes ;;
    --compare) compare+=("$(realpath "$2")") && shift ;;
    *) rounds=$1 ;;
    esac
    shift
done

# xcalc (in x11-apps) is the lightest calculator and the one the goal names, so it is always
# measured; the others only when present or asked for.
peers=(galculator speedcrunch kcalc qalculate-gtk gnome-calculator)
if [ "$install_peers" = yes ]; then
    bash scripts/install-deps.sh peers
fi
if [ "$font_rich" = yes ]; then
    bash scripts/install-deps.sh rich-fonts
fi
bash scripts/install-deps.sh --check startup
build=${BENCH_BUILD_DIR:-build-bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTYRVANE_BUILD_BENCH=ON \
    -DTYRVANE_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j2 >/dev/null

probe=$build/bench/first_frame_probe
program=$build/app/tyrvane
bare=$build/bench/bare_window
results=$(mktemp -d)
source scripts/lib/display.sh
trap 'display_stop; rm -rf "$results"' EXIT
display_start 1280x1024 -noreset
# Every process starts from the same empty home and without a session bus, as on a fresh login
# without a desktop; the peers' first-run files are written in the warm-up rounds.
export HOME=$results/home XDG_RUNTIME_DIR=$results/runtime
mkdir -m 700 "$HOME" "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME

# The bare windows take the size the program's window has on this screen.
size=$("$probe" -- "$program" 2>/dev/null | sed -n 's/.* size=\([0-9]*x[0-9]*\).*/\1/p')
names=(program bare text)
labels=("the program" "bare window" "bare + text")
commands=("$program" "$bare $size" "$bare $size text")
for i in "${!compare[@]}"; do
    names+=("compare$i") labels+=("$(basename "${compare[$i]}")") commands+=("${compare[$i]}")
done
for peer in xcalc "${peers[@]}"; do
    if command -v "$peer" >/dev/null; then
        names+=("$peer") labels+=("$peer") commands+=("$peer")
    fi
done

# round FILE-SUFFIX ROUND-NUMBER
round() {
    for i in "${!names[@]}"; do
        printf 'round=%s ' "$2" >>"$results/${names[$i]}.$1"
        # shellcheck disable=SC2086 # the command's words
        "$probe" -- ${commands[$i]} >>"$results/${names[$i]}.$1" 2>"$results/output" ||
            { echo >>"$results/${names[$i]}.$1" &&
                grep -h first_frame_probe "$results/output" | sed "s/^/${names[$i]}: /" >>"$results/failures"; }
    done
}
for r in 1 2 3; do round warmup "$r"; done
for r in $(seq "$rounds"); do round runs "$r"; done

# paired BASE FILE: each first frame in FILE divided by BASE's in the same round. A busy moment
# slows both, so these ratios spread less than the times.
paired() {
    awk '/frame_ms=/ {
            match($0, /round=[0-9]+/); r = substr($0, RSTART + 6, RLENGTH - 6)
            match($0, /frame_ms=[0-9.]+/); f = substr($0, RSTART + 9, RLENGTH - 9)
            if (NR == FNR) base[r] = f; else if (r in base) print f / base[r]
        }' "$1" "$2" 2>/dev/null
}
# summary median|min: of the numbers on standard input
summary() {
    sort -g | awk -v what="$1" '
        { v[NR] = $1 }
        END {
            if (NR == 0) print "nan"
            else if (what == "min") print v[1]
            else print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        }'
}
# statistic FILE FIELD median|min
statistic() {
    sed -n "s/.*$2=\([0-9.]*\).*/\1/p" "$1" 2>/dev/null | summary "$3"
}
ahead_of_xcalc=$(paired "$results/xcalc.runs" "$results/program.runs" | awk '$1 < 1' | wc -l)
xcalc_rounds=$(paired "$results/xcalc.runs" "$results/program.runs" | wc -l)
for i in "${!names[@]}"; do
    file=$results/${names[$i]}.runs
    printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "${labels[$i]}" "$(statistic "$file" map_ms median)" \
        "$(statistic "$file" frame_ms median)" "$(statistic "$file" frame_ms min)" \
        "$(statistic "$file" max_rss_kib median)" "$(grep -c frame_ms "$file" 2>/dev/null || true)" \
        "$(paired "$results/bare.runs" "$file" | summary median)"
done | awk -F'\t' -v rounds="$rounds" -v size="$size" -v ahead="$ahead_of_xcalc" \
    -v paired_rounds="$xcalc_rounds" -v fonts="$(fc-list | wc -l)" '
{ label[NR] = $1; map[NR] = $2; frame[NR] = $3; least[NR] = $4; rss[NR] = $5 / 1024; n[NR] = $6
  per_round[NR] = $7 }
END {
    printf "%d interleaved rounds, window %s, %d font files installed; times from the fork, medians unless marked\n",
        rounds, size, fonts
    printf "%-22s %8s %12s %8s %9s %9s %10s %9s %5s\n", "process", "mapped", "first frame",
        "least", "ratio to", "ratio of", "per-round", "peak RSS", "runs"
    printf "%-22s %8s %12s %8s %9s %9s %10s %9s %5s\n", "", "(ms)", "(ms)", "(ms)", "bare",
        "least", "ratio", "(MiB)", ""
    for (i = 1; i <= NR; i++)
        printf "%-22s %8.1f %12.1f %8.1f %9.2f %9.2f %10.2f %9.1f %5d\n", label[i], map[i],
            frame[i], least[i], frame[i] / frame[2], least[i] / least[2], per_round[i], rss[i], n[i]
    xcalc = 0
    for (i = 1; i <= NR; i++) if (label[i] == "xcalc") xcalc = i
    ratio = frame[1] / frame[2]
    memory = rss[1] - rss[2]
    printf "goal: first frame within 1.50 x the bare window: %.2f, %s\n", ratio,
        ratio <= 1.5 ? "met" : "missed"
    if (xcalc)
        printf "goal: first frame before xcalc'\''s: %.1f ms against %.1f ms, %s (ahead in %d of %d rounds)\n",
            frame[1], frame[xcalc], frame[1] < frame[xcalc] ? "met" : "missed", ahead, paired_rounds
    printf "goal: peak memory within 8 MiB of the bare window: %+.1f MiB, %s\n", memory,
        memory <= 8 ? "met" : "missed"
}'
if [ -s "$results/failures" ]; then
    echo "runs without a frame:"
    sort "$results/failures" | uniq -c
fi
