#!/usr/bin/env bash
# Installs the Debian packages a task needs, and only those that are missing.
# Usage: scripts/install-deps.sh run|test|bench|fuzz|package
set -euo pipefail

# Qt Linguist's tools build the translations; Qt's own translations give
# its dialogs and context menus the user's language.
common=(g++ cmake make qt6-base-dev qt6-svg-dev libxcb1-dev fonts-liberation
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
# The desktop tests: GNOME Shell headless with Xwayland and the X settings
# daemon of a GNOME session; Qt's Wayland plugin, so that what runs on
# GNOME's Wayland is the program's own choice; Qt's GTK theme plugin, by
# which Qt follows Adwaita; Openbox; KDE Plasma's KWin on Wayland and on
# X11, with its Breeze title bars, xrdb for the X font DPI, and what the
# KWin tests' fake input client is built from.
desktops=(gnome-shell gnome-settings-daemon xwayland libgl1-mesa-dri libglib2.0-bin python3-gi
    qt6-wayland qt6-gtk-platformtheme openbox xdotool kwin-wayland kwin-x11 kwin-style-breeze
    x11-xserver-utils libwayland-dev plasma-wayland-protocols)
case "${1:-}" in
run) wanted=("${common[@]}") ;;
# The screen-reader tests read the program over the accessibility bus on a
# display of its own, and run Orca there with speech-dispatcher and its
# espeak-ng module (keys sent with xdotool); the contrast test reads the
# window on GTK's palettes; the layout test draws Chinese and Japanese in
# the CJK font the package recommends.
test) wanted=("${common[@]}" python3 libgtest-dev libgmock-dev desktop-file-utils appstream
    fonts-noto-cjk
    xvfb xauth x11-utils dbus-daemon dbus-bin at-spi2-core python3-pyatspi man-db
    orca speech-dispatcher speech-dispatcher-espeak-ng "${desktops[@]}") ;;
# The start-up bench runs the windows on a display of its own, with and
# without the accessibility bus.
bench) wanted=("${common[@]}" libbenchmark-dev xvfb dbus-daemon dbus-bin at-spi2-core) ;;
fuzz) wanted=(cmake make clang libclang-rt-14-dev) ;;
package) wanted=("${common[@]}" dpkg-dev file gzip lintian man-db) ;;
*)
    echo "usage: $0 run|test|bench|fuzz|package" >&2
    exit 2
    ;;
esac

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
else
    echo "These packages are missing and sudo is not available: ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
