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
    return {.format = kestrel::Choose(m.CURVEFORMAT, EQL_CURVEFORMATTYPE_PUMPPERFCURVE::kTexts, CurveFormat::Other),
            .performance = kestrel::Choose(m.PERFVAR, EQL_PERFVARTYPE_PUMPPERFCURVE::kTexts, Performance::Other),
            .efficiency = kestrel::Choose(m.EFFVAR, EQL_EFFVARTYPE_PUMPPERFCURVE::kTexts, Efficiency::Other),
            .flow = kestrel::Choose(m.FLOWVAR, EQL_FLOWVARTYPE_PUMPPERFCURVE::kTexts, Flow::Other),
            .extrapolate = kestrel::ChooseYesNo(m.EXTRAPOLATEAFFL),
            .pressureDriven = m.PDRIVEN.Logical()};
}

namespace {

using Pump = EQL_PUMPPERFCURVE;
using kestrel::pump::FixTable;
using kestrel::pump::Ratio;

// The index sets of the curve tables, the coefficients and the default curve's ratios, from the
// counts as they stand. `changedOnly`: only the sets whose contents the counts have changed.
void InitialiseIndexSets(const Assignments& assign, Pump& m, int pass, bool changedOnly = false) {
    const auto r = kestrel::pump::CurveRanges::Of(m);
    const EQL_IntSetValue coefficients("1\":4\"");
    const kestrel::pump::CurveSets set(assign, m, pass, changedOnly);
    set(m.EQL_VOLFLOWTAB_SET1, r.curves, 5);
    set(m.EQL_VOLFLOWTAB_SET2, r.points, 6);
    set(m.EQL_MASSFLOWTAB_SET1, r.curves, 7);
    set(m.EQL_MASSFLOWTAB_SET2, r.points, 8);
    set(m.EQL_VOLFLOWNTAB_SET1, r.curves, 9);
    set(m.EQL_VOLFLOWNTAB_SET2, r.points, 10);
    set(m.EQL_FLOWCOEFTAB_SET1, r.curves, 11);
    set(m.EQL_FLOWCOEFTAB_SET2, r.points, 12);
    set(m.EQL_HEADTAB_SET1, r.curves, 13);
    set(m.EQL_HEADTAB_SET2, r.points, 14);
    set(m.EQL_HEADCOEFTAB_SET1, r.curves, 15);
    set(m.EQL_HEADCOEFTAB_SET2, r.points, 16);
    set(m.EQL_POWERTAB_SET1, r.curves, 17);
    set(m.EQL_POWERTAB_SET2, r.points, 18);
    set(m.EQL_PRESTAB_SET1, r.curves, 19);
    set(m.EQL_PRESTAB_SET2, r.points, 20);
    set(m.EQL_PRESRATIOTAB_SET1, r.curves, 21);
    set(m.EQL_PRESRATIOTAB_SET2, r.points, 22);
    set(m.EQL_PRESDIFFTAB_SET1, r.curves, 23);
    set(m.EQL_PRESDIFFTAB_SET2, r.points, 24);
    set(m.EQL_VOLFLOWTABE_SET1, r.curves, 25);
    set(m.EQL_VOLFLOWTABE_SET2, r.efficiencyPoints, 26);
    set(m.EQL_MASSFLOWTABE_SET1, r.curves, 27);
    set(m.EQL_MASSFLOWTABE_SET2, r.efficiencyPoints, 28);
    set(m.EQL_VOLFLOWNTABE_SET1, r.curves, 29);
    set(m.EQL_VOLFLOWNTABE_SET2, r.efficiencyPoints, 30);
    set(m.EQL_FLOWCOEFTABE_SET1, r.curves, 31);
    set(m.EQL_FLOWCOEFTABE_SET2, r.efficiencyPoints, 32);
    set(m.EQL_EFFTAB_SET1, r.curves, 33);
    set(m.EQL_EFFTAB_SET2, r.efficiencyPoints, 34);
    set(m.EQL_COEFP_SET1, r.polynomials, 35);
    set(m.EQL_COEFP_SET2, coefficients, 36);
    set(m.EQL_COEFE_SET1, r.polynomials, 37);
    set(m.EQL_COEFE_SET2, coefficients, 38);
    set(m.EQL_VOLFLOWR_SET1, r.ratios, 39);
    set(m.EQL_HEADR_SET1, r.ratios, 40);
    set(m.EQL_EFFR_SET1, r.ratios, 41);
}

// The built-in curve 1: ten points of flow, head and efficiency as multiples of the operating point,
// the seventh the operating point itself.
void DefaultCurve(const Assignments& assign, Pump& m) {
    Ratio(assign, m, m.VOLFLOWR, 1, 0.0, 102);
    Ratio(assign, m, m.VOLFLOWR, 2, 0.1667, 103);
    Ratio(assign, m, m.VOLFLOWR, 3, 0.3333, 104);
    Ratio(assign, m, m.VOLFLOWR, 4, 0.5, 105);
    Ratio(assign, m, m.VOLFLOWR, 5, 0.6667, 106);
    Ratio(assign, m, m.VOLFLOWR, 6, 0.8333, 107);
    Ratio(assign, m, m.VOLFLOWR, 7, 1.0, 108);
    Ratio(assign, m, m.VOLFLOWR, 8, 1.1667, 109);
    Ratio(assign, m, m.VOLFLOWR, 9, 1.3333, 110);
    Ratio(assign, m, m.VOLFLOWR, 10, 1.4167, 111);
    Ratio(assign, m, m.HEADR, 1, 1.25, 112);
    Ratio(assign, m, m.HEADR, 2, 1.24, 113);
    Ratio(assign, m, m.HEADR, 3, 1.23, 114);
    Ratio(assign, m, m.HEADR, 4, 1.21, 115);
    Ratio(assign, m, m.HEADR, 5, 1.17, 116);
    Ratio(assign, m, m.HEADR, 6, 1.11, 117);
    Ratio(assign, m, m.HEADR, 7, 1.0, 118);
    Ratio(assign, m, m.HEADR, 8, 0.82, 119);
    Ratio(assign, m, m.HEADR, 9, 0.49, 120);
    Ratio(assign, m, m.HEADR, 10, 0.0, 121);
    Ratio(assign, m, m.EFFR, 1, 0.2, 122);
    Ratio(assign, m, m.EFFR, 2, 0.4, 123);
    Ratio(assign, m, m.EFFR, 3, 0.595, 124);
    Ratio(assign, m, m.EFFR, 4, 0.765, 125);
    Ratio(assign, m, m.EFFR, 5, 0.893, 126);
    Ratio(assign, m, m.EFFR, 6, 0.975, 127);
    Ratio(assign, m, m.EFFR, 7, 1.0, 128);
    Ratio(assign, m, m.EFFR, 8, 0.93, 129);
    Ratio(assign, m, m.EFFR, 9, 0.6, 130);
    Ratio(assign, m, m.EFFR, 10, 0.2, 131);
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

}  // namespace

int EQL_PUMPPERFCURVE::ExecuteAssignments0(int level, int source, int status) {
    status = EQL_GENERICMODEL::ExecuteAssignments(level - 1, source);
    const Assignments assign(level, source);
    AssignGlobals(assign);
    // The sets once from the counts on entry, the statements, then once more from the counts.
    for (int pass = 0; pass <= 1; ++pass) {
        InitialiseIndexSets(assign, *this, pass);
        if (pass == 1) break;

        assign(BLOCKVERSION, "11.1", 42);
        assign(LATESTVERSION, Max(IntegerOf((*KSVERSION).String()), IntegerOf(BLOCKVERSION.String())), 43);
        assign(PDRIVEN, (*GLOBALPDRIVEN).Logical(), 44);
        assign(CURVEFORMAT, "Tabular data", 45);
        assign(PERFVAR, "Head", 46);
        assign(EFFVAR, "Calculated", 47);
        assign(FLOWVAR, "Vol-Flow", 48);
        kestrel::pump::CurveCounts(
            assign, *this,
            {.curves = 49, .points = 50, .efficiencyPoints = 51, .curveSet = 52, .pointsPerCurve = 53, .efficiencyPointsPerCurve = 54});
        assign(NCT, 1, 55);
        assign(NPT, 1, 56);
        assign(NPTE, 1, 57);
        assign(NCP, 1, 58);
        assign(EXTRAPOLATEAFFL, "No", 59);
        assign(INTERPOLATIONMETH, "Harwell", 60);
        const Options o = Options::Of(*this);
        switch (o.format) {
            case CurveFormat::Tabular:
                assign(NCT, NCURVE.Integer(), 61);
                assign(NPT, NPOINT.Integer(), 62);
                assign(NPTE, NPOINTE.Integer(), 63);
                break;
            case CurveFormat::Polynomials: assign(NCP, NCURVE.Integer(), 64); break;
            case CurveFormat::Other: break;
        }
        // The tables written below exist once their sets follow the counts just assigned.
        InitialiseIndexSets(assign, *this, 0, true);
        assign(ACTSHAFTSPEED, 3600, 65);
        assign(REFSHAFTSPEED, 3600, 66);
        assign(REFSHAFTSPEED.SPEC(), EQL_SpecType_Fixed, 67);
        assign(AFFEE, 1, 68);
        assign(AFFEE.SPEC(), EQL_SpecType_Fixed, 69);
        assign(AFFEH, 2, 70);
        assign(AFFEH.SPEC(), EQL_SpecType_Fixed, 71);
        assign(AFFEP, 3, 72);
        assign(AFFEP.SPEC(), EQL_SpecType_Fixed, 73);
        for (int c : kestrel::expr::Each(NCURVES)) assign(CSPEED(c), 3600, 74);
        for (int c : kestrel::expr::Each(NCURVES)) assign(CSPEED(c).SPEC(), EQL_SpecType_Fixed, 75);
        const int nct = NCT.Integer(), npt = NPT.Integer(), npte = NPTE.Integer(), ncp = NCP.Integer();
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
        assign(HEADREF.UPPER(), 1.0e+30, 97);
        assign(IMPDIAM.SPEC(), EQL_SpecType_Fixed, 98);
        assign(NS_BEP.SPEC(), EQL_SpecType_Fixed, 99);
        assign(NS_BEP, 5500, 100);
        assign(NPOINTD, 10, 101);
        InitialiseIndexSets(assign, *this, 0, true);
        if (o.format == CurveFormat::Tabular && o.flow == Flow::Volume && o.performance == Performance::Head) DefaultCurve(assign, *this);
        if (o.format == CurveFormat::Tabular && o.efficiency == Efficiency::Calculated && LATESTVERSION.Real() <= 11.0)
            kestrel::pump::EfficiencyFlowPoints(assign, *this, o.flow,
                                                {.volume = 136, .mass = 137, .volumePerSpeed = 138, .coefficient = 139});
        assign(FVMIN, 1.0e-05, 140);
        assign(FVMAX, (*FV_IN).UPPER().Real(), 141);
        assign(FMMIN, 1.0e-05, 142);
        assign(FMMAX, FM_IN.UPPER().Real(), 143);
        assign(FLOWCOEFMIN, 0.0, 144);
        assign(FLOWCOEFMAX, FLOWCOEF.UPPER().Real(), 145);
        assign(FV_NMIN, 0.0, 146);
        assign(FV_NMAX, FV_N.UPPER().Real(), 147);
        assign(HEADMIN, 0.0, 148);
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
        assign(EFFMIN, 1.0e-05, 160);
        assign(EFFMAX, 1.0, 161);
    }
    return status;
}

KESTREL_GENERATED_DEFINITIONS(EQL_PUMPPERFCURVE, EQL_GENERICMODEL, "Model PUMPPERFCURVE\tV8.0")
KESTREL_EXPORT_TYPE(PUMPPERFCURVE, EQL_PUMPPERFCURVE)
KESTREL_HOLDERS(EQL_PUMPPERFCURVE)
