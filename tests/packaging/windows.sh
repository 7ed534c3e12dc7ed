#!/usr/bin/env bash
# The Windows sources stay honest: every source of the program and the setup tool (the
# Windows platform layer in place of the Linux one) passes a syntax check by the mingw-w64
# cross compiler against the Qt headers, with the Q_OS_WIN branches on, and the Windows
# resource file (icon and version) compiles. No Windows Qt can be linked here.
# Exit code 77: the cross compiler is missing (skip).
set -uo pipefail
src="${ZP_SOURCE_DIR:?}"
build="${ZP_BINARY_DIR:?}"
cxx=x86_64-w64-mingw32-g++-posix
command -v "$cxx" >/dev/null || { echo "SKIP: $cxx is not installed (g++-mingw-w64-x86-64-posix)"; exit 77; }
qt="$(qtpaths6 --query QT_INSTALL_HEADERS 2>/dev/null || echo /usr/include/x86_64-linux-gnu/qt6)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The Linux build's generated sources (version header, moc output) are the same for Windows.
flags=(-std=c++17 -fsyntax-only -Wall -Wno-attributes -DUNICODE -D_UNICODE
  -I"$src/src" -I"$build/generated" -I"$qt")
for m in QtCore QtGui QtWidgets QtNetwork; do flags+=(-I"$qt/$m"); done
(cd "$src" && find src tools/setup -name '*.cpp' ! -path 'src/platform/linux/*' ! -path 'src/platform/screen/linux/*' | sort) >"$work/files"
echo "checking $(wc -l <"$work/files") sources with $cxx"
check() {
  "$cxx" "${flags[@]}" "$src/$1" >"$work/$(tr / _ <<<"$1").log" 2>&1 || echo "$1" >>"$work/failed"
}
running=0
while read -r f; do
  check "$f" &
  running=$((running + 1))
  if [ "$running" -ge "${ZP_JOBS:-4}" ]; then
    wait -n
    running=$((running - 1))
  fi
done <"$work/files"
wait

failed=0
if [ -s "$work/failed" ]; then
  while read -r f; do
    echo "FAIL: $f"
    grep -E "error|note: " "$work/$(tr / _ <<<"$f").log" | head -n 20
  done <"$work/failed"
  failed=1
fi
grep -lE "warning:" "$work"/*.log 2>/dev/null | while read -r log; do
  echo "warnings in $(basename "$log" .log):"
  grep -E "warning:" "$log" | head -n 5
done

rc="$build/packaging/zorvikpad.rc"
windres=x86_64-w64-mingw32-windres
if [ ! -f "$rc" ]; then
  echo "FAIL: $rc was not configured"
  failed=1
elif command -v "$windres" >/dev/null; then
  if ! "$windres" -O coff -o "$work/zorvikpad.res" "$rc" 2>"$work/windres.log"; then
    echo "FAIL: $windres $rc"
    cat "$work/windres.log"
    failed=1
  fi
fi
[ "$failed" = 0 ] && echo "PASS"
exit "$failed"
