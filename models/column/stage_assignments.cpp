// The column stage's assignment pass: the defaults of the flowsheet globals, the internal index sets
// (the four work vectors and the 24 conditional sub-models), initialised once before the statements
// and once after them, then the parameter and option defaults, the specifications, values and bounds
// of the stage's variables, the feeds, subcooling and electrolytes, the external condenser, reverse
// flow and the heating option, and the options handed down to the sub-models that exist.
//
// Every statement carries its number; the numbers are written once, at the statement, in the order
// the pass makes them. Statements of one shape share a helper that takes their numbers.
#include "models/column/stage_options.h"

#include <string>

#include "frame/model/assignment_helpers.h"
#include "models/column/parts/column_assignments.h"
#include "models/column/parts/stage_numbers.h"
#include "models/common/chemistry.h"
#include "models/common/phases.h"
#include "models/common/yes_no.h"

using namespace kestrel::expr;
using kestrel::Assignments;
using namespace kestrel::spec;
using kestrel::Phases;
using kestrel::RangeStatements;
using kestrel::YesNo;
using kestrel::column::EachSelected;

namespace {

using Stage = EQL_STAGE;

using Selection = kestrel::column::StageSelection;
using kestrel::column::Reaction;
using kestrel::column::Subcooling;
using Heating = kestrel::column::StageHeating;

// ---- internal index sets (36 to 63) ----

using WorkVectorSet = kestrel::column::WorkVectorSet<Stage>;
constexpr WorkVectorSet kWorkVectorSets[] = {
    {.set = &Stage::EQL_INTV_SET1, .size = &Stage::NINT, .statement = 36},
    {.set = &Stage::EQL_REALV_SET1, .size = &Stage::NREAL, .statement = 37},
    {.set = &Stage::EQL_INTBV_SET1, .size = &Stage::NINTB, .statement = 38},
    {.set = &Stage::EQL_REALBV_SET1, .size = &Stage::NREALB, .statement = 39},
};

using ConditionalSet = kestrel::ConditionalSet<Stage, Selection>;
constexpr ConditionalSet kConditionalSets[] = {
    {.set = &Stage::EQL_PFLASH2_SET1, .selected = &Selection::TwoPhaseOrdinary, .statement = 40},
    {.set = &Stage::EQL_PEFLASH2_SET1, .selected = &Selection::TwoPhaseElectrolyte, .statement = 41},
    {.set = &Stage::EQL_PFLASH3_SET1, .selected = &Selection::ThreePhase, .statement = 42},
    {.set = &Stage::EQL_PFLASH2W_SET1, .selected = &Selection::FreeWater, .statement = 43},
    {.set = &Stage::EQL_PLIQSUB_SET1, .selected = &Selection::SubcooledOrdinary, .statement = 44},
    {.set = &Stage::EQL_PELIQSUB_SET1, .selected = &Selection::SubcooledElectrolyte, .statement = 45},
    {.set = &Stage::EQL_PLLESUB_SET1, .selected = &Selection::SubcooledThreePhase, .statement = 46},
    {.set = &Stage::EQL_PLWESUB_SET1, .selected = &Selection::SubcooledFreeWater, .statement = 47},
    {.set = &Stage::EQL_PLLEDEC_SET1, .selected = &Selection::DecanterThreePhase, .statement = 48},
    {.set = &Stage::EQL_PLWEDEC_SET1, .selected = &Selection::DecanterFreeWater, .statement = 49},
    {.set = &Stage::EQL_TRAY_FLOOD_SET1, .selected = &Selection::TrayFlooding, .statement = 50},
    {.set = &Stage::EQL_PACK_FLOOD_SET1, .selected = &Selection::PackFlooding, .statement = 51},
    {.set = &Stage::EQL_PVAPHYT_SET1, .selected = &Selection::HydraulicsVapour, .statement = 52},
    {.set = &Stage::EQL_POW_SET1, .selected = &Selection::PowerLaw, .statement = 53},
    {.set = &Stage::EQL_USR_SET1, .selected = &Selection::UserReaction, .statement = 54},
    {.set = &Stage::EQL_PFLASH2AB_SET1, .selected = &Selection::TwoPhaseOrdinary, .statement = 55},
    {.set = &Stage::EQL_PEFLASH2AB_SET1, .selected = &Selection::TwoPhaseElectrolyte, .statement = 56},
    {.set = &Stage::EQL_PFLASH3AB_SET1, .selected = &Selection::ThreePhase, .statement = 57},
    {.set = &Stage::EQL_PFLASH2WAB_SET1, .selected = &Selection::FreeWater, .statement = 58},
    {.set = &Stage::EQL_PVAPOUT_SET1, .selected = &Selection::VapourOutletMixed, .statement = 59},
    {.set = &Stage::EQL_PFLASH2ON_SET1, .selected = &Selection::TwoPhaseOrdinary, .statement = 60},
    {.set = &Stage::EQL_PEFLASH2ON_SET1, .selected = &Selection::TwoPhaseElectrolyte, .statement = 61},
    {.set = &Stage::EQL_PFLASH3ON_SET1, .selected = &Selection::ThreePhase, .statement = 62},
    {.set = &Stage::EQL_PFLASH2WON_SET1, .selected = &Selection::FreeWater, .statement = 63},
};

void InitialiseIndexSets(const Assignments& assign, Stage& s, int pass) {
    kestrel::column::InitialiseStageIndexSets(assign, s, pass, kWorkVectorSets, kConditionalSets);
}

// ---- frame and defaults (1 to 35, 64 to 101) ----

void ParameterDefaults(const Assignments& assign, Stage& s) {
    EQL_STRINGSET& comps = *s.ComponentList();
    assign(s.TIMESCALER, (*s.GLOBALTIMESCALER).Real(), 64);
    assign(s.BLOCKVERSION, "11.1", 65);
    // The later of the two versions, each read as the integer its text starts with.
    assign(s.LATESTVERSION, Max(IntegerOf((*s.KSVERSION).String()), IntegerOf(s.BLOCKVERSION.String())), 66);
    assign(s.MJ_TO_GJ, 0.001, 67);
    assign(s.STAGENUMBER, 1, 68);
    assign(s.NSTAGE, 3, 69);
    kestrel::column::RequireStageInColumn(s.STAGENUMBER, s.NSTAGE);
    assign(s.VALIDPHASES, "Vapor-Liquid", 70);
    assign(s.STAGETYPE, 0, 71);
    assign(s.PUMPAB, EQL_SetValue(), 72);
    assign(s.SCOPT, "None", 73);
    assign(s.DECONE, 0, 74);
    assign(s.RTYPE, "POWERLAW", 75);
    assign(s.HEATOPT, "Constant duty", 76);
    assign(s.LMTDFLOWDIR, "Countercurrent", 77);
    assign(s.ORIENTATION, "Vertical", 78);
    assign(s.H_TYPE, "Flat", 79);
    assign(s.LIQUIDHEAD.VALUE(), "No", 80);
    assign(s.NR, 0, 81);
    assign(s.REACTIONS, kestrel::Range(1, kestrel::CountWithin(s.NR, "the number of reactions")), 82);
    assign(s.MODTYPE.VALUE(), "QEVTORN", 83);
    assign(s.NHYPASS, 0, 84);
    kestrel::column::RequireHydraulicsOption(s.NHYPASS);
    assign(s.HYPASS, kestrel::Range(1, s.NHYPASS.Integer()), 85);
    assign(s.EFFTYPE, "Vaporization", 86);
    assign(s.DEL_VL1, (*s.DEL_VL).Real(), 87);
    assign(s.DEL_VL2, (*s.DEL_VL).Real(), 88);  // both liquids take the lower limit
    assign(s.COMP3PHASE, EQL_SetValue(), 89);
    assign(s.COMPJOLVA, EQL_SetValue(), 90);
    assign(s.COMPSUB, EQL_SetValue(), 91);
    assign(s.EQHEATCAP, "No", 92);
    assign(s.ENVHTTRANS, "No", 93);
    assign(s.REVERSEFLOW, false, 94);
    assign(s.EVALUATEMASSFRACTIONS, "No", 95);
    // Two liquid phases carry compositions over the whole list, and so do subcooled ones.
    const Phases phases = kestrel::ChoosePhases(s.VALIDPHASES);
    const bool twoLiquids = phases == Phases::VaporLiquidLiquid || phases == Phases::VaporLiquidFreeWater;
    if (twoLiquids) assign(s.COMP3PHASE, EQL_SetValue(comps.Contents()), 96);
    if (kestrel::Choose(s.SCOPT, EQL_SCOPTTYPE_STAGE::kTexts, Subcooling::Other) != Subcooling::None && twoLiquids)
        assign(s.COMPSUB, EQL_SetValue(comps.Contents()), 97);
    assign(s.LIQDRAWS, EQL_SetValue(s.LIQDRAW.ConnectionSet().Contents()), 98);
    assign(s.VAPDRAWS, EQL_SetValue(s.VAPDRAW.ConnectionSet().Contents()), 99);
    assign(s.LIQ1DRAWS, EQL_SetValue(s.LIQ1DRAW.ConnectionSet().Contents()), 100);
    assign(s.LIQ2DRAWS, EQL_SetValue(s.LIQ2DRAW.ConnectionSet().Contents()), 101);
}

// ---- specifications, values and bounds (102 to 185) ----

void DrawsAndState(const Assignments& assign, Stage& s) {
    // No draw starts overflowing.
    const struct {
        EQL_ARRAY_S<EQL_FLOW_MOL, EQL_FLOW_MOL>& overflow;
        EQL_STRINGSET& draws;
        int statement;
    } overflows[] = {
        {s.FL_OVER, s.LIQDRAWS, 102}, {s.FV_OVER, s.VAPDRAWS, 103}, {s.FL1_OVER, s.LIQ1DRAWS, 104}, {s.FL2_OVER, s.LIQ2DRAWS, 105}};
    for (const auto& o : overflows)
        for (const char* j : Each(o.draws)) assign(o.overflow(j), 0.0, o.statement);
    TemperatureRange(assign, s, s.T, {.upper = 106, .lower = 107});
    assign(s.PHEAD, 0.0, 108);
    assign(s.PHEAD.LOWER(), 0, 109);
    assign(s.VESHEAD.SPEC(), Fixed, 110);
    assign(s.VESHEAD.VALUE(), 0, 111);
    assign(s.V_, s.V.Real(), 112);
}

void DutyAndMedium(const Assignments& assign, Stage& s) {
    assign(s.QR, 0.0, 113);
    assign(s.QR.SPEC(), Fixed, 114);  // the heating option may free it again (286 to 293)
    assign(s.QHT.LOWER(), -1e10, 115);
    assign(s.QHT.UPPER(), 1e10, 116);
    assign(s.TMED.SPEC(), Fixed, 117);
    TemperatureRange(assign, s, s.TMED, {.upper = 118, .lower = 119});
    assign(s.UA.SPEC(), Fixed, 120);
    assign(s.TMED_IN.SPEC(), Fixed, 121);
    TemperatureRange(assign, s, s.TMED_IN, {.upper = 122, .lower = 123});
    TemperatureRange(assign, s, s.TMED_OUT, {.upper = 124, .lower = 125});
    assign(s.HEATCP.SPEC(), Fixed, 126);
    assign(s.FL_MED.SPEC(), Fixed, 127);
    assign(s.MASS_MED.SPEC(), Fixed, 128);
    assign(s.LAMBDA_HEAT.SPEC(), Fixed, 129);
}

void Hydraulics(const Assignments& assign, Stage& s) {
    assign(s.STAGEAREA.SPEC(), Fixed, 130);
    assign(s.HOLE_AREA.SPEC(), Fixed, 131);
    assign(s.HOLE_DIA.SPEC(), Fixed, 132);
    kestrel::column::HydraulicsDefaults(assign, kestrel::column::Hydraulics::Of(s),
                                        {.weepingRatioUnbounded = 133,
                                         .weepingRatio = 134,
                                         .weepOnset = 135,
                                         .weepOnsetSpec = 136,
                                         .weepRateSpec = 137,
                                         .normalFlow = 138,
                                         .normalFlowSpec = 139,
                                         .weirHeight = 140,
                                         .weirHeightSpec = 141,
                                         .weirLengthSpec = 142,
                                         .flooding = 143,
                                         .downcomerAreaSpec = 144,
                                         .packingConstantSpec = 145,
                                         .packingFactorSpec = 146,
                                         .foaming = 147,
                                         .foamingSpec = 148,
                                         .panelWeirHeight = 149,
                                         .panelWeirHeightSpec = 150,
                                         .panelActiveShareSpec = 151,
                                         .panelWeirLengthSpec = 152,
                                         .panelDowncomerAreaSpec = 153,
                                         .efficiency = 154,
                                         .efficiencySpec = 155,
                                         .panelStartLevel = 156,
                                         .panelStartLevelSpec = 157,
                                         .diameterSpec = 158,
                                         .spacingSpec = 159,
                                         .orificeSpec = 160,
                                         .reverseOrifice = 161,
                                         .reverseOrificeSpec = 162,
                                         .headSwitch = 163,
                                         .headSwitchSpec = 164});
}

void InitialCompositions(const Assignments& assign, Stage& s) {
    EQL_STRINGSET& comps = *s.ComponentList();
    EqualFractions(assign, s.Y, comps, 165);
    EqualFractions(assign, s.X, comps, 166);
    EqualFractions(assign, s.YM, comps, 167);
    EqualFractions(assign, s.XM, comps, 168);
    EqualFractions(assign, s.Z, comps, 169);
    EqualFractions(assign, s.X1, s.COMP3PHASE, 170);
    EqualFractions(assign, s.XM1, s.COMP3PHASE, 171);
    EqualFractions(assign, s.X2, s.COMP3PHASE, 172);
    EqualFractions(assign, s.XM2, s.COMP3PHASE, 173);
}

void ReactionsAndWorkVectors(const Assignments& assign, Stage& s) {
    EQL_STRINGSET& comps = *s.ComponentList();
    for (int r : Each(s.REACTIONS)) assign(s.RPHASE(r), "L", 174);
    for (const char* i : Each(comps))
        for (int r : Each(s.REACTIONS)) assign(s.COEF(i, r).SPEC(), Fixed, 175);
    assign(s.RESTIMEL.SPEC(), Fixed, 176);
    assign(s.RESTIMEV.SPEC(), Fixed, 177);
    kestrel::column::FixWorkVectors(assign, s, {.intv = 178, .realv = 179, .intbv = 180, .realbv = 181});
    // The work sizes the user kinetics routines receive beside the work vectors.
    kestrel::IntegerWithin(s.NINTW, 0, kestrel::kNoUpperBound, "the size of the user kinetics routine's integer work vector, 0 or more");
    kestrel::IntegerWithin(s.NREALW, 0, kestrel::kNoUpperBound, "the size of the user kinetics routine's real work vector, 0 or more");
}

// Exactly one of a reactive holdup and its holdup ratio is fixed.
struct HoldupRatioStatements {
    int freed;  // the holdup is fixed: the ratio is free
    int fixed;  // otherwise the ratio is fixed
};
void HoldupRatio(const Assignments& assign, EQL_Variable& holdup, EQL_Variable& ratio, HoldupRatioStatements statements) {
    if (holdup.CurrSpec() == Fixed)
        assign(ratio.SPEC(), Free, statements.freed);
    else
        assign(ratio.SPEC(), Fixed, statements.fixed);
}

void ReactiveHoldups(const Assignments& assign, Stage& s) {
    HoldupRatio(assign, s.MLR, s.LHOLD_RAT, {.freed = 182, .fixed = 183});
    HoldupRatio(assign, s.MVR, s.VHOLD_RAT, {.freed = 184, .fixed = 185});
}

// ---- feeds, subcooling and electrolytes (186 to 245) ----

// One side's per-feed arrays: the feeds above the stage or those on it.
struct FeedSide {
    using Fractions = EQL_ARRAY_SS<EQL_MOLEFRACTION, EQL_MOLEFRACTION>;
    EQL_STRINGSET& feeds;
    Fractions& X;
    Fractions& Y;
    EQL_ARRAY_S<EQL_TEMPERATURE, EQL_TEMPERATURE>& T;
    EQL_ARRAY_S<EQL_POS_LARGE, EQL_POS_LARGE>& pressureRatio;
    Fractions& X1;
    Fractions& X2;
    Fractions& ZT;
};
struct FeedStatements {
    int x, y;
    RangeStatements temperature;
    int ratio, ratioSpec;
    int x1, x2, zt;
};
void FeedDefaults(const Assignments& assign, Stage& s, const FeedSide& side, FeedStatements n) {
    EQL_STRINGSET& comps = *s.ComponentList();
    EqualFeedFractions(assign, side.X, comps, side.feeds, n.x);
    EqualFeedFractions(assign, side.Y, comps, side.feeds, n.y);
    for (const char* j : Each(side.feeds)) assign(side.T(j).UPPER(), (*s.T_MAX).Real(), n.temperature.upper);
    for (const char* j : Each(side.feeds)) assign(side.T(j).LOWER(), (*s.T_MIN).Real(), n.temperature.lower);
    for (const char* j : Each(side.feeds)) assign(side.pressureRatio(j), 1.0, n.ratio);
    for (const char* j : Each(side.feeds)) assign(side.pressureRatio(j).SPEC(), Fixed, n.ratioSpec);
    EqualFeedFractions(assign, side.X1, comps, side.feeds, n.x1);
    EqualFeedFractions(assign, side.X2, comps, side.feeds, n.x2);
    EqualFeedFractions(assign, side.ZT, comps, side.feeds, n.zt);
}

void Feeds(const Assignments& assign, Stage& s) {
    assign(s.ABOVES, EQL_SetValue(s.FAB.ConnectionSet().Contents()), 186);
    FeedDefaults(
        assign, s,
        {.feeds = s.ABOVES,
         .X = s.X_AB,
         .Y = s.Y_AB,
         .T = s.T_ABC,
         .pressureRatio = s.P_RATAB,
         .X1 = s.X1_AB,
         .X2 = s.X2_AB,
         .ZT = s.ZT_AB},
        {.x = 187, .y = 188, .temperature = {.upper = 189, .lower = 190}, .ratio = 191, .ratioSpec = 192, .x1 = 193, .x2 = 194, .zt = 195});
    assign(s.NONS, Size(s.ONS.Contents()), 196);
    kestrel::IntegerEquals(s.NONS, Size(s.ONS.Contents()), "the number of feeds on the stage (ONS), by which their plain mean is taken");
    FeedDefaults(
        assign, s,
        {.feeds = s.ONS, .X = s.X_ON, .Y = s.Y_ON, .T = s.T_ONC, .pressureRatio = s.P_RATON, .X1 = s.X1_ON, .X2 = s.X2_ON, .ZT = s.ZT_ON},
        {.x = 197, .y = 198, .temperature = {.upper = 199, .lower = 200}, .ratio = 201, .ratioSpec = 202, .x1 = 203, .x2 = 204, .zt = 205});
}

void HydraulicsVapourAndSubcooling(const Assignments& assign, Stage& s) {
    EQL_STRINGSET& comps = *s.ComponentList();
    // The hydraulics see the vapour over the whole list when a rating procedure, the Murphree
    // efficiency or flooding of a plain stage needs it, and feeds enter on the stage.
    const Selection now = Selection::Of(s);
    if ((now.Rating() || now.Murphree() || now.FloodingOnPlainStage()) && now.feedsOn)
        assign(s.COMPJOLVA, EQL_SetValue(comps.Contents()), 206);
    for (const char* c : Each(s.COMPJOLVA)) assign(s.Y_HYT(c), 1.0 / Size(comps.Contents()), 207);
    TemperatureRange(assign, s, s.TV_HYT, {.upper = 208, .lower = 209});
    assign(s.DELTA_T_SUB.SPEC(), Fixed, 210);
    TemperatureRange(assign, s, s.TL_SUB, {.upper = 211, .lower = 212});
    EqualFractions(assign, s.X1S, s.COMPSUB, 213);
    EqualFractions(assign, s.X2S, s.COMPSUB, 214);
    EqualFractions(assign, s.X_SUB, comps, 215);
}

void DistillateDecanterEquipment(const Assignments& assign, Stage& s) {
    EQL_STRINGSET& comps = *s.ComponentList();
    assign(s.FL1DIST_DRWR, 0.0, 216);
    assign(s.FL2DIST_DRWR, 0.0, 217);
    assign(s.FML1DIST_DRWR, 0.0, 218);
    assign(s.FML1DIST_DRWR.SPEC(), Fixed, 219);
    assign(s.FML2DIST_DRWR, 0.0, 220);
    assign(s.FML2DIST_DRWR.SPEC(), Fixed, 221);
    for (const char* j : Each(s.LIQDRAWS)) assign(s.FML(j), 1.0, 222);
    for (const char* j : Each(s.LIQDRAWS)) assign(s.FML(j).SPEC(), Fixed, 223);
    EqualFractions(assign, s.X1D, comps, 224);
    EqualFractions(assign, s.X2D, comps, 225);
    kestrel::column::EquipmentDefaults(assign, kestrel::column::Equipment::Of(s),
                                       {.massSpec = 226,
                                        .mass = 227,
                                        .heatCapacitySpec = 228,
                                        .heatCapacity = 229,
                                        .loss = 230,
                                        .lossCoefficientSpec = 231,
                                        .lossCoefficient = 232});
}

// The stage works in true components when its list selects the true-component approach and names
// a chemistry ("<none>" names none), and it has two phases.
bool OnTrueComponents(Stage& s) {
    return kestrel::NamesTrueComponentChemistry(s.SSIMAPP, s.GLOBALCHEM) && kestrel::ChoosePhases(s.VALIDPHASES) == Phases::VaporLiquid;
}

void Electrolytes(const Assignments& assign, Stage& s) {
    EQL_COMPONENTLISTNAME& comps = *s.ComponentList();
    EQL_ComponentListOptionArray options(comps);
    assign(s.TRUECOMPS, "No", 233);
    for (const char* i : Each(comps)) assign(s.RATEELEC(i), 0.0, 234);
    assign(s.GLOBALCHEM, options("CHEMISTRY").v(), 235);
    for (const char* i : Each(comps)) assign(s.MCP(i).SPEC(), Initial, 236);
    assign(s.SIMAPP, options("TRUE-COMP").v(), 237);
    for (const char* g : Each(s.GLOBALCHEM)) assign(s.CHEMID, (std::string("Chemistry.") + g).c_str(), 238);
    assign(s.CHEMISTRYNAME, s.CHEMID.String(), 239);
    for (const char* a : Each(s.SIMAPP)) assign(s.SSIMAPP, a, 240);
    if (OnTrueComponents(s))
        assign(s.TRUECOMPS, "Yes", 241);
    else
        assign(s.TRUECOMPS, "No", 242);
    // On true components the component holdups follow from the chemistry and the temperature starts
    // from its value; otherwise the holdups start from theirs.
    if (kestrel::ChooseYesNo(s.TRUECOMPS) == YesNo::No) {
        for (const char* i : Each(comps)) assign(s.MC(i).SPEC(), Initial, 243);
    } else {
        for (const char* i : Each(comps)) assign(s.MC(i).SPEC(), Free, 244);
        assign(s.T.SPEC(), Initial, 245);
    }
}

// ---- external condenser, reverse flow and heating (246 to 273, 286 to 293) ----

void ExternalCondenser(const Assignments& assign, Stage& s) {
    EQL_STRINGSET& comps = *s.ComponentList();
    assign(s.ISEXTERNAL, false, 246);
    assign(s.DISTL_NAME, "distl", 247);
    assign(s.REFLUX_NAME, "reflux", 248);
    if (!s.ISEXTERNAL.Logical()) return;
    // The external condenser of a column: nothing enters as liquid and nothing leaves as vapour;
    // the draws go to the distillate ports that are connected.
    assign(s.BLOCKID, "", 249);
    assign(s.BLOCKVERSION, "", 250);
    assign(s.LIQUIDHEAD, (*s.GLOBALLIQHEAD).String(), 251);
    assign(s.LIQIN.FRAC, 1.0, 252);
    assign(s.LIQIN.FRAC.SPEC(), Fixed, 253);
    assign(s.LIQIN.F, 0.0, 254);
    assign(s.LIQIN.F.SPEC(), Fixed, 255);
    for (const char* i : Each(comps)) assign(s.LIQIN.Z(i).SPEC(), Fixed, 256);
    assign(s.LIQIN.P.SPEC(), Fixed, 257);
    assign(s.LIQIN.T.SPEC(), Fixed, 258);
    assign(s.LIQIN.H.SPEC(), Fixed, 259);
    for (const char* i : Each(comps)) assign(s.VAPOUT.Z(i).SPEC(), Fixed, 260);
    for (const char* i : Each(comps)) assign(s.VAPOUT.ZR(i).SPEC(), Fixed, 261);
    assign(s.VAPOUT.T.SPEC(), Fixed, 262);
    assign(s.VAPOUT.H.SPEC(), Fixed, 263);
    assign(s.VAPOUT.HR.SPEC(), Fixed, 264);
    assign(s.STAGETYPE, 1, 265);
    assign(s.VAPOUT.F, 0.0, 266);
    assign(s.VAPOUT.F.SPEC(), Fixed, 267);
    if (s.OUT_VD.ISCONNECTED.Logical()) s.Connection(assign.Source(), assign.Level(), 268, *_eqxexpEmptyContainer, s.VAPDRAW, s.OUT_VD);
    if (s.OUT_LD.ISCONNECTED.Logical()) {
        s.Connection(assign.Source(), assign.Level(), 269, *_eqxexpEmptyContainer, s.LIQDRAW, s.OUT_LD);
        assign(s.DISTL_NAME, "Out_LD", 270);
    }
}

void ReverseFlow(const Assignments& assign, Stage& s) {
    // A column without reverse flow: the vapour flows only upwards.
    if (Not(s.REVERSEFLOW.Logical())) {
        assign(s.VAPIN.F.LOWER(), 0, 271);
        assign(s.FV_OUT.LOWER(), 0, 272);
        assign(s.FV_INP.LOWER(), 0, 273);
    }
}

void HeatingOption(const Assignments& assign, Stage& s) {
    switch (Selection::Of(s).heating) {
        case Heating::ConstantDuty: assign(s.QR.SPEC(), Fixed, 286); break;
        case Heating::ConstantTemperature: assign(s.QR.SPEC(), Free, 287); break;
        case Heating::LMTD: assign(s.QR.SPEC(), Free, 288); break;
        case Heating::Condensing: assign(s.QR.SPEC(), Free, 289); break;
        case Heating::Evaporating: assign(s.QR.SPEC(), Free, 290); break;
        case Heating::Dynamic:
            assign(s.QR.SPEC(), Free, 291);
            assign(s.TMED_OUT.SPEC(), Initial, 292);
            break;
        case Heating::Other: break;  // the duty keeps its specification of 114
    }
    // Heat streams that only enter set the duty, whatever the option.
    if (s.IN_HS.ConnectionSet().Contents() != EQL_SetValue() && Not(s.OUT_HS.ISCONNECTED.Logical())) assign(s.QR.SPEC(), Free, 293);
}

// ---- options handed to the sub-models (274 to 279, 281 to 285, 294 to 297) and panel levels (280) ----

// The phase set and chemistry of an electrolyte flash.
struct ElectrolyteStatements {
    int phases;
    int chemistry;
};
template <class Flash>
void ElectrolyteFlash(const Assignments& assign, Stage& s, Flash& flash, const char* phases, ElectrolyteStatements n) {
    assign(flash.VALIDPHASES, phases, n.phases);
    assign(flash.CHEMISTRY, s.CHEMISTRYNAME.String(), n.chemistry);
}

void SubModelOptions(const Assignments& assign, Stage& s) {
    const Selection now = Selection::Of(s);
    EachSelected(s.PEFLASH2, s.EQL_PEFLASH2_SET1, now.TwoPhaseElectrolyte(),
                 [&](auto& flash) { ElectrolyteFlash(assign, s, flash, s.VALIDPHASES.String(), {.phases = 274, .chemistry = 275}); });
    EachSelected(s.PELIQSUB, s.EQL_PELIQSUB_SET1, now.SubcooledElectrolyte(),
                 [&](auto& flash) { ElectrolyteFlash(assign, s, flash, "Liquid-Only", {.phases = 276, .chemistry = 277}); });
    kestrel::column::FloodingMethods(assign, kestrel::column::Flooding::Of(s), {.tray = now.TrayFlooding(), .packing = now.PackFlooding()},
                                     {.tray = 278, .packing = 279});
}

void PanelLevels(const Assignments& assign, Stage& s) {
    // A rating procedure of 1 to 4 on a stage of type 0 or 2 starts its panels at their levels.
    const int type = s.STAGETYPE.Integer();
    const int hydraulics = s.NHYPASS.Integer();
    if ((type == 0 || type == 2) && hydraulics != 0 && hydraulics != 7 && hydraulics < 5)
        for (int i : Each(s.HYPASS)) assign(s.LEVELPM0(i), s.LEVELPM(i).Real(), 280);
}

void UserReactionOptions(const Assignments& assign, Stage& s) {
    const Selection now = Selection::Of(s);
    EachSelected(s.USR, s.EQL_USR_SET1, now.UserReaction(), [&](EQL_USERREACTION& u) {
        assign(u.MODTYPE, s.MODTYPE.String(), 281);
        assign(u.BLOCKID, s.BLOCKID.String(), 282);
    });
    if (!(now.reactions > 0 && now.reaction == Reaction::UserReaction) || !In(1, s.EQL_USR_SET1.Contents())) return;
    EQL_USERREACTION& u = s.USR(1);
    assign(u.STAGENUMBER, s.STAGENUMBER.Integer(), 283);
    // The routine's phase type: two or three phases; any other phase set leaves it as it is.
    switch (now.Flash()) {
        case kestrel::column::StageFlash::TwoPhase: assign(u.NRTY, 2, 284); break;
        case kestrel::column::StageFlash::ThreePhase:
        case kestrel::column::StageFlash::FreeWater: assign(u.NRTY, 3, 285); break;
        case kestrel::column::StageFlash::None: break;
    }
}

// The electrolyte flashes of the feeds, one per feed of the side.
template <class Flashes>
void FeedFlashOptions(const Assignments& assign, Stage& s, Flashes& flashes, EQL_INTEGERSET& set, EQL_STRINGSET& feeds,
                      ElectrolyteStatements n) {
    if (kestrel::ChoosePhases(s.VALIDPHASES) != Phases::VaporLiquid) return;
    for (const char* j : Each(feeds))
        if (kestrel::ChooseYesNo(s.TRUECOMPS) != YesNo::No && In(1, set.Contents()))
            ElectrolyteFlash(assign, s, flashes(1, j), s.VALIDPHASES.String(), n);
}

}  // namespace

