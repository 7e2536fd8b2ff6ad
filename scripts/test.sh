#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Needs no display and no sound card.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUILLFEN_BUILD_DIR:-"$root/build"}

"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$build"
cd "$build"
# QUILLFEN_TEST_RESULTS names a JUnit file for the results (CI reads the skips from it).
ctest --output-on-failure -j "$(nproc)" --timeout 900 \
  ${QUILLFEN_TEST_RESULTS:+--output-junit "$QUILLFEN_TEST_RESULTS"}
