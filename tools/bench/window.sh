#!/usr/bin/env bash
# The desktop program in a window on a virtual display, with a window manager so that it can be
# minimised: the time from its start to its first frame beyond making the window, then the frames
# it presents and the CPU time it uses over a few seconds on the title (which moves), with the
# window minimised and restored, and in a still room.
#   tools/bench/window.sh BUILD_DIR [SECONDS]
# Needs Xvfb, twm and xdotool. The room is the cracked tile close-up (room 3), reached by Continue.
set -euo pipefail
# shellcheck source=scripts/display.sh
source "$(dirname "$0")/../../scripts/display.sh"
build="$(realpath "$1")"
seconds="${2:-5}"
work=$(mktemp -d)
trap 'kill "${game:-}" "${wm:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

start_display "$work"
twm >/dev/null 2>&1 &
wm=$!
mkdir -p "$work/data/thornvault"
echo '{"scene": 3}' >"$work/data/thornvault/settings.json"

THORNVAULT_PRESENTS="$work/presents.log" LD_PRELOAD="$build/thornvault-presents.so" \
  "$build/thornvault" >"$work/out.log" 2>"$work/err.log" &
game=$!
find_window window "$work"

cpu() {  # the game's user and system time in clock ticks
  awk '{print $14 + $15}' "/proc/$game/stat"
}
presents() { grep -c '^present' "$work/presents.log" || true; }
# Frames presented and CPU used over the next few seconds.
measure() {
  local p0 c0 p1 c1
  p0=$(presents)
  c0=$(cpu)
  sleep "$seconds"
  p1=$(presents)
  c1=$(cpu)
  awk -v what="$1" -v n=$((p1 - p0)) -v c=$((c1 - c0)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
    'BEGIN { printf "%-34s %5d frames presented, CPU %.2f s in %d s (%.1f %%)\n", what, n, c / hz, s, 100 * c / hz / s }'
}

sleep 8  # the splash takes touches after 7 seconds
xdotool mousemove --window "$window" 568 390 click 1
sleep 3
xdotool mousemove --window "$window" 5 5  # the pointer off the picture
measure "the title (it moves):"
xdotool windowminimize --sync "$window"
sleep 1
measure "the title, minimised:"
xdotool windowmap --sync "$window"
sleep 1
measure "the title, restored:"
xdotool mousemove --window "$window" 750 245 click 1  # Continue
sleep 4
xdotool mousemove --window "$window" 5 5
sleep 1
measure "a still room (the cracked tile):"

awk '/^start/ { start = $2 } /^window/ && !first { window += $2 } /^sound/ && !first { sound += $2 }
  /^present/ && !first { first = $2 }
  END { printf "launch: first frame %.0f ms after the start, %.0f ms of it making the window: %.0f ms beyond (the sound thread meanwhile: %.0f ms opening the device and decoding)\n",
               first - start, window, first - start - window, sound }' "$work/presents.log"

kill -TERM "$game"
wait "$game" || { echo "window: the program failed"; cat "$work/err.log"; exit 1; }
game=""
grep -q "createScene" "$work/out.log" || true
