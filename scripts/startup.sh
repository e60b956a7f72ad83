#!/usr/bin/env bash
# Whole-process start-up to the first drawn frame, and peak memory, under Xvfb: the program, a
# bare Qt window of the same size (the floor) and xcalc, taking turns in every round so that a
# busy machine slows all of them alike. bench/first_frame_probe measures each run;
# bench/figures.py prints the medians, the ratios to the floor and the goals.
#
# Usage: scripts/startup.sh [--font-rich] [--compare PROGRAM]... [ROUNDS]
#   ROUNDS            measured rounds, after 3 warm-up rounds (default 41: on a shared machine
#                     single starts vary by a factor of two and more)
#   --font-rich       first install the font set of a usual desktop (about 2,000 font files;
#                     large), to show that the start-up does not grow with the installed fonts
#   --compare PROGRAM also measure another build of the program, e.g. one from before a change;
#                     shown under its file name, may be given more than once
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=41
commands=()
labels=()
while [ $# -gt 0 ]; do
    case $1 in
    --font-rich) bash scripts/install-deps.sh rich-fonts ;;
    --compare) commands+=("$(realpath "$2")") labels+=("$(basename "$2")") && shift ;;
    *) rounds=$1 ;;
    esac
    shift
done
bash scripts/install-deps.sh --check startup
build=${BENCH_BUILD_DIR:-build-bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTYRVANE_BUILD_BENCH=ON \
    -DTYRVANE_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j2 >/dev/null

probe=$build/bench/first_frame_probe
results=$(mktemp -d)
source scripts/lib/display.sh
trap 'display_stop; rm -rf "$results"' EXIT
# Every program runs from a copy made the same way: the same bytes as the linker wrote them start
# with about half a MiB more resident than a copy of them, which would count against a fresh build
# measured beside copied ones.
mkdir "$results/bin"
program=$results/bin/tyrvane
bare=$results/bin/bare_window
cp "$build/app/tyrvane" "$program"
# The program's modules, at their place relative to the program as in the build tree.
cp -r "$build/lib" "$results/lib"
cp "$build/bench/bare_window" "$bare"
for i in "${!commands[@]}"; do
    cp "${commands[$i]}" "$results/bin/compared-$i"
    commands[i]=$results/bin/compared-$i
done
display_start 1280x1024 -noreset
# Every process starts from the same empty home and without a session bus, as on a fresh login
# without a desktop; first-run files are written in the warm-up rounds.
export HOME=$results/home XDG_RUNTIME_DIR=$results/runtime
mkdir -m 700 "$HOME" "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME

# The bare window takes the size the program's window has on this screen.
size=$("$probe" "$program" 2>/dev/null | sed -n 's/.* size=\([0-9]*x[0-9]*\).*/\1/p')
commands=("$program" "$bare $size" xcalc "${commands[@]}")
labels=("the program" "bare window" xcalc "${labels[@]}")

# round FILE ROUND: one run of every process, each a line "PROCESS<TAB>ROUND<TAB>figures".
round() {
    local i figures
    for i in "${!commands[@]}"; do
        # shellcheck disable=SC2086 # the command's words
        figures=$("$probe" ${commands[$i]} 2>"$results/errors") ||
            figures=$(grep -m1 first_frame_probe "$results/errors" || echo "failed")
        printf '%s\t%s\t%s\n' "${labels[$i]}" "$2" "$figures" >>"$results/$1"
    done
}
for r in 1 2 3; do round warmup "$r"; done
for r in $(seq "$rounds"); do round runs "$r"; done

echo "$rounds interleaved rounds, window $size, $(fc-list | wc -l) font files installed"
python3 bench/figures.py startup "$results/runs"
