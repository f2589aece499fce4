#include "conformance/configurations.h"
#include "support/pvc_reactor.h"

// The suspension PVC reactor over the monomer VCM with termination by combination in use in both
// kinetics holders (kt::PvcKinetics), with its jacket connected: its defaults (the dynamic road, the
// correlations, its own vessel with the level from its geometry); with two monomers, an agent, the
// distribution on over three points and one side reaction (of no phase: no configuration names
// them), initialising; with one side reaction whose configuration structure R1 (made as the inspector
// makes it) names all four phases, so that the reactor passes each phase's state; initialising
// on the rigorous properties with a standard size, a database initiator partitioned by the
// correlation, the charge by composition, the partition method and the activity calculated; and
// initialising with its own vessel without a level, the interaction parameter and the critical
// fraction fixed. Each has the component list's polymer options and each monomer its segment
// (support/pvc_reactor.h).
KT_CONFIGURATIONS(pvc_reactor) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> jacket = {{"IN_J", {"J1"}}, {"OUT_J", {"J2"}}};
    const kt::Settings initiation = {{"FR_M(1).REACTION(INIT-DEC)", "Yes"}, {"FR_P(1).REACTION(INIT-DEC)", "Yes"}};
    std::vector<kt::Configuration> rows = {
        {"PVC", "defaults, jacket connected", {"VCM", "B"}, jacket, kt::PvcKinetics()},
        {"PVC",
         "two monomers, distribution on, one side reaction, initialising",
         {"VCM", "B", "C"},
         {{"IN_F", {"S1", "S2"}}, {"IN_J", {"J1"}}, {"OUT_J", {"J2"}}, {"OUT_L", {"L1"}}},
         kt::PvcKinetics({{"NMON", "2"},
                          {"MONOMER(2)", "B"},
                          {"NAG", "1"},
                          {"AGENT(1)", "C"},
                          {"DISTRIBUTION", "On"},
                          {"NPOINTS", "3"},
                          {"NSIDERXNS", "1"},
                          {"INIT_MODE", "Yes"}})},
        {"PVC",
         "initialising, rigorous, a standard size, a database initiator, by composition, partition, activity calculated",
         {"VCM", "W", "INI", "PVC"},
         jacket,
         kt::PvcKinetics(kt::With(initiation, {{"INIT_MODE", "Yes"},
                                               {"PROPMETHOD", "Rigorous"},
                                               {"REACTORSIZE", "1600 gal"},
                                               {"INITIATOR(1)", "INI"},
                                               {"DBINITIATOR(1)", "LAUROX(79)"},
                                               {"INITYPE(INI)", "LAUROX(79)"},
                                               {"INITIATORPARTITION", "Correlation"},
                                               {"CHARGESPEC", "Composition"},
                                               {"FLORYCHI", "Partition"},
                                               {"ALPHA", "Calculated"}}))},
        {"PVC",
         "initialising, own vessel without a level, chi and the critical fraction fixed",
         {"VCM", "W", "INI", "PVC"},
         jacket,
         kt::PvcKinetics({{"INIT_MODE", "Yes"}, {"LEVEL_CALC", "No"}, {"FLORYCHI", "Fixed"}, {"PHICRIT", "Fixed"}})},
    };
    kt::Configuration everyPhase{
        "PVC",
        "a side reaction in every phase, jacket connected",
        {"VCM", "B"},
        jacket,
        kt::PvcKinetics({{"NSIDERXNS", "1"}, {"SIDERXN(1)", "R1"}, {"R1.PHASES", "{Vapor, Liquid, Liquid1, Liquid2}"}})};
    everyPhase.structures = {{"R1", "QOBRXNCFG"}};  // the configuration the side reaction names, beside the reactor
    rows.insert(rows.begin() + 2, everyPhase);
    for (auto& row : rows) {
        row.listOptions = kt::PvcReactorListOptions();
        row.componentLists = kt::PvcReactorLists(row.components);
        if (row.components.back() == "PVC") row.listOptions.emplace_back("POLYMER", "PVC\"");
        row.values = kt::WithMonomerSegments(row.values);
    }
    return rows;
}
