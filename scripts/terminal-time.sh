#!/usr/bin/env bash
# Processor time (user + system, from the kernel's accounting of each child) of calculations from
# the terminal, against a bare QCoreApplication program that makes its application object and
# ends: the floor of any QtCore program. The processes take turns in every round, so that a busy
# machine slows all of them alike; medians over the rounds.
#
# Usage: scripts/terminal-time.sh [--compare PROGRAM] [ROUNDS]   (default 201 rounds)
#   --compare PROGRAM  also time PROGRAM --version, e.g. a build from before a change
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=201
compare=
while [ $# -gt 0 ]; do
    case $1 in
    --compare) compare=$(realpath "$2") && shift ;;
    *) rounds=$1 ;;
    esac
    shift
done
build=${BENCH_BUILD_DIR:-build-bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTYRVANE_BUILD_BENCH=ON \
    -DTYRVANE_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target tyrvane >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/bare_core.cpp" <<'CPP'
#include <QCoreApplication>
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    return 0;
}
CPP
# shellcheck disable=SC2046 # the flags' words
c++ -std=c++20 -O2 -fPIC "$work/bare_core.cpp" -o "$work/bare_core" $(pkg-config --cflags --libs Qt6Core)

program=$(realpath "$build/app/tyrvane")
python3 - "$rounds" "$program" "$work/bare_core" "$compare" <<'PY'
import os, statistics, sys

rounds, program, bare, compare = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
commands = [
    ("bare QCoreApplication", [bare]),
    ("one total", [program, "--race", "Gnom", "--profession", "Wizard", "--level", "2"]),
    ("table of 100 levels", [program, "--character", "Mandrag", "--levels", "1-100"]),
    ("--list", [program, "--list"]),
]
if compare:
    commands.append(("compared --version", [compare, "--version"]))
env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
quiet = [(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0)]
cpu = {name: [] for name, _ in commands}
for _ in range(rounds):
    for name, argv in commands:
        pid = os.posix_spawn(argv[0], argv, env, file_actions=quiet)
        _, status, usage = os.wait4(pid, 0)
        if status != 0:
            sys.exit(f"{name}: exit status {status}")
        cpu[name].append((usage.ru_utime + usage.ru_stime) * 1000)
floor = statistics.median(cpu["bare QCoreApplication"])
print(f"{rounds} interleaved rounds, processor time (user + system), median and quartiles:")
for name, _ in commands:
    q = statistics.quantiles(cpu[name], n=4)
    m = statistics.median(cpu[name])
    print(f"  {name:24} {m:6.1f} ms  ({q[0]:.1f}..{q[2]:.1f})  {m / floor:4.2f} x the bare program")
PY
