#!/usr/bin/env bash
# Builds the benchmarks in a Release build and runs them all; prints each benchmark's ratio to its
# floor and whether the goals hold (exit status 1 when one does not). Arguments go to the benchmark
# program, e.g. --benchmark_filter=Mixer or --benchmark_repetitions=15.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/ensure-packages.sh"
build="${KESTREL_BUILD:-$root/build-bench}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKESTREL_BENCH=ON -DKESTREL_WERROR=OFF -DKESTREL_SANITIZE=OFF >/dev/null
cmake --build "$build" -j "${KESTREL_JOBS:-$(nproc)}" --target kestrel-bench >/dev/null
exec "$build/bin/kestrel-bench" "$@"
