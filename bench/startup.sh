#!/usr/bin/env bash
# Start-up of zorvikpad to an idle event loop with the tray icon shown, its first show on a
# click of the icon and its pages' first shows, beside two reference programs, under a private
# Xvfb with trayer as the tray host:
#   minimal    bench/minimal_startup.cpp: a hidden frameless window and a tray icon
#   text       the same built with ZP_WITH_TEXT: with a label and a text field, linked
#              with Qt Network; a click on the icon shows its window (the fair reference)
#   zorvikpad  with an empty data folder, and with one at the limits (56,000-byte reminders and
#              notes files, a 5,000-line contacts file); in both the icon is clicked, then
#              every page is shown once (Alt + its letter), Contacts first
#   large      zorvikpad with a 14 MB notes file (50,000 notes) and 500,000 contacts (30 MB):
#              start-up, the first show and the first Alt+C, with the first font set only
#
#   bash bench/startup.sh [BUILD_DIR]
#
# BUILD_DIR defaults to build-release/ beside build/, configured as a Release build and built
# (the targets it needs, $ZP_JOBS jobs, default 4) when it is missing; any other folder is used
# as it is and its build type is printed. $ZP_BENCH_RUNS series (default 15), each running the
# programs in turn, for each font set of $ZP_BENCH_EXTRA_FONTS (default "0 600": the fonts
# installed, then 600 more); ZP_BENCH_LARGE=0 leaves the large folder out.
# ZP_BENCH_CLICK_AFTER=S waits S seconds after ready before the first click (default 0), as a
# user clicks long after the program started: what the program keeps ready is then timed as
# it stands once its caches have aged.
#
# Every program appends "<monotonic ns> <peak RSS kB>" to $ZP_IDLE_MARK once its event loop
# has gone idle after start-up (src/common/ZpIdleMark.h); the launcher
# (bench/startup_launch.cpp) takes the time just before it starts the program. Time: from
# there to the mark; memory: the peak resident set at the mark. A second mark follows once the
# program is ready: zorvikpad gets its first show ready in idle time after the first mark
# (the references have nothing left to do). Then the launcher clicks the icon and presses the
# keys, one after the other; the program times each from the press to the last repaint it
# led to (none for 250 ms after). Each figure is printed as min / median
# / max of the series; a ratio is that of the two programs in the same series.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# A desktop session has a session bus, which Qt's tray icon and accessibility bridge talk to:
# without one, the programs run in a bus of their own.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
  exec dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi
runs="${ZP_BENCH_RUNS:-15}"
font_sets="${ZP_BENCH_EXTRA_FONTS:-0 600}"
with_large="${ZP_BENCH_LARGE:-1}"
targets=(zorvikpad zp-setup zp_bench_minimal_startup zp_bench_minimal_text_startup
  zp_bench_startup_launch)
if [ $# -gt 0 ]; then
  build="$(cd "$1" && pwd)"
else
  build="$root/build-release"
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
  fi
  cmake --build "$build" -j"${ZP_JOBS:-4}" --target "${targets[@]}" >/dev/null
fi
build_type="$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt" 2>/dev/null || true)"
for tool in Xvfb trayer xwininfo xdotool timeout; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done
launch="$build/bench/zp_bench_startup_launch"
minimal="$build/bench/zp_bench_minimal_startup"
text="$build/bench/zp_bench_minimal_text_startup"
for prog in "$build/zorvikpad" "$build/tools/setup/zp-setup" "$launch" "$minimal" "$text"; do
  [ -x "$prog" ] || { echo "not built: $prog" >&2; exit 1; }
done

# shellcheck source=../scripts/lib/xsession.sh
source "$root/scripts/lib/xsession.sh"
# The runtime folder made below goes too.
zp_remove_runtime() { rm -rf "${runtime:-}"; }
trap 'zp_remove_runtime; cleanup' EXIT

# Links to one installed font under other names: fontconfig lists each as a font.
use_fonts() {  # $1: how many fonts beyond those installed
  unset FONTCONFIG_FILE
  [ "$1" -gt 0 ] || return 0
  local font dir="$work/fonts$1"
  font="$(fc-match -f '%{file}' sans)"
  mkdir -p "$dir"
  for i in $(seq "$1"); do ln -s "$font" "$dir/extra$i.${font##*.}"; done
  cat >"$work/fonts$1.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <dir>$dir</dir>
  <cachedir>$work/fontcache$1</cachedir>
</fontconfig>
EOF
  export FONTCONFIG_FILE="$work/fonts$1.conf"
  fc-cache "$dir" >/dev/null 2>&1 || true
}

