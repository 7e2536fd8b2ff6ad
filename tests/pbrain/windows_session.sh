#!/usr/bin/env bash
# The Windows build of the brain, through the same pipe tests as the Linux one: builds
# pbrain-quillfen.exe with Debian's mingw-w64 cross compiler and runs it under wine64.
# Skips (status 77) when the cross compiler or wine64 is not installed (scripts/setup.sh installs
# both).
#
# Usage: windows_session.sh SOURCE_DIR WORK_DIR PBRAIN_TESTS
set -euo pipefail
source_dir=$1
work_dir=$2
pbrain_tests=$3

if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
  echo "SKIP: x86_64-w64-mingw32-g++-posix not installed (package g++-mingw-w64-x86-64-posix)"
  exit 77
fi
wine=$(command -v wine64 || true)
# Debian's wine64 package keeps the loader out of PATH.
[[ -z "$wine" && -x /usr/lib/wine/wine64 ]] && wine=/usr/lib/wine/wine64
if [[ -z "$wine" ]]; then
  echo "SKIP: wine64 not installed"
  exit 77
fi

cmake -S "$source_dir" -B "$work_dir/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64-x86_64.cmake" >/dev/null
# The build's lines only when it fails: a failing run's log opens with its failures.
if ! cmake --build "$work_dir/build" >"$work_dir/build.log" 2>&1; then
  cat "$work_dir/build.log"
  exit 1
fi

# A private wine prefix, and one wine server kept up for all the brains the tests start.
export WINEPREFIX="$work_dir/wineprefix" WINEDEBUG=-all
wineserver=$(dirname "$wine")/wineserver
[[ -x "$wineserver" ]] || wineserver=wineserver
# A server that a first wine program brings up ends as soon as its last client does, and a
# brain that connects while it is ending dies with "recvmsg: Connection reset by peer". "-p"
# cannot make a running server persistent, so one that stays is started before any program
# (ending one a killed run left behind). The first program then makes the prefix and starts
# wine's background services, with /dev/null as their output: they stay up with the server,
# and holding the pipe to the test log open they would keep it from ever ending.
mkdir -p "$WINEPREFIX"
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w
"$wineserver" -p </dev/null >/dev/null 2>&1
"$wine" cmd /c exit </dev/null >/dev/null 2>&1 || true
trap '"$wineserver" -k || true' EXIT

log="$work_dir/session.log"
status=0
PBRAIN_TEST_LAUNCHER="$wine" \
PBRAIN_TEST_EXECUTABLE="$work_dir/build/pbrain/pbrain-quillfen.exe" \
  "$pbrain_tests" --gtest_filter='PbrainSession*:*PbrainEngineWiring*:PbrainOpening*:PbrainFullBoard*:PbrainEndOfInput*:*PbrainMalformed*:PbrainSilentLines*:PbrainWithoutClock*:PbrainClock*:PbrainRules*' \
  >"$log" 2>&1 || status=$?
# What failed comes first, where a shortened log still shows it; then the whole run.
if ((status != 0)); then
  echo "FAILURES (the whole run follows):"
  grep -e ': Failure$' -e '^wine' -e '^\[  FAILED  \]' -A5 "$log" || true
  echo "----"
fi
cat "$log"
((status == 0)) || exit "$status"
# A run that passed but skipped a test has not shown that test: report it as skipped.
if grep -q '^\[  SKIPPED \]' "$log"; then
  echo "SKIP: a test of the Windows session skipped"
  exit 77
fi
