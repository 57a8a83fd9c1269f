#!/usr/bin/env bash
# Installs what is missing, builds the desktop program and starts it.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh

build=build-run
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTREDLIX_BUILD_TESTS=OFF
cmake --build "$build" -j 2 --target tredlix tredlixctl
exec "$build/src/app/tredlix" "$@"
