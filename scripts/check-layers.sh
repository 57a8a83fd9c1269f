#!/usr/bin/env bash
# Checks the rules that keep the layers apart:
# - each layer includes only the layers below it that the table names;
# - no Qt below the widget layers, so the core and tredlixctl build without it;
# - no user-facing text in the device layer (the layers that show texts own them);
# - only the prompts implementation and the program's entry open anything modal, so that
#   tests can play every prompt.
# Prints each breach and exits 1 when there is one.
# Usage: scripts/check-layers.sh [SRC]
set -uo pipefail
src="${1:-$(dirname "$0")/../src}"
status=0

# layer: the layers it may include, from the list the build follows too (the generated build
# constants, tredlix/, are open to all)
allowed=()
while IFS= read -r row; do
  allowed+=("${row//: /:}")
done < <(grep -E '^[a-z]+:' "$src/layers.txt")
without_qt="base text model fileio log settingsfile device backup process cli"

breach() {
  echo "$1"
  echo "$2"
  status=1
}

layers=()
for row in "${allowed[@]}"; do
  layers+=("${row%%:*}")
done

for row in "${allowed[@]}"; do
  layer=${row%%:*}
  may=" ${row#*:} $layer tredlix "
  [ -d "$src/$layer" ] || continue
  wrong=$(grep -rnE '#include "[A-Za-z0-9_]+/' "$src/$layer" |
    awk -v may="$may" '{ match($0, /#include "[A-Za-z0-9_]+\//); target = substr($0, RSTART + 10, RLENGTH - 11)
                         if (index(may, " " target " ") == 0) print }')
  [ -z "$wrong" ] || breach "$layer includes a layer it may not (allowed: ${row#*:}):" "$wrong"
done

for folder in "$src"/*/; do
  name=$(basename "$folder")
  [[ " ${layers[*]} " == *" $name "* ]] || breach "A folder no layer rule covers:" "$folder"
done

for layer in $without_qt; do
  qt=$(grep -rnE '#include <(Q[A-Za-z]+|Qt[A-Za-z]*/[A-Za-z]+)(\.h)?>' "$src/$layer")
  [ -z "$qt" ] || breach "$layer includes Qt:" "$qt"
done

text=$(grep -rnP '[^\x00-\x7F]' "$src/device")
[ -z "$text" ] || breach "The device layer holds texts for the user (they belong to the layer that shows them):" "$text"

modal=$(grep -rnE 'QMessageBox|QFileDialog|\bexec\(\)' "$src" --include='*.cpp' --include='*.h' |
  grep -vE '^[^:]*/ui/QtUiPrompts\.(cpp|h):|^[^:]*/app/main\.cpp:')
[ -z "$modal" ] || breach "Modal calls outside the prompts implementation:" "$modal"

[ "$status" -eq 0 ] && echo "layer rules hold"
exit "$status"
