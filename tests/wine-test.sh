#!/usr/bin/env bash
# Runs a Windows test program under Wine (the cross build's test launcher). Qt Test's log
# does not reach a standard output that Wine hands over from a Linux pipe, so it is written
# to a file and shown from there; the program's exit code is the test's.
set -uo pipefail
# Wine keeps the Linux QT_* variables from Windows programs and hands on WINEQT_* as QT_*.
while IFS='=' read -r name _; do
  export "WINE$name=${!name}"
done < <(env | grep -E '^QT_[A-Z_]*=')
program="$1"
shift
log="$(mktemp --suffix=.txt)"
trap 'rm -f "$log"' EXIT
wine "$program" -o "Z:$log,txt" "$@"
rc=$?
cat "$log"
exit "$rc"
