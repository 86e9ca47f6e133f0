#!/bin/sh
# A played innings leaves the terminal quiet and its log where the options say.
#   log_destinations.sh CREASE
crease=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() {
  echo "FAILED: $*" >&2
  failed=1
}

# One headless challenge; its standard output and error land in $tmp/out and $tmp/err.
play() {
  rm -f "$tmp/progress.db" "$tmp/report.jsonl"
  "$crease" --headless --play challenge:1 --autoplay --seed 3 --prefs "$tmp/progress.db" \
    --report "$tmp/report.jsonl" "$@" >"$tmp/out" 2>"$tmp/err"
  status=$?
  [ "$status" -eq 0 ] || fail "exit $status for $*: $(cat "$tmp/err")"
  grep -q '"event":"result"' "$tmp/report.jsonl" || fail "no result in the report for $*"
}

# By default: nothing on the terminal, the log in the state folder, the last one kept.
export XDG_STATE_HOME="$tmp/state"
play
[ -s "$tmp/out" ] && fail "the default run printed: $(head -3 "$tmp/out")"
[ -s "$tmp/err" ] && fail "the default run printed to stderr: $(head -3 "$tmp/err")"
grep -qx "Looking" "$tmp/state/crease/crease.log" || fail "no 'Looking' in the state folder's log"
play
[ -f "$tmp/state/crease/crease.log.1" ] || fail "the previous log was not kept as crease.log.1"
cmp -s "$tmp/state/crease/crease.log" "$tmp/state/crease/crease.log.1" ||
  fail "two runs of one seed logged differently"

# --log FILE writes there and leaves the state folder alone.
rm -rf "$tmp/state"
play --log "$tmp/run.log"
[ -s "$tmp/out" ] || [ -s "$tmp/err" ] && fail "--log FILE printed to the terminal"
grep -qx "Looking" "$tmp/run.log" || fail "no 'Looking' in the --log file"
[ -e "$tmp/state" ] && fail "--log FILE still wrote the state folder"

# --log - puts every line on stderr and nothing on stdout.
play --log -
grep -qx "Looking" "$tmp/err" || fail "no 'Looking' on stderr with --log -"
[ -s "$tmp/out" ] && fail "--log - printed to stdout"

# A state folder that cannot be made: one warning, and the innings is played all the same.
echo "a file where the folder would be" >"$tmp/taken"
XDG_STATE_HOME="$tmp/taken" play
[ "$(wc -l <"$tmp/err")" -eq 1 ] && grep -q "^warning: .*log" "$tmp/err" ||
  fail "an unwritable log folder should be one warning; stderr was: $(cat "$tmp/err")"

exit $failed
