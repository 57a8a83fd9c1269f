#!/usr/bin/env bash
# The Windows installer under Wine, in a new Wine prefix each run: a silent install puts the
# programs, the Start menu shortcut and the uninstall entry in place; the installed window program
# starts and paints, the installed tredlixctl.exe answers; a silent uninstall leaves none of the
# installed files behind.
# Usage: installer-under-wine.sh INSTALLER.msi VERSION
set -uo pipefail
scripts=$(cd "$(dirname "$0")" && pwd)/../../scripts
# The whole run on one virtual display: the prefix's Wine desktop takes the display of its first
# program.
if [ -z "${TREDLIX_VIRTUAL_DISPLAY:-}" ]; then
  exec env TREDLIX_VIRTUAL_DISPLAY=1 "$scripts/with-display.sh" "$0" "$@"
fi
msi=$1
version=$2
wine_run=$scripts/wine-run.sh

work=$(mktemp -d /tmp/tredlix-installer.XXXXXX)
export TREDLIX_WINEPREFIX=$work/prefix
trap '"$wine_run" --end >/dev/null 2>&1; rm -rf "$work"' EXIT
fail() {
  echo "$*"
  exit 1
}
# msiexec is given a plain name in its own folder, so that no path passes through its quoting.
cp "$msi" "$work/tredlix.msi"
cd "$work" || exit 1
echo '{"devices": [{"version": "2.3.2", "pedals": 3}]}' >pedals.json

"$wine_run" msiexec /i tredlix.msi /qn || fail "the silent install failed"
user_folder=$(echo "$TREDLIX_WINEPREFIX"/drive_c/users/*/AppData)
installed=$user_folder/Local/Programs/Tredlix
shortcut="$user_folder/Roaming/Microsoft/Windows/Start Menu/Programs/ZORVEK Tredlix.lnk"
for file in tredlix.exe tredlixctl.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
  styles/qwindowsvistastyle.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll tredlix_en.qm qtbase_ja.qm; do
  [ -f "$installed/$file" ] || fail "not installed: $file"
done
[ -f "$shortcut" ] || fail "no Start menu shortcut"
(cd "$installed" && find . -type f) >installed-files

# Wine keeps a per-user product's entry with the machine's, where Windows keeps it with the user's.
# The entry is the block of values that names the product.
entry=$("$wine_run" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s | tr -d '\r' |
  awk -v RS= '/DisplayName    REG_SZ    ZORVEK Tredlix\n/')
for value in "DisplayName    REG_SZ    ZORVEK Tredlix" "DisplayVersion    REG_SZ    $version" \
  "Publisher    REG_SZ    ZORVEK"; do
  grep -qF "$value" <<<"$entry" || fail "the uninstall entry lacks '$value': $entry"
done

TREDLIX_QUIT_AFTER_FIRST_PAINT=1 TREDLIX_SIMULATOR=$work/pedals.json timeout 300 "$wine_run" "$installed/tredlix.exe" ||
  fail "the installed tredlix.exe did not paint"
answer=$("$wine_run" "$installed/tredlixctl.exe" --version | tr -d '\r')
[ "$answer" = "tredlixctl $version" ] || fail "the installed tredlixctl.exe --version said '$answer'"

"$wine_run" msiexec /x tredlix.msi /qn || fail "the silent uninstall failed"
left=$(while read -r file; do [ -e "$installed/$file" ] && echo "$file"; done <installed-files)
[ -z "$left" ] || fail "left behind after uninstalling: $left"
[ ! -e "$shortcut" ] || fail "the Start menu shortcut is left behind"
echo "installed, started and uninstalled under Wine"
