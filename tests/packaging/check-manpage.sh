#!/usr/bin/env bash
# Checks the generated tredlixctl page against the program: it renders without warnings,
# its synopsis holds each usage line the help prints, and it has an entry for every command,
# option and environment variable the help lists.
# Usage: check-manpage.sh TREDLIXCTL PAGE
# Exits 77 (skipped) where groff is missing.
set -euo pipefail

tool=$1
page=$2

if ! command -v groff >/dev/null; then
  echo "SKIPPED: groff is not installed; the manual page is not checked"
  exit 77
fi

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

warnings=$(groff -ww -man -Tutf8 -z "$page" 2>&1)
[ -z "$warnings" ] || fail "groff warns about $page: $warnings"
if command -v man >/dev/null; then
  # As lintian checks pages.
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man warns about $page: $warnings"
fi

# The rendered page, and a section of it without its heading.
rendered=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -P-cbou "$page" | sed 's/ *$//')
section() { awk -v name="$1" '/^[^ ]/ { inside = ($0 == name); next } inside' <<<"$rendered"; }
unindented=$(sed 's/^ *//' <<<"$rendered")
has_line() { grep -qxF -- "$1" <<<"$unindented"; }
# An entry's tag starts its line at the section's indent, alone or before the entry's text.
has_entry() {
  section "$1" | awk -v tag="       $2" 'index($0, tag) == 1 && (length($0) == length(tag) || substr($0, length(tag) + 1, 1) == " ") {
    found = 1
  } END { exit !found }'
}

# The page is English, so is the help it is checked against.
export TREDLIX_LANGUAGE=en
help=$("$tool" --help)
usage=$(sed -n '1s/^Usage: //p' <<<"$help")
has_line "$usage" || fail "the synopsis lacks '$usage'"

mapfile -t commands < <(awk '/^Commands:/ { listed = 1; next } listed && NF == 0 { exit } listed { print $1 }' <<<"$help")
[ ${#commands[@]} -gt 0 ] || fail "tredlixctl --help lists no commands"
for command in "${commands[@]}"; do
  command_help=$("$tool" "$command" --help)
  usage=$(sed -n '1s/^Usage: //p' <<<"$command_help")
  has_line "$usage" || fail "the synopsis lacks '$usage'"
  # "tredlixctl load PEDAL FILE [-d DEVICE]" -> "load PEDAL FILE"
  heading=$(awk '{ for (i = 2; i <= NF && $i !~ /^\[/; i++) printf "%s%s", (i > 2 ? " " : ""), $i }' <<<"$usage")
  has_entry COMMANDS "$heading" || fail "no entry for the command '$heading'"
  # "  -d, --device DEVICE  the device ..." -> "-d, --device DEVICE"
  while IFS= read -r option; do
    has_entry OPTIONS "$option" || fail "no entry for the option '$option' of $command"
  done < <(sed -n '/^Options:/,$p' <<<"$command_help" | sed -En 's/^ +(-[^ ].*[^ ]|-[^ ]) {2,}.*/\1/p' | sed 's/^ *//')
done

while IFS= read -r variable; do
  has_entry ENVIRONMENT "$variable" || fail "no entry for the environment variable '$variable'"
done < <(sed -n '/^Environment:/,$p' <<<"$help" | sed -En 's/^ +([A-Z_]+=[^ ]+) .*/\1/p')

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed on $page"
  exit 1
fi
echo "OK: $page"
