"""A private Xvfb for the project's scripts and tests: no window manager, no TCP."""
import os
import subprocess


def start_xvfb():
    """Starts Xvfb on a free display; returns (process, display string such as ":5").

    The display string is empty when Xvfb could not start."""
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
        pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as pipe:
        number = pipe.readline().strip()
    return xvfb, (":" + number) if number else ""


def main(argv):
    """Runs a command in a private Xvfb: private_xvfb.py COMMAND [ARGUMENT...]; its exit status."""
    if not argv:
        raise SystemExit("usage: private_xvfb.py COMMAND [ARGUMENT...]")
    xvfb, display = start_xvfb()
    try:
        if not display:
            raise SystemExit("Xvfb did not start")
        return subprocess.run(argv, env=dict(os.environ, DISPLAY=display)).returncode
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    import sys
    sys.exit(main(sys.argv[1:]))
