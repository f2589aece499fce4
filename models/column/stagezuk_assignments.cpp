// The petroleum-column stage's assignment pass: the defaults of the flowsheet globals (1 to 31), the
// internal index sets (the four work vectors and the 14 conditional sub-models, 32 to 49),
// initialised from the options as they stand on entry and again after the statements, then the
// parameter and option defaults, the specifications, values and bounds of the stage's variables,
// the feeds, the top and bottom stage's inlets, the options handed down to the sub-models, the
// panels' start levels and the specification of the specified duty (50 to 220).
//
// Every statement carries its number; the numbers are written once, at the statement, in the order
// the pass makes them. Statements of one shape share a helper that takes their numbers; those the
// column stage makes too are the fragments of models/column/column_assignments.h.
#include "frame/model/assignment_helpers.h"
#include "frame/model/submodels.h"
#include "models/column/parts/column_assignments.h"
#include "models/column/parts/stage_numbers.h"
#include "models/column/stagezuk.h"
#include "models/column/stagezuk_options.h"
#include "models/common/phases.h"
#include "models/common/yes_no.h"

using namespace kestrel::expr;
using kestrel::Assignments;
using namespace kestrel::spec;
using kestrel::Phases;
using kestrel::RangeStatements;
using kestrel::YesNo;
using kestrel::column::StageZukHeating;
using kestrel::column::ThermalEfficiency;

