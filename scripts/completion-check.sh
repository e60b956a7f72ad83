#!/usr/bin/env bash
# Checks the bash completion (packaging/linux/tyrvane.bash) against the program it completes for:
# the options, the names in both languages and that every name offered is one the program takes.
# Usage: scripts/completion-check.sh [BINARY]   (default build-tests/app/tyrvane)
set -euo pipefail
cd "$(dirname "$0")/.."
binary=$(realpath "${1:-build-tests/app/tyrvane}")
# shellcheck source=packaging/linux/tyrvane.bash
source packaging/linux/tyrvane.bash

# The completions of the last word after the program and the words given, sorted, on one line.
completions() {
    COMP_WORDS=("$binary" "$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _tyrvane "$binary" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd ' '
}
failures=0
expect() {
    local wanted=$1 got
    shift
    got=$(completions "$@")
    if [ "$got" != "$wanted" ]; then
        echo "completing '$*': '$got', expected '$wanted'"
        failures=$((failures + 1))
    fi
}
expect "--language --level --levels --list" --l
expect "BesZarak" --race Bes
expect "Human" --race --profession Krieger --race Hu
expect "Mönch Mörder" --profession Mö
expect "HPP-Packung" --profession HP
expect "Mandrag Marina Marvin" --character Ma
expect "de en" --language ""
expect "Gnom" --race = Gn
expect "" --level ""

# Every name offered computes or is refused for its pair, never as an unknown name.
checked=0
for word in $(completions --race ""); do
    "$binary" --race "$word" --profession Krieger --level 2 >/dev/null 2>&1 || [ $? -eq 1 ] ||
        { echo "race '$word' refused" && failures=$((failures + 1)); }
    checked=$((checked + 1))
done
for word in $(completions --profession ""); do
    "$binary" --race Mensch --profession "$word" --level 2 >/dev/null 2>&1 || [ $? -eq 1 ] ||
        { echo "profession '$word' refused" && failures=$((failures + 1)); }
    checked=$((checked + 1))
done
for word in $(completions --character ""); do
    "$binary" --character "$word" --race Mensch --level 2 >/dev/null 2>&1 || [ $? -ne 2 ] ||
        "$binary" --character "$word" --level 2 >/dev/null 2>&1 ||
        { echo "character '$word' refused" && failures=$((failures + 1)); }
    checked=$((checked + 1))
done
if [ "$failures" -ne 0 ]; then
    echo "bash completion: $failures failures"
    exit 1
fi
echo "bash completion: options and $checked names as expected"
