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
        return {m.NPOINT, m.NPOINTS, m.EXTRAPOLATESS, m.NPT, m.COEFP, m.SURGEP, m.SWALLP, m.ABVSRG, m.BLWSWL};
    }
    static Variant Efficiency(Compressor& m) {
        return {m.NPOINTE, m.NPOINTSE, m.EXTRAPOLATEESS, m.NPTE, m.COEFE, m.SURGEE, m.SWALLE, m.ABVSRGE, m.BLWSWLE};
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
            PerformanceCurves(w, m, o, basis,
                              {.isentropicReference = {.name = "EQL_Eqn9", .id = 144965080},
                               .polytropicReference = {.name = "EQL_Eqn10", .id = 144965336},
                               .isentropicOperating = {.name = "EQL_Eqn11", .id = 144965656},
                               .polytropicOperating = {.name = "EQL_Eqn12", .id = 144965912},
                               .powerReference = {.name = "EQL_Eqn13", .id = 144966232},
                               .powerOperating = {.name = "EQL_Eqn14", .id = 144966488},
                               .dischargePressure = {.name = "EQL_Eqn15", .id = 144966744},
                               .pressureRatio = {.name = "EQL_Eqn16", .id = 144967000},
                               .pressureChange = {.name = "EQL_Eqn17", .id = 144967256}});
            EfficiencyCurves(
                w, m, o, basis,
                {.polytropicReference = {.curve = {.name = "EQL_Eqn18", .id = 144967576}, .limit = {.name = "EQL_Eqn19", .id = 144967704}},
                 .polytropicOperating = {.curve = {.name = "EQL_Eqn20", .id = 144967960}, .limit = {.name = "EQL_Eqn21", .id = 144968088}},
                 .isentropicReference = {.curve = {.name = "EQL_Eqn22", .id = 144968408}, .limit = {.name = "EQL_Eqn23", .id = 144968536}},
                 .isentropicOperating = {.curve = {.name = "EQL_Eqn24", .id = 144968792},
                                         .limit = {.name = "EQL_Eqn25", .id = 144968920}}});
            break;
        }
        case Flow::Mass: {
            const Basis basis{.flows = m.MASSFLOWTAB, .efficiencyFlows = m.MASSFLOWTABE, .reference = m.FM_INREF, .operating = m.FM_IN};
            PerformanceCurves(w, m, o, basis,
                              {.isentropicReference = {.name = "EQL_Eqn26", .id = 144969368},
                               .polytropicReference = {.name = "EQL_Eqn28", .id = 144969944},
                               .isentropicOperating = {.name = "EQL_Eqn27", .id = 144969624},
                               .polytropicOperating = {.name = "EQL_Eqn29", .id = 144970200},
                               .powerReference = {.name = "EQL_Eqn30", .id = 144970520},
                               .powerOperating = {.name = "EQL_Eqn31", .id = 144970776},
                               .dischargePressure = {.name = "EQL_Eqn32", .id = 144971032},
                               .pressureRatio = {.name = "EQL_Eqn33", .id = 144971288},
                               .pressureChange = {.name = "EQL_Eqn34", .id = 144971544}});
            EfficiencyCurves(
                w, m, o, basis,
                {.polytropicReference = {.curve = {.name = "EQL_Eqn35", .id = 144971864}, .limit = {.name = "EQL_Eqn36", .id = 144971992}},
                 .polytropicOperating = {.curve = {.name = "EQL_Eqn37", .id = 144972248}, .limit = {.name = "EQL_Eqn38", .id = 144972376}},
                 .isentropicReference = {.curve = {.name = "EQL_Eqn39", .id = 144972696}, .limit = {.name = "EQL_Eqn40", .id = 144972824}},
                 .isentropicOperating = {.curve = {.name = "EQL_Eqn41", .id = 144973080},
                                         .limit = {.name = "EQL_Eqn42", .id = 144973208}}});
            break;
        }
        case Flow::VolumePerSpeed: {
            const Basis basis{.flows = m.VOLFLOWNTAB, .efficiencyFlows = m.VOLFLOWNTABE, .reference = m.FV_N, .operating = m.FV_N};
            HeadCoefficientCurve(
                w, m, o, basis, {.reference = {.name = "EQL_Eqn43", .id = 144973592}, .operating = {.name = "EQL_Eqn44", .id = 144973848}});
            EfficiencyCurves(
                w, m, o, basis,
                {.polytropicReference = {.curve = {.name = "EQL_Eqn45", .id = 144974168}, .limit = {.name = "EQL_Eqn46", .id = 144974296}},
                 .polytropicOperating = {.curve = {.name = "EQL_Eqn47", .id = 144974552}, .limit = {.name = "EQL_Eqn48", .id = 144974680}},
                 .isentropicReference = {.curve = {.name = "EQL_Eqn49", .id = 144975000}, .limit = {.name = "EQL_Eqn50", .id = 144975128}},
                 .isentropicOperating = {.curve = {.name = "EQL_Eqn51", .id = 144975384},
                                         .limit = {.name = "EQL_Eqn52", .id = 144975512}}});
            break;
        }
        case Flow::Coefficient: {
            const Basis basis{.flows = m.FLOWCOEFTAB, .efficiencyFlows = m.FLOWCOEFTABE, .reference = m.FLOWCOEF, .operating = m.FLOWCOEF};
            HeadCoefficientCurve(
                w, m, o, basis, {.reference = {.name = "EQL_Eqn53", .id = 144975896}, .operating = {.name = "EQL_Eqn54", .id = 144976152}});
            EfficiencyCurves(
                w, m, o, basis,
                {.polytropicReference = {.curve = {.name = "EQL_Eqn55", .id = 144976472}, .limit = {.name = "EQL_Eqn56", .id = 144976600}},
                 .polytropicOperating = {.curve = {.name = "EQL_Eqn57", .id = 144976856}, .limit = {.name = "EQL_Eqn58", .id = 144976984}},
                 .isentropicReference = {.curve = {.name = "EQL_Eqn59", .id = 144977304}, .limit = {.name = "EQL_Eqn60", .id = 144977432}},
                 .isentropicOperating = {.curve = {.name = "EQL_Eqn61", .id = 144977688},
                                         .limit = {.name = "EQL_Eqn62", .id = 144977816}}});
            break;
        }
        case Flow::Other: break;
    }
}
