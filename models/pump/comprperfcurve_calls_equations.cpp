// The compressor curve's curve calls (group 4): on the flow basis "FLOWVAR", the performance curve
// that "PERFVAR" (with "HEADCALC" for a head) chooses and the efficiency curve that "EFFVAR" chooses,
// read at the reference shaft speed ("EXTRAPOLATEFANL" "Yes") or the operating one ("No"); the
// pressure curves are read at the operating speed alone. Each efficiency curve gives the unbounded
// efficiency "EFFU", which a limit call holds within "EFFMIN" and "EFFMAX".
#include "models/common/procedure_arguments.h"
#include "models/pump/comprperfcurve_walk.h"
#include "models/pump/parts/curve_calls.h"
#include "procedures/curves.h"

using namespace kestrel::expr;
using kestrel::compressor::Compression;
using kestrel::compressor::Flow;
using kestrel::compressor::Options;
using kestrel::compressor::Performance;
using kestrel::pump::CurveVector;
using kestrel::pump::Limit;
using kestrel::pump::Matrix;
using kestrel::pump::SpeedPair;

namespace {

using Compressor = EQL_COMPRPERFCURVE;

// What tells the performance curves from the efficiency curves in a curve call: the largest number
// of points, the points of each curve, the extrapolation beyond surge and stonewall, the points of
// the tables, the polynomials' coefficients, surge and stonewall values, and the two percentages
// that come back.
struct Variant {
    EQL_INTEGERPARAMETER& maxPoints;
    decltype(Compressor::NPOINTS)& points;
    EQL_VarParam& extrapolate;
    EQL_INTEGERPARAMETER& columns;
    decltype(Compressor::COEFP)& coefficients;
    decltype(Compressor::SURGEP)& surge;
    decltype(Compressor::SWALLP)& stonewall;
    EQL_VarParam& aboveSurge;
    EQL_VarParam& belowStonewall;

