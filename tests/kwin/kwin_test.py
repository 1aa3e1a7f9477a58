"""Tintora on KDE Plasma's window manager, KWin 5.27, as KWin sees it: on
its Wayland session (kwin_wayland on a virtual output, the program through
Xwayland as it chooses there) and on X11 (kwin_x11 on Xvfb).

Each journey drives the program as a user's keyboard and mouse would and
reads from KWin which window is active, where it is and what KWin lets the
user do with it. Every step waits for what it expects with a deadline.

Usage: kwin_test.py PROGRAM FAKE_INPUT JOURNEY
JOURNEY is one of the names in JOURNEYS below.
"""
import os
import sys

sys.dont_write_bytecode = True

from kwin import Failed, KWinWayland, KWinX11, Session, wait_for  # noqa: E402
from desktop_session import check, run, wait_for_window  # noqa: E402
from project import main_window_title  # noqa: E402

STEP_SECONDS = 20
MAIN, DIALOG, HELP, DISCLAIMER = (main_window_title(), "Colours for a value", "How To Use",
                                  "Disclaimer")
# The main window's client size at scale 1, and places in it: the Exit
# button's middle and a bare spot of the background below the range fields.
MAIN_SIZE = (674, 401)
EXIT_BUTTON = (596, 352)
BACKGROUND = (20, 396)


def inside(rect, area):
    x, y, width, height = rect
    ax, ay, awidth, aheight = area
    return x >= ax and y >= ay and x + width <= ax + awidth and y + height <= ay + aheight


def centred_on(rect, outer, slack=2):
    x, y, width, height = rect
    ox, oy, owidth, oheight = outer
    return (abs(2 * (x - ox) + width - owidth) <= slack
            and abs(2 * (y - oy) + height - oheight) <= slack)


class Program:
    """One run of the program and its windows as KWin knows them."""

    def __init__(self, kwin, path, name, arguments=(), busy_core=None, **env):
        self.kwin = kwin
        self.name = name
        self.err_path = kwin.session.path(name + ".err")
        command = [path, *arguments]
        if busy_core is not None:
            command = ["taskset", "-c", str(busy_core), *command]
        with open(self.err_path, "w") as err:
            self.process = kwin.session.start(command, env=kwin.program_env(**env),
                                              stdout=err, stderr=err)

    def facts(self):
        if self.process.poll() is not None:
            raise Failed(f"{self.name}: the program ended with {self.process.returncode}:\n"
                         + self.stderr())
        return self.kwin.windows(self.process.pid)

    def showing(self, caption):
        return next((w for w in self.facts()["windows"]
                     if w["caption"] == caption and not w["hidden"] and not w["minimized"]),
                    None)

    def window(self, caption, what="active", condition=lambda w: w["active"],
               seconds=STEP_SECONDS):
        """Waits until the window is shown and meets the condition."""
        return wait_for_window(f"{self.name}: '{caption}' {what}", lambda: self.showing(caption),
                               condition, seconds, "KWin")

    def gone(self, caption):
        wait_for(f"{self.name}: '{caption}' to go", lambda: not self.showing(caption),
                 STEP_SECONDS)

    def client(self, window):
        """The window's client area: for an X11 window the fixed size below
        the title bar, centred between the side borders."""
        if not window["x11"]:
            return window["client"]
        x, y, width, height = window["frame"]
        cwidth, cheight = window["minSize"]
        side = (width - cwidth) // 2
        return [x + side, y + height - cheight - side, cwidth, cheight]

    def click_in(self, window, at, count=1):
        x, y, _, _ = self.client(window)
        self.kwin.click(x + at[0], y + at[1], count)

    def ends(self, after):
        """Waits for the program to end, and checks that it ended well."""
        self.ends_with(0, after)

    def ends_with(self, status, after):
        try:
            wait_for(f"{self.name}: the program to end after {after}",
                     lambda: self.process.poll() is not None, STEP_SECONDS)
        except Failed:
            self.kwin.session.end(self.process)
            raise
        check(self.process.returncode == status, f"{self.name}: the program ends with status "
              f"{status} after {after}, not {self.process.returncode}:\n{self.stderr()}")

    def stderr(self):
        with open(self.err_path) as err:
            return err.read()


