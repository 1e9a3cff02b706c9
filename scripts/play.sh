#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/packages.sh
bash scripts/build.sh build
# The game reads its pictures, cursors and help file from its working folder.
cd build/run
exec ./vantrel "$@"