namespace {

using Stage = EQL_STAGEZUK;

// The options that decide which sub-models exist, read as they stand when a statement runs.
using Selection = kestrel::column::StageZukOptions;

// ---- internal index sets (32 to 49) ----

using WorkVectorSet = kestrel::column::WorkVectorSet<Stage>;
constexpr WorkVectorSet kWorkVectorSets[] = {
    {.set = &Stage::EQL_INTV_SET1, .size = &Stage::NINT, .statement = 32},
    {.set = &Stage::EQL_REALV_SET1, .size = &Stage::NREAL, .statement = 33},
    {.set = &Stage::EQL_INTBV_SET1, .size = &Stage::NINTB, .statement = 34},
    {.set = &Stage::EQL_REALBV_SET1, .size = &Stage::NREALB, .statement = 35},
};

using ConditionalSet = kestrel::ConditionalSet<Stage, Selection>;
constexpr ConditionalSet kConditionalSets[] = {
    {.set = &Stage::EQL_PFLASH2_SET1, .selected = &Selection::TwoPhase, .statement = 36},
    {.set = &Stage::EQL_PFLASH2EQ_SET1, .selected = &Selection::TwoPhaseEquilibrium, .statement = 37},
    {.set = &Stage::EQL_PFLASH2W_SET1, .selected = &Selection::FreeWater, .statement = 38},
    {.set = &Stage::EQL_PFLASH2WEQ_SET1, .selected = &Selection::FreeWaterEquilibrium, .statement = 39},
    {.set = &Stage::EQL_PVAPOUT_SET1, .selected = &Selection::VapourOutlet, .statement = 40},
    {.set = &Stage::EQL_PVAPOUT2_SET1, .selected = &Selection::VapourOutletMixed, .statement = 41},
    {.set = &Stage::EQL_PLIQOUT_SET1, .selected = &Selection::LiquidOutlet, .statement = 42},
    {.set = &Stage::EQL_TRAY_FLOOD_SET1, .selected = &Selection::TrayFlooding, .statement = 43},
    {.set = &Stage::EQL_PACK_FLOOD_SET1, .selected = &Selection::PackFlooding, .statement = 44},
    {.set = &Stage::EQL_PVAPHYT_SET1, .selected = &Selection::HydraulicsVapour, .statement = 45},
    {.set = &Stage::EQL_PFLASH2AB_SET1, .selected = &Selection::FeedTwoPhase, .statement = 46},
    {.set = &Stage::EQL_PFLASH2WAB_SET1, .selected = &Selection::FeedFreeWater, .statement = 47},
    {.set = &Stage::EQL_PFLASH2ON_SET1, .selected = &Selection::FeedTwoPhase, .statement = 48},
    {.set = &Stage::EQL_PFLASH2WON_SET1, .selected = &Selection::FeedFreeWater, .statement = 49},
};

void InitialiseIndexSets(const Assignments& assign, Stage& s, int pass) {
    kestrel::column::InitialiseStageIndexSets(assign, s, pass, kWorkVectorSets, kConditionalSets);
}

// ---- globals (1 to 31) ----

// ---- parameters and options (50 to 72) ----

void ParameterDefaults(const Assignments& assign, Stage& s) {
    assign(s.TIMESCALER, (*s.GLOBALTIMESCALER).Real(), 50);
    assign(s.DEL_VL1, (*s.DEL_VL).Real(), 51);
    assign(s.DEL_VL2, (*s.DEL_VL).Real(), 52);  // both liquids take the lower limit
    assign(s.STAGENUMBER, 1, 53);
    assign(s.ICOL, 1, 54);
    assign(s.NSTAGE, 3, 55);
    kestrel::column::RequireStageInColumn(s.STAGENUMBER, s.NSTAGE);
    assign(s.VALIDPHASES, "Vapor-Liquid", 56);
    assign(s.FEEDVALIDPHASES, "Vapor-Liquid", 57);
    assign(s.HEATOPT, "Constant duty", 58);
    assign(s.LMTDFLOWDIR, "Countercurrent", 59);
    assign(s.ORIENTATION, "Vertical", 60);
    assign(s.H_TYPE, "Flat", 61);
    assign(s.LIQUIDHEAD.VALUE(), "No", 62);
    assign(s.ONEDUM, 1, 63);
    assign(s.NHYPASS, 0, 64);
    kestrel::column::RequireHydraulicsOption(s.NHYPASS);
    assign(s.HYPASS, kestrel::Range(1, s.NHYPASS.Integer()), 65);
    assign(s.EFFTYPE, "Vaporization", 66);
    assign(s.THERMALEFFTYPE, "None", 67);
    assign(s.COMPJOLVA, EQL_SetValue(), 68);
    assign(s.COMPSUB, EQL_SetValue(), 69);
    assign(s.EQHEATCAP, "No", 70);
    assign(s.ENVHTTRANS, "No", 71);
    assign(s.EVALUATEMASSFRACTIONS, "No", 72);
}

// ---- head, draws, temperatures, holdups, duty and medium, geometry (73 to 108) ----

void HeadDrawsAndTemperatures(const Assignments& assign, Stage& s) {
    assign(s.PHEAD, 0.0, 73);
    assign(s.PHEAD.LOWER(), 0, 74);
    assign(s.VESHEAD.SPEC(), Fixed, 75);
    assign(s.VESHEAD.VALUE(), 0, 76);
    assign(s.TOTALLIQDRAW, "No", 77);
    // No draw starts overflowing.
    for (const char* d : Each(s.LIQDRAW)) assign(s.FL_OVER(d), 0.0, 78);
    for (const char* d : Each(s.VAPDRAW)) assign(s.FV_OVER(d), 0.0, 79);
    assign(s.WD_OVER, 0.0, 80);
    TemperatureRange(assign, s, s.T, {.upper = 81, .lower = 82});
    TemperatureRange(assign, s, s.T_STAGE, {.upper = 83, .lower = 84});
    TemperatureRange(assign, s, s.T_EQ, {.upper = 85, .lower = 86});
    TemperatureRange(assign, s, s.TV_OUT, {.upper = 87, .lower = 88});
    TemperatureRange(assign, s, s.TL_OUT, {.upper = 89, .lower = 90});
}

void HoldupsMediumAndGeometry(const Assignments& assign, Stage& s) {
    for (const char* c : Each(*s.ComponentList())) assign(s.MC(c).SPEC(), Initial, 91);
    assign(s.V.SPEC(), Fixed, 92);
    assign(s.QR, 0.0, 93);
    assign(s.QR.SPEC(), Fixed, 94);  // the heating option may free it again (217 to 220)
    assign(s.TMED.SPEC(), Fixed, 95);
    TemperatureRange(assign, s, s.TMED, {.upper = 96, .lower = 97});
    assign(s.UA.SPEC(), Fixed, 98);
    assign(s.TMED_IN.SPEC(), Fixed, 99);
    TemperatureRange(assign, s, s.TMED_IN, {.upper = 100, .lower = 101});
    TemperatureRange(assign, s, s.TMED_OUT, {.upper = 102, .lower = 103});
    assign(s.HEATCP.SPEC(), Fixed, 104);
    assign(s.FL_MED.SPEC(), Fixed, 105);
    assign(s.STAGEAREA.SPEC(), Fixed, 106);
    assign(s.HOLE_AREA.SPEC(), Fixed, 107);
    assign(s.HOLE_DIA.SPEC(), Fixed, 108);
}

// ---- initial compositions and work vectors (141 to 156) ----

void InitialCompositions(const Assignments& assign, Stage& s) {
    EQL_STRINGSET& comps = *s.ComponentList();
    const struct {
        EQL_ARRAY_S<EQL_MOLEFRACTION, EQL_MOLEFRACTION>& fractions;
        int statement;
    } moleFractions[] = {{s.Y, 141}, {s.Y_EQ, 142}, {s.X, 143}, {s.X_EQ, 144}, {s.X1, 145}, {s.X1_EQ, 146}, {s.X2, 147}, {s.X2_EQ, 148}};
    for (const auto& m : moleFractions) EqualFractions(assign, m.fractions, comps, m.statement);
    const struct {
        EQL_ARRAY_S<EQL_MASSFRACTION, EQL_MASSFRACTION>& fractions;
        int statement;
    } massFractions[] = {{s.YM, 149}, {s.XM, 150}, {s.XM1, 151}, {s.XM2, 152}};
    for (const auto& m : massFractions) EqualFractions(assign, m.fractions, comps, m.statement);
    kestrel::column::FixWorkVectors(assign, s, {.intv = 153, .realv = 154, .intbv = 155, .realbv = 156});
}

// ---- feeds from above and side feeds (157 to 174) ----

// One side's per-feed arrays: the feeds from above or the flashed side feeds.
struct FeedSide {
    using Fractions = EQL_ARRAY_SS<EQL_MOLEFRACTION, EQL_MOLEFRACTION>;
    EQL_STRINGSET& feeds;
    Fractions& X;
    Fractions& X1;
    Fractions& X2;
    Fractions& Y;
    EQL_ARRAY_S<EQL_TEMPERATURE, EQL_TEMPERATURE>& T;
    EQL_ARRAY_S<EQL_POS_LARGE, EQL_POS_LARGE>& pressureRatio;
};
struct FeedStatements {
    int x, x1, x2, y;
    RangeStatements temperature;
    int ratio, ratioSpec;
};
void FeedDefaults(const Assignments& assign, Stage& s, const FeedSide& side, FeedStatements n) {
    EqualFeedFractions(assign, side.X, *s.ComponentList(), side.feeds, n.x);
    EqualFeedFractions(assign, side.X1, *s.ComponentList(), side.feeds, n.x1);
    EqualFeedFractions(assign, side.X2, *s.ComponentList(), side.feeds, n.x2);
    EqualFeedFractions(assign, side.Y, *s.ComponentList(), side.feeds, n.y);
    for (const char* j : Each(side.feeds)) assign(side.T(j).UPPER(), (*s.T_MAX).Real(), n.temperature.upper);
    for (const char* j : Each(side.feeds)) assign(side.T(j).LOWER(), (*s.T_MIN).Real(), n.temperature.lower);
    for (const char* j : Each(side.feeds)) assign(side.pressureRatio(j), 1.0, n.ratio);
    for (const char* j : Each(side.feeds)) assign(side.pressureRatio(j).SPEC(), Fixed, n.ratioSpec);
}

void Feeds(const Assignments& assign, Stage& s) {
    assign(s.ABOVES, EQL_SetValue(s.FAB.ConnectionSet().Contents()), 157);
    FeedDefaults(assign, s,
                 {.feeds = s.ABOVES, .X = s.X_AB, .X1 = s.X1_AB, .X2 = s.X2_AB, .Y = s.Y_AB, .T = s.T_ABC, .pressureRatio = s.P_RATAB},
                 {.x = 158, .x1 = 159, .x2 = 160, .y = 161, .temperature = {.upper = 162, .lower = 163}, .ratio = 164, .ratioSpec = 165});
    // The flowsheet says which side feeds are flashed ("ONS") and which join the vapour ("ONSVAP").
    assign(s.ONS_TOT, EQL_SetValue(s.FON.ConnectionSet().Contents()), 166);
    FeedDefaults(assign, s,
                 {.feeds = s.ONS, .X = s.X_ON, .X1 = s.X1_ON, .X2 = s.X2_ON, .Y = s.Y_ON, .T = s.T_ONC, .pressureRatio = s.P_RATON},
                 {.x = 167, .x1 = 168, .x2 = 169, .y = 170, .temperature = {.upper = 171, .lower = 172}, .ratio = 173, .ratioSpec = 174});
}

// ---- hydraulics vapour, draws, efficiencies and equipment (175 to 193) ----

void HydraulicsVapourDrawsAndEfficiencies(const Assignments& assign, Stage& s) {
    EQL_STRINGSET& comps = *s.ComponentList();
    // The hydraulics see the vapour over the whole list when the rating routine, the Murphree
    // efficiency or a flooding calculation needs it.
    if (Selection::Of(s).HydraulicsVapour()) assign(s.COMPJOLVA, EQL_SetValue(comps.Contents()), 175);
    for (const char* c : Each(s.COMPJOLVA)) assign(s.Y_HYT(c), 1.0 / Size((*s.ComponentList()).Contents()), 176);
    TemperatureRange(assign, s, s.TV_HYT, {.upper = 177, .lower = 178});
    for (const char* d : Each(s.LIQDRAW)) assign(s.FML(d), 1.0, 179);
    for (const char* d : Each(s.LIQDRAW)) assign(s.FML(d).SPEC(), Fixed, 180);
    kestrel::column::ThermalEfficiencyDefaults(
        assign, s, {.vapour = 181, .vapourSpec = 182, .liquid = 183, .liquidSpec = 184, .vapourBypass = 185, .liquidBypass = 186});
    kestrel::column::EquipmentDefaults(assign, kestrel::column::Equipment::Of(s),
                                       {.massSpec = 187,
                                        .mass = 188,
                                        .heatCapacitySpec = 189,
                                        .heatCapacity = 190,
                                        .loss = 191,
                                        .lossCoefficientSpec = 192,
                                        .lossCoefficient = 193});
}

// ---- the top and the bottom stage of the section (194 to 211) ----

// A port's inlet state fixed: its composition, pressure, temperature and molar enthalpy.
struct InletStatements {
    int composition, pressure, temperature, enthalpy;
};
void FixInletState(const Assignments& assign, Stage& s, EQL_MATERIALPORT& port, InletStatements n) {
    for (const char* c : Each(*s.ComponentList())) assign(port.Z(c).SPEC(), Fixed, n.composition);
    assign(port.P.SPEC(), Fixed, n.pressure);
    assign(port.T.SPEC(), Fixed, n.temperature);
    assign(port.H.SPEC(), Fixed, n.enthalpy);
}

void SectionEnds(const Assignments& assign, Stage& s) {
    // The top stage: nothing enters as liquid, nothing leaves as vapour.
    if (s.STAGENUMBER.Integer() == 1) {
        assign(s.IN_LIQ.FRAC, 1.0, 194);
        assign(s.IN_LIQ.FRAC.SPEC(), Fixed, 195);
        assign(s.IN_LIQ.F, 0.0, 196);
        assign(s.IN_LIQ.F.SPEC(), Fixed, 197);
        FixInletState(assign, s, s.IN_LIQ, {.composition = 198, .pressure = 199, .temperature = 200, .enthalpy = 201});
        assign(s.OUT_VAP.F, 0, 202);
        assign(s.OUT_VAP.F.SPEC(), Fixed, 203);
    }
    // The bottom stage: no vapour enters.
    if (s.STAGENUMBER.Integer() == s.NSTAGE.Integer()) {
        assign(s.IN_VAP.FRAC, 1.0, 204);
        assign(s.IN_VAP.FRAC.SPEC(), Fixed, 205);
        FixInletState(assign, s, s.IN_VAP, {.composition = 206, .pressure = 207, .temperature = 208, .enthalpy = 209});
        assign(s.IN_VAP.F, 0.0, 210);
        assign(s.IN_VAP.F.SPEC(), Fixed, 211);
    }
}

// ---- sub-model options (212 to 215), panel start levels (216), the specified duty (217 to 220) ----

void SubModelOptions(const Assignments& assign, Stage& s) {
    const Selection now = Selection::Of(s);
    // The Murphree efficiency to the equilibrium flash of a stage with a thermal efficiency.
    if (now.Murphree() && now.thermal != ThermalEfficiency::None)
        kestrel::column::EquilibriumFlashEfficiency(assign, s, now.phases == Phases::VaporLiquid, {.twoPhase = 212, .freeWater = 213});
    kestrel::column::FloodingMethods(assign, kestrel::column::Flooding::Of(s), {.tray = now.TrayFlooding(), .packing = now.PackFlooding()},
                                     {.tray = 214, .packing = 215});
}

void PanelLevels(const Assignments& assign, Stage& s) {
    // The rating routine with one to four passes on a stage above the last, whose liquid is not all
    // drawn, starts its panels at their levels.
    const Selection now = Selection::Of(s);
    if (now.inner && now.totalLiquidDraw == YesNo::No && now.hydraulics != 0 && now.hydraulics < 5)
        for (int i : Each(s.HYPASS)) assign(s.LEVELPM0(i), s.LEVELPM(i).Real(), 216);
}

void SpecifiedDuty(const Assignments& assign, Stage& s) {
    switch (Selection::Of(s).heating) {
        case StageZukHeating::ConstantDuty: kestrel::column::ConstantDutySpec(assign, s, {.free = 217, .fixed = 218}); break;
        case StageZukHeating::ConstantTemperature: assign(s.QR.SPEC(), Free, 219); break;
        case StageZukHeating::LMTD: assign(s.QR.SPEC(), Free, 220); break;
        case StageZukHeating::Other: break;  // the duty keeps its specification of 94
    }
}

}  // namespace

