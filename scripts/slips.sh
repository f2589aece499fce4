#!/usr/bin/env bash
# The slip check: do the tests notice a one-line slip in the code around the models? Makes one
# change at a time to the C++ source of the inspector, the host stand-ins, the frame and the models'
# own checks and list loops (a comparison or a bound moved, && for ||, a condition negated, a throw
# or a check dropped, a check whose value is used read bare, a constant changed, a ternary's arms
# swapped, Abs, Max or Min dropped, one list of an intersection dropped or replaced by another), in a
# copy of the tree (build-slips/src), builds it incrementally (build-slips/build) and runs the whole
# test program sharded over the cores. A slip is caught when a test fails, crashes or times out; one
# the compiler refuses is not made.
#
#     bash scripts/slips.sh                          # every folder, 40 slips each
#     bash scripts/slips.sh -n 60 host/eqxexp frame   # those folders, 60 each
#     bash scripts/slips.sh -l                       # the sites per folder and kind, nothing built
#     bash scripts/slips.sh -d -s 7                  # the sample of seed 7, nothing built
#
# Options: -n N slips per folder (default 40; 0 for every site), -s SEED (default 1), -j JOBS (default
# nproc), -o DIR for the copy, its build and the report (default build-slips; in the tree it is left
# out of the copy), -f FILE only the sites of that source (repeatable), -r RESULTS the survivors of an
# earlier run again, found by their site (its results.tsv, copied out of DIR first), -c carry on a
# run that was stopped (the same options and DIR: the slips its results.tsv holds are not made
# again), -l list the sites, -d show the sample. The folders: tools/inspect, host/eqxexp, host/ProcLibs, host/Lathe51,
# host/Keel51, frame, models. Prints per folder made, caught, reviewed as equivalent, survived and
# the share caught of the rest, then each survivor with its file, line and site (FILE | LINE | N |
# CHANGE, N which of the file's slips of that line's text and change it is); the report and a table
# of every slip stay in DIR (report.txt, results.tsv). A survivor that changes nothing a user or a
# caller can see goes into scripts/slips-reviewed.txt, its site and its reason. Slow (a build and a
# test run per slip): not part of CI. Exit status 0 whatever the figures; 2 on bad usage.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
per_folder=40
seed=1
jobs="$(nproc)"
out=""
mode=()
files=()
retry=()
resume=()
while getopts "n:s:j:o:f:r:cldh" opt; do
  case "$opt" in
    n) per_folder="$OPTARG" ;;
    s) seed="$OPTARG" ;;
    j) jobs="$OPTARG" ;;
    o) out="$OPTARG" ;;
    f) files+=(--file "$OPTARG") ;;
    r) retry=(--retry "$(realpath "$OPTARG")") ;;
    c) resume=(--resume) ;;
    l) mode=(--list) ;;
    d) mode=(--dry-run) ;;
    h) sed -n '2,27p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
for v in "$per_folder" "$seed" "$jobs"; do
  [[ "$v" =~ ^[0-9]+$ ]] || { echo "slips.sh: -n, -s and -j take whole numbers" >&2; exit 2; }
done
[ "$jobs" -ge 1 ] || jobs=1
"$root/scripts/ensure-packages.sh"
command -v python3 >/dev/null || KESTREL_PACKAGES=python3 "$root/scripts/ensure-packages.sh"
command -v rsync >/dev/null || KESTREL_PACKAGES=rsync "$root/scripts/ensure-packages.sh"
work="$(realpath -m "${out:-$root/build-slips}")"
exec python3 "$root/scripts/slips.py" --root "$root" --work "$work" --per-folder "$per_folder" --seed "$seed" \
  --jobs "$jobs" "${mode[@]}" "${files[@]}" "${retry[@]}" "${resume[@]}" -- "$@"
