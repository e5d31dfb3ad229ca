#!/usr/bin/env bash
# A Slurm of one machine, for trying scripts/slurm-count.sh here: starts
# munged, slurmctld and slurmd (Debian packages munge, slurmctld, slurmd,
# slurm-client) with a key and a configuration of their own in a scratch
# folder, counts a board in N parts as a job array, checks that the merged
# count is the board's count, and stops all it started. As root.
#
#   scripts/slurm-local.sh [--cli PROGRAM] [BOARD [N]]
#
# BOARD is the pentiamonds board of the benchmarks unless given, N 16.
set -euo pipefail
cd "$(dirname "$0")/.."

cli=tessalune-cli
if [ "${1:-}" = "--cli" ]; then cli=$2; shift 2; fi
board=${1:-bench/piece_sets/pentiamonds-x4.board}
parts=${2:-16}
[ "$(id -u)" -eq 0 ] || { echo "slurm-local.sh: run it as root (it starts Slurm's daemons)" >&2; exit 1; }
for program in munged slurmctld slurmd sbatch; do
  command -v "$program" > /dev/null || {
    echo "slurm-local.sh: $program is missing (apt-get install munge slurmctld slurmd slurm-client)" >&2
    exit 1
  }
done
cli=$(command -v "$cli")

work=$(mktemp -d /tmp/tessalune-slurm.XXXXXX)
chmod 755 "$work"
stop() {
  for pid in "$work"/*.pid; do
    [ -f "$pid" ] && kill "$(cat "$pid")" 2> /dev/null || true
  done
  sleep 1
  rm -rf "$work"
}
trap stop EXIT

# munge: a key and a socket of this run's own.
mkdir -p "$work/munge"
dd if=/dev/urandom of="$work/munge/munge.key" bs=1024 count=1 status=none
chmod 700 "$work/munge"
chmod 400 "$work/munge/munge.key"
munged --force --key-file="$work/munge/munge.key" --socket="$work/munge/socket" \
  --pid-file="$work/munged.pid" --log-file="$work/munge/munged.log" --seed-file="$work/munge/seed"

host=$(hostname -s)
port=$((20000 + RANDOM % 20000))
mkdir -p "$work/state" "$work/spool"
export SLURM_CONF="$work/slurm.conf"
cat > "$SLURM_CONF" << CONF
ClusterName=tessalune-local
SlurmctldHost=$host
SlurmctldPort=$port
SlurmdPort=$((port + 1))
SlurmUser=root
SlurmdUser=root
AuthType=auth/munge
AuthInfo=socket=$work/munge/socket
CredType=cred/munge
StateSaveLocation=$work/state
SlurmdSpoolDir=$work/spool
SlurmctldPidFile=$work/slurmctld.pid
SlurmdPidFile=$work/slurmd.pid
SlurmctldLogFile=$work/slurmctld.log
SlurmdLogFile=$work/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
SchedulerType=sched/backfill
MpiDefault=none
ReturnToService=2
JobCompType=jobcomp/none
AccountingStorageType=accounting_storage/none
NodeName=$host CPUs=$(nproc) State=UNKNOWN
PartitionName=local Nodes=$host Default=YES MaxTime=INFINITE State=UP
CONF
slurmctld -f "$SLURM_CONF"
slurmd -f "$SLURM_CONF"
for _ in $(seq 1 60); do
  sinfo -h -o %t 2> /dev/null | grep -q idle && break
  sleep 1
done
sinfo -h -o %t | grep -q idle || { echo "slurm-local.sh: the node never became idle" >&2; cat "$work"/*.log >&2; exit 1; }

echo "== Slurm is up; counting $board in $parts parts"
scripts/slurm-count.sh --cli "$cli" --dir "$work/parts" "$board" "$parts"
for _ in $(seq 1 600); do
  [ -z "$(squeue -h -o %i)" ] && break
  sleep 1
done
merged=$(cat "$work/parts/merged.txt")
expected=$("$cli" count "$board" --quiet)
echo "merged: $merged"
echo "count:  $expected"
strip() { sed 's/  [0-9.]* s$//' <<< "$1"; }
[ "$(strip "$merged")" = "$(strip "$expected")" ] || { echo "slurm-local.sh: the merged count differs" >&2; exit 1; }
echo "== the merged count is the board's count"