int EQL_STAGEZUK::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const Assignments assign(level, source);
    AssignGlobals(assign);
    // The index sets first from the options as they stand on entry, and again from the options as
    // the statements leave them.
    InitialiseIndexSets(assign, *this, 0);
    ParameterDefaults(assign, *this);
    HeadDrawsAndTemperatures(assign, *this);
    HoldupsMediumAndGeometry(assign, *this);
    kestrel::column::HydraulicsDefaults(assign, kestrel::column::Hydraulics::Of(*this),
                                        {.weepingRatioUnbounded = 109,
                                         .weepingRatio = 110,
                                         .weepOnset = 111,
                                         .weepOnsetSpec = 112,
                                         .weepRateSpec = 113,
                                         .normalFlow = 114,
                                         .normalFlowSpec = 115,
                                         .weirHeight = 116,
                                         .weirHeightSpec = 117,
                                         .weirLengthSpec = 118,
                                         .flooding = 119,
                                         .downcomerAreaSpec = 120,
                                         .packingConstantSpec = 121,
                                         .packingFactorSpec = 122,
                                         .foaming = 123,
                                         .foamingSpec = 124,
                                         .panelWeirHeight = 125,
                                         .panelWeirHeightSpec = 126,
                                         .panelActiveShareSpec = 127,
                                         .panelWeirLengthSpec = 128,
                                         .panelDowncomerAreaSpec = 129,
                                         .efficiency = 130,
                                         .efficiencySpec = 131,
                                         .panelStartLevel = 132,
                                         .panelStartLevelSpec = 133,
                                         .diameterSpec = 134,
                                         .spacingSpec = 135,
                                         .orificeSpec = 136,
                                         .reverseOrifice = 137,
                                         .reverseOrificeSpec = 138,
                                         .headSwitch = 139,
                                         .headSwitchSpec = 140});
    InitialCompositions(assign, *this);
    Feeds(assign, *this);
    HydraulicsVapourDrawsAndEfficiencies(assign, *this);
    SectionEnds(assign, *this);
    PanelLevels(assign, *this);
    SpecifiedDuty(assign, *this);
    InitialiseIndexSets(assign, *this, 1);
    // The options handed to the sub-models go to the elements of the sets as the statements leave
    // them, as in the column stage: an element addressed before the second initialisation may not
    // exist yet, and its option would never be handed down.
    SubModelOptions(assign, *this);
    return status;
}
