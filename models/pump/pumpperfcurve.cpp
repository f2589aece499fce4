// The pump curve's assignments: the globals' defaults, the index sets of the curve tables, the
// options and counts, the speeds and affinity exponents, every curve value fixed, the built-in
// default curve scaled to the operating point, the efficiency flow points copied from the
// performance curves up to version 11, and the bounds of the limit calls.
#include "models/pump/pumpperfcurve.h"

#include "frame/model/assignment_helpers.h"
#include "frame/model/option_choice.h"
#include "frame/model/ranges.h"
#include "models/pump/parts/curve_tables.h"

using kestrel::Assignments;
using kestrel::YesNo;
using kestrel::pump::CurveFormat;
using kestrel::pump::Efficiency;
using kestrel::pump::Flow;
using kestrel::pump::Options;
using kestrel::pump::Performance;

// Runs the pump curve's assignment pass: ExecuteAssignments0 drives it, first the base class, then
// the globals, then the counts and tables through a helper that is handed the index-set, option
// and speed blocks as callbacks. The text options set there are turned into enums by Options::Of,
// and those enums decide whether the default curve is written and how the efficiency flows are
// filled. The order matters because later steps read members that earlier ones set: the counts
// size the tables, and the ratios feed curve 1. The numbers given to each assignment are statement
// numbers, unique to their statement and, apart from the helpers' own, visible beside it.
KESTREL_OPTION_TYPE_DEFINITIONS(EQL_CURVEFORMATTYPE_PUMPPERFCURVE)
KESTREL_OPTION_TYPE_DEFINITIONS(EQL_PERFVARTYPE_PUMPPERFCURVE)
KESTREL_OPTION_TYPE_DEFINITIONS(EQL_EFFVARTYPE_PUMPPERFCURVE)
KESTREL_OPTION_TYPE_DEFINITIONS(EQL_FLOWVARTYPE_PUMPPERFCURVE)
KESTREL_OPTION_TYPE_DEFINITIONS(EQL_INTERPOLATIONTYPE_PUMPPERFCURVE)

KESTREL_HOLDERS(EQL_CURVEFORMATTYPE_PUMPPERFCURVE)
KESTREL_HOLDERS(EQL_PERFVARTYPE_PUMPPERFCURVE)
KESTREL_HOLDERS(EQL_EFFVARTYPE_PUMPPERFCURVE)
KESTREL_HOLDERS(EQL_FLOWVARTYPE_PUMPPERFCURVE)
KESTREL_HOLDERS(EQL_INTERPOLATIONTYPE_PUMPPERFCURVE)

Options Options::Of(EQL_PUMPPERFCURVE& m) {
    // The result is a snapshot that does not follow later assignments, so it has to be taken after
    // the option members have their values. A text that matches no entry of its table becomes
    // Other, for which the switches on these enums do nothing.
    return {.format = kestrel::Choose(m.CURVEFORMAT, EQL_CURVEFORMATTYPE_PUMPPERFCURVE::kTexts, CurveFormat::Other),
            .performance = kestrel::Choose(m.PERFVAR, EQL_PERFVARTYPE_PUMPPERFCURVE::kTexts, Performance::Other),
            .efficiency = kestrel::Choose(m.EFFVAR, EQL_EFFVARTYPE_PUMPPERFCURVE::kTexts, Efficiency::Other),
            .flow = kestrel::Choose(m.FLOWVAR, EQL_FLOWVARTYPE_PUMPPERFCURVE::kTexts, Flow::Other),
            .extrapolate = kestrel::ChooseYesNo(m.EXTRAPOLATEAFFL),
            .pressureDriven = m.PDRIVEN.Logical()};
}

