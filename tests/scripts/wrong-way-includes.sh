#!/usr/bin/env bash
# Compiles one include at a time with a layer's include folder, as the build compiles the layer:
# a layer the list lets it use must compile, one above it or beside it must not.
# Usage: wrong-way-includes.sh CXX LAYERS_DIR GENERATED_DIR
set -uo pipefail
cxx="$1"
layers="$2"
generated="$3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

while IFS='|' read -r layer header compiles; do
  [ -n "$layer" ] || continue
  printf '#include "%s"\n' "$header" >"$work/planted.cpp"
  if "$cxx" -std=c++20 -fsyntax-only -I "$layers/$layer" -I "$generated" "$work/planted.cpp" >"$work/out" 2>&1; then
    result=yes
  else
    result=no
  fi
  if [ "$result" = "$compiles" ]; then
    echo "ok: $layer including $header compiles: $result"
  else
    echo "FAILED: $layer including $header compiles: $result, expected $compiles"
    cat "$work/out"
    failures=$((failures + 1))
  fi
done <<'CASES'
model|device/DeviceTable.h|no
device|cli/ExitStatus.h|no
fileio|model/PedalSetting.h|no
dialogs|device/DeviceProtocol.h|no
device|model/PedalSetting.h|yes
cli|device/DeviceLink.h|yes
CASES

[ "$failures" -eq 0 ]
