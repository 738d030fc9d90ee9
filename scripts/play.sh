#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)"
if [ -x build/release/rinkside ]; then
  exec build/release/rinkside "$@"
fi
# Without the desktop front-end, play the demo scenario headless.
exec build/release/rinkside-script tests/scenarios/demo.scn
