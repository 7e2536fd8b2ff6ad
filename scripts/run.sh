#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quillfen.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUILLFEN_BUILD_DIR:-"$root/build"}

"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$build"
exec "$build/app/quillfen" "$@"
