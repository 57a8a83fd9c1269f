#!/usr/bin/env bash
# Runs a command on a virtual X display of its own (Xvfb), so that a window program can show its
# window on a machine without a screen. Usage: scripts/with-display.sh COMMAND [ARGUMENTS...]
set -euo pipefail
exec xvfb-run --auto-servernum --server-args="-screen 0 1600x1000x24" "$@"
