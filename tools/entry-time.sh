#!/usr/bin/env bash
# Runs one test entry's command and, where LARBEN_ENTRY_TIMES names a
# folder, writes there the processor seconds (user and system time of the
# command and every process it waited for) the entry took, in a file named
# after the entry; the test command prints the costliest at its end, so that
# the entries' COST (tests/CMakeLists.txt) can be renewed from its output.
# The command's exit status is this script's.
#   bash tools/entry-time.sh ENTRY command [arguments]
set -u
if [ $# -lt 2 ]; then
  echo "usage: $0 entry command [arguments]" >&2
  exit 2
fi
entry=$1
shift
"$@"
status=$?
if [ -n "${LARBEN_ENTRY_TIMES:-}" ] && [ -d "$LARBEN_ENTRY_TIMES" ]; then
  # The second line of `times`: the children's user and system time.
  # `times` must run in this shell (in a pipe's subshell it sees no
  # children), so its lines go through the entry's file.
  kept="$LARBEN_ENTRY_TIMES/$entry"
  times >"$kept"
  awk -v entry="$entry" 'NR == 2 { total = 0
    for (i = 1; i <= 2; i++) { split($i, p, /[ms]/); total += p[1] * 60 + p[2] }
    printf "%.1f %s\n", total, entry }' "$kept" >"$kept.new" && mv "$kept.new" "$kept"
fi
exit $status
