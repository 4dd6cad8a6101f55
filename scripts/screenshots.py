#!/usr/bin/env python3
"""Screenshots of the real program for the README.

Starts build/bojaro/bojaro in a private Xvfb, clicks each section button and
saves the window to docs/screenshots/<section>.png. The weather section is
taken from build/bojaro/weather_program, the program on the tests' local
stand-in of the weather service, so that no real service is asked.

    python3 scripts/screenshots.py [--build-dir build]
"""
import argparse
import os
import subprocess
import time

from private_xvfb import start_xvfb

SECTIONS = [("segel", 55), ("motor", 140), ("quiz", 225), ("einstellung", 395),
            ("trinkgeld", 480)]
WEATHER = [("wetter", 310)]


def shoot(command, sections, out, env):
    """Starts `command`, clicks each of `sections` and saves the window each time."""
    program = subprocess.Popen(command, env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True)
    try:
        window = subprocess.run(["xdotool", "search", "--sync", "--name",
                                 "^Bojaro - Binnentheorie$"], env=env, capture_output=True,
                                text=True, timeout=60).stdout.split()[0]
        for name, y in sections:
            subprocess.run(["xdotool", "mousemove", "--window", window, "--sync", "110", str(y),
                            "click", "1"], env=env, check=True)
            while not program.stdout.readline().startswith("Button "):
                pass  # the section's trace line, after the start's own: the panel is built
            subprocess.run(["xdotool", "mousemove", "--window", window, "--sync", "5", "5"],
                           env=env, check=True)  # no hover tint in the picture
            time.sleep(0.5)  # let the new panel paint
            subprocess.run(["import", "-window", window, os.path.join(out, name + ".png")],
                           env=env, check=True)
            print("saved", name)
    finally:
        program.terminate()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build-dir", default="build")
    parser.add_argument("--out", default="docs/screenshots")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)

    xvfb, display = start_xvfb()
    if not display:
        raise SystemExit("Xvfb did not start")
    env = dict(os.environ, DISPLAY=display)
    try:
        shoot([os.path.join(args.build_dir, "bojaro", "bojaro")], SECTIONS, args.out, env)
        shoot([os.path.join(args.build_dir, "bojaro", "weather_program"), "Wismar"], WEATHER,
              args.out, env)
    finally:
        xvfb.terminate()


if __name__ == "__main__":
    main()
