#!/usr/bin/env bash
# The installed files: `cmake --install` puts the two programs, the desktop entry, the
# metainfo, the icons and the manual pages where a desktop finds them; the validators accept
# the desktop entry and the metainfo (in the tree and installed, with the icon they name);
# the manual pages format without warnings; no installed program refers to the source or
# build tree. In CI (CI=true, unless ZP_PACKAGE_DEB=0) and with ZP_PACKAGE_DEB=1 it also builds
# the Debian package and runs lintian on it (about two minutes on two cores).
# Exit code 77: no validator installed (skip).
set -uo pipefail
src="${ZP_SOURCE_DIR:?}"
build="${ZP_BINARY_DIR:?}"
id=com.brightfen.ZorvikPad
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}
have() { command -v "$1" >/dev/null; }
if ! have desktop-file-validate && ! have appstreamcli; then
  echo "SKIP: neither desktop-file-validate nor appstreamcli is installed"
  exit 77
fi

root="$work/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr --strip >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; echo "FAIL: cmake --install"; exit 1; }
for f in usr/bin/zorvikpad usr/bin/zp-setup \
  "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
  "usr/share/icons/hicolor/scalable/apps/$id.svg" \
  usr/share/man/man1/zorvikpad.1 usr/share/man/man1/zp-setup.1; do
  [ -f "$root/$f" ] || fail "not installed: /$f"
done
for side in 16 22 24 32 48 64 128 256; do
  png="$root/usr/share/icons/hicolor/${side}x$side/apps/$id.png"
  [ -f "$png" ] || { fail "no ${side}px icon"; continue; }
  # The PNG header holds width and height at bytes 16-23.
  [ "$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3 * 256 + $4, $7 * 256 + $8}')" = "$side $side" ] ||
    fail "the ${side}px icon has another size"
done
extra="$(cd "$root" && find . -type f | grep -vE "^\./usr/(bin/(zorvikpad|zp-setup)|share/(applications|metainfo|icons|man)/)")"
[ -z "$extra" ] || fail "installed beyond the program's files: $extra"
for prog in zorvikpad zp-setup; do
  for tree in "$src" "$build"; do
    if grep -qaF "$tree" "$root/usr/bin/$prog"; then
      fail "/usr/bin/$prog refers to $tree: $(strings "$root/usr/bin/$prog" | grep -F "$tree" | head -3)"
    fi
  done
done

if have desktop-file-validate; then
  for f in "$src/packaging/$id.desktop" "$root/usr/share/applications/$id.desktop"; do
    out="$(desktop-file-validate "$f" 2>&1)" && [ -z "$out" ] || fail "desktop-file-validate $f: $out"
  done
else
  echo "desktop-file-validate is not installed: the desktop entry is not validated"
fi
# A software centre shows the screenshots it can fetch: none at a host reserved for examples.
if grep -E '<image[^>]*>[^<]*\.example[/<]' "$src/packaging/$id.metainfo.xml"; then
  fail "the metainfo's screenshots point at a placeholder host"
fi
if have appstreamcli; then
  out="$(appstreamcli validate --no-net "$src/packaging/$id.metainfo.xml" 2>&1)" ||
    fail "appstreamcli validate: $out"
  # The installed tree as a software centre reads it: metainfo, desktop entry and icon.
  out="$(appstreamcli validate-tree --no-net "$root" 2>&1)" || fail "appstreamcli validate-tree: $out"
else
  echo "appstreamcli is not installed: the metainfo is not validated"
fi
if have man; then
  for page in "$src"/packaging/man/*.1; do
    out="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)"
    [ -z "$out" ] || fail "man $page: $out"
  done
fi

if [ "${ZP_PACKAGE_DEB:-}" = 1 ] || { [ "${CI:-}" = true ] && [ "${ZP_PACKAGE_DEB:-}" != 0 ]; }; then
  bash "$src/scripts/package.sh" || fail "the Debian package did not build or lintian found errors"
fi
[ "$failed" = 0 ] && echo "PASS"
exit "$failed"
