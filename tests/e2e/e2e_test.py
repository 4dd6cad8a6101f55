#!/usr/bin/env python3
"""End-to-end check of the installed and of the packaged program.

Installs the build tree into a scratch prefix, starts <prefix>/bin/bojaro from
"/" inside its own Xvfb, clicks real buttons with xdotool and reads the trace
lines from the program's standard output through a pipe. Then builds the Debian
package with cpack, holds it to lintian (no error or warning) when lintian is
installed, unpacks it into a scratch root and starts its usr/bin/bojaro from "/"
in the same Xvfb, to see that the packaged program finds its pictures. Every wait
is on a condition (window mapped, line read) with a deadline, never a fixed sleep.

Before all that it follows the README as a new user does: `bash scripts/setup.sh
run` into a build folder of its own, then `cmake --install` and `cpack` on that
build. And it starts the installed program without a display, where it must say
so in one line and end with status 1.
"""
import argparse
import contextlib
import ctypes
import ctypes.util
import glob
import os
import queue
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from private_xvfb import start_xvfb  # noqa: E402

WINDOW_TITLE = "Bojaro - Binnentheorie"
SAIL_COLOUR = (0xEB, 0x3B, 0x5A)


def fail(message):
    print(f"FAIL: {message}", flush=True)
    sys.exit(1)


class Program:
    def __init__(self, executable, cwd, env):
        self.lines = queue.Queue()
        self.process = subprocess.Popen([executable], cwd=cwd, env=env, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True, bufsize=1)
        self.pump = threading.Thread(target=self._pump, daemon=True)
        self.pump.start()

    def _pump(self):
        for line in self.process.stdout:
            self.lines.put(line.rstrip("\n"))

    def expect(self, wanted, timeout=15):
        try:
            line = self.lines.get(timeout=timeout)
        except queue.Empty:
            fail(f"no trace line within {timeout} s, expected {wanted!r}")
        if line != wanted:
            fail(f"trace line {line!r}, expected {wanted!r}")
        print(f"ok: {wanted}", flush=True)

    def expect_silence(self):
        if not self.lines.empty():
            fail(f"unexpected trace line {self.lines.get()!r}")


def xdotool(env, *args, timeout=20):
    result = subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True,
                            timeout=timeout)
    if result.returncode != 0:
        fail(f"xdotool {' '.join(args)}: {result.stderr.strip()}")
    return result.stdout.strip()


def click(env, window, x, y):
    """Clicks at (x, y) in the window's client coordinates."""
    xdotool(env, "mousemove", "--window", window, "--sync", str(x), str(y))
    xdotool(env, "click", "1")


def screenshot_region(env, window, x, y, w, h):
    """Returns the RGB pixels of a window region, read through ImageMagick."""
    ppm = subprocess.run(["import", "-window", window, "-crop", f"{w}x{h}+{x}+{y}",
                          "-depth", "8", "ppm:-"],
                         env=env, capture_output=True, timeout=30).stdout
    # P6 header: magic, width, height, maxval, each followed by white space.
    fields, pos = [], 0
    while len(fields) < 4:
        while ppm[pos:pos + 1].isspace():
            pos += 1
        start = pos
        while not ppm[pos:pos + 1].isspace():
            pos += 1
        fields.append(ppm[start:pos])
    data = ppm[pos + 1:]
    return [tuple(data[i:i + 3]) for i in range(0, len(data) - 2, 3)]


def check_desktop_integration(prefix):
    """The launcher and the metainfo pass their validators; the icon is in hicolor."""
    share = os.path.join(prefix, "share")
    desktop = glob.glob(os.path.join(share, "applications", "*.desktop"))
    metainfo = glob.glob(os.path.join(share, "metainfo", "*.metainfo.xml"))
    if len(desktop) != 1 or len(metainfo) != 1:
        fail("expected one .desktop file and one metainfo file")
    for command in (["desktop-file-validate", desktop[0]],
                    ["appstreamcli", "validate", "--no-net", metainfo[0]]):
        result = subprocess.run(command, capture_output=True, text=True)
        if result.returncode != 0:
            fail(f"{command[0]}: {result.stdout}{result.stderr}")
    icon_id = os.path.basename(desktop[0])[:-len(".desktop")]
    for size in ("16x16", "48x48", "256x256"):
        if not os.path.isfile(os.path.join(share, "icons", "hicolor", size, "apps", icon_id + ".png")):
            fail(f"hicolor icon {size} missing")
    if not os.path.isfile(os.path.join(share, "icons", "hicolor", "scalable", "apps", icon_id + ".svg")):
        fail("scalable icon missing")
    print("ok: desktop file, metainfo and icons", flush=True)


