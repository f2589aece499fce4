// The compressor curve's assignments: the globals' defaults, the index sets of the curve tables, the
// version, the options and counts and the counts of the curve format, the speeds and fan-law
// exponents, every curve value fixed, the built-in default curve through the operating point, the
// efficiency flow points copied from the performance curves up to version 11, and the surge values
// that the surge line of an extended polynomial gives.
//
// The index sets follow the counts within the pass as well as at its end, so that every element a
// statement reaches exists on the first call as on every later one. A count that the tables cannot
// be written with is refused as it is set, as the pump curve refuses it: fewer than one curve, or
// efficiency curves with fewer points than the default curve or the copy writes into them. The
// efficiency tables' points are written only while the efficiency curves are in use ("EFFVAR" not
// "None"); their tables then hold one point.
#include "frame/expr/sets.h"
#include "frame/model/assignment_helpers.h"
#include "frame/model/ranges.h"
#include "models/pump/comprperfcurve.h"
#include "models/pump/parts/curve_tables.h"

using kestrel::Assignments;
using kestrel::compressor::Compression;
using kestrel::compressor::CurveFormat;
using kestrel::compressor::Flow;
using kestrel::compressor::Options;
using kestrel::compressor::Performance;
using kestrel::pump::FixTable;

namespace {

using Compressor = EQL_COMPRPERFCURVE;

// The three coefficients of the surge line.
const char* const kSurgeLine = "1\":3\"";

// The contents of the compressor's index sets: the curves' ranges, with the coefficients "NCOEFS"
// sets, and the surge line's three coefficients.
struct Ranges : kestrel::pump::CurveRanges {
    EQL_IntSetValue surgeLine;
};

// The index sets of the curve tables, the polynomials' coefficients and values, the surge line and
// the default curve's ratios.
constexpr kestrel::pump::TableSet<Compressor, Ranges> kTableSets[] = {
    {.set = &Compressor::EQL_VOLFLOWTAB_SET1, .contents = &Ranges::curves, .statement = 3},
    {.set = &Compressor::EQL_VOLFLOWTAB_SET2, .contents = &Ranges::points, .statement = 4},
    {.set = &Compressor::EQL_MASSFLOWTAB_SET1, .contents = &Ranges::curves, .statement = 5},
    {.set = &Compressor::EQL_MASSFLOWTAB_SET2, .contents = &Ranges::points, .statement = 6},
    {.set = &Compressor::EQL_VOLFLOWNTAB_SET1, .contents = &Ranges::curves, .statement = 7},
    {.set = &Compressor::EQL_VOLFLOWNTAB_SET2, .contents = &Ranges::points, .statement = 8},
    {.set = &Compressor::EQL_FLOWCOEFTAB_SET1, .contents = &Ranges::curves, .statement = 9},
    {.set = &Compressor::EQL_FLOWCOEFTAB_SET2, .contents = &Ranges::points, .statement = 10},
    {.set = &Compressor::EQL_HEADTAB_SET1, .contents = &Ranges::curves, .statement = 11},
    {.set = &Compressor::EQL_HEADTAB_SET2, .contents = &Ranges::points, .statement = 12},
    {.set = &Compressor::EQL_HEADCOEFTAB_SET1, .contents = &Ranges::curves, .statement = 13},
    {.set = &Compressor::EQL_HEADCOEFTAB_SET2, .contents = &Ranges::points, .statement = 14},
    {.set = &Compressor::EQL_POWERTAB_SET1, .contents = &Ranges::curves, .statement = 15},
    {.set = &Compressor::EQL_POWERTAB_SET2, .contents = &Ranges::points, .statement = 16},
    {.set = &Compressor::EQL_PRESTAB_SET1, .contents = &Ranges::curves, .statement = 17},
    {.set = &Compressor::EQL_PRESTAB_SET2, .contents = &Ranges::points, .statement = 18},
    {.set = &Compressor::EQL_PRESRATIOTAB_SET1, .contents = &Ranges::curves, .statement = 19},
    {.set = &Compressor::EQL_PRESRATIOTAB_SET2, .contents = &Ranges::points, .statement = 20},
    {.set = &Compressor::EQL_PRESDIFFTAB_SET1, .contents = &Ranges::curves, .statement = 21},
    {.set = &Compressor::EQL_PRESDIFFTAB_SET2, .contents = &Ranges::points, .statement = 22},
    {.set = &Compressor::EQL_VOLFLOWTABE_SET1, .contents = &Ranges::curves, .statement = 23},
    {.set = &Compressor::EQL_VOLFLOWTABE_SET2, .contents = &Ranges::efficiencyPoints, .statement = 24},
    {.set = &Compressor::EQL_MASSFLOWTABE_SET1, .contents = &Ranges::curves, .statement = 25},
    {.set = &Compressor::EQL_MASSFLOWTABE_SET2, .contents = &Ranges::efficiencyPoints, .statement = 26},
    {.set = &Compressor::EQL_VOLFLOWNTABE_SET1, .contents = &Ranges::curves, .statement = 27},
    {.set = &Compressor::EQL_VOLFLOWNTABE_SET2, .contents = &Ranges::efficiencyPoints, .statement = 28},
    {.set = &Compressor::EQL_FLOWCOEFTABE_SET1, .contents = &Ranges::curves, .statement = 29},
    {.set = &Compressor::EQL_FLOWCOEFTABE_SET2, .contents = &Ranges::efficiencyPoints, .statement = 30},
    {.set = &Compressor::EQL_PEFFTAB_SET1, .contents = &Ranges::curves, .statement = 31},
    {.set = &Compressor::EQL_PEFFTAB_SET2, .contents = &Ranges::efficiencyPoints, .statement = 32},
    {.set = &Compressor::EQL_IEFFTAB_SET1, .contents = &Ranges::curves, .statement = 33},
    {.set = &Compressor::EQL_IEFFTAB_SET2, .contents = &Ranges::efficiencyPoints, .statement = 34},
    {.set = &Compressor::EQL_COEFP_SET1, .contents = &Ranges::polynomials, .statement = 35},
    {.set = &Compressor::EQL_COEFP_SET2, .contents = &Ranges::coefficients, .statement = 36},
    {.set = &Compressor::EQL_COEFE_SET1, .contents = &Ranges::polynomials, .statement = 37},
    {.set = &Compressor::EQL_COEFE_SET2, .contents = &Ranges::coefficients, .statement = 38},
    {.set = &Compressor::EQL_SURGEP_SET1, .contents = &Ranges::polynomials, .statement = 39},
    {.set = &Compressor::EQL_SURGEE_SET1, .contents = &Ranges::polynomials, .statement = 40},
    {.set = &Compressor::EQL_SWALLP_SET1, .contents = &Ranges::polynomials, .statement = 41},
    {.set = &Compressor::EQL_SWALLE_SET1, .contents = &Ranges::polynomials, .statement = 42},
    {.set = &Compressor::EQL_COEFSURGE_SET1, .contents = &Ranges::surgeLine, .statement = 43},
    {.set = &Compressor::EQL_VOLFLOWR_SET1, .contents = &Ranges::ratios, .statement = 44},
    {.set = &Compressor::EQL_HEADR_SET1, .contents = &Ranges::ratios, .statement = 45},
    {.set = &Compressor::EQL_EFFR_SET1, .contents = &Ranges::ratios, .statement = 46},
};

// The index sets from the counts as they stand. `changedOnly`: only the sets whose contents the
// counts have changed.
void InitialiseIndexSets(const Assignments& assign, Compressor& m, int pass, bool changedOnly = false) {
    const Ranges ranges{kestrel::pump::CurveRanges::Of(
                            m, kestrel::Range(1, kestrel::CountWithin(m.NCOEFS, "the number of coefficients of a curve polynomial"))),
                        EQL_IntSetValue(kSurgeLine)};
    kestrel::pump::InitialiseTableSets(assign, m, ranges, pass, changedOnly, kTableSets);
}

// Every element of a one-key array over `elements` fixed, as `statement`.
template <class Array>
void FixEach(const Assignments& assign, Array& array, const EQL_IntSetValue& elements, int statement) {
    for (int i : kestrel::expr::Integers(elements)) assign(array(i).SPEC(), EQL_SpecType_Fixed, statement);
}

// The built-in curve 1: ten points of flow, head and efficiency as multiples of the operating point,
// the sixth the operating point itself.
constexpr kestrel::pump::DefaultPoint kDefaultCurve[] = {
    {.point = 1, .flow = 0.0, .head = 0.49, .efficiency = 0.0, .statements = {.flow = 124, .head = 134, .efficiency = 144}},
    {.point = 2, .flow = 0.09, .head = 0.64, .efficiency = 0.31, .statements = {.flow = 125, .head = 135, .efficiency = 145}},
    {.point = 3, .flow = 0.32, .head = 0.79, .efficiency = 0.64, .statements = {.flow = 126, .head = 136, .efficiency = 146}},
    {.point = 4, .flow = 0.43, .head = 0.84, .efficiency = 0.76, .statements = {.flow = 127, .head = 137, .efficiency = 147}},
    {.point = 5, .flow = 0.77, .head = 0.96, .efficiency = 0.94, .statements = {.flow = 128, .head = 138, .efficiency = 148}},
    {.point = 6, .flow = 1.0, .head = 1.0, .efficiency = 1.0, .statements = {.flow = 129, .head = 139, .efficiency = 149}},
    {.point = 7, .flow = 1.45, .head = 1.07, .efficiency = 1.04, .statements = {.flow = 130, .head = 140, .efficiency = 150}},
    {.point = 8, .flow = 1.91, .head = 1.14, .efficiency = 0.97, .statements = {.flow = 131, .head = 141, .efficiency = 151}},
    {.point = 9, .flow = 2.36, .head = 1.18, .efficiency = 0.63, .statements = {.flow = 132, .head = 142, .efficiency = 152}},
    {.point = 10, .flow = 2.82, .head = 1.19, .efficiency = 0.17, .statements = {.flow = 133, .head = 143, .efficiency = 153}},
};

// The ratios of the table, then the points of curve 1 from them at the operating point.
void DefaultCurve(const Assignments& assign, Compressor& m, const Options& o) {
    kestrel::pump::DefaultCurveRatios(assign, kestrel::pump::DefaultCurveMembers::Of(m), kDefaultCurve);
    const int points = kestrel::pump::DefaultCurvePoints(m, o.Efficiency());
    const double flow = m.FV_IN.Real();
    // From version 12 the efficiency curve's flows are the default curve's own, not a copy.
    const bool newer = m.LATESTVERSION.Real() > 11.0;
    for (int j = 1; j <= points; ++j) {
        assign(m.VOLFLOWTAB(1, j), flow * m.VOLFLOWR(j).Real(), 154);
        switch (o.head) {
            case Compression::Isentropic: assign(m.HEADTAB(1, j), m.ISENHEAD.Real() * m.HEADR(j).Real(), 155); break;
            case Compression::Polytropic: assign(m.HEADTAB(1, j), m.POLYHEAD.Real() * m.HEADR(j).Real(), 156); break;
            case Compression::None:
            case Compression::Other: break;
        }
        if (newer && o.Efficiency()) assign(m.VOLFLOWTABE(1, j), flow * m.VOLFLOWR(j).Real(), 157);
        switch (o.efficiency) {
            case Compression::Polytropic: assign(m.PEFFTAB(1, j), m.PEFF.Real() * m.EFFR(j).Real(), 158); break;
            case Compression::Isentropic: assign(m.IEFFTAB(1, j), m.IEFF.Real() * m.EFFR(j).Real(), 159); break;
            case Compression::None:
            case Compression::Other: break;
        }
    }
}

}  // namespace

