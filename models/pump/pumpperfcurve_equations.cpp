// The pump curve's equations: the flow forms and the head-coefficient forms, the curve and limit
// calls of the blocks that "FLOWVAR", "PERFVAR", "EFFVAR" and "EXTRAPOLATEAFFL" choose (one row of
// the tables of blocks each), and the affinity laws that carry the reference-speed quantities to the
// operating shaft speed.
#include "frame/model/ranges.h"
#include "models/common/procedure_arguments.h"
#include "models/pump/parts/curve_calls.h"
#include "models/pump/parts/curve_tables.h"
#include "models/pump/pumpperfcurve.h"
#include "procedures/curves.h"

using namespace kestrel::expr;
using kestrel::YesNo;
using kestrel::pump::AtSpeeds;
using kestrel::pump::Block;
using kestrel::pump::EachChosenBlock;
using kestrel::pump::Efficiency;
using kestrel::pump::EfficiencyBlock;
using kestrel::pump::Flow;
using kestrel::pump::Limit;
using kestrel::pump::Matrix;
using kestrel::pump::Options;
using kestrel::pump::Performance;
using kestrel::pump::ShaftSpeed;
using kestrel::pump::Speed;

namespace {

using Pump = EQL_PUMPPERFCURVE;

// A curve's flow or quantity: the value read from the curve before bounding, its lower and upper
// bound, and its table (curves by points).
template <class Table>
struct Curve {
    EQL_VarParam& unbounded;
    EQL_REALPARAMETER& lower;
    EQL_REALPARAMETER& upper;
    Table& table;
};

// A flow basis of the curves ("FLOWVAR"): its curve, the efficiency curves' table of its flows, and
// the flow that the limit or the copy gives at each shaft speed.
template <class Table>
struct Basis {
    Curve<Table> curve;
    Table& efficiencyFlows;
    AtSpeeds flow;
};

// The flow basis `flow` handed to `visit`; none for an answer outside the four.
template <class Visit>
void WithBasis(Pump& m, Flow flow, Visit&& visit) {
    switch (flow) {
        case Flow::Volume:
            visit(Basis{.curve = {.unbounded = m.FV_INU, .lower = m.FVMIN, .upper = m.FVMAX, .table = m.VOLFLOWTAB},
                        .efficiencyFlows = m.VOLFLOWTABE,
                        .flow = {.reference = m.FV_INREF, .operating = *m.FV_IN}});
            break;
        case Flow::Mass:
            visit(Basis{.curve = {.unbounded = m.FM_INU, .lower = m.FMMIN, .upper = m.FMMAX, .table = m.MASSFLOWTAB},
                        .efficiencyFlows = m.MASSFLOWTABE,
                        .flow = {.reference = m.FM_INREF, .operating = m.FM_IN}});
            break;
        // The flow per shaft speed and the flow coefficient have no reference form.
        case Flow::VolumePerSpeed:
            visit(Basis{.curve = {.unbounded = m.FV_NU, .lower = m.FV_NMIN, .upper = m.FV_NMAX, .table = m.VOLFLOWNTAB},
                        .efficiencyFlows = m.VOLFLOWNTABE,
                        .flow = {.reference = m.FV_N, .operating = m.FV_N}});
            break;
        case Flow::Coefficient:
            visit(Basis{.curve = {.unbounded = m.FLOWCOEFU, .lower = m.FLOWCOEFMIN, .upper = m.FLOWCOEFMAX, .table = m.FLOWCOEFTAB},
                        .efficiencyFlows = m.FLOWCOEFTABE,
                        .flow = {.reference = m.FLOWCOEF, .operating = m.FLOWCOEF}});
            break;
        case Flow::Other: break;
    }
}

// A performance quantity of the curves ("PERFVAR"): its curve and the variable that the limit or
// the copy gives at each shaft speed.
template <class Table>
struct Quantity {
    Curve<Table> curve;
    AtSpeeds value;
};

// The performance quantity `performance` handed to `visit`; none for "None" or an answer outside
// the valid ones.
template <class Visit>
void WithQuantity(Pump& m, Performance performance, Visit&& visit) {
    switch (performance) {
        case Performance::Head:
            visit(Quantity{.curve = Curve{.unbounded = m.HEADU, .lower = m.HEADMIN, .upper = m.HEADMAX, .table = m.HEADTAB},
                           .value = {.reference = m.HEADREF, .operating = m.HEAD}});
            break;
        case Performance::Power:
            visit(Quantity{.curve = Curve{.unbounded = m.BPOWERU, .lower = m.BPOWERMIN, .upper = m.BPOWERMAX, .table = m.POWERTAB},
                           .value = {.reference = m.BPOWERREF, .operating = *m.BPOWER}});
            break;
        // The pressures have no reference form.
        case Performance::DischargePressure:
            visit(Quantity{.curve = Curve{.unbounded = m.PU, .lower = m.PRESSMIN, .upper = m.PRESSMAX, .table = m.PRESTAB},
                           .value = {.reference = *m.P, .operating = *m.P}});
            break;
        case Performance::PressureRatio:
            visit(Quantity{.curve = Curve{.unbounded = m.PRATIOU, .lower = m.PRATIOMIN, .upper = m.PRATIOMAX, .table = m.PRESRATIOTAB},
                           .value = {.reference = *m.PRATIO, .operating = *m.PRATIO}});
            break;
        case Performance::PressureChange:
            visit(Quantity{.curve = Curve{.unbounded = m.PDIFFU, .lower = m.PDIFFMIN, .upper = m.PDIFFMAX, .table = m.PRESDIFFTAB},
                           .value = {.reference = *m.PDIFF, .operating = *m.PDIFF}});
            break;
        case Performance::HeadCoefficient:
            visit(Quantity{.curve = Curve{.unbounded = m.HEADCOEFU, .lower = m.HEADCOEFMIN, .upper = m.HEADCOEFMAX, .table = m.HEADCOEFTAB},
                           .value = {.reference = m.HEADCOEFREF, .operating = m.HEADCOEF}});
            break;
        case Performance::None:
        case Performance::Other: break;
    }
}

// What tells the performance curves from the efficiency curves in a curve call: the largest number
// of points, the points of each curve, the points of the tables and the coefficients.
struct Family {
    EQL_INTEGERPARAMETER& maxPoints;
    EQL_ARRAY_I<EQL_INTEGERPARAMETER, EQL_INTEGERPARAMETER>& points;
    EQL_INTEGERPARAMETER& columns;
    EQL_ARRAY_II<EQL_NOTYPE, EQL_NOTYPE>& coefficients;
};

// The arguments of a curve call: format, curves, points, shaft speed and the curves' speeds, the
// tables of values and flows, the coefficients, the flow and the interpolation method; the curve's
// value comes back.
template <class B, class Values, class Flows>
void CurveArguments(B& b, Pump& m, const Family& f, EQL_VarParam& speed, Values& values, Flows& flows, EQL_VarParam& flow,
                    EQL_VarParam& value) {
    b.Argument(m.CURVEFORMAT);
    b.Argument(m.NCURVE);
    b.Argument(f.maxPoints);
    kestrel::common::VectorArgument(b, m.NCURVES, f.points);
    b.Argument(speed);
    kestrel::common::VectorArgument(b, m.NCURVES, m.CSPEED);
    const int rows = m.NCT.Integer(), columns = f.columns.Integer();
    Matrix(b, values, rows, columns);
    Matrix(b, flows, rows, columns);
    Matrix(b, f.coefficients, m.NCP.Integer(), 4);
    b.Argument(flow);
    b.Argument(m.INTERPOLATIONMETH);
    b.Argument(value);
}

// The names of a performance block: the curve call; pressure driven, the limit on the curve's flow
// and the copy of its value; otherwise the limit on its value and the copy of its flow.
struct PerformanceNames {
    const char* curve;
    const char* flowLimit;
    const char* copy;
    const char* limit;
    const char* flowCopy;
};
// The call-site ids of its curve call and its two limit calls.
struct PerformanceSites {
    int curve, flowLimit, limit;
};
struct PerformanceBlock {
    Block<Performance> block;
    PerformanceNames names;
    PerformanceSites sites;
};

// The call-site ids of the blocks' curve and limit calls, each named after its call.
constexpr int kEqn8Site = 147377360, kEqn9Site = 147377552, kEqn11Site = 147377744;
constexpr int kEqn13Site = 147378000, kEqn14Site = 147378192, kEqn16Site = 147378384;
constexpr int kEqn18Site = 147378704, kEqn19Site = 147378896, kEqn21Site = 147379088;
constexpr int kEqn23Site = 147379344, kEqn24Site = 147379536, kEqn26Site = 147379728;
constexpr int kEqn28Site = 147379984, kEqn29Site = 147380176, kEqn31Site = 147380368;
constexpr int kEqn33Site = 147380624, kEqn34Site = 147380816, kEqn36Site = 147381008;
constexpr int kEqn38Site = 147381264, kEqn39Site = 147381456, kEqn41Site = 147381648;
constexpr int kEqn43Site = 147381968, kEqn44Site = 147382096, kEqn45Site = 147382288, kEqn46Site = 147382416;
constexpr int kEqn47Site = 147382736, kEqn48Site = 147382928, kEqn50Site = 147383120;
constexpr int kEqn52Site = 147383376, kEqn53Site = 147383568, kEqn55Site = 147383760;
constexpr int kEqn57Site = 147384080, kEqn58Site = 147384272, kEqn60Site = 147384464;
constexpr int kEqn62Site = 147384720, kEqn63Site = 147384912, kEqn65Site = 147385104;
constexpr int kEqn67Site = 147385360, kEqn68Site = 147385552, kEqn70Site = 147385744;
constexpr int kEqn72Site = 147386000, kEqn73Site = 147386192, kEqn75Site = 147386384;
constexpr int kEqn77Site = 147386640, kEqn78Site = 147386832, kEqn80Site = 147387024;
constexpr int kEqn82Site = 147387344, kEqn83Site = 147387472, kEqn84Site = 147387664, kEqn85Site = 147387792;
constexpr int kEqn86Site = 147388112, kEqn87Site = 147388304, kEqn89Site = 147388496;
constexpr int kEqn91Site = 147388752, kEqn92Site = 147388944, kEqn94Site = 147389136;
constexpr int kEqn96Site = 147389456, kEqn97Site = 147389584, kEqn98Site = 147389776, kEqn99Site = 147389904;
constexpr int kEqn100Site = 147390224, kEqn101Site = 147390416, kEqn103Site = 147390608;
constexpr int kEqn105Site = 147390864, kEqn106Site = 147391056, kEqn108Site = 147391248;
constexpr int kEqn110Site = 147391568, kEqn111Site = 147391696, kEqn112Site = 147391888, kEqn113Site = 147392016;

// The performance blocks: over the inlet volume flow and the inlet mass flow head, brake power or
// one of the three pressures; over the volume flow per shaft speed and the flow coefficient the head
// coefficient.
constexpr PerformanceBlock kPerformanceBlocks[] = {
    {.block = {.flow = Flow::Volume, .quantity = Performance::Head, .speed = Speed::Reference},
     .names = {.curve = "EQL_Eqn8", .flowLimit = "EQL_Eqn9", .copy = "EQL_Eqn10", .limit = "EQL_Eqn11", .flowCopy = "EQL_Eqn12"},
     .sites = {.curve = kEqn8Site, .flowLimit = kEqn9Site, .limit = kEqn11Site}},
    {.block = {.flow = Flow::Volume, .quantity = Performance::Head, .speed = Speed::Operating},
     .names = {.curve = "EQL_Eqn13", .flowLimit = "EQL_Eqn14", .copy = "EQL_Eqn15", .limit = "EQL_Eqn16", .flowCopy = "EQL_Eqn17"},
     .sites = {.curve = kEqn13Site, .flowLimit = kEqn14Site, .limit = kEqn16Site}},
    {.block = {.flow = Flow::Volume, .quantity = Performance::Power, .speed = Speed::Reference},
     .names = {.curve = "EQL_Eqn18", .flowLimit = "EQL_Eqn19", .copy = "EQL_Eqn20", .limit = "EQL_Eqn21", .flowCopy = "EQL_Eqn22"},
     .sites = {.curve = kEqn18Site, .flowLimit = kEqn19Site, .limit = kEqn21Site}},
    {.block = {.flow = Flow::Volume, .quantity = Performance::Power, .speed = Speed::Operating},
     .names = {.curve = "EQL_Eqn23", .flowLimit = "EQL_Eqn24", .copy = "EQL_Eqn25", .limit = "EQL_Eqn26", .flowCopy = "EQL_Eqn27"},
     .sites = {.curve = kEqn23Site, .flowLimit = kEqn24Site, .limit = kEqn26Site}},
    {.block = {.flow = Flow::Volume, .quantity = Performance::DischargePressure, .speed = Speed::OperatingAlone},
     .names = {.curve = "EQL_Eqn28", .flowLimit = "EQL_Eqn29", .copy = "EQL_Eqn30", .limit = "EQL_Eqn31", .flowCopy = "EQL_Eqn32"},
     .sites = {.curve = kEqn28Site, .flowLimit = kEqn29Site, .limit = kEqn31Site}},
    {.block = {.flow = Flow::Volume, .quantity = Performance::PressureRatio, .speed = Speed::OperatingAlone},
     .names = {.curve = "EQL_Eqn33", .flowLimit = "EQL_Eqn34", .copy = "EQL_Eqn35", .limit = "EQL_Eqn36", .flowCopy = "EQL_Eqn37"},
     .sites = {.curve = kEqn33Site, .flowLimit = kEqn34Site, .limit = kEqn36Site}},
    {.block = {.flow = Flow::Volume, .quantity = Performance::PressureChange, .speed = Speed::OperatingAlone},
     .names = {.curve = "EQL_Eqn38", .flowLimit = "EQL_Eqn39", .copy = "EQL_Eqn40", .limit = "EQL_Eqn41", .flowCopy = "EQL_Eqn42"},
     .sites = {.curve = kEqn38Site, .flowLimit = kEqn39Site, .limit = kEqn41Site}},
    {.block = {.flow = Flow::Mass, .quantity = Performance::Head, .speed = Speed::Reference},
     .names = {.curve = "EQL_Eqn47", .flowLimit = "EQL_Eqn48", .copy = "EQL_Eqn49", .limit = "EQL_Eqn50", .flowCopy = "EQL_Eqn51"},
     .sites = {.curve = kEqn47Site, .flowLimit = kEqn48Site, .limit = kEqn50Site}},
    {.block = {.flow = Flow::Mass, .quantity = Performance::Head, .speed = Speed::Operating},
     .names = {.curve = "EQL_Eqn52", .flowLimit = "EQL_Eqn53", .copy = "EQL_Eqn54", .limit = "EQL_Eqn55", .flowCopy = "EQL_Eqn56"},
     .sites = {.curve = kEqn52Site, .flowLimit = kEqn53Site, .limit = kEqn55Site}},
    {.block = {.flow = Flow::Mass, .quantity = Performance::Power, .speed = Speed::Reference},
     .names = {.curve = "EQL_Eqn57", .flowLimit = "EQL_Eqn58", .copy = "EQL_Eqn59", .limit = "EQL_Eqn60", .flowCopy = "EQL_Eqn61"},
     .sites = {.curve = kEqn57Site, .flowLimit = kEqn58Site, .limit = kEqn60Site}},
    {.block = {.flow = Flow::Mass, .quantity = Performance::Power, .speed = Speed::Operating},
     .names = {.curve = "EQL_Eqn62", .flowLimit = "EQL_Eqn63", .copy = "EQL_Eqn64", .limit = "EQL_Eqn65", .flowCopy = "EQL_Eqn66"},
     .sites = {.curve = kEqn62Site, .flowLimit = kEqn63Site, .limit = kEqn65Site}},
    {.block = {.flow = Flow::Mass, .quantity = Performance::DischargePressure, .speed = Speed::OperatingAlone},
     .names = {.curve = "EQL_Eqn67", .flowLimit = "EQL_Eqn68", .copy = "EQL_Eqn69", .limit = "EQL_Eqn70", .flowCopy = "EQL_Eqn71"},
     .sites = {.curve = kEqn67Site, .flowLimit = kEqn68Site, .limit = kEqn70Site}},
    {.block = {.flow = Flow::Mass, .quantity = Performance::PressureRatio, .speed = Speed::OperatingAlone},
     .names = {.curve = "EQL_Eqn72", .flowLimit = "EQL_Eqn73", .copy = "EQL_Eqn74", .limit = "EQL_Eqn75", .flowCopy = "EQL_Eqn76"},
     .sites = {.curve = kEqn72Site, .flowLimit = kEqn73Site, .limit = kEqn75Site}},
    {.block = {.flow = Flow::Mass, .quantity = Performance::PressureChange, .speed = Speed::OperatingAlone},
     .names = {.curve = "EQL_Eqn77", .flowLimit = "EQL_Eqn78", .copy = "EQL_Eqn79", .limit = "EQL_Eqn80", .flowCopy = "EQL_Eqn81"},
     .sites = {.curve = kEqn77Site, .flowLimit = kEqn78Site, .limit = kEqn80Site}},
    {.block = {.flow = Flow::VolumePerSpeed, .quantity = Performance::HeadCoefficient, .speed = Speed::Reference},
     .names = {.curve = "EQL_Eqn86", .flowLimit = "EQL_Eqn87", .copy = "EQL_Eqn88", .limit = "EQL_Eqn89", .flowCopy = "EQL_Eqn90"},
     .sites = {.curve = kEqn86Site, .flowLimit = kEqn87Site, .limit = kEqn89Site}},
    {.block = {.flow = Flow::VolumePerSpeed, .quantity = Performance::HeadCoefficient, .speed = Speed::Operating},
     .names = {.curve = "EQL_Eqn91", .flowLimit = "EQL_Eqn92", .copy = "EQL_Eqn93", .limit = "EQL_Eqn94", .flowCopy = "EQL_Eqn95"},
     .sites = {.curve = kEqn91Site, .flowLimit = kEqn92Site, .limit = kEqn94Site}},
    {.block = {.flow = Flow::Coefficient, .quantity = Performance::HeadCoefficient, .speed = Speed::Reference},
     .names = {.curve = "EQL_Eqn100", .flowLimit = "EQL_Eqn101", .copy = "EQL_Eqn102", .limit = "EQL_Eqn103", .flowCopy = "EQL_Eqn104"},
     .sites = {.curve = kEqn100Site, .flowLimit = kEqn101Site, .limit = kEqn103Site}},
    {.block = {.flow = Flow::Coefficient, .quantity = Performance::HeadCoefficient, .speed = Speed::Operating},
     .names = {.curve = "EQL_Eqn105", .flowLimit = "EQL_Eqn106", .copy = "EQL_Eqn107", .limit = "EQL_Eqn108", .flowCopy = "EQL_Eqn109"},
     .sites = {.curve = kEqn105Site, .flowLimit = kEqn106Site, .limit = kEqn108Site}},
};

// The efficiency blocks, at two speeds on each flow basis.
constexpr EfficiencyBlock<Efficiency> kEfficiencyBlocks[] = {
    {.block = {.flow = Flow::Volume, .quantity = Efficiency::Calculated, .speed = Speed::Reference},
     .curve = {.name = "EQL_Eqn43", .site = kEqn43Site},
     .limit = {.name = "EQL_Eqn44", .site = kEqn44Site}},
    {.block = {.flow = Flow::Volume, .quantity = Efficiency::Calculated, .speed = Speed::Operating},
     .curve = {.name = "EQL_Eqn45", .site = kEqn45Site},
     .limit = {.name = "EQL_Eqn46", .site = kEqn46Site}},
    {.block = {.flow = Flow::Mass, .quantity = Efficiency::Calculated, .speed = Speed::Reference},
     .curve = {.name = "EQL_Eqn82", .site = kEqn82Site},
     .limit = {.name = "EQL_Eqn83", .site = kEqn83Site}},
    {.block = {.flow = Flow::Mass, .quantity = Efficiency::Calculated, .speed = Speed::Operating},
     .curve = {.name = "EQL_Eqn84", .site = kEqn84Site},
     .limit = {.name = "EQL_Eqn85", .site = kEqn85Site}},
    {.block = {.flow = Flow::VolumePerSpeed, .quantity = Efficiency::Calculated, .speed = Speed::Reference},
     .curve = {.name = "EQL_Eqn96", .site = kEqn96Site},
     .limit = {.name = "EQL_Eqn97", .site = kEqn97Site}},
    {.block = {.flow = Flow::VolumePerSpeed, .quantity = Efficiency::Calculated, .speed = Speed::Operating},
     .curve = {.name = "EQL_Eqn98", .site = kEqn98Site},
     .limit = {.name = "EQL_Eqn99", .site = kEqn99Site}},
    {.block = {.flow = Flow::Coefficient, .quantity = Efficiency::Calculated, .speed = Speed::Reference},
     .curve = {.name = "EQL_Eqn110", .site = kEqn110Site},
     .limit = {.name = "EQL_Eqn111", .site = kEqn111Site}},
    {.block = {.flow = Flow::Coefficient, .quantity = Efficiency::Calculated, .speed = Speed::Operating},
     .curve = {.name = "EQL_Eqn112", .site = kEqn112Site},
     .limit = {.name = "EQL_Eqn113", .site = kEqn113Site}},
};

// A performance block's calls and copy, the curve's flow and value tied to their variables at the
// block's speed.
template <class Flows, class Values>
void PerformanceCalls(Walk& w, Pump& m, const Options& o, const PerformanceBlock& row, const Basis<Flows>& basis,
                      const Quantity<Values>& quantity) {
    const Family performance{.maxPoints = m.NPOINT, .points = m.NPOINTS, .columns = m.NPT, .coefficients = m.COEFP};
    const Speed speed = row.block.speed;
    const PerformanceNames& n = row.names;
    const Curve<Flows>& flow = basis.curve;
    const Curve<Values>& value = quantity.curve;
    w.Call<EQLProc_PPUMPCURVE>(
        n.curve, row.sites.curve, 0,
        [&](auto& b) { CurveArguments(b, m, performance, ShaftSpeed(m, speed), value.table, flow.table, flow.unbounded, value.unbounded); },
        500);
    if (o.pressureDriven) {
        Limit(w, n.flowLimit, row.sites.flowLimit, flow.unbounded, flow.lower, flow.upper, basis.flow.At(speed));
        w.Equation(n.copy, quantity.value.At(speed), value.unbounded);
    } else {
        Limit(w, n.limit, row.sites.limit, value.unbounded, value.lower, value.upper, quantity.value.At(speed));
        w.Equation(n.flowCopy, basis.flow.At(speed), flow.unbounded);
    }
}

// An efficiency block's calls: the efficiency curve read at the block's speed and flow, bounded
// into the efficiency at that speed.
template <class Flows>
void EfficiencyCalls(Walk& w, Pump& m, const EfficiencyBlock<Efficiency>& row, const Basis<Flows>& basis) {
    const Family curves{.maxPoints = m.NPOINTE, .points = m.NPOINTSE, .columns = m.NPTE, .coefficients = m.COEFE};
    const AtSpeeds efficiency{.reference = m.EFFREF, .operating = m.EFF};
    const Speed speed = row.block.speed;
    w.Call<EQLProc_PPUMPCURVE>(
        row.curve.name, row.curve.site, 0,
        [&](auto& b) { CurveArguments(b, m, curves, ShaftSpeed(m, speed), m.EFFTAB, basis.efficiencyFlows, basis.flow.At(speed), m.EFFU); },
        500);
    Limit(w, row.limit.name, row.limit.site, m.EFFU, m.EFFMIN, m.EFFMAX, efficiency.At(speed));
}

// The curve calls of the flow basis "FLOWVAR": the performance block of "PERFVAR", then the
// efficiency block, each at the shaft speed that "EXTRAPOLATEAFFL" reads.
void CurveCalls(Walk& w, Pump& m, const Options& o) {
    EachChosenBlock(kPerformanceBlocks, o.flow, o.performance, o.extrapolate, [&](const PerformanceBlock& row) {
        WithBasis(m, row.block.flow, [&](const auto& basis) {
            WithQuantity(m, row.block.quantity, [&](const auto& quantity) { PerformanceCalls(w, m, o, row, basis, quantity); });
        });
    });
    EachChosenBlock(kEfficiencyBlocks, o.flow, o.efficiency, o.extrapolate, [&](const EfficiencyBlock<Efficiency>& row) {
        WithBasis(m, row.block.flow, [&](const auto& basis) { EfficiencyCalls(w, m, row, basis); });
    });
}

}  // namespace

