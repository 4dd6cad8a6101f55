#!/usr/bin/python3
"""What a screen reader gets from the real program, read through AT-SPI.

Starts its own Xvfb, its own session bus with the accessibility bus behind it,
and the built program with accessibility switched on as a running screen reader
switches it on. Then it plays the program with the keyboard alone (xdotool) and
listens, as Orca does, to the events on the accessibility bus: focus, the
selected state of page tabs. It checks the accessible tree (roles, names,
descriptions, states) and that every change a blind learner must hear comes
with an event Orca 43 speaks: a focus event on the object that says it, or a
"selected" state change of the focused page tab.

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
from session_bus import start_session_bus  # noqa: E402

WINDOW_TITLE = "Bojaro - Binnentheorie"
SECTIONS = ["Unter Segel", "Unter Motor", "Quizze", "Wetter", "Einstellung", "Trinkgeld"]


def fail(message):
    print(f"FAIL: {message}", flush=True)
    sys.exit(1)


def ok(message):
    print(f"ok: {message}", flush=True)


def start_buses(env):
    try:
        return start_session_bus(env)
    except RuntimeError as error:
        fail(str(error))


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

    @staticmethod
    def object_path(source):
        """Where the object lives on the bus: a fresh object has a path of its own."""
        return source.path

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

    def frame_or_none(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            try:
                for frame in app:
                    if frame is not None and frame.name == WINDOW_TITLE:
                        return frame
            except Exception:  # an application on its way out
                pass
        return None

    def frame(self):
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            frame = self.frame_or_none()
            if frame is not None:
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


def check_switch_heard(session, key, tab, begins):
    """`key` on the focused page tab: it is announced anew as a new object, saying that it
    is chosen and what the new page shows."""
    session.listener.clear()
    old = the_one(session.frame(), f"page tabs {tab!r}",
                  lambda n: n.getRole() == session.pyatspi.ROLE_PAGE_TAB and n.name == tab
                  and showing(n, session.pyatspi))
    old_path = Listener.object_path(old)
    session.key(key)
    *_, description, source = session.listener.wait_for(
        f"'{tab}' announced after {key}", focus_on("page tab", lambda n: n == tab))
    if Listener.object_path(source) == old_path:
        fail(f"'{tab}' announced as the object Orca already presents")
    if not description.startswith(begins):
        fail(f"after {key}, '{tab}' says {description!r}")
    return description


def check_section_switch(session, pyatspi):
    """Space on a section tab: the new one says it is chosen and what it shows, the old one
    that it is no longer selected."""
    session.move_focus("Tab", "the section tab 'Quizze'",
                       focus_on("page tab", lambda name: name == "Quizze"))
    said = check_switch_heard(session, "space", "Quizze", "ausgewählt. Quiz Eins: Frage 1 von 10: ")
    sections = session.tab_lists()[0]
    if selected_names(sections, pyatspi) != ["Quizze"]:
        fail(f"after the switch, selected: {selected_names(sections, pyatspi)}")
    ok(f"Space on 'Quizze': announced anew, saying {said[:90]!r}...")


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

    group = question_group(answer, pyatspi)
    session.key("space")
    _, _, name, _, description, check = session.listener.wait_for(
        "focus on the continue button", focus_on("push button", lambda n: n == "Weiter ..."))
    # The group of the hidden answers covers nothing, not the button in their place.
    covered = group.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    if covered.width > 0 and covered.height > 0:
        fail(f"the answer group still covers {covered.width} x {covered.height} pixels")
    score = score_line(session, pyatspi).name
    if description != score or not score.endswith(" von 10 korrekt"):
        fail(f"continue button says {description!r}, the score line reads {score!r}")
    ok(f"after the answer: {name!r} says the score line {description!r}")

    session.key("space")
    *_, description, answer = session.listener.wait_for(
        "focus back on answer A", focus_on("push button", lambda n: n.startswith("A - ")))
    check_question_heard(session, pyatspi, answer, 2)
    # Heard whole from answer A: its group's question, A, and the other two and the score line.
    others = [the_one(session.frame(), f"option {letter}", lambda n, letter=letter:
                      n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name.startswith(letter + " - "))
              for letter in "BC"]
    expected = f"{others[0].name} {others[1].name} {score_line(session, pyatspi).name}"
    if description != expected:
        fail(f"answer A of question 2 says {description!r}, expected {expected!r}")
    ok(f"'Weiter ...' brings question 2, heard whole on answer A: {answer.name!r}, {description!r}")


def check_end_screen(session, pyatspi):
    """A caption that changes under the focus ("Neustart", then "Weiter ..." again) is announced."""
    for number in range(2, 11):  # answer A of questions 2 to 10, each followed by "Weiter ..."
        session.key("space")
        *_, continue_button = session.listener.wait_for(
            f"continue button after question {number}",
            focus_on("push button", lambda n: n == "Weiter ..."))
        session.key("space")
        if number < 10:
            session.listener.wait_for(f"answer A of question {number + 1}",
                                      focus_on("push button", lambda n: n.startswith("A - ")))
    *_, description, restart = session.listener.wait_for(
        "'Neustart' announced", focus_on("push button", lambda n: n == "Neustart"))
    if description != score_line(session, pyatspi).name:
        fail(f"'Neustart' says {description!r}")
    if Listener.object_path(restart) == Listener.object_path(continue_button):
        fail("'Neustart' announced as the object Orca already presents")
    ok(f"end screen: 'Neustart' announced, saying {description!r}")
    session.key("space")
    *_, description, _ = session.listener.wait_for(
        "'Weiter ...' announced on the restart screen",
        focus_on("push button", lambda n: n == "Weiter ..."))
    if description != "WIEDERHOLE DEIN WISSEN! Leichte Fragen: 0 von 10 korrekt":
        fail(f"restart screen: 'Weiter ...' says {description!r}")
    ok(f"restart screen: 'Weiter ...' announced, saying {description!r}")


def lesson_text(session, pyatspi):
    return the_one(session.frame(), "lesson texts", lambda n: n.getRole() == pyatspi.ROLE_TEXT
                   and showing(n, pyatspi) and n.name.startswith("Eintrag "))


def check_page_turn(session, pyatspi):
    """A lesson heard whole: the text says itself, and the arrow that turns the page is
    announced as a new object with the position, the headline, the lesson text and what
    the picture shows; at the end of the list the arrow key says so."""
    # Back to "Unter Segel", chosen with Return this time.
    session.move_focus("shift+Tab", "'Unter Segel'",
                       focus_on("page tab", lambda name: name == "Unter Segel"))
    said = check_switch_heard(session, "Return", "Unter Segel",
                              "ausgewählt. Wind: Eintrag 1 von 5: Im Wind. ")
    ok(f"Return on 'Unter Segel': announced anew, saying {said[:70]!r}...")
    *_, description, text = session.move_focus("Tab", "the lesson text",
                                               focus_on("text", lambda n: n.startswith("Eintrag ")))
    picture = the_one(session.frame(), "lesson pictures", lambda n: n.getRole() == pyatspi.ROLE_IMAGE)
    if text.name != "Eintrag 1 von 5: Im Wind" or description != f"Bild: {picture.description}":
        fail(f"the lesson text is {text.name!r}, saying {description!r}")
    if not text.getState().contains(pyatspi.STATE_FOCUSABLE) or \
            text.getState().contains(pyatspi.STATE_EDITABLE):
        fail("the lesson text is no read-only text the focus can enter")
    ok(f"the lesson text: a read-only text named {text.name!r}, saying what the picture shows")
    *_, description, arrow = session.move_focus(
        "Tab", "the forward arrow", focus_on("push button", lambda n: n == "Nächster Eintrag"))
    # Nothing changed on the way from the text: the arrow says only where the pager stands.
    if description != "Eintrag 1 von 5":
        fail(f"Tab from the lesson text to the arrow: it says {description!r}")
    ok("Tab from the lesson text: 'Nächster Eintrag' says only 'Eintrag 1 von 5'")
    for step, key in ((2, "Right"), (3, "Next"), (4, "Right")):
        old_path = Listener.object_path(arrow)
        session.listener.clear()
        session.key(key)
        *_, description, arrow = session.listener.wait_for(
            f"focus event after the page turn to entry {step}",
            focus_on("push button", lambda n: n == "Nächster Eintrag"))
        if Listener.object_path(arrow) == old_path:
            fail(f"after {key}: the arrow is announced as the object Orca already presents")
        headline = the_one(session.frame(), "headlines",
                           lambda n: n.getRole() == pyatspi.ROLE_LABEL and n.name and
                           n.parent == arrow.parent and n.getIndexInParent() == 1).name
        text = lesson_text(session, pyatspi)
        words = text.queryText().getText(0, -1)
        picture = the_one(session.frame(), "lesson pictures",
                          lambda n: n.getRole() == pyatspi.ROLE_IMAGE)
        expected = f"Eintrag {step} von 5: {headline}. {words} Bild: {picture.description}"
        if description != expected or len(words) < 40:
            fail(f"after {key}: arrow says {description!r}, expected {expected!r}")
        ok(f"{key}: 'Nächster Eintrag' announced anew with entry {step}, its text and its picture")
    # On to the last entry: the forward arrow goes, and the back arrow takes the focus.
    session.listener.clear()
    session.key("Right")
    *_, description, arrow = session.listener.wait_for(
        "the back arrow on the last entry", focus_on("push button", lambda n: n == "Vorheriger Eintrag"))
    if not description.startswith("Eintrag 5 von 5: Vor dem Wind. "):
        fail(f"on the last entry the back arrow says {description!r}")
    old_path = Listener.object_path(arrow)
    session.listener.clear()
    session.key("Right")
    *_, description, arrow = session.listener.wait_for(
        "the end of the list said", focus_on("push button", lambda n: n == "Vorheriger Eintrag"))
    if description != "Ende der Liste: Eintrag 5 von 5 ist der letzte." or \
            Listener.object_path(arrow) == old_path:
        fail(f"Right on the last entry: the back arrow says {description!r}")
    ok(f"Right on the last entry: {description!r}")


def check_tab_switch(session, pyatspi):
    """Return on a lesson tab: it says it is chosen and what its first entry holds."""
    session.move_focus("Tab", "the tab 'Manöver'",
                       focus_on("page tab", lambda name: name == "Manöver"))
    said = check_switch_heard(session, "Return", "Manöver",
                              "ausgewählt. Eintrag 1 von 6: Ablegen (Steg). ")
    tabs = session.tab_lists()[1]
    if selected_names(tabs, pyatspi) != ["Manöver"]:
        fail(f"after the switch, selected: {selected_names(tabs, pyatspi)}")
    ok(f"Return on 'Manöver': announced anew, saying {said[:70]!r}...")


def check_links(session, pyatspi):
    """The link buttons say where they lead; the version line and the tip text are reached
    by Tab and read."""
    session.move_focus("shift+Tab", "'Einstellung'",
                       focus_on("page tab", lambda name: name == "Einstellung"))
    check_switch_heard(session, "Return", "Einstellung", "ausgewählt. Fünf Links: ")
    *_, description, _ = session.move_focus(
        "Tab", "'Bug Report'", focus_on("push button", lambda n: n == "Bug Report"))
    if not description.startswith("Öffnet eine E-Mail an "):
        fail(f"'Bug Report' says {description!r}")
    ok(f"'Bug Report' says {description!r}")
    *_, description, _ = session.move_focus(
        "Tab", "the web site button", focus_on("push button", lambda n: "Webseite" in n))
    if not description.startswith("Öffnet eine Webseite: "):
        fail(f"the web site button says {description!r}")
    ok(f"the web site button says {description!r}")
    *_, version = session.move_focus("Tab", "the version line",
                                     focus_on("text", lambda n: n == "Version"))
    if version.queryText().getText(0, -1) != "VERSION: 2022.08.0":
        fail(f"the version line reads {version.queryText().getText(0, -1)!r}")
    ok("the version line is reached by Tab and reads 'VERSION: 2022.08.0'")
    session.move_focus("Tab", "'Trinkgeld'", focus_on("page tab", lambda name: name == "Trinkgeld"))
    check_switch_heard(session, "Return", "Trinkgeld", "ausgewählt. Damit ich weiterhin")
    # Tab goes as the eye reads: the tip text, then the two buttons below it.
    order = []
    for _ in range(3):
        session.listener.clear()
        session.key("Tab")
        *_, name, role, _, source = session.listener.wait_for(
            "the focus on the tip panel", lambda kind, *_: kind == "focus:")
        order.append(name)
        if role == "text" and not source.queryText().getText(0, -1).startswith("Damit ich"):
            fail("the tip text does not read as shown")
    if order != ["Trinkgeld", "Kaufe mir einen Tee (Kaffee)", "Spende direkt an die Seenotretter"]:
        fail(f"Tab on the tip panel goes {order}")
    ok(f"Tab on the tip panel: {order}, the tip text read as shown")


def check_weather(session, pyatspi):
    """The report on opening the section, re-read from the keyboard; a search that falls
    back says so and which city it shows."""
    session.move_focus("Tab", "'Wetter'", focus_on("page tab", lambda name: name == "Wetter"))
    said = check_switch_heard(session, "Return", "Wetter", "ausgewählt. Wismar: ")
    for words in ("Luftdruck", "Windgeschwindigkeit", "Windrichtung", "Sonnenaufgang",
                  "Sonnenuntergang", " C°", " hPa", " m/s", " km/h", " Uhr"):
        if words not in said:
            fail(f"the report heard lacks {words!r}: {said!r}")
    ok(f"Return on 'Wetter': {said!r}")
    *_, description, _ = session.move_focus(
        "Tab", "the weather report", focus_on("panel", lambda n: n == "Wetterbericht"))
    if description != said[len("ausgewählt. "):]:
        fail(f"the report reached by Tab says {description!r}")
    ok("the report is a stop of its own for Tab and says it again")
    *_, box = session.move_focus("Tab", "the city box", focus_on("text", lambda n: n == "Stadt"))
    # Read whole, as Orca reads a line: the text of the attribute runs it joins.
    text = box.queryText()
    runs_end = max(text.getAttributeRun(offset, False)[2] for offset in range(text.characterCount))
    if text.getText(0, runs_end) != "Wismar":
        fail(f"the city box reads as {text.getText(0, runs_end)!r}")
    ok("the city box reads 'Wismar' whole")
    subprocess.run(["xdotool", "key", "ctrl+a", "BackSpace"], env=session.env, check=True)
    subprocess.run(["xdotool", "type", "--delay", "30", "Atlantis"], env=session.env, check=True)
    old_path = Listener.object_path(box)
    session.listener.clear()
    session.key("Return")
    # The wait is heard as it begins: the window answers the screen reader before it blocks.
    *_, description, box = session.listener.wait_for(
        "the search heard as it begins", focus_on("text", lambda n: n == "Stadt"))
    if description != "Suche …":
        fail(f"as the search begins, the city box says {description!r}")
    ok("a search is heard as it begins: 'Suche …'")
    *_, description, box = session.listener.wait_for(
        "the outcome of the search", focus_on("text", lambda n: n == "Stadt"))
    if not description.startswith("Für „Atlantis“ kam kein Wetterbericht. Gezeigt wird Wismar: ") or \
            Listener.object_path(box) == old_path:
        fail(f"after a search that fell back, the city box says {description!r}")
    ok(f"a search that falls back: {description[:75]!r}...")
    # A lookup that gets no answer claims no cause, and its fallback, left no time, the notice.
    subprocess.run(["xdotool", "key", "ctrl+a", "BackSpace"], env=session.env, check=True)
    subprocess.run(["xdotool", "type", "--delay", "30", "silent"], env=session.env, check=True)
    session.listener.clear()
    session.key("Return")
    session.listener.wait_for("the timed-out search heard as it begins",
                              focus_on("text", lambda n: n == "Stadt"))
    *_, description, _ = session.listener.wait_for(
        "the outcome of a search that timed out", focus_on("text", lambda n: n == "Stadt"),
        timeout=30)
    if description != "Für „silent“ kam kein Wetterbericht. LEIDER KEIN INTERNET":
        fail(f"after a search that timed out, the city box says {description!r}")
    ok(f"a search that timed out: {description!r}")


def check_notice(session, pyatspi):
    """With no weather to be had, opening the section says the notice."""
    session.move_focus("Tab", "'Wetter'", focus_on("page tab", lambda name: name == "Wetter"))
    said = check_switch_heard(session, "Return", "Wetter", "ausgewählt. LEIDER KEIN INTERNET")
    ok(f"Return on 'Wetter' without weather: {said!r}")


def run_programs(runs):
    """Starts each (command, checks) of `runs` in turn in one private Xvfb with its own
    buses (pyatspi connects once per process), and runs its checks on it."""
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
        session = Session(env, pyatspi, listener)
        for command, checks in runs:
            program = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
            session.frame()
            window = subprocess.run(["xdotool", "search", "--sync", "--name", f"^{WINDOW_TITLE}$"],
                                    env=env, capture_output=True, text=True,
                                    timeout=60).stdout.split()
            if not window:
                fail("no window")
            subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], env=env, check=True,
                           timeout=20)
            listener.pump(0.5)
            for check in checks:
                check(session, pyatspi)
            program.terminate()
            program.wait(timeout=30)
            gone = time.monotonic() + 20
            while session.frame_or_none() is not None and time.monotonic() < gone:
                listener.pump(0.2)
    finally:
        for process in (program, bus, xvfb):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
        shutil.rmtree(scratch, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--weather-program", required=True,
                        help="the program on the local stand-in of the weather service")
    args = parser.parse_args()
    run_programs([
        ([args.program], [check_start, check_section_switch, check_quiz, check_end_screen,
                          check_page_turn, check_tab_switch, check_links]),
        ([args.weather_program, "Wismar"], [check_weather]),
        ([args.weather_program, "Nirgendwo"], [check_notice]),
    ])
    print("screen reader: all checks passed", flush=True)


if __name__ == "__main__":
    main()
