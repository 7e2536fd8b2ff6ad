#!/usr/bin/env bash
# Builds the Windows programs, the installer and the zip (scripts/build-windows.sh; the first run
# on a machine builds Qt for Windows, which takes a while), then plays them under wine on a
# private Xvfb: the window, a game, its end, the exit, the brain, and the installer.
#
# Screenshots of what it saw go to $QUILLFEN_WINDOWS_SHOTS when that is set.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUILLFEN_WINDOWS_BUILD_DIR:-"$root/build-windows"}

"$root/scripts/build-windows.sh" "$build"

# What the programs import (only DLLs Windows ships) and what the game carries.
python3 "$root/tests/windows/check_executables.py" "$build/app/quillfen.exe" \
  "$build/pbrain/pbrain-quillfen.exe"

shots=()
[[ -n "${QUILLFEN_WINDOWS_SHOTS:-}" ]] && shots=(--shots "$QUILLFEN_WINDOWS_SHOTS")
python3 "$root/tests/windows/wine_e2e.py" "$build" "${shots[@]}"
