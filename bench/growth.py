#!/usr/bin/env python3
"""Runs a benchmark program and prints, for each case, the median time at
each size and the growth from 10,000 to 100,000 records.

Usage: bench/growth.py build/bench/bench_OrderBench [more benchmark flags]

Repetitions are interleaved at random so that a slow spell of the machine
falls on every size alike instead of on one of them.
"""
import json
import re
import statistics
import subprocess
import sys


def main():
    program = sys.argv[1]
    flags = sys.argv[2:]
    out = subprocess.run(
        [program, "--benchmark_format=json", "--benchmark_repetitions=9",
         "--benchmark_enable_random_interleaving=true"] + flags,
        check=True, capture_output=True, text=True).stdout
    times = {}
    for run in json.loads(out)["benchmarks"]:
        if run.get("run_type") != "iteration":
            continue
        name = run["run_name"]
        match = re.search(r"records:(\d+)", name)
        if not match:
            continue
        case = name.replace(match.group(0), "records:N")
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[run["time_unit"]]
        times.setdefault(case, {}).setdefault(int(match.group(1)), []).append(
            run["real_time"] * scale)
    print(f"{'case':70} {'1k ms':>9} {'10k ms':>9} {'100k ms':>9} {'growth':>7}")
    for case, sizes in times.items():
        medians = {n: statistics.median(v) for n, v in sizes.items()}
        growth = medians.get(100000, 0) / medians[10000] if medians.get(10000) else 0
        print(f"{case:70} {medians.get(1000, 0):9.3f} {medians.get(10000, 0):9.3f} "
              f"{medians.get(100000, 0):9.3f} {growth:6.1f}x")


if __name__ == "__main__":
    main()
