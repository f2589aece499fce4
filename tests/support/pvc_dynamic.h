// The suspension PVC reactor on its dynamic road as the tests build it: the monomer VCM, water W and
// the polymer PVC, VCM of the segment SEGVCM, the attributes "ZMOM", "SFLOW", "SMOM" and "LCB"
// selected, termination by combination in both kinetics holders (PvcKinetics), the jacket
// connected, the lists the reactor names over its own components (PvcReactorLists); tests build a
// row through kt::Build. The values come after the
// monomer's.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "conformance/configurations.h"
#include "support/pvc_reactor.h"
#include "support/settings.h"

namespace kt {

inline std::vector<std::string> PvcDynamicComponents() { return {"VCM", "W", "PVC"}; }

// The component list's options, as string-set literals.
inline std::vector<std::pair<std::string, std::string>> PvcDynamicListOptions() {
    return {{"POLY-ATT", "ZMOM\"SFLOW\"SMOM\"LCB\""}, {"SEGMENTS", "SEGVCM\""}, {"POLYMER", "PVC\""}};
}

inline Settings PvcDynamicValues(const Settings& values) { return With(PvcKinetics({{"NMON", "1"}, {"SEGMON(VCM)", "SEGVCM"}}), values); }

// A conformance row of the reactor with `values` and further `connections` beside the jacket's.
inline Configuration PvcDynamicRow(const std::string& label, const Settings& values,
                                   std::vector<std::pair<std::string, std::vector<std::string>>> connections = {}) {
    connections.insert(connections.begin(), {{"IN_J", {"J1"}}, {"OUT_J", {"J2"}}});
    Configuration c{"PVC", label, PvcDynamicComponents(), connections, PvcDynamicValues(values)};
    c.listOptions = PvcDynamicListOptions();
    c.componentLists = PvcReactorLists(c.components);
    return c;
}

}  // namespace kt
