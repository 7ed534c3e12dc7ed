#!/usr/bin/env bash
# Runs a Windows test program under Wine (the cross build's test launcher). Qt Test's log
# does not reach a standard output that Wine hands over from a Linux pipe, so it is written
# to a file and shown from there; the program's exit code is the test's. Its own output goes
# to a file too: the console hosts Wine starts for the program's children outlive it and
# would hold ctest's pipe open.
set -uo pipefail
# Wine keeps the Linux QT_* variables from Windows programs and hands on WINEQT_* as QT_*.
while IFS='=' read -r name _; do
  export "WINE$name=${!name}"
done < <(env | grep -E '^QT_[A-Z_]*=')
program="$1"
shift
log="$(mktemp --suffix=.txt)"
out="$(mktemp)"
trap 'rm -f "$log" "$out"' EXIT
wine "$program" -o "Z:$log,txt" "$@" >"$out" 2>&1 </dev/null
rc=$?
cat "$out" "$log"
exit "$rc"
