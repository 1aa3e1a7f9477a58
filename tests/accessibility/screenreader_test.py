"""What a screen reader hears of Tintora, read over the AT-SPI bus.

Run by tests/support/owndesktop.py on an X display of its own, with a
private session bus and the accessibility bus up. Starts the driver (the real windows, stepped by
keyboard on command), and after each step reads the tree as a screen
reader does: roles, names, text, relations, actions.
"""
import os
import select
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from owndesktop import SCALE  # noqa: E402
from project import main_window_title  # noqa: E402

MAIN_TITLE = main_window_title()
# Seconds the program has for a step, and the reader's events for arriving.
STEP_SECONDS = 30 * SCALE
# How long the reader keeps listening after the events a step waits for,
# so that any told twice are heard twice.
AFTERWARDS = 0.3

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL: " + message, flush=True)


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def labels_of(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


announced = []
notified = []


def on_name_change(event):
    announced.append(event.source.name)


def on_showing(event):
    if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
        notified.append(event.source.name)


class Focus:
    """The focus as a reader follows it. A reader reads each new focus out,
    and asks for its relations (its labels) as it does; a busy one gets to
    it later (reads_at_once False, then read())."""

    def __init__(self):
        self.now = None
        self.reads_at_once = True

    def on_focused(self, event):
        if not event.detail1:
            return
        self.now = event.source
        if self.reads_at_once:
            self.read()

    def read(self):
        if self.now is not None:
            self.now.getRelationSet()


focus = Focus()


def listen():
    pyatspi.Registry.registerEventListener(on_name_change, "object:property-change:accessible-name")
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    pyatspi.Registry.registerEventListener(focus.on_focused, "object:state-changed:focused")


class Driver:
    def __init__(self, command):
        self.process = subprocess.Popen(
            command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
        self.wait_for("start")

    def pump(self, seconds):
        """Lets the reader's own events arrive while the program works."""
        end = time.monotonic() + seconds
        context = GLib.MainContext.default()
        while time.monotonic() < end:
            while context.pending():
                context.iteration(False)
            time.sleep(0.01)

    def wait_for(self, step, heard=lambda: True):
        """Waits until the driver has done the step and the reader has had
        the events that heard() looks for; then listens a moment longer."""
        deadline = time.monotonic() + STEP_SECONDS
        while time.monotonic() < deadline:
            ready, _, _ = select.select([self.process.stdout], [], [], 0.05)
            self.pump(0)
            if ready:
                line = self.process.stdout.readline().strip()
                if line == "done " + step:
                    break
                if not line:
                    raise SystemExit("the driver ended before " + step)
        else:
            raise SystemExit("no answer to " + step)
        self.wait_for_heard(heard, deadline)

    def wait_for_heard(self, heard, deadline=None):
        """Listens until heard() holds or the deadline passes, then a
        moment longer. The bridge sends its events on its own time; a check
        that finds them missing after the deadline says so."""
        if deadline is None:
            deadline = time.monotonic() + STEP_SECONDS
        while not heard() and time.monotonic() < deadline:
            self.pump(0.02)
        self.pump(AFTERWARDS)

    def step(self, step, heard=lambda: True):
        self.process.stdin.write(step + "\n")
        self.process.stdin.flush()
        self.wait_for(step, heard)


def find_app():
    deadline = time.monotonic() + 15 * SCALE
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "Tintora":
                return app
        time.sleep(0.1)
    raise SystemExit("Tintora never appeared on the accessibility bus")


def window(app, role, name=None):
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.getRole() == role and showing(child):
            if name is None or child.name == name:
                return child
    return None


def main_tree(app):
    frame = window(app, pyatspi.ROLE_FRAME, MAIN_TITLE)
    check(frame is not None, "the main window has a window (frame) role")
    return [n for n in walk(frame) if showing(n)] if frame else []


def check_lists(nodes, expected):
    lists = [n for n in nodes if n.getRole() == pyatspi.ROLE_COMBO_BOX]
    got = [(labels_of(n)[:1], n.name) for n in lists]
    want = [([caption], value) for caption, value in expected]
    check(got == want, "band lists labelled and valued %s, heard %s" % (want, got))


def check_result(nodes, heading, value, unit):
    """A result field is one phrase, heading, value and unit, that takes
    the focus; it offers no editable text for a reader to repeat."""
    phrase = "%s %s %s" % (heading, value, unit)
    named = [n for n in nodes if n.name == phrase and n.getRole() != pyatspi.ROLE_NOTIFICATION]
    check(len(named) == 1, "one result field heard as %r, have %s" % (phrase, [
        n.name for n in nodes if n.name.startswith(heading)]))
    if named:
        n = named[0]
        check(n.getRole() == pyatspi.ROLE_LABEL, "%s is static text" % heading)
        check(n.getState().contains(pyatspi.STATE_FOCUSABLE), "%s takes the focus" % heading)
        try:
            n.queryText()
            check(False, "%s offers no editable text" % heading)
        except NotImplementedError:
            pass
        check(labels_of(n) == [], "%s is heard by its own phrase, not a heading" % heading)


def check_no_decoration(nodes):
    bare = [n.getRoleName() for n in nodes if not n.name and n.getRole() in (
        pyatspi.ROLE_LABEL, pyatspi.ROLE_IMAGE, pyatspi.ROLE_FILLER)]
    check(bare == [], "no unnamed decoration in the tree, found %s" % bare)


def names(nodes, role):
    return [n.name for n in nodes if n.getRole() == role]


def press_disclaimer(dialog):
    """Presses the disclaimer's action where it offers one; the actions offered."""
    action = dialog.queryAction()
    actions = [action.getName(i) for i in range(action.nActions)]
    if "Press" in actions:
        action.doAction(actions.index("Press"))
    return actions


def expect_end(process):
    """The program ends, with status 0, once the disclaimer's action is done."""
    try:
        status = process.wait(timeout=20 * SCALE)
    except subprocess.TimeoutExpired:
        process.kill()
        status = None
    check(status == 0, "the disclaimer's action ends the program with status 0, got %s" % status)


def run(command):
    listen()
    driver = Driver(command)
    app = find_app()

    nodes = main_tree(app)
    check(window(app, pyatspi.ROLE_FRAME, MAIN_TITLE) is not None, "the main window's name")
    check("Carbon Film Resistor" in names(nodes, pyatspi.ROLE_LABEL), "the type title is heard")
    check_lists(nodes, [("First Band", "Select Band"), ("Second Band", "Select Band"),
                        ("Third Band", "Select Band"), ("Forth Band", "Select Band")])
    check_no_decoration(nodes)
    check("Band 1: no colour chosen" in names(nodes, pyatspi.ROLE_IMAGE), "stripe 1 is named")

    announced.clear()
    notified.clear()
    # A reader still busy when the results appear: the calculation is told
    # once it has read the average value that took the focus, so that the
    # summary does not reach it among the events it has yet to work through.
    average = "Average value of resistance 1.000 KOhm"
    focus.reads_at_once = False
    driver.step("carbon", lambda: "KOhm" in announced and focus.now is not None
                and focus.now.name == average)
    driver.pump(1.0)
    check(notified == [], "the calculation waits for the reader to read the focus, told %s"
          % notified)
    focus.reads_at_once = True
    focus.read()
    driver.wait_for_heard(lambda: any(n.startswith(average) for n in notified))
    nodes = main_tree(app)
    # The whole calculation is told once, apart from the fields, which say
    # heading, value and unit only, in words speech does not spell out.
    summaries = [n for n in notified if n.startswith("Average value of resistance 1.000 KOhm")]
    check(len(summaries) == 1 and "plus or minus 5 %, from .950 to 1.050 KOhm." in summaries[0],
          "the whole calculation is told once, told %s" % notified)
    check(not any(c in "".join(summaries) for c in "():;\u00b1"),
          "the calculation is told without signs speech spells out: %s" % summaries)
    check_lists(nodes, [("First Band", "Brown"), ("Second Band", "Black"),
                        ("Third Band", "Red"), ("Forth Band", "Gold")])
    check_result(nodes, "Average value of resistance", "1.000", "KOhm")
    check_result(nodes, "Minimum value of resistance", ".950", "KOhm")
    check_result(nodes, "Maximum value of resistance", "1.050", "KOhm")
    check_result(nodes, "Tolerance plus or minus", "5", "%")
    check(names(nodes, pyatspi.ROLE_LABEL).count("KOhm") == 2, "both unit labels read KOhm")
    check("KOhm" in announced, "the unit's change is announced, heard %s" % announced)
    stripes = names(nodes, pyatspi.ROLE_IMAGE)
    for stripe in ("Band 1: Brown", "Band 2: Black", "Band 3: Red", "Band 4: Gold"):
        check(stripe in stripes, "%s is heard, stripes are %s" % (stripe, stripes))

    driver.step("mega")
    nodes = main_tree(app)
    check_result(nodes, "Average value of resistance", ".001", "MOhm")
    check_result(nodes, "Minimum value of resistance", ".001", "MOhm")
    check(names(nodes, pyatspi.ROLE_LABEL).count("MOhm") == 2, "both unit labels read MOhm")

    driver.step("metal")
    nodes = main_tree(app)
    check("Metal Film Resistor" in names(nodes, pyatspi.ROLE_LABEL), "the new type is heard")
    check_lists(nodes, [("First Band", "Select Band"), ("Second Band", "Select Band"),
                        ("Third Band", "Select Band"), ("Forth Band", "Select Band"),
                        ("Fifth Band", "Select Band")])
    units = names(nodes, pyatspi.ROLE_RADIO_BUTTON)
    check(units == ["Ohms", "Kilo Ohms", "Mega Ohms"],
          "only the unit group that can be seen is offered, found %s" % units)
    groups = {n.parent.name for n in nodes if n.getRole() == pyatspi.ROLE_RADIO_BUTTON}
    check(groups == {"Unit"}, "the metal film units are a group named Unit, found %s" % groups)
    first = [n for n in nodes if n.getRole() == pyatspi.ROLE_COMBO_BOX][0]
    check(first.description.startswith("Metal Film Resistor"),
          "the first band list tells the type, tells %r" % first.description)
    check_no_decoration(nodes)

    notified.clear()
    driver.step("refused", lambda: any("every band" in n for n in notified))
    check(any("every band" in n for n in notified),
          "a refused Resistance says why, said %s" % notified)

    driver.step("help")
    help_window = window(app, pyatspi.ROLE_FRAME, "How To Use")
    check(help_window is not None, "the help window has a window role and its caption")
    if help_window is not None:
        texts = [n for n in walk(help_window) if n.getRole() == pyatspi.ROLE_TEXT]
        spoken = text_of(texts[0]) if len(texts) == 1 else ""
        check(spoken.startswith("Tintora\n"), "the help text is there to read: %r" % spoken[:40])
        # Read as words: no decoration, and its keyboard section with it.
        check(not any(d in spoken for d in ("*", "--", ">", ":-", "Killo")),
              "the help is read without its decoration")
        check("\nKeyboard.\nMenu key or Shift F10, the pop-up menu" in spoken,
              "the help's keyboard section is read too")
    driver.step("help-closed")
    check(window(app, pyatspi.ROLE_FRAME, "How To Use") is None, "Escape closed the help window")

    driver.step("exit")
    dialog = window(app, pyatspi.ROLE_DIALOG)
    check(dialog is not None and dialog.name == "Disclaimer", "the disclaimer is a dialog")
    if dialog is not None:
        check("You must accept these terms" in dialog.description,
              "the disclaimer's whole text is heard with it")
        actions = press_disclaimer(dialog)
        check("Press" in actions, "the disclaimer offers its action, offers %s" % actions)
    expect_end(driver.process)

    if failures:
        print("%d checks failed" % len(failures))
        return 1
    print("every check passed")
    return 0


if __name__ == "__main__":
    sys.exit(run(sys.argv[1:]))
