#!/usr/bin/env bash
# Builds the tests with ThreadSanitizer in a build folder of their own and runs them all.
# Reports about Qt's own internals are suppressed (scripts/tsan.supp): Qt is not built with
# ThreadSanitizer, which therefore cannot see its synchronisation. Any other report fails the run.
# Usage: scripts/tsan.sh [--no-gui]   (--no-gui: without the Qt program and its tests)
set -euo pipefail
cd "$(dirname "$0")/.."
gui=ON
if [ "${1:-}" = "--no-gui" ]; then
  gui=OFF
fi

scripts/install-deps.sh
build=build-tsan
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DTREDLIX_WERROR=ON -DTREDLIX_BUILD_TESTS=ON \
  -DTREDLIX_BUILD_GUI="$gui" -DTREDLIX_SANITIZE=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=thread"
cmake --build "$build" -j "${TREDLIX_JOBS:-2}"

export TSAN_OPTIONS="suppressions='$PWD/scripts/tsan.supp' second_deadlock_stack=1 history_size=4"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600 -j "${TREDLIX_JOBS:-2}"
