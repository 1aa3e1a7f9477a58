"""A private desktop with Orca listening: X display, session bus,
accessibility bus, speech-dispatcher with espeak-ng into a null ALSA device,
and Orca with its default settings.

Every process is started here, in a session of its own, and ended here by
its pid; the processes they start themselves (the accessibility bus and its
registry, the espeak-ng module) are found by that session id and ended by
pid too. All state lives in one temporary folder: HOME, the XDG folders,
the sockets, Orca's settings and every log.
"""
import ctypes
import os
import select
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

from speechlog import SpeechLog

HERE = os.path.dirname(os.path.abspath(__file__))
# Orca and pyatspi belong to the system's Python, whatever python3 runs this.
SYSTEM_PYTHON = "/usr/bin/python3"
AT_SPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
PASSED_ON = ("PATH", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS")

SPEECHD_CONF = """\
LogLevel 1
LogDir "{logs}"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "en"
SymbolsPreproc "char"
SymbolsPreprocFile "gender-neutral.dic"
SymbolsPreprocFile "font-variants.dic"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "emojis.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
"""


class DesktopError(Exception):
    pass


def _die_with_parent():
    # Runs in the child before exec: if this harness is killed outright, the
    # kernel asks its children to end too. SIGTERM, not SIGKILL, so that the
    # accessibility bus launcher still ends the bus it started.
    libc = ctypes.CDLL("libc.so.6", use_errno=True)
    libc.prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def end_on_sigterm():
    """Lets a SIGTERM (a CTest timeout, say) unwind through the cleanup."""
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))


def _read_line(fd, seconds, what):
    """The first line written to a pipe, within a deadline."""
    end = time.monotonic() + seconds
    data = b""
    while b"\n" not in data:
        left = end - time.monotonic()
        if left <= 0:
            raise DesktopError("no answer from " + what)
        ready, _, _ = select.select([fd], [], [], left)
        if ready:
            chunk = os.read(fd, 4096)
            if not chunk:
                raise DesktopError(what + " ended before it answered")
            data += chunk
    os.close(fd)
    return data.split(b"\n")[0].decode().strip()


def _wait_until(condition, seconds, what, step=0.05):
    end = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > end:
            raise DesktopError("timed out waiting for " + what)
        time.sleep(step)


def _session_members(sessions):
    """Pids of every process in the given sessions (by /proc)."""
    pids = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        # After the name: state, ppid, pgrp, session.
        if int(fields[3]) in sessions and int(entry) != os.getpid():
            pids.append(int(entry))
    return pids


