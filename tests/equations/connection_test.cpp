// Connections between ports: the joins of the assignment pass, the equations both passes agree on,
// their residuals, and what is refused.
#include <gtest/gtest.h>

#include <string>

#include "Lathe51/Lathe51.h"
#include "eqxexp/conformance.h"
#include "eqxexp/equations.h"
#include "eqxexp/evaluation.h"
#include "eqxexp/flowsheet.h"
#include "frame/expr/walk.h"
#include "support/joiner.h"

namespace connection_test {

using namespace kestrel::expr;

using kt::Joiner;

// Checks joins between the ports of one Joiner model, adopted into a flowsheet as J1, through port
// state, join counts and equation residuals. A test switches joins on or off by setting flags such
// as J1.JOIN and then calls Build, since it is the build that makes or undoes them. Port values
// set afterwards show up without another build, because Residuals makes a new equation set from
// the model at each call. The refusal tests call Connection directly instead and check both the
// error text and that no join remains.
void Set(eqx::Flowsheet& fs, const std::string& path, const std::string& value) { fs.SetValue(path, value); }

struct ConnectionTest : ::testing::Test {
    eqx::Flowsheet fs;
    Joiner* m = nullptr;

    void SetUp() override {
        // The two components give a material port its Z(A) and Z(B), which is why the residual
        // lists below have eight entries.
        fs.SetComponents({"A", "B"});
        m = new Joiner;
        m->AddRef();
        fs.Adopt(m, "J1");
    }
    // All phases; the conformance findings of the model, joined.
    std::string Build() {
        fs.Build();
        std::string findings;
        // Each finding ends in a newline, so an empty result means that the check found nothing,
        // and a failed comparison prints the findings themselves.
        for (const auto& f : eqx::CheckConformance(*m)) findings += f + "\n";
        return findings;
    }
    // The residuals of the equations named `name`, in order.
    std::vector<double> Residuals(const std::string& name) {
        eqx::EquationSet set(*m);
        std::vector<double> out;
        // A residual carries the position of its equation, which is used to look up the name. A
        // name that no equation has gives an empty list, not an error.
        for (const auto& r : eqx::Residuals(set))
            if (set.Equations()[static_cast<size_t>(r.equation)].name == name) out.push_back(r.value);
        return out;
    }
};

TEST_F(ConnectionTest, PortToPortEquatesEveryVariableBothPassesAgree) {
    Set(fs, "J1.JOIN", "true");
    EXPECT_EQ(Build(), "");
    // F, Z(A), Z(B), T, P, H, V, FRAC of OUT_A against IN_B, in OUT_A's order, all in group 1; the
    // is-connected flag is no real variable and is not equated.
    eqx::EquationSet set(*m);
    // This loop checks nothing when no equation is named ab0; the comparison with eight zeros is
    // what catches that.
    for (const auto& e : set.Equations()) {
        if (e.name == "ab0") {
            EXPECT_EQ(e.group, 1);
        }
    }
    EXPECT_EQ(Residuals("ab0"), std::vector<double>(8, 0.0));  // both sides start from their types' defaults

    Set(fs, "J1.OUT_A.F", "3.5");
    Set(fs, "J1.IN_B.F", "1.25");
    Set(fs, "J1.OUT_A.Z(B)", "0.75");
    Set(fs, "J1.IN_B.Z(B)", "0.25");
    Set(fs, "J1.IN_B.H", "-2");
    Set(fs, "J1.OUT_A.FRAC", "1");
    // Each entry is OUT_A's value minus IN_B's: F gives 2.25, Z(B) 0.5 and H 2. FRAC gives 0.5
    // because IN_B still holds its default of 0.5. The numbers are exact in binary, so plain
    // equality is enough.
    EXPECT_EQ(Residuals("ab0"), (std::vector<double>{3.5 - 1.25, 0.0, 0.75 - 0.25, 0.0, 0.0, 0.0 - -2.0, 0.0, 1.0 - 0.5}));
    EXPECT_TRUE(m->OUT_A.IsConnected());
    EXPECT_TRUE(m->IN_B.IsConnected());
    EXPECT_TRUE(m->OUT_A.ISCONNECTED.Logical());
    EXPECT_TRUE(m->IN_B.ISCONNECTED.Logical());
}

TEST_F(ConnectionTest, AMultiportEndUsesTheConnectionNamedAfterThePortItJoins) {
    Set(fs, "J1.DRAWJOIN", "true");
    EXPECT_EQ(Build(), "");
    ASSERT_EQ(m->DRAW.PortCount(), 1);
    EXPECT_EQ(m->DRAW.ConnectionSet().Contents().ToText(), ZQValue(EQL_StrSetValue("OUT_D\"")).ToText());
    // The path names a connection that the build made, so it is set after Build. T stands fourth,
    // behind F, Z(A) and Z(B), and 80 - 75 gives the 5.
    Set(fs, "J1.DRAW(OUT_D).T", "80");
    Set(fs, "J1.OUT_D.T", "75");
    EXPECT_EQ(Residuals("draw0"), (std::vector<double>{0.0, 0.0, 0.0, 5.0, 0.0, 0.0, 0.0, 0.0}));
    // A second build reuses the connection the first made.
    EXPECT_EQ(Build(), "");
    // A count of 2 would mean that the rebuild added a connection beside the first. The residual
    // of 5 shows that the difference between the two temperatures survived it.
    EXPECT_EQ(m->DRAW.PortCount(), 1);
    EXPECT_EQ(Residuals("draw0")[3], 5.0);
}

TEST_F(ConnectionTest, HeatPortsJoinOnTheirHeatFlow) {
    Set(fs, "J1.HEATJOIN", "true");
    EXPECT_EQ(Build(), "");
    Set(fs, "J1.HA.Q", "1.5");
    Set(fs, "J1.HB.Q", "0.5");
    // The single entry shows that Q alone is equated: 1.5 - 0.5 = 1.
    EXPECT_EQ(Residuals("heat0"), std::vector<double>{1.0});
}

TEST_F(ConnectionTest, AJoinThePassNoLongerMakesIsUndone) {
    Set(fs, "J1.DRAWJOIN", "true");
    Set(fs, "J1.HEATJOIN", "true");
    EXPECT_EQ(Build(), "");
    // These are assertions because the zero and false checks after the second build would prove
    // nothing if no join had been made here.
    ASSERT_EQ(m->DRAW.PortCount(), 1);
    ASSERT_TRUE(m->HA.IsConnected());
    EXPECT_TRUE(m->HA.ISCONNECTED.Logical());
    Set(fs, "J1.DRAWJOIN", "false");
    Set(fs, "J1.HEATJOIN", "false");
    EXPECT_EQ(Build(), "");
    EXPECT_EQ(m->DRAW.PortCount(), 0);
    EXPECT_FALSE(m->HA.IsConnected());
    EXPECT_FALSE(m->HA.ISCONNECTED.Logical());
    EXPECT_FALSE(m->OUT_D.IsConnected());
    EXPECT_FALSE(m->OUT_D.ISCONNECTED.Logical());
    EXPECT_EQ(m->JoinCount(), 0);
    // An empty list means that no draw0 equation is left; a list of zeros would mean that the join
    // still stands.
    EXPECT_TRUE(Residuals("draw0").empty());
}

// A multiport whose connections are made as something other than ports (here parameters), in a model
// that joins it to its port OUT_D.
class ParameterConnections : public EQL_MULTIPORT_BaseType {
public:
    EQL_Type* NewPort() override { return new EQL_REALPARAMETER(true); }
};
class JoinerOfParameters : public Joiner {
public:
    // Members are built before the constructor body runs, so ODD already exists when it is
    // registered here.
    JoinerOfParameters() { ODD.AddProperty(this, "ODD", nullptr, EQL_Direction_Output, false); }
    ParameterConnections ODD;
};

TEST(MultiportConnection, AConnectionMadeAsNoPortIsRefusedAndTakenBack) {
    eqx::Flowsheet fs;
    fs.SetComponents({"A", "B"});
    auto* m = new JoinerOfParameters;
    m->AddRef();
    fs.Adopt(m, "J1");
    try {
        m->Connection(0, 0, 9, *_eqxexpEmptyContainer, m->ODD, m->OUT_D);
        ADD_FAILURE() << "joined";
    } catch (const EQL_HostError& e) {
        EXPECT_STREQ(e.what(), "connection from 'J1.ODD' to 'J1.OUT_D': the ports of 'J1.ODD' are not ports");
    }
    // Ports, connection names, the connected flag and the join count are checked separately, since
    // a refusal that undid only some of them would leave the model half joined.
    EXPECT_EQ(m->ODD.PortCount(), 0);
    EXPECT_EQ(m->ODD.ConnectionSet().Contents().SetSize(), 0);
    EXPECT_FALSE(m->OUT_D.IsConnected());
    EXPECT_EQ(m->JoinCount(), 0);
}

TEST_F(ConnectionTest, RefusalsNameBothEnds) {
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* expected;
    };
    // The cases run in order on one model. The last one changes IN_B's component list for good, so
    // a case added after it would meet a port that lists only X.
    const Case cases[] = {
        {"ports of different kinds", [&] { m->Connection(0, 0, 9, *_eqxexpEmptyContainer, m->OUT_A, m->HA); }, "different kinds"},
        {"two multiports", [&] { m->Connection(0, 0, 9, *_eqxexpEmptyContainer, m->DRAW, m->DRAW); }, "two multiports"},
        {"a multiport connection the assignments did not make",
         [&] {
             // No build has run in this test, so DRAW has no connection named OUT_D for this
             // overload to find.
             int count = 0;
             m->Connection(*_eqxexpEmptyContainer, m->DRAW, m->OUT_D, 1, count);
         },
         "has no connection OUT_D"},
        {"different component lists",
         [&] {
             EQL_Value other(ZQValue(EQL_StrSetValue("X\"")), eqx::kUserSource, 0, 0);
             m->IN_B.ComponentList()->Assign(&other);
             m->Connection(0, 0, 9, *_eqxexpEmptyContainer, m->OUT_A, m->IN_B);
         },
         "different component lists"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.act();
            ADD_FAILURE() << "accepted";
        } catch (const EQL_HostError& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find(c.expected), std::string::npos) << text;
            EXPECT_NE(text.find("J1."), std::string::npos) << text;
        }
    }
    // Nothing refused was half made.
    EXPECT_EQ(m->DRAW.PortCount(), 0);
    EXPECT_FALSE(m->OUT_A.IsConnected());
    EXPECT_EQ(m->JoinCount(), 0);
}

}  // namespace connection_test
