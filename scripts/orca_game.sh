#!/usr/bin/env bash
# A whole game against the computer with keys alone, while Orca writes what it
# would say to a log; fails unless every square reached, every move and every
# reply of the computer was said. Needs the packages of scripts/packages.sh
# and a build (default: build). See scripts/orca_game.py.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true
if [ ! -x "$build/run/vantrel" ] || [ ! -x "$build/engine/vantrel-engine" ]; then
  echo "orca_game: no game in $build; run scripts/build.sh $build first" >&2
  exit 2
fi
# pyatspi belongs to the system's Python.
exec /usr/bin/python3 scripts/orca_game.py --build "$build" "$@"
