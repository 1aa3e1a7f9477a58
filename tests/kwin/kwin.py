"""KWin 5.27, the compositor and window manager of KDE Plasma, in a session
of its own: kwin_wayland on a virtual output with Xwayland, or kwin_x11 on
an Xvfb display, each with its own buses. What KWin knows of a program's
windows is read from KWin itself: a script loaded through its scripting
interface over D-Bus sends the facts back to a D-Bus object of the test.
"""
import json
import os
import select
import shutil
import socket
import subprocess
import sys

from gi.repository import Gio, GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "gnome"))
from desktop_session import SCALE, Failed, Session, wait_for  # noqa: E402

START_SECONDS = 60
# How long a D-Bus call or a helper program may take.
CALL_SECONDS = 20 * SCALE
PROBE_NAME = "org.tintora.KWinProbe"
PROBE_XML = """<node><interface name="org.tintora.KWinProbe">
  <method name="report"><arg type="s" direction="in"/></method>
</interface></node>"""

# Linux key codes (linux/input-event-codes.h) by the names the tests use;
# the X11 harness sends the same names through xdotool.
KEY_CODES = {"Escape": 1, "Return": 28, "Tab": 15, "space": 57, "Alt_L": 56, "Control_L": 29,
             "Shift_L": 42, "e": 18, "h": 35, "l": 38, "r": 19, "c": 46, "4": 5, "7": 8,
             "k": 37, "0": 11}
XDOTOOL_KEYS = {"Alt_L": "alt", "Control_L": "ctrl", "Shift_L": "shift"}

# Read in KWin: the facts of every window of one process. KWin's script
# engine has no JSON.stringify of its window objects, so the facts are
# copied into plain objects first.
PROBE_SCRIPT = """
const wanted = %(pid)d;
// Rectangles reach a script as strings: "QRectF(x, y, width, height)".
const rect = r => String(r);
const facts = workspace.clientList().filter(w => w.pid === wanted).map(w => ({
    caption: w.caption,
    frame: rect(w.frameGeometry),
    client: rect(w.bufferGeometry),
    minSize: rect(w.minSize),
    area: rect(workspace.clientArea(KWin.PlacementArea, w)),
    screen: rect(workspace.clientArea(KWin.ScreenArea, w)),
    x11: w.windowId !== undefined,
    skipTaskbar: w.skipTaskbar,
    skipSwitcher: w.skipSwitcher,
    skipPager: w.skipPager,
    maximizable: w.maximizable,
    resizeable: w.resizeable,
    minimizable: w.minimizable,
    minimized: w.minimized,
    active: w.active,
    modal: w.modal,
    transient: w.transient,
    transientFor: w.transientFor ? w.transientFor.caption : "",
    dialog: w.dialog,
    normalWindow: w.normalWindow,
    noBorder: w.noBorder,
    hidden: w.hidden,
}));
const active = workspace.activeClient;
callDBus("%(name)s", "/", "%(name)s", "report",
         JSON.stringify({windows: facts, active: active ? active.caption : ""}));
"""

MAXIMISE_SCRIPT = """
workspace.clientList().filter(w => w.pid === %(pid)d && w.caption === %(caption)s)
    .forEach(w => w.setMaximize(true, true));
callDBus("%(name)s", "/", "%(name)s", "report", "{}");
"""


def _rect(text):
    """[x, y, width, height] from Qt's "QRectF(x, y, width, height)", and
    [width, height] from "QSizeF(width, height)"."""
    inner = text[text.index("(") + 1:text.rindex(")")]
    return [round(float(part)) for part in inner.split(",")]


