#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks what it would put on a machine.
# Usage: check-debian-package.sh BUILD_DIR WORK_DIR VERSION
# Exits 77 (skipped) where dpkg-deb is missing, or where a tool a check needs is missing and
# every other check passed.
set -euo pipefail

build=$1
work=$2
version=$3

if ! command -v dpkg-deb >/dev/null; then
  echo "SKIPPED: dpkg-deb is not installed; the Debian package is not checked"
  exit 77
fi

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
unchecked=()
have() {
  command -v "$1" >/dev/null || unchecked+=("$1 is not installed: $2")
  command -v "$1" >/dev/null
}

rm -rf "$work"
mkdir -p "$work"
# gzip rather than xz: the sanitizer build's programs are large, and xz takes minutes on a busy machine.
cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip \
  >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"
  exit 1
}
package=$(find "$work" -maxdepth 1 -name 'tredlix_*.deb')
[ -n "$package" ] || { echo "FAIL: cpack made no tredlix_*.deb"; ls "$work"; exit 1; }

root="$work/root"
dpkg-deb -x "$package" "$root"

for file in usr/bin/tredlix usr/bin/tredlixctl; do
  [ -x "$root/$file" ] || fail "$file missing or not executable"
done
for file in usr/lib/udev/rules.d/70-tredlix.rules usr/share/applications/tredlix.desktop \
  usr/share/icons/hicolor/scalable/apps/tredlix.svg usr/share/icons/hicolor/48x48/apps/tredlix.png \
  usr/share/doc/tredlix/copyright usr/share/doc/tredlix/changelog.gz \
  usr/share/man/man1/tredlix.1.gz usr/share/man/man1/tredlixctl.1.gz \
  usr/share/bash-completion/completions/tredlixctl usr/share/tredlix/translations/tredlix_en.qm; do
  [ -f "$root/$file" ] || fail "$file missing"
done
[ ! -e "$root/etc" ] || fail "the package puts files in /etc: $(cd "$root" && find etc -type f)"

rule="$root/usr/lib/udev/rules.d/70-tredlix.rules"
if [ -f "$rule" ]; then
  cmp -s "$rule" "$build/packaging/70-tredlix.rules" || fail "the packaged rule differs from the generated one"
  grep -q 'SUBSYSTEM=="hidraw"' "$rule" || fail "the rule does not match hidraw devices"
  grep -q 'TAG+="uaccess"' "$rule" || fail "the rule does not tag the pedal for the seat's user"
  if grep -q 'MODE=' "$rule"; then fail "the rule sets a device mode"; fi
fi

# A PNG's header holds its width and height as 32-bit big-endian numbers from byte 16.
png="$root/usr/share/icons/hicolor/48x48/apps/tredlix.png"
if [ -f "$png" ]; then
  size=$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')
  [ "$size" = "0000003000000030" ] || fail "the 48-px icon is not 48x48 (header $size)"
fi

desktop="$root/usr/share/applications/tredlix.desktop"
if [ -f "$desktop" ]; then
  grep -qx 'Exec=tredlix' "$desktop" || fail "the desktop entry does not start tredlix"
  grep -qx 'Icon=tredlix' "$desktop" || fail "the desktop entry names no tredlix icon"
  grep -q '^Keywords=' "$desktop" || fail "the desktop entry has no Keywords"
  grep -q '^Comment\[ja\]=' "$desktop" || fail "the desktop entry has no Japanese comment"
  if have desktop-file-validate "the desktop entry is checked by its lines only"; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
  fi
fi

