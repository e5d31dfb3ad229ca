#!/usr/bin/env bash
# The parts of a count run as jobs of GNU parallel (16 parts, 2 at a time)
# and merged give the board's count: scripts/count-parts.sh with the built
# program. Then a failed part is run again alone, by parallel's job log.
set -euo pipefail
cli=$1 board=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
expected=$("$cli" count "$board" --distinct --quiet | sed 's/  [0-9.]* s$//')

merged=$("$(dirname "$0")/../scripts/count-parts.sh" --cli "$cli" --dir "$work/parts" --distinct "$board" 16 --jobs 2)
[ "$(sed 's/  [0-9.]* s$//' <<< "$merged")" = "$expected" ] || { echo "merged: $merged; count: $expected" >&2; exit 1; }
[ "$(ls "$work/parts"/part-*.json | wc -l)" -eq 16 ] || { echo "not 16 part files" >&2; exit 1; }

# Part 5 as if it had died: its file gone, its exit status 1 in the log.
rm "$work/parts/part-5.json"
awk -F'\t' 'BEGIN { OFS = "\t" } $NF ~ / 16 5 / { $7 = 1 } { print }' "$work/parts/joblog" > "$work/joblog"
mv "$work/joblog" "$work/parts/joblog"
again=$("$(dirname "$0")/../scripts/count-parts.sh" --cli "$cli" --dir "$work/parts" --distinct "$board" 16 --jobs 2)
[ "$(sed 's/  [0-9.]* s$//' <<< "$again")" = "$expected" ] || { echo "after the rerun: $again" >&2; exit 1; }
reruns=$(grep -c " 16 5 " "$work/parts/joblog")
[ "$reruns" -eq 2 ] || { echo "part 5 ran $reruns times, not twice" >&2; cat "$work/parts/joblog" >&2; exit 1; }
