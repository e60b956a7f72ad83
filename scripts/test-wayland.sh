#!/usr/bin/env bash
# Runs the Qt Test suites of an existing test build a second time, natively on a Wayland
# compositor: weston nested in a virtual X server, which gives the compositor a keyboard and
# pointer seat. Both are started here and stopped on exit.
# Usage: scripts/test-wayland.sh [BUILD_DIR]   (default build-tests, made by scripts/test.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-tests}
bash scripts/install-deps.sh --check wayland
source scripts/lib/display.sh
display_start 1280x1024
display_start_weston 1200x1000

# Each suite as ctest would run it, with its own environment but the Wayland platform.
tests=$(mktemp)
trap 'display_stop; rm -f "$tests"' EXIT
ctest --test-dir "$build" --show-only=json-v1 >"$tests"
python3 - "$tests" <<'PY'
import json, os, subprocess, sys, time

failed = []
tests = json.load(open(sys.argv[1]))["tests"]
for test in tests:
    env = dict(os.environ)
    for prop in test.get("properties", []):
        if prop["name"] == "ENVIRONMENT":
            env.update(item.split("=", 1) for item in prop["value"])
    env["QT_QPA_PLATFORM"] = "wayland"
    env.pop("DISPLAY", None)
    start = time.monotonic()
    result = subprocess.run(test["command"], env=env, capture_output=True, text=True,
                            timeout=600)
    seconds = time.monotonic() - start
    totals = [l for l in result.stdout.splitlines() if l.startswith("Totals:")]
    print(f"{test['name']:32} {'ok' if result.returncode == 0 else 'FAILED'}"
          f"  {totals[-1] if totals else ''}  ({seconds:.1f} s)", flush=True)
    if result.returncode != 0:
        failed.append(test["name"])
        print(result.stdout[-6000:], result.stderr[-3000:], sep="\n")
print(f"Wayland: {len(tests) - len(failed)} of {len(tests)} suites passed")
sys.exit(1 if failed else 0)
PY
