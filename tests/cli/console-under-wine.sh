#!/usr/bin/env bash
# tredlixctl.exe in a console whose code page is 932 (Shift-JIS), as a Japanese batch file leaves
# it: its Japanese help shows whole, and the console keeps code page 932 for what runs after it.
# Wine gives a program started on a terminal a console of its own, so the run goes through
# `script`, which gives it one. (Wine keeps the code page even when a program sets another: the
# last check guards the intent, only real Windows can show it.)
# Usage: console-under-wine.sh TREDLIXCTL.exe WORK_FOLDER
set -uo pipefail
scripts=$(cd "$(dirname "$0")" && pwd)/../../scripts
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
# cmd finds the program by its plain name in the folder it runs in.
cp "$program" tredlixctl.exe
TREDLIX_LANGUAGE=ja LANG=C.UTF-8 script -qec "$scripts/wine-run.sh cmd /c 'chcp 932 & tredlixctl.exe --help & chcp'" \
  /dev/null </dev/null >shown.raw
# The console draws spaces as cursor moves and hides the cursor while it draws.
perl -pe 's/\e\[(\d*)C/" " x ($1 || 1)/ge; s/\e\[[0-9;?]*[a-zA-Z]//g; s/\r//g' shown.raw >shown.txt

status=0
if ! grep -qxF 'Tredlix USB フットスイッチの設定を読み出し、変更します。' shown.txt; then
  echo "the Japanese help does not show whole in a console of code page 932:"
  status=1
fi
if [ "$(grep -a 'Active code page' shown.txt | tail -n 1)" != 'Active code page: 932' ]; then
  echo "the console's code page is no longer 932:"
  status=1
fi
[ "$status" = 0 ] || cat shown.txt
exit "$status"
