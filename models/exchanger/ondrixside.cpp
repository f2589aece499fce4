// The exchanger side: its local option type and its assignments. The equations are in
// ondrixside_equations.cpp.
#include "models/exchanger/ondrixside.h"

#include "frame/model/assignment_helpers.h"
#include "frame/model/submodels.h"
#include "models/common/chemistry.h"
#include "models/common/polymer_switch.h"
#include "models/common/stream_copies.h"
#include "models/exchanger/ondrixside_options.h"
#include "models/exchanger/parts/exchanger_assignments.h"

using kestrel::Assignments;
using kestrel::common::SwitchOnPolymer;
using kestrel::exchanger::PropertyModel;
using kestrel::exchanger::SideOptions;
using namespace kestrel::expr;

KESTREL_OPTION_TYPE_DEFINITIONS(EQL_MAINMODELTYPE_ONDRIXSIDE)

namespace {

using Side = EQL_ONDRIXSIDE;

// The existence sets of the property models, {1} or {}: the inlet model of the side's kind when the
// inlet-model rule holds, and the outlet model of that kind.
void InitialiseIndexSets(const Assignments& assign, Side& m, int pass) {
    kestrel::exchanger::InletModelSets(
        assign, m, pass,
        {.PSOL = 10, .PVAP = 11, .PLIQ = 12, .PELIQ = 13, .PLIQW = 14, .PFLASH2 = 15, .PEFLASH2 = 16, .PFLASH2W = 17, .PFLASH3 = 18});
    const SideOptions o = SideOptions::Of(m);
    auto set = [&](EQL_INTEGERSET& s, int flag, int statement) {
        kestrel::InitialiseIndexSet(assign, m, s, EQL_IntSetValue(1, flag), statement, pass);
    };
    set(m.EQL_PSOL_SET1, o.Outlet(PropertyModel::Solid), 19);
    set(m.EQL_PVAP_SET1, o.Outlet(PropertyModel::Vapour), 20);
    set(m.EQL_PLIQ_SET1, o.Outlet(PropertyModel::Liquid), 21);
    set(m.EQL_PELIQ_SET1, o.Outlet(PropertyModel::ElectrolyteLiquid), 22);
    set(m.EQL_PLIQW_SET1, o.Outlet(PropertyModel::FreeWaterLiquid), 23);
    set(m.EQL_PFLASH2_SET1, o.Outlet(PropertyModel::Flash), 24);
    set(m.EQL_PEFLASH2_SET1, o.Outlet(PropertyModel::ElectrolyteFlash), 25);
    set(m.EQL_PFLASH2W_SET1, o.Outlet(PropertyModel::FreeWaterFlash), 26);
    set(m.EQL_PFLASH3_SET1, o.Outlet(PropertyModel::ThreePhaseFlash), 27);
}

// Parameter defaults, the fixed coefficient, temperature bounds from the flowsheet's limits and
// compositions that start from an even split.
void Defaults(const Assignments& assign, Side& m) {
    EQL_COMPONENTLISTNAME& comps = *m.ComponentList();
    auto bounds = [&](EQL_REALVARIABLE& t, int upper, int lower) {
        kestrel::TemperatureRange(assign, m, t, {.upper = upper, .lower = lower});
    };
    auto even = [&](auto& x, int statement) { kestrel::EqualFractions(assign, x, comps, statement); };
    assign(m.BLOCKVERSION, "13.2", 28);
    assign(m.PDRIVEN, (*m.GLOBALPDRIVEN).Logical(), 29);
    assign(m.MAINMODEL, "Ondrix", 30);
    assign(m.PRESOPT, "Fixed", 31);
    assign(m.VALIDPHASES, "Vapor-Liquid", 32);
    assign(m.DECANT, false, 33);
    assign(m.FRAC_MIN, 0.0001, 34);
    assign(m.C0.SPEC(), EQL_SpecType_Fixed, 35);
    assign(m.C0, 1e-10, 36);
    bounds(m.TIN, 37, 38);
    even(m.X_IN, 39);
    even(m.X1_IN, 40);
    even(m.X2_IN, 41);
    even(m.Y_IN, 42);
    even(m.Z_IN, 43);
    bounds(m.T, 44, 45);
    even(m.X, 46);
    even(m.X1, 47);
    even(m.X2, 48);
    even(m.Y, 49);
    even(m.Z, 50);
    kestrel::common::StreamCopyDefaults(assign, m,
                                        {.IN_F = {.T = {.upper = 51, .lower = 52}, .Z = 53, .AV = 54},
                                         .IN_F_REV = {.T = {.upper = 55, .lower = 56}, .Z = 57, .AV = 58},
                                         .OUT_P = {.T = {.upper = 59, .lower = 60}, .Z = 61, .AV = 62},
                                         .OUT_P_REV = {.T = {.upper = 63, .lower = 64}, .Z = 65, .AV = 66},
                                         .OUT_WD = {.T = {.upper = 67, .lower = 68}, .Z = 69, .AV = 70}});
    bounds(m.OTHERSIDEOUTT, 71, 72);
    assign(m.SOLIDSPRESENT.VALUE(), "No", 73);
    for (const char* c : Each(comps)) assign(m.GEN(c), 0.0, 74);
}

// The chemistry of the component list.
void Chemistry(const Assignments& assign, Side& m) {
    kestrel::exchanger::SideChemistry(assign, m,
                                      {.GLOBALCHEM = 75,
                                       .SIMAPP = 76,
                                       .CHEMID = 78,
                                       .CHEMISTRYNAME = 79,
                                       .SSIMAPP = 80,
                                       .trueComponents = 81,
                                       .apparentComponents = 82,
                                       .startApparent = 77});
}

// The flow keeps to its direction unless the side runs pressure driven with reverse flow; polymer
// attributes are off unless given, over the component list's segments.
void FlowAndPolymer(const Assignments& assign, Side& m) {
    if (Not((*m.GLOBALRFLOW).Logical() && m.PDRIVEN.Logical())) assign(m.F.LOWER(), 0.0, 95);
    assign(m.POLYMERPROP, false, 96);
    EQL_ComponentListOptionArray options(*m.ComponentList());
    assign(m.SEGMENTS, options("SEGMENTS").v(), 97);
}

// The options of the electrolyte models that exist.
void ElectrolyteModels(const Assignments& assign, Side& m) {
    const SideOptions o = SideOptions::Of(m);
    kestrel::WithElement1(m.PELIQ_IN, m.EQL_PELIQ_IN_SET1, o.Inlet(PropertyModel::ElectrolyteLiquid) == 1, [&](EQL_PROPS_EFLASH& f) {
        kestrel::exchanger::ElectrolyteModel(assign, m, f, {.VALIDPHASES = 83, .CHEMID = 84, .OPTION1 = 85, .OPTION2 = 86});
    });
    kestrel::WithElement1(m.PEFLASH2_IN, m.EQL_PEFLASH2_IN_SET1, o.Inlet(PropertyModel::ElectrolyteFlash) == 1, [&](EQL_PROPS_EFLASH& f) {
        kestrel::exchanger::ElectrolyteModel(assign, m, f, {.VALIDPHASES = 87, .CHEMID = 88, .OPTION1 = 89, .OPTION2 = 90});
    });
    kestrel::WithElement1(m.PELIQ, m.EQL_PELIQ_SET1, o.Outlet(PropertyModel::ElectrolyteLiquid) == 1, [&](EQL_PROPS_EFLASH& f) {
        kestrel::exchanger::ElectrolyteModel(assign, m, f, {.VALIDPHASES = 91, .CHEMID = 92});
    });
    kestrel::WithElement1(m.PEFLASH2, m.EQL_PEFLASH2_SET1, o.Outlet(PropertyModel::ElectrolyteFlash) == 1, [&](EQL_PROPS_EFLASH& f) {
        kestrel::exchanger::ElectrolyteModel(assign, m, f, {.VALIDPHASES = 93, .CHEMID = 94});
    });
}

// With polymer attributes, the outlet model of the phases and, where its own condition holds, the
// inlet model get the switch. The phases alone choose the pair ("TRUECOMPS" plays no part), so the
// pair named may lack its element (an electrolyte side, an inlet model the inlet-model rule denies):
// such a model is not reached.
void PolymerModels(const Assignments& assign, Side& m) {
    if (!m.POLYMERPROP.Logical()) return;
    const SideOptions o = SideOptions::Of(m);
    auto pair = [&](auto& outlet, EQL_INTEGERSET& outletSet, auto& inlet, EQL_INTEGERSET& inletSet, bool onePhase,
                    const kestrel::common::PolymerSwitchStatements& out, const kestrel::common::PolymerSwitchStatements& in) {
        kestrel::WithElement1(outlet, outletSet, [&](auto& p) { SwitchOnPolymer(assign, p, m.SEGMENTS, out); });
        if (o.PolymerInlet(onePhase)) kestrel::WithElement1(inlet, inletSet, [&](auto& p) { SwitchOnPolymer(assign, p, m.SEGMENTS, in); });
    };
    using kestrel::Phases;
    switch (o.phases) {
        case Phases::VaporOnly:
            pair(m.PVAP, m.EQL_PVAP_SET1, m.PVAP_IN, m.EQL_PVAP_IN_SET1, true, {.POLYMER = 98, .SEGMENTS = 99},
                 {.POLYMER = 100, .SEGMENTS = 101});
            break;
        case Phases::LiquidOnly:
            pair(m.PLIQ, m.EQL_PLIQ_SET1, m.PLIQ_IN, m.EQL_PLIQ_IN_SET1, true, {.POLYMER = 102, .SEGMENTS = 103},
                 {.POLYMER = 104, .SEGMENTS = 105});
            break;
        case Phases::LiquidFreeWater:
            pair(m.PLIQW, m.EQL_PLIQW_SET1, m.PLIQW_IN, m.EQL_PLIQW_IN_SET1, true, {.POLYMER = 106, .SEGMENTS = 107},
                 {.POLYMER = 108, .SEGMENTS = 109});
            break;
        case Phases::VaporLiquid:
            pair(m.PFLASH2, m.EQL_PFLASH2_SET1, m.PFLASH2_IN, m.EQL_PFLASH2_IN_SET1, false, {.POLYMER = 110, .SEGMENTS = 111},
                 {.POLYMER = 112, .SEGMENTS = 113});
            break;
        case Phases::VaporLiquidFreeWater:
            pair(m.PFLASH2W, m.EQL_PFLASH2W_SET1, m.PFLASH2W_IN, m.EQL_PFLASH2W_IN_SET1, false, {.POLYMER = 114, .SEGMENTS = 115},
                 {.POLYMER = 116, .SEGMENTS = 117});
            break;
        case Phases::VaporLiquidLiquid:
            pair(m.PFLASH3, m.EQL_PFLASH3_SET1, m.PFLASH3_IN, m.EQL_PFLASH3_IN_SET1, false, {.POLYMER = 118, .SEGMENTS = 119},
                 {.POLYMER = 120, .SEGMENTS = 121});
            break;
        case Phases::LiquidLiquid:
        case Phases::SolidOnly:
        case Phases::Other: break;  // "Solid-Only" among them
    }
}

}  // namespace

// The existence sets are given twice: from the options as they stand on entry, and again from the
// options the statements leave. Every pass starts from values taken back, so the first sets follow
// a "TRUECOMPS" that the chemistry may still change; the options handed to the property models
// therefore go to the elements of the second sets, after them.
int EQL_ONDRIXSIDE::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const Assignments assign(level, source);
    AssignGlobals(assign);
    InitialiseIndexSets(assign, *this, 0);
    Defaults(assign, *this);
    Chemistry(assign, *this);
    FlowAndPolymer(assign, *this);
    InitialiseIndexSets(assign, *this, 1);
    ElectrolyteModels(assign, *this);
    PolymerModels(assign, *this);
    return status;
}

KESTREL_GENERATED_DEFINITIONS(EQL_ONDRIXSIDE, EQL_GENERICMODEL, "Model ONDRIXSIDE\tV8.0")
KESTREL_EXPORT_TYPE(ONDRIXSIDE, EQL_ONDRIXSIDE)
KESTREL_HOLDERS(EQL_ONDRIXSIDE)
