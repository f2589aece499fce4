// The compression-path integration: its option types, its reading of the options, its assignments
// and its generated rest. The equations are in comprintegration_equations.cpp.
#include "models/pump/comprintegration.h"

#include "frame/model/assignment_helpers.h"
#include "frame/model/option_choice.h"
#include "frame/model/ranges.h"

using kestrel::Assignments;
using kestrel::InitialiseIndexSet;
using kestrel::Phases;
using kestrel::compression::Method;
using kestrel::compression::Options;
using kestrel::compression::Step;

KESTREL_OPTION_TYPE_DEFINITIONS(EQL_COMPRINTEGRATIONSTEP_COMPRINTEGRATION)
KESTREL_OPTION_TYPE_DEFINITIONS(EQL_COMPRINTEGRATIONMETHOD_COMPRINTEGRATION)

KESTREL_HOLDERS(EQL_COMPRINTEGRATIONSTEP_COMPRINTEGRATION)
KESTREL_HOLDERS(EQL_COMPRINTEGRATIONMETHOD_COMPRINTEGRATION)

Options Options::Of(EQL_COMPRINTEGRATION& m) {
    return {.step = kestrel::Choose(m.INTEGRATIONSTEP, EQL_COMPRINTEGRATIONSTEP_COMPRINTEGRATION::kTexts, Step::Other),
            .method = kestrel::Choose(m.INTEGRATIONMETHOD, EQL_COMPRINTEGRATIONMETHOD_COMPRINTEGRATION::kTexts, Method::Other),
            .phases = kestrel::ChoosePhases(*m.VALIDPHASES)};
}

namespace {

using Path = EQL_COMPRINTEGRATION;

constexpr const char* kIntervals = "the number of intervals of the compression path";

// The property model of each valid-phase set, {1} for the one the valid phases name, over the
// interior points 2 to "NINTERVALS" as it stands (none below 2 intervals): no more intervals than
// its points 1 to NINTERVALS + 1 let a set of the host hold (the least is read after the
// statements, which give it).
void InitialiseIndexSets(const Assignments& assign, Path& m, int pass) {
    const Phases phases = kestrel::ChoosePhases(*m.VALIDPHASES);
    const EQL_IntSetValue interior = kestrel::Range(2, kestrel::CountWithin(m.NINTERVALS, kestrel::kNoLowerBound, 1, kIntervals));
    auto models = [&](EQL_INTEGERSET& set1, EQL_INTEGERSET& set2, Phases kind, int statement1, int statement2) {
        InitialiseIndexSet(assign, m, set1, kestrel::Range(1, phases == kind ? 1 : 0), statement1, pass);
        InitialiseIndexSet(assign, m, set2, interior, statement2, pass);
    };
    models(m.EQL_PVAP_SET1, m.EQL_PVAP_SET2, Phases::VaporOnly, 9, 10);
    models(m.EQL_PFLASH2_SET1, m.EQL_PFLASH2_SET2, Phases::VaporLiquid, 11, 12);
    models(m.EQL_PFLASH2W_SET1, m.EQL_PFLASH2W_SET2, Phases::VaporLiquidFreeWater, 13, 14);
    models(m.EQL_PFLASH3_SET1, m.EQL_PFLASH3_SET2, Phases::VaporLiquidLiquid, 15, 16);
}

}  // namespace

int kestrel::compression::Intervals(EQL_COMPRINTEGRATION& m) { return kestrel::CountWithin(m.NINTERVALS, 1, 1, kIntervals); }

int EQL_COMPRINTEGRATION::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const Assignments assign(level, source);
    AssignGlobals(assign);
    InitialiseIndexSets(assign, *this, 0);
    assign(INTEGRATIONSTEP, "Equal Delp", 17);
    assign(INTEGRATIONMETHOD, "Direct Method", 18);
    assign(NINTERVALS, 5, 19);
    const int n = kestrel::compression::Intervals(*this);
    assign(NPOINTS, kestrel::Range(1, n + 1), 20);
    assign(NINTVL, kestrel::Range(1, n), 21);
    assign(PRATIOSTEP.SPEC(), kestrel::Fixed, 22);
    assign(PRATIOSTEP, 1.25, 23);
    assign(PRATIOLASTSTEP, 1.375, 24);
    for (int i : kestrel::expr::Each(NPOINTS)) assign(TEMP(i).UPPER(), (*T_MAX).Real(), 25);
    for (int i : kestrel::expr::Each(NPOINTS)) assign(TEMP(i).LOWER(), (*T_MIN).Real(), 26);
    InitialiseIndexSets(assign, *this, 1);
    return status;
}

KESTREL_GENERATED_DEFINITIONS(EQL_COMPRINTEGRATION, EQL_GENERICMODEL, "Model COMPRINTEGRATION\tV8.0")
KESTREL_EXPORT_TYPE(COMPRINTEGRATION, EQL_COMPRINTEGRATION)
KESTREL_HOLDERS(EQL_COMPRINTEGRATION)
