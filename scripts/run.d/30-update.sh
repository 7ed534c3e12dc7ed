# Sourced by scripts/run.sh: serves the version file of the daily update check on 127.0.0.1.
# It announces the program's own version, so no "newer version" popup shows; set
# ZP_UPDATE_TEXT (e.g. "Zorvik Pad v. 9.9|A newer version.") to see the popup.
zp_update_version="$(sed -nE 's/^project\(ZorvikPad VERSION ([0-9]+)\.([0-9]).*/\1.\2/p' "$ZP_ROOT/CMakeLists.txt")"
zp_update_port_file="$ZP_RUN_DIR/state/update-port"
rm -f "$zp_update_port_file"
"$ZP_BUILD/tools/zp-update-server/zp-update-server" \
  --text "${ZP_UPDATE_TEXT:-Zorvik Pad v. ${zp_update_version}|You have the newest version.}" \
  --port-file "$zp_update_port_file" &
ZP_PIDS+=($!)
for _ in $(seq 50); do [ -s "$zp_update_port_file" ] && break; sleep 0.1; done
if [ -s "$zp_update_port_file" ]; then
  # --replace: the port differs from the last run's.
  ZP_SETUP_ARGS+=(--replace "UpdateUrl=http://127.0.0.1:$(cat "$zp_update_port_file")/ZPUpDate.txt")
else
  echo "zp-update-server did not start; the update check will report a failure" >&2
fi
