#!/usr/bin/env python3
"""Whole-process start-up and memory of Bojaro against an empty window.

Runs build/bojaro/startup_probe (the program's start-up, quitting at its first
painted frame) and build/bench/empty_window_probe (an empty fixed-size
QMainWindow with the same Qt and flags) in turn, A B A B …, inside a private
Xvfb, and prints the medians, the median of the pair-by-pair time ratios and
the peak resident memory of each. Needs the benchmark build
(bash scripts/setup.sh test) and Xvfb.

    python3 scripts/measure_startup.py [--build-dir build] [--pairs 30]
"""
import argparse
import os
import statistics
import subprocess
import sys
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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build-dir", default="build")
    parser.add_argument("--pairs", type=int, default=30)
    args = parser.parse_args()
    program = [os.path.join(args.build_dir, "bojaro", "startup_probe"), "-platform", "xcb"]
    floor = [os.path.join(args.build_dir, "bench", "empty_window_probe"), "-platform", "xcb"]

    xvfb, display = start_xvfb()
    if not display:
        sys.exit("Xvfb did not start")
    env = dict(os.environ, DISPLAY=display)
    try:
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
