#!/usr/bin/env bash
# Wake-ups of zorvikpad while it idles hidden in the tray, beside the minimal Qt tray program
# of bench/startup.sh, both running at the same time under a private Xvfb with trayer.
#
#   bash bench/idle_wakeups.sh [BUILD_DIR]      ($ZP_IDLE_SECONDS, default 300)
#
# Once both have started and settled, strace counts, over the time given, every return of
# the calls a thread sleeps in (poll, ppoll, epoll_wait, epoll_pwait, select, pselect6): each
# is one wake-up of a thread, for whatever reason (a timer, a message of the X server or of
# the session bus). zorvikpad's own timer ticks once a minute. BUILD_DIR defaults to
# build-release/ (see bench/startup.sh, which builds it).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
  exec dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi
build="$(cd "${1:-$root/build-release}" && pwd)"
seconds="${ZP_IDLE_SECONDS:-300}"
for tool in Xvfb trayer xwininfo strace; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done
minimal="$build/bench/zp_bench_minimal_startup"
for prog in "$build/zorvikpad" "$build/tools/setup/zp-setup" "$minimal"; do
  [ -x "$prog" ] || { echo "not built: $prog (bash bench/startup.sh builds it)" >&2; exit 1; }
done

# shellcheck source=../scripts/lib/xsession.sh
source "$root/scripts/lib/xsession.sh"

start_display
start_tray_host top

export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
"$build/tools/setup/zp-setup" --data-dir "$work/data/zp" >/dev/null

"$build/zorvikpad" >/dev/null 2>&1 &
zp=$!
pids+=($zp)
"$minimal" >/dev/null 2>&1 &
mn=$!
pids+=($mn)
sleep 5  # both docked in the tray and idle

# restart_syscall: the return of a call that was sleeping when strace attached.
calls="poll,ppoll,epoll_wait,epoll_pwait,select,pselect6,restart_syscall"
# The summary of -c goes to strace's standard error.
strace -f -c -e trace="$calls" -p "$zp" 2>"$work/zorvikpad.count" &
szp=$!
strace -f -c -e trace="$calls" -p "$mn" 2>"$work/minimal.count" &
smn=$!
sleep "$seconds"
kill -INT "$szp" "$smn"
wait "$szp" "$smn" 2>/dev/null || true
for p in "$zp" "$mn"; do [ -d "/proc/$p" ] || { echo "a program ended while idle" >&2; exit 1; }; done

wakeups() {  # the calls column of strace's summary, summed over the sleeping calls
  awk -v calls=",$calls," 'index(calls, "," $NF ",") { n += $4 } END { print n + 0 }' "$1"
}
threads() { ls "/proc/$1/task" | wc -l; }
echo "wake-ups while idle with the tray icon shown, over $seconds s ($build)"
printf '%-24s %10s %14s %8s\n' program wake-ups "per minute" threads
for name in minimal zorvikpad; do
  pid=$([ "$name" = zorvikpad ] && echo "$zp" || echo "$mn")
  n="$(wakeups "$work/$name.count")"
  printf '%-24s %10s %14.1f %8s\n' "$name" "$n" "$(awk -v n="$n" -v s="$seconds" 'BEGIN {print n * 60 / s}')" \
    "$(threads "$pid")"
done
echo "goal: zorvikpad wakes no more than the minimal program does, plus its one-minute tick"
