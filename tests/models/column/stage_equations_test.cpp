// The column stage's first equation blocks: the equation names, groups and incidence order of one
// configuration per variant (external condenser, each flow variant of the balances, holdups,
// internal energy, the Murphree flash feed), and residuals at hand-computed points.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "models/column/stage.h"
#include "support/built_model.h"

namespace stage_equations_test {

using Values = kt::Settings;
using Streams = std::vector<std::string>;
using kt::Cat;
using kt::Names;
using kt::Read;
using kt::With;

// The streams connected to the stage's multiports; the draw-name sets follow the draw multiports'
// connections.
struct Layout {
    // Ports default to no streams, so a test names just the ports it connects; designated
    // initializers must keep this declaration order, for example fon before fab before liq.
    Streams fon = {}, fab = {}, liq = {}, vap = {}, liq1 = {}, liq2 = {}, relief = {};
};

// Builds a two-component stage, connects its ports, then runs it with the given settings.
// Connections come before Run because the draw-name sets, and with them the stream-indexed
// variables, follow what is connected. Stream names in the layout must match those in the
// settings' keys: a layout with F1 goes with "FON(F1).F". The caller owns the result and must keep
// it alive while using references obtained from it.
std::unique_ptr<kt::Built> Stage(const Layout& l, const Values& values, std::map<std::string, Streams> more = {}) {
    auto b = std::make_unique<kt::Built>("STAGE", Names{"A", "B"});
    b->Connect("FON", l.fon).Connect("FAB", l.fab).Connect("LIQDRAW", l.liq).Connect("VAPDRAW", l.vap);
    b->Connect("LIQ1DRAW", l.liq1).Connect("LIQ2DRAW", l.liq2).Connect("RELIEF", l.relief);
    // The map iterates in order of port name, so OUT_LD is connected before OUT_VD however the
    // case writes them. The expected equation order, vapour distillate first, therefore does not
    // come from the order of connection.
    for (const auto& [port, streams] : more) b->Connect(port, streams);
    b->Run(values);
    return b;
}

// ---- the incidence runs, as the model's tables name them ----

// For each j of `over`, the entries `each(j)`.
template <class F>
Names ForEach(const Streams& over, F each) {
    // Entries are grouped by stream, not by kind: two feeds give flow and fraction of F1, then
    // flow and fraction of F2. An empty stream list gives no entries, which lets one expected
    // sequence serve layouts that leave ports unconnected.
    Names out;
    for (const auto& j : over) {
        // The result is held in a local so that begin and end below belong to the same vector;
        // calling each(j) twice would mix iterators of two temporaries.
        Names more = each(j);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

// Z("FON(F1)", "A") gives "FON(F1).Z(A)"; the port argument already carries its stream index, if
// it has one.
std::string Z(const std::string& port, const std::string& i) { return port + ".Z(" + i + ")"; }

// For feed F1 and component A this is FON(F1).F, FON(F1).Z(A): the two factors of one product,
// flow first.
Names Feeds(const Layout& l, const std::string& i) {
    return ForEach(l.fon, [&](const std::string& j) { return Names{"FON(" + j + ").F", Z("FON(" + j + ")", i)}; });
}
// Liquid from feeds above is read from arrays of the stage itself, not from port variables, so the
// names are built differently from Feeds. X_AB takes the component first and the stream second:
// X_AB(A,S1).
Names Above(const Layout& l, const std::string& i) {
    return ForEach(l.fab, [&](const std::string& j) { return Names{"FL_AB(" + j + ")", "X_AB(" + i + "," + j + ")"}; });
}
// The port order liquid, vapour, first liquid, second liquid is part of the expectation, because
// incidence lists are compared entry by entry. A draw port without streams adds nothing.
Names Draws(const Layout& l, const std::string& i) {
    auto of = [&](const std::string& mp, const Streams& over) {
        return ForEach(over, [&](const std::string& j) { return Names{mp + "(" + j + ").F", Z(mp + "(" + j + ")", i)}; });
    };
    return Cat({of("LIQDRAW", l.liq), of("VAPDRAW", l.vap), of("LIQ1DRAW", l.liq1), of("LIQ2DRAW", l.liq2)});
}
// An overflow pairs a rate array of the stage with the composition of the draw port it belongs to,
// as in FL_OVER(D1), LIQDRAW(D1).Z(A). The same fraction thus stands twice in a component balance,
// once from Draws and once from here, and both entries are expected.
Names Overflows(const Layout& l, const std::string& i) {
    auto of = [&](const std::string& rate, const std::string& mp, const Streams& over) {
        return ForEach(over, [&](const std::string& j) { return Names{rate + "(" + j + ")", Z(mp + "(" + j + ")", i)}; });
    };
    return Cat({of("FL_OVER", "LIQDRAW", l.liq), of("FV_OVER", "VAPDRAW", l.vap), of("FL1_OVER", "LIQ1DRAW", l.liq1),
                of("FL2_OVER", "LIQ2DRAW", l.liq2)});
}
// A relief stream counts with its own port composition in the component balances, whereas
// HoldupAndOutlets pairs its flow with the stage's HV in the energy balances.
Names Relief(const Layout& l, const std::string& i) {
    return ForEach(l.relief, [&](const std::string& j) { return Names{"RELIEF(" + j + ").F", Z("RELIEF(" + j + ")", i)}; });
}
// The entries in `after` follow each flow, which tells a product inside a sum from one outside it.
// With {"HL1"}, streams L1 and L2 give F, HL1, F, HL1; with the default, the flows stand alone and
// the caller adds the enthalpy once behind them.
Names Flows(const Streams& over, const std::string& mp, Names after = {}) {
    return ForEach(over, [&](const std::string& j) { return Cat({{mp + "(" + j + ").F"}, after}); });
}
// The counterpart of Flows for arrays of the stage, which have no ".F" member: Elements({"D1"},
// "FL_OVER") gives FL_OVER(D1).
Names Elements(const Streams& over, const std::string& array, Names after = {}) {
    return ForEach(over, [&](const std::string& j) { return Cat({{array + "(" + j + ")"}, after}); });
}
// Here each enthalpy multiplies a whole sum, so it appears once per sum and stays even when the
// sum is empty. A layout without draws still gives HL, HV, HL, HL. The first and second liquid
// share HL, and their draws share a single sum, as do their overflows.
Names LumpedDraws(const Layout& l) {
    return Cat({Elements(l.liq, "FL_OVER"),
                {"HL"},
                Elements(l.vap, "FV_OVER"),
                {"HV"},
                Flows(l.liq1, "LIQ1DRAW"),
                Flows(l.liq2, "LIQ2DRAW"),
                {"HL"},
                Elements(l.liq1, "FL1_OVER"),
                Elements(l.liq2, "FL2_OVER"),
                {"HL"}});
}
// The two liquids have enthalpies of their own, placed inside the sums, so HL1 and HL2 appear once
// per stream and vanish when the port has none. HL and HV stand outside their sums and remain: a
// layout without draws gives HL, HV.
Names SplitDraws(const Layout& l) {
    return Cat({Flows(l.liq1, "LIQ1DRAW", {"HL1"}),
                Flows(l.liq2, "LIQ2DRAW", {"HL2"}),
                Elements(l.liq, "FL_OVER"),
                {"HL"},
                Elements(l.vap, "FV_OVER"),
                {"HV"},
                Elements(l.liq1, "FL1_OVER", {"HL1"}),
                Elements(l.liq2, "FL2_OVER", {"HL2"})});
}
// The middle part of an energy balance, shared by the split and the lumped forms and placed
// directly after their draw terms. RELIEF and VAPDRAW flows each form a sum multiplied by HV, and
// LIQDRAW flows one multiplied by HL, so these enthalpies remain without any streams. Q and QENV
// come last, ahead of the through-flows that the cases add.
Names HoldupAndOutlets(const Layout& l) {
    return Cat({Flows(l.relief, "RELIEF"),
                {"HV", "$E", "TIMESCALER"},
                Flows(l.vap, "VAPDRAW"),
                {"HV"},
                Flows(l.liq, "LIQDRAW"),
                {"HL", "Q", "QENV"}});
}
// The energy form of Feeds: the flow of each feed with the feed's own enthalpy in place of a
// fraction.
Names FeedsH(const Layout& l) {
    return ForEach(l.fon, [&](const std::string& j) { return Names{"FON(" + j + ").F", "FON(" + j + ").H"}; });
}
// Expected in the split energy balances with feeds above, EQL_Eqn8 and EQL_Eqn13. The lumped
// EQL_Eqn12 is expected without these entries even though its layout connects S1.
Names AboveH(const Layout& l) {
    return ForEach(l.fab, [&](const std::string& j) { return Names{"FL_AB(" + j + ")", "HL_AB(" + j + ")"}; });
}

// One expected equation: its name, its group above the stage's base and its incidence in order.
struct Row {
    // Not unique within a case: a component equation repeats its name for A and B, so rows are
    // matched by position rather than looked up by name.
    std::string name;
    // Relative to the stage's m_groupBase, so the expected numbers do not depend on where the
    // group numbering starts for this block.
    int group;
    // One entry per occurrence, not per variable: RATEELEC(A) stands twice in the holdup link
    // because its equation uses it twice. Removing duplicates would hide a dropped term.
    Names incidence;
    bool host = false;  // a connection's equation: the host gives its incidence
};

// Must list the same components in the same order as Stage passes to the block, since the rows
// built from it are compared by position.
const Names kComponents = {"A", "B"};

// The component balances of a block, then its energy balance.
template <class Component>
std::vector<Row> PerComponent(Component each) {
    // All rows of A come before those of B. Where a balance has a holdup link, the order is
    // EQL_Eqn5 for A, EQL_Eqn6 for A, then the same pair for B, not both balances followed by both
    // links.
    std::vector<Row> out;
    for (const auto& i : kComponents)
        for (auto& r : each(i)) out.push_back(r);
    return out;
}

// Concatenates the parts as given, without sorting, so a case must list its blocks in emission
// order.
std::vector<Row> Join(std::initializer_list<std::vector<Row>> parts) {
    std::vector<Row> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Group 2 opens the balance variants. As their first row it also sets the lower end of the group
// range that the test collects, which leaves group 1 out of those cases.
const Row kTotalHoldup{"EQL_Eqn3", 2, {"M", "MC(A)", "MC(B)"}};
// Each component's holdup is split over the phases: MC(A) against MV times Y(A) plus ML times
// X(A). The rows are the same in forward and reverse flow and with true components, so the cases
// share them.
std::vector<Row> ComponentHoldups() {
    return PerComponent([](const std::string& i) {
        return std::vector<Row>{{"EQL_Eqn19", 4, {"MC(" + i + ")", "MV", "Y(" + i + ")", "ML", "X(" + i + ")"}}};
    });
}
// The internal energy without equipment heat capacity: the phase holdups with their enthalpies,
// and the P V term converted by UCF13. Turning on EQHEATCAP or TRUECOMPS leads to other equations,
// EQL_Eqn22 or EQL_Eqn23.
const Row kPlainEnergy{"EQL_Eqn20", 5, {"E", "UCF13", "P", "V", "MV", "HV", "ML", "HL"}};

// The path of an incidence entry below the stage ("$" before a time derivative's variable).
std::string Entry(const eqx::CountEvent& e, const std::string& prefix) {
    // An entry without a variable becomes "?", which equals no expected name, so it shows up as a
    // readable mismatch instead of a null dereference.
    if (e.var == nullptr) return "?";
    std::string path;
    // Derivatives are handled first because the expected names use the variable they are taken of:
    // the derivative of MC(A) reads "$MC(A)", with the block prefix removed before the "$" is put
    // in front.
    if (auto* d = dynamic_cast<EQL_Derivative*>(e.var)) {
        path = d->Of()->Path();
        // Searching backwards from position 0 can match only at the start, so this is a
        // starts-with test. A path outside the stage keeps its full name and cannot pass for one
        // of the stage's own variables.
        if (path.rfind(prefix, 0) == 0) path.erase(0, prefix.size());
        return "$" + path;
    }
    path = e.var->Path();
    if (path.rfind(prefix, 0) == 0) path.erase(0, prefix.size());
    return path;
}

TEST(StageEquations, NamesGroupsAndIncidenceOfEachVariant) {
    // Connects one stream to each of five ports so that every sum of the forward balance except
    // the LIQ1DRAW and LIQ2DRAW ones has a term; the layout `phases` below covers those two.
    const Layout forward{.fon = {"F1"}, .fab = {"S1"}, .liq = {"D1"}, .vap = {"V1"}, .relief = {"R1"}};
    const Layout phases{.fon = {"F1"}, .liq1 = {"L1"}, .liq2 = {"L2"}};
    // Under reverse flow a stream in fab selects EQL_Eqn9 to EQL_Eqn13, and its absence, as in
    // reverseOnly, selects EQL_Eqn14 to EQL_Eqn18.
    const Layout reverseAbove{.fon = {"F1"}, .fab = {"S1"}, .liq = {"D1"}, .liq1 = {"L1"}};
    const Layout reverseOnly{.fon = {"F1"}, .vap = {"V1"}, .liq2 = {"L2"}, .relief = {"R1"}};
    // With no streams the sums over streams disappear, leaving the through-flows and the
    // enthalpies that stand outside a sum.
    const Layout none{};
    const Layout twoFeeds{.fon = {"F1", "F2"}};
    const Layout oneFeed{.fon = {"F1"}};
    const Values reverse = {{"REVERSEFLOW", "true"}};
    // These two settings together replace the split energy balance by the lumped one, for example
    // EQL_Eqn8 by EQL_Eqn7. They act independently of TRUECOMPS: the hand-computed balances
    // further down use them without it.
    const Values lumped = {{"DECONE", "1"}, {"SCOPT", "reflux-AND-distillate"}};
    // EQHEATCAP is included here, which is why trueEnergy expects EQUIPMASS, EQUIPCP, T and UCF18
    // at its end.
    const Values trueComponents = {{"TRUECOMPS", "Yes"}, {"EQHEATCAP", "Yes"}};

    // The link between apparent and true holdup, the same in the three flow variants except for
    // its name. RATEELEC stands twice, once scaling MCP and once scaling TOL_MCP, as in MC(A) =
    // MCP(A) (1 + RATEELEC(A)) + TOL_MCP RATEELEC(A).
    auto trueLink = [](const std::string& name, const std::string& i) {
        return Row{name, 3, {"MC(" + i + ")", "MCP(" + i + ")", "RATEELEC(" + i + ")", "TOL_MCP", "RATEELEC(" + i + ")"}};
    };
    // With true components the energy is built from the sum of the true holdups and the
    // electrolyte flash's enthalpy, in place of MV, HV, ML and HL in the plain form.
    const Row trueEnergy{
        "EQL_Eqn23", 5, {"E", "MCP(A)", "MCP(B)", "PEFLASH2(1).H", "UCF13", "P", "V", "EQUIPMASS", "EQUIPCP", "T", "UCF18"}};

    struct Case {
        const char* label;
        Layout layout;
        Values values;
        // Connections to ports that Layout does not cover, keyed by port name; here the two
        // distillate outlets.
        std::map<std::string, Streams> more;
        // Must hold, in emission order, every equation from the first row's group to the last
        // row's: groups 2 to 5 for the flow variants, 6 alone for the Murphree feeds. Groups
        // outside that range are not examined, while an unlisted equation inside it fails the
        // case.
        std::vector<Row> rows;
    } cases[] = {
        {
            "external condenser, both distillates",
            none,
            {{"ISEXTERNAL", "true"}},
            {{"OUT_VD", {"VD"}}, {"OUT_LD", {"LD"}}},
            Join({{{"EQL_Eqn1", 1, {"FV_INP", "VAPIN.FEXT"}}, {"EQL_Eqn2", 1, {"RHOVIN", "VAPIN.V"}}}}),
        },
        {"forward flow",
         forward,
         {},
         {},
         Join({{kTotalHoldup},
               PerComponent([&](const std::string& i) {
                   // Accumulation first, then the through-flows, then the sums over streams and
                   // last the reaction rate. The vapour leaving is FV_OUT with the stage's Y, not
                   // the flow and composition of the VAPOUT port.
                   return std::vector<Row>{{"EQL_Eqn4", 3,
                                            Cat({{"$MC(" + i + ")", "TIMESCALER", "LIQIN.F", Z("LIQIN", i), "VAPIN.F", Z("VAPIN", i),
                                                  "LIQOUT.F", Z("LIQOUT", i), "FV_OUT", "Y(" + i + ")"},
                                                 Feeds(forward, i),
                                                 Above(forward, i),
                                                 Draws(forward, i),
                                                 Overflows(forward, i),
                                                 Relief(forward, i),
                                                 {"RATE(" + i + ")"}})}};
               }),
               {{"EQL_Eqn8", 3,
                 Cat({SplitDraws(forward),
                      HoldupAndOutlets(forward),
                      {"LIQIN.F", "LIQIN.H", "VAPIN.F", "VAPIN.H", "LIQOUT.F", "LIQOUT.H", "FV_OUT", "HV"},
                      FeedsH(forward),
                      AboveH(forward)})}},
               ComponentHoldups(),
               {kPlainEnergy}})},
        {"forward flow, true components, subcooled distillate",
         phases,
         With(lumped, trueComponents),
         {},
         Join({{kTotalHoldup},
               PerComponent([&](const std::string& i) {
                   // The true-component form accumulates MCP instead of MC and adds the product
                   // KTC, M, RATEELEC before the rate. Feeds above and relief are left out because
                   // this layout connects neither.
                   return std::vector<Row>{{"EQL_Eqn5", 3,
                                            Cat({{"$MCP(" + i + ")", "TIMESCALER", "LIQIN.F", Z("LIQIN", i), "VAPIN.F", Z("VAPIN", i),
                                                  "LIQOUT.F", Z("LIQOUT", i), "FV_OUT", "Y(" + i + ")"},
                                                 Feeds(phases, i),
                                                 Draws(phases, i),
                                                 Overflows(phases, i),
                                                 {"KTC", "M", "RATEELEC(" + i + ")", "RATE(" + i + ")"}})},
                                           trueLink("EQL_Eqn6", i)};
               }),
               {{"EQL_Eqn7", 3,
                 Cat({LumpedDraws(phases),
                      HoldupAndOutlets(phases),
                      {"LIQIN.F", "LIQIN.H", "VAPIN.F", "VAPIN.H", "LIQOUT.F", "LIQOUT.H", "FV_OUT", "HV"},
                      FeedsH(phases)})}},
               ComponentHoldups(),
               {trueEnergy}})},
        {"reverse flow with feeds above",
         reverseAbove,
         reverse,
         {},
         Join({{kTotalHoldup},
               PerComponent([&](const std::string& i) {
                   // VAPIN.F and FV_OUT each stand twice because a reversible flow is written as a
                   // max(0, F) part with the upstream composition and a min(0, F) part with the
                   // composition of the vapour coming back. Both parts count whatever the sign of
                   // the flow. The returning vapour carries VAPOUT.Z at the inlet as well as at
                   // the outlet.
                   return std::vector<Row>{
                       {"EQL_Eqn9", 3,
                        Cat({{"$MC(" + i + ")", "TIMESCALER", "LIQIN.F", Z("LIQIN", i), "LIQOUT.F", Z("LIQOUT", i), "VAPIN.F",
                              Z("VAPIN", i), "VAPIN.F", Z("VAPOUT", i), "FV_OUT", "Y(" + i + ")", "FV_OUT", Z("VAPOUT", i)},
                             Feeds(reverseAbove, i),
                             Above(reverseAbove, i),
                             Draws(reverseAbove, i),
                             Overflows(reverseAbove, i),
                             Relief(reverseAbove, i),
                             {"RATE(" + i + ")"}})}};
               }),
               {{"EQL_Eqn13", 3,
                 Cat({SplitDraws(reverseAbove),
                      HoldupAndOutlets(reverseAbove),
                      {"LIQIN.F", "LIQIN.H", "LIQOUT.F", "LIQOUT.H", "VAPIN.F", "VAPIN.H", "VAPIN.F", "VAPOUT.H", "FV_OUT", "HV", "FV_OUT",
                       "VAPOUT.H"},
                      FeedsH(reverseAbove),
                      AboveH(reverseAbove)})}},
               ComponentHoldups(),
               {kPlainEnergy}})},
        {"reverse flow with feeds above, true components, subcooled distillate",
         reverseAbove,
         With(reverse, With(lumped, trueComponents)),
         {},
         Join({{kTotalHoldup},
               PerComponent([&](const std::string& i) {
                   // The flow terms match those of EQL_Eqn9; what changes is the accumulation of
                   // MCP and the added KTC, M, RATEELEC product.
                   return std::vector<Row>{
                       {"EQL_Eqn10", 3,
                        Cat({{"$MCP(" + i + ")", "TIMESCALER", "LIQIN.F", Z("LIQIN", i), "LIQOUT.F", Z("LIQOUT", i), "VAPIN.F",
                              Z("VAPIN", i), "VAPIN.F", Z("VAPOUT", i), "FV_OUT", "Y(" + i + ")", "FV_OUT", Z("VAPOUT", i)},
                             Feeds(reverseAbove, i),
                             Above(reverseAbove, i),
                             Draws(reverseAbove, i),
                             Overflows(reverseAbove, i),
                             Relief(reverseAbove, i),
                             {"KTC", "M", "RATEELEC(" + i + ")", "RATE(" + i + ")"}})},
                       trueLink("EQL_Eqn11", i)};
               }),
               {{"EQL_Eqn12", 3,
                 Cat({LumpedDraws(reverseAbove),
                      HoldupAndOutlets(reverseAbove),
                      {"LIQIN.F", "LIQIN.H", "LIQOUT.F", "LIQOUT.H", "VAPIN.F", "VAPIN.H", "VAPIN.F", "VAPOUT.H", "FV_OUT", "HV", "FV_OUT",
                       "VAPOUT.H"},
                      FeedsH(reverseAbove)})}},
               ComponentHoldups(),
               {trueEnergy}})},
        {"reverse flow without feeds above",
         reverseOnly,
         reverse,
         {},
         Join({{kTotalHoldup},
               PerComponent([&](const std::string& i) {
                   // Without feeds above, the outlet terms use the port's own flow VAPOUT.F
                   // instead of FV_OUT, and vapour entering through the outlet carries VAPOUT.ZR.
                   // Vapour leaving backwards through the inlet still carries VAPOUT.Z, so both
                   // compositions appear.
                   return std::vector<Row>{
                       {"EQL_Eqn14", 3,
                        Cat({{"$MC(" + i + ")", "TIMESCALER", "LIQIN.F", Z("LIQIN", i), "LIQOUT.F", Z("LIQOUT", i), "VAPIN.F",
                              Z("VAPIN", i), "VAPIN.F", Z("VAPOUT", i), "VAPOUT.F", "Y(" + i + ")", "VAPOUT.F", "VAPOUT.ZR(" + i + ")"},
                             Feeds(reverseOnly, i),
                             Draws(reverseOnly, i),
                             Overflows(reverseOnly, i),
                             Relief(reverseOnly, i),
                             {"RATE(" + i + ")"}})}};
               }),
               {{"EQL_Eqn18", 3,
                 Cat({SplitDraws(reverseOnly),
                      HoldupAndOutlets(reverseOnly),
                      {"LIQIN.F", "LIQIN.H", "LIQOUT.F", "LIQOUT.H", "VAPIN.F", "VAPIN.H", "VAPIN.F", "VAPOUT.H", "VAPOUT.F", "HV",
                       "VAPOUT.F", "VAPOUT.HR"},
                      FeedsH(reverseOnly)})}},
               ComponentHoldups(),
               {kPlainEnergy}})},
        {"reverse flow without feeds above, true components, subcooled distillate",
         none,
         With(reverse, With(lumped, trueComponents)),
         {},
         Join({{kTotalHoldup},
               PerComponent([&](const std::string& i) {
                   // Written out without the stream helpers, since the layout is empty and they
                   // would add nothing.
                   return std::vector<Row>{{"EQL_Eqn15",
                                            3,
                                            {"$MCP(" + i + ")", "TIMESCALER", "LIQIN.F", Z("LIQIN", i), "LIQOUT.F", Z("LIQOUT", i),
                                             "VAPIN.F", Z("VAPIN", i), "VAPIN.F", Z("VAPOUT", i), "VAPOUT.F", "Y(" + i + ")", "VAPOUT.F",
                                             "VAPOUT.ZR(" + i + ")", "KTC", "M", "RATEELEC(" + i + ")", "RATE(" + i + ")"}},
                                           trueLink("EQL_Eqn16", i)};
               }),
               {{"EQL_Eqn17", 3,
                 Cat({LumpedDraws(none),
                      HoldupAndOutlets(none),
                      {"LIQIN.F", "LIQIN.H", "LIQOUT.F", "LIQOUT.H", "VAPIN.F", "VAPIN.H", "VAPIN.F", "VAPOUT.H", "VAPOUT.F", "HV",
                       "VAPOUT.F", "VAPOUT.HR"}})}},
               ComponentHoldups(),
               {trueEnergy}})},
        {"Murphree, last stage, two feeds",
         twoFeeds,
         {{"EFFTYPE", "Murphree"}, {"STAGENUMBER", "4"}, {"NSTAGE", "4"}, {"ONS", "{F1,F2}"}},
         {},
         PerComponent([](const std::string& i) {
             // Two equations per component because the weighted mean and the plain mean are both
             // emitted and the choice falls at run time. The first reads z times the sum of FV_ON
             // less the sum of FV_ON times Y_ON, hence FV_ON(F1) and FV_ON(F2) twice; the second
             // reads NONS times z less the sum of Y_ON.
             const std::string z = "PFLASH2(1).Z(" + i + ")";
             return std::vector<Row>{
                 {"EQL_Eqn26", 6, {z, "FV_ON(F1)", "FV_ON(F2)", "FV_ON(F1)", "Y_ON(" + i + ",F1)", "FV_ON(F2)", "Y_ON(" + i + ",F2)"}},
                 {"EQL_Eqn28", 6, {"NONS", z, "Y_ON(" + i + ",F1)", "Y_ON(" + i + ",F2)"}}};
         })},
        {"Murphree, last stage, one feed, true components",
         oneFeed,
         {{"EFFTYPE", "Murphree"}, {"STAGENUMBER", "4"}, {"NSTAGE", "4"}, {"ONS", "{F1}"}, {"TRUECOMPS", "Yes"}},
         {},
         PerComponent([](const std::string& i) {
             // With a single feed there is nothing to average, so one equation sets the flash feed
             // to Y_ON(i,F1) and no run-time choice is emitted. TRUECOMPS moves the equation to
             // the electrolyte flash.
             return std::vector<Row>{{"EQL_Eqn25", 6, {"PEFLASH2(1).Z(" + i + ")", "Y_ON(" + i + ",F1)"}}};
         })},
        {"Murphree, last stage, one feed, two liquids",
         oneFeed,
         {{"EFFTYPE", "MURPHREE"}, {"STAGENUMBER", "4"}, {"NSTAGE", "4"}, {"ONS", "{F1}"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}},
         {},
         PerComponent([](const std::string& i) {
             // EFFTYPE is spelled in capitals here, unlike in the other cases, and must select the
             // same block.
             return std::vector<Row>{{"EQL_Eqn30", 6, {"PFLASH3(1).Z(" + i + ")", "Y_ON(" + i + ",F1)"}}};
         })},
        {"Murphree, vapour inlet, free water",
         none,
         {{"EFFTYPE", "Murphree"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
         {},
         PerComponent([](const std::string& i) {
             // No ONS set and no stage numbers are given, so the flash feed is the vapour inlet's
             // composition rather than that of a feed.
             return std::vector<Row>{{"EQL_Eqn39", 6, {"PFLASH2W(1).Z(" + i + ")", Z("VAPIN", i)}}};
         })},
        {"Murphree, vapour inlet, true components",
         none,
         {{"EFFTYPE", "Murphree"}, {"TRUECOMPS", "Yes"}},
         {},
         PerComponent([](const std::string& i) {
             // The same choice of the vapour inlet as in the free-water case, with the electrolyte
             // flash as the target.
             return std::vector<Row>{{"EQL_Eqn37", 6, {"PEFLASH2(1).Z(" + i + ")", Z("VAPIN", i)}}};
         })},
        {"equipment heat capacity, apparent components",
         none,
         {{"EQHEATCAP", "Yes"}},
         {},
         {{"EQL_Eqn22", 5, {"E", "MV", "HV", "ML", "HL", "UCF13", "P", "V", "EQUIPMASS", "EQUIPCP", "T", "UCF18"}}}},
        {"Murphree, hydraulics vapour, true components",
         oneFeed,
         {{"EFFTYPE", "Murphree"}, {"ONS", "{F1}"}, {"TRUECOMPS", "Yes"}},
         {},
         PerComponent([](const std::string& i) {
             // ONS names a feed, but STAGENUMBER and NSTAGE are not set as in the last-stage
             // cases, so the composition comes from Y_HYT instead of Y_ON(i,F1).
             return std::vector<Row>{{"EQL_Eqn41", 6, {"PEFLASH2(1).Z(" + i + ")", "Y_HYT(" + i + ")"}}};
         })},
    };

    for (const auto& c : cases) {
        // A new stage for each case, so that neither settings nor connections carry over from the
        // one before.
        auto b = Stage(c.layout, c.values, c.more);
        auto& stage = b->As<EQL_STAGE>();
        eqx::EquationSet set = b->Equations();
        // A failed ASSERT returns from the whole test, so the cases after this one are then not
        // run; the label tells which one stopped it.
        ASSERT_TRUE(set.Problems().empty()) << c.label;
        // The counted equations in order, beside the emitted ones (both branches of a conditional).
        // A procedure call is counted once for all the equations it creates: each of them is paired
        // with that one counted step.
        std::vector<const eqx::CountedItem*> counted;
        {
            // Position in the counted list, which also holds items that are not equations; the
            // loops below step over those.
            size_t next = 0;
            // The call that produced the previous equation, or -1 after an ordinary equation, so
            // that the next procedure equation takes a fresh counted item.
            int lastCall = -1;
            const eqx::CountedItem* call = nullptr;
            for (const auto& e : set.Equations()) {
                // For a call that creates three equations, the first takes the next counted item
                // and the other two arrive here and reuse it, without moving `next`. This keeps
                // `counted` at one entry per emitted equation.
                if (e.IsProcedure() && e.call == lastCall) {
                    counted.push_back(call);
                    continue;
                }
                while (next < set.Counted().size() && set.Counted()[next].kind != eqx::CountedItem::Equation) ++next;
                // Running out here means more equations were emitted than counted. The assertion
                // has to come before the index below, which would otherwise read past the end.
                ASSERT_LT(next, set.Counted().size()) << c.label;
                counted.push_back(&set.Counted()[next++]);
                // Resetting to -1 for an ordinary equation ends the sharing, so a run of equations
                // shares an item only while they follow each other with the same call.
                lastCall = e.IsProcedure() ? e.call : -1;
                call = counted.back();
            }
            while (next < set.Counted().size() && set.Counted()[next].kind != eqx::CountedItem::Equation) ++next;
            // Once trailing non-equation items are skipped, nothing may be left over. Together
            // with the check inside the loop this shows that the two lists have equal length,
            // which the pairing by position relies on.
            ASSERT_EQ(next, set.Counted().size()) << c.label;
        }

        // The rows of the blocks under test: the group range of the case's first and last row.
        const int first = c.rows.front().group;
        const int last = c.rows.back().group;
        std::vector<Row> seen;
        // The index is needed because counted[k] belongs to Equations()[k]; iterating over the
        // equations alone would lose the incidence.
        for (size_t k = 0; k < set.Equations().size(); ++k) {
            const auto& e = set.Equations()[k];
            const int group = e.group - stage.m_groupBase;
            // The filter goes by group, not by name, so an equation that should not exist in the
            // tested range is still collected and makes the size comparison fail.
            if (group < first || group > last) continue;
            Row r{e.name, group, {}};
            // A counted item can hold events of other kinds; those marked NonZero make up the
            // incidence, in the order they were counted and with repeats kept.
            for (const auto& nz : counted[k]->nonZeros)
                if (nz.kind == eqx::CountEvent::NonZero) r.incidence.push_back(Entry(nz, b->prefix));
            seen.push_back(r);
        }
        // The connections' equations follow the condenser links in group 1, "distv0" before "distl0".
        std::vector<Row> expected = c.rows;
        // The choice hangs on the label's text: if the case is renamed without these words, the
        // connection rows are not added and the size comparison fails.
        if (std::string(c.label).find("external condenser") != std::string::npos) {
            int distv = 0, distl = 0;
            for (const auto& r : seen) {
                // The comparison adds 1 for a matching name and 0 otherwise.
                distv += r.name == "distv0";
                distl += r.name == "distl0";
            }
            // The count below is taken from what was seen, so zero connection equations would pass
            // unnoticed without these two checks.
            EXPECT_GT(distv, 0) << c.label;
            EXPECT_GT(distl, 0) << c.label;
            // The number of equations per connection is the host's affair; the test fixes their
            // group and order. Two vapour and one liquid equation would have to read distv0,
            // distv0, distl0 after EQL_Eqn1 and EQL_Eqn2.
            for (int n = 0; n < distv; ++n) expected.push_back({"distv0", 1, {}, true});
            for (int n = 0; n < distl; ++n) expected.push_back({"distl0", 1, {}, true});
        }
        // An ASSERT rather than an EXPECT, because the loop below indexes both lists with one
        // counter.
        ASSERT_EQ(seen.size(), expected.size()) << c.label;
        for (size_t k = 0; k < seen.size(); ++k) {
            EXPECT_EQ(seen[k].name, expected[k].name) << c.label << " #" << k;
            EXPECT_EQ(seen[k].group, expected[k].group) << c.label << " #" << k << " " << seen[k].name;
            if (!expected[k].host) {
                EXPECT_EQ(seen[k].incidence, expected[k].incidence) << c.label << " #" << k << " " << seen[k].name;
            }
        }
    }
}

// ---- residuals ----

struct ResidualCase {
    const char* label;
    Layout layout;
    Values values;
    // Component equations share one name for A and B. The points set the data of A, and the
    // expected values are those of A.
    std::string equation;
    // Accumulation less net inflow for the balances, so a positive value means more is
    // accumulating than the streams supply.
    double expected;
};

// A stage with flows per hour and a model time unit of 60 s: the accumulations carry 3600 / 60.
const Values kForwardPoint = {{"GLOBALTIMESCALER", "60"},
                              {"$MC(A)", "0.02"},
                              {"$E", "0.1"},
                              {"LIQIN.F", "10"},
                              {"LIQIN.Z(A)", "0.4"},
                              {"LIQIN.H", "1.5"},
                              {"VAPIN.F", "8"},
                              {"VAPIN.Z(A)", "0.7"},
                              {"VAPIN.H", "4.5"},
                              {"LIQOUT.F", "9"},
                              {"LIQOUT.Z(A)", "0.3"},
                              {"LIQOUT.H", "2.2"},
                              {"FV_OUT", "7"},
                              {"Y(A)", "0.8"},
                              {"HV", "5"},
                              {"HL", "2"},
                              {"FON(F1).F", "2"},
                              {"FON(F1).Z(A)", "0.5"},
                              {"FON(F1).H", "3"},
                              {"FL_AB(S1)", "1.5"},
                              {"X_AB(A,S1)", "0.2"},
                              {"HL_AB(S1)", "1.8"},
                              {"LIQDRAW(D1).F", "0.5"},
                              {"LIQDRAW(D1).Z(A)", "0.3"},
                              {"FL_OVER(D1)", "0.25"},
                              {"RATE(A)", "-0.1"},
                              {"Q", "3"},
                              {"QENV", "-0.5"}};

// Reverse flow at an hour as the model time unit: vapour flows back out through the inlet and in
// through the outlet.
const Values kReversePoint = {{"REVERSEFLOW", "true"},
                              {"GLOBALTIMESCALER", "3600"},
                              {"$MC(A)", "0.5"},
                              {"$E", "0.1"},
                              {"LIQIN.F", "10"},
                              {"LIQIN.Z(A)", "0.4"},
                              {"LIQIN.H", "1.5"},
                              {"LIQOUT.F", "9"},
                              {"LIQOUT.Z(A)", "0.3"},
                              {"LIQOUT.H", "2.2"},
                              {"VAPIN.F", "-2"},
                              {"VAPIN.Z(A)", "0.7"},
                              {"VAPIN.H", "4.5"},
                              {"VAPOUT.Z(A)", "0.6"},
                              {"VAPOUT.H", "4"},
                              {"VAPOUT.F", "-3"},
                              {"VAPOUT.ZR(A)", "0.9"},
                              {"VAPOUT.HR", "6"},
                              {"FV_OUT", "-3"},
                              {"Y(A)", "0.8"},
                              {"HV", "5"},
                              {"FON(F1).F", "2"},
                              {"FON(F1).Z(A)", "0.5"},
                              {"FON(F1).H", "3"},
                              {"RATE(A)", "0"},
                              {"Q", "3"},
                              {"QENV", "-0.5"}};

// The liquid of a feed above.
const Values kAbovePoint = {{"FL_AB(S1)", "1.5"}, {"X_AB(A,S1)", "0.2"}, {"HL_AB(S1)", "1.8"}};

// The Murphree flash feed of the last stage with two feeds, at an efficiency below 1.
const Values kMurphreePoint = {{"EFFTYPE", "Murphree"},    {"EFFO", "0.7"},       {"STAGENUMBER", "4"}, {"NSTAGE", "4"}, {"ONS", "{F1,F2}"},
                               {"PFLASH2(1).Z(A)", "0.4"}, {"Y_ON(A,F1)", "0.6"}, {"Y_ON(A,F2)", "0.3"}};

// Evaluates single equations at points that do not solve them: the nonzero residual shows whether
// each term has the right sign and factor. The hand calculation above each case follows the
// equation's terms.
TEST(StageEquations, ResidualsAtHandComputedPoints) {
    // The stream names must be the ones used in the keys of kForwardPoint: F1, S1 and D1.
    const Layout forward{.fon = {"F1"}, .fab = {"S1"}, .liq = {"D1"}};
    const Layout feedsOnly{.fon = {"F1"}};
    // Adding S1 to the feeds-only layout is what moves the reverse cases from EQL_Eqn14 and
    // EQL_Eqn18 to EQL_Eqn9 and EQL_Eqn13; the point then needs the values of kAbovePoint too.
    const Layout withAbove{.fon = {"F1"}, .fab = {"S1"}};
    const Layout withAboveAndRelief{.fon = {"F1"}, .fab = {"S1"}, .relief = {"R1"}};
    const Layout twoFeeds{.fon = {"F1", "F2"}};
    // The time factor is 3600 over GLOBALTIMESCALER. The forward point uses 60, so $MC(A) = 0.02
    // enters as 1.2 and $E = 0.1 as 6; the reverse point uses 3600, so its derivatives enter
    // unchanged.
    const ResidualCase cases[] = {
        // 0.02 * 60 - (10*0.4 + 8*0.7 - 9*0.3 - 7*0.8 + 2*0.5 + 1.5*0.2 - 0.5*0.3 - 0.25*0.3 - 0.1) = 1.2 - 2.275
        {"forward component balance", forward, kForwardPoint, "EQL_Eqn4", -1.075},
        // draws 0.25*2 + 0.1*60 + 0.5*2, less (3 - 0.5 + (15 + 36) - 19.8 - 35 + 6 + 1.5*1.8) = 7.5 - 7.4
        {"forward energy balance", forward, kForwardPoint, "EQL_Eqn8", 0.1},
        // The same stage on true components: 0.02 * 60 less the same streams, KTC M RATEELEC(A) = 0.
        {"forward true-component balance", forward, With(kForwardPoint, {{"TRUECOMPS", "Yes"}, {"$MCP(A)", "0.02"}, {"RATEELEC(A)", "0"}}),
         "EQL_Eqn5", -1.075},
        // MC(A) = MCP(A) (1 + 0.1) + TOL_MCP * 0.1 with MCP 2, TOL_MCP 0.5: 3 - (2.2 + 0.05)
        {"true-component holdup link", forward,
         With(kForwardPoint, {{"TRUECOMPS", "Yes"}, {"MC(A)", "3"}, {"MCP(A)", "2"}, {"RATEELEC(A)", "0.1"}, {"TOL_MCP", "0.5"}}),
         "EQL_Eqn6", 0.75},
        // 0.5 - (4 - 2.7 + max(0,-2) 0.7 + min(0,-2) 0.6 - max(0,-3) 0.8 - min(0,-3) 0.9 + 1) = 0.5 - 3.8
        {"reverse component balance without feeds above", feedsOnly, kReversePoint, "EQL_Eqn14", -3.3},
        // 0.1 - (3 - 0.5 + 15 - 19.8 + 0 - 8 - 0 + 18 + 6)
        {"reverse energy balance without feeds above", feedsOnly, kReversePoint, "EQL_Eqn18", -13.6},
        // With feeds above the stage's own flow turns: - min(0, FV_OUT) VAPOUT.Z(A) = +1.8, and 1.5*0.2:
        // 0.5 - (4 - 2.7 - 1.2 + 1.8 + 1 + 0.3)
        {"reverse component balance with feeds above", withAbove, With(kReversePoint, kAbovePoint), "EQL_Eqn9", -2.7},
        // A relief stream takes its own flow of its own composition, 0.5 * 0.4: -2.7 + 0.2
        {"reverse component balance with feeds above and a relief", withAboveAndRelief,
         With(With(kReversePoint, kAbovePoint), {{"RELIEF(R1).F", "0.5"}, {"RELIEF(R1).Z(A)", "0.4"}}), "EQL_Eqn9", -2.5},
        // 0.1 - (3 - 0.5 + 15 - 19.8 - 8 + 3*4 + 6 + 1.5*1.8)
        {"reverse energy balance with feeds above", withAbove, With(kReversePoint, kAbovePoint), "EQL_Eqn13", -10.3},
        // Vapour in the feeds: 0.4 (2 + 1) - (2*0.6 + 1*0.3)
        {"Murphree feed, weighted mean", twoFeeds, With(kMurphreePoint, {{"FV_ON(F1)", "2"}, {"FV_ON(F2)", "1"}}), "EQL_Eqn26", -0.3},
        // No vapour in the feeds: 2 * 0.4 - (0.6 + 0.3)
        {"Murphree feed, plain mean", twoFeeds, With(kMurphreePoint, {{"FV_ON(F1)", "0"}, {"FV_ON(F2)", "0"}}), "EQL_Eqn28", -0.1},
    };
    for (const auto& c : cases) {
        auto b = Stage(c.layout, c.values);
        // An EXPECT lets the remaining cases run after a failure. The tolerance leaves room for
        // rounding alone, as the expected values are exact decimals.
        EXPECT_NEAR(b->ResidualOf(c.equation), c.expected, 1e-12) << c.label;
    }
}

TEST(StageEquations, TheMurphreeFeedFollowsTheRunTimeChoice) {
    // Both branches of the choice stand in the equations; the one in force follows the feeds' vapour.
    auto b = Stage({.fon = {"F1", "F2"}}, With(kMurphreePoint, {{"FV_ON(F1)", "0"}, {"FV_ON(F2)", "0"}}));
    eqx::EquationSet set = b->Equations();
    // Two of each: one per component, with both branches present in the same set.
    EXPECT_EQ(set.FindAll("EQL_Eqn26").size(), 2u);
    EXPECT_EQ(set.FindAll("EQL_Eqn28").size(), 2u);
    // The feeds carry no vapour here, so the plain mean is in force, and asking for the residual
    // of the weighted mean throws instead of returning a number. A residual that can be read
    // therefore also shows which branch is active.
    EXPECT_THROW(b->ResidualOf("EQL_Eqn26"), EQL_HostError);
}

// The equations of groups 1 to 6 by name, in emission order.
Names FirstBlocks(kt::Built& b) {
    Names out;
    eqx::EquationSet set = b.Equations();
    // Group numbers are made relative to the stage, as in the incidence test, so that 6 means the
    // Murphree feed block.
    const int base = b.As<EQL_STAGE>().m_groupBase;
    for (const auto& e : set.Equations())
        if (e.group - base <= 6) out.push_back(e.name);
    // Names repeat once per component, which lets a comparison of the whole list check order and
    // number as well as presence.
    return out;
}

TEST(StageEquations, EdgesOfTheFirstBlocks) {
    struct Case {
        const char* label;
        Values values;
        std::map<std::string, Streams> more;
        // The complete list of names, so it also fixes what must be absent: the case with another
        // efficiency ends at EQL_Eqn20, with no flash feed behind it.
        Names expected;
    } cases[] = {
        // An external condenser without distillates connected: its links only.
        {"external condenser, nothing connected",
         {{"ISEXTERNAL", "true"}},
         {},
         {"EQL_Eqn1", "EQL_Eqn2", "EQL_Eqn3", "EQL_Eqn4", "EQL_Eqn4", "EQL_Eqn8", "EQL_Eqn19", "EQL_Eqn19", "EQL_Eqn20"}},
        // Distillate ports connected to a stage that feeds no external condenser: no connection.
        {"distillates without an external condenser",
         {},
         {{"OUT_VD", {"VD"}}, {"OUT_LD", {"LD"}}},
         {"EQL_Eqn3", "EQL_Eqn4", "EQL_Eqn4", "EQL_Eqn8", "EQL_Eqn19", "EQL_Eqn19", "EQL_Eqn20"}},
        // An efficiency other than Murphree: no flash feed.
        {"efficiency other than Murphree",
         {{"EFFTYPE", "Vaporization"}},
         {},
         {"EQL_Eqn3", "EQL_Eqn4", "EQL_Eqn4", "EQL_Eqn8", "EQL_Eqn19", "EQL_Eqn19", "EQL_Eqn20"}},
        // True components on two liquids: the stage has no electrolyte flash, whose enthalpy the
        // internal energy of true components needs, so that statement does not exist.
        {"true components on two liquids",
         {{"TRUECOMPS", "Yes"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}},
         {},
         {"EQL_Eqn3", "EQL_Eqn5", "EQL_Eqn6", "EQL_Eqn5", "EQL_Eqn6", "EQL_Eqn8", "EQL_Eqn19", "EQL_Eqn19"}},
    };
    for (const auto& c : cases) {
        // The layout stays empty, so a difference between the lists comes from the settings or
        // from the extra ports.
        auto b = Stage({}, c.values, c.more);
        EXPECT_EQ(FirstBlocks(*b), c.expected) << c.label;
    }
}

// The balances with a stream on every multiport and an overflow on every draw, each term of its own
// size: the forward variants, and both reverse variants with the vapour turning at the inlet (R1)
// or at the outlet (R2). Of component A, per hour at a minute as the model time unit.
TEST(StageEquations, BalancesWithEveryStreamAtHandComputedPoints) {
    // One stream on each port, with flows and compositions chosen so that a term with a wrong
    // partner shifts the result: D1 holds 0.25 of A, V1 0.85, L1 0.45 and L2 0.05.
    const Layout every{.fon = {"F1"}, .fab = {"S1"}, .liq = {"D1"}, .vap = {"V1"}, .liq1 = {"L1"}, .liq2 = {"L2"}, .relief = {"R1"}};
    // The same stage without S1. Under reverse flow this alone selects the equations in which the
    // outlet port turns.
    const Layout noneAbove{.fon = {"F1"}, .liq = {"D1"}, .vap = {"V1"}, .liq1 = {"L1"}, .liq2 = {"L2"}, .relief = {"R1"}};
    // The draws take 0.6*0.25 + 0.4*0.85 + 0.3*0.45 + 0.2*0.05 = 0.635 of A, their overflows
    // 0.1*0.25 + 0.05*0.85 + 0.15*0.45 + 0.25*0.05 = 0.1475 and the relief 0.5*0.6 = 0.3; of energy the
    // split form 0.3*2.2 + 0.2*1.1 + 0.1*2 + 0.05*5 + 0.15*2.2 + 0.25*1.1 + 0.5*5 + 0.1*60 + 0.4*5 + 0.6*2
    // = 13.635, the lumped form 0.1*2 + 0.05*5 + (0.3 + 0.2) 2 + (0.15 + 0.25) 2 + 0.5*5 + 6 + 0.4*5 + 0.6*2
    // = 13.95.
    const Values point = {{"TIMESCALER", "60"},
                          {"$MC(A)", "0.02"},
                          {"$MCP(A)", "0.03"},
                          {"$E", "0.1"},
                          {"LIQIN.F", "10"},
                          {"LIQIN.Z(A)", "0.4"},
                          {"LIQIN.H", "1.5"},
                          {"VAPIN.F", "8"},
                          {"VAPIN.Z(A)", "0.7"},
                          {"VAPIN.H", "4.5"},
                          {"LIQOUT.F", "5"},
                          {"LIQOUT.Z(A)", "0.35"},
                          {"LIQOUT.H", "1.9"},
                          {"FV_OUT", "7"},
                          {"Y(A)", "0.9"},
                          {"HV", "5"},
                          {"HL", "2"},
                          {"HL1", "2.2"},
                          {"HL2", "1.1"},
                          {"FON(F1).F", "2"},
                          {"FON(F1).Z(A)", "0.5"},
                          {"FON(F1).H", "3"},
                          {"LIQDRAW(D1).F", "0.6"},
                          {"LIQDRAW(D1).Z(A)", "0.25"},
                          {"VAPDRAW(V1).F", "0.4"},
                          {"VAPDRAW(V1).Z(A)", "0.85"},
                          {"LIQ1DRAW(L1).F", "0.3"},
                          {"LIQ1DRAW(L1).Z(A)", "0.45"},
                          {"LIQ2DRAW(L2).F", "0.2"},
                          {"LIQ2DRAW(L2).Z(A)", "0.05"},
                          {"FL_OVER(D1)", "0.1"},
                          {"FV_OVER(V1)", "0.05"},
                          {"FL1_OVER(L1)", "0.15"},
                          {"FL2_OVER(L2)", "0.25"},
                          {"RELIEF(R1).F", "0.5"},
                          {"RELIEF(R1).Z(A)", "0.6"},
                          {"RATE(A)", "0.07"},
                          {"M", "20"},
                          {"RATEELEC(A)", "0.01"},
                          {"Q", "3"},
                          {"QENV", "-0.5"},
                          {"VAPOUT.Z(A)", "0.65"},
                          {"VAPOUT.H", "4.2"},
                          {"VAPOUT.ZR(A)", "0.75"},
                          {"VAPOUT.HR", "5.5"}};
    const Values above = {{"FL_AB(S1)", "1.5"}, {"X_AB(A,S1)", "0.2"}, {"HL_AB(S1)", "1.8"}};  // a stage with S1 only
    // Switches the balances to MCP. The point gives $MCP(A) = 0.03 against $MC(A) = 0.02, so the
    // accumulation is 1.8 instead of 1.2 and shows which holdup was used.
    const Values trueComponents = {{"TRUECOMPS", "Yes"}};
    const Values lumped = {{"DECONE", "1"}, {"SCOPT", "reflux-AND-distillate"}};
    // Laid over a point that already sets RATEELEC(A) to 0.01, these values must win: with 0.1 the
    // link gives 3 - 2.25 = 0.75, with 0.01 it would give 0.975.
    const Values link = {{"MC(A)", "3"}, {"MCP(A)", "2"}, {"RATEELEC(A)", "0.1"}, {"TOL_MCP", "0.5"}};
    // The inlet turns while the outlet still flows forward. FV_OUT stays at 7 and VAPOUT.F is 6,
    // so the result shows which one an equation reads: 7*0.9 = 6.3 leaves in EQL_Eqn9, 6*0.9 = 5.4
    // in EQL_Eqn14.
    const Values r1 = With(point, {{"REVERSEFLOW", "true"}, {"VAPIN.F", "-2"}, {"VAPOUT.F", "6"}});
    // The outlet turns while the inlet keeps its 8. Both outlet flows are -3, and the variants
    // differ in the returning composition: 3*0.65 plus 0.3 from above in EQL_Eqn9, 3*0.75 in
    // EQL_Eqn14. Both sums are 2.25, which is why the two cases share the net inflow 10.0175.
    const Values r2 = With(point, {{"REVERSEFLOW", "true"}, {"FV_OUT", "-3"}, {"VAPOUT.F", "-3"}});
    // The expected value is a function so that it can read KTC from the built stage; the lambdas
    // capture nothing, which is what allows them to convert to a plain function pointer.
    struct Case {
        const char* label;
        Layout layout;
        Values values;
        const char* equation;
        double (*expected)(kt::Built&);  // KTC is the flowsheet's
    } cases[] = {
        // Streams (10*0.4 + 8*0.7 - 5*0.35 - 7*0.9) + 2*0.5 + 1.5*0.2 - 0.635 - 0.1475 - 0.3 = 1.7675.
        {"forward component balance", every, point, "EQL_Eqn4", [](kt::Built&) { return 1.2 - (1.7675 + 0.07); }},
        {"forward true-component balance", every, With(point, trueComponents), "EQL_Eqn5",
         [](kt::Built& b) { return 1.8 - (1.7675 + Read(b, "KTC") * 20 * 0.01 + 0.07); }},
        // Net inflow 3 - 0.5 + (15 + 36) - 9.5 - 35 + 6 = 15, and 1.5*1.8 from above in the split form.
        {"forward energy balance, split", every, point, "EQL_Eqn8", [](kt::Built&) { return 13.635 - (15 + 2.7); }},
        {"forward energy balance, lumped", every, With(point, lumped), "EQL_Eqn7", [](kt::Built&) { return 13.95 - 15; }},
        // R1: 4 - 1.75 + min(0, -2) 0.65 - 7*0.9 + 1 + 0.3 - 1.0825; R2: 4 - 1.75 + 5.6 - min(0, -3) 0.65 + 1.3 - 1.0825.
        {"reverse component balance, feeds above, R1", every, r1, "EQL_Eqn9", [](kt::Built&) { return 1.2 - (-5.1325 + 0.07); }},
        {"reverse component balance, feeds above, R2", every, r2, "EQL_Eqn9", [](kt::Built&) { return 1.2 - (10.0175 + 0.07); }},
        {"reverse true-component balance, feeds above, R1", every, With(r1, trueComponents), "EQL_Eqn10",
         [](kt::Built& b) { return 1.8 - (-5.1325 + Read(b, "KTC") * 0.2 + 0.07); }},
        {"reverse true-component balance, feeds above, R2", every, With(r2, trueComponents), "EQL_Eqn10",
         [](kt::Built& b) { return 1.8 - (10.0175 + Read(b, "KTC") * 0.2 + 0.07); }},
        // Net R1: 2.5 + 15 - 9.5 + min(0, -2) 4.2 - 7*5 + 6 = -29.4; R2: 2.5 + 15 - 9.5 + 36 - min(0, -3) 4.2 + 6 = 62.6.
        {"reverse energy balance, feeds above, split, R1", every, r1, "EQL_Eqn13", [](kt::Built&) { return 13.635 - (-29.4 + 2.7); }},
        {"reverse energy balance, feeds above, split, R2", every, r2, "EQL_Eqn13", [](kt::Built&) { return 13.635 - (62.6 + 2.7); }},
        {"reverse energy balance, feeds above, lumped, R1", every, With(r1, lumped), "EQL_Eqn12", [](kt::Built&) { return 13.95 + 29.4; }},
        {"reverse energy balance, feeds above, lumped, R2", every, With(r2, lumped), "EQL_Eqn12", [](kt::Built&) { return 13.95 - 62.6; }},
        // Without feeds above the outlet port turns. R1: 4 - 1.75 - 1.3 - 6*0.9 + 1 - 1.0825; R2: 4 - 1.75 + 5.6 - min(0, -3) 0.75 + 1 - 1.0825.
        {"reverse component balance, R1", noneAbove, r1, "EQL_Eqn14", [](kt::Built&) { return 1.2 - (-4.5325 + 0.07); }},
        {"reverse component balance, R2", noneAbove, r2, "EQL_Eqn14", [](kt::Built&) { return 1.2 - (10.0175 + 0.07); }},
        {"reverse true-component balance, R1", noneAbove, With(r1, trueComponents), "EQL_Eqn15",
         [](kt::Built& b) { return 1.8 - (-4.5325 + Read(b, "KTC") * 0.2 + 0.07); }},
        {"reverse true-component balance, R2", noneAbove, With(r2, trueComponents), "EQL_Eqn15",
         [](kt::Built& b) { return 1.8 - (10.0175 + Read(b, "KTC") * 0.2 + 0.07); }},
        // Net R1: -0.4 - 6*5 + 6 = -24.4; R2: 44 - min(0, -3) 5.5 + 6 = 66.5.
        {"reverse energy balance, split, R1", noneAbove, r1, "EQL_Eqn18", [](kt::Built&) { return 13.635 + 24.4; }},
        {"reverse energy balance, split, R2", noneAbove, r2, "EQL_Eqn18", [](kt::Built&) { return 13.635 - 66.5; }},
        {"reverse energy balance, lumped, R1", noneAbove, With(r1, lumped), "EQL_Eqn17", [](kt::Built&) { return 13.95 + 24.4; }},
        {"reverse energy balance, lumped, R2", noneAbove, With(r2, lumped), "EQL_Eqn17", [](kt::Built&) { return 13.95 - 66.5; }},
        // MC(A) = MCP(A) (1 + 0.1) + TOL_MCP * 0.1 under reverse flow: 3 - (2.2 + 0.05)
        {"reverse true-component holdup link, feeds above", every, With(With(r1, trueComponents), link), "EQL_Eqn11",
         [](kt::Built&) { return 0.75; }},
        {"reverse true-component holdup link", noneAbove, With(With(r1, trueComponents), link), "EQL_Eqn16",
         [](kt::Built&) { return 0.75; }},
    };
    for (const auto& c : cases) {
        // The values for S1 are added only where the layout connects S1; the other layout has no
        // such stream to give them to.
        auto b = Stage(c.layout, c.layout.fab.empty() ? c.values : With(c.values, above));
        // The expected function runs after the build, because the true-component cases take KTC
        // from this same stage.
        EXPECT_NEAR(b->ResidualOf(c.equation), c.expected(*b), 1e-9) << c.label;
    }
}

// The Murphree flash feed of a last stage with two feeds, for each flash: the vapour-weighted mean
// above "EPS" of vapour in the feeds, the plain mean at or below it. Y_ON(A) is 0.6 and 0.3, the
// flash is handed 0.4 of A, EPS is 0.01 and NONS 2.
TEST(StageEquations, TheMurphreeFeedOfEachFlash) {
    // F1 and F2 must match the names in ONS below, which index FV_ON and Y_ON.
    const Layout twoFeeds{.fon = {"F1", "F2"}};
    const Values base = {{"EFFTYPE", "Murphree"}, {"STAGENUMBER", "4"},  {"NSTAGE", "4"}, {"ONS", "{F1,F2}"},
                         {"Y_ON(A,F1)", "0.6"},   {"Y_ON(A,F2)", "0.3"}, {"EPS", "0.01"}, {"NONS", "2"}};
    // One row per flash type: the settings that select it, the variable holding its feed fraction
    // of A, and the names of its three equations. The arithmetic is the same for all four, so the
    // points below apply to each.
    const struct {
        const char* label;
        Values values;
        const char* z;
        const char* weighted;
        const char* mean;
        // Used when the stage has a single feed, where neither mean exists.
        const char* oneFeed;
    } flashes[] = {
        {"two-phase", {}, "PFLASH2(1).Z(A)", "EQL_Eqn26", "EQL_Eqn28", "EQL_Eqn24"},
        {"electrolyte", {{"TRUECOMPS", "Yes"}}, "PEFLASH2(1).Z(A)", "EQL_Eqn27", "EQL_Eqn29", "EQL_Eqn25"},
        {"three-phase", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, "PFLASH3(1).Z(A)", "EQL_Eqn31", "EQL_Eqn32", "EQL_Eqn30"},
        {"free-water", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, "PFLASH2W(1).Z(A)", "EQL_Eqn34", "EQL_Eqn35", "EQL_Eqn33"},
    };
    const struct {
        const char* label;
        const char* f1;
        const char* f2;
        // Which branch must be in force at this point. It picks the equation to evaluate, so a
        // wrong choice by the stage surfaces even before the numbers are compared.
        bool weighted;
        double residual;
    } points[] = {
        // 0.4 (2 + 1.5) - (2*0.6 + 1.5*0.3)
        {"vapour in both feeds", "2", "1.5", true, 1.4 - 1.65},
        // 0.4 * 0.1 - (0.06*0.6 + 0.04*0.3): less vapour than Y_ON(A,F2), more than EPS
        {"a little vapour", "0.06", "0.04", true, 0.04 - 0.048},
        // 2 * 0.4 - (0.6 + 0.3)
        {"no vapour", "0", "0", false, -0.1},
        {"vapour of EPS", "0.01", "0", false, -0.1},
    };
    // Runs the four flashes against the four points. The last point puts the total vapour at 0.01
    // + 0, exactly EPS, and expects the plain mean, so the comparison must be strictly greater.
    for (const auto& f : flashes) {
        for (const auto& p : points) {
            auto b = Stage(twoFeeds, With(With(base, f.values), {{f.z, "0.4"}, {"FV_ON(F1)", p.f1}, {"FV_ON(F2)", p.f2}}));
            // The equation asked for has to be the active one; reading a branch that is not in
            // force throws, as the test of the run-time choice shows.
            EXPECT_NEAR(b->ResidualOf(p.weighted ? f.weighted : f.mean), p.residual, 1e-12) << f.label << ", " << p.label;
        }
        // One feed on the stage: its vapour's composition, 0.4 - 0.6.
        auto b = Stage({.fon = {"F1"}}, With(With(base, f.values), {{"ONS", "{F1}"}, {"NONS", "1"}, {f.z, "0.4"}, {"HL", "2"}}));
        // ONS and NONS replace the two-feed values of the base settings. The equation is then the
        // flash feed less Y_ON(A,F1), whatever the vapour flow, so no FV_ON is set.
        EXPECT_NEAR(b->ResidualOf(f.oneFeed), -0.2, 1e-12) << f.label << ", one feed";
    }
}

// A top stage fed by an external condenser: the vapour inlet's molar volume and the total holdup, of
// two components and of three.
TEST(StageEquations, TheExternalCondenserAndTheTotalHoldup) {
    // M is deliberately unequal to the sum of the component holdups, so the total holdup equation
    // leaves a residual that counts each of them.
    const Values external = {{"ISEXTERNAL", "true"}, {"RHOVIN", "0.05"}, {"VAPIN.V", "12"}, {"M", "10"}, {"MC(A)", "3"}, {"MC(B)", "4"}};
    auto b = Stage({}, external);
    // The link is written as density times molar volume less 1: 0.05 * 12 - 1 = -0.4. It would be
    // zero at a volume of 20.
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn2"), -1 + 0.05 * 12, 1e-12);
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn3"), 10 - (3 + 4), 1e-12);
    // Built with kt::Make because Stage fixes the components to A and B. The third holdup lowers
    // the residual from 3 to 1, which shows that the sum runs over the component list.
    auto three = kt::Make("STAGE", With(external, {{"MC(C)", "2"}}), kt::Ports{}, {"A", "B", "C"});
    EXPECT_NEAR(three->ResidualOf("EQL_Eqn3"), 10 - (3 + 4 + 2), 1e-12);
}

}  // namespace stage_equations_test
