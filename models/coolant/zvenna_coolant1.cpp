// The distributed coolant's assignments: the defaults of the flowsheet globals, the length domain's
// settings and the node sets drawn from it, the property submodels' and profiles' sets, the
// specifications, the user routine's sizes and the chemistry of the component list.
#include "models/coolant/zvenna_coolant1.h"

#include "frame/model/assignment_helpers.h"
#include "frame/model/ranges.h"
#include "models/common/chemistry.h"
#include "models/coolant/zvenna_coolant1_options.h"

using namespace kestrel::expr;
using kestrel::Assignments;
using kestrel::Phases;
using kestrel::YesNo;
using kestrel::coolant::Coolant1Options;
using kestrel::coolant::UserVectors;

namespace {

using Coolant = EQL_ZVENNA_COOLANT1;

// A property submodel per node: its set holds every node when `chosen` holds for the options.
struct NodeSet {
    EQL_INTEGERSET Coolant::*set;
    bool (*chosen)(const Coolant1Options&);
    int statement;
};
constexpr NodeSet kNodeSets[] = {
    {&Coolant::EQL_PVAP_SET1, [](const Coolant1Options& o) { return o.phases == Phases::VaporOnly; }, 16},
    {&Coolant::EQL_PLIQ_SET1, [](const Coolant1Options& o) { return o.phases == Phases::LiquidOnly && o.trueComps == YesNo::No; }, 17},
    {&Coolant::EQL_PELIQ_SET1, [](const Coolant1Options& o) { return o.phases == Phases::LiquidOnly && o.trueComps == YesNo::Yes; }, 18},
    {&Coolant::EQL_PFLASH2_SET1, [](const Coolant1Options& o) { return o.phases == Phases::VaporLiquid && o.trueComps == YesNo::No; }, 19},
    {&Coolant::EQL_PEFLASH2_SET1, [](const Coolant1Options& o) { return o.phases == Phases::VaporLiquid && o.trueComps == YesNo::Yes; },
     20},
    {&Coolant::EQL_PFLASH3_SET1, [](const Coolant1Options& o) { return o.phases == Phases::VaporLiquidLiquid; }, 21},
};

// The internal index sets from the values that stand now: the user routine's, the flow profiles'
// ({1} or {}) and the property submodels' (the nodes 0 to s * "ENDNODE", s = 1 for the chosen one
// and -1 for the others: every node or none, {0} when "ENDNODE" is 0).
void InitialiseIndexSets(const Assignments& assign, Coolant& m, int pass) {
    const Coolant1Options o = Coolant1Options::Of(m);
    const UserVectors user = UserVectors::Of(m);
    kestrel::InitialiseIndexSet(assign, m, m.EQL_UVARS_SET2, kestrel::Range(1, user.variables), 11, pass);
    kestrel::InitialiseIndexSet(assign, m, m.EQL_REALQ_SET1, kestrel::Range(1, user.reals), 12, pass);
    kestrel::InitialiseIndexSet(assign, m, m.EQL_INTQ_SET1, kestrel::Range(1, user.integers), 13, pass);
    kestrel::InitialiseIndexSet(assign, m, m.EQL_FC_SET1, kestrel::Range(1, o.FlowProfiles() ? 1 : 0), 14, pass);
    kestrel::InitialiseIndexSet(assign, m, m.EQL_FH_SET1, kestrel::Range(1, o.FlowProfiles() ? 1 : 0), 15, pass);
    const int n = kestrel::CountWithin(m.ENDNODE, 0, 1, "the last node, nodes numbered from 0");
    for (const NodeSet& s : kNodeSets) {
        kestrel::InitialiseIndexSet(assign, m, m.*s.set, kestrel::Range(0, s.chosen(o) ? n : -n), s.statement, pass);
    }
}

// The host takes back what the model assigned before each of its passes, so the first pass builds
// the sets from the defaults of the counts, the end node and "TRUECOMPS". Before statements address
// elements over a set, the set is brought up to the values just assigned, as pass 1 would: no
// statement addresses an element that is not there, and the first call ends as a second one would.
void Reach(const Assignments& assign, Coolant& m, EQL_INTEGERSET& set, int first, int last, int statement) {
    if (set.v() == kestrel::Range(first, last)) return;
    kestrel::InitialiseIndexSet(assign, m, set, kestrel::Range(first, last), statement, 0);
}

// The chemistry of the component list; "TRUECOMPS" is "Yes" for a true-component chemistry and a
// liquid or vapour-liquid coolant.
void Chemistry(const Assignments& assign, Coolant& m) {
    const Phases phases = kestrel::ChoosePhases(m.CVALIDPHASES);
    kestrel::TrueComponentChoice(
        assign, m, phases == Phases::LiquidOnly || phases == Phases::VaporLiquid,
        {.GLOBALCHEM = 52, .SIMAPP = 53, .CHEMID = 54, .CHEMISTRYNAME = 55, .SSIMAPP = 56, .trueComponents = 57, .apparentComponents = 58});
}

// The settings of the true-component profiles and electrolyte flashes, on the elements that exist
// once their sets follow the options just read.
void ElectrolyteSettings(const Assignments& assign, Coolant& m) {
    InitialiseIndexSets(assign, m, 0);
    const Coolant1Options o = Coolant1Options::Of(m);
    for (int j : Each(m.EQL_FC_SET1))
        for (const char* c : Each(*m.ComponentList())) assign(m.FC(j, c).HIGHESTORDERXDERIVATIVE, 1, 59);
    for (int j : Each(m.EQL_FH_SET1)) assign(m.FH(j).HIGHESTORDERXDERIVATIVE, 1, 60);
    struct Statements {
        int phases;
        int chemistry;
    };
    auto flashes = [&](EQL_ARRAY_I<EQL_PROPS_EFLASH, EQL_PROPS_EFLASH>& flash, EQL_INTEGERSET& set, const Statements& n) {
        for (int i : Each(m.NRANGE)) {
            if (!In(i, set.Contents())) continue;
            assign(flash(i).VALIDPHASES, m.CVALIDPHASES.String(), n.phases);
            assign(flash(i).CHEMISTRY, m.CHEMISTRYNAME.String(), n.chemistry);
        }
    };
    switch (o.phases) {
        case Phases::LiquidOnly:
            if (o.trueComps != YesNo::No) flashes(m.PELIQ, m.EQL_PELIQ_SET1, {.phases = 61, .chemistry = 62});
            break;
        case Phases::VaporLiquid:
            if (o.trueComps != YesNo::No) flashes(m.PEFLASH2, m.EQL_PEFLASH2_SET1, {.phases = 63, .chemistry = 64});
            break;
        case Phases::VaporOnly:
        case Phases::LiquidFreeWater:
        case Phases::LiquidLiquid:
        case Phases::VaporLiquidLiquid:
        case Phases::VaporLiquidFreeWater:
        case Phases::SolidOnly:
        case Phases::Other: break;
    }
}

}  // namespace

