"""The disclaimer under Openbox, which, unlike mutter and xfwm4, does not
leave a window out of the task lists for its type: the window must ask
for it. Reads the state Openbox keeps for the window (its _NET_WM_STATE
once managed) and drives the program with XTEST, as a keyboard and a
mouse would.

Usage: openbox_test.py PROGRAM
"""
import re
import subprocess
import sys

from desktop_session import SCALE, Failed, Session, check, run, wait_for
from project import main_window_title

SECONDS = 30
SCREEN = (1280, 1024)


class X:
    def __init__(self, session):
        self.session = session
        display = session.start_display(f"{SCREEN[0]}x{SCREEN[1]}x24")
        self.env = dict(session.env, DISPLAY=display, XDG_SESSION_TYPE="x11")

    def run(self, *command):
        try:
            result = subprocess.run(command, env=self.env, capture_output=True, text=True,
                                    timeout=SECONDS * SCALE)
        except subprocess.TimeoutExpired:
            raise Failed(f"{command[0]} gave no answer within {SECONDS * SCALE:g} s")
        return result.stdout.strip() if result.returncode == 0 else ""

    def window(self, title):
        found = self.run("xdotool", "search", "--onlyvisible", "--name", f"^{title}$")
        return found.split()[0] if found else None

    def managed(self, window):
        ids = re.findall(r"0x[0-9a-f]+", self.run("xprop", "-root", "_NET_CLIENT_LIST"))
        return int(window) in [int(i, 16) for i in ids]

    def geometry(self, window):
        values = dict(line.split("=", 1) for line in
                      self.run("xdotool", "getwindowgeometry", "--shell", window).split())
        return [int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT")]


def check_dialog(x, main_window):
    """The colour dialog under Openbox, which offers maximise to any window
    whose size hints and Motif hints allow it: none offered, centred on the
    main window, and the main window has the keyboard again after Escape."""
    x.run("xdotool", "key", "ctrl+l")
    dialog = wait_for("the colour dialog", lambda: x.window("Colours for a value"), SECONDS)
    wait_for("the colour dialog to be active",
             lambda: x.run("xdotool", "getactivewindow") == dialog, SECONDS)
    actions = x.run("xprop", "-id", dialog, "_NET_WM_ALLOWED_ACTIONS")
    check("_NET_WM_ACTION_MOVE" in actions and "MAXIMIZE" not in actions
          and "_NET_WM_ACTION_RESIZE" not in actions,
          f"Openbox offers the dialog neither maximise nor resize: {actions}")
    # Both have Openbox's frame of the same kind: their client areas share
    # the middle when the frames do.
    dx, dy, dwidth, dheight = x.geometry(dialog)
    mx, my, mwidth, mheight = x.geometry(main_window)
    check(abs(2 * (dx - mx) + dwidth - mwidth) <= 2 and abs(2 * (dy - my) + dheight - mheight) <= 2,
          f"the dialog {dx}, {dy} ({dwidth} x {dheight}) is centred on the main window "
          f"{mx}, {my} ({mwidth} x {mheight})")
    x.run("xdotool", "key", "Escape")
    wait_for("the main window to be active again",
             lambda: x.run("xdotool", "getactivewindow") == main_window, SECONDS)


def main(path):
    with Session("tintora-openbox-") as session:
        x = X(session)
        session.start(["openbox", "--sm-disable"], env=x.env, stdout=subprocess.DEVNULL,
                      stderr=subprocess.DEVNULL)
        wait_for("Openbox to manage the screen",
                 lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in x.run(
                     "xprop", "-root", "_NET_SUPPORTING_WM_CHECK"), SECONDS)
        err_path = session.path("tintora.err")
        with open(err_path, "w") as err:
            program = session.start([path], env=x.env, stdout=err, stderr=err)
        main_window = wait_for("the main window", lambda: x.window(main_window_title()), SECONDS)
        wait_for("the main window to be active",
                 lambda: x.run("xdotool", "getactivewindow") == main_window, SECONDS)
        check_dialog(x, main_window)
        x.run("xdotool", "key", "alt+e")
        disclaimer = wait_for("the disclaimer", lambda: x.window("Disclaimer"), SECONDS)
        wait_for("Openbox to manage the disclaimer", lambda: x.managed(disclaimer), SECONDS)
        states = x.run("xprop", "-id", disclaimer, "_NET_WM_STATE")
        for state in ("_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"):
            check(state in states, f"Openbox keeps the disclaimer's {state}: {states}")
        left, top, width, height = x.geometry(disclaimer)
        check(abs(2 * left + width - SCREEN[0]) <= 2 and abs(2 * top + height - SCREEN[1]) <= 2,
              f"the disclaimer is centred, not at {left}, {top} ({width} x {height})")

        x.run("xdotool", "mousemove", str(left + 8), str(top + 8), "click", "1")
        wait_for("the program to end after the click", lambda: program.poll() is not None,
                 SECONDS)
        check(program.returncode == 0, f"the program ends with status 0, not {program.returncode}")
        with open(err_path) as err:
            said = err.read()
        check(said == "", f"nothing on stderr, not:\n{said}")


if __name__ == "__main__":
    run("Openbox", main, sys.argv[1])
