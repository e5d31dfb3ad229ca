# What count-parts.sh and slurm-count.sh share, sourced by both: their
# options, the checks made once before any part runs, and the parts folder.
#
#   parts_setup SCRIPT-NAME TOOL "$@"
#
# sets board, parts, dir, cli_path, distinct (yes or no) and rest (the
# options after N, for parallel or sbatch), or exits with a message.

# The most parts a count is cut into (count --parts).
parts_most=1000000

parts_usage() {
  echo "usage: scripts/$script [--distinct] [--dir DIR] [--cli PROGRAM] BOARD N [$tool-OPTION...]" >&2
  exit 2
}

parts_setup() {
  script=$1 tool=$2
  shift 2
  distinct=no dir="" cli=""
  while [ $# -gt 0 ]; do
    case "$1" in
      --distinct) distinct=yes; shift ;;
      --dir) [ $# -ge 2 ] || parts_usage; dir=$2; shift 2 ;;
      --cli) [ $# -ge 2 ] || parts_usage; cli=$2; shift 2 ;;
      --) shift; break ;;
      -*) echo "$script: unknown option \"$1\"" >&2; exit 2 ;;
      *) break ;;
    esac
  done
  [ $# -ge 2 ] || parts_usage
  board=$1 parts=$2
  shift 2
  rest=("$@")
  case "$parts" in
    ''|*[!0-9]*) parts_bad_count ;;
  esac
  [ ${#parts} -le 7 ] || parts_bad_count
  parts=$((10#$parts))
  [ "$parts" -ge 1 ] && [ "$parts" -le "$parts_most" ] || parts_bad_count
  [ -n "$dir" ] || dir="parts-$parts"

  # The program: as given, else tessalune-cli on the PATH, else the one the
  # project's build made beside these scripts.
  if [ -n "$cli" ]; then
    cli_path=$(command -v "$cli") || { echo "$script: no program \"$cli\"" >&2; exit 1; }
  elif ! cli_path=$(command -v tessalune-cli); then
    cli_path="$(dirname "$(realpath "$0")")/../build/release/src/cli/tessalune-cli"
    [ -x "$cli_path" ] || {
      echo "$script: no program tessalune-cli on the PATH, nor a build of it (scripts/run.sh); give --cli PROGRAM" >&2
      exit 1
    }
    cli_path=$(realpath "$cli_path")
  fi

  # A board given as a file is named by its absolute path, for jobs that run
  # elsewhere; a built-in board by its index or name as it is. A board that
  # cannot be counted is told once, here, not by every part.
  [ -e "$board" ] && board=$(realpath "$board")
  "$cli_path" check "$board" > /dev/null || exit 2

  mkdir -p "$dir"
  dir=$(realpath "$dir")
  parts_folder_is_this_counts
}

parts_bad_count() {
  echo "$script: N must be a whole number from 1 to $parts_most, not \"$parts\"" >&2
  exit 2
}

# A folder keeps the parts of one count: what they count is written down the
# first time, and a later run for another board, N or --distinct (or the
# board's file changed) is refused, so that old parts are never merged as
# the new count's.
parts_folder_is_this_counts() {
  local record="$dir/count" what
  what="board: $board"
  [ -f "$board" ] && what+=$'\n'"board file: $(sha256sum < "$board" | cut -d' ' -f1)"
  what+=$'\n'"parts: $parts"$'\n'"distinct: $distinct"
  if [ -e "$record" ]; then
    [ "$(cat "$record")" = "$what" ] && return
    echo "$script: $dir holds the parts of another count:" >&2
    sed 's/^/  /' "$record" >&2
    echo "give another --dir, or remove that folder" >&2
    exit 2
  fi
  if [ -n "$(ls -A "$dir")" ]; then
    echo "$script: $dir is not empty and holds no count's parts; give another --dir" >&2
    exit 2
  fi
  printf '%s\n' "$what" > "$record"
}
