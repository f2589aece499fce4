#!/usr/bin/env bash
# Builds the library and runs the inspector; with no arguments it shows the built-in example.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/ensure-packages.sh"
build="${KESTREL_BUILD:-$root/build}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target kestrel-inspect Kestrel51 >/dev/null
exec "$build/bin/kestrel-inspect" "$@"
