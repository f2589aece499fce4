// The suspension PVC reactor as the tests build it over A, B and C: the component list carries the
// options a polymer reactor reads (the attributes "ZMOM", "SFLOW" and "SMOM" selected, one segment
// per component, SEGA, SEGB and SEGC, and SEGVCM for the monomer vinyl chloride), and each monomer
// named is of its own segment ("SEGMON"), as the reactor's kinetics holders need them for their
// equations. The reactor's own equations also need the monomer "VCM" with termination by combination
// in use in both kinetics holders (PvcKinetics).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/settings.h"

namespace kt {

// The options, with string-set literals (a Configuration's "listOptions").
inline std::vector<std::pair<std::string, std::string>> PvcReactorListOptions() {
    return {{"POLY-ATT", "ZMOM\"SFLOW\"SMOM\""}, {"SEGMENTS", "SEGVCM\"SEGA\"SEGB\"SEGC\""}};
}

// The component lists the reactor names: "Polymer" for the polymer phase's properties, "Water" for
// the jacket's cooling water, "DryPol" for the dry polymer. The tests give each the reactor's own
// components, so that the jacket's ports run over them; a test of the jacket's own list gives
// "Water" other components.
inline std::vector<std::pair<std::string, std::vector<std::string>>> PvcReactorLists(const std::vector<std::string>& components) {
    return {{"Polymer", components}, {"Water", components}, {"DryPol", components}};
}

// The values, with "SEGMON(name)" = "SEG" + name after each "MONOMER(k)" = name that names one.
inline Settings WithMonomerSegments(const Settings& values) {
    Settings out(values);
    for (const auto& [path, value] : values)
        if (path.rfind("MONOMER(", 0) == 0 && !value.empty()) out.emplace_back("SEGMON(" + value + ")", "SEG" + value);
    return out;
}

// What the reactor's equations read of its monomer-phase mechanism, its rate constant of combination
// of vinyl chloride radicals: the component VCM the first monomer, and termination by combination in
// use in both kinetics holders; then the values.
inline Settings PvcKinetics(const Settings& values = {}) {
    Settings out = {{"MONOMER(1)", "VCM"}, {"FR_M(1).REACTION(TERM-COMB)", "Yes"}, {"FR_P(1).REACTION(TERM-COMB)", "Yes"}};
    out.insert(out.end(), values.begin(), values.end());
    return out;
}

}  // namespace kt
