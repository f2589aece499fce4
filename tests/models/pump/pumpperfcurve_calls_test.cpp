// The pump curve's calls, one block at a time: each curve call reads the tables (or coefficients)
// of its own flow variable and quantity at its own flow, each limit bounds its own variable between
// its own bounds, each copy ties its own pair. The curves are one curve of ten points, or one cubic,
// as the pump's defaults make them; every value the calls read differs from the others.
//
// The expected values follow from the stand-in routines' laws: the curve routine interpolates a
// table of points that lie on a straight line, so its value is that line's at the flow (linear and
// Hermite interpolation alike), and a polynomial curve is the cubic of its four coefficients; the
// limit routine clamps its value into [lower, upper].
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "models/pump/pumpperfcurve.h"
#include "support/built_model.h"

namespace pumpperfcurve_calls_test {

using kt::Num;
using kt::Settings;

std::unique_ptr<kt::Built> Pump(const Settings& values) {
    auto b = std::make_unique<kt::Built>("PUMPPERFCURVE", kt::Names{"A", "B"}, std::vector<inspect::ExternalChoice>{},
                                         kt::Built::StandIns::Every);
    b->Run(values);
    return b;
}

// What a curve reads and gives of one variable: the value read before bounding, its bounds, its table.
struct Curve {
    const char *unbounded, *lower, *upper, *table;
};

// A flow variable of the curves: its curve terms, the table of the efficiency curves' flows, and the
// variable the limit (or the copy) gives at the reference and at the operating shaft speed. Its
// points are x0, 2 x0, ... 10 x0.
struct FlowForm {
    const char* option;
    Curve curve;
    const char* efficiencyTable;
    const char *reference, *operating;
    double x0;
};

const FlowForm kVolume{"Vol-Flow", {"FV_INU", "FVMIN", "FVMAX", "VOLFLOWTAB"}, "VOLFLOWTABE", "FV_INREF", "FV_IN", 10.0};
const FlowForm kMass{"Mass-Flow", {"FM_INU", "FMMIN", "FMMAX", "MASSFLOWTAB"}, "MASSFLOWTABE", "FM_INREF", "FM_IN", 100.0};
const FlowForm kPerSpeed{"Vol-Flow/N", {"FV_NU", "FV_NMIN", "FV_NMAX", "VOLFLOWNTAB"}, "VOLFLOWNTABE", "FV_N", "FV_N", 0.001};
const FlowForm kCoefficient{"Flow-Coef", {"FLOWCOEFU", "FLOWCOEFMIN", "FLOWCOEFMAX", "FLOWCOEFTAB"}, "FLOWCOEFTABE", "FLOWCOEF", "FLOWCOEF",
                            0.01};

// A quantity of the curves: its curve terms, its coefficients, the variables its limit (or copy)
// gives, its table of points a + b j (j = 1 to 10) and its cubic k1 + k2 s + k3 s^2 + k4 s^3 in
// s = flow / x0.
struct Quantity {
    const char* option;  // "PERFVAR", or "EFFVAR" for the efficiency
    Curve curve;
    const char *coefficients, *reference, *operating;
    double a, b;
    double k[4];
};

const Quantity kHead{.option = "Head",
                     .curve = {"HEADU", "HEADMIN", "HEADMAX", "HEADTAB"},
                     .coefficients = "COEFP",
                     .reference = "HEADREF",
                     .operating = "HEAD",
                     .a = 50,
                     .b = -3,
                     .k = {52, -2, 0.3, -0.02}};
const Quantity kPower{.option = "Power",
                      .curve = {"BPOWERU", "BPOWERMIN", "BPOWERMAX", "POWERTAB"},
                      .coefficients = "COEFP",
                      .reference = "BPOWERREF",
                      .operating = "BPOWER",
                      .a = 20,
                      .b = 1.5,
                      .k = {18, 1.2, 0.1, -0.005}};
const Quantity kPressure{.option = "Dis-Pressure",
                         .curve = {"PU", "PRESSMIN", "PRESSMAX", "PRESTAB"},
                         .coefficients = "COEFP",
                         .reference = "P",
                         .operating = "P",
                         .a = 8,
                         .b = -0.4,
                         .k = {9, -0.3, 0.02, -0.001}};
const Quantity kRatio{.option = "Pres-Ratio",
                      .curve = {"PRATIOU", "PRATIOMIN", "PRATIOMAX", "PRESRATIOTAB"},
                      .coefficients = "COEFP",
                      .reference = "PRATIO",
                      .operating = "PRATIO",
                      .a = 3,
                      .b = 0.25,
                      .k = {2.5, 0.2, -0.01, 0.0005}};
const Quantity kChange{.option = "Pres-Change",
                       .curve = {"PDIFFU", "PDIFFMIN", "PDIFFMAX", "PRESDIFFTAB"},
                       .coefficients = "COEFP",
                       .reference = "PDIFF",
                       .operating = "PDIFF",
                       .a = 6,
                       .b = -0.5,
                       .k = {7, -0.6, 0.03, -0.002}};
const Quantity kHeadCoefficient{.option = "Head-Coef",
                                .curve = {"HEADCOEFU", "HEADCOEFMIN", "HEADCOEFMAX", "HEADCOEFTAB"},
                                .coefficients = "COEFP",
                                .reference = "HEADCOEFREF",
                                .operating = "HEADCOEF",
                                .a = 1.2,
                                .b = -0.07,
                                .k = {1.1, -0.05, 0.004, -0.0002}};
const Quantity kEfficiency{.option = "Calculated",
                           .curve = {"EFFU", "EFFMIN", "EFFMAX", "EFFTAB"},
                           .coefficients = "COEFE",
                           .reference = "EFFREF",
                           .operating = "EFF",
                           .a = 0.3,
                           .b = 0.05,
                           .k = {0.25, 0.06, -0.003, 0.0001}};

// One block of calls: the performance curve (equation `base`), the flow's limit and the quantity's
// copy (pressure driven, base + 1 and base + 2) or the quantity's limit and the flow's copy (base + 3
// and base + 4); then the efficiency curve at the flow the block gives (`efficiency`) and its limit
// (efficiency + 1).
struct Block {
    const FlowForm& flow;
    const Quantity& quantity;
    bool reference;  // at the reference shaft speed ("EXTRAPOLATEAFFL" "Yes")
    int base;
    int efficiency;
};

const Block kBlocks[] = {
    {kVolume, kHead, true, 8, 43},
    {kVolume, kHead, false, 13, 45},
    {kVolume, kPower, true, 18, 43},
    {kVolume, kPower, false, 23, 45},
    {kVolume, kPressure, false, 28, 45},
    {kVolume, kRatio, false, 33, 45},
    {kVolume, kChange, false, 38, 45},
    {kMass, kHead, true, 47, 82},
    {kMass, kHead, false, 52, 84},
    {kMass, kPower, true, 57, 82},
    {kMass, kPower, false, 62, 84},
    {kMass, kPressure, false, 67, 84},
    {kMass, kRatio, false, 72, 84},
    {kMass, kChange, false, 77, 84},
    {kPerSpeed, kHeadCoefficient, true, 86, 96},
    {kPerSpeed, kHeadCoefficient, false, 91, 98},
    {kCoefficient, kHeadCoefficient, true, 100, 110},
    {kCoefficient, kHeadCoefficient, false, 105, 112},
};

std::string Call(int n) { return "EQL_Eqn" + std::to_string(n) + "[1]"; }
std::string Equation(int n) { return "EQL_Eqn" + std::to_string(n); }
std::string At(const char* table, int i, int j) { return std::string(table) + "(" + std::to_string(i) + "," + std::to_string(j) + ")"; }

void ExpectClose(double actual, double expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::fabs(expected))) << what;
}

