#!/usr/bin/env bash
# Runs the Qt Test suites of an existing test build a second time, natively on a Wayland
# compositor: weston nested in a virtual X server, which gives the compositor a keyboard and
# pointer seat. Both are started here and stopped on exit.
# Usage: scripts/test-wayland.sh [BUILD_DIR]   (default build-tests, made by scripts/test.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-tests}
bash scripts/install-deps.sh xvfb weston python3

runtime_dir=$(mktemp -d)
chmod 700 "$runtime_dir"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$runtime_dir"
}
trap cleanup EXIT

# The X server picks a free display number and writes it out.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$runtime_dir/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$runtime_dir/display" ] && break; sleep 0.1; done
display=:$(cat "$runtime_dir/display")

socket=tyrvane-tests
XDG_RUNTIME_DIR=$runtime_dir DISPLAY=$display weston --backend=x11-backend.so \
    --socket=$socket --width=1200 --height=1000 --idle-time=0 >"$runtime_dir/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S "$runtime_dir/$socket" ] && break; sleep 0.1; done
if [ ! -S "$runtime_dir/$socket" ]; then
    echo "weston did not start:"
    cat "$runtime_dir/weston.log"
    exit 1
fi

# Each suite as ctest would run it, with its own environment but the Wayland platform.
ctest --test-dir "$build" --show-only=json-v1 >"$runtime_dir/tests.json"
XDG_RUNTIME_DIR=$runtime_dir WAYLAND_DISPLAY=$socket python3 - "$runtime_dir/tests.json" <<'PY'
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
