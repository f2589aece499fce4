// The column stream: which equations each connection and flow specification gives, and residuals at
// a hand-computed point.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "models/column/materialstreamqev.h"
#include "support/built_model.h"
#include "support/component_lists.h"

namespace materialstreamqev_test {

using Values = kt::Settings;
using kt::EquationNames;
using kt::Names;

std::unique_ptr<kt::Built> Stream(const Names& ports, const Values& values = {}, const Names& components = {"A", "B"}) {
    auto b = std::make_unique<kt::Built>("MATERIALSTREAMQEV", components);
    for (const auto& p : ports) b->Connect(p, {p == "IN_F" ? "S1" : "S2"});
    b->Run(values);
    return b;
}

// The equations of a connected stream, with the two flow statements of one specification.
Names Connected(const char* flow1, const char* flow2) {
    return {"EQL_Eqn1[1_1]", "EQL_Eqn1[1_2]", "EQL_Eqn2",  "EQL_Eqn3",  "EQL_Eqn4",  "EQL_Eqn5",  flow1,       flow2,
            "EQL_Eqn12",     "EQL_Eqn13",     "EQL_Eqn13", "EQL_Eqn14", "EQL_Eqn15", "EQL_Eqn16", "EQL_Eqn16", "EQL_Eqn17",
            "EQL_Eqn18",     "EQL_Eqn19",     "EQL_Eqn20", "EQL_Eqn20", "EQL_Eqn21", "EQL_Eqn22", "EQL_Eqn23"};
}

TEST(ColumnStream, ConnectionsAndTheFlowSpecificationChooseTheEquations) {
    struct Case {
        const char* label;
        Names ports;
        Values values;
        Names expected;
    } cases[] = {
        {"no port", {}, {}, {}},
        {"inlet only", {"IN_F"}, {}, Connected("EQL_Eqn10", "EQL_Eqn11")},
        {"outlet only", {"OUT_P"}, {}, Connected("EQL_Eqn10", "EQL_Eqn11")},
        {"both", {"IN_F", "OUT_P"}, {}, Connected("EQL_Eqn10", "EQL_Eqn11")},
        {"molar flow fixed", {"IN_F", "OUT_P"}, {{"FR.SPEC", "Fixed"}}, Connected("EQL_Eqn6", "EQL_Eqn7")},
        {"both flows fixed", {"IN_F", "OUT_P"}, {{"FR.SPEC", "Fixed"}, {"FMR.SPEC", "Fixed"}}, Connected("EQL_Eqn6", "EQL_Eqn7")},
        {"mass flow fixed", {"IN_F", "OUT_P"}, {{"FMR.SPEC", "Fixed"}}, Connected("EQL_Eqn8", "EQL_Eqn9")},
    };
    for (const auto& c : cases) {
        auto b = Stream(c.ports, c.values);
        EXPECT_EQ(EquationNames(*b), c.expected) << c.label;
        for (const auto& finding : b->Conformance()) ADD_FAILURE() << c.label << ": " << finding;
    }
}

TEST(ColumnStream, WithoutComponentsNeitherTheWeightsNorAnyComponentStatement) {
    auto b = Stream({"IN_F", "OUT_P"}, {}, {});
    EXPECT_EQ(dynamic_cast<EQL_VarParamProp&>(b->fs.Resolve("B1.NCOMP")).Integer(), 0);
    EXPECT_EQ(EquationNames(*b), (Names{"EQL_Eqn2", "EQL_Eqn3", "EQL_Eqn4", "EQL_Eqn5", "EQL_Eqn10", "EQL_Eqn11", "EQL_Eqn12", "EQL_Eqn14",
                                        "EQL_Eqn15", "EQL_Eqn17", "EQL_Eqn18", "EQL_Eqn19", "EQL_Eqn21", "EQL_Eqn22", "EQL_Eqn23"}));
    for (const auto& finding : b->Conformance()) ADD_FAILURE() << finding;
}

TEST(ColumnStream, AssignmentsRecordTheStateAndBoundTheTemperature) {
    auto b = Stream({"IN_F", "OUT_P"});
    auto value = [&](const std::string& path) { return dynamic_cast<EQL_VarParamProp&>(b->fs.Resolve("B1." + path)).v(); };
    EXPECT_EQ(value("NCOMP").Integer(), 2);
    EXPECT_DOUBLE_EQ(value("T.UPPER").Real(), 9726.85);
    EXPECT_DOUBLE_EQ(value("T.LOWER").Real(), -253.15);
    for (const char* p : {"F.RECORD", "FM.RECORD", "T.RECORD", "P.RECORD", "ZN(A).RECORD", "ZMN(B).RECORD"})
        EXPECT_TRUE(value(p).Logical()) << p;
}

// The point: component weights 18 and 27 (those of the stand-in routine), an inlet whose mole
// fractions 0.3 and 0.6 fall 0.1 short of 1, and every other value chosen so that each equation
// has a residual of its own.
const Values kPoint = {
    {"MWC(A)", "18"},       {"MWC(B)", "27"},  {"IN_F.Z(A)", "0.3"}, {"IN_F.Z(B)", "0.6"}, {"MW", "30"},      {"F", "10"},
    {"FM", "290"},          {"RHO", "2"},      {"IN_F.V", "0.4"},    {"RHOM", "50"},       {"FR", "12"},      {"FMR", "300"},
    {"IN_F.FRAC", "0.5"},   {"OUT_P.F", "11"}, {"IN_F.F", "10.5"},   {"ZN(A)", "0.4"},     {"ZN(B)", "0.5"},  {"OUT_P.Z(A)", "0.45"},
    {"OUT_P.Z(B)", "0.55"}, {"OUT_P.P", "2"},  {"P", "1.5"},         {"IN_F.P", "2.5"},    {"OUT_P.T", "50"}, {"T", "40"},
    {"IN_F.T", "45"},       {"ZMN(A)", "0.3"}, {"ZMN(B)", "0.7"},    {"OUT_P.H", "-5"},    {"IN_F.H", "-7"},  {"OUT_P.V", "0.5"},
    {"OUT_P.FRAC", "1"},
};

TEST(ColumnStream, ResidualsAtAHandComputedPoint) {
    struct Case {
        const char* equation;
        int nth;
        double residual;
    } cases[] = {
        {"EQL_Eqn1[1_1]", 0, 0.0},  // MWC(A) - 18
        {"EQL_Eqn1[1_2]", 0, 0.0},  // MWC(B) - 27
        {"EQL_Eqn2", 0, 30.0 - (18 * 0.3 + 27 * 0.6 + 75.0 * 0.1)},
        {"EQL_Eqn3", 0, 290.0 - 10.0 * 30.0},
        {"EQL_Eqn4", 0, 1.0 - 2.0 * 0.4},
        {"EQL_Eqn5", 0, 50.0 - 2.0 * 30.0},
        {"EQL_Eqn10", 0, 300.0 - 290.0},
        {"EQL_Eqn11", 0, 12.0 - 10.0},
        {"EQL_Eqn12", 0, 11.0 - 10.0},
        {"EQL_Eqn13", 0, 0.45 - 0.4},
        {"EQL_Eqn13", 1, 0.55 - 0.5},
        {"EQL_Eqn14", 0, 2.0 - 1.5},
        {"EQL_Eqn15", 0, 50.0 - 40.0},
        // ZMN(c) (1e-5 + sum MWC ZN) - (sum ZN) ZN(c) MWC(c), sum MWC ZN = 20.7, sum ZN = 0.9.
        {"EQL_Eqn16", 0, 0.3 * (1e-5 + 20.7) - 0.9 * 0.4 * 18},
        {"EQL_Eqn16", 1, 0.7 * (1e-5 + 20.7) - 0.9 * 0.5 * 27},
        {"EQL_Eqn17", 0, 11.0 - 10.5},
        {"EQL_Eqn18", 0, 50.0 - 45.0},
        {"EQL_Eqn19", 0, 2.0 - 2.5},
        {"EQL_Eqn20", 0, 0.45 - 0.3},
        {"EQL_Eqn20", 1, 0.55 - 0.6},
        {"EQL_Eqn21", 0, -5.0 + 7.0},
        {"EQL_Eqn22", 0, 0.5 - 0.4},
        {"EQL_Eqn23", 0, 1.0 - 0.5},
    };
    auto b = Stream({"IN_F", "OUT_P"}, kPoint);
    for (const auto& c : cases) EXPECT_NEAR(b->ResidualOf(c.equation, c.nth), c.residual, 1e-12) << c.equation << " #" << c.nth;
}

TEST(ColumnStream, ResidualsOfTheFlowSpecificationsAndTheInletsShortfall) {
    struct Case {
        const char* label;
        Values values;
        const char* equation;
        double residual;
    } cases[] = {
        // The specified flow is the fraction of the inlet taken.
        {"molar flow fixed", {{"FR.SPEC", "Fixed"}}, "EQL_Eqn6", 12.0 * 0.5 - 10.0},
        {"molar flow fixed", {{"FR.SPEC", "Fixed"}}, "EQL_Eqn7", 300.0 - 290.0},
        {"mass flow fixed", {{"FMR.SPEC", "Fixed"}}, "EQL_Eqn8", 300.0 * 0.5 - 290.0},
        {"mass flow fixed", {{"FMR.SPEC", "Fixed"}}, "EQL_Eqn9", 12.0 - 10.0},
        // An inlet whose fractions sum to more than 1 adds nothing for a shortfall.
        {"fractions over 1", {{"IN_F.Z(B)", "0.8"}}, "EQL_Eqn2", 30.0 - (18 * 0.3 + 27 * 0.8)},
        // A component weight away from the routine's.
        {"weight off", {{"MWC(B)", "30"}}, "EQL_Eqn1[1_2]", 30.0 - 27.0},
    };
    for (const auto& c : cases) {
        Values v = kPoint;
        v.insert(v.end(), c.values.begin(), c.values.end());
        auto b = Stream({"IN_F", "OUT_P"}, v);
        EXPECT_NEAR(b->ResidualOf(c.equation), c.residual, 1e-12) << c.label << ", " << c.equation;
    }
}

// The inlet's molar weight, a helper a host may call by name, weighs the components the stream and
// its inlet both list: the inlet lists C and A of the stream's A, B and C, and E, which the stream
// lacks.
TEST(ColumnStream, TheInletsMolarWeightSumsOverWhatBothLists) {
    auto b = Stream({"IN_F", "OUT_P"},
                    {{"MWC(A)", "18"}, {"MWC(B)", "27"}, {"MWC(C)", "40"}, {"IN_F.Z(A)", "0.3"}, {"IN_F.Z(B)", "0.6"}, {"IN_F.Z(C)", "0.1"}},
                    {"A", "B", "C"});
    auto& m = b->As<EQL_MATERIALSTREAMQEV>();
    EXPECT_NEAR(m.Sigma240006248(), 18 * 0.3 + 27 * 0.6 + 40 * 0.1, 1e-12);
    kt::ListOwnComponents(*b, "IN_F", {"C", "E", "A"});
    EXPECT_NEAR(m.Sigma240006248(), 40 * 0.1 + 18 * 0.3, 1e-12);
}

}  // namespace materialstreamqev_test