def build_package(build_dir, scratch):
    """Builds the Debian package into scratch; returns the path of the .deb."""
    out = os.path.join(scratch, "package")
    result = subprocess.run(["cpack", "--config", os.path.join(build_dir, "CPackConfig.cmake"),
                             "-B", out], capture_output=True, text=True, timeout=300)
    packages = glob.glob(os.path.join(out, "*.deb"))
    if result.returncode != 0 or len(packages) != 1:
        fail(f"cpack: {result.stdout}{result.stderr}")
    print(f"ok: package {os.path.basename(packages[0])}", flush=True)
    return packages[0]


def check_lintian(package):
    """No lintian error or warning; informational tags are shown, not counted."""
    if shutil.which("lintian") is None:
        print("skip: lintian is not installed", flush=True)
        return
    result = subprocess.run(["lintian", "--display-info", "--no-tag-display-limit", package],
                            capture_output=True, text=True, timeout=600)
    tags = result.stdout.splitlines()
    for line in tags:
        print(f"  lintian: {line}", flush=True)
    bad = [line for line in tags if line.startswith(("E: ", "W: "))]
    if bad:
        fail(f"lintian: {len(bad)} errors or warnings")
    if result.returncode not in (0, 2) and not tags:
        fail(f"lintian did not run: {result.stderr.strip()}")
    print("ok: lintian has no error or warning", flush=True)


def check_package_fields(package):
    """What the package promises beyond the shared-library scan: libcurl is
    opened at run time, so its dependency is declared by hand, at the version
    that can end a lookup held up by a name server."""
    fields = {}
    for name in ("Depends", "Recommends"):
        value = subprocess.run(["dpkg-deb", "-f", package, name], capture_output=True,
                               text=True, check=True).stdout
        fields[name] = [item.strip() for item in value.split(",")]
    for name, wanted in (("Depends", "libcurl4 (>= 7.87)"), ("Depends", "fonts-liberation"),
                         ("Recommends", "ca-certificates"), ("Recommends", "qt6-wayland")):
        if wanted not in fields[name]:
            fail(f"the package does not declare {name}: {wanted} ({', '.join(fields[name])})")
    print("ok: the package depends on libcurl4 (>= 7.87) and fonts-liberation, recommends "
          "ca-certificates and qt6-wayland", flush=True)


def check_hardening(program, build):
    """The packaged program checks the bounds of its standard containers in
    every build. A release build is also hardened as Debian hardens its own
    packages: relocations resolved at start and then read-only (full RELRO), a
    stack protector, and checked buffer functions, which need an optimised build.
    A sanitizer build leaves all three out on purpose (cmake/hardening.cmake)."""
    dynamic = subprocess.run(["readelf", "--dynamic", "--wide", program], capture_output=True,
                             text=True, check=True).stdout
    segments = subprocess.run(["readelf", "--segments", "--wide", program],
                              capture_output=True, text=True, check=True).stdout
    symbols = subprocess.run(["readelf", "--dyn-syms", "--wide", program], capture_output=True,
                             text=True, check=True).stdout
    if "__glibcxx_assert_fail" not in symbols:
        fail("the packaged program does not check its containers' bounds (_GLIBCXX_ASSERTIONS)")
    print("ok: the packaged program checks its containers' bounds", flush=True)
    if build == "sanitized":
        print("-- hardening not checked: a sanitizer build is not hardened", flush=True)
        return
    flags = [line for line in dynamic.splitlines() if "(FLAGS" in line]
    if not any("BIND_NOW" in line or " NOW" in line for line in flags):
        fail(f"the packaged program is not linked with -z now: {flags}")
    if "GNU_RELRO" not in segments:
        fail("the packaged program has no read-only relocations (-z relro)")
    if "__stack_chk_fail" not in symbols:
        fail("the packaged program has no stack protector")
    print("ok: the packaged program has full RELRO and a stack protector", flush=True)
    if build == "unoptimised":
        print("-- checked buffer functions not checked: they need an optimised build", flush=True)
        return
    if "_chk@" not in symbols.replace("__stack_chk_fail@", ""):
        fail("the packaged program uses no checked buffer function (_FORTIFY_SOURCE)")
    print("ok: the packaged program uses checked buffer functions", flush=True)


