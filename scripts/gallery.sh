#!/usr/bin/env bash
# Makes the README's gallery again from the real program: starts the run command's local
# services (scripts/run.d/) and Zorvik Pad under an Xvfb of its own with a tray host,
# drives each page with xdotool and writes docs/gallery/*.png. Settings and data live in a
# temporary folder; nothing of the user's is touched.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/install.sh" run
bash "$root/scripts/build.sh"
export ZP_ROOT="$root"
export ZP_BUILD="${ZP_BUILD_DIR:-$root/build}"
export ZP_RUN_DIR
ZP_RUN_DIR="$(mktemp -d)"
out="$root/docs/gallery"
mkdir -p "$out" "$ZP_RUN_DIR/config" "$ZP_RUN_DIR/data" "$ZP_RUN_DIR/state"
export XDG_CONFIG_HOME="$ZP_RUN_DIR/config" XDG_DATA_HOME="$ZP_RUN_DIR/data"
unset XDG_RUNTIME_DIR
ZP_PIDS=()
ZP_TEMP_DIRS=()
cleanup() {
  for ((i = ${#ZP_PIDS[@]} - 1; i >= 0; i--)); do kill "${ZP_PIDS[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$ZP_RUN_DIR" "${ZP_TEMP_DIRS[@]}"
}
trap cleanup EXIT
# Miles to kilometres, U.S. dollars to euros.
ZP_SETUP_ARGS=(--data-dir "$ZP_RUN_DIR/data/Zorvik Pad"
  --set fromDistanceIndex=7 --set toDistanceIndex=3
  --set fromCurrencyIndex=139 --set toCurrencyIndex=42)
for hook in "$root"/scripts/run.d/*.sh; do
  # shellcheck source=/dev/null
  source "$hook"
done
# Currency at the euro reference rates the program keeps for offline use (a copy of an ECB
# daily document), as without the web service: not the substitute service's made-up rates.
# The rates address is one where nothing answers, so the kept document is what is shown.
mkdir -p "$ZP_RUN_DIR/data/Zorvik Pad"
cp "$root/tests/common/eurofxref-daily.xml" "$ZP_RUN_DIR/data/Zorvik Pad/eurofxref.xml"
ZP_SETUP_ARGS+=(--replace CurrencySource=reference
  --replace ReferenceRatesUrl=http://127.0.0.1:9/eurofxref-daily.xml)
"$ZP_BUILD/tools/setup/zp-setup" "${ZP_SETUP_ARGS[@]}" >/dev/null

exec 3<>"$ZP_RUN_DIR/displayfd"
Xvfb -displayfd 3 -screen 0 1024x600x24 -nolisten tcp >"$ZP_RUN_DIR/xvfb.log" 2>&1 &
ZP_PIDS+=($!)
for _ in $(seq 100); do [ -s "$ZP_RUN_DIR/displayfd" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$ZP_RUN_DIR/displayfd")" QT_QPA_PLATFORM=xcb
trayer --edge bottom --align right --widthtype request --height 24 --SetDockType true \
  >/dev/null 2>&1 &
ZP_PIDS+=($!)
sleep 1
"$ZP_BUILD/zorvikpad" >"$ZP_RUN_DIR/zp.log" 2>&1 &
ZP_PIDS+=($!)

window() { xwininfo -root -tree | awk '/"zpw": \("zorvikpad" /{print $1; exit}'; }
icon() {  # every window of the program has the embedding property: the icon's is small
  local w
  for w in $(xwininfo -root -tree | awk '/\("zorvikpad" /{print $1}'); do
    xprop -id "$w" _XEMBED_INFO 2>/dev/null | grep -q '=' || continue
    xwininfo -id "$w" | awk '/Width:/ {w = $2} /IsViewable/ {v = 1} END {exit !(v && w <= 64)}' &&
      { echo "$w"; return 0; }
  done
  return 1
}
for _ in $(seq 150); do icon >/dev/null && break; sleep 0.1; done
read -r ix iy iw ih < <(xwininfo -id "$(icon)" | awk '/Absolute upper-left X/{x=$4}
  /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')
xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click 1
for _ in $(seq 50); do [ -n "$(window)" ] && break; sleep 0.1; done
win="$(window)"
read -r wx wy < <(xwininfo -id "$win" | awk '/Absolute upper-left X/{x=$4}
  /Absolute upper-left Y/{y=$4} END{print x, y}')
# The window's own coordinates for clicks; the pictures are of the window alone.
click() { xdotool mousemove $((wx + $1)) $((wy + $2)) click 1; sleep 0.4; }
keys() { xdotool key --clearmodifiers "$@"; sleep 0.4; }
type_text() { xdotool type --delay 20 "$1"; sleep 0.3; }
shot() {
  xdotool mousemove $((wx - 5)) $((wy - 5))  # no tooltip, no hover
  sleep 0.6
  import -window "$win" "$out/$1.png"
  echo "gallery: docs/gallery/$1.png"
}
page_button() { click 20 $((17 + 21 * $1)); }  # slots 0-6 of the page buttons

# LookUp: a word and its definitions.
page_button 3
type_text "lexicon"
keys Return
sleep 2
shot lookup

# A saved reminder on today's date.
page_button 0
keys Insert
type_text "10:30 Dentist, Dr. Brandt"
keys Return
type_text "Bring the insurance card"
keys ctrl+Return
shot calendar

# A note, with its title asked for on saving.
page_button 5
keys Insert
type_text "Flour, eggs, milk"
keys Return
type_text "Two lemons"
keys ctrl+Return
sleep 0.5
type_text "Shopping list"
keys Return
shot notes

# From / To: 26 miles in kilometres, and 100 dollars in euros.
page_button 2
click 80 229
keys ctrl+a
type_text "26"
keys Return
click 80 40
keys ctrl+a
type_text "100"
keys Return
sleep 2
shot fromto

# Math & Money: a few sums on the calculator's tape.
page_button 4
click 523 38
for n in 12.50 7.25 30; do
  type_text "$n"
  keys KP_Add
done
keys Return
shot mathmoney

# Places: a country looked up in the fact book.
page_button 6
type_text "Kenya"
keys Return
sleep 2
shot places
