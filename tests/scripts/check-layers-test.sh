#!/usr/bin/env bash
# Plants one breach of each kind into a copy of the sources and expects the layer check to
# name it; the untouched copy must pass.
# Usage: check-layers-test.sh SCRIPTS_DIR SRC_DIR
set -uo pipefail
check="$1/check-layers.sh"
src_dir="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fresh() {
  rm -rf "$work/src"
  cp -r "$src_dir" "$work/src"
}

expect() {  # NAME EXPECTED_EXIT EXPECTED_TEXT
  output=$("$check" "$work/src" 2>&1)
  code=$?
  if [ "$code" -ne "$2" ] || ! grep -qF -- "$3" <<<"$output"; then
    echo "FAILED: $1 (exit $code)"
    echo "$output"
    failures=$((failures + 1))
  else
    echo "ok: $1"
  fi
}

fresh
expect "the tree as it is" 0 "layer rules hold"

while IFS='|' read -r name file line message; do
  [ -n "$name" ] || continue
  fresh
  printf '%s\n' "$line" >>"$work/src/$file"
  expect "$name" 1 "$message"
done <<'CASES'
model includes the device layer|model/PedalSetting.h|#include "device/DeviceProtocol.h"|model includes a layer it may not
log includes the model|log/DebugLog.h|#include "model/PedalSetting.h"|log includes a layer it may not
device includes the command-line tool|device/Discovery.h|#include "cli/ExitStatus.h"|device includes a layer it may not
settingsfile includes the device layer|settingsfile/HexDigits.h|#include "device/DeviceProtocol.h"|settingsfile includes a layer it may not
cli includes the main window|cli/ExitStatus.h|#include "app/MainWindowTexts.h"|cli includes a layer it may not
ui includes the dialogs|ui/UiPrompts.h|#include "dialogs/SettingTab.h"|ui includes a layer it may not
dialogs include the device layer|dialogs/SettingTab.h|#include "device/DeviceLink.h"|dialogs includes a layer it may not
dialogs include the main window|dialogs/SettingTab.h|#include "app/MainWindowTexts.h"|dialogs includes a layer it may not
app includes the command-line tool|app/MainWindowTexts.h|#include "cli/ExitStatus.h"|app includes a layer it may not
Qt in the model|model/PedalSetting.h|#include <QString>|model includes Qt
Qt in the command-line tool|cli/ExitStatus.h|#include <QtCore/QString>|cli includes Qt
Qt in the process lister|process/ProcessLister.h|#include <QString>|process includes Qt
the process lister includes the prompts|process/SingleInstance.h|#include "ui/UiPrompts.h"|process includes a layer it may not
a Japanese text in the device layer|device/DeviceProtocol.h|// "フットスイッチ"|The device layer holds texts for the user
a message box outside the prompts|app/MainWindowTexts.cpp|// QMessageBox::warning(nullptr, {}, {});|Modal calls outside the prompts implementation
CASES

fresh
mkdir -p "$work/src/extras"
expect "a folder no rule covers" 1 "A folder no layer rule covers"

exit $((failures > 0))
