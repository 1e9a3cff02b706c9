#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the game and the tests need,
# skipping those already there. Run as root (or with sudo available).
set -euo pipefail
packages=(cmake make g++ pkg-config qt6-base-dev qt6-base-private-dev libgl-dev libgtest-dev libgmock-dev
          libbenchmark-dev clang libclang-rt-14-dev xvfb xauth fonts-dejavu-core
          fonts-liberation2
          # the translations: the desktop entry's and metainfo's (gettext), the game's
          # (Qt Linguist's lupdate and lrelease) and Qt's own dialog and button texts
          gettext qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
          # the Debian package and its checks
          debhelper dpkg-dev lintian appstream desktop-file-utils groff-base man-db
          # the game seen from outside: the accessibility bus, a screen reader and keys
          python3 dbus-x11 at-spi2-core python3-pyatspi orca openbox xdotool imagemagick util-linux)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
