#!/usr/bin/env python3
"""Turns measurements into the figures of docs/performance.md: medians, ratios and the goals.

  figures.py startup RUNS   lines "PROCESS<TAB>ROUND<TAB>first_frame_probe's output" from
                            scripts/startup.sh; "the program", "bare window" and "xcalc" carry
                            the goals
  figures.py clicks JSON    tyrvane_bench's JSON output (--benchmark_out), one entry per repetition
"""
import json
import re
import sys
from collections import defaultdict
from statistics import median

FRAME_MS = 16.0


def startup(path):
    frames = defaultdict(dict)  # process -> round -> first frame (ms)
    memory = defaultdict(list)  # process -> peak resident size (MiB) per run
    failures = defaultdict(int)
    for line in open(path, encoding="utf-8"):
        process, run, output = line.rstrip("\n").split("\t", 2)
        fields = dict(re.findall(r"(\w+)=(\S+)", output))
        if "frame_ms" not in fields:
            failures[f"{process}: {output}"] += 1
            continue
        frames[process][run] = float(fields["frame_ms"])
        memory[process].append(float(fields["max_rss_kib"]) / 1024)

    bare = frames["bare window"]

    def per_round(process, base):
        # A busy moment slows both processes of a round, so these ratios spread less than times.
        return [frames[process][r] / base[r] for r in frames[process] if r in base]

    def ratio_to_bare(process):
        ratios = per_round(process, bare)
        return median(ratios) if ratios else float("nan")

    print(f"{'process':28} {'first frame':>12} {'least':>8} {'× bare':>7} {'peak RSS':>9} {'runs':>5}")
    for process, runs in frames.items():
        print(f"{process:28} {median(runs.values()):9.1f} ms {min(runs.values()):5.1f} ms "
              f"{ratio_to_bare(process):7.2f} {median(memory[process]):5.1f} MiB {len(runs):5d}")
    for failure, count in failures.items():
        print(f"no frame ({count}×): {failure}")

    program = frames["the program"]
    if not program or not bare:
        return
    ratio = ratio_to_bare("the program")
    verdict(f"first frame within 1.5 × the bare window's (median of the ratios within each "
            f"round): {ratio:.2f}", ratio <= 1.5)
    if frames["xcalc"]:
        ours, theirs = median(program.values()), median(frames["xcalc"].values())
        rounds = per_round("the program", frames["xcalc"])
        ahead = sum(r < 1 for r in rounds)
        verdict(f"first frame before xcalc's: {ours:.1f} ms against {theirs:.1f} ms, ahead in "
                f"{ahead} of {len(rounds)} rounds", ours < theirs)
    over = median(memory["the program"]) - median(memory["bare window"])
    verdict(f"peak memory within 8 MiB of the bare window's: {over:+.1f} MiB", over <= 8)


def clicks(path):
    unit_ms = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    times = defaultdict(list)  # benchmark -> ms per repetition
    for entry in json.load(open(path, encoding="utf-8"))["benchmarks"]:
        # The library appends how it timed: "click/reset/manual_time", "calc/level/1/real_time".
        name = re.sub(r"/(manual|real)_time$", "", entry["run_name"])
        if entry.get("error_occurred"):
            print(f"{name} failed: {entry['error_message']}")
        elif entry["run_type"] == "iteration":
            times[name].append(entry["real_time"] * unit_ms[entry["time_unit"]])

    print(f"{'benchmark':24} {'median':>10} {'of a frame':>11} {'repetitions':>12}")
    for name, runs in times.items():
        ms = median(runs)
        shown = f"{ms:7.3f} ms" if ms >= 0.1 else f"{ms * 1e3:7.2f} µs"
        print(f"{name:24} {shown} {100 * ms / FRAME_MS:9.2f} % {len(runs):12d}")
    for prefix, goal in (("click/", "every click"), ("info/", "opening the information window")):
        measured = [(median(runs), name) for name, runs in times.items() if name.startswith(prefix)]
        if measured:
            ms, name = max(measured)
            verdict(f"{goal} under a frame: slowest {name}, {ms:.2f} ms", ms < FRAME_MS)


def verdict(text, met):
    print(f"goal: {text}, {'met' if met else 'missed'}")


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in ("startup", "clicks"):
        sys.exit(__doc__)
    {"startup": startup, "clicks": clicks}[sys.argv[1]](sys.argv[2])
