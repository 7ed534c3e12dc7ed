#!/usr/bin/env bash
# The real program as a screen reader sees it: under its own X server and D-Bus session with
# the accessibility bus (at-spi2-core), checked with pyatspi by screenreader.py. With
# --dump [LETTER] it prints the accessible tree instead (of page Alt+LETTER). Exit code 77:
# tools missing (skip).
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${ZP_BINARY_DIR:-$here/../../build}"
launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb xdotool xwininfo dbus-run-session dbus-send "$launcher"; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }
# A session bus of our own, so the accessibility bus of the user's desktop is never touched.
if [ -z "${ZP_OWN_SESSION_BUS:-}" ]; then
  ZP_OWN_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v 'fd limit' >&2)
fi

# shellcheck source=../../scripts/lib/xsession.sh
source "$here/../../scripts/lib/xsession.sh"
start_display

"$launcher" --launch-immediately >"$work/atspi.log" 2>&1 &
pids+=($!)
enable() {
  dbus-send --session --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true 2>/dev/null
}
until_ok 100 enable || fail "the accessibility bus did not start"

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
