// The pipe fittings, built alone over stand-ins of their seven externals: the equations each
// connection type makes, their residuals at a point computed by hand, and a point where the
// equivalent length holds.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>

#include "models/pipe/pipefittings.h"
#include "support/built_model.h"

namespace pipefittings_test {

using kt::Names;
using kt::Settings;

// The settings reach the object through Run and not through the constructor, so a fitting built
// without that call would carry none of them. A caller gives just the values it needs; an empty
// list leaves the object with its own starting values.
std::unique_ptr<kt::Built> Fittings(const Settings& values) {
    auto b =
        std::make_unique<kt::Built>("PIPEFITTINGS", Names{"A", "B"}, std::vector<inspect::ExternalChoice>{}, kt::Built::StandIns::Every);
    b->Run(values);
    return b;
}

// The elbows and tees get their equations in group 7 from either connection type, in any case, and
// none from any other; "L" starts at 0.
TEST(PipeFittings, TheConnectionTypeChoosesTheElbowAndTeeEquations) {
    // The number after "@" is the equation's group. The names are split into three runs because
    // the optional group 7 falls in the middle: joined in order they give the full sequence, with
    // or without it.
    const Names before = {"ini_length@1", "ini_elbow_len@2", "ini_strtee_len@3", "ini_brchtee_len@4", "gateval_len@5", "Butterval_len@6"};
    const Names connected = {"elbow_len@7", "strtee_len@7", "brchtee_len@7"};
    const Names after = {"miscld_len@8", "equiv_len@9"};
    const struct {
        const char* connection;
        bool connected;
    } cases[] = {{"Flanged-Welded", true}, {"flanged-welded", true}, {"Screwed", true}, {"SCREWED", true}, {"", false},
                 {"Butt-Welded", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.connection);
        auto b = Fittings({{"FITCONNECT", c.connection}});
        // The comparison covers order and group as well as presence. The count on the next line
        // agrees with it: 6 + 3 + 2 = 11 equations with a connection type that is recognised, 6 +
        // 2 = 8 without.
        EXPECT_EQ(kt::EquationsAndGroups<EQL_PIPEFITTINGS>(*b), kt::Cat({before, c.connected ? connected : Names{}, after}));
        EXPECT_EQ(b->As<EQL_PIPEFITTINGS>().m_localEqnCount, c.connected ? 11 : 8);
    }
    kt::ExpectAssigned(*Fittings({}), {"L", "0", 1});
}

// A point with every value distinct, where each residual is computed by hand. With "DIAM" 1 one
// fitting's base length is 2.4051 * 40.372 = 97.0987.
const Settings kPoint = {{"DIAM", "1"},       {"XLIN", "0"},       {"ELBOWNO", "2"}, {"STRTEENO", "3"}, {"BRCHTEENO", "4"},
                         {"GATVALNO", "5"},   {"BUTVALNO", "6"},   {"LDIAM", "7"},   {"XELBI", "10"},   {"XSTRTEEI", "20"},
                         {"XBRHTEEI", "30"},  {"XGATE", "40"},     {"XBUTT", "50"},  {"XOTHER", "60"},  {"XELBO", "1.5"},
                         {"XSTRTEEO", "2.5"}, {"XBRHTEEO", "3.5"}, {"L", "100"},     {"XLENGTH", "300"}};

// Each residual is the computed variable less its right-hand side. With a base length of 8 and two
// elbows, "ini_elbow_len" is 10 - 8 * 2 = -6. "equiv_len" is 300 - 257.5 = 42.5: it adds the elbow
// and tee lengths after the connection's factor ("XELBO", 1.5) and not those before it ("XELBI",
// 10).
TEST(PipeFittings, ResidualsAtAPointComputedByHand) {
    // `values` holds what a case changes in the shared point. That point names no connection type,
    // so the cases for "elbow_len", "strtee_len" and "brchtee_len" must give one, or their
    // equation would not be there to read.
    const struct {
        Settings values;
        const char* name;
        double residual;
    } cases[] = {
        {{}, "ini_length", -97.098697},
        {{{"DIAM", "0.2"}}, "ini_length", -2.4051 * (1.0 + 39.372 * 0.2) * 0.7277018},  // 0.2^0.1975
        {{{"XLIN", "97.0987"}, {"ELBOWNO", "1"}, {"XELBI", "0"}}, "ini_elbow_len", -97.0987},
        {{{"XLIN", "8"}}, "ini_elbow_len", 10 - 8 * 2},
        {{{"XLIN", "8"}}, "ini_strtee_len", 20 - 8 * 3},
        {{{"XLIN", "8"}}, "ini_brchtee_len", 30 - 8 * 4},
        {{{"XLIN", "8"}}, "gateval_len", 40 - 0.1 * 8 * 5},
        {{{"XLIN", "8"}}, "Butterval_len", 50 - 0.8 * 8 * 6},
        {{{"FITCONNECT", "Flanged-Welded"}, {"XELBI", "97.0987"}, {"XELBO", "0"}}, "elbow_len", -17.477766},
        {{{"FITCONNECT", "Flanged-Welded"}}, "strtee_len", 2.5 - 0.1 * 20},
        {{{"FITCONNECT", "Flanged-Welded"}}, "brchtee_len", 3.5 - 0.45 * 30},
        {{{"FITCONNECT", "Screwed"}}, "elbow_len", 1.5 - 0.45 * 10},
        {{{"FITCONNECT", "Screwed"}}, "strtee_len", 2.5 - 0.15 * 20},
        {{{"FITCONNECT", "Screwed"}}, "brchtee_len", 3.5 - 0.7 * 30},
        {{{"DIAM", "0.5"}}, "miscld_len", 60 - 0.5 * 7},
        {{}, "equiv_len", 300 - (100 + 1.5 + 2.5 + 3.5 + 40 + 50 + 60)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = Fittings(kt::With(kPoint, c.values));
        // The tolerance allows for constants rounded by hand: 0.7277018 is multiplied by about
        // 21.3, so its last digit can shift the result by around 1e-6. A tighter limit would test
        // the rounding and not the equation.
        EXPECT_NEAR(b->ResidualOf(c.name), c.residual, 1e-5);
    }
}

// A consistent point: the counts, diameters and length chosen, every length from its equation; then
// every residual is zero, for both connection types. Without fittings the equivalent length is the
// pipe length, while the base length still follows the diameter.
TEST(PipeFittings, EveryEquationHoldsAtAConsistentPoint) {
    // The base length of one fitting, which every elbow, tee and valve length below is a multiple
    // of. For a diameter of 0.3 it is 2.4051 * 12.8116 * 0.3^0.1975, about 24.29.
    const double diam = 0.3, xlin = 2.4051 * (1.0 + 39.372 * diam) * std::pow(diam, 0.1975);
    for (const auto& [connection, elbow, strtee, brchtee] :
         {std::tuple{"Flanged-Welded", 0.18, 0.1, 0.45}, std::tuple{"Screwed", 0.45, 0.15, 0.7}}) {
        SCOPED_TRACE(connection);
        // The counts are written here as factors and again as texts in the settings below (2
        // elbows, 3 and 1 tees, 2 and 1 valves); both places must agree or the point is no longer
        // consistent. The valves carry their factors, 0.1 and 0.8, already here, as the connection
        // type does not touch them.
        const double elbi = 2 * xlin, strteei = 3 * xlin, brhteei = 1 * xlin, gate = 0.1 * 2 * xlin, butt = 0.8 * 1 * xlin;
        const double other = diam * 20, l = 150;
        // With flanged or welded fittings this comes to about 207.26, with screwed ones to about
        // 230.09, from the same 150 of pipe; the difference lies wholly in the three connection
        // factors.
        const double length = l + elbow * elbi + strtee * strteei + brchtee * brhteei + gate + butt + other;
        auto b = Fittings({{"FITCONNECT", connection},
                           {"DIAM", kt::Num(diam)},
                           {"L", kt::Num(l)},
                           {"ELBOWNO", "2"},
                           {"STRTEENO", "3"},
                           {"BRCHTEENO", "1"},
                           {"GATVALNO", "2"},
                           {"BUTVALNO", "1"},
                           {"LDIAM", "20"},
                           {"XLIN", kt::Num(xlin)},
                           {"XELBI", kt::Num(elbi)},
                           {"XSTRTEEI", kt::Num(strteei)},
                           {"XBRHTEEI", kt::Num(brhteei)},
                           {"XGATE", kt::Num(gate)},
                           {"XBUTT", kt::Num(butt)},
                           {"XOTHER", kt::Num(other)},
                           {"XELBO", kt::Num(elbow * elbi)},
                           {"XSTRTEEO", kt::Num(strtee * strteei)},
                           {"XBRHTEEO", kt::Num(brchtee * brhteei)},
                           {"XLENGTH", kt::Num(length)}});
        const eqx::EquationSet set = b->Equations();
        const auto residuals = eqx::Residuals(set);
        // Makes sure that the loop below really covers the elbow and tee equations: had the
        // connection type not been recognised, 8 residuals could all be zero and the test would
        // pass without them.
        EXPECT_EQ(residuals.size(), 11u);
        for (const auto& r : residuals) EXPECT_NEAR(r.value, 0.0, 1e-9) << set.Equations()[static_cast<std::size_t>(r.equation)].name;
    }
    // No connection type is named, so the elbow and tee lengths are set to 0 on both sides of the
    // factor, which satisfies their equations whether or not they are made.
    auto bare = Fittings({{"DIAM", "1"},
                          {"L", "42"},
                          {"XLENGTH", "42"},
                          {"XLIN", "97.098697"},
                          {"ELBOWNO", "0"},
                          {"STRTEENO", "0"},
                          {"BRCHTEENO", "0"},
                          {"GATVALNO", "0"},
                          {"BUTVALNO", "0"},
                          {"LDIAM", "0"},
                          {"XELBI", "0"},
                          {"XSTRTEEI", "0"},
                          {"XBRHTEEI", "0"},
                          {"XGATE", "0"},
                          {"XBUTT", "0"},
                          {"XOTHER", "0"},
                          {"XELBO", "0"},
                          {"XSTRTEEO", "0"},
                          {"XBRHTEEO", "0"}});
    const eqx::EquationSet set = bare->Equations();
    // The limit is wider than the 1e-9 above because "XLIN" is given to six decimals: 97.098697
    // against 2.4051 * 40.372 = 97.0986972 leaves a residual of about 2e-7.
    for (const auto& r : eqx::Residuals(set)) EXPECT_NEAR(r.value, 0.0, 1e-6) << set.Equations()[static_cast<std::size_t>(r.equation)].name;
}

}  // namespace pipefittings_test
