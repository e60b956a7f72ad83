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

# Each suite as ctest would run it, with its own environment but the Wayland platform. The output
# goes to a file, so that a process the suite leaves behind cannot hold the run open, and so that
# a suite that hangs shows how far it got: its state, its threads' stacks (with gdb) and its
# output are printed before it is ended.
tests=$(mktemp)
trap 'display_stop; rm -f "$tests"' EXIT
ctest --test-dir "$build" --show-only=json-v1 >"$tests"
python3 - "$tests" <<'PY'
import json, os, shutil, signal, subprocess, sys, tempfile, time

# The longest suite takes about 20 s here; Qt Test's own watchdog ends a test function after
# 300 s, but not a hang outside one (start, connection, exit) nor a stopped process.
LIMIT = 180


def report_hang(pid):
    try:
        with open(f"/proc/{pid}/status") as status:
            print("".join(l for l in status if l.startswith(("State:", "Threads:"))), end="")
        with open(f"/proc/{pid}/wchan") as wchan:
            print("waiting in:", wchan.read())
    except OSError as error:
        print("no state:", error)
    # The processes around it, without the kernel's threads.
    ps = subprocess.run(["ps", "-eo", "pid,ppid,pgid,stat,etime,args", "--forest"],
                        capture_output=True, text=True).stdout.splitlines()
    print("\n".join(l for l in ps if l.split()[1] not in ("0", "2") or l.split()[0] == "1"))
    if shutil.which("gdb"):
        subprocess.run(["gdb", "-p", str(pid), "-batch", "-ex", "thread apply all bt"],
                       stdin=subprocess.DEVNULL, timeout=120)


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
    with tempfile.TemporaryFile("w+") as output:
        # A group of its own, so that a hung suite is ended with the programs it started.
        process = subprocess.Popen(test["command"], env=env, stdin=subprocess.DEVNULL,
                                   stdout=output, stderr=subprocess.STDOUT,
                                   start_new_session=True)
        try:
            passed = process.wait(timeout=LIMIT) == 0
        except subprocess.TimeoutExpired:
            print(f"{test['name']} still runs after {LIMIT} s:", flush=True)
            report_hang(process.pid)
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
            passed = False
        output.seek(0)
        text = output.read()
    seconds = time.monotonic() - start
    totals = [l for l in text.splitlines() if l.startswith("Totals:")]
    print(f"{test['name']:32} {'ok' if passed else 'FAILED'}"
          f"  {totals[-1] if totals else ''}  ({seconds:.1f} s)", flush=True)
    if not passed:
        failed.append(test["name"])
        print(text[-9000:], flush=True)
print(f"Wayland: {len(tests) - len(failed)} of {len(tests)} suites passed")
sys.exit(1 if failed else 0)
PY
