#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: unit tests, play scripts, the real window
# under a virtual display, the installed game and its package, the tests again under the
# sanitizers, and the browser's program in Chromium as a phone and as a tablet.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
need_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
build_game build
echo "== unit tests and play scripts"
ctest --test-dir build --no-tests=error --output-on-failure -j "$(jobs_for_machine)"
echo "== the real window"
scripts/window-check.sh build
echo "== the installed game and its .deb"
scripts/install-check.sh build
echo "== unit tests and play scripts under AddressSanitizer and UBSan"
build_game build-sanitize -DTHORNVAULT_SANITIZE=ON -DTHORNVAULT_DESKTOP=OFF
ctest --test-dir build-sanitize --no-tests=error --output-on-failure -j "$(jobs_for_machine)"
echo "== the browser's program in Chromium, as a phone and as a tablet"
scripts/web-check.sh build