namespace {

using Pump = EQL_PUMPPERFCURVE;
using kestrel::pump::CurveRanges;
using kestrel::pump::FixTable;

// The index sets of the curve tables, the coefficients and the default curve's ratios.
constexpr kestrel::pump::TableSet<Pump> kTableSets[] = {
    {.set = &Pump::EQL_VOLFLOWTAB_SET1, .contents = &CurveRanges::curves, .statement = 5},
    {.set = &Pump::EQL_VOLFLOWTAB_SET2, .contents = &CurveRanges::points, .statement = 6},
    {.set = &Pump::EQL_MASSFLOWTAB_SET1, .contents = &CurveRanges::curves, .statement = 7},
    {.set = &Pump::EQL_MASSFLOWTAB_SET2, .contents = &CurveRanges::points, .statement = 8},
    {.set = &Pump::EQL_VOLFLOWNTAB_SET1, .contents = &CurveRanges::curves, .statement = 9},
    {.set = &Pump::EQL_VOLFLOWNTAB_SET2, .contents = &CurveRanges::points, .statement = 10},
    {.set = &Pump::EQL_FLOWCOEFTAB_SET1, .contents = &CurveRanges::curves, .statement = 11},
    {.set = &Pump::EQL_FLOWCOEFTAB_SET2, .contents = &CurveRanges::points, .statement = 12},
    {.set = &Pump::EQL_HEADTAB_SET1, .contents = &CurveRanges::curves, .statement = 13},
    {.set = &Pump::EQL_HEADTAB_SET2, .contents = &CurveRanges::points, .statement = 14},
    {.set = &Pump::EQL_HEADCOEFTAB_SET1, .contents = &CurveRanges::curves, .statement = 15},
    {.set = &Pump::EQL_HEADCOEFTAB_SET2, .contents = &CurveRanges::points, .statement = 16},
    {.set = &Pump::EQL_POWERTAB_SET1, .contents = &CurveRanges::curves, .statement = 17},
    {.set = &Pump::EQL_POWERTAB_SET2, .contents = &CurveRanges::points, .statement = 18},
    {.set = &Pump::EQL_PRESTAB_SET1, .contents = &CurveRanges::curves, .statement = 19},
    {.set = &Pump::EQL_PRESTAB_SET2, .contents = &CurveRanges::points, .statement = 20},
    {.set = &Pump::EQL_PRESRATIOTAB_SET1, .contents = &CurveRanges::curves, .statement = 21},
    {.set = &Pump::EQL_PRESRATIOTAB_SET2, .contents = &CurveRanges::points, .statement = 22},
    {.set = &Pump::EQL_PRESDIFFTAB_SET1, .contents = &CurveRanges::curves, .statement = 23},
    {.set = &Pump::EQL_PRESDIFFTAB_SET2, .contents = &CurveRanges::points, .statement = 24},
    {.set = &Pump::EQL_VOLFLOWTABE_SET1, .contents = &CurveRanges::curves, .statement = 25},
    {.set = &Pump::EQL_VOLFLOWTABE_SET2, .contents = &CurveRanges::efficiencyPoints, .statement = 26},
    {.set = &Pump::EQL_MASSFLOWTABE_SET1, .contents = &CurveRanges::curves, .statement = 27},
    {.set = &Pump::EQL_MASSFLOWTABE_SET2, .contents = &CurveRanges::efficiencyPoints, .statement = 28},
    {.set = &Pump::EQL_VOLFLOWNTABE_SET1, .contents = &CurveRanges::curves, .statement = 29},
    {.set = &Pump::EQL_VOLFLOWNTABE_SET2, .contents = &CurveRanges::efficiencyPoints, .statement = 30},
    {.set = &Pump::EQL_FLOWCOEFTABE_SET1, .contents = &CurveRanges::curves, .statement = 31},
    {.set = &Pump::EQL_FLOWCOEFTABE_SET2, .contents = &CurveRanges::efficiencyPoints, .statement = 32},
    {.set = &Pump::EQL_EFFTAB_SET1, .contents = &CurveRanges::curves, .statement = 33},
    {.set = &Pump::EQL_EFFTAB_SET2, .contents = &CurveRanges::efficiencyPoints, .statement = 34},
    {.set = &Pump::EQL_COEFP_SET1, .contents = &CurveRanges::polynomials, .statement = 35},
    {.set = &Pump::EQL_COEFP_SET2, .contents = &CurveRanges::coefficients, .statement = 36},
    {.set = &Pump::EQL_COEFE_SET1, .contents = &CurveRanges::polynomials, .statement = 37},
    {.set = &Pump::EQL_COEFE_SET2, .contents = &CurveRanges::coefficients, .statement = 38},
    {.set = &Pump::EQL_VOLFLOWR_SET1, .contents = &CurveRanges::ratios, .statement = 39},
    {.set = &Pump::EQL_HEADR_SET1, .contents = &CurveRanges::ratios, .statement = 40},
    {.set = &Pump::EQL_EFFR_SET1, .contents = &CurveRanges::ratios, .statement = 41},
};

// The index sets from the counts as they stand, the four coefficients of a cubic. `changedOnly`:
// only the sets whose contents the counts have changed.
void InitialiseIndexSets(const Assignments& assign, Pump& m, int pass, bool changedOnly = false) {
    // The 4 in this set has to agree with the column count that SpeedsAndTables uses to fix COEFP
    // and COEFE and with the one the curve call passes. Handed on as a callback, the function
    // takes all four arguments; the default of `changedOnly` serves only direct calls such as the
    // last one of the pass.
    kestrel::pump::InitialiseTableSets(assign, m, CurveRanges::Of(m, EQL_IntSetValue("1\":4\"")), pass, changedOnly, kTableSets);
}

// The built-in curve 1: ten points of flow, head and efficiency as multiples of the operating point,
// the seventh the operating point itself.
constexpr kestrel::pump::DefaultPoint kDefaultCurve[] = {
    {.point = 1, .flow = 0.0, .head = 1.25, .efficiency = 0.2, .statements = {.flow = 102, .head = 112, .efficiency = 122}},
    {.point = 2, .flow = 0.1667, .head = 1.24, .efficiency = 0.4, .statements = {.flow = 103, .head = 113, .efficiency = 123}},
    {.point = 3, .flow = 0.3333, .head = 1.23, .efficiency = 0.595, .statements = {.flow = 104, .head = 114, .efficiency = 124}},
    {.point = 4, .flow = 0.5, .head = 1.21, .efficiency = 0.765, .statements = {.flow = 105, .head = 115, .efficiency = 125}},
    {.point = 5, .flow = 0.6667, .head = 1.17, .efficiency = 0.893, .statements = {.flow = 106, .head = 116, .efficiency = 126}},
    {.point = 6, .flow = 0.8333, .head = 1.11, .efficiency = 0.975, .statements = {.flow = 107, .head = 117, .efficiency = 127}},
    {.point = 7, .flow = 1.0, .head = 1.0, .efficiency = 1.0, .statements = {.flow = 108, .head = 118, .efficiency = 128}},
    {.point = 8, .flow = 1.1667, .head = 0.82, .efficiency = 0.93, .statements = {.flow = 109, .head = 119, .efficiency = 129}},
    {.point = 9, .flow = 1.3333, .head = 0.49, .efficiency = 0.6, .statements = {.flow = 110, .head = 120, .efficiency = 130}},
    {.point = 10, .flow = 1.4167, .head = 0.0, .efficiency = 0.2, .statements = {.flow = 111, .head = 121, .efficiency = 131}},
};

// The ratios of the table, then the points of curve 1 from them at the operating point.
void DefaultCurve(const Assignments& assign, Pump& m) {
    // The ratios come first because the loop below reads VOLFLOWR, HEADR and EFFR back from the
    // model, not from kDefaultCurve.
    kestrel::pump::DefaultCurveRatios(assign, kestrel::pump::DefaultCurveMembers::Of(m), kDefaultCurve);
    // Curve 1 of the efficiency curves takes the points too.
    const int points = kestrel::pump::DefaultCurvePoints(m, true);
    // The operating point as it stands in this pass scales every point. With flow 0.1, head 50 and
    // efficiency 0.8, point 4 becomes flow 0.05, head 60.5 and efficiency 0.612.
    const double flow = (*m.FV_IN).Real(), head = m.HEAD.Real(), efficiency = m.EFF.Real();
    // The exact complement of the `<= 11.0` test in ExecuteAssignments0, so the efficiency flows
    // come either from here or from the copy there, not from both.
    const bool newer = m.LATESTVERSION.Real() > 11.0;
    // Points count from 1, as the table members do; a count below 1 writes nothing.
    for (int i = 1; i <= points; ++i) {
        assign(m.VOLFLOWTAB(1, i), flow * m.VOLFLOWR(i).Real(), 132);
        assign(m.HEADTAB(1, i), head * m.HEADR(i).Real(), 133);
        // The same flow as in VOLFLOWTAB, so that efficiency point i belongs to the same flow as
        // head point i.
        if (newer) assign(m.VOLFLOWTABE(1, i), flow * m.VOLFLOWR(i).Real(), 134);
        assign(m.EFFTAB(1, i), efficiency * m.EFFR(i).Real(), 135);
    }
}

}  // namespace

