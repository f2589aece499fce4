// The compressor curve's curve calls (group 4): on the flow basis "FLOWVAR", the performance curve
// that "PERFVAR" (with "HEADCALC" for a head) chooses and the efficiency curve that "EFFVAR" chooses,
// read at the reference shaft speed ("EXTRAPOLATEFANL" "Yes") or the operating one ("No"); the
// pressure curves are read at the operating speed alone. Each block is one row of the tables of
// blocks below. Each efficiency curve gives the unbounded efficiency "EFFU", which a limit call holds
// within "EFFMIN" and "EFFMAX".
#include "models/common/procedure_arguments.h"
#include "models/pump/comprperfcurve_walk.h"
#include "models/pump/parts/curve_calls.h"
#include "procedures/curves.h"

using namespace kestrel::expr;
using kestrel::compressor::Compression;
using kestrel::compressor::Flow;
using kestrel::compressor::Options;
using kestrel::compressor::Performance;
using kestrel::pump::AtSpeeds;
using kestrel::pump::Block;
using kestrel::pump::Call;
using kestrel::pump::CurveVector;
using kestrel::pump::EachChosenBlock;
using kestrel::pump::EfficiencyBlock;
using kestrel::pump::Limit;
using kestrel::pump::Matrix;
using kestrel::pump::ShaftSpeed;
using kestrel::pump::Speed;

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

