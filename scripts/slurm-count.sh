#!/usr/bin/env bash
# Counts a board in N parts as a Slurm job array, and merges them in a job
# that waits for the array:
#
#   scripts/slurm-count.sh [--distinct] [--dir DIR] [--cli PROGRAM] BOARD N [SBATCH-OPTION...]
#
# Task K writes its part's line to DIR/part-K.json (moved into place only
# once the part ended well) and Slurm's output to DIR/slurm-JOB_K.out; the
# merge job writes the board's count to DIR/merged.txt. DIR (parts-N unless
# given) must be on a folder every node sees, and the program and the board
# at the same paths there. Options after N go to both sbatch calls
# (--partition=..., --time=...). Prints the two job ids.
set -euo pipefail

distinct="" dir="" cli=tessalune-cli
while [ $# -gt 0 ]; do
  case "$1" in
    --distinct) distinct=--distinct; shift ;;
    --dir) dir=$2; shift 2 ;;
    --cli) cli=$2; shift 2 ;;
    --) shift; break ;;
    -*) echo "slurm-count.sh: unknown option \"$1\"" >&2; exit 2 ;;
    *) break ;;
  esac
done
if [ $# -lt 2 ]; then
  echo "usage: scripts/slurm-count.sh [--distinct] [--dir DIR] [--cli PROGRAM] BOARD N [SBATCH-OPTION...]" >&2
  exit 2
fi
board=$1 parts=$2
shift 2
case "$parts" in ''|*[!0-9]*|0) echo "slurm-count.sh: N must be a whole number from 1, not \"$parts\"" >&2; exit 2 ;; esac
[ -n "$dir" ] || dir="parts-$parts"
command -v sbatch > /dev/null || { echo "slurm-count.sh: Slurm's sbatch is not installed (apt-get install slurm-client)" >&2; exit 1; }
[ -e "$board" ] && board=$(realpath "$board")
cli_path=$(command -v "$cli") || { echo "slurm-count.sh: no program \"$cli\"" >&2; exit 1; }
mkdir -p "$dir"
dir=$(realpath "$dir")

# The task's command, every word quoted for the shell that runs it.
q=$(printf '%q' "$dir")
part="$q/part-\"\$SLURM_ARRAY_TASK_ID\".json"
task="$(printf '%q ' "$cli_path" count "$board" --parts "$parts" --part) \"\$SLURM_ARRAY_TASK_ID\" --quiet $distinct"
task+=" > $part.partial && mv $part.partial $part"
array=$(sbatch --parsable --job-name=tessalune-parts --array="1-$parts" --output="$dir/slurm-%A_%a.out" "$@" \
  --wrap="$task")
array=${array%%;*}
merge=$(sbatch --parsable --job-name=tessalune-merge --dependency="afterok:$array" --output="$dir/merged.txt" "$@" \
  --wrap="$(printf '%q ' "$cli_path" merge) $q/part-*.json")
merge=${merge%%;*}
echo "parts: job $array; merge: job $merge, into $dir/merged.txt"
