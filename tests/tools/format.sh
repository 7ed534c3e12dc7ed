#!/usr/bin/env bash
# Every C++ source of the project holds the repo's .clang-format. The sources are those git
# tracks, or in a tree without git those the folders hold (the build folder aside). Exit code
# 77: clang-format-14 missing (skip), except under CI, where it must be there.
set -uo pipefail
src="${ZP_SOURCE_DIR:?}"
if ! command -v clang-format-14 >/dev/null; then
  [ "${CI:-}" = true ] && { echo "FAIL: clang-format-14 is not installed"; exit 1; }
  echo "SKIP: clang-format-14 is not installed"
  exit 77
fi
cd "$src" || exit 1
list="$(mktemp)"
trap 'rm -f "$list"' EXIT
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z '*.cpp' '*.h' >"$list"
else
  find src tests tools bench packaging -name build -prune -o \( -name '*.cpp' -o -name '*.h' \) \
    -print0 >"$list"
fi
if xargs -0 clang-format-14 --dry-run -Werror <"$list"; then
  echo "PASS: $(tr -cd '\0' <"$list" | wc -c) sources formatted"
else
  echo "FAIL: clang-format-14 -i the files above"
  exit 1
fi