class KWin:
    """What both sessions share: the buses, the probe and the program's
    environment."""

    def __init__(self, session: Session):
        self.session = session
        session.start_buses()
        self.bus = Gio.DBusConnection.new_for_address_sync(
            session.env["DBUS_SESSION_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        self._reports = []
        node = Gio.DBusNodeInfo.new_for_xml(PROBE_XML)
        self.bus.register_object("/", node.interfaces[0], self._called, None, None)
        owned = self.bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                   "org.freedesktop.DBus", "RequestName",
                                   GLib.Variant("(su)", (PROBE_NAME, 4)),
                                   GLib.VariantType("(u)"), Gio.DBusCallFlags.NONE,
                                   int(CALL_SECONDS * 1000), None)
        if owned.unpack()[0] != 1:
            raise Failed("the probe's bus name is taken")
        self._scripts = 0
        self.log = open(session.path("kwin.log"), "w")

    def _called(self, connection, sender, path, interface, method, parameters, invocation):
        self._reports.append(parameters.unpack()[0])
        invocation.return_value(None)

    def _pump(self):
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def _call(self, path, interface, method, args=None, reply=None):
        return self.bus.call_sync("org.kde.KWin", path, interface, method, args,
                                  GLib.VariantType(reply) if reply else None,
                                  Gio.DBusCallFlags.NONE, int(CALL_SECONDS * 1000), None)

    def scripting_ready(self):
        try:
            self._call("/Scripting", "org.kde.kwin.Scripting", "isScriptLoaded",
                       GLib.Variant("(s)", ("none",)), "(b)")
            return True
        except GLib.Error:
            return False

    def run_script(self, code):
        """Runs code inside KWin and returns what it reported."""
        self._scripts += 1
        name = f"tintora-probe-{self._scripts}"
        path = self.session.path(name + ".js")
        with open(path, "w") as out:
            out.write(code)
        self._reports.clear()
        number = self._call("/Scripting", "org.kde.kwin.Scripting", "loadScript",
                            GLib.Variant("(ss)", (path, name)), "(i)").unpack()[0]
        if number < 0:
            raise Failed(f"KWin did not load the script {path}")
        self._call("/Scripting", "org.kde.kwin.Scripting", "start")

        def reported():
            self._pump()
            return self._reports[:1]

        try:
            return json.loads(wait_for("KWin's script to report", reported, 20)[0])
        finally:
            self._call("/Scripting", "org.kde.kwin.Scripting", "unloadScript",
                       GLib.Variant("(s)", (name,)), "(b)")

    def windows(self, pid):
        """The facts of the process's windows, and the active window's caption."""
        facts = self.run_script(PROBE_SCRIPT % {"pid": int(pid), "name": PROBE_NAME})
        for window in facts["windows"]:
            for key in ("frame", "client", "minSize", "area", "screen"):
                window[key] = _rect(window[key])
        return facts

    def maximise(self, pid, caption):
        """Asks KWin to maximise the window, as its title bar's double click
        or its window menu would."""
        self.run_script(MAXIMISE_SCRIPT % {"pid": int(pid), "caption": json.dumps(caption),
                                           "name": PROBE_NAME})


class XDisplayNumber:
    """An X display number of the test's own, for KWin's Xwayland: the lock
    file taken first, as an X server takes it, then both listening sockets,
    handed to KWin. Left to itself KWin would take a number as an X server
    with -displayfd (Xvfb in a test beside) is still binding it, and
    replace that server's socket with its own."""

    FIRST = 200  # above the numbers that Xvfb -displayfd tries first

    def __init__(self):
        os.makedirs("/tmp/.X11-unix", exist_ok=True)
        for number in range(self.FIRST, self.FIRST + 500):
            lock = f"/tmp/.X{number}-lock"
            try:
                descriptor = os.open(lock, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
            except FileExistsError:
                continue
            os.write(descriptor, f"{os.getpid():10d}\n".encode())
            os.close(descriptor)
            self.number, self.lock = number, lock
            self.path = f"/tmp/.X11-unix/X{number}"
            try:
                self.sockets = [self._listen("\0" + self.path), self._listen(self.path)]
                return
            except OSError:
                os.remove(lock)
        raise Failed("no free X display number for Xwayland")

    @staticmethod
    def _listen(address):
        listening = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            if not address.startswith("\0") and os.path.exists(address):
                os.remove(address)  # left by a server gone without its lock
            listening.bind(address)
            listening.listen(16)
        except OSError:
            listening.close()
            raise
        return listening

    def fds(self):
        return [s.fileno() for s in self.sockets]

    def release(self):
        for listening in self.sockets:
            listening.close()
        for path in (self.path, self.lock):
            try:
                os.remove(path)
            except FileNotFoundError:
                pass


class KWinWayland(KWin):
    """kwin_wayland on a virtual output, with Xwayland. Input goes in
    through KWin's fake input interface, so KWin itself routes it, to
    Wayland and X11 windows alike."""

    def __init__(self, session, fake_input, size=(1366, 768)):
        super().__init__(session)
        self.fake_input = fake_input
        self.devices = None
        self.socket = "wayland-tintora"
        # The packaged binary carries a file capability (CAP_SYS_RESOURCE)
        # that some sandboxes refuse to execute; a copy has none. KWin's own
        # Qt platform plugin answers only to a program named kwin_wayland.
        binary = session.path("bin", "kwin_wayland")
        os.makedirs(os.path.dirname(binary))
        shutil.copyfile("/usr/bin/kwin_wayland", binary)
        os.chmod(binary, 0o755)
        facts = session.path("xwayland.env")
        # Started once Xwayland is up: tells the test its display.
        teller = session.path("tell-display")
        with open(teller, "w") as out:
            out.write(f'#!/bin/sh\nenv > "{facts}.part" && mv "{facts}.part" "{facts}"\n')
        os.chmod(teller, 0o755)
        # Fake input is a privileged interface, offered only to programs
        # that KDE's application database names; the test's helper is not
        # among them.
        env = dict(session.env, XDG_SESSION_TYPE="wayland", KWIN_XKB_DEFAULT_KEYMAP="1",
                   KWIN_WAYLAND_NO_PERMISSION_CHECKS="1")
        self.x_display = XDisplayNumber()
        session.on_end(self.x_display.release)
        for fd in self.x_display.fds():
            os.set_inheritable(fd, True)
        self.process = session.start(
            [binary, "--virtual", "--xwayland", "--no-lockscreen", "--no-global-shortcuts",
             "--socket", self.socket, "--width", str(size[0]), "--height", str(size[1]),
             "--xwayland-display", f":{self.x_display.number}",
             *[part for fd in self.x_display.fds() for part in ("--xwayland-fd", str(fd))],
             teller],
            env=env, stdout=self.log, stderr=subprocess.STDOUT, pass_fds=self.x_display.fds())

        def started():
            if self.process.poll() is not None:
                raise Failed(f"kwin_wayland ended with {self.process.returncode}:\n"
                             + open(session.path("kwin.log")).read()[-3000:])
            return os.path.exists(facts) and self.scripting_ready()

        wait_for("kwin_wayland with Xwayland", started, START_SECONDS)
        with open(facts) as lines:
            told = dict(line.rstrip("\n").split("=", 1) for line in lines if "=" in line)
        self.display = told.get("DISPLAY", "")
        self.xauthority = told.get("XAUTHORITY", "")
        if not self.display:
            raise Failed("kwin_wayland started no Xwayland")
        # The seat has its pointer and keyboard from here on, before the
        # program starts, as on a real desktop.
        self._input("move", size[0] - 1, size[1] - 1)

    def program_env(self, **extra):
        """What a Plasma session on Wayland gives the programs it starts."""
        env = dict(self.session.env, DISPLAY=self.display, WAYLAND_DISPLAY=self.socket,
                   XDG_SESSION_TYPE="wayland", XDG_CURRENT_DESKTOP="KDE",
                   XDG_SESSION_DESKTOP="KDE", DESKTOP_SESSION="plasmawayland",
                   KDE_FULL_SESSION="true", KDE_SESSION_VERSION="5")
        if self.xauthority:
            env["XAUTHORITY"] = self.xauthority
        env.update(extra)
        return env

    def _input(self, *actions):
        if self.devices is None:
            self.devices = self.session.start(
                [self.fake_input], env=dict(self.session.env, WAYLAND_DISPLAY=self.socket),
                stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
        line = " ".join(map(str, actions))
        try:
            self.devices.stdin.write(line + "\n")
            # The helper answers each line with one line of its own.
            ready, _, _ = select.select([self.devices.stdout], [], [], CALL_SECONDS)
            answer = self.devices.stdout.readline() if ready else ""
        except BrokenPipeError:
            answer = ""
        if answer != "ok\n":
            raise Failed(f"fake input took no '{line}' (status {self.devices.poll()})")

    def keys(self, *names):
        self._input("keys", "+".join(str(KEY_CODES[name]) for name in names))

    def click(self, x, y, count=1):
        self._input("move", x, y)
        for _ in range(count):
            self._input("click")


class KWinX11(KWin):
    """kwin_x11 on an Xvfb screen of its own; input through XTEST."""

    def __init__(self, session, size=(1366, 768), dpi=None):
        super().__init__(session)
        self.display = session.start_display(f"{size[0]}x{size[1]}x24")
        self.x_env = dict(session.env, DISPLAY=self.display, XDG_SESSION_TYPE="x11")
        self.process = session.start(["kwin_x11", "--replace"], env=self.x_env,
                                     stdout=self.log, stderr=subprocess.STDOUT)

        def started():
            if self.process.poll() is not None:
                raise Failed(f"kwin_x11 ended with {self.process.returncode}:\n"
                             + open(session.path("kwin.log")).read()[-3000:])
            return self.scripting_ready()

        wait_for("kwin_x11", started, START_SECONDS)
        # Once KWin holds the display: the server clears the resources when
        # its last client leaves.
        if dpi:
            subprocess.run(["xrdb", "-merge", "-nocpp"], input=f"Xft.dpi: {dpi}\n", text=True,
                           env=self.x_env, check=True, timeout=CALL_SECONDS)

    def program_env(self, **extra):
        """What a Plasma session on X11 gives the programs it starts."""
        env = dict(self.x_env, XDG_CURRENT_DESKTOP="KDE", XDG_SESSION_DESKTOP="KDE",
                   DESKTOP_SESSION="plasma", KDE_FULL_SESSION="true", KDE_SESSION_VERSION="5")
        env.update(extra)
        return env

    def _xdotool(self, *arguments):
        subprocess.run(["xdotool", *map(str, arguments)], env=self.x_env, check=True,
                       timeout=CALL_SECONDS)

    def keys(self, *names):
        self._xdotool("key", "+".join(XDOTOOL_KEYS.get(name, name) for name in names))

    def click(self, x, y, count=1):
        self._xdotool("mousemove", x, y, "click", "--repeat", count, "--delay", 80, 1)
