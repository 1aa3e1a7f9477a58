"""Tintora on Debian's own desktop, GNOME Shell 43 on Wayland, as the
compositor sees it.

Starts a headless GNOME Shell with Xwayland and the X settings daemon of
a GNOME session, leaves the overview as a user does after logging in,
starts the program with the environment a GNOME Wayland session gives its
programs, and drives it with the compositor's virtual keyboard and mouse.
What it checks is read from GNOME Shell's own window objects: who draws
the title bar, whether the window can be maximised, where each window is,
whether the task lists and the Alt+Tab switcher show it, its size with
Large Text, and that the program says nothing on stderr.

Usage: gnome_shell_test.py PROGRAM
"""
import sys
import time

from desktop_session import SCALE, Failed, Session, check, run, wait_for, wait_for_window
from gnome_shell import GnomeShell
from project import main_window_title

WINDOW_SECONDS = 30
MAIN, HELP, DISCLAIMER = main_window_title(), "How To Use", "Disclaimer"


def centred(window):
    """Whether the window's frame is centred on its monitor, to a pixel."""
    x, y, width, height = window["frame"]
    mx, my, mwidth, mheight = window["monitor"]
    return abs(2 * (x - mx) + width - mwidth) <= 2 and abs(2 * (y - my) + height - mheight) <= 2


def inside(window, area):
    x, y, width, height = window["frame"]
    ax, ay, awidth, aheight = window[area]
    return x >= ax and y >= ay and x + width <= ax + awidth and y + height <= ay + aheight


class Program:
    """The program, started as the session starts a program, and its
    windows as GNOME Shell knows them."""

    def __init__(self, shell, path, name, arguments=()):
        self.shell = shell
        self.name = name
        self.out_path = shell.session.path(name + ".out")
        self.err_path = shell.session.path(name + ".err")
        with open(self.out_path, "w") as out, open(self.err_path, "w") as err:
            self.process = shell.session.start([path, *arguments], env=shell.program_env(),
                                               stdout=out, stderr=err)

    def windows(self):
        if self.process.poll() is not None:
            raise Failed(f"{self.name}: the program ended with {self.process.returncode}:\n"
                         + self.stderr())
        return self.shell.windows(self.process.pid)

    def showing(self, title):
        return next((w for w in self.windows() if w["title"] == title and w["showing"]), None)

    def window(self, title, what="shown", condition=lambda window: True):
        """Waits until the window is shown on screen, so that keys and clicks
        reach it, and meets the condition."""
        return wait_for_window(f"{self.name}: '{title}' {what}", lambda: self.showing(title),
                               lambda w: w["painted"] and condition(w), WINDOW_SECONDS,
                               "GNOME Shell")

    def stderr(self):
        with open(self.err_path) as err:
            return err.read()

    def stdout(self):
        with open(self.out_path) as out:
            return out.read()


def check_gnome_window(name, window):
    check(window["x11"], f"{name} runs through Xwayland, as GNOME decorates X11 windows")
    check(window["decorated"], f"{name} has GNOME's own title bar")
    check(window["normalType"], f"{name} is an ordinary window")
    check(not window["canMaximize"], f"{name} cannot be maximised")
    check(not window["resizable"], f"{name} cannot be resized")
    check(window["canMinimize"], f"{name} can be minimised")
    check(window["inSwitcher"] and not window["skipTaskbar"],
          f"{name} is listed in Alt+Tab and the overview")
    check(inside(window, "workArea"), f"{name} lies inside the work area: {window}")


