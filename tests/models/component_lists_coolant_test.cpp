// The coolants whose ports and point property sub-models list other components than the coolant:
// each point's (node's) sub-model takes the inlet's composition over the sub-model's list within the
// inlet port's, the electrolyte ones the node's over their lists within the coolant's; the outlet
// carries the inlet's composition over the inlet's list within the outlet's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/component_lists.h"

namespace component_lists_coolant_test {

using kt::Configured;
using kt::ListsRow;
using kt::SharedLoops;
using Names = std::vector<std::string>;

// A coolant of A, B, C and D; each list lacks one of its components or two, holds one or two it
// lacks and orders them its own way. One point's (node's) sub-model lists its own; the others keep
// the coolant's.
const Names kCoolant = {"A", "B", "C", "D"};
const Names kInlet = {"D", "B", "E", "A"};
const Names kOutlet = {"C", "A", "F", "D"};
const Names kPointModel = {"B", "F", "G", "D", "C"};

SharedLoops Over(const std::string& first, const std::string& second, const char* equation, const std::string& member) {
    return {.lists = {first, second}, .equations = {{equation, member}}};
}

ListsRow Row(const char* type, const char* label, const std::string& model, std::vector<SharedLoops> loops, const kt::Settings& values = {},
             const kt::NameLists& lists = {{"IN_C", kInlet}, {"OUT_C", kOutlet}}) {
    kt::Configuration build = Configured(type, label, kCoolant, values);
    build.connections = {{"IN_C", {"S1"}}, {"OUT_C", {"S2"}}};
    kt::NameLists all = lists;
    all.push_back({model, kPointModel});
    return {.build = build, .lists = all, .sets = {}, .loops = std::move(loops)};
}

TEST(ComponentLists, CoolantLoopsRunOverWhatTheirListsShare) {
    // The celled coolant's point 2 of 0 to 3.
    const struct {
        const char* label;
        std::string model;
        const char* tie;
    } cells[] = {
        {"Vapor-Only, Co-Cool, Point", "PVAP(2)", "EQL_Eqn21"},
        {"Liquid-Only, Co-Cool, Point", "PLIQ(2)", "EQL_Eqn26"},
        {"Vapor-Liquid, Co-Cool, Point", "PFLASH2(2)", "EQL_Eqn31"},
        {"Vapor-Liquid-Liquid, Co-Cool, Point", "PFLASH3(2)", "EQL_Eqn36"},
    };
    for (const auto& c : cells)
        kt::CheckListsRow(Row("ZVENNA_COOLANT", c.label, c.model,
                              {Over(c.model, "IN_C", c.tie, c.model + ".Z"), Over("IN_C", "OUT_C", "EQL_Eqn9", "IN_C.Z")}));
    // The distributed coolant's node 4 of 0 to 10.
    const struct {
        const char* label;
        std::string model;
        const char* tie;
    } nodes[] = {
        {"Vapor-Only, Co-Cool", "PVAP(4)", "EQL_Eqn40"},
        {"Liquid-Only, Co-Cool", "PLIQ(4)", "EQL_Eqn49"},
        {"Vapor-Liquid, Co-Cool", "PFLASH2(4)", "EQL_Eqn67"},
        {"Vapor-Liquid-Liquid, Co-Cool", "PFLASH3(4)", "EQL_Eqn94"},
    };
    for (const auto& n : nodes)
        kt::CheckListsRow(Row("ZVENNA_COOLANT1", n.label, n.model,
                              {Over(n.model, "IN_C", n.tie, n.model + ".Z"), Over("IN_C", "OUT_C", "EQL_Eqn6", "IN_C.Z")}));
    // On true components the node's electrolyte flash ties its liquid and generation over its list
    // within the coolant's; the balances read the inlet over the coolant's whole list (it holds it
    // all, and G, as the node's flash does).
    const kt::NameLists wholeInlet = {{"IN_C", {"D", "B", "G", "A", "C"}}, {"OUT_C", kOutlet}};
    kt::CheckListsRow(Row("ZVENNA_COOLANT1", "Liquid-Only, Co-Cool", "PELIQ(4)",
                          {Over("PELIQ(4)", "", "EQL_Eqn57", "PELIQ(4).X"), Over("PELIQ(4)", "", "EQL_Eqn60", "PELIQ(4).GEN")},
                          {{"TRUECOMPS", "Yes"}}, wholeInlet));
    kt::CheckListsRow(Row("ZVENNA_COOLANT1", "Vapor-Liquid, Co-Cool", "PEFLASH2(4)",
                          {Over("PEFLASH2(4)", "", "EQL_Eqn80", "PEFLASH2(4).Z"), Over("PEFLASH2(4)", "", "EQL_Eqn86", "PEFLASH2(4).GEN")},
                          {{"TRUECOMPS", "Yes"}}, wholeInlet));
}

}  // namespace component_lists_coolant_test
