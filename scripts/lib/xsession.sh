# Sourced by the scripts that run the real program (tests, benchmarks): a work folder removed at the end,
# processes started into $pids and ended at the end (last first), fail (after the test's own
# `report`, when it has one; with the run's $mode when set), until_ok, start_display, an X
# server of the script's own, main_window and find_icon (the program's windows),
# start_tray_host and start_openbox.
work="$(mktemp -d)"
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL${mode:+ ($mode)}: $*"
  declare -F report >/dev/null && report
  echo "--- program output"
  cat "$work/zp.log" 2>/dev/null
  exit 1
}
until_ok() {  # waits up to $1 tenths of a second for the command that follows to succeed
  local n=$1
  shift
  for ((i = 0; i < n; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
# Starts Xvfb on a free display (it writes the number to fd 3) of the size $1 (default
# 1280x800) and points the program's Qt at it.
start_display() {
  exec 3<>"$work/displayfd"
  Xvfb -displayfd 3 -screen 0 "${1:-1280x800}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  until_ok 100 test -s "$work/displayfd" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$work/displayfd")"
  export QT_QPA_PLATFORM=xcb
  unset XDG_RUNTIME_DIR
}
# The program's main window ("zpw"), by X id.
main_window() { xwininfo -root -tree | awk '/"zpw": \("zorvikpad" /{print $1; exit}'; }
# Sets $icon to the program's tray icon: every window of the program has the embedding
# property, the icon is the shown one of an icon's size.
find_icon() {
  local w
  for w in $(xwininfo -root -tree | awk '/\("zorvikpad" /{print $1}'); do
    xprop -id "$w" _XEMBED_INFO 2>/dev/null | grep -q '=' || continue
    xwininfo -id "$w" | awk '/Width:/ {w = $2} /IsViewable/ {v = 1} END {exit !(v && w <= 64)}' &&
      icon="$w" && return 0
  done
  return 1
}
# Starts a command in the background, its output appended to the file $1, and waits up to
# 30 s for the command $2 to succeed. One that ends before (it can lose a race with a window
# manager or tray host that is still closing) is started again, twice at most. Leaves the
# process id in $started_pid; false when no start got there.
start_until() {
  local log="$1" ready="$2" try i
  shift 2
  for try in 1 2 3; do
    "$@" >>"$log" 2>&1 &
    started_pid=$!
    pids+=("$started_pid")
    for ((i = 0; i < 300; i++)); do
      "$ready" && return 0
      kill -0 "$started_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill "$started_pid" 2>/dev/null
    wait "$started_pid" 2>/dev/null
    echo "try $try: $* ended with $? before it was ready" >>"$log"
  done
  return 1
}
# Starts trayer as the tray host at the edge $1 (default bottom) and waits for its panel; its
# process id is left in $tray_pid, its output in $work/trayer.log.
tray_panel_shown() { [[ "$(xwininfo -root -tree)" == *'"panel"'* ]]; }
start_tray_host() {
  start_until "$work/trayer.log" tray_panel_shown trayer --edge "${1:-bottom}" --align right \
    --widthtype request --height 24 --SetDockType true || fail "trayer did not start"
  tray_pid=$started_pid
}
# Starts openbox as the window manager, with a home folder of its own: it neither reads the
# user's openbox settings (key bindings the tests rely on) nor writes into the user's cache.
# It waits until openbox manages the screen (its check window on the root). Its process id is
# left in $wm_pid, its output in $work/openbox.log.
wm_running() { [[ "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" == *"window id"* ]]; }
start_openbox() {
  local home="$work/openbox-home"
  mkdir -p "$home"
  if ! start_until "$work/openbox.log" wm_running env HOME="$home" XDG_CONFIG_HOME="$home/.config" \
    XDG_CACHE_HOME="$home/.cache" XDG_DATA_HOME="$home/.local/share" openbox --sm-disable; then
    echo "--- openbox output"
    cat "$work/openbox.log"
    fail "openbox did not start"
  fi
  wm_pid=$started_pid
}
