#!/usr/bin/env bash
# The real program as a screen reader sees it: under its own X server and D-Bus session with
# the accessibility bus (at-spi2-core), checked with pyatspi by screenreader.py. With
# --dump [LETTER] it prints the accessible tree instead (of page Alt+LETTER). One accessibility
# bus launcher, the script's own, started once; it must read back as switched on. Exit code
# 77: tools missing (skip).
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${ZP_BINARY_DIR:-$here/../../build}"
launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb xdotool xwininfo dbus-run-session dbus-send "$launcher"; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }
# A session of our own: its own D-Bus session bus, home folder and settings (GSettings in
# memory), so that nothing of the user's desktop is read or written, neither its
# accessibility bus nor its toolkit-accessibility setting. All of it is removed at the end.
if [ -z "${ZP_OWN_SESSION:-}" ]; then
  session="$(mktemp -d)"
  mkdir -p "$session/home" "$session/cache" "$session/config" "$session/data" "$session/state"
  mkdir -m 700 "$session/run"
  status=0
  env -u AT_SPI_BUS_ADDRESS -u NO_AT_BRIDGE -u DCONF_PROFILE -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON \
    ZP_OWN_SESSION="$session" HOME="$session/home" XDG_CACHE_HOME="$session/cache" \
    XDG_CONFIG_HOME="$session/config" XDG_DATA_HOME="$session/data" \
    XDG_STATE_HOME="$session/state" XDG_RUNTIME_DIR="$session/run" GSETTINGS_BACKEND=memory \
    dbus-run-session -- bash "$0" "$@" 2> >(grep -v 'fd limit' >&2) || status=$?
  rm -rf "$session"
  exit "$status"
fi

# shellcheck source=../../scripts/lib/xsession.sh
source "$here/../../scripts/lib/xsession.sh"
start_display
export XDG_RUNTIME_DIR="$ZP_OWN_SESSION/run"

bus() { dbus-send --session --print-reply "$@" 2>/dev/null; }
# Asked of the bus itself, so that D-Bus does not start a second launcher to answer.
launcher_owns_bus() {
  bus --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetConnectionUnixProcessID \
    string:org.a11y.Bus | grep -q "uint32 $launcher_pid\$"
}
enabled() {
  bus --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Get \
    string:org.a11y.Status string:IsEnabled | grep -q 'boolean true'
}
"$launcher" --launch-immediately >"$work/atspi.log" 2>&1 &
launcher_pid=$!
pids+=("$launcher_pid")
until_ok 100 launcher_owns_bus || fail "the accessibility bus did not start: $(cat "$work/atspi.log")"
bus --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null ||
  fail "the accessibility bus could not be switched on"
until_ok 50 enabled || fail "the accessibility bus reads back as switched off"

# A day with reminders after a fixed today; no tray host, so the window shows at start-up.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
mkdir -p "$work/data/zp"
printf '[02/11/2009]\r\n00=Vet at 10\r\n' >"$work/data/zp/REMINDERS.FXF"
"$build/tools/setup/zp-setup" --data-dir "$work/data/zp" >/dev/null || fail "zp-setup failed"
ZP_FAKE_NOW=2009-02-10T10:00:00 LC_ALL=en_US.UTF-8 "$build/zorvikpad" >"$work/zp.log" 2>&1 &
pids+=($!)
until_ok 100 bash -c "xwininfo -root -tree | grep -q '\"zpw\"'" || fail "the window did not show"
xdotool windowfocus --sync "$(main_window)" 2>/dev/null || true
/usr/bin/python3 "$here/screenreader.py" "$@"
