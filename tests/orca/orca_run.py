#!/usr/bin/env python3
"""Prints what Orca speaks, key by key, while keys are pressed in the program.

    tests/orca/orca_run.py --program build/ui/tintora --keys "Tab Down*3 alt+r"
    tests/orca/orca_run.py --program build/ui/tintora --journey "result by Enter"
    tests/orca/orca_run.py --list

Keys are xdotool key names separated by blanks (Tab, shift+Tab, Down,
Return, space, alt+r, shift+F10, Menu, KP_Enter...); KEY*N presses it N
times. Each --keys and each --journey starts the program afresh in the same
Orca session. A journey from the table also prints its checks. --keep
leaves the temporary folder (Orca's full debug log, orca-debug.log, and the
other logs) for reading.
"""
import argparse
import os
import sys

# No __pycache__ in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop import DesktopError, end_on_sigterm  # noqa: E402
from journeys import JOURNEYS  # noqa: E402
from runner import print_output, print_result, print_steps, run_journey  # noqa: E402
from session import OrcaSession, expand  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", default="build/ui/tintora")
    parser.add_argument("--keys", action="append", default=[],
                        help="keys to press after the window is spoken")
    parser.add_argument("--journey", action="append", default=[],
                        help="a journey of the table, by (part of) its name")
    parser.add_argument("--list", action="store_true", help="list the journeys")
    parser.add_argument("--keep", action="store_true",
                        help="keep the temporary folder with Orca's debug log")
    parser.add_argument("--quiet", type=float,
                        help="seconds without output from Orca that end a key (0.5)")
    args = parser.parse_args()
    end_on_sigterm()

    if args.list:
        for journey in JOURNEYS:
            print(journey.name)
        return 0
    chosen = []
    for name in args.journey:
        found = [j for j in JOURNEYS if name.lower() in j.name.lower()]
        if not found:
            parser.error("no journey named like %r (see --list)" % name)
        chosen += found
    if not args.keys and not chosen:
        parser.error("give --keys or --journey")
    program = os.path.abspath(args.program)
    if not os.access(program, os.X_OK):
        parser.error("no program at %s (build it first: make test)" % program)

    failed = 0
    try:
        with OrcaSession(keep=args.keep, quiet=args.quiet) as session:
            if args.keep:
                print("logs in %s" % session.base)
            for keys in args.keys:
                print("== keys: %s" % keys)
                steps = [session.start_program([program])]
                steps += [session.press(key) for key in expand(keys)]
                session.end_program()
                print_steps(steps)
                print_output(session.program_output())
            for journey in chosen:
                print("== journey: %s" % journey.name)
                result = run_journey(session, program, journey)
                print_result(result)
                failed += not result.passed
    except DesktopError as e:
        print("could not set up the desktop: %s" % e, file=sys.stderr)
        return 2
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
