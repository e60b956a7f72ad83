#!/usr/bin/env bash
# Configures and builds: "program" is the program alone, optimised, in build/; "tests" the
# program, its tests, the fuzz target's seed test and the benchmarks (built, not run), unoptimised
# with assertions on and warnings as errors, in build-tests/. The tests build with clang, which
# compiled them in two thirds of g++'s processor time; the program and the package use g++, and
# CI builds the package with warnings as errors, so both compilers' warnings stop a change.
# Without debug information, which cost a fifth of the build's processor time; for a debugger,
# configure it with -DCMAKE_CXX_FLAGS_DEBUG=-g.
# Installs nothing: scripts/install-deps.sh does.
# Usage: scripts/build.sh program|tests
set -euo pipefail
cd "$(dirname "$0")/.."
case ${1:-} in
program) cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTYRVANE_BUILD_TESTS=OFF
    cmake --build build ;;
tests) cmake -S . -B build-tests -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DTYRVANE_WERROR=ON -DTYRVANE_BUILD_BENCH=ON
    cmake --build build-tests ;;
*) echo "usage: scripts/build.sh program|tests" >&2 && exit 2 ;;
esac
