#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
#   ./run.sh [game options]     e.g. ./run.sh --fullscreen
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
need_packages "${BUILD_PACKAGES[@]}"
build_game build
exec build/thornvault "$@"