def unpack_package(package, scratch):
    """Unpacks the package as dpkg would lay it out; returns its usr folder.

    The pictures are architecture-independent data under share/; lib/bojaro/media
    has to be a relative link, or the unpacked tree would use (or miss) the
    machine's own /usr/share."""
    root = os.path.join(scratch, "root")
    subprocess.run(["dpkg-deb", "-x", package, root], check=True, timeout=120)
    usr = os.path.join(root, "usr")
    media = os.path.join(usr, "lib", "bojaro", "media")
    if not os.path.islink(media) or os.path.isabs(os.readlink(media)):
        fail("usr/lib/bojaro/media is not a relative link")
    if os.path.realpath(media) != os.path.realpath(os.path.join(usr, "share", "bojaro", "media")):
        fail(f"usr/lib/bojaro/media points at {os.readlink(media)}")
    if not os.path.isfile(os.path.join(media, "icon.ico")):
        fail("the package has no media/icon.ico")
    check_desktop_integration(usr)
    return usr


def wait_for_window(env):
    """Waits for the main window to be mapped and focused; returns its id."""
    window = xdotool(env, "search", "--sync", "--name", f"^{WINDOW_TITLE}$",
                     timeout=60).splitlines()[0]
    xdotool(env, "windowfocus", "--sync", window)
    return window


def check_sail_icon(env, window):
    """The sail section icon is drawn: its colour inside the icon rectangle of
    "   Unter Segel" (button at 20,20; icon about 40x40 after the padding).
    Mapped is not yet painted: look again until the deadline."""
    deadline = time.monotonic() + 20
    while True:
        pixels = screenshot_region(env, window, 36, 36, 36, 36)
        tinted = sum(1 for p in pixels
                     if all(abs(a - b) < 40 for a, b in zip(p, SAIL_COLOUR)))
        if tinted >= 30 or time.monotonic() > deadline:
            break
        time.sleep(0.2)
    if tinted < 30:
        fail(f"sail section icon not drawn ({tinted} pixels of its colour)")
    print(f"ok: sail icon drawn ({tinted} pixels)", flush=True)


def close_and_expect_status_0(program, window, display):
    """Closing the window ends the process with status 0 and nothing more on stdout."""
    close_window(window, display)
    try:
        status = program.process.wait(timeout=30)
    except subprocess.TimeoutExpired:
        fail("the program did not end after its window was closed")
    if status != 0:
        fail(f"exit status {status} after closing the window")
    program.pump.join(timeout=10)  # everything it wrote has been read
    program.expect_silence()
    print("ok: closing the window ends the program with status 0", flush=True)


def stop(program):
    if program is not None and program.process.poll() is None:
        program.process.terminate()
        try:
            program.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            program.process.kill()


def xlib():
    """libX11 through ctypes, with the calls this test makes declared."""
    x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XFree.argtypes = [ctypes.c_void_p]
    x11.XGetWindowProperty.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
        ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong))]
    return x11


