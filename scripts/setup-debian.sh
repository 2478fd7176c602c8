#!/usr/bin/env bash
# Installs every Debian package the suite needs to build, test and run that
# is not installed yet. Safe to run again: it does nothing when all are there.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  qt6-webengine-dev qt6-multimedia-dev qt6-speech-dev qt6-svg-dev
  libqt6sql6-sqlite qt6-charts-dev sqlite3
  qt6-speech-flite-plugin qt6-speech-speechd-plugin
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  gstreamer1.0-plugins-bad gstreamer1.0-plugins-ugly gstreamer1.0-libav
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-translations-l10n qt6-image-formats-plugins qt6-l10n-tools qt6-tools-dev
  fonts-noto-cjk fonts-dejavu-core xvfb xauth xdotool imagemagick python3
  poppler-utils
  ffmpeg
  clang libclang-rt-14-dev desktop-file-utils appstream libxml2-utils
  zlib1g-dev libzip-dev libzstd-dev libsqlite3-dev faketime
  dpkg-dev file lintian man-db groff-base
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
