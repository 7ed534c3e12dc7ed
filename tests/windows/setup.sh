#!/usr/bin/env bash
# The setup program ($1) under Wine, silently as an administrator would run it: /S installs
# into Program Files with the Qt and compiler libraries, a Start-menu entry, an uninstall
# entry in the registry and an uninstaller, and makes the installing user's settings key;
# the uninstaller's /S removes the files, the entry and the Start-menu entry again, and
# leaves the user's settings.
set -uo pipefail
setup="$(realpath "${1:?the setup program}")"
command -v wine >/dev/null || { echo "FAIL: wine is not installed"; exit 1; }
work="$(mktemp -d)"
export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WINEPATH QT_PLUGIN_PATH
trap 'wineserver -k 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
until_ok() {
  local n=$1
  shift
  for ((i = 0; i < n; i++)); do "$@" && return 0; sleep 0.2; done
  return 1
}
wineboot -i >/dev/null 2>&1 || fail "wineboot could not make the prefix"
installed="$WINEPREFIX/drive_c/Program Files/Zorvik Pad"
shortcut() { find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'Zorvik Pad.lnk' | grep -q .; }
uninstall_entry() {
  wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
    tr -d '\r' | grep -qE 'DisplayName +REG_SZ +Zorvik Pad'
}

wine "$setup" /S >/dev/null 2>&1 || fail "the silent install failed"
for f in zorvikpad.exe zp-setup.exe Uninstall.exe Qt6Core.dll Qt6Widgets.dll libstdc++-6.dll \
  platforms/qwindows.dll styles/qwindowsvistastyle.dll; do
  [ -f "$installed/$f" ] || fail "Program Files\\Zorvik Pad has no $f"
done
shortcut || fail "no Start-menu entry"
uninstall_entry || fail "no uninstall entry in the registry"
wine reg query 'HKCU\Software\Brightfen\Zorvik Pad' /v DataDir >/dev/null 2>&1 ||
  fail "the install made no settings key for the installing user"

wine "$installed/Uninstall.exe" /S >/dev/null 2>&1 || fail "the silent uninstall failed"
gone() { [ ! -e "$installed/zorvikpad.exe" ]; }
until_ok 150 gone || fail "the uninstaller left zorvikpad.exe"
no_shortcut() { ! shortcut; }
until_ok 50 no_shortcut || fail "the uninstaller left the Start-menu entry"
! uninstall_entry || fail "the uninstaller left its registry entry"
wine reg query 'HKCU\Software\Brightfen\Zorvik Pad' /v DataDir >/dev/null 2>&1 ||
  fail "the uninstaller removed the user's settings"
echo "PASS: the setup program installs into Program Files and uninstalls, silently"
