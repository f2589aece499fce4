// The pump curve's equations: the flow forms and the head-coefficient forms, the curve and limit
// calls of the branch that "FLOWVAR" chooses, and the affinity laws that carry the reference-speed
// quantities to the operating shaft speed.
#include "frame/model/ranges.h"
#include "models/common/procedure_arguments.h"
#include "models/pump/parts/curve_calls.h"
#include "models/pump/parts/curve_tables.h"
#include "models/pump/pumpperfcurve.h"
#include "procedures/curves.h"

using namespace kestrel::expr;
using kestrel::YesNo;
using kestrel::pump::Efficiency;
using kestrel::pump::Flow;
using kestrel::pump::Limit;
using kestrel::pump::Matrix;
using kestrel::pump::Options;
using kestrel::pump::Performance;
using kestrel::pump::SpeedPair;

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

// The performance quantities of the curves.
struct Quantities {
    Curve<EQL_ARRAY_II<EQL_HEAD, EQL_HEAD>> head;
    Curve<EQL_ARRAY_II<EQL_POWER, EQL_POWER>> power;
    Curve<EQL_ARRAY_II<EQL_PRESSURE, EQL_PRESSURE>> pressure;
    Curve<EQL_ARRAY_II<EQL_POS_LARGE, EQL_POS_LARGE>> ratio;
    Curve<EQL_ARRAY_II<EQL_PRESS_DIFF, EQL_PRESS_DIFF>> change;
    Curve<EQL_ARRAY_II<EQL_POS_LARGE, EQL_POS_LARGE>> headCoefficient;

    static Quantities Of(Pump& m) {
        return {.head = {.unbounded = m.HEADU, .lower = m.HEADMIN, .upper = m.HEADMAX, .table = m.HEADTAB},
                .power = {.unbounded = m.BPOWERU, .lower = m.BPOWERMIN, .upper = m.BPOWERMAX, .table = m.POWERTAB},
                .pressure = {.unbounded = m.PU, .lower = m.PRESSMIN, .upper = m.PRESSMAX, .table = m.PRESTAB},
                .ratio = {.unbounded = m.PRATIOU, .lower = m.PRATIOMIN, .upper = m.PRATIOMAX, .table = m.PRESRATIOTAB},
                .change = {.unbounded = m.PDIFFU, .lower = m.PDIFFMIN, .upper = m.PDIFFMAX, .table = m.PRESDIFFTAB},
                .headCoefficient = {.unbounded = m.HEADCOEFU, .lower = m.HEADCOEFMIN, .upper = m.HEADCOEFMAX, .table = m.HEADCOEFTAB}};
    }
};

// What tells the performance curves from the efficiency curves in a curve call: the largest number
// of points, the points of each curve, the points of the tables and the coefficients.
struct Family {
    EQL_INTEGERPARAMETER& maxPoints;
    EQL_ARRAY_I<EQL_INTEGERPARAMETER, EQL_INTEGERPARAMETER>& points;
    EQL_INTEGERPARAMETER& columns;
    EQL_ARRAY_II<EQL_NOTYPE, EQL_NOTYPE>& coefficients;
};

// The calls and equations of a performance block: the curve call, then the limit on the curve's
// flow and the quantity's copy (pressure driven) or the limit on the curve's value and the flow's
// copy.
struct PerformanceSites {
    const char* curve;
    int curveSite;
    const char* flowLimit;
    int flowLimitSite;
    const char* quantityCopy;
    const char* quantityLimit;
    int quantityLimitSite;
    const char* flowCopy;
};

