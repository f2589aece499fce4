// The polymer kinetics holders: which equations their gel-effect classes and options make and what
// their assignments give (one table), the gel-effect correlations and floors at hand-computed points,
// the configurations the equations cannot build on refused by name, the rate procedure's law through
// the plug-flow holder, and the inspector building each holder with its sub-models.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/built_model.h"
#include "support/free_radical.h"
#include "support/plug_kinetics.h"
#include "support/pvc_holder.h"
#include "support/tool_run.h"

namespace kinetics_holders_test {

using kt::Num;

// How many equations of each name in a row, in emission order; a call's outputs ("EQL_Eqn2[1_4]")
// count under the call's name.
std::vector<std::pair<std::string, int>> Counts(const eqx::EquationSet& set) {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& e : set.Equations()) {
        const std::string name = e.name.substr(0, e.name.find('['));
        if (out.empty() || out.back().first != name)
            out.emplace_back(name, 1);
        else
            ++out.back().second;
    }
    return out;
}

using Counted = std::vector<std::pair<std::string, int>>;

std::string Text(kt::Built& b, const std::string& path) { return kt::Property(b, path).v().ToText(); }

struct Case {
    const char* label;
    kt::Configuration row;
    std::function<void(kt::Built&)> check;
};

TEST(KineticsHolders, TheGelEffectAndTheOptionsChooseTheEquations) {
    const kt::Settings propagation = {{"REACTION(PROPAGATION)", "Yes"}};
    const Case cases[] = {
        {"no gel effect: the absolute temperature and a factor 1 per class",
         kt::FreeRadical("", {}, {.type = "FREERADICAL"}),
         [](kt::Built& b) {
             EXPECT_EQ(Counts(b.Equations()), (Counted{{"EQL_Eqn1", 1}, {"EQL_Eqn2", 8}}));
             b.Set("GF(INIT-EFF)", "0.25");
             EXPECT_EQ(b.ResidualOf("EQL_Eqn2", 4), -0.75);
         }},
        {"the PVC holder without a gel effect likewise",
         kt::PvcHolder("", {}),
         [](kt::Built& b) { EXPECT_EQ(Counts(b.Equations()), (Counted{{"EQL_Eqn1", 1}, {"EQL_Eqn2", 8}})); }},
        {"a hidden gel effect is the factor 1, whatever its correlation",
         kt::PvcHolder("", {}, {{"GELEFFECT(CHAT-POL)", "hide"}, {"GELCORR(CHAT-POL)", "Correlation 1"}}),
         [](kt::Built& b) {
             EXPECT_EQ(Counts(b.Equations()), (Counted{{"EQL_Eqn1", 1}, {"EQL_Eqn2", 7}, {"EQL_Eqn8", 1}}));
             b.Set("GF(CHAT-POL)", "0.5");
             EXPECT_EQ(b.ResidualOf("EQL_Eqn8"), -0.5);
         }},
        {"the user's correlation: the free-volume factors of termination and of propagation and transfer to monomer only",
         kt::PvcHolder("", {}, kt::With(propagation, kt::EveryGelEffect())),
         [](kt::Built& b) {
             EXPECT_EQ(Counts(b.Equations()), (Counted{{"EQL_Eqn1", 1},
                                                       {"EQL_Eqn3", 1},
                                                       {"EQL_Eqn4", 1},
                                                       {"EQL_Eqn5", 1},
                                                       {"EQL_Eqn6", 1},
                                                       {"EQL_Eqn7", 1},
                                                       {"EQL_Eqn17", 1},
                                                       {"EQL_Eqn18", 1},
                                                       {"EQL_Eqn17", 1},
                                                       {"EQL_Eqn18", 1},
                                                       {"EQL_Eqn11", 1},
                                                       {"EQL_Eqn12", 1},
                                                       {"EQL_Eqn13", 1},
                                                       {"EQL_Eqn14", 1},
                                                       {"EQL_Eqn15", 1},
                                                       {"EQL_Eqn16", 1}}));
         }},
        {"termination alone: the phase's free volume without the critical one of propagation",
         kt::PvcHolder("", {}, kt::With(propagation, {{"GELEFFECT(TERMINATION)", "Yes"}, {"GELCORR(TERMINATION)", "User Correlation"}})),
         [](kt::Built& b) {
             const eqx::EquationSet set = b.Equations();
             EXPECT_EQ(set.FindAll("EQL_Eqn3").size(), 1u);
             EXPECT_EQ(set.FindAll("EQL_Eqn4").size(), 1u);
             for (const char* none : {"EQL_Eqn5", "EQL_Eqn6", "EQL_Eqn7", "EQL_Eqn17"}) EXPECT_TRUE(set.FindAll(none).empty()) << none;
         }},
        {"propagation switched on by the user: its code, its reaction set and its rate parameters at 0 and fixed",
         kt::PvcHolder("", {}, propagation),
         [](kt::Built& b) {
             EXPECT_EQ(Text(b, "RXNARRAY(PROPAGATION)"), "\"CP\"");
             EXPECT_EQ(Text(b, "RXNSET"), "{CP}");
             EXPECT_EQ(Text(b, "CPSET"), "{CP}");
             EXPECT_EQ(Text(b, "TCSET"), "{}");
             kt::ExpectAssigned(b, {"K0_CP(CP,VCM,VCM)", "0", 62});
             kt::ExpectAssigned(b, {"AE_CP(CP,VCM,VCM)", "0", 64});
             kt::ExpectSpec(b, {"K0_CP(CP,VCM,VCM)", EQL_SpecType_Fixed, 63});
             kt::ExpectSpec(b, {"AV_CP(CP,VCM,VCM)", EQL_SpecType_Fixed, 66});
             kt::ExpectSpec(b, {"TR_CP(CP,VCM,VCM)", EQL_SpecType_Fixed, 67});
         }},
        {"the one monomer is the monomer",
         kt::PvcHolder("", {}),
         [](kt::Built& b) { kt::ExpectAssigned(b, {"AMON", "\"VCM\"", 2}); }},
        {"the free-radical equations of the plug-flow holder",
         kt::PlugKinetics("", {{"FR1.REACTION(PROPAGATION)", "Yes"}}),
         [](kt::Built& b) {
             EXPECT_EQ(Counts(b.Equations()), (Counted{{"EQL_Eqn1", 11}, {"EQL_Eqn5", 1}, {"EQL_Eqn6", 1}, {"EQL_Eqn7", 11}, {"EQL_Eqn8", 1}}));
             EXPECT_EQ(Text(b, "EQL_FR_SET1"), "{1}");
             EXPECT_EQ(Text(b, "EQL_ZN_SET1"), "{}");
             EXPECT_EQ(Text(b, "FR(1).FR"), "\"FR1\"");
             EXPECT_EQ(Text(b, "FR(1).FRM.FR"), "\"FR1\"");
         }},
        {"the Ziegler-Natta equations over two catalysts: two ties per site and attribute",
         kt::PlugKinetics("", {}, {.kinetics = "zeigler natta", .twoCatalysts = true}),
         [](kt::Built& b) {
             EXPECT_EQ(Counts(b.Equations()), (Counted{{"EQL_Eqn1", 15},
                                                       {"EQL_Eqn9", 15},
                                                       {"EQL_Eqn10", 1},
                                                       {"EQL_Eqn11", 2},
                                                       {"EQL_Eqn12", 2},
                                                       {"EQL_Eqn13", 2},
                                                       {"EQL_Eqn14", 2},
                                                       {"EQL_Eqn13", 2},
                                                       {"EQL_Eqn14", 2}}));
             EXPECT_EQ(Text(b, "ZN(1).ZN"), "\"ZN1\"");
         }},
        {"a procedure without sites",
         kt::PlugKinetics("", {}, {.method = "procedure"}),  // in any letter case
         [](kt::Built& b) {
             EXPECT_EQ(Counts(b.Equations()), (Counted{{"EQL_Eqn1", 15}, {"EQL_Eqn2", 19}}));
             EXPECT_EQ(Text(b, "EQL_FR_SET1"), "{}");
             EXPECT_EQ(Text(b, "EQL_ZN_SET1"), "{}");
         }},
        {"a procedure over sites and catalyst attributes",
         kt::PlugKinetics("", {}, {.method = "Procedure", .sites = "{1,2}", .catalystAttributes = "{CDSFLOW}"}),
         [](kt::Built& b) { EXPECT_EQ(Counts(b.Equations()), (Counted{{"EQL_Eqn1", 15}, {"EQL_Eqn3", 15 + 4 + 4 + 1 + 2}})); }},
        {"a procedure over sites without catalyst attributes",
         kt::PlugKinetics("", {}, {.method = "Procedure", .sites = "{1,2}"}),
         [](kt::Built& b) { EXPECT_EQ(Counts(b.Equations()), (Counted{{"EQL_Eqn1", 15}, {"EQL_Eqn4", 15 + 4 + 4 + 2}})); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = kt::Build(c.row);
        c.check(*b);
    }
}

// The two correlations of the free-radical holder at XP = 0, where the offset 1e-05 stands for XP,
// and at XP = 0.2 with every parameter of its own.
TEST(KineticsHolders, TheCorrelationsAtHandComputedPoints) {
    auto b = kt::Build(kt::FreeRadical("", {{"FR1.GELEFFECT(PROPAGATION)", "Yes"},
                                            {"FR1.GELCORR(PROPAGATION)", "Correlation 1"},
                                            {"FR1.GELEFFECT(TERMINATION)", "Yes"}},
                                       {.type = "FREERADICAL"}));
    const double a[] = {0.0, 0.5, 0.001, 0.3, 0.002, 0.1, 0.0005, 0.2, 0.0001, 0.4, 1.5};
    for (int k = 1; k <= 10; ++k) b->Set("FR1.GELPARAMS(TERMINATION,a" + std::to_string(k) + ")", Num(a[k]));
    b->Set("FR1.GELPARAMS(PROPAGATION,a1)", "2");
    b->Set("FR1.GELPARAMS(PROPAGATION,a2)", "3");
    b->Set("FR1.GELPARAMS(PROPAGATION,a3)", "0.5");
    b->Set("TK", "300");
    b->Set("GF(PROPAGATION)", "1");
    b->Set("GF(TERMINATION)", "1");
    b->Set("XP", "0");
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn4"), 1 - 1.9812046424568108, 1e-12);  // a1 / (1 + a2 1e-05^a3)
    b->Set("FR1.GELPARAMS(TERMINATION,a10)", "2");
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn5"), 1 - 0.6400160000999998, 1e-12);  // (1e-05 + a1 + a2 TK)^a10
    b->Set("FR1.GELPARAMS(TERMINATION,a10)", "1.5");
    b->Set("XP", "0.2");
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn4"), 1 - 0.8540897326557864, 1e-12);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn5"), 1 - 0.6081206277830722, 1e-12);
}

