#include "models/polymer/frglobal.h"

#include "models/polymer/parts/free_radical_assignments.h"

using kestrel::polymer::kGelCategories;
using kestrel::polymer::kGelParameters;
using kestrel::polymer::SchemeUnions;

namespace {

using S = EQL_FRGLOBAL;

// The structure's own list helpers, as the scheme's statements take them.
constexpr SchemeUnions<S> kUnions = {.initiators = &S::UnionFn105947992,
                                     .agents = &S::UnionFn105948272,
                                     .inhibitors = &S::UnionFn105939672,
                                     .coInitiators = &S::UnionFn105942192,
                                     .monomers = &S::UnionFn105934232,
                                     .catalysts = &S::UnionFn105949632,
                                     .solvents = &S::UnionFn105933192,
                                     .specialMonomers = &S::UnionFn105925712,
                                     .codes = &S::UnionFn105909272};

// Statements 161 to 168: the gel-effect categories and their parameters' names, and the categories
// switched on with their parameters; "GELCORR" keeps its type's default.
void GelEffect(const kestrel::Assignments& assign, S& m) {
    assign(m.ALLGELSET, EQL_StrSetValue(kGelCategories), 161);
    assign(m.GELPARAMSET, EQL_StrSetValue(kGelParameters), 162);
    kestrel::polymer::GelSwitches(assign, m, &S::UnionFn108245648,
                                  {.off = 163, .none = 164, .on = 165, .set = 166, .zero = 167, .fixed = 168});
}

}  // namespace

int EQL_FRGLOBAL::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICSTRUCTURE::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    kestrel::polymer::SchemePass(assign, *this, kUnions, GelEffect);
    return status;
}

void EQL_FRGLOBAL::Equations(kestrel::expr::Walk&) {}

KESTREL_GENERATED_DEFINITIONS(EQL_FRGLOBAL, EQL_GENERICSTRUCTURE, "Structure FRGLOBAL\tV8.0")
KESTREL_EXPORT_TYPE(FRGLOBAL, EQL_FRGLOBAL)
KESTREL_GLOBAL_STRUCTURE(EQL_FRGLOBAL)
