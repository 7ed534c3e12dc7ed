#!/usr/bin/env bash
# Installs the npm package "soap" for the SOAP peer of the integration tests into
# tests/integration/soap-peer/node_modules (from its package-lock.json).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
peer="$root/tests/integration/soap-peer"
if ! command -v npm >/dev/null 2>&1; then
  echo "soap peer: npm is missing; the SOAP peer tests will be skipped" >&2
  [ "${CI:-}" = true ] && exit 1
  exit 0
fi
if [ -f "$peer/node_modules/soap/package.json" ] &&
   [ "$peer/node_modules/.package-lock.json" -nt "$peer/package-lock.json" ]; then
  exit 0
fi
if ! (cd "$peer" && npm ci --no-audit --no-fund --loglevel=error >/dev/null); then
  echo "soap peer: npm ci failed; the SOAP peer tests will be skipped" >&2
  [ "${CI:-}" = true ] && exit 1
fi
exit 0
