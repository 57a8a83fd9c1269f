#!/usr/bin/env bash
# Cross-builds Qt for 64-bit Windows from Debian's own qt6-base source, with the MinGW-w64
# compilers the Windows build uses, and prints the folder it is installed in. Only what the tool
# needs: Core, Gui, Widgets and Test as shared libraries (Qt is LGPL: a user can replace its DLLs),
# the windows and offscreen platform plugins and the Windows styles.
#
# The result is kept in the user's cache folder, named by Qt's version and a digest of everything
# that decides the build (this script, the compiler), so only the first run on a
# machine pays for it. A build counts as finished only by the list of its files, written last and
# checked on every later run: a build that stopped half-way or lost a file is built again.
# Usage: scripts/build-qt-windows.sh
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
mingw=x86_64-w64-mingw32
jobs=${TREDLIX_JOBS:-2}

# The host's Qt tools (moc, rcc, uic) generate code for the Windows build, so both must be the
# same Qt version: the host's version picks the source.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
digest=$( (cat "$0"; "$mingw-g++-posix" --version | head -1) | md5sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tredlix
prefix=$cache/qt-${qt_version%%+*}-windows-$digest
manifest=$prefix/installed-files

# Every installed file with its size.
listing() {
  (cd "$prefix" && find . -type f ! -name 'installed-files*' -printf '%s %P\n' | LC_ALL=C sort -k2)
}
intact() {
  [ -f "$manifest" ] && listing | cmp -s - "$manifest"
}

mkdir -p "$cache"
exec 9>"$prefix.lock"
flock 9 # one build at a time; a second run waits for it and reuses it
if intact; then
  echo "$prefix"
  exit 0
fi

work=$cache/qt-windows-work
source=$("$project/scripts/fetch-debian-source.sh" qt6-base src/plugins/platforms/windows/qwindowswindow.cpp \
  "$work/source-$qt_version" "$qt_version")
build=$work/build-$digest
rm -rf "$prefix" "$build"
mkdir -p "$build"
log=$build/build.log
echo "Building Qt $qt_version for Windows into $prefix (a first run takes about half an hour; log: $log)" >&2
started=$(date +%s)

cat >"$build/toolchain.cmake" <<EOF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $mingw-gcc-posix)
set(CMAKE_CXX_COMPILER $mingw-g++-posix)
set(CMAKE_RC_COMPILER $mingw-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$mingw)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF

# -O1: the window does little computing, and a lighter optimisation makes the first build shorter.
# Tablet events need wintab.h, which Debian's source leaves out.
features=(
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF
  -DFEATURE_tabletevent=OFF -DFEATURE_zstd=OFF -DFEATURE_androiddeployqt=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
  -DFEATURE_testlib=ON -DFEATURE_widgets=ON -DFEATURE_gui=ON
)
if ! {
  cmake -S "$source" -B "$build/tree" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$build/toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="-O1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=ON \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    "${features[@]}" &&
    cmake --build "$build/tree" -j "$jobs" &&
    cmake --install "$build/tree"
} >"$log" 2>&1; then
  tail -n 40 "$log" >&2
  echo "build-qt-windows.sh: the Qt build failed; the whole log is $log" >&2
  exit 1
fi

# The list of files, written last, is what marks the build finished.
listing >"$manifest.partial"
mv "$manifest.partial" "$manifest"
rm -rf "$work" # the source too: a later build fetches it again
echo "Qt for Windows built in $(($(date +%s) - started)) s" >&2
echo "$prefix"
