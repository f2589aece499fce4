// The bindings of user kinetics, plug-flow user routines, pipes, valves, relief devices and
// performance curves, checked by their invariants: tables, identity, counting, equations, one call
// through a spy routine, derivatives and pre-call. The check of each binding (catalogue_check.h) is
// instantiated family by family in catalogue_<family>.cpp.

#include <set>

#include "procedures/catalogue_check.h"

namespace pt {
namespace procedures_catalogue_test {

using BindingCatalogue = BindingTest;

TEST_F(BindingCatalogue, EveryBindingKeepsTheInvariantsOfItsTables) {
    catalogue::Facts facts;
    catalogue::CheckTankAndStageKinetics(facts);
    catalogue::CheckPlugFlowKinetics(facts);
    catalogue::CheckPipesAndHoldups(facts);
    catalogue::CheckReliefAndCurves(facts);

    EXPECT_EQ(facts.entries.size(), 31u);
    using Names = std::set<std::string>;
    EXPECT_EQ(facts.notPlainKestrel, Names{"EQLProc_PZVPROFILE"});
    EXPECT_EQ(facts.derivatives, (Names{"EQLProc_PPCURVE", "EQLProc_PPUMPCURVE"}));
    EXPECT_EQ(facts.precall, (Names{"EQLProc_PPIPMOM", "EQLProc_PPCURVE", "EQLProc_PPUMPCURVE"}));
    EXPECT_EQ(facts.partlyVariable, (Names{"EQLProc_PVISCCORR", "EQLProc_PDIENER_INTEGRATION", "EQLProc_PSIMPSON_INTEGRATION"}));
}

TEST_F(BindingCatalogue, VariableInputsOfTheReliefBindingsAndTheFirstOutput) {
    EXPECT_FALSE(EQLProc_PVISCCORR::IsVariableInput(0));
    for (int k = 0; k < EQLProc_PDIENER_INTEGRATION::InputArgs(); ++k)
        EXPECT_EQ(EQLProc_PDIENER_INTEGRATION::IsVariableInput(k), k < 4) << k;
    for (int k = 0; k < EQLProc_PSIMPSON_INTEGRATION::InputArgs(); ++k)
        EXPECT_EQ(EQLProc_PSIMPSON_INTEGRATION::IsVariableInput(k), k < 4) << k;
    // The first output of a tank kinetics routine is a real vector.
    EXPECT_EQ(EQLProc_PRKUSR::Dimensions(EQLProc_PRKUSR::InputArgs()), 1);
    EXPECT_EQ(EQLProc_PRKUSR::Type(EQLProc_PRKUSR::InputArgs()), 4);
}

TEST_F(BindingCatalogue, TheLowerCaseLibraryNameFindsTheSameLibrary) {
    EQL_COMPONENTLISTNAME list;
    auto* b = new EQLProc_PZVPROFILE(false, 0, &list);
    EXPECT_STREQ(b->DLLName(), "kestrel");
    // A routine registered in "Kestrel" serves the binding that names "kestrel".
    eqx::RegisterProcedure("Kestrel", b->ProcedureName(), &SpyRoutine<EQLProc_PZVPROFILE>);
    RememberSpy("Kestrel", b->ProcedureName());
    ArgList args;
    args.Real(2.0).Reals({3}, {1.0, 2.0, 3.0}).Reals({3}, {4.0, 5.0, 6.0}).Real(0.0);
    Bound<EQLProc_PZVPROFILE> bound(b, args);
    int status = -1;
    bound.Residuals(&status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Spy().calls, 1);
    ASSERT_EQ(Spy().inputs.size(), 3u);
    EXPECT_EQ(Spy().inputs[2].reals, (std::vector<double>{4.0, 5.0, 6.0}));
}

}  // namespace procedures_catalogue_test
}  // namespace pt