start_display
start_tray_host top

# The runtime folder of a desktop session is in memory (tmpfs), as /dev/shm is.
runtime="$(mktemp -d -p /dev/shm zp-bench-XXXXXX 2>/dev/null || mktemp -d -p "$work")"
chmod 700 "$runtime"
export XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$runtime"
# Settings keys naming an empty data folder, a full one and a large one.
for kind in empty full large; do
  XDG_CONFIG_HOME="$work/$kind/config" "$build/tools/setup/zp-setup" \
    --data-dir "$work/$kind/data" >/dev/null
done

# The full folder: each record file just under the 56 K at which editing stops, in records
# of the size a user writes, and 5,000 contacts.
full="$work/full/data"
awk 'BEGIN {
  for (n = 0; ; n++) {
    m = n % 12 + 1; d = int(n / 12) % 28 + 1; y = 2000 + int(n / 336)
    rec = sprintf("[%02d/%02d/%04d]\r\n", m, d, y) \
          "00=Dentist at 10:30, then lunch with the team at the corner cafe\r\n" \
          "01=Bring the receipts for the tax return and the car papers\r\n"
    if (size + length(rec) > 56000) break
    size += length(rec)
    printf "%s", rec
  }
}' >"$full/REMINDERS.FXF"
awk 'BEGIN {
  for (n = 0; ; n++) {
    rec = sprintf("[Note %04d about the garden and the house]\r\n", n)
    for (l = 0; l < 4; l++)
      rec = rec sprintf("%02d=Line %d of a note that a user wrote down to keep for later\r\n", l, l)
    if (size + length(rec) > 56000) break
    size += length(rec)
    printf "%s", rec
  }
}' >"$full/NOTES.FXF"
contacts() {  # $1 lines of contacts in no order
  awk -v count="$1" 'BEGIN {
    srand(count)
    for (n = 0; n < count; n++) {
      last = ""; first = ""
      for (i = 0; i < 4 + n % 6; i++) last = last sprintf("%c", (i ? 97 : 65) + int(rand() * 26))
      for (i = 0; i < 3 + n % 5; i++) first = first sprintf("%c", (i ? 97 : 65) + int(rand() * 26))
      printf "%s,%s,Company %d,,,,%.0f,0%.0f,,,%s\r\n", last, first, n, 5550000000 + n,
             200000000 + n, (n % 3 ? "" : sprintf("555123%04d", n % 10000))
    }
  }'
}
contacts 5000 >"$full/zpContacts.csv"
# The large folder: 50,000 notes of 280 bytes (14 MB) and 500,000 contacts.
large="$work/large/data"
if [ "$with_large" = 1 ]; then
  awk 'BEGIN {
    for (n = 0; n < 50000; n++) {
      printf "[Note %05d about the garden and the house]\r\n", n
      for (l = 0; l < 4; l++)
        printf "%02d=Line %d of a note that a user wrote down to keep for later on\r\n", l, l
    }
  }' >"$large/NOTES.FXF"
  contacts 500000 >"$large/zpContacts.csv"
fi

# A click on the tray icon: the one icon docked in the panel (the programs run one at a time),
# once it is there.
cat >"$work/click.sh" <<'EOF'
#!/usr/bin/env bash
sleep "${ZP_BENCH_CLICK_AFTER:-0}"
for _ in $(seq 300); do
  for w in $(xwininfo -root -tree | awk '/"panel"/ {p = 1; next} p && $1 ~ /^0x/ {print $1}'); do
    read -r x y width height viewable < <(xwininfo -id "$w" 2>/dev/null | awk '
      /Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} /Width:/ {w = $2}
      /Height:/ {h = $2} /IsViewable/ {v = 1} END {print x, y, w, h, v + 0}')
    if [ "${viewable:-0}" = 1 ] && [ "$width" -le 64 ] && [ "$width" -gt 1 ]; then
      sleep 0.2  # docked: the tray host may still be moving it into place
      read -r x y width height < <(xwininfo -id "$w" | awk '/Absolute upper-left X/ {x = $4}
        /Absolute upper-left Y/ {y = $4} /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}')
      exec xdotool mousemove $((x + width / 2)) $((y + height / 2)) click 1
    fi
  done
  sleep 0.02
