#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (extra arguments go to ctest, for
# example -R gui_shell or -L e2e). Then, unless ctest was given arguments or ZP_QUICK=1 asks
# for a quick run, the suite again with AddressSanitizer and UndefinedBehaviorSanitizer
# (scripts/sanitize.sh), the fuzz targets (scripts/fuzz.sh) and the Windows program built and
# tested under Wine (scripts/windows.sh).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/install.sh"
bash "$root/scripts/build.sh"
build="${ZP_BUILD_DIR:-$root/build}"
(cd "$build" && ctest --output-on-failure -j"${ZP_JOBS:-$(nproc)}" "$@")
if [ $# -eq 0 ] && [ "${ZP_QUICK:-}" != 1 ]; then
  bash "$root/scripts/sanitize.sh"
  bash "$root/scripts/fuzz.sh"
  bash "$root/scripts/windows.sh"
fi
