// The library's binding declarations, checked by their invariants and by one generic call each (the
// check, declarations_check.h, is instantiated family by family in declarations_<family>.cpp).

#include <set>

#include "procedures/declarations_check.h"

namespace pt {
namespace declarations_test {

using Declarations = ProcedureTest;

TEST_F(Declarations, EveryDeclarationKeepsItsInvariants) {
    std::set<std::string> entries;
    declarations::CheckArithmeticAndSpecifications(entries);
    declarations::CheckHoldupsVesselsAndHydraulics(entries);
    declarations::CheckPropertiesAndDistillation(entries);
    EXPECT_EQ(entries.size(), 30u);
}

TEST_F(Declarations, CopiesShareTheListButNotTheArrays) {
    EQL_COMPONENTLISTNAME list;
    EQLProc_PVTVOL a(false, 0, &list);
    EQLProc_PVTVOL copy(a);
    EXPECT_EQ(copy.ComponentListName(), &list);
    EQLProc_PVTVOL assigned(false, 0, nullptr);
    assigned = a;
    EXPECT_EQ(assigned.ComponentListName(), &list);

    // A recorded binding copied: both evaluate on their own blocks.
    MixCall call;
    TMix* b = call.Bind(new TMix(false, 0));
    TMix twin(*b);
    std::vector<double> r1(3), r2(3);
    int n = 0;
    b->Residuals(r1.data(), n);
    n = 0;
    twin.Residuals(r2.data(), n);
    EXPECT_EQ(r1, r2);
    EXPECT_NE(twin.PackedBlock(), b->PackedBlock());
    EXPECT_EQ(Routine().calls, 2);
    for (int k = 0; k < b->InputElements() + b->OutputElements(); ++k) {
        EXPECT_EQ(twin.RecordedElement(k), b->RecordedElement(k)) << k;
        EXPECT_EQ(twin.RecordedInputIsVariable(k), b->RecordedInputIsVariable(k)) << k;
    }

    // A binding that records no element at all (its inputs by value, no output element) copies too.
    auto* bare = new EQLProc_PENTH_MOLAR(false, 0, &list);
    for (int pass = 0; pass < 2; ++pass) {
        bare->Argument(300.0);
        bare->Argument(1.0e5);
        bare->Argument(0);
        bare->Argument();
        bare->SetDimensionSize(0);
        bare->LastArgument();
    }
    EQLProc_PENTH_MOLAR bareTwin(*bare);
    EXPECT_EQ(bareTwin.InputElements() + bareTwin.OutputElements(), 0);
    EXPECT_EQ(bareTwin.RecordedElement(0), nullptr);
    EXPECT_EQ(bare->Release(), 0u);
}

}  // namespace declarations_test
}  // namespace pt