// How the curves are given: one curve of ten points or one cubic, as the pump's defaults make them,
// or two curves of ten points at 2000 and 5000 rpm, the second 0.2 a above the first, so that at
// shaft speed N the value is the first curve's plus 0.2 a (N - 2000) / 3000.
struct Curves {
    const char* format;
    int curves;
};
const Curves kCurves[] = {{"Tabular data", 1}, {"Polynomials", 1}, {"Tabular data", 2}};

// The curve's value at s = flow / x0 and shaft speed `speed`.
double CurveAt(const Curves& c, const Quantity& q, double s, double speed) {
    if (std::string(c.format) == "Polynomials") return q.k[0] + s * (q.k[1] + s * (q.k[2] + s * q.k[3]));
    const double line = q.a + q.b * s;
    return c.curves == 1 ? line : line + 0.2 * q.a * (speed - 2000) / 3000;
}

// Writes the curves of `q` over the flow tables `flows`.
void SetCurves(kt::Built& b, const Curves& c, const FlowForm& f, const char* flows, const Quantity& q) {
    if (std::string(c.format) == "Polynomials") {
        for (int m = 1; m <= 4; ++m) b.Set(At(q.coefficients, 1, m), Num(q.k[m - 1] / std::pow(f.x0, m - 1)));
        return;
    }
    for (int curve = 1; curve <= c.curves; ++curve)
        for (int j = 1; j <= 10; ++j) {
            b.Set(At(flows, curve, j), Num(f.x0 * j));
            b.Set(At(q.curve.table, curve, j), Num(q.a + q.b * j + (curve - 1) * 0.2 * q.a));
        }
    if (c.curves == 2) b.Set("CSPEED(1)", "2000").Set("CSPEED(2)", "5000");
}

