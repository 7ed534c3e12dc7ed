#!/usr/bin/env bash
# The Windows program: unpacks the Qt for Windows of ../shared/toolchains/qt6-mingw-w64 (beside
# the checkout, or $ZP_WIN_TOOLCHAIN), cross-builds into build-win/ (or $ZP_WIN_BUILD_DIR),
# runs the unit, GUI and integration test programs under Wine, makes the portable ZIP and the
# setup program and checks both under Wine (tests/windows/portable.sh, tests/windows/setup.sh).
# Without the toolchain it prints a SKIP line and ends, but under CI that is a failure.
# Extra arguments go to ctest.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
toolchain="${ZP_WIN_TOOLCHAIN:-$root/../shared/toolchains/qt6-mingw-w64}"
if [ ! -d "$toolchain" ]; then
  # A worktree lies elsewhere; ../shared is then beside its main checkout.
  common="$(git -C "$root" rev-parse --path-format=absolute --git-common-dir 2>/dev/null || true)"
  [ -n "$common" ] && toolchain="$(dirname "$common")/../shared/toolchains/qt6-mingw-w64"
fi
archive="$(ls "$toolchain"/qt6-*-mingw-w64-x86_64.tar.xz 2>/dev/null | head -n1 || true)"
if [ -z "$archive" ]; then
  if [ "${CI:-}" = true ]; then
    echo "FAIL: no Qt for Windows in ../shared/toolchains/qt6-mingw-w64: the Windows stage cannot run"
    exit 1
  fi
  echo "SKIP: no Qt for Windows in ../shared/toolchains/qt6-mingw-w64: Windows build and tests not run"
  exit 0
fi
start=$SECONDS
build="${ZP_WIN_BUILD_DIR:-$root/build-win}"
jobs="${ZP_JOBS:-$(nproc)}"
mkdir -p "$build"

# The toolchain, unpacked again when the archive changes.
qt="$build/qt6-mingw"
stamp="$(sha256sum "$archive" | cut -d' ' -f1)"
if [ "$(cat "$build/qt6-mingw.stamp" 2>/dev/null)" != "$stamp" ]; then
  rm -rf "$qt"
  tar -C "$build" -xJf "$archive"
  echo "$stamp" >"$build/qt6-mingw.stamp"
fi

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${ZP_BUILD_TYPE:-Release}" \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" >/dev/null
else
  cmake -S "$root" -B "$build" >/dev/null
fi
cmake --build "$build" -j"$jobs"

# The prefix the tests run in: Wine's C: drive and registry. Wine has no Arial (nor Courier
# New): fonts of the same metrics stand in, so that layouts measure as on Windows.
export WINEPREFIX="$build/wineprefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k 2>/dev/null || true' EXIT
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot -i >/dev/null 2>&1
  for pair in "Arial=Liberation Sans" "Courier New=Liberation Mono" \
    "Times New Roman=Liberation Serif"; do
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${pair%%=*}" /t REG_SZ \
      /d "${pair#*=}" /f >/dev/null 2>&1
  done
fi
wineserver -k 2>/dev/null || true
# The server and the prefix's background programs outlive the test that would start them and
# would hold its output pipe open: they start here, apart from every test's pipes.
wineserver -p >/dev/null 2>&1
wine cmd /c exit >/dev/null 2>&1

status=0
(cd "$build" && ctest --output-on-failure -j"$jobs" "$@") || status=1
wineserver -k 2>/dev/null || true
echo "Windows build and tests under Wine: $((SECONDS - start)) s"

if [ $# -eq 0 ]; then
  rm -f "$build"/ZorvikPad-*-win64.zip "$build"/ZorvikPad-*-win64.exe
  (cd "$build" && cpack -G ZIP >/dev/null && cpack -G NSIS >/dev/null)
  bash "$root/tests/windows/portable.sh" "$build"/ZorvikPad-*-win64.zip || status=1
  bash "$root/tests/windows/setup.sh" "$build"/ZorvikPad-*-win64.exe || status=1
  echo "Windows stage: $((SECONDS - start)) s"
fi
exit "$status"
