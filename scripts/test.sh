#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test. With --sanitize, the same under
# AddressSanitizer and UndefinedBehaviorSanitizer in a build folder of its own.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/ensure-packages.sh"
build="${KESTREL_BUILD:-$root/build}"
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTREL_WERROR=ON)
if [ "${1:-}" = "--sanitize" ]; then
  build="${KESTREL_BUILD:-$root/build-sanitize}"
  flags+=(-DKESTREL_SANITIZE=ON)
  # Blocks cross between the host's and the library's allocation functions by design (both end in
  # malloc/free): that pairing is not a fault here. Every other check stays on.
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:alloc_dealloc_mismatch=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi
# Ninja schedules the compiles of all targets together; a build folder made earlier with another
# generator keeps it.
if [ ! -f "$build/CMakeCache.txt" ] || grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$build/CMakeCache.txt"; then
  flags+=(-G Ninja)
fi
cmake -S "$root" -B "$build" "${flags[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
