// The petroleum condenser stage's list helpers at chosen current values: every sum against its
// value computed by hand (the feeds whole, the flashed feeds' vapour and liquid, the vapour feeds,
// the liquid feeds that are neither flashed nor vapour, the heat streams), the members that take
// the enclosing component without reading it, and empty sets.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "models/column/condenserzuk.h"
#include "support/built_model.h"

namespace condenserzuk_lists_test {

struct CondenserzukLists : kt::ObjectTest<EQL_CONDENSERZUK> {
    CondenserzukLists() : ObjectTest("CONDENSERZUK") {}
};

TEST_F(CondenserzukLists, EverySumAtHandComputedValues) {
    // F1 flashed on the stage, F2 joins the vapour, F3 the liquid.
    Build({{"FON", {"F1", "F2", "F3"}}, {"IN_HS", {"H1", "H2"}}}, {{"ONS", "{F1}"},
                                                                   {"ONSVAP", "{F2}"},
                                                                   {"FON(F1).F", "1"},
                                                                   {"FON(F1).H", "10"},
                                                                   {"FON(F1).Z(A)", "0.1"},
                                                                   {"FON(F2).F", "2"},
                                                                   {"FON(F2).H", "20"},
                                                                   {"FON(F2).Z(A)", "0.3"},
                                                                   {"FON(F3).F", "4"},
                                                                   {"FON(F3).H", "40"},
                                                                   {"FON(F3).Z(A)", "0.6"},
                                                                   {"FL_ON(F1)", "0.25"},
                                                                   {"HL_ON(F1)", "8"},
                                                                   {"X_ON(A,F1)", "0.4"},
                                                                   {"FV_ON(F1)", "0.75"},
                                                                   {"HV_ON(F1)", "12"},
                                                                   {"Y_ON(A,F1)", "0.2"},
                                                                   {"IN_HS(H1).Q", "1.5"},
                                                                   {"IN_HS(H2).Q", "-0.5"}});
    EQL_CONDENSERZUK& s = *stage;
    EQL_StringSetIter a = At(0);  // component A
    const double feeds = 1.0 + 2.0 + 4.0, feedsA = 1 * 0.1 + 2 * 0.3 + 4 * 0.6, feedsH = 1 * 10 + 2 * 20 + 4 * 40;
    const struct {
        const char* member;
        std::function<double()> value;
        double expected;
    } cases[] = {
        {"Sigma147149064", [&] { return s.Sigma147149064(a); }, feeds},
        {"Sigma147149904", [&] { return s.Sigma147149904(a); }, feedsA},
        {"Sigma147604200", [&] { return s.Sigma147604200(); }, feeds},
        {"Sigma147604552", [&] { return s.Sigma147604552(); }, feeds},
        {"Sigma147604968", [&] { return s.Sigma147604968(); }, feeds},
        {"Sigma147605384", [&] { return s.Sigma147605384(); }, feeds},
        {"Sigma147152704", [&] { return s.Sigma147152704(); }, feedsH},
        {"Sigma147154504", [&] { return s.Sigma147154504(); }, feedsH},
        {"Sigma147606728", [&] { return s.Sigma147606728(); }, 4.0},
        {"Sigma147606888", [&] { return s.Sigma147606888(); }, 0.25},
        {"Sigma147607176", [&] { return s.Sigma147607176(); }, 0.75},
        {"Sigma147607336", [&] { return s.Sigma147607336(); }, 2.0},
        {"Sigma147156624", [&] { return s.Sigma147156624(a); }, 0.75 * 0.2},
        {"Sigma147157064", [&] { return s.Sigma147157064(a); }, 2 * 0.3},
        {"Sigma147157824", [&] { return s.Sigma147157824(a); }, 4 * 0.6},
        {"Sigma147160144", [&] { return s.Sigma147160144(a); }, 0.75 * 0.2},
        {"Sigma147160584", [&] { return s.Sigma147160584(a); }, 2 * 0.3},
        {"Sigma147162504", [&] { return s.Sigma147162504(); }, 0.75 * 12},
        {"Sigma147162864", [&] { return s.Sigma147162864(); }, 2 * 20},
        {"Sigma147163544", [&] { return s.Sigma147163544(); }, 4 * 40},
        {"Sigma147164664", [&] { return s.Sigma147164664(); }, 0.25 * 8},
        {"Sigma147166344", [&] { return s.Sigma147166344(); }, 0.75 * 12},
        {"Sigma147166704", [&] { return s.Sigma147166704(); }, 2 * 20},
        {"Sigma147614536", [&] { return s.Sigma147614536(); }, 0.75},
        {"Sigma147614696", [&] { return s.Sigma147614696(); }, 2.0},
        {"Sigma147169104", [&] { return s.Sigma147169104(a); }, 0.75 * 0.2},
        {"Sigma147169544", [&] { return s.Sigma147169544(a); }, 2 * 0.3},
        {"Sigma147624840", [&] { return s.Sigma147624840(); }, 1.5 - 0.5},
        {"Sigma147625896", [&] { return s.Sigma147625896(); }, 1.5 - 0.5},
        {"Sigma147628104", [&] { return s.Sigma147628104(); }, 1.5 - 0.5},
        {"Sigma147629288", [&] { return s.Sigma147629288(); }, 1.5 - 0.5},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.value(), c.expected) << c.member;
    EXPECT_STREQ(a.String(), "A");  // the enclosing iterator is read, not moved
    // The feeds' flow inside a component loop reads no component.
    EQL_StringSetIter bIter = At(1);
    EXPECT_EQ(s.Sigma147149064(a), s.Sigma147149064(bIter));
}

TEST_F(CondenserzukLists, EmptySetsSumToZero) {
    Build({}, {});
    EQL_StringSetIter a = At(0);
    EXPECT_EQ(stage->Sigma147604200(), 0.0);   // no feed
    EXPECT_EQ(stage->Sigma147149904(a), 0.0);  // no feed of A
    EXPECT_EQ(stage->Sigma147606728(), 0.0);   // no liquid feed
    EXPECT_EQ(stage->Sigma147166344(), 0.0);   // no flashed feed
    EXPECT_EQ(stage->Sigma147169544(a), 0.0);  // no vapour feed
    EXPECT_EQ(stage->Sigma147629288(), 0.0);   // no heat stream
}

}  // namespace condenserzuk_lists_test
