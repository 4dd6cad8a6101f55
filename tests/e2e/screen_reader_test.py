#!/usr/bin/python3
"""What a screen reader gets from the real program, read through AT-SPI.

Starts its own Xvfb, its own session bus with the accessibility bus behind it,
and the built program with accessibility switched on as a running screen reader
switches it on. Then it plays the program with the keyboard alone (xdotool) and
listens, as Orca does, to the events on the accessibility bus: focus, the
selected state of page tabs. It checks the accessible tree (roles, names,
descriptions, states) and that every change a blind learner must hear comes
with an event Orca 43 speaks: a focus event on the object that says it, or a
"selected" state change of the page tab in hand.

Needs Debian's python3-pyatspi, so it runs under /usr/bin/python3. With
BOJARO_A11Y_DEBUG=1 it prints every event it hears.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from private_xvfb import start_xvfb  # noqa: E402

WINDOW_TITLE = "Bojaro - Binnentheorie"
SECTIONS = ["Unter Segel", "Unter Motor", "Quizze", "Wetter", "Einstellung", "Trinkgeld"]


def fail(message):
    print(f"FAIL: {message}", flush=True)
    sys.exit(1)


def ok(message):
    print(f"ok: {message}", flush=True)


def start_buses(env):
    """A session bus of our own; the accessibility bus is started from it on demand."""
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    address = bus.stdout.readline().strip()
    if not address:
        fail("the session bus did not start")
    env["DBUS_SESSION_BUS_ADDRESS"] = address
    # What a desktop with a screen reader running has said on the bus.
    result = subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
         "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
         "string:ScreenReaderEnabled", "variant:boolean:true"],
        env=env, capture_output=True, text=True, timeout=30)
    if result.returncode != 0:
        fail(f"accessibility bus: {result.stderr.strip()}")
    return bus


class Listener:
    """Collects the accessibility events Orca listens to, in order."""

    def __init__(self, pyatspi, glib):
        self.pyatspi = pyatspi
        self.context = glib.MainContext.default()
        self.events = []
        pyatspi.Registry.registerEventListener(
            self._collect, "focus:", "object:state-changed:focused",
            "object:state-changed:selected")

    def _collect(self, event):
        if os.environ.get("BOJARO_A11Y_DEBUG"):
            print("event", event.type, event.detail1, event.source, file=sys.stderr)
        try:
            self.events.append((event.type, event.detail1, event.source.name,
                                event.source.getRoleName(), event.source.description, event.source))
        except Exception:  # an object that went away before we asked: not what we wait for
            pass

    def pump(self, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if not self.context.iteration(False):
                time.sleep(0.01)

    def wait_for(self, what, predicate, timeout=15):
        """The first event since the last call that satisfies predicate(type, detail, name, role, description, source)."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            while self.events:
                event = self.events.pop(0)
                if predicate(*event):
                    return event
            self.pump(0.05)
        fail(f"no event within {timeout} s: {what}")

    def clear(self):
        self.pump(0.3)
        self.events.clear()


def focus_on(role, name_test):
    return lambda kind, detail, name, r, description, source: (
        kind == "focus:" and r == role and name_test(name))


def find_all(root, predicate, out=None):
    out = [] if out is None else out
    for child in root:
        if child is None:
            continue
        if predicate(child):
            out.append(child)
        find_all(child, predicate, out)
    return out


def showing(node, pyatspi):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def the_one(root, what, predicate):
    found = find_all(root, predicate)
    if len(found) != 1:
        fail(f"{len(found)} of {what}, expected one")
    return found[0]


def tab_names(tab_list):
    return [child.name for child in tab_list]


def selected_names(tab_list, pyatspi):
    return [child.name for child in tab_list if child.getState().contains(pyatspi.STATE_SELECTED)]


class Session:
    def __init__(self, env, pyatspi, listener):
        self.env = env
        self.pyatspi = pyatspi
        self.listener = listener

    def key(self, *keys):
        for key in keys:
            subprocess.run(["xdotool", "key", key], env=self.env, check=True, timeout=20)
            self.listener.pump(0.15)

    def move_focus(self, key, what, predicate, limit=12):
        """Presses `key` until the focus lands where predicate says; returns that focus event."""
        for _ in range(limit):
            self.listener.clear()
            self.key(key)
            event = self.listener.wait_for(f"focus after {key}",
                                           lambda kind, *_: kind == "focus:")
            if predicate(*event):
                return event
        fail(f"{key} pressed {limit} times never reached {what}")

    def frame(self):
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            desktop = self.pyatspi.Registry.getDesktop(0)
            for app in desktop:
                if app is None:
                    continue
                for frame in app:
                    if frame is not None and frame.name == WINDOW_TITLE:
                        return frame
            self.listener.pump(0.2)
        fail("the program's window never came up on the accessibility bus")

    def tab_lists(self):
        return find_all(self.frame(), lambda n: n.getRole() == self.pyatspi.ROLE_PAGE_TAB_LIST
                        and showing(n, self.pyatspi))


