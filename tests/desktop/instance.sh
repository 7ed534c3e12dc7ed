#!/usr/bin/env bash
# One running copy per settings file: an unset XDG_CONFIG_HOME, "~/.config" and "~/.config/"
# name the same file, so the second and third start only ask the first to show its window
# and end; another settings folder runs a copy of its own. The socket lies in
# $XDG_RUNTIME_DIR; one left behind by a killed copy does not stop the next start. Without
# XDG_RUNTIME_DIR it lies in a folder of the user's own in the temporary folder (mode 0700),
# and a folder of that name that others may enter is not used, nor is an XDG_RUNTIME_DIR
# that others may write. The running copy answers a "show" sent in pieces, closes idle
# connections and keeps listening under a flood of them; a listener that never answers (a
# copy dying as it is asked) does not end a start.
set -uo pipefail
build="${ZP_BINARY_DIR:?}"
# shellcheck source=../../scripts/lib/xsession.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xsession.sh"
report() {
  ls -la "$work/run"
  [ -z "${own:-}" ] || ls -la "$own"
}

home="$work/home"
mkdir -p "$home" "$work/run"
chmod 700 "$work/run"
export HOME="$home" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/run"
unset XDG_CONFIG_HOME XDG_DATA_HOME
"$build/tools/setup/zp-setup" >/dev/null || fail "zp-setup failed"
[ -f "$home/.config/Brightfen/Zorvik Pad.conf" ] || fail "no settings under ~/.config"

start() {  # $1: XDG_CONFIG_HOME ("-" for unset); the pid in $zp
  if [ "$1" = - ]; then
    env -u XDG_CONFIG_HOME "$build/zorvikpad" >>"$work/zp.log" 2>&1 &
  else
    XDG_CONFIG_HOME="$1" "$build/zorvikpad" >>"$work/zp.log" 2>&1 &
  fi
  zp=$!
  pids+=("$zp")
}
sockets() { find "$work/run" -maxdepth 1 -type s -name 'zorvikpad-*' | wc -l; }
listening() { [ "$(sockets)" = 1 ]; }
stopped() { ! kill -0 "$1" 2>/dev/null; }
# A start that must only ask the running copy and end by itself.
asks() {
  local pid
  start "$1"
  pid=$zp
  until_ok 100 stopped "$pid" || fail "a start with XDG_CONFIG_HOME=$1 did not end: two copies run"
  wait "$pid" || fail "a start with XDG_CONFIG_HOME=$1 ended with an error"
}
# A start that must keep running as a copy of its own: it holds a lock (its process id is
# the lock file's first line), so a start after it asks it.
holds_lock() {
  awk -v pid="$1" 'FNR == 1 && $0 == pid {held = 1} END {exit !held}' \
    "$work"/run/zorvikpad-*.lock 2>/dev/null
}
runs() {
  start "$1"
  until_ok 100 holds_lock "$zp" || fail "a start with XDG_CONFIG_HOME=$1 took no lock"
  sleep 1.5
  kill -0 "$zp" 2>/dev/null || fail "a start with XDG_CONFIG_HOME=$1 ended"
}

start -
first=$zp
until_ok 100 listening || fail "the first copy has no socket in XDG_RUNTIME_DIR"
sock="$(find "$work/run" -maxdepth 1 -type s -name 'zorvikpad-*')"
asks "$home/.config"
asks "$home/.config/"
asks "$home/./.config//"
kill -0 "$first" || fail "the first copy ended"

mkdir -p "$work/other"
runs "$work/other"
other=$zp
[ "$(sockets)" = 2 ] || fail "a second settings folder has no socket of its own"
kill "$other"

# Killed without a chance to clean up: its socket stays behind.
kill -9 "$first"
until_ok 50 stopped "$first" || fail "the first copy did not die"
sleep 0.3
[ "$(sockets)" -ge 1 ] || fail "no stale socket to recover from"
runs "$home/.config"
second=$zp
asks -
kill "$second"
until_ok 50 stopped "$second" || fail "the copy did not end"

# A listener that takes the connection and never answers, as a copy killed a moment ago does.
rm -f "$sock"
python3 - "$sock" "$work/mute" <<'PY' &
import socket, sys
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(64)
open(sys.argv[2], "w").close()
held = []
while True:
    held.append(s.accept()[0])
