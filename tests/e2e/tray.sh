#!/usr/bin/env bash
# The real program under its own X server with a tray host: nothing but a tray icon at
# start, a click shows the window at the right edge just above the tray at the bottom of the
# screen (not over it, although no window manager reserves the tray's area), a right-click
# on the icon opens the tray menu while the window is shown, Alt + letter switches pages, the
# title drags the window, the small forms give the keyboard back to the window when they
# close and the tray icon answers while one is up, Escape hides, a second start shows the
# running window, "Exit" in the tray menu ends the program and saves ZPActive=0 with the
# position of the last hide. All of it runs twice: without a window manager (nobody hands
# the keyboard back) and under openbox; the openbox run starts without a settings key, as a
# new user of an installed copy. Without the tray host the window shows at start-up.
# Exit code 77: tools missing (skip). ZP_E2E_SHOTS=DIR keeps the screenshots there.
set -uo pipefail
build="${ZP_BINARY_DIR:?}"
for tool in Xvfb trayer openbox xdotool xwininfo xprop import compare; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

# shellcheck source=../../scripts/lib/xsession.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xsession.sh"
mode=""
report() {
  echo "--- windows"
  xwininfo -root -tree 2>&1 | grep -iE 'zorvik|zpw|panel|trayer'
  echo "--- trayer output"
  cat "$work/trayer.log" 2>/dev/null
}

start_display
echo "display $DISPLAY"

# The program's windows (xdotool's own search misses embedded windows).
program_windows() { xwininfo -root -tree | awk '/\("zorvikpad" /{print $1}'; }
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }
main_visible() {
  local w
  w="$(main_window)"
  [ -n "$w" ] && viewable "$w"
}
geometry() {  # prints "x y width height" of a window
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
    /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}
start_program() {  # $1: settings folder, then "fresh" for no settings key, or zp-setup options
  local dir="$1"
  shift
  mkdir -p "$dir/config" "$dir/data"
  if [ "${1:-}" != fresh ]; then
    XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data" \
      "$build/tools/setup/zp-setup" --data-dir "$dir/data/zp" "$@" >/dev/null ||
      fail "zp-setup failed"
  fi
  XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data" "$build/zorvikpad" >>"$work/zp.log" 2>&1 &
  zp=$!
  pids+=("$zp")
}
stopped() { ! kill -0 "$1" 2>/dev/null; }

# 1. No tray host: the window shows at start-up.
start_program "$work/notray"
until_ok 100 main_visible || fail "without a tray the window did not show at start-up"
kill "$zp"
until_ok 50 stopped "$zp" || fail "program did not stop"

# The program's windows at hand: the tray icon, the main window, the form last found.
icon=0
win=0
form=0
shown_windows() {  # the program's shown windows but the icon
  local w
  for w in $(program_windows); do [ $((w)) != $((icon)) ] && viewable "$w" && echo "$w"; done
}
keep() {  # a screenshot of the screen, kept when asked for
  [ -n "${ZP_E2E_SHOTS:-}" ] || return 0
  mkdir -p "$ZP_E2E_SHOTS" && import -window root "$ZP_E2E_SHOTS/$mode-$1.png" 2>/dev/null
}
focus() { printf '%d' "$(xdotool getwindowfocus 2>/dev/null)"; }
has_keyboard() { [ "$(focus)" = "$((win))" ]; }
form_has_keyboard() { [ "$(focus)" = "$((form))" ]; }
find_form() {  # a shown window of the program, $1 x $2 in size
  local w fw fh
  for w in $(program_windows); do
    [ $((w)) = $((icon)) ] || [ $((w)) = $((win)) ] && continue
    viewable "$w" || continue
    read -r _ _ fw fh < <(geometry "$w")
    [ "$fw" = "$1" ] && [ "$fh" = "$2" ] && form="$w" && return 0
  done
  return 1
}
form_closed() { ! viewable "$form"; }
root="$(xwininfo -root | awk '/Window id:/{print $4}')"
panel_window() { xwininfo -root -tree | awk '/"panel"/{print $1; exit}'; }

