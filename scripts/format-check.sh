#!/usr/bin/env bash
# Checks that every C++ source under models/, frame/, host/ and tools/ is laid out as .clang-format
# says: prints each place that is not (file:line:column) and fails, or prints nothing and passes.
# `clang-format -i FILE` lays a file out.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
KESTREL_PACKAGES="clang-format" "$root/scripts/ensure-packages.sh"
mapfile -t files < <(git ls-files -- models frame host tools | grep -E '\.(h|hpp|cpp|cc)$')
if ! out="$(clang-format --dry-run --Werror "${files[@]}" 2>&1)"; then
  printf '%s\n' "$out" | grep -E '^[^ ].*:[0-9]+:[0-9]+: ' || printf '%s\n' "$out"
  echo "layout check failed: run clang-format -i on the files above" >&2
  exit 1
fi
