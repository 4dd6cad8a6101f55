"""A private session bus for the project's scripts and tests, with the desktop's
screen reader switched on: the accessibility bus is started from it on demand,
and Qt programs started with it speak to assistive technology."""
import subprocess


def start_session_bus(env):
    """Starts a session bus, sets DBUS_SESSION_BUS_ADDRESS in `env` and says on it
    what a desktop with a screen reader running says. Returns the bus process;
    raises RuntimeError, saying why, when either step fails."""
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    address = bus.stdout.readline().strip()
    if not address:
        bus.kill()
        raise RuntimeError("the session bus did not start")
    env["DBUS_SESSION_BUS_ADDRESS"] = address
    for prop in ("IsEnabled", "ScreenReaderEnabled"):
        result = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", f"string:{prop}",
             "variant:boolean:true"],
            env=env, capture_output=True, text=True, timeout=30)
        if result.returncode != 0:
            bus.kill()
            raise RuntimeError(f"accessibility bus: {result.stderr.strip()}")
    return bus
