#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/packages.sh
bash scripts/build.sh build
# Until the window lands: the computer answers the opening (4, 3)->(4, 4) at
# every level.
for depth in 3 4 5; do
  echo "level depth $depth:"
  build/engine/vantrel-engine turn "$depth" "WWW.....WWW.....WWW.....WW.W.........BBB.....BBB.....BBB.....BBB"
done
