#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and the address and
# undefined-behaviour sanitizers, then runs each for SECONDS (default 60)
# starting from the committed corpus: presses and advances from bytes
# (game), the scenario parser (scenario) and whole scripts run within a
# budget of virtual time (script).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long){return 0;}' |
     clang++ -x c++ -fsanitize=fuzzer - -o /dev/null 2>/dev/null; then
  echo "fuzz.sh: clang's libFuzzer runtime is missing; the corpus replayers run with the tests instead"
  exit 0
fi

cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DRINKSIDE_FUZZ=ON -DRINKSIDE_SANITIZE=ON -DRINKSIDE_BUILD_FRONTEND=OFF
cmake --build build/fuzz -j "$(nproc)" --target fuzz_game fuzz_scenario fuzz_script
seeds_script=tests/scenarios # scenario files seed the script target
for target in game scenario script; do
  work="build/fuzz/corpus-$target"
  mkdir -p "$work"
  seeds="seeds_$target"
  echo "fuzzing $target for ${seconds}s"
  build/fuzz/tests/fuzz_$target -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    "$work" "tests/fuzz/corpus/$target" ${!seeds:-}
done