// The version, the options and the counts of the curve format (statements 42 to 64).
void EQL_PUMPPERFCURVE::OptionsAndCounts(const Assignments& assign) {
    assign(BLOCKVERSION, "11.1", 42);
    // Needs BLOCKVERSION from the statement before. Taking the larger number means that an older
    // KSVERSION cannot pull the result below the block's own version.
    assign(LATESTVERSION, Max(IntegerOf((*KSVERSION).String()), IntegerOf(BLOCKVERSION.String())), 43);
    // Decides which side of a performance curve is bounded: when true the flow is limited and the
    // value copied, otherwise the value is limited and the flow copied.
    assign(PDRIVEN, (*GLOBALPDRIVEN).Logical(), 44);
    // While this default and the next three stand, the conditions for the built-in curve in
    // ExecuteAssignments0 are met. Each text must match an entry of its option type, or
    // Options::Of answers Other.
    assign(CURVEFORMAT, "Tabular data", 45);
    assign(PERFVAR, "Head", 46);
    assign(EFFVAR, "Calculated", 47);
    assign(FLOWVAR, "Vol-Flow", 48);
    kestrel::pump::CurveCounts(
        assign, kestrel::pump::CurveCountMembers::Of(*this),
        {.curves = 49, .points = 50, .efficiencyPoints = 51, .curveSet = 52, .pointsPerCurve = 53, .efficiencyPointsPerCurve = 54});
    // The curve call passes both the point tables and the coefficients whatever the format, so the
    // sizes of the format not in use stay at 1 rather than 0.
    assign(NCT, 1, 55);
    assign(NPT, 1, 56);
    assign(NPTE, 1, 57);
    assign(NCP, 1, 58);
    // With "No" the curves are read at the operating speed and the affinity equations are left
    // out.
    assign(EXTRAPOLATEAFFL, "No", 59);
    assign(INTERPOLATIONMETH, "Harwell", 60);
    // Read here, after CURVEFORMAT has its value. For 3 curves of 10 points and 8 efficiency
    // points, tabular data gives NCT 3, NPT 10, NPTE 8 and NCP 1.
    switch (Options::Of(*this).format) {
        case CurveFormat::Tabular:
            assign(NCT, NCURVE.Integer(), 61);
            assign(NPT, NPOINT.Integer(), 62);
            assign(NPTE, NPOINTE.Integer(), 63);
            break;
        // The same 3 curves as polynomials give NCP 3, while NCT, NPT and NPTE stay at 1.
        case CurveFormat::Polynomials: assign(NCP, NCURVE.Integer(), 64); break;
        case CurveFormat::Other: break;
    }
}