// The version, the options and the counts, then the counts of the curve format (statements 47 to
// 82).
void EQL_COMPRPERFCURVE::OptionsAndCounts(const Assignments& assign) {
    assign(BLOCKVERSION, "11.1", 47);
    assign(LATESTVERSION, Max(IntegerOf((*KSVERSION).String()), IntegerOf(BLOCKVERSION.String())), 48);
    assign(CURVEFORMAT, "Tabular data", 49);
    assign(PERFVAR, "Head", 50);
    assign(EFFVAR, "Isentropic", 51);
    assign(FLOWVAR, "Vol-Flow", 52);
    kestrel::pump::CurveCounts(
        assign, kestrel::pump::CurveCountMembers::Of(*this),
        {.curves = 53, .points = 54, .efficiencyPoints = 55, .curveSet = 56, .pointsPerCurve = 57, .efficiencyPointsPerCurve = 58});
    assign(NCT, 1, 59);
    assign(NPT, 1, 60);
    assign(NPTE, 1, 61);
    assign(NCOEFS, 4, 62);
    assign(NCP, 1, 63);
    assign(EXTRAPOLATESS, "No", 64);
    assign(EXTRAPOLATEESS, "Yes", 65);
    assign(EXTRAPOLATEFANL, "Yes", 66);
    assign(HEADCALC, "Isentropic", 67);
    assign(INTERPOLATIONMETH, "Harwell", 68);
    assign(OFFDESIGN, "None", 69);
    assign(CORRECTEDFLOW, "Based on T and P", 70);
    assign(CURVEDIM, "Quasi", 71);
    assign(DEFINEPRATIO, "Pout/Pin", 72);
    assign(PINUNIT, "Bar", 73);
    assign(TINUNIT, "C", 74);
    assign(GASCONSTUNIT, "CAL/MOL-K", 75);
    const Options o = Options::Of(*this);
    switch (o.format) {
        case CurveFormat::Tabular:
            assign(NCT, NCURVE.Integer(), 76);
            assign(NPT, NPOINT.Integer(), 77);
            if (o.Efficiency()) assign(NPTE, NPOINTE.Integer(), 78);
            break;
        case CurveFormat::Polynomials:
            assign(NCP, NCURVE.Integer(), 79);
            assign(NCOEFS, 4, 80);
            break;
        case CurveFormat::ExtendedPolynomials:
            assign(NCP, 1, 81);
            assign(NCOEFS, 8, 82);
            break;
        case CurveFormat::Other: break;
    }
}

