#!/usr/bin/env bash
# Start-up time and peak memory of zorvikpad beside a minimal Qt Widgets tray program
# (bench/minimal_startup.cpp: one frameless window and a tray icon), measured in one run,
# alternating, under a private Xvfb with trayer as the tray host.
#
#   bash bench/startup.sh [BUILD_DIR]     (default: $ZP_BUILD_DIR or build/; runs: $ZP_BENCH_RUNS)
#
# Each program runs from process start until its event loop has gone idle once with the tray
# icon shown, then quits by itself: zorvikpad does so when started with ZP_QUIT_WHEN_IDLE=1
# (after its whole start-up sequence). Time is the wall-clock time of the whole process,
# memory the peak resident set size reported by /usr/bin/time. Medians are printed.
# Use a release build (scripts/build.sh makes RelWithDebInfo) for figures worth comparing.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-${ZP_BUILD_DIR:-$root/build}}" && pwd)"
runs="${ZP_BENCH_RUNS:-15}"
for tool in Xvfb trayer /usr/bin/time xwininfo; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done
for prog in "$build/zorvikpad" "$build/bench/zp_bench_minimal_startup" "$build/tools/setup/zp-setup"; do
  [ -x "$prog" ] || { echo "not built: $prog" >&2; exit 1; }
done

work="$(mktemp -d)"
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

exec 3<> "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/displayfd" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/displayfd")"
export QT_QPA_PLATFORM=xcb
trayer --edge top --align right --widthtype request --height 24 --SetDockType true >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do xwininfo -root -tree | grep -q '"panel"' && break; sleep 0.1; done

export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
"$build/tools/setup/zp-setup" --data-dir "$work/data/zp" >/dev/null

# prints "milliseconds peak_kB" for one run of the program
measure() {
  local t0 t1
  t0=$(date +%s%N)
  ZP_QUIT_WHEN_IDLE=1 /usr/bin/time -f "%M" -o "$work/time.out" "$@" >/dev/null 2>&1
  t1=$(date +%s%N)
  echo "$(((t1 - t0) / 1000000)) $(tail -n1 "$work/time.out")"
}

# one warm-up run each, so that both find the libraries in the page cache
measure "$build/bench/zp_bench_minimal_startup" >/dev/null
measure "$build/zorvikpad" >/dev/null
: >"$work/minimal"
: >"$work/zorvikpad"
for _ in $(seq "$runs"); do
  measure "$build/bench/zp_bench_minimal_startup" >>"$work/minimal"
  measure "$build/zorvikpad" >>"$work/zorvikpad"
done

median() {  # column $2 of file $1
  sort -n -k"$2" "$1" | awk -v c="$2" '{v[NR] = $c} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}
mt=$(median "$work/minimal" 1)
mm=$(median "$work/minimal" 2)
zt=$(median "$work/zorvikpad" 1)
zm=$(median "$work/zorvikpad" 2)
echo "start-up to idle with the tray icon shown, median of $runs runs ($build)"
printf '%-22s %10s %14s\n' program "time (ms)" "peak RSS (kB)"
printf '%-22s %10s %14s\n' "minimal Qt program" "$mt" "$mm"
printf '%-22s %10s %14s\n' zorvikpad "$zt" "$zm"
awk -v zt="$zt" -v mt="$mt" -v zm="$zm" -v mm="$mm" \
  'BEGIN {printf "ratio                  %10.2f %14.2f   (goal: at most 1.50 and 1.30)\n", zt / mt, zm / mm}'
