#!/usr/bin/env bash
# Installs what is missing, builds, starts the local services and then Zorvik Pad, with
# settings and data of its own under .run/ in the checkout: a user's own settings are
# never touched.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/install.sh" run
bash "$root/scripts/build.sh"
export ZP_ROOT="$root"
export ZP_BUILD="${ZP_BUILD_DIR:-$root/build}"
export ZP_RUN_DIR="$root/.run"
mkdir -p "$ZP_RUN_DIR/config" "$ZP_RUN_DIR/data" "$ZP_RUN_DIR/state"
export XDG_CONFIG_HOME="$ZP_RUN_DIR/config"
export XDG_DATA_HOME="$ZP_RUN_DIR/data"
ZP_SETUP_ARGS=(--data-dir "$ZP_RUN_DIR/data/Zorvik Pad")
ZP_PIDS=()
ZP_TEMP_DIRS=()
cleanup() {
  for pid in "${ZP_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  for d in "${ZP_TEMP_DIRS[@]}"; do rm -rf "$d"; done
}
trap cleanup EXIT
# Each hook may start a local service (adding its pid to ZP_PIDS) and add settings to
# ZP_SETUP_ARGS (and a folder of its own outside .run/ to ZP_TEMP_DIRS, removed at the end):
# --set NAME=VALUE for a value the key lacks, --replace NAME=VALUE for a value
# that must change (a service's port).
for hook in "$root"/scripts/run.d/*.sh; do
  [ -e "$hook" ] || continue
  # shellcheck source=/dev/null
  source "$hook"
done
"$ZP_BUILD/tools/setup/zp-setup" "${ZP_SETUP_ARGS[@]}"
# In the background and waited for, so that a script stopped by a signal ends the program
# along with the services.
"$ZP_BUILD/zorvikpad" "$@" &
ZP_PIDS+=($!)
wait $!
