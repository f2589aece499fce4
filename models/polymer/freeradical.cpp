// The free-radical kinetics holder: its assignment pass, its equations and the generated rest.
//
// Equations, one walk for both passes; group k is the stored group base + k:
//   1  the absolute temperature
//   2  the factor 1 of every class of the structure without a gel effect
//   3  the factor of every class with one: 1 while hidden, else its correlation
#include "models/polymer/freeradical.h"

#include "frame/model/assignment_helpers.h"

using namespace kestrel::expr;
using kestrel::polymer::GelEquationOf;

int EQL_FREERADICAL::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    AssignGlobals(assign);
    kestrel::polymer::HolderStarts(
        assign, *this, {.ratios = {.tau = 3, .tauScale = 4, .beta = 5, .betaScale = 6}, .upper = 7, .lower = 8, .structure = 9});
    return status;
}

void EQL_FREERADICAL::Equations(Walk& w) {
    EQL_FRGLOBAL& fr = *FR;
    w.Group(1);
    kestrel::polymer::AbsoluteTemperature(w, TK, *T, "EQL_Eqn1");
    w.Group(2);
    for (const char* r : Difference(fr.ALLGELSET, fr.GELSET)) kestrel::polymer::UnitGelFactor(w, GF(r), "EQL_Eqn2");
    w.Group(3);
    for (const char* r : Each(fr.GELSET))
        kestrel::polymer::GelFactor(w, GelEquationOf(fr, r), GF(r), [&](const char* p) -> auto& { return fr.GELPARAMS(r, p); }, XP, TK,
                                    {.unity = "EQL_Eqn3", .first = "EQL_Eqn4", .second = "EQL_Eqn5"});
}

KESTREL_GENERATED_DEFINITIONS(EQL_FREERADICAL, EQL_GENERICMODEL, "Model FREERADICAL\tV8.0")
KESTREL_EXPORT_TYPE(FREERADICAL, EQL_FREERADICAL)
KESTREL_HOLDERS(EQL_FREERADICAL)
KESTREL_ARRAY(I, EQL_FREERADICAL)
