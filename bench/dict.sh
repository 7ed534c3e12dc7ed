#!/usr/bin/env bash
# DEFINE * of one word against a local dictd, with two sets of databases: gcide alone, and the
# run command's (scripts/run.d/10-dictd.sh: gcide, Debian's FreeDict dictionaries and the
# demonstration databases). For each set: our DICT client (the task alone, and as a whole
# process), a plain buffered client of ours (bench/dict_plain.cpp) and Debian's dict (which
# reads one byte per call), all as whole processes; then the LookUp page of the real main
# window from Enter to its last paint, under a private Xvfb and on the offscreen platform,
# with the repaints of the window after the answer's last line counted.
#
#   bash bench/dict.sh [BUILD_DIR] [WORD] [RUNS]     (default: $ZP_BUILD_DIR or build/, run, 20)
#
# The gcide server listens on $ZP_BENCH_DICT_PORT, or on a free port; the run command's on
# its own (2628 or a free one).
# Medians of RUNS runs, with the least and greatest. Use a Release build for figures worth
# comparing (cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release; scripts/build.sh makes
# RelWithDebInfo).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-${ZP_BUILD_DIR:-$root/build}}" && pwd)"
word="${2:-run}"
runs="${3:-20}"
share=/usr/share/dictd
for tool in dictd dictfmt dict Xvfb; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done
for prog in zp_bench_dict_define zp_bench_dict_lookup zp_bench_dict_plain; do
  [ -x "$build/bench/$prog" ] || { echo "not built: $build/bench/$prog" >&2; exit 1; }
done
[ -e "$share/gcide.index" ] || { echo "dict-gcide is not installed" >&2; exit 1; }

work="$(mktemp -d /tmp/zp-bench-dict.XXXXXX)"
chmod 755 "$work"
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
  [ -n "${run_dictd_dir:-}" ] && rm -rf "$run_dictd_dir"
}
trap cleanup EXIT

wait_for_greeting() { # port
  local g
  for _ in $(seq 1 100); do
    g="$( (exec 3<>"/dev/tcp/127.0.0.1/$1" && IFS= read -r -t 5 l <&3 && printf '%s' "$l") 2>/dev/null)" || true
    case "$g" in 220*) return 0 ;; esac
    sleep 0.1
  done
  echo "dictd on port $1 did not answer" >&2
  return 1
}

# dictd with gcide alone
cat >"$work/dictd.conf" <<CONF
global {
}
access { allow 127.0.0.1 }
database gcide { data "$share/gcide.dict.dz" index "$share/gcide.index" }
CONF
# $ZP_BENCH_DICT_PORT, or a port the system has just given out as free (another one if dictd
# loses it to someone else meanwhile).
free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}
for _ in 1 2 3; do
  gcide_port="${ZP_BENCH_DICT_PORT:-$(free_port)}"
  dictd -c "$work/dictd.conf" -d nodetach --listen-to 127.0.0.1 -p "$gcide_port" --locale C.UTF-8 \
    >"$work/dictd.log" 2>&1 &
  pid=$!
  pids+=($pid)
  # A greeting from a server that took the port first leaves ours ended.
  if wait_for_greeting "$gcide_port" 2>/dev/null && sleep 0.2 && kill -0 "$pid" 2>/dev/null; then
    break
  fi
  kill "$pid" 2>/dev/null || true
  [ -z "${ZP_BENCH_DICT_PORT:-}" ] || { echo "dictd could not listen on $gcide_port" >&2; exit 1; }
done
kill -0 "$pid" 2>/dev/null || { echo "dictd did not start" >&2; exit 1; }

# dictd with the run command's databases, started by its own hook
ZP_ROOT="$root" ZP_RUN_DIR="$work/run" ZP_PIDS=() ZP_SETUP_ARGS=()
mkdir -p "$ZP_RUN_DIR"
touch "$work/before-hook"
# shellcheck source=/dev/null
source "$root/scripts/run.d/10-dictd.sh" >/dev/null
[ "${#ZP_PIDS[@]}" -gt 0 ] || { echo "the run command's dictd did not start" >&2; exit 1; }
pids+=("${ZP_PIDS[@]}")
run_server="${ZP_SETUP_ARGS[1]#DictServer=}"
# As root the hook keeps its databases in a folder of its own under /tmp.
run_dictd_dir=""
if [ ! -d "$ZP_RUN_DIR/dictd" ]; then
  run_dictd_dir="$(find /tmp -maxdepth 1 -name 'zp-run-dictd.*' -newer "$work/before-hook" | head -1)"
