"""Runs a journey in an Orca session and tells what was heard and what failed."""
from dataclasses import dataclass, field

from checks import Burst, Press, Seek


@dataclass
class Outcome:
    step: int
    description: str
    passed: bool


@dataclass
class JourneyResult:
    steps: list = field(default_factory=list)
    checks: list = field(default_factory=list)
    output: str = ""

    @property
    def passed(self):
        return all(c.passed for c in self.checks)


def _check(result, checks, session):
    index = len(result.steps) - 1
    spoken = result.steps[-1].spoken
    for check in checks:
        result.checks.append(Outcome(index, check.describe(),
                                     check.holds(spoken, session.program_running())))


def run_journey(session, program, journey):
    result = JourneyResult()
    result.steps.append(session.start_program([program], journey.environment))
    _check(result, journey.start, session)
    for step in journey.steps:
        if isinstance(step, str):
            result.steps.append(session.press(step))
        elif isinstance(step, Burst):
            result.steps.append(session.type_fast(step.keys, step.gap_ms, step.until))
            _check(result, step.checks, session)
        elif isinstance(step, Press):
            result.steps.append(session.press(step.key))
            _check(result, step.checks, session)
        elif isinstance(step, Seek):
            for _ in range(step.limit):
                result.steps.append(session.press(step.key))
                if step.matched(result.steps[-1].spoken) or not session.program_running():
                    break
            if not step.matched(result.steps[-1].spoken):
                result.checks.append(Outcome(
                    len(result.steps) - 1, "%s reaches %r within %d presses"
                    % (step.key, step.until, step.limit), False))
                break
            _check(result, step.checks, session)
    session.end_program()
    result.output = session.program_output()
    return result


def print_output(output):
    """The program's own output, each run of equal lines once with its count."""
    runs = []
    for line in output.strip().splitlines():
        if runs and runs[-1][0] == line:
            runs[-1][1] += 1
        else:
            runs.append([line, 1])
    if runs:
        print("the program wrote:")
    for line, count in runs:
        print("    %s%s" % (line, " (%d times)" % count if count > 1 else ""))


def print_result(result):
    print_steps(result.steps, result.checks)
    print_output(result.output)


def print_steps(steps, checks=()):
    for index, step in enumerate(steps):
        print("%s:" % step.key)
        for utterance in step.spoken:
            print("    \"%s\"" % utterance.replace("\n", "\n     "))
        if not step.spoken:
            print("    (nothing)")
        for note in step.notes:
            print("    [%s]" % note)
        for check in checks:
            if check.step == index:
                print("  %s %s" % ("ok  " if check.passed else "FAIL", check.description))
