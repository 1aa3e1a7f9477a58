"""Starts Orca as /usr/bin/orca does, with its debug log written line by line.

Run with the system's Python (Orca's modules live there):
    /usr/bin/python3 orca_launch.py DEBUG_LOG PREFS_DIR

/usr/bin/orca opens its --debug-file block-buffered, so the utterances it
logs reach the file only in chunks or when Orca ends; this opens the same
log line-buffered and otherwise starts Orca as its own launcher does, with
its default settings in PREFS_DIR. It also leaves out the launcher's check
for other Orcas of the same user (a pgrep by name), which would refuse to
start, or with --replace kill, any other screen reader on this machine.
"""
import sys

from orca import debug


def main():
    log, prefs = sys.argv[1], sys.argv[2]
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(log, "w", buffering=1, encoding="utf-8")

    from orca import orca

    manager = orca.getSettingsManager()
    manager.activate(prefs, {})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())