int EQL_ZVENNA_COOLANT1::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const Assignments assign(level, source);
    AssignGlobals(assign);
    // The sets from the values on entry, the statements, then the sets once more from their values.
    InitialiseIndexSets(assign, *this, 0);
    assign(TEMPDIFFMODEL, "Point", 22);
    assign(XLEN.DISCRETIZATIONMETHOD, "BFD1", 23);
    assign(XLEN.HIGHESTORDERDERIVATIVE, 1, 24);
    assign(*XLEN.LENGTH, 1, 25);
    assign(*XLEN.SPACINGPREFERENCE, 0.1, 26);
    assign(H.HIGHESTORDERXDERIVATIVE, 1, 27);
    assign(P.HIGHESTORDERXDERIVATIVE, 1, 28);
    // The domain lays its nodes out in its own pass, after this one: its last node is read as
    // the domain will set it from the settings just made.
    const int end = XLEN.LastNode();
    assign(NRANGE, kestrel::Range(0, end), 29);
    assign(NPOINTS, kestrel::Range(1, end), 30);
    assign(ENDNODE, end, 31);
    for (int i : Each(NRANGE)) assign(T(i).UPPER(), (*T_MAX).Real(), 32);
    for (int i : Each(NRANGE)) assign(T(i).LOWER(), (*T_MIN).Real(), 33);
    for (int i : Each(NRANGE)) assign(T_PROCESS(i).UPPER(), (*T_MAX).Real(), 34);
    for (int i : Each(NRANGE)) assign(T_PROCESS(i).LOWER(), (*T_MIN).Real(), 35);
    assign(P_DROP.SPEC(), EQL_SpecType_Fixed, 36);
    assign(P_DROP_IN.SPEC(), EQL_SpecType_Fixed, 37);
    assign(P_DROP_IN, 0.0, 38);
    assign(AFRAC.SPEC(), EQL_SpecType_Fixed, 39);
    assign(AFRAC, 0.0, 40);
    assign(NUVAR, 7, 41);
    assign(USERQ_FLUX, "No", 42);
    assign(ICOOL_TYPE, 0, 43);
    assign(NREALQ, 1, 44);
    assign(NINTQ, 1, 45);
    assign(NIWORKQ, 1, 46);
    assign(NRWORKQ, 1, 47);
    const UserVectors user = UserVectors::Of(*this);
    Reach(assign, *this, EQL_REALQ_SET1, 1, user.reals, 12);
    for (int k = 1; k <= user.reals; ++k) assign(REALQ(k).SPEC(), EQL_SpecType_Fixed, 48);
    Reach(assign, *this, EQL_INTQ_SET1, 1, user.integers, 13);
    for (int k = 1; k <= user.integers; ++k) assign(INTQ(k).SPEC(), EQL_SpecType_Fixed, 49);
    assign(TRUECOMPS, "No", 50);
    for (const char* c : Each(*ComponentList()))
        for (int i : Each(NRANGE)) assign(RATEELEC(c, i), 0.0, 51);
    Chemistry(assign, *this);
    ElectrolyteSettings(assign, *this);
    InitialiseIndexSets(assign, *this, 1);
    return status;
}

KESTREL_GENERATED_DEFINITIONS(EQL_ZVENNA_COOLANT1, EQL_GENERICMODEL, "Model ZVENNA_COOLANT1\tV8.0")
KESTREL_EXPORT_TYPE(ZVENNA_COOLANT1, EQL_ZVENNA_COOLANT1)
KESTREL_HOLDERS(EQL_ZVENNA_COOLANT1)
