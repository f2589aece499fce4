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

EQL_CURVEFORMATTYPE_PUMPPERFCURVE::EQL_CURVEFORMATTYPE_PUMPPERFCURVE(bool init) : OptionType(init) {}
EQL_CURVEFORMATTYPE_PUMPPERFCURVE::~EQL_CURVEFORMATTYPE_PUMPPERFCURVE() = default;
EQL_PERFVARTYPE_PUMPPERFCURVE::EQL_PERFVARTYPE_PUMPPERFCURVE(bool init) : OptionType(init) {}
EQL_PERFVARTYPE_PUMPPERFCURVE::~EQL_PERFVARTYPE_PUMPPERFCURVE() = default;
EQL_EFFVARTYPE_PUMPPERFCURVE::EQL_EFFVARTYPE_PUMPPERFCURVE(bool init) : OptionType(init) {}
EQL_EFFVARTYPE_PUMPPERFCURVE::~EQL_EFFVARTYPE_PUMPPERFCURVE() = default;
EQL_FLOWVARTYPE_PUMPPERFCURVE::EQL_FLOWVARTYPE_PUMPPERFCURVE(bool init) : OptionType(init) {}
EQL_FLOWVARTYPE_PUMPPERFCURVE::~EQL_FLOWVARTYPE_PUMPPERFCURVE() = default;
EQL_INTERPOLATIONTYPE_PUMPPERFCURVE::EQL_INTERPOLATIONTYPE_PUMPPERFCURVE(bool init) : OptionType(init) {}
EQL_INTERPOLATIONTYPE_PUMPPERFCURVE::~EQL_INTERPOLATIONTYPE_PUMPPERFCURVE() = default;

KESTREL_HOLDERS(EQL_CURVEFORMATTYPE_PUMPPERFCURVE)
KESTREL_HOLDERS(EQL_PERFVARTYPE_PUMPPERFCURVE)
KESTREL_HOLDERS(EQL_EFFVARTYPE_PUMPPERFCURVE)
KESTREL_HOLDERS(EQL_FLOWVARTYPE_PUMPPERFCURVE)
KESTREL_HOLDERS(EQL_INTERPOLATIONTYPE_PUMPPERFCURVE)

Options Options::Of(EQL_PUMPPERFCURVE& m) {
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
    kestrel::pump::InitialiseTableSets(assign, m, CurveRanges::Of(m, EQL_IntSetValue("1\":4\"")), pass, changedOnly, kTableSets);
}

// The version, the options and the counts of the curve format (statements 42 to 64).
void OptionsAndCounts(const Assignments& assign, Pump& m) {
    assign(m.BLOCKVERSION, "11.1", 42);
    assign(m.LATESTVERSION, Max(IntegerOf((*m.KSVERSION).String()), IntegerOf(m.BLOCKVERSION.String())), 43);
    assign(m.PDRIVEN, (*m.GLOBALPDRIVEN).Logical(), 44);
    assign(m.CURVEFORMAT, "Tabular data", 45);
    assign(m.PERFVAR, "Head", 46);
    assign(m.EFFVAR, "Calculated", 47);
    assign(m.FLOWVAR, "Vol-Flow", 48);
    kestrel::pump::CurveCounts(
        assign, kestrel::pump::CurveCountMembers::Of(m),
        {.curves = 49, .points = 50, .efficiencyPoints = 51, .curveSet = 52, .pointsPerCurve = 53, .efficiencyPointsPerCurve = 54});
    assign(m.NCT, 1, 55);
    assign(m.NPT, 1, 56);
    assign(m.NPTE, 1, 57);
    assign(m.NCP, 1, 58);
    assign(m.EXTRAPOLATEAFFL, "No", 59);
    assign(m.INTERPOLATIONMETH, "Harwell", 60);
    switch (Options::Of(m).format) {
        case CurveFormat::Tabular:
            assign(m.NCT, m.NCURVE.Integer(), 61);
            assign(m.NPT, m.NPOINT.Integer(), 62);
            assign(m.NPTE, m.NPOINTE.Integer(), 63);
            break;
        case CurveFormat::Polynomials: assign(m.NCP, m.NCURVE.Integer(), 64); break;
        case CurveFormat::Other: break;
    }
}

