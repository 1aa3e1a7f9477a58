"""GNOME Shell 43 headless, on a virtual monitor, in a session of its own:
its buses, its settings (dconf in the session's home), the X settings
daemon a GNOME session runs for its X11 programs, and the compositor's
own view of the windows, read through the shell's Eval call.
"""
import json
import os
import re
import shutil
import subprocess

from gi.repository import Gio, GLib

from desktop_session import SCALE, Failed, Session, wait_for

HERE = os.path.dirname(os.path.abspath(__file__))
EXTENSION = "window-probe@tests.tintora.example.org"
SHELL_START_SECONDS = 90
# How long a D-Bus call to the shell may take.
CALL_MS = int(20000 * SCALE)


class GnomeShell:
    def __init__(self, session: Session, monitor="1920x1080", settings=()):
        """settings: (schema, key, value) the user has set before logging in."""
        self.session = session
        extensions = os.path.join(session.env["XDG_DATA_HOME"], "gnome-shell", "extensions")
        shutil.copytree(os.path.join(HERE, "extension"), os.path.join(extensions, EXTENSION))
        session.start_buses()
        self.bus = Gio.DBusConnection.new_for_address_sync(
            session.env["DBUS_SESSION_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        self.set("org.gnome.shell", "enabled-extensions", f"['{EXTENSION}']")
        # Windows appear and go at once: the test waits for what the
        # compositor knows, not for what an animation shows.
        self.set("org.gnome.desktop.interface", "enable-animations", "false")
        for schema, key, value in settings:
            self.set(schema, key, value)
        self.log = open(session.path("gnome-shell.log"), "w")
        self.process = session.start(
            ["gnome-shell", "--wayland", "--headless", "--virtual-monitor", monitor,
             "--wayland-display", "wayland-tintora"],
            stdout=self.log, stderr=subprocess.STDOUT)
        wait_for("GNOME Shell to answer Eval", self._ready, SHELL_START_SECONDS)
        with open(os.path.join(HERE, "probe.js")) as probe:
            self.eval(probe.read())
        self.display, self.wayland_display, self.xauthority = self.eval(
            "['DISPLAY', 'WAYLAND_DISPLAY', 'XAUTHORITY'].map(name => GLib.getenv(name))")
        if not self.display:
            raise Failed("GNOME Shell started no Xwayland")
        self._start_xsettings()

    def _ready(self):
        if self.process.poll() is not None:
            raise Failed(f"gnome-shell ended with {self.process.returncode}; see its log:\n"
                         + open(self.session.path("gnome-shell.log")).read()[-3000:])
        try:
            return self._call_eval("true")[0]
        except GLib.Error:
            return False

    def _call_eval(self, code):
        reply = self.bus.call_sync("org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell",
                                   "Eval", GLib.Variant("(s)", (code,)),
                                   GLib.VariantType("(bs)"), Gio.DBusCallFlags.NONE, CALL_MS, None)
        return reply.unpack()

    def eval(self, code):
        ok, result = self._call_eval(code)
        if not ok:
            raise Failed(f"Eval failed: {result}\n{code}")
        return json.loads(result) if result else None

    def set(self, schema, key, value):
        subprocess.run(["gsettings", "set", schema, key, value], env=self.session.env,
                       check=True, timeout=30 * SCALE)

    def x_resources(self):
        result = subprocess.run(["xprop", "-root", "-display", self.display, "RESOURCE_MANAGER"],
                                env=self.x_env(), capture_output=True, text=True,
                                timeout=30 * SCALE)
        return result.stdout

    def x_env(self):
        env = dict(self.session.env, DISPLAY=self.display)
        if self.xauthority:
            env["XAUTHORITY"] = self.xauthority
        return env

    def _start_xsettings(self):
        # A GNOME session starts gsd-xsettings as soon as Xwayland is up,
        # before X11 programs are let in; it gives them the font DPI that
        # carries Large Text (Xft.dpi), the theme and the fonts.
        self.xsettings = self.session.start(
            ["/usr/libexec/gsd-xsettings"], env=self.x_env(),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("gsd-xsettings to set the X font DPI", self.font_dpi, 30)

    def x_setting(self, name):
        """A setting as the X settings give it to X11 programs, read as GTK
        reads it: gtk-theme-name, gtk-xft-dpi (1024ths of a dot per inch,
        -1 while no X settings daemon runs)."""
        result = subprocess.run(
            ["/usr/bin/python3", "-c", "import gi; gi.require_version('Gtk', '3.0'); "
             "from gi.repository import Gtk; "
             f"print(Gtk.Settings.get_default().get_property('{name}'))"],
            env=dict(self.x_env(), GDK_BACKEND="x11"), capture_output=True, text=True,
            timeout=30 * SCALE)
        return result.stdout.strip()

    def font_dpi(self):
        """The X font DPI in both places X11 programs read it, the X
        resources and the X settings, if the two agree."""
        found = re.search(r"Xft\.dpi:\\t([0-9.]+)", self.x_resources())
        settings = self.x_setting("gtk-xft-dpi")
        if not found or not settings.lstrip("-").isdigit():
            return None
        dpi = float(found.group(1))
        return dpi if round(dpi * 1024) == int(settings) else None

    def program_env(self):
        """What a GNOME session on Wayland gives the programs it starts."""
        env = self.x_env()
        env.update(XDG_SESSION_TYPE="wayland", XDG_CURRENT_DESKTOP="GNOME",
                   XDG_SESSION_DESKTOP="gnome", DESKTOP_SESSION="gnome",
                   WAYLAND_DISPLAY=self.wayland_display)
        return env

    def windows(self, pid):
        return self.eval(f"global.tintoraProbe.windows({int(pid)})")

    def keys(self, *names):
        if not self.eval(f"global.tintoraProbe.keys({json.dumps(list(names))})"):
            raise Failed(f"no key named {names}")

    def click(self, x, y):
        self.eval(f"global.tintoraProbe.click({float(x)}, {float(y)})")

    def screenshot_window(self, path):
        self.bus.call_sync("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot",
                           "org.gnome.Shell.Screenshot", "ScreenshotWindow",
                           GLib.Variant("(bbbs)", (True, False, False, path)),
                           GLib.VariantType("(bs)"), Gio.DBusCallFlags.NONE, CALL_MS, None)
