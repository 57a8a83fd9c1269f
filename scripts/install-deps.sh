#!/usr/bin/env bash
# Installs every package needed to build, run and test the tool on Debian 12
# (--windows: also what the Windows build and its tests under Wine need).
# Idempotent: installs only what is missing, and runs apt-get update at most once.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libhidapi-dev libudev-dev
  nlohmann-json3-dev
  libgtest-dev libgmock-dev
  libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  fonts-ipafont-gothic
  dpkg-dev desktop-file-utils
  groff-base man-db bash-completion appstream
)
for option in "$@"; do
  case "$option" in
    --screenshots) packages+=(xvfb xauth x11-apps imagemagick xdotool) ;;
    # The Windows build: MinGW-w64 compilers, Wine to run its tests, GoogleTest's sources to build
    # them with, Ninja and dpkg-dev to build Qt for Windows, wixl to make the installer, a virtual
    # display and xdotool to start and use the window under Wine; hidapi's and Qt's sources are
    # fetched by scripts/fetch-debian-source.sh.
    --windows) packages+=(g++-mingw-w64-x86-64-posix wine64 googletest ninja-build wixl xvfb xdotool) ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
