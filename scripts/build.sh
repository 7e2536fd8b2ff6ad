#!/usr/bin/env bash
# Configures and builds Quillfen. Usage: scripts/build.sh [build-dir] [extra cmake args...]
# QUILLFEN_SANITIZE=1 builds with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
shift || true

args=(-G Ninja -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-RelWithDebInfo}")
if [[ "${QUILLFEN_SANITIZE:-0}" == 1 ]]; then
  args+=(-DQUILLFEN_SANITIZE=ON)
fi

cmake -S "$root" -B "$build" "${args[@]}" "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