def open_disclaimer(program, just_started=False):
    """Alt+E on the main window; returns the disclaimer. Just after the
    start KWin may show the window active a moment before the program has
    taken the keyboard: Alt+E is then pressed again."""
    tries = 3 if just_started else 1
    for attempt in range(tries):
        program.kwin.keys("Alt_L", "e")
        last = attempt == tries - 1
        try:
            return program.window(DISCLAIMER, seconds=STEP_SECONDS if last else 3)
        except Failed:
            if last:
                raise


def leave_by_disclaimer(program, key="Return", just_started=False):
    """Alt+E on the main window, then key on the disclaimer."""
    open_disclaimer(program, just_started)
    program.kwin.keys(key)
    program.ends(f"Alt+E and {key}")


def crash_sequence(program):
    """Ctrl+L, a click on the main window and on its Exit button while the
    dialog is open, Escape, then Cancel in the dialog; the main window must
    have the keyboard afterwards."""
    kwin = program.kwin
    main = program.window(MAIN)
    kwin.keys("Control_L", "l")
    dialog = program.window(DIALOG)
    program.click_in(main, BACKGROUND)
    program.click_in(main, EXIT_BUTTON)
    kwin.keys("Escape")
    # Cancel, the right-hand button at the dialog's lower right, if the
    # dialog is still there.
    if program.showing(DIALOG):
        _, _, width, height = program.client(dialog)
        program.click_in(dialog, (width - 50, height - 22))
    program.gone(DIALOG)
    program.window(MAIN, "active again")
    leave_by_disclaimer(program)


def busy_core():
    """A core of those this test may use, to be kept busy beside the program."""
    return max(os.sched_getaffinity(0))


def spin(session, core):
    return session.start(["taskset", "-c", str(core), "sh", "-c", "while :; do :; done"])


def crash_sequence_repeated(kwin, path, times, busy=False):
    core = busy_core() if busy else None
    spinner = spin(kwin.session, core) if busy else None
    for run_number in range(times):
        program = Program(kwin, path, f"crash sequence {run_number + 1}", busy_core=core)
        try:
            crash_sequence(program)
        except Failed as failure:
            check(False, str(failure))
            kwin.session.end(program.process)
    if spinner:
        kwin.session.end(spinner)


def start_and_exit_repeated(kwin, path, times, busy=False):
    """Start, disclaimer, end, many times; none may hang or crash, and the
    program says nothing on stderr."""
    core = busy_core() if busy else None
    spinner = spin(kwin.session, core) if busy else None
    for run_number in range(times):
        program = Program(kwin, path, f"start and exit {run_number + 1}", busy_core=core)
        try:
            program.window(MAIN)
            leave_by_disclaimer(program, ["Return", "Escape", "space"][run_number % 3],
                                just_started=True)
            check(program.stderr() == "",
                  f"{program.name}: nothing on stderr, not:\n{program.stderr()}")
        except Failed as failure:
            check(False, str(failure))
            kwin.session.end(program.process)
    if spinner:
        kwin.session.end(spinner)


def check_task_lists(kwin, path, label, **env):
    """The main window is listed, the disclaimer kept out of the task list,
    the pager and the switcher; a click on the disclaimer ends."""
    program = Program(kwin, path, label, **env)
    main = program.window(MAIN)
    check(not main["skipTaskbar"] and not main["skipSwitcher"],
          f"{label}: the main window is in the task list and the switcher: {main}")
    check(not main["maximizable"] and not main["resizeable"],
          f"{label}: the main window can be neither maximised nor resized: {main}")
    check(inside(main["frame"], main["area"]), f"{label}: the main window is on screen: {main}")
    disclaimer = open_disclaimer(program, just_started=True)
    check(disclaimer["skipTaskbar"], f"{label}: the disclaimer is out of the task list")
    check(disclaimer["skipPager"], f"{label}: the disclaimer is out of the pager")
    check(disclaimer["skipSwitcher"], f"{label}: the disclaimer is out of Alt+Tab")
    check(disclaimer["noBorder"], f"{label}: the disclaimer has no title bar")
    check(centred_on(disclaimer["frame"], disclaimer["screen"]),
          f"{label}: the disclaimer is centred: {disclaimer}")
    check(program.showing(MAIN) is None, f"{label}: Exit hides the main window")
    x, y, _, _ = disclaimer["frame"]
    kwin.click(x + 8, y + 8)
    program.ends("a click on the disclaimer")
    check(program.stderr() == "", f"{label}: nothing on stderr, not:\n{program.stderr()}")