def check_start(session, pyatspi):
    """The window as a screen reader first finds it."""
    lists = session.tab_lists()
    if len(lists) != 2:
        fail(f"{len(lists)} page tab lists on show, expected the sections and the lesson tabs")
    sections, tabs = lists
    if tab_names(sections) != SECTIONS:
        fail(f"section tabs {tab_names(sections)}")
    if any(child.getRole() != pyatspi.ROLE_PAGE_TAB for child in list(sections) + list(tabs)):
        fail("a section or tab button is not a page tab")
    if selected_names(sections, pyatspi) != ["Unter Segel"] or selected_names(tabs, pyatspi) != ["Wind"]:
        fail(f"selected at start: {selected_names(sections, pyatspi)}, {selected_names(tabs, pyatspi)}")
    frame = session.frame()
    picture = the_one(frame, "lesson pictures", lambda n: n.getRole() == pyatspi.ROLE_IMAGE)
    headline = the_one(frame, "headlines", lambda n: n.getRole() == pyatspi.ROLE_LABEL
                       and n.name == picture.name)
    if len(picture.description) < 20:
        fail(f"the lesson picture {picture.name!r} is not described")
    ok(f"start: two page tab lists, sections {SECTIONS}, 'Unter Segel' and 'Wind' selected; "
       f"picture {picture.name!r} named after headline {headline.name!r} and described")


def check_section_switch(session, pyatspi):
    """Space on a section tab: the new one says it is selected, the old one that it is not."""
    session.move_focus("Tab", "the section tab 'Quizze'",
                       focus_on("page tab", lambda name: name == "Quizze"))
    session.key("space")
    got = {}
    for _ in range(2):
        kind, detail, name, role, _, _ = session.listener.wait_for(
            "selected state of the section tabs",
            lambda k, d, n, r, *_: k == "object:state-changed:selected" and n in ("Quizze", "Unter Segel"))
        got[name] = detail
    if got != {"Quizze": 1, "Unter Segel": 0}:
        fail(f"selection events {got}")
    sections = session.tab_lists()[0]
    if selected_names(sections, pyatspi) != ["Quizze"]:
        fail(f"after the switch, selected: {selected_names(sections, pyatspi)}")
    ok("Space on 'Quizze': state-changed:selected 1 for it and 0 for 'Unter Segel'")


def question_group(source, pyatspi):
    group = source.parent
    if group is None or group.getRole() != pyatspi.ROLE_PANEL:
        fail(f"answer {source.name!r} is not in a group")
    return group


def check_question_heard(session, pyatspi, answer, number):
    """The answer that takes the focus sits in a group named after its question and picture."""
    group = question_group(answer, pyatspi)
    frame = session.frame()
    question = the_one(frame, "question texts", lambda n: n.getRole() == pyatspi.ROLE_LABEL
                       and showing(n, pyatspi) and n.parent == group.parent
                       and n.getIndexInParent() < group.getIndexInParent()
                       and n.name and not n.name.endswith("korrekt") and not n.name.startswith("Quiz "))
    picture = the_one(frame, "quiz pictures", lambda n: n.getRole() == pyatspi.ROLE_IMAGE)
    expected = f"Frage {number} von 10: {question.name} Bild: {picture.description}"
    if group.name != expected:
        fail(f"question group {group.name!r}, expected {expected!r}")
    if picture.name != f"Bild zur Frage {number}" or len(picture.description) < 20:
        fail(f"quiz picture {picture.name!r}: {picture.description!r}")
    return question


def score_line(session, pyatspi):
    return the_one(session.frame(), "score lines", lambda n: n.getRole() == pyatspi.ROLE_LABEL
                   and n.name.startswith("Leichte Fragen: "))


def check_quiz(session, pyatspi):
    """Into the quiz: the question with its picture, an answer, the score line, the next question."""
    *_, answer = session.move_focus("Tab", "answer A",
                                    focus_on("push button", lambda n: n.startswith("A - ")))
    check_question_heard(session, pyatspi, answer, 1)
    ok(f"question 1 heard with its picture on reaching {answer.name!r}")

    session.key("space")
    _, _, name, _, description, _ = session.listener.wait_for(
        "focus on the continue button", focus_on("push button", lambda n: n == "Weiter ..."))
    score = score_line(session, pyatspi).name
    if description != score or not score.endswith(" von 10 korrekt"):
        fail(f"continue button says {description!r}, the score line reads {score!r}")
    ok(f"after the answer: {name!r} says the score line {description!r}")

    session.key("space")
    *_, answer = session.listener.wait_for("focus back on answer A",
                                           focus_on("push button", lambda n: n.startswith("A - ")))
    check_question_heard(session, pyatspi, answer, 2)
    ok("'Weiter ...' brings question 2, heard on answer A")


