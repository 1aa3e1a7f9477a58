"""One Orca session on a private desktop, serving one program after another.

The program is started, Orca speaks its window, keys go to the focused
window through xdotool, and after each key the session waits until Orca has
seen the key and then written nothing for a quiet period, so that what it
spoke in between belongs to that key. Orca's start-up is paid once; the
program is restarted for every journey.
"""
import os
import re
import subprocess
import time
from dataclasses import dataclass, field

from desktop import Desktop, DesktopError

# Seconds of quiet from Orca between the keys of one step.
BETWEEN_KEYS = 0.15


@dataclass
class Step:
    key: str
    spoken: list = field(default_factory=list)
    notes: list = field(default_factory=list)


# A left click on the bare screen, away from every window of the program.
CLICK_OUTSIDE = "click-outside"


def xdotool_words(key):
    if key == CLICK_OUTSIDE:
        return ["mousemove", "2", "2", "click", "1"]
    return ["key", key]


def expand(keys):
    """'Tab Down*3 alt+r' -> ['Tab', 'Down', 'Down', 'Down', 'alt+r']."""
    out = []
    for word in keys.split():
        name, _, times = word.partition("*")
        out += [name] * (int(times) if times else 1)
    return out


class OrcaSession:
    def __init__(self, keep=None, quiet=None, timeout_scale=None):
        keep = os.environ.get("TINTORA_ORCA_KEEP") == "1" if keep is None else keep
        quiet = float(os.environ.get("TINTORA_ORCA_QUIET", 0.5)) if quiet is None else quiet
        told = os.environ.get("TINTORA_ORCA_TIMEOUT_SCALE")
        scale = float(told) if told and timeout_scale is None else timeout_scale
        self.desktop = Desktop(keep=keep, quiet=quiet, timeout_scale=scale)
        self.program = None
        self.output_from = 0

    def __enter__(self):
        self.desktop.__enter__()
        return self

    def __exit__(self, *exc):
        # The desktop ends the program with everything else.
        self.program = None
        return self.desktop.__exit__(*exc)

    @property
    def speech(self):
        return self.desktop.speech

    @property
    def base(self):
        return self.desktop.base

    def start_program(self, argv, environment=None, seconds=60):
        """Starts the program, with the desktop's environment changed by
        `environment` (None takes a variable away), and waits until Orca
        has spoken its window."""
        self.end_program()
        self.desktop.settle()
        first = len(self.speech.utterances)
        env = dict(self.desktop.env, QT_QPA_PLATFORM="xcb")
        for name, value in (environment or {}).items():
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value
        log = self.desktop.path("program.log")
        self.output_from = os.path.getsize(log) if os.path.exists(log) else 0
        self.program = self.desktop.spawn("program", list(argv), env=env)
        return self._heard(Step("(start)"), first, lambda u: True, seconds,
                           "Orca to speak the window")

    def end_program(self):
        if self.program is None:
            return
        if self.program_running():
            # Orca takes a window that appears right after a key it consumed
            # itself (where am I, say) for a side effect of a key grab and
            # says nothing of it; a lone Shift, which it does not consume,
            # leaves it as a user's launcher would.
            self.press("Shift_L")
        self.desktop.end(self.program)
        self.program = None

    def program_output(self):
        """What the program wrote on its standard output and error this run."""
        with open(self.desktop.path("program.log"), errors="replace") as f:
            f.seek(self.output_from)
            return f.read()

    def program_running(self):
        return self.program is not None and self.program.poll() is None

    def press(self, keys, seen_within=3):
        """Presses keys ('Tab', or 'Down*3 Tab' as one step) and returns what
        Orca spoke until it fell quiet."""
        step = Step(keys)
        if not self.program_running():
            step.notes.append("the program is not running")
            return step
        first = len(self.speech.utterances)
        pressed = expand(keys)
        for index, key in enumerate(pressed):
            before = self.speech.key_events
            subprocess.run(["xdotool"] + xdotool_words(key), env=self.desktop.env, check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           timeout=10 * self.desktop.scale)
            # The program passes every key on to Orca, which logs it: that
            # shows the key arrived. A click is not logged.
            waits = 0 if key == CLICK_OUTSIDE else seen_within
            end = time.monotonic() + waits * self.desktop.scale
            while self.speech.key_events == before and time.monotonic() < end:
                self.speech.poll()
                time.sleep(0.02)
            if self.speech.key_events == before and key != CLICK_OUTSIDE:
                step.notes.append("Orca heard of no key event for %s" % key)
            # Within a step, each key waits only until Orca is idle again.
            last = index == len(pressed) - 1
            if not self.desktop.settle(quiet=None if last else BETWEEN_KEYS):
                step.notes.append("speech did not settle after %s" % key)
        step.spoken = self.speech.utterances[first:]
        self._note_program_end(step)
        return step

    def type_fast(self, keys, gap_ms, until, seconds=30):
        """Types keys gap_ms apart, as one xdotool run that waits for nobody,
        then waits until Orca has spoken `until` and fallen quiet."""
        step = Step("%s (%d ms apart)" % (keys, gap_ms))
        if not self.program_running():
            step.notes.append("the program is not running")
            return step
        first = len(self.speech.utterances)
        subprocess.run(["xdotool", "key", "--delay", str(gap_ms)] + expand(keys),
                       env=self.desktop.env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=(10 + len(expand(keys)) * gap_ms / 1000) * self.desktop.scale)
        pattern = re.compile(until, re.I)
        return self._heard(step, first, lambda u: pattern.search(" ".join(u.split())), seconds,
                           "Orca to say %r" % until)

    def _heard(self, step, first, matches, seconds, what):
        """Waits for an utterance from `first` on that matches, then for
        quiet; the step gets all that was spoken from `first` on."""
        try:
            self.desktop.wait_for_speech(matches, seconds, what,
                                         give_up=lambda: not self.program_running(),
                                         since=first)
        except DesktopError as e:
            step.notes.append(str(e))
        if not self.desktop.settle():
            step.notes.append("speech did not settle")
        step.spoken = self.speech.utterances[first:]
        self._note_program_end(step)
        return step

    def _note_program_end(self, step):
        if self.program is not None and self.program.poll() is not None:
            step.notes.append("the program ended (exit status %d)" % self.program.returncode)
