#!/usr/bin/env bash
# The portable ZIP ($1) under Wine, as a Windows user runs it: unpacked into an empty folder
# of a new Wine prefix, with no search path of ours (no WINEPATH, no QT_PLUGIN_PATH), under
# Xvfb with trayer as the tray host: the tray icon shows, a click shows the window, a
# reminder typed into the calendar is saved in the user's data folder with CR LF, a second
# start shows the running window through the user's pipe, "Start with Windows" writes the Run
# value with the quoted program path, and "Exit" saves the settings into
# HKEY_CURRENT_USER\Software\Brightfen\Zorvik Pad (Wine's user.reg, written when its server
# ends). ZP_E2E_SHOTS=DIR keeps the screenshots there.
set -uo pipefail
zip="$(realpath "${1:?the portable ZIP}")"
for tool in Xvfb trayer xdotool xwininfo import unzip wine wineserver; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done
# shellcheck source=../../scripts/lib/xsession.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xsession.sh"
unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM
export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k 2>/dev/null; cleanup' EXIT
report() {
  [ -n "${ZP_E2E_SHOTS:-}" ] && mkdir -p "$ZP_E2E_SHOTS" &&
    import -window root "$ZP_E2E_SHOTS/portable-fail.png" 2>/dev/null
  xwininfo -root -tree 2>&1 | grep -E 'zorvikpad|panel'
}
shot() { [ -n "${ZP_E2E_SHOTS:-}" ] && mkdir -p "$ZP_E2E_SHOTS" && import -window root "$ZP_E2E_SHOTS/$1.png"; }

start_display
start_tray_host
wineboot -i >/dev/null 2>&1 || fail "wineboot could not make the prefix"
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_SZ /d "Liberation Sans" /f \
  >/dev/null 2>&1
folder="$work/Any Folder"
mkdir -p "$folder"
(cd "$folder" && unzip -q "$zip") || fail "cannot unpack $zip"
program="$(find "$folder" -name zorvikpad.exe)"
[ -n "$program" ] || fail "no zorvikpad.exe in the ZIP"
for f in zp-setup.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6Network.dll libstdc++-6.dll \
  libgcc_s_seh-1.dll libwinpthread-1.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll; do
  [ -f "$(dirname "$program")/$f" ] || fail "the ZIP has no $f beside zorvikpad.exe"
done
# Nothing may point back at the build machine.
if grep -rlaF "$(dirname "$zip")" "$folder" >/dev/null; then
  fail "the ZIP names the build folder: $(grep -rlaF "$(dirname "$zip")" "$folder")"
fi

wine "$program" >"$work/zp.log" 2>&1 &
zp=$!
pids+=("$zp")

icon=""
find_wine_icon() {  # the tray host's embedded window
  local panel
  panel="$(xwininfo -root -tree | awk '/"panel": \("panel"/{print $1; exit}')"
  [ -n "$panel" ] || return 1
  icon="$(xwininfo -tree -id "$panel" | awk '/explorer.exe/{print $1; exit}')"
  [ -n "$icon" ]
}
main_visible() {
  local w
  w="$(xwininfo -root -tree | awk '/"zpw": \("zorvikpad.exe"/{print $1; exit}')"
  [ -n "$w" ] && xwininfo -id "$w" | grep -q IsViewable
}
until_ok 300 find_wine_icon || fail "no tray icon"
main_visible && fail "a window shows at start-up"
read -r ix iy < <(xwininfo -id "$icon" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
click_icon() { xdotool mousemove $((ix + 10)) $((iy + 10)) click "$1"; }
click_icon 1
until_ok 100 main_visible || fail "a click on the tray icon did not show the window"
shot portable-window

# A reminder for today: Alt+A (the calendar), Insert, the text, Ctrl+Enter saves.
sleep 0.5
xdotool key --clearmodifiers alt+a
sleep 0.5
xdotool key Insert
sleep 0.5
xdotool type --delay 40 "Vet at 10"
xdotool key ctrl+Return
reminders=""
saved() {
  reminders="$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Local/Zorvik Pad/REMINDERS.FXF' | head -n1)"
  [ -n "$reminders" ] && grep -q "Vet at 10" "$reminders"
}
until_ok 50 saved || fail "no reminder saved in the user's data folder"
expected="$(printf '[%s]\r\n00=Vet at 10\r\n' "$(date +%m/%d/%Y)")"
[ "$(cat "$reminders")" = "$expected" ] || fail "REMINDERS.FXF is not the CR LF record: $(od -c "$reminders" | head)"
shot portable-reminder

# Escape hides the window; the tray menu's last items are "Start with Windows" and "Exit".
xdotool key Escape
hidden() { ! main_visible; }
until_ok 50 hidden || fail "Escape did not hide the window"

# A second start hands over to the running copy through the user's pipe: it shows the
# window and ends.
wine "$program" >>"$work/zp.log" 2>&1 &
second=$!
second_ended() { ! kill -0 "$second" 2>/dev/null; }
until_ok 150 second_ended || fail "a second start did not end"
until_ok 50 main_visible || fail "a second start did not show the running window"
xdotool key Escape
until_ok 50 hidden || fail "Escape did not hide the window again"
menu=""
find_menu() {
  menu="$(xwininfo -root -tree | awk '/"Zorvik Pad": \("zorvikpad.exe"/{print $1; exit}')"
  [ -n "$menu" ] && xwininfo -id "$menu" | grep -q IsViewable
}
menu_pick() {  # $1: the item, counted from the menu's end (22 pixels an item)
  click_icon 3
  until_ok 50 find_menu || fail "a right-click on the tray icon opened no menu"
  read -r mx my mw mh < <(xwininfo -id "$menu" | awk '/Absolute upper-left X/{x=$4}
    /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')
  xdotool mousemove $((mx + mw / 2)) $((my + mh - 22 * $1 + 10)) click 1
}
run_value() { wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Run' /v "Zorvik Pad" 2>/dev/null | tr -d '\r'; }
menu_pick 2
has_run_value() { run_value | grep -qF zorvikpad.exe; }
until_ok 50 has_run_value || fail "Start with Windows wrote no Run value"
native="$(winepath -w "$program")"
run_value | grep -qF "REG_SZ    \"$native\"" || fail "the Run value is not the quoted program path: $(run_value)"
menu_pick 1
stopped() { ! kill -0 "$zp" 2>/dev/null; }
until_ok 100 stopped || fail "Exit did not end the program"
wineserver -k  # the server writes the registry to user.reg as it ends
wineserver -w
grep -q '^\[Software\\\\Brightfen\\\\Zorvik Pad\]' "$WINEPREFIX/user.reg" ||
  fail "no settings key in the registry"
key() { awk '/^\[Software\\\\Brightfen\\\\Zorvik Pad\]/{on=1; next} /^\[/{on=0} on' "$WINEPREFIX/user.reg"; }
key | grep -q '^"ZPActive"=dword:00000000' || fail "Exit did not save ZPActive=0: $(key)"
key | grep -q '^"StartWithWindows"=dword:00000001' || fail "Exit did not save StartWithWindows=1"
key | grep -q '^"DataDir"=".*AppData\\\\Local\\\\Zorvik Pad"' || fail "the data folder is not the user's"
echo "PASS: the portable ZIP runs on its own under Wine"
