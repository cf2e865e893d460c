# shellcheck shell=bash disable=SC2034  # the variables set here are the sourcing script's
# Sourced by the scripts that run the real window: a virtual display of its own, and the game's
# window on it. Both set variables of the script that sources them.
#   start_display WORK    Xvfb on a free display (pid in $xvfb), DISPLAY and a private data home
#                         in WORK, audio to nowhere
#   find_window NAME WORK waits up to ten seconds for the game's window (id in $window); with none,
#                         says so as NAME, shows WORK/err.log and exits

start_display() {
  local display=":$((90 + RANDOM % 400))"
  Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >"$1/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
  export DISPLAY="$display" XDG_DATA_HOME="$1/data" SDL_AUDIODRIVER=dummy
}

find_window() {
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --name '^Thornvault$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && return 0
    sleep 0.1
  done
  echo "$1: no window appeared"
  cat "$2/err.log"
  exit 1
}
