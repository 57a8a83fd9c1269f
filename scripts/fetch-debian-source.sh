#!/usr/bin/env bash
# Unpacks the source of a Debian package into DIR, for the parts the Windows build makes from
# Debian's sources (hidapi's Windows backend, Qt for Windows). The deb-src entries are derived from
# the Debian sources this machine already uses, in apt state of our own inside DIR, so the system's
# apt set-up stays untouched. MARKER is a file the unpacked source must hold (a path inside it);
# an earlier unpacking that holds it is reused. Prints the unpacked source folder.
# Usage: scripts/fetch-debian-source.sh PACKAGE MARKER DIR [VERSION]
set -euo pipefail
package=$1 marker=$2
work=$(mkdir -p "$3" && cd "$3" && pwd)
version=${4:-}
unpacked() {
  local source
  for source in "$work/$package"-*/; do
    if [ -f "$source$marker" ]; then echo "${source%/}"; return 0; fi
  done
  return 1
}
if unpacked; then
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
(cd "$work" && apt-get "${apt_options[@]}" -qq source --download-only "$package${version:+=$version}" >&2 &&
  dpkg-source --no-check -x "$package"_*.dsc >&2)
unpacked || { echo "$package source has no $marker" >&2; exit 1; }
