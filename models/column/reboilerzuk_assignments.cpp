// The reboiler stage's assignment pass: the defaults of the flowsheet globals (1 to 31), the eleven
// internal index sets (32 to 42), initialised from the options as they stand on entry and again after
// the statements, then the parameter and option defaults, the specifications, values and bounds of
// the stage's variables, the feeds, the efficiency handed to the equilibrium flash and the
// specification of the specified duty (43 to 138).
//
// Every statement carries its number, written once at the statement. Statements the column stages
// make too are the fragments of models/column/column_assignments.h.
#include "frame/model/assignment_helpers.h"
#include "frame/model/submodels.h"
#include "models/column/parts/column_assignments.h"
#include "models/column/parts/stage_numbers.h"
#include "models/column/reboilerzuk.h"
#include "models/column/reboilerzuk_options.h"
#include "models/column/stagezuk_options.h"
#include "models/common/phases.h"

using namespace kestrel::expr;
using kestrel::Assignments;
using namespace kestrel::spec;
using kestrel::Phases;
using kestrel::column::ThermalEfficiency;

namespace {

using Reboiler = EQL_REBOILERZUK;

using Heating = kestrel::HeatingOption;

// The options that decide which property models exist, read as they stand when a statement runs.
using Selection = kestrel::column::ReboilerZukOptions;

using ConditionalSet = kestrel::ConditionalSet<Reboiler, Selection>;
constexpr ConditionalSet kConditionalSets[] = {
    {.set = &Reboiler::EQL_PFLASH2_SET1, .selected = &Selection::TwoPhase, .statement = 32},
    {.set = &Reboiler::EQL_PFLASH2EQ_SET1, .selected = &Selection::TwoPhaseEquilibrium, .statement = 33},
    {.set = &Reboiler::EQL_PFLASH2W_SET1, .selected = &Selection::FreeWater, .statement = 34},
    {.set = &Reboiler::EQL_PFLASH2WEQ_SET1, .selected = &Selection::FreeWaterEquilibrium, .statement = 35},
    {.set = &Reboiler::EQL_PVAPOUT_SET1, .selected = &Selection::VapourOutlet, .statement = 36},
    {.set = &Reboiler::EQL_PVAPOUT2_SET1, .selected = &Selection::VapourOutletMixed, .statement = 37},
    {.set = &Reboiler::EQL_PLIQOUT_SET1, .selected = &Selection::LiquidOutlet, .statement = 38},
    {.set = &Reboiler::EQL_PFLASH2AB_SET1, .selected = &Selection::FeedTwoPhase, .statement = 39},
    {.set = &Reboiler::EQL_PFLASH2WAB_SET1, .selected = &Selection::FeedFreeWater, .statement = 40},
    {.set = &Reboiler::EQL_PFLASH2ON_SET1, .selected = &Selection::FeedTwoPhase, .statement = 41},
    {.set = &Reboiler::EQL_PFLASH2WON_SET1, .selected = &Selection::FeedFreeWater, .statement = 42},
};
void InitialiseIndexSets(const Assignments& assign, Reboiler& r, int pass) {
    kestrel::InitialiseConditionalSets(assign, r, pass, kConditionalSets);
}

// ---- globals (1 to 31) ----

// ---- parameters and options (43 to 64) ----

void ParameterDefaults(const Assignments& assign, Reboiler& r) {
    assign(r.TIMESCALER, (*r.GLOBALTIMESCALER).Real(), 43);
    assign(r.DEL_VL1, (*r.DEL_VL).Real(), 44);
    assign(r.DEL_VL2, (*r.DEL_VL).Real(), 45);  // both liquids take the lower limit
    assign(r.MJ_TO_GJ, 0.001, 46);
    assign(r.NSTAGE, 3, 47);
    kestrel::column::RequireColumnStages(r.NSTAGE);
    assign(r.VALIDPHASES, "Vapor-Liquid", 48);
    assign(r.FEEDVALIDPHASES, "Vapor-Liquid", 49);
    assign(r.PUMPAB, EQL_SetValue(), 50);
    assign(r.HEATOPT, "Constant duty", 51);
    assign(r.LMTDFLOWDIR, "Countercurrent", 52);
    assign(r.ORIENTATION, "Vertical", 53);
    assign(r.H_TYPE, "Flat", 54);
    assign(r.LIQUIDHEAD.VALUE(), "No", 55);
    assign(r.ONEDUM, 1, 56);
    assign(r.NHYPASS, 0, 57);
    kestrel::column::RequireHydraulicsOption(r.NHYPASS);
    assign(r.HYPASS, kestrel::Range(1, r.NHYPASS.Integer()), 58);
    assign(r.EFFTYPE, "Vaporization", 59);
    assign(r.THERMALEFFTYPE, "None", 60);
    assign(r.COMPJOLVA, EQL_SetValue(), 61);
    assign(r.COMPSUB, EQL_SetValue(), 62);
    assign(r.EQHEATCAP, "No", 63);
    assign(r.ENVHTTRANS, "No", 64);
}

// ---- overflows, head, holdups, duty and medium, geometry (65 to 91) ----

void StageDefaults(const Assignments& assign, Reboiler& r) {
    // No draw starts overflowing.
    for (const char* d : Each(r.LIQDRAW)) assign(r.FL_OVER(d), 0.0, 65);
    for (const char* d : Each(r.VAPDRAW)) assign(r.FV_OVER(d), 0.0, 66);
    assign(r.WD_OVER, 0.0, 67);
    assign(r.BOTTOMS_LIQ_OVER, 0.0, 68);
    assign(r.E.SPEC(), Free, 69);
    assign(r.PHEAD, 0.0, 70);
    assign(r.PHEAD.LOWER(), 0, 71);
    assign(r.VESHEAD.SPEC(), Fixed, 72);
    assign(r.VESHEAD.VALUE(), 0, 73);
    for (const char* c : Each(*r.ComponentList())) assign(r.MC(c).SPEC(), Initial, 74);
    assign(r.V.SPEC(), Fixed, 75);
    assign(r.QR, 0.0, 76);
    assign(r.QR.SPEC(), Fixed, 77);  // the heating option may free it again (133 to 138)
    assign(r.QHT.LOWER(), -1e10, 78);
    assign(r.QHT.UPPER(), 1e10, 79);
    const struct {
        EQL_REALVARIABLE& variable;
        int statement;
    } fixedMedium[] = {{r.TMED, 80},   {r.UA, 81},          {r.TMED_IN, 82},  {r.HEATCP, 83},
                       {r.FL_MED, 84}, {r.LAMBDA_HEAT, 85}, {r.MASS_MED, 86}, {r.STAGEAREA, 87}};
    for (const auto& m : fixedMedium) assign(m.variable.SPEC(), Fixed, m.statement);
    assign(r.EFFO, 1.0, 88);
    assign(r.EFFO.SPEC(), Fixed, 89);
    assign(r.DIAM.SPEC(), Fixed, 90);
    assign(r.HT.SPEC(), Fixed, 91);
}

// ---- compositions and feeds (92 to 113) ----

void CompositionsAndFeeds(const Assignments& assign, Reboiler& r) {
    const struct {
        EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>& fractions;
        int statement;
    } moleFractions[] = {{r.Y, 92}, {r.Y_EQ, 93}, {r.X, 94}, {r.X_EQ, 95}, {r.X1, 96}, {r.X1_EQ, 97}, {r.X2, 98}, {r.X2_EQ, 99}};
    for (const auto& m : moleFractions) EqualFractions(assign, m.fractions, *r.ComponentList(), m.statement);
    assign(r.ABOVES, EQL_SetValue(r.FAB.ConnectionSet().Contents()), 100);
    EqualFeedFractions(assign, r.X_AB, *r.ComponentList(), r.ABOVES, 101);
    EqualFeedFractions(assign, r.X1_AB, *r.ComponentList(), r.ABOVES, 102);
    EqualFeedFractions(assign, r.X2_AB, *r.ComponentList(), r.ABOVES, 103);
    EqualFeedFractions(assign, r.Y_AB, *r.ComponentList(), r.ABOVES, 104);
    for (const char* j : Each(r.ABOVES)) assign(r.P_RATAB(j), 1.0, 105);
    for (const char* j : Each(r.ABOVES)) assign(r.P_RATAB(j).SPEC(), Fixed, 106);
    // The flowsheet says which side feeds are flashed ("ONS") and which join the vapour ("ONSVAP").
    assign(r.ONS_TOT, EQL_SetValue(r.FON.ConnectionSet().Contents()), 107);
    assign(r.ONS, EQL_SetValue(), 108);
    assign(r.ONSVAP, EQL_SetValue(), 109);
    EqualFeedFractions(assign, r.X_ON, *r.ComponentList(), r.ONS, 110);
    EqualFeedFractions(assign, r.Y_ON, *r.ComponentList(), r.ONS, 111);
    for (const char* j : Each(r.ONS)) assign(r.P_RATON(j), 1.0, 112);
    for (const char* j : Each(r.ONS)) assign(r.P_RATON(j).SPEC(), Fixed, 113);
}

// ---- hydraulics vapour, draws, efficiencies and equipment (114 to 129) ----

void DrawsEfficienciesAndEquipment(const Assignments& assign, Reboiler& r) {
    const Selection now = Selection::Of(r);
    if (now.Murphree() && now.flashedFeeds) assign(r.COMPJOLVA, EQL_SetValue(r.ComponentList()->Contents()), 114);
    for (const char* d : Each(r.LIQDRAW)) assign(r.FML(d), 1.0, 115);
    for (const char* d : Each(r.LIQDRAW)) assign(r.FML(d).SPEC(), Fixed, 116);
    kestrel::column::ThermalEfficiencyDefaults(
        assign, r, {.vapour = 117, .vapourSpec = 118, .liquid = 119, .liquidSpec = 120, .vapourBypass = 121, .liquidBypass = 122});
    kestrel::column::EquipmentDefaults(assign, kestrel::column::Equipment::Of(r),
                                       {.massSpec = 123,
                                        .mass = 124,
                                        .heatCapacitySpec = 125,
                                        .heatCapacity = 126,
                                        .loss = 127,
                                        .lossCoefficientSpec = 128,
                                        .lossCoefficient = 129});
}

// ---- the efficiency type (130 to 132) and the specified duty (133 to 138) ----

void EfficiencyType(const Assignments& assign, Reboiler& r) {
    // The Murphree efficiency applies to flashed or vapour side feeds; with none it falls back.
    const Selection now = Selection::Of(r);
    if (!now.MurphreeOfFeeds()) {
        assign(r.EFFTYPE, "Vaporization", 132);
        return;
    }
    if (now.thermal == ThermalEfficiency::None) return;
    // To the equilibrium flash, when it exists.
    kestrel::column::EquilibriumFlashEfficiency(assign, r, now.phases == Phases::VaporLiquid, {.twoPhase = 130, .freeWater = 131});
}

void SpecifiedDuty(const Assignments& assign, Reboiler& r) {
    switch (Selection::Of(r).heating) {
        case Heating::ConstantDuty: kestrel::column::ConstantDutySpec(assign, r, {.free = 133, .fixed = 134}); break;
        case Heating::ConstantTemperature: assign(r.QR.SPEC(), Free, 135); break;
        case Heating::LMTD: assign(r.QR.SPEC(), Free, 136); break;
        case Heating::Dynamic: assign(r.QR.SPEC(), Free, 137); break;
        case Heating::Condensing: assign(r.QR.SPEC(), Free, 138); break;
        case Heating::Adiabatic:
        case Heating::Evaporating:
        case Heating::Other: break;  // the duty keeps its specification of 77
    }
}

}  // namespace

int EQL_REBOILERZUK::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const Assignments assign(level, source);
    AssignGlobals(assign);
    // The index sets first from the options as they stand on entry, and again from the options as
    // the statements leave them.
    InitialiseIndexSets(assign, *this, 0);
    ParameterDefaults(assign, *this);
    StageDefaults(assign, *this);
    CompositionsAndFeeds(assign, *this);
    DrawsEfficienciesAndEquipment(assign, *this);
    SpecifiedDuty(assign, *this);
    InitialiseIndexSets(assign, *this, 1);
    // The efficiency goes to the flash that the second initialisation provides: an element addressed
    // before it may not exist yet, and its option would never be handed down.
    EfficiencyType(assign, *this);
    return status;
}