// The speeds and the fan-law exponents, every curve value fixed, the scale factors, the surge line,
// the impeller and the efficiency's bounds (statements 83 to 123).
void EQL_COMPRPERFCURVE::SpeedsAndTables(const Assignments& assign) {
    assign(ACTSHAFTSPEED, 3600, 83);
    assign(REFSHAFTSPEED, 3600, 84);
    assign(REFSHAFTSPEED.SPEC(), EQL_SpecType_Fixed, 85);
    // The efficiency's exponent starts at 1, while the fan laws in their usual form keep the
    // efficiency as it is (an exponent of 0): a setting of the user's.
    assign(FANEE, 1, 86);
    assign(FANEE.SPEC(), EQL_SpecType_Fixed, 87);
    assign(FANEH, 2, 88);
    assign(FANEH.SPEC(), EQL_SpecType_Fixed, 89);
    assign(FANEP, 3, 90);
    assign(FANEP.SPEC(), EQL_SpecType_Fixed, 91);
    for (int c : kestrel::expr::Each(NCURVES)) assign(CSPEED(c).SPEC(), EQL_SpecType_Fixed, 92);
    const int nct = NCT.Integer(), npt = NPT.Integer(), npte = NPTE.Integer(), ncp = NCP.Integer(), ncoefs = NCOEFS.Integer();
    FixTable(assign, VOLFLOWTAB, nct, npt, 93);
    FixTable(assign, MASSFLOWTAB, nct, npt, 94);
    FixTable(assign, VOLFLOWNTAB, nct, npt, 95);
    FixTable(assign, FLOWCOEFTAB, nct, npt, 96);
    FixTable(assign, HEADTAB, nct, npt, 97);
    FixTable(assign, HEADCOEFTAB, nct, npt, 98);
    FixTable(assign, POWERTAB, nct, npt, 99);
    FixTable(assign, PRESTAB, nct, npt, 100);
    FixTable(assign, PRESRATIOTAB, nct, npt, 101);
    FixTable(assign, PRESDIFFTAB, nct, npt, 102);
    FixTable(assign, VOLFLOWTABE, nct, npte, 103);
    FixTable(assign, MASSFLOWTABE, nct, npte, 104);
    FixTable(assign, VOLFLOWNTABE, nct, npte, 105);
    FixTable(assign, FLOWCOEFTABE, nct, npte, 106);
    FixTable(assign, PEFFTAB, nct, npte, 107);
    FixTable(assign, IEFFTAB, nct, npte, 108);
    FixTable(assign, COEFP, ncp, ncoefs, 109);
    FixTable(assign, COEFE, ncp, ncoefs, 110);
    const EQL_IntSetValue polynomials = kestrel::Range(1, ncp);
    FixEach(assign, SURGEP, polynomials, 111);
    FixEach(assign, SURGEE, polynomials, 112);
    FixEach(assign, SWALLP, polynomials, 113);
    FixEach(assign, SWALLE, polynomials, 114);
    assign(SCALEH, 1, 115);
    assign(SCALEH.SPEC(), EQL_SpecType_Fixed, 116);
    assign(SCALEE, 1, 117);
    assign(SCALEE.SPEC(), EQL_SpecType_Fixed, 118);
    FixEach(assign, COEFSURGE, EQL_IntSetValue(kSurgeLine), 119);
    assign(IMPDIAM.SPEC(), EQL_SpecType_Fixed, 120);
    assign(EFFMIN, 1.0e-05, 121);
    assign(EFFMAX, 1.0, 122);
    assign(NPOINTD, 10, 123);
}

