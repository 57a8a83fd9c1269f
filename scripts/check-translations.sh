#!/usr/bin/env bash
# Checks that every text of the window and the dialogs has a finished English translation:
# runs lupdate over the sources into a copy of the .ts file and fails when the copy differs
# from the file in the repository (a text added, changed or removed without updating it) or
# holds an unfinished, vanished or obsolete entry, or an empty translation (a plural form included).
# Usage: scripts/check-translations.sh   (LUPDATE=<path> to use another lupdate)
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate="${LUPDATE:-$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || true)/lupdate}"
[ -x "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
ts=translations/tredlix_en.ts
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$ts" "$scratch/tredlix_en.ts"
"$lupdate" -silent -I src -locations none -no-ui-lines src/ui src/dialogs src/app -ts "$scratch/tredlix_en.ts"

status=0
if ! diff -u "$ts" "$scratch/tredlix_en.ts"; then
  echo "$ts is not up to date with the sources: build the target update_translations and translate"
  status=1
fi
if grep -nE 'type="(unfinished|vanished|obsolete)"' "$scratch/tredlix_en.ts"; then
  echo "$ts has texts without a finished English translation (above)"
  status=1
fi
# lupdate marks a new entry unfinished, but an entry whose mark was taken away by hand can still
# lack its text, and a counted text has one form per plural form of English.
if grep -nE '<translation>\s*</translation>|<translation/>|<numerusform>\s*</numerusform>|<numerusform/>' \
  "$scratch/tredlix_en.ts"; then
  echo "$ts has empty translations (above)"
  status=1
fi
[ "$status" -eq 0 ] && echo "every text has a finished English translation"
exit "$status"