done
echo "no tray icon" >&2
exit 1
EOF
chmod +x "$work/click.sh"
click=(--then "$work/click.sh")
keys() { for k in "$@"; do printf -- '--then\nxdotool key --delay 0 alt+%s\n' "$k"; done; }
mapfile -t empty_pages < <(keys a f l m n p)
mapfile -t full_pages < <(keys c a f l m n p)
mapfile -t large_pages < <(keys c)
# The column of the peak RSS after the last key of a list: "start_ms start_kB" and a pair for
# the click and for each key.
last_kb() { echo $((2 + 2 * (1 + $1 / 2))); }
# The column of the time to ready after $1 inputs (the peak RSS then is the next one).
ready_col() { echo $((3 + 2 * $1)); }

# One run: a line of those pairs; the config home picks the data folder for zorvikpad. The
# marks end zorvikpad without its save: ZPActive goes back to 0, as a normal exit leaves it,
# so that every start writes it as a start after an exit does.
run() {
  local config="$1"
  shift
  sed -i 's/^ZPActive=1$/ZPActive=0/' "$config/Brightfen/Zorvik Pad.conf"
  XDG_CONFIG_HOME="$config" timeout 120 "$launch" "$@" 2>>"$work/errors" ||
    echo "a run failed: ${*: -1}" >>"$work/errors"
}

