#!/usr/bin/env bash
# Checks the Debian package as a user would meet it: lintian finds no
# error or warning, every file is where Debian's policy puts it, no build
# path leaked into it, and the unpacked program answers --version and
# --help.
# Usage: scripts/check-package.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$1
shopt -s nullglob
debs=("$build"/tintora_*_*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "expected one package in $build, found ${#debs[@]}" >&2; exit 1; }
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
echo "== $deb"
dpkg-deb -f "$deb" Package Version Architecture Section Priority Maintainer Homepage Depends \
    Recommends Suggests

echo "== lintian"
lintian --fail-on error,warning --display-info "$deb"

echo "== contents"
listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in ./usr/bin/tintora \
    ./usr/share/applications/org.tintora.Tintora.desktop \
    ./usr/share/icons/hicolor/scalable/apps/org.tintora.Tintora.svg \
    ./usr/share/metainfo/org.tintora.Tintora.metainfo.xml \
    ./usr/share/man/man1/tintora.1.gz \
    ./usr/share/doc/tintora/copyright \
    ./usr/share/doc/tintora/changelog.gz; do
    grep -qxF "$file" <<<"$listing" || { echo "missing from the package: $file" >&2; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-liberation libqt6widgets6 libqt6gui6 libxcb1 libc6; do
    grep -q "$needed" <<<"$depends" || { echo "Depends lacks $needed: $depends" >&2; exit 1; }
done
recommends=$(dpkg-deb -f "$deb" Recommends)
for wanted in qt6-translations-l10n fonts-noto-cjk; do
    grep -q "$wanted" <<<"$recommends" || { echo "Recommends lacks $wanted: $recommends" >&2; exit 1; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch"
for path in "$here" "$(cd "$build" && pwd)"; do
    if grep -rlF "$path" "$scratch"; then
        echo "the build path $path leaked into the files above" >&2
        exit 1
    fi
done

echo "== the unpacked program"
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$scratch/usr/bin/tintora" --version)
[ "$answer" = "tintora $version" ] || { echo "--version said: $answer" >&2; exit 1; }
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$scratch/usr/bin/tintora" --help | grep -q -- '--version'
echo "$answer; --help answers; the package is sound"