def run_through(shell, path, label, leave):
    """Starts the program, opens and closes the help, and leaves by the
    disclaimer, with a click on it or with a key (leave). Returns each
    window's client size by title."""
    program = Program(shell, path, label)
    main = program.window(MAIN, "centred and focused",
                          lambda w: centred(w) and w["focused"])
    check_gnome_window(f"{label}: the main window", main)

    # GNOME's maximise key; the help that Alt+H opens afterwards shows that
    # the compositor has handled it.
    shell.keys("Super_L", "Up")
    shell.keys("Alt_L", "h")
    help_window = program.window(HELP, "centred and focused",
                                 lambda w: centred(w) and w["focused"])
    check_gnome_window(f"{label}: the help window", help_window)
    after = program.showing(MAIN)
    check(after and not after["maximized"] and after["frame"] == main["frame"],
          f"{label}: Super+Up leaves the main window as it was: {after}")

    shell.keys("Escape")
    wait_for(f"{label}: Escape to close the help", lambda: not program.showing(HELP),
             WINDOW_SECONDS)
    program.window(MAIN, "focused again", lambda w: w["focused"])
    shell.keys("Alt_L", "e")
    disclaimer = program.window(DISCLAIMER, "centred and focused",
                                lambda w: centred(w) and w["focused"])
    check(not disclaimer["decorated"], f"{label}: the disclaimer has no title bar")
    check(disclaimer["skipTaskbar"], f"{label}: the disclaimer is kept out of the overview")
    check(not disclaimer["inSwitcher"], f"{label}: the disclaimer is kept out of Alt+Tab")
    check(inside(disclaimer, "monitor"), f"{label}: the disclaimer is on screen")
    check(program.showing(MAIN) is None, f"{label}: Exit hides the main window")

    def leave_once():
        if leave == "click":
            x, y, _, _ = disclaimer["frame"]
            shell.click(x + 8, y + 8)
        else:
            shell.keys(leave)

    # Now and then (about one run in 30 on a busy machine) a click that comes
    # right after the disclaimer appears has no effect, even once the shell
    # shows and focuses the window and has the pointer over it; the
    # disclaimer ends the program on the first one that arrives, so it is
    # given again every few seconds until then.
    ended = lambda: program.process.poll() is not None  # noqa: E731
    deadline = time.monotonic() + WINDOW_SECONDS * SCALE
    tries = 0
    while not ended() and time.monotonic() < deadline:
        if tries:
            print(f"{label}: the program still runs; {leave} once more", flush=True)
        tries += 1
        leave_once()
        try:
            wait_for("the program to end", ended, 3)
        except Failed:
            pass
    check(ended(), f"{label}: the program ends within {WINDOW_SECONDS * SCALE:g} s after "
          f"{leave} on the disclaimer")
    check(program.process.returncode == 0, f"{label}: the program ends with status 0, "
          f"not {program.process.returncode}")
    check(program.stderr() == "", f"{label}: nothing on stderr, not:\n{program.stderr()}")
    check(program.stdout() == "", f"{label}: nothing on stdout, not:\n{program.stdout()}")
    return {window["title"]: window["client"][2:] for window in (main, help_window, disclaimer)}


def check_platform_named(shell, path):
    # A platform named on the command line is the user's choice.
    program = Program(shell, path, "named Wayland", ["-platform", "wayland"])
    main = program.window(MAIN)
    check(not main["x11"], "-platform wayland gives a Wayland window")
    shell.session.end(program.process)


def check_large_text(shell, path, normal):
    shell.set("org.gnome.desktop.interface", "text-scaling-factor", "1.25")
    wait_for("gsd-xsettings to give Large Text as the X font DPI",
             lambda: shell.font_dpi() == 120, WINDOW_SECONDS)
    large = run_through(shell, path, "Large Text", "Return")
    for title, size in normal.items():
        expected = [round(1.25 * side) for side in size]
        check(all(abs(got - want) <= 1 for got, want in zip(large[title], expected)),
              f"Large Text 1.25 grows '{title}' from {size} to {expected}, not {large[title]}")


def main(path):
    with Session("tintora-gnome-") as session:
        shell = GnomeShell(session)
        # GNOME opens the overview after login; a user leaves it first.
        shell.keys("Escape")
        wait_for("the overview to close", lambda: not shell.eval("Main.overview.visible"),
                 WINDOW_SECONDS)
        normal = run_through(shell, path, "GNOME on Wayland", "click")
        check_platform_named(shell, path)
        check_large_text(shell, path, normal)


if __name__ == "__main__":
    run("GNOME Shell", main, sys.argv[1])
