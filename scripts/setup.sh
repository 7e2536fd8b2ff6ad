#!/usr/bin/env bash
# Installs the Debian packages Quillfen needs to build, run and test, but only those missing.
# Works as root, or as a normal user with sudo. With --windows, also what builds and plays the
# Windows programs beyond that: the wine launcher, NSIS, the patch tool for Qt's source, and
# glibc's locale sources (wine's display language).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libbenchmark-dev
  qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libqt6opengl6-dev libpulse-dev libxcb1-dev
  qt6-l10n-tools qt6-translations-l10n
  fonts-wqy-microhei fonts-dejavu-core
  xvfb xauth xdotool x11-utils imagemagick openbox
  qt6-wayland weston xwayland
  pulseaudio pulseaudio-utils
  python3
  desktop-file-utils appstream dpkg-dev lintian
  g++-mingw-w64-x86-64-posix wine64
)

if [[ "${1:-}" == --windows ]]; then
  packages+=(wine nsis xz-utils patch locales)
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
  sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
