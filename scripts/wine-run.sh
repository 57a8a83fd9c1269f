#!/usr/bin/env bash
# Runs a Windows program under Wine (quiet, no Mono or Gecko installer) with the prefix that
# TREDLIX_WINEPREFIX names, created on first use; the Windows build gives it one inside its folder.
# Usage: scripts/wine-run.sh PROGRAM.exe [ARGUMENTS...]
#        scripts/wine-run.sh --end   (ends every program of the prefix and its Wine server)
set -euo pipefail
wine=${TREDLIX_WINE_LOADER:-}
if [ -z "$wine" ]; then
  for candidate in /usr/lib/wine/wine64 /usr/lib/x86_64-linux-gnu/wine/wine64 "$(command -v wine64 || true)" \
                   "$(command -v wine || true)"; do
    if [ -n "$candidate" ] && [ -x "$candidate" ]; then wine=$candidate; break; fi
  done
fi
[ -n "$wine" ] || { echo "wine-run.sh: no Wine loader found" >&2; exit 127; }
export WINEPREFIX=${TREDLIX_WINEPREFIX:?TREDLIX_WINEPREFIX must name the build folder prefix}
if [ "${1:-}" = --end ]; then
  exec "${wine%/*}/wineserver" -k
fi
export WINEDEBUG=-all
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  # One prefix creation at a time; tests that start together wait for the first.
  (flock 9; [ -f "$WINEPREFIX/system.reg" ] || "$wine" wineboot --init >/dev/null 2>&1; "${wine%/*}/wineserver" -w 2>/dev/null || true) \
    9>"$WINEPREFIX.lock"
fi
exec "$wine" "$@"
