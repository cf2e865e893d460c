#!/usr/bin/env bash
# The browser's program played in Chromium with touch emulation, as a phone (held upright) and as
# a tablet: from the splash through the opening to the hammer, then a reload and Continue with the
# hammer still held, with no error on the console. On the way the phone has a fetch fail and the
# tablet loses its graphics context. Screenshots go to build/web-build/shots/.
#   scripts/web-check.sh [HOST_BUILD]    (the host build that makes the manifest; default build)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
need_packages "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}"
build_web build/web "${1:-build}"
site=build/web
program=$(( $(gzip -9c "$site/thornvault.wasm" | wc -c) + $(gzip -9c "$site/thornvault.js" | wc -c) ))
echo "the program: $program bytes compressed"
if [ "$program" -ge 1048576 ]; then
  echo "FAIL the program is 1 MB or more compressed" >&2
  exit 1
fi
/usr/bin/python3 tools/web/check.py "$site" build/web-build/shots
