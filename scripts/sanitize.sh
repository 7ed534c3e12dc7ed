#!/usr/bin/env bash
# Builds the whole suite with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/
# (beside the main build folder, or $ZP_ASAN_BUILD_DIR) and runs its unit, integration and
# offscreen GUI tests there: a memory error, a leak or undefined behaviour fails the test that
# met it. $ZP_ASAN_FLAGS sets the optimisation and debug flags of a new build folder (default
# "-O2 -g"; "-O1" builds in about 40 % less time, with function names but no line numbers in
# the reports). Extra arguments go to ctest.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZP_ASAN_BUILD_DIR:-${ZP_BUILD_DIR:-$root/build}-asan}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  flags="${ZP_ASAN_FLAGS:--O2 -g} -DNDEBUG"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$flags" -DCMAKE_C_FLAGS_RELWITHDEBINFO="$flags" \
    -DZP_SANITIZE=address,undefined -DZP_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j"${ZP_JOBS:-$(nproc)}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:detect_stack_use_after_return=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
cd "$build"
ctest --output-on-failure -j"${ZP_JOBS:-$(nproc)}" -L 'unit|integration|gui' "$@"
