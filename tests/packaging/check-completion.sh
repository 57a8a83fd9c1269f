#!/usr/bin/env bash
# Drives the bash completion of tredlixctl as bash does on TAB (COMP_WORDS, COMP_CWORD) and
# compares what it offers with what each line should offer.
# Usage: check-completion.sh COMPLETION_FILE TREDLIXCTL WORK_DIR
# Exits 77 (skipped) where bash-completion is missing.
set -euo pipefail

completion=$(realpath "$1")
tool=$(realpath "$2")
work=$3
framework=/usr/share/bash-completion/bash_completion

if [ ! -f "$framework" ]; then
  echo "SKIPPED: bash-completion is not installed; the completion is not checked"
  exit 77
fi

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

bash -n "$completion" || fail "$completion is not valid bash"

rm -rf "$work"
mkdir -p "$work/sub" "$work/backup"
touch "$work/left.zvk" "$work/RIGHT.ZVK" "$work/notes.txt"
cat >"$work/pedals.json" <<'JSON'
{"devices": [{"pedals": 3, "serial": "A0042"}, {"pedals": 2, "path": "/dev/hidraw9"}]}
JSON
cd "$work"
export PATH="$(dirname "$tool"):$PATH" TREDLIX_SIMULATOR="$work/pedals.json" LC_ALL=C

# What completing LINE offers, sorted and on one line.
offers() {
  bash --norc --noprofile -c '
    source "$1"
    source "$2"
    line=$3
    read -r -a COMP_WORDS <<<"$line"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1)) COMP_LINE=$line COMP_POINT=${#line}
    complete -p tredlixctl >/dev/null || exit 1
    _tredlixctl tredlixctl "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf "%s\n" "${COMPREPLY[@]}"' _ "$framework" "$completion" "$1" | sort | xargs
}

# line | what it offers
cases=(
  "tredlixctl |backup describe list load reset restore save show udev-rule watch"
  "tredlixctl re|reset restore"
  "tredlixctl --|--help --version"
  "tredlixctl load |1 2 3 4 5"
  "tredlixctl load 2 |RIGHT.ZVK backup left.zvk sub"
  "tredlixctl load -d A0042 3 l|left.zvk"
  "tredlixctl describe --json |RIGHT.ZVK backup left.zvk sub"
  "tredlixctl save 1 left.zvk |"
  "tredlixctl backup |backup sub"
  "tredlixctl restore --partial b|backup"
  "tredlixctl reset --|--device --help --no-verify --yes"
  "tredlixctl show -d |/dev/hidraw9 A0042 simulator:1"
  "tredlixctl watch --device /|/dev/hidraw9"
  # bash breaks words at a colon and completes only what follows it
  "tredlixctl show -d simulator:|1"
  "tredlixctl udev-rule |"
)
for entry in "${cases[@]}"; do
  line=${entry%%|*}
  expected=${entry#*|}
  actual=$(offers "$line" || echo "(completing failed)")
  [ "$actual" = "$expected" ] || fail "'$line<TAB>' offers '$actual', expected '$expected'"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "OK: $completion"
