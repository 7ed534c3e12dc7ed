#!/usr/bin/env bash
# Installs the Debian packages listed in scripts/packages.d/*.txt that are missing, then
# runs the set-up hooks of scripts/setup.d/ (for example npm packages of the tests).
# Lists named *.run.txt are only for running the program (the dictionaries of the local
# DICT server); they are installed with `install.sh run`.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
sudo_cmd=()
if [ "$(id -u)" != 0 ]; then sudo_cmd=(sudo); fi

lists=()
for f in "$root"/scripts/packages.d/*.txt; do
  case "$f" in
    *.run.txt) [ "${1:-}" = run ] && lists+=("$f") ;;
    *) lists+=("$f") ;;
  esac
done
mapfile -t wanted < <(cat "${lists[@]}" | sed 's/#.*//' | tr -s ' \t' '\n' | grep -v '^$' | sort -u)
missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
for hook in "$root"/scripts/setup.d/*.sh; do
  [ -e "$hook" ] || continue
  bash "$hook"
done