// The speeds and the affinity exponents, every curve value fixed, the scale factors, the impeller
// and the specific speed (statements 65 to 101).
void SpeedsAndTables(const Assignments& assign, Pump& m) {
    assign(m.ACTSHAFTSPEED, 3600, 65);
    assign(m.REFSHAFTSPEED, 3600, 66);
    assign(m.REFSHAFTSPEED.SPEC(), EQL_SpecType_Fixed, 67);
    assign(m.AFFEE, 1, 68);
    assign(m.AFFEE.SPEC(), EQL_SpecType_Fixed, 69);
    assign(m.AFFEH, 2, 70);
    assign(m.AFFEH.SPEC(), EQL_SpecType_Fixed, 71);
    assign(m.AFFEP, 3, 72);
    assign(m.AFFEP.SPEC(), EQL_SpecType_Fixed, 73);
    for (int c : kestrel::expr::Each(m.NCURVES)) assign(m.CSPEED(c), 3600, 74);
    for (int c : kestrel::expr::Each(m.NCURVES)) assign(m.CSPEED(c).SPEC(), EQL_SpecType_Fixed, 75);
    const int nct = m.NCT.Integer(), npt = m.NPT.Integer(), npte = m.NPTE.Integer(), ncp = m.NCP.Integer();
    FixTable(assign, m.VOLFLOWTAB, nct, npt, 76);
    FixTable(assign, m.MASSFLOWTAB, nct, npt, 77);
    FixTable(assign, m.VOLFLOWNTAB, nct, npt, 78);
    FixTable(assign, m.FLOWCOEFTAB, nct, npt, 79);
    FixTable(assign, m.HEADTAB, nct, npt, 80);
    FixTable(assign, m.HEADCOEFTAB, nct, npt, 81);
    FixTable(assign, m.POWERTAB, nct, npt, 82);
    FixTable(assign, m.PRESTAB, nct, npt, 83);
    FixTable(assign, m.PRESRATIOTAB, nct, npt, 84);
    FixTable(assign, m.PRESDIFFTAB, nct, npt, 85);
    FixTable(assign, m.VOLFLOWTABE, nct, npte, 86);
    FixTable(assign, m.MASSFLOWTABE, nct, npte, 87);
    FixTable(assign, m.VOLFLOWNTABE, nct, npte, 88);
    FixTable(assign, m.FLOWCOEFTABE, nct, npte, 89);
    FixTable(assign, m.EFFTAB, nct, npte, 90);
    FixTable(assign, m.COEFP, ncp, 4, 91);
    FixTable(assign, m.COEFE, ncp, 4, 92);
    assign(m.SCALEH, 1, 93);
    assign(m.SCALEH.SPEC(), EQL_SpecType_Fixed, 94);
    assign(m.SCALEE, 1, 95);
    assign(m.SCALEE.SPEC(), EQL_SpecType_Fixed, 96);
    assign(m.HEADREF.UPPER(), 1.0e+30, 97);
    assign(m.IMPDIAM.SPEC(), EQL_SpecType_Fixed, 98);
    assign(m.NS_BEP.SPEC(), EQL_SpecType_Fixed, 99);
    assign(m.NS_BEP, 5500, 100);
    assign(m.NPOINTD, 10, 101);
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
    kestrel::pump::DefaultCurveRatios(assign, kestrel::pump::DefaultCurveMembers::Of(m), kDefaultCurve);
    // Curve 1 of the efficiency curves takes the points too.
    const int points = kestrel::pump::DefaultCurvePoints(m, true);
    const double flow = (*m.FV_IN).Real(), head = m.HEAD.Real(), efficiency = m.EFF.Real();
    const bool newer = m.LATESTVERSION.Real() > 11.0;
    for (int i = 1; i <= points; ++i) {
        assign(m.VOLFLOWTAB(1, i), flow * m.VOLFLOWR(i).Real(), 132);
        assign(m.HEADTAB(1, i), head * m.HEADR(i).Real(), 133);
        if (newer) assign(m.VOLFLOWTABE(1, i), flow * m.VOLFLOWR(i).Real(), 134);
        assign(m.EFFTAB(1, i), efficiency * m.EFFR(i).Real(), 135);
    }
}

