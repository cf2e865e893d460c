#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
#   ./run.sh [game options]     e.g. ./run.sh --fullscreen
#   ./run.sh web [--lan]        the browser's program, served on http://127.0.0.1:8080/
#                               (--lan: to phones and tablets on the local network too)
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
if [ "${1:-}" = web ]; then
  # The browser's program in build/web/, served on this machine only, or with --lan to the local
  # network too (for a phone or tablet beside it).
  need_packages "${BUILD_PACKAGES[@]}" "${WEB_PACKAGES[@]}"
  build_web build/web build
  port="${PORT:-8080}"
  bind=127.0.0.1
  [ "${2:-}" = --lan ] && bind=0.0.0.0
  echo "Thornvault in the browser: http://127.0.0.1:$port/ (Ctrl-C stops the server)"
  if [ "$bind" = 0.0.0.0 ]; then
    for ip in $(hostname -I 2>/dev/null); do
      case "$ip" in *:*) ;; *) echo "  from a phone or tablet on this network: http://$ip:$port/" ;; esac
    done
  fi
  exec python3 tools/web/serve.py build/web --port "$port" --bind "$bind"
fi
need_packages "${BUILD_PACKAGES[@]}"
build_game build
exec build/thornvault "$@"
