#!/usr/bin/env bash
# The real program as a new user of an installed copy meets it: the defaults, no web service
# listening, the open sources served on loopback. Enter on a state lists its cities, Enter
# again fetches the House members, Ctrl+Enter the quotes; each answer is kept in the data
# folder, and with the server gone the quotes are asked for no more than once and the program
# goes on. Exit code 77: tools missing (skip). ZP_E2E_SHOTS=DIR keeps the screenshots there.
set -uo pipefail
build="${ZP_BINARY_DIR:?}"
src="${ZP_SOURCE_DIR:?}"
for tool in Xvfb trayer xdotool xwininfo xprop import python3; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
# shellcheck source=../../scripts/lib/xsession.sh
source "$src/scripts/lib/xsession.sh"
report() { echo "--- server"; cat "$work/server.log"; echo "--- program"; cat "$work/zp.log"; }
shot() { import -window root "$work/$1.png"; [ -n "${ZP_E2E_SHOTS:-}" ] && cp "$work/$1.png" "$ZP_E2E_SHOTS/"; }

start_display
start_tray_host
port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
python3 "$src/tests/e2e/opensources-server.py" "$port" "$src/tests/common" 2>"$work/server.log" &
server=$!
pids+=("$server")
until_ok 50 bash -c "exec 3<>/dev/tcp/127.0.0.1/$port" 2>/dev/null || fail "the test server did not start"

home="$work/home"
data="$home/data/zp"
mkdir -p "$home/config"
export XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
# The services' addresses on a port where nothing listens (the defaults' ports may be taken by
# a developer's local services on this machine); the open sources at the test server.
none="http://127.0.0.1:1"
"$build/tools/setup/zp-setup" --data-dir "$data" \
  --set "CurrencyServiceUrl=$none/CurrencyConvertor.asmx" --set "ZipServiceUrl=$none/uszip.asmx" \
  --set "StockServiceUrl=$none/stockquote.asmx" --set "CongressWsdlUrl=$none/c.asmx?wsdl" \
  --set "ReferenceRatesUrl=$none/eurofxref-daily.xml" \
  --set "MembersUrl=http://127.0.0.1:$port/legislators-current.json" \
  --set "QuotesUrl=http://127.0.0.1:$port/q/l/?s={symbol}.us&f=sd2t2ohlcvn&h&e=csv" >/dev/null ||
  fail "zp-setup failed"
"$build/zorvikpad" >"$work/zp.log" 2>&1 &
zp=$!
pids+=("$zp")

icon=""
until_ok 100 find_icon || fail "no tray icon"
xdotool mousemove --window "$icon" 5 5 click 1
# The window exists hidden before the click (made ready while the program idled): shown is
# when it is viewable.
until_ok 50 bash -c 'w="$(xwininfo -root -tree | awk "/\"zpw\": \(\"zorvikpad\" /{print \$1; exit}")"
  [ -n "$w" ] && xwininfo -id "$w" | grep -q IsViewable' || fail "the window did not show"
win="$(main_window)"
xdotool key --window "$win" alt+p
sleep 1
# From "United States" to ILLINOIS, the 17th state.
xdotool key Right
for _ in $(seq 17); do xdotool key Down; done
xdotool key Return
sleep 1
shot opensources-cities
xdotool key Return
until_ok 50 test -s "$data/legislators-current.json" || fail "the House members were not fetched and kept"
head -1 "$data/legislators-current.json" | grep -q "^Zorvik Pad cache, fetched " || fail "the kept data set has no date"
shot opensources-members

xdotool key --window "$win" alt+m
sleep 0.5
xdotool type IBM
xdotool key Return
xdotool type XYZ
xdotool key Return
xdotool key ctrl+Return
until_ok 50 test -s "$data/quotes/XYZ.csv" || fail "the quotes were not fetched and kept"
test -s "$data/quotes/IBM.csv" || fail "IBM's quote was not kept"
shot opensources-quotes
grep -q "s=IBM.us&" "$work/server.log" || fail "IBM was not asked for"

# The network gone: the kept quotes show and the program goes on.
kill "$server"
wait "$server" 2>/dev/null
xdotool key ctrl+Return
sleep 2
kill -0 "$zp" 2>/dev/null || fail "the program ended"
shot opensources-offline
xdotool key ctrl+Return
sleep 1
kill -0 "$zp" 2>/dev/null || fail "the program ended"
echo "PASS: cities, House members and quotes from the open sources, kept offline"