def check_platform_named(kwin, path):
    """-platform wayland is the user's choice and stands; the program still
    ends cleanly there."""
    program = Program(kwin, path, "named Wayland", ["-platform", "wayland"])
    main = program.window(MAIN)
    check(not main["x11"], "-platform wayland gives a Wayland window")
    leave_by_disclaimer(program, just_started=True)


def keyboard_on_main(program, label):
    """The main window takes keys again: Alt+H opens the help, Escape closes
    it."""
    program.window(MAIN, f"active again after {label}")
    program.kwin.keys("Alt_L", "h")
    program.window(HELP, f"opened by Alt+H after {label}")
    program.kwin.keys("Escape")
    program.gone(HELP)
    program.window(MAIN, f"active once the help is closed, after {label}")


def close_dialog(program, dialog, how):
    kwin = program.kwin
    if how == "OK":
        for key in ("4", "7", "0"):
            kwin.keys(key)
        kwin.keys("Return")
    elif how == "Cancel":
        _, _, width, height = program.client(dialog)
        program.click_in(dialog, (width - 50, height - 22))
    else:
        kwin.keys("Escape")
    program.gone(DIALOG)


def check_dialog(kwin, path, label):
    """The dialog is a modal dialog of the main window: centred on it, of a
    fixed size, never maximised; it keeps the keyboard while it is open,
    and the main window has it again however it closes."""
    program = Program(kwin, path, label)
    main = program.window(MAIN)
    kwin.keys("Control_L", "l")
    dialog = program.window(DIALOG)
    main = program.showing(MAIN)
    name = f"{label}: the dialog"
    check(dialog["modal"] and dialog["transientFor"] == MAIN,
          f"{name} is a modal dialog of the main window: {dialog}")
    check(not dialog["maximizable"] and not dialog["resizeable"],
          f"{name} can be neither maximised nor resized: {dialog}")
    check(centred_on(dialog["frame"], main["frame"]),
          f"{name} is centred on the main window {main['frame']}: {dialog['frame']}")
    check(inside(dialog["frame"], dialog["area"]), f"{name} is on screen: {dialog}")
    kwin.maximise(program.process.pid, DIALOG)
    x, y, width, _ = dialog["frame"]
    # The title bar's double click, which maximises by KDE's default.
    kwin.click(x + width // 2, y + 8, count=2)
    after = program.window(DIALOG, "active after the maximise requests")
    check(after["frame"] == dialog["frame"],
          f"{name} stays as it was when asked to maximise: {after['frame']}")

    for how in ("Escape", "OK", "Cancel"):
        for click_first in (False, True):
            path_name = ("a click on the main window, then " if click_first else "") + how
            if not program.showing(DIALOG):
                kwin.keys("Control_L", "l")
                dialog = program.window(DIALOG)
            if click_first:
                program.click_in(main, BACKGROUND)
                dialog = program.window(DIALOG, f"keeping the keyboard after {path_name}")
                check(not program.showing(MAIN)["active"],
                      f"{label}: the main window is not active while the dialog is open")
            close_dialog(program, dialog, how)
            keyboard_on_main(program, f"{label}: {path_name}")
    leave_by_disclaimer(program)


def check_every_window_on_screen(kwin, path, label, **env):
    """At a scale that would not fit the screen, every window still lies
    within it, its title bar included."""
    program = Program(kwin, path, label, **env)
    seen = [program.window(MAIN, "active and centred",
                           lambda w: w["active"] and centred_on(w["frame"], w["area"], slack=4))]
    # The help's place is the main window's once it is open.
    kwin.keys("Alt_L", "h")
    seen.append(program.window(HELP))
    kwin.keys("Escape")
    program.gone(HELP)
    program.window(MAIN, "active again")
    kwin.keys("Control_L", "l")
    seen.append(program.window(DIALOG))
    kwin.keys("Escape")
    program.gone(DIALOG)
    program.window(MAIN, "active again")
    seen.append(open_disclaimer(program))
    for window in seen:
        check(inside(window["frame"], window["screen"]),
              f"{label}: '{window['caption']}' lies within the screen {window['screen']}: "
              f"{window['frame']}")
    kwin.keys("Return")
    program.ends("Return on the disclaimer")


def x11_scale(path, width, height):
    """Scale 2 on a small screen, by the X font DPI (as GNOME's Large Text
    gives it, or KDE's font DPI setting) and by QT_SCALE_FACTOR."""
    for dpi, env in ((192, {}), (None, {"QT_SCALE_FACTOR": "2"})):
        with Session("tintora-kwin-scale-") as session:
            kwin = KWinX11(session, size=(width, height), dpi=dpi)
            label = f"KWin X11 {width}x{height} " + (f"Xft.dpi {dpi}" if dpi else
                                                     "QT_SCALE_FACTOR=2")
            check_every_window_on_screen(kwin, path, label, **env)


def wayland_sequences(path, fake_input, busy):
    with Session("tintora-kwin-") as session:
        kwin = KWinWayland(session, fake_input)
        # A fault seen once in 12 runs is caught with 97 % in 40; one seen
        # once in 2 on a busy core in 12 almost surely.
        crash_sequence_repeated(kwin, path, 12 if busy else 40, busy)


def wayland_exits(path, fake_input):
    with Session("tintora-kwin-") as session:
        kwin = KWinWayland(session, fake_input)
        check_task_lists(kwin, path, "KWin Wayland")
        check_dialog(kwin, path, "KWin Wayland")
        check_platform_named(kwin, path)
        check_every_window_on_screen(kwin, path, "KWin Wayland 1366x768 QT_SCALE_FACTOR=2",
                                     QT_SCALE_FACTOR="2")
        start_and_exit_repeated(kwin, path, 12)
        start_and_exit_repeated(kwin, path, 12, busy=True)


def check_start_messages(kwin, path):
    """A platform without a plugin is named as Qt names it, although an X
    display is there."""
    program = Program(kwin, path, "a platform without a plugin", QT_QPA_PLATFORM="bogus")
    program.ends_with(1, "asking for a platform without a plugin")
    said = program.stderr()
    check('Could not find the Qt platform plugin "bogus"' in said and "xcb" in said,
          f"the missing plugin and the ones there are named, not:\n{said}")


def x11_journeys(path, fake_input):
    with Session("tintora-kwin-x11-") as session:
        kwin = KWinX11(session)
        # A Wayland socket left over from another session changes nothing,
        # and puts nothing on stderr.
        check_task_lists(kwin, path, "KWin X11", WAYLAND_DISPLAY="wayland-gone")
        check_start_messages(kwin, path)
        check_dialog(kwin, path, "KWin X11")
        crash_sequence_repeated(kwin, path, 12)
        start_and_exit_repeated(kwin, path, 6)


JOURNEYS = {
    "wayland-sequences": lambda path, fake: wayland_sequences(path, fake, busy=False),
    "wayland-sequences-busy": lambda path, fake: wayland_sequences(path, fake, busy=True),
    "wayland-exits": wayland_exits,
    "x11": x11_journeys,
    "x11-scale-1366": lambda path, fake: x11_scale(path, 1366, 768),
    "x11-scale-1024": lambda path, fake: x11_scale(path, 1024, 768),
}

if __name__ == "__main__":
    program_path, fake_input_path, journey = sys.argv[1:4]
    run(f"KWin {journey}", JOURNEYS[journey], program_path, fake_input_path)
