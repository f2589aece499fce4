#!/usr/bin/env bash
# The mutation check: do a type's tests notice when one operand, operator, constant or call argument
# of its equations changes, one operand becomes another member or another key, a call's mode, flag,
# constant or argument order, an equation's group, or an assignment? Builds the checking build
# (KESTREL_MUTANTS, in build-mutants/), lists every site the conformance rows emit and which tests
# build which types, then for each type samples mutants with a fixed seed over its equation blocks
# and runs the tests that build the type once per mutant. A mutant that no test notices is judged
# (equivalent mutants change nothing a residual, a group, a call's mode or flag or the objects'
# values show and do not count); the rest are the survivors.
#
#     bash scripts/mutants.sh                      # every type, the default sample
#     bash scripts/mutants.sh PIPE_INT TEEMIXER    # those types
#     bash scripts/mutants.sh -n 0 VALTYPE         # every site of the type
#
# Options: -n N mutants per type and kind (default 30; 0 for every site), -s SEED (default 1), -j JOBS
# (default nproc), -o DIR for the work files (default build-mutants/mutants), -q for the table alone.
# The kinds sampled apart: the operand kinds together (var, swap, cmp, const, arg, argswap), member,
# key, call, group and assign. Prints per type: mutants, caught, equivalent, survivors and the share
# caught of the non-equivalent ones, then per kind caught of the non-equivalent; then each survivor:
# its site TYPE|NAME|KIND|N[|R], what it changes and where a point told it apart.
# Exit status 0 whatever the figures; 2 on bad usage.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
per_type=30
seed=1
jobs="$(nproc)"
out=""
quiet=0
while getopts "n:s:j:o:qh" opt; do
  case "$opt" in
    n) per_type="$OPTARG" ;;
    s) seed="$OPTARG" ;;
    j) jobs="$OPTARG" ;;
    o) out="$OPTARG" ;;
    q) quiet=1 ;;
    h) sed -n '2,21p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
for v in "$per_type" "$seed" "$jobs"; do
  [[ "$v" =~ ^[0-9]+$ ]] || { echo "mutants.sh: -n, -s and -j take whole numbers" >&2; exit 2; }
done
[ "$jobs" -ge 1 ] || jobs=1

"$root/scripts/ensure-packages.sh"
command -v python3 >/dev/null || KESTREL_PACKAGES=python3 "$root/scripts/ensure-packages.sh"
build="${KESTREL_BUILD:-$root/build-mutants}"
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTREL_MUTANTS=ON)
if [ ! -f "$build/CMakeCache.txt" ] || grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$build/CMakeCache.txt"; then
  flags+=(-G Ninja)
fi
cmake -S "$root" -B "$build" "${flags[@]}" >/dev/null
cmake --build "$build" -j "$jobs" --target kestrel-tests kestrel-inspect >/dev/null
out="$(realpath -m "${out:-$build/mutants}")"
mkdir -p "$out"

exec python3 "$root/scripts/mutants.py" --tests "$build/bin/kestrel-tests" --out "$out" --per-type "$per_type" \
  --seed "$seed" --jobs "$jobs" --quiet "$quiet" -- "$@"
