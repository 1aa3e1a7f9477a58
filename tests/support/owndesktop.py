#!/usr/bin/env python3
"""Displays and buses of a test's own, for every harness that needs one: an
X display (Xvfb choosing a free number itself, so that tests run side by
side), a session bus, an empty system bus and the accessibility bus. Every
wait has a deadline.

The starters take the harness's own way of starting a process,
start(argv, pass_fds) returning a Popen, so that each harness keeps track
of what it started as it likes. OwnDesktop is one such way: a temporary
folder, processes in sessions of their own, all ended by pid.

As a command, it runs a command on a desktop of its own:

    owndesktop.py [--buses] [--accessibility-bus] [--screen WxHxD] [--font-dpi DPI]
                  -- COMMAND...

--buses adds a session bus, --accessibility-bus a session bus and the
accessibility bus; --font-dpi gives X11 programs that font DPI, as GNOME
hands them Large Text (120 for 1.25); the command's exit status is the
script's.
"""
import argparse
import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

AT_SPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
SCREEN = "1280x1024x24"


def timeout_scale():
    """How many times its quiet-machine deadline a wait is given: the
    number in TINTORA_TEST_TIMEOUT_SCALE when set, else more the fewer
    cores this process may run on (three times on two, four on one), as a
    small CI machine running tests side by side is slow. Deadlines only
    bound a wait for what is expected: a longer one costs nothing when the
    thing comes. The CTest timeouts leave room for the longest wait at four
    times, so that a test tells what it waited for."""
    told = os.environ.get("TINTORA_TEST_TIMEOUT_SCALE")
    if told:
        return float(told)
    return float(min(4, max(1, 6 // len(os.sched_getaffinity(0)))))


SCALE = timeout_scale()


class StartError(Exception):
    """A part of the desktop did not start in time."""


def read_first_line(fd, seconds, what):
    """The first line written to a pipe, within a deadline; closes the pipe."""
    end = time.monotonic() + seconds
    data = b""
    try:
        while b"\n" not in data:
            left = end - time.monotonic()
            if left <= 0:
                raise StartError("no answer from %s within %g s" % (what, seconds))
            ready, _, _ = select.select([fd], [], [], left)
            if ready:
                chunk = os.read(fd, 4096)
                if not chunk:
                    raise StartError(what + " ended before it answered")
                data += chunk
    finally:
        os.close(fd)
    return data.split(b"\n")[0].decode().strip()


def wait_until(what, condition, seconds, step=0.05):
    """condition()'s first true value; StartError after the deadline."""
    end = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            raise StartError("waited %g s for %s" % (seconds, what))
        time.sleep(step)


def _answer_on_pipe(start, argv, seconds, what):
    """Starts a program that writes one line to the file descriptor whose
    number replaces {fd} in argv; returns that line and the process."""
    read_end, write_end = os.pipe()
    try:
        process = start([a.replace("{fd}", str(write_end)) for a in argv], (write_end,))
    except BaseException:
        os.close(read_end)
        raise
    finally:
        os.close(write_end)
    return read_first_line(read_end, seconds, what), process


def display_answers(name, seconds=10 * SCALE):
    """Whether an X client can open the display now."""
    try:
        return subprocess.run(["xprop", "-display", name, "-root", "WM_NAME"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                              timeout=seconds).returncode == 0
    except subprocess.TimeoutExpired:
        return False


def start_display(start, seconds=30 * SCALE, screen=SCREEN):
    """An Xvfb display that lets clients in; returns its name (":N").

    An X server resets whenever its last client leaves, and refuses the
    clients that come meanwhile: with tests side by side, a window manager
    started at once was refused now and then (about one start in 30).
    -noreset keeps the display up for every client; it is asked once
    before it is handed on."""
    number, process = _answer_on_pipe(
        start, ["Xvfb", "-displayfd", "{fd}", "-screen", "0", screen, "-nolisten", "tcp",
                "-noreset"], seconds, "Xvfb")
    name = ":" + number
    wait_until("Xvfb on %s to let clients in" % name,
               lambda: process.poll() is not None or display_answers(name), seconds)
    if process.poll() is not None:
        raise StartError("Xvfb on %s ended with %s" % (name, process.returncode))
    return name


def set_font_dpi(display, dpi, seconds=10 * SCALE):
    """Gives the display's X11 programs a font DPI the way a desktop's
    settings daemon does, as Xft.dpi in the X resources; Qt takes it as
    the scale of its windows. The display must keep its resources, as
    -noreset displays do."""
    try:
        subprocess.run(["xrdb", "-display", display, "-merge", "-nocpp"],
                       input="Xft.dpi: %g\n" % dpi, text=True, check=True, timeout=seconds)
    except (OSError, subprocess.SubprocessError) as e:
        raise StartError("xrdb could not set the font DPI: %s" % e) from e


def start_session_bus(start, seconds=30 * SCALE):
    """A session bus; returns its address."""
    return _answer_on_pipe(start, ["dbus-daemon", "--session", "--nofork",
                                   "--print-address={fd}"], seconds, "the session bus")[0]


def start_system_bus(start, config, seconds=30 * SCALE):
    """A bus from a configuration file (an empty system bus); returns its address."""
    return _answer_on_pipe(start, ["dbus-daemon", "--config-file=" + config, "--nofork",
                                   "--print-address={fd}"], seconds, "the system bus")[0]


def bus_has(env, name, seconds=10 * SCALE):
    """True when the session bus of env has an owner for the name."""
    try:
        answer = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/",
             "org.freedesktop.DBus.NameHasOwner", "string:" + name],
            env=env, capture_output=True, text=True, timeout=seconds)
    except subprocess.TimeoutExpired:
        return False
    return "boolean true" in answer.stdout


def start_accessibility_bus(start, env, seconds=30 * SCALE):
    """The accessibility bus on the session bus of env, once it owns its name."""
    start([AT_SPI_BUS_LAUNCHER, "--launch-immediately"], ())
    # Asked before the launcher owns its name, the session bus would start
    # a second launcher of its own.
    wait_until("the accessibility bus", lambda: bus_has(env, "org.a11y.Bus"), seconds)


def _die_with_parent():
    # Runs in the child before exec: if the harness is killed outright, the
    # kernel asks its children to end too. SIGTERM, not SIGKILL, so that the
    # accessibility bus launcher still ends the bus it started.
    libc = ctypes.CDLL("libc.so.6", use_errno=True)
    libc.prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def end_on_sigterm():
    """Lets a SIGTERM (a CTest timeout, say) unwind through the cleanup."""
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))


