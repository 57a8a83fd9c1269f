#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) and runs each for a while.
# Usage: scripts/fuzz.sh [seconds per target, default 60]
#        scripts/fuzz.sh --build-only   builds the whole tree with clang (the window and all the
#                                       tests and benchmarks as well, so that code clang refuses
#                                       is found) and runs nothing
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

scripts/install-deps.sh
build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTREDLIX_BUILD_FUZZERS=ON -DTREDLIX_SANITIZE=ON -DTREDLIX_WERROR=ON -DTREDLIX_BUILD_GUI=ON -DTREDLIX_BUILD_BENCH=ON
if [ "$seconds" = "--build-only" ]; then
  cmake --build "$build" -j "${TREDLIX_JOBS:-2}"
  exit 0
fi
targets=$(grep -rhoE 'tredlix_add_fuzzer\(NAME [a-z_]+' fuzz | awk '{print $2}')
# shellcheck disable=SC2086
cmake --build "$build" -j "${TREDLIX_JOBS:-2}" --target $targets

# The simulator state target writes and syncs files at every run: on tmpfs that costs little.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
for t in $targets; do
  corpus=$(dirname "$(grep -rl "NAME $t" fuzz)")/corpus
  work="$build/fuzz-work/$t"
  mkdir -p "$work"
  echo "== $t: ${seconds}s"
  "$build/fuzz/$(basename "$(dirname "$corpus")")/$t" -max_total_time="$seconds" -print_final_stats=1 "$work" "$corpus"
done
