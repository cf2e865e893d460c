#!/usr/bin/env bash
# Starts the real program in a window on a virtual display, clicks through the touch-to-start
# screen to the title, closes the window, and checks that the saved game holds every key.
#   scripts/window-check.sh BUILD_DIR      (the program BUILD_DIR/thornvault)
#   scripts/window-check.sh PROGRAM        (an installed one)
set -euo pipefail
# shellcheck source=scripts/display.sh
source "$(dirname "$0")/display.sh"
program="$1"
[ -d "$program" ] && program="$program/thornvault"
program="$(realpath "$program")"
work=$(mktemp -d)
trap 'kill "${game:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

start_display "$work"

# From a folder of its own, so that it finds its assets as a player's copy would, not in ./assets.
(cd "$work" && exec "$program" >"$work/out.log" 2>"$work/err.log") &
game=$!
find_window window-check "$work"

# The splash cannot be skipped: the start area takes touches 7 seconds after the first frame, which
# a cold start on a slow machine may show late. Touch it until the title comes.
sleep 7
for _ in $(seq 20); do
  xdotool mousemove --window "$window" 568 390 click 1
  sleep 1
  [ "$(grep -c '^1: createScene event$' "$work/out.log" || true)" -ge 2 ] && break
done
sleep 2
# The exit event: what a window manager's close button or a shutdown sends.
kill -TERM "$game"
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
wait "$game" || { echo "window-check: the program failed"; cat "$work/err.log"; exit 1; }
game=""

scenes=$(grep -c '^1: createScene event$' "$work/out.log" || true)
[ "$scenes" -ge 2 ] || { echo "window-check: the title was not reached ($scenes scenes)"; exit 1; }
saved="$work/data/thornvault/settings.json"
[ -f "$saved" ] || { echo "window-check: no saved game at $saved"; exit 1; }
keys=$(python3 -c 'import json,sys; print(len(json.load(open(sys.argv[1]))))' "$saved")
[ "$keys" -eq 602 ] || { echo "window-check: the saved game holds $keys keys, not 602"; exit 1; }
echo "window-check: title reached, window closed, 602 keys saved: 1 passed, 0 failed"
