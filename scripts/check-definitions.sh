#!/usr/bin/env bash
# Fails when one function name is defined in two model sources: a helper that two types need is
# written once (frame/, models/common/ or the family's parts/) and called, not copied. Prints each such
# name with the files that define it, or nothing and passes.
#
# What counts: every function and function template defined at namespace scope (anonymous namespaces
# included) in a source under models/, and in frame/ for a name a model source defines again; the
# overloads of one name in one module (a header and its .cpp: the inline or friend ones in the
# header, the others out of line) are one definition.
# What does not:
#   - member functions (Equations, Construct..., the members of an options struct);
#   - a type's own steps: a function with a parameter of a model type, `EQL_STAGE&` or the name a
#     source gives it (`using Stage = EQL_STAGE;`). Its body is that type's, and it may bear the name
#     of the same step of another type (InitialiseIndexSets, GlobalDefaults, a list's terms);
#   - names in capitals: macro invocations that read like definitions (KESTREL_HOLDERS(...)).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
KESTREL_PACKAGES="universal-ctags" "$root/scripts/ensure-packages.sh"

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- frame models | grep -E '\.(h|cpp)$')
else
  mapfile -t files < <(find frame models -name '*.h' -o -name '*.cpp' | sort)
fi
# The model types, and the names the sources give them.
types="$(grep -hoE 'KESTREL_GENERATED\(EQL_[A-Z0-9_]+\)' "${files[@]}" | sed -E 's/.*\((.*)\)/\1/' | sort -u)"
aliases="$(grep -hoE 'using [A-Za-z0-9_]+ = (::)?EQL_[A-Z0-9_]+;' "${files[@]}" |
  awk -v types="$types" 'BEGIN { n = split(types, t, "\n"); for (i = 1; i <= n; i++) is[t[i]] = 1 }
       { target = $4; sub(/;$/, "", target); sub(/^::/, "", target); if (target in is) print $2 }' | sort -u)"
own="$(printf '%s\n' $types $aliases | paste -sd'|')"

ctags -x --languages=C++ --langmap=C++:+.h --kinds-C++=f --fields=+S --extras=-q \
  --_xformat='%N	%F	%{scopeKind}	%{signature}' "${files[@]}" 2>/dev/null |
  awk -F'\t' -v own="(^|[(,] *)(const )?(${own}) *&" '
    $3 != "" && $3 != "namespace" { next }           # a member function
    $1 ~ /^[A-Z0-9_]+$/ { next }                      # a macro invocation
    $4 ~ own { next }                                 # a step of one type
    { module = $2; sub(/\.(h|cpp)$/, "", module) }
    !(($1, module) in seen) { seen[$1, module] = 1; count[$1]++; where[$1] = where[$1] " " $2; if ($2 ~ /^models\//) model[$1] = 1 }
    END {
      bad = 0
      for (name in count) if (count[name] > 1 && (name in model)) { print name ":" where[name]; bad = 1 }
      exit bad
    }' | sort && exit 0

echo "a function name defined in more than one model source (above): define it once and call it" >&2
exit 1
