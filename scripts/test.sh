#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (extra arguments go to ctest, for
# example -R gui_shell or -L e2e).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/install.sh"
bash "$root/scripts/build.sh"
build="${ZP_BUILD_DIR:-$root/build}"
cd "$build"
ctest --output-on-failure -j"${ZP_JOBS:-$(nproc)}" "$@"
