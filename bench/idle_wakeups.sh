#!/usr/bin/env bash
# Wake-ups of zorvikpad while it idles hidden in the tray, beside the minimal Qt tray program
# of bench/startup.sh, both running at the same time under a private Xvfb with trayer: first
# never shown, then after a click on each one's tray icon has shown its window and Escape has
# hidden it again.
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
for tool in Xvfb trayer xwininfo xdotool strace; do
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
count() {  # $1: the label of the count; strace's summary of -c goes to its standard error
  strace -f -c -e trace="$calls" -p "$zp" 2>"$work/zorvikpad.$1" &
  local szp=$!
  strace -f -c -e trace="$calls" -p "$mn" 2>"$work/minimal.$1" &
  local smn=$!
  sleep "$seconds"
  kill -INT "$szp" "$smn"
  wait "$szp" "$smn" 2>/dev/null || true
  for p in "$zp" "$mn"; do [ -d "/proc/$p" ] || { echo "a program ended while idle" >&2; exit 1; }; done
}
# A program's windows by its X class name.
windows_of() { xwininfo -root -tree | awk -v c="(\"$1\" " 'index($0, c) {print $1}'; }
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
# Clicks the program's tray icon, waits for its window, presses Escape and waits for it to go.
show_and_hide() {
  local w icon="" shown=""
  for w in $(windows_of "$1"); do
    read -r x y width height < <(xwininfo -id "$w" | awk '/Absolute upper-left X/ {x = $4}
      /Absolute upper-left Y/ {y = $4} /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}')
    if viewable "$w" && [ "$width" -le 64 ]; then icon="$x $y $width $height"; fi
  done
  [ -n "$icon" ] || { echo "no tray icon of $1" >&2; exit 1; }
  read -r x y width height <<<"$icon"
  xdotool mousemove $((x + width / 2)) $((y + height / 2)) click 1
  for _ in $(seq 50); do
    for w in $(windows_of "$1"); do
      read -r width < <(xwininfo -id "$w" | awk '/Width:/ {print $2}')
      if [ "$width" -gt 64 ] && viewable "$w"; then shown="$w"; fi
    done
    [ -n "$shown" ] && break
    sleep 0.1
  done
  [ -n "$shown" ] || { echo "a click did not show the window of $1" >&2; exit 1; }
  sleep 1
  xdotool key --window "$shown" Escape 2>/dev/null || xdotool key Escape
  for _ in $(seq 50); do viewable "$shown" || return 0; sleep 0.1; done
  echo "Escape did not hide the window of $1" >&2
  exit 1
}

count never
show_and_hide zorvikpad
show_and_hide "$(basename "$minimal")"
xdotool mousemove 640 400  # off the icons: a tooltip would wait for the pointer to leave
sleep 5  # settled again
count shown

wakeups() {  # the calls column of strace's summary, summed over the sleeping calls
  awk -v calls=",$calls," 'index(calls, "," $NF ",") { n += $4 } END { print n + 0 }' "$1"
}
threads() { ls "/proc/$1/task" | wc -l; }
echo "wake-ups while idle with the tray icon shown, over $seconds s each ($build)"
printf '%-36s %10s %14s %8s\n' program wake-ups "per minute" threads
for when in never shown; do
  for name in minimal zorvikpad; do
    pid=$([ "$name" = zorvikpad ] && echo "$zp" || echo "$mn")
    n="$(wakeups "$work/$name.$when")"
    label="$name, $([ "$when" = never ] && echo "never shown" || echo "shown and hidden once")"
    printf '%-36s %10s %14.1f %8s\n' "$label" "$n" \
      "$(awk -v n="$n" -v s="$seconds" 'BEGIN {print n * 60 / s}')" "$(threads "$pid")"
  done
done
echo "goal: zorvikpad wakes no more than the minimal program does, plus its one-minute tick"
