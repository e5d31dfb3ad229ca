#!/usr/bin/env bash
# Counts a board in N parts as jobs of GNU parallel, then merges them:
#
#   scripts/count-parts.sh [--distinct] [--dir DIR] [--cli PROGRAM] BOARD N [PARALLEL-OPTION...]
#
# Each part's line goes to DIR/part-K.json (DIR: parts-N in the working
# directory unless given), parallel's job log to DIR/joblog. Run again with
# the same DIR, only the parts that failed or never ran are run
# (--resume-failed); a DIR holds the parts of one count only. Options after
# N go to parallel: --jobs 2, or --sshlogin 4/host1,8/host2 for other
# machines (which need the program and the board at the same paths, and DIR
# on a shared folder). PROGRAM is tessalune-cli on the PATH, else the
# project's own build, unless given.
set -euo pipefail

# One part, as parallel runs it: its line is written to a temporary file and
# moved into place only when the count ended well.
if [ "${1:-}" = "--run-part" ]; then
  shift
  cli=$1 board=$2 parts=$3 part=$4 dir=$5 distinct=$6
  out="$dir/part-$part.json"
  args=(count "$board" --parts "$parts" --part "$part" --quiet)
  [ "$distinct" = yes ] && args+=(--distinct)
  if ! "$cli" "${args[@]}" > "$out.partial"; then
    rm -f "$out.partial"
    exit 1
  fi
  mv "$out.partial" "$out"
  exit 0
fi

source "$(dirname "$(realpath "$0")")/parts-setup.sh"
command -v parallel > /dev/null || { echo "count-parts.sh: GNU parallel is not installed (apt-get install parallel)" >&2; exit 1; }
parts_setup count-parts.sh PARALLEL "$@"

status=0
seq 1 "$parts" | parallel --will-cite --quote --joblog "$dir/joblog" --resume-failed "${rest[@]}" \
  "$(realpath "$0")" --run-part "$cli_path" "$board" "$parts" {} "$dir" "$distinct" || status=$?
if [ "$status" -ne 0 ]; then
  # Parallel ran no job at all (an option it does not know, say): it has
  # said why, and there is no job log to look at.
  if [ ! -s "$dir/joblog" ]; then
    echo "count-parts.sh: GNU parallel ran no part (exit status $status)" >&2
  else
    echo "count-parts.sh: not every part ended well (see $dir/joblog); the same command runs the others again" >&2
  fi
  exit 1
fi
"$cli_path" merge "$dir"/part-*.json
