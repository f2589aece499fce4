// The base library's side-reaction types: the rate model's phase arrays run over the phases of the
// configuration its reference names, none while it names none; the configuration model's molecular
// weights over its own component list.
#include <gtest/gtest.h>

#include "Lathe51/Lathe51.h"
#include "eqxexp/flowsheet.h"

namespace lathe_side_reactions_test {

template <class T>
EQL_Type* Make() {
    auto* made = new T(true);
    made->AddRef();
    return made;
}

TEST(LatheSideReactions, TheRateModelRunsOverTheConfigurationsPhases) {
    eqx::Flowsheet fs;
    fs.SetComponents({"A", "B", "C"});
    fs.RegisterFactory("QOBRXNMODEL", Make<EQL_QOBRXNMODEL>);
    fs.RegisterFactory("QOBRXNCFGMODEL", Make<EQL_QOBRXNCFGMODEL>);
    auto* configuration = new EQL_QOBRXNCFG(true);
    configuration->AddRef();
    fs.AdoptStructure(configuration, "CFG1");
    auto& rates = dynamic_cast<EQL_QOBRXNMODEL&>(fs.Create("QOBRXNMODEL", "R1"));
    auto& model = dynamic_cast<EQL_QOBRXNCFGMODEL&>(fs.Create("QOBRXNCFGMODEL", "C1"));
    fs.Build();
    EXPECT_EQ(rates.PHASES.Size(), 0);
    EXPECT_EQ(rates.RATES.ElementCount(), 0);
    EXPECT_EQ(model.MW.ElementCount(), 3);

    fs.SetValue("CFG1.PHASES", "{Liquid1, Vapor}");
    fs.SetValue("R1.CFG", "CFG1");
    fs.Build();
    EXPECT_EQ(rates.PHASES.Size(), 2);
    EXPECT_EQ(rates.RHO.ElementCount(), 2);
    EXPECT_EQ(rates.VOLFRAC.ElementCount(), 2);
    EXPECT_EQ(rates.X.ElementCount(), 6);
    EXPECT_EQ(rates.RATES.ElementCount(), 6);
    EXPECT_EQ(&rates.RATES("Vapor", "B"), &fs.Resolve("R1.RATES(Vapor,B)"));
    EXPECT_THROW(rates.RHO("Liquid"), EQL_HostError);
}

}  // namespace lathe_side_reactions_test
