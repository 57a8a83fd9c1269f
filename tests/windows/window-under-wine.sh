#!/usr/bin/env bash
# The window program under Wine on a virtual X display, with a simulated pedal, in Japanese and in
# English: it paints its window, its find button finds the device and reads every pedal (the debug
# log shows the exchanges), and it ends cleanly when its window is closed. With no simulator the
# find button says that no device was found (hidapi's Windows backend finds nothing under Wine),
# and nothing crashes or hangs. Both setting dialogs open and close in each language. With TREDLIX_SCREENSHOTS naming a folder, the main window and both
# setting dialogs are saved there in each language.
# Usage: window-under-wine.sh TREDLIX.exe WORK_FOLDER
set -uo pipefail
scripts=$(cd "$(dirname "$0")" && pwd)/../../scripts
if [ -z "${TREDLIX_VIRTUAL_DISPLAY:-}" ]; then
  exec env TREDLIX_VIRTUAL_DISPLAY=1 "$scripts/with-display.sh" "$0" "$@"
fi
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$2
wine_run=$scripts/wine-run.sh
# The prefix's Wine server and desktop end with the display they were started on.
"$wine_run" --end >/dev/null 2>&1
trap '"$wine_run" --end >/dev/null 2>&1' EXIT
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
echo '{"devices": [{"version": "2.3.2", "pedals": 3}]}' >pedals.json
unset TREDLIX_SIMULATOR TREDLIX_DEBUG_LOG TREDLIX_QUIT_AFTER_FIRST_PAINT QT_QPA_PLATFORM

status=0
fail() {
  echo "$*"
  status=1
}

# Waits up to two minutes for a visible window of that title while the program runs; prints the
# newest one's X id.
window_named() {  # TITLE PID
  local waited found
  for waited in $(seq 120); do
    found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -n 1)
    if [ -n "$found" ] || ! kill -0 "$2" 2>/dev/null; then break; fi
    sleep 1
  done
  echo "$found"
}
# Clicks at a point of the window's client area, in the design's pixels.
# Wine takes a press only once the pointer has been seen over the button.
click() {  # WINDOW X Y
  xdotool mousemove --window "$1" "$2" "$3"
  sleep 0.5
  xdotool click 1
  sleep 1
}
# Without a window manager, a window that has just come up or back may take a first click only to
# become active: a button is clicked again, up to three times, until a window of the title shows
# (SHOWN) or none shows any more (GONE).
click_until() {  # SHOWN|GONE WINDOW X Y TITLE
  local attempt
  for attempt in 1 2 3; do
    click "$2" "$3" "$4"
    shown=$(xdotool search --onlyvisible --name "$5" 2>/dev/null | tail -n 1)
    if [ "$1" = SHOWN ] && [ -z "$shown" ]; then
      sleep 5
      shown=$(xdotool search --onlyvisible --name "$5" 2>/dev/null | tail -n 1)
    fi
    if { [ "$1" = SHOWN ] && [ -n "$shown" ]; } || { [ "$1" = GONE ] && [ -z "$shown" ]; }; then
      return 0
    fi
  done
  return 1
}
# Whether the debug log shows the replies to the firmware question and to the reads of three pedals.
all_replies() {
  [ "$(grep -c ' DeviceReply = ' Tredlix.log 2>/dev/null)" -ge 4 ]
}
screenshot() {  # WINDOW NAME
  [ -n "${TREDLIX_SCREENSHOTS:-}" ] && import -window "$1" "$TREDLIX_SCREENSHOTS/$2.png"
}
# Waits up to a minute for the program to end by itself; its exit status, or 124.
ended() {  # PID
  local waited
  for waited in $(seq 60); do
    kill -0 "$1" 2>/dev/null || break
    sleep 1
  done
  if kill -0 "$1" 2>/dev/null; then
    kill "$1"
    return 124
  fi
  wait "$1"
}

for language in ja en; do
  export TREDLIX_LANGUAGE=$language
  TREDLIX_SIMULATOR=$work/pedals.json TREDLIX_QUIT_AFTER_FIRST_PAINT=1 timeout 300 "$wine_run" "$program" ||
    fail "$language: the window did not reach its first paint"

  mkdir -p "$language" && cd "$language" || exit 1
  TREDLIX_SIMULATOR=$work/pedals.json TREDLIX_DEBUG_LOG=1 "$wine_run" "$program" &
  pid=$!
  window=$(window_named "ZORVEK Tredlix" "$pid")
  if [ -z "$window" ]; then
    fail "$language: no window"
    kill "$pid"
    cd .. && continue
  fi
  click "$window" 552 47 # the find button
  # The device answers the firmware question and one read for each of its three pedals.
  for waited in $(seq 60); do
    all_replies && break
    sleep 1
  done
  all_replies ||
    fail "$language: the find button read no pedal: $(cat Tredlix.log 2>/dev/null)"
  screenshot "$window" "main-$language"
  # Each setting dialog opens for the middle pedal and closes with its cancel button: its opening
  # button, its title, and its cancel button, in the design's pixels.
  for dialog in "340 362 standard Standard|標準設定 305 387" "340 405 advanced Advanced|高度設定 505 487"; do
    set -- $dialog
    if ! click_until SHOWN "$window" "$1" "$2" "$4"; then
      fail "$language: the $3 dialog did not open"
      continue
    fi
    screenshot "$shown" "$3-$language"
    click_until GONE "$shown" "$5" "$6" "$4" || fail "$language: the $3 dialog did not close"
  done
  "$wine_run" taskkill /im "$(basename "$program")" >/dev/null 2>&1
  ended "$pid" || fail "$language: the program did not end cleanly when its window was closed (status $?)"
  cd .. || exit 1
done

# No simulator: the system's devices, of which Wine gives none.
export TREDLIX_LANGUAGE=en
"$wine_run" "$program" &
pid=$!
window=$(window_named "ZORVEK Tredlix" "$pid")
if [ -n "$window" ]; then
  click "$window" 552 47
  sleep 3
  # The message box about no device is a second window of the same title.
  windows=$(xdotool search --onlyvisible --name '^ZORVEK Tredlix$')
  [ "$(wc -l <<<"$windows")" -ge 2 ] || fail "no device: no message after the find button"
  screenshot "$(tail -n 1 <<<"$windows")" "no-device-en"
  # Closed twice: the message box first, then the window it kept waiting.
  "$wine_run" taskkill /im "$(basename "$program")" >/dev/null 2>&1
  sleep 2
  "$wine_run" taskkill /im "$(basename "$program")" >/dev/null 2>&1
else
  fail "no device: no window"
fi
ended "$pid" || fail "no device: the program did not end cleanly (status $?)"

[ "$status" -eq 0 ] && echo "the window ran under Wine in Japanese and English, and without a device"
exit "$status"