    static Variant Performance(Compressor& m) {
        return {.maxPoints = m.NPOINT,
                .points = m.NPOINTS,
                .extrapolate = m.EXTRAPOLATESS,
                .columns = m.NPT,
                .coefficients = m.COEFP,
                .surge = m.SURGEP,
                .stonewall = m.SWALLP,
                .aboveSurge = m.ABVSRG,
                .belowStonewall = m.BLWSWL};
    }
    static Variant Efficiency(Compressor& m) {
        return {.maxPoints = m.NPOINTE,
                .points = m.NPOINTSE,
                .extrapolate = m.EXTRAPOLATEESS,
                .columns = m.NPTE,
                .coefficients = m.COEFE,
                .surge = m.SURGEE,
                .stonewall = m.SWALLE,
                .aboveSurge = m.ABVSRGE,
                .belowStonewall = m.BLWSWLE};
    }
};

// A flow basis: the performance and efficiency curves' flow tables and the flow at the reference
// and at the operating shaft speed (one variable for both on the bases without a reference flow).
template <class Flows>
struct Basis {
    Flows& flows;
    Flows& efficiencyFlows;
    EQL_VarParam& reference;
    EQL_VarParam& operating;
};

// A call's name and call-site id.
struct Site {
    const char* name;
    int id;
};

// The curve `values` over `flows` read at `speed` and `flow`: the quantity into `result`, with the
// flow's place between surge and stonewall.
template <class Values, class Flows>
void CurveCall(Walk& w, Compressor& m, const Site& site, const Variant& v, EQL_VarParam& speed, Values& values, Flows& flows,
               EQL_VarParam& flow, EQL_VarParam& result) {
    w.Call<EQLProc_PPCURVE>(
        site.name, site.id, 0,
        [&](auto& b) {
            b.Argument(m.CURVEFORMAT);
            b.Argument(m.NCURVE);
            b.Argument(v.maxPoints);
            kestrel::common::VectorArgument(b, m.NCURVES, v.points);
            b.Argument(v.extrapolate);
            b.Argument(speed);
            kestrel::common::VectorArgument(b, m.NCURVES, m.CSPEED);
            const int curves = m.NCT.Integer(), points = v.columns.Integer(), polynomials = m.NCP.Integer();
            Matrix(b, values, curves, points);
            Matrix(b, flows, curves, points);
            Matrix(b, v.coefficients, polynomials, m.NCOEFS.Integer());
            CurveVector(b, v.surge, polynomials);
            CurveVector(b, v.stonewall, polynomials);
            b.Argument(flow);
            b.Argument(m.INTERPOLATIONMETH);
            b.Argument(result);
            b.Argument(v.aboveSurge);
            b.Argument(v.belowStonewall);
        },
        500);
}

// A performance curve of `basis` at the reference or the operating shaft speed.
template <class Values, class Flows>
void AtReference(Walk& w, Compressor& m, const Site& site, Values& values, const Basis<Flows>& basis, EQL_VarParam& result) {
    CurveCall(w, m, site, Variant::Performance(m), m.REFSHAFTSPEED, values, basis.flows, basis.reference, result);
}
template <class Values, class Flows>
void AtOperating(Walk& w, Compressor& m, const Site& site, Values& values, const Basis<Flows>& basis, EQL_VarParam& result) {
    CurveCall(w, m, site, Variant::Performance(m), m.ACTSHAFTSPEED, values, basis.flows, basis.operating, result);
}

// The calls of the performance curves over the suction volume flow or the mass flow.
struct PerformanceNames {
    Site isentropicReference, polytropicReference, isentropicOperating, polytropicOperating;
    Site powerReference, powerOperating;
    Site dischargePressure, pressureRatio, pressureChange;
};

// A head, brake power or pressure curve: head and power in the speed form "EXTRAPOLATEFANL" gives,
// the pressures at the operating speed.
template <class Flows>
void PerformanceCurves(Walk& w, Compressor& m, const Options& o, const Basis<Flows>& basis, const PerformanceNames& n) {
    switch (o.performance) {
        case Performance::Head:
            switch (o.head) {
                case Compression::Isentropic:
                    SpeedPair(
                        o.fanLaws, [&] { AtReference(w, m, n.isentropicReference, m.HEADTAB, basis, m.ISENHEADREF); },
                        [&] { AtOperating(w, m, n.isentropicOperating, m.HEADTAB, basis, m.ISENHEAD); });
                    break;
                case Compression::Polytropic:
                    SpeedPair(
                        o.fanLaws, [&] { AtReference(w, m, n.polytropicReference, m.HEADTAB, basis, m.POLYHEADREF); },
                        [&] { AtOperating(w, m, n.polytropicOperating, m.HEADTAB, basis, m.POLYHEAD); });
                    break;
                case Compression::None:
                case Compression::Other: break;
            }
            break;
        case Performance::Power:
            SpeedPair(
                o.fanLaws, [&] { AtReference(w, m, n.powerReference, m.POWERTAB, basis, m.BPOWERREF); },
                [&] { AtOperating(w, m, n.powerOperating, m.POWERTAB, basis, m.BPOWER); });
            break;
        case Performance::DischargePressure: AtOperating(w, m, n.dischargePressure, m.PRESTAB, basis, *m.P); break;
        case Performance::PressureRatio: AtOperating(w, m, n.pressureRatio, m.PRESRATIOTAB, basis, *m.PRATIO); break;
        case Performance::PressureChange: AtOperating(w, m, n.pressureChange, m.PRESDIFFTAB, basis, m.PDIFF); break;
        case Performance::HeadCoefficient:
        case Performance::None:
        case Performance::Other: break;
    }
}

// The head-coefficient curve over the flow per shaft speed or the flow coefficient, at the
// reference or the operating shaft speed.
struct HeadCoefficientNames {
    Site reference, operating;
};
template <class Flows>
void HeadCoefficientCurve(Walk& w, Compressor& m, const Options& o, const Basis<Flows>& basis, const HeadCoefficientNames& n) {
    if (o.performance != Performance::HeadCoefficient) return;
    SpeedPair(
        o.fanLaws, [&] { AtReference(w, m, n.reference, m.HEADCOEFTAB, basis, m.HEADCOEFREF); },
        [&] { AtOperating(w, m, n.operating, m.HEADCOEFTAB, basis, m.HEADCOEF); });
}

// An efficiency curve call and the limit call after it.
struct EfficiencySites {
    Site curve, limit;
};
struct EfficiencyNames {
    EfficiencySites polytropicReference, polytropicOperating, isentropicReference, isentropicOperating;
};

// The efficiency curve that "EFFVAR" chooses in the speed form "EXTRAPOLATEFANL" gives, its
// unbounded value "EFFU" held within "EFFMIN" and "EFFMAX" as the efficiency.
template <class Flows>
void EfficiencyCurves(Walk& w, Compressor& m, const Options& o, const Basis<Flows>& basis, const EfficiencyNames& n) {
    const auto read = [&](const EfficiencySites& s, EQL_VarParam& speed, auto& values, EQL_VarParam& flow, EQL_VarParam& efficiency) {
        CurveCall(w, m, s.curve, Variant::Efficiency(m), speed, values, basis.efficiencyFlows, flow, m.EFFU);
        Limit(w, s.limit.name, s.limit.id, m.EFFU, m.EFFMIN, m.EFFMAX, efficiency);
    };
    switch (o.efficiency) {
        case Compression::Polytropic:
            SpeedPair(
                o.fanLaws, [&] { read(n.polytropicReference, m.REFSHAFTSPEED, m.PEFFTAB, basis.reference, m.PEFFREF); },
                [&] { read(n.polytropicOperating, m.ACTSHAFTSPEED, m.PEFFTAB, basis.operating, m.PEFF); });
            break;
        case Compression::Isentropic:
            SpeedPair(
                o.fanLaws, [&] { read(n.isentropicReference, m.REFSHAFTSPEED, m.IEFFTAB, basis.reference, m.IEFFREF); },
                [&] { read(n.isentropicOperating, m.ACTSHAFTSPEED, m.IEFFTAB, basis.operating, m.IEFF); });
            break;
        case Compression::None:
        case Compression::Other: break;
    }
}

}  // namespace

