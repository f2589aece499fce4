#include "conformance/configurations.h"

KT_CONFIGURATIONS(column) {
    const std::vector<std::string> ab = {"A", "B"};
    return {
        // The stage as constructed, before any option is chosen.
        {"STAGE", "default", ab, {}, {}},
        {"TRAY_FLOOD", "default", ab, {}, {}},
        {"PACK_FLOOD", "default", ab, {}, {}},
        // Each flooding method, and each option that changes a method's equations.
        {"TRAY_FLOOD", "Fair", ab, {}, {{"FLOOD_CALC_METH", "Fair"}}},
        {"TRAY_FLOOD", "clear liquid height", ab, {}, {{"FLOOD_CALC_METH", "Clear-Liquid-Height"}}},
        {"TRAY_FLOOD", "none", ab, {}, {{"FLOOD_CALC_METH", "None"}}},
        {"PACK_FLOOD", "Eckert", ab, {}, {{"FLOOD_CALC_METH", "Eckert"}}},
        {"PACK_FLOOD", "Eckert, rigorous water density", {"A", "Water"}, {}, {{"FLOOD_CALC_METH", "Eckert"}, {"CALC_RHOM_H2O", "Yes"}}},
        {"PACK_FLOOD", "Kister-Gill, KS", ab, {}, {{"FLOOD_CALC_METH", "Kister-Gill"}, {"PRESSFLOW", "KS"}}},
        {"PACK_FLOOD", "Kister-Gill, Leva", ab, {}, {{"FLOOD_CALC_METH", "Kister-Gill"}, {"PRESSFLOW", "Leva"}}},
        {"PACK_FLOOD", "none", ab, {}, {{"FLOOD_CALC_METH", "None"}}},
    };
}
