#!/usr/bin/env bash
# Builds the demonstration databases into the folder given (created when missing). Lines
# stay as written, never wrapped: the Places memo shows one line per field.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="${1:?usage: build.sh OUTDIR}"
mkdir -p "$out"
log="$(cd "$out" &&
  dictfmt -c5 --utf8 --columns 0 -s "Demonstration World Fact Book" -u "tools/demo-dict" world02 \
    < "$here/world02.txt" 2>&1 &&
  dictfmt -c5 --utf8 --columns 0 -s "Demonstration U.S. Gazetteer of Places" -u "tools/demo-dict" gaz-place \
    < "$here/gaz-place.txt" 2>&1)" || { echo "$log" >&2; exit 1; }
