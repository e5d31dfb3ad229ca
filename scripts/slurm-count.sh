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
# (--partition=..., --time=...). Prints the two job ids. A DIR holds the
# parts of one count only; PROGRAM is tessalune-cli on the PATH, else the
# project's own build, unless given.
set -euo pipefail

source "$(dirname "$(realpath "$0")")/parts-setup.sh"
command -v sbatch > /dev/null || { echo "slurm-count.sh: Slurm's sbatch is not installed (apt-get install slurm-client)" >&2; exit 1; }
parts_setup slurm-count.sh SBATCH "$@"
[ "$distinct" = yes ] && distinct=--distinct || distinct=""

# The task's command, every word quoted for the shell that runs it.
q=$(printf '%q' "$dir")
part="$q/part-\"\$SLURM_ARRAY_TASK_ID\".json"
task="$(printf '%q ' "$cli_path" count "$board" --parts "$parts" --part) \"\$SLURM_ARRAY_TASK_ID\" --quiet $distinct"
task+=" > $part.partial && mv $part.partial $part || { rm -f $part.partial; exit 1; }"
array=$(sbatch --parsable --job-name=tessalune-parts --array="1-$parts" --output="$dir/slurm-%A_%a.out" "${rest[@]}" \
  --wrap="$task")
array=${array%%;*}
merge=$(sbatch --parsable --job-name=tessalune-merge --dependency="afterok:$array" --output="$dir/merged.txt" "${rest[@]}" \
  --wrap="$(printf '%q ' "$cli_path" merge) $q/part-*.json")
merge=${merge%%;*}
echo "parts: job $array; merge: job $merge, into $dir/merged.txt"
