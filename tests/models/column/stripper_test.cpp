// The side stripper: the positions, stages and index sets its options give, the options it hands its
// stages and reboiler; which connections and equations each configuration emits, in order and with
// their groups; residuals at hand-computed points; a stage count below two; and the stages' reverse-
// flow flag, bound through the stripper to the enclosing column.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "models/column/stripper.h"
#include "support/built_model.h"
#include "support/stripper_holder.h"

namespace stripper_test {

using Values = kt::Settings;
using kt::Cat;
using kt::Names;
using kt::Ports;
using kt::Property;
using kt::With;

// The stripper with its ports connected and the ports named in `unconnected` (ports of its
// multiports) showing no connection.
std::unique_ptr<kt::Built> Stripper(const Values& values, const Ports& ports = {{"IN_SF", {"F1"}}}, const Names& unconnected = {}) {
    auto b = std::make_unique<kt::Built>("STRIPPER", Names{"A", "B"});
    for (const auto& [port, streams] : ports) b->Connect(port, streams);
    for (const auto& port : unconnected) dynamic_cast<EQL_PortTypeEx&>(b->fs.Resolve(b->prefix + port)).SetConnected(false);
    b->Run(values);
    return b;
}

std::string Text(kt::Built& b, const std::string& path) { return Property(b, path).v().ToText(); }

TEST(StripperAssignments, PositionsStagesAndSetsFollowTheStageCountAndTheReboiler) {
    struct Case {
        const char* label;
        Values values;
        const char* stages;
        const char* reboiler;
        const char* profile;
        const char* middle;
        const char* bottomLiquidHead;  // the position whose "LIQUIDHEAD" takes "LIQUIDHEADRB" (72 or 71)
    } cases[] = {
        {"defaults", {}, "{1, 2, 3}", "{}", "{1, 2, 3}", "{}", "STAGE(3)"},
        {"three positions, a reboiler", {{"REBOILERTYPE", "Kettle"}}, "{1, 2}", "{1}", "{1, 2, 3}", "{}", "REBOILER(1)"},
        {"two positions", {{"NSTAGE", "2"}}, "{1, 2}", "{}", "{1, 2}", "{}", "STAGE(2)"},
        {"two positions, a reboiler", {{"NSTAGE", "2"}, {"REBOILERTYPE", "Thermosyphon"}}, "{1}", "{1}", "{1, 2}", "{}", "REBOILER(1)"},
        {"six positions, no reboiler in capitals",
         {{"NSTAGE", "6"}, {"REBOILERTYPE", "NONE"}},
         "{1, 2, 3, 4, 5, 6}",
         "{}",
         "{1, 2, 3, 4, 5, 6}",
         "{3, 4, 5}",
         "STAGE(6)"},
        {"six positions, a reboiler",
         {{"NSTAGE", "6"}, {"REBOILERTYPE", "Kettle"}},
         "{1, 2, 3, 4, 5}",
         "{1}",
         "{1, 2, 3, 4, 5, 6}",
         "{3, 4, 5}",
         "REBOILER(1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = Stripper(c.values);
        EXPECT_EQ(Text(*b, "STAGES"), c.stages);
        EXPECT_EQ(Text(*b, "EQL_REBOILER_SET1"), c.reboiler);
        EXPECT_EQ(Text(*b, "EQL_STAGETEMP_SET1"), c.profile);
        EXPECT_EQ(Text(*b, "EQL_STAGEPRES_SET1"), c.profile);
        EXPECT_EQ(Text(*b, "EQL_IS6_SET1"), c.middle);
        EXPECT_EQ(Text(*b, "EQL_IS7_SET1"), c.middle);
        // Every position of the profile is bounded, the ones this very pass made included.
        const int n = Property(*b, "NSTAGE").Integer();
        for (int i = 1; i <= n; ++i) {
            const std::string t = "STAGETEMP(" + std::to_string(i) + ")";
            EXPECT_EQ(Text(*b, t + ".UPPER"), "9726.85") << t;
            EXPECT_EQ(Property(*b, t + ".UPPER").Provenance().statement, 19) << t;
            EXPECT_EQ(Text(*b, t + ".LOWER"), "-253.15") << t;
        }
        EXPECT_EQ(Property(*b, std::string(c.bottomLiquidHead) + ".LIQUIDHEAD").Provenance().statement,
                  std::string(c.bottomLiquidHead) == "REBOILER(1)" ? 71 : 72);
    }
}

TEST(StripperAssignments, TheStagesAndTheReboilerTakeTheStrippersOptions) {
    auto b = Stripper({{"REBOILERTYPE", "Kettle"},
                       {"FLOOD_CALC", "Yes"},
                       {"PACK_FLOOD_CALC_METH", "Kister-Gill"},
                       {"LIQUIDHEADRB", "Yes"},
                       {"REBOILER(1).HEATOPT", "LMTD"}});
    for (const char* stage : {"STAGE(1)", "STAGE(2)"}) {
        SCOPED_TRACE(stage);
        EXPECT_EQ(Text(*b, std::string(stage) + ".FLOOD_CALC"), "\"Yes\"");
        EXPECT_EQ(Property(*b, std::string(stage) + ".FLOOD_CALC").Provenance().statement, 29);
        EXPECT_EQ(Text(*b, std::string(stage) + ".PACK_FLOOD_CALC_METH"), "\"Kister-Gill\"");
        EXPECT_EQ(Text(*b, std::string(stage) + ".TRAY_FLOOD_CALC_METH"), "\"Fair\"");
    }
    EXPECT_EQ(Text(*b, "REBOILER(1).LIQUIDHEAD"), "\"Yes\"");
    // The stripper's values drive the reboiler's for its heating option: the reboiler's are freed.
    struct Spec {
        const char* path;
        EQL_SpecType spec;
        int statement;
    } specs[] = {{"REBOILER(1).TMED_IN", EQL_SpecType_Free, 64},
                 {"REBOILER(1).FL_MED", EQL_SpecType_Free, 65},
                 {"TMED_INREB", EQL_SpecType_Fixed, 56},
                 {"TMED_OUTREB", EQL_SpecType_Free, 59},
                 {"QREBR", EQL_SpecType_Fixed, 52},
                 {"P_DROP", EQL_SpecType_Fixed, 27}};
    for (const auto& s : specs) kt::ExpectSpec(*b, {s.path, s.spec, s.statement});
}

// The connections ("name@group", once per connection) and the own equations ("EQL_EqnN@group"), in
// the order of emission, with groups after the stripper's group base.
Names Emitted(kt::Built& b) {
    const int base = b.As<EQL_STRIPPER>().m_groupBase;
    Names out;
    for (const auto& e : b.Model().Record().emit) {
        const bool own = e.kind == eqx::EmitEvent::Equation && e.name.rfind("EQL_Eqn", 0) == 0;
        if (e.kind == eqx::EmitEvent::Connection || own) out.push_back(e.name + "@" + std::to_string(e.group - base));
    }
    return out;
}

// "EQL_Eqn28@18", "EQL_Eqn29@18" for each of `count` stages.
Names Profile(int count) {
    Names out;
    for (int i = 0; i < count; ++i) out.insert(out.end(), {"EQL_Eqn28@18", "EQL_Eqn29@18"});
    return out;
}

TEST(StripperEquations, TheConfigurationChoosesTheConnectionsAndTheEquations) {
    const Names top = {"EQL_Connect1@8", "EQL_Connect2@8"};
    const Names bottomStage = {"EQL_Connect1@10", "EQL_Connect2@10"};
    const Names bottomVapour = {"EQL_Eqn19@15", "EQL_Eqn20@15", "EQL_Eqn21@15"};
    const Names reboilerVapour = {"EQL_Eqn22@15", "EQL_Eqn23@15", "EQL_Eqn24@15"};
    const Names topVapour = {"EQL_Eqn16@14", "EQL_Eqn17@14", "EQL_Eqn18@14"};
    const Names reboilerProfile = {"EQL_Eqn26@17", "EQL_Eqn27@17"};
    const Names reboilerTemperatureAndVapour = {"EQL_Eqn11@12", "EQL_Eqn12@12"};
    const Names middle = {"EQL_Connect2@9", "EQL_Connect3@9"};
    const Names middleVapour = {"EQL_Eqn13@13", "EQL_Eqn14@13", "EQL_Eqn15@13"};
    struct Case {
        const char* label;
        Values values;
        Ports ports;
        Names emitted;
        Names unconnected{};
    } cases[] = {
        {"defaults, one feed",
         {},
         {{"IN_SF", {"F1"}}},
         Cat({{"fon0@1", "steam0@2", "EQL_Connect1@5"}, top, bottomStage, topVapour, bottomVapour, Profile(3)})},
        {"pressure driven, two feeds, every optional port, one of two relief ports connected",
         {{"PDRIVEN", "true"}},
         {{"IN_SF", {"F1", "F2"}}, {"OUT_OVERHEAD", {"V"}}, {"OUT_RELIEF", {"R1", "R2"}}, {"IN_RHS", {"H1"}}, {"OUT_RHS", {"H2"}}},
         Cat({{"fon0@1", "fon0@1", "steam0@2", "ovhd0@3", "EQL_Connect1@4", "EQL_Connect1@5", "EQL_Connect1@6", "EQL_Connect1@7"},
              top,
              bottomStage,
              topVapour,
              bottomVapour,
              {"EQL_Eqn25@16"},
              Profile(3)}),
         {"OUT_RELIEF(R1)"}},
        {"a reboiler at constant duty, heat streams",
         {{"REBOILERTYPE", "Kettle"}},
         {{"IN_SF", {"F1"}}, {"IN_RHS", {"H1"}}, {"OUT_RHS", {"H2"}}},
         Cat({{"fon0@1", "bot0@5", "hfr0@6", "hpr0@7"},
              top,
              bottomStage,
              {"EQL_Eqn1@11", "EQL_Eqn2@11"},
              reboilerTemperatureAndVapour,
              topVapour,
              reboilerVapour,
              reboilerProfile,
              Profile(2)})},
        {"a condensing reboiler",
         {{"REBOILERTYPE", "Kettle"}, {"REBOILER(1).HEATOPT", "Condensing"}},
         {{"IN_SF", {"F1"}}},
         Cat({{"fon0@1", "bot0@5"},
              top,
              bottomStage,
              {"EQL_Eqn1@11"},
              reboilerTemperatureAndVapour,
              topVapour,
              reboilerVapour,
              reboilerProfile,
              Profile(2)})},
        {"a dynamic reboiler",
         {{"REBOILERTYPE", "Kettle"}, {"REBOILER(1).HEATOPT", "dynamic"}},
         {{"IN_SF", {"F1"}}},
         Cat({{"fon0@1", "bot0@5"},
              top,
              bottomStage,
              {"EQL_Eqn1@11", "EQL_Eqn7@11", "EQL_Eqn8@11", "EQL_Eqn9@11", "EQL_Eqn10@11"},
              reboilerTemperatureAndVapour,
              topVapour,
              reboilerVapour,
              reboilerProfile,
              Profile(2)})},
        {"an LMTD reboiler, constant temperature in the next case",
         {{"REBOILERTYPE", "Kettle"}, {"REBOILER(1).HEATOPT", "LMTD"}},
         {{"IN_SF", {"F1"}}},
         Cat({{"fon0@1", "bot0@5"},
              top,
              bottomStage,
              {"EQL_Eqn1@11", "EQL_Eqn4@11", "EQL_Eqn5@11", "EQL_Eqn6@11"},
              reboilerTemperatureAndVapour,
              topVapour,
              reboilerVapour,
              reboilerProfile,
              Profile(2)})},
        {"a reboiler at constant temperature",
         {{"REBOILERTYPE", "Kettle"}, {"REBOILER(1).HEATOPT", "Constant temperature"}},
         {{"IN_SF", {"F1"}}},
         Cat({{"fon0@1", "bot0@5"},
              top,
              bottomStage,
              {"EQL_Eqn1@11", "EQL_Eqn3@11"},
              reboilerTemperatureAndVapour,
              topVapour,
              reboilerVapour,
              reboilerProfile,
              Profile(2)})},
        {"two positions",
         {{"NSTAGE", "2"}},
         {{"IN_SF", {"F1"}}},
         Cat({{"fon0@1", "steam0@2", "EQL_Connect1@5"}, bottomStage, bottomVapour, Profile(2)})},
        {"two positions, a reboiler, pressure driven",
         {{"NSTAGE", "2"}, {"REBOILERTYPE", "Kettle"}, {"PDRIVEN", "true"}},
         {{"IN_SF", {"F1"}}},
         Cat({{"fon0@1", "bot0@5"},
              bottomStage,
              {"EQL_Eqn1@11", "EQL_Eqn2@11"},
              reboilerTemperatureAndVapour,
              reboilerVapour,
              {"EQL_Eqn25@16"},
              reboilerProfile,
              Profile(1)})},
        {"five positions",
         {{"NSTAGE", "5"}},
         {{"IN_SF", {"F1"}}},
         Cat({{"fon0@1", "steam0@2", "EQL_Connect1@5"},
              top,
              middle,
              middle,
              bottomStage,
              middleVapour,
              middleVapour,
              topVapour,
              bottomVapour,
              Profile(5)})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = Stripper(c.values, c.ports, c.unconnected);
        EXPECT_EQ(Emitted(*b), c.emitted);
        EXPECT_TRUE(b->Conformance().empty());
        // The equation index the emission pass returned covers every connection and own equation.
        const eqx::EquationSet set = b->Equations();
        EXPECT_EQ(b->As<EQL_STRIPPER>().m_localEqnCount, static_cast<int>(set.Equations().size()));
    }
}

// Changed between runs, the options rebuild the column: the joins the last run made and this one
// does not are undone, and the equations are those of a column built so at once.
TEST(StripperEquations, ARebuiltColumnEquatesAsOneBuiltSoAtOnce) {
    struct Case {
        const char* label;
        Values first, then;
    } cases[] = {
        {"the reboiler removed, a stage added", {{"REBOILERTYPE", "Kettle"}, {"NSTAGE", "3"}}, {{"REBOILERTYPE", "None"}, {"NSTAGE", "4"}}},
        {"a reboiler added, two stages removed", {{"NSTAGE", "5"}}, {{"REBOILERTYPE", "Kettle"}, {"NSTAGE", "3"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto changed = Stripper(c.first);
        for (const auto& [path, value] : c.then) changed->Set(path, value);
        changed->fs.ExecuteAssignments();
        changed->fs.BuildEquations();
        auto direct = Stripper(c.then);
        EXPECT_EQ(Emitted(*changed), Emitted(*direct));
        EXPECT_EQ(changed->Equations().Equations().size(), direct->Equations().Equations().size());
        EXPECT_TRUE(changed->Conformance().empty());
    }
}

TEST(StripperEquations, ResidualsAtHandComputedPoints) {
    const Values kettle = {{"REBOILERTYPE", "Kettle"}};
    struct Case {
        const char* label;
        Values values;
        const char* equation;
        int nth;
        double residual;
    } cases[] = {
        {"the reboiler's duty", With(kettle, {{"QREB", "5"}, {"REBOILER(1).Q", "3.5"}}), "EQL_Eqn1", 0, 5.0 - 3.5},
        {"the specified duty", With(kettle, {{"QREBR", "4"}, {"REBOILER(1).QR", "1"}}), "EQL_Eqn2", 0, 4.0 - 1.0},
        {"the dynamic medium's flow",
         With(kettle, {{"REBOILER(1).HEATOPT", "Dynamic"}, {"FL_MEDREB", "1000"}, {"REBOILER(1).FL_MED", "900"}}), "EQL_Eqn9", 0, 100.0},
        {"the reboiler's vapour", With(kettle, {{"FVREB", "20"}, {"REBOILER(1).OUT_VAP.F", "18"}}), "EQL_Eqn12", 0, 20.0 - 18.0},
        {"the top stage's inlet vapour flow", {{"STAGE(1).FV_INP", "10"}, {"STAGE(2).FV_OUT", "7"}}, "EQL_Eqn16", 0, 10.0 - 7.0},
        {"the inlet vapour density above the bottom stage",
         {{"STAGE(2).RHOVIN", "0.05"}, {"STAGE(3).RHOV", "0.04"}},
         "EQL_Eqn20",
         0,
         0.05 - 0.04},
        {"the inlet vapour molecular weight above the reboiler", With(kettle, {{"STAGE(2).MWVIN", "40"}, {"REBOILER(1).MWV", "44"}}),
         "EQL_Eqn24", 0, 40.0 - 44.0},
        {"the inlet vapour density of the second middle pair",
         {{"NSTAGE", "5"}, {"STAGE(3).RHOVIN", "0.07"}, {"STAGE(4).RHOV", "0.03"}},
         "EQL_Eqn14",
         1,
         0.07 - 0.03},
        {"the steam pressure below the bottom stage",
         {{"PDRIVEN", "true"}, {"STAGE(3).P", "2"}, {"P_DROP", "0.3"}, {"IN_STEAM.P", "2.5"}},
         "EQL_Eqn25",
         0,
         2.0 + 0.3 - 2.5},
        {"the steam pressure below the lowest stage above a reboiler",
         With(kettle, {{"PDRIVEN", "true"}, {"STAGE(2).P", "1.8"}, {"P_DROP", "0.1"}, {"IN_STEAM.P", "2"}}), "EQL_Eqn25", 0,
         1.8 + 0.1 - 2.0},
        {"the reboiler's profile temperature", With(kettle, {{"STAGETEMP(3)", "150"}, {"REBOILER(1).T", "149"}}), "EQL_Eqn26", 0, 1.0},
        {"the second stage's profile temperature", {{"STAGETEMP(2)", "120"}, {"STAGE(2).T", "115"}}, "EQL_Eqn28", 1, 5.0},
        {"the bottom stage's profile pressure", {{"STAGEPRES(3)", "2.5"}, {"STAGE(3).P", "2.25"}}, "EQL_Eqn29", 2, 0.25},
        // Connection equations, first the flows: the steam into the bottom stage, the liquid of the top stage.
        {"the steam's flow", {{"IN_STEAM.F", "5"}, {"STAGE(3).FON(IN_STEAM).F", "4"}}, "steam0", 0, 1.0},
        {"the top stage's liquid", {{"STAGE(1).OUT_LIQ.F", "30"}, {"STAGE(2).IN_LIQ.F", "31.5"}}, "EQL_Connect2", 0, -1.5},
    };
    for (const auto& c : cases) {
        auto b = Stripper(c.values);
        EXPECT_NEAR(b->ResidualOf(c.equation, c.nth), c.residual, 1e-12) << c.label;
    }
}

TEST(StripperFaults, AStageCountBelowTwoIsAHostErrorNamingTheParameter) {
    for (const Values& values : {Values{{"NSTAGE", "1"}}, Values{{"NSTAGE", "0"}, {"REBOILERTYPE", "Kettle"}}, Values{{"NSTAGE", "-3"}}}) {
        SCOPED_TRACE(values.front().second);
        try {
            Stripper(values);
            ADD_FAILURE() << "no error";
        } catch (const EQL_HostError& e) {
            EXPECT_NE(std::string(e.what()).find("'B1.NSTAGE' is " + values.front().second), std::string::npos) << e.what();
        }
    }
    // Lowered after the assignments, the equation passes refuse it too.
    auto b = Stripper({});
    b->Set("NSTAGE", "1");
    EXPECT_THROW(b->fs.BuildEquations(), EQL_HostError);
}

// A stand-in for the petroleum column: its reverse-flow flag and one side stripper "SS".
using ColumnHolder = kt::ReverseFlowHolder<EQL_STRIPPER>;

TEST(StripperReverseFlow, TheStagesFlagIsTheEnclosingColumnsThroughTheStripper) {
    auto* column = new ColumnHolder(true, "SS");
    kt::Built inColumn(column, "SS", {"A", "B"});
    inColumn.Connect("IN_SF", {"F1"}).Run();
    EXPECT_EQ(&inColumn.fs.Resolve("B1.SS.STAGE(2).REVERSEFLOW"), &column->REVERSEFLOW);
    EXPECT_TRUE(column->inner.STAGE(2).REVERSEFLOW.Enclosed());
    // A stripper that no column encloses gives its stages forward flow only, as a stage alone has.
    auto alone = Stripper({});
    EXPECT_FALSE(alone->As<EQL_STRIPPER>().STAGE(2).REVERSEFLOW.Enclosed());
    EXPECT_THROW(alone->fs.Resolve("B1.STAGE(2).REVERSEFLOW"), EQL_HostError);
    // With reverse flow the stages' component balances take their other form.
    EXPECT_NE(eqx::EquationSet(column->inner.STAGE(2)).Find("EQL_Eqn76"), nullptr);
    EXPECT_EQ(eqx::EquationSet(alone->As<EQL_STRIPPER>().STAGE(2)).Find("EQL_Eqn76"), nullptr);
}

}  // namespace stripper_test
