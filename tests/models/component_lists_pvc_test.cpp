// The suspension PVC reactor whose outlets, kinetics holders and side-reaction models list other
// components than the reactor: each outlet over its list within the reactor's, the reactor's rates
// over its list within both holders', the side reaction's configuration model over its list within
// the reactor's, in the first list's order; and the monomer-phase holder's kinetic data tied to the
// polymer phase's over the reactions each holds within the other's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/component_lists.h"
#include "support/pvc_reactor.h"

namespace component_lists_pvc_test {

using kt::Configured;
using kt::ListsRow;
using kt::SharedLoops;
using Names = std::vector<std::string>;

// The reactor with two monomers, an agent, the distribution on and one side reaction.
const char* const kReactor = "two monomers, distribution on, one side reaction, initialising";

SharedLoops Link(const std::string& port, const char* equation, const std::string& within = "") {
    return {.lists = {port, within}, .equations = {{equation, port + ".Z"}}};
}

// The kinetics holders bind the reactor's compositions over their own lists, which hold no more than
// the reactor's, and read every species their mechanisms name; each orders its own way.
kt::Configuration Reactor(const char* label) {
    const Names reactor = {"VCM", "B", "C", "D"};
    kt::Configuration build = Configured("PVC", label, reactor);
    build.componentLists = kt::PvcReactorLists(reactor);
    return build;
}

TEST(ComponentLists, PvcReactorLoopsRunOverWhatTheirListsShare) {
    // The defaults name the monomer VCM alone: the monomer phase's holder lacks D, the polymer
    // phase's B; the dynamic balances read the slurry outlet over the reactor's whole list.
    kt::CheckListsRow({.build = Reactor("defaults, jacket connected"),
                       .lists = {{"OUT_V", {"D", "E", "VCM", "G", "B"}},
                                 {"OUT_L", {"D", "B", "G", "C", "VCM"}},
                                 {"FR_M(1)", {"C", "B", "VCM"}},
                                 {"FR_P(1)", {"C", "D", "VCM"}}},
                       .sets = {},
                       .loops = {Link("OUT_V", "EQL_Eqn169"),
                                 Link("OUT_L", "OutLz_eq"),
                                 {.lists = {"", "FR_M(1)", "FR_P(1)"}, .equations = {{"EQL_Eqn265", "RATES"}}}}});
    // Initialising, with two monomers, an agent and a side reaction (the holders hold VCM, B and C).
    kt::CheckListsRow(
        {.build = Reactor(kReactor),
         .lists = {{"OUT_L", {"D", "B", "J", "C"}},
                   {"FR_M(1)", {"C", "B", "VCM"}},
                   {"FR_P(1)", {"B", "VCM", "C"}},
                   {"IRXNCFGMODEL(1)", {"C", "J", "D", "B"}}},
         .sets = {},
         .loops = {Link("OUT_L", "initOutLz"), {.lists = {"IRXNCFGMODEL(1)", ""}, .equations = {{"EQL_Eqn96", "IRXNCFGMODEL(1).MW"}}}}});
}

// The monomer-phase holder's kinetic data are tied to the polymer phase's over the reactions of
// each type that both hold, in the monomer phase's order: here each holder's reactions of a type are
// its code and the code with "2" (in the other order), and one of its own. The species keys (the
// initiators, monomers, co-initiators, agents, inhibitors, catalysts and solvents) are the reactor's
// own sets, which both holders read: each tie is read with them held at a species of theirs.
TEST(ComponentLists, PvcKineticsTiesRunOverTheReactionsBothHoldersHold) {
    const struct {
        const char* code;     // the reaction type, "ID"
        int first;            // its four ties: pre-exponential, activation energy and volume, reference temperature
        const char* species;  // the species keys after the reaction, held
    } types[] = {
        {"ID", 13, ",I"},        {"SI", 17, ",VCM,CI"},  {"CI", 22, ",VCM"},    {"CP", 26, ",VCM,VCM"},  {"CTM", 30, ",VCM,VCM"},
        {"TC", 34, ",VCM,VCM"},  {"TD", 38, ",VCM,VCM"}, {"CTA", 42, ",VCM,A"}, {"CX", 46, ",VCM,H"},    {"IDC", 50, ",I,K"},
        {"CTP", 54, ",VCM,VCM"}, {"CTS", 58, ",VCM,S"},  {"BS", 62, ",VCM"},    {"SCB", 66, ",VCM,VCM"},
    };
    // Every species of the reactor's: the initiator I, the monomers VCM and B, the co-initiator CI,
    // the agent A, the inhibitor H, the catalyst K and the solvent S.
    const Names species = {"VCM", "B", "I", "CI", "A", "H", "K", "S"};
    kt::Configuration build = Configured("PVC", "defaults, jacket connected", species,
                                         {{"NMON", "2"},
                                          {"MONOMER(2)", "B"},
                                          {"SEGMON(B)", "SEGB"},
                                          {"NINI", "1"},
                                          {"INITIATOR(1)", "I"},
                                          {"NAG", "1"},
                                          {"AGENT(1)", "A"},
                                          {"NINH", "1"},
                                          {"INHIBITOR(1)", "H"},
                                          {"CINISET", "{CI}"},
                                          {"CATSET", "{K}"},
                                          {"SOLSET", "{S}"}});
    build.componentLists = kt::PvcReactorLists(species);
    kt::NameLists sets;
    std::vector<SharedLoops> loops;
    for (const auto& t : types) {
        const std::string code = t.code, again = code + "2";
        const std::string mon = "FR_M(1)." + code + "SET", pol = "FR_P(1)." + code + "SET";
        sets.push_back({mon, {code, code + "M", again}});
        sets.push_back({pol, {again, code + "P", code}});
        SharedLoops loop{.lists = {mon, pol}, .equations = {}};
        int n = t.first;
        for (const char* datum : {"K0_", "AE_", "AV_", "TR_"})
            loop.equations.push_back({"EQL_Eqn" + std::to_string(n++), "FR_M(1)." + std::string(datum) + code + "(*" + t.species + ")"});
        loops.push_back(loop);
    }
    kt::CheckListsRow({.build = build, .lists = {}, .sets = sets, .loops = std::move(loops)});
}

}  // namespace component_lists_pvc_test
