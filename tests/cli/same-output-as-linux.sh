#!/usr/bin/env bash
# Runs the same tredlixctl commands with the Linux build and the Windows build (under Wine), each
# against its own copy of one simulator state, and fails unless both print the same standard
# output (line ends aside), end with the same exit codes and leave the same state behind.
# Usage: same-output-as-linux.sh LINUX_TREDLIXCTL WINDOWS_TREDLIXCTL.exe WORK_FOLDER
set -uo pipefail
linux=$1
windows=$2
work=$3
here=$(cd "$(dirname "$0")" && pwd)
wine_run=$here/../../scripts/wine-run.sh

# A folder whose path is longer than Windows' classic limit of 260 characters: a file is saved there,
# and a backup made in it (the folder made, listed, replaced) and restored from it.
part=a-folder-name-of-sixty-characters-to-make-the-whole-path-lon
long=$part/$part/$part/$part/$part

rm -rf "$work"
mkdir -p "$work/linux/$long" "$work/windows/$long"
for side in linux windows; do
  cat >"$work/$side/pedals.json" <<'JSON'
{"devices": [{"version": "2.3.2", "pedals": 3, "serial": "ZV-0001",
              "settings": [{"mode": 0, "common": "00280000000000000000000000"},
                           {"mode": 1, "common": "01000000000000000000000000"}]},
             {"version": "2.1.0", "pedals": 5}]}
JSON
done

commands=(
  "list"
  "list --json"
  "show"
  "show -d 2 --json"
  "save 1 中央ペダル.zvk"
  "describe 中央ペダル.zvk"
  "save 2 $long/左ペダル.zvk"
  "describe $long/左ペダル.zvk"
  "load 3 中央ペダル.zvk"
  "backup バックアップ"
  "reset --yes"
  "show"
  "restore バックアップ"
  "show"
  "backup $long/バックアップ"
  "backup --force $long/バックアップ"
  "reset --yes"
  "restore $long/バックアップ"
  "show"
  "describe missing.zvk"
  "load 9 中央ペダル.zvk"
  "no-such-command"
)

# Japanese on both sides: a system without a locale speaks it on Linux, while Windows follows its
# display language.
run() {  # SIDE COMMAND...
  local side=$1
  shift
  if [ "$side" = linux ]; then
    (cd "$work/linux" && TREDLIX_LANGUAGE=ja TREDLIX_SIMULATOR=$work/linux/pedals.json TREDLIX_DEBUG_LOG= "$linux" "$@")
  else
    (cd "$work/windows" &&
      TREDLIX_LANGUAGE=ja TREDLIX_SIMULATOR=$work/windows/pedals.json TREDLIX_DEBUG_LOG= "$wine_run" "$windows" "$@")
  fi
}

status=0
for command in "${commands[@]}"; do
  read -r -a words <<<"$command"
  for side in linux windows; do
    run "$side" "${words[@]}" >"$work/$side.out" 2>"$work/$side.err"
    echo $? >"$work/$side.code"
    tr -d '\r' <"$work/$side.out" >"$work/$side.text"
  done
  if ! cmp -s "$work/linux.text" "$work/windows.text"; then
    echo "tredlixctl $command: the standard output differs (- Linux, + Windows):"
    diff -u "$work/linux.text" "$work/windows.text" | tail -n +3
    status=1
  fi
  if ! cmp -s "$work/linux.code" "$work/windows.code"; then
    echo "tredlixctl $command: exit code $(cat "$work/linux.code") on Linux, $(cat "$work/windows.code") on Windows"
    status=1
  fi
  if ! cmp -s "$work/linux/pedals.json" "$work/windows/pedals.json"; then
    echo "tredlixctl $command: the devices' state differs afterwards:"
    diff -u "$work/linux/pedals.json" "$work/windows/pedals.json" | tail -n +3
    status=1
  fi
done
# The files saved hold the same settings (their save times aside).
for file in 中央ペダル.zvk "$long/左ペダル.zvk" バックアップ/1-中央ペダル.zvk バックアップ/2-左ペダル.zvk バックアップ/3-右ペダル.zvk \
  "$long/バックアップ/1-中央ペダル.zvk" "$long/バックアップ/2-左ペダル.zvk" "$long/バックアップ/3-右ペダル.zvk"; do
  if ! diff <(tr -d '\r' <"$work/linux/$file" | grep -v -E '^[0-9]{4}/[0-9]+/[0-9]+ ') \
            <(tr -d '\r' <"$work/windows/$file" | grep -v -E '^[0-9]{4}/[0-9]+/[0-9]+ ') >/dev/null; then
    echo "$file: the saved settings differ"
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "Linux and Windows builds print the same for ${#commands[@]} commands"
exit "$status"