for page in "$root"/usr/share/man/man1/*.1.gz; do
  [ -f "$page" ] || continue
  # Compressed as Debian wants them: highest level, no name or time stamp.
  [ "$(od -An -tx1 -j3 -N6 "$page" | tr -d ' \n')" = "000000000002" ] ||
    fail "$(basename "$page") is not compressed with gzip -9n"
  if have groff "the manual pages are not rendered"; then
    warnings=$(zcat "$page" | groff -ww -man -Tutf8 -z 2>&1)
    [ -z "$warnings" ] || fail "groff warns about $(basename "$page"): $warnings"
    name=$(zcat "$page" | groff -man -Tutf8 -P-cbou 2>/dev/null | sed -n '/^NAME/{n;s/^ *//;p}')
    [[ "$name" == "$(basename "$page" .1.gz) - "* ]] || fail "$(basename "$page") names itself '$name'"
  fi
done

completion="$root/usr/share/bash-completion/completions/tredlixctl"
if [ -f "$completion" ]; then
  bash -n "$completion" || fail "the bash completion is not valid bash"
  grep -q '^ *complete -F _tredlixctl tredlixctl$' "$completion" || fail "the completion is not bound to tredlixctl"
fi

mapfile -t metainfo < <(find "$root/usr/share/metainfo" -name '*.metainfo.xml' 2>/dev/null)
if [ ${#metainfo[@]} -ne 1 ]; then
  fail "the package holds ${#metainfo[@]} AppStream metainfo files"
else
  info=${metainfo[0]}
  id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$info")
  [ "$(basename "$info")" = "$id.metainfo.xml" ] || fail "$(basename "$info") is not named after its id '$id'"
  grep -q '<launchable type="desktop-id">tredlix.desktop</launchable>' "$info" ||
    fail "the metainfo does not launch the desktop entry tredlix.desktop"
  # The hardware it supports is the one the udev rule opens.
  vendor=$(sed -n 's/.*idVendor}=="\([0-9a-f]*\)".*/\1/p' "$rule" | tr a-f A-F)
  product=$(sed -n 's/.*idProduct}=="\([0-9a-f]*\)".*/\1/p' "$rule" | tr a-f A-F)
  grep -q "<modalias>usb:v${vendor}p${product}d\\*</modalias>" "$info" ||
    fail "the metainfo provides no modalias usb:v${vendor}p${product}d* (the udev rule's device)"
  grep -q "<release version=\"$version\"" "$info" || fail "the metainfo names no release $version"
  if have appstreamcli "the AppStream metainfo is not validated"; then
    appstreamcli validate --pedantic --no-net "$info" || fail "appstreamcli rejects $(basename "$info")"
  fi
fi

field() { dpkg-deb -f "$package" "$1"; }
[ "$(field Package)" = tredlix ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', the project is $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = utils ] || fail "Section is '$(field Section)'"
[[ "$(field Maintainer)" =~ ^.+\ \<.+@.+\>$ ]] || fail "Maintainer is '$(field Maintainer)'"
[ -n "$(field Description)" ] || fail "no Description"
for library in libhidapi-hidraw0 libqt6widgets6 libc6; do
  [[ "$(field Depends)" == *"$library"* ]] || fail "Depends lacks $library: '$(field Depends)'"
done
[[ "$(field Recommends)" == *fonts-ipafont-gothic* ]] || fail "Recommends lacks a Japanese font: '$(field Recommends)'"
[[ "$(field Recommends)" == *qt6-translations-l10n* ]] || fail "Recommends lacks Qt's translations: '$(field Recommends)'"

control="$work/control"
dpkg-deb -e "$package" "$control"
for script in postinst postrm; do
  [ -x "$control/$script" ] || fail "$script missing or not executable"
  grep -q 'udevadm control --reload-rules' "$control/$script" || fail "$script does not reload the udev rules"
  grep -q 'udevadm trigger --subsystem-match=hidraw' "$control/$script" || fail "$script does not trigger hidraw"
  sh -n "$control/$script" || fail "$script is not valid sh"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed on $package"
  exit 1
fi
if [ ${#unchecked[@]} -ne 0 ]; then
  printf "SKIPPED: %s\n" "${unchecked[@]}" | sort -u
  exit 77
fi
echo "OK: $package"