def session_members(sessions):
    """Pids of every process in the given sessions (by /proc)."""
    pids = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except (OSError, IndexError):
            continue
        # After the name: state, ppid, pgrp, session.
        if int(fields[3]) in sessions and int(entry) != os.getpid():
            pids.append(int(entry))
    return pids


class OwnDesktop:
    """A temporary folder and the processes started for a desktop, each in
    a session of its own; the processes those start (the accessibility bus
    and its registry) are found by that session id. Everything is ended by
    pid. Use as a context manager."""

    def __init__(self, prefix="tintora-desktop-", keep=False, scale=None):
        self.keep = keep
        self.scale = SCALE if scale is None else scale
        self.base = tempfile.mkdtemp(prefix=prefix)
        self.children = []
        self.sessions = set()
        self.env = {}

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()
        return False

    def start(self):
        """Sets up what the desktop needs; the base has nothing to start."""

    def path(self, *parts):
        return os.path.join(self.base, *parts)

    def spawn(self, name, argv, env=None, pass_fds=()):
        """Starts a process with its output in NAME.log."""
        log = open(self.path(name + ".log"), "ab")
        try:
            process = subprocess.Popen(
                argv, env=env or self.env, stdin=subprocess.DEVNULL, stdout=log,
                stderr=subprocess.STDOUT, pass_fds=pass_fds, start_new_session=True,
                preexec_fn=_die_with_parent, cwd=self.base)
        finally:
            log.close()
        self.children.append(process)
        self.sessions.add(process.pid)
        return process

    def starter(self, name, env=None):
        """spawn() as the starters above take it."""
        return lambda argv, pass_fds: self.spawn(name, argv, env=env, pass_fds=pass_fds)

    def start_display(self, screen=SCREEN):
        self.env["DISPLAY"] = start_display(self.starter("xvfb"), 30 * self.scale, screen)

    def start_session_bus(self):
        self.env["DBUS_SESSION_BUS_ADDRESS"] = start_session_bus(self.starter("dbus"),
                                                                 30 * self.scale)

    def start_accessibility_bus(self):
        start_accessibility_bus(self.starter("at-spi"), self.env, 30 * self.scale)

    def end(self, process, seconds=1):
        """Ends one child and whatever it started in its session, by pid; what
        lingers past the grace period is killed."""
        if process.poll() is None:
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(seconds * self.scale)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait(10)
        self._end_pids(session_members({process.pid}))
        if process in self.children:
            self.children.remove(process)

    def _end_pids(self, pids):
        for sig in (signal.SIGTERM, signal.SIGKILL):
            for pid in pids:
                try:
                    os.kill(pid, sig)
                except ProcessLookupError:
                    pass
            end = time.monotonic() + 2
            while time.monotonic() < end and any(os.path.exists("/proc/%d" % p) for p in pids):
                # Reap our own children; the others are reaped by init.
                for child in self.children:
                    child.poll()
                time.sleep(0.02)
            pids = [p for p in pids if os.path.exists("/proc/%d" % p)]
            if not pids:
                return

    def print_logs(self, lines=20):
        """The end of every log of the desktop's processes, on stderr."""
        for name in sorted(os.listdir(self.base)):
            if name.endswith(".log"):
                with open(self.path(name), errors="replace") as log:
                    tail = log.read().splitlines()[-lines:]
                print("-- %s:" % name, *tail, sep="\n    ", file=sys.stderr)

    def stop(self):
        for process in reversed(list(self.children)):
            self.end(process)
        self._end_pids(session_members(self.sessions))
        if not self.keep:
            shutil.rmtree(self.base, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--buses", action="store_true", help="a session bus too")
    parser.add_argument("--accessibility-bus", action="store_true",
                        help="a session bus and the accessibility bus")
    parser.add_argument("--screen", default=SCREEN)
    parser.add_argument("--font-dpi", type=float)
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        parser.error("give a command to run")
    end_on_sigterm()
    with OwnDesktop() as desktop:
        desktop.env = {name: value for name, value in os.environ.items()
                       if name not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                                       "AT_SPI_BUS_ADDRESS")}
        try:
            desktop.start_display(args.screen)
            if args.font_dpi:
                set_font_dpi(desktop.env["DISPLAY"], args.font_dpi, 10 * desktop.scale)
            if args.buses or args.accessibility_bus:
                desktop.start_session_bus()
            if args.accessibility_bus:
                desktop.start_accessibility_bus()
        except StartError as e:
            print("could not start the desktop: %s" % e, file=sys.stderr)
            desktop.print_logs()
            return 2
        # The command runs in this script's session, so that a signal to it
        # (a CTest timeout) reaches the command too.
        command_process = subprocess.Popen(command, env=desktop.env)
        try:
            return command_process.wait()
        finally:
            if command_process.poll() is None:
                command_process.terminate()
                try:
                    command_process.wait(10)
                except subprocess.TimeoutExpired:
                    command_process.kill()
                    command_process.wait()

if __name__ == "__main__":
    sys.exit(main())
