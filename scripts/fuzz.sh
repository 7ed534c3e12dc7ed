#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang into build-fuzz/ (beside the main
# build folder, or $ZP_FUZZ_BUILD_DIR), zp_core with the same sanitizers (address,
# undefined), and runs each target over its seed corpus and then for $ZP_FUZZ_SECONDS seconds
# (default 30), $ZP_JOBS at a time. A finding (a crash, a sanitizer report, a failed check,
# an input that runs over 10 s) fails the script; the input is kept in build-fuzz/findings/.
# New inputs the runs find go to a temporary folder, so the seed corpora stay as they are.
# Without clang the targets are skipped, except under CI (CI=true).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZP_FUZZ_BUILD_DIR:-${ZP_BUILD_DIR:-$root/build}-fuzz}"
jobs="${ZP_JOBS:-$(nproc)}"
seconds="${ZP_FUZZ_SECONDS:-30}"
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ is not installed; the fuzz targets are skipped" >&2
  [ "${CI:-}" = true ] && exit 1
  exit 0
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZP_FUZZ=ON >/dev/null
fi
cmake --build "$build" --target zp_fuzz -j"$jobs"

findings="$build/findings"
mkdir -p "$findings"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The record file target writes a file for every input: a memory file system keeps it quick.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

run() {
  local name="$1" dict=()
  [ -f "$root/tests/fuzz/$name.dict" ] && dict=(-dict="$root/tests/fuzz/$name.dict")
  mkdir -p "$work/$name"
  if "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$findings/$name-" "${dict[@]}" "$work/$name" "$root/tests/fuzz/corpus/$name" \
    >"$work/$name.log" 2>&1; then
    echo "fuzz: $name: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$work/$name.log")"
  else
    echo "fuzz: $name: FINDING (input kept in $findings)"
    tail -n 40 "$work/$name.log"
    touch "$work/$name.failed"
  fi
}

for harness in "$root"/tests/fuzz/fuzz_*.cpp; do
  name="$(basename "$harness" .cpp)"
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run "${name#fuzz_}" &
done
wait
if compgen -G "$work/*.failed" >/dev/null; then exit 1; fi
