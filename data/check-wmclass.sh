#!/usr/bin/env bash
# The desktop entry's StartupWMClass must be the class the running program
# gives its window, or docks cannot match the window to the entry.
# Usage: check-wmclass.sh PROGRAM DESKTOP_FILE WINDOW_TITLE
set -euo pipefail
if [ "${TINTORA_WMCLASS_INNER:-}" != 1 ]; then
    export TINTORA_WMCLASS_INNER=1
    exec /usr/bin/python3 "$(dirname "$0")/../tests/support/owndesktop.py" -- "$0" "$@"
fi
program=$1
entry=$2
title=$3
export QT_QPA_PLATFORM=xcb
"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window=
for _ in $(seq 300); do
    window=$(xwininfo -root -tree | awk -v title="\"$title\"" 'index($0, title) {print $1; exit}')
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "the main window never appeared" >&2; exit 1; }
# WM_CLASS(STRING) = "instance", "class"
class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)".*/\1/p')
wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
echo "window class: $class, desktop entry: $wanted"
[ -n "$class" ] && [ "$class" = "$wanted" ]
