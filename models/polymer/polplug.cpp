// The plug-flow polymer kinetics holder: its assignments and equations (parts/plug_kinetics.h for
// what it shares with the second version), and the generated rest.
//
// Equations, one walk for both passes; group k is the stored group base + k:
//   1  the molar rate of every component from its mass rate in the liquid volume
//   2  the rates: a procedure's, or the ties to the kinetics sub-model
#include "models/polymer/polplug.h"

using namespace kestrel::expr;
using kestrel::polymer::PlugKineticsOptions;

int EQL_POLPLUG::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const kestrel::Assignments assign(level, source);
    AssignGlobals(assign);
    kestrel::polymer::PlugKineticsAssignments(assign, *this);
    return status;
}

void EQL_POLPLUG::Equations(Walk& w) {
    const PlugKineticsOptions o = PlugKineticsOptions::Checked(*this);
    w.Group(1);
    for (const char* i : Each(*ComponentList())) w.Equation("EQL_Eqn1", RATEPOL(i) * (*MWS)(i), RI(i) * VL);
    constexpr int kChainRatesSite = 150260176, kZieglerNattaRatesSite = 150260368, kSiteRatesSite = 150260496, kMolWeightSite = 150260688;
    kestrel::polymer::PlugKineticsEquations(
        w, *this, o,
        {.chains = kChainRatesSite, .zieglerNatta = kZieglerNattaRatesSite, .sites = kSiteRatesSite, .molWeight = kMolWeightSite});
}

KESTREL_GENERATED_DEFINITIONS(EQL_POLPLUG, EQL_GENERICMODEL, "Model POLPLUG\tV8.0")
KESTREL_EXPORT_TYPE(POLPLUG, EQL_POLPLUG)
KESTREL_HOLDERS(EQL_POLPLUG)
