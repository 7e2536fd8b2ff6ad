#!/usr/bin/env bash
# Builds the Debian package quillfen_<version>_amd64.deb. Usage: scripts/package.sh [build-dir]
# The package is made by cpack from a Release build (without tests and benchmarks) in its own
# build tree, ./build-deb unless given, and is left there; the path is printed at the end.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build-deb"}

"$root/scripts/setup.sh"
CMAKE_BUILD_TYPE=Release "$root/scripts/build.sh" "$build" \
  -DQUILLFEN_BUILD_TESTS=OFF -DQUILLFEN_BUILD_BENCH=OFF
cd "$build"
cpack --config CPackConfig.cmake >/dev/null
ls "$build"/quillfen_*_amd64.deb