# 2. With a tray host at the bottom right, where the window's default place is; once without
# a window manager and once under openbox.
session() {
mode="$1"
local session_pids=()
if [ "$mode" = openbox ]; then
  start_openbox
  session_pids+=("$wm_pid")
fi
start_tray_host
session_pids+=("$tray_pid")
# A start-up message comes while the window is hidden (here: no data directory). It is
# centred where the window stands; a press of the tray icon shows the window with the message
# in front, keeping the keyboard; its answer gives the keyboard to the window.
icon=0
start_program "$work/nodata-$mode" --replace DataDir= --replace DialogLeft=300 \
  --replace DialogTop=200
until_ok 150 find_icon || fail "no tray icon"
until_ok 50 find_form 243 120 || fail "no start-up message"
read -r fx fy _ _ < <(geometry "$form")
[ "$fx,$fy" = "$((300 + (617 - 243) / 2)),$((200 + (312 - 120) / 2))" ] ||
  fail "the start-up message at $fx,$fy is not centred on the window"
read -r ix iy iw ih < <(geometry "$icon")
xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click 1
until_ok 50 main_visible || fail "a press of the tray icon did not show the window"
win="$(main_window)"
until_ok 30 form_has_keyboard || fail "the start-up message lost the keyboard to the window"
keep startup-message
xdotool key Return
until_ok 30 form_closed || fail "Enter did not close the start-up message"
until_ok 30 has_keyboard || fail "after the start-up message the window has no keyboard"
kill "$zp"
until_ok 50 stopped "$zp" || fail "program did not stop"
win=0

run="$work/run-$mode"
if [ "$mode" = openbox ]; then start_program "$run" fresh; else start_program "$run"; fi
icon=0
settings="$run/config/Brightfen/Zorvik Pad.conf"

until_ok 150 find_icon || fail "no tray icon"
sleep 0.5
[ -z "$(shown_windows)" ] || fail "a window is shown at start-up"
read -r ix iy iw ih < <(geometry "$icon")
icon_x=$((ix + iw / 2))
icon_y=$((iy + ih / 2))

xdotool mousemove "$icon_x" "$icon_y" click 1
until_ok 50 main_visible || fail "the tray click did not show the window"
win="$(main_window)"
read -r wx wy ww wh < <(geometry "$win")
echo "window at $wx,$wy size ${ww}x$wh"
[ "$ww" = 617 ] && [ "$wh" = 312 ] || fail "window is ${ww}x$wh"
[ $((wx + ww)) = 1280 ] || fail "window does not touch the right edge"
panel_top="$(xwininfo -id "$(panel_window)" | awk '/Absolute upper-left Y/{print $4}')"
[ $((wy + wh)) = "$panel_top" ] ||
  fail "window (bottom $((wy + wh))) does not end just above the tray panel (top $panel_top)"

# A right-click on the icon while the window is shown opens the tray menu (the window must
# not lie over the icon and take the click); Escape closes the menu and leaves the window.
menu=""
find_menu() {
  local w
  for w in $(program_windows); do
    [ $((w)) = $((icon)) ] || [ $((w)) = $((win)) ] && continue
    viewable "$w" || continue
    read -r mx my mw mh < <(geometry "$w")
    [ "$mw" -ge 195 ] && [ "$mh" -gt 100 ] && menu="$w" && return 0
  done
  return 1
}
menu_closed() { ! viewable "$menu"; }
for try in 1 2; do
  xdotool mousemove "$icon_x" "$icon_y" click 3
  until_ok 50 find_menu || fail "right-click $try with the window shown opened no tray menu"
  main_visible || fail "right-click $try hid the window"
  xdotool key Escape
  until_ok 30 menu_closed || fail "Escape did not close the tray menu"
  sleep 0.3  # a user's pause: a press within milliseconds of the close is swallowed by Qt
done
main_visible || fail "Escape in the tray menu hid the window"

# Alt + letter: the page area changes, and changes back.
shot() { import -window "$win" "$work/$1.png" 2>/dev/null; }
differs() {  # number of differing pixels between two shots
  compare -metric AE -fuzz 5% "$work/$1.png" "$work/$2.png" null: 2>&1 | awk '{print int($1)}'
}
xdotool windowfocus --sync "$win" 2>/dev/null || true
sleep 0.5
shot lookup
page_changed() { shot now && [ "$(differs lookup now)" -gt 300 ]; }
page_back() { shot now && [ "$(differs lookup now)" -lt 300 ]; }
xdotool key --clearmodifiers alt+n
until_ok 50 page_changed || fail "Alt+N did not change the page"
echo "pixels changed by Alt+N: $(differs lookup now)"
xdotool key --clearmodifiers alt+l
until_ok 50 page_back || fail "Alt+L did not bring LookUp back"

# Dragging the painted title moves the window.
xdotool mousemove $((wx + 22)) $((wy + 235)) mousedown 1
sleep 0.2
xdotool mousemove $((wx + 12)) $((wy + 225))
sleep 0.2
xdotool mousemove $((wx - 78)) $((wy + 135))
sleep 0.2
xdotool mouseup 1
sleep 0.3
read -r dx dy _ _ < <(geometry "$win")
[ "$dx,$dy" = "$((wx - 100)),$((wy - 100))" ] || fail "dragging the title moved the window to $dx,$dy"

# The small forms give the keyboard back to the window when they close; while one is up,
# a press of the tray icon brings it to the front with the keyboard.

until_ok 30 has_keyboard || fail "the window does not have the keyboard"
xdotool key --clearmodifiers alt+n
sleep 0.3
xdotool key Insert
sleep 0.3
xdotool type --delay 30 first
xdotool key ctrl+Return
until_ok 50 find_form 342 99 || fail "Ctrl+Enter did not ask for the note's title"
xdotool type --delay 30 One
xdotool key Return
until_ok 30 form_closed || fail "Enter did not close the title dialog"
until_ok 30 has_keyboard || fail "after the title dialog the window has no keyboard"

xdotool key Delete
until_ok 50 find_form 243 120 || fail "Delete did not ask whether to delete the note"
keep delete-note
# The keyboard goes elsewhere first (openbox hands it straight back to the question).
xdotool windowfocus "$root" 2>/dev/null
sleep 0.3
[ "$mode" = none ] && form_has_keyboard && fail "the keyboard did not leave the question"
xdotool mousemove "$icon_x" "$icon_y" click 1
until_ok 30 form_has_keyboard || fail "a press of the tray icon did not bring the question back"
xdotool key Return
until_ok 30 form_closed || fail "Enter did not answer the question"
until_ok 30 has_keyboard || fail "after 'delete this note?' the window has no keyboard"
xdotool key Insert
sleep 0.3
xdotool type --delay 30 second
xdotool key ctrl+Return
until_ok 50 find_form 342 99 || fail "Insert right after the question did not start a note"
xdotool key Escape
until_ok 30 form_closed || fail "Escape did not close the title dialog"
until_ok 30 has_keyboard || fail "after the cancelled title the window has no keyboard"
xdotool key Escape
sleep 0.3

# Help: F1 opens it; its ESC = DONE panel closes it where no title bar is drawn.
xdotool key F1
until_ok 50 find_form 520 440 || fail "F1 opened no help window"
keep help
read -r hx hy hw hh < <(geometry "$form")
xdotool mousemove $((hx + hw / 2)) $((hy + hh - 16)) click 1
until_ok 30 form_closed || fail "the help window's panel did not close it"
until_ok 30 has_keyboard || fail "after the help window the window has no keyboard"
xdotool key --clearmodifiers alt+l
until_ok 50 page_back || fail "Alt+L after the forms did not bring LookUp back"

# Escape hides; a second start shows the running window and ends at once.
xdotool key Escape
until_ok 30 bash -c "! xwininfo -id $win | grep -q IsViewable" || fail "Escape did not hide"
XDG_CONFIG_HOME="$run/config" XDG_DATA_HOME="$run/data" timeout 10 "$build/zorvikpad" ||
  fail "a second start did not end by itself"
until_ok 50 main_visible || fail "a second start did not show the running window"
kill -0 "$zp" || fail "the first instance ended"
xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool key Escape
until_ok 30 bash -c "! xwininfo -id $win | grep -q IsViewable" || fail "Escape did not hide"

# "Exit" from the tray menu, the last item of the menu that opens at the cursor.
xdotool mousemove "$icon_x" "$icon_y" click 3
until_ok 50 find_menu || fail "the tray menu did not open"
echo "menu at $mx,$my size ${mw}x$mh"
xdotool mousemove $((mx + 120)) $((my + mh - 8))
sleep 0.3
xdotool click 1
until_ok 100 stopped "$zp" || fail "Exit did not end the program"
grep -q '^ZPActive=0' "$settings" || fail "ZPActive is not 0 after Exit"
grep -q "^DialogLeft=$dx\$" "$settings" || fail "DialogLeft is not the position of the last hide"
grep -q "^DialogTop=$dy\$" "$settings" || fail "DialogTop is not the position of the last hide"
for p in "${session_pids[@]}"; do kill "$p" 2>/dev/null; done
until_ok 50 bash -c '! xwininfo -root -tree | grep -q "\"panel\""' || fail "trayer did not stop"
for p in "${session_pids[@]}"; do
  until_ok 50 stopped "$p" || fail "the session's tray host or window manager did not stop"
done
sleep 0.5
}

