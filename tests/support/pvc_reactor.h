// The suspension PVC reactor as the tests build it over A, B and C: the component list carries the
// options a polymer reactor reads (the attributes "ZMOM" and "SFLOW" selected, one segment per
// component, SEGA, SEGB and SEGC), and each monomer named is of its own segment ("SEGMON"), as the
// reactor's kinetics holders need them for their equations.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/settings.h"

namespace kt {

// The options, with string-set literals (a Configuration's "listOptions").
inline std::vector<std::pair<std::string, std::string>> PvcReactorListOptions() {
    return {{"POLY-ATT", "ZMOM\"SFLOW\""}, {"SEGMENTS", "SEGA\"SEGB\"SEGC\""}};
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

}  // namespace kt
