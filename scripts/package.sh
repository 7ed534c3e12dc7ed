#!/usr/bin/env bash
# Builds the Debian package from the checkout into dist/ and checks it with lintian.
# Installs what is missing first (the build dependencies are in scripts/packages.d/).
# ZP_JOBS sets the build jobs (default: every core); ZP_DEB_DEBUG_INFO=0 builds without debug
# information (quicker, for a package that is only checked and thrown away).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/install.sh"
# dpkg-buildpackage writes next to the source folder: build from a copy in a folder of our
# own, made of the checkout's files less those .gitignore names (build/, dist/, ...) and git's
# own. No git is needed, so a source tree without .git (a release tarball) packages the same.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
version="$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)"
src="$work/zorvikpad-$version"
mkdir -p "$src"
excludes=(--exclude-vcs)
while IFS= read -r pattern; do
  pattern="${pattern%/}"
  case "$pattern" in
    "" | "#"*) ;;
    /*) excludes+=(--anchored --exclude=".$pattern") ;;
    *) excludes+=(--no-anchored --exclude="$pattern") ;;
  esac
done <"$root/.gitignore"
tar -C "$root" "${excludes[@]}" -cf - . | tar -xf - -C "$src"
maint=()
[ "${ZP_DEB_DEBUG_INFO:-1}" = 0 ] && maint=(DEB_CFLAGS_MAINT_APPEND=-g0 DEB_CXXFLAGS_MAINT_APPEND=-g0)
(cd "$src" && env "${maint[@]}" DEB_BUILD_OPTIONS="parallel=${ZP_JOBS:-$(nproc)}" \
  dpkg-buildpackage -us -uc -b --no-sign >"$work/build.log" 2>&1) || {
  tail -n 40 "$work/build.log"
  echo "package: dpkg-buildpackage failed (log above)" >&2
  exit 1
}
mkdir -p "$root/dist"
rm -f "$root"/dist/zorvikpad_*.deb
cp "$work"/zorvikpad_"$version"_*.deb "$root/dist/"
deb="$(ls "$root"/dist/zorvikpad_"$version"_*.deb)"
lintian --fail-on error --info "$work"/zorvikpad_"$version"_*.changes
echo "package: $deb"
