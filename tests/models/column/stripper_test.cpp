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
    // Connections and their cancelled flags must be in place before Run, because the emitted
    // equations depend on which ports carry a stream. The harness roots the model at "B1", so
    // paths given by the tests are relative to that. When no ports are passed, one feed F1 is
    // connected.
    auto b = std::make_unique<kt::Built>("STRIPPER", Names{"A", "B"});
    for (const auto& [port, streams] : ports) b->Connect(port, streams);
    // The cast is to a reference, so a path that names something other than a port throws
    // std::bad_cast instead of yielding null. This comes after Connect, so a member such as
    // OUT_RELIEF(R1) exists and keeps its stream name while reporting no connection.
    for (const auto& port : unconnected) dynamic_cast<EQL_PortTypeEx&>(b->fs.Resolve(b->prefix + port)).SetConnected(false);
    b->Run(values);
    return b;
}

// The text is in the model's own notation, so a string value comes back with its quotes and a set
// in braces. Expected values must be written the same way, as in "\"Yes\"" or "{1, 2}".
std::string Text(kt::Built& b, const std::string& path) { return Property(b, path).v().ToText(); }

TEST(StripperAssignments, PositionsStagesAndSetsFollowTheStageCountAndTheReboiler) {
    // NSTAGE counts positions, and a reboiler takes the last one. With six positions and a kettle,
    // STAGES ends at 5, the reboiler set is {1} and the profile still runs to 6. Without a
    // reboiler the stages fill the whole profile. The spelling NONE must act as no reboiler, so
    // the option is matched without regard to case.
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
        // The middle positions run from 3 to NSTAGE - 1: six positions give {3, 4, 5}, while two
        // or three give an empty set. A reboiler does not change them, since the range follows the
        // position count and not the stage count.
        EXPECT_EQ(Text(*b, "EQL_IS6_SET1"), c.middle);
        EXPECT_EQ(Text(*b, "EQL_IS7_SET1"), c.middle);
        // Every position of the profile is bounded, the ones this very pass made included.
        const int n = Property(*b, "NSTAGE").Integer();
        for (int i = 1; i <= n; ++i) {
            const std::string t = "STAGETEMP(" + std::to_string(i) + ")";
            EXPECT_EQ(Text(*b, t + ".UPPER"), "9726.85") << t;
            // The number of the assigning statement is checked as well as the value, so a bound
            // that merely started out equal to the expected one would not pass.
            EXPECT_EQ(Property(*b, t + ".UPPER").Provenance().statement, 19) << t;
            EXPECT_EQ(Text(*b, t + ".LOWER"), "-253.15") << t;
        }
        // None of these cases sets LIQUIDHEADRB, so the value alone would not show which position
        // received it. The statement number does: 71 is the assignment to the reboiler, 72 the one
        // to the bottom stage.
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
    // The default three positions less the reboiler leave two stages, so STAGE(3) is not among the
    // paths. The tray method is not set by this test, and each stage is expected to show "Fair"
    // for it beside the two options that were changed.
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
        // With LMTD, an equation ties each medium value of the stripper to the reboiler's, for
        // example TMED_INREB to REBOILER(1).TMED_IN. Were both sides fixed, that equation would
        // have no unknown left and the model would be overspecified. Hence the stripper's inlet
        // temperature is fixed and the reboiler's is free.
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
    // Recorded group numbers are absolute. Subtracting the stripper's base makes them independent
    // of how many groups were handed out before it, so expectations can say "@8" whatever the base
    // is.
    const int base = b.As<EQL_STRIPPER>().m_groupBase;
    Names out;
    for (const auto& e : b.Model().Record().emit) {
        // rfind with position 0 tests for a prefix. Equation events with other names are left out,
        // whereas connection events are kept under whatever name they have, such as "fon0" or
        // "EQL_Connect1".
        const bool own = e.kind == eqx::EmitEvent::Equation && e.name.rfind("EQL_Eqn", 0) == 0;
        if (e.kind == eqx::EmitEvent::Connection || own) out.push_back(e.name + "@" + std::to_string(e.group - base));
    }
    return out;
}

// "EQL_Eqn28@18", "EQL_Eqn29@18" for each of `count` stages.
Names Profile(int count) {
    Names out;
    // The two names alternate because temperature and pressure are emitted together for one stage
    // before the next. The n-th EQL_Eqn28 therefore belongs to stage n + 1, counting n from zero,
    // which the residual tests below rely on.
    for (int i = 0; i < count; ++i) out.insert(out.end(), {"EQL_Eqn28@18", "EQL_Eqn29@18"});
    return out;
}