// The bounds of the limit calls (statements 140 to 161).
void LimitBounds(const Assignments& assign, Pump& m) {
    assign(m.FVMIN, 1.0e-05, 140);
    assign(m.FVMAX, (*m.FV_IN).UPPER().Real(), 141);
    assign(m.FMMIN, 1.0e-05, 142);
    assign(m.FMMAX, m.FM_IN.UPPER().Real(), 143);
    assign(m.FLOWCOEFMIN, 0.0, 144);
    assign(m.FLOWCOEFMAX, m.FLOWCOEF.UPPER().Real(), 145);
    assign(m.FV_NMIN, 0.0, 146);
    assign(m.FV_NMAX, m.FV_N.UPPER().Real(), 147);
    assign(m.HEADMIN, 0.0, 148);
    assign(m.HEADMAX, m.HEAD.UPPER().Real(), 149);
    assign(m.HEADCOEFMIN, 0.0, 150);
    assign(m.HEADCOEFMAX, m.HEADCOEF.UPPER().Real(), 151);
    assign(m.BPOWERMIN, 0.0, 152);
    assign(m.BPOWERMAX, (*m.BPOWER).UPPER().Real(), 153);
    assign(m.PRESSMIN, 0.0, 154);
    assign(m.PRESSMAX, (*m.P).UPPER().Real(), 155);
    assign(m.PRATIOMIN, 0.0, 156);
    assign(m.PRATIOMAX, (*m.PRATIO).UPPER().Real(), 157);
    assign(m.PDIFFMIN, 0.0, 158);
    assign(m.PDIFFMAX, (*m.PDIFF).UPPER().Real(), 159);
    assign(m.EFFMIN, 1.0e-05, 160);
    assign(m.EFFMAX, 1.0, 161);
}

}  // namespace

int EQL_PUMPPERFCURVE::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const Assignments assign(level, source);
    AssignGlobals(assign);
    // The sets from the counts on entry, the statements, then the sets once more from the counts.
    InitialiseIndexSets(assign, *this, 0);
    OptionsAndCounts(assign, *this);
    // The tables written below exist once their sets follow the counts just assigned.
    InitialiseIndexSets(assign, *this, 0, true);
    SpeedsAndTables(assign, *this);
    InitialiseIndexSets(assign, *this, 0, true);
    const Options o = Options::Of(*this);
    if (o.format == CurveFormat::Tabular && o.flow == Flow::Volume && o.performance == Performance::Head) DefaultCurve(assign, *this);
    if (o.format == CurveFormat::Tabular && o.efficiency == Efficiency::Calculated && LATESTVERSION.Real() <= 11.0)
        kestrel::pump::EfficiencyFlowPoints(assign, *this, o.flow, {.volume = 136, .mass = 137, .volumePerSpeed = 138, .coefficient = 139});
    LimitBounds(assign, *this);
    InitialiseIndexSets(assign, *this, 1);
    return status;
}

KESTREL_GENERATED_DEFINITIONS(EQL_PUMPPERFCURVE, EQL_GENERICMODEL, "Model PUMPPERFCURVE\tV8.0")
KESTREL_EXPORT_TYPE(PUMPPERFCURVE, EQL_PUMPPERFCURVE)
KESTREL_HOLDERS(EQL_PUMPPERFCURVE)