int EQL_COMPRPERFCURVE::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const Assignments assign(level, source);
    AssignGlobals(assign);
    kestrel::pump::CountsAndTables(assign, *this, InitialiseIndexSets, &EQL_COMPRPERFCURVE::OptionsAndCounts,
                                   &EQL_COMPRPERFCURVE::SpeedsAndTables);
    const Options o = Options::Of(*this);
    if (o.format == CurveFormat::Tabular && o.flow == Flow::Volume && o.performance == Performance::Head) DefaultCurve(assign, *this, o);
    if (o.format == CurveFormat::Tabular && o.Efficiency() && LATESTVERSION.Real() <= 11.0)
        kestrel::pump::EfficiencyFlowPoints(assign, *this, o.flow, {.volume = 160, .mass = 161, .volumePerSpeed = 162, .coefficient = 163});
    // The surge line of an extended polynomial gives its surge values.
    if (o.format == CurveFormat::ExtendedPolynomials) {
        kestrel::IntegerWithin(NCP, 1, kestrel::kNoUpperBound,
                               "the polynomial curves, which must hold curve 1, whose surge values the surge line gives");
        assign(SURGEP(1).SPEC(), EQL_SpecType_Free, 164);
        assign(SURGEE(1).SPEC(), EQL_SpecType_Free, 165);
    }
    InitialiseIndexSets(assign, *this, 1);
    return status;
}
