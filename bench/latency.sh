#!/usr/bin/env bash
# Key to last paint of a page switch, a calendar month step and a notes list step, beside the
# same steps in a plain Qt window (bench/latency.cpp), under a private Xvfb and offscreen.
#
#   bash bench/latency.sh [BUILD_DIR] [RUNS]     (default: $ZP_BUILD_DIR or build/, 40)
#
# Use a Release build for figures worth comparing.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-${ZP_BUILD_DIR:-$root/build}}" && pwd)"
runs="${2:-40}"
command -v Xvfb >/dev/null || { echo "missing: Xvfb" >&2; exit 1; }
[ -x "$build/bench/zp_bench_latency" ] || { echo "not built: $build/bench/zp_bench_latency" >&2; exit 1; }
work="$(mktemp -d)"
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
exec 3<>"$work/displayfd"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/displayfd" ] && break; sleep 0.1; done
DISPLAY=":$(head -n1 "$work/displayfd")" QT_QPA_PLATFORM=xcb \
  "$build/bench/zp_bench_latency" "$runs" 2>/dev/null
QT_QPA_PLATFORM=offscreen "$build/bench/zp_bench_latency" "$runs" 2>/dev/null