// The user's correlation of the PVC holder: termination's factor never below 1e-08, propagation's and
// transfer to monomer's never below 1e-05, and 1 only above the critical free volume.
TEST(KineticsHolders, TheFreeVolumeFactorsAndTheirFloors) {
    auto b = kt::Build(kt::PvcHolder("", {},
                                     {{"REACTION(PROPAGATION)", "Yes"},
                                      {"GELEFFECT(TERMINATION)", "Yes"},
                                      {"GELCORR(TERMINATION)", "User Correlation"},
                                      {"GELEFFECT(PROPAGATION)", "Yes"},
                                      {"GELCORR(PROPAGATION)", "User Correlation"}}));
    b->Set("GF1", "1e-12");
    b->Set("GF2", "1e-09");
    b->Set("GF(TERMINATION)", "0.5");
    b->Set("GF(PROPAGATION)", "0.5");
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn16"), 0.5 - 1e-08, 1e-15);
    b->Set("GF1", "0.03");
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn16"), 0.47, 1e-15);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn18"), 0.5 - 1e-05, 1e-15);
    const auto inForce = [&b] {
        std::vector<std::string> names;
        const eqx::EquationSet set = b->Equations();
        for (int e : eqx::InForce(set))
            if (set.Equations()[static_cast<size_t>(e)].name == "EQL_Eqn17" || set.Equations()[static_cast<size_t>(e)].name == "EQL_Eqn18")
                names.push_back(set.Equations()[static_cast<size_t>(e)].name);
        return names;
    };
    b->Set("VFP", "0.07");
    b->Set("VFCP", "0.07");
    EXPECT_EQ(inForce(), (std::vector<std::string>{"EQL_Eqn18"}));
    b->Set("VFP", "0.0700001");
    EXPECT_EQ(inForce(), (std::vector<std::string>{"EQL_Eqn17"}));
}

