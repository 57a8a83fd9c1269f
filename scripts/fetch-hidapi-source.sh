#!/usr/bin/env bash
# Unpacks the source of Debian's hidapi package into DIR (its Windows backend is built from it
# for the Windows build). The deb-src entries are derived from the Debian sources this machine
# already uses, in apt state of our own inside DIR, so the system's apt set-up stays untouched.
# Prints the unpacked source folder. Usage: scripts/fetch-hidapi-source.sh DIR
set -euo pipefail
work=$(mkdir -p "$1" && cd "$1" && pwd)
existing=$(find "$work" -maxdepth 3 -path "$work/hidapi-*/windows/hid.c" -print -quit)
if [ -n "$existing" ]; then
  dirname "$(dirname "$existing")"
  exit 0
fi

. /etc/os-release
codename=${VERSION_CODENAME:?no VERSION_CODENAME in /etc/os-release}
apt_dir=$work/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/sources.list.d"
: >"$apt_dir/sources.list"

# One-line entries: "deb [options] URI SUITE COMPONENTS..." of this release become deb-src.
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$list" ] || continue
  awk -v codename="$codename" '
    $1 == "deb" { suite = ($2 ~ /^\[/) ? $4 : $3
                  if (suite == codename || index(suite, codename "-") == 1) { $1 = "deb-src"; print } }' \
    "$list" >>"$apt_dir/sources.list"
done
# deb822 stanzas of this release: the same stanza with deb-src, other suites dropped.
for sources in /etc/apt/sources.list.d/*.sources; do
  [ -f "$sources" ] || continue
  awk -v codename="$codename" '
    function flush() {
      if (types ~ /(^| )deb( |$)/ && suites != "") {
        print "Types: deb-src"; print "Suites:" suites; printf "%s", rest; print ""
      }
      types = ""; suites = ""; rest = ""
    }
    /^[ \t]*$/ { flush(); next }
    /^#/ { next }
    /^Types:/ { types = substr($0, 7); next }
    /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == codename || index($i, codename "-") == 1) suites = suites " " $i; next }
    { rest = rest $0 "\n" }
    END { flush() }' "$sources" >"$apt_dir/sources.list.d/$(basename "$sources")"
done

apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Debug::NoLocking=1")
apt-get "${apt_options[@]}" -qq update >&2
(cd "$work" && apt-get "${apt_options[@]}" -qq source --download-only hidapi >&2 &&
  dpkg-source --no-check -x hidapi_*.dsc >&2)
existing=$(find "$work" -maxdepth 3 -path "$work/hidapi-*/windows/hid.c" -print -quit)
[ -n "$existing" ] || { echo "hidapi source has no windows/hid.c" >&2; exit 1; }
dirname "$(dirname "$existing")"
