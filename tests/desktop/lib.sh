# Sourced by the desktop tests: a work folder removed at the end, processes started into
# $pids and ended at the end (last first), fail (after the test's own `report`, when it has
# one) and until_ok.
work="$(mktemp -d)"
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  declare -F report >/dev/null && report
  cat "$work/zp.log" 2>/dev/null
  exit 1
}
until_ok() {  # waits up to $1 tenths of a second for the command that follows to succeed
  local n=$1
  shift
  for ((i = 0; i < n; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
