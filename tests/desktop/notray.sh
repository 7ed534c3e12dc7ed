#!/usr/bin/env bash
# A desktop without a system tray, with and without a window manager (openbox): the window
# shows at start, Escape leaves it shown, the window moved by the user and a list's choice
# changed, "Exit" of the tray menu opened at the window by the Menu key (or Alt+F4, taken by
# the window manager where one runs, heard by the window where none does) ends the program
# with the settings saved, the place and the choice among them.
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

# $1: a name for the run, $2: how it ends ("menu" or "alt+F4"). Starts the program, presses
# Escape, moves the window, picks another "to" currency, then ends the program.
try_desktop() {
  local dir="$work/$1" settings w
  settings="$dir/config/Brightfen/Zorvik Pad.conf"
  mkdir -p "$dir/config" "$dir/data"
  XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data" \
    "$build/tools/setup/zp-setup" >/dev/null || fail "$1: zp-setup failed"
  XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data" "$build/zorvikpad" >>"$work/zp.log" 2>&1 &
  local zp=$!
  pids+=("$zp")
  until_ok 100 main_visible || fail "$1: the window did not show at start-up"
  w="$(main_window)"
  xdotool windowfocus --sync "$w" 2>/dev/null || true
  sleep 0.5
  xdotool key Escape
  sleep 0.5
  main_visible || fail "$1: Escape hid the window with no tray icon to bring it back"
  grep -q '^ZPActive=1' "$settings" || fail "$1: ZPActive is not 1 while running"
  xdotool windowmove "$w" 200 150
  sleep 0.5
  xdotool windowfocus --sync "$w" 2>/dev/null || true
  xdotool key --clearmodifiers alt+f
  sleep 0.5
  xdotool key Tab Tab Down  # the "to" currency list, one further down
  sleep 0.5
  if [ "$2" = menu ]; then
    xdotool key Menu
    until_ok 30 menu_open || fail "$1: the Menu key opened no tray menu"
    xdotool key Up Return  # up from the top: the last item, "Exit"
    until_ok 50 stopped "$zp" || fail "$1: Exit of the menu at the window did not end the program"
  else
    xdotool key alt+F4
    until_ok 50 stopped "$zp" || fail "$1: Alt+F4 did not end the program"
  fi
  grep -q '^ZPActive=0' "$settings" || fail "$1: the settings were not saved"
  grep -q '^DialogLeft=200$' "$settings" && grep -q '^DialogTop=150$' "$settings" ||
    fail "$1: the place the window was moved to was not saved: $(grep '^Dialog' "$settings")"
  grep -q '^toCurrencyIndex=43$' "$settings" ||
    fail "$1: the currency chosen was not saved: $(grep '^toCurrencyIndex' "$settings")"
  echo "$1: Escape kept the window, $2 ended the program and saved the place and the choice"
}
menu_open() {  # a shown window of the program other than the main one, as wide as a menu
  local m
  for m in $(xwininfo -root -tree | awk '/\("zorvikpad" /{print $1}'); do
    [ $((m)) = $(($(main_window))) ] && continue
    xwininfo -id "$m" 2>/dev/null | grep -q IsViewable || continue
    [ "$(xwininfo -id "$m" | awk '/Width:/{print $2}')" -ge 150 ] && return 0
  done
  return 1
}

try_desktop "no window manager" menu
if command -v openbox >/dev/null; then
  start_openbox
  sleep 1
  try_desktop "openbox" alt+F4
  try_desktop "openbox, menu" menu
else
  echo "openbox is not installed: the window manager's close is not tried"
fi
echo "PASS"