def check_window_icon(window, display):
    """The window hands the window system its icon (_NET_WM_ICON) in the sizes
    a window's icon is drawn at, 16 to 48 pixels, each with pixels of its own."""
    x11 = xlib()
    connection = x11.XOpenDisplay(display.encode())
    if not connection:
        fail("cannot open the X display to read the window icon")
    kind, form, count, left = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
    data = ctypes.POINTER(ctypes.c_ulong)()
    status = x11.XGetWindowProperty(connection, int(window),
                                    x11.XInternAtom(connection, b"_NET_WM_ICON", 0), 0, 1 << 20,
                                    0, 0, ctypes.byref(kind), ctypes.byref(form),
                                    ctypes.byref(count), ctypes.byref(left), ctypes.byref(data))
    # Format 32 comes as one C long per value: width, height, then the pixels, per image.
    values = [data[i] & 0xFFFFFFFF for i in range(count.value)] if status == 0 and data else []
    if data:
        x11.XFree(data)
    x11.XCloseDisplay(connection)
    sizes, at = [], 0
    while at + 2 <= len(values):
        width, height = values[at], values[at + 1]
        pixels = values[at + 2:at + 2 + width * height]
        if len(pixels) != width * height or not any(p >> 24 for p in pixels):
            fail(f"the window icon's {width}x{height} image is cut short or transparent")
        sizes.append((width, height))
        at += 2 + width * height
    if sorted(sizes) != [(16, 16), (24, 24), (32, 32), (48, 48)]:
        fail(f"the window icon comes in {sorted(sizes)}, not 16, 24, 32 and 48 pixels")
    print("ok: the window has its icon in 16, 24, 32 and 48 pixels", flush=True)


