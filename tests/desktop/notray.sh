#!/usr/bin/env bash
# A desktop without a system tray, with and without a window manager (openbox): the window
# shows at start, Escape leaves it shown, and Alt+F4 (taken by the window manager where one
# runs, heard by the window where none does) ends the program with the settings saved.
# Exit code 77: tools missing (skip).
set -uo pipefail
build="${ZP_BINARY_DIR:?}"
for tool in Xvfb xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

# shellcheck source=../../scripts/lib/xsession.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xsession.sh"
report() { xwininfo -root -tree 2>&1 | grep -iE 'zorvik|zpw'; }

start_display

main_visible() {
  local w
  w="$(main_window)"
  [ -n "$w" ] && xwininfo -id "$w" 2>/dev/null | grep -q IsViewable
}
stopped() { ! kill -0 "$1" 2>/dev/null; }

# $1: a name for the run. Starts the program, presses Escape, then Alt+F4.
try_desktop() {
  local dir="$work/$1" settings
  settings="$dir/config/Brightfen/Zorvik Pad.conf"
  mkdir -p "$dir/config" "$dir/data"
  XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data" \
    "$build/tools/setup/zp-setup" >/dev/null || fail "$1: zp-setup failed"
  XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data" "$build/zorvikpad" >>"$work/zp.log" 2>&1 &
  local zp=$!
  pids+=("$zp")
  until_ok 100 main_visible || fail "$1: the window did not show at start-up"
  xdotool windowfocus --sync "$(main_window)" 2>/dev/null || true
  sleep 0.5
  xdotool key Escape
  sleep 0.5
  main_visible || fail "$1: Escape hid the window with no tray icon to bring it back"
  grep -q '^ZPActive=1' "$settings" || fail "$1: ZPActive is not 1 while running"
  xdotool key alt+F4
  until_ok 50 stopped "$zp" || fail "$1: Alt+F4 did not end the program"
  grep -q '^ZPActive=0' "$settings" || fail "$1: the settings were not saved"
  echo "$1: Escape kept the window, Alt+F4 ended the program and saved the settings"
}

try_desktop "no window manager"
if command -v openbox >/dev/null; then
  start_openbox
  sleep 1
  try_desktop "openbox"
else
  echo "openbox is not installed: the window manager's close is not tried"
fi
echo "PASS"
