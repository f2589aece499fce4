#!/usr/bin/env bash
# Writes the record of every conformance row (tests/conformance/snapshot_test.cpp) to the file given:
# take one before a change to the models' code and one after, and compare them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:?usage: scripts/snapshot.sh FILE}")"
build="${KESTREL_BUILD:-$root/build}"
"$root/scripts/ensure-packages.sh"
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTREL_WERROR=ON)
if [ ! -f "$build/CMakeCache.txt" ] || grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$build/CMakeCache.txt"; then
  flags+=(-G Ninja)
fi
cmake -S "$root" -B "$build" "${flags[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" --target kestrel-tests >/dev/null
KESTREL_SNAPSHOT="$out" "$build/bin/kestrel-tests" --gtest_also_run_disabled_tests \
  --gtest_filter='ConformanceSnapshot.DISABLED_Write' >/dev/null
wc -l "$out"
