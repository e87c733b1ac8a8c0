#!/usr/bin/env python3
"""Start-up time of the real program against a bare toolkit window of the same
size: each is started in turn until its first window has been painted (both
report it on their output when TALLIVANT_QUIT_WHEN_SHOWN is set, then quit).
Prints the median of each and their ratio, with empty logs and with logs of
10,000 scores and 10,000 creditors.

Usage: bench/startup.py [--build build] [--runs 21] [--records 10000] [--program P] [--check]

Without a display it starts a virtual one (Xvfb), without a session bus a
private one, as a desktop session has both. With --check it fails when a
ratio is above its target: 1.5 with empty logs, 2.0 with the logs.
"""
import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

TARGETS = {"empty logs": 1.5, "with logs": 2.0}


def start_display():
    """A virtual display of a common desktop size; returns (process, name)."""
    read, write = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
        pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as pipe:
        number = pipe.readline().strip()
    if not number:
        raise SystemExit("Xvfb did not start")
    return server, ":" + number


def start_session_bus():
    """A private session bus, as a desktop session has; returns (address, pid)."""
    out = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1",
                          "--print-pid=1"], check=True, capture_output=True, text=True).stdout
    address, pid = out.split()
    return address, int(pid)


def time_to_shown(command, folder, env):
    """Seconds from the start to the first painted window, and the processor
    time the process used in all (which a busy machine inflates less)."""
    begin = time.perf_counter()
    process = subprocess.Popen(command, cwd=folder, env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True)
    line = process.stdout.readline()
    elapsed = time.perf_counter() - begin
    try:
        _, _, usage = os.wait4(process.pid, 0)
    finally:
        process.returncode = 0
        process.stdout.close()
    if line.strip() != "shown":
        raise SystemExit(" ".join(command) + " did not report its window")
    return elapsed, usage.ru_utime + usage.ru_stime


def measure(program, bare, folder, runs, env):
    # One start of each first, untimed, so that both find the libraries cached.
    time_to_shown([program], folder, env)
    time_to_shown([bare], folder, env)
    times = {"program": [], "bare": []}
    for _ in range(runs):
        for name, command in (("program", [program]), ("bare", [bare])):
            times[name].append(time_to_shown(command, folder, env))
    return {name: (statistics.median(t[0] for t in values),
                   statistics.median(t[1] for t in values))
            for name, values in times.items()}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(here, "..", "build"))
    parser.add_argument("--runs", type=int, default=21)
    parser.add_argument("--records", type=int, default=10000)
    parser.add_argument("--program", help="the program to start (default: the build's)")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    if args.runs < 15:
        raise SystemExit("at least 15 runs of each, for a median worth reading")

    program = args.program or os.path.join(args.build, "app", "tallivant")
    bare = os.path.join(args.build, "bench", "bench_startup_window")
    make_logs = os.path.join(args.build, "bench", "bench_startup_logs")
    env = dict(os.environ, TALLIVANT_QUIT_WHEN_SHOWN="1", QT_QPA_PLATFORM="xcb")
    env.setdefault("XDG_RUNTIME_DIR", tempfile.mkdtemp())
    server = None
    if not env.get("DISPLAY"):
        server, env["DISPLAY"] = start_display()
    bus = None
    if not env.get("DBUS_SESSION_BUS_ADDRESS"):
        env["DBUS_SESSION_BUS_ADDRESS"], bus = start_session_bus()

    failed = False
    folders = []
    try:
        empty = tempfile.mkdtemp(prefix="tallivant-start-")
        logs = tempfile.mkdtemp(prefix="tallivant-start-")
        folders = [empty, logs]
        subprocess.run([make_logs, logs, str(args.records), str(args.records)], check=True)
        print("%d starts of each, alternating; medians in milliseconds to the first painted "
              "window (processor time in brackets)" % args.runs)
        for case, folder in (("empty logs", empty), ("with logs", logs)):
            medians = measure(program, bare, folder, args.runs, env)
            program_time, program_cpu = medians["program"]
            bare_time, bare_cpu = medians["bare"]
            ratio = program_time / bare_time
            target = TARGETS[case]
            verdict = "met" if ratio <= target else "NOT met"
            print("%-11s program %6.1f (%5.1f)  bare window %6.1f (%5.1f)  ratio %.2f (%.2f)  "
                  "target %.1f: %s" %
                  (case, program_time * 1000, program_cpu * 1000, bare_time * 1000,
                   bare_cpu * 1000, ratio, program_cpu / bare_cpu, target, verdict))
            failed = failed or ratio > target
    finally:
        for folder in folders:
            shutil.rmtree(folder, ignore_errors=True)
        if server is not None:
            server.terminate()
            server.wait()
        if bus is not None:
            os.kill(bus, signal.SIGTERM)
    if args.check and failed:
        sys.exit(1)


if __name__ == "__main__":
    main()