// The curve `values` over `flows` read at `speed` and `flow` as the call `call`: the quantity into
// `result`, with the flow's place between surge and stonewall.
template <class Values, class Flows>
void CurveCall(Walk& w, Compressor& m, const Call& call, const Variant& v, EQL_VarParam& speed, Values& values, Flows& flows,
               EQL_VarParam& flow, EQL_VarParam& result) {
    w.Call<EQLProc_PPCURVE>(
        call.name, call.site, 0,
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

// A flow basis ("FLOWVAR"): the performance and efficiency curves' flow tables and the flow at
// each shaft speed.
template <class Flows>
struct Basis {
    Flows& flows;
    Flows& efficiencyFlows;
    AtSpeeds flow;
};

// The flow basis `flow` handed to `visit`; none for an answer outside the four.
template <class Visit>
void WithBasis(Compressor& m, Flow flow, Visit&& visit) {
    switch (flow) {
        case Flow::Volume:
            visit(Basis{.flows = m.VOLFLOWTAB, .efficiencyFlows = m.VOLFLOWTABE, .flow = {.reference = m.FV_INREF, .operating = m.FV_IN}});
            break;
        case Flow::Mass:
            visit(
                Basis{.flows = m.MASSFLOWTAB, .efficiencyFlows = m.MASSFLOWTABE, .flow = {.reference = m.FM_INREF, .operating = m.FM_IN}});
            break;
        // The flow per shaft speed and the flow coefficient have no reference form.
        case Flow::VolumePerSpeed:
            visit(Basis{.flows = m.VOLFLOWNTAB, .efficiencyFlows = m.VOLFLOWNTABE, .flow = {.reference = m.FV_N, .operating = m.FV_N}});
            break;
        case Flow::Coefficient:
            visit(Basis{
                .flows = m.FLOWCOEFTAB, .efficiencyFlows = m.FLOWCOEFTABE, .flow = {.reference = m.FLOWCOEF, .operating = m.FLOWCOEF}});
            break;
        case Flow::Other: break;
    }
}

// The quantity of a performance curve: "PERFVAR", a head by the compression path of "HEADCALC".
enum class Quantity { IsentropicHead, PolytropicHead, Power, DischargePressure, PressureRatio, PressureChange, HeadCoefficient, Other };

Quantity QuantityOf(const Options& o) {
    switch (o.performance) {
        case Performance::Head:
            switch (o.head) {
                case Compression::Isentropic: return Quantity::IsentropicHead;
                case Compression::Polytropic: return Quantity::PolytropicHead;
                case Compression::None:
                case Compression::Other: return Quantity::Other;
            }
            return Quantity::Other;
        case Performance::Power: return Quantity::Power;
        case Performance::DischargePressure: return Quantity::DischargePressure;
        case Performance::PressureRatio: return Quantity::PressureRatio;
        case Performance::PressureChange: return Quantity::PressureChange;
        case Performance::HeadCoefficient: return Quantity::HeadCoefficient;
        case Performance::None:
        case Performance::Other: return Quantity::Other;
    }
    return Quantity::Other;
}

// The table of the performance quantity `quantity` and its variable at each shaft speed, handed to
// `visit`; the pressures have no reference form.
template <class Visit>
void WithQuantity(Compressor& m, Quantity quantity, Visit&& visit) {
    switch (quantity) {
        case Quantity::IsentropicHead: visit(m.HEADTAB, AtSpeeds{.reference = m.ISENHEADREF, .operating = m.ISENHEAD}); break;
        case Quantity::PolytropicHead: visit(m.HEADTAB, AtSpeeds{.reference = m.POLYHEADREF, .operating = m.POLYHEAD}); break;
        case Quantity::Power: visit(m.POWERTAB, AtSpeeds{.reference = m.BPOWERREF, .operating = m.BPOWER}); break;
        case Quantity::DischargePressure: visit(m.PRESTAB, AtSpeeds{.reference = *m.P, .operating = *m.P}); break;
        case Quantity::PressureRatio: visit(m.PRESRATIOTAB, AtSpeeds{.reference = *m.PRATIO, .operating = *m.PRATIO}); break;
        case Quantity::PressureChange: visit(m.PRESDIFFTAB, AtSpeeds{.reference = m.PDIFF, .operating = m.PDIFF}); break;
        case Quantity::HeadCoefficient: visit(m.HEADCOEFTAB, AtSpeeds{.reference = m.HEADCOEFREF, .operating = m.HEADCOEF}); break;
        case Quantity::Other: break;
    }
}

// The efficiency table of the compression path `efficiency` ("EFFVAR") and the efficiency at each
// shaft speed, handed to `visit`.
template <class Visit>
void WithEfficiency(Compressor& m, Compression efficiency, Visit&& visit) {
    switch (efficiency) {
        case Compression::Polytropic: visit(m.PEFFTAB, AtSpeeds{.reference = m.PEFFREF, .operating = m.PEFF}); break;
        case Compression::Isentropic: visit(m.IEFFTAB, AtSpeeds{.reference = m.IEFFREF, .operating = m.IEFF}); break;
        case Compression::None:
        case Compression::Other: break;
    }
}

// A performance block: on its flow basis, the curve of its quantity read at its speed.
struct PerformanceBlock {
    Block<Quantity> block;
    Call curve;
};

// The call-site ids of the blocks' curve calls, each named after its call, then those of the
// efficiency blocks' curve and limit calls.
constexpr int kEqn9Site = 144965080, kEqn10Site = 144965336, kEqn11Site = 144965656, kEqn12Site = 144965912;
constexpr int kEqn13Site = 144966232, kEqn14Site = 144966488, kEqn15Site = 144966744, kEqn16Site = 144967000, kEqn17Site = 144967256;
constexpr int kEqn26Site = 144969368, kEqn27Site = 144969624, kEqn28Site = 144969944, kEqn29Site = 144970200;
constexpr int kEqn30Site = 144970520, kEqn31Site = 144970776, kEqn32Site = 144971032, kEqn33Site = 144971288, kEqn34Site = 144971544;
constexpr int kEqn43Site = 144973592, kEqn44Site = 144973848;
constexpr int kEqn53Site = 144975896, kEqn54Site = 144976152;
constexpr int kEqn18Site = 144967576, kEqn19Site = 144967704, kEqn20Site = 144967960, kEqn21Site = 144968088;
constexpr int kEqn22Site = 144968408, kEqn23Site = 144968536, kEqn24Site = 144968792, kEqn25Site = 144968920;
constexpr int kEqn35Site = 144971864, kEqn36Site = 144971992, kEqn37Site = 144972248, kEqn38Site = 144972376;
constexpr int kEqn39Site = 144972696, kEqn40Site = 144972824, kEqn41Site = 144973080, kEqn42Site = 144973208;
constexpr int kEqn45Site = 144974168, kEqn46Site = 144974296, kEqn47Site = 144974552, kEqn48Site = 144974680;
constexpr int kEqn49Site = 144975000, kEqn50Site = 144975128, kEqn51Site = 144975384, kEqn52Site = 144975512;
constexpr int kEqn55Site = 144976472, kEqn56Site = 144976600, kEqn57Site = 144976856, kEqn58Site = 144976984;
constexpr int kEqn59Site = 144977304, kEqn60Site = 144977432, kEqn61Site = 144977688, kEqn62Site = 144977816;

// The performance blocks: over the suction volume flow and the mass flow a head, the brake power or
// one of the three pressures; over the flow per shaft speed and the flow coefficient the head
// coefficient.
constexpr PerformanceBlock kPerformanceBlocks[] = {
    {.block = {.flow = Flow::Volume, .quantity = Quantity::IsentropicHead, .speed = Speed::Reference},
     .curve = {.name = "EQL_Eqn9", .site = kEqn9Site}},
    {.block = {.flow = Flow::Volume, .quantity = Quantity::PolytropicHead, .speed = Speed::Reference},
     .curve = {.name = "EQL_Eqn10", .site = kEqn10Site}},
    {.block = {.flow = Flow::Volume, .quantity = Quantity::IsentropicHead, .speed = Speed::Operating},
     .curve = {.name = "EQL_Eqn11", .site = kEqn11Site}},
    {.block = {.flow = Flow::Volume, .quantity = Quantity::PolytropicHead, .speed = Speed::Operating},
     .curve = {.name = "EQL_Eqn12", .site = kEqn12Site}},
    {.block = {.flow = Flow::Volume, .quantity = Quantity::Power, .speed = Speed::Reference},
     .curve = {.name = "EQL_Eqn13", .site = kEqn13Site}},
    {.block = {.flow = Flow::Volume, .quantity = Quantity::Power, .speed = Speed::Operating},
     .curve = {.name = "EQL_Eqn14", .site = kEqn14Site}},
    {.block = {.flow = Flow::Volume, .quantity = Quantity::DischargePressure, .speed = Speed::OperatingAlone},
     .curve = {.name = "EQL_Eqn15", .site = kEqn15Site}},
    {.block = {.flow = Flow::Volume, .quantity = Quantity::PressureRatio, .speed = Speed::OperatingAlone},
     .curve = {.name = "EQL_Eqn16", .site = kEqn16Site}},
    {.block = {.flow = Flow::Volume, .quantity = Quantity::PressureChange, .speed = Speed::OperatingAlone},
     .curve = {.name = "EQL_Eqn17", .site = kEqn17Site}},
    {.block = {.flow = Flow::Mass, .quantity = Quantity::IsentropicHead, .speed = Speed::Reference},
     .curve = {.name = "EQL_Eqn26", .site = kEqn26Site}},
    {.block = {.flow = Flow::Mass, .quantity = Quantity::IsentropicHead, .speed = Speed::Operating},
     .curve = {.name = "EQL_Eqn27", .site = kEqn27Site}},
    {.block = {.flow = Flow::Mass, .quantity = Quantity::PolytropicHead, .speed = Speed::Reference},
     .curve = {.name = "EQL_Eqn28", .site = kEqn28Site}},
    {.block = {.flow = Flow::Mass, .quantity = Quantity::PolytropicHead, .speed = Speed::Operating},
     .curve = {.name = "EQL_Eqn29", .site = kEqn29Site}},
    {.block = {.flow = Flow::Mass, .quantity = Quantity::Power, .speed = Speed::Reference},
     .curve = {.name = "EQL_Eqn30", .site = kEqn30Site}},
    {.block = {.flow = Flow::Mass, .quantity = Quantity::Power, .speed = Speed::Operating},
     .curve = {.name = "EQL_Eqn31", .site = kEqn31Site}},
    {.block = {.flow = Flow::Mass, .quantity = Quantity::DischargePressure, .speed = Speed::OperatingAlone},
     .curve = {.name = "EQL_Eqn32", .site = kEqn32Site}},
    {.block = {.flow = Flow::Mass, .quantity = Quantity::PressureRatio, .speed = Speed::OperatingAlone},
     .curve = {.name = "EQL_Eqn33", .site = kEqn33Site}},
    {.block = {.flow = Flow::Mass, .quantity = Quantity::PressureChange, .speed = Speed::OperatingAlone},
     .curve = {.name = "EQL_Eqn34", .site = kEqn34Site}},
    {.block = {.flow = Flow::VolumePerSpeed, .quantity = Quantity::HeadCoefficient, .speed = Speed::Reference},
     .curve = {.name = "EQL_Eqn43", .site = kEqn43Site}},
    {.block = {.flow = Flow::VolumePerSpeed, .quantity = Quantity::HeadCoefficient, .speed = Speed::Operating},
     .curve = {.name = "EQL_Eqn44", .site = kEqn44Site}},
    {.block = {.flow = Flow::Coefficient, .quantity = Quantity::HeadCoefficient, .speed = Speed::Reference},
     .curve = {.name = "EQL_Eqn53", .site = kEqn53Site}},
    {.block = {.flow = Flow::Coefficient, .quantity = Quantity::HeadCoefficient, .speed = Speed::Operating},
     .curve = {.name = "EQL_Eqn54", .site = kEqn54Site}},
};

// The efficiency blocks: polytropic or isentropic, at two speeds on each flow basis. Each gives the
// unbounded efficiency "EFFU", which its limit call holds within "EFFMIN" and "EFFMAX".
constexpr EfficiencyBlock<Compression> kEfficiencyBlocks[] = {
    {.block = {.flow = Flow::Volume, .quantity = Compression::Polytropic, .speed = Speed::Reference},
     .curve = {.name = "EQL_Eqn18", .site = kEqn18Site},
     .limit = {.name = "EQL_Eqn19", .site = kEqn19Site}},
    {.block = {.flow = Flow::Volume, .quantity = Compression::Polytropic, .speed = Speed::Operating},
     .curve = {.name = "EQL_Eqn20", .site = kEqn20Site},
     .limit = {.name = "EQL_Eqn21", .site = kEqn21Site}},
    {.block = {.flow = Flow::Volume, .quantity = Compression::Isentropic, .speed = Speed::Reference},
     .curve = {.name = "EQL_Eqn22", .site = kEqn22Site},
     .limit = {.name = "EQL_Eqn23", .site = kEqn23Site}},
    {.block = {.flow = Flow::Volume, .quantity = Compression::Isentropic, .speed = Speed::Operating},
     .curve = {.name = "EQL_Eqn24", .site = kEqn24Site},
     .limit = {.name = "EQL_Eqn25", .site = kEqn25Site}},
    {.block = {.flow = Flow::Mass, .quantity = Compression::Polytropic, .speed = Speed::Reference},
     .curve = {.name = "EQL_Eqn35", .site = kEqn35Site},
     .limit = {.name = "EQL_Eqn36", .site = kEqn36Site}},
    {.block = {.flow = Flow::Mass, .quantity = Compression::Polytropic, .speed = Speed::Operating},
     .curve = {.name = "EQL_Eqn37", .site = kEqn37Site},
     .limit = {.name = "EQL_Eqn38", .site = kEqn38Site}},
    {.block = {.flow = Flow::Mass, .quantity = Compression::Isentropic, .speed = Speed::Reference},
     .curve = {.name = "EQL_Eqn39", .site = kEqn39Site},
     .limit = {.name = "EQL_Eqn40", .site = kEqn40Site}},
    {.block = {.flow = Flow::Mass, .quantity = Compression::Isentropic, .speed = Speed::Operating},
     .curve = {.name = "EQL_Eqn41", .site = kEqn41Site},
     .limit = {.name = "EQL_Eqn42", .site = kEqn42Site}},
    {.block = {.flow = Flow::VolumePerSpeed, .quantity = Compression::Polytropic, .speed = Speed::Reference},
     .curve = {.name = "EQL_Eqn45", .site = kEqn45Site},
     .limit = {.name = "EQL_Eqn46", .site = kEqn46Site}},
    {.block = {.flow = Flow::VolumePerSpeed, .quantity = Compression::Polytropic, .speed = Speed::Operating},
     .curve = {.name = "EQL_Eqn47", .site = kEqn47Site},
     .limit = {.name = "EQL_Eqn48", .site = kEqn48Site}},
    {.block = {.flow = Flow::VolumePerSpeed, .quantity = Compression::Isentropic, .speed = Speed::Reference},
     .curve = {.name = "EQL_Eqn49", .site = kEqn49Site},
     .limit = {.name = "EQL_Eqn50", .site = kEqn50Site}},
    {.block = {.flow = Flow::VolumePerSpeed, .quantity = Compression::Isentropic, .speed = Speed::Operating},
     .curve = {.name = "EQL_Eqn51", .site = kEqn51Site},
     .limit = {.name = "EQL_Eqn52", .site = kEqn52Site}},
    {.block = {.flow = Flow::Coefficient, .quantity = Compression::Polytropic, .speed = Speed::Reference},
     .curve = {.name = "EQL_Eqn55", .site = kEqn55Site},
     .limit = {.name = "EQL_Eqn56", .site = kEqn56Site}},
    {.block = {.flow = Flow::Coefficient, .quantity = Compression::Polytropic, .speed = Speed::Operating},
     .curve = {.name = "EQL_Eqn57", .site = kEqn57Site},
     .limit = {.name = "EQL_Eqn58", .site = kEqn58Site}},
    {.block = {.flow = Flow::Coefficient, .quantity = Compression::Isentropic, .speed = Speed::Reference},
     .curve = {.name = "EQL_Eqn59", .site = kEqn59Site},
     .limit = {.name = "EQL_Eqn60", .site = kEqn60Site}},
    {.block = {.flow = Flow::Coefficient, .quantity = Compression::Isentropic, .speed = Speed::Operating},
     .curve = {.name = "EQL_Eqn61", .site = kEqn61Site},
     .limit = {.name = "EQL_Eqn62", .site = kEqn62Site}},
};

}  // namespace

void kestrel::compressor::CurveCalls(Walk& w, EQL_COMPRPERFCURVE& m, const Options& o) {
    w.Group(4);
    EachChosenBlock(kPerformanceBlocks, o.flow, QuantityOf(o), o.fanLaws, [&](const PerformanceBlock& row) {
        const Speed speed = row.block.speed;
        WithBasis(m, row.block.flow, [&](const auto& basis) {
            WithQuantity(m, row.block.quantity, [&](auto& values, const AtSpeeds& result) {
                CurveCall(w, m, row.curve, Variant::Performance(m), ShaftSpeed(m, speed), values, basis.flows, basis.flow.At(speed),
                          result.At(speed));
            });
        });
    });
    EachChosenBlock(kEfficiencyBlocks, o.flow, o.efficiency, o.fanLaws, [&](const EfficiencyBlock<Compression>& row) {
        const Speed speed = row.block.speed;
        WithBasis(m, row.block.flow, [&](const auto& basis) {
            WithEfficiency(m, row.block.quantity, [&](auto& values, const AtSpeeds& efficiency) {
                CurveCall(w, m, row.curve, Variant::Efficiency(m), ShaftSpeed(m, speed), values, basis.efficiencyFlows,
                          basis.flow.At(speed), m.EFFU);
                Limit(w, row.limit.name, row.limit.site, m.EFFU, m.EFFMIN, m.EFFMAX, efficiency.At(speed));
            });
        });
    });
}
