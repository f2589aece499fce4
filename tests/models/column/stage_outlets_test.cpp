// The column stage's outlets and feeds: liquid draws with the subcooled and decanter liquids, vapour
// and liquid-phase draws, relief, the feeds above the stage and on it with their flashes, and the
// vapour outlet with reverse vapour flow. Names, groups and incidence order of one configuration
// per block; residuals at hand-computed points.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "models/column/stage.h"
#include "support/built_model.h"

namespace stage_outlets_test {

using Values = kt::Settings;
using Streams = std::vector<std::string>;
using kt::Names;
using kt::With;

// Builds one STAGE block from a map of port family to stream names and a set of text-valued
// settings. Make is called without a component list, so the expected rows rest on its default
// being A and B. A test that needs a third component calls kt::Make itself. The caller owns the
// model, and the equations and paths read from it belong to that one build.
std::unique_ptr<kt::Built> Stage(const std::map<std::string, Streams>& connections, const Values& values) {
    return kt::Make("STAGE", values, connections);
}

// One expected equation: its name, its group above the stage's base and its incidence in order. A
// procedure's equations carry no incidence of their own.
struct Row {
    // For a procedure this is the call's name without its output index, so "EQL_Eqn381[2]" is
    // listed here as "EQL_Eqn381".
    std::string name;
    // Relative to the stage's m_groupBase, so the numbers in the tables do not depend on where the
    // model places its groups.
    int group;
    // Order and repeats both count. A variable that stands twice in the expression is listed
    // twice, as EPS is in EQL_Eqn514.
    Names incidence;
    // Kept apart from an empty incidence, so that a procedure row is told from an ordinary
    // equation for which no nonzeros were counted.
    bool procedure = false;
};

// Stands for one output of a procedure call, not for the whole call. A draw split yields the drawn
// amount and the overflow, so the tables list the same Proc twice in a row for it.
Row Proc(const std::string& name, int group) { return {name, group, {}, true}; }

// The order is the order in which the stage is expected to run through its components.
// PerComponent follows it, so swapping the names would change the expected sequence of rows.
const Names kComponents = {"A", "B"};

// Lays the parts end to end, keeping their order. It lets a table mix hand-written rows with the
// generated ones of PerComponent and relief, which are vectors themselves and cannot be spliced
// into a braced list.
std::vector<Row> Join(std::initializer_list<std::vector<Row>> parts) {
    std::vector<Row> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Calls each with a component name and appends the rows it returns, so all rows of A come before
// those of B. Use it where the stage writes several equations inside one component loop (487 A,
// 488 A, 487 B, 488 B). Where each equation has its own loop, the tables write the rows out by
// hand (486 A, 486 B).
template <class Each>
std::vector<Row> PerComponent(Each each) {
    std::vector<Row> out;
    for (const auto& i : kComponents)
        for (auto& r : each(i)) out.push_back(r);
    return out;
}

// Turns a counted variable into the short name the tables use by cutting the model's prefix off
// its path. With the prefix gone, a port's pressure reads "LIQDRAW(distl).P" and the stage's own
// pressure reads "P".
std::string Entry(const eqx::CountEvent& e, const std::string& prefix) {
    // An event without a variable becomes a visible mark that equals none of the expected names,
    // so the comparison fails with a readable message and no null pointer is followed.
    if (e.var == nullptr) return "?";
    std::string path = e.var->Path();
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with test. A path that does not begin with the prefix is kept whole.
    if (path.rfind(prefix, 0) == 0) path.erase(0, prefix.size());
    return path;
}

// The equations of groups first to last in emission order, each with the incidence the counting
// pass gave it (a procedure call is one counted step for all its equations).
std::vector<Row> Seen(kt::Built& b, int first, int last) {
    // Held in a local because the loops below keep references and pointers into its lists. Calling
    // b.Equations() again at each use would not guarantee that they point into the same set.
    eqx::EquationSet set = b.Equations();
    // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot stand in a
    // function that returns a vector. The walk goes on after a failure here, and the test is still
    // marked as failed.
    EXPECT_TRUE(set.Problems().empty());
    const int base = b.As<EQL_STAGE>().m_groupBase;
    std::vector<Row> seen;
    // Position in the counted list, which is walked in step with the equation list. The two have
    // different lengths: a procedure call with two outputs is two equations but one counted step,
    // and the counted list holds other kinds of items as well.
    size_t counted = 0;
    // No call seen yet. The first procedure equation has to differ from this value for its counted
    // step to be taken.
    int lastCall = -1;
    // Hands out the next counted equation and moves past it, skipping items of other kinds. At the
    // end of the list it returns null and stays there. The pointer goes into set, so it must not
    // be used after set is gone.
    auto next = [&]() -> const eqx::CountedItem* {
        while (counted < set.Counted().size() && set.Counted()[counted].kind != eqx::CountedItem::Equation) ++counted;
        return counted < set.Counted().size() ? &set.Counted()[counted++] : nullptr;
    };
    // Goes through every equation of the model, including those outside the wanted groups. Each
    // must take its own counted step, or the later equations would be paired with the incidence of
    // their predecessors.
    for (const auto& e : set.Equations()) {
        Row r{e.name, e.group - base, {}, e.IsProcedure()};
        if (e.IsProcedure()) {
            r.name = r.name.substr(0, r.name.find('['));  // "EQL_Eqn381[2]": the call's second output
            // Takes one counted step at the first output of a call and none at its further
            // outputs. This relies on the outputs of a call standing next to each other. For
            // outputs [1] and [2] of EQL_Eqn381 the first pass advances and the second finds
            // e.call equal to lastCall.
            if (e.call != lastCall) next();
            lastCall = e.call;
        } else {
            const eqx::CountedItem* c = next();
            // The counted list ran out before the equations did. The walk stops here, so the
            // remaining rows are missing from the result and the caller's comparison shows it.
            if (c == nullptr) break;
            // Copies the nonzeros in the order they were counted, without sorting or merging,
            // since the tables check the order and the repeats. Events of another kind are passed
            // over.
            for (const auto& nz : c->nonZeros)
                if (nz.kind == eqx::CountEvent::NonZero) r.incidence.push_back(Entry(nz, b.prefix));
        }
        // The filter comes last, after the counted step has been taken, so that leaving a row out
        // does not disturb the pairing. Both bounds are included.
        if (r.group >= first && r.group <= last) seen.push_back(r);
    }
    return seen;
}

// Each case builds a stage, reads the equations of a range of groups and compares them with a
// table row by row. The tables pin down the emission order as well as the content, so moving an
// equation within a group fails the test even if the model stays mathematically the same.
TEST(StageOutlets, NamesGroupsAndIncidenceOfEachBlock) {
    // Completes the names that start with a dot with the port's path and leaves the others as
    // stage variables. For the port LIQDRAW(distl), the list {".P", "P", "PHEAD"} becomes
    // "LIQDRAW(distl).P", "P", "PHEAD".
    auto drawn = [](const std::string& port, Names more) {
        Names out;
        for (auto& m : more) out.push_back(m[0] == '.' ? port + m : m);
        return out;
    };
    const std::string distl = "LIQDRAW(distl)", reflux = "LIQDRAW(reflux)", side = "LIQDRAW(side)";
    const std::string v1 = "VAPDRAW(V1)", l1 = "LIQ1DRAW(L1)", l2 = "LIQ2DRAW(L2)";
    const std::string fab = "FAB(S1)", flash3 = "PFLASH3AB(1,S1)", eflash = "PEFLASH2AB(1,S1)", flashw = "PFLASH2WON(1,F1)";

    // Expected rows of one relief group for both connections, R1 before R2. The callback gets the
    // port's path and returns one incidence list per equation, so a group may hold one row per
    // port or one per component. Each group finishes both ports before the next group starts,
    // which is why the groups are joined one by one.
    auto relief = [](int group, const std::string& name, auto each) {
        std::vector<Row> out;
        for (const std::string r : {"RELIEF(R1)", "RELIEF(R2)"})
            for (auto& names : each(r)) out.push_back({name, group, names});
        return out;
    };
    // Wraps a single incidence list for relief, whose callback must return a list of lists even
    // when the port has just one equation in the group.
    auto one = [](Names n) { return std::vector<Names>{n}; };

    // The three alternative forms of one component's outlet balance. All three are emitted
    // whatever the flow is, and they follow each other within a component, so the expected order
    // is 513, 514, 515 for A and then for B. In 514 the feed's flow and EPS stand twice because
    // the sum FV_AB + EPS multiplies both the outlet's and the feed's composition.
    auto outletBalance = [](const std::string& i) {
        const std::string z = "VAPOUT.Z(" + i + ")", y = "Y_AB(" + i + ",S1)";
        return std::vector<Row>{
            {"EQL_Eqn513", 143, {z, "FV_OUT", "FV_AB(S1)", y, "VAPOUT.F", "VAPOUT.ZR(" + i + ")"}},
            {"EQL_Eqn514", 143, {z, "FV_AB(S1)", "EPS", "FV_AB(S1)", "EPS", y}},
            {"EQL_Eqn515", 143, {z, "VAPOUT.F", "FV_OUT", "Y(" + i + ")", "FV_AB(S1)", y}},
        };
    };

    struct Case {
        const char* label;
        std::map<std::string, Streams> connections;
        Values values;
        // Offsets from the stage's base, both included. The range may be wider than the groups
        // that have rows, and then the table also states that the others are empty. For the outlet
        // without feeds above, 137 to 146 is read and the first row is in 143, so groups 137 to
        // 142 must hold nothing.
        int first, last;
        // Every equation expected in the range, in emission order. An extra equation in those
        // groups fails the case just as a lacking one does.
        std::vector<Row> rows;
    } cases[] = {
        {"liquid draws: decanter distillate, subcooled reflux, plain draw, on the first stage",
         {{"LIQDRAW", {"distl", "reflux", "side"}}},
         {{"DECONE", "1"}, {"SCOPT", "Reflux"}, {"STAGENUMBER", "1"}, {"NSTAGE", "5"}},
         121,
         122,
         Join({{{"EQL_Eqn378", 121, {"TL_SUB", "DELTA_T_SUB", "T"}},
                {"EQL_Eqn379", 122, drawn(distl, {".P", "P", "PHEAD"})},
                Proc("EQL_Eqn381", 122),
                Proc("EQL_Eqn381", 122),
                Proc("EQL_Eqn382", 122),
                Proc("EQL_Eqn382", 122),
                {"EQL_Eqn383", 122, {"FML1DIST_DRW", "FML(distl)", "FL1DIST_DRW", "MWL1"}},
                {"EQL_Eqn384", 122, {"FML2DIST_DRW", "FML(distl)", "FL2DIST_DRW", "MWL2"}},
                {"EQL_Eqn385", 122, {"FML1DIST_DRW", "FML(distl)", "FML1DIST_DRWR"}},
                {"EQL_Eqn386", 122, {"FML2DIST_DRW", "FML(distl)", "FML2DIST_DRWR"}},
                {"EQL_Eqn387", 122, drawn(distl, {".F", "FL1DIST_DRW", "FL2DIST_DRW"})},
                {"EQL_Eqn388", 122, drawn(distl, {".FRAC"})},
                {"EQL_Eqn389", 122, {"FL_OVER(distl)", "FL1DIST_OVER", "FL2DIST_OVER"}},
                // Two-phase: no component is in COMP3PHASE.
                {"EQL_Eqn395", 122, drawn(distl, {".F", ".H", "FL1DIST_DRW", "HL1", "FL2DIST_DRW", "HL2"})},
                {"EQL_Eqn396", 122, drawn(distl, {".T", "T"})},
                {"EQL_Eqn397", 122, drawn(distl, {".V", "FL1DIST_DRW", "FL2DIST_DRW", "FL1DIST_DRW", "RHOL1D", "FL2DIST_DRW", "RHOL2D"})},
                {"EQL_Eqn379", 122, drawn(reflux, {".P", "P", "PHEAD"})},
                Proc("EQL_Eqn398", 122),
                Proc("EQL_Eqn398", 122),
                {"EQL_Eqn399", 122, drawn(reflux, {".Z(A)", "X(A)"})},
                {"EQL_Eqn399", 122, drawn(reflux, {".Z(B)", "X(B)"})},
                {"EQL_Eqn403", 122, drawn(reflux, {".H", "HL_SUB"})},
                {"EQL_Eqn404", 122, drawn(reflux, {".T", "TL_SUB"})},
                {"EQL_Eqn405", 122, drawn(reflux, {".V", "RHOLS"})},
                {"EQL_Eqn379", 122, drawn(side, {".P", "P", "PHEAD"})},
                Proc("EQL_Eqn406", 122),
                Proc("EQL_Eqn406", 122),
                {"EQL_Eqn407", 122, drawn(side, {".Z(A)", "X(A)"})},
                {"EQL_Eqn407", 122, drawn(side, {".Z(B)", "X(B)"})},
                {"EQL_Eqn408", 122, drawn(side, {".T", "T"})},
                {"EQL_Eqn409", 122, drawn(side, {".H", "HL"})},
                {"EQL_Eqn410", 122, drawn(side, {".V", "RHOL"})}}})},
        {"subcooled distillate on true components, a middle stage",
         {{"LIQDRAW", {"distl"}}},
         {{"SCOPT", "Reflux-and-Distillate"}, {"TRUECOMPS", "Yes"}, {"STAGENUMBER", "3"}, {"NSTAGE", "5"}},
         122,
         122,
         {{"EQL_Eqn380", 122, drawn(distl, {".P", "P"})},
          Proc("EQL_Eqn398", 122),
          Proc("EQL_Eqn398", 122),
          {"EQL_Eqn400", 122, drawn(distl, {"FIN_SUB", ".F", "GEN_SUB(A)", "GEN_SUB(B)"})},
          {"EQL_Eqn401", 122, drawn(distl, {"FIN_SUB", "X(A)", ".F", "X_SUB(A)", "GEN_SUB(A)"})},
          {"EQL_Eqn401", 122, drawn(distl, {"FIN_SUB", "X(B)", ".F", "X_SUB(B)", "GEN_SUB(B)"})},
          {"EQL_Eqn402", 122, drawn(distl, {".Z(A)", "X_SUB(A)"})},
          {"EQL_Eqn402", 122, drawn(distl, {".Z(B)", "X_SUB(B)"})},
          {"EQL_Eqn403", 122, drawn(distl, {".H", "HL_SUB"})},
          {"EQL_Eqn404", 122, drawn(distl, {".T", "TL_SUB"})},
          {"EQL_Eqn405", 122, drawn(distl, {".V", "RHOLS"})}}},
        {"vapour, liquid 1 and 2 draws and two relief connections, two liquids, a middle stage",
         {{"VAPDRAW", {"V1"}}, {"LIQ1DRAW", {"L1"}}, {"LIQ2DRAW", {"L2"}}, {"RELIEF", {"R1", "R2"}}},
         {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"STAGENUMBER", "3"}, {"NSTAGE", "5"}},
         123,
         132,
         Join({{Proc("EQL_Eqn411", 123),
                Proc("EQL_Eqn411", 123),
                {"EQL_Eqn412", 123, drawn(v1, {".Z(A)", "Y(A)"})},
                {"EQL_Eqn412", 123, drawn(v1, {".Z(B)", "Y(B)"})},
                {"EQL_Eqn413", 123, drawn(v1, {".T", "T"})},
                {"EQL_Eqn414", 123, drawn(v1, {".P", "P"})},
                {"EQL_Eqn415", 123, drawn(v1, {".H", "HV"})},
                {"EQL_Eqn416", 123, drawn(v1, {".V", "RHOV"})},
                Proc("EQL_Eqn417", 124),
                Proc("EQL_Eqn417", 124),
                {"EQL_Eqn419", 124, drawn(l1, {".P", "P"})},
                {"EQL_Eqn428", 124, drawn(l1, {".Z(A)", "X1(A)"})},
                {"EQL_Eqn428", 124, drawn(l1, {".Z(B)", "X1(B)"})},
                {"EQL_Eqn429", 124, drawn(l1, {".T", "T"})},
                {"EQL_Eqn430", 124, drawn(l1, {".H", "HL1"})},
                {"EQL_Eqn431", 124, drawn(l1, {".V", "RHOL1"})},
                Proc("EQL_Eqn432", 125),
                Proc("EQL_Eqn432", 125),
                {"EQL_Eqn434", 125, drawn(l2, {".P", "P"})},
                {"EQL_Eqn443", 125, drawn(l2, {".Z(A)", "X2(A)"})},
                {"EQL_Eqn443", 125, drawn(l2, {".Z(B)", "X2(B)"})},
                {"EQL_Eqn444", 125, drawn(l2, {".T", "T"})},
                {"EQL_Eqn445", 125, drawn(l2, {".H", "HL2"})},
                {"EQL_Eqn446", 125, drawn(l2, {".V", "RHOL2"})}},
               relief(126, "EQL_Eqn447", [&](const std::string& r) { return one({r + ".AUX"}); }),
               relief(127, "EQL_Eqn448", [&](const std::string& r) { return one({r + ".FRAC"}); }),
               relief(128, "EQL_Eqn449",
                      [&](const std::string& r) {
                          // One equation per component, so this group holds four rows: R1 for A
                          // and B, then R2 for A and B.
                          return std::vector<Names>{{r + ".Z(A)", "Y(A)"}, {r + ".Z(B)", "Y(B)"}};
                      }),
               relief(129, "EQL_Eqn450",
                      [&](const std::string& r) {
                          return one({r + ".T", "T"});
                      }),
               relief(130, "EQL_Eqn451",
                      [&](const std::string& r) {
                          return one({r + ".P", "P"});
                      }),
               relief(131, "EQL_Eqn452",
                      [&](const std::string& r) {
                          return one({r + ".H", "HV"});
                      }),
               relief(132, "EQL_Eqn453",
                      [&](const std::string& r) {
                          return one({r + ".V", "RHOV"});
                      })})},
        {"a feed above, two liquids",
         {{"FAB", {"S1"}}},
         {{"VALIDPHASES", "Vapor-Liquid-Liquid"}},
         133,
         136,
         Join({{{"EQL_Eqn454", 133, {"FL_AB(S1)", "LFAB(S1)", fab + ".F"}},
                {"EQL_Eqn455", 133, {"FV_AB(S1)", "VFAB(S1)", fab + ".F"}},
                {"EQL_Eqn460", 134, {fab + ".H", "H_ABC(S1)"}},
                {"EQL_Eqn462", 135, {"P_ABC(S1)", "P_RATAB(S1)", "P"}},
                {"EQL_Eqn484", 136, {flash3 + ".T", "T_ABC(S1)"}},
                {"EQL_Eqn485", 136, {flash3 + ".P", "P_ABC(S1)"}},
                {"EQL_Eqn486", 136, {flash3 + ".Z(A)", fab + ".Z(A)"}},
                {"EQL_Eqn486", 136, {flash3 + ".Z(B)", fab + ".Z(B)"}}},
               PerComponent([&](const std::string& i) {
                   // The share BETAAB stands twice in 488 because it weights both liquids: BETAAB
                   // * X1 + (1 - BETAAB) * X2 - X_AB. The two equations alternate by component,
                   // unlike the 486 rows above them.
                   return std::vector<Row>{
                       {"EQL_Eqn487", 136, {flash3 + ".Y(" + i + ")", "Y_AB(" + i + ",S1)"}},
                       {"EQL_Eqn488",
                        136,
                        {"BETAAB(S1)", flash3 + ".X1(" + i + ")", "BETAAB(S1)", flash3 + ".X2(" + i + ")", "X_AB(" + i + ",S1)"}}};
               }),
               {{"EQL_Eqn489", 136, {"BETAAB(S1)", flash3 + ".HL1", "BETAAB(S1)", flash3 + ".HL2", "HL_AB(S1)"}},
                {"EQL_Eqn490", 136, {flash3 + ".HV", "HV_AB(S1)"}},
                {"EQL_Eqn491", 136, {flash3 + ".H", "H_ABC(S1)"}},
                Proc("EQL_Eqn492", 136),
                {"EQL_Eqn493", 136, {flash3 + ".LF1", flash3 + ".LF2", "LFAB(S1)"}},
                {"EQL_Eqn494", 136, {flash3 + ".VF", "VFAB(S1)"}}}})},
        {"a feed above, true components",
         {{"FAB", {"S1"}}},
         {{"TRUECOMPS", "Yes"}},
         133,
         136,
         Join({{{"EQL_Eqn456", 133, {fab + ".F", "FT_AB(S1)", "GEN_AB(A,S1)", "GEN_AB(B,S1)"}}},
               PerComponent(
                   [&](const std::string& i) {
                       // The feed's flow of the component against the true one, F * Z - FT_AB *
                       // (ZT_AB - GEN_AB). The total flow stands once since it multiplies the
                       // bracket as a whole.
                       return std::vector<Row>{
                           {"EQL_Eqn457",
                            133,
                            {fab + ".F", fab + ".Z(" + i + ")", "FT_AB(S1)", "ZT_AB(" + i + ",S1)", "GEN_AB(" + i + ",S1)"}}};
                   }),
               {{"EQL_Eqn458", 133, {"FL_AB(S1)", "LFAB(S1)", "FT_AB(S1)"}},
                {"EQL_Eqn459", 133, {"FV_AB(S1)", "VFAB(S1)", "FT_AB(S1)"}},
                {"EQL_Eqn461", 134, {fab + ".F", fab + ".H", "FT_AB(S1)", "H_ABC(S1)"}},
                {"EQL_Eqn462", 135, {"P_ABC(S1)", "P_RATAB(S1)", "P"}},
                {"EQL_Eqn473", 136, {eflash + ".T", "T_ABC(S1)"}},
                {"EQL_Eqn474", 136, {eflash + ".P", "P_ABC(S1)"}}},
               PerComponent([&](const std::string& i) {
                   // One equation that ties a flash variable to the stage's array of the same
                   // quantity. For component A, link("EQL_Eqn475", "ZT", "ZT_AB") expects the pair
                   // PEFLASH2AB(1,S1).ZT(A) and ZT_AB(A,S1).
                   auto link = [&](const char* name, const std::string& member, const std::string& array) {
                       return Row{name, 136, {eflash + "." + member + "(" + i + ")", array + "(" + i + ",S1)"}};
                   };
                   // All four links of A come before those of B, which means the stage writes them
                   // in one component loop. Four separate loops would give 475 A, 475 B, 476 A and
                   // so on, and would need another table.
                   return std::vector<Row>{link("EQL_Eqn475", "ZT", "ZT_AB"), link("EQL_Eqn476", "Y", "Y_AB"),
                                           link("EQL_Eqn477", "X", "X_AB"), link("EQL_Eqn478", "GEN", "GEN_AB")};
               }),
               {{"EQL_Eqn479", 136, {eflash + ".HL", "HL_AB(S1)"}},
                {"EQL_Eqn480", 136, {eflash + ".HV", "HV_AB(S1)"}},
                {"EQL_Eqn481", 136, {eflash + ".H", "H_ABC(S1)"}},
                {"EQL_Eqn482", 136, {eflash + ".LF", "LFAB(S1)"}},
                {"EQL_Eqn483", 136, {eflash + ".VF", "VFAB(S1)"}}}})},
        {"vapour outlet with a feed above, reverse flow",
         {{"FAB", {"S1"}}},
         {{"REVERSEFLOW", "true"}, {"NHYPASS", "7"}, {"STAGENUMBER", "3"}, {"NSTAGE", "5"}},
         137,
         146,
         Join({{{"EQL_Eqn506", 137, {"PVAPOUT(1).T", "VAPOUT.T"}},
                {"EQL_Eqn507", 138, {"PVAPOUT(1).P", "P"}},
                {"EQL_Eqn508", 139, {"PVAPOUT(1).Z(A)", "VAPOUT.Z(A)"}},
                {"EQL_Eqn508", 139, {"PVAPOUT(1).Z(B)", "VAPOUT.Z(B)"}},
                {"EQL_Eqn509", 140, {"PVAPOUT(1).HV", "VAPOUT.H"}},
                {"EQL_Eqn510", 141, {"PVAPOUT(1).RHOV", "RHO_VAPOUT"}},
                {"EQL_Eqn511", 142, {"PVAPOUT(1).MWV", "MW_VAPOUT"}},
                {"EQL_Eqn512", 143, {"VAPOUT.F", "FV_OUT", "FV_AB(S1)"}}},
               PerComponent(outletBalance),
               {{"EQL_Eqn517", 143, {"VAPOUT.H", "FV_OUT", "FV_AB(S1)", "HV_AB(S1)", "VAPOUT.F", "VAPOUT.HR"}},
                {"EQL_Eqn518", 143, {"VAPOUT.H", "FV_AB(S1)", "EPS", "FV_AB(S1)", "EPS", "HV_AB(S1)"}},
                {"EQL_Eqn519", 143, {"VAPOUT.H", "VAPOUT.F", "FV_OUT", "HV", "FV_AB(S1)", "HV_AB(S1)"}},
                {"EQL_Eqn521", 143, {"RHO_VAPOUT", "VAPOUT.V"}},
                {"EQL_Eqn528", 144, {"VAPIN.ZR(A)", "VAPOUT.Z(A)"}},
                {"EQL_Eqn528", 144, {"VAPIN.ZR(B)", "VAPOUT.Z(B)"}},
                {"EQL_Eqn529", 144, {"VAPIN.HR", "VAPOUT.H"}},
                {"EQL_Eqn532", 145, {"VAPIN.TR", "T"}},
                {"EQL_Eqn533", 146, {"VAPIN.FR"}}}})},
        {"vapour outlet with a feed above, forward flow",
         {{"FAB", {"S1"}}},
         {{"STAGENUMBER", "3"}, {"NSTAGE", "5"}},
         143,
         143,
         Join({{{"EQL_Eqn512", 143, {"VAPOUT.F", "FV_OUT", "FV_AB(S1)"}}},
               PerComponent(
                   [](const std::string& i) {
                       // The smoothed mixing, (F + EPS) * Z - ((FV_OUT + EPS) * Y + FV_AB * Y_AB).
                       // EPS belongs to the outlet's flow and to the stage's own vapour but not to
                       // the feed's, hence two entries and no third after FV_AB.
                       return std::vector<Row>{{"EQL_Eqn516",
                                                143,
                                                {"VAPOUT.F", "EPS", "VAPOUT.Z(" + i + ")", "FV_OUT", "EPS", "Y(" + i + ")", "FV_AB(S1)",
                                                 "Y_AB(" + i + ",S1)"}}};
                   }),
               {{"EQL_Eqn520", 143, {"VAPOUT.F", "EPS", "VAPOUT.H", "FV_OUT", "EPS", "HV", "FV_AB(S1)", "HV_AB(S1)"}},
                {"EQL_Eqn521", 143, {"RHO_VAPOUT", "VAPOUT.V"}}}})},
        {"vapour outlet without feeds above",
         {},
         {{"STAGENUMBER", "3"}, {"NSTAGE", "5"}},
         137,
         146,
         {{"EQL_Eqn522", 143, {"VAPOUT.F", "FV_OUT"}},
          {"EQL_Eqn523", 143, {"VAPOUT.Z(A)", "Y(A)"}},
          {"EQL_Eqn523", 143, {"VAPOUT.Z(B)", "Y(B)"}},
          {"EQL_Eqn524", 143, {"VAPOUT.H", "HV"}},
          {"EQL_Eqn525", 143, {"VAPOUT.T", "T"}},
          {"EQL_Eqn526", 143, {"VAPOUT.V", "RHOV"}},
          {"EQL_Eqn527", 143, {"MW_VAPOUT", "MWV"}},
          {"EQL_Eqn528", 144, {"VAPIN.ZR(A)", "VAPOUT.Z(A)"}},
          {"EQL_Eqn528", 144, {"VAPIN.ZR(B)", "VAPOUT.Z(B)"}},
          {"EQL_Eqn529", 144, {"VAPIN.HR", "VAPOUT.H"}},
          {"EQL_Eqn532", 145, {"VAPIN.TR", "T"}},
          {"EQL_Eqn533", 146, {"VAPIN.FR"}}}},
        {"vapour outlet on the first stage",
         {},
         {{"STAGENUMBER", "1"}},
         137,
         146,
         {{"EQL_Eqn522", 143, {"VAPOUT.F", "FV_OUT"}},
          {"EQL_Eqn530", 144, {"VAPIN.ZR(A)", "Y(A)"}},
          {"EQL_Eqn530", 144, {"VAPIN.ZR(B)", "Y(B)"}},
          {"EQL_Eqn531", 144, {"VAPIN.HR", "HV"}},
          {"EQL_Eqn532", 145, {"VAPIN.TR", "T"}},
          {"EQL_Eqn533", 146, {"VAPIN.FR"}}}},
        {"a feed on the stage, free water",
         {{"FON", {"F1"}}},
         {{"ONS", "{F1}"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
         147,
         150,
         Join({{{"EQL_Eqn534", 147, {"FL_ON(F1)", "LFON(F1)", "FON(F1).F"}},
                {"EQL_Eqn535", 147, {"FV_ON(F1)", "VFON(F1)", "FON(F1).F"}},
                {"EQL_Eqn540", 148, {"FON(F1).H", "H_ONC(F1)"}},
                {"EQL_Eqn542", 149, {"P_ONC(F1)", "P_RATON(F1)", "P"}},
                {"EQL_Eqn575", 150, {flashw + ".T", "T_ONC(F1)"}},
                {"EQL_Eqn576", 150, {flashw + ".P", "P_ONC(F1)"}},
                {"EQL_Eqn577", 150, {flashw + ".Z(A)", "FON(F1).Z(A)"}},
                {"EQL_Eqn577", 150, {flashw + ".Z(B)", "FON(F1).Z(B)"}}},
               PerComponent([&](const std::string& i) {
                   // The same pattern as for a feed above, with the arrays of the feeds on the
                   // stage: each component's vapour link is followed by its liquid mixed from X1
                   // and X2 by BETAON.
                   return std::vector<Row>{
                       {"EQL_Eqn578", 150, {flashw + ".Y(" + i + ")", "Y_ON(" + i + ",F1)"}},
                       {"EQL_Eqn579",
                        150,
                        {"BETAON(F1)", flashw + ".X1(" + i + ")", "BETAON(F1)", flashw + ".X2(" + i + ")", "X_ON(" + i + ",F1)"}}};
               }),
               {{"EQL_Eqn580", 150, {"BETAON(F1)", flashw + ".HL1", "BETAON(F1)", flashw + ".HL2", "HL_ON(F1)"}},
                {"EQL_Eqn581", 150, {flashw + ".HV", "HV_ON(F1)"}},
                {"EQL_Eqn582", 150, {flashw + ".H", "H_ONC(F1)"}},
                {"EQL_Eqn583", 150, {flashw + ".LF1", flashw + ".LF2", "LFON(F1)"}},
                {"EQL_Eqn584", 150, {"BETAON(F1)", flashw + ".LF2", flashw + ".LF1", flashw + ".LF2"}},
                {"EQL_Eqn585", 150, {flashw + ".VF", "VFON(F1)"}}}})},
    };

    for (const auto& c : cases) {
        auto b = Stage(c.connections, c.values);
        const std::vector<Row> seen = Seen(*b, c.first, c.last);
        // The row loop below indexes both lists with the same k, so the lengths must agree first.
        // A mismatch ends the whole test at this case, and the cases after it are not run.
        ASSERT_EQ(seen.size(), c.rows.size()) << c.label;
        // The checks here are EXPECT, so one wrong row does not hide the others. The row number
        // and the name seen go into the message, which makes it easier to tell a changed row from
        // a shifted sequence.
        for (size_t k = 0; k < seen.size(); ++k) {
            EXPECT_EQ(seen[k].name, c.rows[k].name) << c.label << " #" << k;
            EXPECT_EQ(seen[k].group, c.rows[k].group) << c.label << " #" << k << " " << seen[k].name;
            EXPECT_EQ(seen[k].procedure, c.rows[k].procedure) << c.label << " #" << k << " " << seen[k].name;
            EXPECT_EQ(seen[k].incidence, c.rows[k].incidence) << c.label << " #" << k << " " << seen[k].name;
        }
    }
}

// ---- residuals ----

constexpr double kEps = 1e-5;  // the flowsheet's EPS

// The outlet of a middle stage with one feed above: 8 of the stage's own vapour and 2 of the feed's.
const Values kOutletPoint = {{"STAGENUMBER", "3"},   {"NSTAGE", "5"},    {"FV_OUT", "8"},         {"Y(A)", "0.45"},
                             {"HV", "2.5"},          {"FV_AB(S1)", "2"}, {"Y_AB(A,S1)", "0.7"},   {"HV_AB(S1)", "4"},
                             {"VAPOUT.Z(A)", "0.6"}, {"VAPOUT.H", "3"},  {"VAPOUT.ZR(A)", "0.9"}, {"VAPOUT.HR", "5"}};
// Settings that replace the smoothed outlet balances by the three forms chosen by the outlet's
// flow. The incidence test gets the same forms with NHYPASS at 7, while a value of 5 keeps the
// smoothed equation even with REVERSEFLOW on.
const Values kTurning = {{"REVERSEFLOW", "true"}, {"NHYPASS", "0"}};

// Each point is chosen so that the equation does not close. A residual of zero could also come
// from an equation whose terms are all absent, while a definite nonzero value checks signs and
// factors. Equations written per component share one name, and the expected numbers are those of
// component A, which is why the points set values for A.
TEST(StageOutlets, ResidualsAtHandComputedPoints) {
    const std::map<std::string, Streams> decanter = {{"LIQDRAW", {"distl"}}};
    const std::map<std::string, Streams> relief = {{"RELIEF", {"R1"}}};
    const std::map<std::string, Streams> above = {{"FAB", {"S1"}}};
    const std::map<std::string, Streams> on = {{"FON", {"F1"}}};
    // One point serves several equations of the decanter's distillate, each reading its own part
    // of it. The factor 1 in the mass draw is FML(distl), which is not set here and keeps its
    // default.
    const Values decanterPoint = {
        {"DECONE", "1"},        {"STAGENUMBER", "1"},    {"LIQDRAW(distl).F", "2"}, {"LIQDRAW(distl).V", "0.05"}, {"FL1DIST_DRW", "1.5"},
        {"FL2DIST_DRW", "0.4"}, {"FL1DIST_OVER", "0.3"}, {"FL2DIST_OVER", "0.2"},   {"FL_OVER(distl)", "0.6"},    {"RHOL1D", "10"},
        {"RHOL2D", "20"},       {"MWL1", "18"},          {"FML1DIST_DRW", "30"}};
    // The share is 0.25 and not 0.5 so that exchanging the two liquids shows. In the right order
    // the mix is 0.2 + 0.3 = 0.5, and the other way round it would be 0.1 + 0.6 = 0.7.
    const Values threeLiquid = {{"VALIDPHASES", "Vapor-Liquid-Liquid"},
                                {"BETAAB(S1)", "0.25"},
                                {"PFLASH3AB(1,S1).X1(A)", "0.8"},
                                {"PFLASH3AB(1,S1).X2(A)", "0.4"},
                                {"X_AB(A,S1)", "0.45"}};
    // The second liquid is 0.1 of 0.4 in total, so its part is 0.25, the first liquid's is 0.75,
    // and a share of 0.5 leaves a residual of about -0.25. The 1e-10 in the expected value belongs
    // to the equation's denominator and keeps it from being zero when both liquid fractions are.
    const Values share = {{"ONS", "{F1}"},
                          {"VALIDPHASES", "Vapor-Liquid-FreeWater"},
                          {"BETAON(F1)", "0.5"},
                          {"PFLASH2WON(1,F1).LF1", "0.3"},
                          {"PFLASH2WON(1,F1).LF2", "0.1"}};
    // The true flow differs from the feed's flow, 2.5 against 2, so the equation cannot pass with
    // the two exchanged: 1 - 2.5 * 0.5 = -0.25.
    const Values trueFeed = {{"TRUECOMPS", "Yes"}, {"FAB(S1).F", "2"},     {"FAB(S1).Z(A)", "0.5"},
                             {"FT_AB(S1)", "2.5"}, {"ZT_AB(A,S1)", "0.6"}, {"GEN_AB(A,S1)", "0.1"}};
    struct Case {
        const char* label;
        std::map<std::string, Streams> connections;
        Values values;
        // The name as emitted. For the outlet's alternative forms it must be the one in force at
        // the case's VAPOUT.F, because ResidualOf throws for a form that the flow does not select.
        std::string equation;
        double expected;
    } cases[] = {
        // The decanter's distillate overflows by what both liquids overflow: 0.6 - (0.3 + 0.2).
        {"decanter distillate overflow", decanter, decanterPoint, "EQL_Eqn389", 0.1},
        // Its flow is both liquids' draws: 2 - (1.5 + 0.4).
        {"decanter distillate flow", decanter, decanterPoint, "EQL_Eqn387", 0.1},
        // The mass draw of liquid 1: 30 - 1 * 1.5 * 18.
        {"decanter liquid 1 mass draw", decanter, decanterPoint, "EQL_Eqn383", 3},
        // Its molar volume mixes the liquids' volumes: 0.05 (1.5 + 0.4) - (1.5 / 10 + 0.4 / 20).
        {"decanter distillate molar volume", decanter, decanterPoint, "EQL_Eqn397", -0.075},
        // Subcooled, at the subcooled liquids' densities: 0.05 (1.5 + 0.4) - (1.5 / 8 + 0.4 / 16).
        {"subcooled decanter distillate molar volume", decanter,
         With(decanterPoint, {{"SCOPT", "Reflux-and-Distillate"}, {"RHOL1S", "8"}, {"RHOL2S", "16"}}), "EQL_Eqn393", -0.1175},
        // A liquid-1 draw of the decanter at liquid 1's density there: 1 - 0.05 * 12.
        {"decanter liquid 1 draw molar volume",
         {{"LIQ1DRAW", {"L1"}}},
         {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"DECONE", "1"}, {"STAGENUMBER", "1"}, {"LIQ1DRAW(L1).V", "0.05"}, {"RHOL1D", "12"}},
         "EQL_Eqn427",
         0.4},
        // Its pressure is the stage's with the liquid head: 1.6 - (1.5 + 0.02).
        {"decanter liquid 1 draw pressure",
         {{"LIQ1DRAW", {"L1"}}},
         {{"VALIDPHASES", "Vapor-Liquid-FreeWater"},
          {"DECONE", "1"},
          {"STAGENUMBER", "1"},
          {"LIQ1DRAW(L1).P", "1.6"},
          {"P", "1.5"},
          {"PHEAD", "0.02"}},
         "EQL_Eqn418",
         0.08},
        // A relief port's factor is held at 1: -1 + 0.8.
        {"relief factor", relief, {{"RELIEF(R1).AUX", "0.8"}}, "EQL_Eqn447", -0.2},
        // Its molar volume is the stage vapour's: 1 - 0.5 * 1.5.
        {"relief molar volume", relief, {{"RELIEF(R1).V", "0.5"}, {"RHOV", "1.5"}}, "EQL_Eqn453", 0.25},
        // The feed's liquid mixes the flash's two liquids: 0.25 * 0.8 + 0.75 * 0.4 - 0.45.
        {"feed above, liquid of a three-phase flash", above, threeLiquid, "EQL_Eqn488", 0.05},
        // The feed's true-component flow: 2 * 0.5 - 2.5 (0.6 - 0.1).
        {"feed above, true components", above, trueFeed, "EQL_Eqn457", -0.25},
        // The first liquid's share on the stage: 0.5 + (-1 + 0.1 / (1e-10 + 0.4)).
        {"feed on the stage, first liquid's share", on, share, "EQL_Eqn584", 0.5 + (-1.0 + 0.1 / (1e-10 + 0.4))},
        // Forward flow: (10 + EPS) 0.6 - ((8 + EPS) 0.45 + 2 * 0.7).
        {"vapour outlet composition, forward", above, With(kOutletPoint, {{"VAPOUT.F", "10"}}), "EQL_Eqn516",
         (10 + kEps) * 0.6 - ((8 + kEps) * 0.45 + 2 * 0.7)},
        // (10 + EPS) 3 - ((8 + EPS) 2.5 + 2 * 4).
        {"vapour outlet enthalpy, forward", above, With(kOutletPoint, {{"VAPOUT.F", "10"}}), "EQL_Eqn520",
         (10 + kEps) * 3 - ((8 + kEps) * 2.5 + 2 * 4)},
        // Vapour comes in through the outlet: 0.6 * 8 + (2 * 0.7 - (-1) 0.9).
        {"vapour outlet composition, flow turned", above, With(With(kOutletPoint, kTurning), {{"VAPOUT.F", "-1"}}), "EQL_Eqn513", 7.1},
        // 3 * 8 + (2 * 4 - (-1) 5).
        {"vapour outlet enthalpy, flow turned", above, With(With(kOutletPoint, kTurning), {{"VAPOUT.F", "-1"}}), "EQL_Eqn517", 37},
        // Only the feed's vapour leaves (0 <= 1 <= 2): 0.6 (2 + EPS) - (2 + EPS) 0.7.
        {"vapour outlet composition, feed vapour only", above, With(With(kOutletPoint, kTurning), {{"VAPOUT.F", "1"}}), "EQL_Eqn514",
         0.6 * (2 + kEps) - (2 + kEps) * 0.7},
        // 3 (2 + EPS) - (2 + EPS) 4.
        {"vapour outlet enthalpy, feed vapour only", above, With(With(kOutletPoint, kTurning), {{"VAPOUT.F", "2"}}), "EQL_Eqn518",
         3 * (2 + kEps) - (2 + kEps) * 4},
        // The mixture leaves: 0.6 * 10 - (8 * 0.45 + 2 * 0.7).
        {"vapour outlet composition, mixture", above, With(With(kOutletPoint, kTurning), {{"VAPOUT.F", "10"}}), "EQL_Eqn515", 1},
        // 3 * 10 - (8 * 2.5 + 2 * 4).
        {"vapour outlet enthalpy, mixture", above, With(With(kOutletPoint, kTurning), {{"VAPOUT.F", "10"}}), "EQL_Eqn519", 2},
    };
    for (const auto& c : cases) {
        // A new model for every case, so no value set for one case can reach the next.
        auto b = Stage(c.connections, c.values);
        EXPECT_NEAR(b->ResidualOf(c.equation), c.expected, 1e-9) << c.label;
    }
}

// ---- the draw splits the holdup routines compute ----

// The flowsheet's defaults the splits read.
constexpr double kFMax = 1e6, kVHeel = -0.001, kDelVL = 0.005, kDelVU = 0.005;  // the volume bands by size
// The pressure bands are fractions of the range from P_MIN to P_MAX, not pressures, because they
// divide the scaled phi. The lower band of 1e-4 thus covers about 0.05 of the range of nearly 500.
constexpr double kPMin = 1e-5, kPMax = 500, kDelPL = 1e-4, kDelPU = 5;

// The smooth step of the routines, 3u^2 - 2u^3 on [0, 1].
double Step(double u) {
    // The clamp makes the step flat outside the band. Below it nothing is drawn or overflows, and
    // above it the full amount is. Without it the cubic would turn back down past 1 and be
    // negative from 1.5 on.
    u = std::min(std::max(u, 0.0), 1.0);
    // At a quarter of the band this gives 0.0625 * 2.5 = 0.15625 and at half of it 0.25 * 2 = 0.5,
    // the two values the cases below are built on.
    return u * u * (3 - 2 * u);
}

// A procedure equation's residual is its output variable less the routine's value: the draw is
// R S(phi / DL), the overflow F_MAX S((psi - 1) / DU), with phi the fill fraction of what is drawn
// and psi that of the whole holdup.
TEST(StageOutlets, TheDrawSplitsAtHandComputedPoints) {
    const std::map<std::string, Streams> decanter = {{"LIQDRAW", {"distl"}}};
    const std::map<std::string, Streams> reflux = {{"LIQDRAW", {"reflux"}}};
    const std::map<std::string, Streams> side = {{"LIQDRAW", {"side"}}};
    const std::map<std::string, Streams> vapour = {{"VAPDRAW", {"V1"}}};
    // Both liquid draws sit on the same stage, so one point covers the two routines and shows that
    // each takes its own liquid's volume and band.
    const std::map<std::string, Streams> phases = {{"LIQ1DRAW", {"L1"}}, {"LIQ2DRAW", {"L2"}}};
    // Liquid 1 fills 0.05 of the stage (half its band of 0.1), liquid 2 0.9575 (a quarter of its
    // band of 3.83), and the two overfill it by 0.0075, past the upper band.
    const Values twoLiquids = {{"V", "1"}, {"VL1", "0.05"}, {"VL2", "0.9575"}, {"DEL_VL1", "0.1"}, {"DEL_VL2", "3.83"}};
    // The rates R are 4 and 2, given by the DRWR variables. Both overflows are F_MAX in full,
    // since psi is 1.0075 and (1.0075 - 1) / 0.005 = 1.5 lies past the upper band. They are set
    // slightly off F_MAX by different amounts, so that the residuals -0.25 and 0.5 tell the two
    // liquids apart.
    const Values decanterPoint = With(twoLiquids, {{"DECONE", "1"},
                                                   {"STAGENUMBER", "1"},
                                                   {"FL1DIST_DRWR", "4"},
                                                   {"FL2DIST_DRWR", "2"},
                                                   {"FL1DIST_DRW", "2.5"},
                                                   {"FL2DIST_DRW", "0.5"},
                                                   {"FL1DIST_OVER", "999999.75"},
                                                   {"FL2DIST_OVER", "1000000.5"}});
    // Here the drawn output is the port's fraction, so R is 1 and the step itself is the routine's
    // value: 0.9 - 0.5 for liquid 1 and 0.25 - 0.15625 for liquid 2.
    const Values phasePoint = With(twoLiquids, {{"VALIDPHASES", "Vapor-Liquid-Liquid"},
                                                {"STAGENUMBER", "3"},
                                                {"NSTAGE", "5"},
                                                {"LIQ1DRAW(L1).FRAC", "0.9"},
                                                {"LIQ2DRAW(L2).FRAC", "0.25"},
                                                {"FL1_OVER(L1)", "1000002"},
                                                {"FL2_OVER(L2)", "999997"}});
    // A liquid draw against the volume above the heel: phi = (VL - V_HEEL) / (V - V_HEEL), here
    // 0.0025 (half the lower band) for the reflux, 0.00125 (a quarter) or 1.01 for the side draw.
    const Values refluxPoint = {
        {"SCOPT", "Reflux"}, {"V", "0.999"}, {"VL", "0.0015"}, {"LIQDRAW(reflux).FRAC", "0.75"}, {"FL_OVER(reflux)", "0.2"}};
    // V is 0.999 so that with the heel of -0.001 the divisor V - V_HEEL is 1, and phi is just VL +
    // 0.001 = 0.00125. Divided by the lower band of 0.005 that is 0.25.
    const Values sidePoint = {{"V", "0.999"}, {"VL", "0.00025"}, {"LIQDRAW(side).FRAC", "0.5"}, {"FL_OVER(side)", "0.2"}};
    // The fill fraction is 1.009 + 0.001 = 1.01, so the overflow's step sees 0.01 / 0.005 = 2 and
    // is clamped to 1. The routine then returns F_MAX in full, and the drawn fraction is 1.
    const Values sideFull = {{"V", "0.999"}, {"VL", "1.009"}, {"LIQDRAW(side).FRAC", "0.5"}, {"FL_OVER(side)", "999999"}};
    // A vapour draw against the pressure between its limits: phi = (P - P_MIN) / (P_MAX - P_MIN).
    auto phi = [](double p) { return (p - kPMin) / (kPMax - kPMin); };
    // pLow is worked back from the wanted step argument of 0.5, half the lower band above P_MIN,
    // which is about 0.025. pHigh gives a phi of about 4, so (phi - 1) / 5 is about 0.6, still
    // inside the upper band.
    const double pLow = kPMin + 0.5 * kDelPL * (kPMax - kPMin), pHigh = 2000;
    // The pressure goes through kt::Num because settings are text. Its digits matter here: the
    // lower band is narrow, so a coarsely rounded pressure would shift the step and miss the
    // tolerance.
    const Values vapourLow = {{"P", kt::Num(pLow)}, {"VAPDRAW(V1).FRAC", "0.8"}, {"FV_OVER(V1)", "0.1"}};
    // The one overflow case on the slope of the upper band and not at its end. Step(0.6) is 0.36 *
    // 1.8 = 0.648, so the routine gives about 648000 and the residual is about 2000.
    const Values vapourHigh = {{"P", kt::Num(pHigh)}, {"VAPDRAW(V1).FRAC", "0.8"}, {"FV_OVER(V1)", "650000"}};
    struct Case {
        const char* label;
        std::map<std::string, Streams> connections;
        Values values;
        // The index in brackets picks the output of the procedure call: [1] is the amount or
        // fraction drawn, [2] the overflow. Seen drops this index, but ResidualOf needs it to tell
        // the two apart.
        std::string equation;
        double expected;
        // Stays at 1 for the drawn fractions and rates and is F_MAX where the routine returns an
        // overflow of that size.
        double scale = 1;  // the size of the routine's value, for the tolerance
    } cases[] = {
        // Liquid 1 of the decanter's distillate: 2.5 - 4 S(0.05 / 0.1); its overflow 999999.75 - F_MAX.
        {"decanter distillate, liquid 1 drawn", decanter, decanterPoint, "EQL_Eqn381[1]", 0.5},
        {"decanter distillate, liquid 1 overflowing", decanter, decanterPoint, "EQL_Eqn381[2]", -0.25, kFMax},
        // Liquid 2: 0.5 - 2 S(0.9575 / 3.83) = 0.5 - 2 * 0.15625; its overflow 1000000.5 - F_MAX.
        {"decanter distillate, liquid 2 drawn", decanter, decanterPoint, "EQL_Eqn382[1]", 0.1875},
        {"decanter distillate, liquid 2 overflowing", decanter, decanterPoint, "EQL_Eqn382[2]", 0.5, kFMax},
        // The subcooled reflux: 0.75 - S(0.0025 / DEL_VL) = 0.75 - 0.5; nothing overflows: 0.2 - 0.
        {"subcooled reflux drawn", reflux, refluxPoint, "EQL_Eqn398[1]", 0.25},
        {"subcooled reflux overflowing", reflux, refluxPoint, "EQL_Eqn398[2]", 0.2},
        // A plain draw: 0.5 - S(0.00125 / DEL_VL) = 0.5 - 0.15625; over the top it draws all and
        // overflows F_MAX: 0.5 - 1 and 999999 - F_MAX.
        {"side draw drawn", side, sidePoint, "EQL_Eqn406[1]", 0.34375},
        {"side draw overflowing nothing", side, sidePoint, "EQL_Eqn406[2]", 0.2},
        {"side draw over the top", side, sideFull, "EQL_Eqn406[1]", -0.5},
        {"side draw overflowing", side, sideFull, "EQL_Eqn406[2]", -1, kFMax},
        // A vapour draw half way into the lower pressure band: 0.8 - 0.5; no overflow: 0.1 - 0.
        {"vapour draw drawn", vapour, vapourLow, "EQL_Eqn411[1]", 0.3},
        {"vapour draw overflowing nothing", vapour, vapourLow, "EQL_Eqn411[2]", 0.1},
        // Far above P_MAX it draws all and overflows F_MAX S((phi - 1) / DEL_PU), phi about 4.
        {"vapour draw over the pressure limit", vapour, vapourHigh, "EQL_Eqn411[1]", -0.2},
        {"vapour draw overflowing", vapour, vapourHigh, "EQL_Eqn411[2]", 650000 - kFMax * Step((phi(pHigh) - 1) / kDelPU), kFMax},
        // Liquid 1 and liquid 2 draws of a three-phase stage, as the decanter's liquids:
        // 0.9 - 0.5, 1000002 - F_MAX; 0.25 - 0.15625, 999997 - F_MAX.
        {"liquid 1 draw drawn", phases, phasePoint, "EQL_Eqn417[1]", 0.4},
        {"liquid 1 draw overflowing", phases, phasePoint, "EQL_Eqn417[2]", 2, kFMax},
        {"liquid 2 draw drawn", phases, phasePoint, "EQL_Eqn432[1]", 0.09375},
        {"liquid 2 draw overflowing", phases, phasePoint, "EQL_Eqn432[2]", -3, kFMax},
    };
    // The hand values above, from the step and the defaults.
    ASSERT_DOUBLE_EQ(Step(0.5), 0.5);
    // These assertions check the test's own arithmetic, not the stage. If a constant or a point is
    // edited without the others, the test stops here and not with a puzzling residual further
    // down.
    ASSERT_DOUBLE_EQ(Step(0.25), 0.15625);
    // Ties the reflux point to the heel and the lower band: 0.0025 / 1 / 0.005 = 0.5. If kVHeel or
    // kDelVL changes, the point has to be worked out again.
    ASSERT_NEAR((0.0015 - kVHeel) / (0.999 - kVHeel) / kDelVL, 0.5, 1e-12);
    // The two liquids together overfill the stage by 1.5 upper bands. It has to stay at 1 or more
    // for the cases to count on an overflow of exactly F_MAX.
    ASSERT_NEAR((0.05 + 0.9575 - 1) / kDelVU, 1.5, 1e-12);
    for (const auto& c : cases) {
        auto b = Stage(c.connections, c.values);
        // An overflow residual is the small difference of two numbers near 1e6, where neighbouring
        // doubles are already about 1e-10 apart, so rounding alone could use up 1e-9. Scaled by
        // F_MAX the tolerance is 1e-3, still far below the smallest expected overflow residual of
        // 0.25.
        EXPECT_NEAR(b->ResidualOf(c.equation), c.expected, 1e-9 * c.scale) << c.label;
    }
}

// Separates two things that are easily confused: which forms exist in the equation set, and which
// of them is in force. With VAPOUT.F at -1 the forms for outgoing flow are still present but have
// no residual to give.
TEST(StageOutlets, TheVapourOutletFollowsTheDirectionOfItsFlow) {
    // With reverse flow each component's balance takes one index for its three forms; only the one
    // the outlet's flow selects is in force.
    auto b = Stage({{"FAB", {"S1"}}}, With(With(kOutletPoint, kTurning), {{"VAPOUT.F", "-1"}}));
    eqx::EquationSet set = b->Equations();
    // Two of each form, one per component, even though the flow is negative. The choice is made at
    // run time by the flow, so all forms must be in the set from the start.
    for (const char* name : {"EQL_Eqn513", "EQL_Eqn514", "EQL_Eqn515"}) EXPECT_EQ(set.FindAll(name).size(), 2u) << name;
    // At a flow of -1 EQL_Eqn513 applies, so asking for either of the other forms is an error and
    // not a zero. A residual test must therefore name the form that matches its VAPOUT.F.
    EXPECT_THROW(b->ResidualOf("EQL_Eqn514"), EQL_HostError);
    EXPECT_THROW(b->ResidualOf("EQL_Eqn515"), EQL_HostError);
    // Other hydraulics options keep the smoothed mixing.
    auto plain = Stage({{"FAB", {"S1"}}}, With(With(kOutletPoint, {{"REVERSEFLOW", "true"}, {"NHYPASS", "5"}}), {{"VAPOUT.F", "-1"}}));
    EXPECT_EQ(plain->Equations().FindAll("EQL_Eqn516").size(), 2u);
    // Checks that the smoothed equation replaces the three forms and does not stand beside them,
    // which would give each component one balance too many.
    EXPECT_EQ(plain->Equations().FindAll("EQL_Eqn513").size(), 0u);
}

// The equations of groups first to last by name, in emission order.
Names NamesIn(kt::Built& b, int first, int last) {
    // Goes through Seen, so the check for problems in the equation set applies here too, and a
    // procedure with two outputs gives its name twice.
    Names out;
    for (const auto& r : Seen(b, first, last)) out.push_back(r.name);
    return out;
}

// Covers choices that change which equations are emitted, such as the position of the stage, the
// decanter, subcooling and the number of feeds. Names and order are enough for that, so incidence
// is left out here.
TEST(StageOutlets, EdgesOfTheBlocks) {
    struct Case {
        const char* label;
        std::map<std::string, Streams> connections;
        Values values;
        int first, last;
        // Repeats are meaningful: a name occurs once per component, once per feed or once per
        // procedure output. With two feeds on the stage, 534 comes twice before the first 535,
        // while the whole run from 543 to 552 is finished for F1 before it starts for F2.
        Names expected;
    } cases[] = {
        // No subcooling and no draws: nothing in groups 121 to 132.
        {"nothing drawn", {}, {}, 121, 132, {}},
        // "DISTL" in any case is the decanter's distillate; with the subcooled distillate and reflux a
        // liquid-phase draw takes the subcooled liquid even on a decanter stage.
        {"decanter distillate by the literal name, subcooled phase draw",
         {{"LIQDRAW", {"DISTL"}}, {"LIQ1DRAW", {"L1"}}},
         {{"DECONE", "1"},
          {"SCOPT", "Reflux-and-Distillate"},
          {"VALIDPHASES", "Vapor-Liquid-Liquid"},
          {"STAGENUMBER", "3"},
          {"NSTAGE", "5"}},
         122,
         124,
         {"EQL_Eqn380", "EQL_Eqn381", "EQL_Eqn381", "EQL_Eqn382", "EQL_Eqn382", "EQL_Eqn383", "EQL_Eqn384", "EQL_Eqn385", "EQL_Eqn386",
          "EQL_Eqn387", "EQL_Eqn388", "EQL_Eqn389", "EQL_Eqn390", "EQL_Eqn390", "EQL_Eqn391", "EQL_Eqn392", "EQL_Eqn393", "EQL_Eqn417",
          "EQL_Eqn417", "EQL_Eqn419", "EQL_Eqn420", "EQL_Eqn420", "EQL_Eqn421", "EQL_Eqn422", "EQL_Eqn423"}},
        // With "Reflux" only the reflux is subcooled: the distillate draw is plain; the last stage
        // adds the liquid head.
        {"subcooled reflux only",
         {{"LIQDRAW", {"distl"}}},
         {{"SCOPT", "Reflux"}, {"STAGENUMBER", "5"}, {"NSTAGE", "5"}},
         121,
         122,
         {"EQL_Eqn378", "EQL_Eqn379", "EQL_Eqn406", "EQL_Eqn406", "EQL_Eqn407", "EQL_Eqn407", "EQL_Eqn408", "EQL_Eqn409", "EQL_Eqn410"}},
        // A decanter stage's liquid-phase draw takes the decanter's liquid over every component.
        {"decanter liquid 2 draw",
         {{"LIQ2DRAW", {"L2"}}},
         {{"DECONE", "1"}, {"STAGENUMBER", "1"}},
         125,
         125,
         {"EQL_Eqn432", "EQL_Eqn432", "EQL_Eqn433", "EQL_Eqn439", "EQL_Eqn439", "EQL_Eqn440", "EQL_Eqn441", "EQL_Eqn442"}},
        // A feed above on the first stage: the combined vapour's links and its flow only.
        {"feed above on the first stage",
         {{"FAB", {"S1"}}},
         {{"STAGENUMBER", "1"}, {"REVERSEFLOW", "true"}},
         137,
         143,
         {"EQL_Eqn506", "EQL_Eqn507", "EQL_Eqn508", "EQL_Eqn508", "EQL_Eqn509", "EQL_Eqn510", "EQL_Eqn511", "EQL_Eqn512"}},
        // Two feeds on the stage: all liquid splits before the vapour splits, then each feed's flash.
        {"two feeds on the stage",
         {{"FON", {"F1", "F2"}}},
         {{"ONS", "{F1,F2}"}},
         147,
         150,
         {"EQL_Eqn534", "EQL_Eqn534", "EQL_Eqn535", "EQL_Eqn535", "EQL_Eqn540", "EQL_Eqn540", "EQL_Eqn542", "EQL_Eqn542", "EQL_Eqn543",
          "EQL_Eqn544", "EQL_Eqn545", "EQL_Eqn545", "EQL_Eqn546", "EQL_Eqn547", "EQL_Eqn546", "EQL_Eqn547", "EQL_Eqn548", "EQL_Eqn549",
          "EQL_Eqn550", "EQL_Eqn551", "EQL_Eqn552", "EQL_Eqn543", "EQL_Eqn544", "EQL_Eqn545", "EQL_Eqn545", "EQL_Eqn546", "EQL_Eqn547",
          "EQL_Eqn546", "EQL_Eqn547", "EQL_Eqn548", "EQL_Eqn549", "EQL_Eqn550", "EQL_Eqn551", "EQL_Eqn552"}},
        // Three liquids on the stage: the share by its own equation after the liquid fraction.
        {"three-phase feed on the stage",
         {{"FON", {"F1"}}},
         {{"ONS", "{F1}"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}},
         150,
         150,
         {"EQL_Eqn564", "EQL_Eqn565", "EQL_Eqn566", "EQL_Eqn566", "EQL_Eqn567", "EQL_Eqn568", "EQL_Eqn567", "EQL_Eqn568", "EQL_Eqn569",
          "EQL_Eqn570", "EQL_Eqn571", "EQL_Eqn572", "EQL_Eqn573", "EQL_Eqn574"}},
    };
    for (const auto& c : cases) {
        auto b = Stage(c.connections, c.values);
        // Compares the lists whole, so no length check is needed first, and a failure prints both
        // sequences.
        EXPECT_EQ(NamesIn(*b, c.first, c.last), c.expected) << c.label;
    }
}

// The feed flashes and the true-component feeds, each operand of its own size.
TEST(StageOutlets, FeedsAtHandComputedPoints) {
    const std::map<std::string, Streams> above = {{"FAB", {"S1"}}};
    const std::map<std::string, Streams> on = {{"FON", {"F1"}}};
    // Liquid 1 is 0.3 and liquid 2 0.2 of the feed, whose liquid fraction is 0.4; liquid 1's share 0.25.
    auto liquidsAbove = [](const char* phases, const char* flash) {
        // The common start of the flash's variable names, for example "PFLASH3AB(1,S1).". The two
        // kinds of flash name their liquids alike, so one set of values serves both.
        const std::string m = std::string(flash) + "(1,S1).";
        // LFAB is 0.4 although the two liquids add up to 0.5. That keeps the equation for the
        // liquid fractions open at 0.1, and it shows that the share is divided by LFAB: 0.3 / 0.4
        // = 0.75, where the sum would give 0.6.
        return Values{{"VALIDPHASES", phases}, {"BETAAB(S1)", "0.25"}, {"LFAB(S1)", "0.4"},  {"H_ABC(S1)", "2"},
                      {m + "LF1", "0.3"},      {m + "LF2", "0.2"},     {m + "X1(A)", "0.8"}, {m + "X2(A)", "0.4"},
                      {"X_AB(A,S1)", "0.45"},  {m + "HL1", "-2"},      {m + "HL2", "-3"},    {"HL_AB(S1)", "-2.5"}};
    };
    auto liquidsOn = [](const char* phases, const char* flash) {
        // The same as for a feed above, with the feed named F1. ONS must list the feed as well as
        // the connection.
        const std::string m = std::string(flash) + "(1,F1).";
        // On the stage the share follows from the two liquids and not from LFON: 0.25 - 1 + 0.2 /
        // 0.5 = -0.35. With the 0.4 of LFON as divisor it would be -0.25, so the point tells the
        // two apart.
        return Values{{"ONS", "{F1}"},    {"VALIDPHASES", phases}, {"BETAON(F1)", "0.25"}, {"LFON(F1)", "0.4"},  {"H_ONC(F1)", "2"},
                      {m + "LF1", "0.3"}, {m + "LF2", "0.2"},      {m + "X1(A)", "0.8"},   {m + "X2(A)", "0.4"}, {"X_ON(A,F1)", "0.45"},
                      {m + "HL1", "-2"},  {m + "HL2", "-3"},       {"HL_ON(F1)", "-2.5"}};
    };
    const Values trueAbove = {
        {"TRUECOMPS", "Yes"}, {"FAB(S1).F", "2"}, {"FT_AB(S1)", "2.5"}, {"GEN_AB(A,S1)", "0.1"}, {"GEN_AB(B,S1)", "0.05"}};
    // The liquid and vapour fractions are 0.4 and 0.6 of the true flow of 2.5, giving 1 and 1.5.
    // Set against 1.5 and 0.8 the residuals are 0.5 and -0.7. With the feed's flow of 2 as the
    // base they would be 0.7 and -0.4.
    const Values trueOn = {{"TRUECOMPS", "Yes"},     {"ONS", "{F1}"},      {"FON(F1).F", "2"},     {"FON(F1).Z(A)", "0.5"},
                           {"FON(F1).H", "3"},       {"FT_ON(F1)", "2.5"}, {"ZT_ON(A,F1)", "0.6"}, {"GEN_ON(A,F1)", "0.1"},
                           {"GEN_ON(B,F1)", "0.05"}, {"FL_ON(F1)", "1.5"}, {"LFON(F1)", "0.4"},    {"FV_ON(F1)", "0.8"},
                           {"VFON(F1)", "0.6"},      {"H_ONC(F1)", "2"}};
    struct Case {
        const char* label;
        std::map<std::string, Streams> connections;
        Values values;
        std::string equation;
        double expected;
    } cases[] = {
        // Feeds above: liquid 1's share 0.3 / 0.4 by division, the mixed liquid 0.25*0.8 + 0.75*0.4,
        // its enthalpy 0.25 (-2) + 0.75 (-3), the liquid fractions 0.3 + 0.2.
        {"three-phase feed above, share", above, liquidsAbove("Vapor-Liquid-Liquid", "PFLASH3AB"), "EQL_Eqn492[1]", 0.25 - 0.75},
        {"free-water feed above, share", above, liquidsAbove("Vapor-Liquid-FreeWater", "PFLASH2WAB"), "EQL_Eqn503[1]", 0.25 - 0.75},
        {"three-phase feed above, liquid enthalpy", above, liquidsAbove("Vapor-Liquid-Liquid", "PFLASH3AB"), "EQL_Eqn489", -2.75 + 2.5},
        {"free-water feed above, liquid", above, liquidsAbove("Vapor-Liquid-FreeWater", "PFLASH2WAB"), "EQL_Eqn499", 0.5 - 0.45},
        {"free-water feed above, liquid enthalpy", above, liquidsAbove("Vapor-Liquid-FreeWater", "PFLASH2WAB"), "EQL_Eqn500", -2.75 + 2.5},
        {"free-water feed above, liquid fractions", above, liquidsAbove("Vapor-Liquid-FreeWater", "PFLASH2WAB"), "EQL_Eqn504", 0.5 - 0.4},
        // 2 - 2.5 (1 - (0.1 + 0.05))
        {"true-component feed above, flow", above, trueAbove, "EQL_Eqn456", 2 - 2.5 * 0.85},
        // Feeds on the stage: the same flashes, and the share from the liquid fractions 0.25 + (-1 + 0.2 / 0.5).
        {"three-phase feed on the stage, liquid", on, liquidsOn("Vapor-Liquid-Liquid", "PFLASH3ON"), "EQL_Eqn568", 0.5 - 0.45},
        {"three-phase feed on the stage, liquid enthalpy", on, liquidsOn("Vapor-Liquid-Liquid", "PFLASH3ON"), "EQL_Eqn569", -2.75 + 2.5},
        {"three-phase feed on the stage, liquid fractions", on, liquidsOn("Vapor-Liquid-Liquid", "PFLASH3ON"), "EQL_Eqn572", 0.5 - 0.4},
        {"three-phase feed on the stage, share", on, liquidsOn("Vapor-Liquid-Liquid", "PFLASH3ON"), "EQL_Eqn573",
         0.25 + (-1.0 + 0.2 / (1e-10 + 0.5))},
        {"free-water feed on the stage, liquid", on, liquidsOn("Vapor-Liquid-FreeWater", "PFLASH2WON"), "EQL_Eqn579", 0.5 - 0.45},
        {"free-water feed on the stage, liquid enthalpy", on, liquidsOn("Vapor-Liquid-FreeWater", "PFLASH2WON"), "EQL_Eqn580", -2.75 + 2.5},
        // True components on the stage: 2 - 2.5*0.85; 2*0.5 - 2.5 (0.6 - 0.1); 1.5 - 0.4*2.5; 0.8 - 0.6*2.5; 2*3 - 2.5*2.
        {"true-component feed on the stage, flow", on, trueOn, "EQL_Eqn536", 2 - 2.5 * 0.85},
        {"true-component feed on the stage, composition", on, trueOn, "EQL_Eqn537", 1 - 1.25},
        {"true-component feed on the stage, liquid", on, trueOn, "EQL_Eqn538", 0.5},
        {"true-component feed on the stage, vapour", on, trueOn, "EQL_Eqn539", -0.7},
        {"true-component feed on the stage, enthalpy", on, trueOn, "EQL_Eqn541", 1.0},
    };
    for (const auto& c : cases) {
        // Built inside the loop because the connection, the valid phases and the kind of
        // components decide which equations exist. They cannot be changed on a finished model.
        auto b = Stage(c.connections, c.values);
        EXPECT_NEAR(b->ResidualOf(c.equation), c.expected, 1e-9) << c.label;
    }
    // Over three components the generation of C counts too: 2 - 2.5 (1 - (0.1 + 0.05 + 0.02)).
    auto b = kt::Make("STAGE", With(trueAbove, {{"GEN_AB(C,S1)", "0.02"}}), above, {"A", "B", "C"});
    // The third generation term moves the residual from -0.125 to -0.075, so a sum that stopped
    // after two components would fail.
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn456"), 2 - 2.5 * 0.83, 1e-9);
    // Assigning to b frees the three-component model of the feed above once the new one is built.
    // Nothing taken from the old model may be used after this line.
    b = kt::Make("STAGE", With(trueOn, {{"GEN_ON(C,F1)", "0.02"}}), on, {"A", "B", "C"});
    EXPECT_NEAR(b->ResidualOf("EQL_Eqn536"), 2 - 2.5 * 0.83, 1e-9);
}

// The vapour outlet of a middle stage with two feeds above (vapour 2 at A 0.7 and enthalpy 4, and 1.5
// at A 0.2 and 3.5) and EPS 0.01: forward, and with its flow turning through each branch of the
// run-time conditions (in, 0.5 and 2 of the 3.5 of the feeds' vapour, beyond it at 4 and 10).
TEST(StageOutlets, TheVapourOutletOfTwoFeedsAbove) {
    // Two feeds are needed to see the sums over feeds. With a single feed, a sum and its one term
    // look alike, and so do EPS added once and EPS added per feed.
    const std::map<std::string, Streams> twoAbove = {{"FAB", {"S1", "S2"}}};
    // EPS is added once to the feeds' total flow but to each feed's own flow in the mixed sum. The
    // left side of 514 thus uses 2 + 1.5 + 0.01 = 3.51, while the right side is 2.01 * 0.7 + 1.51
    // * 0.2 = 1.709. Its size of 0.01 makes that difference plain.
    const Values point = With(
        kOutletPoint,
        {{"EPS", "0.01"}, {"FV_AB(S2)", "1.5"}, {"Y_AB(A,S2)", "0.2"}, {"HV_AB(S2)", "3.5"}, {"RHO_VAPOUT", "0.05"}, {"VAPOUT.V", "12"}});
    const Values turning = With(point, kTurning);
    // HV_AB(S2) is already 3.5 in the point, so the expected 2.01 * 4 + 1.51 * (-1.5) = 5.775
    // relies on With letting the later value win.
    const Values negativeEnthalpy = With(turning, {{"HV_AB(S2)", "-1.5"}});
    // The feeds carry 2*0.7 + 1.5*0.2 = 1.7 of A and 2*4 + 1.5*3.5 = 13.25 of enthalpy; with EPS on
    // each feed's flow 1.709 and 13.325.
    const struct {
        const char* label;
        // A reference to one of the three sets above, which live to the end of the test. Copying
        // is avoided until the flow is added in the loop.
        const Values& values;
        // The outlet's flow as setting text. It selects the branch, so it must fit the equation:
        // below 0 for 513 and 517, from 0 to the feeds' 3.5 for 514 and 518, above that for 515
        // and 519. Both ends belong to the middle branch.
        const char* flow;
        const char* equation;
        double expected;
    } cases[] = {
        {"flow", point, "10", "EQL_Eqn512", 10 - (8 + 3.5)},
        {"composition, forward", point, "10", "EQL_Eqn516", 10.01 * 0.6 - (8.01 * 0.45 + 1.7)},
        {"enthalpy, forward", point, "10", "EQL_Eqn520", 10.01 * 3 - (8.01 * 2.5 + 13.25)},
        {"molar volume", point, "10", "EQL_Eqn521", 1 - 0.05 * 12},
        {"composition, flow turned", turning, "-1", "EQL_Eqn513", 0.6 * 8 + (1.7 - -1 * 0.9)},
        {"enthalpy, flow turned", turning, "-1", "EQL_Eqn517", 3 * 8 + (13.25 - -1 * 5)},
        {"composition, a little of the feeds' vapour", turning, "0.5", "EQL_Eqn514", 0.6 * 3.51 - 1.709},
        {"enthalpy, a little of the feeds' vapour", turning, "0.5", "EQL_Eqn518", 3 * 3.51 - 13.325},
        {"composition, the feeds' vapour only", turning, "2", "EQL_Eqn514", 0.6 * 3.51 - 1.709},
        {"enthalpy, the feeds' vapour only", turning, "2", "EQL_Eqn518", 3 * 3.51 - 13.325},
        // At the ends of the middle branch: no flow, and all of the feeds' vapour.
        {"composition, no flow", turning, "0", "EQL_Eqn514", 0.6 * 3.51 - 1.709},
        {"enthalpy, no flow", turning, "0", "EQL_Eqn518", 3 * 3.51 - 13.325},
        {"composition, just the feeds' vapour", turning, "3.5", "EQL_Eqn514", 0.6 * 3.51 - 1.709},
        {"enthalpy, just the feeds' vapour", turning, "3.5", "EQL_Eqn518", 3 * 3.51 - 13.325},
        {"composition, most of the feeds' vapour", turning, "3", "EQL_Eqn514", 0.6 * 3.51 - 1.709},
        // A feed's vapour enthalpy below 0 leaves the branch as it is: 3 * 3.51 - (2.01*4 + 1.51 (-1.5))
        {"enthalpy, a feed of negative enthalpy", negativeEnthalpy, "2", "EQL_Eqn518", 10.53 - 5.775},
        {"composition, a little more than the feeds' vapour", turning, "4", "EQL_Eqn515", 0.6 * 4 - (8 * 0.45 + 1.7)},
        {"enthalpy, a little more than the feeds' vapour", turning, "4", "EQL_Eqn519", 3 * 4 - (8 * 2.5 + 13.25)},
        {"composition, mixture", turning, "10", "EQL_Eqn515", 0.6 * 10 - (8 * 0.45 + 1.7)},
        {"enthalpy, mixture", turning, "10", "EQL_Eqn519", 3 * 10 - (8 * 2.5 + 13.25)},
    };
    for (const auto& c : cases) {
        // The flow is added last, on top of the shared point, so that cases differing only in
        // their branch use the same values for everything else.
        auto b = Stage(twoAbove, With(c.values, {{"VAPOUT.F", c.flow}}));
        EXPECT_NEAR(b->ResidualOf(c.equation), c.expected, 1e-9) << c.label;
    }
}

// The decanter's distillate from its two liquids (1.5 of liquid 1, 0.4 of liquid 2 into a port of 2),
// and the molar volume and pressure each kind of liquid draw takes.
TEST(StageOutlets, TheDecanterAndTheLiquidDrawsAtHandComputedPoints) {
    const std::map<std::string, Streams> distillate = {{"LIQDRAW", {"distl"}}};
    // The two phase draws and the relief port share one stage, so a single connection map serves
    // every row about them. Each row still looks at one equation.
    const std::map<std::string, Streams> phaseDraws = {{"LIQ1DRAW", {"L1"}}, {"LIQ2DRAW", {"L2"}}, {"RELIEF", {"R1"}}};
    // The port's flow of 2 is not the sum of the draws, 1.9, so the balances show which flow each
    // side uses. The composition is 2 * 0.5 - (1.05 + 0.04) = -0.09, and the fraction of 0.75
    // against a required 1 gives -0.25.
    const Values decanter = {{"DECONE", "1"},
                             {"STAGENUMBER", "1"},
                             {"LIQDRAW(distl).F", "2"},
                             {"LIQDRAW(distl).Z(A)", "0.5"},
                             {"LIQDRAW(distl).H", "3"},
                             {"LIQDRAW(distl).FRAC", "0.75"},
                             {"FL1DIST_DRW", "1.5"},
                             {"FL2DIST_DRW", "0.4"},
                             {"FL2DIST_OVER", "0.3"},
                             {"X1(A)", "0.7"},
                             {"X2(A)", "0.1"},
                             {"HL1", "2.5"},
                             {"HL2", "4"}};
    const Values freeWater = {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}};
    const Values subcooled = {{"SCOPT", "Reflux-and-Distillate"}};
    // The subcooled liquids differ from the plain ones in every value used, so the result shows
    // which set was read. The enthalpy side is 1.5 * 2.2 + 0.4 * 3.6 = 4.74 here and 5.35 with the
    // plain liquids.
    const Values subcooledLiquids = With(subcooled, {{"X1S(A)", "0.65"}, {"X2S(A)", "0.15"}, {"HL1S", "2.2"}, {"HL2S", "3.6"}});
    // Each state of a liquid has its own density, so the residual identifies the one that was
    // picked. For the liquid-2 draw at 0.04 it is 0.36 when subcooled (16), 0.2 in the decanter
    // (20) and 0.44 otherwise (14).
    const Values draws = {{"LIQ1DRAW(L1).V", "0.05"},
                          {"LIQ2DRAW(L2).V", "0.04"},
                          {"RHOL1S", "8"},
                          {"RHOL2S", "16"},
                          {"RHOL2D", "20"},
                          {"RHOL1", "12"},
                          {"RHOL2", "14"},
                          {"HL1S", "2"},
                          {"HL2S", "3"},
                          {"HL2D", "3"},
                          {"HL1", "2.5"},
                          {"HL2", "4"},
                          {"LIQ2DRAW(L2).P", "1.6"},
                          {"P", "1.5"},
                          {"PHEAD", "0.02"},
                          {"RELIEF(R1).FRAC", "0.8"}};
    const struct {
        const char* label;
        // Some rows give a braced map here and not a named one. Because cases is an aggregate
        // initialised with braces, such a temporary lives as long as the array and is still there
        // in the loop. A constructor taking the reference would not extend it.
        const std::map<std::string, Streams>& connections;
        // Held by value, unlike the connections, since the rows build their settings on the spot
        // with With.
        Values values;
        const char* equation;
        double expected;
    } cases[] = {
        // 2*0.5 - (1.5*0.7 + 0.4*0.1); 2*3 - (1.5*2.5 + 0.4*4)
        {"distillate composition", distillate, With(decanter, freeWater), "EQL_Eqn394", 1 - 1.09},
        {"distillate enthalpy", distillate, With(decanter, freeWater), "EQL_Eqn395", 6 - 5.35},
        // Subcooled: 2*0.5 - (1.5*0.65 + 0.4*0.15); 2*3 - (1.5*2.2 + 0.4*3.6)
        {"subcooled distillate composition", distillate, With(With(decanter, freeWater), subcooledLiquids), "EQL_Eqn390", 1 - 1.035},
        {"subcooled distillate enthalpy", distillate, With(With(decanter, freeWater), subcooledLiquids), "EQL_Eqn391", 6 - 4.74},
        {"distillate taken whole", distillate, With(decanter, freeWater), "EQL_Eqn388", -0.25},
        // 1 - V rho of each draw.
        {"plain liquid draw volume",
         {{"LIQDRAW", {"D1"}}},
         {{"STAGENUMBER", "2"}, {"NSTAGE", "5"}, {"LIQDRAW(D1).V", "0.02"}, {"RHOL", "40"}},
         "EQL_Eqn410",
         1 - 0.02 * 40},
        {"subcooled liquid-1 draw volume", phaseDraws, With(With(draws, freeWater), subcooled), "EQL_Eqn423", 1 - 0.05 * 8},
        {"subcooled liquid-2 draw volume", phaseDraws, With(With(draws, freeWater), subcooled), "EQL_Eqn438", 1 - 0.04 * 16},
        {"decanter liquid-2 draw volume", phaseDraws, With(With(draws, freeWater), {{"DECONE", "1"}, {"STAGENUMBER", "1"}}), "EQL_Eqn442",
         1 - 0.04 * 20},
        {"decanter liquid-2 draw pressure", phaseDraws, With(With(draws, freeWater), {{"DECONE", "1"}, {"STAGENUMBER", "1"}}), "EQL_Eqn433",
         1.6 - (1.5 + 0.02)},
        {"liquid-1 draw volume", phaseDraws, With(draws, freeWater), "EQL_Eqn431", 1 - 0.05 * 12},
        {"liquid-2 draw volume", phaseDraws, With(draws, freeWater), "EQL_Eqn446", 1 - 0.04 * 14},
        {"relief taken whole", phaseDraws, With(draws, freeWater), "EQL_Eqn448", -1 + 0.8},
        {"vapour draw volume",
         {{"VAPDRAW", {"V1"}}},
         {{"VAPDRAW(V1).V", "20"}, {"RHOV", "0.03"}, {"HV", "5"}},
         "EQL_Eqn416",
         1 - 20 * 0.03},
        // The subcooled liquids mixed by BETA: 2.5 - (0.75*2.2 + 0.25*3.6), and 1 - 12 (0.6 / 8 + 0.4 / 16).
        {"subcooled liquid enthalpy",
         {},
         With(With(freeWater, subcooled), {{"HL_SUB", "2.5"}, {"BETA", "0.75"}, {"HL1S", "2.2"}, {"HL2S", "3.6"}}),
         "EQL_Eqn127",
         2.5 - 2.55},
        {"subcooled liquid molar volume",
         {},
         With(With(freeWater, subcooled), {{"RHOLS", "12"}, {"LF1S", "0.6"}, {"RHOL1S", "8"}, {"LF2S", "0.4"}, {"RHOL2S", "16"}}),
         "EQL_Eqn128",
         1 - 12 * 0.1},
    };
    for (const auto& c : cases) {
        auto b = Stage(c.connections, c.values);
        // Every expected value here is of the order of 1, so the absolute tolerance needs no
        // scale, unlike that of the overflow cases.
        EXPECT_NEAR(b->ResidualOf(c.equation), c.expected, 1e-9) << c.label;
    }
}

}  // namespace stage_outlets_test
