#!/usr/bin/env bash
# Runs the screen-reader test on a display of its own, with a private
# session bus and the accessibility bus started inside it.
# Usage: run.sh DRIVER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ "${TINTORA_A11Y_INNER:-}" != 1 ]; then
    export TINTORA_A11Y_INNER=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$@"
fi
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill $launcher 2>/dev/null || true' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
unset QT_ACCESSIBILITY_BRIDGE 2>/dev/null || true
/usr/bin/python3 "$here/screenreader_test.py" "$1"
