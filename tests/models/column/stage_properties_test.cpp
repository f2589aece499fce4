// The column stage's property blocks: the subcooled-liquid and decanter links, the stage volume,
// the phase properties with the holdup split and mass fractions, the outlet mass flows, the liquid
// head, the outlet ports and the flooding links. Names, groups and incidence order of one
// configuration per family; residuals at hand-computed points, the procedure calls through the
// stand-in routines.
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "models/column/stage.h"
#include "support/built_model.h"

namespace stage_properties_test {

using Values = kt::Settings;
using kt::Names;
using kt::With;

// Builds a fresh stage with these settings laid over whatever defaults the model has. Callers
// build one per case, so values set for one case cannot leak into the next.
std::unique_ptr<kt::Built> Stage(const Values& values) { return kt::Make("STAGE", values); }

// One expected equation: its name, its group above the stage's base and its incidence in order.
// A procedure call's equations carry the binding's incidence: only their names and groups are
// compared.
struct Row {
    // The name as the equation set reports it. An output of a procedure call has a suffix, such as
    // EQL_Eqn95[1] for a single output or EQL_Eqn142[1_2] for the second element of an array, and
    // a plain equation has none. Equations written for A and for B share one name, so the name
    // alone does not identify a row.
    std::string name;
    // Counted from the stage's m_groupBase, so the expected numbers do not depend on where the
    // model's groups start. Several equations may share a group, as the whole set EQL_Eqn122 to
    // EQL_Eqn141 does in group 60.
    int group;
    // Variable paths below the stage, in the order the equation touches them. Repeats are kept:
    // BETA stands twice in EQL_Eqn123 because the equation uses it once for each liquid.
    Names incidence;
    // Set for outputs of procedure calls. Their incidence stays empty in the tables, and the
    // comparison skips it when this is true.
    bool call = false;
};

// Concatenates the parts in the order given. That order matters because the result is compared
// position by position with the emission order. The parts are copied, since the elements of an
// initializer list are const.
std::vector<Row> Join(std::initializer_list<std::vector<Row>> parts) {
    std::vector<Row> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A link per component A and B: `of(c)` with `with(c)`.
template <class Of, class With>
std::vector<Row> PerComponent(const std::string& name, int group, Of of, With with) {
    // Gives two rows with the same name and group, A before B, which is the order the stage is
    // expected to emit them in. The incidence is the pair of(c), with(c), so
    // PerComponent("EQL_Eqn46", 9, Element("PLIQSUB(1).Z"), Element("X")) starts with
    // PLIQSUB(1).Z(A), X(A).
    std::vector<Row> out;
    for (const std::string c : {"A", "B"}) out.push_back({name, group, {of(c), with(c)}});
    return out;
}
// Returns a function from a component to an array element: Element("X") applied to "A" gives
// "X(A)". The array name is captured by value because callers pass temporaries that are gone
// before the function is used.
auto Element(const std::string& array) {
    return [array](const std::string& c) { return array + "(" + c + ")"; };
}

// The path of an incidence entry below the stage.
std::string Entry(const eqx::CountEvent& e, const std::string& prefix) {
    // An event without a variable becomes a visible placeholder. It then shows up as a mismatch in
    // the compared list instead of a null dereference here.
    if (e.var == nullptr) return "?";
    std::string path = e.var->Path();
    // rfind with start position 0 matches only at the beginning, so this is a starts-with test. A
    // path outside the prefix is kept whole and stays recognisable in a failure message.
    if (path.rfind(prefix, 0) == 0) path.erase(0, prefix.size());
    return path;
}

// The equations of groups first to last, counted and emitted, in order.
std::vector<Row> Seen(kt::Built& b, int first, int last) {
    // The stage object is needed for m_groupBase, which turns absolute group numbers into the
    // relative ones used in the tables.
    auto& stage = b.As<EQL_STAGE>();
    // The set offers two views of the same model: the emitted equations, which have names and
    // groups, and the counted items, which have the incidence. The rest of the function pairs them
    // by position, since nothing else links the two lists here.
    eqx::EquationSet set = b.Equations();
    // A reported problem fails the test but does not stop it, so the caller still gets the rows
    // for comparison.
    EXPECT_TRUE(set.Problems().empty());
    std::vector<const eqx::CountedItem*> counted;
    for (const auto& item : set.Counted())
        if (item.kind == eqx::CountedItem::Equation) counted.push_back(&item);
    // A procedure call is counted once, with the incidence of all its outputs' equations.
    std::vector<Row> seen;
    // Index of the next counted equation not yet paired. It moves on once per plain equation and
    // once per procedure call, however many outputs the call has.
    size_t item = 0;
    for (const auto& e : set.Equations()) {
        // The text after the first bracket, for instance "1_2]" for EQL_Eqn142[1_2]. For a name
        // without a bracket, find returns npos, adding 1 wraps round to 0, and the whole name is
        // taken.
        const std::string element = e.name.substr(e.name.find('[') + 1);
        // True for the second and later outputs of a call. The first output ends in "1]" for a
        // scalar or a one-dimensional index and in "1_1]" for a two-dimensional one, so both
        // endings mark the start of a new call.
        const bool laterOutput = e.IsProcedure() && element != "1]" && element != "1_1]";
        if (item >= counted.size()) {
            ADD_FAILURE() << "more equations than counted items at " << e.name;
            break;
        }
        // A later output goes back to the item its call's first output used. With item at 5,
        // EQL_Eqn142[1_1] takes counted item 5 and moves item to 6, then EQL_Eqn142[1_2] reads
        // item 5 again and leaves the index at 6. This relies on the outputs of a call following
        // each other with the first in front.
        const eqx::CountedItem& c = *counted[laterOutput ? item - 1 : item++];
        const int group = e.group - stage.m_groupBase;
        // The range test comes after the index has moved. Testing earlier would leave the counted
        // items of skipped equations unconsumed and give the wrong incidence to everything after
        // them.
        if (group < first || group > last) continue;
        Row r{e.name, group, {}};
        // Copies the non-zero events only, in their recorded order and without removing
        // duplicates. Events of another kind do not belong to the incidence compared here.
        for (const auto& nz : c.nonZeros)
            if (nz.kind == eqx::CountEvent::NonZero) r.incidence.push_back(Entry(nz, b.prefix));
        seen.push_back(r);
    }
    // Catches the opposite mismatch to the one in the loop: counted equations left over after the
    // last emitted one. It covers the whole model, not just the groups asked for.
    EXPECT_EQ(item, counted.size());
    return seen;
}

// The two-liquid links of a subcooling sub-model, numbered from `first` in groups from `group`.
std::vector<Row> SubcooledSplit(const std::string& sub, int first, int group) {
    // Numbers run with the offset k: for first = 55, n(0) is EQL_Eqn55 and n(10) is EQL_Eqn65. A
    // component pair uses one number for both rows.
    auto n = [&](int k) { return "EQL_Eqn" + std::to_string(first + k); };
    // Path of a member of the sub-model's first instance, such as PLLESUB(1).T.
    auto of = [&](const std::string& m) { return sub + "(1)." + m; };
    // Eight single links and three component pairs give 14 rows over 11 consecutive names and 11
    // consecutive groups. The two-liquid call covers EQL_Eqn55 to EQL_Eqn65 in groups 18 to 28,
    // and the free-water call carries on with EQL_Eqn66 to EQL_Eqn76 in groups 29 to 39.
    return Join({{{n(0), group, {of("T"), "TL_SUB"}}, {n(1), group + 1, {of("P"), "P"}}},
                 PerComponent(n(2), group + 2, Element(of("X1")), Element("X1S")),
                 PerComponent(n(3), group + 3, Element(of("X2")), Element("X2S")),
                 {{n(4), group + 4, {of("LF1"), "LF1S"}}, {n(5), group + 5, {of("LF2"), "LF2S"}}},
                 PerComponent(n(6), group + 6, Element(of("Z")), Element("X")),
                 {{n(7), group + 7, {of("HL1"), "HL1S"}},
                  {n(8), group + 8, {of("HL2"), "HL2S"}},
                  {n(9), group + 9, {of("RHOL1"), "RHOL1S"}},
                  {n(10), group + 10, {of("RHOL2"), "RHOL2S"}}}});
}

const Values kTwoLiquids = {{"VALIDPHASES", "Vapor-Liquid-Liquid"}};
const Values kFreeWater = {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}};
// Stage 2 of 3 is neither the first nor the last, which selects the equations for inner stages:
// EQL_Eqn150 for the head and EQL_Eqn156 for the liquid outlet pressure.
const Values kMiddleStage = {{"STAGENUMBER", "2"}, {"NSTAGE", "3"}};

struct Configuration {
    const char* label;
    Values values;
    // The first row must have the lowest group and the last row the highest, because the test
    // reads its range from those two. An equation the stage emits inside the range must be listed,
    // or the row counts differ.
    std::vector<Row> rows;  // the equations of the groups from the first row's to the last row's
};

// The option texts vary in case on purpose of coverage: "reflux" and "Reflux", "yes" and "Yes" are
// expected to select the same equations. NHYPASS picks the pressure-drop and flooding families:
// left unset it gives EQL_Eqn151 and tray links, 3 gives the procedure equations EQL_Eqn152 to
// EQL_Eqn154, and 7 gives packing links. The free-water decanter's rows stop at group 57, so the
// effect of its fixed V.SPEC on group 58 is covered by the edge test instead.
std::vector<Configuration> Configurations() {
    const std::string lle = "PLLEDEC(1).", lwe = "PLWEDEC(1).";
    return {
        {"subcooled liquid, apparent components",
         {{"SCOPT", "reflux"}, {"TRUECOMPS", "No"}},
         Join({{{"EQL_Eqn44", 7, {"PLIQSUB(1).T", "TL_SUB"}}, {"EQL_Eqn45", 8, {"PLIQSUB(1).P", "P"}}},
               PerComponent("EQL_Eqn46", 9, Element("PLIQSUB(1).Z"), Element("X")),
               {{"EQL_Eqn47", 10, {"PLIQSUB(1).HL", "HL_SUB"}}, {"EQL_Eqn48", 11, {"PLIQSUB(1).RHOL", "RHOLS"}}}})},
        {"subcooled liquid, true components",
         {{"SCOPT", "Reflux-and-Distillate"}, {"TRUECOMPS", "Yes"}},
         Join({{{"EQL_Eqn49", 12, {"PELIQSUB(1).T", "TL_SUB"}}, {"EQL_Eqn50", 13, {"PELIQSUB(1).P", "P"}}},
               PerComponent("EQL_Eqn51", 14, Element("PELIQSUB(1).Z"), Element("X_SUB")),
               {{"EQL_Eqn52", 15, {"PELIQSUB(1).H", "HL_SUB"}}, {"EQL_Eqn53", 16, {"PELIQSUB(1).RHOL", "RHOLS"}}},
               PerComponent("EQL_Eqn54", 17, Element("PELIQSUB(1).GEN"), Element("GEN_SUB"))})},
        {"subcooled liquid, two liquids", With(kTwoLiquids, {{"SCOPT", "Reflux"}}), SubcooledSplit("PLLESUB", 55, 18)},
        {"subcooled liquid, free water", With(kFreeWater, {{"SCOPT", "Reflux"}}), SubcooledSplit("PLWESUB", 66, 29)},
        {"decanter, two liquids, volume from the geometry", With(kTwoLiquids, {{"DECONE", "1"}}),
         Join({{{"EQL_Eqn77", 40, {lle + "T", "T"}}, {"EQL_Eqn78", 41, {lle + "P", "P"}}},
               PerComponent("EQL_Eqn79", 42, Element(lle + "X1"), Element("X1D")),
               PerComponent("EQL_Eqn80", 43, Element(lle + "X2"), Element("X2D")),
               PerComponent("EQL_Eqn81", 44, Element(lle + "Z"), Element("X")),
               {{"EQL_Eqn82", 45, {lle + "HL1", "HL1D"}},
                {"EQL_Eqn83", 46, {lle + "HL2", "HL2D"}},
                {"EQL_Eqn84", 47, {lle + "RHOL1", "RHOL1D"}},
                {"EQL_Eqn85", 48, {lle + "RHOL2", "RHOL2D"}},
                {"EQL_Eqn95[1]", 58, {}, true},
                {"EQL_Eqn96", 58, {"V_", "V", "EFFO"}}}})},
        {"decanter, free water", With(kFreeWater, {{"DECONE", "1"}, {"V.SPEC", "Fixed"}}),
         Join({{{"EQL_Eqn86", 49, {lwe + "T", "T"}}, {"EQL_Eqn87", 50, {lwe + "P", "P"}}},
               PerComponent("EQL_Eqn88", 51, Element(lwe + "X1"), Element("X1D")),
               PerComponent("EQL_Eqn89", 52, Element(lwe + "X2"), Element("X2D")),
               PerComponent("EQL_Eqn90", 53, Element(lwe + "Z"), Element("X")),
               {{"EQL_Eqn91", 54, {lwe + "HL1", "HL1D"}},
                {"EQL_Eqn92", 55, {lwe + "HL2", "HL2D"}},
                {"EQL_Eqn93", 56, {lwe + "RHOL1", "RHOL1D"}},
                {"EQL_Eqn94", 57, {lwe + "RHOL2", "RHOL2D"}}}})},
        {"phase properties of two liquids with subcooling and mass fractions",
         With(kTwoLiquids, {{"SCOPT", "Reflux"}, {"EVALUATEMASSFRACTIONS", "Yes"}}),
         Join({{{"EQL_Eqn103", 59, {"PFLASH3(1).RHOML1", "RHOML1"}},
                {"EQL_Eqn104", 59, {"PFLASH3(1).RHOML2", "RHOML2"}},
                {"EQL_Eqn105", 59, {"PFLASH3(1).RHOL1", "RHOL1"}},
                {"EQL_Eqn106", 59, {"PFLASH3(1).RHOL2", "RHOL2"}},
                {"EQL_Eqn107", 59, {"PFLASH3(1).MWL1", "MWL1"}},
                {"EQL_Eqn108", 59, {"PFLASH3(1).MWL2", "MWL2"}},
                {"EQL_Eqn122", 60, {"BETA", "LF2", "LF1", "LF2"}}},
               {{"EQL_Eqn123", 60, {"X(A)", "BETA", "X1(A)", "BETA", "X2(A)"}},
                {"EQL_Eqn123", 60, {"X(B)", "BETA", "X1(B)", "BETA", "X2(B)"}}},
               {{"EQL_Eqn124", 60, {"HL", "BETA", "HL1", "BETA", "HL2"}}},
               PerComponent("EQL_Eqn125", 60, Element("LIQOUT.Z"), Element("X")),
               {{"EQL_Eqn126", 60, {"LIQOUT.H", "HL"}},
                {"EQL_Eqn127", 60, {"HL_SUB", "BETA", "HL1S", "BETA", "HL2S"}},
                {"EQL_Eqn128", 60, {"RHOLS", "LF1S", "RHOL1S", "LF2S", "RHOL2S"}},
                {"EQL_Eqn129", 60, {"M", "ML1", "ML2", "MV"}},
                {"EQL_Eqn130", 60, {"ML", "ML1", "ML2"}},
                {"EQL_Eqn131", 60, {"ML", "LF", "M"}},
                {"EQL_Eqn132", 60, {"ML1", "LF1", "M"}},
                {"EQL_Eqn133", 60, {"ML2", "LF2", "M"}},
                {"EQL_Eqn134", 60, {"MWL", "BETA", "MWL1", "BETA", "MWL2"}},
                {"EQL_Eqn135", 60, {"ML1", "VL1", "RHOL1"}},
                {"EQL_Eqn136", 60, {"ML2", "VL2", "RHOL2"}},
                {"EQL_Eqn137", 60, {"RHOL", "BETA", "RHOL1", "BETA", "RHOL2"}},
                {"EQL_Eqn138", 60, {"RHOML", "RHOL", "MWL"}},
                {"EQL_Eqn139", 60, {"MV", "VV", "RHOV"}},
                {"EQL_Eqn140", 60, {"VL", "VL1", "VL2"}},
                {"EQL_Eqn141", 60, {"V", "M", "LF1", "RHOL1", "LF2", "RHOL2", "VF", "RHOV"}},
                {"EQL_Eqn142[1_1]", 61, {}, true},
                {"EQL_Eqn142[1_2]", 61, {}, true},
                {"EQL_Eqn144", 61, {"XM1(A)", "X1(A)", "MWC(A)", "MWL1"}},
                {"EQL_Eqn144", 61, {"XM1(B)", "X1(B)", "MWC(B)", "MWL1"}},
                {"EQL_Eqn145", 61, {"XM2(A)", "X2(A)", "MWC(A)", "MWL2"}},
                {"EQL_Eqn145", 61, {"XM2(B)", "X2(B)", "MWC(B)", "MWL2"}},
                {"EQL_Eqn146", 61, {"YM(A)", "Y(A)", "MWC(A)", "MWV"}},
                {"EQL_Eqn146", 61, {"YM(B)", "Y(B)", "MWC(B)", "MWV"}},
                {"EQL_Eqn147", 62, {"FML_OUT", "LIQOUT.F", "MWL"}},
                {"EQL_Eqn148", 63, {"FMV_OUT", "VAPOUT.F", "MWV"}}}})},
        {"phase properties of one liquid on true components",
         {{"TRUECOMPS", "Yes"}},
         Join({{{"EQL_Eqn100", 59, {"PEFLASH2(1).RHOML", "RHOML"}},
                {"EQL_Eqn101", 59, {"PEFLASH2(1).RHOL", "RHOL"}},
                {"EQL_Eqn102", 59, {"PEFLASH2(1).MWL", "MWL"}}},
               PerComponent("EQL_Eqn115", 60, Element("LIQOUT.Z"), Element("X")),
               {{"EQL_Eqn116", 60, {"LIQOUT.H", "HL"}},
                {"EQL_Eqn117", 60, {"M", "ML", "MV"}},
                {"EQL_Eqn118", 60, {"ML", "LF", "M"}},
                {"EQL_Eqn119", 60, {"ML", "VL", "RHOL"}},
                {"EQL_Eqn120", 60, {"MV", "VV", "RHOV"}},
                {"EQL_Eqn121", 60, {"V", "VL", "VV"}}}})},
        {"first stage with the liquid head, rating procedure",
         {{"LIQUIDHEAD", "Yes"}, {"NHYPASS", "3"}},
         {{"EQL_Eqn149", 64, {"PHEAD", "RHOML", "UEC1", "VESHEAD", "LEVEL", "UCF8"}},
          {"EQL_Eqn152", 65, {"VAPIN.P", "P", "F_FAC", "P_DIFF"}},
          {"EQL_Eqn153[1]", 65, {}, true},
          {"EQL_Eqn154", 65, {"ZFACTOR"}},
          {"EQL_Eqn155", 66, {"LIQOUT.P", "P", "PHEAD"}},
          {"EQL_Eqn157", 67, {"VAPOUT.P", "P"}},
          {"EQL_Eqn158", 68, {"LIQOUT.T", "T"}},
          {"EQL_Eqn159", 69, {"LIQOUT.V", "RHOL"}},
          {"EQL_Eqn160", 70, {"LIQOUT.FRAC"}},
          {"EQL_Eqn161", 71, {"VAPOUT.FRAC"}}}},
        {"middle stage, tray flooding",
         With(kMiddleStage, {{"LIQUIDHEAD", "Yes"}, {"FLOOD_CALC", "yes"}}),
         {{"EQL_Eqn150", 64, {"PHEAD"}},
          {"EQL_Eqn151", 65, {"VAPIN.P", "P", "P_DIFF"}},
          {"EQL_Eqn156", 66, {"LIQOUT.P", "P"}},
          {"EQL_Eqn157", 67, {"VAPOUT.P", "P"}},
          {"EQL_Eqn158", 68, {"LIQOUT.T", "T"}},
          {"EQL_Eqn159", 69, {"LIQOUT.V", "RHOL"}},
          {"EQL_Eqn160", 70, {"LIQOUT.FRAC"}},
          {"EQL_Eqn161", 71, {"VAPOUT.FRAC"}},
          {"EQL_Eqn162", 72, {"TRAY_FLOOD(1).HT", "HT"}},
          {"EQL_Eqn163", 73, {"TRAY_FLOOD(1).FL", "FL_HYT"}},
          {"EQL_Eqn164", 74, {"TRAY_FLOOD(1).FV_IN", "FV_HYT"}},
          {"EQL_Eqn165", 75, {"TRAY_FLOOD(1).RHOL", "RHOL"}},
          {"EQL_Eqn166", 76, {"TRAY_FLOOD(1).RHOV_IN", "RHOVHYT"}},
          {"EQL_Eqn167", 77, {"TRAY_FLOOD(1).MWL", "MWL"}},
          {"EQL_Eqn168", 78, {"TRAY_FLOOD(1).MWV_IN", "MWVHYT"}},
          {"EQL_Eqn169", 79, {"TRAY_FLOOD(1).SURFL", "SURFL"}},
          {"EQL_Eqn170", 80, {"TRAY_FLOOD(1).HOLE_AREA", "HOLE_AREA"}},
          {"EQL_Eqn171", 81, {"TRAY_FLOOD(1).HOLE_DIA", "HOLE_DIA"}},
          {"EQL_Eqn172", 82, {"TRAY_FLOOD(1).ACTIVE_AREA", "STAGEAREA"}},
          {"EQL_Eqn173", 83, {"TRAY_FLOOD(1).FLOOD_FAC", "FLOOD_FAC"}},
          {"EQL_Eqn174", 84, {"TRAY_FLOOD(1).SYS_FOAM_FAC", "SYS_FOAM_FAC"}},
          {"EQL_Eqn175", 85, {"TRAY_FLOOD(1).L_WEIR", "L_WEIR"}}}},
        {"packing flooding",
         With(kMiddleStage, {{"NHYPASS", "7"}, {"FLOOD_CALC", "Yes"}}),
         {{"EQL_Eqn176", 86, {"PACK_FLOOD(1).T", "T"}},
          {"EQL_Eqn177", 87, {"PACK_FLOOD(1).P", "P"}},
          {"EQL_Eqn178", 88, {"PACK_FLOOD(1).FL", "FL_HYT"}},
          {"EQL_Eqn179", 89, {"PACK_FLOOD(1).FV_IN", "FV_HYT"}},
          {"EQL_Eqn180", 90, {"PACK_FLOOD(1).RHOL", "RHOL"}},
          {"EQL_Eqn181", 91, {"PACK_FLOOD(1).RHOV_IN", "RHOVHYT"}},
          {"EQL_Eqn182", 92, {"PACK_FLOOD(1).MWL", "MWL"}},
          {"EQL_Eqn183", 93, {"PACK_FLOOD(1).MWV_IN", "MWVHYT"}},
          {"EQL_Eqn184", 94, {"PACK_FLOOD(1).VISCL", "VISCL"}},
          {"EQL_Eqn185", 95, {"PACK_FLOOD(1).PACK_FAC", "PACK_FAC"}},
          {"EQL_Eqn186", 96, {"PACK_FLOOD(1).ACTIVE_AREA", "STAGEAREA"}},
          {"EQL_Eqn187", 97, {"PACK_FLOOD(1).HT", "HT"}},
          {"EQL_Eqn188", 98, {"PACK_FLOOD(1).C0", "C0"}},
          {"EQL_Eqn189", 99, {"PACK_FLOOD(1).FLOOD_FAC", "FLOOD_FAC"}},
          {"EQL_Eqn190", 100, {"PACK_FLOOD(1).SYS_FOAM_FAC", "SYS_FOAM_FAC"}}}},
    };
}

// Builds each configuration once and compares the emitted equations with its table, row by row. A
// change in numbering, grouping, order or variable use therefore shows up here.
TEST(StageProperties, NamesGroupsAndIncidenceOfEachFamily) {
    for (const auto& c : Configurations()) {
        auto b = Stage(c.values);
        const std::vector<Row> seen = Seen(*b, c.rows.front().group, c.rows.back().group);
        // An assertion rather than an expectation, since the loop below indexes both lists with
        // one counter and would run past the shorter one. A failure here ends the test, so the
        // configurations after it are not checked in that run.
        ASSERT_EQ(seen.size(), c.rows.size()) << c.label;
        for (size_t k = 0; k < seen.size(); ++k) {
            EXPECT_EQ(seen[k].name, c.rows[k].name) << c.label << " #" << k;
            EXPECT_EQ(seen[k].group, c.rows[k].group) << c.label << " #" << k << " " << seen[k].name;
            // For a call the counted item lists the variables of the whole binding, so there is no
            // incidence of a single output to compare.
            if (!c.rows[k].call) {
                EXPECT_EQ(seen[k].incidence, c.rows[k].incidence) << c.label << " #" << k << " " << seen[k].name;
            }
        }
    }
}

// ---- residuals ----

struct ResidualCase {
    const char* label;
    // Only the variables that matter to the equation are set. The others keep the values the built
    // model starts with.
    Values values;
    // Needs the full name, including the bracketed output for a procedure call. Where A and B
    // share a name, as in EQL_Eqn46, the values and the expected result are those of A.
    std::string equation;
    // The signed residual, not the value of a variable: 0.3 - 0.2 = 0.1 for the composition link.
    // Swapping the two sides of an equation would change the sign and fail the case.
    double expected;
};

TEST(StageProperties, ResidualsAtHandComputedPoints) {
    // An elliptical head holds D/6 of the diameter at each end: 7 pi / 12 for a 2 m length of a 1 m vessel.
    const Values vessel = {{"HT", "2"}, {"DIAM", "1"}, {"H_TYPE", "Elliptical"}, {"V_", "2"}, {"V", "3"}, {"EFFO", "0.5"}};
    // For the vessel, pi/4 times 1 squared times (2 + 2/6) is 7 pi / 12, about 1.833, so V_ = 2
    // leaves about 0.167. In the split fraction the 1e-10 keeps the division defined when LF1 and
    // LF2 are both zero; here the result is close to 0.5 - 0.75 = -0.25. The pressure difference
    // is (1.2 - 1) - (0.1 - 4) = 4.1. The outlet molar volume is tested as a product, 1 - 0.1 * 12
    // = -0.2, so there is no division by the density.
    const ResidualCase cases[] = {
        {"subcooled liquid composition", {{"SCOPT", "Reflux"}, {"PLIQSUB(1).Z(A)", "0.3"}, {"X(A)", "0.2"}}, "EQL_Eqn46", 0.1},
        {"decanter liquid 2 density", With(kFreeWater, {{"DECONE", "1"}, {"PLWEDEC(1).RHOL2", "55"}, {"RHOL2D", "50"}}), "EQL_Eqn94", 5.0},
        {"vessel volume through the geometry routine", vessel, "EQL_Eqn95[1]", 2.0 - 7.0 * std::numbers::pi / 12.0},
        {"stage volume as the efficiency's share", vessel, "EQL_Eqn96", 2.0 - 3.0 * 0.5},
        {"liquid mass density from the flash", {{"PFLASH2(1).RHOML", "850"}, {"RHOML", "800"}}, "EQL_Eqn97", 50.0},
        // The stand-in molecular weights are 18 (1 + k/2) for the k-th component: 18 and 27.
        {"molecular weight of A through the routine", {{"EVALUATEMASSFRACTIONS", "Yes"}, {"MWC(A)", "20"}}, "EQL_Eqn142[1_1]", 2.0},
        {"molecular weight of B through the routine", {{"EVALUATEMASSFRACTIONS", "Yes"}, {"MWC(B)", "30"}}, "EQL_Eqn142[1_2]", 3.0},
        // 0.5 - 0.4 * 20 / 25
        {"liquid mass fraction",
         {{"EVALUATEMASSFRACTIONS", "Yes"}, {"XM(A)", "0.5"}, {"X(A)", "0.4"}, {"MWC(A)", "20"}, {"MWL", "25"}},
         "EQL_Eqn143",
         0.5 - 0.32},
        // 0.5 + (-1 + 0.1 / (1e-10 + 0.4))
        {"liquid split fraction", With(kTwoLiquids, {{"BETA", "0.5"}, {"LF1", "0.3"}, {"LF2", "0.1"}}), "EQL_Eqn122",
         0.5 + (-1.0 + 0.1 / (1e-10 + 0.4))},
        // 1 - 12 (0.5 / 10 + 0.5 / 20)
        {"mixed liquid density", With(kTwoLiquids, {{"RHOL", "12"}, {"BETA", "0.5"}, {"RHOL1", "10"}, {"RHOL2", "20"}}), "EQL_Eqn137", 0.1},
        // 2 - 10 (0.3 / 10 + 0.1 / 20 + 0.6 / 0.1)
        {"volume of two liquids and vapour",
         With(kTwoLiquids,
              {{"V", "2"}, {"M", "10"}, {"LF1", "0.3"}, {"RHOL1", "10"}, {"LF2", "0.1"}, {"RHOL2", "20"}, {"VF", "0.6"}, {"RHOV", "0.1"}}),
         "EQL_Eqn141", 2.0 - 60.35},
        // 3 - 4 * 25
        // 0.2 - 800 * 9.80665 * (1.5 + 0.5) * 1e-05 on the first stage
        {"liquid head",
         {{"LIQUIDHEAD", "Yes"}, {"PHEAD", "0.2"}, {"RHOML", "800"}, {"VESHEAD", "1.5"}, {"LEVEL", "0.5"}},
         "EQL_Eqn149",
         0.2 - 800 * 9.80665 * 2.0 * 1e-05},
        {"liquid outlet pressure with the head", {{"LIQOUT.P", "1.5"}, {"P", "1.1"}, {"PHEAD", "0.2"}}, "EQL_Eqn155", 1.5 - 1.3},
        // The stand-in phase factor (F / F_FAC)^2 = (6 / 4)^2
        {"phase factor through the routine",
         {{"NHYPASS", "3"}, {"VAPIN.F", "6"}, {"F_FAC", "4"}, {"ZFACTOR", "2"}},
         "EQL_Eqn153[1]",
         2.0 - 2.25},
        {"pressure difference less the phase factor",
         {{"NHYPASS", "3"}, {"VAPIN.P", "1.2"}, {"P", "1"}, {"F_FAC", "4"}, {"P_DIFF", "0.1"}},
         "EQL_Eqn152",
         0.2 + 3.9},
        {"liquid outlet molar volume", {{"LIQOUT.V", "0.1"}, {"RHOL", "12"}}, "EQL_Eqn159", 1.0 - 1.2},
        {"tray flooding's active area",
         With(kMiddleStage, {{"FLOOD_CALC", "Yes"}, {"TRAY_FLOOD(1).ACTIVE_AREA", "2"}, {"STAGEAREA", "1.5"}}), "EQL_Eqn172", 0.5},
        {"packing flooding's orifice coefficient",
         With(kMiddleStage, {{"NHYPASS", "7"}, {"FLOOD_CALC", "Yes"}, {"PACK_FLOOD(1).C0", "0.7"}, {"C0", "0.4"}}), "EQL_Eqn188", 0.3},
        {"liquid outlet mass flow", {{"FML_OUT", "3"}, {"LIQOUT.F", "4"}, {"MWL", "25"}}, "EQL_Eqn147", -97.0},
    };
    for (const auto& c : cases) {
        auto b = Stage(c.values);
        // The tolerance is absolute, so it is equally strict for a residual of -97 and for one of
        // 0.1.
        EXPECT_NEAR(b->ResidualOf(c.equation), c.expected, 1e-9) << c.label;
    }
}

// ---- edges ----

// The equations of groups first to last by name, in emission order.
Names NamesIn(kt::Built& b, int first, int last) {
    // Goes through Seen, so the checks for reported problems and for matching counts also run in
    // the edge tests.
    Names out;
    for (const auto& r : Seen(b, first, last)) out.push_back(r.name);
    return out;
}

// Checks which equations appear, not their incidence. Groups 7 to 58 span the subcooling links,
// both decanter families and the volume equations, so a link that should be absent is caught as an
// extra name.
TEST(StageProperties, EdgesOfTheSubcoolingAndDecanterFamilies) {
    // The 14 names of the two-liquid split, with 57, 58 and 61 doubled for components A and B.
    const Names subcooledSplit = {"EQL_Eqn55", "EQL_Eqn56", "EQL_Eqn57", "EQL_Eqn57", "EQL_Eqn58", "EQL_Eqn58", "EQL_Eqn59",
                                  "EQL_Eqn60", "EQL_Eqn61", "EQL_Eqn61", "EQL_Eqn62", "EQL_Eqn63", "EQL_Eqn64", "EQL_Eqn65"};
    struct Case {
        const char* label;
        Values values;
        // An empty list means that no equation at all may appear in the range. The two cases that
        // expect this also fix V.SPEC, which removes EQL_Eqn95[1] and EQL_Eqn96.
        Names expected;  // groups 7 to 58
    } cases[] = {
        {"no subcooling, no decanter", {{"SCOPT", "none"}}, {"EQL_Eqn95[1]", "EQL_Eqn96"}},
        {"a decanter with subcooling: the subcooling links only", With(kTwoLiquids, {{"DECONE", "1"}, {"SCOPT", "Reflux"}}), {}},
        {"a decanter on a stage of one liquid", {{"DECONE", "1"}, {"V.SPEC", "Fixed"}}, {}},
        {"a decanter number other than 1", With(kTwoLiquids, {{"DECONE", "2"}, {"V.SPEC", "Fixed"}}), {}},
    };
    // The second case is filled in here because its list is the shared split followed by the two
    // volume equations, 16 names in all. With subcooling active, the decanter links EQL_Eqn77 to
    // EQL_Eqn85 must be absent. The index is tied to the position in the table, so a case inserted
    // above it has to shift it.
    cases[1].expected = subcooledSplit;
    cases[1].expected.push_back("EQL_Eqn95[1]");
    cases[1].expected.push_back("EQL_Eqn96");
    for (const auto& c : cases) {
        auto b = Stage(c.values);
        EXPECT_EQ(NamesIn(*b, 7, 58), c.expected) << c.label;
    }
}

// Separates two choices. The head comes from EQL_Eqn149 only when LIQUIDHEAD is on and the stage
// is first or last, otherwise from EQL_Eqn150. The outlet pressure depends on the position alone:
// EQL_Eqn155 at the ends of the column, EQL_Eqn156 in between.
TEST(StageProperties, EdgesOfTheHeadAndFloodingLinks) {
    // Outlet port equations expected in every case below, whatever the head or flooding options
    // are.
    const Names ports = {"EQL_Eqn157", "EQL_Eqn158", "EQL_Eqn159", "EQL_Eqn160", "EQL_Eqn161"};
    // Takes the case's own names by value and appends the port names, matching the emission order
    // in which the head and pressure equations come first.
    auto with = [&](Names first) {
        first.insert(first.end(), ports.begin(), ports.end());
        return first;
    };
    struct Case {
        const char* label;
        Values values;
        // The range takes in tray links (72 to 85) and packing links (86 to 100). A flooding
        // equation that appears when none is expected therefore makes the lists differ, as it
        // would for NHYPASS 2 with FLOOD_CALC on.
        Names expected;  // groups 64 to 100
    } cases[] = {
        {"first stage without the head: no head, but the outlet pressure with it",
         {{"LIQUIDHEAD", "no"}},
         with({"EQL_Eqn150", "EQL_Eqn151", "EQL_Eqn155"})},
        {"one-stage column", {{"LIQUIDHEAD", "Yes"}, {"NSTAGE", "1"}}, with({"EQL_Eqn149", "EQL_Eqn151", "EQL_Eqn155"})},
        {"last stage", {{"LIQUIDHEAD", "Yes"}, {"STAGENUMBER", "3"}}, with({"EQL_Eqn149", "EQL_Eqn151", "EQL_Eqn155"})},
        {"flooding with a rating procedure: no flooding links", With(kMiddleStage, {{"FLOOD_CALC", "Yes"}, {"NHYPASS", "2"}}),
         with({"EQL_Eqn150", "EQL_Eqn152", "EQL_Eqn153[1]", "EQL_Eqn154", "EQL_Eqn156"})},
        {"no flooding calculation on packing", With(kMiddleStage, {{"NHYPASS", "7"}}), with({"EQL_Eqn150", "EQL_Eqn151", "EQL_Eqn156"})},
    };
    for (const auto& c : cases) {
        auto b = Stage(c.values);
        EXPECT_EQ(NamesIn(*b, 64, 100), c.expected) << c.label;
    }
}

}  // namespace stage_properties_test
