#!/usr/bin/env python3
"""Start-up to first paint: the program against a window of the same widgets
and no logic (tintora_startup_reference), without a session bus and with
the accessibility bus on and Qt's bridge to it active, as on a GNOME
desktop. Each is started RUNS times, the two taking turns, on an X display
of their own; the median of each is reported with the median ratio of
the starts taken in turn.

    bench/startup.py PROGRAM BENCH_BUILD [--runs N]

PROGRAM is the installed program (make bench installs it into a folder of
its build: a program in the build tree has a run path that sends the
dynamic loader through folders no installed one has); BENCH_BUILD is the
bench/ folder of the build, with tintora_startup_reference and
libtintora_firstpaint.so. The latter is preloaded into both: it reports
the first paint of a window with the peak resident memory and the
processor time used until then, and ends the process. Time is from the
start of the process to that report, measured from outside; on a machine
busy with other work the processor time varies less.
"""
import argparse
import os
import statistics
import subprocess
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "support"))

from owndesktop import OwnDesktop, StartError, end_on_sigterm, read_first_line  # noqa: E402

SECONDS = 60


def start_once(files, which, env):
    """Seconds to the first paint, the peak resident kB and the processor
    milliseconds then."""
    program, bench = files
    binary = program if which == "program" else os.path.join(bench, "tintora_startup_reference")
    env = dict(env, LD_PRELOAD=os.path.join(bench, "libtintora_firstpaint.so"))
    read_end, write_end = os.pipe()
    started = time.monotonic()
    process = subprocess.Popen([binary], env=env, stdout=write_end,
                               stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL)
    os.close(write_end)
    try:
        line = read_first_line(read_end, SECONDS, which)
        took = time.monotonic() - started
    finally:
        try:
            process.wait(SECONDS)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    word, kb, cpu = line.split()
    if word != "painted":
        raise StartError("the %s said %r" % (which, line))
    return took, int(kb), float(cpu) / 1000


def measure(files, env, runs):
    times = {"program": [], "reference": []}
    memory = {"program": [], "reference": []}
    cpu = {"program": [], "reference": []}
    # One start of each first, not counted: the files are in the cache after.
    for which in times:
        start_once(files, which, env)
    for _ in range(runs):
        for which in times:
            took, kb, used = start_once(files, which, env)
            times[which].append(took)
            memory[which].append(kb)
            cpu[which].append(used)
    return times, memory, cpu


def report(label, times, memory, cpu):
    """Medians, and the median ratio of the starts taken in turn, which a
    machine busy with other work disturbs less than the ratio of medians."""
    for what, values, unit, scale in (("time to first paint", times, "ms", 1000),
                                      ("processor time", cpu, "ms", 1000),
                                      ("peak memory", memory, "kB", 1)):
        ratio = statistics.median(p / r for p, r in zip(values["program"], values["reference"]))
        print("%-42s program %7.1f %s  reference %7.1f %s  x%.3f" % (
            "%s, %s:" % (label, what), scale * statistics.median(values["program"]), unit,
            scale * statistics.median(values["reference"]), unit, ratio))


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("bench_build")
    parser.add_argument("--runs", type=int, default=31)
    args = parser.parse_args()
    end_on_sigterm()
    files = (os.path.abspath(args.program), os.path.abspath(args.bench_build))
    try:
        with OwnDesktop(prefix="tintora-bench-") as desktop:
            desktop.env = {name: os.environ[name] for name in ("PATH", "HOME")
                           if name in os.environ}
            desktop.env.update(LC_ALL="C.UTF-8", QT_QPA_PLATFORM="xcb",
                               XDG_RUNTIME_DIR=desktop.path())
            desktop.start_display()
            report("no session bus", *measure(files, dict(desktop.env), args.runs))
            desktop.start_session_bus()
            desktop.start_accessibility_bus()
            # As on a desktop whose accessibility is on: Qt's bridge connects.
            on = dict(desktop.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
            report("accessibility bus on", *measure(files, on, args.runs))
    except StartError as e:
        print("the start-up bench could not run: %s" % e, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main())
