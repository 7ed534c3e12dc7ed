#!/usr/bin/env bash
# Remakes resources/data/us-cities.txt from the npm package `zipcodes` (needs npm and node and
# the npm registry). The result is committed, so a build needs no network.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
version="${ZP_ZIPCODES_VERSION:-8.0.0}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent "zipcodes@$version" >/dev/null && tar xzf "zipcodes-$version.tgz")
grep -q "BSD License" "$work/package/LICENSE" || { echo "zipcodes $version: licence changed" >&2; exit 1; }
published="$(npm view "zipcodes@$version" time --json |
  node -e 'const t = JSON.parse(require("fs").readFileSync(0, "utf8")); console.log((t[process.argv[1]] || "").slice(0, 10))' "$version")"
node "$here/make-us-cities.js" "$work/package" "$root/resources/data/us-cities.txt" "$published"