void EQL_PUMPPERFCURVE::Equations(Walk& w) {
    const Options o = Options::Of(*this);
    kestrel::pump::Curves(kestrel::pump::CurveCountMembers::Of(*this));
    w.Group(1);
    switch (o.flow) {
        case Flow::Mass: w.Equation("EQL_Eqn1", FM_IN, *F_IN * MW_IN); break;
        case Flow::VolumePerSpeed: w.Equation("EQL_Eqn2", *FV_IN, FV_N * ACTSHAFTSPEED); break;
        case Flow::Coefficient:
            w.Equation("EQL_Eqn3", *FV_IN / *UCF1, FLOWCOEF * TIPSPEED * DISTHROATAREA);
            w.Equation("EQL_Eqn4", DISTHROATAREA, 0.25 * (*PI * DISTHROATDIAM * DISTHROATDIAM));
            w.Equation("EQL_Eqn5", 5500 * DISTHROATDIAM, IMPDIAM * NS_BEP);
            break;
        case Flow::Volume:
        case Flow::Other: break;
    }
    w.Group(2);
    if (o.performance == Performance::HeadCoefficient) {
        w.Equation("EQL_Eqn6", 60 * TIPSPEED, ACTSHAFTSPEED * *PI * IMPDIAM);
        w.Equation("EQL_Eqn7", HEAD, 0.001 * (HEADCOEF * Sqr(TIPSPEED)));
    }
    w.Group(3);
    CurveCalls(w, *this, o);
    // The affinity laws from the reference to the operating shaft speed: flow in proportion to the
    // speed, head, brake power and efficiency to its powers "AFFEH", "AFFEP" and "AFFEE".
    w.Group(4);
    if (o.extrapolate != YesNo::Yes) return;
    switch (o.flow) {
        case Flow::Volume: w.Equation("EQL_Eqn114", FV_INREF, REFSHAFTSPEED * (*FV_IN / ACTSHAFTSPEED)); break;
        case Flow::Mass: w.Equation("EQL_Eqn115", FM_INREF, REFSHAFTSPEED * (FM_IN / ACTSHAFTSPEED)); break;
        case Flow::VolumePerSpeed:
        case Flow::Coefficient:
        case Flow::Other: break;
    }
    switch (o.performance) {
        case Performance::Head: w.Equation("EQL_Eqn116", HEAD, Pow(ACTSHAFTSPEED / REFSHAFTSPEED, AFFEH) * HEADREF); break;
        case Performance::HeadCoefficient:
            w.Equation("EQL_Eqn117", 60 * TIPSPEEDREF, REFSHAFTSPEED * *PI * IMPDIAM);
            w.Equation("EQL_Eqn118", HEADREF, 0.001 * (HEADCOEFREF * Sqr(TIPSPEEDREF)));
            w.Equation("EQL_Eqn119", HEAD, Pow(ACTSHAFTSPEED / REFSHAFTSPEED, AFFEH) * HEADREF);
            break;
        case Performance::Power: w.Equation("EQL_Eqn120", *BPOWER, Pow(ACTSHAFTSPEED / REFSHAFTSPEED, AFFEP) * BPOWERREF); break;
        case Performance::DischargePressure:
        case Performance::None:
        case Performance::PressureChange:
        case Performance::PressureRatio:
        case Performance::Other: break;
    }
    switch (o.efficiency) {
        case Efficiency::Calculated: w.Equation("EQL_Eqn121", EFF, Pow(ACTSHAFTSPEED / REFSHAFTSPEED, AFFEE) * EFFREF); break;
        case Efficiency::None:
        case Efficiency::Other: break;
    }
}
