"""What the desktop tests share: a private home, buses and processes that
are ended by their id, and waiting for a condition with a deadline.

Every process a test starts, and every process those start (dbus-activated
services, Xwayland), stays a descendant of the test: the test makes itself
their subreaper, so that at the end each can be found and ended by pid.
"""
import ctypes
import os
import signal
import subprocess
import sys
import tempfile
import time

# No __pycache__ in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))

import owndesktop  # noqa: E402

PR_SET_CHILD_SUBREAPER = 36

SYSTEM_BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path={socket}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


class Failed(Exception):
    """A step that the rest of the test cannot go on without."""


failures = []


def check(condition, message):
    """Records a failed check and goes on."""
    if not condition:
        failures.append(message)
        print("FAIL: " + message, flush=True)
    return condition


def run(name, test, *arguments):
    """Runs test(*arguments) and leaves with its outcome as exit status."""
    # A SIGTERM (a harness giving up on the test) still ends every process
    # the test started.
    owndesktop.end_on_sigterm()
    try:
        test(*arguments)
    except Failed as failure:
        check(False, str(failure))
    if failures:
        print(f"{name}: {len(failures)} checks failed")
        sys.exit(1)
    print(f"{name}: every check passed")
    sys.exit(0)


# Every deadline of these tests is stretched on a slow machine.
SCALE = owndesktop.SCALE


def wait_for(what, condition, timeout):
    """Returns condition()'s first true value; fails after timeout seconds
    (times SCALE)."""
    timeout *= SCALE
    deadline = time.monotonic() + timeout
    delay = 0.02
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failed(f"waited {timeout:g} s for {what}")
        time.sleep(delay)
        delay = min(delay * 2, 0.25)


def wait_for_window(what, find, condition, timeout, seen_by):
    """Waits until find() gives a window that meets the condition; the
    failure tells what seen_by (the compositor) last saw."""
    last = [None]

    def found():
        last[0] = find()
        return last[0] if last[0] and condition(last[0]) else None

    try:
        return wait_for(what, found, timeout)
    except Failed as failure:
        raise Failed(f"{failure}; {seen_by} last saw {last[0]}") from None


def descendants(pid):
    """The pids below pid in the process tree, parents before children."""
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                # The command name may hold blanks and brackets: the parent
                # pid is the second field after its closing bracket.
                parent = int(stat.read().rsplit(")", 1)[1].split()[1])
        except (OSError, IndexError, ValueError):
            continue
        children.setdefault(parent, []).append(int(entry))
    found, queue = [], [pid]
    while queue:
        for child in children.get(queue.pop(0), []):
            found.append(child)
            queue.append(child)
    return found


class Session:
    """A temporary home with its own runtime dir, and the processes started
    in it. Use as a context manager: leaving it ends every process."""

    def __init__(self, prefix):
        libc = ctypes.CDLL(None, use_errno=True)
        libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
        self.dir = tempfile.mkdtemp(prefix=prefix)
        self.home = os.path.join(self.dir, "home")
        self.runtime = os.path.join(self.dir, "run")
        os.makedirs(self.home)
        os.makedirs(self.runtime, mode=0o700)
        self.processes = []
        self.cleanups = []
        # Everything started from here on, dbus-activated services too,
        # lives in this home: nothing reads or writes the user's own.
        self.env = {
            key: value
            for key, value in os.environ.items()
            if not key.startswith(("QT_", "DBUS_", "XDG_", "WAYLAND_", "GDK_", "GTK_"))
            and key not in ("DISPLAY", "XAUTHORITY", "DESKTOP_SESSION", "SESSION_MANAGER")
        }
        self.env.update(
            HOME=self.home,
            XDG_RUNTIME_DIR=self.runtime,
            XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
            XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
            XDG_CACHE_HOME=os.path.join(self.home, ".cache"),
            NO_AT_BRIDGE="1",
        )

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.end_all()
        return False

    def start(self, command, env=None, **kwargs):
        process = subprocess.Popen(command, env=env or self.env, **kwargs)
        self.processes.append(process)
        return process

    def path(self, *parts):
        return os.path.join(self.dir, *parts)

    def on_end(self, cleanup):
        """Has cleanup() called once every process has ended."""
        self.cleanups.append(cleanup)

    def start_buses(self):
        """A private session bus and an empty system bus, whose addresses go
        into the session's environment."""
        socket = os.path.join(self.runtime, "system_bus_socket")
        config = self.path("system-bus.conf")
        with open(config, "w") as out:
            out.write(SYSTEM_BUS_CONFIG.format(socket=socket))
        try:
            self.env["DBUS_SYSTEM_BUS_ADDRESS"] = owndesktop.start_system_bus(self.starter(),
                                                                              config)
            self.env["DBUS_SESSION_BUS_ADDRESS"] = owndesktop.start_session_bus(self.starter())
        except owndesktop.StartError as e:
            raise Failed("the private buses did not start: %s" % e)

    def start_display(self, screen):
        """An X display of the session's own; returns its name."""
        try:
            return owndesktop.start_display(self.starter(), screen=screen)
        except owndesktop.StartError as e:
            raise Failed(str(e))

    def starter(self):
        """start() as the display and bus starters take it."""
        return lambda argv, pass_fds: self.start(argv, pass_fds=pass_fds,
                                                 stdout=subprocess.DEVNULL,
                                                 stderr=subprocess.DEVNULL)

    def end(self, process, timeout=10):
        """Ends one process by its pid: TERM, then KILL past the timeout."""
        if process.poll() is None:
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(timeout * SCALE)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()

    def end_all(self):
        for process in reversed(self.processes):
            self.end(process)
        # What the buses and the compositor started, by pid.
        for sig in (signal.SIGTERM, signal.SIGKILL):
            left = descendants(os.getpid())
            for pid in left:
                try:
                    os.kill(pid, sig)
                except ProcessLookupError:
                    pass
            deadline = time.monotonic() + 5
            while left and time.monotonic() < deadline:
                try:
                    while os.waitpid(-1, os.WNOHANG)[0] > 0:
                        pass
                except ChildProcessError:
                    pass
                left = [p for p in left if os.path.exists(f"/proc/{p}")
                        and not _zombie(p)]
                if left:
                    time.sleep(0.05)
            if not left:
                break
        for cleanup in self.cleanups:
            cleanup()
        subprocess.run(["rm", "-rf", self.dir], check=False)


def _zombie(pid):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] == "Z"
    except OSError:
        return True
