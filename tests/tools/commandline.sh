#!/usr/bin/env bash
# Both programs answer --help and --version at once, as command-line users expect: without a
# display, without settings, without starting (nothing is written to the settings folder).
set -uo pipefail
build="${ZP_BINARY_DIR:?}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
version="$(sed -n 's/^project(ZorvikPad VERSION \([0-9.]*\).*/\1/p' "${ZP_SOURCE_DIR:?}/CMakeLists.txt")"
[ -n "$version" ] || fail "no version in CMakeLists.txt"
for program in zorvikpad tools/setup/zp-setup; do
  name="$(basename "$program")"
  for option in --help --version; do
    out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work" \
      XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run" \
      timeout 10 "$build/$program" "$option" 2>"$work/err")"
    code=$?
    [ "$code" = 0 ] || fail "$name $option ended with $code: $(cat "$work/err")"
    case "$option" in
      --help) grep -q "^Usage: .*$name" <<<"$out" || fail "$name --help printed: $out" ;;
      --version) [ "$out" = "$name $version" ] || fail "$name --version printed: $out" ;;
    esac
    [ ! -e "$work/config" ] && [ ! -e "$work/data" ] || fail "$name $option started the program"
    echo "$name $option: ok"
  done
done
echo "PASS"
