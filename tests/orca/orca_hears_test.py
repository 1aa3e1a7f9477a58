#!/usr/bin/env python3
"""Runs the journeys of the table with the real Orca and fails on any check
that does not hold, printing the whole transcript of each failing journey.

    tests/orca/orca_hears_test.py PROGRAM [--all] [--only NAME] [--shard K/N]

One Orca session serves the journeys; the program is started afresh for
each. Should Orca itself end, a new session takes the journeys that are
left. --all prints every journey's transcript, failing or not. --shard K/N
runs the K-th of N shares of the table (journeys K, K+N, K+2N... counting
from 1), so that N runs on desktops of their own cover it side by side.
"""
import argparse
import os
import sys
import time

# No __pycache__ in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop import DesktopError, end_on_sigterm  # noqa: E402
from journeys import JOURNEYS  # noqa: E402
from runner import print_result, run_journey  # noqa: E402
from session import OrcaSession  # noqa: E402


def run_all(program, journeys, show_all):
    failed = []
    retried = set()
    left = list(journeys)
    while left:
        with OrcaSession() as session:
            if session.desktop.keep:
                print("logs in %s" % session.base)
            while left and session.desktop.alive():
                journey = left.pop(0)
                started = time.monotonic()
                result = run_journey(session, program, journey)
                took = time.monotonic() - started
                status = "ok  " if result.passed else "FAIL"
                print("%s %s (%.1f s)" % (status, journey.name, took), flush=True)
                if not session.desktop.alive() and journey.name not in retried:
                    print("     Orca ended during this journey; it runs again in a new session")
                    retried.add(journey.name)
                    left.insert(0, journey)
                    continue
                if not result.passed:
                    failed.append(journey.name)
                if show_all or not result.passed:
                    print_result(result)
                    print(flush=True)
    return failed


def shard_of(journeys, shard):
    """The journeys of shard "K/N": every N-th, from the K-th on."""
    k, n = (int(part) for part in shard.split("/"))
    if not 1 <= k <= n:
        raise ValueError("shard %s: K must be from 1 to N" % shard)
    return journeys[k - 1::n]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--all", action="store_true", help="print every transcript")
    parser.add_argument("--only", action="append", default=[],
                        help="only the journeys whose name holds this")
    parser.add_argument("--shard", metavar="K/N", help="only the K-th of N shares of the table")
    args = parser.parse_args()
    end_on_sigterm()
    journeys = [j for j in JOURNEYS
                if not args.only or any(n.lower() in j.name.lower() for n in args.only)]
    if args.shard:
        try:
            journeys = shard_of(journeys, args.shard)
        except ValueError as e:
            parser.error(str(e))
        print("shard %s of the table: %s" % (args.shard, "; ".join(j.name for j in journeys)))
    if not journeys:
        print("no journey to run")
        return 2
    try:
        failed = run_all(os.path.abspath(args.program), journeys, args.all)
    except DesktopError as e:
        print("could not set up the desktop for Orca: %s" % e)
        return 2
    if failed:
        print("%d of %d journeys failed:" % (len(failed), len(journeys)))
        for name in failed:
            print("  " + name)
        return 1
    print("Orca heard all %d journeys as expected" % len(journeys))
    return 0


if __name__ == "__main__":
    sys.exit(main())
