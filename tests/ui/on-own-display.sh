#!/usr/bin/env bash
# Runs a command with an X display of its own, for tests whose desktop
# theme reads its settings only with a display (GTK's). Xvfb chooses a free
# display number itself, so tests run side by side; it is ended by its id.
# Usage: on-own-display.sh COMMAND [ARGUMENTS...]
set -euo pipefail
folder=$(mktemp -d)
mkfifo "$folder/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" 2>"$folder/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$folder"' EXIT
if ! read -r -t 60 number <"$folder/display"; then
    echo "Xvfb did not start:" >&2
    cat "$folder/xvfb.log" >&2
    exit 1
fi
DISPLAY=":$number" "$@"
