#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: unit tests, play scripts, and the real
# window under a virtual display.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
need_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
build_game build
echo "== unit tests and play scripts"
ctest --test-dir build --output-on-failure -j "$(jobs_for_machine)"
echo "== the real window"
scripts/window-check.sh build
