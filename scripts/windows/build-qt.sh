#!/usr/bin/env bash
# Builds Qt for Windows (x86-64, static, mingw-w64) from Debian's own qtbase source, once per
# machine, and prints the prefix it lives in. A later call with the same Qt version and options
# finds it in the cache and returns at once.
#
# Only what the game needs: Core, Gui, Widgets, the Windows platform plugin and its styles. The
# installed Linux Qt serves as the host tools (moc, rcc, uic), so both must be the same version.
#
# Usage: scripts/windows/build-qt.sh        (QUILLFEN_WINDOWS_CACHE overrides the cache folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
qt_version=6.4.2

cache=${QUILLFEN_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quillfen-windows}
toolchain="$root/cmake/mingw-w64-x86_64.cmake"

options=(
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DBUILD_SHARED_LIBS=OFF -DFEATURE_static_runtime=ON
  -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF -DFEATURE_sql=OFF
  -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_testlib=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_icu=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
  -DCMAKE_BUILD_TYPE=Release
)

# The cache key: the Qt version, these options and the cross toolchain file.
key=$( { echo "$qt_version"; printf '%s\n' "${options[@]}"; cat "$toolchain"; } | sha256sum | cut -c1-12)
prefix="$cache/qt-$qt_version-mingw-$key"

if [[ -f "$prefix/.complete" ]]; then
  echo "$prefix"
  exit 0
fi

installed=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
if [[ "$installed" != "$qt_version"* ]]; then
  echo "build-qt: the host Qt is '${installed:-missing}', not $qt_version (run scripts/setup.sh)" >&2
  exit 1
fi

work="$cache/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work"
started=$(date +%s)

# Debian's source, fetched through a private apt configuration so that the machine's own sources
# and lists stay as they are: a deb-src copy of the entry that already names Debian's archive.
apt_dir="$work/apt"
mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
awk 'BEGIN { RS=""; ORS="\n\n" } /URIs: *http[^\n]*deb\.debian\.org\/debian(\n|$)/ || /URIs: *http[^\n]*\/debian\/?(\n|$)/ { sub(/Types: *deb/, "Types: deb-src"); print; exit }' \
  /etc/apt/sources.list.d/debian.sources > "$apt_dir/sources/debian-src.sources" 2>/dev/null || true
if [[ ! -s "$apt_dir/sources/debian-src.sources" ]]; then
  # Older machines keep a one-line sources.list instead.
  grep -m1 -E '^deb +[^ ]+/debian +bookworm ' /etc/apt/sources.list | sed 's/^deb /deb-src /' \
    > "$apt_dir/sources/debian-src.list"
fi
apt_opts=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_dir/sources"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
  -o APT::Sandbox::User="$(id -un)")
apt-get "${apt_opts[@]}" -qq update
(cd "$work" && apt-get "${apt_opts[@]}" -qq source --download-only qt6-base 2>/dev/null)

tarball=$(ls "$work"/qt6-base_"$qt_version"+*.orig.tar.xz)
tar -C "$work" -xf "$tarball"
src=$(find "$work" -maxdepth 1 -type d -name 'qtbase-*' | head -n1)

# Debian's security and upstream fixes; its packaging patches (shared zstd, build paths, cross
# builds of Debian itself) do not concern a static Windows build.
tar -C "$work" -xf "$(ls "$work"/qt6-base_*.debian.tar.xz)"
for patch in $(grep -E '^(cve-|upstream_)' "$work/debian/patches/series"); do
  patch -d "$src" -p1 -s --forward < "$work/debian/patches/$patch"
done

# Each step logs to a file of its own; a failing one shows the end of its log.
step() {
  local log=$1
  shift
  if ! "$@" >"$work/$log" 2>&1; then
    tail -n 40 "$work/$log" >&2
    echo "build-qt: failed; the whole log is $work/$log" >&2
    exit 1
  fi
}
echo "build-qt: building Qt $qt_version for Windows once for this machine (about 20-40 min)" >&2
step configure.log cmake -S "$src" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}"
step build.log cmake --build "$work/build" -j "$(nproc)"
step install.log cmake --install "$work/build"

touch "$prefix/.complete"
rm -rf "$work"
echo "build-qt: Qt $qt_version for Windows built in $(( $(date +%s) - started )) s," \
  "$(du -sh "$prefix" | cut -f1) in $prefix" >&2
echo "$prefix"
