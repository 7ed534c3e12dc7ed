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
# Installed packages and the names they provide (NodeSource's nodejs provides npm, and
# asking apt for Debian's npm beside it would fail).
declare -A present=()
while read -r name; do present[$name]=1; done < <(
  dpkg-query -W -f='${db:Status-Abbrev}|${Package}|${Provides}\n' 2>/dev/null |
    awk -F'|' '$1 ~ /^ii/ { print $2; n = split($3, a, /, */)
      for (i = 1; i <= n; i++) { sub(/ .*/, "", a[i]); if (a[i] != "") print a[i] } }')
missing=()
for p in "${wanted[@]}"; do
  [ -n "${present[$p]:-}" ] || missing+=("$p")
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
