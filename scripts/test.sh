#!/usr/bin/env bash
# Installs what is missing, builds with the address and undefined-behaviour
# sanitizers (warnings as errors) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset asan
cmake --build --preset asan -j "$(nproc)"
ctest --preset asan -j "$(nproc)"
