// The base library's domain and distribution (Keel51): the number of node intervals a length and a
// preferred spacing give, rounded and held within 1 to 100000, the node coordinates up to the last
// node, both passes of each internal index set, the differences that tie a distribution's
// derivatives to its node values, and a reference bound to something else. Carried by the
// distributed coolant's profile types, which are these bases and nothing more.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "models/coolant/zvenna_coolant1_profiles.h"
#include "support/built_model.h"

namespace keel_domain_test {

TEST(KeelDomain, TheNodesAreTheRoundedIntervalsOfTheLengthWithinTheirRange) {
    struct Case {
        const char* length;
        const char* spacing;
        int intervals;  // 0: refused
    } cases[] = {
        {"1", "0.1", 10},        {"1", "0.4", 3},                        // 2.5 intervals round up
        {"1", "0.3", 3},                                                 // 3.33 round down
        {"0.04", "0.1", 1},                                              // 0.4 intervals: at least one
        {"100000", "1", 100000}, {"100001", "1", 0}, {"1", "-1e-6", 0},  // a million intervals the other way
        {"1", "0", 0},                                                   // infinitely many
        {"0", "0", 0},                                                   // no number of them
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.length) + " / " + c.spacing);
        auto b = std::make_unique<kt::Built>("EQL_VXLEN_ZVENNA_COOLANT1", kt::Names{"A"});
        if (c.intervals == 0) {
            try {
                b->Run({{"LENGTH", c.length}, {"SPACINGPREFERENCE", c.spacing}});
                ADD_FAILURE() << "laid out";
            } catch (const EQL_HostError& e) {
                const std::string what = e.what();
                EXPECT_EQ(what.rfind("domain 'B1': a length of ", 0), 0u) << what;
                EXPECT_NE(what.find("gives no number of node intervals from 1 to 100000"), std::string::npos) << what;
            }
            continue;
        }
        b->Run({{"LENGTH", c.length}, {"SPACINGPREFERENCE", c.spacing}});
        auto& d = b->As<EQL_EQL_VXLEN_ZVENNA_COOLANT1>();
        const double length = std::stod(c.length);
        EXPECT_EQ(d.ENDNODE.Integer(), c.intervals);
        EXPECT_EQ(d.OWN_SECTION(1).NODECOUNT.Integer(), c.intervals);
        EXPECT_EQ(d.OWN_VALUE(c.intervals).Real(), length);
        EXPECT_NEAR(d.OWN_VALUE(1).Real(), length / c.intervals, 1e-15 * length);
        EXPECT_EQ(d.OWN_VALUE(0).Real(), 0.0);
    }
}

// Each internal index set is initialised in both passes, as a generated model's are: the domain's
// two (sections and nodes) and the distribution's two (values and derivatives), every assignment
// pass.
TEST(KeelDomain, EachInternalIndexSetIsInitialisedInBothPasses) {
    auto domain = std::make_unique<kt::Built>("EQL_VXLEN_ZVENNA_COOLANT1", kt::Names{"A"});
    domain->Assign();
    EXPECT_EQ(domain->Model().InternalIndexSetCalls(), 2 * 2 * 2);
    auto profile = std::make_unique<kt::Built>("EQL_VH_ZVENNA_COOLANT1", kt::Names{"A"});
    profile->Assign();
    EXPECT_EQ(profile->Model().InternalIndexSetCalls(), 2 * 2 * 2);
}

// Over three intervals of 0.1, node values i^2 and derivatives 10 + i: backward differences by
// default (node 0 takes the first interval forward), forward ones with "FFD1" (the last node takes
// the last interval backward), each node's equation once and in node order.
TEST(KeelDomain, TheDerivativeOfEveryNodeIsOneDifference) {
    struct Case {
        const char* method;
        std::vector<std::pair<std::string, double>> equations;
    } cases[] = {
        {"BFD1", {{"EQL_Eqn1", 10 * 0.1 - 1}, {"EQL_Eqn2", 11 * 0.1 - 1}, {"EQL_Eqn2", 12 * 0.1 - 3}, {"EQL_Eqn2", 13 * 0.1 - 5}}},
        {"FFD1", {{"EQL_Eqn3", 10 * 0.1 - 1}, {"EQL_Eqn3", 11 * 0.1 - 3}, {"EQL_Eqn3", 12 * 0.1 - 5}, {"EQL_Eqn4", 13 * 0.1 - 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        auto b = std::make_unique<kt::Built>("EQL_VH_ZVENNA_COOLANT1", kt::Names{"A"});
        b->fs.SetValue("XDOMAIN.DISCRETIZATIONMETHOD", c.method);
        b->fs.SetValue("XDOMAIN.LENGTH", "0.3");
        kt::Settings values;
        for (int i = 0; i <= 3; ++i) {
            values.push_back({"VALUE(" + std::to_string(i) + ")", std::to_string(i * i)});
            values.push_back({"DDX(" + std::to_string(i) + ")", std::to_string(10 + i)});
        }
        b->Run(values);
        const eqx::EquationSet set = b->Equations();
        ASSERT_EQ(set.Equations().size(), c.equations.size());
        for (size_t e = 0; e < c.equations.size(); ++e) {
            EXPECT_EQ(set.Equations()[e].name, c.equations[e].first) << e;
            EXPECT_NEAR(eqx::Residual(set, static_cast<int>(e)), c.equations[e].second, 1e-12) << e;
        }
        EXPECT_TRUE(b->Conformance().empty());
    }
}

// A distribution whose derivatives are sized over node 0 alone has the one equation DDX(0) = 0; over
// no node, none; over nodes given last to first, the differences up to the largest. The domain
// always lays out one interval or more in order, so only a set given after the assignments reaches
// these.
TEST(KeelDomain, ADistributionOverTheNodesGivenAfterItsAssignments) {
    struct Case {
        const char* nodes;
        std::vector<std::string> equations;
    } cases[] = {{"{0}", {"EQL_Eqn5"}}, {"{}", {}}, {"{1,0}", {"EQL_Eqn1", "EQL_Eqn2"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nodes);
        auto b = std::make_unique<kt::Built>("EQL_VH_ZVENNA_COOLANT1", kt::Names{"A"});
        b->Assign({{"DDX(0)", "7"}});
        b->fs.SetValue("B1.EQL_DDX_SET1", c.nodes);
        b->fs.BuildEquations();
        const eqx::EquationSet set = b->Equations();
        std::vector<std::string> names;
        for (const auto& e : set.Equations()) names.push_back(e.name);
        EXPECT_EQ(names, c.equations);
        if (names == std::vector<std::string>{"EQL_Eqn5"}) {
            EXPECT_EQ(eqx::Residual(set, 0), 7.0);
        }
    }
}

TEST(KeelDomain, ADomainReferenceBoundToAnotherKindIsAHostError) {
    EQL_Type* other = kt::Built::Made("EQL_VSECTION", "X1");
    {
        kt::Built b("EQL_VH_ZVENNA_COOLANT1", {"A"},
                    [&](eqx::Flowsheet&, EQL_Type& made) { dynamic_cast<EQL_DISTRIBUTION1D&>(made).XDOMAIN.Bind(other); });
        try {
            b.Run();
            ADD_FAILURE() << "no error";
        } catch (const EQL_HostError& e) {
            EXPECT_EQ(std::string(e.what()), "external 'XDOMAIN' of 'B1.XDOMAIN' is bound to a property of another kind");
        }
    }
    other->Release();
}

}  // namespace keel_domain_test
