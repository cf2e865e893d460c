#!/usr/bin/env bash
# Installs the game from a build into a scratch prefix and plays the installed copy in a window,
# then makes the .deb with CPack and checks what it holds.
#   scripts/install-check.sh BUILD_DIR
set -euo pipefail
build="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/usr" >/dev/null
for f in bin/thornvault share/applications/thornvault.desktop \
  share/icons/hicolor/256x256/apps/thornvault.png share/thornvault/assets/images/cell.jpg \
  share/thornvault/assets/sounds; do
  [ -e "$work/usr/$f" ] || { echo "install-check: the install lacks $f"; exit 1; }
done
desktop-file-validate "$work/usr/share/applications/thornvault.desktop"
scripts/window-check.sh "$work/usr/bin/thornvault"

(cd "$build" && cpack -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/thornvault_*.deb)
dpkg-deb -c "$deb" >"$work/contents"
for f in ./usr/bin/thornvault ./usr/share/applications/thornvault.desktop \
  ./usr/share/icons/hicolor/256x256/apps/thornvault.png ./usr/share/thornvault/assets/images/cell.jpg; do
  grep -q " $f\$" "$work/contents" || { echo "install-check: the .deb lacks $f"; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
case "$depends" in *libsdl2*) ;; *) echo "install-check: the .deb depends on '$depends'"; exit 1 ;; esac
echo "install-check: installed copy played, $(basename "$deb") ($(du -h "$deb" | cut -f1)) holds the game: 1 passed, 0 failed"
