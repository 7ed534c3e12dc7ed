#!/usr/bin/env bash
# Configures and builds the project into build/ (or $ZP_BUILD_DIR), with $ZP_JOBS jobs
# (default: every core), of build type $ZP_BUILD_TYPE (default RelWithDebInfo). A build folder
# configured before keeps its build type.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZP_BUILD_DIR:-$root/build}"
# Under CI a compiler warning in src/ or tools/ is an error (ZP_WERROR=ON|OFF overrides).
werror="${ZP_WERROR:-$([ "${CI:-}" = true ] && echo ON || echo OFF)}"
if [ -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -DZP_WERROR="$werror" >/dev/null
else
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${ZP_BUILD_TYPE:-RelWithDebInfo}" \
    -DZP_WERROR="$werror" >/dev/null
fi
cmake --build "$build" -j"${ZP_JOBS:-$(nproc)}"
