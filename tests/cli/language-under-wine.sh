#!/usr/bin/env bash
# Windows sets no locale variables: where none is set, tredlixctl.exe speaks the user's display
# language, which Wine takes from the locale it is started in. Each run removes the locale
# variables inside Wine, so that only the display language is left to decide.
# Usage: language-under-wine.sh WINDOWS_TREDLIXCTL.exe WORK_FOLDER
set -uo pipefail
windows=$1
work=$2
wine_run=$(cd "$(dirname "$0")" && pwd)/../../scripts/wine-run.sh

rm -rf "$work"
mkdir -p "$work"
# Wine started in a locale this machine lacks maps no file name beyond ASCII: the program and the
# state file go to a folder of plain letters, wherever the build folder is.
plain=$(mktemp -d /tmp/tredlix-language.XXXXXX)
trap 'rm -rf "$plain"' EXIT
cp "$windows" "$plain/"
echo '{"devices": [{"version": "2.3.2", "pedals": 3}]}' >"$plain/pedals.json"

# The first line `show` prints, the heading of pedal 1, with Wine started in LOCALE. The program
# is started from its own folder, so that no path has to pass through cmd's quoting.
first_heading() {  # LOCALE
  (cd "$plain" &&
    env -u LANGUAGE -u LC_MESSAGES -u TREDLIX_LANGUAGE LC_ALL="$1" TREDLIX_SIMULATOR="$plain/pedals.json" \
      "$wine_run" cmd /c "set LC_ALL=& set LANG=& $(basename "$windows") show" 2>"$work/err" | tr -d '\r' | head -n 1)
}

status=0
for expected in "ja_JP.UTF-8 1 中央ペダル" "en_US.UTF-8 1 Center pedal" "C.UTF-8 1 Center pedal"; do
  locale=${expected%% *}
  heading=${expected#* }
  actual=$(first_heading "$locale")
  if [ "$actual" != "$heading" ]; then
    echo "display language of $locale: expected '$heading', got '$actual'"
    cat "$work/err"
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "tredlixctl.exe follows the display language where no locale variable is set"
exit "$status"
