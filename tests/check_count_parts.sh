#!/usr/bin/env bash
# The parts of a count run as jobs of GNU parallel (16 parts, 2 at a time)
# and merged give the board's count: scripts/count-parts.sh with the built
# program. Then a failed part is run again alone, by parallel's job log; a
# folder is refused for another count, and so are an N and a board that no
# part could count, before any part runs; and an option parallel does not know.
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

# The folder holds the parts of that count: another N, or the count without
# --distinct, is refused and runs nothing.
script="$(dirname "$0")/../scripts/count-parts.sh"
for other in "$board 8" "--distinct $board 8" "$board 16"; do
  # shellcheck disable=SC2086
  if out=$("$script" --cli "$cli" --dir "$work/parts" $other --jobs 2 2>&1); then
    echo "a folder of another count was taken: $other: $out" >&2; exit 1
  fi
  grep -q "holds the parts of another count" <<< "$out" || { echo "$other: $out" >&2; exit 1; }
done
[ "$(grep -c " 16 5 " "$work/parts/joblog")" -eq 2 ] || { echo "a refused run ran parts" >&2; exit 1; }

# Refused before any part runs, in one line each, leaving nothing behind.
for bad in "$board 0" "$board 1000001" "$board 99999999999999999999" "$work/none.board 4"; do
  # shellcheck disable=SC2086
  if out=$("$script" --cli "$cli" --dir "$work/bad" $bad 2>&1); then echo "taken: $bad" >&2; exit 1; fi
  [ "$(wc -l <<< "$out")" -eq 1 ] || { echo "$bad: more than one line: $out" >&2; exit 1; }
  [ ! -e "$work/bad/joblog" ] || { echo "$bad: parts ran" >&2; exit 1; }
done

# A part that fails leaves no partial file, and the script says so.
cat > "$work/failing-cli" <<EOT
#!/usr/bin/env bash
[ "\${6:-}" = 3 ] && { echo "part 3 failed" >&2; exit 1; }
exec "$cli" "\$@"
EOT
chmod +x "$work/failing-cli"
if out=$("$script" --cli "$work/failing-cli" --dir "$work/failing" "$board" 4 --jobs 2 2>&1); then
  echo "a failed part was not told: $out" >&2; exit 1
fi
grep -q "not every part ended well" <<< "$out" || { echo "$out" >&2; exit 1; }
[ -z "$(ls "$work/failing"/*.partial 2>/dev/null)" ] || { echo "a partial file was left" >&2; exit 1; }
[ "$(ls "$work/failing"/part-*.json | wc -l)" -eq 3 ] || { echo "not 3 parts" >&2; exit 1; }

# An option parallel does not know runs no part: parallel says why, and the
# script sends no one to a job log that was never written.
if out=$("$script" --cli "$cli" --dir "$work/unknown" "$board" 4 --no-such-option 2>&1); then
  echo "an unknown option of parallel was taken: $out" >&2; exit 1
fi
grep -q "GNU parallel ran no part" <<< "$out" || { echo "$out" >&2; exit 1; }
! grep -q "joblog" <<< "$out" || { echo "names a job log: $out" >&2; exit 1; }
