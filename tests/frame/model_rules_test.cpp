// The frame's model rules where they decide: the list walks' positions (a product leaves one out, an
// extreme asked at a position answers whether the value there is the one given, and a position the
// set lacks gives the start value), a conditional sub-model set from its selection and brought up to
// it only when it differs, element 1 of a conditional sub-model array described only when its set
// holds 1 and, where the options select it, only then, an integer option's valid list found by
// name and by number, and a factory without memory.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "frame/model/assignment_helpers.h"
#include "frame/model/list_walk.h"
#include "frame/model/protocol.h"
#include "frame/model/submodels.h"
#include "frame_probes.h"
#include "models/kinetics/userreaction.h"

namespace model_rules_test {

TEST(ModelRules, TheListWalksByPosition) {
    const auto set = kestrel::expr::Integers(ZQValue::IntegerSetOf({1, 2, 3}));
    const double values[] = {0.0, 2.0, 3.0, 5.0};
    auto term = [&](int i) { return values[i]; };
    const double lowest = -std::numeric_limits<double>::max(), highest = std::numeric_limits<double>::max();
    EXPECT_EQ(kestrel::lists::Product(set, term, -1), 30.0);
    EXPECT_EQ(kestrel::lists::Product(set, term, 1), 10.0);  // the second left out
    EXPECT_EQ(kestrel::lists::Maximum(set, term, -1, 0.0), 5.0);
    EXPECT_EQ(kestrel::lists::Maximum(set, term, 1, 3.0), 1.0);
    EXPECT_EQ(kestrel::lists::Maximum(set, term, 1, 4.0), 0.0);
    EXPECT_EQ(kestrel::lists::Maximum(set, term, 5, 3.0), lowest);  // no such position
    EXPECT_EQ(kestrel::lists::Maximum(set, term, -2, 3.0), lowest);
    EXPECT_EQ(kestrel::lists::Minimum(set, term, -1, 0.0), 2.0);
    EXPECT_EQ(kestrel::lists::Minimum(set, term, 2, 5.0), 1.0);
    EXPECT_EQ(kestrel::lists::Minimum(set, term, 3, 5.0), highest);
}

class Holder : public EQL_GENERICMODEL {
public:
    Holder() : EQL_GENERICMODEL(false) {
        EQL_GENERICMODEL::Construct();
        SUB_SET1.AddProperty(this, "SUB_SET1", nullptr, EQL_Direction_None, false);
    }
    EQL_INTEGERSET SUB_SET1{true};
};

struct Selection {
    bool on;
    bool Sub() const { return on; }
};

std::vector<int> Elements(const EQL_INTEGERSET& set) {
    std::vector<int> out;
    for (int i : kestrel::expr::Integers(const_cast<EQL_INTEGERSET&>(set).Contents())) out.push_back(i);
    return out;
}

TEST(ModelRules, AConditionalSetFollowsItsSelectionAndIsReachedOnlyWhereItDiffers) {
    Holder m;
    const kestrel::Assignments assign(1, 1);
    const kestrel::ConditionalSet<Holder, Selection> row{.set = &Holder::SUB_SET1, .selected = &Selection::Sub, .statement = 7};
    kestrel::InitialiseConditionalSet(assign, m, 0, Selection{false}, row);
    EXPECT_EQ(Elements(m.SUB_SET1), std::vector<int>{});
    kestrel::InitialiseConditionalSet(assign, m, 1, Selection{true}, row);
    EXPECT_EQ(Elements(m.SUB_SET1), std::vector<int>{1});
    EXPECT_EQ(m.SUB_SET1.Provenance().statement, 7);
    const int calls = m.InternalIndexSetCalls();
    kestrel::ReachConditionalSet(assign, m, Selection{true}, row);  // as it is: untouched
    EXPECT_EQ(m.InternalIndexSetCalls(), calls);
    kestrel::ReachConditionalSet(assign, m, Selection{false}, row);
    EXPECT_EQ(m.InternalIndexSetCalls(), calls + 1);
    EXPECT_EQ(Elements(m.SUB_SET1), std::vector<int>{});
}

TEST(ModelRules, ElementOneIsDescribedOnlyWhereItsSetHoldsOneAndTheOptionsSelectIt) {
    EQL_INTEGERSET set(true);
    EQL_STRINGSET keys(true);
    EQL_Value names(ZQValue::StringSetOf({"K"}), 1, 0, 1);
    keys.Assign(&names);
    EQL_ARRAY_I<EQL_NOTYPE, EQL_NOTYPE> array;
    EQL_ARRAY_IS<EQL_NOTYPE, EQL_NOTYPE> pairs;
    array.SetDim(set);
    pairs.SetDimSets({&set, &keys});
    std::vector<EQL_NOTYPE*> seen;
    auto describe = [&](EQL_NOTYPE& e) { seen.push_back(&e); };
    for (const bool holds : {false, true}) {
        SCOPED_TRACE(holds);
        EQL_Value contents(EQL_IntSetValue(1, holds ? 1 : 0), 1, 0, 1);
        set.Assign(&contents);
        seen.clear();
        kestrel::WithElement1(array, set, describe);
        kestrel::WithElement1(array, set, false, describe);
        kestrel::WithElement1At(pairs, set, "K", describe);
        if (!holds) {
            EXPECT_TRUE(seen.empty());
            continue;
        }
        EXPECT_EQ(seen, (std::vector<EQL_NOTYPE*>{&array(1), &pairs(1, "K")}));
        seen.clear();
        kestrel::WithElement1(array, set, true, describe);
        EXPECT_EQ(seen, std::vector<EQL_NOTYPE*>{&array(1)});
    }
}

TEST(ModelRules, AnIntegerOptionFindsItsValidListByNameAndAsItsFirstProperty) {
    EQL_HOLDUPBASIS_USERREACTION option(true);
    EXPECT_EQ(option.FindProperty("VALID"), &option.VALID());
    EXPECT_EQ(option.FindProperty("valid"), &option.VALID());
    EXPECT_EQ(option.FindPropertyById(1), &option.VALID());
    int id = 0;
    EXPECT_TRUE(option.PropertyNameToId("Valid", id));
    EXPECT_EQ(id, 1);
}

TEST(ModelRules, AFactoryWithoutMemoryGivesNothing) {
    ft::ConstructionLog::Reset();
    eqx::FailNextAllocations(1);
    EXPECT_EQ(kestrel::Manufacture<ft::ProbeModel>(), nullptr);
    eqx::FailNextAllocations(0);
    EXPECT_EQ(ft::ConstructionLog::constructed, 0);
    EQL_Type* made = kestrel::Manufacture<ft::ProbeModel>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->RefCount(), 1u);
    made->Release();
}

}  // namespace model_rules_test
