#!/usr/bin/env bash
# Saves a pedal over an existing settings file with the Windows build under Wine and interrupts it
# with Ctrl+C (Wine turns SIGINT into the console's Ctrl+C) at moments spread over the run. After
# each run the file must hold the old or the new setting, whole, and no temporary file may be left.
# Usage: interrupted-save-under-wine.sh WINDOWS_TREDLIXCTL.exe WORK_FOLDER
set -uo pipefail
windows=$1
work=$2
wine_run=$(cd "$(dirname "$0")" && pwd)/../../scripts/wine-run.sh

rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
cat >pedals.json <<'JSON'
{"devices": [{"version": "2.3.2", "pedals": 3, "settings": [{"mode": 0, "common": "00040000000000000000000000"}]}]}
JSON
export TREDLIX_SIMULATOR=$work/pedals.json TREDLIX_DEBUG_LOG=

settings() { tr -d '\r' <"$1" | grep -v -E '^[0-9]{4}/[0-9]+/[0-9]+ '; }

"$wine_run" "$windows" save 1 old.zvk >/dev/null || exit 1
"$wine_run" "$windows" load 1 old.zvk >/dev/null || exit 1
"$wine_run" "$windows" save 2 new.zvk >/dev/null || exit 1
"$wine_run" "$windows" load 1 new.zvk >/dev/null || exit 1
settings old.zvk >old.settings
settings new.zvk >new.settings
cmp -s old.settings new.settings && { echo "the two settings must differ"; exit 1; }

status=0
interrupted=0
for delay in 0.02 0.05 0.08 0.11 0.14 0.17 0.2 0.23 0.26 0.29 0.32 0.35 0.4 0.45 0.5 0.6; do
  cp old.zvk 中央ペダル.zvk
  # Wine now and then leaves a process whose main thread has ended hanging in its exit (a thread
  # of Wine's own waits forever); what counts here is the file, so such a process is killed.
  # timeout hands the Ctrl+C on to the program.
  timeout -s KILL 30 "$wine_run" "$windows" save 1 中央ペダル.zvk >/dev/null 2>&1 &
  pid=$!
  sleep "$delay"
  kill -INT "$pid" 2>/dev/null && interrupted=$((interrupted + 1))
  wait "$pid"
  [ $? -eq 137 ] && echo "after Ctrl+C at ${delay} s Wine did not end the process; it was killed"
  settings 中央ペダル.zvk >saved.settings
  if ! cmp -s saved.settings old.settings && ! cmp -s saved.settings new.settings; then
    echo "after Ctrl+C at ${delay} s the file holds neither the old nor the new setting:"
    cat saved.settings
    status=1
  fi
  left=$(find . -maxdepth 1 -name '.tredlix*')
  if [ -n "$left" ]; then
    echo "after Ctrl+C at ${delay} s a temporary file is left: $left"
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "old or new setting, whole, and no temporary file after each of $interrupted interruptions"
exit "$status"
