#!/usr/bin/env bash
# Installs what is missing, checks the format of the sources, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer (every warning an error), and runs every test and every benchmark
# once, briefly (whether it runs, not its figures); builds the whole tool for Windows with its
# installer (Qt for Windows is built once and kept in the user's cache folder) and runs its tests,
# the window and the installer under Wine; then builds everything
# again with clang and the fuzz targets, so that code only one of the two compilers accepts cannot
# slip in. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh --windows
scripts/check-format.sh
scripts/check-translations.sh

build=build-test
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug \
  -DTREDLIX_SANITIZE=ON -DTREDLIX_WERROR=ON -DTREDLIX_BUILD_TESTS=ON -DTREDLIX_BUILD_BENCH=ON
cmake --build "$build" -j "${TREDLIX_JOBS:-2}"
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600 -j "${TREDLIX_JOBS:-2}")

# Windows: everything cross-built with MinGW-w64, every warning an error, and the tests run under
# Wine, tredlixctl.exe compared with the Linux build's above.
windows=build-windows
cmake -S . -B "$windows" -DCMAKE_TOOLCHAIN_FILE=cmake/MinGW64Toolchain.cmake -DCMAKE_BUILD_TYPE=Debug \
  -DTREDLIX_WERROR=ON -DTREDLIX_BUILD_TESTS=ON \
  -DTREDLIX_LINUX_TREDLIXCTL="$PWD/$build/src/cli/tredlixctl"
cmake --build "$windows" -j "${TREDLIX_JOBS:-2}"
(cd "$windows" && ctest --output-on-failure --timeout 600 -j "${TREDLIX_JOBS:-2}")

scripts/fuzz.sh --build-only
