#!/usr/bin/env python3
"""Whole-process start-up and memory of Bojaro against an empty window.

Runs build/bojaro/startup_probe (the program's start-up, quitting at its first
painted frame) and build/bench/empty_window_probe (an empty fixed-size
QMainWindow with the same Qt and flags) in turn, A B A B …, inside a private
Xvfb, and prints the medians, the median of the pair-by-pair time ratios and
the peak resident memory of each. Needs the benchmark build
(bash scripts/setup.sh test) and Xvfb.

With --instructions it counts instead, under callgrind, the instructions each
of three runs takes to its first frame: the program, the text-drawing floor
build/bench/text_window_probe (the empty window with one wrapped sentence in
the labels' font, which pays for the font set-up any text needs) and the empty
window; and prints the program's count against the text floor's. Counts vary
far less than times, so one run of each is enough.

    python3 scripts/measure_startup.py [--build-dir build] [--pairs 30]
    python3 scripts/measure_startup.py --instructions [--build-dir build]
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

from private_xvfb import start_xvfb


def run_once(command, env):
    """Wall seconds and peak resident KiB of one whole run."""
    start = time.perf_counter()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{command[0]} failed")
    return elapsed, usage.ru_maxrss


def instructions(command, env, scratch):
    """Instructions the process itself runs from start to exit, by callgrind (a
    child that Qt forks on the way is counted apart, and left out)."""
    out = os.path.join(scratch, "callgrind.%p")
    process = subprocess.Popen(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}",
                                *command], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, text=True)
    _, log = process.communicate()
    if process.returncode != 0:
        sys.exit(f"{command[0]} failed under callgrind:\n{log}")
    counts = dict(re.findall(r"==(\d+)== Collected : (\d+)", log))
    return int(counts[str(process.pid)])


def count_instructions(program, text_floor, floor, env):
    with tempfile.TemporaryDirectory() as scratch:
        counts = [instructions(command, env, scratch) for command in (program, text_floor, floor)]
    names = ("Bojaro", "text floor", "empty window")
    for name, count in zip(names, counts):
        print(f"instructions to the first frame, {name + ':':13} {count / 1e6:7.1f} M")
    print(f"Bojaro / text floor: {counts[0] / counts[1]:.3f}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build-dir", default="build")
    parser.add_argument("--pairs", type=int, default=30)
    parser.add_argument("--instructions", action="store_true",
                        help="count instructions under callgrind against the text floor")
    args = parser.parse_args()
    program = [os.path.join(args.build_dir, "bojaro", "startup_probe"), "-platform", "xcb"]
    floor = [os.path.join(args.build_dir, "bench", "empty_window_probe"), "-platform", "xcb"]
    text_floor = [os.path.join(args.build_dir, "bench", "text_window_probe"), "-platform", "xcb"]

    xvfb, display = start_xvfb()
    if not display:
        sys.exit("Xvfb did not start")
    env = dict(os.environ, DISPLAY=display)
    try:
        if args.instructions:
            count_instructions(program, text_floor, floor, env)
            return
        for _ in range(3):  # warm the caches
            run_once(program, env)
            run_once(floor, env)
        rows = [(run_once(program, env), run_once(floor, env)) for _ in range(args.pairs)]
    finally:
        xvfb.terminate()
        xvfb.wait()

    a_time = [a[0] for a, _ in rows]
    b_time = [b[0] for _, b in rows]
    a_mem = [a[1] for a, _ in rows]
    b_mem = [b[1] for _, b in rows]
    ratios = [a[0] / b[0] for a, b in rows]
    print(f"pairs: {args.pairs}")
    print(f"start to first frame, Bojaro:       median {statistics.median(a_time) * 1000:7.1f} ms")
    print(f"start to first frame, empty window: median {statistics.median(b_time) * 1000:7.1f} ms")
    print(f"time ratio Bojaro / empty (median of pairs): {statistics.median(ratios):.3f}")
    print(f"peak memory, Bojaro:       median {statistics.median(a_mem) / 1024:6.1f} MiB")
    print(f"peak memory, empty window: median {statistics.median(b_mem) / 1024:6.1f} MiB")
    print(f"peak memory difference: {(statistics.median(a_mem) - statistics.median(b_mem)) / 1024:.1f} MiB")


if __name__ == "__main__":
    main()
