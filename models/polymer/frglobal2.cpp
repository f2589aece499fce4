#include "models/polymer/frglobal2.h"

#include "models/polymer/parts/free_radical_assignments.h"

using kestrel::CountWithin;
using kestrel::Range;
using kestrel::polymer::kGelCategories;
using kestrel::polymer::kGelParameters;
using kestrel::polymer::SchemeUnions;
using kestrel::polymer::Zero;
using kestrel::polymer::ZeroAndFix;

namespace {

using S = EQL_FRGLOBAL2;

// The structure's own list helpers, as the scheme's statements take them.
constexpr SchemeUnions<S> kUnions = {.initiators = &S::UnionFn108242848,
                                     .agents = &S::UnionFn108239168,
                                     .inhibitors = &S::UnionFn108240688,
                                     .coInitiators = &S::UnionFn108237448,
                                     .monomers = &S::UnionFn108234608,
                                     .catalysts = &S::UnionFn108234808,
                                     .solvents = &S::UnionFn108276848,
                                     .specialMonomers = &S::UnionFn108231768,
                                     .codes = &S::UnionFn108274808};

// Statements 161 to 186: every gel-effect term 0, the numbered correlations with their parameters at
// 0 and fixed, the gel-effect categories and those switched on with their parameters; "NGEL",
// "GELCORRELATION", "GELCORR" and "GELEFFECTS" keep their types' defaults.
void GelEffect(const kestrel::Assignments& assign, S& m) {
    Zero(assign, m.GEL_EFF, 161);
    Zero(assign, m.GEL_ID, 162);
    Zero(assign, m.GEL_SI, 163);
    Zero(assign, m.GEL_CI, 164);
    Zero(assign, m.GEL_CP, 165);
    Zero(assign, m.GEL_CTM, 166);
    Zero(assign, m.GEL_TC, 167);
    Zero(assign, m.GEL_TD, 168);
    Zero(assign, m.GEL_CTA, 169);
    Zero(assign, m.GEL_CX, 170);
    Zero(assign, m.GEL_IDC, 171);
    Zero(assign, m.GEL_CTP, 172);
    Zero(assign, m.GEL_CTS, 173);
    Zero(assign, m.GEL_BS, 174);
    Zero(assign, m.GEL_SCB, 175);
    assign(m.GELIDSET, Range(1, CountWithin(m.NGEL, "the number of gel effect correlations")), 176);
    assign(m.GELPARAMSET, EQL_StrSetValue(kGelParameters), 177);
    ZeroAndFix(assign, m.GELPARAMETERS, {.value = 178, .fixed = 179});
    assign(m.ALLGELSET, EQL_StrSetValue(kGelCategories), 180);
    kestrel::polymer::GelSwitches(assign, m, &S::UnionFn110774152,
                                  {.off = 181, .none = 182, .on = 183, .set = 184, .zero = 185, .fixed = 186});
}

}  // namespace

int EQL_FRGLOBAL2::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICSTRUCTURE::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    kestrel::polymer::SchemePass(assign, *this, kUnions, GelEffect);
    return status;
}

void EQL_FRGLOBAL2::Equations(kestrel::expr::Walk&) {}

KESTREL_GENERATED_DEFINITIONS(EQL_FRGLOBAL2, EQL_GENERICSTRUCTURE, "Structure FRGLOBAL2\tV8.0")
KESTREL_EXPORT_TYPE(FRGLOBAL2, EQL_FRGLOBAL2)
KESTREL_GLOBAL_STRUCTURE(EQL_FRGLOBAL2)