PY
mute=$!
pids+=("$mute")
until_ok 50 test -e "$work/mute" || fail "the mute listener did not start"
# Few file handles, so that a flood of connections would use them up.
XDG_CONFIG_HOME="$home/.config" bash -c 'ulimit -n 200; exec "$0"' "$build/zorvikpad" \
  >>"$work/zp.log" 2>&1 &
zp=$!
pids+=("$zp")
few=$zp
sleep 1.5
kill -0 "$few" 2>/dev/null || fail "a listener that never answers ended the start"
kill "$mute"
# Answered by the copy once it listens in the mute listener's place.
show_in_pieces() {
  python3 - "$sock" <<'PY'
import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.settimeout(5)
s.connect(sys.argv[1])
s.sendall(b"sh")
time.sleep(0.3)
s.sendall(b"ow\n")
assert s.recv(64).startswith(b"shown\n")
PY
}
until_ok 100 show_in_pieces 2>/dev/null || fail "a show sent in two pieces was not answered"
python3 - "$sock" <<'PY' || fail "an idle connection was not closed"
import socket, sys
s = socket.socket(socket.AF_UNIX)
s.settimeout(8)
s.connect(sys.argv[1])
assert s.recv(64) == b""
PY
python3 - "$sock" "$work/flooded" <<'PY' &
import socket, sys, time
held = []
for i in range(600):
    try:
        s = socket.socket(socket.AF_UNIX)
        s.settimeout(0.5)
        s.connect(sys.argv[1])
        held.append(s)
    except OSError:
        pass
open(sys.argv[2], "w").close()
time.sleep(10)
PY
flood=$!
pids+=("$flood")
until_ok 300 test -e "$work/flooded" || fail "the flood did not end"
asks -
kill "$flood"
kill -0 "$few" || fail "the flooded copy ended"

# A session folder anybody may write, then none.
tmp="$work/tmp"
own="$tmp/zorvikpad-$(id -u)"
mkdir -p "$tmp"
export TMPDIR="$tmp"
own_socket() { [ -n "$(find "$own" -maxdepth 1 -type s -name 'zorvikpad-*' 2>/dev/null)" ]; }
mkdir -m 777 "$work/open-run"
XDG_RUNTIME_DIR="$work/open-run" "$build/zorvikpad" >>"$work/zp.log" 2>&1 &
open=$!
pids+=("$open")
until_ok 100 own_socket || fail "with an open XDG_RUNTIME_DIR the socket is not in $own"
[ -z "$(ls -A "$work/open-run")" ] || fail "the open XDG_RUNTIME_DIR was used"
kill "$open"
until_ok 50 stopped "$open" || fail "the copy did not end"
if [ "$(id -u)" = 0 ] && id nobody >/dev/null 2>&1; then  # one of another user
  mkdir -m 700 "$work/foreign-run"
  chown nobody "$work/foreign-run"
  rm -f "$own"/zorvikpad-*  # the ended copy's, so that the next one shows
  XDG_RUNTIME_DIR="$work/foreign-run" "$build/zorvikpad" >>"$work/zp.log" 2>&1 &
  foreign=$!
  pids+=("$foreign")
  until_ok 100 own_socket || fail "with another user's XDG_RUNTIME_DIR the socket is not in $own"
  [ -z "$(ls -A "$work/foreign-run")" ] || fail "another user's XDG_RUNTIME_DIR was used"
  kill "$foreign"
  until_ok 50 stopped "$foreign" || fail "the copy did not end"
fi
unset XDG_RUNTIME_DIR
# The ended copies' sockets stay behind (they were killed): the next socket is the new copy's,
# made once it holds the lock and can answer.
rm -f "$own"/zorvikpad-*
start -
main=$zp
until_ok 100 own_socket || fail "without XDG_RUNTIME_DIR the socket is not in $own"
[ "$(stat -c %a "$own")" = 700 ] || fail "$own has mode $(stat -c %a "$own")"
asks "$home/.config"
kill "$main"
until_ok 50 stopped "$main" || fail "the copy did not end"
rm -rf "$own"
mkdir -m 777 "$own"
start -
config_socket() { [ -n "$(find "$home/.config/Brightfen" -maxdepth 1 -type s -name 'zorvikpad-*')" ]; }
until_ok 100 config_socket || fail "an open $own was used: $(ls -la "$own")"
own_socket && fail "a socket was made in the open folder $own"
asks -
echo "PASS"