// Without a reboiler, steam0 feeds the bottom and group 5 holds EQL_Connect1; with one, steam0
// goes and bot0 takes group 5. EQL_Eqn25 follows PDRIVEN in both. Group 11 starts with EQL_Eqn1,
// and the heating option adds to it: EQL_Eqn2 for constant duty, 3 for constant temperature, 4 to
// 6 for LMTD, 7 to 10 for dynamic, none for condensing.
TEST(StripperEquations, TheConfigurationChoosesTheConnectionsAndTheEquations) {
    // The joins of the top stage and its vapour links in group 14 need at least three positions.
    // With two, the first position is already the one next to the bottom, so only the bottom lists
    // are expected and the top ones drop out.
    const Names top = {"EQL_Connect1@8", "EQL_Connect2@8"};
    const Names bottomStage = {"EQL_Connect1@10", "EQL_Connect2@10"};
    const Names bottomVapour = {"EQL_Eqn19@15", "EQL_Eqn20@15", "EQL_Eqn21@15"};
    const Names reboilerVapour = {"EQL_Eqn22@15", "EQL_Eqn23@15", "EQL_Eqn24@15"};
    const Names topVapour = {"EQL_Eqn16@14", "EQL_Eqn17@14", "EQL_Eqn18@14"};
    const Names reboilerProfile = {"EQL_Eqn26@17", "EQL_Eqn27@17"};
    const Names reboilerTemperatureAndVapour = {"EQL_Eqn11@12", "EQL_Eqn12@12"};
    // This list is repeated once for each middle position, as is the vapour list below it. Five
    // positions have the middle set {3, 4}, so each appears twice; three positions have none.
    const Names middle = {"EQL_Connect2@9", "EQL_Connect3@9"};
    const Names middleVapour = {"EQL_Eqn13@13", "EQL_Eqn14@13", "EQL_Eqn15@13"};
    struct Case {
        const char* label;
        Values values;
        Ports ports;
        Names emitted;
        // The empty default lets cases without a disconnected port leave this out. The one case
        // that uses it connects two relief ports and disconnects R1, so group 4 is expected once
        // and not twice.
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
        // Comparing the lists whole checks order and repetition too. Group numbers rise or stay
        // equal along each expected list, so an equation emitted in the wrong place fails even
        // when its name and group are right.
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
        // `then` must name each option that `first` changed. The changed model keeps whatever is
        // not set again, while the direct one starts from the defaults, so an option missing from
        // `then` would make the two differ for a reason that has nothing to do with rebuilding.
        Values first, then;
    } cases[] = {
        {"the reboiler removed, a stage added", {{"REBOILERTYPE", "Kettle"}, {"NSTAGE", "3"}}, {{"REBOILERTYPE", "None"}, {"NSTAGE", "4"}}},
        {"a reboiler added, two stages removed", {{"NSTAGE", "5"}}, {{"REBOILERTYPE", "Kettle"}, {"NSTAGE", "3"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto changed = Stripper(c.first);
        for (const auto& [path, value] : c.then) changed->Set(path, value);
        // Setting options does not rebuild anything by itself. The assignments have to run first,
        // since they resize the stage and reboiler sets that the equation pass then walks.
        changed->fs.ExecuteAssignments();
        changed->fs.BuildEquations();
        auto direct = Stripper(c.then);
        EXPECT_EQ(Emitted(*changed), Emitted(*direct));
        // Emitted skips equations whose names lack the "EQL_Eqn" prefix, so the total is compared
        // separately to catch a leftover or lost equation of another kind.
        EXPECT_EQ(changed->Equations().Equations().size(), direct->Equations().Equations().size());
        EXPECT_TRUE(changed->Conformance().empty());
    }
}

TEST(StripperEquations, ResidualsAtHandComputedPoints) {
    // The stage count stays at its default of three here, so the kettle is position 3 and the
    // stages are 1 and 2. That is why STAGETEMP(3) is paired with REBOILER(1).T, and why the
    // lowest stage in the steam pressure case is STAGE(2).
    const Values kettle = {{"REBOILERTYPE", "Kettle"}};
    struct Case {
        const char* label;
        Values values;
        const char* equation;
        // Counts from zero among equations of the same name, in order of emission. With five
        // positions EQL_Eqn14 is emitted for stages 2 and 3, so 1 picks stage 3, whose inlet
        // density 0.07 is set against 0.03 from stage 4.
        int nth;
        // Left side less right side, so the sign matters: swapping the two members of a link would
        // fail the test.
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
        // Each case has a model of its own, so values set for one cannot leak into the next.
        EXPECT_NEAR(b->ResidualOf(c.equation, c.nth), c.residual, 1e-12) << c.label;
    }
}

// Every link of one configuration at once, each member at a value of its own: a link that reads
// another stage's member, or a member of the wrong kind, shows in its residual. `Along` gives the
// first `count` positions 1, 2, ... of a stage member their values in order.
Values Along(int count, const std::string& member, std::initializer_list<double> values) {
    Values out;
    int i = 0;
    // Values past `count` are dropped, so one five-value list serves shorter columns without
    // naming stages they lack. A count of 2 with 11, 12, 13 sets STAGE(1) to 11 and STAGE(2) to 12
    // only.
    for (double v : values)
        if (++i <= count) out.emplace_back("STAGE(" + std::to_string(i) + ")." + member, kt::Num(v));
    return out;
}

TEST(StripperEquations, EveryLinkOfAConfigurationAtDistinctValues) {
    struct Link {
        const char* equation;
        int nth;
        double residual;
    };
    // The stages' inlet vapour, outlet vapour, temperatures and pressures, position by position.
    // The profile has a position more than there are stages when the reboiler is the bottom one.
    auto stages = [](int n, int positions) {
        // A correct flow link from stage i to i + 1 gives -11.5 at any i, for example 11 - 22.5,
        // while a link to the stage itself would give -10.5. Outlet densities fall as inlet ones
        // rise, so their residuals also tell the pairs apart: 0.32 - 0.45 for stage 2, 0.33 - 0.44
        // for stage 3.
        Values v = With(With(Along(n, "FV_INP", {11, 12, 13, 14, 15}), Along(n, "FV_OUT", {21.5, 22.5, 23.5, 24.5, 25.5})),
                        With(Along(n, "RHOVIN", {0.31, 0.32, 0.33, 0.34, 0.35}), Along(n, "RHOV", {0.47, 0.46, 0.45, 0.44, 0.43})));
        v = With(v, With(With(Along(n, "MWVIN", {31, 32, 33, 34, 35}), Along(n, "MWV", {48, 46, 44, 42, 40})),
                         With(Along(n, "T", {101, 102, 103, 104, 105}), Along(n, "P", {1.1, 1.2, 1.3, 1.4, 1.5}))));
        // The profile temperatures rise by 2 and the stages' by 1, so the difference grows from 10
        // at position 1 to 14 at position 5 and identifies the position. Both arrays hold five
        // entries, so `positions` must not exceed 5.
        const double temperatures[] = {111, 113, 115, 117, 119}, pressures[] = {2.5, 2.25, 2.0, 1.75, 1.6};
        for (int i = 1; i <= positions; ++i) {
            // The loop covers the profile and not the stages. With two stages and three positions,
            // 115 and 2.0 land on position 3 and are compared with the reboiler's 149.5 and 1.9.
            v.emplace_back("STAGETEMP(" + std::to_string(i) + ")", kt::Num(temperatures[i - 1]));
            v.emplace_back("STAGEPRES(" + std::to_string(i) + ")", kt::Num(pressures[i - 1]));
        }
        return With(v, {{"P_DROP", "0.07"}, {"IN_STEAM.P", "3"}});
    };
    // The reboiler's duty, temperature, pressure, vapour and heating medium, and the stripper's own.
    const Values reboiler = {{"REBOILERTYPE", "Kettle"},        {"QREB", "5"},
                             {"REBOILER(1).Q", "3.5"},          {"QREBR", "4.25"},
                             {"REBOILER(1).QR", "1"},           {"TREB", "151"},
                             {"REBOILER(1).T", "149.5"},        {"FVREB", "20"},
                             {"REBOILER(1).OUT_VAP.F", "18"},   {"REBOILER(1).FV_OUT", "17.5"},
                             {"REBOILER(1).RHOV", "0.52"},      {"REBOILER(1).MWV", "52"},
                             {"REBOILER(1).P", "1.9"},          {"TMEDREB", "170"},
                             {"REBOILER(1).TMED", "168"},       {"TMED_INREB", "180"},
                             {"REBOILER(1).TMED_IN", "175"},    {"TMED_OUTREB", "160"},
                             {"REBOILER(1).TMED_OUT", "162.5"}, {"FL_MEDREB", "1000"},
                             {"REBOILER(1).FL_MED", "900"},     {"MASS_MEDREB", "50"},
                             {"REBOILER(1).MASS_MED", "45.5"}};
    // EQL_Eqn25 exists only when PDRIVEN is true, so the cases that check the steam pressure add
    // this. P_DROP and IN_STEAM.P are set in the others using `stages` as well, without such an
    // equation to check.
    const Values pressureDriven = {{"PDRIVEN", "true"}};
    struct Case {
        const char* label;
        Values values;
        std::vector<Link> links;
    } cases[] = {
        {"five stages, pressure driven",
         With(With({{"NSTAGE", "5"}}, pressureDriven), stages(5, 5)),
         {// Position 2 from 3 and 3 from 4: 12 - 23.5, 13 - 24.5; 0.32 - 0.45, 0.33 - 0.44; 32 - 44, 33 - 42.
          {"EQL_Eqn13", 0, -11.5},
          {"EQL_Eqn13", 1, -11.5},
          {"EQL_Eqn14", 0, -0.13},
          {"EQL_Eqn14", 1, -0.11},
          {"EQL_Eqn15", 0, -12.0},
          {"EQL_Eqn15", 1, -9.0},
          // The top stage from 2: 11 - 22.5, 0.31 - 0.46, 31 - 46; stage 4 from the bottom one: 14 - 25.5, 0.34 - 0.43, 34 - 40.
          {"EQL_Eqn16", 0, -11.5},
          {"EQL_Eqn17", 0, -0.15},
          {"EQL_Eqn18", 0, -15.0},
          {"EQL_Eqn19", 0, -11.5},
          {"EQL_Eqn20", 0, -0.09},
          {"EQL_Eqn21", 0, -6.0},
          // The bottom stage's pressure: 1.5 + 0.07 - 3.
          {"EQL_Eqn25", 0, -1.43},
          // The profile, 111 - 101 ... 119 - 105 and 2.5 - 1.1 ... 1.6 - 1.5.
          {"EQL_Eqn28", 0, 10.0},
          {"EQL_Eqn28", 2, 12.0},
          {"EQL_Eqn28", 4, 14.0},
          {"EQL_Eqn29", 0, 1.4},
          {"EQL_Eqn29", 1, 1.05},
          {"EQL_Eqn29", 3, 0.35},
          {"EQL_Eqn29", 4, 0.1}}},
        {"two stages over a reboiler at constant duty, pressure driven",
         With(With(reboiler, pressureDriven), stages(2, 3)),
         {{"EQL_Eqn1", 0, 5.0 - 3.5},
          {"EQL_Eqn2", 0, 4.25 - 1.0},
          {"EQL_Eqn11", 0, 151.0 - 149.5},
          {"EQL_Eqn12", 0, 20.0 - 18.0},
          // The top stage from 2 as above; stage 2 from the reboiler: 12 - 17.5, 0.32 - 0.52, 32 - 52.
          {"EQL_Eqn16", 0, -11.5},
          {"EQL_Eqn22", 0, -5.5},
          {"EQL_Eqn23", 0, -0.2},
          {"EQL_Eqn24", 0, -20.0},
          // Stage 2 is the lowest: 1.2 + 0.07 - 3; the reboiler's position 3: 115 - 149.5, 2 - 1.9.
          {"EQL_Eqn25", 0, -1.73},
          {"EQL_Eqn26", 0, -34.5},
          {"EQL_Eqn27", 0, 0.1},
          {"EQL_Eqn28", 1, 11.0},
          {"EQL_Eqn29", 1, 1.05}}},
        {"one stage over a reboiler",
         With(With(reboiler, {{"NSTAGE", "2"}}), stages(1, 2)),
         // Stage 1 from the reboiler: 11 - 17.5, 0.31 - 0.52, 31 - 52; position 2: 113 - 149.5, 2.25 - 1.9.
         {{"EQL_Eqn22", 0, -6.5}, {"EQL_Eqn23", 0, -0.21}, {"EQL_Eqn24", 0, -21.0}, {"EQL_Eqn26", 0, -36.5}, {"EQL_Eqn27", 0, 0.35}}},
        {"a reboiler at constant temperature",
         With(reboiler, {{"REBOILER(1).HEATOPT", "Constant temperature"}}),
         {{"EQL_Eqn1", 0, 1.5}, {"EQL_Eqn3", 0, 170.0 - 168.0}}},
        {"an LMTD reboiler",
         With(reboiler, {{"REBOILER(1).HEATOPT", "LMTD"}}),
         {{"EQL_Eqn4", 0, 180.0 - 175.0}, {"EQL_Eqn5", 0, 160.0 - 162.5}, {"EQL_Eqn6", 0, 1000.0 - 900.0}}},
        {"a dynamic reboiler",
         With(reboiler, {{"REBOILER(1).HEATOPT", "Dynamic"}}),
         {{"EQL_Eqn7", 0, 5.0}, {"EQL_Eqn8", 0, -2.5}, {"EQL_Eqn9", 0, 100.0}, {"EQL_Eqn10", 0, 50.0 - 45.5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = Stripper(c.values);
        // The tolerance allows for rounding in expectations written as decimals, such as -1.73 for
        // 1.2 + 0.07 - 3, and is far below the gaps between the chosen values.
        for (const Link& l : c.links) EXPECT_NEAR(b->ResidualOf(l.equation, l.nth), l.residual, 1e-9) << l.equation << " #" << l.nth;
    }
}

TEST(StripperFaults, AStageCountBelowTwoIsAHostErrorNamingTheParameter) {
    // Two is the least that leaves a stage above a reboiler. NSTAGE has to be the first entry of
    // each list, because its text is taken from front() to build the expected message, such as
    // "'B1.NSTAGE' is 0".
    for (const Values& values : {Values{{"NSTAGE", "1"}}, Values{{"NSTAGE", "0"}, {"REBOILERTYPE", "Kettle"}}, Values{{"NSTAGE", "-3"}}}) {
        SCOPED_TRACE(values.front().second);
        try {
            // The model is discarded, since the error is expected while it is being built and run.
            // An exception of another type is not caught below and fails the test.
            Stripper(values);
            ADD_FAILURE() << "no error";
        } catch (const EQL_HostError& e) {
            EXPECT_NE(std::string(e.what()).find("'B1.NSTAGE' is " + values.front().second), std::string::npos) << e.what();
        }
    }
    // Lowered after the assignments, the equation passes refuse it too.
    auto b = Stripper({});
    // The assignments are not run again, so the sets still describe three positions when the
    // equation pass reads the lowered count. The pass has to check NSTAGE itself and cannot rely
    // on the earlier check.
    b->Set("NSTAGE", "1");
    EXPECT_THROW(b->fs.BuildEquations(), EQL_HostError);
}

// A stand-in for the petroleum column: its reverse-flow flag and one side stripper "SS".
using ColumnHolder = kt::ReverseFlowHolder<EQL_STRIPPER>;

TEST(StripperReverseFlow, TheStagesFlagIsTheEnclosingColumnsThroughTheStripper) {
    // The raw pointer is kept so that the test can compare the address of the column's own flag
    // and reach the stripper held in it. The flag starts as true, which the check on the balances
    // at the end depends on.
    auto* column = new ColumnHolder(true, "SS");
    kt::Built inColumn(column, "SS", {"A", "B"});
    inColumn.Connect("IN_SF", {"F1"}).Run();
    // Addresses are compared because equal values would not tell a reference to the column's flag
    // from a copy. The path passes through the stripper, so this covers both steps of the binding,
    // from stage to stripper and from stripper to column.
    EXPECT_EQ(&inColumn.fs.Resolve("B1.SS.STAGE(2).REVERSEFLOW"), &column->REVERSEFLOW);
    EXPECT_TRUE(column->inner.STAGE(2).REVERSEFLOW.Enclosed());
    // A stripper that no column encloses gives its stages forward flow only, as a stage alone has.
    auto alone = Stripper({});
    EXPECT_FALSE(alone->As<EQL_STRIPPER>().STAGE(2).REVERSEFLOW.Enclosed());
    EXPECT_THROW(alone->fs.Resolve("B1.STAGE(2).REVERSEFLOW"), EQL_HostError);
    // With reverse flow the stages' component balances take their other form.
    EXPECT_NE(eqx::EquationSet(column->inner.STAGE(2)).Find("EQL_Eqn76"), nullptr);
    // EQL_Eqn76 belongs to the reverse-flow form, so Find returns null for the stage of the lone
    // stripper and an equation for the enclosed one.
    EXPECT_EQ(eqx::EquationSet(alone->As<EQL_STRIPPER>().STAGE(2)).Find("EQL_Eqn76"), nullptr);
}

}  // namespace stripper_test
