#!/usr/bin/env bash
# Builds everything for Windows x86-64 on this Debian machine: Qt for Windows on first use (see
# scripts/windows/build-qt.sh; it takes a while once), quillfen.exe, pbrain-quillfen.exe, the
# installer and the portable zip, and prints where they are.
#
# Usage: scripts/build-windows.sh [build-dir]        (default: build-windows)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build-windows"}

"$root/scripts/setup.sh" --windows
qt=$("$root/scripts/windows/build-qt.sh")

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQUILLFEN_BRAIN_ONLY=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"

echo "Windows programs:  $build/app/quillfen.exe"
echo "                   $build/pbrain/pbrain-quillfen.exe"
for file in "$build"/dist/*; do
  echo "For download:      $file"
done
