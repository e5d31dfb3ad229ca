#!/usr/bin/env bash
# Counts a board in N parts as jobs of GNU parallel, then merges them:
#
#   scripts/count-parts.sh [--distinct] [--dir DIR] [--cli PROGRAM] BOARD N [PARALLEL-OPTION...]
#
# Each part's line goes to DIR/part-K.json (DIR: parts-N in the working
# directory unless given), parallel's job log to DIR/joblog. Run again with
# the same DIR, only the parts that failed or never ran are run
# (--resume-failed). Options after N go to parallel: --jobs 2, or
# --sshlogin 4/host1,8/host2 for other machines (which need the program and
# the board at the same paths, and DIR on a shared folder). PROGRAM is
# tessalune-cli on the PATH unless given.
set -euo pipefail

# One part, as parallel runs it: its line is written to a temporary file and
# moved into place only when the count ended well.
if [ "${1:-}" = "--run-part" ]; then
  shift
  cli=$1 board=$2 parts=$3 part=$4 dir=$5 distinct=$6
  out="$dir/part-$part.json"
  args=(count "$board" --parts "$parts" --part "$part" --quiet)
  [ "$distinct" = yes ] && args+=(--distinct)
  "$cli" "${args[@]}" > "$out.partial"
  mv "$out.partial" "$out"
  exit 0
fi

distinct=no dir="" cli=tessalune-cli
while [ $# -gt 0 ]; do
  case "$1" in
    --distinct) distinct=yes; shift ;;
    --dir) dir=$2; shift 2 ;;
    --cli) cli=$2; shift 2 ;;
    --) shift; break ;;
    -*) echo "count-parts.sh: unknown option \"$1\"" >&2; exit 2 ;;
    *) break ;;
  esac
done
if [ $# -lt 2 ]; then
  echo "usage: scripts/count-parts.sh [--distinct] [--dir DIR] [--cli PROGRAM] BOARD N [PARALLEL-OPTION...]" >&2
  exit 2
fi
board=$1 parts=$2
shift 2
case "$parts" in ''|*[!0-9]*) echo "count-parts.sh: N must be a whole number, not \"$parts\"" >&2; exit 2 ;; esac
[ -n "$dir" ] || dir="parts-$parts"
command -v parallel > /dev/null || { echo "count-parts.sh: GNU parallel is not installed (apt-get install parallel)" >&2; exit 1; }
# A board given as a file is named by its absolute path, for jobs that run
# elsewhere; a built-in board by its index or name as it is.
[ -e "$board" ] && board=$(realpath "$board")
cli_path=$(command -v "$cli") || { echo "count-parts.sh: no program \"$cli\"" >&2; exit 1; }
mkdir -p "$dir"
dir=$(realpath "$dir")

seq 1 "$parts" | parallel --will-cite --quote --joblog "$dir/joblog" --resume-failed "$@" \
  "$(realpath "$0")" --run-part "$cli_path" "$board" "$parts" {} "$dir" "$distinct"
"$cli_path" merge "$dir"/part-*.json