// The speeds and the affinity exponents, every curve value fixed, the scale factors, the impeller
// and the specific speed (statements 65 to 101).
void EQL_PUMPPERFCURVE::SpeedsAndTables(const Assignments& assign) {
    // Equal to the reference speed by default, which makes the speed ratio 1 and the affinity laws
    // neutral. Only the reference speed is also marked fixed here.
    assign(ACTSHAFTSPEED, 3600, 65);
    assign(REFSHAFTSPEED, 3600, 66);
    assign(REFSHAFTSPEED.SPEC(), EQL_SpecType_Fixed, 67);
    // At 1800 against a reference of 3600 the ratio is 0.5, so these defaults multiply efficiency
    // by 0.5, head by 0.25 and power by 0.125.
    assign(AFFEE, 1, 68);
    assign(AFFEE.SPEC(), EQL_SpecType_Fixed, 69);
    assign(AFFEH, 2, 70);
    assign(AFFEH.SPEC(), EQL_SpecType_Fixed, 71);
    assign(AFFEP, 3, 72);
    assign(AFFEP.SPEC(), EQL_SpecType_Fixed, 73);
    // Runs over NCURVES, not NCT, because polynomial curves need their shaft speeds too and NCT is
    // 1 for them.
    for (int c : kestrel::expr::Each(NCURVES)) assign(CSPEED(c), 3600, 74);
    for (int c : kestrel::expr::Each(NCURVES)) assign(CSPEED(c).SPEC(), EQL_SpecType_Fixed, 75);
    // These sizes come from OptionsAndCounts, which therefore has to run first.
    const int nct = NCT.Integer(), npt = NPT.Integer(), npte = NPTE.Integer(), ncp = NCP.Integer();
    // The tables are fixed whichever flow and performance variable is chosen, so those that no
    // curve call reads are not left as unknowns.
    FixTable(assign, VOLFLOWTAB, nct, npt, 76);
    FixTable(assign, MASSFLOWTAB, nct, npt, 77);
    FixTable(assign, VOLFLOWNTAB, nct, npt, 78);
    FixTable(assign, FLOWCOEFTAB, nct, npt, 79);
    FixTable(assign, HEADTAB, nct, npt, 80);
    FixTable(assign, HEADCOEFTAB, nct, npt, 81);
    FixTable(assign, POWERTAB, nct, npt, 82);
    FixTable(assign, PRESTAB, nct, npt, 83);
    FixTable(assign, PRESRATIOTAB, nct, npt, 84);
    FixTable(assign, PRESDIFFTAB, nct, npt, 85);
    // The efficiency tables share the curve count but have their own number of points.
    FixTable(assign, VOLFLOWTABE, nct, npte, 86);
    FixTable(assign, MASSFLOWTABE, nct, npte, 87);
    FixTable(assign, VOLFLOWNTABE, nct, npte, 88);
    FixTable(assign, FLOWCOEFTABE, nct, npte, 89);
    FixTable(assign, EFFTAB, nct, npte, 90);
    FixTable(assign, COEFP, ncp, 4, 91);
    FixTable(assign, COEFE, ncp, 4, 92);
    assign(SCALEH, 1, 93);
    assign(SCALEH.SPEC(), EQL_SpecType_Fixed, 94);
    assign(SCALEE, 1, 95);
    assign(SCALEE.SPEC(), EQL_SpecType_Fixed, 96);
    // The reference head is HEAD divided by the speed ratio to the power AFFEH, so it can lie far
    // above HEAD: four times at half the reference speed.
    assign(HEADREF.UPPER(), 1.0e+30, 97);
    // Fixed without a value being given here, unlike NS_BEP below.
    assign(IMPDIAM.SPEC(), EQL_SpecType_Fixed, 98);
    assign(NS_BEP.SPEC(), EQL_SpecType_Fixed, 99);
    // In EQL_Eqn5 this value cancels the constant 5500, so by default the discharge throat
    // diameter equals the impeller diameter.
    assign(NS_BEP, 5500, 100);
    // Matches the ten rows of kDefaultCurve; the two have to change together.
    assign(NPOINTD, 10, 101);
}