int EQL_STAGE::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const Assignments assign(level, source);
    AssignGlobals(assign);
    // The index sets first from the options as they stand on entry, and again from the options as
    // the statements leave them.
    InitialiseIndexSets(assign, *this, 0);
    ParameterDefaults(assign, *this);
    DrawsAndState(assign, *this);
    DutyAndMedium(assign, *this);
    Hydraulics(assign, *this);
    InitialCompositions(assign, *this);
    ReactionsAndWorkVectors(assign, *this);
    ReactiveHoldups(assign, *this);
    Feeds(assign, *this);
    HydraulicsVapourAndSubcooling(assign, *this);
    DistillateDecanterEquipment(assign, *this);
    Electrolytes(assign, *this);
    ExternalCondenser(assign, *this);
    ReverseFlow(assign, *this);
    PanelLevels(assign, *this);
    HeatingOption(assign, *this);
    InitialiseIndexSets(assign, *this, 1);
    // The options handed to the sub-models go to the elements of the sets as the statements leave
    // them. Every pass starts from values taken back, so the sets of the first initialisation follow
    // options that statements of the pass may still change ("TRUECOMPS" from the component list's
    // chemistry): elements addressed then would be missing, and their options never handed down.
    SubModelOptions(assign, *this);
    UserReactionOptions(assign, *this);
    FeedFlashOptions(assign, *this, PEFLASH2AB, EQL_PEFLASH2AB_SET1, ABOVES, {.phases = 294, .chemistry = 295});
    FeedFlashOptions(assign, *this, PEFLASH2ON, EQL_PEFLASH2ON_SET1, ONS, {.phases = 296, .chemistry = 297});
    return status;
}
