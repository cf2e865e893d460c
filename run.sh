#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
#   ./run.sh [game options]     e.g. ./run.sh --fullscreen
#   ./run.sh web                the browser's program, served on http://127.0.0.1:8080/
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
if [ "${1:-}" = web ]; then
  # The browser's program in build/web/, served on this machine only.
  need_packages "${WEB_PACKAGES[@]}"
  build_web build/web
  port="${PORT:-8080}"
  echo "Thornvault in the browser: http://127.0.0.1:$port/ (Ctrl-C stops the server)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
fi
need_packages "${BUILD_PACKAGES[@]}"
build_game build
exec build/thornvault "$@"
