// The column stage's blocks of levels and weirs, weeping and tray hydraulics, reactions and heat
// transfer: the equation names, groups and incidence order of one configuration per block, the
// statements each option chooses, and residuals at hand-computed points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "eqxexp/evaluation.h"
#include "models/column/stage.h"
#include "support/built_model.h"

namespace stage_hydraulics_test {

using Values = kt::Settings;
using Streams = std::vector<std::string>;
using kt::Cat;
using kt::Names;
using kt::With;
using Connections = std::map<std::string, Streams>;

// Builds a fresh STAGE model for one case and hands its ownership to the caller. The tests call it
// once per case or per expectation, so values set for one case cannot reach the next. The settings
// are text, element path to value, and the connections name, for each port, the streams attached
// to it; most cases need none, hence the default.
std::unique_ptr<kt::Built> Stage(const Values& values, const Connections& connections = {}) {
    return kt::Make("STAGE", values, connections);
}

// One expected equation: its name, its group above the stage's base and its incidence in order.
// A procedure's equations carry the call's name with the output's position; the binding gives
// their incidence.
struct Row {
    // Not unique within a block: a statement written for each pass or component yields one
    // equation per element under the same name, such as two EQL_Eqn201 for two passes. Rows are
    // therefore matched by position and not looked up by name.
    std::string name;
    // Relative to the stage's m_groupBase, which Seen subtracts, so the expectations do not depend
    // on where the model places the stage's groups.
    int group;
    // Order and repetition both count, because the whole list is compared. A variable used twice
    // in an equation appears twice, as EPS does in EQL_Eqn274, where it is added to FV_HYT and to
    // VAPIN.F.
    Names incidence;
    // When true the test checks name and group but skips the incidence, which Seen leaves empty
    // for a procedure's equations. The default lets ordinary rows be written with three values.
    bool procedure = false;
};

// The `outputs` equations of a procedure call with one scalar output each.
std::vector<Row> Call(const std::string& name, int group, int outputs = 1) {
    // The outputs are numbered from 1, so Call("EQL_Eqn254", 103, 10) gives the rows EQL_Eqn254[1]
    // to EQL_Eqn254[10], all in group 103. Seen lists a call's equations one by one, and the row
    // count of a case must include each of them.
    std::vector<Row> out;
    for (int o = 1; o <= outputs; ++o) out.push_back({name + "[" + std::to_string(o) + "]", group, {}, true});
    return out;
}
// The equations of a procedure call with one vector output over `size` elements.
std::vector<Row> VectorCall(const std::string& name, int group, int size) {
    // Here the position before the underscore is the single output and the one after it the
    // element, so VectorCall("EQL_Eqn285", 117, 2) gives EQL_Eqn285[1_1] and EQL_Eqn285[1_2]. The
    // size passed by the callers is 2 because the stage has two components.
    std::vector<Row> out;
    for (int j = 1; j <= size; ++j) out.push_back({name + "[1_" + std::to_string(j) + "]", group, {}, true});
    return out;
}

// Concatenates the parts in the order given, which has to be the order of emission, since the
// comparison goes row by row. Empty parts add nothing. The elements of an initializer list are
// const, so the rows are copied into the result.
std::vector<Row> Join(std::initializer_list<std::vector<Row>> parts) {
    std::vector<Row> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// For each element of `over`, the rows `each(element)`.
template <class T, class F>
std::vector<Row> ForEach(const std::vector<T>& over, F each) {
    // `each` returns a vector, so one element may give several rows; they stay together before the
    // next element's rows. Where the model runs one statement over all passes before starting the
    // next statement, the expectation needs one ForEach per statement, as with EQL_Eqn201 and
    // EQL_Eqn203 in the two-pass case.
    std::vector<Row> out;
    for (const auto& x : over) {
        auto more = each(x);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

// The expectations rest on the built stage having exactly these two components in this order. No
// case passes a component list, so a change to what the test support builds by default would break
// the per-component rows, the vector calls of size 2 and the doubled names in the statement lists.
const Names kComponents = {"A", "B"};
// Pass numbers start at 1, as the model's array elements do; used with NHYPASS set to 2.
const std::vector<int> kTwoPasses = {1, 2};

// Spells one element of an array the way the model's paths do: At("Y", "A") gives Y(A), and the
// overload for integers gives VLP(1) for pass 1. Names with two indices, such as Y_ON(A,F1) or
// POW(1).Z(A,1), are put together by hand where they occur.
std::string At(const std::string& array, const std::string& i) { return array + "(" + i + ")"; }
std::string At(const std::string& array, int i) { return array + "(" + std::to_string(i) + ")"; }

// The path of an incidence entry below the stage ("$" before a time derivative's variable).
std::string Entry(const eqx::CountEvent& e, const std::string& prefix) {
    // An entry without a variable still takes a place in the list, so it shows up as a mismatch in
    // the comparison instead of being dereferenced or silently dropped.
    if (e.var == nullptr) return "?";
    std::string path;
    // A derivative is reported under the path of the variable it differentiates. The prefix has to
    // go before the "$" is put in front, because the prefix is recognised only at the very start
    // of the path.
    if (auto* d = dynamic_cast<EQL_Derivative*>(e.var)) {
        path = d->Of()->Path();
        if (path.rfind(prefix, 0) == 0) path.erase(0, prefix.size());
        return "$" + path;
    }
    path = e.var->Path();
    // rfind with position 0 can match only at the start, so it serves as a test for a leading
    // prefix. A path that does not begin with the stage's prefix is kept whole, and a later
    // occurrence of the same text inside a path is not touched.
    if (path.rfind(prefix, 0) == 0) path.erase(0, prefix.size());
    return path;
}

// The stage's equations in groups first..last, with their incidence as counted. A procedure call
// is counted as one item without incidence, its binding giving its equations and their incidence.
std::vector<Row> Seen(kt::Built& b, int first, int last) {
    // Pairs two lists that run in step but differ in length. The set's equations hold one entry
    // for each output element of a procedure call, while the counted items hold one entry for the
    // whole call. The group filter only decides which equations are returned; the pairing covers
    // the entire stage.
    const auto& stage = b.As<EQL_STAGE>();
    eqx::EquationSet set = b.Equations();
    // An EXPECT is used because gtest's ASSERT macros can only return from functions of type void,
    // and this one returns rows. A problem is reported as a failure and the walk goes on.
    EXPECT_TRUE(set.Problems().empty());
    // Holds addresses and not copies, so `set` has to stay alive and unchanged until the walk
    // below has ended.
    std::vector<const eqx::CountedItem*> counted;
    for (const auto& item : set.Counted())
        if (item.kind == eqx::CountedItem::Equation) counted.push_back(&item);
    // Positions, in the set's equation list, at which a procedure call starts. A call without
    // equations has no first one, and front() on its empty list would be undefined, so it is left
    // out.
    std::set<int> firstOfCall;
    for (const auto& call : set.Calls())
        if (!call.equations.empty()) firstOfCall.insert(call.equations.front());
    std::vector<Row> seen;
    // Cursor into `counted`. It moves one step for an ordinary equation and one step for a whole
    // call. For a call of ten outputs such as EQL_Eqn254 it moves at [1] and stands still for [2]
    // to [10]; moving at each output would shift the incidence of all later equations by nine.
    size_t next = 0;
    for (size_t k = 0; k < set.Equations().size(); ++k) {
        const auto& e = set.Equations()[k];
        const eqx::CountedItem* item = nullptr;
        if (!e.IsProcedure() || firstOfCall.count(static_cast<int>(k)) > 0) {
            // The EXPECT reports a shortfall but does not stop, so the next line repeats the bound
            // before it indexes. Without that, a counted list that is too short would be read past
            // its end.
            EXPECT_LT(next, counted.size());
            // A procedure's equation uses up its counted item but keeps `item` null, which leaves
            // its incidence empty.
            if (next < counted.size() && !e.IsProcedure()) item = counted[next];
            ++next;
        }
        // The filter comes after the cursor has moved. Skipping an equation of another group any
        // earlier would leave its counted item unused, and the next equation would be given the
        // wrong incidence.
        const int group = e.group - stage.m_groupBase;
        if (group < first || group > last) continue;
        Row r{e.name, group, {}, e.IsProcedure()};
        if (item != nullptr)
            for (const auto& nz : item->nonZeros)
                if (nz.kind == eqx::CountEvent::NonZero) r.incidence.push_back(Entry(nz, b.prefix));
        seen.push_back(r);
    }
    // The proof that the pairing held: each counted equation item was used up by the end of the
    // walk. If some are left over, the incidences returned may belong to other equations.
    EXPECT_EQ(next, counted.size());
    return seen;
}

// The residual of the nth equation of that name, alone (the other equations, among them the
// rating procedure's, are not evaluated).
double ResidualOf(kt::Built& b, const std::string& name, int nth = 0) {
    // The equation set is taken from the model at each call, after the caller has set its values.
    // FindAll gives the positions of all equations of that name, and `nth` counts them from 0: for
    // EQL_Eqn217 of a two-pass tray, 0 is pass 1 and 1 is pass 2.
    eqx::EquationSet set = b.Equations();
    const std::vector<int> all = set.FindAll(name);
    // Throws because there is no number to return that could not be taken for a residual. The
    // message carries the name, which matters in a table where an option that chooses another
    // statement makes the expected equation vanish.
    if (nth >= static_cast<int>(all.size())) throw EQL_HostError("no equation " + name);
    return eqx::Residual(set, all[nth]);
}

// The names of the equations in groups first..last, in emission order.
Names NamesIn(kt::Built& b, int first, int last) {
    // Goes through Seen, so the pairing of equations with counted items is checked here as well,
    // although only the names are returned.
    Names out;
    for (const auto& r : Seen(b, first, last)) out.push_back(r.name);
    return out;
}

// Each case is one stage configuration and one range of groups. The rows must agree with the model
// in number, order, name and group, and for equations outside procedures also in incidence. Since
// the incidence lists variables as the expression meets them, reordering the terms of a model
// equation changes the expectation even where its value stays the same.
TEST(StageHydraulicsEquations, NamesGroupsAndIncidenceOfOneConfigurationPerBlock) {
    // The flow over pass p's weir. The list follows the expression: outflow, coefficient and weir
    // length, then level, weir height and the conversion factor that make up the crest. The
    // single-pass form, EQL_Eqn195, has the same shape with the stage's own variables.
    const auto weir = [](int p) {
        return Row{"EQL_Eqn203", 101, {At("QL_OUTM", p), "UEC7", At("L_WEIRM", p), At("LEVELPM", p), At("HT_WEIRM", p), "UCF2"}};
    };
    struct Case {
        // Goes into the failure messages; all cases share one test, so it is the only sign of
        // which configuration failed.
        const char* label;
        Values values;
        Connections connections;
        // Both ends are included. In these tests 101 holds the levels and weirs, 102 to 110
        // weeping and tray hydraulics, 111 to 117 the reactions and 118 to 120 heat transfer.
        int first, last;
        std::vector<Row> rows;
    } cases[] = {
        {"two-pass tray with two liquids",
         {{"NHYPASS", "2"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}},
         {},
         101,
         101,
         Join({{{"EQL_Eqn191", 101, {"VL", "LEVEL", "STAGEAREA"}},
                {"EQL_Eqn192", 101, {"VL2", "LEVELL2", "STAGEAREA"}},
                {"EQL_Eqn193", 101, {"LIQOUT.F", "QL_OUT", "RHOL", "FL_WEEP"}}},
               ForEach(kTwoPasses,
                       [](int p) {
                           // Reads as VLP(p) * EFFO against A_ACTFRACM(p) * STAGEAREA * LEVELPM(p)
                           // + DCE_AREAM(p) * HT_BACKUPM(p): the froth-free volume on the pass
                           // against liquid on the active area plus liquid in the downcomer. The
                           // residual case "pass volume" works it out with numbers.
                           return std::vector<Row>{{"EQL_Eqn201",
                                                    101,
                                                    {At("VLP", p), "EFFO", At("A_ACTFRACM", p), "STAGEAREA", At("LEVELPM", p),
                                                     At("DCE_AREAM", p), At("HT_BACKUPM", p)}}};
                       }),
               {{"EQL_Eqn202", 101, {"VL", "VLP(1)", "VLP(2)"}}},
               ForEach(kTwoPasses, [&](int p) { return std::vector<Row>{weir(p)}; }),
               {{"EQL_Eqn204", 101, {"QL_OUT", "QL_OUTM(1)", "QL_OUTM(2)"}},
                {"EQL_Eqn205", 101, {"LEVELPM(2)", "LEVELPM0(1)", "LEVELPM(1)", "LEVELPM0(2)"}}},
               ForEach(kTwoPasses,
                       [](int p) {
                           // The pass enters through its own area fraction and downcomer area,
                           // while the flow is QL_OUT of the whole stage and not QL_OUTM(p).
                           return std::vector<Row>{
                               {"EQL_Eqn206", 101, {At("HT_DOWNCOMERM", p), "UEC6", At("A_ACTFRACM", p), "QL_OUT", At("DCE_AREAM", p)}}};
                       }),
               {{"EQL_Eqn212", 101, {"HT_BACKUPM(1)", "HT_BACKUPA"}},
                {"EQL_Eqn213", 101, {"HT_BACKUPM(2)", "HT_BACKUPB"}},
                {"EQL_Eqn214", 101, {"FLOOD_FACM(1)", "FLOOD_FACA"}},
                {"EQL_Eqn215", 101, {"FLOOD_FACM(2)", "FLOOD_FACB"}},
                {"EQL_Eqn216", 101, {"FLOOD_FAC", "FLOOD_FACM(1)", "FLOOD_FACM(2)"}}},
               ForEach(kTwoPasses,
                       [](int p) {
                           // Each pass's backup is divided by the one tray spacing HT. These rows
                           // follow the flooding factors here; with four passes the order is the
                           // other way round, which the statement lists of the next test pin down.
                           return std::vector<Row>{{"EQL_Eqn217", 101, {At("HT_BACKUP_FRACM", p), At("HT_BACKUPM", p), "HT"}}};
                       }),
               {{"EQL_Eqn218", 101, {"HT_BACKUP_FRAC", "HT_BACKUP_FRACM(1)", "HT_BACKUP_FRACM(2)"}}}})},
        {"simple tray with flooding",
         {{"FLOOD_CALC", "YES"}},
         {},
         101,
         101,
         {{"EQL_Eqn191", 101, {"VL", "LEVEL", "STAGEAREA"}},
          {"EQL_Eqn193", 101, {"LIQOUT.F", "QL_OUT", "RHOL", "FL_WEEP"}},
          {"EQL_Eqn195", 101, {"QL_OUT", "UEC7", "L_WEIR", "LEVEL_TRAY", "HT_WEIR", "UCF2"}},
          {"EQL_Eqn196", 101, {"VL", "EFFO", "STAGEAREA", "LEVEL_TRAY"}},
          {"EQL_Eqn197", 101, {"HT_DOWNCOMER", "UEC6", "QL_OUT", "DCE_AREA"}},
          {"EQL_Eqn198", 101, {"HT_BACKUP", "P_DIFF", "RHOML", "UEC1", "UCF8", "LEVEL_TRAY", "HT_DOWNCOMER"}},
          {"EQL_Eqn199", 101, {"HT_BACKUP_FRAC", "HT_BACKUP", "HT"}}}},
        {"two-pass tray on a middle stage with a feed and a pumparound on it",
         {{"NHYPASS", "2"}, {"STAGENUMBER", "2"}, {"NSTAGE", "5"}, {"ONS", "{F1}"}, {"PUMPAB", "{P1}"}},
         {{"FON", {"F1", "P1"}}, {"LIQDRAW", {"D1"}}},
         102,
         110,
         Join({{{"EQL_Eqn244", 102, {"RATIO_FV_INX", "FV_IN_NORM", "EPS", "COF_WEEP_PT", "VAPIN.F"}},
                {"EQL_Eqn245", 102, {"FL_WEEP", "COF_WEEP_RATE", "RHOML", "LEVEL", "EFFO", "RATIO_FV_IN"}}},
               Call("EQL_Eqn246", 102),
               Call("EQL_Eqn254", 103, 10),
               Call("EQL_Eqn255", 103),
               Call("EQL_Eqn257", 103),
               Call("EQL_Eqn258", 103),
               {{"EQL_Eqn261", 103, {"FL_HYT", "LIQOUT.F", "LIQDRAW(D1).F", "FL_WEEP"}},
                {"EQL_Eqn267", 104, {"PVAPHYT(1).T", "TV_HYT"}},
                {"EQL_Eqn268", 105, {"PVAPHYT(1).P", "PV_HYT"}}},
               ForEach(kComponents,
                       [](const std::string& i) {
                           // One equation per component, both in group 106: the sub-model's
                           // composition set equal to that of the hydraulics vapour. The
                           // neighbouring rows do the same for temperature, pressure, enthalpy,
                           // density and molecular weight, each in a group of its own.
                           return std::vector<Row>{{"EQL_Eqn269", 106, {At("PVAPHYT(1).Z", i), At("Y_HYT", i)}}};
                       }),
               {{"EQL_Eqn270", 107, {"PVAPHYT(1).HV", "HV_HYT"}},
                {"EQL_Eqn271", 108, {"PVAPHYT(1).RHOV", "RHOVHYT"}},
                {"EQL_Eqn272", 109, {"PVAPHYT(1).MWV", "MWVHYT"}},
                {"EQL_Eqn273", 110, {"FV_HYT", "VAPIN.F", "FV_ON(F1)", "FON(P1).F"}}},
               ForEach(kComponents,
                       [](const std::string& i) {
                           // The component balance of the mixture. EPS goes with FV_HYT on one
                           // side and with VAPIN.F on the other, so it is listed twice. The feed
                           // F1 contributes only its vapour, through FV_ON and Y_ON, whereas the
                           // pumparound P1 contributes the flow and composition of its stream.
                           return std::vector<Row>{{"EQL_Eqn274",
                                                    110,
                                                    {"FV_HYT", "EPS", At("Y_HYT", i), "VAPIN.F", "EPS", At("VAPIN.Z", i), "FV_ON(F1)",
                                                     "Y_ON(" + i + ",F1)", "FON(P1).F", At("FON(P1).Z", i)}}};
                       }),
               {{"EQL_Eqn275",
                 110,
                 {"FV_HYT", "EPS", "HV_HYT", "VAPIN.F", "EPS", "VAPIN.H", "FV_ON(F1)", "HV_ON(F1)", "FON(P1).F", "FON(P1).H"}},
                {"EQL_Eqn276", 110, {"PV_HYT", "P"}}}})},
        {"simple tray with reverse vapour flow",
         {{"REVERSEFLOW", "true"}, {"LATESTVERSION", "12"}},
         {},
         102,
         110,
         Join({{{"EQL_Eqn244", 102, {"RATIO_FV_INX", "FV_IN_NORM", "EPS", "COF_WEEP_PT", "VAPIN.F"}},
                {"EQL_Eqn245", 102, {"FL_WEEP", "COF_WEEP_RATE", "RHOML", "LEVEL", "EFFO", "RATIO_FV_IN"}}},
               Call("EQL_Eqn246", 102),
               {{"EQL_Eqn247", 103, {"P_DIFFV", "C1", "RHOML", "UEC1", "LEVEL", "UCF8", "P_DIFF"}}},
               Call("EQL_Eqn248", 103),
               {{"EQL_Eqn251",
                 103,
                 {"DP_RHO", "P_DIFFV", "RHOVIN", "C0", "P_DIFF", "C1", "RHOML", "UEC1", "LEVEL", "UCF8", "RHOV", "C0", "REV_COF"}},
                {"EQL_Eqn252", 103, {"DP_RHO", "VAPIN.F", "EPS", "VAPIN.F"}}}})},
        {"power law, a vapour and a liquid reaction",
         {{"NR", "2"},
          {"POW(1).NR", "2"},
          {"RTYPE", "POWERLAW"},
          {"RPHASE(1)", "V"},
          {"RPHASE(2)", "L"},
          {"VHOLDBASIS", "1"},
          {"LHOLDBASIS", "3"}},
         {},
         111,
         117,
         Join({{{"EQL_Eqn277", 111, {"POW(1).T", "T"}}, {"EQL_Eqn278", 112, {"POW(1).P", "P"}}},
               ForEach(kComponents,
                       [](const std::string& i) {
                           // Hands the stage's molecular weights to the sub-model, one equation
                           // per component. The next rows jump from group 113 to 117, as this
                           // configuration has no equations in between.
                           return std::vector<Row>{{"EQL_Eqn279", 113, {At("POW(1).MWS", i), At("MWS", i)}}};
                       }),
               ForEach(kComponents,
                       [](const std::string& i) {
                           // Links the sub-model's rate of each component to the stage's RATE; the
                           // sub-model stands first, which fixes the sign of the residual. On true
                           // components EQL_Eqn284 takes its place.
                           return std::vector<Row>{{"EQL_Eqn283", 117, {At("POW(1).RATE", i), At("RATE", i)}}};
                       }),
               VectorCall("EQL_Eqn285", 117, 2),
               {{"EQL_Eqn286", 117, {"POW(1).MW(1)", "MWV"}},
                {"EQL_Eqn287", 117, {"POW(1).RHO(1)", "RHOV"}},
                {"EQL_Eqn288", 117, {"POW(1).V(1)", "MVR", "RHOV"}}},
               ForEach(kComponents,
                       [](const std::string& i) {
                           // The second index of Z is the reaction, not the phase. Reaction 1 is a
                           // vapour reaction here, so it is given the vapour composition Y.
                           return std::vector<Row>{{"EQL_Eqn291", 117, {"POW(1).Z(" + i + ",1)", At("Y", i)}}};
                       }),
               {{"EQL_Eqn292", 117, {"POW(1).MW(2)", "MWL"}},
                {"EQL_Eqn293", 117, {"POW(1).RHO(2)", "RHOL"}},
                {"EQL_Eqn296", 117, {"POW(1).V(2)", "MLR"}}},
               ForEach(kComponents,
                       [](const std::string& i) {
                           // Reaction 2 runs in the liquid and is given X. With LHOLDBASIS at 3
                           // its reactive volume, EQL_Eqn296, is the holdup MLR alone, without
                           // density or molecular weight.
                           return std::vector<Row>{{"EQL_Eqn297", 117, {"POW(1).Z(" + i + ",2)", At("X", i)}}};
                       }),
               {{"EQL_Eqn338", 117, {"LHOLD_RAT", "MLR", "ML"}}, {"EQL_Eqn339", 117, {"VHOLD_RAT", "MVR", "MV"}}}})},
        // One reaction in each phase: every phase's data, with the vapour's reactive volume by mass
        // and the liquids' by volume; then liquids 1 and 2 by mass and in moles.
        {"power law, a reaction in each phase",
         {{"NR", "4"},
          {"POW(1).NR", "4"},
          {"RTYPE", "POWERLAW"},
          {"VALIDPHASES", "Vapor-Liquid-Liquid"},
          {"RPHASE(1)", "V"},
          {"RPHASE(2)", "L"},
          {"RPHASE(3)", "L1"},
          {"RPHASE(4)", "L2"},
          {"VHOLDBASIS", "2"},
          {"LHOLDBASIS", "1"}},
         {},
         117,
         117,
         Join({ForEach(kComponents,
                       [](const std::string& i) {
                           // The range starts at 117, so the sub-model's temperature, pressure and
                           // molecular weights in groups 111 to 113 do not appear in this case.
                           return std::vector<Row>{{"EQL_Eqn283", 117, {At("POW(1).RATE", i), At("RATE", i)}}};
                       }),
               VectorCall("EQL_Eqn285", 117, 2),
               {{"EQL_Eqn286", 117, {"POW(1).MW(1)", "MWV"}},
                {"EQL_Eqn287", 117, {"POW(1).RHO(1)", "RHOV"}},
                {"EQL_Eqn289", 117, {"POW(1).V(1)", "MVR", "MWV"}}},
               ForEach(kComponents,
                       [](const std::string& i) {
                           // With VHOLDBASIS at 2 the row before this one is EQL_Eqn289, holdup
                           // and molecular weight, in place of EQL_Eqn288, holdup and density. The
                           // composition rows do not depend on the basis.
                           return std::vector<Row>{{"EQL_Eqn291", 117, {"POW(1).Z(" + i + ",1)", At("Y", i)}}};
                       }),
               {{"EQL_Eqn292", 117, {"POW(1).MW(2)", "MWL"}},
                {"EQL_Eqn293", 117, {"POW(1).RHO(2)", "RHOL"}},
                {"EQL_Eqn294", 117, {"POW(1).V(2)", "MLR", "RHOL"}}},
               ForEach(kComponents,
                       [](const std::string& i) {
                           // LHOLDBASIS at 1 makes the liquid's reactive holdup a volume, hence
                           // RHOL in EQL_Eqn294. The one setting governs the L, L1 and L2
                           // reactions alike.
                           return std::vector<Row>{{"EQL_Eqn297", 117, {"POW(1).Z(" + i + ",2)", At("X", i)}}};
                       }),
               {{"EQL_Eqn298", 117, {"POW(1).MW(3)", "MWL1"}},
                {"EQL_Eqn299", 117, {"POW(1).RHO(3)", "RHOL1"}},
                {"EQL_Eqn300", 117, {"POW(1).V(3)", "MLR", "RHOL1"}}},
               ForEach(kComponents,
                       [](const std::string& i) {
                           // Reaction 3 runs in liquid 1 and takes X1 with that liquid's molecular
                           // weight and density, but its holdup equation still uses the stage's
                           // MLR.
                           return std::vector<Row>{{"EQL_Eqn303", 117, {"POW(1).Z(" + i + ",3)", At("X1", i)}}};
                       }),
               {{"EQL_Eqn304", 117, {"POW(1).MW(4)", "MWL2"}},
                {"EQL_Eqn305", 117, {"POW(1).RHO(4)", "RHOL2"}},
                {"EQL_Eqn306", 117, {"POW(1).V(4)", "MLR", "RHOL2"}}},
               ForEach(kComponents,
                       [](const std::string& i) {
                           // Reaction 4 runs in liquid 2 and takes X2; again the holdup is MLR and
                           // only the density is that of the second liquid.
                           return std::vector<Row>{{"EQL_Eqn309", 117, {"POW(1).Z(" + i + ",4)", At("X2", i)}}};
                       }),
               {{"EQL_Eqn338", 117, {"LHOLD_RAT", "MLR", "ML"}}, {"EQL_Eqn339", 117, {"VHOLD_RAT", "MVR", "MV"}}}})},
        {"power law, liquid 1 by mass",
         {{"NR", "1"},
          {"POW(1).NR", "1"},
          {"RTYPE", "POWERLAW"},
          {"VALIDPHASES", "Vapor-Liquid-Liquid"},
          {"RPHASE(1)", "L1"},
          {"LHOLDBASIS", "2"}},
         {},
         117,
         117,
         Join({ForEach(kComponents,
                       [](const std::string& i) {
                           // With a single reaction in liquid 1, the sub-model's elements carry
                           // index 1, although the equations are the same EQL_Eqn298 and following
                           // that had index 3 in the case before. The index follows the number of
                           // the reaction and the phase chooses the statement.
                           return std::vector<Row>{{"EQL_Eqn283", 117, {At("POW(1).RATE", i), At("RATE", i)}}};
                       }),
               VectorCall("EQL_Eqn285", 117, 2),
               {{"EQL_Eqn298", 117, {"POW(1).MW(1)", "MWL1"}},
                {"EQL_Eqn299", 117, {"POW(1).RHO(1)", "RHOL1"}},
                {"EQL_Eqn301", 117, {"POW(1).V(1)", "MLR", "MWL1"}}},
               ForEach(kComponents,
                       [](const std::string& i) {
                           // The composition of liquid 1 exists because VALIDPHASES names two
                           // liquids. On a stage with one liquid these rows drop out, as a case of
                           // the next test shows.
                           return std::vector<Row>{{"EQL_Eqn303", 117, {"POW(1).Z(" + i + ",1)", At("X1", i)}}};
                       }),
               {{"EQL_Eqn338", 117, {"LHOLD_RAT", "MLR", "ML"}}, {"EQL_Eqn339", 117, {"VHOLD_RAT", "MVR", "MV"}}}})},
        {"power law, liquid 2 in moles",
         {{"NR", "1"},
          {"POW(1).NR", "1"},
          {"RTYPE", "POWERLAW"},
          {"VALIDPHASES", "Vapor-Liquid-Liquid"},
          {"RPHASE(1)", "L2"},
          {"LHOLDBASIS", "3"}},
         {},
         117,
         117,
         Join({ForEach(kComponents,
                       [](const std::string& i) {
                           return std::vector<Row>{{"EQL_Eqn283", 117, {At("POW(1).RATE", i), At("RATE", i)}}};
                       }),
               VectorCall("EQL_Eqn285", 117, 2),
               {{"EQL_Eqn304", 117, {"POW(1).MW(1)", "MWL2"}},
                {"EQL_Eqn305", 117, {"POW(1).RHO(1)", "RHOL2"}},
                {"EQL_Eqn308", 117, {"POW(1).V(1)", "MLR"}}},
               ForEach(kComponents,
                       [](const std::string& i) {
                           // The mole basis uses EQL_Eqn308, in which MLR stands alone, while
                           // molecular weight and density are still passed on by EQL_Eqn304 and
                           // EQL_Eqn305.
                           return std::vector<Row>{{"EQL_Eqn309", 117, {"POW(1).Z(" + i + ",1)", At("X2", i)}}};
                       }),
               {{"EQL_Eqn338", 117, {"LHOLD_RAT", "MLR", "ML"}}, {"EQL_Eqn339", 117, {"VHOLD_RAT", "MVR", "MV"}}}})},
        {"LMTD on the reflux drum, heat from two inlets, heat loss",
         {{"HEATOPT", "LMTD"}, {"ENVHTTRANS", "Yes"}, {"STAGENUMBER", "1"}, {"STAGETYPE", "1"}, {"H_TYPE", "Elliptical"}},
         {{"IN_HS", {"H1", "H2"}}},
         118,
         120,
         Join({{{"EQL_Eqn348", 118, {"QR", "Q"}},
                {"EQL_Eqn349", 118, {"Q", "UA", "UCF6", "LMTD"}},
                {"EQL_Eqn350", 118, {"Q", "FL_MED", "EPS", "HEATCP", "TMED_IN", "TMED_OUT", "UCF18"}}},
               Call("EQL_Eqn351", 118),
               {{"EQL_Eqn352", 118, {"OUT_HS.Q", "Q", "IN_HS(H1).Q", "IN_HS(H2).Q"}},
                {"EQL_Eqn367", 119, {"OUT_HS.Q"}},
                {"EQL_Eqn370", 120, {"AENV", "PI", "DIAM", "HT", "PI", "DIAM", "DIAM"}},
                {"EQL_Eqn376", 120, {"QENV", "UENV", "AENV", "UCF6", "TAMB", "T"}}}})},
    };
    for (const auto& c : cases) {
        auto b = Stage(c.values, c.connections);
        const std::vector<Row> seen = Seen(*b, c.first, c.last);
        // The sizes must agree before the rows can be indexed together, so this one is an ASSERT.
        // When it fails it leaves the test, and the cases after it are not run. The checks inside
        // the loop only record a failure, so one run shows all differing rows of a case.
        ASSERT_EQ(seen.size(), c.rows.size()) << c.label;
        for (size_t k = 0; k < seen.size(); ++k) {
            EXPECT_EQ(seen[k].name, c.rows[k].name) << c.label << " #" << k;
            EXPECT_EQ(seen[k].group, c.rows[k].group) << c.label << " #" << k << " " << seen[k].name;
            // Reads the expected row's mark and not what the model reported. The names already
            // tell the two apart, since a procedure's equations end in a bracketed position.
            if (!c.rows[k].procedure) {
                EXPECT_EQ(seen[k].incidence, c.rows[k].incidence) << c.label << " #" << k << " " << seen[k].name;
            }
        }
    }
}

// ---- which statements each option chooses ----

// `name` followed by its procedure equations "[1]" .. "[n]".
Names Proc(const std::string& name, int outputs = 1) {
    // The counterpart of Call for lists that hold names alone: Proc("EQL_Eqn254", 10) gives
    // EQL_Eqn254[1] to EQL_Eqn254[10], and the default gives the one name ending in [1].
    Names out;
    for (int o = 1; o <= outputs; ++o) out.push_back(name + "[" + std::to_string(o) + "]");
    return out;
}
Names VectorProc(const std::string& name, int size) {
    // Likewise for a vector output: VectorProc("EQL_Eqn285", 2) gives EQL_Eqn285[1_1] and
    // EQL_Eqn285[1_2].
    Names out;
    for (int j = 1; j <= size; ++j) out.push_back(name + "[1_" + std::to_string(j) + "]");
    return out;
}
// For a statement repeated over passes or connections between them: with three passes EQL_Eqn201
// comes three times, but EQL_Eqn205, which ties neighbouring passes together, only twice.
Names Times(int n, const std::string& name) { return Names(n, name); }

// Compares whole lists of names, so a statement too many, too few or out of place fails the case.
// Options are spelled in varying case, such as "constant TEMPERATURE", "vapor-liquid-LIQUID" or
// "PowerLaw", and must choose the same statements as the usual spelling.
TEST(StageHydraulicsEquations, StatementsOfEachOption) {
    // Stage 2 of 5 is neither the first nor the last, so the special treatment of the end stages
    // stays out. Version 12 chooses EQL_Eqn250 for the orifice law; the case of an older version
    // sets 11 on top of this and gets EQL_Eqn249, which relies on the value given to With taking
    // precedence.
    const Values middle = {{"STAGENUMBER", "2"}, {"NSTAGE", "5"}, {"LATESTVERSION", "12"}};
    // Expected on simple trays and on trays of two passes here. The cases with packing, with
    // NHYPASS at 5, with a vessel and with STAGETYPE 2 do not have it, so it is joined in case by
    // case and not assumed.
    const Names weeping = Cat({{"EQL_Eqn244", "EQL_Eqn245"}, Proc("EQL_Eqn246")});
    // The rating call with its ten outputs, followed by the one-output call EQL_Eqn255. The
    // vapour's counterpart is left out because it varies: EQL_Eqn256 without a feed on the stage,
    // EQL_Eqn257 with one.
    const Names rating = Cat({Proc("EQL_Eqn254", 10), Proc("EQL_Eqn255")});
    struct Case {
        const char* label;
        Values values;
        Connections connections;
        int first, last;
        // Only names: incidence and groups are left to the test above, which makes it cheap to add
        // a case for another option here.
        Names expected;
    } cases[] = {
        // Levels and weirs.
        {"default tray", {}, {}, 101, 101, {"EQL_Eqn191", "EQL_Eqn193", "EQL_Eqn195", "EQL_Eqn196"}},
        {"tray without weeping", {{"STAGETYPE", "2"}}, {}, 101, 101, {"EQL_Eqn191", "EQL_Eqn194", "EQL_Eqn195", "EQL_Eqn196"}},
        {"one pass",
         {{"NHYPASS", "1"}},
         {},
         101,
         101,
         {"EQL_Eqn191", "EQL_Eqn193", "EQL_Eqn201", "EQL_Eqn202", "EQL_Eqn203", "EQL_Eqn204", "EQL_Eqn206", "EQL_Eqn207", "EQL_Eqn208",
          "EQL_Eqn209", "EQL_Eqn210", "EQL_Eqn211"}},
        {"three passes",
         {{"NHYPASS", "3"}},
         {},
         101,
         101,
         Cat({{"EQL_Eqn191", "EQL_Eqn193"},
              Times(3, "EQL_Eqn201"),
              {"EQL_Eqn202"},
              Times(3, "EQL_Eqn203"),
              {"EQL_Eqn204"},
              Times(2, "EQL_Eqn205"),
              Times(3, "EQL_Eqn206"),
              {"EQL_Eqn219", "EQL_Eqn220", "EQL_Eqn221", "EQL_Eqn222", "EQL_Eqn223", "EQL_Eqn224", "EQL_Eqn225"},
              Times(3, "EQL_Eqn226"),
              {"EQL_Eqn227"}})},
        // With four passes the backup fractions come before the flooding factors.
        {"four passes",
         {{"NHYPASS", "4"}},
         {},
         101,
         101,
         Cat({{"EQL_Eqn191", "EQL_Eqn193"},
              Times(4, "EQL_Eqn201"),
              {"EQL_Eqn202"},
              Times(4, "EQL_Eqn203"),
              {"EQL_Eqn204"},
              Times(3, "EQL_Eqn205"),
              Times(4, "EQL_Eqn206"),
              {"EQL_Eqn228", "EQL_Eqn229", "EQL_Eqn230", "EQL_Eqn231"},
              Times(4, "EQL_Eqn232"),
              {"EQL_Eqn233", "EQL_Eqn234", "EQL_Eqn235", "EQL_Eqn236", "EQL_Eqn237", "EQL_Eqn238"}})},
        {"rating volume", {{"NHYPASS", "5"}}, {}, 101, 101, {"EQL_Eqn191", "EQL_Eqn194", "EQL_Eqn239", "EQL_Eqn240"}},
        {"rating volume above packing", {{"NHYPASS", "8"}}, {}, 101, 101, {"EQL_Eqn191", "EQL_Eqn194", "EQL_Eqn239", "EQL_Eqn240"}},
        {"packing, flooding adds nothing here",
         {{"NHYPASS", "7"}, {"FLOOD_CALC", "Yes"}},
         {},
         101,
         101,
         {"EQL_Eqn191", "EQL_Eqn194", "EQL_Eqn200"}},
        {"vessel with two liquids",
         {{"STAGETYPE", "1"}, {"VALIDPHASES", "vapor-liquid-LIQUID"}},
         {},
         101,
         101,
         Cat({{"EQL_Eqn241"}, Proc("EQL_Eqn242"), Proc("EQL_Eqn243")})},
        // Weeping and hydraulics.
        {"simple tray, forward flow", middle, {}, 102, 110, Cat({weeping, {"EQL_Eqn247"}, Proc("EQL_Eqn248"), {"EQL_Eqn250"}})},
        {"simple tray of an older version",
         With(middle, {{"LATESTVERSION", "11"}}),
         {},
         102,
         110,
         Cat({weeping, {"EQL_Eqn247"}, Proc("EQL_Eqn248"), {"EQL_Eqn249"}})},
        {"reverse flow with a backflow draw",
         With(middle, {{"REVERSEFLOW", "true"}}),
         {{"VAPDRAW", {"Backflow"}}},
         102,
         110,
         Cat({weeping, {"EQL_Eqn247"}, Proc("EQL_Eqn248"), {"EQL_Eqn250"}})},
        {"rating of 5 on a middle stage",
         With(middle, {{"NHYPASS", "5"}}),
         {},
         102,
         110,
         Cat({rating, Proc("EQL_Eqn256"), Proc("EQL_Eqn258"), {"EQL_Eqn262", "EQL_Eqn263", "EQL_Eqn264", "EQL_Eqn265"}})},
        {"rating on the first stage",
         {{"NHYPASS", "2"}},
         {},
         102,
         110,
         Cat({weeping, rating, Proc("EQL_Eqn256"), Proc("EQL_Eqn258"), {"EQL_Eqn260", "EQL_Eqn263", "EQL_Eqn264", "EQL_Eqn265"}})},
        {"packing with flooding",
         With(middle, {{"NHYPASS", "7"}, {"FLOOD_CALC", "Yes"}}),
         {},
         102,
         110,
         Cat({{"EQL_Eqn247"},
              Proc("EQL_Eqn248"),
              {"EQL_Eqn250"},
              Proc("EQL_Eqn253"),
              Proc("EQL_Eqn258"),
              {"EQL_Eqn262", "EQL_Eqn263", "EQL_Eqn264", "EQL_Eqn265"}})},
        {"vessel rated with three passes",
         With(middle, {{"STAGETYPE", "1"}, {"NHYPASS", "3"}}),
         {},
         102,
         110,
         Cat({rating, Proc("EQL_Eqn256"), Proc("EQL_Eqn258"), {"EQL_Eqn259", "EQL_Eqn263", "EQL_Eqn264", "EQL_Eqn265"}})},
        {"no vapour inflow", {{"STAGETYPE", "2"}, {"NHYPASS", "3"}, {"FLOOD_CALC", "Yes"}}, {}, 102, 110, {"EQL_Eqn266"}},
        // A simple tray with a feed on it mixes the hydraulics vapour only for the Murphree feed.
        {"simple tray, feed on it",
         With(middle, {{"ONS", "{F1}"}}),
         {{"FON", {"F1"}}},
         102,
         110,
         Cat({weeping, {"EQL_Eqn247"}, Proc("EQL_Eqn248"), {"EQL_Eqn250"}})},
        {"simple tray, feed on it, Murphree",
         With(middle, {{"ONS", "{F1}"}, {"EFFTYPE", "Murphree"}}),
         {{"FON", {"F1"}}},
         102,
         110,
         Cat({weeping,
              {"EQL_Eqn247"},
              Proc("EQL_Eqn248"),
              {"EQL_Eqn250", "EQL_Eqn273", "EQL_Eqn274", "EQL_Eqn274", "EQL_Eqn275", "EQL_Eqn276"}})},
        {"simple tray, feed on it, flooding",
         With(middle, {{"ONS", "{F1}"}, {"FLOOD_CALC", "Yes"}}),
         {{"FON", {"F1"}}},
         102,
         110,
         Cat({weeping,
              {"EQL_Eqn247"},
              Proc("EQL_Eqn248"),
              {"EQL_Eqn250"},
              Proc("EQL_Eqn258"),
              {"EQL_Eqn261", "EQL_Eqn267", "EQL_Eqn268", "EQL_Eqn269", "EQL_Eqn269", "EQL_Eqn270", "EQL_Eqn271", "EQL_Eqn272", "EQL_Eqn273",
               "EQL_Eqn274", "EQL_Eqn274", "EQL_Eqn275", "EQL_Eqn276"}})},
        // Reactions.
        {"no reactions", {}, {}, 111, 117, {"EQL_Eqn340", "EQL_Eqn340"}},
        {"power law on true components, liquid 2 by mass",
         {{"NR", "1"},
          {"POW(1).NR", "1"},
          {"RTYPE", "PowerLaw"},
          {"TRUECOMPS", "Yes"},
          {"VALIDPHASES", "Vapor-Liquid-Liquid"},
          {"RPHASE(1)", "L2"},
          {"LHOLDBASIS", "2"}},
         {},
         111,
         117,
         Cat({{"EQL_Eqn277", "EQL_Eqn278", "EQL_Eqn279", "EQL_Eqn279", "EQL_Eqn284", "EQL_Eqn284"},
              VectorProc("EQL_Eqn285", 2),
              {"EQL_Eqn304", "EQL_Eqn305", "EQL_Eqn307", "EQL_Eqn309", "EQL_Eqn309", "EQL_Eqn338", "EQL_Eqn339"}})},
        // No statement names an element that does not exist: a reaction the sub-model does not know
        // has no phase data, and liquid 1 has no composition on a stage with one liquid.
        {"power law, a reaction the sub-model lacks",
         {{"NR", "2"}, {"POW(1).NR", "1"}, {"RTYPE", "POWERLAW"}, {"RPHASE(1)", "V"}, {"RPHASE(2)", "V"}, {"VHOLDBASIS", "3"}},
         {},
         111,
         117,
         Cat({{"EQL_Eqn277", "EQL_Eqn278", "EQL_Eqn279", "EQL_Eqn279", "EQL_Eqn283", "EQL_Eqn283"},
              VectorProc("EQL_Eqn285", 2),
              {"EQL_Eqn286", "EQL_Eqn287", "EQL_Eqn290", "EQL_Eqn291", "EQL_Eqn291", "EQL_Eqn338", "EQL_Eqn339"}})},
        {"power law, liquid 1 on one liquid",
         {{"NR", "1"}, {"POW(1).NR", "1"}, {"RTYPE", "POWERLAW"}, {"RPHASE(1)", "L1"}, {"LHOLDBASIS", "3"}},
         {},
         111,
         117,
         Cat({{"EQL_Eqn277", "EQL_Eqn278", "EQL_Eqn279", "EQL_Eqn279", "EQL_Eqn283", "EQL_Eqn283"},
              VectorProc("EQL_Eqn285", 2),
              {"EQL_Eqn298", "EQL_Eqn299", "EQL_Eqn302", "EQL_Eqn338", "EQL_Eqn339"}})},
        {"user routine",
         {{"NR", "1"}, {"RTYPE", "USER"}, {"LHOLDBASIS", "2"}, {"VHOLDBASIS", "1"}},
         {},
         111,
         117,
         Cat({{"EQL_Eqn311", "EQL_Eqn313", "EQL_Eqn316"}, VectorProc("EQL_Eqn317", 2), {"EQL_Eqn338", "EQL_Eqn339"}})},
        {"user routine on true components",
         {{"NR", "1"}, {"RTYPE", "USER"}, {"TRUECOMPS", "Yes"}, {"LHOLDBASIS", "3"}, {"VHOLDBASIS", "3"}},
         {},
         111,
         117,
         Cat({{"EQL_Eqn312", "EQL_Eqn315", "EQL_Eqn316"},
              VectorProc("EQL_Eqn318", 2),
              {"EQL_Eqn319", "EQL_Eqn319", "EQL_Eqn338", "EQL_Eqn339"}})},
        {"user routine, free water",
         {{"NR", "1"}, {"RTYPE", "USER"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"LHOLDBASIS", "1"}, {"VHOLDBASIS", "2"}},
         {},
         111,
         117,
         Cat({{"EQL_Eqn310", "EQL_Eqn314", "EQL_Eqn316"}, VectorProc("EQL_Eqn320", 2), {"EQL_Eqn338", "EQL_Eqn339"}})},
        {"user reaction, total flow",
         {{"NR", "1"}, {"RTYPE", "USERREACTION"}, {"FLOWOPT", "Total"}},
         {},
         111,
         117,
         {"EQL_Eqn280", "EQL_Eqn281", "EQL_Eqn282", "EQL_Eqn282", "EQL_Eqn321", "EQL_Eqn321", "EQL_Eqn322", "EQL_Eqn322", "EQL_Eqn325",
          "EQL_Eqn326", "EQL_Eqn327", "EQL_Eqn328", "EQL_Eqn329", "EQL_Eqn330", "EQL_Eqn331"}},
        {"user reaction, two liquids",
         {{"NR", "1"}, {"RTYPE", "USERREACTION"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}},
         {},
         111,
         117,
         {"EQL_Eqn280", "EQL_Eqn281", "EQL_Eqn282", "EQL_Eqn282", "EQL_Eqn321", "EQL_Eqn321", "EQL_Eqn322", "EQL_Eqn322", "EQL_Eqn324",
          "EQL_Eqn332", "EQL_Eqn333", "EQL_Eqn334", "EQL_Eqn335", "EQL_Eqn336", "EQL_Eqn337"}},
        // Heat transfer.
        {"constant duty", middle, {}, 118, 120, Cat({Proc("EQL_Eqn343"), {"EQL_Eqn344", "EQL_Eqn377"}})},
        {"constant duty on the last stage",
         {{"STAGENUMBER", "5"}, {"NSTAGE", "5"}},
         {},
         118,
         120,
         Cat({Proc("EQL_Eqn341"), Proc("EQL_Eqn342"), {"EQL_Eqn344", "EQL_Eqn377"}})},
        {"constant temperature, heat in and out",
         With(middle, {{"HEATOPT", "constant TEMPERATURE"}}),
         {{"IN_HS", {"H1"}}, {"OUT_HS", {"H2"}}},
         118,
         120,
         {"EQL_Eqn345", "EQL_Eqn346", "EQL_Eqn347", "EQL_Eqn377"}},
        {"condensing",
         With(middle, {{"HEATOPT", "Condensing"}}),
         {},
         118,
         120,
         {"EQL_Eqn353", "EQL_Eqn354", "EQL_Eqn355", "EQL_Eqn356", "EQL_Eqn357", "EQL_Eqn377"}},
        {"evaporating, heat in only",
         With(middle, {{"HEATOPT", "Evaporating"}}),
         {{"IN_HS", {"H1"}}},
         118,
         120,
         {"EQL_Eqn358", "EQL_Eqn359", "EQL_Eqn360", "EQL_Eqn361", "EQL_Eqn362", "EQL_Eqn367", "EQL_Eqn377"}},
        {"dynamic medium, loss through the shell",
         With(middle, {{"HEATOPT", "Dynamic"}, {"ENVHTTRANS", "yes"}}),
         {},
         118,
         120,
         {"EQL_Eqn363", "EQL_Eqn364", "EQL_Eqn365", "EQL_Eqn366", "EQL_Eqn375", "EQL_Eqn376"}},
        {"heat loss of the drum, flat heads",
         {{"STAGETYPE", "1"}, {"ENVHTTRANS", "Yes"}, {"H_TYPE", "Flat"}},
         {},
         120,
         120,
         {"EQL_Eqn369", "EQL_Eqn376"}},
        {"heat loss of the drum, hemispherical heads",
         {{"STAGETYPE", "1"}, {"ENVHTTRANS", "Yes"}, {"H_TYPE", "Hemispherical"}},
         {},
         120,
         120,
         {"EQL_Eqn371", "EQL_Eqn376"}},
        {"heat loss of the sump, elliptical heads",
         {{"STAGENUMBER", "5"}, {"NSTAGE", "5"}, {"STAGETYPE", "3"}, {"ENVHTTRANS", "Yes"}, {"H_TYPE", "Elliptical"}},
         {},
         120,
         120,
         {"EQL_Eqn373", "EQL_Eqn376"}},
        {"heat loss of a tray on the last stage",
         {{"STAGENUMBER", "5"}, {"NSTAGE", "5"}, {"ENVHTTRANS", "Yes"}},
         {},
         120,
         120,
         {"EQL_Eqn375", "EQL_Eqn376"}},
    };
    // Nothing here leaves the test early, so a wrong list in one case does not hide the others.
    for (const auto& c : cases) {
        auto b = Stage(c.values, c.connections);
        EXPECT_EQ(NamesIn(*b, c.first, c.last), c.expected) << c.label;
    }
}

// ---- residuals ----

struct ResidualCase {
    const char* label;
    Values values;
    Connections connections;
    // Looked up by exact name, so an output of a procedure is written with its position, as in
    // "EQL_Eqn351[1]".
    std::string equation;
    // Signed, with the model's left side minus its right side. Cases choose values that do not
    // balance, apart from a few, so that a swapped side or a wrong sign changes the number.
    double expected;
    // Counts from 0 among the equations of the same name; 1 picks the second pass or the second
    // component.
    int nth = 0;
    // Passed to Set once the stage is built, in contrast to `values`, which go in when it is made.
    // The power-law cases need it for elements such as POW(1).V(2).
    Values after = {};  // values of elements the run brings into being
};

// The same digits are passed to the model as PI in `envelope`, so the expected areas do not differ
// from the model's by the rounding of the constant.
constexpr double kPi = 3.141592653589793;

// Each case sets the variables one equation reads, evaluates only that equation and compares it
// with arithmetic written out in the table. Variables not set keep the values the built stage
// gives them; "backup fraction" for instance expects -(0.5 / 0.6), so it counts on HT_BACKUP_FRAC
// being 0.
TEST(StageHydraulicsEquations, ResidualsAtHandComputedPoints) {
    // At a level of 0.09 the flow over the weir is 0.2104 * 2 * 40^1.5, about 106.455, so an
    // outflow of 100 leaves about -6.455. At 0.04 the level is under the weir's 0.05: the crest
    // counts as 0 and the residual is the whole 100. A negative crest raised to 1.5 would not be a
    // real number.
    const Values weir = {{"UEC7", "0.2104"}, {"L_WEIR", "2"}, {"HT_WEIR", "0.05"}, {"UCF2", "1000"}, {"QL_OUT", "100"}};
    // The pressure term is 0.02 / 0.0784532, about 0.25493, which with 0.09 and 0.03 leaves a
    // residual near 0.12507. At a pressure difference of -0.02 the term counts as 0, not as a
    // negative height, and 0.38 is left. A backup of 0.9 over the spacing of 0.6 would be 1.5 and
    // is held at 1.
    const Values backup = {{"FLOOD_CALC", "Yes"}, {"HT_BACKUP", "0.5"},   {"RHOML", "800"},         {"UEC1", "9.80665"},
                           {"UCF8", "1e-05"},     {"LEVEL_TRAY", "0.09"}, {"HT_DOWNCOMER", "0.03"}, {"HT", "0.6"}};
    // Pass 1 lies below the spacing, 0.18 / 0.6 = 0.3, and pass 2 above it, 0.9 / 0.6 = 1.5, which
    // is capped. Both fractions are set to 0, so the residuals are the negated right sides. For
    // the volume of pass 1 the sum is 0.1 - 0.114 = -0.014.
    const Values passes = {{"NHYPASS", "2"},
                           {"HT", "0.6"},
                           {"HT_BACKUPM(1)", "0.18"},
                           {"HT_BACKUPM(2)", "0.9"},
                           {"HT_BACKUP_FRACM(1)", "0"},
                           {"HT_BACKUP_FRACM(2)", "0"},
                           {"EFFO", "0.5"},
                           {"VLP(1)", "0.2"},
                           {"A_ACTFRACM(1)", "0.4"},
                           {"STAGEAREA", "3"},
                           {"LEVELPM(1)", "0.08"},
                           {"DCE_AREAM(1)", "0.1"}};
    // Shared by the pressure difference and the orifice laws. LATESTVERSION is absent on purpose
    // of each case: the cases of EQL_Eqn249 to EQL_Eqn252 add it, together with REVERSEFLOW where
    // the signed form is wanted.
    const Values drop = {{"STAGENUMBER", "2"}, {"NSTAGE", "5"},    {"C1", "1"},       {"RHOML", "800"},
                         {"UEC1", "9.80665"},  {"LEVEL", "0.05"},  {"UCF8", "1e-05"}, {"EPS", "1e-05"},
                         {"C0", "1e-06"},      {"RHOVIN", "0.04"}, {"RHOV", "0.05"},  {"REV_COF", "2"}};
    // The pressure of the liquid on the tray, 0.00392266 with these values. EQL_Eqn247 takes it
    // off P_DIFF: 0.01 + 0.00392266 - 0.015 = -0.00107734. In the reverse part of EQL_Eqn251 it is
    // added: (-0.02 + 0.00392266) * 0.05 / 0.000002 is about -401.93, which leaves about -2598.07.
    const double head = 800 * (9.80665 * 0.05 * 1e-05);
    // The flows balance exactly, 20 + 6 + 4 = 30, so EQL_Eqn273 gives 0 and an extra or lost
    // stream shows at once. The component balance leaves 0.200001. For the enthalpy, 60.00002
    // stands against 30.000015 + 6 * 3 - 4 * 1, which leaves 16.000005; the pumparound's negative
    // enthalpy has to keep its sign.
    const Values mixture = {{"NHYPASS", "2"},      {"STAGENUMBER", "2"},     {"NSTAGE", "5"},     {"ONS", "{F1}"},       {"PUMPAB", "{P1}"},
                            {"EPS", "1e-05"},      {"FV_HYT", "30"},         {"Y_HYT(A)", "0.5"}, {"HV_HYT", "2"},       {"VAPIN.F", "20"},
                            {"VAPIN.Z(A)", "0.4"}, {"VAPIN.H", "1.5"},       {"FV_ON(F1)", "6"},  {"Y_ON(A,F1)", "0.7"}, {"HV_ON(F1)", "3"},
                            {"FON(P1).F", "4"},    {"FON(P1).Z(A)", "0.65"}, {"FON(P1).H", "-1"}};
    // Both streams come in at the same port. What each one is follows from the settings: F1 is
    // named in ONS as a feed on the stage, and P1 in PUMPAB.
    const Connections mixed = {{"FON", {"F1", "P1"}}};
    // One vapour and one liquid reaction on different bases. The vapour volume is 0.5 / 0.04 =
    // 12.5 and the liquid mass 1.5 * 18 = 27, which against the sub-model's 2 and 30 leave -10.5
    // and 3. The holdup ratio is multiplied out, 2 * 1.5 - 4 = -1, so the equation does not divide
    // by MLR.
    const Values powerLaw = {{"NR", "2"},         {"POW(1).NR", "2"},  {"RTYPE", "POWERLAW"}, {"RPHASE(1)", "V"}, {"RPHASE(2)", "L"},
                             {"VHOLDBASIS", "1"}, {"LHOLDBASIS", "2"}, {"RATE(A)", "0.1"},    {"MVR", "0.5"},     {"RHOV", "0.04"},
                             {"MLR", "1.5"},      {"MWL", "18"},       {"LHOLD_RAT", "2"},    {"ML", "4"}};
    // The sub-model's side of the same equations, kept apart from `powerLaw` because it is applied
    // through `after`.
    const Values powerLawState = {{"POW(1).RATE(A)", "0.3"}, {"POW(1).V(1)", "2"}, {"POW(1).V(2)", "30"}};
    // Two reactions on each branch of the user kinetics.
    const Values userRoutine = {{"NR", "2"},     {"RTYPE", "USER"}, {"LIQREACHOLDUP", "0.5"},  {"MLR", "3"},     {"RHOL", "20"},
                                {"MWL", "18"},   {"MVR", "0.5"},    {"VAPREACHOLDUP", "0.25"}, {"RHOV", "0.04"}, {"MWV", "30"},
                                {"F_OUT", "20"}, {"LIQOUT.F", "9"}, {"VAPOUT.F", "7"}};
    // Pairs each sub-model variable with a different value of the stage variable it is tied to, so
    // no residual is 0 by chance and its sign shows which side comes first. Component B, for
    // example, has 0.3 in the sub-model and 0.7 on the stage: -0.4 in EQL_Eqn322, but 0.4 in
    // EQL_Eqn323 on true components, where the sides are swapped.
    const Values userReaction = {{"NR", "2"},          {"RTYPE", "USERREACTION"},
                                 {"RATE(A)", "0.1"},   {"RATE(B)", "0.7"},
                                 {"USR(1).F", "20"},   {"LIQOUT.F", "9"},
                                 {"VAPOUT.F", "7"},    {"USR(1).RATE(A)", "0.2"},
                                 {"USR(1).V", "2"},    {"V", "5"},
                                 {"USR(1).LF", "0.6"}, {"USR(1).RATE(B)", "0.3"},
                                 {"LF", "0.45"},       {"USR(1).VF", "0.4"},
                                 {"VF", "0.55"},       {"USR(1).BETA", "0.25"},
                                 {"BETA", "0.8"},      {"USR(1).VV", "1.5"},
                                 {"VV", "3.5"},        {"USR(1).VL", "0.5"},
                                 {"VL", "1.25"}};
    // The same numbers with a second liquid, which moves the links to EQL_Eqn332 to EQL_Eqn337.
    // The split is then tied to the stage's BETA, 0.25 - 0.8 = -0.55; with one liquid EQL_Eqn329
    // ties it to 1 and gives -0.75.
    const Values twoLiquids = With(userReaction, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}});
    // UA * UCF6 is 0.72, so a difference of 50 transfers 36 and one of 20, from TMED_OUT to T,
    // 14.4. Latent heat is 1000 * 2 * 0.001 = 2, taken off QL when condensing and added when
    // evaporating. Condensing uses the smaller of QHT and QL, 20, and evaporating the larger, 30.
    // "$TMED_OUT" sets the time derivative of TMED_OUT.
    const Values medium = {{"STAGENUMBER", "2"},  {"NSTAGE", "5"},       {"UA", "200"},      {"UCF6", "0.0036"},
                           {"UCF18", "1e6"},      {"MJ_TO_GJ", "0.001"}, {"TMED", "150"},    {"T", "100"},
                           {"Q", "1.5"},          {"QHT", "30"},         {"QL", "20"},       {"FL_MED", "1000"},
                           {"LAMBDA_HEAT", "2"},  {"HEATCP", "4"},       {"TMED_IN", "150"}, {"TMED_OUT", "120"},
                           {"MASS_MED", "500"},   {"LMTD", "50"},        {"EPS", "1e-05"},   {"GLOBALTIMESCALER", "3600"},
                           {"$TMED_OUT", "0.002"}};
    auto heatIn = [](const char* heating) {
        // Adds two connected heat inlets and a value at the heat outlet to the option named. The
        // inlets exist only if the case also connects H1 and H2 to IN_HS, as its users do. Laid
        // over `medium`, whose duty is 1.5, the result is 0.3 + (1.5 - 1.4) = 0.4 for each option.
        return Values{{"HEATOPT", heating}, {"OUT_HS.Q", "0.3"}, {"IN_HS(H1).Q", "1"}, {"IN_HS(H2).Q", "0.4"}};
    };
    // The shell is pi * 2 * 3, about 18.85, and the heads are a share of pi * 2 * 2, about 12.57:
    // half for flat ends, the whole for hemispherical ones, and a factor in between for elliptical
    // ones. On a tray EFFO scales the area instead. At 75 in surroundings of 25 the heat loss
    // balances at QENV = -9, so QENV counts heat coming in.
    const Values envelope = {
        {"ENVHTTRANS", "Yes"}, {"PI", "3.141592653589793"}, {"AENV", "10"}, {"DIAM", "2"}, {"HT", "3"}, {"EFFO", "0.5"}, {"QENV", "1"},
        {"UENV", "5"},         {"UCF6", "0.0036"},          {"TAMB", "25"}, {"T", "75"}};
    // `nth` stands before `after` in the struct, so a case that gives later values has to write
    // out the 0 in between. In the log-mean cases the differences 60 and 50 have a mean near
    // 54.85, and 90 and 20 one near 46.54; against an LMTD of 50 the residuals have opposite
    // signs, which tells the two flow directions apart.
    const ResidualCase cases[] = {
        // A crest of (0.09 - 0.05) * 1000 = 40 over the weir.
        {"weir flow", With(weir, {{"LEVEL_TRAY", "0.09"}}), {}, "EQL_Eqn195", 100 - 0.2104 * 2 * std::pow(40.0, 1.5)},
        {"weir flow below the weir", With(weir, {{"LEVEL_TRAY", "0.04"}}), {}, "EQL_Eqn195", 100},
        // 0.5 - (0.02 / (800 * 9.80665 * 1e-5) + 0.09 + 0.03)
        {"downcomer backup", With(backup, {{"P_DIFF", "0.02"}}), {}, "EQL_Eqn198", 0.5 - (0.02 / (800 * 9.80665 * 1e-05) + 0.09 + 0.03)},
        {"downcomer backup at a negative pressure difference", With(backup, {{"P_DIFF", "-0.02"}}), {}, "EQL_Eqn198", 0.5 - 0.12},
        {"backup fraction", backup, {}, "EQL_Eqn199", -(0.5 / 0.6)},
        // Each pass's fraction is its own backup over the spacing, capped at 1.
        {"backup fraction of pass 1", passes, {}, "EQL_Eqn217", -0.3, 0},
        {"backup fraction of pass 2 above the spacing", passes, {}, "EQL_Eqn217", -1.0, 1},
        {"backup fraction of the stage",
         With(passes, {{"HT_BACKUP_FRAC", "0.5"}, {"HT_BACKUP_FRACM(1)", "0.3"}, {"HT_BACKUP_FRACM(2)", "0.6"}}),
         {},
         "EQL_Eqn218",
         -0.1},
        // 0.2 * 0.5 - (0.4 * 3 * 0.08 + 0.1 * 0.18)
        {"pass volume", passes, {}, "EQL_Eqn201", 0.1 - (0.096 + 0.018)},
        // 1 - 50 * 800 * (0.05 * 0.5 * (1 - 0.6))
        {"weeping",
         {{"FL_WEEP", "1"}, {"COF_WEEP_RATE", "50"}, {"RHOML", "800"}, {"LEVEL", "0.05"}, {"EFFO", "0.5"}, {"RATIO_FV_IN", "0.6"}},
         {},
         "EQL_Eqn245",
         -399},
        {"pressure difference", With(drop, {{"P_DIFFV", "0.01"}, {"P_DIFF", "0.015"}}), {}, "EQL_Eqn247", 0.01 + (head - 0.015)},
        {"orifice law, older form",
         With(drop, {{"LATESTVERSION", "11"}, {"P_DIFFVP", "0.01"}, {"FV_INP", "20"}}),
         {},
         "EQL_Eqn249",
         0.01 * 0.04 - 20 * 20.00001 * 1e-06},
        {"orifice law",
         With(drop, {{"LATESTVERSION", "12"}, {"P_DIFFVP", "0.01"}, {"VAPIN.F", "20"}}),
         {},
         "EQL_Eqn250",
         1000.0 * 0.01 - 20 * 20.00001 * (1e-06 * (1000.0 / 0.04))},
        // Vapour flowing back: only the reverse part, at the stage's density and C0 * REV_COF.
        {"signed square, reverse",
         With(drop, {{"LATESTVERSION", "12"}, {"REVERSEFLOW", "true"}, {"DP_RHO", "-3000"}, {"P_DIFFV", "-0.02"}, {"P_DIFF", "-0.02"}}),
         {},
         "EQL_Eqn251",
         -3000 - (-0.02 + head) * 0.05 / (1e-06 * 2)},
        {"signed square, forward",
         With(drop, {{"LATESTVERSION", "12"}, {"REVERSEFLOW", "true"}, {"DP_RHO", "400"}, {"P_DIFFV", "0.01"}, {"P_DIFF", "0.015"}}),
         {},
         "EQL_Eqn251",
         400 - 0.01 * 0.04 / 1e-06},
        {"signed flow",
         With(drop, {{"LATESTVERSION", "12"}, {"REVERSEFLOW", "true"}, {"DP_RHO", "-400"}, {"VAPIN.F", "-20"}}),
         {},
         "EQL_Eqn252",
         -400 / (20 + 1e-05) + 20},
        // The pumparound's whole flow joins the mixture: 15.000005 - (8.000004 + 6 * 0.7 + 4 * 0.65)
        {"hydraulics vapour, component", mixture, mixed, "EQL_Eqn274", (30 + 1e-05) * 0.5 - ((20 + 1e-05) * 0.4 + 4.2 + 2.6)},
        {"hydraulics vapour, flow", mixture, mixed, "EQL_Eqn273", 30 - (20 + 6 + 4)},
        // A pumparound named in "PUMPAB" but not connected brings nothing.
        {"hydraulics vapour, unconnected pumparound", With(mixture, {{"PUMPAB", "{P1,P2}"}}), mixed, "EQL_Eqn273", 30 - (20 + 6 + 4)},
        {"hydraulics vapour, enthalpy", mixture, mixed, "EQL_Eqn275", (30 + 1e-05) * 2 - ((20 + 1e-05) * 1.5 + 18 - 4)},
        {"power-law rate", powerLaw, {}, "EQL_Eqn283", 0.3 - 0.1, 0, powerLawState},
        {"power-law vapour volume", powerLaw, {}, "EQL_Eqn288", 2 - 0.5 / 0.04, 0, powerLawState},
        {"power-law liquid mass", powerLaw, {}, "EQL_Eqn295", 30 - 1.5 * 18, 0, powerLawState},
        {"liquid holdup ratio", powerLaw, {}, "EQL_Eqn338", 2 * 1.5 - 4},
        // The reactive holdups on each basis: a volume, a mass, the moles themselves.
        {"user routine, liquid volume basis", With(userRoutine, {{"LHOLDBASIS", "1"}}), {}, "EQL_Eqn310", 0.5 - 3.0 / 20},
        {"user routine, liquid mass basis", With(userRoutine, {{"LHOLDBASIS", "2"}}), {}, "EQL_Eqn311", 0.5 - 3.0 * 18},
        {"user routine, liquid mole basis", With(userRoutine, {{"LHOLDBASIS", "3"}}), {}, "EQL_Eqn312", 0.5 - 3.0},
        {"user routine, vapour volume basis", With(userRoutine, {{"VHOLDBASIS", "1"}}), {}, "EQL_Eqn313", 0.25 - 0.5 / 0.04},
        {"user routine, vapour mass basis", With(userRoutine, {{"VHOLDBASIS", "2"}}), {}, "EQL_Eqn314", 0.25 - 0.5 * 30},
        {"user routine, vapour mole basis", With(userRoutine, {{"VHOLDBASIS", "3"}}), {}, "EQL_Eqn315", 0.25 - 0.5},
        {"user routine, outflow", userRoutine, {}, "EQL_Eqn316", 20 - (9 + 7)},
        // The second component's rate, each way round.
        {"user reaction, rates", userReaction, {}, "EQL_Eqn322", 0.3 - 0.7, 1},
        {"user reaction, true-component rates", With(userReaction, {{"TRUECOMPS", "Yes"}}), {}, "EQL_Eqn323", 0.7 - 0.3, 1},
        {"power law, true-component rates", With(powerLaw, {{"TRUECOMPS", "Yes"}}), {}, "EQL_Eqn284", 0.1 - 0.3, 0, powerLawState},
        {"user reaction, adjacent flow", With(userReaction, {{"FLOWOPT", "Adjacent"}}), {}, "EQL_Eqn324", 20 - (9 + 7)},
        {"user reaction, volume", userReaction, {}, "EQL_Eqn326", 2 - 5.0},
        {"user reaction, liquid fraction", userReaction, {}, "EQL_Eqn327", 0.6 - 0.45},
        {"user reaction, vapour fraction", userReaction, {}, "EQL_Eqn328", 0.4 - 0.55},
        {"user reaction, vapour volume", userReaction, {}, "EQL_Eqn330", 1.5 - 3.5},
        {"user reaction, liquid volume", userReaction, {}, "EQL_Eqn331", 0.5 - 1.25},
        {"user reaction, two liquids, volume", twoLiquids, {}, "EQL_Eqn332", 2 - 5.0},
        {"user reaction, two liquids, liquid fraction", twoLiquids, {}, "EQL_Eqn333", 0.6 - 0.45},
        {"user reaction, two liquids, vapour fraction", twoLiquids, {}, "EQL_Eqn334", 0.4 - 0.55},
        {"user reaction, two liquids, split", twoLiquids, {}, "EQL_Eqn335", 0.25 - 0.8},
        {"user reaction, two liquids, vapour volume", twoLiquids, {}, "EQL_Eqn336", 1.5 - 3.5},
        {"user reaction, two liquids, liquid volume", twoLiquids, {}, "EQL_Eqn337", 0.5 - 1.25},
        {"user reaction holdup",
         {{"NR", "1"}, {"RTYPE", "USERREACTION"}, {"MC(A)", "3"}, {"M", "10"}, {"Z(A)", "0.25"}},
         {},
         "EQL_Eqn321",
         0.5},
        {"user reaction, one liquid", {{"NR", "1"}, {"RTYPE", "USERREACTION"}, {"USR(1).BETA", "0.25"}}, {}, "EQL_Eqn329", -0.75},
        {"user reaction, total flow",
         {{"NR", "1"},
          {"RTYPE", "USERREACTION"},
          {"FLOWOPT", "Total"},
          {"USR(1).F", "20"},
          {"LIQOUT.F", "9"},
          {"VAPOUT.F", "7"},
          {"LIQDRAW(D1).F", "1"},
          {"VAPDRAW(V1).F", "0.5"},
          {"LIQ1DRAW(L1).F", "0.125"},
          {"LIQ2DRAW(L2).F", "0.25"}},
         {{"LIQDRAW", {"D1"}}, {"VAPDRAW", {"V1"}}, {"LIQ1DRAW", {"L1"}}, {"LIQ2DRAW", {"L2"}}},
         "EQL_Eqn325",
         20 - (16 + 1.875)},
        // The duty of each option.
        {"specified duty at the ports",
         {{"OUT_HS.Q", "2"}, {"QR", "5"}, {"IN_HS(H1).Q", "1"}, {"IN_HS(H2).Q", "4"}},
         {{"IN_HS", {"H1", "H2"}}},
         "EQL_Eqn344",
         2},
        {"constant temperature", With(medium, {{"HEATOPT", "Constant temperature"}}), {}, "EQL_Eqn346", 1.5 - 200 * 0.0036 * 50},
        {"log mean", With(medium, {{"HEATOPT", "LMTD"}}), {}, "EQL_Eqn349", 1.5 - 200 * 0.0036 * 50},
        {"log mean, medium", With(medium, {{"HEATOPT", "LMTD"}}), {}, "EQL_Eqn350", 1.5 - 1000 * 4.0 * 30 / 1e6},
        {"log mean, no medium flow", With(medium, {{"HEATOPT", "LMTD"}, {"FL_MED", "0"}}), {}, "EQL_Eqn350", 1.5 - 1e-05 * 4.0 * 30 / 1e6},
        // Countercurrent: the stage at 60 meets the medium leaving at 120, the outlet liquid at 100
        // the medium entering at 150; end differences 60 and 50.
        {"log-mean temperature difference, countercurrent",
         With(medium, {{"HEATOPT", "LMTD"}, {"T", "60"}, {"LIQOUT.T", "100"}}),
         {},
         "EQL_Eqn351[1]",
         50 - (60.0 - 50.0) / std::log(60.0 / 50.0)},
        // Cocurrent: end differences 150 - 60 and 120 - 100.
        {"log-mean temperature difference, cocurrent",
         With(medium, {{"HEATOPT", "LMTD"}, {"LMTDFLOWDIR", "Cocurrent"}, {"T", "60"}, {"LIQOUT.T", "100"}}),
         {},
         "EQL_Eqn351[1]",
         50 - (90.0 - 20.0) / std::log(90.0 / 20.0)},
        {"condensing, transfer", With(medium, {{"HEATOPT", "Condensing"}}), {}, "EQL_Eqn354", 30 - 200 * 0.0036 * 50},
        {"condensing, latent heat", With(medium, {{"HEATOPT", "Condensing"}}), {}, "EQL_Eqn355", 20 - 1000 * 2 * 0.001},
        {"condensing, the smaller", With(medium, {{"HEATOPT", "Condensing"}}), {}, "EQL_Eqn356", 1.5 - 20},
        {"evaporating, latent heat", With(medium, {{"HEATOPT", "Evaporating"}}), {}, "EQL_Eqn360", 20 + 1000 * 2 * 0.001},
        {"evaporating, the larger", With(medium, {{"HEATOPT", "Evaporating"}}), {}, "EQL_Eqn361", 1.5 - 30},
        // The heat outlet carries what comes in less the duty: 0.3 + (1.5 - (1 + 0.4)).
        {"evaporating, heat in",
         {{"STAGENUMBER", "2"},
          {"NSTAGE", "5"},
          {"HEATOPT", "Evaporating"},
          {"OUT_HS.Q", "0.3"},
          {"Q", "1.5"},
          {"IN_HS(H1).Q", "1"},
          {"IN_HS(H2).Q", "0.4"}},
         {{"IN_HS", {"H1", "H2"}}},
         "EQL_Eqn362",
         0.4},
        // A sump takes no vapour from below: the inflow itself, 2.5.
        {"no vapour into a sump",
         {{"STAGENUMBER", "5"}, {"NSTAGE", "5"}, {"STAGETYPE", "3"}, {"VAPIN.F", "2.5"}, {"LIQOUT.F", "4"}},
         {},
         "EQL_Eqn266",
         2.5},
        // The largest of three passes' flooding factors: 0.9 - 0.8.
        {"flooding factor of three passes",
         {{"STAGENUMBER", "2"},
          {"NSTAGE", "5"},
          {"NHYPASS", "3"},
          {"FLOOD_FAC", "0.9"},
          {"FLOOD_FACM(1)", "0.5"},
          {"FLOOD_FACM(2)", "0.6"},
          {"FLOOD_FACM(3)", "0.8"}},
         {},
         "EQL_Eqn225",
         0.1},
        // Packing holds liquid in proportion to its outflow: 20 * 0.5 * 3 - 0.01 * 100 * 4.
        {"packing holdup",
         {{"STAGENUMBER", "2"},
          {"NSTAGE", "5"},
          {"NHYPASS", "7"},
          {"RHOL", "20"},
          {"VL", "0.5"},
          {"STAGEAREA", "3"},
          {"K_PACK", "0.01"},
          {"LIQOUT.F", "100"},
          {"V", "4"}},
         {},
         "EQL_Eqn200",
         26},
        {"dynamic medium, transfer", With(medium, {{"HEATOPT", "Dynamic"}}), {}, "EQL_Eqn364", 1.5 - 200 * 0.0036 * 20},
        // An hour as the model time unit: 500 * 4 * 0.002 / 1e6 + (1.5 - 1000 * 4 * 30 / 1e6)
        {"dynamic medium, its balance",
         With(medium, {{"HEATOPT", "Dynamic"}}),
         {},
         "EQL_Eqn365",
         500 * 4.0 * 0.002 / 1e6 + (1.5 - 1000 * 4.0 * 30 / 1e6)},
        // Heat loss.
        {"shell area", With(envelope, {{"STAGENUMBER", "2"}, {"NSTAGE", "5"}}), {}, "EQL_Eqn375", 10 * 0.5 - kPi * 2 * 3},
        {"drum area, elliptical heads",
         With(envelope, {{"STAGETYPE", "1"}, {"H_TYPE", "Elliptical"}}),
         {},
         "EQL_Eqn370",
         10 - (kPi * 2 * 3 + 0.69008649 * (kPi * 2 * 2))},
        {"sump area, flat heads",
         With(envelope, {{"STAGENUMBER", "5"}, {"NSTAGE", "5"}, {"STAGETYPE", "3"}, {"H_TYPE", "Flat"}}),
         {},
         "EQL_Eqn372",
         10 - (kPi * 2 * 3 + 0.5 * (kPi * 2 * 2))},
        {"sump area, hemispherical heads",
         With(envelope, {{"STAGENUMBER", "5"}, {"NSTAGE", "5"}, {"STAGETYPE", "3"}, {"H_TYPE", "Hemispherical"}}),
         {},
         "EQL_Eqn374",
         10 - (kPi * 2 * 3 + kPi * 2 * 2)},
        {"heat loss", envelope, {}, "EQL_Eqn376", 1 - 5 * 10 * (0.0036 * (25 - 75))},
        {"no heat loss", {{"QENV", "0.5"}}, {}, "EQL_Eqn377", 0.5},
        {"duty given at the ports, less than comes in",
         {{"OUT_HS.Q", "2"}, {"QR", "3"}, {"IN_HS(H1).Q", "1"}, {"IN_HS(H2).Q", "4"}},
         {{"IN_HS", {"H1", "H2"}}},
         "EQL_Eqn344",
         2 + (3 - 5)},
        {"evaporating, the latent heat the larger", With(medium, {{"HEATOPT", "Evaporating"}, {"QL", "40"}}), {}, "EQL_Eqn361", 1.5 - 40},
        // A minute as the model time unit: 500 * 4 * (0.002 * 60) / 1e6 + (1.5 - 1000 * 4 * 30 / 1e6)
        {"dynamic medium, its balance by the minute",
         With(medium, {{"HEATOPT", "Dynamic"}, {"GLOBALTIMESCALER", "60"}}),
         {},
         "EQL_Eqn365",
         500 * 4.0 * 0.12 / 1e6 + (1.5 - 1000 * 4.0 * 30 / 1e6)},
        {"backup fraction at most 1", With(backup, {{"HT_BACKUP", "0.9"}}), {}, "EQL_Eqn199", -1.0},
        {"no outflow from a drum", {{"STAGETYPE", "1"}, {"LIQOUT.F", "2.5"}, {"VAPOUT.FRAC", "1"}}, {}, "EQL_Eqn241", 2.5},
        // The liquid that crosses a rated inner tray: its outflow and draws less what weeps, 3 + 0.5
        // - 0.25; where more weeps than flows out (0.2 + 0.1 - 0.5), the floor 1e-7, which the
        // tolerance here (1e-9) tells from 0.
        {"tray liquid load",
         {{"STAGENUMBER", "2"},
          {"NSTAGE", "5"},
          {"NHYPASS", "2"},
          {"FL_HYT", "4"},
          {"LIQOUT.F", "3"},
          {"LIQDRAW(D1).F", "0.5"},
          {"FL_WEEP", "0.25"}},
         {{"LIQDRAW", {"D1"}}},
         "EQL_Eqn261",
         4 - 3.25},
        {"tray liquid load with no liquid crossing the tray",
         {{"STAGENUMBER", "2"},
          {"NSTAGE", "5"},
          {"NHYPASS", "2"},
          {"FL_HYT", "0"},
          {"LIQOUT.F", "0.2"},
          {"LIQDRAW(D1).F", "0.1"},
          {"FL_WEEP", "0.5"}},
         {{"LIQDRAW", {"D1"}}},
         "EQL_Eqn261",
         -1e-07},
        {"rated outflow",
         {{"STAGENUMBER", "2"},
          {"NSTAGE", "5"},
          {"NHYPASS", "5"},
          {"LIQOUT.F", "3"},
          {"QL_OUT", "0.05"},
          {"RHOL", "40"},
          {"STAGEAREA", "2"}},
         {},
         "EQL_Eqn194",
         3 - 0.05 * 40},
        {"drum area, flat heads",
         With(envelope, {{"STAGETYPE", "1"}, {"H_TYPE", "Flat"}}),
         {},
         "EQL_Eqn369",
         10 - (kPi * 2 * 3 + 0.5 * (kPi * 2 * 2))},
        {"drum area, hemispherical heads",
         With(envelope, {{"STAGETYPE", "1"}, {"H_TYPE", "Hemispherical"}}),
         {},
         "EQL_Eqn371",
         10 - (kPi * 2 * 3 + kPi * 2 * 2)},
        {"sump area, elliptical heads",
         With(envelope, {{"STAGENUMBER", "5"}, {"NSTAGE", "5"}, {"STAGETYPE", "3"}, {"H_TYPE", "Elliptical"}}),
         {},
         "EQL_Eqn373",
         10 - (kPi * 2 * 3 + 0.69008649 * (kPi * 2 * 2))},
        {"evaporating, transfer", With(medium, {{"HEATOPT", "Evaporating"}}), {}, "EQL_Eqn359", 30 - 200 * 0.0036 * 50},
        // The heat outlet carries what comes in less the duty, 0.3 + (1.5 - (1 + 0.4)), under each option.
        {"constant temperature, heat in", With(medium, heatIn("Constant temperature")), {{"IN_HS", {"H1", "H2"}}}, "EQL_Eqn347", 0.4},
        {"condensing, heat in", With(medium, heatIn("Condensing")), {{"IN_HS", {"H1", "H2"}}}, "EQL_Eqn357", 0.4},
        {"dynamic medium, heat in", With(medium, heatIn("Dynamic")), {{"IN_HS", {"H1", "H2"}}}, "EQL_Eqn366", 0.4},
    };
    for (const auto& c : cases) {
        auto b = Stage(c.values, c.connections);
        // Has to come before the residual is taken, which reads the equations and values as they
        // stand at that moment.
        for (const auto& [path, value] : c.after) b->Set(path, value);
        // The tolerance is absolute, 1e-9, for expected values up to 1 and relative above that.
        // The reverse flow case, at about -2598, is thus allowed some 2.6e-6, while results near
        // zero are still held to 1e-9.
        EXPECT_NEAR(ResidualOf(*b, c.equation, c.nth), c.expected, 1e-9 * std::max(1.0, std::abs(c.expected))) << c.label;
    }
}

// ---- procedure calls ----

// What one call hands its binding: the call site, the flag, the mode and the recorded elements,
// inputs then outputs, by path below the stage.
struct CallRow {
    // Used to look the call up through its first equation, from which both the equation object and
    // the binding can be reached.
    std::string name;  // the call's name, its first equation "[1]" or "[1_1]"
    // Compared as a plain number that must stay the same for each call; it is read from the
    // equation object, not from the binding.
    int site;
    // Also read from the equation object. In these cases it is either 0 or 1.
    int flag;
    // Read from the binding, unlike the site and the flag. The rating and the user routines have
    // 10, the duty calls EQL_Eqn341 and EQL_Eqn343 have 5, the log mean has 20, and the rest 0.
    int mode;
    // A procedure takes its arguments by position, so two swapped entries would still form a valid
    // call and only give other numbers. Comparing the full list in order is what catches that.
    Names elements;
};

// Builds each configuration and checks the calls listed for it. Calls that a case does not list
// are not checked: the rated tray with a feed names only EQL_Eqn257, which replaces EQL_Eqn256
// there.
TEST(StageHydraulicsEquations, ProcedureCallsHandTheirArgumentsInOrder) {
    // Sets no version, unlike the constant of the same name in the statement test; the simple tray
    // case adds 12 itself.
    const Values middle = {{"STAGENUMBER", "2"}, {"NSTAGE", "5"}};
    // The last ten entries, from P_DIFF on, are the outputs and match the ten equations of
    // EQL_Eqn254; the fifteen before them are inputs. All four flooding factors and all four
    // backups, A to D, are handed over even though the case that uses the list has three passes.
    const Names rating = {"BLOCKID",    "STAGENUMBER", "SECT",       "TPTYPE",     "DIAM",       "P",          "FL_HYT",
                          "FV_HYT",     "RHOL",        "RHOVHYT",    "MWL",        "MWVHYT",     "VISCL",      "VISCVHYT",
                          "SURFL",      "P_DIFF",      "VL_HYD",     "FLOOD_FACA", "FLOOD_FACB", "FLOOD_FACC", "FLOOD_FACD",
                          "HT_BACKUPA", "HT_BACKUPB",  "HT_BACKUPC", "HT_BACKUPD"};
    // Stoichiometry, holdups, one element in each work vector and the work sizes.
    const Names tail = {"COEF(A,1)", "COEF(B,1)", "LHOLDBASIS", "LIQREACHOLDUP", "RESTIMEL",  "VHOLDBASIS", "VAPREACHOLDUP",
                        "RESTIMEV",  "INTV(1)",   "REALV(1)",   "INTBV(1)",      "REALBV(1)", "NINTW",      "NREALW"};
    // Gives each of the four work vectors one element, which is why `tail` lists INTV(1),
    // REALV(1), INTBV(1) and REALBV(1) once each. Another size here would need further entries
    // there.
    const Values work = {{"NINT", "1"}, {"NREAL", "1"}, {"NINTB", "1"}, {"NREALB", "1"}};
    struct Case {
        const char* label;
        Values values;
        Connections connections;
        // May be a selection of the configuration's calls, in any order, since each one is found
        // by name.
        std::vector<CallRow> calls;
    } cases[] = {
        {"vessel with two liquids",
         {{"STAGETYPE", "1"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}},
         {},
         {{"EQL_Eqn242[1]", 154909024, 0, 0, {"LEVEL", "HT", "DIAM", "ORIENTATION", "H_TYPE", "VL"}},
          {"EQL_Eqn243[1]", 154909216, 0, 0, {"LEVELL2", "HT", "DIAM", "ORIENTATION", "H_TYPE", "VL2"}}}},
        {"simple tray",
         With(middle, {{"LATESTVERSION", "12"}}),
         {},
         {{"EQL_Eqn246[1]", 154909536, 1, 0, {"RATIO_FV_INX", "ZERO", "ONE", "RATIO_FV_IN"}},
          {"EQL_Eqn248[1]", 154909856, 0, 0, {"P_DIFFV", "ZERO", "LARGE", "P_DIFFVP"}}}},
        {"packing with flooding",
         With(middle, {{"NHYPASS", "7"}, {"FLOOD_CALC", "Yes"}}),
         {},
         {{"EQL_Eqn253[1]", 154910432, 1, 0, {"T", "P", "X(A)", "X(B)", "VISCL"}},
          {"EQL_Eqn258[1]", 154911200, 1, 0, {"T", "P", "X(A)", "X(B)", "Y(A)", "Y(B)", "SURFL"}}}},
        {"rated tray",
         With(middle, {{"NHYPASS", "3"}}),
         {},
         {{"EQL_Eqn254[1]", 154910560, 0, 10, rating},
          {"EQL_Eqn255[1]", 154910688, 1, 0, {"T", "P", "X(A)", "X(B)", "VISCL"}},
          {"EQL_Eqn256[1]", 154910880, 1, 0, {"VAPIN.T", "VAPIN.P", "VAPIN.Z(A)", "VAPIN.Z(B)", "VISCVHYT"}}}},
        {"rated tray with a feed on it",
         With(middle, {{"NHYPASS", "3"}, {"ONS", "{F1}"}}),
         {{"FON", {"F1"}}},
         {{"EQL_Eqn257[1]", 154911008, 1, 0, {"TV_HYT", "PV_HYT", "Y_HYT(A)", "Y_HYT(B)", "VISCVHYT"}}}},
        {"power law",
         {{"NR", "1"}, {"POW(1).NR", "1"}, {"RTYPE", "POWERLAW"}},
         {},
         {{"EQL_Eqn285[1_1]", 154913824, 0, 0, {"MWS(A)", "MWS(B)"}}}},
        {"user routine",
         With(work, {{"NR", "1"}, {"RTYPE", "USER"}}),
         {},
         {{"EQL_Eqn317[1_1]", 154917536, 0, 10,
           [&] {
               // Put together in a lambda that is called on the spot, because the list has three
               // parts: the state of the stage, the shared tail and the outputs. Compositions are
               // spread out component by component, so X takes two places.
               Names n = {"RCTID", "STAGENUMBER", "T", "P", "VF", "F_OUT", "X(A)", "X(B)", "Y(A)", "Y(B)"};
               n.insert(n.end(), tail.begin(), tail.end());
               // The outputs close the list, as the recorded elements hold inputs first.
               n.insert(n.end(), {"RATE(A)", "RATE(B)"});
               return n;
           }()}}},
        // Two reactions: the coefficients reaction by reaction, the component running fastest.
        {"user routine with two reactions",
         With(work, {{"NR", "2"}, {"RTYPE", "USER"}}),
         {},
         {{"EQL_Eqn317[1_1]", 154917536, 0, 10,
           [&] {
               // Writes out the coefficients itself, since two reactions give four of them: A and
               // B of reaction 1, then A and B of reaction 2.
               Names n = {"RCTID", "STAGENUMBER", "T",    "P",         "VF",        "F_OUT",     "X(A)",
                          "X(B)",  "Y(A)",        "Y(B)", "COEF(A,1)", "COEF(B,1)", "COEF(A,2)", "COEF(B,2)"};
               // Skips the first two entries of the tail, COEF(A,1) and COEF(B,1), which are
               // already in the list above. If the tail ever begins differently, this offset has
               // to follow.
               n.insert(n.end(), tail.begin() + 2, tail.end());
               n.insert(n.end(), {"RATE(A)", "RATE(B)"});
               return n;
           }()}}},
        {"user routine on true components",
         With(work, {{"NR", "1"}, {"RTYPE", "USER"}, {"TRUECOMPS", "Yes"}}),
         {},
         {{"EQL_Eqn318[1_1]", 154917664, 0, 10,
           [&] {
               Names n = {"RCTID", "STAGENUMBER", "T", "P", "VF", "F_OUT", "X(A)", "X(B)", "Y(A)", "Y(B)"};
               n.insert(n.end(), tail.begin(), tail.end());
               // On true components the inputs stay the same, but the routine fills RATEU instead
               // of RATE; EQL_Eqn319, seen in the statement lists, appears only with this option.
               n.insert(n.end(), {"RATEU(A)", "RATEU(B)"});
               return n;
           }()}}},
        {"user routine with two liquids",
         With(work, {{"NR", "1"}, {"RTYPE", "USER"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}}),
         {},
         {{"EQL_Eqn320[1_1]", 154917920, 0, 10,
           [&] {
               // With two liquids the fractions LF1 and LF2 come after VF, and X gives way to X1
               // and X2, each with both components. The vapour composition, the tail and the
               // outputs do not change.
               Names n = {"RCTID", "STAGENUMBER", "T",     "P",     "VF",    "LF1",  "LF2",
                          "F_OUT", "X1(A)",       "X1(B)", "X2(A)", "X2(B)", "Y(A)", "Y(B)"};
               n.insert(n.end(), tail.begin(), tail.end());
               n.insert(n.end(), {"RATE(A)", "RATE(B)"});
               return n;
           }()}}},
        {"constant duty on the last stage",
         {{"STAGENUMBER", "5"}, {"NSTAGE", "5"}},
         {},
         {{"EQL_Eqn341[1]", 154920160, 0, 5, {"QR", "T", "T_MIN", "T_MAX", "DELTA_T", "QRT"}},
          {"EQL_Eqn342[1]", 154920288, 0, 0, {"QRT", "VL", "DEL_VL", "V", "Q"}}}},
        {"constant duty", middle, {}, {{"EQL_Eqn343[1]", 154920416, 0, 5, {"QR", "T", "T_MIN", "T_MAX", "DELTA_T", "Q"}}}},
        {"log mean",
         With(middle, {{"HEATOPT", "LMTD"}}),
         {},
         {{"EQL_Eqn351[1]", 154921248, 0, 20, {"T", "TMED_IN", "LIQOUT.T", "TMED_OUT", "LMTDFLOWDIR", "LMTD"}}}},
    };
    for (const auto& c : cases) {
        auto b = Stage(c.values, c.connections);
        // Built once per case and kept in a variable, since the equation views looked up below are
        // pointers and must not outlive what they point to.
        eqx::EquationSet set = b->Equations();
        for (const auto& call : c.calls) {
            const eqx::EquationView* e = set.Find(call.name);
            // The three ASSERTs guard what follows: a name that is not found, an equation that is
            // no procedure or an object of another type would otherwise be dereferenced. A failure
            // here ends the test with the case and call in the message.
            ASSERT_NE(e, nullptr) << c.label << " " << call.name;
            ASSERT_TRUE(e->IsProcedure()) << c.label << " " << call.name;
            const auto* equation = dynamic_cast<const EQL_ProcedureEquationType*>(e->object);
            ASSERT_NE(equation, nullptr) << c.label << " " << call.name;
            EXPECT_EQ(equation->CallSiteId(), call.site) << c.label << " " << call.name;
            EXPECT_EQ(equation->CallFlag(), call.flag) << c.label << " " << call.name;
            EXPECT_EQ(e->binding->Mode(), call.mode) << c.label << " " << call.name;
            // The prefix is passed so that the elements come back as paths below the stage, the
            // form in which the expected lists are written.
            EXPECT_EQ(kt::BindingElements(*e->binding, b->prefix), call.elements) << c.label << " " << call.name;
        }
    }
}

// The passes of a tray of 1 to 4 passes: pass 1's backup fraction below and above the spacing, the
// stage's backup fraction and flooding factor the largest of its passes' with each pass the largest
// in turn, the passes' volumes and outflows adding up, and the weir flow of one pass.
TEST(StageHydraulicsEquations, ThePassesOfEachCount) {
    // Each number of passes has statements of its own for the same relations, so the equation
    // names have to be looked up by count. The volume and outflow sums, EQL_Eqn202 and EQL_Eqn204,
    // are shared by all four and are therefore not in the table.
    const struct {
        int passes;
        // The statement for a single pass's backup fraction; it is repeated for each pass, and the
        // expectations below set and evaluate that of pass 1.
        const char* fraction;
        const char* fractionMax;
        const char* floodingMax;
    } counts[] = {{1, "EQL_Eqn210", "EQL_Eqn211", "EQL_Eqn209"},
                  {2, "EQL_Eqn217", "EQL_Eqn218", "EQL_Eqn216"},
                  {3, "EQL_Eqn226", "EQL_Eqn227", "EQL_Eqn225"},
                  {4, "EQL_Eqn232", "EQL_Eqn238", "EQL_Eqn237"}};
    // All four lie below 0.8, so the pass raised to 0.8 is always the single largest. If the
    // maximum left out pass 3 of three, raising pass 3 would give 0.9 - 0.5 = 0.4 and not the
    // expected 0.1.
    const double low[] = {0.3, 0.5, 0.4, 0.2};            // the passes' own fractions, 0.8 at the largest; their factors half
    // The values differ, so a pass left out or counted twice changes the sum. For one to four
    // passes the sums are 0.1, 0.3, 0.6 and 1.05, leaving 1.9, 1.7, 1.4 and 0.95 of VL.
    const double volume[] = {0.1, 0.2, 0.3, 0.45};        // VLP, of VL = 2
    // Halving from pass to pass makes each combination of passes give its own sum: 0.5, 0.75,
    // 0.875 and 0.9375, which leave 2.5, 2.25, 2.125 and 2.0625.
    const double outflow[] = {0.5, 0.25, 0.125, 0.0625};  // QL_OUTM, of QL_OUT = 3
    // Takes the pass number counted from 1, as the model does; the arrays above are read with k -
    // 1.
    auto key = [](const char* array, int k) { return std::string(array) + "(" + std::to_string(k) + ")"; };
    for (const auto& c : counts) {
        // The fraction is set to 0.7, between the two results 0.5 and 1, so the residual is
        // positive below the spacing and negative once the cap applies.
        const Values base = {{"NHYPASS", std::to_string(c.passes)}, {"HT", "0.6"}, {"HT_BACKUP_FRACM(1)", "0.7"}};
        // 0.7 - min(1, 0.3 / 0.6), and 0.7 - min(1, 0.9 / 0.6)
        EXPECT_NEAR(Stage(With(base, {{"HT_BACKUPM(1)", "0.3"}}), {})->ResidualOf(c.fraction), 0.2, 1e-12) << c.passes;
        // 0.9 / 0.6 is 1.5; without the cap the residual would be -0.8. The stage is a temporary
        // that lives to the end of the full expression, long enough for ResidualOf to read it.
        EXPECT_NEAR(Stage(With(base, {{"HT_BACKUPM(1)", "0.9"}}), {})->ResidualOf(c.fraction), -0.3, 1e-12) << c.passes;
        // Lets each pass in turn be the largest, with a new stage each time. A maximum that
        // ignores one of its arguments fails for exactly that pass, and the message names it.
        for (int q = 1; q <= c.passes; ++q) {
            Values v = {{"NHYPASS", std::to_string(c.passes)}, {"HT_BACKUP_FRAC", "0.9"}, {"FLOOD_FAC", "0.9"}};
            for (int k = 1; k <= c.passes; ++k) {
                // Pass q gets 0.8 and the others keep their low value: for three passes and q = 2
                // the fractions are 0.3, 0.8 and 0.4.
                const double value = k == q ? 0.8 : low[k - 1];
                v.emplace_back(key("HT_BACKUP_FRACM", k), kt::Num(value));
                // Half the fraction, so the largest factor is 0.4 while the largest fraction is
                // 0.8. With both stage values at 0.9 the residuals are 0.5 and 0.1, and a
                // statement that read the other array would be noticed.
                v.emplace_back(key("FLOOD_FACM", k), kt::Num(value / 2));
            }
            auto b = Stage(v, {});
            EXPECT_NEAR(b->ResidualOf(c.fractionMax), 0.1, 1e-12) << c.passes << " passes, largest at " << q;
            EXPECT_NEAR(b->ResidualOf(c.floodingMax), 0.5, 1e-12) << c.passes << " passes, largest at " << q;
        }
        Values sums = {{"NHYPASS", std::to_string(c.passes)}, {"VL", "2"}, {"QL_OUT", "3"}};
        // The expected sums are built up in the same loop that sets the passes, so both cover
        // exactly the passes this count has.
        double volumes = 0, outflows = 0;
        for (int k = 1; k <= c.passes; ++k) {
            sums.emplace_back(key("VLP", k), kt::Num(volume[k - 1]));
            sums.emplace_back(key("QL_OUTM", k), kt::Num(outflow[k - 1]));
            volumes += volume[k - 1];
            outflows += outflow[k - 1];
        }
        // One stage serves both sums, as the two equations read different variables and evaluating
        // one does not disturb the other.
        auto b = Stage(sums, {});
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn202"), 2 - volumes, 1e-12) << c.passes;
        EXPECT_NEAR(b->ResidualOf("EQL_Eqn204"), 3 - outflows, 1e-12) << c.passes;
    }
    // One pass over a weir of 2 at 0.05 with a crest of (0.09 - 0.05) 1000 = 40, and below the weir.
    const Values weir = {{"NHYPASS", "1"},        {"UEC7", "0.2104"},    {"UCF2", "1000"},      {"L_WEIRM(1)", "2"},
                         {"HT_WEIRM(1)", "0.05"}, {"QL_OUTM(1)", "100"}, {"LEVELPM(1)", "0.09"}};
    // With a single pass the per-pass equation must give the same number as EQL_Eqn195 does for
    // the simple tray, about -6.455.
    EXPECT_NEAR(Stage(weir, {})->ResidualOf("EQL_Eqn203"), 100 - 0.2104 * 2 * std::pow(40.0, 1.5), 1e-9);
    // A level of 0.04 is below the weir's 0.05, so nothing flows over and the outflow of 100
    // remains as the residual.
    EXPECT_NEAR(Stage(With(weir, {{"LEVELPM(1)", "0.04"}}), {})->ResidualOf("EQL_Eqn203"), 100, 1e-9);
}

}  // namespace stage_hydraulics_test