class Desktop:
    """Use as a context manager; start() raises DesktopError with the reason."""

    def __init__(self, keep=False, quiet=0.5, timeout_scale=1.0):
        self.keep = keep
        self.quiet = quiet
        self.scale = timeout_scale
        self.base = tempfile.mkdtemp(prefix="tintora-orca-")
        self.children = []
        self.sessions = set()
        self.env = {}
        self.speech = None

    # Start and stop.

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

    def path(self, *parts):
        return os.path.join(self.base, *parts)

    def spawn(self, name, argv, env=None, pass_fds=()):
        log = open(self.path(name + ".log"), "ab")
        process = subprocess.Popen(
            argv, env=env or self.env, stdin=subprocess.DEVNULL, stdout=log,
            stderr=subprocess.STDOUT, pass_fds=pass_fds, start_new_session=True,
            preexec_fn=_die_with_parent, cwd=self.base)
        log.close()
        self.children.append(process)
        self.sessions.add(process.pid)
        return process

    def end(self, process, seconds=1):
        """Ends one child and whatever it started in its session, by pid; what
        lingers past the grace period is killed."""
        if process.poll() is None:
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(seconds * self.scale)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self._end_pids(_session_members({process.pid}))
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

    def stop(self):
        for process in reversed(list(self.children)):
            self.end(process)
        self._end_pids(_session_members(self.sessions))
        if not self.keep:
            shutil.rmtree(self.base, ignore_errors=True)

    def start(self):
        for folder in ("home", "config", "data", "cache", "run", "speechd"):
            os.makedirs(self.path(folder), mode=0o700)
        self.env = {name: os.environ[name] for name in PASSED_ON if name in os.environ}
        self.env.update({
            "HOME": self.path("home"),
            "XDG_CONFIG_HOME": self.path("config"),
            "XDG_DATA_HOME": self.path("data"),
            "XDG_CACHE_HOME": self.path("cache"),
            "XDG_RUNTIME_DIR": self.path("run"),
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
            # Settings stay in memory: nothing is written to a dconf database.
            "GSETTINGS_BACKEND": "memory",
        })
        self._start_display()
        self._start_session_bus()
        self._start_accessibility_bus()
        self._start_speech_dispatcher()
        self._start_orca()

    def _start_display(self):
        read_end, write_end = os.pipe()
        self.spawn("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                            "1280x1024x24", "-nolisten", "tcp"], pass_fds=(write_end,))
        os.close(write_end)
        self.env["DISPLAY"] = ":" + _read_line(read_end, 30 * self.scale, "Xvfb")

    def _start_session_bus(self):
        read_end, write_end = os.pipe()
        self.spawn("dbus", ["dbus-daemon", "--session", "--nofork",
                            "--print-address=%d" % write_end], pass_fds=(write_end,))
        os.close(write_end)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = _read_line(read_end, 30 * self.scale,
                                                          "dbus-daemon")

    def _bus_has(self, name):
        answer = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/",
             "org.freedesktop.DBus.NameHasOwner", "string:" + name],
            env=self.env, capture_output=True, text=True)
        return "boolean true" in answer.stdout

    def _start_accessibility_bus(self):
        self.spawn("at-spi", [AT_SPI_BUS_LAUNCHER, "--launch-immediately"])
        # Asked before the launcher owns its name, the session bus would
        # start a second launcher of its own.
        _wait_until(lambda: self._bus_has("org.a11y.Bus"), 30 * self.scale,
                    "the accessibility bus")

    def _start_speech_dispatcher(self):
        conf = self.path("speechd")
        with open(os.path.join(conf, "speechd.conf"), "w") as f:
            f.write(SPEECHD_CONF.format(logs=self.base))
        os.symlink("/etc/speech-dispatcher/modules", os.path.join(conf, "modules"))
        sock = self.path("run", "speechd.sock")
        self.spawn("speech-dispatcher", [
            "speech-dispatcher", "--run-single", "--timeout", "0",
            "--communication-method", "unix_socket", "--socket-path", sock,
            "--config-dir", conf, "--log-dir", self.base,
            "--pid-file", self.path("run", "speechd.pid")])
        self.env["SPEECHD_ADDRESS"] = "unix_socket:" + sock

        def listening():
            with socket.socket(socket.AF_UNIX) as s:
                try:
                    s.connect(sock)
                    return True
                except OSError:
                    return False

        _wait_until(listening, 30 * self.scale, "speech-dispatcher")

    def _start_orca(self):
        log = self.path("orca-debug.log")
        self.orca = self.spawn("orca", [SYSTEM_PYTHON, os.path.join(HERE, "orca_launch.py"), log,
                                        self.path("data", "orca")])
        _wait_until(lambda: os.path.exists(log), 30 * self.scale, "Orca's debug log")
        self.speech = SpeechLog(log)
        self.wait_for_speech(lambda u: "Screen reader on" in u, 90, "Orca to start")
        self.settle()

    # Speech.

    def alive(self):
        return self.orca.poll() is None

    def wait_for_speech(self, matches, seconds, what, give_up=lambda: False):
        """Waits for an utterance that matches; returns it."""
        end = time.monotonic() + seconds * self.scale
        seen = len(self.speech.utterances)
        while time.monotonic() < end and not give_up():
            self.speech.poll()
            for utterance in self.speech.utterances[seen:]:
                if matches(utterance):
                    return utterance
            seen = len(self.speech.utterances)
            if not self.alive():
                raise DesktopError("Orca ended while waiting for %s (see %s)"
                                   % (what, self.path("orca.log")))
            time.sleep(0.05)
        raise DesktopError("gave up waiting for " + what)

    def settle(self, seconds=10, quiet=None):
        """Waits until Orca has written nothing for the quiet period."""
        quiet = self.quiet if quiet is None else quiet
        end = time.monotonic() + seconds * self.scale
        while time.monotonic() < end:
            self.speech.poll()
            if time.monotonic() - self.speech.last_growth >= quiet * self.scale:
                return True
            time.sleep(0.03)
        return False