// The calls of an efficiency block: the curve call and the limit on its value.
struct EfficiencySites {
    const char* curve;
    int curveSite;
    const char* limit;
    int limitSite;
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

// A performance curve read at `speed`, its flow and its value tied to the targets at that speed.
template <class Flows, class Values>
void PerformanceBlock(Walk& w, Pump& m, const Options& o, EQL_VarParam& speed, const Curve<Flows>& flow, const Curve<Values>& quantity,
                      EQL_VarParam& flowTarget, EQL_VarParam& quantityTarget, const PerformanceSites& n) {
    const Family performance{.maxPoints = m.NPOINT, .points = m.NPOINTS, .columns = m.NPT, .coefficients = m.COEFP};
    w.Call<EQLProc_PPUMPCURVE>(
        n.curve, n.curveSite, 0,
        [&](auto& b) { CurveArguments(b, m, performance, speed, quantity.table, flow.table, flow.unbounded, quantity.unbounded); }, 500);
    if (o.pressureDriven) {
        Limit(w, n.flowLimit, n.flowLimitSite, flow.unbounded, flow.lower, flow.upper, flowTarget);
        w.Equation(n.quantityCopy, quantityTarget, quantity.unbounded);
    } else {
        Limit(w, n.quantityLimit, n.quantityLimitSite, quantity.unbounded, quantity.lower, quantity.upper, quantityTarget);
        w.Equation(n.flowCopy, flowTarget, flow.unbounded);
    }
}

// The efficiency curve read at `speed` and `flow`, bounded into `efficiency`.
template <class Flows>
void EfficiencyBlock(Walk& w, Pump& m, EQL_VarParam& speed, Flows& flows, EQL_VarParam& flow, EQL_VarParam& efficiency,
                     const EfficiencySites& n) {
    const Family curves{.maxPoints = m.NPOINTE, .points = m.NPOINTSE, .columns = m.NPTE, .coefficients = m.COEFE};
    w.Call<EQLProc_PPUMPCURVE>(
        n.curve, n.curveSite, 0, [&](auto& b) { CurveArguments(b, m, curves, speed, m.EFFTAB, flows, flow, m.EFFU); }, 500);
    Limit(w, n.limit, n.limitSite, m.EFFU, m.EFFMIN, m.EFFMAX, efficiency);
}

// The curves over the inlet volume flow: head, brake power or one of the three pressures, then the efficiency.
void VolumeFlowCurves(Walk& w, Pump& m, const Options& o) {
    EQL_VarParam& fv = *m.FV_IN;
    const Curve flow{.unbounded = m.FV_INU, .lower = m.FVMIN, .upper = m.FVMAX, .table = m.VOLFLOWTAB};
    const Quantities q = Quantities::Of(m);
    switch (o.performance) {
        case Performance::Head:
            SpeedPair(
                o.extrapolate,
                [&] {
                    constexpr int kCurveSite = 147377360, kFlowLimitSite = 147377552, kQuantityLimitSite = 147377744;
                    PerformanceBlock(w, m, o, m.REFSHAFTSPEED, flow, q.head, m.FV_INREF, m.HEADREF,
                                     {.curve = "EQL_Eqn8",
                                      .curveSite = kCurveSite,
                                      .flowLimit = "EQL_Eqn9",
                                      .flowLimitSite = kFlowLimitSite,
                                      .quantityCopy = "EQL_Eqn10",
                                      .quantityLimit = "EQL_Eqn11",
                                      .quantityLimitSite = kQuantityLimitSite,
                                      .flowCopy = "EQL_Eqn12"});
                },
                [&] {
                    constexpr int kCurveSite = 147378000, kFlowLimitSite = 147378192, kQuantityLimitSite = 147378384;
                    PerformanceBlock(w, m, o, m.ACTSHAFTSPEED, flow, q.head, fv, m.HEAD,
                                     {.curve = "EQL_Eqn13",
                                      .curveSite = kCurveSite,
                                      .flowLimit = "EQL_Eqn14",
                                      .flowLimitSite = kFlowLimitSite,
                                      .quantityCopy = "EQL_Eqn15",
                                      .quantityLimit = "EQL_Eqn16",
                                      .quantityLimitSite = kQuantityLimitSite,
                                      .flowCopy = "EQL_Eqn17"});
                });
            break;
        case Performance::Power:
            SpeedPair(
                o.extrapolate,
                [&] {
                    constexpr int kCurveSite = 147378704, kFlowLimitSite = 147378896, kQuantityLimitSite = 147379088;
                    PerformanceBlock(w, m, o, m.REFSHAFTSPEED, flow, q.power, m.FV_INREF, m.BPOWERREF,
                                     {.curve = "EQL_Eqn18",
                                      .curveSite = kCurveSite,
                                      .flowLimit = "EQL_Eqn19",
                                      .flowLimitSite = kFlowLimitSite,
                                      .quantityCopy = "EQL_Eqn20",
                                      .quantityLimit = "EQL_Eqn21",
                                      .quantityLimitSite = kQuantityLimitSite,
                                      .flowCopy = "EQL_Eqn22"});
                },
                [&] {
                    constexpr int kCurveSite = 147379344, kFlowLimitSite = 147379536, kQuantityLimitSite = 147379728;
                    PerformanceBlock(w, m, o, m.ACTSHAFTSPEED, flow, q.power, fv, *m.BPOWER,
                                     {.curve = "EQL_Eqn23",
                                      .curveSite = kCurveSite,
                                      .flowLimit = "EQL_Eqn24",
                                      .flowLimitSite = kFlowLimitSite,
                                      .quantityCopy = "EQL_Eqn25",
                                      .quantityLimit = "EQL_Eqn26",
                                      .quantityLimitSite = kQuantityLimitSite,
                                      .flowCopy = "EQL_Eqn27"});
                });
            break;
        case Performance::DischargePressure: {
            constexpr int kCurveSite = 147379984, kFlowLimitSite = 147380176, kQuantityLimitSite = 147380368;
            PerformanceBlock(w, m, o, m.ACTSHAFTSPEED, flow, q.pressure, fv, *m.P,
                             {.curve = "EQL_Eqn28",
                              .curveSite = kCurveSite,
                              .flowLimit = "EQL_Eqn29",
                              .flowLimitSite = kFlowLimitSite,
                              .quantityCopy = "EQL_Eqn30",
                              .quantityLimit = "EQL_Eqn31",
                              .quantityLimitSite = kQuantityLimitSite,
                              .flowCopy = "EQL_Eqn32"});
            break;
        }
        case Performance::PressureRatio: {
            constexpr int kCurveSite = 147380624, kFlowLimitSite = 147380816, kQuantityLimitSite = 147381008;
            PerformanceBlock(w, m, o, m.ACTSHAFTSPEED, flow, q.ratio, fv, *m.PRATIO,
                             {.curve = "EQL_Eqn33",
                              .curveSite = kCurveSite,
                              .flowLimit = "EQL_Eqn34",
                              .flowLimitSite = kFlowLimitSite,
                              .quantityCopy = "EQL_Eqn35",
                              .quantityLimit = "EQL_Eqn36",
                              .quantityLimitSite = kQuantityLimitSite,
                              .flowCopy = "EQL_Eqn37"});
            break;
        }
        case Performance::PressureChange: {
            constexpr int kCurveSite = 147381264, kFlowLimitSite = 147381456, kQuantityLimitSite = 147381648;
            PerformanceBlock(w, m, o, m.ACTSHAFTSPEED, flow, q.change, fv, *m.PDIFF,
                             {.curve = "EQL_Eqn38",
                              .curveSite = kCurveSite,
                              .flowLimit = "EQL_Eqn39",
                              .flowLimitSite = kFlowLimitSite,
                              .quantityCopy = "EQL_Eqn40",
                              .quantityLimit = "EQL_Eqn41",
                              .quantityLimitSite = kQuantityLimitSite,
                              .flowCopy = "EQL_Eqn42"});
            break;
        }
        case Performance::HeadCoefficient:
        case Performance::None:
        case Performance::Other: break;
    }
    switch (o.efficiency) {
        case Efficiency::Calculated:
            SpeedPair(
                o.extrapolate,
                [&] {
                    constexpr int kCurveSite = 147381968, kLimitSite = 147382096;
                    EfficiencyBlock(w, m, m.REFSHAFTSPEED, m.VOLFLOWTABE, m.FV_INREF, m.EFFREF,
                                    {.curve = "EQL_Eqn43", .curveSite = kCurveSite, .limit = "EQL_Eqn44", .limitSite = kLimitSite});
                },
                [&] {
                    constexpr int kCurveSite = 147382288, kLimitSite = 147382416;
                    EfficiencyBlock(w, m, m.ACTSHAFTSPEED, m.VOLFLOWTABE, fv, m.EFF,
                                    {.curve = "EQL_Eqn45", .curveSite = kCurveSite, .limit = "EQL_Eqn46", .limitSite = kLimitSite});
                });
            break;
        case Efficiency::None:
        case Efficiency::Other: break;
    }
}

// The curves over the inlet mass flow: head, brake power or one of the three pressures, then the efficiency.
void MassFlowCurves(Walk& w, Pump& m, const Options& o) {
    const Curve flow{.unbounded = m.FM_INU, .lower = m.FMMIN, .upper = m.FMMAX, .table = m.MASSFLOWTAB};
    const Quantities q = Quantities::Of(m);
    switch (o.performance) {
        case Performance::Head:
            SpeedPair(
                o.extrapolate,
                [&] {
                    constexpr int kCurveSite = 147382736, kFlowLimitSite = 147382928, kQuantityLimitSite = 147383120;
                    PerformanceBlock(w, m, o, m.REFSHAFTSPEED, flow, q.head, m.FM_INREF, m.HEADREF,
                                     {.curve = "EQL_Eqn47",
                                      .curveSite = kCurveSite,
                                      .flowLimit = "EQL_Eqn48",
                                      .flowLimitSite = kFlowLimitSite,
                                      .quantityCopy = "EQL_Eqn49",
                                      .quantityLimit = "EQL_Eqn50",
                                      .quantityLimitSite = kQuantityLimitSite,
                                      .flowCopy = "EQL_Eqn51"});
                },
                [&] {
                    constexpr int kCurveSite = 147383376, kFlowLimitSite = 147383568, kQuantityLimitSite = 147383760;
                    PerformanceBlock(w, m, o, m.ACTSHAFTSPEED, flow, q.head, m.FM_IN, m.HEAD,
                                     {.curve = "EQL_Eqn52",
                                      .curveSite = kCurveSite,
                                      .flowLimit = "EQL_Eqn53",
                                      .flowLimitSite = kFlowLimitSite,
                                      .quantityCopy = "EQL_Eqn54",
                                      .quantityLimit = "EQL_Eqn55",
                                      .quantityLimitSite = kQuantityLimitSite,
                                      .flowCopy = "EQL_Eqn56"});
                });
            break;
        case Performance::Power:
            SpeedPair(
                o.extrapolate,
                [&] {
                    constexpr int kCurveSite = 147384080, kFlowLimitSite = 147384272, kQuantityLimitSite = 147384464;
                    PerformanceBlock(w, m, o, m.REFSHAFTSPEED, flow, q.power, m.FM_INREF, m.BPOWERREF,
                                     {.curve = "EQL_Eqn57",
                                      .curveSite = kCurveSite,
                                      .flowLimit = "EQL_Eqn58",
                                      .flowLimitSite = kFlowLimitSite,
                                      .quantityCopy = "EQL_Eqn59",
                                      .quantityLimit = "EQL_Eqn60",
                                      .quantityLimitSite = kQuantityLimitSite,
                                      .flowCopy = "EQL_Eqn61"});
                },
                [&] {
                    constexpr int kCurveSite = 147384720, kFlowLimitSite = 147384912, kQuantityLimitSite = 147385104;
                    PerformanceBlock(w, m, o, m.ACTSHAFTSPEED, flow, q.power, m.FM_IN, *m.BPOWER,
                                     {.curve = "EQL_Eqn62",
                                      .curveSite = kCurveSite,
                                      .flowLimit = "EQL_Eqn63",
                                      .flowLimitSite = kFlowLimitSite,
                                      .quantityCopy = "EQL_Eqn64",
                                      .quantityLimit = "EQL_Eqn65",
                                      .quantityLimitSite = kQuantityLimitSite,
                                      .flowCopy = "EQL_Eqn66"});
                });
            break;
        case Performance::DischargePressure: {
            constexpr int kCurveSite = 147385360, kFlowLimitSite = 147385552, kQuantityLimitSite = 147385744;
            PerformanceBlock(w, m, o, m.ACTSHAFTSPEED, flow, q.pressure, m.FM_IN, *m.P,
                             {.curve = "EQL_Eqn67",
                              .curveSite = kCurveSite,
                              .flowLimit = "EQL_Eqn68",
                              .flowLimitSite = kFlowLimitSite,
                              .quantityCopy = "EQL_Eqn69",
                              .quantityLimit = "EQL_Eqn70",
                              .quantityLimitSite = kQuantityLimitSite,
                              .flowCopy = "EQL_Eqn71"});
            break;
        }
        case Performance::PressureRatio: {
            constexpr int kCurveSite = 147386000, kFlowLimitSite = 147386192, kQuantityLimitSite = 147386384;
            PerformanceBlock(w, m, o, m.ACTSHAFTSPEED, flow, q.ratio, m.FM_IN, *m.PRATIO,
                             {.curve = "EQL_Eqn72",
                              .curveSite = kCurveSite,
                              .flowLimit = "EQL_Eqn73",
                              .flowLimitSite = kFlowLimitSite,
                              .quantityCopy = "EQL_Eqn74",
                              .quantityLimit = "EQL_Eqn75",
                              .quantityLimitSite = kQuantityLimitSite,
                              .flowCopy = "EQL_Eqn76"});
            break;
        }
        case Performance::PressureChange: {
            constexpr int kCurveSite = 147386640, kFlowLimitSite = 147386832, kQuantityLimitSite = 147387024;
            PerformanceBlock(w, m, o, m.ACTSHAFTSPEED, flow, q.change, m.FM_IN, *m.PDIFF,
                             {.curve = "EQL_Eqn77",
                              .curveSite = kCurveSite,
                              .flowLimit = "EQL_Eqn78",
                              .flowLimitSite = kFlowLimitSite,
                              .quantityCopy = "EQL_Eqn79",
                              .quantityLimit = "EQL_Eqn80",
                              .quantityLimitSite = kQuantityLimitSite,
                              .flowCopy = "EQL_Eqn81"});
            break;
        }
        case Performance::HeadCoefficient:
        case Performance::None:
        case Performance::Other: break;
    }
    switch (o.efficiency) {
        case Efficiency::Calculated:
            SpeedPair(
                o.extrapolate,
                [&] {
                    constexpr int kCurveSite = 147387344, kLimitSite = 147387472;
                    EfficiencyBlock(w, m, m.REFSHAFTSPEED, m.MASSFLOWTABE, m.FM_INREF, m.EFFREF,
                                    {.curve = "EQL_Eqn82", .curveSite = kCurveSite, .limit = "EQL_Eqn83", .limitSite = kLimitSite});
                },
                [&] {
                    constexpr int kCurveSite = 147387664, kLimitSite = 147387792;
                    EfficiencyBlock(w, m, m.ACTSHAFTSPEED, m.MASSFLOWTABE, m.FM_IN, m.EFF,
                                    {.curve = "EQL_Eqn84", .curveSite = kCurveSite, .limit = "EQL_Eqn85", .limitSite = kLimitSite});
                });
            break;
        case Efficiency::None:
        case Efficiency::Other: break;
    }
}

// The curves over the inlet volume flow per shaft speed, which has no reference form: the head coefficient, then the
// efficiency.
void VolumePerSpeedCurves(Walk& w, Pump& m, const Options& o) {
    const Curve flow{.unbounded = m.FV_NU, .lower = m.FV_NMIN, .upper = m.FV_NMAX, .table = m.VOLFLOWNTAB};
    const Quantities q = Quantities::Of(m);
    switch (o.performance) {
        case Performance::HeadCoefficient:
            SpeedPair(
                o.extrapolate,
                [&] {
                    constexpr int kCurveSite = 147388112, kFlowLimitSite = 147388304, kQuantityLimitSite = 147388496;
                    PerformanceBlock(w, m, o, m.REFSHAFTSPEED, flow, q.headCoefficient, m.FV_N, m.HEADCOEFREF,
                                     {.curve = "EQL_Eqn86",
                                      .curveSite = kCurveSite,
                                      .flowLimit = "EQL_Eqn87",
                                      .flowLimitSite = kFlowLimitSite,
                                      .quantityCopy = "EQL_Eqn88",
                                      .quantityLimit = "EQL_Eqn89",
                                      .quantityLimitSite = kQuantityLimitSite,
                                      .flowCopy = "EQL_Eqn90"});
                },
                [&] {
                    constexpr int kCurveSite = 147388752, kFlowLimitSite = 147388944, kQuantityLimitSite = 147389136;
                    PerformanceBlock(w, m, o, m.ACTSHAFTSPEED, flow, q.headCoefficient, m.FV_N, m.HEADCOEF,
                                     {.curve = "EQL_Eqn91",
                                      .curveSite = kCurveSite,
                                      .flowLimit = "EQL_Eqn92",
                                      .flowLimitSite = kFlowLimitSite,
                                      .quantityCopy = "EQL_Eqn93",
                                      .quantityLimit = "EQL_Eqn94",
                                      .quantityLimitSite = kQuantityLimitSite,
                                      .flowCopy = "EQL_Eqn95"});
                });
            break;
        case Performance::DischargePressure:
        case Performance::Head:
        case Performance::None:
        case Performance::Power:
        case Performance::PressureChange:
        case Performance::PressureRatio:
        case Performance::Other: break;
    }
    switch (o.efficiency) {
        case Efficiency::Calculated:
            SpeedPair(
                o.extrapolate,
                [&] {
                    constexpr int kCurveSite = 147389456, kLimitSite = 147389584;
                    EfficiencyBlock(w, m, m.REFSHAFTSPEED, m.VOLFLOWNTABE, m.FV_N, m.EFFREF,
                                    {.curve = "EQL_Eqn96", .curveSite = kCurveSite, .limit = "EQL_Eqn97", .limitSite = kLimitSite});
                },
                [&] {
                    constexpr int kCurveSite = 147389776, kLimitSite = 147389904;
                    EfficiencyBlock(w, m, m.ACTSHAFTSPEED, m.VOLFLOWNTABE, m.FV_N, m.EFF,
                                    {.curve = "EQL_Eqn98", .curveSite = kCurveSite, .limit = "EQL_Eqn99", .limitSite = kLimitSite});
                });
            break;
        case Efficiency::None:
        case Efficiency::Other: break;
    }
}

// The curves over the flow coefficient, which has no reference form: the head coefficient, then the
// efficiency.
void FlowCoefficientCurves(Walk& w, Pump& m, const Options& o) {
    const Curve flow{.unbounded = m.FLOWCOEFU, .lower = m.FLOWCOEFMIN, .upper = m.FLOWCOEFMAX, .table = m.FLOWCOEFTAB};
    const Quantities q = Quantities::Of(m);
    switch (o.performance) {
        case Performance::HeadCoefficient:
            SpeedPair(
                o.extrapolate,
                [&] {
                    constexpr int kCurveSite = 147390224, kFlowLimitSite = 147390416, kQuantityLimitSite = 147390608;
                    PerformanceBlock(w, m, o, m.REFSHAFTSPEED, flow, q.headCoefficient, m.FLOWCOEF, m.HEADCOEFREF,
                                     {.curve = "EQL_Eqn100",
                                      .curveSite = kCurveSite,
                                      .flowLimit = "EQL_Eqn101",
                                      .flowLimitSite = kFlowLimitSite,
                                      .quantityCopy = "EQL_Eqn102",
                                      .quantityLimit = "EQL_Eqn103",
                                      .quantityLimitSite = kQuantityLimitSite,
                                      .flowCopy = "EQL_Eqn104"});
                },
                [&] {
                    constexpr int kCurveSite = 147390864, kFlowLimitSite = 147391056, kQuantityLimitSite = 147391248;
                    PerformanceBlock(w, m, o, m.ACTSHAFTSPEED, flow, q.headCoefficient, m.FLOWCOEF, m.HEADCOEF,
                                     {.curve = "EQL_Eqn105",
                                      .curveSite = kCurveSite,
                                      .flowLimit = "EQL_Eqn106",
                                      .flowLimitSite = kFlowLimitSite,
                                      .quantityCopy = "EQL_Eqn107",
                                      .quantityLimit = "EQL_Eqn108",
                                      .quantityLimitSite = kQuantityLimitSite,
                                      .flowCopy = "EQL_Eqn109"});
                });
            break;
        case Performance::DischargePressure:
        case Performance::Head:
        case Performance::None:
        case Performance::Power:
        case Performance::PressureChange:
        case Performance::PressureRatio:
        case Performance::Other: break;
    }
    switch (o.efficiency) {
        case Efficiency::Calculated:
            SpeedPair(
                o.extrapolate,
                [&] {
                    constexpr int kCurveSite = 147391568, kLimitSite = 147391696;
                    EfficiencyBlock(w, m, m.REFSHAFTSPEED, m.FLOWCOEFTABE, m.FLOWCOEF, m.EFFREF,
                                    {.curve = "EQL_Eqn110", .curveSite = kCurveSite, .limit = "EQL_Eqn111", .limitSite = kLimitSite});
                },
                [&] {
                    constexpr int kCurveSite = 147391888, kLimitSite = 147392016;
                    EfficiencyBlock(w, m, m.ACTSHAFTSPEED, m.FLOWCOEFTABE, m.FLOWCOEF, m.EFF,
                                    {.curve = "EQL_Eqn112", .curveSite = kCurveSite, .limit = "EQL_Eqn113", .limitSite = kLimitSite});
                });
            break;
        case Efficiency::None:
        case Efficiency::Other: break;
    }
}

}  // namespace

void EQL_PUMPPERFCURVE::Equations(Walk& w) {
    const Options o = Options::Of(*this);
    kestrel::pump::Curves(*this);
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
    switch (o.flow) {
        case Flow::Volume: VolumeFlowCurves(w, *this, o); break;
        case Flow::Mass: MassFlowCurves(w, *this, o); break;
        case Flow::VolumePerSpeed: VolumePerSpeedCurves(w, *this, o); break;
        case Flow::Coefficient: FlowCoefficientCurves(w, *this, o); break;
        case Flow::Other: break;
    }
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