# Column $2 of file $1 as "min / median / max".
spread() {
  sort -g -k"$2" "$1" | awk -v c="$2" '$c != "" {v[++n] = $c}
    END {if (!n) {print "-"; exit}
      m = (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
      printf "%g / %g / %g\n", v[1], m, v[n]}'
}
# The spread of the run-by-run ratios of column $3 of file $1 to column $4 of file $2.
ratio() {
  paste -d' ' "$1" "$2" | awk -v a="$3" -v b="$4" -v n="$(awk '{print NF; exit}' "$1")" \
    'NF > n && $(n + b) > 0 {printf "%.3f\n", $a / $(n + b)}' >"$work/ratio"
  spread "$work/ratio" 1
}
# The spread of (column $3 - column $2) of file $1, divided by $4.
growth() {
  awk -v a="$2" -v b="$3" -v d="$4" 'NF >= b {printf "%.3f\n", ($b - $a) / d}' "$1" >"$work/growth"
  spread "$work/growth" 1
}
row() { printf '  %-54s %s\n' "$1" "$2"; }

names=(minimal text zp_empty zp_full)
[ "$with_large" = 1 ] && names+=(zp_large)
echo "build: $build (${build_type:-unknown build type}); $runs series for each font set"
set_number=0
for extra in $font_sets; do
  use_fonts "$extra"
  fonts="$(fc-list | wc -l)"
  large_now=$([ "$with_large" = 1 ] && [ "$set_number" = 0 ] && echo 1 || echo 0)
  series() {
    run "$work/empty/config" "$minimal" >>"$work/minimal"
    run "$work/empty/config" "${click[@]}" "$text" >>"$work/text"
    run "$work/empty/config" "${click[@]}" "${empty_pages[@]}" "$build/zorvikpad" >>"$work/zp_empty"
    run "$work/full/config" "${click[@]}" "${full_pages[@]}" "$build/zorvikpad" >>"$work/zp_full"
    if [ "$large_now" = 1 ]; then
      run "$work/large/config" "${click[@]}" "${large_pages[@]}" "$build/zorvikpad" >>"$work/zp_large"
    fi
  }
  for name in "${names[@]}"; do : >"$work/$name"; done
  series  # warm-up: libraries, fonts caches and files in the page cache
  for name in "${names[@]}"; do : >"$work/$name"; done
  for _ in $(seq "$runs"); do series; done

  echo
  echo "fonts known to fontconfig: $fonts                                   min / median / max"
  echo "start-up to an idle event loop, time (ms)"
  row "minimal Qt tray program" "$(spread "$work/minimal" 1)"
  row "the same + label, text field, Qt Network (fair)" "$(spread "$work/text" 1)"
  row "zorvikpad, empty data folder" "$(spread "$work/zp_empty" 1)"
  row "zorvikpad, data folder at the limits" "$(spread "$work/zp_full" 1)"
  echo "start-up ratios (goal: zorvikpad / minimal <= 1.20 in time and in memory)"
  for name in zp_empty zp_full; do
    for ref in minimal text; do
      row "${name#zp_} folder / ${ref/text/fair}, time" "$(ratio "$work/$name" "$work/$ref" 1 1)"
      row "${name#zp_} folder / ${ref/text/fair}, peak RSS" "$(ratio "$work/$name" "$work/$ref" 2 2)"
    done
  done
  empty_ready="$(ready_col $((1 + ${#empty_pages[@]} / 2)))"
  full_ready="$(ready_col $((1 + ${#full_pages[@]} / 2)))"
  echo "start-up to ready (the warm-up of the first show done): time (ms), peak RSS (kB)"
  row "minimal Qt tray program, time" "$(spread "$work/minimal" "$(ready_col 0)")"
  row "fair reference, time" "$(spread "$work/text" "$(ready_col 1)")"
  row "zorvikpad, empty data folder, time" "$(spread "$work/zp_empty" "$empty_ready")"
  row "zorvikpad, data folder at the limits, time" "$(spread "$work/zp_full" "$full_ready")"
  row "minimal Qt tray program, peak RSS" "$(spread "$work/minimal" "$(($(ready_col 0) + 1))")"
  row "fair reference, peak RSS" "$(spread "$work/text" "$(($(ready_col 1) + 1))")"
  row "zorvikpad, empty data folder, peak RSS" "$(spread "$work/zp_empty" $((empty_ready + 1)))"
  row "zorvikpad, data folder at the limits, peak RSS" \
    "$(spread "$work/zp_full" $((full_ready + 1)))"
  for name in zp_empty zp_full; do
    col="$([ "$name" = zp_empty ] && echo "$empty_ready" || echo "$full_ready")"
    for ref in minimal text; do
      rcol="$(ready_col "$([ "$ref" = text ] && echo 1 || echo 0)")"
      row "${name#zp_} folder / ${ref/text/fair}, time to ready" \
        "$(ratio "$work/$name" "$work/$ref" "$col" "$rcol")"
      row "${name#zp_} folder / ${ref/text/fair}, peak RSS at ready" \
        "$(ratio "$work/$name" "$work/$ref" $((col + 1)) $((rcol + 1)))"
    done
  done
  echo "first show, after ready: tray click to the window painted, time (ms)"
  row "fair reference" "$(spread "$work/text" 3)"
  row "zorvikpad, empty data folder" "$(spread "$work/zp_empty" 3)"
  row "zorvikpad, data folder at the limits" "$(spread "$work/zp_full" 3)"
  row "empty folder / fair (goal <= 1.5)" "$(ratio "$work/zp_empty" "$work/text" 3 3)"
  row "full folder / fair (goal <= 1.5)" "$(ratio "$work/zp_full" "$work/text" 3 3)"
  echo "first Alt+C in the folder at the limits (5,000 contacts): key to the page painted"
  row "zorvikpad, time (ms)" "$(spread "$work/zp_full" 5)"
  empty_kb="$(last_kb ${#empty_pages[@]})"
  full_kb="$(last_kb ${#full_pages[@]})"
  echo "peak RSS (kB): the fair reference shown, zorvikpad after every page was shown once"
  row "fair reference" "$(spread "$work/text" 4)"
  row "zorvikpad, empty data folder" "$(spread "$work/zp_empty" "$empty_kb")"
  row "zorvikpad, data folder at the limits" "$(spread "$work/zp_full" "$full_kb")"
  row "empty folder / fair (goal <= 1.2)" "$(ratio "$work/zp_empty" "$work/text" "$empty_kb" 4)"
  row "full folder / fair (goal <= 1.2)" "$(ratio "$work/zp_full" "$work/text" "$full_kb" 4)"
  if [ "$large_now" = 1 ]; then
    notes_bytes="$(stat -c %s "$large/NOTES.FXF")"
    contacts_bytes="$(stat -c %s "$large/zpContacts.csv")"
    echo "large folder: notes $((notes_bytes / 1000000)) MB, 500,000 contacts" \
      "$(awk -v b="$contacts_bytes" 'BEGIN {printf "%.1f", b / 1e6}') MB"
    row "start-up, time (ms)" "$(spread "$work/zp_large" 1)"
    row "start-up, time / full folder (goal: no whole-file read)" \
      "$(ratio "$work/zp_large" "$work/zp_full" 1 1)"
    row "start-up, peak RSS / full folder" "$(ratio "$work/zp_large" "$work/zp_full" 2 2)"
    row "first show, time (ms)" "$(spread "$work/zp_large" 3)"
    row "first Alt+C to the filled list, ms (goal <= 500)" "$(spread "$work/zp_large" 5)"
    row "first Alt+C, peak RSS growth / file size (goal <= 5)" \
      "$(growth "$work/zp_large" 4 6 "$((contacts_bytes / 1024))")"
  fi
  set_number=$((set_number + 1))
done
if [ -s "$work/errors" ]; then
  echo "errors:" >&2
  sort -u "$work/errors" >&2
fi
