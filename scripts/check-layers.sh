#!/usr/bin/env bash
# Checks the rules that keep the layers apart:
# - only the prompts implementation and the program's entry open anything modal, so that
#   tests can play every prompt;
# - the setting dialogs include nothing of the main window or the device layer.
# Prints each breach and exits 1 when there is one.
set -uo pipefail
src="${1:-$(dirname "$0")/../src}"
status=0

modal=$(grep -rnE 'QMessageBox|QFileDialog|\bexec\(\)' "$src" --include='*.cpp' --include='*.h' |
  grep -vE '^[^:]*/ui/QtUiPrompts\.(cpp|h):|^[^:]*/app/main\.cpp:')
if [ -n "$modal" ]; then
  echo "Modal calls outside the prompts implementation:"
  echo "$modal"
  status=1
fi

wrong=$(grep -rnE '#include "(app|device|cli)/' "$src/dialogs" "$src/ui")
if [ -n "$wrong" ]; then
  echo "The dialogs or the shared widget layer include the main window, the device or the command-line layer:"
  echo "$wrong"
  status=1
fi

[ "$status" -eq 0 ] && echo "layer rules hold"
exit "$status"
