"""What a journey expects to hear after one key, and the steps of a journey.

Patterns are regular expressions, matched without regard to case against
what Orca spoke after the key, with runs of blanks made one blank. Heard
looks for every pattern in the whole of the key's speech, or, with
together=True, for one utterance holding them all.
"""
import re
from dataclasses import dataclass, field


def _normal(text):
    return " ".join(text.split())


def _found(pattern, text):
    return re.search(pattern, _normal(text), re.I) is not None


class Heard:
    def __init__(self, *patterns, together=False, what=None):
        self.patterns = patterns
        self.together = together
        self.what = what

    def describe(self):
        how = "in one utterance " if self.together else ""
        return self.what or "heard %s%s" % (how, " and ".join(repr(p) for p in self.patterns))

    def holds(self, spoken, program_running):
        texts = spoken if self.together else [" ".join(spoken)]
        return any(all(_found(p, t) for p in self.patterns) for t in texts)


class HeardOnce:
    """One utterance, and no more, matches the pattern."""

    def __init__(self, pattern, what=None):
        self.pattern = pattern
        self.what = what

    def describe(self):
        return self.what or "heard %r exactly once" % self.pattern

    def holds(self, spoken, program_running):
        return sum(1 for t in spoken if _found(self.pattern, t)) == 1


class NotHeard:
    def __init__(self, *patterns, what=None):
        self.patterns = patterns
        self.what = what

    def describe(self):
        return self.what or "not heard %s" % " nor ".join(repr(p) for p in self.patterns)

    def holds(self, spoken, program_running):
        text = " ".join(spoken)
        return not any(_found(p, text) for p in self.patterns)


class Ended:
    def describe(self):
        return "the program ended"

    def holds(self, spoken, program_running):
        return not program_running


@dataclass
class Press:
    """One key, and what must (not) be heard after it."""
    key: str
    checks: tuple = ()

    def __init__(self, key, *checks):
        self.key = key
        self.checks = checks


@dataclass
class Seek:
    """Presses a key until its speech matches `until` (at most `limit` times);
    the checks apply to the press that matched. A journey stops where a
    seek fails."""
    key: str
    until: str
    limit: int
    checks: tuple = ()

    def __init__(self, key, until, limit, *checks):
        self.key, self.until, self.limit, self.checks = key, until, limit, checks

    def matched(self, spoken):
        return _found(self.until, " ".join(spoken))


@dataclass
class Burst:
    """Keys typed at a fixed pace without waiting for Orca, as a fast typist
    does; then waits (with a deadline) until Orca speaks `until`. The checks
    apply to all that was spoken from the first key on."""
    keys: str
    gap_ms: int
    until: str
    checks: tuple = ()

    def __init__(self, keys, gap_ms, until, *checks):
        self.keys, self.gap_ms, self.until, self.checks = keys, gap_ms, until, checks


@dataclass
class Journey:
    name: str
    # Checks on what Orca speaks when the window first appears.
    start: tuple
    # Key strings ("Tab Down*3", unchecked), Press and Seek.
    steps: list = field(default_factory=list)
    # The program's environment beyond the desktop's: a variable set to
    # None is taken away (the desktop's LC_ALL=C.UTF-8 for a language).
    environment: dict = field(default_factory=dict)
