#!/usr/bin/env bash
# Runs valgrind's memcheck over scripted games: bet matches, a whole cup run,
# the line-up editor and the market. Any leak or invalid access fails.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target rinkside-script
scenarios=(
  tests/scenarios/competitions/bet_won.scn
  tests/scenarios/competitions/cup_run.scn
  tests/scenarios/competitions/cup_lost.scn
  tests/scenarios/match/full_match.scn
  tests/scenarios/lineup/substitution.scn
  tests/scenarios/management/buy_players.scn
  tests/scenarios/management/sell_players.scn
  tests/scenarios/management/training_camp.scn
  tests/scenarios/management/arenas.scn
)
for s in "${scenarios[@]}"; do
  [ -f "$s" ] || { echo "memcheck: missing $s"; exit 1; }
  echo "memcheck: $s"
  valgrind --quiet --error-exitcode=3 --leak-check=full --errors-for-leak-kinds=definite,indirect \
    build/release/rinkside-script "$s"
done
echo "memcheck: no leak and no invalid access"