session none
session openbox

# 3. Scaled by 1.5 and 2, the default place still ends at the screen's right edge and just
# above the tray panel, to the device pixel: no frame pixel off the screen, none over the panel.
mode=scaled
start_tray_host
for scale in 1.5 2; do
  mkdir -p "$work/scaled-$scale/config"
  XDG_CONFIG_HOME="$work/scaled-$scale/config" XDG_DATA_HOME="$work/scaled-$scale/data" \
    "$build/tools/setup/zp-setup" >/dev/null || fail "zp-setup failed"
  XDG_CONFIG_HOME="$work/scaled-$scale/config" XDG_DATA_HOME="$work/scaled-$scale/data" \
    QT_SCALE_FACTOR="$scale" "$build/zorvikpad" >>"$work/zp.log" 2>&1 &
  zp=$!
  pids+=("$zp")
  icon=0
  until_ok 150 find_icon || fail "no tray icon at $scale"
  sleep 0.5
  read -r ix iy iw ih < <(geometry "$icon")
  xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click 1
  until_ok 50 main_visible || fail "the tray click did not show the window at $scale"
  sleep 0.3
  read -r wx wy ww wh < <(geometry "$(main_window)")
  read -r _ panel_top _ _ < <(geometry "$(panel_window)")
  echo "at $scale: window at $wx,$wy size ${ww}x$wh, panel top $panel_top"
  [ $((wx + ww)) = 1280 ] || fail "at $scale the window ends at $((wx + ww)), not at the edge"
  [ $((wy + wh)) = "$panel_top" ] ||
    fail "at $scale the window ends at $((wy + wh)), the panel begins at $panel_top"
  keep "scaled-$scale"
  kill "$zp"
  until_ok 50 stopped "$zp" || fail "program did not stop"
done
echo "PASS"
