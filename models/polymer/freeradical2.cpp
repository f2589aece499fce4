// The second free-radical kinetics holder: its assignment pass, its equations and the generated rest.
//
// Equations, one walk for both passes; group k is the stored group base + k:
//   1  the absolute temperature
//   2  the factor 1 of the rate constants without a gel effect, "GF"(0)
//   3  the factor of every numbered correlation: 1 while the gel effects are off, else its type's
#include "models/polymer/freeradical2.h"

#include "frame/model/assignment_helpers.h"

using namespace kestrel::expr;
using kestrel::polymer::GelEquationOf;

namespace {

// Statement 3: the factors' numbers, 0 and those of the structure's correlations, as pass `pass`.
void GelFactorNumbers(const kestrel::Assignments& assign, EQL_FREERADICAL2& m, int pass) {
    EQL_IntSetValue numbers(0, 0);
    numbers += (*m.FR).GELIDSET.Contents();
    kestrel::InitialiseIndexSet(assign, m, m.EQL_GF_SET1, numbers, 3, pass);
}

}  // namespace

int EQL_FREERADICAL2::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    AssignGlobals(assign);
    GelFactorNumbers(assign, *this, 0);
    kestrel::polymer::HolderStarts(
        assign, *this, {.ratios = {.tau = 4, .tauScale = 5, .beta = 6, .betaScale = 7}, .upper = 8, .lower = 9, .structure = 10});
    GelFactorNumbers(assign, *this, 1);
    return status;
}

void EQL_FREERADICAL2::Equations(Walk& w) {
    EQL_FRGLOBAL2& fr = *FR;
    w.Group(1);
    kestrel::polymer::AbsoluteTemperature(w, TK, *T, "EQL_Eqn1");
    w.Group(2);
    kestrel::polymer::UnitGelFactor(w, GF(0), "EQL_Eqn2");
    w.Group(3);
    for (int i : Each(fr.GELIDSET))
        kestrel::polymer::GelFactor(w, GelEquationOf(fr, i), GF(i), [&](const char* p) -> auto& { return fr.GELPARAMETERS(i, p); }, XP, TK,
                                    {.unity = "EQL_Eqn3", .first = "EQL_Eqn4", .second = "EQL_Eqn5"});
}

KESTREL_GENERATED_DEFINITIONS(EQL_FREERADICAL2, EQL_GENERICMODEL, "Model FREERADICAL2\tV8.0")
KESTREL_EXPORT_TYPE(FREERADICAL2, EQL_FREERADICAL2)
KESTREL_HOLDERS(EQL_FREERADICAL2)
KESTREL_ARRAY(I, EQL_FREERADICAL2)