void kestrel::compressor::CurveCalls(Walk& w, EQL_COMPRPERFCURVE& m, const Options& o) {
    w.Group(4);
    switch (o.flow) {
        case Flow::Volume: {
            const Basis basis{.flows = m.VOLFLOWTAB, .efficiencyFlows = m.VOLFLOWTABE, .reference = m.FV_INREF, .operating = m.FV_IN};
            constexpr int kIsentropicReferenceSite = 144965080, kPolytropicReferenceSite = 144965336, kIsentropicOperatingSite = 144965656,
                          kPolytropicOperatingSite = 144965912, kPowerReferenceSite = 144966232, kPowerOperatingSite = 144966488,
                          kDischargePressureSite = 144966744, kPressureRatioSite = 144967000, kPressureChangeSite = 144967256;
            PerformanceCurves(w, m, o, basis,
                              {.isentropicReference = {.name = "EQL_Eqn9", .id = kIsentropicReferenceSite},
                               .polytropicReference = {.name = "EQL_Eqn10", .id = kPolytropicReferenceSite},
                               .isentropicOperating = {.name = "EQL_Eqn11", .id = kIsentropicOperatingSite},
                               .polytropicOperating = {.name = "EQL_Eqn12", .id = kPolytropicOperatingSite},
                               .powerReference = {.name = "EQL_Eqn13", .id = kPowerReferenceSite},
                               .powerOperating = {.name = "EQL_Eqn14", .id = kPowerOperatingSite},
                               .dischargePressure = {.name = "EQL_Eqn15", .id = kDischargePressureSite},
                               .pressureRatio = {.name = "EQL_Eqn16", .id = kPressureRatioSite},
                               .pressureChange = {.name = "EQL_Eqn17", .id = kPressureChangeSite}});
            constexpr int kPolytropicReferenceCurveSite = 144967576, kPolytropicReferenceLimitSite = 144967704,
                          kPolytropicOperatingCurveSite = 144967960, kPolytropicOperatingLimitSite = 144968088,
                          kIsentropicReferenceCurveSite = 144968408, kIsentropicReferenceLimitSite = 144968536,
                          kIsentropicOperatingCurveSite = 144968792, kIsentropicOperatingLimitSite = 144968920;
            EfficiencyCurves(w, m, o, basis,
                             {.polytropicReference = {.curve = {.name = "EQL_Eqn18", .id = kPolytropicReferenceCurveSite},
                                                      .limit = {.name = "EQL_Eqn19", .id = kPolytropicReferenceLimitSite}},
                              .polytropicOperating = {.curve = {.name = "EQL_Eqn20", .id = kPolytropicOperatingCurveSite},
                                                      .limit = {.name = "EQL_Eqn21", .id = kPolytropicOperatingLimitSite}},
                              .isentropicReference = {.curve = {.name = "EQL_Eqn22", .id = kIsentropicReferenceCurveSite},
                                                      .limit = {.name = "EQL_Eqn23", .id = kIsentropicReferenceLimitSite}},
                              .isentropicOperating = {.curve = {.name = "EQL_Eqn24", .id = kIsentropicOperatingCurveSite},
                                                      .limit = {.name = "EQL_Eqn25", .id = kIsentropicOperatingLimitSite}}});
            break;
        }
        case Flow::Mass: {
            const Basis basis{.flows = m.MASSFLOWTAB, .efficiencyFlows = m.MASSFLOWTABE, .reference = m.FM_INREF, .operating = m.FM_IN};
            constexpr int kIsentropicReferenceSite = 144969368, kPolytropicReferenceSite = 144969944, kIsentropicOperatingSite = 144969624,
                          kPolytropicOperatingSite = 144970200, kPowerReferenceSite = 144970520, kPowerOperatingSite = 144970776,
                          kDischargePressureSite = 144971032, kPressureRatioSite = 144971288, kPressureChangeSite = 144971544;
            PerformanceCurves(w, m, o, basis,
                              {.isentropicReference = {.name = "EQL_Eqn26", .id = kIsentropicReferenceSite},
                               .polytropicReference = {.name = "EQL_Eqn28", .id = kPolytropicReferenceSite},
                               .isentropicOperating = {.name = "EQL_Eqn27", .id = kIsentropicOperatingSite},
                               .polytropicOperating = {.name = "EQL_Eqn29", .id = kPolytropicOperatingSite},
                               .powerReference = {.name = "EQL_Eqn30", .id = kPowerReferenceSite},
                               .powerOperating = {.name = "EQL_Eqn31", .id = kPowerOperatingSite},
                               .dischargePressure = {.name = "EQL_Eqn32", .id = kDischargePressureSite},
                               .pressureRatio = {.name = "EQL_Eqn33", .id = kPressureRatioSite},
                               .pressureChange = {.name = "EQL_Eqn34", .id = kPressureChangeSite}});
            constexpr int kPolytropicReferenceCurveSite = 144971864, kPolytropicReferenceLimitSite = 144971992,
                          kPolytropicOperatingCurveSite = 144972248, kPolytropicOperatingLimitSite = 144972376,
                          kIsentropicReferenceCurveSite = 144972696, kIsentropicReferenceLimitSite = 144972824,
                          kIsentropicOperatingCurveSite = 144973080, kIsentropicOperatingLimitSite = 144973208;
            EfficiencyCurves(w, m, o, basis,
                             {.polytropicReference = {.curve = {.name = "EQL_Eqn35", .id = kPolytropicReferenceCurveSite},
                                                      .limit = {.name = "EQL_Eqn36", .id = kPolytropicReferenceLimitSite}},
                              .polytropicOperating = {.curve = {.name = "EQL_Eqn37", .id = kPolytropicOperatingCurveSite},
                                                      .limit = {.name = "EQL_Eqn38", .id = kPolytropicOperatingLimitSite}},
                              .isentropicReference = {.curve = {.name = "EQL_Eqn39", .id = kIsentropicReferenceCurveSite},
                                                      .limit = {.name = "EQL_Eqn40", .id = kIsentropicReferenceLimitSite}},
                              .isentropicOperating = {.curve = {.name = "EQL_Eqn41", .id = kIsentropicOperatingCurveSite},
                                                      .limit = {.name = "EQL_Eqn42", .id = kIsentropicOperatingLimitSite}}});
            break;
        }
        case Flow::VolumePerSpeed: {
            const Basis basis{.flows = m.VOLFLOWNTAB, .efficiencyFlows = m.VOLFLOWNTABE, .reference = m.FV_N, .operating = m.FV_N};
            constexpr int kReferenceSite = 144973592, kOperatingSite = 144973848;
            HeadCoefficientCurve(
                w, m, o, basis,
                {.reference = {.name = "EQL_Eqn43", .id = kReferenceSite}, .operating = {.name = "EQL_Eqn44", .id = kOperatingSite}});
            constexpr int kPolytropicReferenceCurveSite = 144974168, kPolytropicReferenceLimitSite = 144974296,
                          kPolytropicOperatingCurveSite = 144974552, kPolytropicOperatingLimitSite = 144974680,
                          kIsentropicReferenceCurveSite = 144975000, kIsentropicReferenceLimitSite = 144975128,
                          kIsentropicOperatingCurveSite = 144975384, kIsentropicOperatingLimitSite = 144975512;
            EfficiencyCurves(w, m, o, basis,
                             {.polytropicReference = {.curve = {.name = "EQL_Eqn45", .id = kPolytropicReferenceCurveSite},
                                                      .limit = {.name = "EQL_Eqn46", .id = kPolytropicReferenceLimitSite}},
                              .polytropicOperating = {.curve = {.name = "EQL_Eqn47", .id = kPolytropicOperatingCurveSite},
                                                      .limit = {.name = "EQL_Eqn48", .id = kPolytropicOperatingLimitSite}},
                              .isentropicReference = {.curve = {.name = "EQL_Eqn49", .id = kIsentropicReferenceCurveSite},
                                                      .limit = {.name = "EQL_Eqn50", .id = kIsentropicReferenceLimitSite}},
                              .isentropicOperating = {.curve = {.name = "EQL_Eqn51", .id = kIsentropicOperatingCurveSite},
                                                      .limit = {.name = "EQL_Eqn52", .id = kIsentropicOperatingLimitSite}}});
            break;
        }
        case Flow::Coefficient: {
            const Basis basis{.flows = m.FLOWCOEFTAB, .efficiencyFlows = m.FLOWCOEFTABE, .reference = m.FLOWCOEF, .operating = m.FLOWCOEF};
            constexpr int kReferenceSite = 144975896, kOperatingSite = 144976152;
            HeadCoefficientCurve(
                w, m, o, basis,
                {.reference = {.name = "EQL_Eqn53", .id = kReferenceSite}, .operating = {.name = "EQL_Eqn54", .id = kOperatingSite}});
            constexpr int kPolytropicReferenceCurveSite = 144976472, kPolytropicReferenceLimitSite = 144976600,
                          kPolytropicOperatingCurveSite = 144976856, kPolytropicOperatingLimitSite = 144976984,
                          kIsentropicReferenceCurveSite = 144977304, kIsentropicReferenceLimitSite = 144977432,
                          kIsentropicOperatingCurveSite = 144977688, kIsentropicOperatingLimitSite = 144977816;
            EfficiencyCurves(w, m, o, basis,
                             {.polytropicReference = {.curve = {.name = "EQL_Eqn55", .id = kPolytropicReferenceCurveSite},
                                                      .limit = {.name = "EQL_Eqn56", .id = kPolytropicReferenceLimitSite}},
                              .polytropicOperating = {.curve = {.name = "EQL_Eqn57", .id = kPolytropicOperatingCurveSite},
                                                      .limit = {.name = "EQL_Eqn58", .id = kPolytropicOperatingLimitSite}},
                              .isentropicReference = {.curve = {.name = "EQL_Eqn59", .id = kIsentropicReferenceCurveSite},
                                                      .limit = {.name = "EQL_Eqn60", .id = kIsentropicReferenceLimitSite}},
                              .isentropicOperating = {.curve = {.name = "EQL_Eqn61", .id = kIsentropicOperatingCurveSite},
                                                      .limit = {.name = "EQL_Eqn62", .id = kIsentropicOperatingLimitSite}}});
            break;
        }
        case Flow::Other: break;
    }
}
