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
#include "models/pump/comprperfcurve.h"
#include "models/pump/parts/curve_tables.h"

using kestrel::Assignments;
using kestrel::compressor::Compression;
using kestrel::compressor::CurveFormat;
using kestrel::compressor::Flow;
using kestrel::compressor::Options;
using kestrel::compressor::Performance;
using kestrel::pump::FixTable;
using kestrel::pump::Ratio;

namespace {

using Compressor = EQL_COMPRPERFCURVE;

// The three coefficients of the surge line.
const char* const kSurgeLine = "1\":3\"";

// The index sets of the curve tables, the polynomials' coefficients and values, the surge line and
// the default curve's ratios, from the counts as they stand. `changedOnly`: only the sets whose
// contents the counts have changed.
void InitialiseIndexSets(const Assignments& assign, Compressor& m, int pass, bool changedOnly = false) {
    const auto r = kestrel::pump::CurveRanges::Of(m);
    const EQL_IntSetValue coefficients = kestrel::Range(1, m.NCOEFS.Integer()), surgeLine(kSurgeLine);
    const kestrel::pump::CurveSets set(assign, m, pass, changedOnly);
    set(m.EQL_VOLFLOWTAB_SET1, r.curves, 3);
    set(m.EQL_VOLFLOWTAB_SET2, r.points, 4);
    set(m.EQL_MASSFLOWTAB_SET1, r.curves, 5);
    set(m.EQL_MASSFLOWTAB_SET2, r.points, 6);
    set(m.EQL_VOLFLOWNTAB_SET1, r.curves, 7);
    set(m.EQL_VOLFLOWNTAB_SET2, r.points, 8);
    set(m.EQL_FLOWCOEFTAB_SET1, r.curves, 9);
    set(m.EQL_FLOWCOEFTAB_SET2, r.points, 10);
    set(m.EQL_HEADTAB_SET1, r.curves, 11);
    set(m.EQL_HEADTAB_SET2, r.points, 12);
    set(m.EQL_HEADCOEFTAB_SET1, r.curves, 13);
    set(m.EQL_HEADCOEFTAB_SET2, r.points, 14);
    set(m.EQL_POWERTAB_SET1, r.curves, 15);
    set(m.EQL_POWERTAB_SET2, r.points, 16);
    set(m.EQL_PRESTAB_SET1, r.curves, 17);
    set(m.EQL_PRESTAB_SET2, r.points, 18);
    set(m.EQL_PRESRATIOTAB_SET1, r.curves, 19);
    set(m.EQL_PRESRATIOTAB_SET2, r.points, 20);
    set(m.EQL_PRESDIFFTAB_SET1, r.curves, 21);
    set(m.EQL_PRESDIFFTAB_SET2, r.points, 22);
    set(m.EQL_VOLFLOWTABE_SET1, r.curves, 23);
    set(m.EQL_VOLFLOWTABE_SET2, r.efficiencyPoints, 24);
    set(m.EQL_MASSFLOWTABE_SET1, r.curves, 25);
    set(m.EQL_MASSFLOWTABE_SET2, r.efficiencyPoints, 26);
    set(m.EQL_VOLFLOWNTABE_SET1, r.curves, 27);
    set(m.EQL_VOLFLOWNTABE_SET2, r.efficiencyPoints, 28);
    set(m.EQL_FLOWCOEFTABE_SET1, r.curves, 29);
    set(m.EQL_FLOWCOEFTABE_SET2, r.efficiencyPoints, 30);
    set(m.EQL_PEFFTAB_SET1, r.curves, 31);
    set(m.EQL_PEFFTAB_SET2, r.efficiencyPoints, 32);
    set(m.EQL_IEFFTAB_SET1, r.curves, 33);
    set(m.EQL_IEFFTAB_SET2, r.efficiencyPoints, 34);
    set(m.EQL_COEFP_SET1, r.polynomials, 35);
    set(m.EQL_COEFP_SET2, coefficients, 36);
    set(m.EQL_COEFE_SET1, r.polynomials, 37);
    set(m.EQL_COEFE_SET2, coefficients, 38);
    set(m.EQL_SURGEP_SET1, r.polynomials, 39);
    set(m.EQL_SURGEE_SET1, r.polynomials, 40);
    set(m.EQL_SWALLP_SET1, r.polynomials, 41);
    set(m.EQL_SWALLE_SET1, r.polynomials, 42);
    set(m.EQL_COEFSURGE_SET1, surgeLine, 43);
    set(m.EQL_VOLFLOWR_SET1, r.ratios, 44);
    set(m.EQL_HEADR_SET1, r.ratios, 45);
    set(m.EQL_EFFR_SET1, r.ratios, 46);
}

// Every element of a one-key array over `elements` fixed, as `statement`.
template <class Array>
void FixEach(const Assignments& assign, Array& array, const EQL_IntSetValue& elements, int statement) {
    for (int i : kestrel::expr::Integers(elements)) assign(array(i).SPEC(), EQL_SpecType_Fixed, statement);
}

// The built-in curve 1: ten points of flow, head and efficiency as multiples of the operating point,
// the sixth the operating point itself.
void DefaultCurve(const Assignments& assign, Compressor& m, const Options& o) {
    Ratio(assign, m, m.VOLFLOWR, 1, 0.0, 124);
    Ratio(assign, m, m.VOLFLOWR, 2, 0.09, 125);
    Ratio(assign, m, m.VOLFLOWR, 3, 0.32, 126);
    Ratio(assign, m, m.VOLFLOWR, 4, 0.43, 127);
    Ratio(assign, m, m.VOLFLOWR, 5, 0.77, 128);
    Ratio(assign, m, m.VOLFLOWR, 6, 1.0, 129);
    Ratio(assign, m, m.VOLFLOWR, 7, 1.45, 130);
    Ratio(assign, m, m.VOLFLOWR, 8, 1.91, 131);
    Ratio(assign, m, m.VOLFLOWR, 9, 2.36, 132);
    Ratio(assign, m, m.VOLFLOWR, 10, 2.82, 133);
    Ratio(assign, m, m.HEADR, 1, 0.49, 134);
    Ratio(assign, m, m.HEADR, 2, 0.64, 135);
    Ratio(assign, m, m.HEADR, 3, 0.79, 136);
    Ratio(assign, m, m.HEADR, 4, 0.84, 137);
    Ratio(assign, m, m.HEADR, 5, 0.96, 138);
    Ratio(assign, m, m.HEADR, 6, 1.0, 139);
    Ratio(assign, m, m.HEADR, 7, 1.07, 140);
    Ratio(assign, m, m.HEADR, 8, 1.14, 141);
    Ratio(assign, m, m.HEADR, 9, 1.18, 142);
    Ratio(assign, m, m.HEADR, 10, 1.19, 143);
    Ratio(assign, m, m.EFFR, 1, 0.0, 144);
    Ratio(assign, m, m.EFFR, 2, 0.31, 145);
    Ratio(assign, m, m.EFFR, 3, 0.64, 146);
    Ratio(assign, m, m.EFFR, 4, 0.76, 147);
    Ratio(assign, m, m.EFFR, 5, 0.94, 148);
    Ratio(assign, m, m.EFFR, 6, 1.0, 149);
    Ratio(assign, m, m.EFFR, 7, 1.04, 150);
    Ratio(assign, m, m.EFFR, 8, 0.97, 151);
    Ratio(assign, m, m.EFFR, 9, 0.63, 152);
    Ratio(assign, m, m.EFFR, 10, 0.17, 153);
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

int EQL_COMPRPERFCURVE::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const Assignments assign(level, source);
    AssignGlobals(assign);
    // The sets once from the counts on entry, the statements, then once more from the counts.
    for (int pass = 0; pass <= 1; ++pass) {
        InitialiseIndexSets(assign, *this, pass);
        if (pass == 1) break;

        assign(BLOCKVERSION, "11.1", 47);
        assign(LATESTVERSION, Max(IntegerOf((*KSVERSION).String()), IntegerOf(BLOCKVERSION.String())), 48);
        assign(CURVEFORMAT, "Tabular data", 49);
        assign(PERFVAR, "Head", 50);
        assign(EFFVAR, "Isentropic", 51);
        assign(FLOWVAR, "Vol-Flow", 52);
        kestrel::pump::CurveCounts(
            assign, *this,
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
        // The tables fixed below exist once their sets follow the counts just assigned.
        InitialiseIndexSets(assign, *this, 0, true);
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
        InitialiseIndexSets(assign, *this, 0, true);
        if (o.format == CurveFormat::Tabular && o.flow == Flow::Volume && o.performance == Performance::Head)
            DefaultCurve(assign, *this, o);
        if (o.format == CurveFormat::Tabular && o.Efficiency() && LATESTVERSION.Real() <= 11.0)
            kestrel::pump::EfficiencyFlowPoints(assign, *this, o.flow,
                                                {.volume = 160, .mass = 161, .volumePerSpeed = 162, .coefficient = 163});
        // The surge line of an extended polynomial gives its surge values.
        if (o.format == CurveFormat::ExtendedPolynomials) {
            assign(SURGEP(1).SPEC(), EQL_SpecType_Free, 164);
            assign(SURGEE(1).SPEC(), EQL_SpecType_Free, 165);
        }
    }
    return status;
}
