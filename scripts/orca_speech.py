#!/usr/bin/python3
"""What Orca says while the program is played by keyboard: a listening aid for developers.

Starts a private Xvfb, a session bus with the accessibility bus behind it, Orca (Debian's
package `orca`, with its debug log) and the program, then presses the keys given on the command
line one step at a time and prints, after each step, what Orca spoke (its SPEECH OUTPUT lines).

    python3 scripts/orca_speech.py --program build/bojaro/bojaro Tab Tab Right "shift+Tab" ...

A step is one xdotool key name, several joined with spaces ("Tab Tab"), or "type:Text" to type
text. Not part of the test suite: Orca is not among the test tools, and its wording may change
between versions; the screen-reader test checks the events it speaks from. One run at a time:
Orca, started to replace a running one, ends every other Orca of the user.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from private_xvfb import start_xvfb  # noqa: E402
from session_bus import start_session_bus  # noqa: E402

WINDOW_TITLE = "Bojaro - Binnentheorie"
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)? ?(?:\{.*)?$", re.M)


class Log:
    """Reads the SPEECH OUTPUT lines Orca appends to its debug log."""

    def __init__(self, path):
        self.path = path
        self.offset = 0

    def new_lines(self):
        try:
            with open(self.path, "rb") as log:
                log.seek(self.offset)
                data = log.read()
        except FileNotFoundError:
            return []
        # Orca may be half-way through a line: that one is read next time.
        complete = data[:data.rfind(b"\n") + 1]
        self.offset += len(complete)
        text = complete.decode("utf-8", errors="replace")
        return [m.group(1) for m in SPOKEN.finditer(text)]

    def settle(self, quiet=2.5, limit=20):
        """What Orca said until it has been quiet for `quiet` seconds."""
        said, last = [], time.monotonic()
        deadline = last + limit
        while time.monotonic() < deadline:
            lines = self.new_lines()
            if lines:
                said += lines
                last = time.monotonic()
            elif time.monotonic() - last > quiet:
                break
            time.sleep(0.1)
        return said


def press(env, step):
    if step.startswith("type:"):
        subprocess.run(["xdotool", "type", "--delay", "80", step[5:]], env=env, check=True)
    else:
        subprocess.run(["xdotool", "key", "--delay", "150", *step.split()], env=env, check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--arg", action="append", default=[], help="an argument for the program")
    parser.add_argument("--keep-log", help="copy Orca's whole debug log here")
    parser.add_argument("steps", nargs="*")
    args = parser.parse_args()

    scratch = tempfile.mkdtemp(prefix="bojaro-orca-")
    processes = []
    try:
        xvfb, display = start_xvfb()
        processes.append(xvfb)
        runtime = os.path.join(scratch, "run")
        os.mkdir(runtime, 0o700)
        env = dict(os.environ, DISPLAY=display, HOME=scratch, XDG_RUNTIME_DIR=runtime,
                   LANG="de_DE.UTF-8", QT_QPA_PLATFORM="xcb", GSETTINGS_BACKEND="memory")
        for name in ("AT_SPI_BUS_ADDRESS", "QT_STYLE_OVERRIDE", "QT_QPA_PLATFORMTHEME",
                     "NO_AT_BRIDGE", "WAYLAND_DISPLAY"):
            env.pop(name, None)
        processes.append(start_session_bus(env))
        log_path = os.path.join(scratch, "orca.log")
        processes.append(subprocess.Popen(["orca", "--replace", "--debug-file", log_path], env=env,
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        log = Log(log_path)
        log.settle(quiet=2, limit=20)
        processes.append(subprocess.Popen([args.program, *args.arg], env=env,
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        window = subprocess.run(["xdotool", "search", "--sync", "--name", f"^{WINDOW_TITLE}$"],
                                env=env, capture_output=True, text=True, timeout=60).stdout.split()
        subprocess.run(["xdotool", "windowactivate", "--sync", window[0]], env=env,
                       capture_output=True, timeout=20)
        subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], env=env, timeout=20)
        print("[start]", " | ".join(log.settle(quiet=2)), flush=True)
        for step in args.steps:
            press(env, step)
            print(f"[{step}]", " | ".join(log.settle()), flush=True)
    finally:
        if args.keep_log and os.path.exists(os.path.join(scratch, "orca.log")):
            shutil.copy(os.path.join(scratch, "orca.log"), args.keep_log)
        for process in reversed(processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