def close_window(window, display):
    """Asks the window to close as a window manager would (WM_DELETE_WINDOW).

    xdotool can only destroy a window or kill its client; the program's own
    close path is what this test wants to see end the process."""
    x11 = xlib()

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class XEvent(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(XEvent)]
    connection = x11.XOpenDisplay(display.encode())
    if not connection:
        fail("cannot open the X display to close the window")
    event = XEvent()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = int(window)
    event.xclient.message_type = x11.XInternAtom(connection, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = x11.XInternAtom(connection, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(connection, int(window), 0, 0, ctypes.byref(event))
    x11.XFlush(connection)
    x11.XCloseDisplay(connection)


def run_installed(executable, env, display):
    """The installed program: window, icons, clicks and their trace lines, closing."""
    program = None
    try:
        program = Program(executable, "/", env)
        window = wait_for_window(env)
        geometry = dict(line.split("=", 1) for line in
                        xdotool(env, "getwindowgeometry", "--shell", window).splitlines())
        if (geometry["WIDTH"], geometry["HEIGHT"]) != ("850", "550"):
            fail(f"window is {geometry['WIDTH']}x{geometry['HEIGHT']}, expected 850x550")

        # Start-up is silent; the first line comes with the first click.
        program.expect_silence()

        check_sail_icon(env, window)
        check_window_icon(window, display)

        click(env, window, 110, 140)            # "   Unter Motor"
        program.expect("Button Engine Clicked!")
        click(env, window, 250 + 20 + 466 + 25, 20 + 20 + 340 + 25)  # forward arrow
        program.expect("Button Forward Clicked!")
        click(env, window, 250 + 20 + 15 + 25, 20 + 20 + 340 + 25)   # back arrow
        program.expect("Button Back Clicked!")
        click(env, window, 250 + 110 + 60, 20 + 445 + 20)            # engine tab "Schiffe"
        program.expect("Button Ships Clicked!")

        click(env, window, 110, 225)            # "   Quizze"
        program.expect("Button Quizze Clicked!")
        click(env, window, 250 + 20 + 127, 20 + 20 + 330)  # answer A of question 1 (accepted)
        click(env, window, 250 + 20 + 375, 20 + 20 + 380)  # "  Weiter ..."
        program.expect("1")

        click(env, window, 110, 55)             # "   Unter Segel"
        program.expect("Button Sail Clicked!")
        program.expect_silence()
        if program.process.poll() is not None:
            fail("the program ended on its own")

        close_and_expect_status_0(program, window, display)
    finally:
        stop(program)


def wait_while_running(process, seconds):
    """False when the process ends within `seconds`."""
    try:
        process.wait(timeout=seconds)
        return False
    except subprocess.TimeoutExpired:
        return True


def close_and_wait(process, window, display):
    close_window(window, display)
    try:
        status = process.wait(timeout=30)
    except subprocess.TimeoutExpired:
        fail("the program did not end after its window was closed")
    if status != 0:
        fail(f"exit status {status} after closing the window")


@contextlib.contextmanager
def started_from_root(executable, env, **streams):
    """The program started from "/" with the given standard streams; killed if
    it still runs when the block ends."""
    process = subprocess.Popen([executable], cwd="/", env=env, stderr=subprocess.DEVNULL,
                               **streams)
    try:
        yield process
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


def run_with_reader_gone(executable, env, display):
    """`bojaro | head -n 1`: whatever reads the trace goes away after one line;
    the program keeps running, drops the lines nobody takes, and still ends
    with status 0 when its window is closed."""
    with started_from_root(executable, env, stdout=subprocess.PIPE) as process:
        window = wait_for_window(env)
        click(env, window, 110, 140)            # "   Unter Motor"
        line = process.stdout.readline().decode().rstrip("\n")
        if line != "Button Engine Clicked!":
            fail(f"first trace line {line!r}")
        process.stdout.close()                  # the reader is gone
        for y in (225, 55, 140):                # three more trace lines
            click(env, window, 110, y)
            if not wait_while_running(process, 1):
                fail(f"the program ended when its reader went away (status {process.returncode})")
        close_and_wait(process, window, display)
        print("ok: a reader that goes away ends nothing", flush=True)


def run_with_output_closed(executable, env, display):
    """Started with standard output closed: the program gives the descriptor to
    /dev/null before it opens anything else, so no trace line can end up in
    the display connection."""
    with started_from_root(executable, env, stdin=subprocess.DEVNULL,
                           preexec_fn=lambda: os.close(1)) as process:
        window = wait_for_window(env)
        target = os.readlink(f"/proc/{process.pid}/fd/1")
        if target != "/dev/null":
            fail(f"standard output of a program started without it is {target}")
        for y in (140, 225, 55):                # trace lines with nowhere to go
            click(env, window, 110, y)
        if not wait_while_running(process, 2):
            fail(f"the program ended (status {process.returncode})")
        close_and_wait(process, window, display)
        print("ok: started with standard output closed", flush=True)


def free_display():
    """A display string that names no X server on this machine."""
    for number in range(4242, 4342):
        if not any(os.path.exists(path) for path in
                   (f"/tmp/.X11-unix/X{number}", f"/tmp/.X{number}-lock")):
            return f":{number}"
    fail("no free display number")


def run_without_display(executable):
    """Without a graphical session the program says so in one plain line and
    ends with status 1 rather than Qt's advice to reinstall it: with nothing
    naming a display, and with a DISPLAY that names none."""
    with tempfile.TemporaryDirectory() as runtime:  # and no Wayland socket in it
        env = {key: value for key, value in os.environ.items()
               if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        env["XDG_RUNTIME_DIR"] = runtime
        for case, display in (("no display named", None), ("a display that is not there",
                                                           free_display())):
            run_env = dict(env, DISPLAY=display) if display else env
            result = subprocess.run([executable], cwd="/", env=run_env, capture_output=True,
                                    text=True, timeout=60)
            lines = result.stderr.splitlines()
            if result.returncode != 1 or result.stdout or len(lines) != 1 or \
                    "grafische Sitzung (X11 oder Wayland)" not in lines[0]:
                fail(f"{case}: exit status {result.returncode}, standard output "
                     f"{result.stdout!r}, standard error {result.stderr!r}")
            print(f"ok: {case}: {lines[0]}", flush=True)


def run_readme_steps(source_dir, scratch):
    """The README's first commands as a new user types them, each after the one
    before: `bash scripts/setup.sh run` (into a build folder of its own, and
    without a display, so that the program it starts at the end says so and
    ends), then `cmake --install` and `cpack` on what it built."""
    build = os.path.join(scratch, "readme-build")
    env = {key: value for key, value in os.environ.items()
           if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "BOJARO_CMAKE_ARGS")}
    env.update(BOJARO_BUILD_DIR=build, XDG_RUNTIME_DIR=scratch)
    # The test shares the machine: eight builders at most, unless told otherwise.
    env.setdefault("CMAKE_BUILD_PARALLEL_LEVEL", str(min(8, os.cpu_count() or 1)))
    result = subprocess.run(["bash", os.path.join(source_dir, "scripts", "setup.sh"), "run"],
                            env=env, capture_output=True, text=True, timeout=900)
    said = result.stdout.splitlines()
    if result.returncode != 1 or "grafische Sitzung" not in result.stderr:
        fail(f"setup.sh run: exit status {result.returncode}\n{result.stdout}{result.stderr}")
    if not any('BOJARO_CMAKE_ARGS="-DBOJARO_WEATHER_API_KEY=' in line for line in said):
        fail(f"setup.sh run does not say how to set the weather key:\n{result.stdout}")
    print("ok: setup.sh run builds, says how to set a weather key and starts the program",
          flush=True)
    for command in (["cmake", "--install", build, "--prefix", os.path.join(scratch, "readme-usr")],
                    ["cpack", "--config", os.path.join(build, "CPackConfig.cmake"),
                     "-B", os.path.join(scratch, "readme-package")]):
        result = subprocess.run(command, capture_output=True, text=True, timeout=300)
        if result.returncode != 0:
            fail(f"{' '.join(command[:2])} after setup.sh run:\n{result.stdout}{result.stderr}")
        print(f"ok: {' '.join(command[:2])} after setup.sh run", flush=True)
    if len(glob.glob(os.path.join(scratch, "readme-package", "*.deb"))) != 1:
        fail("cpack after setup.sh run made no package")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--build", choices=("release", "unoptimised", "sanitized"),
                        default="release",
                        help="what the build is, and so which hardening its package has")
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool", "import", "desktop-file-validate", "appstreamcli",
                 "cpack", "dpkg-deb", "readelf"):
        if shutil.which(tool) is None:
            fail(f"{tool} is not installed")

    scratch = tempfile.mkdtemp(prefix="bojaro-e2e-")
    xvfb = None
    program = None
    try:
        # The set-up script's run command never builds with the sanitizers, and
        # one pass over it is enough.
        if args.build != "sanitized":
            print("-- the README's commands, one after the other", flush=True)
            run_readme_steps(args.source_dir, scratch)

        print("-- installed with cmake --install", flush=True)
        prefix = os.path.join(scratch, "prefix")
        subprocess.run(["cmake", "--install", args.build_dir, "--prefix", prefix], check=True,
                       stdout=subprocess.DEVNULL)
        executable = os.path.join(prefix, "bin", "bojaro")
        if not os.path.islink(executable):
            fail("bin/bojaro is not a link into lib/bojaro")
        check_desktop_integration(prefix)

        print("-- the Debian package", flush=True)
        package = build_package(args.build_dir, scratch)
        check_package_fields(package)
        check_lintian(package)
        packaged = os.path.join(unpack_package(package, scratch), "bin", "bojaro")
        check_hardening(os.path.realpath(packaged), args.build)

        xvfb, display = start_xvfb()
        if not display:
            fail("Xvfb did not start")
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
        env.pop("WAYLAND_DISPLAY", None)
        print("-- the installed program", flush=True)
        run_without_display(executable)
        run_installed(executable, env, display)
        run_with_reader_gone(executable, env, display)
        run_with_output_closed(executable, env, display)

        # The packaged program, from the unpacked tree: its pictures come through
        # lib/bojaro/media -> ../../share/bojaro/media.
        print("-- the packaged program", flush=True)
        program = Program(packaged, "/", env)
        window = wait_for_window(env)
        program.expect_silence()
        check_sail_icon(env, window)
        close_and_expect_status_0(program, window, display)
        print("ok: the packaged program finds its pictures", flush=True)
    finally:
        stop(program)
        if xvfb is not None:
            xvfb.terminate()
            xvfb.wait(timeout=10)
        shutil.rmtree(scratch, ignore_errors=True)
    print("1 passed, 0 failed", flush=True)


if __name__ == "__main__":
    main()
