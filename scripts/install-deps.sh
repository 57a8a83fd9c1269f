#!/usr/bin/env bash
# Installs every package needed to build, run and test the tool on Debian 12.
# Idempotent: installs only what is missing, and runs apt-get update at most once.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libhidapi-dev
  nlohmann-json3-dev
  libgtest-dev libgmock-dev
  libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  fonts-ipafont-gothic
  dpkg-dev desktop-file-utils
  groff-base man-db bash-completion appstream
)
if [ "${1:-}" = "--screenshots" ]; then
  packages+=(xvfb xauth x11-apps imagemagick xdotool)
fi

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
