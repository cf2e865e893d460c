# Shared by run.sh and test.sh: the packages the game needs, and how to build it.

BUILD_PACKAGES=(cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
  nlohmann-json3-dev libgles-dev libegl-dev libgl1-mesa-dri libpng-dev)
TEST_PACKAGES=(googletest libgtest-dev xvfb xdotool x11-utils python3 dpkg-dev desktop-file-utils file)
# The browser build: Emscripten (Debian's, with its own clang) and a web server to try it with;
# to check it, Chromium driven over its DevTools protocol from Debian's Python.
WEB_PACKAGES=(emscripten cmake ninja-build python3)
WEB_TEST_PACKAGES=(chromium python3-websocket)

# Installs the Debian packages of the list that are not installed yet, saying which.
need_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  apt_get update -qq
  apt_get install -y -qq "${missing[@]}"
}

# apt_get ARGS...: apt-get (through sudo when not root). While another install holds one of the
# package manager's locks (an automatic update often does), it waits and tries again, for up to
# PACKAGE_LOCK_WAIT seconds (300 by default), and fails with one line when that runs out. Any
# other failure is reported at once, with apt-get's own messages.
apt_get() {
  local sudo="" limit="${PACKAGE_LOCK_WAIT:-300}" waited="" err rc
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  local deadline=$((SECONDS + limit))
  err="$(mktemp)"
  while :; do
    rc=0
    $sudo env LC_ALL=C DEBIAN_FRONTEND=noninteractive apt-get "$@" 2>"$err" || rc=$?
    if [ "$rc" -eq 0 ] || ! grep -q "Could not get lock" "$err"; then
      cat "$err" >&2
      rm -f "$err"
      return "$rc"
    fi
    if [ "$SECONDS" -ge "$deadline" ]; then
      rm -f "$err"
      echo "Another install still holds the package manager after ${limit} s; let it finish and try again." >&2
      return 1
    fi
    if [ -z "$waited" ]; then
      echo "Another install holds the package manager; waiting for it (up to ${limit} s)..."
      waited=1
    fi
    sleep 2
  done
}

jobs_for_machine() {
  nproc 2>/dev/null || echo 4
}

# build_game DIR [cmake options...]
build_game() {
  local dir="$1"
  shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$(jobs_for_machine)"
}

# build_web SITE HOST: the browser's program into the folder SITE (index.html, thornvault.js and
# .wasm, manifest.json and assets/), built in build/web-build. The manifest comes from a tool of
# the host build HOST (built there if need be). Emscripten's optimiser needs Debian's node modules.
build_web() {
  local site host
  site="$(realpath -m "$1")"
  host="${2:-build}"
  [ -f "$host/build.ninja" ] || cmake -S . -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$host" --target thornvault-manifest -j "$(jobs_for_machine)"
  export NODE_PATH=/usr/share/nodejs
  emcmake cmake -S . -B build/web-build -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTHORNVAULT_WEB=ON -DTHORNVAULT_DESKTOP=OFF -DTHORNVAULT_TESTS=OFF \
    -DTHORNVAULT_WEB_SITE="$site" >/dev/null
  cmake --build build/web-build -j "$(jobs_for_machine)"
  rm -f "$site/thornvault.data"
  rm -rf "$site/assets"
  mkdir -p "$site/assets"
  cp -r assets/images assets/sounds "$site/assets/"
  "$host/thornvault-manifest" --assets assets "$site/manifest.json"
}
