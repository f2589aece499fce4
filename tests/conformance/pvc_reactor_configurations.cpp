#include "conformance/configurations.h"
#include "support/pvc_reactor.h"

// The suspension PVC reactor with its defaults and its jacket connected; with two monomers, an
// initiator and an agent, the distribution on over three points, one side reaction and the
// initialisation mode on (no property model). Each has the component list's polymer options and each
// monomer its segment (support/pvc_reactor.h).
KT_CONFIGURATIONS(pvc_reactor) {
    std::vector<kt::Configuration> rows = {{"PVC", "defaults, jacket connected", {"A", "B"}, {{"IN_J", {"J1"}}, {"OUT_J", {"J2"}}}, {}},
                                           {"PVC",
                                            "two monomers, distribution on, one side reaction, initialising",
                                            {"A", "B", "C"},
                                            {{"IN_F", {"S1", "S2"}}, {"IN_J", {"J1"}}, {"OUT_J", {"J2"}}, {"OUT_L", {"L1"}}},
                                            {{"NMON", "2"},
                                             {"MONOMER(1)", "A"},
                                             {"MONOMER(2)", "B"},
                                             {"NAG", "1"},
                                             {"AGENT(1)", "C"},
                                             {"DISTRIBUTION", "On"},
                                             {"NPOINTS", "3"},
                                             {"NSIDERXNS", "1"},
                                             {"INIT_MODE", "Yes"}}}};
    for (auto& row : rows) {
        row.listOptions = kt::PvcReactorListOptions();
        row.componentLists = kt::PvcReactorLists(row.components);
        row.values = kt::WithMonomerSegments(row.values);
    }
    return rows;
}
