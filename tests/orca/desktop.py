"""A private desktop with Orca listening: X display, session bus,
accessibility bus, speech-dispatcher with espeak-ng into a null ALSA device,
and Orca with its default settings.

The display and the buses are started as every test's are
(tests/support/owndesktop.py): each process in a session of its own,
ended by its pid, and what they start themselves (the accessibility bus
and its registry, the espeak-ng module) found by that session id and ended
by pid too. All state lives in one temporary folder: HOME, the XDG
folders, the sockets, Orca's settings and every log.
"""
import os
import socket
import sys
import time

from speechlog import SpeechLog

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))

from owndesktop import OwnDesktop, StartError, end_on_sigterm, wait_until  # noqa: E402,F401

# Orca and pyatspi belong to the system's Python, whatever python3 runs this.
SYSTEM_PYTHON = "/usr/bin/python3"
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

# What a desktop that could not be set up raises.
DesktopError = StartError


class Desktop(OwnDesktop):
    """Use as a context manager; start() raises DesktopError with the reason."""

    def __init__(self, keep=False, quiet=0.5, timeout_scale=None):
        """timeout_scale stretches the deadlines and the quiet periods; by
        default the deadlines are stretched as every test's are, and the
        quiet periods are left as they are."""
        super().__init__(prefix="tintora-orca-", keep=keep, scale=timeout_scale)
        self.quiet = quiet
        self.quiet_scale = 1.0 if timeout_scale is None else timeout_scale
        self.speech = None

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
        self.start_display()
        self.start_session_bus()
        self.start_accessibility_bus()
        self._start_speech_dispatcher()
        self._start_orca()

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

        wait_until("speech-dispatcher", listening, 30 * self.scale)

    def _start_orca(self):
        log = self.path("orca-debug.log")
        self.orca = self.spawn("orca", [SYSTEM_PYTHON, os.path.join(HERE, "orca_launch.py"), log,
                                        self.path("data", "orca")])
        wait_until("Orca's debug log", lambda: os.path.exists(log), 30 * self.scale)
        self.speech = SpeechLog(log)
        self.wait_for_speech(lambda u: "Screen reader on" in u, 90, "Orca to start")
        self.settle()

    # Speech.

    def alive(self):
        return self.orca.poll() is None

    def wait_for_speech(self, matches, seconds, what, give_up=lambda: False, since=None):
        """Waits for an utterance that matches (among those from `since` on,
        else from now on); returns it."""
        end = time.monotonic() + seconds * self.scale
        seen = len(self.speech.utterances) if since is None else since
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
            if time.monotonic() - self.speech.last_growth >= quiet * self.quiet_scale:
                return True
            time.sleep(0.03)
        return False
