// The polymer kinetics whose structures, sub-models and holders list other components than the
// kinetics: the monomers' shares of the live radicals over the structure's monomers that the
// mechanism's list holds, in the structure's order; the plug-flow holder's kinetics sub-model tied
// over its list within the holder's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/component_lists.h"

namespace component_lists_polymer_test {

using kt::Configured;
using kt::ListsRow;
using kt::SharedLoops;
using Names = std::vector<std::string>;

// The structure names its monomers MON2 then MON, against the mechanism's order; every other loop
// over the structure's monomers reads the mechanism's arrays (the rates) at each of them, so the
// mechanism holds them all.
TEST(ComponentLists, FreeRadicalMonomerSharesRunOverTheMonomersTheMechanismHolds) {
    const kt::Settings reversed = {
        {"FR1.MONOMER(1)", "MON2"}, {"FR1.SEGMON(MON2)", "SEG2"}, {"FR1.MONOMER(2)", "MON"}, {"FR1.SEGMON(MON)", "SEG"}};
    const char* const alike = "the structure's monomers are all the mechanism's: the mechanism's rates are read at each";
    const struct {
        const char* type;
        const char* label;
        const char* shares;
    } rows[] = {
        {"FRMECH", "two monomers, every reaction on", "EQL_Eqn61"},
        {"FRMECH2", "two monomers, every reaction on, the live moments quasi-steady, the third moment", "EQL_Eqn55"},
    };
    for (const auto& r : rows)
        kt::CheckListsRow({.build = Configured(r.type, r.label, {}, reversed),
                           .lists = {},
                           .sets = {},
                           .loops = {{.lists = {"FR1.MONSET", ""}, .equations = {{r.shares, "F"}}, .alike = alike}}});
    // The PVC mechanism's monomers are a set of its own, named M2 then M.
    kt::Configuration pvc = Configured("PVC_FRMECH", "two monomers, every reaction type");
    pvc.given.push_back({"MONSET", "{M2, M}"});
    kt::CheckListsRow(
        {.build = pvc, .lists = {}, .sets = {}, .loops = {{.lists = {"MONSET", ""}, .equations = {{"EQL_Eqn61", "F"}}, .alike = alike}}});
}

// The plug-flow holders tie their kinetics sub-model's liquid composition over the sub-model's list
// within the holder's. The sub-model reads the holder's molar weights over its own list, so it lists
// no component the holder lacks: here the holder's less the inert, in the other order.
TEST(ComponentLists, PlugKineticsTiesRunOverWhatTheirListsShare) {
    const struct {
        const char* type;
        const char* label;
        std::string kinetics;
        const char* tie;
    } rows[] = {
        {"POLPLUG", "free-radical equations", "FR(1)", "EQL_Eqn7"},
        {"POLPLUG", "Ziegler-Natta equations, two catalysts", "ZN(1)", "EQL_Eqn9"},
        {"POLPLUGPDE", "free-radical equations", "FR(1)", "EQL_Eqn7"},
        {"POLPLUGPDE", "Ziegler-Natta equations", "ZN(1)", "EQL_Eqn9"},
    };
    for (const auto& r : rows) {
        const kt::Configuration build = Configured(r.type, r.label);
        Names list(build.components.rbegin(), build.components.rend());
        std::erase(list, std::string("INERT"));
        kt::CheckListsRow({.build = build,
                           .lists = {{r.kinetics, list}},
                           .sets = {},
                           .loops = {{.lists = {r.kinetics, ""},
                                      .equations = {{r.tie, r.kinetics + ".X"}},
                                      .alike = "the sub-model lists none the holder lacks"}}});
    }
}

}  // namespace component_lists_polymer_test
