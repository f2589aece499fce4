// The column's heaters and vessels whose ports and property sub-models list other components than
// the model: the external condenser, the pumparound, the furnace and the thermosyphon reboiler.
// Each tie of a sub-model runs over the sub-model's list within the model's (or within the port it
// is fed by), each outlet link over the outlet's list within the model's or within the inlet's, in
// the first list's order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/component_lists.h"

namespace component_lists_column_test {

using kt::Configured;
using kt::ListsRow;
using kt::SharedLoops;
using kt::TiesOf;
using Names = std::vector<std::string>;

// A model of A, B, C and D; each list lacks one of its components or two, holds one it lacks and
// orders them its own way.
const Names kModel = {"A", "B", "C", "D"};
const Names kFirst = {"D", "B", "E", "A"};
const Names kSecond = {"C", "E", "A", "D"};
const Names kThird = {"B", "D", "F", "C"};
const Names kFlash = {"C", "F", "A", "B"};

SharedLoops Link(const std::string& port, const std::string& within, const char* equation, const char* member = "Z") {
    return {.lists = {port, within}, .equations = {{equation, port + "." + member}}};
}

ListsRow Row(const char* type, const char* label, const kt::NameLists& lists, std::vector<SharedLoops> loops) {
    return {.build = Configured(type, label, kModel), .lists = lists, .sets = {}, .loops = std::move(loops)};
}

// The external condenser: its flash's ties, the flashed liquid as the outlet's, the outlet from the
// vapour inlet without feeds.
TEST(ComponentLists, CondenserLoopsRunOverWhatTheirListsShare) {
    auto condenser = [](const char* label, const std::string& flash, std::vector<SharedLoops> loops) {
        // The outlet and the inlet share A, B, D and E and order A, B and D their own ways; the flash
        // shares E with the inlet.
        return Row("CONDENSER", label,
                   {{"LIQOUT", {"B", "D", "E", "F", "A"}}, {"VAPIN", {"D", "E", "A", "C", "B"}}, {flash, {"C", "E", "F", "A", "B"}}},
                   std::move(loops));
    };
    const ListsRow rows[] = {
        condenser("default", "PFLASH2(1)",
                  {TiesOf("PFLASH2(1)", {{"EQL_Eqn3", "Y"}, {"EQL_Eqn4", "X"}}), Link("PFLASH2(1)", "LIQOUT", "EQL_Eqn5"),
                   Link("LIQOUT", "VAPIN", "EQL_Eqn61")}),
        condenser("true components", "PEFLASH2(1)",
                  {TiesOf("PEFLASH2(1)", {{"EQL_Eqn15", "Y"}, {"EQL_Eqn16", "X"}, {"EQL_Eqn25", "GEN"}}),
                   Link("PEFLASH2(1)", "LIQOUT", "EQL_Eqn17"),
                   {.lists = {"VAPIN", "LIQOUT", ""}, .equations = {{"EQL_Eqn63", "VAPIN.Z"}}}}),
        condenser("Vapor-Liquid-Liquid", "PFLASH3(1)",
                  {TiesOf("PFLASH3(1)", {{"EQL_Eqn28", "Y"}, {"EQL_Eqn29", "X1"}, {"EQL_Eqn30", "X2"}}),
                   Link("PFLASH3(1)", "LIQOUT", "EQL_Eqn31")}),
        condenser("Vapor-Liquid-FreeWater", "PFLASH2W(1)",
                  {TiesOf("PFLASH2W(1)", {{"EQL_Eqn44", "Y"}, {"EQL_Eqn45", "X1"}, {"EQL_Eqn46", "X2"}}),
                   Link("PFLASH2W(1)", "LIQOUT", "EQL_Eqn47")}),
    };
    for (const auto& row : rows) kt::CheckListsRow(row);
}

// The pumparound: each property sub-model fed over its list within the inlet's (the electrolyte
// liquid over its list within the liquid outlet's), each outlet over its list within the inlet's or
// the pumparound's.
TEST(ComponentLists, PumparoundLoopsRunOverWhatTheirListsShare) {
    auto pumparound = [](const char* label, const std::string& flash, std::vector<SharedLoops> loops, const Names& flashList = kFlash) {
        return Row("PUMPAROUND", label, {{"PUMPIN", kFirst}, {"LIQOUT", kSecond}, {"VAPOUT", kThird}, {flash, flashList}},
                   std::move(loops));
    };
    const ListsRow rows[] = {
        pumparound("Vapor-Only", "PVAP(1)",
                   {Link("PVAP(1)", "PUMPIN", "EQL_Eqn3"), Link("VAPOUT", "PUMPIN", "EQL_Eqn86"), Link("LIQOUT", "PUMPIN", "EQL_Eqn90")}),
        pumparound("Liquid-Only", "PLIQ(1)",
                   {Link("PLIQ(1)", "PUMPIN", "EQL_Eqn8"), Link("LIQOUT", "PUMPIN", "EQL_Eqn96"), Link("VAPOUT", "PUMPIN", "EQL_Eqn102")}),
        pumparound("Liquid-Only, true components", "PELIQ(1)",
                   {Link("PELIQ(1)", "LIQOUT", "EQL_Eqn13", "X"),
                    TiesOf("PELIQ(1)", {{"EQL_Eqn16", "GEN"}}),
                    {.lists = {"PUMPIN", "LIQOUT", ""}, .equations = {{"EQL_Eqn98", "PUMPIN.Z"}}},
                    Link("VAPOUT", "PUMPIN", "EQL_Eqn102")},
                   {"A", "F", "C", "B"}),
        pumparound("Liquid-FreeWater", "PLIQW(1)",
                   {TiesOf("PLIQW(1)", {{"EQL_Eqn19", "X1"}, {"EQL_Eqn20", "X2"}}), Link("PLIQW(1)", "PUMPIN", "EQL_Eqn21"),
                    Link("LIQOUT", "", "EQL_Eqn109"), Link("VAPOUT", "PUMPIN", "EQL_Eqn114")}),
        pumparound("Vapor-Liquid", "PFLASH2(1)",
                   {TiesOf("PFLASH2(1)", {{"EQL_Eqn30", "Y"}, {"EQL_Eqn31", "X"}}), Link("PFLASH2(1)", "PUMPIN", "EQL_Eqn32"),
                    Link("LIQOUT", "", "EQL_Eqn122"), Link("VAPOUT", "", "EQL_Eqn126")}),
        pumparound("Vapor-Liquid, true components", "PEFLASH2(1)",
                   {TiesOf("PEFLASH2(1)", {{"EQL_Eqn41", "Y"}, {"EQL_Eqn42", "X"}, {"EQL_Eqn43", "ZT"}, {"EQL_Eqn50", "GEN"}}),
                    Link("PUMPIN", "", "EQL_Eqn121"), Link("LIQOUT", "", "EQL_Eqn122"), Link("VAPOUT", "", "EQL_Eqn126")}),
        pumparound("Vapor-Liquid-Liquid", "PFLASH3(1)",
                   {TiesOf("PFLASH3(1)", {{"EQL_Eqn53", "Y"}, {"EQL_Eqn54", "X1"}, {"EQL_Eqn55", "X2"}}),
                    Link("PFLASH3(1)", "PUMPIN", "EQL_Eqn56"), Link("LIQOUT", "", "EQL_Eqn134"), Link("VAPOUT", "", "EQL_Eqn139")}),
        pumparound("Vapor-Liquid-FreeWater", "PFLASH2W(1)",
                   {TiesOf("PFLASH2W(1)", {{"EQL_Eqn68", "Y"}, {"EQL_Eqn69", "X1"}, {"EQL_Eqn70", "X2"}}),
                    Link("PFLASH2W(1)", "PUMPIN", "EQL_Eqn71"), Link("LIQOUT", "", "EQL_Eqn134"), Link("VAPOUT", "", "EQL_Eqn139")}),
    };
    for (const auto& row : rows) kt::CheckListsRow(row);
}

// The furnace's flash and products, and the thermosyphon reboiler's flash and outlets.
TEST(ComponentLists, FurnaceAndThermosyphonLoopsRunOverWhatTheirListsShare) {
    // The furnace's flash binds the furnace's compositions over the flash's own list, which therefore
    // holds no more than the furnace's: its list within the furnace's is its own.
    auto furnace = [](const char* label, const std::string& flash, const char* tie) {
        SharedLoops ties = TiesOf(flash, {{tie, "Z"}});
        ties.alike = "the flash holds no more than the furnace";
        return Row("FURNACE", label, {{"OUT_VAP", kFirst}, {"OUT_LIQ", kSecond}, {flash, {"C", "A", "B"}}},
                   {ties, Link("OUT_VAP", "", "EQL_Eqn12"), Link("OUT_LIQ", "", "EQL_Eqn30")});
    };
    auto reboiler = [](const char* label, const std::string& flash, std::vector<SharedLoops> loops) {
        return Row("THERMOSYPHON", label, {{"PUMPIN", kFirst}, {"LIQOUT", kSecond}, {"VAPOUT", kThird}, {flash, kFlash}}, std::move(loops));
    };
    const ListsRow rows[] = {
        furnace("Vapor-Liquid, two feeds", "PFLASH2(1)", "EQL_Eqn3"),
        furnace("Vapor-Liquid-FreeWater, two feeds", "PFLASH2W(1)", "EQL_Eqn4"),
        reboiler("default", "PFLASH2(1)",
                 {TiesOf("PFLASH2(1)", {{"EQL_Eqn3", "Y"}, {"EQL_Eqn4", "X"}}), Link("PFLASH2(1)", "PUMPIN", "EQL_Eqn5"),
                  Link("LIQOUT", "", "EQL_Eqn71"), Link("VAPOUT", "", "EQL_Eqn75")}),
        reboiler("true components", "PEFLASH2(1)",
                 {TiesOf("PEFLASH2(1)", {{"EQL_Eqn16", "Y"}, {"EQL_Eqn17", "X"}, {"EQL_Eqn18", "ZT"}, {"EQL_Eqn27", "GEN"}}),
                  Link("PUMPIN", "", "EQL_Eqn70"), Link("LIQOUT", "", "EQL_Eqn71"), Link("VAPOUT", "", "EQL_Eqn75")}),
        reboiler("Vapor-Liquid-Liquid", "PFLASH3(1)",
                 {TiesOf("PFLASH3(1)", {{"EQL_Eqn30", "Y"}, {"EQL_Eqn31", "X1"}, {"EQL_Eqn32", "X2"}}),
                  Link("PFLASH3(1)", "PUMPIN", "EQL_Eqn33"), Link("LIQOUT", "", "EQL_Eqn84"), Link("VAPOUT", "", "EQL_Eqn88")}),
        reboiler("Vapor-Liquid-FreeWater", "PFLASH2W(1)",
                 {TiesOf("PFLASH2W(1)", {{"EQL_Eqn48", "Y"}, {"EQL_Eqn49", "X1"}, {"EQL_Eqn50", "X2"}}),
                  Link("PFLASH2W(1)", "PUMPIN", "EQL_Eqn51"), Link("LIQOUT", "", "EQL_Eqn84"), Link("VAPOUT", "", "EQL_Eqn88")}),
    };
    for (const auto& row : rows) kt::CheckListsRow(row);
}

// The reflux drum's liquid sub-model and outlets, the decanter's sub-model, return streams and
// combined draw, and the column stream's outlet and molar weight.
TEST(ComponentLists, DrumDecanterAndStreamLoopsRunOverWhatTheirListsShare) {
    auto drum = [](const char* label, const std::string& model, std::vector<SharedLoops> loops) {
        return Row("REFLUXDRUM", label, {{"OUT_LD", kFirst}, {"OUT_REFLUX", kSecond}, {"OUT_WD", kThird}, {model, kFlash}},
                   std::move(loops));
    };
    // The decanter's return streams 1 of each liquid, which its balances read over its whole list
    // (they hold it all, and G), and its combined draw, which holds what each of them holds and the
    // other lacks.
    auto decanter = [](const char* label, const std::string& model, std::vector<SharedLoops> loops) {
        return Row("DECANTERQEV", label,
                   {{"LIQ1DRAW(1)", {"D", "G", "B", "E", "A", "C"}},
                    {"LIQ2DRAW(1)", {"A", "F", "C", "G", "D", "B"}},
                    {"LIQDRAW", {"B", "E", "G", "D", "F", "H", "A"}},
                    {model, {"C", "F", "G", "A", "B"}}},
                   std::move(loops));
    };
    const ListsRow rows[] = {
        drum("Vapor-Liquid, distillate", "PLIQ(1)",
             {TiesOf("PLIQ(1)", {{"EQL_Eqn16", "Z"}}), Link("OUT_LD", "", "EQL_Eqn34"), Link("OUT_REFLUX", "", "EQL_Eqn42")}),
        drum("Vapor-Liquid-FreeWater, distillate", "PLW(1)",
             {TiesOf("PLW(1)", {{"EQL_Eqn23", "Z"}, {"EQL_Eqn24", "X1"}, {"EQL_Eqn25", "X2"}}), Link("OUT_LD", "", "EQL_Eqn38"),
              Link("OUT_REFLUX", "", "EQL_Eqn46"), Link("OUT_WD", "", "EQL_Eqn50")}),
        decanter("default", "PLLE(1)",
                 {TiesOf("PLLE(1)", {{"EQL_Eqn3", "X1"}, {"EQL_Eqn4", "X2"}, {"EQL_Eqn5", "Z"}}), Link("LIQ1DRAW(1)", "", "EQL_Eqn56"),
                  Link("LIQ2DRAW(1)", "", "EQL_Eqn62")}),
        decanter("Liquid-FreeWater, liquid head", "PLWE(1)",
                 {TiesOf("PLWE(1)", {{"EQL_Eqn16", "X1"}, {"EQL_Eqn17", "X2"}, {"EQL_Eqn18", "Z"}})}),
        decanter("combined draw, two feeds", "PLLE(1)",
                 {{.lists = {"LIQDRAW", "LIQ1DRAW(1)", "LIQ2DRAW(1)"}, .equations = {{"EQL_Eqn47", "LIQDRAW.Z"}}}}),
        Row("MATERIALSTREAMQEV", "both ports", {{"IN_F", kFirst}, {"OUT_P", kSecond}},
            {Link("OUT_P", "", "EQL_Eqn13"),
             Link("OUT_P", "IN_F", "EQL_Eqn20"),
             {.lists = {"", "IN_F"}, .equations = {{"EQL_Eqn2", "MWC"}}, .terms = true}}),
    };
    for (const auto& row : rows) kt::CheckListsRow(row);
}

}  // namespace component_lists_column_test