// A configuration whose equations would address a missing element, refused by the option, switch or
// set that lacks it.
TEST(KineticsHolders, WhatTheEquationsCannotBuildOnIsRefusedByName) {
    // A parent whose option lists more values than the two the holder serves.
    const auto widened = [](kt::Configuration c, const char* option, const char* valid) {
        c.given.insert(c.given.begin(), {std::string(option) + ".VALID", valid});
        return c;
    };
    const struct {
        kt::Configuration row;
        const char* error;
    } cases[] = {
        {widened(kt::PlugKinetics("", {}, {.kinetics = "Ziegler Natta"}), "POLKINETICS", "{Free-Radical,Zeigler Natta,Ziegler Natta}"),
         "'POLKINETICS' is \"Ziegler Natta\": neither \"Free-Radical\" nor \"Zeigler Natta\", the kinetics of the equations"},
        {widened(kt::PlugKinetics("", {}, {.method = "Equations"}), "POLMETHOD", "{Procedure,Equation,Equations}"),
         "'POLMETHOD' is \"Equations\": neither \"Procedure\" nor \"Equation\""},
        {kt::PvcHolder("", {}, {{"GELEFFECT(CHAT-MON)", "Yes"}, {"GELCORR(CHAT-MON)", "User Correlation"}}),
         "'B1.GELEFFECT(PROPAGATION)' is \"No\": the critical free volume of \"CHAT-MON\" takes its constants a1 and a2 from the "
         "gel effect of \"PROPAGATION\""},
        {kt::PvcHolder("", {}, {{"GELEFFECT(TERMINATION)", "Yes"}, {"GELCORR(TERMINATION)", "User Correlation"}}),
         "'B1.REACTION(PROPAGATION)' leaves \"CPSET\" without \"CP\": the reaction-diffusion factor of termination reads the "
         "mechanism's propagation constant K_CP(CP, VCM, VCM)"},
        {kt::PvcHolder("", {{"MONSET", "{VCM2}"}}, {{"REACTION(PROPAGATION)", "Yes"}, {"GELEFFECT(TERMINATION)", "Yes"}, {"GELCORR(TERMINATION)", "User Correlation"}}),
         "'MONSET' does not hold \"VCM\": the reaction-diffusion factor of termination reads the mechanism's propagation "
         "constant K_CP(CP, VCM, VCM)"},
    };
    for (const auto& c : cases) {
        try {
            kt::Build(c.row);
            ADD_FAILURE() << c.error;
        } catch (const EQL_HostError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

// The rate procedure without sites at T = 30 C, P = 2 bar: r = 0.001 (1 + 0.3) (1 + 0.002) = 0.0013026,
// the mass rate of the fourth component r 4 z, the rate of the second scalar attribute -r 2 a; and
// the molar rate from the mass rate in the liquid volume.
TEST(KineticsHolders, TheRateProcedureThroughThePlugFlowHolder) {
    auto b = kt::Build(kt::PlugKinetics("", {}, {.method = "Procedure"}));
    b->Set("T", "30");
    b->Set("P", "2");
    b->Set("Z(MON)", "0.4");
    b->Set("POLSCALAR(SSMOM)", "5");
    for (const char* rate : {"RI(MON)", "RSCALAR(SSMOM)"}) b->Set(rate, "0");
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn2[1_4]"), -0.0013026 * 4 * 0.4, 1e-15);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn2[2_2]"), 0.0013026 * 2 * 5, 1e-15);
    b->Set("RATEPOL(MON)", "3");
    b->Set("MWS(MON)", "28");
    b->Set("RI(MON)", "7");
    b->Set("VL", "2.5");
    EXPECT_EQ(b->ResidualOf("EQL_Eqn1", 3), 3 * 28 - 7 * 2.5);
}

// The inspector builds each holder with its defaults and shows its sub-models, counting and emission
// agreeing.
TEST(KineticsHolders, TheInspectorBuildsEachHolder) {
    const struct {
        const char* arguments;
        const char* model;
    } runs[] = {
        {"FREERADICAL --structure FR1=FRGLOBAL --set FR=FR1", "Model FRMECH V8.0 as B1.FRM"},
        {"POLPLUG --structure FR1=FRGLOBAL --set OPENFR=FR1 --external POLKINETICS --external POLMETHOD",
         "Model FREERADICAL V8.0 as B1.FR(1)"},
        {"POLPLUG --structure ZN1=ZNGLOBAL --set OPENZN=ZN1 --external POLKINETICS --set 'POLKINETICS=Zeigler Natta'",
         "Model ZIEGLERNATTA4 V8.0 as B1.ZN(1)"},
    };
    for (const auto& r : runs) {
        const kt::Inspected run = kt::RunInspector(r.arguments);
        EXPECT_EQ(run.status, 0) << run.out;
        EXPECT_NE(run.out.find(r.model), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("disagree"), std::string::npos) << r.arguments;
    }
}

}  // namespace kinetics_holders_test
