#!/usr/bin/env bash
# The demonstration databases keep every line of their texts whole: a field wrapped by
# dictfmt would leave its tail alone at the left margin of the Places memo, and a line wider
# than the memo's narrow view would be cut. Exit code 77: dictfmt missing (skip).
set -uo pipefail
src="${ZP_SOURCE_DIR:?}/tools/demo-dict"
command -v dictfmt >/dev/null || { echo "SKIP: dictfmt is not installed"; exit 77; }
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
bash "$src/build.sh" "$out" || { echo "FAIL: build.sh"; exit 1; }
status=0
for db in world02 gaz-place; do
  while IFS= read -r line; do
    case "$line" in "" | _____*) continue ;; esac
    if [ "${#line}" -gt 60 ]; then
      echo "FAIL: $db: wider than the narrow memo (${#line}): $line"
      status=1
    fi
    grep -Fxq -- "$line" "$out/$db.dict" || { echo "FAIL: $db: not one line: $line"; status=1; }
  done <"$src/$db.txt"
done
[ "$status" = 0 ] && echo PASS
exit "$status"