def check_end_screen(session, pyatspi):
    """A caption that changes under the focus ("Neustart", then "Weiter ..." again) is announced."""
    for number in range(2, 11):  # answer A of questions 2 to 10, each followed by "Weiter ..."
        session.key("space")
        session.listener.wait_for(f"continue button after question {number}",
                                  focus_on("push button", lambda n: n == "Weiter ..."))
        session.key("space")
        if number < 10:
            session.listener.wait_for(f"answer A of question {number + 1}",
                                      focus_on("push button", lambda n: n.startswith("A - ")))
    *_, description, _ = session.listener.wait_for(
        "'Neustart' announced", focus_on("push button", lambda n: n == "Neustart"))
    if description != score_line(session, pyatspi).name:
        fail(f"'Neustart' says {description!r}")
    ok(f"end screen: 'Neustart' announced, saying {description!r}")
    session.key("space")
    *_, description, _ = session.listener.wait_for(
        "'Weiter ...' announced on the restart screen",
        focus_on("push button", lambda n: n == "Weiter ..."))
    if description != "WIEDERHOLE DEIN WISSEN! Leichte Fragen: 0 von 10 korrekt":
        fail(f"restart screen: 'Weiter ...' says {description!r}")
    ok(f"restart screen: 'Weiter ...' announced, saying {description!r}")


def check_page_turn(session, pyatspi):
    """Right on a lesson page: the arrow in hand is announced anew with where the page stands."""
    # Back to "Unter Segel", open it, and on to the forward arrow.
    session.move_focus("shift+Tab", "'Unter Segel'",
                       focus_on("page tab", lambda name: name == "Unter Segel"))
    session.key("space")
    session.move_focus("Tab", "the forward arrow",
                       focus_on("push button", lambda n: n == "Nächster Eintrag"))
    for step, key in ((2, "Right"), (3, "Next")):
        session.listener.clear()
        session.key(key)
        *_, description, arrow = session.listener.wait_for(
            f"focus event after the page turn to entry {step}",
            focus_on("push button", lambda n: n == "Nächster Eintrag"))
        headline = the_one(session.frame(), "headlines",
                           lambda n: n.getRole() == pyatspi.ROLE_LABEL and n.name and
                           n.parent == arrow.parent and n.getIndexInParent() == 1).name
        position = the_one(session.frame(), "position lines",
                           lambda n: n.getRole() == pyatspi.ROLE_LABEL
                           and n.name.startswith("Eintrag ")).name
        if description != f"Eintrag {step} von 5: {headline}" or position != f"Eintrag {step} von 5":
            fail(f"after {key}: arrow says {description!r}, position line {position!r}")
        ok(f"{key}: 'Nächster Eintrag' announced anew, saying {description!r}")


def check_tab_switch(session, pyatspi):
    """Space on a lesson tab: it says it is selected."""
    session.move_focus("Tab", "the tab 'Manöver'",
                       focus_on("page tab", lambda name: name == "Manöver"))
    session.listener.clear()
    session.key("space")
    session.listener.wait_for("'Manöver' selected",
                              lambda k, d, n, *_: k == "object:state-changed:selected"
                              and n == "Manöver" and d == 1)
    tabs = session.tab_lists()[1]
    if selected_names(tabs, pyatspi) != ["Manöver"]:
        fail(f"after the switch, selected: {selected_names(tabs, pyatspi)}")
    ok("Space on 'Manöver': state-changed:selected 1")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    args = parser.parse_args()

    scratch = tempfile.mkdtemp(prefix="bojaro-a11y-")
    xvfb, bus, program = None, None, None
    try:
        xvfb, display = start_xvfb()
        if not display:
            fail("Xvfb did not start")
        runtime = os.path.join(scratch, "run")
        os.mkdir(runtime, 0o700)
        env = dict(os.environ, DISPLAY=display, HOME=scratch, XDG_RUNTIME_DIR=runtime,
                   LANG="C.UTF-8", QT_QPA_PLATFORM="xcb")
        for name in ("AT_SPI_BUS_ADDRESS", "QT_STYLE_OVERRIDE", "QT_QPA_PLATFORMTHEME",
                     "QT_ACCESSIBILITY", "NO_AT_BRIDGE", "WAYLAND_DISPLAY"):
            env.pop(name, None)
        bus = start_buses(env)
        os.environ.clear()
        os.environ.update(env)  # pyatspi finds the buses through our own environment

        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import GLib
        import pyatspi

        listener = Listener(pyatspi, GLib)
        program = subprocess.Popen([args.program], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        session = Session(env, pyatspi, listener)
        session.frame()
        window = subprocess.run(["xdotool", "search", "--sync", "--name", f"^{WINDOW_TITLE}$"],
                                env=env, capture_output=True, text=True, timeout=60).stdout.split()
        if not window:
            fail("no window")
        subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], env=env, check=True,
                       timeout=20)
        listener.pump(0.5)

        check_start(session, pyatspi)
        check_section_switch(session, pyatspi)
        check_quiz(session, pyatspi)
        check_end_screen(session, pyatspi)
        check_page_turn(session, pyatspi)
        check_tab_switch(session, pyatspi)
        print("screen reader: all checks passed", flush=True)
    finally:
        for process in (program, bus, xvfb):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