TEST(PumpPerfCurveCalls, EachCurveReadsItsOwnTablesAtItsFlowAndEachLimitBoundsItsOwnVariable) {
    // The distinct values the flow forms' own equations put before the calls; the reference speed
    // differs from the operating one.
    const Settings state = {{"F_IN", "7"},      {"MW_IN", "44"},     {"ACTSHAFTSPEED", "3000"}, {"REFSHAFTSPEED", "3600"},
                            {"TIPSPEED", "25"}, {"IMPDIAM", "0.16"}, {"HEADCOEF", "0.93"}};
    for (const Block& k : kBlocks) {
        const FlowForm& f = k.flow;
        const Quantity& q = k.quantity;
        const Quantity& e = kEfficiency;
        const double speed = k.reference ? 3600 : 3000;
        for (const Curves& c : kCurves) {
            for (const bool driven : {false, true}) {
                SCOPED_TRACE(Call(k.base) + ", " + c.format + ", " + std::to_string(c.curves) + " curves" +
                             (driven ? ", pressure driven" : ", flow driven"));
                auto b = Pump(kt::With(state, {{"FLOWVAR", f.option},
                                               {"PERFVAR", q.option},
                                               {"EXTRAPOLATEAFFL", k.reference ? "Yes" : "No"},
                                               {"PDRIVEN", driven ? "true" : "false"},
                                               {"CURVEFORMAT", c.format},
                                               {"NCURVE", std::to_string(c.curves)}}));
                SetCurves(*b, c, f, f.curve.table, q);
                SetCurves(*b, c, f, f.efficiencyTable, e);
                // The flow's bounds are 2.5 x0 and 7.5 x0, a quantity's its line's values at 3 x0 and 7 x0.
                const double flowLower = 2.5 * f.x0, flowUpper = 7.5 * f.x0;
                auto lowerOf = [](const Quantity& x) { return std::min(x.a + 3 * x.b, x.a + 7 * x.b); };
                auto upperOf = [](const Quantity& x) { return std::max(x.a + 3 * x.b, x.a + 7 * x.b); };
                b->Set(f.curve.lower, Num(flowLower)).Set(f.curve.upper, Num(flowUpper));
                for (const Quantity* x : {&q, &e}) b->Set(x->curve.lower, Num(lowerOf(*x))).Set(x->curve.upper, Num(upperOf(*x)));
                const char* flowTarget = k.reference ? f.reference : f.operating;
                const char* target = k.reference ? q.reference : q.operating;
                const char* efficiency = k.reference ? e.reference : e.operating;
                // Flows between the points, from below the flow's lower bound to above its upper one;
                // the block gives the efficiency curve a flow 0.15 x0 beyond its own.
                for (int step = 0; step < 9; ++step) {
                    const double s = step + 1.3, flow = s * f.x0, given = (s + 0.15) * f.x0;
                    const double value = CurveAt(c, q, s, speed) + 0.01 * q.a;  // the curve's residual is 0.01 a
                    const double eff = CurveAt(c, e, s + 0.15, speed) + 0.01 * e.a;
                    SCOPED_TRACE("flow " + Num(flow));
                    b->Set(f.curve.unbounded, Num(flow))
                        .Set(flowTarget, Num(given))
                        .Set(q.curve.unbounded, Num(value))
                        .Set(target, Num(0.77 * q.a));
                    b->Set(e.curve.unbounded, Num(eff)).Set(efficiency, Num(0.77 * e.a));
                    ExpectClose(b->ResidualOf(Call(k.base)), 0.01 * q.a, "curve");
                    if (driven) {
                        ExpectClose(b->ResidualOf(Call(k.base + 1)), given - std::clamp(flow, flowLower, flowUpper), "flow limit");
                        ExpectClose(b->ResidualOf(Equation(k.base + 2)), 0.77 * q.a - value, "quantity copy");
                    } else {
                        ExpectClose(b->ResidualOf(Call(k.base + 3)), 0.77 * q.a - std::clamp(value, lowerOf(q), upperOf(q)),
                                    "quantity limit");
                        ExpectClose(b->ResidualOf(Equation(k.base + 4)), given - flow, "flow copy");
                    }
                    ExpectClose(b->ResidualOf(Call(k.efficiency)), 0.01 * e.a, "efficiency curve");
                    ExpectClose(b->ResidualOf(Call(k.efficiency + 1)), 0.77 * e.a - std::clamp(eff, lowerOf(e), upperOf(e)),
                                "efficiency limit");
                }
            }
        }
    }
}

}  // namespace pumpperfcurve_calls_test