// The bounds of the limit calls (statements 140 to 161).
void EQL_PUMPPERFCURVE::LimitBounds(const Assignments& assign) {
    // The flow bounds serve the pressure-driven limit calls and the bounds of the performance
    // quantities serve the others. This small positive minimum keeps the limited volume flow off
    // zero.
    assign(FVMIN, 1.0e-05, 140);
    // The upper bounds are copied from the variables as they stand now; a bound changed later
    // reaches the limit calls only when this block runs again.
    assign(FVMAX, (*FV_IN).UPPER().Real(), 141);
    assign(FMMIN, 1.0e-05, 142);
    assign(FMMAX, FM_IN.UPPER().Real(), 143);
    assign(FLOWCOEFMIN, 0.0, 144);
    assign(FLOWCOEFMAX, FLOWCOEF.UPPER().Real(), 145);
    assign(FV_NMIN, 0.0, 146);
    assign(FV_NMAX, FV_N.UPPER().Real(), 147);
    assign(HEADMIN, 0.0, 148);
    // The head at reference speed is limited with this bound too, taken from HEAD and not from the
    // widened HEADREF.
    assign(HEADMAX, HEAD.UPPER().Real(), 149);
    assign(HEADCOEFMIN, 0.0, 150);
    assign(HEADCOEFMAX, HEADCOEF.UPPER().Real(), 151);
    assign(BPOWERMIN, 0.0, 152);
    assign(BPOWERMAX, (*BPOWER).UPPER().Real(), 153);
    assign(PRESSMIN, 0.0, 154);
    assign(PRESSMAX, (*P).UPPER().Real(), 155);
    assign(PRATIOMIN, 0.0, 156);
    assign(PRATIOMAX, (*PRATIO).UPPER().Real(), 157);
    assign(PDIFFMIN, 0.0, 158);
    assign(PDIFFMAX, (*PDIFF).UPPER().Real(), 159);
    // Used in both drive modes. The range keeps efficiency above zero, and its top is a plain 1.0
    // rather than the upper bound of EFF.
    assign(EFFMIN, 1.0e-05, 160);
    assign(EFFMAX, 1.0, 161);
}

