#!/usr/bin/env bash
# Start-up of zorvikpad to an idle event loop with the tray icon shown, beside two reference
# programs, under a private Xvfb with trayer as the tray host:
#   minimal    bench/minimal_startup.cpp: a hidden frameless window and a tray icon
#   text       the same built with ZP_WITH_TEXT: with a label and a text field, linked
#              with Qt Network
#   zorvikpad  with an empty data folder, and with one at the limits (56,000-byte reminders and
#              notes files, a 5,000-line contacts file)
#
#   bash bench/startup.sh [BUILD_DIR]
#
# BUILD_DIR defaults to build-release/ beside build/, configured as a Release build and built
# (the targets it needs, $ZP_JOBS jobs, default 4) when it is missing; any other folder is used
# as it is and its build type is printed. $ZP_BENCH_RUNS series (default 15), each running the
# four in turn; $ZP_BENCH_EXTRA_FONTS=N adds N more fonts to the fontconfig set for the run.
#
# Every program appends "<monotonic ns> <peak RSS kB>" to $ZP_IDLE_MARK once its event loop
# has gone idle after start-up, and quits (src/common/ZpIdleMark.h); the launcher
# (bench/startup_launch.cpp) takes the time just before it starts the program. Time: from
# there to the mark; memory: the peak resident set at the mark. Medians are printed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# A desktop session has a session bus, which Qt's tray icon and accessibility bridge talk to:
# without one, the programs run in a bus of their own.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
  exec dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi
runs="${ZP_BENCH_RUNS:-15}"
extra_fonts="${ZP_BENCH_EXTRA_FONTS:-0}"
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
for tool in Xvfb trayer xwininfo; do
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

if [ "$extra_fonts" -gt 0 ]; then
  # Links to one installed font under other names: fontconfig lists each as a font.
  font="$(fc-match -f '%{file}' sans)"
  mkdir -p "$work/fonts"
  for i in $(seq "$extra_fonts"); do ln -s "$font" "$work/fonts/extra$i.${font##*.}"; done
  cat >"$work/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <dir>$work/fonts</dir>
  <cachedir>$work/fontcache</cachedir>
</fontconfig>
EOF
  export FONTCONFIG_FILE="$work/fonts.conf"
  fc-cache "$work/fonts" >/dev/null 2>&1 || true
fi
fonts="$(fc-list | wc -l)"

start_display
start_tray_host top

# The runtime folder of a desktop session is in memory (tmpfs), as /dev/shm is.
runtime="$(mktemp -d -p /dev/shm zp-bench-XXXXXX 2>/dev/null || mktemp -d -p "$work")"
chmod 700 "$runtime"
export XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$runtime"
# Two settings keys: one names an empty data folder, the other a full one.
for kind in empty full; do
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
awk 'BEGIN {
  srand(5000)
  for (n = 0; n < 5000; n++) {
    last = ""; first = ""
    for (i = 0; i < 4 + n % 6; i++) last = last sprintf("%c", (i ? 97 : 65) + int(rand() * 26))
    for (i = 0; i < 3 + n % 5; i++) first = first sprintf("%c", (i ? 97 : 65) + int(rand() * 26))
    printf "%s,%s,Company %d,,,,%.0f,0%.0f,,,%s\r\n", last, first, n, 5550000000 + n, 200000000 + n,
           (n % 3 ? "" : sprintf("555123%04d", n))
  }
}' >"$full/zpContacts.csv"

# One run: "milliseconds peak_kB"; the config home picks the data folder for zorvikpad. The
# idle mark ends zorvikpad without its save: ZPActive goes back to 0, as a normal exit leaves
# it, so that every start writes it as a start after an exit does.
run() {
  local config="$1"
  shift
  sed -i 's/^ZPActive=1$/ZPActive=0/' "$config/Brightfen/Zorvik Pad.conf"
  XDG_CONFIG_HOME="$config" "$launch" "$@" 2>>"$work/errors"
}

names=(minimal text zp_empty zp_full)
for name in "${names[@]}"; do : >"$work/$name"; done
series() {
  run "$work/empty/config" "$minimal" >>"$work/minimal"
  run "$work/empty/config" "$text" >>"$work/text"
  run "$work/empty/config" "$build/zorvikpad" >>"$work/zp_empty"
  run "$work/full/config" "$build/zorvikpad" >>"$work/zp_full"
}
series  # warm-up: libraries, fonts caches and files in the page cache
for name in "${names[@]}"; do : >"$work/$name"; done
for _ in $(seq "$runs"); do series; done

median() {  # column $2 of file $1
  sort -g -k"$2" "$1" | awk -v c="$2" '{v[NR] = $c}
    END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}
# The median of the run-by-run ratios of two programs' figures (runs of one series pair up).
ratio() {  # file_a file_b column
  paste -d' ' "$1" "$2" | awk -v c="$3" '{print $c / $(c + 2)}' >"$work/ratio"
  median "$work/ratio" 1
}
echo "start-up to an idle event loop with the tray icon shown; median of $runs series"
echo "build: $build (${build_type:-unknown build type}); fonts known to fontconfig: $fonts"
printf '%-42s %10s %14s\n' program "time (ms)" "peak RSS (kB)"
label() {
  case "$1" in
    minimal) echo "minimal Qt tray program" ;;
    text) echo "the same + label, text field, Qt Network" ;;
    zp_empty) echo "zorvikpad, empty data folder" ;;
    zp_full) echo "zorvikpad, data folder at the limits" ;;
  esac
}
for name in "${names[@]}"; do
  printf '%-42s %10s %14s\n' "$(label "$name")" "$(median "$work/$name" 1)" \
    "$(median "$work/$name" 2)"
done
echo "ratios, the median of each series' ratio               time     memory"
for name in zp_empty zp_full; do
  for ref in minimal text; do
    printf '  zorvikpad, %-5s folder / %-8s %23.2f %10.2f\n' "${name#zp_}" "$ref" \
      "$(ratio "$work/$name" "$work/$ref" 1)" "$(ratio "$work/$name" "$work/$ref" 2)"
  done
done
echo "goal: zorvikpad / minimal at most 1.20 in time and in memory, in both data folders"
if [ -s "$work/errors" ]; then
  echo "errors:" >&2
  sort -u "$work/errors" >&2
fi
