"""Facts of the project that tests written in Python need, read from where
the build takes them: the version from the top CMakeLists.txt."""
import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def version():
    """The project's version, as project() in CMakeLists.txt sets it."""
    with open(os.path.join(ROOT, "CMakeLists.txt")) as f:
        found = re.search(r"^project\(\s*tintora\s+VERSION\s+([0-9.]+)", f.read(), re.M)
    if not found:
        raise RuntimeError("no project version in CMakeLists.txt")
    return found.group(1)


def main_window_title():
    return "Tintora V " + version()
