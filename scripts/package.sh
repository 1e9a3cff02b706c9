#!/usr/bin/env bash
# Builds the Debian package the Debian way (dpkg-buildpackage, debhelper) in a
# copy of the sources under build-deb/, so the checkout stays clean, and puts
# the .deb in build-deb/; then checks it: lintian, and the validators on its
# contents, failing on any error or warning. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/packages.sh
out=$PWD/build-deb
version=$(dpkg-parsechangelog -S Version)
src=$out/src/vantrel-$version
rm -rf "$out"
mkdir -p "$src"
tar --exclude=./.git --exclude='./build*' --exclude=./out -cf - . | tar -C "$src" -xf -
(cd "$src" && DEB_BUILD_OPTIONS="parallel=$(nproc) ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage -b -us -uc)
mv "$out"/src/*.deb "$out"/

# The package's own checks: lintian, then the validators on its contents.
deb=$(ls "$out"/vantrel_"$version"_*.deb)
lintian --fail-on error,warning --tag-display-limit 0 "$deb"
mkdir -p "$out/contents"
dpkg-deb -x "$deb" "$out/contents"
bash scripts/validate_install.sh "$out/contents"
echo "$deb: lintian and validators clean"
