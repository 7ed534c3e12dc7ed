#!/usr/bin/env bash
# DEFINE of one word against one local dictd, by our client and by Debian's dict, side by
# side; then the LookUp page from Enter to the first definition shown for the longest
# answer in gcide ("run"). Usage: bench/dict.sh [BUILD_DIR] [WORD] [RUNS]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
word="${2:-run}"
runs="${3:-20}"
share=/usr/share/dictd
for tool in dictd dict "$build/bench/zp_bench_dict_define" "$build/bench/zp_bench_dict_lookup"; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done
[ -e "$share/gcide.index" ] || { echo "dict-gcide is not installed" >&2; exit 1; }

dir="$(mktemp -d /tmp/zp-bench-dict.XXXXXX)"
chmod 755 "$dir"
cat >"$dir/dictd.conf" <<CONF
global {
}
access { allow 127.0.0.1 }
database gcide { data "$share/gcide.dict.dz" index "$share/gcide.index" }
CONF
port=""
for p in $(seq 26400 26499); do
  if ! (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null; then port=$p; break; fi
done
dictd -c "$dir/dictd.conf" -d nodetach --listen-to 127.0.0.1 -p "$port" --locale C.UTF-8 \
  >"$dir/dictd.log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null; rm -rf "$dir"' EXIT
for _ in $(seq 1 100); do
  g="$( (exec 3<>"/dev/tcp/127.0.0.1/$port" && IFS= read -r -t 5 l <&3 && printf '%s' "$l") 2>/dev/null)" || true
  case "$g" in 220*) break ;; esac
  sleep 0.1
done
server="127.0.0.1:$port"

median() { sort -n | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; printf "%.2f", m}'; }
ms_of() { # wall time of one command in ms
  local t0 t1
  t0=$(date +%s%N); "$@" >/dev/null 2>&1; t1=$(date +%s%N)
  echo $(((t1 - t0) / 1000))e-3 | awk '{printf "%.3f\n", $1}'
}

"$build/bench/zp_bench_dict_define" "$server" "$word" 3 >/dev/null  # warm the caches
dict -h 127.0.0.1 -p "$port" -d '*' "$word" >/dev/null
ours_task=$("$build/bench/zp_bench_dict_define" "$server" "$word" "$runs" | awk '{print $1}' | median)
answer=$("$build/bench/zp_bench_dict_define" "$server" "$word" 1)
ours_proc=$(for _ in $(seq 1 "$runs"); do ms_of "$build/bench/zp_bench_dict_define" "$server" "$word" 1; done | median)
dict_proc=$(for _ in $(seq 1 "$runs"); do ms_of dict -h 127.0.0.1 -p "$port" -d '*' "$word"; done | median)
dict_bytes=$(dict -h 127.0.0.1 -p "$port" -d '*' "$word" | wc -c)

echo "DEFINE * \"$word\" against dictd on $server, gcide, median of $runs runs"
echo "  our client, the task alone:        $ours_task ms  ($answer)"
echo "  our client, whole process:         $ours_proc ms"
echo "  Debian dict, whole process:        $dict_proc ms  ($dict_bytes bytes of output)"

lookup=$(QT_QPA_PLATFORM=offscreen "$build/bench/zp_bench_dict_lookup" "$server" "$word" "$runs" 2>/dev/null)
enter=$(echo "$lookup" | awk '{print $1}' | median)
display=$(awk -v a="$enter" -v b="$ours_task" 'BEGIN {printf "%.2f", a - b}')
echo "LookUp page, Enter to the first definition shown: $enter ms"
echo "  of which display (index, tree, memo, dialog): $display ms; transfer $ours_task ms"
echo "  $(echo "$lookup" | head -1 | cut -d' ' -f3-)"