fi
run_databases=$(grep -c '^database' "${run_dictd_dir:-$ZP_RUN_DIR/dictd}/dictd.conf")

# a private X server for the paints
exec 3<>"$work/displayfd"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/displayfd" ] && break; sleep 0.1; done
display=":$(head -n1 "$work/displayfd")"

median() { sort -n | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; printf "%.2f", m}'; }
# The median with the series' least and greatest value: "m ms (min a, max b)".
spread() { sort -n | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2
  printf "%.2f ms (min %.2f, max %.2f)", m, a[1], a[NR]}'; }
ms_of() { # wall time of one command in ms
  local t0 t1
  t0=$(date +%s%N)
  "$@" >/dev/null 2>&1
  t1=$(date +%s%N)
  awk -v n=$((t1 - t0)) 'BEGIN {printf "%.3f\n", n / 1e6}'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2fx", (b > 0) ? a / b : 0}'; }
column() { awk -v c="$1" '{print $c}'; }

series() { # label server
  local label="$1" server="$2" host port
  host="${server%:*}" port="${server##*:}"
  "$build/bench/zp_bench_dict_define" "$server" "$word" 3 >/dev/null  # warm the caches
  dict -h "$host" -p "$port" -d '*' "$word" >/dev/null 2>&1 || true
  local task answer ours plain dictp bytes
  task=$("$build/bench/zp_bench_dict_define" "$server" "$word" "$runs" | column 1)
  answer=$("$build/bench/zp_bench_dict_define" "$server" "$word" 1 | cut -d' ' -f3-)
  ours=$(for _ in $(seq 1 "$runs"); do ms_of "$build/bench/zp_bench_dict_define" "$server" "$word" 1; done)
  plain=$(for _ in $(seq 1 "$runs"); do ms_of "$build/bench/zp_bench_dict_plain" "$server" "$word" 1; done)
  dictp=$(for _ in $(seq 1 "$runs"); do ms_of dict -h "$host" -p "$port" -d '*' "$word"; done)
  bytes=$(dict -h "$host" -p "$port" -d '*' "$word" 2>/dev/null | wc -c)
  local plain_task
  plain_task=$("$build/bench/zp_bench_dict_plain" "$server" "$word" "$runs" | column 1)
  m() { echo "$1" | median; }
  s() { echo "$1" | spread; }

  echo "DEFINE * \"$word\" against dictd on $server, $label, median of $runs runs"
  echo "  our client, the task alone:            $(s "$task")  ($answer)"
  echo "  plain buffered client, the task alone: $(s "$plain_task")  (ours: $(ratio "$(m "$task")" "$(m "$plain_task")"))"
  echo "  our client, whole process:             $(s "$ours")"
  echo "  plain buffered client, whole process:  $(s "$plain")  (ours: $(ratio "$(m "$ours")" "$(m "$plain")"))"
  echo "  Debian dict, whole process:            $(s "$dictp")  (ours: $(ratio "$(m "$ours")" "$(m "$dictp")"); $bytes bytes of output)"

  local platform out
  for platform in xcb offscreen; do
    out=$(DISPLAY="$display" QT_QPA_PLATFORM=$platform \
      "$build/bench/zp_bench_dict_lookup" "$server" "$word" "$runs" 2>/dev/null)
    local enter last display_ms paints full
    enter=$(echo "$out" | column 1 | spread)
    last=$(echo "$out" | column 2 | spread)
    display_ms=$(echo "$out" | column 3 | spread)
    paints=$(echo "$out" | column 4 | sort -n | uniq -c | awk '{printf "%s%s run(s) %s", (NR>1?", ":""), $1, $2}')
    full=$(echo "$out" | column 5 | sort -n | tail -1)
    if [ "$platform" = xcb ]; then where="under Xvfb (no window manager)"; else where="offscreen"; fi
    echo "  LookUp page $where, Enter to the last paint: $enter"
    echo "    Enter to the answer's last line: $last; display after it: $display_ms"
    echo "    repaints of the window after the last line: $paints (at most $full of the whole window)"
  done
  echo "    $(echo "$out" | head -1 | cut -d' ' -f6-)"
}

series "gcide" "127.0.0.1:$gcide_port"
echo
series "the run command's $run_databases databases" "$run_server"
