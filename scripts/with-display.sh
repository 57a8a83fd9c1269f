#!/usr/bin/env bash
# Runs a command on a virtual X display of its own (Xvfb), so that a window program can show its
# window on a machine without a screen. The server picks a free display number itself, so tests
# that start together never race for one. Usage: scripts/with-display.sh COMMAND [ARGUMENTS...]
set -uo pipefail
number=$(mktemp)
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; rm -f "$number"' EXIT
for _ in $(seq 300); do
  [ -s "$number" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
display=$(head -n 1 "$number")
[ -n "$display" ] || { echo "with-display.sh: Xvfb did not start" >&2; exit 1; }
DISPLAY=:$display "$@"