int EQL_PUMPPERFCURVE::ExecuteAssignments0(int level, int source, int status) {
    // The base class goes first, one level lower. Its result replaces the incoming `status` and is
    // what the function returns.
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const Assignments assign(level, source);
    AssignGlobals(assign);
    kestrel::pump::CountsAndTables(assign, *this, InitialiseIndexSets, &EQL_PUMPPERFCURVE::OptionsAndCounts,
                                   &EQL_PUMPPERFCURVE::SpeedsAndTables);
    // Taken only now, when the option defaults are in place; the conditions below rely on it.
    const Options o = Options::Of(*this);
    // The built-in table holds head over volume flow, so no other pairing gets default points.
    if (o.format == CurveFormat::Tabular && o.flow == Flow::Volume && o.performance == Performance::Head) DefaultCurve(assign, *this);
    // Follows the default curve, so that the flows copied for older versions include the points
    // just written to curve 1. The flow variable selects the statement, for example 137 for mass
    // flow.
    if (o.format == CurveFormat::Tabular && o.efficiency == Efficiency::Calculated && LATESTVERSION.Real() <= 11.0)
        kestrel::pump::EfficiencyFlowPoints(assign, *this, o.flow, {.volume = 136, .mass = 137, .volumePerSpeed = 138, .coefficient = 139});
    LimitBounds(assign);
    // A last full run over all the sets, with `changedOnly` left false, after the counts have been
    // settled.
    InitialiseIndexSets(assign, *this, 1);
    return status;
}

KESTREL_GENERATED_DEFINITIONS(EQL_PUMPPERFCURVE, EQL_GENERICMODEL, "Model PUMPPERFCURVE\tV8.0")
KESTREL_EXPORT_TYPE(PUMPPERFCURVE, EQL_PUMPPERFCURVE)
KESTREL_HOLDERS(EQL_PUMPPERFCURVE)
