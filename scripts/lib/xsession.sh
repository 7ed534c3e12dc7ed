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
# Starts trayer as the tray host at the edge $1 (default bottom) and waits for its panel; its
# process id is left in $tray_pid. A trayer that ends before its panel shows (it can lose a
# race with a window manager or tray host that is still closing) is started again, twice at
# most; its output is kept in $work/trayer.log.
start_tray_host() {
  local try i
  for try in 1 2 3; do
    trayer --edge "${1:-bottom}" --align right --widthtype request --height 24 --SetDockType true \
      >>"$work/trayer.log" 2>&1 &
    tray_pid=$!
    pids+=("$tray_pid")
    for ((i = 0; i < 300; i++)); do
      [[ "$(xwininfo -root -tree)" == *'"panel"'* ]] && return 0
      kill -0 "$tray_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill "$tray_pid" 2>/dev/null
    wait "$tray_pid" 2>/dev/null
    echo "trayer (try $try) ended with $? before its panel showed" >>"$work/trayer.log"
  done
  fail "trayer did not start"
}
# Starts openbox as the window manager, with a home folder of its own: it neither reads the
# user's openbox settings (key bindings the tests rely on) nor writes into the user's cache.
# It waits until openbox manages the screen (its check window on the root); one that ends
# before is started again, twice at most. Its process id is left in $wm_pid, its output in
# $work/openbox.log.
wm_running() { [[ "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" == *"window id"* ]]; }
start_openbox() {
  local home="$work/openbox-home" try i
  mkdir -p "$home"
  for try in 1 2 3; do
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" \
      XDG_DATA_HOME="$home/.local/share" openbox --sm-disable >>"$work/openbox.log" 2>&1 &
    wm_pid=$!
    pids+=("$wm_pid")
    for ((i = 0; i < 300; i++)); do
      wm_running && return 0
      kill -0 "$wm_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill "$wm_pid" 2>/dev/null
    wait "$wm_pid" 2>/dev/null
    echo "openbox (try $try) ended with $? before it managed the screen" >>"$work/openbox.log"
  done
  echo "--- openbox output"
  cat "$work/openbox.log"
  fail "openbox did not start"
}
