// How the second free-radical mechanism and the PVC mechanism size their own arrays (one table): the
// attribute scales over the selection, the concentrations over the component list, the rate
// constants over their reaction's code set first and then the components the reaction joins (the
// second mechanism's co-initiation over the structure's monomers of co-initiation, the PVC
// mechanism's over every monomer), the moments and fractions over the monomers; a reaction out of
// use leaves its rate constants without elements.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/built_model.h"
#include "support/free_radical.h"
#include "support/pvc_mechanism.h"

namespace mechanism_arrays_test {

using kt::Names;

// The key texts of every combination of the keys, the first list outermost: "(CP,M,M2)".
Names Keys(const std::vector<Names>& lists) {
    Names out = {""};
    for (const auto& keys : lists) {
        Names longer;
        for (const auto& head : out)
            for (const auto& k : keys) longer.push_back(head.empty() ? k : head + "," + k);
        out = longer;
    }
    for (auto& k : out) k = "(" + k + ")";
    return out;
}

// The components of a build in the roles the mechanism's sets give them.
struct Roles {
    Names components, attributes, monomers, coInitiation, coInitiators;
    std::string initiator, agent, inhibitor, catalyst, solvent;
    std::string codePrefix;  // of every reaction code: "" or "R"
    bool reactions;          // every reaction in use, or none
};

// Each own array with the keys of its elements, in the order the mechanism sizes them.
std::vector<std::pair<std::string, Names>> Arrays(const Roles& s) {
    const auto rates = [&s](const std::string& code, std::vector<Names> rest) {
        if (!s.reactions) return Names{};
        rest.insert(rest.begin(), Names{s.codePrefix + code});
        return Keys(rest);
    };
    const Names m = s.monomers, one = Keys({m});
    return {{"POLSCALES", Keys({s.attributes})},
            {"CONC", Keys({s.components})},
            {"F", one},
            {"K_ID", rates("ID", {{s.initiator}})},
            {"K_SI", rates("SI", {s.coInitiation, s.coInitiators})},
            {"K_CI", rates("CI", {m})},
            {"K_CP", rates("CP", {m, m})},
            {"K_CTM", rates("CTM", {m, m})},
            {"K_TC", rates("TC", {m, m})},
            {"K_TD", rates("TD", {m, m})},
            {"K_CTA", rates("CTA", {m, {s.agent}})},
            {"K_CX", rates("CX", {m, {s.inhibitor}})},
            {"K_IDC", rates("IDC", {{s.initiator}, {s.catalyst}})},
            {"K_CTP", rates("CTP", {m, m})},
            {"K_CTS", rates("CTS", {m, {s.solvent}})},
            {"K_BS", rates("BS", {m})},
            {"K_SCB", rates("SCB", {m, m})},
            {"MU0", one},
            {"MU0_", one},
            {"MU1", one},
            {"LAM1", one},
            {"ALPHA", one},
            {"FEG", one},
            {"SFRAC", one},
            {"FPL", one}};
}

TEST(MechanismArrays, EachOwnArrayHasAnElementPerCombinationOfItsSets) {
    const Names pvcComponents = {"I", "C", "M", "M2", "A", "H", "S", "K", "P", "N"};
    // Two monomers, of which only MON co-initiates, and two co-initiators in the second mechanism's
    // structure; the PVC mechanism's sets over its own components.
    const Roles second = {.components = {"INI", "CINI", "CINI2", "MON", "MON2", "AG", "INH", "SOL", "CAT", "POL", "INERT"},
                            .attributes = {"ZMOM", "SFLOW", "SMOM"},
                            .monomers = {"MON", "MON2"},
                            .coInitiation = {"MON"},
                            .coInitiators = {"CINI", "CINI2"},
                            .initiator = "INI",
                            .agent = "AG",
                            .inhibitor = "INH",
                            .catalyst = "CAT",
                            .solvent = "SOL",
                            .codePrefix = "",
                            .reactions = true};
    Roles secondOff = second;
    secondOff.reactions = false;
    const Roles pvc = {.components = pvcComponents,
                         .attributes = {"ZMOM", "SFLOW", "SMOM", "TMOM", "LCB", "SCB", "LSFLOW", "LEFLOW", "LSMOM"},
                         .monomers = {"M", "M2"},
                         .coInitiation = {"M", "M2"},
                         .coInitiators = {"C"},
                         .initiator = "I",
                         .agent = "A",
                         .inhibitor = "H",
                         .catalyst = "K",
                         .solvent = "S",
                         .codePrefix = "R",
                         .reactions = true};
    Roles pvcOff = pvc;
    pvcOff.reactions = false;
    const auto frmech2 = [](const kt::Settings& switches) {
        return [switches] {
            return kt::Build(kt::FreeRadical("arrays", switches, {.secondVersion = true, .twoMonomers = true, .twoCoInitiators = true}));
        };
    };
    const auto pvcMechanism = [pvcComponents](const kt::Settings& reactions) {
        return [reactions, pvcComponents] {
            const kt::Settings sets = kt::With(kt::PvcSpeciesSets(), {{"MONSET", "{M, M2}"}});
            return kt::Build(kt::PvcMechanism("arrays", kt::With(sets, reactions), {}, pvcComponents));
        };
    };
    const struct {
        const char* label;
        std::function<std::unique_ptr<kt::Built>()> build;
        Roles roles;
    } cases[] = {
        {"FRMECH2, every reaction on", frmech2(kt::EveryFreeRadicalReaction("Yes")), second},
        {"FRMECH2, every reaction off", frmech2(kt::EveryFreeRadicalReaction("No")), secondOff},
        {"PVC_FRMECH, one reaction of every type", pvcMechanism(kt::PvcEveryReaction()), pvc},
        {"PVC_FRMECH, no reaction", pvcMechanism({}), pvcOff},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto b = c.build();
        for (const auto& [array, keys] : Arrays(c.roles)) EXPECT_EQ(kt::ElementKeys(*b, array), keys) << array;
    }
}

}  // namespace mechanism_arrays_test
