#!/usr/bin/env python3
"""Whole-process start-up and memory of Bojaro against an empty window.

Runs build/bojaro/startup_probe (the program's start-up, quitting at its first
painted frame) and build/bench/empty_window_probe (an empty fixed-size
QMainWindow with the same Qt and flags) in turn, A B A B …, inside a private
Xvfb, and prints the medians, the median of the pair-by-pair time ratios and
the peak resident memory of each. Needs the benchmark build
(bash scripts/setup.sh test) and Xvfb.

With --instructions it counts instead, under callgrind, the instructions each
start-up takes to its first frame: the program; the same-pixels floor
build/bojaro/painted_window_probe (the program's first frame painted by one
QPainter from the same pictures and texts, which pays what those pixels cost
and nothing for widgets); the text floor build/bench/text_window_probe (the
empty window with one wrapped sentence in the labels' font, which pays for the
font set-up any text needs); and the empty window. It prints the program's
count against each floor. Counts vary far less than times, so one run of each
is enough. First it grabs the first frame of the program and of the
same-pixels floor and says how many pixels differ: a floor that drew less
would flatter the program.

With --check-pixels it only grabs and compares the two frames, and exits
non-zero when any pixel differs.

    python3 scripts/measure_startup.py [--build-dir build] [--pairs 30]
    python3 scripts/measure_startup.py --instructions [--build-dir build]
    python3 scripts/measure_startup.py --check-pixels [--build-dir build]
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


def count_instructions(program, pixel_floor, text_floor, floor, env):
    with tempfile.TemporaryDirectory() as scratch:
        counts = [instructions(command, env, scratch)
                  for command in (program, pixel_floor, text_floor, floor)]
    names = ("Bojaro", "same-pixels floor", "text floor", "empty window")
    for name, count in zip(names, counts):
        print(f"instructions to the first frame, {name + ':':19} {count / 1e6:7.1f} M")
    print(f"Bojaro / same-pixels floor: {counts[0] / counts[1]:.3f}")
    print(f"Bojaro / text floor:        {counts[0] / counts[2]:.3f}")


def first_frame(command, env, scratch, name):
    """The first frame of a probe as the X server holds it: (width, height, RGB bytes)."""
    path = os.path.join(scratch, name + ".ppm")
    result = subprocess.run(command, env=dict(env, BOJARO_FIRST_FRAME_GRAB=path),
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                            timeout=60)
    if result.returncode != 0:
        sys.exit(f"{command[0]} could not grab its first frame:\n{result.stderr}")
    with open(path, "rb") as image:
        data = image.read()
    # Binary PPM: "P6", width, height and maximum value, then one white space
    # and the pixels, which may begin with bytes that read as white space.
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
    if not header:
        sys.exit(f"{path} is not an 8-bit binary PPM")
    width, height = int(header[1]), int(header[2])
    pixels = data[header.end():]
    if len(pixels) != width * height * 3:
        sys.exit(f"{path} holds {len(pixels)} bytes of pixels, not {width * height * 3}")
    return width, height, pixels


def differing_pixels(program, pixel_floor, env):
    """How many pixels of the same-pixels floor's first frame differ from the program's."""
    with tempfile.TemporaryDirectory() as scratch:
        ours = first_frame(program, env, scratch, "program")
        floors = first_frame(pixel_floor, env, scratch, "floor")
    if ours[:2] != floors[:2]:
        sys.exit(f"the frames differ in size: {ours[:2]} and {floors[:2]}")
    a, b = ours[2], floors[2]
    differ = sum(1 for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3])
    print(f"same-pixels floor: {differ} of {ours[0] * ours[1]} pixels differ from the "
          f"program's first frame")
    return differ


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build-dir", default="build")
    parser.add_argument("--pairs", type=int, default=30)
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--instructions", action="store_true",
                      help="count instructions under callgrind against the floors")
    mode.add_argument("--check-pixels", action="store_true",
                      help="only compare the first frames of the program and the same-pixels floor")
    args = parser.parse_args()
    program = [os.path.join(args.build_dir, "bojaro", "startup_probe"), "-platform", "xcb"]
    pixel_floor = [os.path.join(args.build_dir, "bojaro", "painted_window_probe"),
                   "-platform", "xcb"]
    floor = [os.path.join(args.build_dir, "bench", "empty_window_probe"), "-platform", "xcb"]
    text_floor = [os.path.join(args.build_dir, "bench", "text_window_probe"), "-platform", "xcb"]

    xvfb, display = start_xvfb()
    if not display:
        sys.exit("Xvfb did not start")
    env = dict(os.environ, DISPLAY=display)
    try:
        if args.check_pixels:
            sys.exit(1 if differing_pixels(program, pixel_floor, env) else 0)
        if args.instructions:
            differing_pixels(program, pixel_floor, env)
            count_instructions(program, pixel_floor, text_floor, floor, env)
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
