// The compressor performance curve's equations: which equations and calls the worked option sets
// make, in which groups and with which arguments, in the library and in the inspector; the
// flow-basis, tip-speed, head-coefficient and surge-line relations and the fan laws at points
// computed by hand; and the default configuration end to end, where every residual is zero.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "models/pump/comprperfcurve.h"
#include "support/built_model.h"
#include "support/steady_state.h"
#include "support/tool_run.h"

namespace comprperfcurve_equations_test {

using kt::Names;
using kt::Settings;

std::unique_ptr<kt::Built> Curve(const Settings& values) {
    auto b = std::make_unique<kt::Built>("COMPRPERFCURVE", kt::Names{"A", "B"}, std::vector<inspect::ExternalChoice>{},
                                         kt::Built::StandIns::Every);
    b->Run(values);
    return b;
}

std::string At(const std::string& table, int i) { return table + "(" + std::to_string(i) + ")"; }
std::string At(const std::string& table, int i, int j) { return table + "(" + std::to_string(i) + "," + std::to_string(j) + ")"; }

// A curve call: its first equation, the variant of its arguments (performance or efficiency), the
// shaft speed, the quantity and flow tables, the flow and the quantity it gives.
struct CurveCall {
    const char* first;
    bool efficiency;
    const char *speed, *values, *flows, *flow, *result;
};

// A limit call: its first equation and the efficiency it gives from "EFFU".
struct LimitCall {
    const char* first;
    const char* result;
};

// The elements a curve call hands over, in the binding's declared order, over the counts the
// curve holds: the tables curve by curve within each point, the coefficients curve by curve
// within each power.
Names CurveElements(EQL_COMPRPERFCURVE& m, const CurveCall& c) {
    const std::string e = c.efficiency ? "E" : "";
    const int curves = m.NCURVE.Integer(), rows = m.NCT.Integer(), points = (c.efficiency ? m.NPTE : m.NPT).Integer(),
              polynomials = m.NCP.Integer(), coefficients = m.NCOEFS.Integer();
    Names n = {"CURVEFORMAT", "NCURVE", "NPOINT" + e};
    for (int k = 1; k <= curves; ++k) n.push_back(At("NPOINTS" + e, k));
    n.push_back(c.efficiency ? "EXTRAPOLATEESS" : "EXTRAPOLATESS");
    n.push_back(c.speed);
    for (int k = 1; k <= curves; ++k) n.push_back(At("CSPEED", k));
    for (const char* table : {c.values, c.flows})
        for (int j = 1; j <= points; ++j)
            for (int i = 1; i <= rows; ++i) n.push_back(At(table, i, j));
    for (int j = 1; j <= coefficients; ++j)
        for (int i = 1; i <= polynomials; ++i) n.push_back(At("COEF" + std::string(c.efficiency ? "E" : "P"), i, j));
    for (int i = 1; i <= polynomials; ++i) n.push_back(At("SURGE" + std::string(c.efficiency ? "E" : "P"), i));
    for (int i = 1; i <= polynomials; ++i) n.push_back(At("SWALL" + std::string(c.efficiency ? "E" : "P"), i));
    n.insert(n.end(), {c.flow, "INTERPOLATIONMETH", c.result, "ABVSRG" + e, "BLWSWL" + e});
    return n;
}

// The procedure calls the inspector lists, by name, in order.
Names ListedCalls(const std::string& report) {
    Names out;
    const size_t start = report.find("\nProcedure calls\n");
    if (start == std::string::npos) return out;
    const size_t end = report.find("\nSummary\n", start);
    for (size_t at = report.find("\n  EQL_", start); at != std::string::npos && at < end; at = report.find("\n  EQL_", at + 1))
        out.push_back(report.substr(at + 3, report.find(' ', at + 3) - at - 3));
    return out;
}

TEST(CompressorCurveEquations, EachWorkedOptionSetMakesItsEquationsAndCallsWithTheirArguments) {
    using kt::Call;
    using kt::Cat;
    using kt::Eq;
    const struct {
        const char* label;
        Settings values;
        Names equations;  // "name@group", the group counted from the curve's base
        std::vector<CurveCall> curves;
        std::vector<LimitCall> limits;
    } cases[] = {
        {"defaults",
         {},
         Cat({Call(9, 4, 3), Call(22, 4, 3), Call(23, 4, 1), Eq(63, 5), Eq(66, 5), Eq(74, 5)}),
         {{"EQL_Eqn9[1]", false, "REFSHAFTSPEED", "HEADTAB", "VOLFLOWTAB", "FV_INREF", "ISENHEADREF"},
          {"EQL_Eqn22[1]", true, "REFSHAFTSPEED", "IEFFTAB", "VOLFLOWTABE", "FV_INREF", "EFFU"}},
         {{"EQL_Eqn23[1]", "IEFFREF"}}},
        {"power, polytropic efficiency, operating speed",
         {{"PERFVAR", "Power"}, {"EFFVAR", "Polytropic"}, {"EXTRAPOLATEFANL", "No"}},
         Cat({Call(14, 4, 3), Call(20, 4, 3), Call(21, 4, 1)}),
         {{"EQL_Eqn14[1]", false, "ACTSHAFTSPEED", "POWERTAB", "VOLFLOWTAB", "FV_IN", "BPOWER"},
          {"EQL_Eqn20[1]", true, "ACTSHAFTSPEED", "PEFFTAB", "VOLFLOWTABE", "FV_IN", "EFFU"}},
         {{"EQL_Eqn21[1]", "PEFF"}}},
        {"power at the reference speed, two curves",
         {{"PERFVAR", "Power"}, {"NCURVE", "2"}, {"NPOINT", "3"}, {"NPOINTE", "4"}},
         Cat({Call(13, 4, 3), Call(22, 4, 3), Call(23, 4, 1), Eq(63, 5), Eq(72, 5), Eq(74, 5)}),
         {{"EQL_Eqn13[1]", false, "REFSHAFTSPEED", "POWERTAB", "VOLFLOWTAB", "FV_INREF", "BPOWERREF"},
          {"EQL_Eqn22[1]", true, "REFSHAFTSPEED", "IEFFTAB", "VOLFLOWTABE", "FV_INREF", "EFFU"}},
         {{"EQL_Eqn23[1]", "IEFFREF"}}},
        {"polytropic head and efficiency at the operating speed, polynomials of two curves",
         {{"HEADCALC", "Polytropic"}, {"EFFVAR", "Polytropic"}, {"EXTRAPOLATEFANL", "No"}, {"CURVEFORMAT", "Polynomials"}, {"NCURVE", "2"}},
         Cat({Call(12, 4, 3), Call(20, 4, 3), Call(21, 4, 1)}),
         {{"EQL_Eqn12[1]", false, "ACTSHAFTSPEED", "HEADTAB", "VOLFLOWTAB", "FV_IN", "POLYHEAD"},
          {"EQL_Eqn20[1]", true, "ACTSHAFTSPEED", "PEFFTAB", "VOLFLOWTABE", "FV_IN", "EFFU"}},
         {{"EQL_Eqn21[1]", "PEFF"}}},
        {"mass flow, polytropic head and efficiency, reference speed",
         {{"FLOWVAR", "Mass-Flow"}, {"PERFVAR", "Head"}, {"HEADCALC", "Polytropic"}, {"EXTRAPOLATEFANL", "Yes"}, {"EFFVAR", "Polytropic"}},
         Cat({Eq(1, 1), Call(28, 4, 3), Call(35, 4, 3), Call(36, 4, 1), Eq(64, 5), Eq(65, 5), Eq(73, 5)}),
         {{"EQL_Eqn28[1]", false, "REFSHAFTSPEED", "HEADTAB", "MASSFLOWTAB", "FM_INREF", "POLYHEADREF"},
          {"EQL_Eqn35[1]", true, "REFSHAFTSPEED", "PEFFTAB", "MASSFLOWTABE", "FM_INREF", "EFFU"}},
         {{"EQL_Eqn36[1]", "PEFFREF"}}},
        {"mass flow, isentropic head and efficiency, operating speed",
         {{"FLOWVAR", "Mass-Flow"}, {"EXTRAPOLATEFANL", "No"}},
         Cat({Eq(1, 1), Call(27, 4, 3), Call(41, 4, 3), Call(42, 4, 1)}),
         {{"EQL_Eqn27[1]", false, "ACTSHAFTSPEED", "HEADTAB", "MASSFLOWTAB", "FM_IN", "ISENHEAD"},
          {"EQL_Eqn41[1]", true, "ACTSHAFTSPEED", "IEFFTAB", "MASSFLOWTABE", "FM_IN", "EFFU"}},
         {{"EQL_Eqn42[1]", "IEFF"}}},
        {"mass flow, discharge pressure",
         {{"FLOWVAR", "Mass-Flow"}, {"PERFVAR", "Dis-Pressure"}, {"EFFVAR", "Polytropic"}},
         Cat({Eq(1, 1), Call(32, 4, 3), Call(35, 4, 3), Call(36, 4, 1), Eq(64, 5), Eq(73, 5)}),
         {{"EQL_Eqn32[1]", false, "ACTSHAFTSPEED", "PRESTAB", "MASSFLOWTAB", "FM_IN", "P"},
          {"EQL_Eqn35[1]", true, "REFSHAFTSPEED", "PEFFTAB", "MASSFLOWTABE", "FM_INREF", "EFFU"}},
         {{"EQL_Eqn36[1]", "PEFFREF"}}},
        {"flow per speed, head coefficient, polytropic efficiency, operating speed",
         {{"FLOWVAR", "Vol-Flow/N"}, {"PERFVAR", "Head-Coef"}, {"EFFVAR", "Polytropic"}, {"EXTRAPOLATEFANL", "No"}},
         Cat({Eq(2, 1), Eq(4, 2), Eq(6, 2), Call(44, 4, 3), Call(47, 4, 3), Call(48, 4, 1)}),
         {{"EQL_Eqn44[1]", false, "ACTSHAFTSPEED", "HEADCOEFTAB", "VOLFLOWNTAB", "FV_N", "HEADCOEF"},
          {"EQL_Eqn47[1]", true, "ACTSHAFTSPEED", "PEFFTAB", "VOLFLOWNTABE", "FV_N", "EFFU"}},
         {{"EQL_Eqn48[1]", "PEFF"}}},
        {"flow per speed, head coefficient, polytropic head, reference speed",
         {{"FLOWVAR", "Vol-Flow/N"}, {"PERFVAR", "Head-Coef"}, {"HEADCALC", "Polytropic"}},
         Cat({Eq(2, 1), Eq(4, 2), Eq(5, 2), Call(43, 4, 3), Call(49, 4, 3), Call(50, 4, 1), Eq(67, 5), Eq(68, 5), Eq(69, 5), Eq(74, 5)}),
         {{"EQL_Eqn43[1]", false, "REFSHAFTSPEED", "HEADCOEFTAB", "VOLFLOWNTAB", "FV_N", "HEADCOEFREF"},
          {"EQL_Eqn49[1]", true, "REFSHAFTSPEED", "IEFFTAB", "VOLFLOWNTABE", "FV_N", "EFFU"}},
         {{"EQL_Eqn50[1]", "IEFFREF"}}},
        {"flow coefficient, head coefficient, isentropic, extended polynomials",
         {{"FLOWVAR", "Flow-Coeff"}, {"PERFVAR", "Head-Coef"}, {"HEADCALC", "Isentropic"}, {"CURVEFORMAT", "Extended Polynomials"}},
         Cat({Eq(3, 1), Eq(4, 2), Eq(6, 2), Eq(7, 3), Eq(8, 3), Call(53, 4, 3), Call(59, 4, 3), Call(60, 4, 1), Eq(67, 5), Eq(70, 5),
              Eq(71, 5), Eq(74, 5)}),
         {{"EQL_Eqn53[1]", false, "REFSHAFTSPEED", "HEADCOEFTAB", "FLOWCOEFTAB", "FLOWCOEF", "HEADCOEFREF"},
          {"EQL_Eqn59[1]", true, "REFSHAFTSPEED", "IEFFTAB", "FLOWCOEFTABE", "FLOWCOEF", "EFFU"}},
         {{"EQL_Eqn60[1]", "IEFFREF"}}},
        {"flow coefficient, head coefficient, polytropic efficiency, operating speed",
         {{"FLOWVAR", "Flow-Coeff"}, {"PERFVAR", "Head-Coef"}, {"EFFVAR", "Polytropic"}, {"EXTRAPOLATEFANL", "No"}},
         Cat({Eq(3, 1), Eq(4, 2), Eq(6, 2), Call(54, 4, 3), Call(57, 4, 3), Call(58, 4, 1)}),
         {{"EQL_Eqn54[1]", false, "ACTSHAFTSPEED", "HEADCOEFTAB", "FLOWCOEFTAB", "FLOWCOEF", "HEADCOEF"},
          {"EQL_Eqn57[1]", true, "ACTSHAFTSPEED", "PEFFTAB", "FLOWCOEFTABE", "FLOWCOEF", "EFFU"}},
         {{"EQL_Eqn58[1]", "PEFF"}}},
        // No curve gives the reference head coefficient on this basis; its fan laws stand all the same.
        {"suction volume flow, head coefficient, polytropic, reference speed",
         {{"PERFVAR", "Head-Coef"}, {"HEADCALC", "Polytropic"}, {"EFFVAR", "Polytropic"}, {"EXTRAPOLATEFANL", "Yes"}},
         Cat({Eq(4, 2), Eq(5, 2), Call(18, 4, 3), Call(19, 4, 1), Eq(63, 5), Eq(67, 5), Eq(68, 5), Eq(69, 5), Eq(73, 5)}),
         {{"EQL_Eqn18[1]", true, "REFSHAFTSPEED", "PEFFTAB", "VOLFLOWTABE", "FV_INREF", "EFFU"}},
         {{"EQL_Eqn19[1]", "PEFFREF"}}},
        // The pressure curves are read at the operating speed whatever the fan laws say.
        {"pressure ratio, reference speed",
         {{"PERFVAR", "Pres-Ratio"}, {"EXTRAPOLATEFANL", "Yes"}},
         Cat({Call(16, 4, 3), Call(22, 4, 3), Call(23, 4, 1), Eq(63, 5), Eq(74, 5)}),
         {{"EQL_Eqn16[1]", false, "ACTSHAFTSPEED", "PRESRATIOTAB", "VOLFLOWTAB", "FV_IN", "PRATIO"},
          {"EQL_Eqn22[1]", true, "REFSHAFTSPEED", "IEFFTAB", "VOLFLOWTABE", "FV_INREF", "EFFU"}},
         {{"EQL_Eqn23[1]", "IEFFREF"}}},
        {"pressure change, no efficiency",
         {{"PERFVAR", "Pres-Change"}, {"EFFVAR", "None"}},
         Cat({Call(17, 4, 3), Eq(63, 5)}),
         {{"EQL_Eqn17[1]", false, "ACTSHAFTSPEED", "PRESDIFFTAB", "VOLFLOWTAB", "FV_IN", "PDIFF"}},
         {}},
        {"discharge pressure, isentropic efficiency, operating speed",
         {{"PERFVAR", "Dis-Pressure"}, {"EXTRAPOLATEFANL", "No"}},
         Cat({Call(15, 4, 3), Call(24, 4, 3), Call(25, 4, 1)}),
         {{"EQL_Eqn15[1]", false, "ACTSHAFTSPEED", "PRESTAB", "VOLFLOWTAB", "FV_IN", "P"},
          {"EQL_Eqn24[1]", true, "ACTSHAFTSPEED", "IEFFTAB", "VOLFLOWTABE", "FV_IN", "EFFU"}},
         {{"EQL_Eqn25[1]", "IEFF"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = Curve(c.values);
        auto& m = b->As<EQL_COMPRPERFCURVE>();
        EXPECT_EQ(kt::EquationsAndGroups<EQL_COMPRPERFCURVE>(*b), c.equations);
        EXPECT_EQ(m.m_localEqnCount, static_cast<int>(c.equations.size()));
        for (const auto& call : c.curves) EXPECT_EQ(kt::CallElements(*b, call.first), CurveElements(m, call)) << call.first;
        for (const auto& call : c.limits)
            EXPECT_EQ(kt::CallElements(*b, call.first), (Names{"EFFU", "EFFMIN", "EFFMAX", call.result})) << call.first;
        // The inspector builds the same: the same calls in the same order, as many equations.
        std::string arguments = "COMPRPERFCURVE";
        for (const auto& [path, value] : c.values) arguments += " --set '" + path + "=" + value + "'";
        const kt::Inspected shown = kt::RunInspector(arguments);
        EXPECT_EQ(shown.status, 0) << shown.out;
        Names calls;
        for (const auto& call : c.curves) calls.push_back(std::string(call.first, std::string(call.first).find('[')));
        for (const auto& call : c.limits) calls.push_back(std::string(call.first, std::string(call.first).find('[')));
        Names listed = ListedCalls(shown.out);
        std::sort(calls.begin(), calls.end());
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, calls);
        EXPECT_NE(shown.out.find("  equations: " + std::to_string(c.equations.size()) + "\n"), std::string::npos);
    }
}

// A flow basis of the curve calls: its option, its performance and efficiency flow tables and its
// flow at the reference and the operating shaft speed.
struct Basis {
    const char* option;
    const char *flows, *efficiencyFlows, *reference, *operating;
};
const Basis kVolume{"Vol-Flow", "VOLFLOWTAB", "VOLFLOWTABE", "FV_INREF", "FV_IN"};
const Basis kMass{"Mass-Flow", "MASSFLOWTAB", "MASSFLOWTABE", "FM_INREF", "FM_IN"};
const Basis kPerSpeed{"Vol-Flow/N", "VOLFLOWNTAB", "VOLFLOWNTABE", "FV_N", "FV_N"};
const Basis kCoefficient{"Flow-Coeff", "FLOWCOEFTAB", "FLOWCOEFTABE", "FLOWCOEF", "FLOWCOEF"};

// Every curve call of the four bases (and the limit call after each efficiency curve), over tables
// and over extended polynomials, whose surge-line relations stand before every call: the options
// that make it, the speed form it is read in, its quantity table and what it gives.
TEST(CompressorCurveEquations, EveryCurveCallHandsOverItsOwnTablesSpeedFlowAndResults) {
    const Settings head = {{"PERFVAR", "Head"}, {"HEADCALC", "Isentropic"}},
                   polytropicHead = {{"PERFVAR", "Head"}, {"HEADCALC", "Polytropic"}}, power = {{"PERFVAR", "Power"}},
                   headCoefficient = {{"PERFVAR", "Head-Coef"}};
    // The efficiency curves with the head coefficient, whose tip-speed and head relations stand
    // before them on every basis.
    const Settings polytropic = {{"PERFVAR", "Head-Coef"}, {"EFFVAR", "Polytropic"}},
                   isentropic = {{"PERFVAR", "Head-Coef"}, {"EFFVAR", "Isentropic"}};
    const struct {
        int curve;
        const Basis& basis;
        Settings options;
        const char* fanLaws;
        bool atReference;
        const char *values, *result;
        int limit = 0;  // the limit call after an efficiency curve
        const char* limited = nullptr;
    } cases[] = {
        {9, kVolume, head, "Yes", true, "HEADTAB", "ISENHEADREF"},
        {10, kVolume, polytropicHead, "Yes", true, "HEADTAB", "POLYHEADREF"},
        {11, kVolume, head, "No", false, "HEADTAB", "ISENHEAD"},
        {12, kVolume, polytropicHead, "No", false, "HEADTAB", "POLYHEAD"},
        {13, kVolume, power, "Yes", true, "POWERTAB", "BPOWERREF"},
        {14, kVolume, power, "No", false, "POWERTAB", "BPOWER"},
        {15, kVolume, {{"PERFVAR", "Dis-Pressure"}}, "Yes", false, "PRESTAB", "P"},
        {16, kVolume, {{"PERFVAR", "Pres-Ratio"}}, "Yes", false, "PRESRATIOTAB", "PRATIO"},
        {17, kVolume, {{"PERFVAR", "Pres-Change"}}, "No", false, "PRESDIFFTAB", "PDIFF"},
        {18, kVolume, polytropic, "Yes", true, "PEFFTAB", "EFFU", 19, "PEFFREF"},
        {20, kVolume, polytropic, "No", false, "PEFFTAB", "EFFU", 21, "PEFF"},
        {22, kVolume, isentropic, "Yes", true, "IEFFTAB", "EFFU", 23, "IEFFREF"},
        {24, kVolume, isentropic, "No", false, "IEFFTAB", "EFFU", 25, "IEFF"},
        {26, kMass, head, "Yes", true, "HEADTAB", "ISENHEADREF"},
        {27, kMass, head, "No", false, "HEADTAB", "ISENHEAD"},
        {28, kMass, polytropicHead, "Yes", true, "HEADTAB", "POLYHEADREF"},
        {29, kMass, polytropicHead, "No", false, "HEADTAB", "POLYHEAD"},
        {30, kMass, power, "Yes", true, "POWERTAB", "BPOWERREF"},
        {31, kMass, power, "No", false, "POWERTAB", "BPOWER"},
        {32, kMass, {{"PERFVAR", "Dis-Pressure"}}, "No", false, "PRESTAB", "P"},
        {33, kMass, {{"PERFVAR", "Pres-Ratio"}}, "Yes", false, "PRESRATIOTAB", "PRATIO"},
        {34, kMass, {{"PERFVAR", "Pres-Change"}}, "Yes", false, "PRESDIFFTAB", "PDIFF"},
        {35, kMass, polytropic, "Yes", true, "PEFFTAB", "EFFU", 36, "PEFFREF"},
        {37, kMass, polytropic, "No", false, "PEFFTAB", "EFFU", 38, "PEFF"},
        {39, kMass, isentropic, "Yes", true, "IEFFTAB", "EFFU", 40, "IEFFREF"},
        {41, kMass, isentropic, "No", false, "IEFFTAB", "EFFU", 42, "IEFF"},
        {43, kPerSpeed, headCoefficient, "Yes", true, "HEADCOEFTAB", "HEADCOEFREF"},
        {44, kPerSpeed, headCoefficient, "No", false, "HEADCOEFTAB", "HEADCOEF"},
        {45, kPerSpeed, polytropic, "Yes", true, "PEFFTAB", "EFFU", 46, "PEFFREF"},
        {47, kPerSpeed, polytropic, "No", false, "PEFFTAB", "EFFU", 48, "PEFF"},
        {49, kPerSpeed, isentropic, "Yes", true, "IEFFTAB", "EFFU", 50, "IEFFREF"},
        {51, kPerSpeed, isentropic, "No", false, "IEFFTAB", "EFFU", 52, "IEFF"},
        {53, kCoefficient, headCoefficient, "Yes", true, "HEADCOEFTAB", "HEADCOEFREF"},
        {54, kCoefficient, headCoefficient, "No", false, "HEADCOEFTAB", "HEADCOEF"},
        {55, kCoefficient, polytropic, "Yes", true, "PEFFTAB", "EFFU", 56, "PEFFREF"},
        {57, kCoefficient, polytropic, "No", false, "PEFFTAB", "EFFU", 58, "PEFF"},
        {59, kCoefficient, isentropic, "Yes", true, "IEFFTAB", "EFFU", 60, "IEFFREF"},
        {61, kCoefficient, isentropic, "No", false, "IEFFTAB", "EFFU", 62, "IEFF"},
    };
    for (const auto& c : cases)
        for (const char* format : {"Extended Polynomials", "Tabular data"}) {
            const std::string first = "EQL_Eqn" + std::to_string(c.curve) + "[1]";
            SCOPED_TRACE(first + ", " + format);
            auto b = Curve(kt::With(c.options, {{"FLOWVAR", c.basis.option}, {"EXTRAPOLATEFANL", c.fanLaws}, {"CURVEFORMAT", format}}));
            const bool efficiency = c.limit != 0;
            const CurveCall call{first.c_str(),
                                 efficiency,
                                 c.atReference ? "REFSHAFTSPEED" : "ACTSHAFTSPEED",
                                 c.values,
                                 efficiency ? c.basis.efficiencyFlows : c.basis.flows,
                                 c.atReference ? c.basis.reference : c.basis.operating,
                                 c.result};
            EXPECT_EQ(kt::CallElements(*b, first), CurveElements(b->As<EQL_COMPRPERFCURVE>(), call));
            if (efficiency) {
                EXPECT_EQ(kt::CallElements(*b, "EQL_Eqn" + std::to_string(c.limit) + "[1]"),
                          (Names{"EFFU", "EFFMIN", "EFFMAX", c.limited}));
            }
        }
}

// Of the flow-coefficient basis with the head coefficient, an isentropic head and extended
// polynomials, the relations "EQL_Eqn3" to "EQL_Eqn8" count 4 + 4 + 3 + 7 + 2 = 20 operands.
TEST(CompressorCurveEquations, TheRelationsOfTheFlowCoefficientBasisCountTwentyOperands) {
    auto b =
        Curve({{"FLOWVAR", "Flow-Coeff"}, {"PERFVAR", "Head-Coef"}, {"HEADCALC", "Isentropic"}, {"CURVEFORMAT", "Extended Polynomials"}});
    const int base = b->As<EQL_COMPRPERFCURVE>().m_groupBase;
    const eqx::EquationSet set = b->Equations();
    std::vector<size_t> operands;
    for (const auto& item : set.Counted())
        if (item.kind == eqx::CountedItem::Equation && item.group - base <= 3) operands.push_back(item.nonZeros.size());
    EXPECT_EQ(operands, (std::vector<size_t>{4, 4, 3, 7, 2}));
}

// Each relation at a point where its operands differ from one another, after the relations that
// stand before it on the flow-coefficient basis, by hand (PI is the flowsheet's 3.141593):
// - tip speed u = PI D N / 60 = 3.141593 x 0.5 x 3600 / 60 = 94.24779 m/s; at u = 90 the residual
//   60 u - PI D N is 5400 - 5654.8674 = -254.8674;
// - head from the head coefficient 0.001 psi u^2 = 0.001 x 0.5 x 94.24779^2 = 4.4413230 kJ/kg; a
//   head of 5 leaves 0.5586770;
// - flow from the flow coefficient phi 60 N D^3 = 0.002 x 60 x 3600 x 0.125 = 54; 50 leaves -4;
// - mass flow F MW = 7 x 44 = 308; 300 leaves -8; flow from the flow per speed 0.01 x 3600 = 36,
//   50 leaves 14;
// - the surge line 0.5 + 0.001 N + 2e-7 N^2 = 0.5 + 3.6 + 2.592 = 6.692; a surge value of 6 leaves
//   -0.692, and the efficiency curve's 5.5 leaves 6 - 5.5 = 0.5.
TEST(CompressorCurveEquations, TheRelationsHoldAtTheirHandComputedPoints) {
    const Settings point = {
        {"ACTSHAFTSPEED", "3600"}, {"IMPDIAM", "0.5"}, {"HEADCOEF", "0.5"},     {"FLOWCOEF", "0.002"},     {"F_IN", "7"},
        {"MW_IN", "44"},           {"FV_N", "0.01"},   {"COEFSURGE(1)", "0.5"}, {"COEFSURGE(2)", "0.001"}, {"COEFSURGE(3)", "2e-07"}};
    const struct {
        Settings options;
        Settings values;
        const char* equation;
        double residual;
    } cases[] = {
        {{{"FLOWVAR", "Flow-Coeff"}, {"PERFVAR", "Head-Coef"}}, {{"TIPSPEED", "94.24779"}}, "EQL_Eqn4", 0.0},
        {{{"FLOWVAR", "Flow-Coeff"}, {"PERFVAR", "Head-Coef"}}, {{"TIPSPEED", "90"}}, "EQL_Eqn4", -254.8674},
        {{{"FLOWVAR", "Flow-Coeff"}, {"PERFVAR", "Head-Coef"}},
         {{"TIPSPEED", "94.24779"}, {"ISENHEAD", "4.441322959942"}},
         "EQL_Eqn6",
         0.0},
        {{{"FLOWVAR", "Flow-Coeff"}, {"PERFVAR", "Head-Coef"}},
         {{"TIPSPEED", "94.24779"}, {"ISENHEAD", "5"}},
         "EQL_Eqn6",
         0.55867704005795},
        {{{"FLOWVAR", "Flow-Coeff"}, {"PERFVAR", "Head-Coef"}, {"HEADCALC", "Polytropic"}},
         {{"TIPSPEED", "94.24779"}, {"POLYHEAD", "5"}},
         "EQL_Eqn5",
         0.55867704005795},
        {{{"FLOWVAR", "Flow-Coeff"}}, {{"FV_IN", "54"}}, "EQL_Eqn3", 0.0},
        {{{"FLOWVAR", "Flow-Coeff"}}, {{"FV_IN", "50"}}, "EQL_Eqn3", -4.0},
        {{{"FLOWVAR", "Mass-Flow"}}, {{"FM_IN", "300"}}, "EQL_Eqn1", -8.0},
        {{{"FLOWVAR", "Vol-Flow/N"}}, {{"FV_IN", "50"}}, "EQL_Eqn2", 14.0},
        {{{"FLOWVAR", "Flow-Coeff"}, {"PERFVAR", "Head-Coef"}, {"CURVEFORMAT", "Extended Polynomials"}},
         {{"SURGEP(1)", "6"}, {"SURGEE(1)", "5.5"}},
         "EQL_Eqn7",
         -0.692},
        {{{"FLOWVAR", "Flow-Coeff"}, {"PERFVAR", "Head-Coef"}, {"CURVEFORMAT", "Extended Polynomials"}},
         {{"SURGEP(1)", "6"}, {"SURGEE(1)", "5.5"}},
         "EQL_Eqn8",
         0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.equation) + " " + c.values.front().first + "=" + c.values.front().second);
        auto b = Curve(kt::With(kt::With(point, c.options), c.values));
        EXPECT_NEAR(b->ResidualOf(c.equation), c.residual, 1e-9);
    }
}

// The fan laws at twice the reference speed (7200 against 3600 rpm) with the exponents the curve
// fixes (head 2, power 3, efficiency 1): twice the reference flow, four times the reference head,
// eight times the reference power, twice the reference efficiency; with "FANEE" 0 the efficiency
// stays at its reference value. Each law holds at those values and misses by a step off them; the
// surge-line relations of extended polynomials stand before them. The
// reference tip speed and head follow the reference head coefficient as the operating ones do:
// 3.141593 x 0.5 x 3600 / 60 = 94.24779 m/s and 0.001 x 0.4 x 94.24779^2 = 3.5530584 kJ/kg.
TEST(CompressorCurveEquations, TheFanLawsScaleFlowHeadPowerAndEfficiencyWithTheSpeedRatio) {
    const Settings twice = {
        {"ACTSHAFTSPEED", "7200"}, {"REFSHAFTSPEED", "3600"}, {"FV_INREF", "10"},          {"FV_IN", "20"},
        {"FM_INREF", "100"},       {"FM_IN", "200"},          {"ISENHEADREF", "30"},       {"ISENHEAD", "120"},
        {"POLYHEADREF", "25"},     {"POLYHEAD", "100"},       {"BPOWERREF", "5"},          {"BPOWER", "40"},
        {"IEFFREF", "0.4"},        {"IEFF", "0.8"},           {"PEFFREF", "0.35"},         {"PEFF", "0.7"},
        {"IMPDIAM", "0.5"},        {"HEADCOEFREF", "0.4"},    {"TIPSPEEDREF", "94.24779"}, {"CURVEFORMAT", "Extended Polynomials"},
        {"SURGEP(1)", "6.5"},      {"SURGEE(1)", "5.25"}};
    const Settings headCoefficient = {{"PERFVAR", "Head-Coef"}, {"ISENHEADREF", "3.553058367953640"}, {"ISENHEAD", "14.21223347181456"}};
    const Settings polytropicHeadCoefficient = {
        {"PERFVAR", "Head-Coef"}, {"HEADCALC", "Polytropic"}, {"POLYHEADREF", "3.553058367953640"}, {"POLYHEAD", "14.21223347181456"}};
    const struct {
        Settings options;
        const char* equation;
        Settings step;  // a value moved off the law
        double residual;
    } cases[] = {
        // Flow: 20 x 3600 - 10 x 7200 = 0; at 21, 3600.
        {{}, "EQL_Eqn63", {{"FV_IN", "21"}}, 3600.0},
        {{{"FLOWVAR", "Mass-Flow"}}, "EQL_Eqn64", {{"FM_IN", "201"}}, 3600.0},
        // Head: 120 - 30 x 2^2 = 0; 121 leaves 1.
        {{}, "EQL_Eqn66", {{"ISENHEAD", "121"}}, 1.0},
        // With the head exponent 1.5: 120 - 30 x 2^1.5 = 35.1471863.
        {{}, "EQL_Eqn66", {{"FANEH", "1.5"}}, 35.147186257614294},
        {{{"HEADCALC", "Polytropic"}}, "EQL_Eqn65", {{"POLYHEAD", "99"}}, -1.0},
        {{{"HEADCALC", "Polytropic"}}, "EQL_Eqn65", {{"FANEH", "1.5"}}, 29.289321881345245},
        // Power: 40 - 5 x 2^3 = 0.
        {{{"PERFVAR", "Power"}}, "EQL_Eqn72", {{"BPOWER", "41"}}, 1.0},
        // Efficiency: 0.8 - 0.4 x 2 = 0; and with "FANEE" 0, 0.4 - 0.4 x 2^0 = 0.
        {{}, "EQL_Eqn74", {{"IEFF", "0.9"}}, 0.1},
        {{{"FANEE", "0"}, {"IEFF", "0.4"}}, "EQL_Eqn74", {{"IEFF", "0.8"}}, 0.4},
        {{{"EFFVAR", "Polytropic"}}, "EQL_Eqn73", {{"PEFF", "0.75"}}, 0.05},
        // The reference tip speed: 60 x 100 - 3600 x 3.141593 x 0.5 = 345.1326.
        {headCoefficient, "EQL_Eqn67", {{"TIPSPEEDREF", "100"}}, 345.1326},
        // The reference head: a head of 4 leaves 4 - 3.5530584 = 0.4469416; the operating head is
        // four times it, 14.2122335.
        {headCoefficient, "EQL_Eqn70", {{"ISENHEADREF", "4"}}, 0.44694163204636},
        {headCoefficient, "EQL_Eqn71", {{"ISENHEAD", "15"}}, 0.78776652818544},
        {headCoefficient, "EQL_Eqn71", {{"FANEH", "1.5"}}, 4.162666808088055},
        {polytropicHeadCoefficient, "EQL_Eqn68", {{"POLYHEADREF", "4"}}, 0.44694163204636},
        {polytropicHeadCoefficient, "EQL_Eqn69", {{"POLYHEAD", "15"}}, 0.78776652818544},
        {polytropicHeadCoefficient, "EQL_Eqn69", {{"FANEH", "1.5"}}, 4.162666808088055},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.equation + std::string(" ") + c.step.front().first);
        auto b = Curve(kt::With(twice, c.options));
        EXPECT_NEAR(b->ResidualOf(c.equation), 0.0, 1e-9);
        for (const auto& [path, value] : c.step) b->Set(path, value);
        EXPECT_NEAR(b->ResidualOf(c.equation), c.residual, 1e-9);
    }
}

// The defaults at the operating point 40 m3/hr, isentropic head 25 kJ/kg and efficiency 0.8, at
// 3600 rpm both as operating and as reference speed, the built-in default curve through that point
// (interpolated linearly) and the reference flow equal to the operating one. Point 6 of the default
// curve is the operating point, so the curve calls give the reference head 25 and the unbounded
// efficiency 0.8, which the limit keeps; by the stand-in routine's law the flow lies
// 100 x 40 / (2.82 x 40) = 35.461 % above the surge flow (the curve's first, 0) and
// 100 x 1.82 / 2.82 = 64.539 % below the stonewall flow (its last, 2.82 x 40 = 112.8). Every
// residual is zero.
constexpr double kAbove = 100 / 2.82, kBelow = 100 * 1.82 / 2.82;

std::unique_ptr<kt::Built> AtTheOperatingPoint() {
    auto b = std::make_unique<kt::Built>("COMPRPERFCURVE", kt::Names{"A", "B"}, std::vector<inspect::ExternalChoice>{},
                                         kt::Built::StandIns::Every);
    b->Set("FV_IN", "40").Set("ISENHEAD", "25").Set("IEFF", "0.8");
    b->Run({{"INTERPOLATIONMETH", "Linear"},
            {"FV_INREF", "40"},
            {"ISENHEADREF", "25"},
            {"EFFU", "0.8"},
            {"IEFFREF", "0.8"},
            {"ABVSRG", kt::Num(kAbove)},
            {"BLWSWL", kt::Num(kBelow)},
            {"ABVSRGE", kt::Num(kAbove)},
            {"BLWSWLE", kt::Num(kBelow)}});
    return b;
}

TEST(CompressorCurveEquations, TheDefaultCurveHoldsEveryEquationAtTheOperatingPoint) {
    auto b = AtTheOperatingPoint();
    EXPECT_EQ(kt::EquationNames(*b), (Names{"EQL_Eqn9[1]", "EQL_Eqn9[2]", "EQL_Eqn9[3]", "EQL_Eqn22[1]", "EQL_Eqn22[2]", "EQL_Eqn22[3]",
                                            "EQL_Eqn23[1]", "EQL_Eqn63", "EQL_Eqn66", "EQL_Eqn74"}));
    const auto checked = kt::ExpectAllZero(*b, 1e-9);
    ASSERT_EQ(checked.size(), 1u);
    EXPECT_EQ(checked.begin()->second, 10);
}

// One value moved at a time, with the residuals it makes, computed by hand from the default curve:
// between its points 6 (flow 40, head 25, efficiency 0.8) and 7 (flow 1.45 x 40 = 58, head
// 1.07 x 25 = 26.75, efficiency 1.04 x 0.8 = 0.832).
TEST(CompressorCurveEquations, AStepOffTheOperatingPointShowsInTheEquationsThatHoldIt) {
    const struct {
        const char* path;
        double value;
        std::vector<kt::Expected> expected;
    } steps[] = {
        // At the reference flow 48 the head curve gives 25 + 1.75 x 8/18 = 25.777778 and the
        // efficiency curve 0.8 + 0.032 x 8/18 = 0.8142222; the flow lies 100 x 48 / 112.8 = 42.553191 %
        // above surge and 100 x 64.8 / 112.8 = 57.446809 % below stonewall; the flow law misses by
        // 40 x 3600 - 48 x 3600 = -28800.
        {"FV_INREF",
         48,
         {{"B1", "EQL_Eqn9[1]", 25 - (25 + 1.75 * 8 / 18)},
          {"B1", "EQL_Eqn9[2]", kAbove - 100 * 48 / 112.8},
          {"B1", "EQL_Eqn9[3]", kBelow - 100 * 64.8 / 112.8},
          {"B1", "EQL_Eqn22[1]", 0.8 - (0.8 + 0.032 * 8 / 18)},
          {"B1", "EQL_Eqn22[2]", kAbove - 100 * 48 / 112.8},
          {"B1", "EQL_Eqn22[3]", kBelow - 100 * 64.8 / 112.8},
          {"B1", "EQL_Eqn63", -28800}}},
        // Beyond the efficiency's upper bound 1 the limit holds it there.
        {"EFFU", 1.2, {{"B1", "EQL_Eqn22[1]", 1.2 - 0.8}, {"B1", "EQL_Eqn23[1]", 0.8 - 1.0}}},
        {"IEFFREF", 0.7, {{"B1", "EQL_Eqn23[1]", 0.7 - 0.8}, {"B1", "EQL_Eqn74", 0.8 - 0.7}}},
        {"ISENHEAD", 26, {{"B1", "EQL_Eqn66", 1.0}}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.path);
        auto b = AtTheOperatingPoint();
        b->Set(s.path, kt::Num(s.value));
        kt::ExpectStep(*b, s.expected, 1e-9);
    }
}

}  // namespace comprperfcurve_equations_test
